#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Where the pages find pictures: Assets.url("pics/background/blackboard1.jpg").
// Assets compiled into the program win; otherwise the installed asset folder.
class Assets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // `path` is relative to the asset folder, without "assets/".
    Q_INVOKABLE static QUrl url(const QString &path);
};
