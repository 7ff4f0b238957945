/*
 * Offers the route table to QML: page() flattens a RoutePage into a map, and screenExists() tests
 * the same URL that screenUrl() resolves.
 */
#include "routes_bridge.h"
#include "app.h"

#include <QFile>

QVariantMap RoutesBridge::page(const QVariant &name)
{
    // Only a text is a name; undefined, null and anything else are absent.
    const bool isText = name.metaType().id() == QMetaType::QString;
    const RoutePage route = App::routes(isText ? std::optional<QString>(name.toString()) : std::nullopt);
    return {{QStringLiteral("screen"), route.screen},
            {QStringLiteral("properties"), route.properties},
            {QStringLiteral("error"), route.isError()}};
}

QStringList RoutesBridge::names() { return RouteTable::routeNames(); }

QUrl RoutesBridge::screenUrl(const QUrl &folder, const QString &screen)
{
    // Resolving replaces whatever follows the folder's last slash, so the folder must end in one.
    return folder.resolved(QUrl(RouteTable::screenFile(screen)));
}

bool RoutesBridge::screenExists(const QUrl &folder, const QString &screen)
{
    if (screen.isEmpty())
        return false;
    const QUrl url = screenUrl(folder, screen);
    // QFile addresses resources with a leading colon: qrc:/a/B.qml is tested as :/a/B.qml.
    if (url.scheme() == QLatin1String("qrc"))
        return QFile::exists(u':' + url.path());
    return url.isLocalFile() && QFile::exists(url.toLocalFile());
}
