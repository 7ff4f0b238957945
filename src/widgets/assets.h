#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Where the pages find pictures: Assets.url("pics/background/blackboard1.jpg").
// Assets compiled into the program win; otherwise the installed asset folder.
class Assets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // `path` is relative to the asset folder, without "assets/".
    Q_INVOKABLE static QUrl url(const QString &path);
    // A large picture, decoded to cover its item and held only as a texture.
    Q_INVOKABLE static QString picture(const QString &path);

    // The engine's singleton; it brings the picture provider with it.
    static Assets *create(QQmlEngine *engine, QJSEngine *);

private:
    // Only through create(): Qt would use a public default constructor instead.
    Assets() = default;
};
