#pragma once

#include <sqlite3.h>

#include <QLibrary>

#include <functional>
#include <memory>

// The SQLite functions we call, resolved from a library loaded at run time.
struct SqliteApi
{
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_close) close = nullptr;
    decltype(&sqlite3_extended_result_codes) extended_result_codes = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&sqlite3_bind_double) bind_double = nullptr;
    decltype(&sqlite3_bind_null) bind_null = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_column_count) column_count = nullptr;
    decltype(&sqlite3_column_name) column_name = nullptr;
    decltype(&sqlite3_column_type) column_type = nullptr;
    decltype(&sqlite3_column_int64) column_int64 = nullptr;
    decltype(&sqlite3_column_double) column_double = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
    decltype(&sqlite3_column_bytes) column_bytes = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_clear_bindings) clear_bindings = nullptr;
    decltype(&sqlite3_db_readonly) db_readonly = nullptr;
    decltype(&sqlite3_db_config) db_config = nullptr;
    decltype(&sqlite3_backup_init) backup_init = nullptr;
    decltype(&sqlite3_backup_step) backup_step = nullptr;
    decltype(&sqlite3_backup_finish) backup_finish = nullptr;

    // Loads the library once (Linux through the installed loader, elsewhere
    // from the platform's usual place) and returns its functions. Throws
    // KorvalinError with the loader's text; a failure is not remembered here,
    // the connection remembers it.
    static const SqliteApi &get();

    using Loader = std::function<std::unique_ptr<QLibrary>()>;
    static void setLinuxLoader(Loader loader);

    // The file the functions came from; empty before the first load.
    static QString libraryPath();
    // Forgets the loaded library, so the next use loads again (tests only).
    static void forget();
};
