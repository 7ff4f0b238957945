#pragma once

#include "game/card_box.h"
#include "game/card_box_deck.h"
#include "game/learner_progress.h"
#include "record/record_types.h"

#include <QCoro/QCoroTask>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

#include <optional>

class KorvalinDB;
class LearnerRecord;

// What the Lernstand picture and a letter's own view read, in one go: the
// letters with their octaves, the card box, the recent answers, every
// answer counted, the exams, the solved puzzles and the writing attempts.
struct ProgressReading
{
    std::optional<CardBoxDeck> deck; // absent when the letters cannot be read
    QList<CardBox::Card> cards;      // stored cards only
    QList<AnswerEvent> recentAnswers;
    QList<AnswerTally> tallies;
    QList<ExamResult> exams;
    QList<PuzzleResult> puzzles;
    QList<WritingResult> writings; // every judged attempt, oldest first
    bool sound = true; // "Ton": whether the heard names are today's work
    QDateTime now;

    static QCoro::Task<ProgressReading> read(LearnerRecord *record, KorvalinDB *db, QDateTime now);

    // One letter as the pictures show it.
    struct Letter
    {
        QString letter;
        QString name;   // "Aleph", "End-Kaf"
        int row = 0;    // its octave (the lowest), 0 for a final form
        QList<CardBox::Card> cards; // its box cards of every aspect, never-asked ones in 1
        int recentRight = 0, recentWrong = 0;
        LearnerProgress::Mastery mastery = LearnerProgress::Mastery::NotAsked;
    };
    // Every letter in the database's order; empty without the letters.
    QList<Letter> letters() const;
    static std::optional<Letter> find(const QList<Letter> &letters, const QString &letter);

    // The colour a tile of this mastery is drawn in.
    static QColor colourOf(LearnerProgress::Mastery mastery);
    // "Aleph: sicher; Bedeutung Fach 5, Wert Fach 4"
    static QString spoken(const Letter &letter);
};

// Reads the progress for one page. Only the latest reading counts: a page
// that asks again before an earlier reading came back shows the newer one.
class ProgressReader
{
public:
    using Clock = std::function<QDateTime()>;

    // Tests: another record or clock than the program's.
    void setRecord(LearnerRecord *record);
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Calls `shown` with the reading, or `failed`, while `context` lives.
    void read(QObject *context, std::function<void(const ProgressReading &)> shown, std::function<void()> failed);

private:
    QPointer<LearnerRecord> m_record;
    Clock m_clock;
    quint64 m_reading = 0;
};
