/*
 * Draws the letters of an exam, gives each drawn letter an aspect and a direction, and builds the
 * question with its options; the answers are graded from one threshold table. The letters come
 * from fetchLetters, and compose passes pointers into that list through optionGroup to question,
 * so the list must stay unchanged until compose returns. Choices are made by ranking candidates on
 * what the previous exam drew and what this one has used so far, with ties broken by the given
 * RandomSource.
 */
#include "exam_composer.h"
#include "game/card_box_deck.h"
#include "game/octave_options.h"
#include "game/puzzle_master.h"
#include "globals/global_enums.h"
#include "globals/hebrew.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <tuple>

// Coroutine bodies below use QString::fromUtf8 instead of QStringLiteral and
// named locals instead of braced temporaries: GCC 12 miscompiles both there.

namespace {
ExamDirection other(ExamDirection d)
{
    return d == ExamDirection::letterToValue ? ExamDirection::valueToLetter : ExamDirection::letterToValue;
}

// Sorts `candidates` by `key` (smallest first); equal keys keep the random
// order the candidates were given in.
template<typename T, typename Key>
T best(QList<T> candidates, RandomSource &random, Key key)
{
    random.shuffle(candidates);
    std::stable_sort(candidates.begin(), candidates.end(), [&](const T &a, const T &b) { return key(a) < key(b); });
    // The list must not be empty. compose ensures this by drawing only letters that have at least
    // one aspect.
    return candidates.first();
}
} // namespace

const QStringList &ExamComposer::aspectKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (PuzzleAspects a : allPuzzleAspects())
            k.append(aspectKey(a));
        return k;
    }();
    return keys;
}

QStringList ExamComposer::aspectsOf(const ExamLetter &letter)
{
    QStringList aspects;
    for (const QString &key : aspectKeys()) {
        // A missing key reads as an empty string, so an absent value and an empty one are treated
        // alike.
        if (letter.values.value(key).isEmpty())
            continue;
        if (letter.finalForm && (key == QLatin1String("bedeutung") || key == QLatin1String("name")))
            continue;
        aspects.append(key);
    }
    return aspects;
}

QList<const ExamLetter *> ExamComposer::optionGroup(const ExamLetter &letter, const QList<ExamLetter> &letters,
                                                    RandomSource &random)
{
    QList<OctaveOptions::Member> members;
    int asked = -1;
    for (const ExamLetter &l : letters) {
        // The letter is recognised by its address, so it must be an element of `letters`; a copy
        // leaves `asked` at -1 and takes the random fallback below.
        if (&l == &letter)
            asked = int(members.size());
        members.append({l.letter, l.values.value(QStringLiteral("lat_buchstabe")), l.octaves});
    }
    QList<const ExamLetter *> group;
    const QList<int> octaves = asked < 0 ? QList<int>() : OctaveOptions::octavesOf(members, asked);
    if (!octaves.isEmpty()) {
        // A letter with several octaves gets one of them at random, so its neighbours can differ
        // from one question to the next.
        const int octave = octaves.at(random.index(int(octaves.size())));
        // Members were appended one per letter in the same order, so a member index is also an
        // index into `letters`.
        for (int i : OctaveOptions::group(members, asked, octave))
            group.append(&letters.at(i));
        return group;
    }

    // A letter without any octave: seven others at random.
    for (const ExamLetter &l : letters)
        if (l.letter != letter.letter)
            group.append(&l);
    // The asked letter was kept out of the list, so cutting it to one less than the full count
    // cannot drop it and leaves room to add it.
    random.shuffle(group);
    group = group.mid(0, OctaveOptions::count - 1);
    group.append(&letter);
    return group;
}

