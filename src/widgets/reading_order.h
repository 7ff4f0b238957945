#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A text that starts with Hebrew is laid out right to left as a whole, so a
// line such as "וו - W - 6" would read "6 - W - וו". ReadingOrder.inOrder(line)
// keeps the parts of a mixed line in their given order, left to right; each
// Hebrew part still reads right to left.
class ReadingOrder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // The line with a left-to-right mark before it when it holds any
    // right-to-left script; otherwise the line itself.
    Q_INVOKABLE static QString inOrder(const QString &line);
};
