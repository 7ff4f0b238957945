// Today's work and the learner's progress as figures, over a given clock:
// the due count and the days practised, the mastery rule per letter, and the
// chart figures from a small set of answers and exams.
#include "game/learner_progress.h"
#include "game/today.h"

#include <QTest>

using Mastery = LearnerProgress::Mastery;
// QTest's data columns and QFETCH carry values through Qt's meta-type system, so the types used
// there are declared to it. The macro specialises a Qt template and therefore has to stand outside
// any namespace, ahead of the first use.
Q_DECLARE_METATYPE(Mastery)
Q_DECLARE_METATYPE(CardBox::Card)

namespace {
// Every time in the tests is counted from this day, and it is handed over as the clock, so results
// don't depend on when the tests run. The chart summaries below spell out 10.03.2026 and
// 09.03.2026, so moving this day means changing those texts too.
const QDate kDay(2026, 3, 10);

// Builds a local time, so day borders in the rows are local midnights; negative days lie before
// kDay.
QDateTime at(int day, int hour, int minute = 0) { return QDateTime(kDay.addDays(day), QTime(hour, minute)); }

// A card in `compartment`, asked `asked` days from kDay (none: never), due `due` days from kDay at midnight.
CardBox::Card card(const QString &aspect, int compartment, std::optional<int> asked, std::optional<int> due)
{
    // A missing `asked` or `due` becomes an invalid QDateTime, which is how the rows express a
    // card never asked. Asked cards get 18:00 of their day, while the due time is the first moment
    // of the local day.
    return {"א", aspect, compartment, asked ? at(*asked, 18) : QDateTime(),
            due ? kDay.addDays(*due).startOfDay() : QDateTime()};
}
} // namespace

