// Exam generation over many small random letter databases: random octave
// assignment (also octaves that are never asked for and rows without a
// letter), values shared between letters, now and then an empty field.
// Either the Game keeps every rule of its exam list, or it fails cleanly
// exactly when the data makes generation impossible.
#include "support/answers.h"
#include "support/fixture.h"
#include "support/letter_db.h"

#include "game/game.h"

#include <QTest>

#include <random>

using namespace Fixture;

namespace {
// A database and a model drawn from one seed. What the Game must do is worked out from these two
// alone, and its result is then compared with that.
struct Case
{
    LetterDb::Content content;
    GameModel model;
};

// All choices come from rng in a fixed order, so a seed gives the same case again. An added or
// moved pick changes every choice after it, and with that which seeds succeed.
Case randomCase(std::mt19937 &rng)
{
    // Gives a number from 0 to n - 1, so n must be at least 1.
    auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    Case c;
    const QStringList &keys = LetterDb::aspectKeys();
    const int letters = 1 + pick(9);
    for (int id = 1; id <= letters; ++id) {
        LetterDb::Letter l;
        l.id = id;
        // Column k uses the letter 'a' + k and a small number. The inner pick sets a bound from 2
        // to 5, so the third column has values from c0 to at most c4, and up to nine letters soon
        // share some.
        for (int k = 0; k < keys.size(); ++k) {
            if (pick(40) == 0)
                continue; // an empty field
            // Few distinct values per column, so letters share some.
            l.values.insert(keys.at(k), QStringLiteral("%1%2").arg(QChar(u'a' + k)).arg(pick(2 + pick(4))));
        }
        c.content.letters.append(l);
    }
    // Octave rows have ids of their own, counted through all letters, because a letter can have
    // several rows.
    qint64 rowId = 1;
    for (int id = 1; id <= letters + 1; ++id) { // letters + 1 has no row in "alephbet"
        // A letter gets 0 to 2 rows. It may be in no octave at all, or twice in the same one, and
        // then it is asked twice.
        for (int r = pick(3); r > 0; --r) {
            const int octave = 1 + pick(4); // 4 is never asked for
            c.content.octaves.append(LetterDb::OctaveRow{rowId++, id, octave});
        }
    }
    // The first key is the task and up to two more are additional tasks. Keys are drawn
    // independently, so one can repeat or also turn up among the answers.
    c.model.taskAspects.append(keys.at(pick(8)));
    for (int n = pick(3); n > 0; --n)
        c.model.taskAspects.append(keys.at(pick(8)));
    for (int n = 1 + pick(2); n > 0; --n)
        c.model.answerAspects.append(keys.at(pick(8)));
    return c;
}

// One entry per letter in the list, repeats included, since the checks compare how often a value
// occurs. An empty field would become an empty string, but checkInvariants runs only after
// expectedFailure has ruled out empty tasks and answers.
QStringList valuesOf(const QList<const LetterDb::Letter *> &letters, const QString &key)
{
    QStringList v;
    for (const LetterDb::Letter *l : letters)
        v.append(l->value(key).value_or(QString()));
    return v;
}

// The one additional-task value of a task, or nullopt when the letters with
// this task value disagree (the Game must fail then).
std::optional<QString> additionalTask(const LetterDb::Content &content, const QString &taskKey, const QString &task,
                                      const QString &key)
{
    // The search covers all letters, also those in no octave. An empty field counts as a value of
    // its own: one letter with c1 and another with nothing disagree, while two letters with
    // nothing agree on "null".
    QList<Value> distinct;
    for (const LetterDb::Letter &l : content.letters)
        if (l.value(taskKey) == task && !distinct.contains(l.value(key)))
            distinct.append(l.value(key));
    if (distinct.size() != 1)
        return std::nullopt;
    return distinct.first().value_or(QStringLiteral("null"));
}

// Why generation must fail, or "" when it must succeed.
QString expectedFailure(const Case &c)
{
    // Only whether the result is empty is compared with the Game. The text serves the failure
    // message, so it need not match the Game's own wording.
    const QString taskKey = c.model.taskAspects.first();
    for (int octave = 1; octave <= 3; ++octave) {
        // Octave 4 is left out, so an empty task or answer of a letter that is only there does no
        // harm.
        for (const LetterDb::Letter *l : c.content.lettersOf(octave)) {
            if (!l->value(taskKey))
                return QStringLiteral("empty task");
            for (const QString &key : c.model.answerAspects)
                if (!l->value(key))
                    return QStringLiteral("empty answer");
            // The task value can be read without a check because an empty one has returned above.
            // With a single task key mid(1) is empty and nothing can be ambiguous.
            for (const QString &key : c.model.taskAspects.mid(1))
                if (!additionalTask(c.content, taskKey, *l->value(taskKey), key))
                    return QStringLiteral("ambiguous additional task");
        }
    }
    return {};
}
} // namespace

