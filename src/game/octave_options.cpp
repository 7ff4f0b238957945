/*
 * Picks which letters may stand as options beside an asked one and cuts an option list down to
 * size. Both lookups go through baseOf(), so a final form borrows its base letter's octaves and
 * place.
 */
#include "octave_options.h"

#include "globals/hebrew.h"

#include <algorithm>
#include <functional>

namespace OctaveOptions {
namespace {
// The letter a final form stands for; the asked one itself otherwise.
int baseOf(const QList<Member> &members, int asked)
{
    const Member &m = members.at(asked);
    // An empty Latin text would match unrelated members that have none either.
    if (!Hebrew::isFinalForm(m.letter) || m.latin.isEmpty())
        return asked;
    for (int i = 0; i < members.size(); ++i)
        if (i != asked && members.at(i).latin == m.latin && !Hebrew::isFinalForm(members.at(i).letter))
            return i;
    return asked;
}
} // namespace

QList<int> octavesOf(const QList<Member> &members, int asked)
{
    return members.at(baseOf(members, asked)).octaves;
}

QList<int> group(const QList<Member> &members, int asked, int octave)
{
    const int base = baseOf(members, asked);
    QList<int> group;
    for (int i = 0; i < members.size(); ++i) {
        if (i == base)
            group.append(asked);
        else if (i != asked && !Hebrew::isFinalForm(members.at(i).letter) && members.at(i).octaves.contains(octave))
            group.append(i);
    }
    return group;
}

void trim(QStringList &options, const QStringList &kept, RandomSource &random)
{
    QList<int> droppable;
    for (int i = 0; i < options.size(); ++i)
        if (!kept.contains(options.at(i)))
            droppable.append(i);
    random.shuffle(droppable);
    // Ten options give up two. If fewer can be dropped than needed, more than `count` remain.
    droppable = droppable.mid(0, qMax(0, int(options.size()) - count));
    // Removing from the highest index down keeps the smaller indices valid.
    std::sort(droppable.begin(), droppable.end(), std::greater<int>());
    for (int i : std::as_const(droppable))
        options.removeAt(i);
}

} // namespace OctaveOptions
