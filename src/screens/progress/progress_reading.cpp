/*
 * Gathers what the progress pages need from the letter database and the learner's record into one
 * ProgressReading, and works out each letter's name, row, cards and mastery from it.
 * ProgressReader starts the reading and hands the result to the page, unless a newer reading has
 * begun meanwhile. letters() computes its list anew on each call from the gathered data.
 */
#include "progress_reading.h"

#include "globals/hebrew.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "record/record_settings.h"
#include "globals/global_enums.h"
#include <QTimeZone>

// The record and the database are held as plain pointers across the awaits, so both must outlive
// the task. The time is passed by value, which gives the coroutine its own copy.
QCoro::Task<ProgressReading> ProgressReading::read(LearnerRecord *record, KorvalinDB *db, QDateTime now)
{
    ProgressReading r;
    r.now = now;
    // Only a failure to load the deck is caught: the deck stays empty, letters() then returns
    // nothing, and the record is still read. An exception from the reads below leaves the task.
    try {
        CardBoxDeck deck = co_await CardBoxDeck::load(*db, record);
        r.deck = std::move(deck);
    } catch (const std::exception &) {
        // The letter database has its own message elsewhere; the page says the picture is missing.
    }
    const QList<CardBoxCard> stored = co_await record->cardBox();
    for (const CardBoxCard &c : stored)
        r.cards.append({c.letter, c.aspect, c.compartment, c.lastAsked, c.due});
    // Today is one of the counted days, hence the 1: with 28 recent days the window opens 27 days
    // back, at the start of that day in the zone of now.
    const QDateTime since = now.date().addDays(1 - LearnerProgress::recentDays).startOfDay(now.timeZone());
    r.recentAnswers = co_await record->answersSince(since);
    r.tallies = co_await record->answerTallies();
    r.exams = co_await record->lastExams(-1);
    r.puzzles = co_await record->solvedPuzzles();
    r.writings = co_await record->writingResults();
    r.sound = co_await record->setting(RecordSettings::sound);
    co_return r;
}

// Null goes back to the program's own record, which read() falls back on.
void ProgressReader::setRecord(LearnerRecord *record) { m_record = record; }

void ProgressReader::read(QObject *context, std::function<void(const ProgressReading &)> shown,
                          std::function<void()> failed)
{
    // Numbers the readings so that a late one is dropped. If a second starts while the first still
    // runs, m_reading is 2, and the first, holding 1, calls neither shown nor failed.
    const quint64 reading = ++m_reading;
    LearnerRecord &record = m_record ? *m_record : learnerRecord();
    // The clock is asked once per reading, so due days and the recent window are measured from the
    // same moment.
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTime();
    Tasks::start(
        ProgressReading::read(&record, &gDB(), now), context,
        [this, reading, shown](ProgressReading r) {
            if (reading == m_reading)
                shown(r);
        },
        [this, reading, failed](const QString &) {
            if (reading == m_reading)
                failed();
        });
}

QList<ProgressReading::Letter> ProgressReading::letters() const
{
    QList<Letter> out;
    if (!deck)
        return out;
    const QStringList aspects = CardBox::aspects();
    for (const CardBoxDeck::Letter &l : deck->letters()) {
        Letter letter;
        letter.letter = l.row.hebrbuchstabe.value_or(QString());
        if (letter.letter.isEmpty())
            continue;
        const bool final = Hebrew::isFinalForm(letter.letter);
        letter.name = l.row.name.value_or(letter.letter);
        // The base letter is the non-final row with the same latbuchstabe. If none with a name is
        // found, the final form keeps its own name.
        if (final) {
            // A final form is named after its letter: "End-Kaf".
            for (const CardBoxDeck::Letter &base : deck->letters())
                if (!Hebrew::isFinalForm(base.row.hebrbuchstabe.value_or(QString()))
                    && base.row.latbuchstabe == l.row.latbuchstabe && base.row.name)
                    letter.name = QStringLiteral("End-") + *base.row.name;
        }
        // Row 0 marks the final forms, which LernstandState shows after the octaves.
        letter.row = final ? 0 : l.octave();
        letter.cards = CardBox::cardsFor(deck->keys(aspects, {letter.letter}), cards);
        for (const AnswerEvent &a : recentAnswers)
            if (a.letter == letter.letter)
                (a.correct ? letter.recentRight : letter.recentWrong) += 1;
        // A letter written from memory is an answer too; a trace is guided
        // and does not count.
        const QDateTime since = now.date().addDays(1 - LearnerProgress::recentDays).startOfDay(now.timeZone());
        // The writings were read without a start date, so the window is applied here. The answers
        // above were already cut at the same moment by read(); both must use the same window for
        // the mastery to weigh them alike.
        for (const WritingResult &w : writings)
            if (w.letter == letter.letter && w.fromMemory && w.at >= since)
                (w.correct ? letter.recentRight : letter.recentWrong) += 1;
        letter.mastery = LearnerProgress::mastery(letter.cards, letter.recentRight, letter.recentWrong);
        out.append(letter);
    }
    return out;
}

std::optional<ProgressReading::Letter> ProgressReading::find(const QList<Letter> &letters, const QString &letter)
{
    for (const Letter &l : letters)
        if (l.letter == letter)
            return l;
    return std::nullopt;
}

// Gives, for example, "Aleph: sicher; " followed by each aspect with its "Fach" number, separated
// by commas. Without cards the text ends after the mastery.
QString ProgressReading::spoken(const Letter &letter)
{
    QStringList cards;
    for (const CardBox::Card &c : letter.cards)
        cards.append(QStringLiteral("%1 Fach %2").arg(CardBox::aspectName(c.aspect)).arg(c.compartment));
    QString text = letter.name + QStringLiteral(": ") + LearnerProgress::masteryName(letter.mastery);
    if (!cards.isEmpty())
        text += QStringLiteral("; ") + cards.join(QStringLiteral(", "));
    return text;
}

QColor ProgressReading::colourOf(LearnerProgress::Mastery mastery)
{
    return QColor(LearnerProgress::masteryColour(mastery));
}
