/*
 * Works out which cards are due, what an answer does to a card, and how a practice round is
 * tracked and stored. cardsFor() fills gaps with new cards, dueCards() picks and orders them, and
 * CardBoxRound::start() turns them into a queue of keys. Each reply is then recorded twice, by
 * answered() on the card and by answer() on the round, and the caller passes the raised flag
 * between them. CardBoxRounds writes the open rounds as JSON text and reads them back, dropping
 * entries that are not valid, unfinished rounds.
 */
#include "card_box.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <algorithm>

QStringList CardBox::aspects()
{
    return {QStringLiteral("bedeutung"), QStringLiteral("zahl"), listening, writing, words};
}

QString CardBox::aspectName(const QString &aspect)
{
    if (aspect == QLatin1String("zahl"))
        return QStringLiteral("Wert");
    if (aspect == QLatin1String("bedeutung"))
        return QStringLiteral("Bedeutung");
    if (aspect == listening)
        return QStringLiteral("Aussprache");
    if (aspect == words)
        return QStringLiteral("Wörter");
    if (aspect == writing)
        return QStringLiteral("Schreiben");
    // An unknown aspect shows its key with a capital, "farbe" as "Farbe"; the empty check keeps
    // at(0) inside the string.
    return aspect.isEmpty() ? aspect : aspect.at(0).toUpper() + aspect.mid(1);
}

int CardBox::intervalDays(int compartment)
{
    static constexpr std::array<int, compartmentCount> days{0, 1, 3, 7, 14};
    // Clamping keeps the index in range for a bad stored compartment: 0 counts as 1 and gives 0
    // days, 9 counts as 5 and gives 14.
    return days.at(std::clamp(compartment, 1, compartmentCount) - 1);
}

bool CardBox::isDue(const Card &card, const QDateTime &now)
{
    return !card.due.isValid() || card.due <= now;
}

QList<CardBox::Card> CardBox::cardsFor(const QList<Key> &keys, const QList<Card> &stored)
{
    QList<Card> cards;
    cards.reserve(keys.size());
    for (const Key &key : keys) {
        // If a key is stored twice, the first stored card wins; the result has exactly one card
        // for each entry of `keys`.
        const auto found = std::find_if(stored.begin(), stored.end(), [&](const Card &c) { return c.key() == key; });
        cards.append(found != stored.end() ? *found : Card{key.letter, key.aspect});
    }
    return cards;
}

QList<CardBox::Card> CardBox::dueCards(const QList<Card> &cards, const QDateTime &now, int limit)
{
    QList<Card> due;
    for (const Card &card : cards)
        if (isDue(card, now))
            due.append(card);
    // Within a compartment the cards asked before come first, longest due
    // first, so a card answered wrong is asked again before new ones.
    std::stable_sort(due.begin(), due.end(), [](const Card &a, const Card &b) {
        if (a.compartment != b.compartment)
            return a.compartment < b.compartment;
        // Two new cards both have an invalid due time and compare as equal, so the stable sort
        // keeps them in the given order.
        return a.due.isValid() != b.due.isValid() ? a.due.isValid() : a.due < b.due;
    });
    // mid() reads a length of -1 as the whole list, so a negative limit is raised to 0 and yields
    // no cards.
    return due.mid(0, std::max(limit, 0));
}

CardBox::Card CardBox::answered(Card card, bool right, const QDateTime &now)
{
    // Practising a card before its day proves little: a right answer leaves
    // it where it is, a wrong one still sends it back.
    if (right && !isDue(card, now))
        return card;
    // A right answer takes 2 to 3 and leaves 5 at 5; the inner max makes a stored 0 count as 1, so
    // it moves to 2.
    card.compartment = right ? std::min(std::max(card.compartment, 1) + 1, compartmentCount) : 1;
    card.lastAsked = now;
    // The new compartment sets the wait: a card raised to 3 on the 10th is due when the 13th
    // begins. After a wrong answer the wait is 0 days, so the due time is the start of today and
    // the card is due again at once. startOfDay() also copes with days whose clock change skips
    // midnight.
    card.due = now.date().addDays(intervalDays(card.compartment)).startOfDay(now.timeZone());
    return card;
}

std::array<int, CardBox::compartmentCount> CardBox::compartmentCounts(const QList<Card> &cards)
{
    std::array<int, compartmentCount> counts{};
    for (const Card &card : cards)
        ++counts.at(std::clamp(card.compartment, 1, compartmentCount) - 1);
    return counts;
}

QString CardBox::progressText(const QList<Card> &cards)
{
    const auto counts = compartmentCounts(cards);
    QStringList parts;
    for (int i = 0; i < compartmentCount; ++i)
        parts.append(QStringLiteral("%1: %2").arg(i + 1).arg(counts.at(i)));
    return QStringLiteral("Fach ") + parts.join(QStringLiteral(" · "));
}

QString CardBox::boxText(const QList<Key> &keys, const QList<Card> &stored)
{
    return progressText(cardsFor(keys, stored));
}

std::optional<CardBox::NextDue> CardBox::nextDue(const QList<Card> &cards, const QDateTime &now)
{
    std::optional<NextDue> next;
    for (const Card &card : cards) {
        // Overdue cards are all moved to `now` so that they are counted together: two overdue
        // cards and one for tomorrow give `now` with a count of 2.
        const QDateTime at = isDue(card, now) ? now : card.due;
        if (!next || at < next->at)
            next = NextDue{at, 1};
        else if (at == next->at)
            ++next->count;
    }
    return next;
}

