#pragma once

#include "game/card_box.h"

#include <QDateTime>
#include <QList>
#include <QString>

// What the first page says about today's work, from the stored cards of the
// card box and the times of the learner's answers, at `now`. Only cards the
// learner has been asked count: a card never asked is new material, not a
// duty for today.
struct Today
{
    int cards = 0;         // stored cards of the box's aspects
    int due = 0;           // of those, due now
    int daysPractised = 0; // of the last 7 calendar days, today included
    QString nextDueText;   // when none is due: "Die nächsten 5 Karten sind morgen fällig."

    static Today of(const QList<CardBox::Card> &stored, const QList<QDateTime> &answerTimes, const QDateTime &now);
    // The first moment whose answers count for the last 7 days.
    static QDateTime weekStart(const QDateTime &now);

    // Only a learner with cards in the box sees today's work; the start page
    // of anyone else stays as it always was.
    bool shown() const { return cards > 0; }
    // "Heute üben · 12 Karten"
    QString buttonText() const;
    // "Heute ist alles geübt. Die nächsten 5 Karten sind morgen fällig."; empty while cards are due.
    QString doneText() const;
    // "An 4 der letzten 7 Tage geübt"
    QString daysText() const;
};
