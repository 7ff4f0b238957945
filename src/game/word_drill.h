#pragma once

#include "game/random_source.h"
#include "game/word_list.h"
#include "record/record_types.h"

#include <QList>
#include <QString>
#include <QStringList>

// The reading drills over the course's words, free of storage and screens:
// which words a round asks and the options of each task.
namespace WordDrill {

// Lesen: a pointed word, its German meaning. Hören: a word heard, its
// spelling. Lautieren: a pointed word, its Latin transcription.
enum class Kind { Lesen, Hoeren, Lautieren };
inline constexpr Kind kinds[] = {Kind::Lesen, Kind::Hoeren, Kind::Lautieren};
// "lesen", "hoeren", "lautieren": how the pages name a drill.
QString kindKey(Kind kind);

inline constexpr int roundLength = 10;
inline constexpr int optionCount = 4;

// A word's answer is kept as an answer about its pointed spelling, asked as
// this aspect, so that the pages that count letters can tell it apart.
inline const QString &wordAspect = wordAnswerAspect;
// The aspect answered: "bedeutung", "schrift" or "umschrift".
QString answeredAspect(Kind kind);
// "Lesen", "Hören", "Lautieren"
QString kindName(Kind kind);
// The task line over the word.
QString taskText(Kind kind);

// The words a drill may ask: those of `lesson`, or with 0 those of every
// lesson reached (lesson 1 before any is reached, so there is always a start).
QList<Word> pool(const QList<Word> &words, int lesson, int lessonReached);

// At most roundLength words of the pool, shuffled.
QList<Word> round(QList<Word> pool, RandomSource &random);

// The options of a task, the right one among them, shuffled; at most
// optionCount, and no two alike. Lesen offers meanings of other words of the
// pool (of all words where the pool is too small), Lautieren the
// transcriptions of the words that look most like the right one, Hören
// spellings that differ from the word in one letter or one vowel, in a way
// that is heard.
QStringList options(Kind kind, const Word &word, const QList<Word> &pool, const QList<Word> &all,
                    RandomSource &random);
// What is right of a word for this kind.
QString rightOption(Kind kind, const Word &word);

// Every spelling that differs from `pointed` in one letter or one vowel sign
// and sounds different, in a fixed order.
QStringList spellingVariants(const QString &pointed);

} // namespace WordDrill
