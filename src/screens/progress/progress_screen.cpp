/*
 * Turns one read of the learner's record into the German texts and the lists of maps that a QML
 * page binds to. refresh() starts the read as a task, and its success callback rebuilds the
 * display members together before a single changed() tells the page to fetch them. Overlapping
 * reads are told apart by a running number, so a late answer can't overwrite a newer one.
 * practiseProperties() and the texts for empty lists work on what the last successful read left
 * behind.
 */
#include "progress_screen.h"

#include "game/exam_composer.h"
#include "game/record_at_a_glance.h"
#include "game/today.h"
#include "game/word_list.h"
#include "globals/global_enums.h"
#include "models/training_units.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

#include <QHash>

namespace {
// Callers check that total is above zero before asking for this text. The final percent sign is
// followed by a parenthesis, not a digit, so arg() leaves it as a literal sign.
QString resultText(const UnitResult &u)
{
    return QStringLiteral("%1 von %2 (%3 %)").arg(u.correct).arg(u.total).arg(ExamGrading::percent(u.correct, u.total));
}
} // namespace

ProgressScreenState::ProgressScreenState(QObject *parent) : QObject(parent) { }

void ProgressScreenState::setRecord(LearnerRecord *record) { m_record = record; }

// The QPointer turns null by itself when a record that was set is destroyed, and from then on the
// program's own record is used.
LearnerRecord &ProgressScreenState::record() const { return m_record ? *m_record : learnerRecord(); }

