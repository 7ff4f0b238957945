// The records' text forms, the enumerations, and the table of training units.
#include "globals/global_enums.h"
#include "models/exam_unit_model.h"
#include "models/training_units.h"

#include <QSet>
#include <QTest>

// Checks the plain data types and lookup tables behind the training: how answers and exam units
// turn into text, how enumerators map to names and keys, and which training units exist. The tests
// share no state and can run in any order. Expected values are written out here, so adding a unit
// or a puzzle aspect means changing the counts too.
class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void textForms()
    {
        // The trailing space of the title survives. The flag in the third place does not show in
        // the text, as the next check with true confirms.
        QCOMPARE(AnswerModel({7, QStringLiteral("Haus "), false}).toString(), QStringLiteral("id: 7, title: Haus "));
        QCOMPARE(AnswerModel({10, QStringLiteral("x"), true}).toString(), QStringLiteral("id: 10, title: x"));
        // Two options with one title stay two entries.
        const QList<AnswerModel> pAs = {{1, "B", false}, {2, "B", false}};
        const ExamUnitModel unit = ExamUnitModel::octaves("ב", pAs, {{1, "B", false}}, "O: 1 / 3", "D: 2 / 2");
        QCOMPARE(unit.toString(),
                 QStringLiteral("task: ב, pAs: [id: 1, title: B, id: 2, title: B], cAs: [id: 1, title: B]"));
        // No list and an empty list are kept apart: octaves leaves additionalTasks unset, while an
        // empty QStringList put into a TaskModel must still be there after passing through the
        // constructor.
        QCOMPARE(unit.taskModel.additionalTasks, std::nullopt);
        QCOMPARE(ExamUnitModel::octaves("t", {}, {}, "", "").toString(), QStringLiteral("task: t, pAs: [], cAs: []"));
        TaskModel withTasks;
        withTasks.additionalTasks = QStringList{};
        QCOMPARE(ExamUnitModel("t", withTasks, {}, {}, "", "").taskModel.additionalTasks, QStringList{});
    }

    void enumerations()
    {
        QCOMPARE(textForm(MainSelection::none), QStringLiteral("MainSelection.none"));
        QCOMPARE(textForm(MainSelection::exam), QStringLiteral("MainSelection.exam"));
        QCOMPARE(textForm(TrainingSelection::slipbox), QStringLiteral("TrainingSelection.slipbox"));
        QCOMPARE(textForm(SearchedAspect::wert), QStringLiteral("SearchedAspect.wert"));
        QCOMPARE(textForm(PuzzleAspects::symbolik_blau), QStringLiteral("PuzzleAspects.symbolik_blau"));
        // Every puzzle aspect pairs with the aspect key of its name.
        QCOMPARE(allPuzzleAspects().size(), 7);
        for (PuzzleAspects a : allPuzzleAspects()) {
            QVERIFY(puzzleAspectOf(aspectKey(a)) == a);
            QCOMPARE(getAlephbetDBColObj(aspectKey(a)).tableName, QStringLiteral("alephbet"));
        }
        // This key serves as a task aspect in the training units, yet it is no puzzle aspect.
        QVERIFY(!puzzleAspectOf("hebr_buchstabe"));
        QVERIFY(!puzzleAspectOf("Zahl"));
    }

    void trainingUnits()
    {
        const QList<TrainingUnit> units = TrainingUnits::all();
        QCOMPARE(units.size(), 14);
        QSet<QString> routes;
        for (const TrainingUnit &u : units) {
            // A set drops repeats, so a size of 14 after the loop proves the routes distinct.
            routes.insert(u.routeName);
            QCOMPARE(u.gameModel.answerAspects.size(), 1);
            QVERIFY(!u.gameModel.taskAspects.isEmpty());
            for (const QString &key : u.gameModel.taskAspects + u.gameModel.answerAspects)
                getAlephbetDBColObj(key); // every key is known
            // The expected colour follows from the title alone, with white for a title that names
            // neither symbol side.
            const bool red = u.title.contains("Symbolik Rot"), blue = u.title.contains("Symbolik Blau");
            QCOMPARE(u.color, red ? TrainingUnits::red : blue ? TrainingUnits::blue : TrainingUnits::white);
        }
        QCOMPARE(routes.size(), 14);
        // Levels of 4, 6 and 4 units, "/level0L_NN" in button order.
        const QList<int> sizes = {4, 6, 4};
        // Levels count from 1 but the list of sizes from 0. Level 2 with i = 5 must give
        // /level02_06; the fixed 0 in the pattern fits numbers up to nine.
        for (int level = 1; level <= 3; ++level) {
            const QList<TrainingUnit> ofLevel = TrainingUnits::ofLevel(level);
            QCOMPARE(ofLevel.size(), sizes.at(level - 1));
            for (int i = 0; i < ofLevel.size(); ++i)
                QCOMPARE(ofLevel.at(i).routeName, QStringLiteral("/level0%1_0%2").arg(level).arg(i + 1));
        }

        const auto unit = TrainingUnits::byRoute("/level01_02");
        // Checked first, as the lines below dereference the result.
        QVERIFY(unit);
        QCOMPARE(unit->title, QStringLiteral("Hebr. Buchstabe - Zahl"));
        QCOMPARE(unit->gameModel.taskAspects, QStringList({"hebr_buchstabe", "lat_buchstabe"}));
        QCOMPARE(unit->gameModel.answerAspects, QStringList({"zahl"}));
        QCOMPARE(TrainingUnits::byRoute("/level02_02")->gameModel.taskAspects,
                 QStringList({"hebr_buchstabe", "schreibweise", "lat_buchstabe", "zahl"}));
        QCOMPARE(TrainingUnits::byRoute("/level02_03")->gameModel.taskAspects,
                 QStringList({"hebr_buchstabe", "lat_buchstabe", "zahl", "bedeutung"}));
        QCOMPARE(TrainingUnits::byRoute("/level03_04")->title, QStringLiteral("Symbolik Blau - Hebr. Buchstabe"));
        // Routes are matched exactly: a capital L is enough to miss.
        QVERIFY(!TrainingUnits::byRoute("/Level01_02"));
        QVERIFY(!TrainingUnits::byRoute("/level01_overview"));
        QCOMPARE(TrainingUnits::levelColor(1), 0x99CFD8DCu);
        QCOMPARE(TrainingUnits::levelColor(3), 0x99FFA304u);
    }
};

QTEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"
