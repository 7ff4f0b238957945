/*
 * Builds the page of a single letter: its mastery, one entry per card, and its answer, writing and
 * puzzle texts. setLetter() only names the letter; refresh() then reads the record, and show()
 * picks the letter out of the reading and fills the fields. The fields share one changed signal,
 * sent when they are complete.
 */
#include "letter_progress_state.h"

#include "progress_reading.h"

#include "game/today.h"
#include "game/writing_progress.h"
#include <QTimeZone>

namespace {
// The order of the checks matters, as each text assumes that the ones before it did not apply. A
// card that is due but not in today's round falls through to the text about the sound.
QString dueText(const CardBox::Card &card, const QList<CardBox::Card> &today, const QDateTime &now)
{
    if (!card.lastAsked.isValid())
        return QStringLiteral("noch nie gefragt");
    // "heute fällig" only for what today's round asks; a name heard waits for the sound.
    if (today.contains(card))
        return QStringLiteral("heute fällig");
    if (CardBox::isDue(card, now))
        return QStringLiteral("fällig, sobald der Ton an ist");
    // The due moment is moved into the zone of now before its date is taken. Due at 23:30 UTC is
    // already the next day at UTC+1, and the UTC date would name a day too early.
    const QDate day = card.due.toTimeZone(now.timeZone()).date();
    if (now.date().daysTo(day) == 1)
        return QStringLiteral("morgen fällig");
    return QStringLiteral("fällig am %1").arg(day.toString(QStringLiteral("dd.MM.yyyy")));
}

QString rightWrong(int right, int wrong)
{
    return QStringLiteral("%1 richtig, %2 falsch").arg(right).arg(wrong);
}
} // namespace

LetterProgressState::LetterProgressState(QObject *parent) : QObject(parent) { }

QColor LetterProgressState::colour() const { return ProgressReading::colourOf(LearnerProgress::Mastery(m_mastery)); }

void LetterProgressState::setLetter(const QString &letter)
{
    // An unchanged letter sends no signal. A new one does not load anything: title, cards and
    // texts keep the former letter's values until refresh() has run.
    if (m_letter == letter)
        return;
    m_letter = letter;
    emit changed();
}

QVariantMap LetterProgressState::practiseProperties() const
{
    return {{QStringLiteral("aspects"), CardBox::aspects()}, {QStringLiteral("focusLetters"), QStringList{m_letter}}};
}

void LetterProgressState::refresh()
{
    m_reader.read(
        this, [this](const ProgressReading &r) { show(r); },
        [this] {
            m_loading = false;
            emit changed();
        });
}

void LetterProgressState::show(const ProgressReading &reading)
{
    m_loading = false;
    // find() returns a copy, so the letter outlives the temporary list that letters() builds for
    // this call.
    const auto letter = ProgressReading::find(reading.letters(), m_letter);
    m_found = letter.has_value();
    m_aspects.clear();
    // An unknown letter and a missing letter database both end here. The cards are already
    // cleared, and found tells the page to ignore the remaining fields.
    if (!letter) {
        emit changed();
        return;
    }
    m_title = letter->name;
    m_mastery = int(letter->mastery);
    m_masteryText = LearnerProgress::masteryName(letter->mastery);
    // Letters written from memory on the writing page count as answers of
    // the writing aspect, beside the writing cards' own.
    const WritingProgress::Counts written = WritingProgress::of(m_letter, reading.writings);
    // The total counts each tally once. The sums per card below can add up to more, because a
    // tally counts for the asked and for the answered aspect: 3 right answers between two aspects
    // add 3 to both cards but only 3 here.
    int allRight = written.memoryRight, allWrong = written.memoryWrong;
    for (const AnswerTally &t : reading.tallies) {
        if (t.letter != m_letter)
            continue;
        allRight += t.right;
        allWrong += t.wrong;
    }
    // The deck is set at this point, since letters() finds nothing without one and show() has then
    // returned. The round covers the same aspects and letter that practiseProperties() hands to
    // the card box.
    const QList<CardBox::Card> today = TodaysWork::round(
        reading.cards, reading.deck->keys(CardBox::aspects(), {m_letter}), reading.sound, reading.now);
    for (const CardBox::Card &card : letter->cards) {
        // Every answer that asked or offered this aspect of the letter.
        int right = 0, wrong = 0;
        if (card.aspect == CardBox::writing) {
            right += written.memoryRight;
            wrong += written.memoryWrong;
        }
        for (const AnswerTally &t : reading.tallies) {
            // One condition with "or" counts a tally once even if it asked and answered the same
            // aspect.
            if (t.letter == m_letter && (t.askedAspect == card.aspect || t.answeredAspect == card.aspect)) {
                right += t.right;
                wrong += t.wrong;
            }
        }
        const QString name = CardBox::aspectName(card.aspect);
        const QString compartment = QStringLiteral("Fach %1").arg(card.compartment);
        const QString due = dueText(card, today, reading.now);
        const QString answers = rightWrong(right, wrong);
        m_aspects.append(QVariantMap{{QStringLiteral("aspect"), name},
                                     {QStringLiteral("compartment"), compartment},
                                     {QStringLiteral("due"), due},
                                     {QStringLiteral("answers"), answers},
                                     {QStringLiteral("spoken"), QStringLiteral("%1: %2, %3, %4").arg(name, compartment, due, answers)}});
    }
    m_answersText = QStringLiteral("Alle Antworten zu diesem Buchstaben: ") + rightWrong(allRight, allWrong);
    m_writingText = WritingProgress::text(written);
    // Stands unless a result for this letter is found; with several results the last in the list
    // decides the text.
    m_puzzleText = QStringLiteral("Puzzle noch nicht gelöst");
    for (const PuzzleResult &p : reading.puzzles)
        if (p.letter == m_letter)
            m_puzzleText = p.wrongDrops == 0 ? QStringLiteral("Puzzle gelöst, ohne Fehlversuch")
                           : p.wrongDrops == 1 ? QStringLiteral("Puzzle gelöst, mit 1 Fehlversuch")
                                               : QStringLiteral("Puzzle gelöst, mit %1 Fehlversuchen").arg(p.wrongDrops);
    emit changed();
}