ExamQuestion ExamComposer::question(const ExamLetter &letter, const QString &aspect, ExamDirection direction,
                                    const QList<const ExamLetter *> &group, RandomSource &random)
{
    ExamQuestion q;
    q.letter = letter.letter;
    q.aspect = aspect;
    q.direction = direction;
    const QString value = letter.values.value(aspect);
    const bool toValue = direction == ExamDirection::letterToValue;
    q.task = toValue ? letter.letter : value;
    q.right = toValue ? value : letter.letter;

    // Another letter of the group with the same value would be a second right
    // answer: it is left out.
    for (const ExamLetter *m : group) {
        if (m->letter == letter.letter) {
            // The right answer is added at the letter's place in the group, which keeps the
            // octave's order for options that are not shuffled.
            if (!q.options.contains(q.right))
                q.options.append(q.right);
            continue;
        }
        // Values are compared even when the options are letters: if two letters share the value
        // asked for, the other one would also be correct and is skipped.
        const QString otherValue = m->values.value(aspect);
        if (otherValue.isEmpty() || otherValue == value)
            continue;
        const QString option = toValue ? otherValue : m->letter;
        if (!q.options.contains(option))
            q.options.append(option);
    }
    // Covers a group that does not contain the letter itself.
    if (!q.options.contains(q.right))
        q.options.append(q.right);
    OctaveOptions::trim(q.options, {q.right}, random);
    // As in the quiz: numbers and letters keep the octave's order.
    if (toValue && aspect != QLatin1String("zahl"))
        random.shuffle(q.options);
    return q;
}

QList<ExamQuestion> ExamComposer::compose(const QList<ExamLetter> &letters, const QList<ExamDrawItem> &previous,
                                          RandomSource &random, int count)
{
    QList<const ExamLetter *> usable;
    for (const ExamLetter &l : letters)
        if (!aspectsOf(l).isEmpty())
            usable.append(&l);
    if (usable.isEmpty() || count <= 0)
        return {};

    QSet<QString> previousLetters;
    QSet<QString> previousPairs;
    QHash<QString, QSet<ExamDirection>> previousDirections;
    for (const ExamDrawItem &item : previous) {
        previousLetters.insert(item.letter);
        previousPairs.insert(item.letter + u'|' + item.aspect);
        previousDirections[item.letter].insert(item.direction);
    }

    // Every letter once (those the last exam left out first), then again
    // until the exam is full.
    QList<const ExamLetter *> drawn;
    // With 27 usable letters and a count of 30, the first round draws all 27 and the second adds
    // three more, again starting with letters absent from the last exam. A round adds at least one
    // letter because `usable` is not empty, so the loop ends.
    while (drawn.size() < count) {
        QList<const ExamLetter *> fresh, seen;
        for (const ExamLetter *l : usable)
            (previousLetters.contains(l->letter) ? seen : fresh).append(l);
        random.shuffle(fresh);
        random.shuffle(seen);
        for (const ExamLetter *l : fresh + seen)
            if (drawn.size() < count)
                drawn.append(l);
    }

    // Letters with fewer aspects choose first, so the aspects only some
    // letters have are still free for them.
    QList<int> order(drawn.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes and leaves `drawn` as it is. The stable sort keeps the drawing order among
    // letters with equally many aspects.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return aspectsOf(*drawn.at(a)).size() < aspectsOf(*drawn.at(b)).size();
    });

    QHash<QString, int> aspectUse;
    QMap<ExamDirection, int> directionUse;
    QHash<QString, QSet<QString>> aspectsHere;
    QHash<QString, QSet<ExamDirection>> directionsHere;
    QList<ExamQuestion> questions;
    for (int i : std::as_const(order)) {
        const ExamLetter &letter = *drawn.at(i);
        // Tuples compare from left to right and false sorts before true. First comes an aspect
        // this letter has not had in this exam, then one no question has used yet, then one not
        // paired with the letter last time, then the least used. An unused aspect that was paired
        // last time, (false, false, true, 0), therefore beats a new pairing whose aspect was used
        // once, (false, true, false, 1).
        const QString aspect = best(aspectsOf(letter), random, [&](const QString &a) {
            return std::make_tuple(aspectsHere.value(letter.letter).contains(a), aspectUse.value(a) > 0,
                                   previousPairs.contains(letter.letter + u'|' + a), aspectUse.value(a));
        });
        const QSet<ExamDirection> before = previousDirections.value(letter.letter);
        // A direction is put back only if the last exam asked the letter that way alone; after
        // both or neither, the first field is false for both. That rule outranks variety within
        // this exam, and the overall balance decides last.
        const ExamDirection direction = best(
            QList<ExamDirection>{ExamDirection::letterToValue, ExamDirection::valueToLetter}, random,
            [&](ExamDirection d) {
                return std::make_tuple(before.contains(d) && !before.contains(other(d)),
                                       directionsHere.value(letter.letter).contains(d), directionUse.value(d));
            });
        // These counts feed the rankings of the next round, so they must be updated before it
        // starts.
        aspectUse[aspect] += 1;
        directionUse[direction] += 1;
        aspectsHere[letter.letter].insert(aspect);
        directionsHere[letter.letter].insert(direction);
        questions.append(question(letter, aspect, direction, optionGroup(letter, letters, random), random));
    }
    // The questions were made in order of aspect count, which would otherwise show in the exam.
    random.shuffle(questions);
    return questions;
}

