/*
 * Works out today's practice from the stored cards and the answer times, and words it in German.
 * candidates filters the cards, and round and nextText both start from that same list, so count,
 * round and text agree. Today::of fills the fields for one given now, and the text methods read
 * just those fields.
 */
#include "today.h"

#include <QSet>
#include <QTimeZone>

#include <limits>

QDateTime Today::weekStart(const QDateTime &now)
{
    // Six days back plus today make seven: at any time on 10 March this gives the start of 4 March
    // in now's time zone.
    return now.date().addDays(-6).startOfDay(now.timeZone());
}

QList<CardBox::Card> TodaysWork::candidates(const QList<CardBox::Card> &stored,
                                           const std::optional<QList<CardBox::Key>> &keys, bool sound)
{
    const QStringList aspects = CardBox::aspects();
    QList<CardBox::Card> cards;
    for (const CardBox::Card &card : stored) {
        if (!aspects.contains(card.aspect) || !card.lastAsked.isValid())
            continue;
        if (!sound && card.aspect == CardBox::listening)
            continue;
        // Absent keys let every card pass this test, while a present but empty list lets none
        // through.
        if (keys && !keys->contains(card.key()))
            continue;
        cards.append(card);
    }
    return cards;
}

QList<CardBox::Card> TodaysWork::round(const QList<CardBox::Card> &stored,
                                       const std::optional<QList<CardBox::Key>> &keys, bool sound,
                                       const QDateTime &now)
{
    return CardBox::dueCards(candidates(stored, keys, sound), now, std::numeric_limits<int>::max());
}

QString TodaysWork::nextText(const QList<CardBox::Card> &stored, const std::optional<QList<CardBox::Key>> &keys,
                             bool sound, const QDateTime &now)
{
    return CardBox::nextDueText(candidates(stored, keys, sound), now);
}

Today Today::of(const QList<CardBox::Card> &stored, const std::optional<QList<CardBox::Key>> &keys, bool sound,
                const QList<QDateTime> &answerTimes, const QDateTime &now)
{
    Today today;
    today.cards = int(TodaysWork::candidates(stored, keys, sound).size());
    today.due = int(TodaysWork::round(stored, keys, sound, now).size());
    if (today.cards > 0 && today.due == 0)
        today.nextDueText = TodaysWork::nextText(stored, keys, sound, now);

    // Days by the learner's calendar: the record keeps UTC.
    const QDate first = now.date().addDays(-6);
    QSet<QDate> days;
    for (const QDateTime &at : answerTimes) {
        // With now in UTC+1, an answer at 23:30 UTC on 4 March falls on 5 March. The set counts
        // several answers on one day once, and the upper bound drops days after today, so the
        // result stays between 0 and 7.
        const QDate day = at.toTimeZone(now.timeZone()).date();
        if (day >= first && day <= now.date())
            days.insert(day);
    }
    today.daysPractised = int(days.size());
    return today;
}

QString Today::buttonText() const
{
    return due == 1 ? QStringLiteral("Heute üben · 1 Karte") : QStringLiteral("Heute üben · %1 Karten").arg(due);
}

QString Today::doneText() const
{
    if (cards == 0 || due > 0)
        return QString();
    return QStringLiteral("Heute ist alles geübt. ") + nextDueText;
}

QString Today::daysText() const
{
    if (daysPractised == 0)
        return QStringLiteral("In den letzten 7 Tagen noch nicht geübt");
    return QStringLiteral("An %1 der letzten 7 Tage geübt").arg(daysPractised);
}
