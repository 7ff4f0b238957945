#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// The chart of the writing page: the 27 letters as the octave chart lays
// them out, by their numbers: the units (א to ט), the tens (י to צ) and the
// hundreds (ק to ת, then the final forms as 500 to 900).
class WritingChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    using QObject::QObject;
    // Three rows of nine letters; each a map {letter, name, number}.
    static QVariantList rows();
    Q_INVOKABLE static QString accessibleName(const QString &letter);
};