QCoro::Task<QList<ExamLetter>> ExamComposer::fetchLetters()
{
    const CardBoxDeck deck = co_await CardBoxDeck::load(gDB());
    QList<ExamLetter> letters;
    for (const CardBoxDeck::Letter &l : deck.letters()) {
        ExamLetter letter;
        letter.letter = l.row.hebrbuchstabe.value_or(QString());
        letter.octaves = l.octaves;
        letter.finalForm = Hebrew::isFinalForm(letter.letter);
        for (const QString &key : aspectKeys()) {
            // Empty values are not stored, so the map holds just the aspects the letter really
            // has.
            const QString value = deck.value(letter.letter, key);
            if (!value.isEmpty())
                letter.values.insert(key, value);
        }
        letters.append(std::move(letter));
    }
    co_return letters;
}

const QList<GradeThreshold> &ExamGrading::thresholds()
{
    // Must stay in descending order of percentage, since grade() takes the first row that fits;
    // the closing 0 catches every remaining share.
    static const QList<GradeThreshold> table = {{1, 92}, {2, 81}, {3, 67}, {4, 50}, {5, 30}, {6, 0}};
    return table;
}

// Adding half the divisor before dividing rounds to nearest: 1 of 8 is (200 + 8) / 16 = 13, from
// 12.5. The 64-bit factors keep the products from overflowing int.
int ExamGrading::percent(int correct, int total)
{
    if (total <= 0)
        return 0;
    // Integers only: a double's 0.5 may sit just below the half.
    return int((qint64(200) * correct + total) / (qint64(2) * total));
}

int ExamGrading::grade(int correct, int total)
{
    if (total <= 0)
        return 6;
    // Rounding comes before the comparison: 11 of 12 is 91.67 %, becomes 92 and earns grade 1.
    const int shown = percent(correct, total);
    for (const GradeThreshold &t : thresholds())
        if (shown >= t.minPercent)
            return t.grade;
    // Reached only when the percentage is negative, as the last threshold is 0.
    return 6;
}

QString ExamGrading::thresholdsText()
{
    // A narrow window breaks the line between two grades, never inside one.
    QStringList parts;
    // The last % sign has no digit after it, so arg() leaves it in the text.
    for (const GradeThreshold &t : thresholds())
        parts.append(t.minPercent > 0 ? QStringLiteral("%1\u00A0ab\u00A0%2\u00A0%").arg(t.grade).arg(t.minPercent)
                                      : QStringLiteral("%1\u00A0darunter").arg(t.grade));
    return parts.join(QStringLiteral(" · "));
}
