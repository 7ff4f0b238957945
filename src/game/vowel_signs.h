#pragma once

#include <QList>
#include <QString>

#include <optional>

// The vowel signs a beginner needs, with the Dagesch and the dots of Schin
// and Sin, in the order they are taught: content/vowel_signs.tsv, compiled
// into the program and read on first use.
struct VowelSign
{
    QString name;          // "Kamatz", as the word list names it
    QString example;       // a syllable written with it
    QString sound;         // what it says, in German
    QString transcription; // the syllable in Latin letters
    QString phonemes;      // espeak-ng's, as its clip was spoken
};

namespace VowelSigns {

// Reads the text form of content/vowel_signs.tsv; nothing, with *error
// naming the line, for a line it cannot use.
std::optional<QList<VowelSign>> parse(const QString &text, QString *error = nullptr);

// The course's signs (read once); empty when the compiled-in data were
// damaged, which the tests rule out.
const QList<VowelSign> &course();

} // namespace VowelSigns
