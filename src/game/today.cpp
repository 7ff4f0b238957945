#include "today.h"

#include <QSet>
#include <QTimeZone>

QDateTime Today::weekStart(const QDateTime &now)
{
    return now.date().addDays(-6).startOfDay(now.timeZone());
}

Today Today::of(const QList<CardBox::Card> &stored, const QList<QDateTime> &answerTimes, const QDateTime &now)
{
    Today today;
    const QStringList aspects = CardBox::aspects();
    QList<CardBox::Card> cards;
    for (const CardBox::Card &card : stored)
        if (aspects.contains(card.aspect))
            cards.append(card);
    today.cards = int(cards.size());
    for (const CardBox::Card &card : std::as_const(cards))
        today.due += CardBox::isDue(card, now) ? 1 : 0;
    if (today.cards > 0 && today.due == 0)
        today.nextDueText = CardBox::nextDueText(cards, now);

    // Days by the learner's calendar: the record keeps UTC.
    const QDate first = now.date().addDays(-6);
    QSet<QDate> days;
    for (const QDateTime &at : answerTimes) {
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
