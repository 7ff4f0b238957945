#pragma once

#include "game/random_source.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where the options of a card or an exam question come from, as in the quiz:
// the letters of the asked letter's octave, up to eight, exactly one right.
// (The quiz reads its octave straight from the letter database; these rules
// serve the questions made from letters already in memory.)
namespace OctaveOptions {

inline constexpr int count = 8;

struct Member
{
    QString letter;     // "א"
    QString latin;      // a final form shares it with its base letter
    QList<int> octaves; // as the octave map gives them
};

// The octaves a question about members[asked] may draw from: its own, or for
// a final form, which stands in no octave, its base letter's.
QList<int> octavesOf(const QList<Member> &members, int asked);

// The members of `octave` that stand beside members[asked], the asked one
// included, in the members' order. A final form takes its base letter's
// place: the two sound alike and share their Latin counterpart, so a
// question never offers both. Other final forms are no octave's letters.
QList<int> group(const QList<Member> &members, int asked, int octave);

// Drops options other than those `kept` (the right one, at least) at random
// until `count` are left.
void trim(QStringList &options, const QStringList &kept, RandomSource &random);

} // namespace OctaveOptions
