/*
 * Loads the SQLite library at run time and fills one table of function pointers from it. get()
 * returns the table at once while a library is held; otherwise it loads one, resolves each
 * function and only then stores both. setLinuxLoader() affects the next load, so it has to come
 * before the first get().
 */
#include "sqlite_api.h"
#include "platform/korvalin_error.h"
#include "platform/platform.h"

namespace {
SqliteApi::Loader &linuxLoader()
{
    static SqliteApi::Loader loader;
    return loader;
}

std::unique_ptr<QLibrary> loadUsual()
{
#if defined(Q_OS_WIN) || defined(Q_OS_ANDROID)
    // Android packs only unversioned lib*.so files: the APK's own SQLite.
    auto library = std::make_unique<QLibrary>(QStringLiteral("sqlite3"));
#else
    // Version 0 asks for libsqlite3.so.0 on Linux, the name runtime packages install; the
    // unversioned link often comes only with development packages.
    auto library = std::make_unique<QLibrary>(QStringLiteral("sqlite3"), 0);
#endif
    if (!library->load())
        throw KorvalinError(library->errorString());
    return library;
}

// F is deduced from the table's field, so the untyped address gets the signature declared in
// sqlite3.h. A missing symbol fails the whole load.
template<typename F>
void resolve(QLibrary &library, F &target, const char *symbol)
{
    target = reinterpret_cast<F>(library.resolve(symbol));
    if (!target)
        throw KorvalinError(QStringLiteral("%1: %2").arg(library.fileName(), library.errorString()));
}
} // namespace

void SqliteApi::setLinuxLoader(Loader loader) { linuxLoader() = std::move(loader); }

namespace {
std::unique_ptr<QLibrary> &loadedLibrary()
{
    static std::unique_ptr<QLibrary> library;
    return library;
}
} // namespace

QString SqliteApi::libraryPath() { return loadedLibrary() ? loadedLibrary()->fileName() : QString(); }

// Functions already resolved stay callable, because destroying a QLibrary does not unload it.
void SqliteApi::forget() { loadedLibrary().reset(); }

const SqliteApi &SqliteApi::get()
{
    std::unique_ptr<QLibrary> &library = loadedLibrary();
    static SqliteApi api;
    if (library)
        return api;

    // Without an installed loader Linux takes the usual load too. A loader has to report failure
    // by throwing, since its result is dereferenced right away.
    const bool useLinuxLoader = Platform::osKind() == Platform::OsKind::Linux && linuxLoader();
    std::unique_ptr<QLibrary> loaded = useLinuxLoader ? linuxLoader()() : loadUsual();
    // Filled in a local first: a symbol missing halfway leaves the shared table and the library
    // pointer as they were, and the next get() tries again.
    SqliteApi a;
    resolve(*loaded, a.open_v2, "sqlite3_open_v2");
    resolve(*loaded, a.close, "sqlite3_close");
    resolve(*loaded, a.extended_result_codes, "sqlite3_extended_result_codes");
    resolve(*loaded, a.errmsg, "sqlite3_errmsg");
    resolve(*loaded, a.prepare_v2, "sqlite3_prepare_v2");
    resolve(*loaded, a.bind_text, "sqlite3_bind_text");
    resolve(*loaded, a.bind_int64, "sqlite3_bind_int64");
    resolve(*loaded, a.bind_double, "sqlite3_bind_double");
    resolve(*loaded, a.bind_null, "sqlite3_bind_null");
    resolve(*loaded, a.step, "sqlite3_step");
    resolve(*loaded, a.column_count, "sqlite3_column_count");
    resolve(*loaded, a.column_name, "sqlite3_column_name");
    resolve(*loaded, a.column_type, "sqlite3_column_type");
    resolve(*loaded, a.column_int64, "sqlite3_column_int64");
    resolve(*loaded, a.column_double, "sqlite3_column_double");
    resolve(*loaded, a.column_text, "sqlite3_column_text");
    resolve(*loaded, a.column_bytes, "sqlite3_column_bytes");
    resolve(*loaded, a.finalize, "sqlite3_finalize");
    resolve(*loaded, a.reset, "sqlite3_reset");
    resolve(*loaded, a.clear_bindings, "sqlite3_clear_bindings");
    resolve(*loaded, a.db_readonly, "sqlite3_db_readonly");
    resolve(*loaded, a.db_config, "sqlite3_db_config");
    resolve(*loaded, a.backup_init, "sqlite3_backup_init");
    resolve(*loaded, a.backup_step, "sqlite3_backup_step");
    resolve(*loaded, a.backup_finish, "sqlite3_backup_finish");
    api = a;
    library = std::move(loaded);
    return api;
}
