// The pages of App's window take their data from the source App was given:
// the unit's page its Game, the puzzle's page its master. The page benchmark
// measures its floors through this.
#include "support/fixture.h"

#include "app/app.h"
#include "data/page_data.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "screens/puzzle/puzzle_screen.h"
#include "screens/training/training_unit_choicechip_screen.h"
#include "startup.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Opens pages in App's real window with a source whose Game and puzzle master were made
// beforehand, then checks that the pages hold those very objects, by address and not by content.
// App takes ownership of the source, while the test keeps a reference and raw pointers to look at
// it afterwards. Each page is opened by running script on the route stack and is then read through
// its state object.
Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

namespace {
// Hands over what it holds, made beforehand, and notes what was asked for.
struct MadeBeforehand : PageData
{
    std::unique_ptr<Game> madeGame;
    std::unique_ptr<PuzzleMaster> madeMaster;
    QList<GameModel> gamesAsked;
    QStringList mastersAsked;

    QCoro::Task<std::unique_ptr<Game>> game(GameModel model, Game::Wanted) override
    {
        gamesAsked.append(model);
        // The Game is moved out, so only the first call yields it and a second would get null.
        // Opening another unit's page here would need another Game.
        co_return std::move(madeGame);
    }
    QCoro::Task<std::unique_ptr<PuzzleMaster>> puzzleMaster(QString letter) override
    {
        mastersAsked.append(letter);
        co_return std::move(madeMaster);
    }
};
} // namespace

class TestAppPageData : public QObject
{
    Q_OBJECT

    QTemporaryDir documents;

    // QVERIFY2 returns from this helper alone: after a script error the test counts as failed, yet
    // the caller still goes on to its next line.
    static void onStack(QQuickItem *stack, const QString &js)
    {
        // With the stack as scope object and its context, the script can call openRoute and
        // openScreen by bare name.
        QQmlExpression expression(qmlContext(stack), stack, js);
        expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    }

private slots:
    void initTestCase()
    {
        Platform::setDocumentsFolder(documents.path());
        prepareSqliteLoading();
        Console::setSink([](const QString &) {});
    }

    void pagesTakeTheDataAppWasGiven()
    {
        const GameModel unit = App::routes(QStringLiteral("/level02_02")).properties.value("gameModel").value<GameModel>();
        auto source = std::make_unique<MadeBeforehand>();
        source->madeGame = Tasks::runBlocking(Game::create(unit));
        source->madeMaster = Tasks::runBlocking(PuzzleMaster::create(QStringLiteral("א")));
        // Taken before the move into App. Moving a unique_ptr leaves the object where it is, so
        // this reference stays good as long as App keeps the source.
        MadeBeforehand &given = *source;
        const Game *game = given.madeGame.get();
        const PuzzleMaster *master = given.madeMaster.get();

        App root(std::move(source));
        QVERIFY(root.build());
        auto *stack = root.window()->findChild<QQuickItem *>(QStringLiteral("routeStack"));
        QVERIFY(stack);
        // Read anew at each use, because opening the puzzle changes the current item.
        auto page = [&] { return stack->property("currentItem").value<QQuickItem *>(); };

        onStack(stack, QStringLiteral("openRoute(\"/level02_02\", StackView.Immediate)"));
        auto *unitState = qobject_cast<TrainingUnitChoicechipScreenState *>(page()->property("unitState").value<QObject *>());
        QVERIFY(unitState);
        QCOMPARE(given.gamesAsked, QList<GameModel>{unit});
        QCOMPARE(unitState->game(), game);
        // Its first task comes from that Game, on a later turn.
        QTRY_VERIFY(unitState->view() == TrainingUnitChoicechipScreenState::View::Quiz);
        QVERIFY(game->examList()->contains(unitState->currentExamUnit()));

        onStack(stack, QStringLiteral("openScreen(\"Puzzle\", {letter: \"א\"}, StackView.Immediate)"));
        auto *puzzleState = qobject_cast<PuzzleState *>(page()->property("puzzleState").value<QObject *>());
        QVERIFY(puzzleState);
        QCOMPARE(given.mastersAsked, QStringList{QStringLiteral("א")});
        QCOMPARE(puzzleState->master(), master);
        // What the pages below still read ends before the process does.
        QVERIFY(Fixture::waitForQuietQueues());
    }
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestAppPageData test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_page_data.moc"
