#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The first words to read, in lessons by the course's octaves: a word joins
// the first lesson by which all its letters have been met. The data is
// content/words.tsv, compiled into the program and read on first use.
struct Word
{
    int lesson = 0;
    QString pointed;       // with its vowel signs
    QString plain;         // the same letters without them
    QString german;        // "der Fisch"
    QString transcription; // "dag"
    QString phonemes;      // espeak-ng's, as the word's clip was spoken
    QStringList signs;     // "Kamatz", "Dagesch", ...
};

namespace WordList {

inline constexpr int lessons = 4;

// The letters a lesson adds: the three octaves' new letters, then the five
// final forms.
QString lessonLetters(int lesson);
// "Lektion 1"
QString lessonTitle(int lesson);

// Reads the text form of content/words.tsv (comments and blank lines
// skipped). Returns the words in the file's order, or nothing with *error
// naming the line that is wrong.
std::optional<QList<Word>> parse(const QString &text, QString *error = nullptr);

// The course's words (read once); empty when the compiled-in data were
// damaged, which the tests rule out.
const QList<Word> &course();

// The last lesson whose letters, and every earlier lesson's, the learner has
// practised; 0 before the first octave is through.
int lessonReached(const QSet<QString> &practisedLetters);

// Whether `word` is written with `letter` (a final form is its own letter).
bool contains(const Word &word, const QString &letter);

} // namespace WordList
