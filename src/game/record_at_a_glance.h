#pragma once

#include "game/card_box.h"
#include "game/word_reading.h"
#include "record/record_types.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class KorvalinDB;
class LearnerRecord;

// Everything the learner's record holds, read in one go: what "Mein
// Lernstand" shows and what a reset of "Optionen" would delete.
struct RecordAtAGlance
{
    QList<UnitResult> units;
    QList<PuzzleResult> puzzles;
    QList<CardBoxCard> cards;
    QList<ExamResult> exams;
    QList<QPair<QString, int>> weak;
    int answers = 0;
    WordReading words;
    int cardsPerRound = 0;
    bool sound = true;
    bool canSave = false;
    // The cards the letters have; absent when the letter database cannot be read.
    std::optional<QList<CardBox::Key>> keys;

    // The record's unit results that count as finished: the course's units
    // and the option form's octave units, each once.
    int unitsDone() const;

    static QCoro::Task<RecordAtAGlance> read(LearnerRecord *record, KorvalinDB *db);
};
