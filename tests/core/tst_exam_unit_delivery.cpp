// Handing out exam units: the repository's positions, the bloc's replaying
// stream of pending results (always completing later, never inside the
// call), and finding the one bloc through the provider.
#include "support/fixture.h"

#include "blocs/exam_unit_bloc.h"
#include "blocs/exam_unit_provider.h"

#include <QTest>

namespace {
// Builds one octave unit per task, in the given order. The other arguments are the same for every
// unit, so the tests tell units apart by `task` alone.
SharedExamList listOf(QStringList tasks)
{
    auto list = std::make_shared<ExamList>();
    for (const QString &t : tasks)
        list->append(std::make_shared<ExamUnitModel>(ExamUnitModel::octaves(t, {}, {}, "O: 1 / 3", "D: 1 / 2")));
    return list;
}

// What one listener saw: the tasks of completed results, "failed" for failures.
struct Seen
{
    QStringList items;
    int received = 0; // pending results handed to the listener
};

// Counts in two stages: `received` rises as soon as the stream hands over a pending result,
// `items` grows only when that result completes or fails. A test can thus tell delivery from
// completion. `seen` is captured by reference and has to outlive the callbacks.
ReplayingStream<PendingExamUnit>::Subscription record(ExamUnitBloc &bloc, QObject *context, Seen &seen)
{
    return bloc.examUnitStream().listen([context, &seen](const PendingExamUnit &pending) {
        ++seen.received;
        pending.then(
            context, [&seen](const ExamUnitPtr &unit) { seen.items.append(unit->task); },
            [&seen](const QString &) { seen.items.append(QStringLiteral("failed")); });
    });
}
} // namespace

