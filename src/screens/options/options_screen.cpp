/*
 * Keeps the cards per round and the counts named in the reset question, all read from the
 * learner's record in the background. refresh() does the reading, and resetRecord() calls it again
 * afterwards so that the counts match the record. A reset is refused until a read has shown that
 * the record can be saved.
 */
#include "options_screen.h"

#include "game/record_at_a_glance.h"
#include "globals/global_enums.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

namespace {
const QString readOnlyNote = QStringLiteral("Der Lernstand ist schreibgeschützt und kann nicht zurückgesetzt werden.");

// "Zahl" for one, "Zahlen" for several: German needs the counted word.
QString counted(int n, const char *one, const char *many)
{
    // Zero takes the plural as well: 1 gives "1 Karte", 0 gives "0 Karten".
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}
} // namespace

OptionsScreenState::OptionsScreenState(QObject *parent) : QObject(parent) { }

void OptionsScreenState::setRecord(LearnerRecord *record) { m_record = record; }

LearnerRecord &OptionsScreenState::record() const { return m_record ? *m_record : learnerRecord(); }

void OptionsScreenState::open() { refresh(); }

void OptionsScreenState::refresh()
{
    // Reads can overlap. If read 4 ends after read 5 was started, its number no longer matches
    // m_reading and its result is dropped.
    const quint64 reading = ++m_reading;
    Tasks::start(
        RecordAtAGlance::read(&record(), &gDB()), this,
        [this, reading](RecordAtAGlance r) {
            if (reading != m_reading)
                return;
            m_unitsDone = r.unitsDone();
            m_puzzlesSolved = int(r.puzzles.size());
            m_cards = int(r.cards.size());
            m_examCount = int(r.exams.size());
            m_answers = r.answers;
            // A stored number that is not on offer, such as 15, is shown as the fallback.
            m_cardsPerRound = cardsPerRoundChoices().contains(r.cardsPerRound) ? r.cardsPerRound
                                                                                : RecordSettings::cardsPerRound.fallback;
            m_canSave = r.canSave;
            // The note is not cleared here, so the message of a failed reset survives the refresh
            // that follows it.
            if (!m_canSave)
                m_resetNote = readOnlyNote;
            m_loading = false;
            emit changed();
        },
        [this, reading](const QString &) {
            // The record reports its own problems; the page shows what it has.
            if (reading != m_reading)
                return;
            m_loading = false;
            emit changed();
        });
}

void OptionsScreenState::setCardsPerRound(int count)
{
    // Choosing the current value again writes nothing.
    if (!cardsPerRoundChoices().contains(count) || count == m_cardsPerRound)
        return;
    m_cardsPerRound = count;
    emit changed();
    record().inBackground(record().setSetting(RecordSettings::cardsPerRound, count));
}

QString OptionsScreenState::resetQuestion() const
{
    const QStringList lost = {
        QStringLiteral("die besten Ergebnisse von ") + counted(m_unitsDone, "Übungseinheit", "Übungseinheiten"),
        counted(m_puzzlesSolved, "gelöstes Puzzle", "gelöste Puzzles"),
        QStringLiteral("der Zettelkasten mit ") + counted(m_cards, "Karte", "Karten"),
        counted(m_examCount, "Prüfung", "Prüfungen"),
        counted(m_answers, "Antwort", "Antworten")};
    // join() puts a bullet only between entries, so the first one comes from the opening text.
    return QStringLiteral("Damit wird gelöscht:\n• ") + lost.join(QStringLiteral("\n• "))
           + QStringLiteral("\nDie Einstellungen „Karten pro Runde“ und „Ton“ bleiben. Das lässt sich nicht "
                            "rückgängig machen.");
}

void OptionsScreenState::resetRecord()
{
    if (!m_canSave)
        return;
    Tasks::start(
        record().reset(), this,
        [this](bool done) {
            m_resetNote = done ? QString()
                               : QStringLiteral("Der Lernstand konnte nicht zurückgesetzt werden; er ist unverändert.");
            if (done)
                emit resetDone();
            // Read again even when the reset was not done, so the page shows what the record now
            // holds.
            refresh();
        },
        [this](const QString &) { refresh(); });
}
