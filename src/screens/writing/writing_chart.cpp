/*
 * Builds the writing chart as plain maps for QML: one row per octave, then a row of final forms,
 * with the letters already written marked. refresh() gets the deck and the learner's results in
 * one background task, and its callback hands both to rowsOf(), which keeps no state. The deck is
 * kept in m_deck after the first successful read, while the results are read again each time.
 * View, rows and error detail change together before a single changed().
 */
#include "writing_chart.h"

#include "globals/global_enums.h"
#include "globals/hebrew.h"
#include "game/writing_progress.h"
#include "platform/tasks.h"
#include "record/learner_record.h"

namespace {
QVariantMap cellOf(const CardBoxDeck::Letter &l, const QSet<QString> &written)
{
    const QString letter = l.row.hebrbuchstabe.value_or(QString());
    const bool done = written.contains(letter);
    // "link" is true for a letter standing in more than one octave: with octaves 1 and 2 it gets a
    // cell in both rows, each flagged as a link.
    return {{QStringLiteral("letter"), letter},
            {QStringLiteral("name"), Hebrew::letterName(letter)},
            {QStringLiteral("link"), l.octaves.size() > 1},
            {QStringLiteral("written"), done},
            {QStringLiteral("accessibleName"), WritingChartState::accessibleName(letter, done)}};
}
} // namespace

QVariantList WritingChartState::rowsOf(const CardBoxDeck &deck, const QSet<QString> &written)
{
    // Collects each octave once, in deck order, hence the sort below. Final forms are skipped here
    // too, so an octave held by them alone makes no empty row.
    QList<int> octaves;
    for (const CardBoxDeck::Letter &l : deck.letters())
        if (!Hebrew::isFinalForm(l.row.hebrbuchstabe.value_or(QString())))
            for (int o : l.octaves)
                if (!octaves.contains(o))
                    octaves.append(o);
    std::sort(octaves.begin(), octaves.end());

    QVariantList rows;
    for (int octave : std::as_const(octaves)) {
        QVariantList cells;
        // A final form takes its base letter's octave in the deck; here it
        // has a row of its own.
        for (const CardBoxDeck::Letter &l : deck.letters())
            if (l.octaves.contains(octave) && !Hebrew::isFinalForm(l.row.hebrbuchstabe.value_or(QString())))
                cells.append(cellOf(l, written));
        rows.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("%1. Oktave").arg(octave)},
                                {QStringLiteral("octave"), octave},
                                {QStringLiteral("cells"), cells}});
    }
    QVariantList finals;
    for (const CardBoxDeck::Letter &l : deck.letters())
        if (Hebrew::isFinalForm(l.row.hebrbuchstabe.value_or(QString())))
            finals.append(cellOf(l, written));
    // Octave 0 tells this row from the numbered ones; without final forms in the deck the row is
    // left out.
    if (!finals.isEmpty())
        rows.append(QVariantMap{{QStringLiteral("title"), QStringLiteral("Endformen")},
                                {QStringLiteral("octave"), 0},
                                {QStringLiteral("cells"), finals}});
    return rows;
}

QString WritingChartState::accessibleName(const QString &letter, bool written)
{
    const QString name = QStringLiteral("%1 schreiben").arg(Hebrew::letterName(letter));
    return written ? name + QStringLiteral(", schon richtig geschrieben") : name;
}

void WritingChartState::refresh()
{
    // A call during a running read is dropped, not queued. Both callbacks must therefore reset
    // m_reading, or no later refresh would ever start.
    if (m_reading)
        return;
    m_reading = true;
    struct Read
    {
        CardBoxDeck deck;
        QSet<QString> written;
    };
    // The letters once; what has been written each time, for the marks.
    auto read = [](KorvalinDB *db, LearnerRecord *record, std::optional<CardBoxDeck> known) -> QCoro::Task<Read> {
        // The lambda captures nothing and takes all it needs as parameters, which live in the
        // coroutine's frame. Captures would belong to the closure, which is gone once refresh()
        // returns, while the coroutine may still be suspended.
        std::optional<CardBoxDeck> deck = std::move(known);
        if (!deck) {
            CardBoxDeck loaded = co_await CardBoxDeck::load(*db);
            deck = std::move(loaded);
        }
        const QList<WritingResult> results = co_await record->writingResults();
        const QList<AnswerTally> tallies = co_await record->answerTallies();
        Read r{std::move(*deck), WritingProgress::writtenRight(results, tallies)};
        co_return r;
    };
    LearnerRecord &record = m_record ? *m_record : learnerRecord();
    // m_deck is passed as a copy, so the member stays intact if the read fails. The view is not
    // set back to Loading, so a chart already shown stays up until the new marks arrive.
    Tasks::start(read(&gDB(), &record, m_deck), this,
                 [this](Read r) {
                     m_reading = false;
                     m_deck = std::move(r.deck);
                     m_rows = rowsOf(*m_deck, r.written);
                     // A read that succeeds but yields no rows counts as a failure, so the page
                     // does not show an empty chart.
                     m_view = m_rows.isEmpty() ? View::Failed : View::Shown;
                     m_errorDetail = m_rows.isEmpty() ? QStringLiteral("no letters in the letter database") : QString();
                     emit changed();
                 },
                 [this](const QString &error) {
                     m_reading = false;
                     m_errorDetail = error;
                     // m_rows and m_deck keep what an earlier read gave; the next refresh() can
                     // try again.
                     m_view = View::Failed;
                     emit changed();
                 });
}