QString CardBox::nextDueText(const QList<Card> &cards, const QDateTime &now)
{
    const auto next = nextDue(cards, now);
    if (!next)
        return QString();
    // Stored times may come back in another zone (the record keeps UTC).
    const QDate day = next->at.toTimeZone(now.timeZone()).date();
    // Calendar days are compared, not hours: at 23:00, a card due at the coming midnight is one
    // day away and reads "morgen".
    const qint64 days = now.date().daysTo(day);
    const QString when = days <= 0 ? QStringLiteral("heute")
        : days == 1                ? QStringLiteral("morgen")
                                   : QStringLiteral("am %1").arg(day.toString(QStringLiteral("dd.MM.yyyy")));
    if (next->count == 1)
        return QStringLiteral("Die nächste Karte ist %1 fällig.").arg(when);
    return QStringLiteral("Die nächsten %1 Karten sind %2 fällig.").arg(next->count).arg(when);
}

CardBoxRound CardBoxRound::start(const QStringList &aspects, const QList<CardBox::Card> &due)
{
    CardBoxRound round;
    round.aspects = aspects;
    for (const CardBox::Card &card : due)
        round.queue.append(card.key());
    round.total = round.queue.size();
    return round;
}

void CardBoxRound::answer(bool isRight, bool raised)
{
    // An answer after the last card changes nothing, so the counts stay right. From start() on,
    // asked plus the queue length equals total: 10 cards after 3 answers give 3 and 7.
    if (queue.isEmpty())
        return;
    queue.removeFirst();
    ++asked;
    right += isRight ? 1 : 0;
    movedUp += raised ? 1 : 0;
}

QJsonObject CardBoxRound::toJson() const
{
    QJsonArray keys;
    for (const CardBox::Key &key : queue)
        keys.append(QJsonArray{key.letter, key.aspect});
    return {{QStringLiteral("aspects"), QJsonArray::fromStringList(aspects)},
            {QStringLiteral("queue"), keys},
            {QStringLiteral("total"), total},
            {QStringLiteral("asked"), asked},
            {QStringLiteral("right"), right},
            {QStringLiteral("movedUp"), movedUp}};
}

std::optional<CardBoxRound> CardBoxRound::fromJson(const QJsonObject &json)
{
    // Both lists must be present, while a missing number further down reads as 0 and is judged by
    // the range check at the end.
    if (!json.value(QStringLiteral("aspects")).isArray() || !json.value(QStringLiteral("queue")).isArray())
        return std::nullopt;
    CardBoxRound round;
    for (const QJsonValue &aspect : json.value(QStringLiteral("aspects")).toArray())
        round.aspects.append(aspect.toString());
    for (const QJsonValue &entry : json.value(QStringLiteral("queue")).toArray()) {
        const QJsonArray pair = entry.toArray();
        if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
            return std::nullopt;
        round.queue.append({pair.at(0).toString(), pair.at(1).toString()});
    }
    round.total = json.value(QStringLiteral("total")).toInt();
    round.asked = json.value(QStringLiteral("asked")).toInt();
    round.right = json.value(QStringLiteral("right")).toInt();
    round.movedUp = json.value(QStringLiteral("movedUp")).toInt();
    // A total of 10 with 4 asked and 7 queued cannot be, so it is refused; a missing total with
    // cards still queued fails in the same way.
    if (round.asked < 0 || round.right < 0 || round.movedUp < 0 || round.total < round.asked + round.queue.size())
        return std::nullopt;
    return round;
}

std::optional<CardBoxRound> CardBoxRounds::of(const QStringList &aspects) const
{
    // Aspects are compared as an ordered list, so the same aspects in another order count as a
    // different round.
    for (const CardBoxRound &round : open)
        if (round.aspects == aspects)
            return round;
    return std::nullopt;
}

void CardBoxRounds::put(const CardBoxRound &round)
{
    // Removing before appending keeps one round for each aspect list, and a finished round ends up
    // removed without a replacement.
    open.removeIf([&](const CardBoxRound &r) { return r.aspects == round.aspects; });
    if (!round.finished())
        open.append(round);
}

QString CardBoxRounds::toText() const
{
    if (open.isEmpty())
        return QString();
    QJsonArray rounds;
    for (const CardBoxRound &round : open)
        rounds.append(round.toJson());
    return QString::fromUtf8(QJsonDocument(rounds).toJson(QJsonDocument::Compact));
}

CardBoxRounds CardBoxRounds::fromText(const QString &text)
{
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not JSON gives a null document, whose array is empty, so no round is read.
    const QJsonArray entries = json.isObject() ? QJsonArray{json.object()} : json.array();
    CardBoxRounds rounds;
    // Going through put() means that, of two entries with the same aspects, the later one stays.
    for (const QJsonValue &entry : entries)
        if (const auto round = CardBoxRound::fromJson(entry.toObject()); round && !round->finished())
            rounds.put(*round);
    return rounds;
}

// These literals must stay the same as the ones in aspects() and aspectName(), since cards are
// matched by this text.
QStringList CardBox::silentAspectKeys() { return {QStringLiteral("bedeutung"), QStringLiteral("zahl")}; }
