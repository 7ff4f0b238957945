/*
 * Reduces logged writing results to a set of letters, to counts and to German text. Each function
 * works only on what it is passed and keeps nothing between calls. The Counts that of gathers for
 * one letter are what text turns into a line.
 */
#include "writing_progress.h"

#include "card_box.h"

namespace WritingProgress {

QSet<QString> writtenRight(const QList<WritingResult> &results, const QList<AnswerTally> &tallies)
{
    QSet<QString> letters;
    for (const WritingResult &r : results)
        if (r.fromMemory && r.correct)
            letters.insert(r.letter);
    // One right answer is enough, however many wrong ones the tally holds. A letter found in both
    // lists enters the set once.
    for (const AnswerTally &t : tallies)
        if (t.answeredAspect == CardBox::writing && t.right > 0)
            letters.insert(t.letter);
    return letters;
}

Counts of(const QString &letter, const QList<WritingResult> &results)
{
    Counts c;
    for (const WritingResult &r : results) {
        if (r.letter != letter)
            continue;
        if (r.fromMemory) {
            (r.correct ? c.memoryRight : c.memoryWrong) += 1;
        } else {
            ++c.traced;
            // Three traces with one rejected give traced 3 and tracedClean 2.
            c.tracedClean += r.correct ? 1 : 0;
        }
    }
    return c;
}

QString text(const Counts &c)
{
    if (c.traced == 0 && c.memoryRight + c.memoryWrong == 0)
        return QStringLiteral("Noch nicht geschrieben");
    QStringList parts;
    if (c.traced > 0)
        parts.append(QStringLiteral("Nachgespurt: %1-mal, %2-mal ohne Fehler").arg(c.traced).arg(c.tracedClean));
    if (c.memoryRight + c.memoryWrong > 0)
        parts.append(QStringLiteral("Aus dem Gedächtnis: %1-mal richtig, %2-mal falsch").arg(c.memoryRight).arg(c.memoryWrong));
    return parts.join(QStringLiteral(" · "));
}

} // namespace WritingProgress