// Converting to local time first can change the day: 23:30 UTC on 14 December shows as 15.12. in a
// zone one hour ahead. An invalid time gives an empty string.
QString ProgressScreenState::dateText(const QDateTime &at)
{
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void ProgressScreenState::refresh()
{
    // Each call takes the next number and both callbacks compare it with the member. If reads 1
    // and 2 are under way, the answer to read 1 finds m_reading at 2 and leaves without touching
    // anything.
    const quint64 reading = ++m_reading;
    Tasks::start(
        RecordAtAGlance::read(&record(), &gDB()), this,
        [this, reading](RecordAtAGlance r) {
            if (reading != m_reading)
                return;
            // Indexed by route so that each unit finds its result directly; if a route occurred
            // twice, the later entry would replace the earlier one.
            QHash<QString, UnitResult> best;
            for (const UnitResult &u : r.units)
                best.insert(u.route, u);
            m_units.clear();
            // The loop runs over the course and not over the record, so a unit without a result
            // still gets its row and the course order is kept.
            for (const TrainingUnit &unit : TrainingUnits::all()) {
                const auto it = best.constFind(unit.routeName);
                // A stored result with a total of zero counts as not completed, which also keeps
                // it out of the percentage.
                const bool done = it != best.cend() && it->total > 0;
                m_units.append(QVariantMap{
                    {QStringLiteral("title"), unit.title},
                    {QStringLiteral("level"), unit.level},
                    {QStringLiteral("best"), done ? resultText(*it) : QStringLiteral("–")},
                    {QStringLiteral("when"), done ? QStringLiteral("am ") + dateText(it->finishedAt)
                                                  : QStringLiteral("noch nicht abgeschlossen")}});
            }
            // The option form's 3er Oktaven, below the units, once practised.
            for (const UnitResult &u : std::as_const(r.units)) {
                // An empty title means that the route has no row of this kind, so the units listed
                // above aren't added a second time.
                const QString title = TrainingUnits::octavesTitle(u.route);
                if (title.isEmpty() || u.total <= 0)
                    continue;
                m_units.append(QVariantMap{{QStringLiteral("title"), title},
                                           {QStringLiteral("level"), 1},
                                           {QStringLiteral("best"), resultText(u)},
                                           {QStringLiteral("when"), QStringLiteral("am ") + dateText(u.finishedAt)}});
            }

            m_puzzlesText = r.puzzles.isEmpty() ? QStringLiteral("Noch kein Puzzle gelöst.")
                                                : QStringLiteral("%1 von 27 Buchstaben gelöst:").arg(r.puzzles.size());
            QStringList letters;
            for (const PuzzleResult &p : r.puzzles)
                letters.append(p.letter);
            m_solvedLetters = letters.join(u' ');

            m_wordsText = wordsTextOf(r.words, int(WordList::course().size()));

            // storedKeys is only the fallback for a reading without its own key list; the count
            // then covers just the cards that are stored.
            QList<CardBox::Card> stored;
            QList<CardBox::Key> storedKeys;
            for (const CardBoxCard &c : std::as_const(r.cards)) {
                stored.append({c.letter, c.aspect, c.compartment, c.lastAsked, c.due});
                storedKeys.append({c.letter, c.aspect});
            }
            // Counted as the card box page counts: every card, asked or not.
            const QString box = CardBox::boxText(r.keys.value_or(storedKeys), stored);
            // Today's work in the words of the start page.
            const QString next = TodaysWork::nextText(stored, r.keys, r.sound, QDateTime::currentDateTime());
            // Without any stored card the hint about today's work is left out, even if there is
            // one. Otherwise it goes on a line of its own, and an empty hint adds no blank line.
            m_cardBoxText = r.cards.isEmpty() ? QStringLiteral("Noch keine Karte geübt.\n") + box
                                              : box + (next.isEmpty() ? QString() : u'\n' + next);

            // mid(0, 5) keeps the order of the reading and simply returns fewer entries when there
            // are fewer than five.
            m_exams.clear();
            for (const ExamResult &e : r.exams.mid(0, 5))
                m_exams.append(QVariantMap{
                    {QStringLiteral("when"), dateText(e.takenAt)},
                    {QStringLiteral("grade"), QStringLiteral("Note %1").arg(e.grade)},
                    {QStringLiteral("score"), QStringLiteral("%1 von %2 richtig").arg(e.correct).arg(e.total)}});

            // The position in this list is the index that practiseProperties() expects, so both
            // must keep the same order.
            m_weakLetters.clear();
            for (const auto &[letter, wrong] : r.weak.mid(0, 5))
                m_weakLetters.append(QVariantMap{{QStringLiteral("letter"), letter},
                                                 {QStringLiteral("wrong"), QStringLiteral("%1 × falsch").arg(wrong)}});
            // Cleared before the signal because `loading` is announced through changed() as well;
            // the page would otherwise read the old value.
            m_loading = false;
            emit changed();
        },
        [this, reading](const QString &) {
            // The record reports its own problems; the page shows what it has.
            if (reading != m_reading)
                return;
            // The lists and texts keep the values of the last successful read; if there was none,
            // they are still empty.
            m_loading = false;
            emit changed();
        });
}

// An index outside the current list gives an empty map. The list may have become shorter through a
// refresh since the page drew its rows.
QVariantMap ProgressScreenState::practiseProperties(int index) const
{
    if (index < 0 || index >= m_weakLetters.size())
        return {};
    const QString letter = m_weakLetters.at(index).toMap().value(QStringLiteral("letter")).toString();
    return {{QStringLiteral("aspects"), QStringList{QStringLiteral("bedeutung"), QStringLiteral("zahl")}},
            {QStringLiteral("focusLetters"), QStringList{letter}}};
}

// The list also starts out empty, so this text is returned before the first read is done;
// `loading` tells the two situations apart.
QString ProgressScreenState::examsEmptyText() const
{
    return m_exams.isEmpty() ? QStringLiteral("Noch keine Prüfung abgelegt.") : QString();
}

QString ProgressScreenState::weakLettersEmptyText() const
{
    return m_weakLetters.isEmpty() ? QStringLiteral("Noch keine falschen Antworten.") : QString();
}

// Works only on its arguments, so it can be called without a record. With 12 words read right, a
// total of 80 and lesson 3 reached, the result is "12 von 80 Wörtern richtig gelesen." and a
// second line naming lesson 3. A lessonReached of 0 drops that second line.
QString ProgressScreenState::wordsTextOf(const WordReading &reading, int total)
{
    const QString read = reading.wordsReadRight.isEmpty()
                             ? QStringLiteral("Noch kein Wort richtig gelesen.")
                             : QStringLiteral("%1 von %2 Wörtern richtig gelesen.").arg(reading.wordsReadRight.size()).arg(total);
    if (reading.lessonReached == 0)
        return read;
    return read + QStringLiteral("\nDeine Buchstaben reichen bis Lektion %1.").arg(reading.lessonReached);
}
