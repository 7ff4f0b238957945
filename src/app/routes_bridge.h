#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The route table for the page stack: Routes.page(name) answers
// {screen, properties, error} for a route name (absent: undefined or null).
class RoutesBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Routes)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QVariantMap page(const QVariant &name);
    // The 20 route names in lookup order.
    Q_INVOKABLE static QStringList names();
    // Where a screen's file is: <folder><feature>/<screen>.qml (see
    // RouteTable::screenFile); folder is a qrc: or file: URL.
    Q_INVOKABLE static QUrl screenUrl(const QUrl &folder, const QString &screen);
    // Whether that file exists.
    Q_INVOKABLE static bool screenExists(const QUrl &folder, const QString &screen);
};