// Each `_data` slot fills the table for the slot of the same name, which QTest then runs once per
// row. The code under test receives the time as an argument throughout.
class TestLearnerProgress : public QObject
{
    Q_OBJECT

private slots:
    void today_data()
    {
        // The column names and types must match the QFETCH lines in today(), and each row streams
        // its values in this order.
        QTest::addColumn<QList<CardBox::Card>>("stored");
        QTest::addColumn<QList<QDateTime>>("answers");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("button"); // empty: no cards due
        // Empty when cards are due, and also when no cards are stored at all.
        QTest::addColumn<QString>("done");
        // Counts distinct local days from today back to six days ago. In "all done" the answers
        // fall on days 0 (twice), -1, -3, -6 and -7, which makes 4: the second answer today adds
        // nothing and day -7 is outside.
        QTest::addColumn<QString>("days");

        QTest::newRow("no record") << QList<CardBox::Card>{} << QList<QDateTime>{} << at(0, 12) << false << QString()
                                   << QString() << QString::fromUtf8("In den letzten 7 Tagen noch nicht geübt");
        // Answered late yesterday, due today from midnight on.
        const QList<CardBox::Card> dueAtMidnight{card("zahl", 2, -1, 0), card("bedeutung", 2, -1, 0),
                                                 card("zahl", 3, -1, 2)};
        // At 23:59:59 on 9 March the two cards due at 0:00 still count as tomorrow's. The third
        // card, due two days later, is not among the next 2.
        QTest::newRow("one second to midnight") << dueAtMidnight << QList<QDateTime>{at(-1, 23, 59)}
                                                << QDateTime(kDay.addDays(-1), QTime(23, 59, 59)) << true << QString()
                                                << QString::fromUtf8("Heute ist alles geübt. Die nächsten 2 Karten sind morgen fällig.")
                                                << QString::fromUtf8("An 1 der letzten 7 Tage geübt");
        // Same cards and answers one second later: the two cards are now due, so the button text
        // appears and the done text goes empty.
        QTest::newRow("midnight") << dueAtMidnight << QList<QDateTime>{at(-1, 23, 59)} << at(0, 0) << true
                                  << QString::fromUtf8("Heute üben · 2 Karten") << QString()
                                  << QString::fromUtf8("An 1 der letzten 7 Tage geübt");
        // All done: the next ones tomorrow; days counted once each, the week back to six days ago.
        QTest::newRow("all done") << QList<CardBox::Card>{card("zahl", 2, 0, 1), card("bedeutung", 3, 0, 3),
                                                          card("zahl", 2, 0, 1), card("zahl", 2, 0, 1),
                                                          card("zahl", 2, 0, 1), card("zahl", 2, 0, 1)}
                                  << QList<QDateTime>{at(0, 9), at(0, 10), at(-1, 9), at(-3, 9), at(-6, 0), at(-7, 23)}
                                  << at(0, 20) << true << QString()
                                  << QString::fromUtf8("Heute ist alles geübt. Die nächsten 5 Karten sind morgen fällig.")
                                  << QString::fromUtf8("An 4 der letzten 7 Tage geübt");
        // Overdue cards and a card of every compartment; a stored card of an
        // aspect the box does not ask is not counted.
        QTest::newRow("overdue") << QList<CardBox::Card>{card("zahl", 1, -20, -19), card("bedeutung", 5, -30, -16),
                                                         card("zahl", 4, -3, 4), card("name", 1, -2, -1)}
                                 << QList<QDateTime>{at(-20, 9)} << at(0, 8) << true
                                 << QString::fromUtf8("Heute üben · 2 Karten") << QString()
                                 << QString::fromUtf8("In den letzten 7 Tagen noch nicht geübt");
        // Checks the singular "1 Karte". The card was asked yesterday, yet the days text says not
        // practised, because that figure comes from the answers and not from the cards.
        QTest::newRow("one due") << QList<CardBox::Card>{card("zahl", 1, -1, 0)} << QList<QDateTime>{} << at(0, 8)
                                 << true << QString::fromUtf8("Heute üben · 1 Karte") << QString()
                                 << QString::fromUtf8("In den letzten 7 Tagen noch nicht geübt");
        // Practised in a quiz only: nothing to show on the start page.
        QTest::newRow("quiz only") << QList<CardBox::Card>{} << QList<QDateTime>{at(-2, 9)} << at(0, 8) << false
                                   << QString() << QString() << QString::fromUtf8("An 1 der letzten 7 Tage geübt");
    }
    void today()
    {
        QFETCH(QList<CardBox::Card>, stored);
        QFETCH(QList<QDateTime>, answers);
        QFETCH(QDateTime, now);
        QFETCH(bool, shown);
        QFETCH(QString, button);
        QFETCH(QString, done);
        QFETCH(QString, days);
        // The record hands back UTC.
        for (QDateTime &a : answers)
            a = a.toUTC();
        // No letter filter and sound on, so only the cards and the clock decide what is due. With
        // the answers in UTC, days must be counted after conversion to local time: at UTC+1, 0:00
        // on day -6 is 23:00 on day -7 in UTC, and "all done" would drop to 3 days.
        const Today today = Today::of(stored, std::nullopt, true, answers, now);
        QCOMPARE(today.shown(), shown);
        // The button text is asked for only with cards due, whereas doneText() has to come back
        // empty by itself when it doesn't apply.
        QCOMPARE(today.due > 0 ? today.buttonText() : QString(), button);
        QCOMPARE(today.doneText(), done);
        QCOMPARE(today.daysText(), days);
    }