class TestExamUnitDelivery : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function. The repository's list and positions are static,
    // so without it one test would start with the list of the test before.
    void init() { ExamUnitRepo::load(nullptr); }

    void instanceKeepsPositions()
    {
        ExamUnitRepo &repo = ExamUnitRepo::instance();
        ExamUnitRepo::load(listOf({"a", "b"}));
        QVERIFY(repo.fetchNextExamUnit());
        QCOMPARE(&ExamUnitRepo::instance(), &repo);
        // The fetch moved `listIndex` from 0 to 1, the next unit to hand out, while `listIndexOld`
        // stays on the unit just handed out.
        QCOMPARE(ExamUnitRepo::listIndex, 1); // a second instance() call resets nothing
        QCOMPARE(ExamUnitRepo::listIndexOld, 0);
    }

    void unitsInOrderThenFailure()
    {
        const SharedExamList list = listOf({"a", "b", "c"});
        ExamUnitRepo::load(list);
        QCOMPARE(ExamUnitRepo::examList.get(), list.get()); // the Game's list itself, not a copy
        ExamUnitBloc bloc;
        QObject screen;
        Seen seen;
        auto subscription = record(bloc, &screen, seen);
        // Four requests for three units: i = 0 to 2 bring "a", "b" and "c", and i = 3 runs past
        // the end and fails.
        for (int i = 0; i < 4; ++i) {
            bloc.fetchExamUnit();
            QCOMPARE(seen.items.size(), i); // nothing arrives inside the call
            QTRY_COMPARE(seen.items.size(), i + 1);
            // The unit itself is shared, so a pick marks the Game's unit.
            if (i < 3)
                QCOMPARE(bloc.examUnitStream().latest()->value()->get(), list->at(i).get());
        }
        QCOMPARE(seen.items, QStringList({"a", "b", "c", "failed"}));
        // The failed fourth request moved neither position: `listIndex` stays at the list's size
        // and `listIndexOld` at "c".
        QCOMPARE(ExamUnitRepo::listIndex, 3);
        QCOMPARE(ExamUnitRepo::listIndexOld, 2);
        QVERIFY(bloc.examUnitStream().latest()->hasFailed());
    }

    void requestsInQuickSuccession()
    {
        ExamUnitRepo::load(listOf({"a", "b"}));
        ExamUnitBloc bloc;
        Seen seen;
        auto subscription = record(bloc, nullptr, seen);
        bloc.fetchExamUnit();
        // The second request goes out before the event loop has run, so the first is still
        // pending. Each must still get its own unit, in request order.
        bloc.fetchExamUnit();
        QTRY_COMPARE(seen.items.size(), 2);
        QCOMPARE(seen.items, QStringList({"a", "b"}));
    }

    void loadingResetsPositions()
    {
        ExamUnitRepo::load(listOf({"a", "b", "c"}));
        ExamUnitRepo &repo = ExamUnitRepo::instance();
        QVERIFY(repo.fetchNextExamUnit());
        QVERIFY(repo.fetchNextExamUnit());
        // The two fetches left the positions at 2 and 1. Loading has to set both back to 0, or the
        // one-unit list would look used up at once.
        ExamUnitRepo::load(listOf({"x"}));
        QCOMPARE(ExamUnitRepo::listIndex, 0);
        QCOMPARE(ExamUnitRepo::listIndexOld, 0);
        auto next = repo.fetchNextExamUnit();
        QVERIFY(next);
        QVERIFY(!next->isDone());
        QTRY_VERIFY(next->isDone());
        QCOMPARE((*next->value())->task, QStringLiteral("x"));
        // With one unit handed out, index 1 equals the list's size, so the fetch returns nothing
        // and the index stays put.
        QVERIFY(!repo.fetchNextExamUnit());
        QCOMPARE(ExamUnitRepo::listIndex, 1);
    }

    void emptyOrMissingList()
    {
        ExamUnitBloc bloc;
        Seen seen;
        auto subscription = record(bloc, nullptr, seen);
        // Before any list: the request fails, nothing else breaks.
        bloc.fetchExamUnit();
        QTRY_COMPARE(seen.items, QStringList({"failed"}));
        QVERIFY(bloc.examUnitStream().latest()->error()->contains("No exam list"));
        // An empty list fails like a missing one, and the position stays at 0.
        ExamUnitRepo::load(listOf({}));
        bloc.fetchExamUnit();
        QTRY_COMPARE(seen.items, QStringList({"failed", "failed"}));
        QCOMPARE(ExamUnitRepo::listIndex, 0);
    }

    void lateListenerGetsLatestOnly()
    {
        ExamUnitRepo::load(listOf({"a", "b", "c"}));
        ExamUnitBloc bloc;
        Seen early;
        auto first = record(bloc, nullptr, early);
        bloc.fetchExamUnit();
        QTRY_COMPARE(early.received, 1);
        bloc.fetchExamUnit();
        QTRY_COMPARE(early.received, 2);

        Seen late;
        auto second = record(bloc, nullptr, late);
        // The replay happens inside `listen`, before the event loop runs again, and brings one
        // result: "b", not "a".
        QCOMPARE(late.received, 1);
        QCOMPARE(late.items, QStringList()); // even a completed result arrives on a later turn
        QTRY_COMPARE(late.items, QStringList({"b"}));

        first.cancel();
        bloc.fetchExamUnit();
        QTRY_COMPARE(late.items, QStringList({"b", "c"}));
        // "c" has reached the late listener by now, so its absence here shows that the cancelled
        // subscription no longer receives.
        QCOMPARE(early.items, QStringList({"a", "b"}));
    }

    void listenerBeforeAnythingGetsNothing()
    {
        ExamUnitBloc bloc;
        Seen seen;
        auto subscription = record(bloc, nullptr, seen);
        // Runs the event loop for a while, so that a delivery queued for later would be counted
        // too.
        QTest::qWait(20);
        QCOMPARE(seen.received, 0);
    }

    void goneScreenIsNotCalled()
    {
        ExamUnitRepo::load(listOf({"a"}));
        ExamUnitBloc bloc;
        auto *screen = new QObject;
        int received = 0;
        // Set by the success and the failure callback alike, so it shows whether either one ran.
        bool called = false;
        auto subscription = bloc.examUnitStream().listen([&](const PendingExamUnit &pending) {
            ++received;
            pending.then(screen, [&](const ExamUnitPtr &) { called = true; }, [&](const QString &) { called = true; });
            delete screen; // the screen closes before the unit arrives
        });
        // Requested only once, because the listener deletes `screen` on each delivery.
        bloc.fetchExamUnit();
        QTRY_COMPARE(received, 1);
        QTRY_VERIFY(bloc.examUnitStream().latest()->isDone());
        // The result is done by now; the extra wait gives a callback still queued the time to run
        // before the check.
        QTest::qWait(10);
        QVERIFY(!called);
    }

    void providerEnclosesTheApplication()
    {
        QObject root;
        QObject page(&root);
        QObject control(&page);
        QObject outside;
        // `root` is the provider's parent and the provider is the bloc's, so both are deleted
        // along with `root` at the end of the test.
        auto *provider = new ExamUnitProvider(new ExamUnitBloc(ExamUnitRepo::instance()), &root);
        QCOMPARE(ExamUnitProvider::of(&control), provider->bloc());
        QCOMPARE(ExamUnitProvider::of(&root), provider->bloc());
        QCOMPARE(provider->bloc()->parent(), provider);
        bool failed = false;
        try {
            // `outside` has no parent, so no provider encloses it and the lookup throws.
            ExamUnitProvider::of(&outside);
        } catch (const KorvalinError &) {
            failed = true;
        }
        QVERIFY(failed);

        // A shell may follow another tree than the QObject parents.
        ExamUnitProvider::setEnclosingLookup([&](const QObject *o) -> QObject * {
            // Leads from `outside` to `page` and then by the normal parent to `root`, where the
            // provider sits.
            return o == &outside ? &page : o->parent();
        });
        QCOMPARE(ExamUnitProvider::of(&outside), provider->bloc());
        // The lookup is set for the whole class and refers to this function's local objects, so it
        // must be cleared before they go.
        ExamUnitProvider::setEnclosingLookup({});
    }
};

// Runs the tests with a QCoreApplication, whose event loop the waiting checks need, but without a
// GUI.
QTEST_GUILESS_MAIN(TestExamUnitDelivery)
#include "tst_exam_unit_delivery.moc"
