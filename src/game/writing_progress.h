#pragma once

#include "record/record_types.h"

#include <QList>
#include <QSet>
#include <QString>

// What the learner's writing comes to, for the chart, the Lernstand and a
// letter's view.
namespace WritingProgress {

// The letters written right from memory, on the writing page or on a
// writing card of the card box. Tracing does not count: the letter is shown
// and each stroke's start and arrow too, so it proves the hand, not the memory.
QSet<QString> writtenRight(const QList<WritingResult> &results, const QList<AnswerTally> &tallies);

struct Counts
{
    int traced = 0, tracedClean = 0; // whole traces, and those without a rejected stroke
    int memoryRight = 0, memoryWrong = 0;
};
Counts of(const QString &letter, const QList<WritingResult> &results);

// "Nachgespurt: 3-mal, 2-mal ohne Fehler · Aus dem Gedächtnis: 1-mal richtig,
// 2-mal falsch", or "Noch nicht geschrieben".
QString text(const Counts &counts);

} // namespace WritingProgress
