#pragma once

#include "game/card_box.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Today's work: which cards today's round holds. The start page's count, the
// round itself, a round's end page and the Lernstand all take it from here,
// so the count a learner reads is the round the button opens, and a round
// answered right clears it.
//
// Only cards the learner has been asked count (a card never asked is new
// material, not a duty for today), of every aspect the box asks, the name
// heard only while there is sound, and only cards the letters still have.
// "Karten pro Runde" does not cut it short: today's work is one round.
struct TodaysWork
{
    // The cards that can be today's work at all, whether due or not.
    // `keys`: the cards the letters have; absent when the letters cannot be read.
    static QList<CardBox::Card> candidates(const QList<CardBox::Card> &stored,
                                           const std::optional<QList<CardBox::Key>> &keys, bool sound);
    // Today's round: the candidates due now, lowest compartment first.
    static QList<CardBox::Card> round(const QList<CardBox::Card> &stored,
                                      const std::optional<QList<CardBox::Key>> &keys, bool sound,
                                      const QDateTime &now);
    // "Die nächsten 3 Karten sind heute fällig." (as many as today's round
    // holds) or when the next are due; empty without candidates.
    static QString nextText(const QList<CardBox::Card> &stored, const std::optional<QList<CardBox::Key>> &keys,
                            bool sound, const QDateTime &now);
};

// What the first page says about today's work, from the stored cards of the
// card box and the times of the learner's answers, at `now`.
struct Today
{
    int cards = 0;         // candidates for today's work
    int due = 0;           // of those, today's round
    int daysPractised = 0; // of the last 7 calendar days, today included
    QString nextDueText;   // when none is due: "Die nächsten 5 Karten sind morgen fällig."

    static Today of(const QList<CardBox::Card> &stored, const std::optional<QList<CardBox::Key>> &keys, bool sound,
                    const QList<QDateTime> &answerTimes, const QDateTime &now);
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
