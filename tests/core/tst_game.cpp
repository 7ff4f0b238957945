// Exam generation and scoring: the loops, their order and console lines, the
// shuffling rules, failures, checkExam, and a Game whose screen has gone.
#include "support/answers.h"
#include "support/fixture.h"
#include "support/letter_db.h"

#include "game/game.h"

#include <QPointer>
#include <QSet>
#include <QTest>

using namespace Fixture;

namespace {
// Waits until the Game is generated and hands over its ownership. The seed defaults to 1, so a
// test that names none gets the same shuffles on each run.
std::unique_ptr<Game> makeGame(QStringList tasks, QStringList answers, quint64 seed = 1)
{
    return await(Game::create(GameModel{std::move(tasks), std::move(answers)}, RandomSource::seeded(seed)));
}

// Builds an exam unit by hand, so that scoring can be tested without generating one. The numbers
// in selected are list positions from 0, while the ids count from 1: with options A, B, C and
// selected {1}, the answer B gets id 2 and is marked.
ExamUnitModel unitWith(QStringList options, QList<int> selected, QStringList correct)
{
    QList<AnswerModel> pAs, cAs;
    for (int i = 0; i < options.size(); ++i)
        pAs.append(AnswerModel{i + 1, options.at(i), selected.contains(i)});
    // The correct values carry no selection mark. The user's choice is read from pAs alone.
    for (int i = 0; i < correct.size(); ++i)
        cAs.append(AnswerModel{i + 1, correct.at(i), false});
    return ExamUnitModel::octaves(QStringLiteral("t"), pAs, cAs, QStringLiteral("O: 1 / 3"), QStringLiteral("D: 1 / 2"));
}
} // namespace

// Each test first switches the program to a database file in the temporary folder and only then
// creates a Game, because generation reads its letters from the current database.
class TestGame : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Eight letters for each octave, 24 in all. The values carry the letter's number, such as L12
    // and 12 for letter 12, so a test can work out from a task which letter it belongs to and what
    // its answer must be.
    LetterDb::Content eight = LetterDb::distinct(8);

    void useEight() { LetterDb::use(eight, dir.filePath(QStringLiteral("eight.db"))); }

