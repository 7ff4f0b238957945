#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The layout mode of every page: desktop on Windows and Linux, mobile on
// every other system. Follows the platform layer's kind of system, which
// tests and the snapshot tool set through `os`.
class LayoutMode : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Layout)
    QML_SINGLETON
    Q_PROPERTY(QString os READ os WRITE setOs NOTIFY osChanged)
    Q_PROPERTY(bool desktop READ desktop NOTIFY osChanged)
    Q_PROPERTY(bool mobile READ mobile NOTIFY osChanged)

public:
    static LayoutMode *instance();
    static LayoutMode *create(QQmlEngine *, QJSEngine *);

    QString os() const;
    // "windows", "linux", "macos", "android" or "ios"; others are ignored.
    void setOs(const QString &name);
    bool desktop() const;
    bool mobile() const { return !desktop(); }

signals:
    void osChanged();

private:
    using QObject::QObject;
};
