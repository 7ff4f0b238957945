#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The rules of the Leitner card box, free of storage and screens: every
// operation is a function of the cards and of `now`, so a test can walk a box
// through the days.
//
// A card asks one aspect of one letter. New cards start in compartment 1. A
// right answer moves a due card up one compartment (5 is the top), a wrong
// one moves any card back to 1. A card is due again a number of calendar days after it was last
// asked: 0 in compartment 1 (so it is due every round), 1, 3, 7 and 14 in
// compartments 2 to 5. Days are counted by the local calendar, not in hours,
// so a card for "tomorrow" is due from midnight on, however late it was asked.
class CardBox
{
public:
    static constexpr int compartmentCount = 5;

    // The aspect whose card plays a letter's name; the learner picks the letter.
    static inline const QString listening = QStringLiteral("aussprache");
    // The aspect whose card names a letter; the learner writes it from memory.
    static inline const QString writing = QStringLiteral("schreiben");
    // The aspect whose card shows a word of the lessons reached; the learner
    // picks its meaning.
    static inline const QString words = QStringLiteral("woerter");
    // Every aspect the box asks, in its fixed order: a letter's meaning, its
    // value, its name heard, the letter written, then the words. Code that
    // counts or lists aspects takes them from here, so a new aspect needs no
    // change there.
    static QStringList aspects();
    // The aspects asked when none are named: the letters' that are answered
    // by a choice that needs no sound (meaning and value).
    static QStringList silentAspectKeys();
    // "Bedeutung", "Wert", "Aussprache", "Schreiben", "Wörter": how the pages
    // name an aspect.
    static QString aspectName(const QString &aspect);

    struct Key
    {
        QString letter;
        QString aspect; // one of aspects()
        bool operator==(const Key &) const = default;
    };

    struct Card
    {
        QString letter;
        QString aspect;
        int compartment = 1;
        QDateTime lastAsked; // invalid until first asked
        QDateTime due;       // invalid for a new card: due at once

        Key key() const { return {letter, aspect}; }
        bool operator==(const Card &) const = default;
    };

    // Days between asking a card and its next turn, by compartment (1 to 5).
    static int intervalDays(int compartment);
    static bool isDue(const Card &card, const QDateTime &now);

    // The cards for these keys, in their order: a stored card where there is
    // one, a new card in compartment 1 otherwise. Stored cards of other keys
    // are left out.
    static QList<Card> cardsFor(const QList<Key> &keys, const QList<Card> &stored);

    // The cards a round asks: the due ones, lowest compartment first, then
    // the longest overdue, new cards last, then in the given order; at most
    // `limit`.
    static QList<Card> dueCards(const QList<Card> &cards, const QDateTime &now, int limit);

    // The card after an answer given at `now`. A card asked before it is due
    // (practice outside the schedule) does not move up; wrong still sends it to 1.
    static Card answered(Card card, bool right, const QDateTime &now);

    // How many of the cards are in compartments 1 to 5.
    static std::array<int, compartmentCount> compartmentCounts(const QList<Card> &cards);
    // "Fach 1: 12 · 2: 8 · 3: 5 · 4: 2 · 5: 0"
    static QString progressText(const QList<Card> &cards);
    // The box as every page counts it: each card the letters have (`keys`),
    // a stored one in its compartment, one never asked in compartment 1;
    // stored cards the letters no longer have are left out. A learner sees
    // the box fill from the left and never shrink, whatever page shows it.
    static QString boxText(const QList<Key> &keys, const QList<Card> &stored);

    // The earliest moment at which one of the cards is due, and how many are
    // due then; absent for no cards. A card due already counts as due `now`.
    struct NextDue
    {
        QDateTime at;
        int count = 0;
    };
    static std::optional<NextDue> nextDue(const QList<Card> &cards, const QDateTime &now);
    // "Die nächsten 3 Karten sind morgen fällig." and the like, in German.
    static QString nextDueText(const QList<Card> &cards, const QDateTime &now);
};

// One round of the card box as it stands: the cards still to ask, in order,
// and what has happened so far. It is stored after every answer, so a round
// left in the middle goes on where it stopped.
struct CardBoxRound
{
    QStringList aspects;       // the aspects the round was started with
    QList<CardBox::Key> queue; // still to ask; the first is on screen
    int total = 0;             // cards the round started with
    int asked = 0;             // answered so far
    int right = 0;
    int movedUp = 0; // right answers that raised a card's compartment

    static CardBoxRound start(const QStringList &aspects, const QList<CardBox::Card> &due);

    bool finished() const { return queue.isEmpty(); }
    // Takes the answer to the first card of the queue; `movedUp` is whether
    // that answer raised its compartment.
    void answer(bool right, bool movedUp);

    QJsonObject toJson() const;
    // Absent for anything that is not a round this program wrote.
    static std::optional<CardBoxRound> fromJson(const QJsonObject &json);
};

// The open rounds, one per set of aspects, kept as one text: switching the
// aspects and back continues the round of those aspects.
struct CardBoxRounds
{
    QList<CardBoxRound> open;

    std::optional<CardBoxRound> of(const QStringList &aspects) const;
    // Replaces the round of the same aspects; a finished round is dropped.
    void put(const CardBoxRound &round);

    // Empty when no round is open.
    QString toText() const;
    // Anything unreadable is left out; a single round (as older versions
    // stored it) reads as the one open round.
    static CardBoxRounds fromText(const QString &text);
};
