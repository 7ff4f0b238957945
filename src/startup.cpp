#include "startup.h"
#include "platform/korvalin_error.h"
#include "platform/platform.h"
#include "resources/sqlite_api.h"

std::unique_ptr<QLibrary> _openOnLinux()
{
    // Plain concatenation: the folder never ends in a separator.
    auto library = std::make_unique<QLibrary>(Platform::executableFolder() + QStringLiteral("/lib/libsqlite3.so"));
    if (!library->load())
        throw KorvalinError(library->errorString());
    return library;
}

void prepareSqliteLoading()
{
    if (Platform::osKind() == Platform::OsKind::Linux)
        SqliteApi::setLinuxLoader(&_openOnLinux);
}
