#include "startup.h"
#include "platform/korvalin_error.h"
#include "platform/platform.h"
#include "resources/sqlite_api.h"

#include <QFile>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

std::unique_ptr<QLibrary> _openOnLinux()
{
    // Plain concatenation: the folder never ends in a separator.
    const QString path = Platform::executableFolder() + QStringLiteral("/lib/libsqlite3.so");
#if defined(Q_OS_UNIX)
    // QLibrary reports only the last of the name variants it tried; the
    // dynamic loader's own text names this exact file.
    if (void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
        dlclose(handle);
    else
        throw KorvalinError(QString::fromLocal8Bit(dlerror()));
#endif
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        throw KorvalinError(library->errorString());
    return library;
}

void prepareSqliteLoading()
{
    if (Platform::osKind() == Platform::OsKind::Linux)
        SqliteApi::setLinuxLoader(&_openOnLinux);
}
