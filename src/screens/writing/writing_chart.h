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
    Q_PROPERTY(QVariantList cells READ cells CONSTANT)

public:
    using QObject::QObject;
    // The 27 letters in the course's order, each a map {letter, name,
    // number}: the chart's three octaves of nine, one after the other.
    static QVariantList cells();
    Q_INVOKABLE static QString accessibleName(const QString &letter);
};