class TestGameProperty : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void randomDatabases()
    {
        int succeeded = 0, failed = 0;
        ConsoleCapture quiet;
        for (int seed = 1; seed <= 150; ++seed) {
            std::mt19937 rng(seed);
            const Case c = randomCase(rng);
            // Goes into the messages of all checks, so that a failing case can be built again from
            // its seed.
            const QString where = QStringLiteral("seed %1, model %2 / %3")
                                      .arg(seed)
                                      .arg(c.model.taskAspects.join(u','), c.model.answerAspects.join(u','));
            LetterDb::use(c.content, dir.filePath(QStringLiteral("random-%1.db").arg(seed)));
            const QString expected = expectedFailure(c);

            std::unique_ptr<Game> game;
            QString failure;
            // A failed generation arrives as an exception from await. On success the failure text
            // stays empty, which is what the comparison below relies on.
            try {
                game = await(Game::create(c.model, RandomSource::seeded(seed)));
            } catch (...) {
                failure = errorText(std::current_exception());
            }
            // Checked in both directions: a Game that should have failed is as wrong as a failure
            // without a cause in the data.
            QVERIFY2(expected.isEmpty() == failure.isEmpty(),
                     qPrintable(where + ": expected \"" + expected + "\", got \"" + failure + "\""));
            if (!game) {
                QVERIFY2(!failure.trimmed().isEmpty(), qPrintable(where));
                ++failed;
                continue;
            }
            ++succeeded;
            checkInvariants(c, *game, where);
            // A failed QVERIFY2 returns from checkInvariants only. Without this test the loop
            // would go on with the next seed.
            if (QTest::currentTestFailed())
                return;
        }
        // The generator must reach both outcomes, or the test shows little.
        QVERIFY(succeeded > 30);
        QVERIFY(failed > 10);
    }

private:
    // Walks the list in the order of generation: answer key, octave, pass, unit. The index i runs
    // on through all four loops and is never reset, so a unit in the wrong place shows up at once.
    void checkInvariants(const Case &c, const Game &game, const QString &where)
    {
        const ExamList &list = *game.examList();
        const QString taskKey = c.model.taskAspects.first();
        int rows = 0;
        for (int octave = 1; octave <= 3; ++octave)
            rows += c.content.lettersOf(octave).size();
        // Two passes for each octave row and answer key: 3 rows and 2 keys give 12 units. This
        // must come first, because the loops below read the list by position without checking its
        // end.
        QVERIFY2(list.size() == 2 * rows * c.model.answerAspects.size(), qPrintable(where));

        int i = 0;
        for (const QString &answerKey : c.model.answerAspects) {
            for (int octave = 1; octave <= 3; ++octave) {
                const auto letters = c.content.lettersOf(octave);
                const QStringList answers = valuesOf(letters, answerKey);
                // Stays without a value when the octave has no letters, and then there is no order
                // to compare further down.
                std::optional<QStringList> octaveOrder;
                for (int pass = 1; pass <= 2; ++pass) {
                    QStringList tasks;
                    for (int k = 0; k < letters.size(); ++k, ++i) {
                        const ExamUnitModel &unit = *list.at(i);
                        QVERIFY2(unit.octaveLabel == QStringLiteral("O: %1 / 3").arg(octave), qPrintable(where));
                        QVERIFY2(unit.passLabel == QStringLiteral("D: %1 / 2").arg(pass), qPrintable(where));
                        tasks.append(unit.task);
                        const QStringList options = titles(unit.pAs);
                        QVERIFY2(sorted(options) == sorted(answers), qPrintable(where));
                        for (int n = 0; n < unit.pAs.size(); ++n)
                            QVERIFY2(unit.pAs.at(n).id == n + 1 && !unit.pAs.at(n).isSelected, qPrintable(where));
                        // One option order for the whole octave.
                        if (!octaveOrder)
                            octaveOrder = options;
                        QVERIFY2(options == *octaveOrder, qPrintable(where));

                        // All letters of the octave that share the task value are correct, and
                        // repeats count. If two letters show a0 and both have the answer b1, b1 is
                        // expected twice.
                        QStringList correct;
                        for (const LetterDb::Letter *l : letters)
                            if (l->value(taskKey) == unit.task)
                                correct.append(*l->value(answerKey));
                        QVERIFY2(sorted(titles(unit.cAs)) == sorted(correct), qPrintable(where));
                        QVERIFY2(!unit.cAs.isEmpty() && unit.cAs.first().id == 1, qPrintable(where));

                        if (c.model.taskAspects.size() < 2) {
                            QVERIFY2(!unit.taskModel.additionalTasks, qPrintable(where));
                        } else {
                            QStringList expected;
                            for (const QString &key : c.model.taskAspects.mid(1))
                                expected.append(*additionalTask(c.content, taskKey, unit.task, key));
                            QVERIFY2(unit.taskModel.additionalTasks == expected, qPrintable(where));
                        }
                    }
                    // Each octave row's task exactly once per pass.
                    QVERIFY2(sorted(tasks) == sorted(valuesOf(letters, taskKey)), qPrintable(where));
                }
                // These two aspects are never shuffled. The order is compared with a direct query,
                // once for each answer key and octave.
                if (octaveOrder && (answerKey == "zahl" || answerKey == "hebr_buchstabe")) {
                    const ValueList fromDb = await(gDB().fetchOctaveFromAlephbet(getAlephbetDBColObj(answerKey), octave));
                    QStringList databaseOrder;
                    for (const Value &v : fromDb)
                        databaseOrder.append(*v);
                    QVERIFY2(*octaveOrder == databaseOrder, qPrintable(where + ": options not in the database's order"));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGameProperty)
#include "tst_game_property.moc"