    // Which cards today's round holds, and what the start page counts: the
    // same cards in every case.
    void todaysWork_data()
    {
        QTest::addColumn<QList<CardBox::Card>>("stored");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("lettersKnown"); // the letters have א's meaning and value, not its name heard
        QTest::addColumn<QStringList>("round"); // aspects, in the round's order
        const auto heard = [](int compartment, int asked, int due) { return card(CardBox::listening, compartment, asked, due); };
        // Listed out of compartment order on purpose. Three cards are due by noon today, in
        // compartments 3, 1 and 2; the last one is due tomorrow and must stay out of every round.
        const QList<CardBox::Card> mixed{card("zahl", 3, -3, 0), card("bedeutung", 1, -1, -1), heard(2, -1, 0),
                                         card("zahl", 2, 0, 1)};
        QTest::newRow("every aspect, lowest compartment first") << mixed << true << false
                                                                << QStringList{"bedeutung", CardBox::listening, "zahl"};
        QTest::newRow("sound off: no name heard") << mixed << false << false << QStringList{"bedeutung", "zahl"};
        // Sound is on here, so the listening card drops out solely because its key is not among
        // the letters' keys.
        QTest::newRow("a card the letters no longer have") << mixed << true << true << QStringList{"bedeutung", "zahl"};
        // Stored but never asked, or of an aspect the box does not ask: no work.
        QTest::newRow("never asked, unknown aspect")
            << QList<CardBox::Card>{card("zahl", 1, {}, {}), card("name", 1, -1, 0)} << true << false << QStringList{};
        // More than any "Karten pro Runde": today's work is one round.
        QList<CardBox::Card> many;
        // Forty cards with the same letter and aspect: the round must neither cap their number nor
        // merge equal ones.
        for (int i = 0; i < 40; ++i)
            many.append(card("zahl", 2, -1, 0));
        QTest::newRow("forty due") << many << true << false << QStringList(40, "zahl");
    }
    void todaysWork()
    {
        QFETCH(QList<CardBox::Card>, stored);
        QFETCH(bool, sound);
        QFETCH(bool, lettersKnown);
        QFETCH(QStringList, round);
        const QDateTime now = at(0, 12);
        // No key list means no filtering by letter; a given list keeps only cards whose letter and
        // aspect are in it.
        const auto keys = lettersKnown ? std::optional(QList<CardBox::Key>{{"א", "bedeutung"}, {"א", "zahl"}})
                                       : std::nullopt;
        QStringList aspects;
        for (const CardBox::Card &c : TodaysWork::round(stored, keys, sound, now))
            aspects.append(c.aspect);
        // Compares order as well as content, so a wrong sort by compartment fails here.
        QCOMPARE(aspects, round);
        const Today today = Today::of(stored, keys, sound, {}, now);
        // Ties the start page's count to the round itself: both must apply the same rules for
        // sound, keys and unknown aspects.
        QCOMPARE(today.due, round.size());
        if (!round.isEmpty())
            QCOMPARE(TodaysWork::nextText(stored, keys, sound, now),
                     round.size() == 1 ? QString::fromUtf8("Die nächste Karte ist heute fällig.")
                                       : QString::fromUtf8("Die nächsten %1 Karten sind heute fällig.").arg(round.size()));
    }

    // The rows fix the rule from both sides: the cards' compartments on one hand, the share of
    // right answers on the other. Compartments 4 and 5 count as high, 3 does not. A poor share
    // gives Weak whatever the compartments: 1 of 2 and 1 of 3 are poor, 3 of 4 is not.
    void mastery_data()
    {
        QTest::addColumn<QList<CardBox::Card>>("cards");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<Mastery>("mastery");
        const auto fresh = card("bedeutung", 1, {}, {});
        QTest::newRow("never asked") << QList{fresh, card("zahl", 1, {}, {})} << 0 << 0 << Mastery::NotAsked;
        QTest::newRow("quiz answers only, good") << QList{fresh} << 4 << 1 << Mastery::Learning;
        QTest::newRow("quiz answers only, poor") << QList{fresh} << 1 << 1 << Mastery::Weak;
        // 9 of 10 right would be good, but an asked card back in compartment 1 means its last
        // answer was wrong, and that outweighs the rest. The fresh cards in other rows also sit in
        // compartment 1 and don't count so, since they were never asked.
        QTest::newRow("last card answer wrong") << QList{card("bedeutung", 1, -1, 0), card("zahl", 5, -2, 12)} << 9 << 1
                                                << Mastery::Weak;
        QTest::newRow("climbing") << QList{card("bedeutung", 2, -1, 0), card("zahl", 3, -2, 1)} << 3 << 0
                                  << Mastery::Learning;
        // Without recent answers there is no share to judge, so the compartments alone decide and
        // 0 of 0 must not count as poor.
        QTest::newRow("high, no recent answers") << QList{card("bedeutung", 4, -40, 7), card("zahl", 5, -40, 14)} << 0
                                                 << 0 << Mastery::Sure;
        // 4 of 5 is exactly 80 %, which still suffices for Sure; the next row has the same cards
        // with 3 of 4.
        QTest::newRow("high, 80 %") << QList{card("bedeutung", 4, -1, 6), card("zahl", 5, -2, 12)} << 4 << 1
                                    << Mastery::Sure;
        QTest::newRow("high, 75 %") << QList{card("bedeutung", 4, -1, 6), card("zahl", 5, -2, 12)} << 3 << 1
                                    << Mastery::Learning;
        // An aspect never practised (the name heard, with the sound off) holds nothing back.
        QTest::newRow("high, one aspect never asked") << QList{card("bedeutung", 5, -1, 13), fresh} << 5 << 0
                                                      << Mastery::Sure;
        QTest::newRow("high, poor recently") << QList{card("bedeutung", 5, -1, 13), card("zahl", 4, -1, 6)} << 1 << 2
                                             << Mastery::Weak;
    }
    void mastery()
    {
        QFETCH(QList<CardBox::Card>, cards);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(Mastery, mastery);
        QCOMPARE(LearnerProgress::mastery(cards, right, wrong), mastery);
    }

