/*
 * Resolves asset paths for QML: url() gives a direct address, while picture() goes through the
 * image provider that create() installs in the engine.
 */
#include "assets.h"
#include "platform/platform.h"
#include "widgets/picture_provider.h"

#include <QFile>

QUrl Assets::url(const QString &path)
{
    const QString bundled = QStringLiteral(":/korvalin/assets/") + path;
    // ":/korvalin/assets/a.png" becomes "qrc:/korvalin/assets/a.png", the URL form of the same
    // resource.
    if (QFile::exists(bundled))
        return QUrl(QStringLiteral("qrc") + bundled);
    // The folder uses backslashes when playing Windows; a URL needs slashes.
    QString folder = Platform::installedAssetFolder();
    folder.replace(u'\\', u'/');
    return QUrl::fromLocalFile(folder + u'/' + path);
}

QString Assets::picture(const QString &path) { return PictureProvider::url(path); }

Assets *Assets::create(QQmlEngine *engine, QJSEngine *)
{
    PictureProvider::installInto(engine);
    return new Assets;
}
