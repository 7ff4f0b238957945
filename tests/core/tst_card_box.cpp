// The card box: its rules walked through the days with a given clock, the
// stored round, and the deck's cards and options over the shipped letters.
#include "support/fixture.h"
#include "support/letter_db.h"

#include "game/card_box.h"
#include "game/card_box_deck.h"
#include "game/octave_options.h"
#include "globals/hebrew.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Fixture;

Q_DECLARE_METATYPE(CardBox::Card)

namespace {
const QDate kMonday(2026, 3, 2);

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(kMonday.addDays(day), QTime(hour, minute));
}

QString lettersOf(const QList<CardBox::Card> &cards)
{
    QString s;
    for (const CardBox::Card &c : cards)
        s += c.letter;
    return s;
}

QList<CardBox::Key> keysOf(const QString &letters)
{
    QList<CardBox::Key> keys;
    for (const QChar c : letters)
        keys.append({QString(c), QStringLiteral("zahl")});
    return keys;
}
} // namespace

class TestCardBox : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // One learner, six cards, four per round, a round on the days listed.
    void roundsOverDays()
    {
        struct Day
        {
            int day, hour, minute;
            const char *asked; // the cards the round asks, in order
            const char *wrong; // the ones answered wrong
            const char *progress;
        };
        const Day days[] = {
            {0, 10, 0, "abcd", "b", "Fach 1: 3 · 2: 3 · 3: 0 · 4: 0 · 5: 0"},
            // Same evening: only compartment 1 is due again, the missed card first.
            {0, 23, 30, "bef", "", "Fach 1: 0 · 2: 6 · 3: 0 · 4: 0 · 5: 0"},
            // Asked late the day before, due from midnight on.
            {1, 0, 0, "abcd", "c", "Fach 1: 1 · 2: 2 · 3: 3 · 4: 0 · 5: 0"},
            // The lowest compartment first.
            {2, 9, 0, "cef", "", "Fach 1: 0 · 2: 1 · 3: 5 · 4: 0 · 5: 0"},
            {3, 9, 0, "c", "", "Fach 1: 0 · 2: 0 · 3: 6 · 4: 0 · 5: 0"},
            {4, 9, 0, "abd", "", "Fach 1: 0 · 2: 0 · 3: 3 · 4: 3 · 5: 0"},
            {5, 9, 0, "ef", "", "Fach 1: 0 · 2: 0 · 3: 1 · 4: 5 · 5: 0"},
            {6, 9, 0, "c", "", "Fach 1: 0 · 2: 0 · 3: 0 · 4: 6 · 5: 0"},
            {10, 23, 59, "", "", "Fach 1: 0 · 2: 0 · 3: 0 · 4: 6 · 5: 0"},
            {11, 9, 0, "abd", "", "Fach 1: 0 · 2: 0 · 3: 0 · 4: 3 · 5: 3"},
            {12, 9, 0, "ef", "e", "Fach 1: 1 · 2: 0 · 3: 0 · 4: 1 · 5: 4"},
            // Wrong answers land in 1 however high the card was.
            {13, 9, 0, "ec", "c", "Fach 1: 1 · 2: 1 · 3: 0 · 4: 0 · 5: 4"},
            // Overdue cards of low compartments before the top one; the top
            // compartment keeps a right card, 14 days on.
            {25, 9, 0, "ceab", "", "Fach 1: 0 · 2: 1 · 3: 1 · 4: 0 · 5: 4"},
        };
        QList<CardBox::Card> box = CardBox::cardsFor(keysOf("abcdef"), {});
        for (const Day &d : days) {
            const QDateTime now = at(d.day, d.hour, d.minute);
            const QList<CardBox::Card> due = CardBox::dueCards(box, now, 4);
            QVERIFY2(lettersOf(due) == QLatin1String(d.asked), qPrintable(now.toString() + ": " + lettersOf(due)));
            for (const CardBox::Card &card : due) {
                const bool right = !QByteArray(d.wrong).contains(card.letter.toLatin1());
                for (CardBox::Card &stored : box)
                    if (stored.key() == card.key())
                        stored = CardBox::answered(stored, right, now);
            }
            QCOMPARE(CardBox::progressText(box), QString::fromUtf8(d.progress));
        }
        // The top compartment waits 14 days; compartment 2 one.
        QCOMPARE(box.at(0).compartment, 5);
        QCOMPARE(box.at(0).due, QDateTime(kMonday.addDays(39), QTime(0, 0)));
        QCOMPARE(box.at(0).lastAsked, at(25, 9));
    }

    void answerMovesAndWaits_data()
    {
        QTest::addColumn<int>("compartment");
        QTest::addColumn<int>("dueIn"); // days until the card is due; 0: due now
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("days");
        QTest::newRow("new, right") << 1 << 0 << true << 2 << 1;
        QTest::newRow("2, right") << 2 << 0 << true << 3 << 3;
        QTest::newRow("3, right") << 3 << 0 << true << 4 << 7;
        QTest::newRow("4, right") << 4 << 0 << true << 5 << 14;
        QTest::newRow("5, right") << 5 << 0 << true << 5 << 14;
        QTest::newRow("1, wrong") << 1 << 0 << false << 1 << 0;
        QTest::newRow("4, wrong") << 4 << 0 << false << 1 << 0;
        QTest::newRow("stored out of range") << 9 << 0 << true << 5 << 14;
        // Practice outside the schedule: right keeps the card as it was.
        QTest::newRow("2 due tomorrow, right") << 2 << 1 << true << 2 << 1;
        QTest::newRow("4 due in a week, right") << 4 << 7 << true << 4 << 7;
        QTest::newRow("4 due in a week, wrong") << 4 << 7 << false << 1 << 0;
    }
    void answerMovesAndWaits()
    {
        QFETCH(int, compartment);
        QFETCH(int, dueIn);
        QFETCH(bool, right);
        QFETCH(int, after);
        QFETCH(int, days);
        const QDateTime due = dueIn > 0 ? at(dueIn, 0) : QDateTime();
        const CardBox::Card card = CardBox::answered({"א", "zahl", compartment, {}, due}, right, at(0, 15));
        QCOMPARE(card.compartment, after);
        QCOMPARE(card.due, QDateTime(kMonday.addDays(days), QTime(0, 0)));
        QCOMPARE(CardBox::isDue(card, at(days, 0)), true);
        QCOMPARE(CardBox::isDue(card, at(0, 15).addSecs(1)), days == 0);
    }

    void nextDueText_data()
    {
        QTest::addColumn<QList<int>>("dueDays"); // -1: a new card
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QList<int>{} << QString();
        QTest::newRow("new cards") << QList<int>{-1, -1, 3} << QString::fromUtf8("Die nächsten 2 Karten sind heute fällig.");
        QTest::newRow("one tomorrow") << QList<int>{1, 3} << QString::fromUtf8("Die nächste Karte ist morgen fällig.");
        QTest::newRow("later") << QList<int>{14, 7, 7} << QString::fromUtf8("Die nächsten 2 Karten sind am 09.03.2026 fällig.");
        QTest::newRow("overdue and today") << QList<int>{-5, 0} << QString::fromUtf8("Die nächsten 2 Karten sind heute fällig.");
    }
    void nextDueText()
    {
        QFETCH(QList<int>, dueDays);
        QFETCH(QString, text);
        QList<CardBox::Card> cards;
        for (int d : dueDays)
            cards.append({"א", "zahl", 2, {}, d == -1 ? QDateTime() : QDateTime(kMonday.addDays(d), QTime(0, 0))});
        QCOMPARE(CardBox::nextDueText(cards, at(0, 12)), text);
    }

    void cardsForKeepsStoredAndAddsNew()
    {
        const CardBox::Card stored{"b", "zahl", 4, at(0, 9), at(7, 0)};
        const CardBox::Card other{"x", "bedeutung", 3, at(0, 9), at(3, 0)};
        const auto cards = CardBox::cardsFor(keysOf("ab"), {other, stored});
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards.at(0), (CardBox::Card{"a", "zahl", 1, {}, {}}));
        QCOMPARE(cards.at(1), stored);
        QVERIFY(CardBox::isDue(cards.at(0), at(0, 0)));
    }

    // The one count of the card box page and the options page: every card the
    // letters have, never-asked ones in 1, stored cards of no letter left out.
    void boxText_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<CardBox::Card>>("stored");
        QTest::addColumn<QString>("text");
        const CardBox::Card b4{"b", "zahl", 4, at(0, 9), at(7, 0)};
        QTest::newRow("nothing stored") << "abc" << QList<CardBox::Card>{} << QString::fromUtf8("Fach 1: 3 · 2: 0 · 3: 0 · 4: 0 · 5: 0");
        QTest::newRow("stored and new") << "abc" << QList<CardBox::Card>{b4}
                                        << QString::fromUtf8("Fach 1: 2 · 2: 0 · 3: 0 · 4: 1 · 5: 0");
        QTest::newRow("stored of no letter") << "ac" << QList<CardBox::Card>{b4, {"x", "bedeutung", 5, at(0, 9), at(9, 0)}}
                                             << QString::fromUtf8("Fach 1: 2 · 2: 0 · 3: 0 · 4: 0 · 5: 0");
        QTest::newRow("out of range") << "ab" << QList<CardBox::Card>{{"a", "zahl", 9, at(0, 9), at(9, 0)}, {"b", "zahl", 0, {}, {}}}
                                      << QString::fromUtf8("Fach 1: 1 · 2: 0 · 3: 0 · 4: 0 · 5: 1");
        QTest::newRow("no letters") << "" << QList<CardBox::Card>{b4} << QString::fromUtf8("Fach 1: 0 · 2: 0 · 3: 0 · 4: 0 · 5: 0");
    }
    void boxText()
    {
        QFETCH(QString, letters);
        QFETCH(QList<CardBox::Card>, stored);
        QFETCH(QString, text);
        QCOMPARE(CardBox::boxText(keysOf(letters), stored), text);
    }

    void roundIsStoredAndRestored()
    {
        auto box = CardBox::cardsFor(keysOf("abc"), {});
        CardBoxRound round = CardBoxRound::start({"zahl"}, box);
        round.answer(true, true);
        round.answer(false, false);
        const auto back = CardBoxRound::fromJson(round.toJson());
        QVERIFY(back);
        QCOMPARE(back->aspects, QStringList{"zahl"});
        QCOMPARE(back->queue, keysOf("c"));
        QCOMPARE(back->total, 3);
        QCOMPARE(back->asked, 2);
        QCOMPARE(back->right, 1);
        QCOMPARE(back->movedUp, 1);
        QVERIFY(!back->finished());

        QJsonObject bad = round.toJson();
        bad.insert("queue", QJsonArray{QJsonArray{"a"}});
        QVERIFY(!CardBoxRound::fromJson(bad));
        QVERIFY(!CardBoxRound::fromJson({}));
        bad = round.toJson();
        bad.insert("total", 1); // fewer than asked and still to ask
        QVERIFY(!CardBoxRound::fromJson(bad));
    }

    // The shipped letters: which cards exist and what each offers.
    void deckOfShippedLetters()
    {
        auto db = databaseAt(assetFolder() + "/KorvalinTrainerDB.db");
        const CardBoxDeck deck = await(CardBoxDeck::load(*db));
        QCOMPARE(deck.letters().size(), 27);

        const QStringList both{"bedeutung", "zahl"};
        const auto keys = deck.keys(both);
        QCOMPARE(keys.size(), 22 * 2 + 5);
        QCOMPARE(keys.first(), (CardBox::Key{"א", "bedeutung"}));
        QVERIFY(!keys.contains(CardBox::Key{"ך", "bedeutung"}));
        QVERIFY(keys.contains(CardBox::Key{"ך", "zahl"}));
        QCOMPARE(deck.keys({"bedeutung"}).size(), 22);
        QCOMPARE(deck.keys(both, {"ב", "ץ"}),
                 (QList<CardBox::Key>{{"ב", "bedeutung"}, {"ב", "zahl"}, {"ץ", "zahl"}}));

        // Octave members by letter, as the map gives them.
        QHash<int, QSet<QString>> octave;
        for (const CardBoxDeck::Letter &l : deck.letters())
            for (int o : l.octaves)
                octave[o].insert(*l.row.hebrbuchstabe);
        auto octaveOf = [&](const QString &letter) {
            for (const CardBoxDeck::Letter &l : deck.letters())
                if (l.row.hebrbuchstabe == letter)
                    return l.octave();
            return 0;
        };
        QCOMPARE(octaveOf("ח"), 1);
        QCOMPARE(octaveOf("ך"), octaveOf("כ"));

        auto random = RandomSource::seeded(7);
        for (const CardBox::Key &key : keys) {
            const QStringList options = deck.options(key, *random);
            const QString right = deck.value(key.letter, key.aspect);
            QCOMPARE(options.size(), CardBoxDeck::optionCount);
            QCOMPARE(options.count(right), 1);
            QCOMPARE(QSet<QString>(options.begin(), options.end()).size(), options.size());
            QVERIFY(!options.contains("Endzeichen"));
            // Every wrong option is the value of another letter of the octave.
            QSet<QString> octaveValues;
            for (const QString &member : octave.value(octaveOf(key.letter)))
                octaveValues.insert(deck.value(member, key.aspect));
            for (const QString &o : options)
                QVERIFY2(o == right || octaveValues.contains(o), qPrintable(key.letter + " " + o));
            if (key.aspect == "zahl") {
                for (int i = 1; i < options.size(); ++i)
                    QVERIFY(options.at(i - 1).toInt() < options.at(i).toInt());
            }
        }
        // A final form is asked among its base letter's octave, without the base.
        const QStringList finalOptions = deck.options({"ך", "zahl"}, *random);
        QCOMPARE(finalOptions, (QStringList{"8", "9", "10", "30", "40", "50", "60", "500"}));
    }

    // Heard names: a card for every letter, final forms too, answered with the
    // letter among its octave's letters; a final form among the five final
    // forms and three letters of its octave, never its own letter.
    void listeningCards()
    {
        auto db = databaseAt(assetFolder() + "/KorvalinTrainerDB.db");
        const CardBoxDeck deck = await(CardBoxDeck::load(*db));
        const auto keys = deck.keys({CardBox::listening});
        QCOMPARE(keys.size(), 27);
        QCOMPARE(deck.value("ץ", CardBox::listening), QStringLiteral("ץ"));
        // Meaning (not for the final forms), value, heard and written.
        QCOMPARE(deck.keys(CardBox::aspects()).size(), 22 * 2 + 5 + 27 + 27);
        QVERIFY(!CardBox::silentAspectKeys().contains(CardBox::listening));
        // A letter to be written is answered by the letter itself; the
        // aspect is asked only when chosen.
        QCOMPARE(deck.keys({CardBox::writing}).size(), 27);
        QCOMPARE(deck.value("ך", CardBox::writing), QStringLiteral("ך"));
        QVERIFY(!CardBox::silentAspectKeys().contains(CardBox::writing));

        auto random = RandomSource::seeded(3);
        QSet<QString> othersOfFinalKaf;
        for (int round = 0; round < 20; ++round)
            for (const CardBox::Key &key : keys) {
                const QStringList options = deck.options(key, *random);
                QCOMPARE(options.size(), CardBoxDeck::optionCount);
                QCOMPARE(options.count(key.letter), 1);
                QCOMPARE(QSet<QString>(options.begin(), options.end()).size(), options.size());
                const qsizetype finals = std::count_if(options.begin(), options.end(), Hebrew::isFinalForm);
                if (!Hebrew::isFinalForm(key.letter)) {
                    QCOMPARE(finals, 0);
                    continue;
                }
                QCOMPARE(finals, 5);
                for (const QString &o : options)
                    if (!Hebrew::isFinalForm(o) && key.letter == "ך") {
                        QVERIFY(o != "כ");
                        othersOfFinalKaf.insert(o);
                    }
            }
        // ך's octave is כ's (ח to ס): its three others come from there, not always the same.
        QVERIFY(othersOfFinalKaf.size() > 3);
        QVERIFY(QSet<QString>({"ח", "ט", "י", "ל", "מ", "נ", "ס"}).contains(othersOfFinalKaf));
    }

    // Which letters stand beside an asked one, for the card box and the exam
    // alike. ב links octaves 1 and 2; ך and ם stand in no octave and take
    // their base letter's place; ף has no base letter here.
    void octaveGroup_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("octave");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QList<int>>("octaves");
        QTest::newRow("own octave") << "א" << 1 << "אבג" << QList<int>{1};
        QTest::newRow("linking letter, upper") << "ב" << 2 << "בכמ" << QList<int>{1, 2};
        QTest::newRow("final form in its base's place") << "ך" << 2 << "בךמ" << QList<int>{2};
        QTest::newRow("other final forms never beside") << "כ" << 2 << "בכמ" << QList<int>{2};
        QTest::newRow("final form without base") << "ף" << 1 << "אבגף" << QList<int>{};
    }
    void octaveGroup()
    {
        QFETCH(QString, asked);
        QFETCH(int, octave);
        const QList<OctaveOptions::Member> members{{"א", "A", {1}}, {"ב", "B", {1, 2}}, {"ג", "G", {1}},
                                                   {"כ", "K", {2}}, {"מ", "M", {2}}, {"ך", "K", {}},
                                                   {"ם", "M", {}}, {"ף", "F", {}}};
        int index = 0;
        while (members.at(index).letter != asked)
            ++index;
        QString group;
        for (int i : OctaveOptions::group(members, index, octave))
            group += members.at(i).letter;
        QTEST(group, "group");
        QTEST(OctaveOptions::octavesOf(members, index), "octaves");
    }

    // Trimming keeps what must stay and drops the others at random.
    void trimKeepsTheKept()
    {
        auto random = RandomSource::seeded(5);
        const QStringList all{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
        QSet<QString> dropped;
        for (int round = 0; round < 30; ++round) {
            QStringList options = all;
            OctaveOptions::trim(options, {"k", "a"}, *random);
            QCOMPARE(options.size(), OctaveOptions::count);
            QVERIFY(options.contains("a") && options.contains("k"));
            QVERIFY(std::is_sorted(options.begin(), options.end())); // the order stays
            for (const QString &o : all)
                if (!options.contains(o))
                    dropped.insert(o);
        }
        QVERIFY(dropped.size() > 3);
        QStringList few{"x", "y"};
        OctaveOptions::trim(few, {"x"}, *random);
        QCOMPARE(few, (QStringList{"x", "y"}));
    }

    // Too few letters in an octave: the options fill up from the other octaves.
    void shortOctaveFillsUp()
    {
        LetterDb::use(LetterDb::distinct(3), dir.filePath("three.db"));
        const CardBoxDeck deck = await(CardBoxDeck::load(gDB()));
        QCOMPARE(deck.letters().size(), 9);
        auto random = RandomSource::seeded(1);
        const QStringList options = deck.options({"h2", "bedeutung"}, *random);
        QCOMPARE(options.size(), 8);
        QCOMPARE(options.count("b2"), 1);
        QVERIFY(options.contains("b1") && options.contains("b3")); // its own octave is always in
        QVERIFY(deck.options({"nope", "bedeutung"}, *random).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCardBox)
#include "tst_card_box.moc"