private slots:
    // One answer key gives 3 octaves x 2 passes x 8 letters = 48 units. The test walks through
    // them by position and so fixes their order as well as their content.
    void fortyEightUnitsOctaveByOctave()
    {
        useEight();
        ConsoleCapture console;
        auto game = makeGame({"hebr_buchstabe"}, {"lat_buchstabe"});
        const ExamList &list = *game->examList();
        QCOMPARE(list.size(), 48);
        QCOMPARE(game->correctCount(), 0);
        QCOMPARE(list.first()->octaveLabel, QStringLiteral("O: 1 / 3"));
        // Octave and pass follow from the position alone. Unit 27 has 27 / 16 + 1 = octave 2, and
        // 27 % 16 = 11 with 11 / 8 + 1 = pass 2.
        for (int i = 0; i < 48; ++i) {
            const ExamUnitModel &unit = *list.at(i);
            const int octave = i / 16 + 1;
            const int pass = (i % 16) / 8 + 1;
            QCOMPARE(unit.octaveLabel, QStringLiteral("O: %1 / 3").arg(octave));
            QCOMPARE(unit.passLabel, QStringLiteral("D: %1 / 2").arg(pass));
            QCOMPARE(unit.taskModel.additionalTasks, std::nullopt);
            // The task's own letter gives the one correct value.
            const int n = unit.task.mid(1).toInt();
            // Letters 1 to 8 belong to octave 1, 9 to 16 to octave 2 and 17 to 24 to octave 3. For
            // letter 12 this is 11 / 8 + 1 = 2.
            QCOMPARE((n - 1) / 8 + 1, octave);
            QCOMPARE(titles(unit.cAs), QStringList{"L" + QString::number(n)});
            QCOMPARE(unit.cAs.first().id, 1);
            for (int k = 0; k < unit.pAs.size(); ++k) {
                QCOMPARE(unit.pAs.at(k).id, k + 1);
                QVERIFY(!unit.pAs.at(k).isSelected);
            }
        }
        // Every task once per pass; both passes of an octave hold the same tasks.
        for (int block = 0; block < 6; ++block) {
            // A set drops repeated tasks, so a size of 8 shows that no letter was asked twice in
            // the pass. Blocks 0 and 1 are the passes of octave 1, blocks 2 and 3 those of octave
            // 2, hence block / 2 + 1.
            QSet<QString> tasks;
            for (int i = block * 8; i < block * 8 + 8; ++i)
                tasks.insert(list.at(i)->task);
            QCOMPARE(tasks.size(), 8);
            QSet<QString> expected;
            for (const LetterDb::Letter *l : eight.lettersOf(block / 2 + 1))
                expected.insert(*l->value("hebr_buchstabe"));
            QCOMPARE(tasks, expected);
        }
        // With a single answer key A1 and A2 come once per octave and A3 once per unit. A4 belongs
        // to additional tasks, and this model has none.
        QCOMPARE(console.lines.count("A1"), 3);
        QCOMPARE(console.lines.count("A2"), 3);
        QCOMPARE(console.lines.count("A3"), 48);
        QCOMPARE(console.lines.count("A4"), 0);
        QCOMPARE(console.lines.mid(console.lines.size() - 2), QStringList({"48", "Game Ready!"}));
    }

    // Each row holds the complete console output, so a line too many, a missing line or a changed
    // loop order fails the comparison.
    void consoleLinesInLoopOrder_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("lines");
        // One letter in octave 1, none in octave 2, one in octave 3.
        const QStringList withTask = {"A1", "A2", "A3", "A4", "A3", "A4"};
        // An octave with one letter prints A1 and A2, then A3 and A4 for each of the two passes.
        // The empty octave 2 still prints its A1 and A2. Two letters in two passes make the 4
        // units of the closing count.
        QTest::newRow("additional task") << QStringList{"hebr_buchstabe", "lat_buchstabe"} << QStringList{"zahl"}
                                         << withTask + QStringList{"A1", "A2"} + withTask + QStringList{"4", "Game Ready!"};
        const QStringList twoKeys = {"A1", "A2", "A2", "A3", "A3"};
        // Octave 1, the empty octave 2, then octave 3. With two answer keys A2 comes twice in an
        // octave, and the whole run is repeated for the second key: 2 keys x 2 letters x 2 passes
        // = 8 units.
        const QStringList run = twoKeys + QStringList{"A1", "A2", "A2"} + twoKeys;
        QTest::newRow("two answer keys") << QStringList{"hebr_buchstabe"} << QStringList{"zahl", "lat_buchstabe"}
                                         << run + run + QStringList{"8", "Game Ready!"};
    }

    void consoleLinesInLoopOrder()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, lines);
        LetterDb::Content c = LetterDb::distinct(1);
        c.octaves[1].oktave = 4; // octave 2 is empty; octave 4 is never asked for
        LetterDb::use(c, dir.filePath(QStringLiteral("sparse.db")));
        ConsoleCapture console;
        auto game = makeGame(tasks, answers);
        QCOMPARE(console.lines, lines);
        // Units 0 to 3 ask for "zahl" and units 4 to 7 for "lat_buchstabe". Unit 7 is the last
        // pass of octave 3, whose single letter is number 3, so L3 is its only option.
        if (answers.size() == 2) {
            // One full run per answer key, in key order.
            const ExamList &list = *game->examList();
            QCOMPARE(titles(list.at(0)->cAs), QStringList{"1"});
            QCOMPARE(titles(list.at(4)->cAs), QStringList{"L1"});
            QCOMPARE(titles(list.at(7)->pAs), QStringList{"L3"});
        }
    }

    // The first task key supplies the task itself and the other keys the additional tasks. Two
    // letters per octave give 2 x 3 x 2 = 12 units, and three further keys each give 36 A4 lines.
    void additionalTasksInKeyOrder()
    {
        LetterDb::Content c = LetterDb::distinct(2);
        c.letters[0].values.remove("bedeutung"); // an empty further value is shown as "null"
        LetterDb::use(c, dir.filePath(QStringLiteral("additional.db")));
        ConsoleCapture console;
        auto game = makeGame({"hebr_buchstabe", "lat_buchstabe", "zahl", "bedeutung"}, {"name"});
        QCOMPARE(game->examList()->size(), 12);
        QCOMPARE(console.lines.count("A4"), 36);
        for (const ExamUnitPtr &unit : *game->examList()) {
            // The number behind the task's first character names the letter. Letter 5 must show
            // L5, 5 and b5 in the order of the keys, while letter 1 ends with "null" because its
            // meaning was removed.
            const QString n = unit->task.mid(1);
            const QString meaning = n == "1" ? QStringLiteral("null") : "b" + n;
            QCOMPARE(unit->taskModel.additionalTasks, QStringList({"L" + n, n, meaning}));
        }
    }

    // Options that are numbers or Hebrew letters stay in the order of the database. The other two
    // aspects here must be shuffled.
    void optionOrder_data()
    {
        QTest::addColumn<QString>("answerKey");
        QTest::addColumn<bool>("keepsDatabaseOrder");
        QTest::newRow("zahl") << "zahl" << true;
        QTest::newRow("hebr_buchstabe") << "hebr_buchstabe" << true;
        QTest::newRow("lat_buchstabe") << "lat_buchstabe" << false;
        QTest::newRow("symbolik_blau") << "symbolik_blau" << false;
    }

    void optionOrder()
    {
        QFETCH(QString, answerKey);
        QFETCH(bool, keepsDatabaseOrder);
        useEight();
        // Task and answer must be different aspects, so the number asks when the Hebrew letter is
        // the answer.
        const QString taskKey = answerKey == "hebr_buchstabe" ? QStringLiteral("zahl") : QStringLiteral("hebr_buchstabe");
        // A real shuffle can by chance give back the database's order. The flag therefore collects
        // over 4 seeds x 3 octaves and needs a single difference among the 12 lists.
        bool someShuffled = false;
        for (quint64 seed = 1; seed <= 4; ++seed) {
            auto game = makeGame({taskKey}, {answerKey}, seed);
            for (int octave = 1; octave <= 3; ++octave) {
                // The reference order comes from the same query function, called directly, and not
                // from the order in which the test wrote the letters.
                ValueList fromDb = await(gDB().fetchOctaveFromAlephbet(getAlephbetDBColObj(answerKey), octave));
                QStringList databaseOrder;
                for (const Value &v : fromDb)
                    databaseOrder.append(*v);
                // One order for all 16 units of the octave, both passes.
                const QStringList first = titles(game->examList()->at((octave - 1) * 16)->pAs);
                for (int i = 0; i < 16; ++i)
                    QCOMPARE(titles(game->examList()->at((octave - 1) * 16 + i)->pAs), first);
                // Comparing sorted copies shows that shuffling neither loses, adds nor repeats an
                // option, whatever the order.
                QCOMPARE(sorted(first), sorted(databaseOrder));
                if (keepsDatabaseOrder)
                    QCOMPARE(first, databaseOrder);
                someShuffled = someShuffled || first != databaseOrder;
            }
        }
        // This works both ways: an aspect that keeps its order must never differ, and a shuffled
        // one must differ at least once.
        QCOMPARE(someShuffled, !keepsDatabaseOrder);
    }

    void passTwoHasItsOwnOrder()
    {
        useEight();
        // With the same seed the same lists; over seeds the passes differ.
        auto a = makeGame({"hebr_buchstabe"}, {"zahl"}, 7);
        auto b = makeGame({"hebr_buchstabe"}, {"zahl"}, 7);
        int differingPasses = 0;
        for (int i = 0; i < 48; ++i)
            QCOMPARE(a->examList()->at(i)->task, b->examList()->at(i)->task);
        for (quint64 seed = 1; seed <= 5; ++seed) {
            auto g = makeGame({"hebr_buchstabe"}, {"zahl"}, seed);
            QStringList pass1, pass2;
            // Units 0 to 7 are pass 1 of octave 1 and units 8 to 15 are pass 2 of the same octave,
            // so both lists hold the same tasks and can differ in order only.
            for (int i = 0; i < 8; ++i) {
                pass1.append(g->examList()->at(i)->task);
                pass2.append(g->examList()->at(i + 8)->task);
            }
            // The comparison adds 0 or 1. One seed may happen to shuffle both passes alike, so one
            // difference in five seeds is enough.
            differingPasses += pass1 != pass2;
        }
        QVERIFY(differingPasses > 0);
    }

    void systemSourceIsNotFixed()
    {
        useEight();
        // Twelve openings that all start with the same of eight tasks would
        // mean a fixed seed (chance otherwise: 8^-11).
        QSet<QString> firstTasks;
        for (int i = 0; i < 12; ++i) {
            // No random source is passed here, unlike in makeGame, so this tests the default that
            // create falls back on.
            auto game = await(Game::create(GameModel{{"hebr_buchstabe"}, {"zahl"}}));
            firstTasks.insert(game->examList()->first()->task);
        }
        QVERIFY(firstTasks.size() > 1);
    }

    // Each row names the keys, one SQL change to the eight-letter database and a part of the
    // expected message. For "octave too big" the recursive query adds 93 rows to the 8 of octave
    // 1, which makes 101 choices, one above the limit. For "ambiguous additional task" letters 1
    // and 20 both show L1 but have different numbers, so no single number can go with that task.
    void failures_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("error");
        // The key differs from "zahl" in its capital letter alone, which shows that keys are
        // matched by case.
        QTest::newRow("unknown key") << QStringList{"hebr_buchstabe"} << QStringList{"Zahl"} << ""
                                     << "getAlephbetDBColObj - wrong case detected!";
        QTest::newRow("no task key") << QStringList{} << QStringList{"zahl"} << "" << "at least one task aspect";
        QTest::newRow("empty task") << QStringList{"name"} << QStringList{"zahl"}
                                    << "UPDATE alephbet SET name = NULL WHERE id = 12" << "column name";
        QTest::newRow("empty answer") << QStringList{"hebr_buchstabe"} << QStringList{"symbolik_rot"}
                                      << "UPDATE alephbet SET symbolikrot = NULL WHERE id = 20" << "column symbolikrot";
        // Two letters share a Latin letter but not their numbers.
        QTest::newRow("ambiguous additional task")
            << QStringList{"lat_buchstabe", "zahl"} << QStringList{"hebr_buchstabe"}
            << "UPDATE alephbet SET latbuchstabe = 'L1' WHERE id = 20" << "Too many elements";
        QTest::newRow("database fails") << QStringList{"hebr_buchstabe"} << QStringList{"zahl"}
                                        << "PRAGMA user_version = 5" << "schema version";
        // More than a page can lay out: refused, not generated for minutes.
        QTest::newRow("octave too big")
            << QStringList{"hebr_buchstabe"} << QStringList{"zahl"}
            << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 93) "
               "INSERT INTO oktavenmap (alephbetid, oktave) SELECT 1 + i % 8, 1 FROM n"
            << "Column hebrbuchstabe gives 101 choices; at most 100";
        // SQLite's printf repeats the character as often as the precision says, which gives a
        // value of 1001 characters.
        QTest::newRow("option too long") << QStringList{"hebr_buchstabe"} << QStringList{"bedeutung"}
                                         << "UPDATE alephbet SET bedeutung = printf('%.1001c', 'x') WHERE id = 20"
                                         << "column bedeutung is 1001 characters long";
        QTest::newRow("additional task too long")
            << QStringList{"hebr_buchstabe", "name"} << QStringList{"zahl"}
            << "UPDATE alephbet SET name = printf('%.1001c', 'x') WHERE id = 3" << "column name is 1001 characters";
    }

    void failures()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, answers);
        QFETCH(QString, change);
        QFETCH(QString, error);
        // The row's name goes into the file name, so no row works on a database that an earlier
        // one has changed.
        const QString path = dir.filePath(QStringLiteral("fail-%1.db").arg(QTest::currentDataTag()));
        QCOMPARE(makeDatabase(path, eight.sql() + change + ";"), QString());
        useDatabase(path);
        ConsoleCapture console;
        // The failure is an optional text: without a value the Game was created after all, and the
        // test reports "no failure".
        const auto failure = failureOf(Game::create(GameModel{tasks, answers}, RandomSource::seeded(1)));
        QVERIFY2(failure && failure->contains(error), qPrintable(failure.value_or("no failure")));
        QVERIFY(!console.lines.contains("Game Ready!"));
    }

    // A unit is right when exactly one option is selected and its title equals the first correct
    // value. The rows vary one condition at a time and also fix which comparisons reach the
    // console.
    void checkExam_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("correct");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("lines");
        const QStringList opts = {"A", "B", "C"};
        QTest::newRow("nothing selected") << opts << QList<int>{} << QStringList{"B"} << false << QStringList{};
        QTest::newRow("right") << opts << QList<int>{1} << QStringList{"B"} << true
                               << QStringList{"Given Answer: B", "Correct Answer: B"};
        QTest::newRow("wrong") << opts << QList<int>{2} << QStringList{"B"} << false
                               << QStringList{"Given Answer: C", "Correct Answer: B"};
        // Both selected options match and both are printed, but two selections still make the unit
        // wrong.
        QTest::newRow("right title twice") << QStringList{"B", "A", "B"} << QList<int>{0, 2} << QStringList{"B"} << false
                                           << QStringList{"Given Answer: B", "Correct Answer: B", "Given Answer: B",
                                                          "Correct Answer: B"};
        // Checking ends at the first wrong option. B is selected too, but it is not printed.
        QTest::newRow("wrong before right") << opts << QList<int>{0, 1} << QStringList{"B"} << false
                                            << QStringList{"Given Answer: A", "Correct Answer: B"};
        // C is among the correct values but not the first of them, so it counts as wrong.
        QTest::newRow("second correct value") << opts << QList<int>{2} << QStringList{"B", "C"} << false
                                              << QStringList{"Given Answer: C", "Correct Answer: B"};
        QTest::newRow("first correct value") << opts << QList<int>{1} << QStringList{"B", "C"} << true
                                             << QStringList{"Given Answer: B", "Correct Answer: B"};
        QTest::newRow("no correct value") << opts << QList<int>{1} << QStringList{} << false << QStringList{};
        QTest::newRow("case differs") << QStringList{"b"} << QList<int>{0} << QStringList{"B"} << false
                                      << QStringList{"Given Answer: b", "Correct Answer: B"};
    }

    void checkExam()
    {
        QFETCH(QStringList, options);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, correct);
        QFETCH(bool, right);
        QFETCH(QStringList, lines);
        LetterDb::Content c = LetterDb::distinct(1);
        LetterDb::use(c, dir.filePath(QStringLiteral("check.db")));
        auto game = makeGame({"hebr_buchstabe"}, {"zahl"});
        // The capture starts after the Game is generated. Otherwise the lines of generation would
        // stand before those of checkExam.
        ConsoleCapture console;
        const ExamUnitModel unit = unitWith(options, selected, correct);
        QCOMPARE(game->checkExam(unit), right);
        QCOMPARE(game->correctCount(), right ? 1 : 0);
        QCOMPARE(console.lines, lines);
        // Scores accumulate over units.
        if (right) {
            // The same unit is scored a second time and the count goes from 1 to 2: checkExam
            // keeps no note of units it has already counted.
            QVERIFY(game->checkExam(unit));
            QCOMPARE(game->correctCount(), 2);
        }
    }

    // Two Games run at once and the first one loses its screen halfway. It must stop quietly, call
    // neither callback and leave the second Game undisturbed.
    void screenGoneBeforeReady()
    {
        useEight();
        auto *screen = new QObject;
        bool called = false;
        // The screen goes while its Game is still generating: at the fourth
        // correct-answer query, whatever the speed of the machine.
        QStringList lines;
        Console::setSink([&](const QString &line) {
            lines.append(line);
            // The line is added before it is counted, so the condition holds at the fourth A3 and
            // never again, although the second Game prints A3 lines as well. The screen is thus
            // deleted once.
            if (line == QLatin1String("A3") && lines.count(QStringLiteral("A3")) == 4) {
                delete screen;
                screen = nullptr;
            }
        });
        // A QPointer turns null when its object is deleted. The lambda below holds a copy of it,
        // so it can ask after the screen without touching a deleted object.
        QPointer<QObject> watched(screen);
        Tasks::start(Game::create(GameModel{{"hebr_buchstabe", "lat_buchstabe"}, {"zahl"}}, RandomSource::system(),
                                  [watched] { return !watched.isNull(); }),
                     screen, [&](std::unique_ptr<Game>) { called = true; }, [&](const QString &) { called = true; });
        QCOMPARE(Game::generating(), 1);
        // A second Game started later finishes later: its statements queue behind.
        QObject alive;
        bool secondReady = false;
        // This Game gets no check for a living screen, and its context object outlives the wait.
        // It counts as ready only with all 48 units.
        Tasks::start(Game::create(GameModel{{"hebr_buchstabe", "lat_buchstabe"}, {"zahl"}}), &alive,
                     [&](std::unique_ptr<Game> g) { secondReady = g->examList()->size() == 48; },
                     [&](const QString &) {});
        QTRY_VERIFY(secondReady);
        // The sink refers to local variables of this test, so it must be replaced before they go
        // out of scope.
        Console::toStandardOutput();
        QVERIFY(!screen);
        // The first one stopped at its next query: only the second is ready.
        QCOMPARE(lines.count("Game Ready!"), 1);
        QVERIFY(!called);
        // The abandoned Game must be counted out too, not just the one that was finished.
        QCOMPARE(Game::generating(), 0);
    }
};

// No window is needed, but Game and its database work rely on an event loop, which this main
// provides. The moc file is included below because the Q_OBJECT class is declared in a source
// file.
QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