    // Four weeks of bars, today last, answers on their local day; exams oldest first.
    void chartFigures()
    {
        const QDateTime now = at(0, 9);
        // Handed over in UTC, so the bars must convert back: depending on the time zone, 23:30 or
        // 0:00 local falls on another UTC day.
        const QList<AnswerEvent> answers{{"א", "hebr_buchstabe", "zahl", true, at(0, 8).toUTC()},
                                         {"א", "hebr_buchstabe", "zahl", false, at(0, 8).toUTC()},
                                         {"ב", "zahl", "name", true, at(-1, 23, 30).toUTC()},
                                         {"ב", "zahl", "name", true, at(-27, 0).toUTC()},
                                         {"ב", "zahl", "name", true, at(-28, 23).toUTC()}}; // before the four weeks
        const auto bars = LearnerProgress::answersPerDay(answers, now);
        // One bar per day, including days without answers: index 0 is 11 February, 26 is
        // yesterday, 27 is today.
        QCOMPARE(bars.size(), 28);
        QCOMPARE(bars.last().day, kDay);
        QCOMPARE(bars.first().day, kDay.addDays(-27));
        QCOMPARE(bars.last().right, 1);
        QCOMPARE(bars.last().wrong, 1);
        QCOMPARE(bars.at(26).right, 1);
        QCOMPARE(bars.first().right, 1);
        int total = 0;
        for (const auto &b : bars)
            total += b.right + b.wrong;
        // Four of the five answers: the one on day -28 is dropped, not added to the first bar.
        QCOMPARE(total, 4);
        // The 3 days are today, yesterday and day -27; today leads with one right and one wrong
        // answer.
        QCOMPARE(LearnerProgress::dayChartSummary(bars),
                 QString::fromUtf8("In den letzten 4 Wochen 4 Antworten, 3 richtig und 1 falsch, an 3 Tagen; "
                                   "die meisten am 10.03.2026: 2."));
        QCOMPARE(LearnerProgress::dayChartSummary(LearnerProgress::answersPerDay({}, now)),
                 QString::fromUtf8("In den letzten 4 Wochen noch keine Antwort."));

        // Given out of date order, as days -1, -9 and -5, so the points below must come back
        // sorted: 15 of 30 (50 %) first, grade 1 in the middle, 27 of 30 (90 %) last.
        const QList<ExamResult> exams{{at(-1, 10), 27, 30, 2, {}}, {at(-9, 10), 15, 30, 4, {}}, {at(-5, 10), 29, 30, 1, {}}};
        const auto points = LearnerProgress::examPoints(exams);
        QCOMPARE(points.size(), 3);
        QCOMPARE(points.at(0).percent, 50);
        QCOMPARE(points.at(1).grade, 1);
        QCOMPARE(points.at(2).percent, 90);
        // "Zuletzt" takes the newest exam, not the last in the input; the best grade is the lowest
        // number.
        QCOMPARE(LearnerProgress::examChartSummary(points),
                 QString::fromUtf8("3 Prüfungen; zuletzt am 09.03.2026 Note 2 mit 90 %, die beste Note 1."));
        QCOMPARE(LearnerProgress::examChartSummary({}), QString::fromUtf8("Noch keine Prüfung abgelegt."));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included after it because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestLearnerProgress)
#include "tst_learner_progress.moc"
