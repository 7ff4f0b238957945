#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// "Vokalzeichen": the signs a beginner needs before the first words, each
// with a syllable written with it, what it says and how that is read.
class VowelSignsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // {name, example, sound, transcription}, in the order they are taught.
    Q_PROPERTY(QVariantList signs READ signs CONSTANT)
    Q_PROPERTY(QString introduction READ introduction CONSTANT)

public:
    using QObject::QObject;

    static QVariantList signs();
    static QString introduction();
};
