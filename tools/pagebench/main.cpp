// korvalin-pagebench: figures of the real pages in the real window. Called by
// scripts/bench-pages.
//
//   korvalin-pagebench first-task [RUNS]
//     From the press on a unit's button to the first frame that shows its
//     first task, and from the press on a letter of the puzzle grid to the
//     first frame that shows a chip; median of RUNS openings each, each
//     alternating with its floors' openings, and the ratio to the first
//     floor. The floor is the same press opening the same page with its data
//     generated before the press and handed to it (the unit's Game, the
//     puzzle's master, through the application's PageData), so the difference
//     is what generating the data costs the opening; a stand-in page that only
//     shows one text, through the same route and page stack, is shown beside
//     it. Each phase of the opening is printed for program and floor, with
//     the difference.
//
//   korvalin-pagebench first-visit [RUNS]
//     From the press on the welcome page's button to the first frame that
//     shows the levels overview, the first time in a process and the second
//     time; the second visit is the floor. Each of RUNS processes (default 11)
//     gives one of each; the medians and their ratio are printed.
//
//   korvalin-pagebench soak [COUNT]
//     One process opens and closes COUNT training units (answering a few
//     tasks each) and COUNT puzzles (placing a few chips each) and prints its
//     resident memory after 10, 100 and COUNT of each.
//
//   korvalin-pagebench writing-page [RUNS]
//     From the press on a letter of the writing chart (ש) to the first frame
//     that shows the writing page, beside the press on a unit's button
//     (/level02_02 on the level 2 list) to the first frame that shows its
//     first task, measured the same way; median of RUNS openings of each,
//     alternating, each phase printed for both, and their ratio.
//
//   korvalin-pagebench word-drill [RUNS]
//     The same for a reading drill: from the press on "Lesen" at the head of
//     the word list to the first frame that shows its first word.
//
//   korvalin-pagebench writing-ink [SECONDS]
//     A pointer draws on the writing page's slate at 120 Hz for SECONDS
//     (default 2): the time each frame takes from its synchronising to its
//     swap, median, p95 and the longest, and how many frames were drawn.
#include "app/app.h"
#include "data/page_data.h"
#include "game/game.h"
#include "game/puzzle_master.h"
#include "platform/tasks.h"
#include "platform/console.h"
#include "platform/platform.h"
#include "startup.h"
#include "inspect/visible_items.h"
#include "tool_args.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QtQml/qqml.h>
#include <QQuickItem>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <coroutine>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

namespace {

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "korvalin-pagebench: %s\n", qPrintable(message));
    std::exit(2);
}

void print(const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QQuickItem *findVisible(QQuickItem *root, const QString &name) { return visibleItemsNamed(root, name).value(0); }

// Runs the event loop until `done` holds; fails after `timeoutMs`. It
// blocks until the next event instead of sleeping, so queued work (one
// statement per turn) runs at full speed while it waits.
void waitUntil(const std::function<bool()> &done, int timeoutMs, const QString &what)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer tick; // wakes the loop when nothing else does
    tick.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            fail(QStringLiteral("timed out waiting for %1").arg(what));
        QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The floors' data: a unit's Game or a puzzle's master made before the press
// and handed to the next page that asks for it; every other page generates
// its own, as in the program. A Game is handed over at once, a master on the
// next turn, as a generated one arrives.
class FloorData : public PageData
{
public:
    void prepareGame(const GameModel &model)
    {
        m_model = model;
        m_game = Tasks::runBlocking(Game::create(model));
    }
    void preparePuzzle(const QString &letter)
    {
        m_letter = letter;
        m_master = Tasks::runBlocking(PuzzleMaster::create(letter));
    }
    // What was prepared has gone to a page.
    bool taken() const { return !m_game && !m_master; }

    QCoro::Task<std::unique_ptr<Game>> game(GameModel model, Game::Wanted wanted) override
    {
        if (m_game && model == m_model)
            return atOnce(std::move(m_game));
        return PageData::game(std::move(model), std::move(wanted));
    }
    QCoro::Task<std::unique_ptr<PuzzleMaster>> puzzleMaster(QString letter) override
    {
        if (m_master && letter == m_letter)
            return nextTurn(std::move(m_master));
        return PageData::puzzleMaster(std::move(letter));
    }

private:
    static QCoro::Task<std::unique_ptr<Game>> atOnce(std::unique_ptr<Game> game) { co_return game; }
    // Resumes by a queued call on the next turn. (A running 0 ms QTimer, as
    // QCoro::sleepFor starts, fires only after the next frame here.)
    struct NextTurn
    {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> resume) const
        {
            QTimer::singleShot(0, QCoreApplication::instance(), [resume] { resume.resume(); });
        }
        void await_resume() const noexcept { }
    };
    static QCoro::Task<std::unique_ptr<PuzzleMaster>> nextTurn(std::unique_ptr<PuzzleMaster> master)
    {
        co_await NextTurn{};
        co_return master;
    }

    GameModel m_model;
    std::unique_ptr<Game> m_game;
    QString m_letter;
    std::unique_ptr<PuzzleMaster> m_master;
};

class Bench
{
public:
    explicit Bench(std::unique_ptr<FloorData> data = std::make_unique<FloorData>())
        : m_floorData(data.get()), m_root(std::move(data))
    {
        if (!m_root.build())
            fail(QStringLiteral("the root did not load"));
        m_window = m_root.window();
        m_window->resize(1280, 800);
        if (!QTest::qWaitForWindowExposed(m_window))
            fail(QStringLiteral("the window was not shown"));
        m_stack = m_window->findChild<QQuickItem *>(QStringLiteral("routeStack"));
        if (!m_stack)
            fail(QStringLiteral("no page stack"));
        m_realScreens = m_stack->property("screenFolder");
    }

    QQuickWindow *window() const { return m_window; }
    QQmlEngine &engine() { return m_root.engine(); }
    FloorData &floorData() { return *m_floorData; }
    QQuickItem *current() const { return m_stack->property("currentItem").value<QQuickItem *>(); }
    int depth() const { return m_stack->property("depth").toInt(); }

    void settle()
    {
        waitUntil([this] { return !m_stack->property("busy").toBool(); }, 10000, QStringLiteral("the page stack"));
    }

    // Runs a line of the page stack's own QML; pages open and close without
    // a transition, except where a press is measured.
    void onStack(const QString &js)
    {
        QQmlExpression expression(qmlContext(m_stack), m_stack, js);
        expression.evaluate();
        if (expression.hasError())
            fail(expression.error().toString());
    }
    static QString quoted(const QString &text)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
    void openRoute(const QString &route)
    {
        onStack(QStringLiteral("openRoute(%1, StackView.Immediate)").arg(quoted(route)));
        settle();
    }
    void openPuzzle(const QString &letter)
    {
        onStack(QStringLiteral("openScreen(\"Puzzle\", {letter: %1}, StackView.Immediate)").arg(quoted(letter)));
        settle();
    }
    // Back to the page at `level` of the stack.
    void closeTo(int level)
    {
        while (depth() > level) {
            onStack(QStringLiteral("pop(get(depth - 2), StackView.Immediate)"));
            settle();
        }
    }
    void useScreens(const QVariant &folder) { m_stack->setProperty("screenFolder", folder); }
    const QVariant &realScreens() const { return m_realScreens; }

    QPoint centreOf(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Milliseconds from the press until: the page is created and on the
    // stack; its data is there (the unit's Game and first unit, the puzzle's
    // master; at once for a stand-in); a frame with a visible, non-empty
    // `target` is being prepared; that frame is on the screen. And the
    // frames drawn before it, with the time spent drawing them.
    struct Opening
    {
        double created = 0, data = 0, ready = 0, painted = 0, drawing = 0;
        int frames = 0;
    };

    Opening pressUntilPainted(QQuickItem *button, const QString &target)
    {
        const int before = depth();
        QElapsedTimer timer;
        std::atomic<qint64> ready = 0, painted = 0, frameStart = 0, drawing = 0;
        std::atomic_int frames = 0;
        qint64 created = 0, data = 0;
        auto shows = [&] {
            if (depth() <= before)
                return false;
            QQuickItem *item = findVisible(current(), target);
            return item && !item->property("text").toString().isEmpty();
        };
        auto hasData = [&] {
            QQuickItem *page = current();
            if (QObject *unit = page->property("unitState").value<QObject *>())
                return unit->property("view").toInt() != 0; // no longer Loading
            if (QObject *puzzle = page->property("puzzleState").value<QObject *>())
                return puzzle->property("loaded").toBool();
            return true;
        };
        // The page and its data are looked for between events and as each
        // frame is prepared, so that neither is noted after the frame that
        // shows them.
        auto observe = [&] {
            if (!created && depth() > before)
                created = timer.nsecsElapsed();
            if (created && !data && hasData())
                data = timer.nsecsElapsed();
        };
        QObject watcher;
        // Checked as each frame is prepared; the frame that passes is the
        // first to show the target, and its swap ends the measurement.
        QObject::connect(m_window, &QQuickWindow::afterAnimating, &watcher, [&] {
            frameStart = timer.nsecsElapsed();
            observe();
            if (!ready && shows())
                ready = timer.nsecsElapsed();
        }, Qt::DirectConnection);
        QObject::connect(m_window, &QQuickWindow::frameSwapped, &watcher, [&] {
            if (painted)
                return;
            if (ready) {
                painted = timer.nsecsElapsed();
            } else {
                ++frames;
                drawing += timer.nsecsElapsed() - frameStart;
            }
        }, Qt::DirectConnection);

        const QPoint at = centreOf(button);
        timer.start();
        QTest::mousePress(m_window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, at);
        waitUntil([&] {
            observe();
            return painted != 0;
        }, 30000, QStringLiteral("the first %1 painted").arg(target));
        return {double(created) / 1e6, double(data ? data : qint64(ready)) / 1e6, double(ready) / 1e6,
                double(painted) / 1e6, double(drawing) / 1e6, int(frames)};
    }

private:
    FloorData *m_floorData; // owned by the root's engine
    App m_root;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_stack = nullptr;
    QVariant m_realScreens;
};

// Stand-ins that take what the real pages take and only show one text.
QString writeFloorScreens(const QTemporaryDir &dir)
{
    const QByteArray unit = R"(import QtQuick
Item {
    required property var gameModel
    required property string title
    required property color color
    Text { objectName: "taskText"; anchors.centerIn: parent; text: parent.title; color: "white"; font.pixelSize: 40 }
}
)";
    const QByteArray puzzle = R"(import QtQuick
Item {
    required property string letter
    Text { objectName: "choiceChip"; anchors.centerIn: parent; text: parent.letter; color: "white"; font.pixelSize: 40 }
}
)";
    // Both where a flat screen folder and where a folder per feature has them.
    for (const auto &[name, text] :
         {std::pair{"TrainingUnitChoicechipScreen.qml", unit}, std::pair{"training/TrainingUnitChoicechipScreen.qml", unit},
          std::pair{"Puzzle.qml", puzzle}, std::pair{"puzzle/Puzzle.qml", puzzle}}) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            fail(QStringLiteral("cannot write the floor pages"));
    }
    return QUrl::fromLocalFile(dir.path() + u'/').toString();
}

// What an opening is measured against: the page it opens (the real screens
// or the stand-ins) and what is done before the press.
struct Floor
{
    QString name;
    QVariant screens;
    std::function<void()> before;
    std::function<void()> after;
};

// Opens the page of `button` RUNS times, alternating with each floor's
// opening; the first floor is the one the ratio is taken against, a second
// one is shown beside it.
void firstTask(Bench &bench, const QString &title, const QString &overviewRoute, const QString &buttonName,
               const char *key, const QString &value, const QString &target, const QList<Floor> &floors, double goal,
               int runs)
{
    bench.closeTo(1);
    bench.openRoute(overviewRoute);
    QTest::qWait(300); // the page's first frames
    const int level = bench.depth();
    auto button = [&] {
        for (QQuickItem *item : visibleItemsNamed(bench.current(), buttonName))
            if (item->property(key).toString() == value)
                return item;
        fail(QStringLiteral("no %1 for %2 on %3").arg(buttonName, value, overviewRoute));
    };

    struct Series
    {
        std::vector<double> total, created, data, ready, painted, drawing, frames;
        void add(const Bench::Opening &o)
        {
            total.push_back(o.painted);
            created.push_back(o.created);
            data.push_back(o.data - o.created);
            ready.push_back(o.ready - o.data);
            painted.push_back(o.painted - o.ready);
            drawing.push_back(o.drawing);
            frames.push_back(o.frames);
        }
    };
    std::vector<Series> series(floors.size() + 1); // [0]: the real opening
    for (int i = -2; i < runs; ++i) { // two openings of each to warm up
        for (int k = 0; k <= int(floors.size()); ++k) {
            bench.useScreens(k == 0 ? bench.realScreens() : floors[k - 1].screens);
            if (k > 0 && floors[k - 1].before)
                floors[k - 1].before();
            const Bench::Opening o = bench.pressUntilPainted(button(), target);
            if (k > 0 && floors[k - 1].after)
                floors[k - 1].after();
            if (i >= 0)
                series[k].add(o);
            bench.settle();
            bench.closeTo(level);
        }
    }
    bench.useScreens(bench.realScreens());

    auto cell = [](double v) { return QString::number(v, 'f', 1).rightJustified(9); };
    auto diff = [](double v) { return (v >= 0 ? u'+' + QString::number(v, 'f', 1) : QString::number(v, 'f', 1)).rightJustified(11); };
    const Series &real = series[0], &floor = series[1];
    const double r = median(real.total), f = median(floor.total);
    print(QStringLiteral("%1: %2 ms, floor %3 ms, %4x (goal <= %5x)")
              .arg(title, QString::number(r, 'f', 1), QString::number(f, 'f', 1), QString::number(r / f, 'f', 2),
                   QString::number(goal, 'f', 1)));
    for (int k = 0; k < int(floors.size()); ++k)
        print(QStringLiteral("    %1: %2").arg(k == 0 ? QStringLiteral("floor") : QStringLiteral("beside it"), floors[k].name));
    QString head = QStringLiteral("    %1%2%3%4").arg(QString().leftJustified(31), QStringLiteral("program").rightJustified(9),
                                                     QStringLiteral("floor").rightJustified(9), QStringLiteral("difference").rightJustified(11));
    if (floors.size() > 1)
        head += QStringLiteral("  beside it");
    print(head + QStringLiteral("   (ms)"));
    auto row = [&](const QString &label, std::vector<double> Series::*part) {
        QString line = QStringLiteral("    %1%2%3%4").arg(label.leftJustified(31), cell(median(real.*part)),
                                                         cell(median(floor.*part)),
                                                         diff(median(real.*part) - median(floor.*part)));
        if (floors.size() > 1)
            line += cell(median(series[2].*part)).rightJustified(11);
        print(line);
    };
    row(QStringLiteral("press to page created"), &Series::created);
    row(QStringLiteral("then its data there"), &Series::data);
    row(QStringLiteral("then a frame prepared with it"), &Series::ready);
    row(QStringLiteral("  (frames drawn meanwhile, count)"), &Series::frames);
    row(QStringLiteral("  (time drawing them)"), &Series::drawing);
    row(QStringLiteral("then that frame on screen"), &Series::painted);
    row(QStringLiteral("press to first frame with it"), &Series::total);
}

// One process: the levels overview opened three times from the welcome
// page, each opening as one line "visit N created data ready painted frames".
void firstVisitOnce(Bench &bench)
{
    bench.closeTo(1);
    QTest::qWait(1500); // the welcome page's first frames and its card row
    for (int visit = 1; visit <= 3; ++visit) {
        QQuickItem *button = findVisible(bench.current(), QStringLiteral("welcomeNextButton"));
        if (!button)
            fail(QStringLiteral("no button on the welcome page"));
        const Bench::Opening o = bench.pressUntilPainted(button, QStringLiteral("levelText1"));
        print(QStringLiteral("visit %1 %2 %3 %4 %5 %6")
                  .arg(visit)
                  .arg(o.created)
                  .arg(o.data)
                  .arg(o.ready)
                  .arg(o.painted)
                  .arg(o.frames));
        bench.settle();
        QTest::qWait(300);
        bench.closeTo(1);
        QTest::qWait(500);
    }
}

// RUNS processes of firstVisitOnce; the first visit beside the second.
void firstVisit(int runs)
{
    struct Series
    {
        std::vector<double> created, ready, painted, frames;
    } visits[2];
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("first-visit-once")});
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            fail(QStringLiteral("run %1 did not finish").arg(run + 1));
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 7 || f[0] != "visit" || f[1].toInt() < 1 || f[1].toInt() > 2)
                continue;
            Series &v = visits[f[1].toInt() - 1];
            v.created.push_back(f[2].toDouble());
            v.ready.push_back(f[4].toDouble() - f[2].toDouble());
            v.painted.push_back(f[5].toDouble());
            v.frames.push_back(f[6].toDouble());
        }
    }
    if (visits[0].painted.empty() || visits[1].painted.empty())
        fail(QStringLiteral("no visits measured"));
    auto ms = [](double v) { return QString::number(v, 'f', 1).rightJustified(7) + QStringLiteral(" ms"); };
    const double first = median(visits[0].painted), second = median(visits[1].painted);
    print(QStringLiteral("levels overview, press to first frame: first visit %1, second %2 (floor), %3x (goal <= 1.5x)")
              .arg(ms(first), ms(second), QString::number(first / second, 'f', 2)));
    print(QStringLiteral("    press to page created        %1, second %2")
              .arg(ms(median(visits[0].created)), ms(median(visits[1].created))));
    print(QStringLiteral("    then a frame prepared with it%1, second %2")
              .arg(ms(median(visits[0].ready)), ms(median(visits[1].ready))));
    print(QStringLiteral("    frames drawn before it       %1, second %2")
              .arg(median(visits[0].frames), 4, 'f', 0)
              .arg(median(visits[1].frames), 4, 'f', 0));
    print(QStringLiteral("    each first visit             %1").arg([&] {
        QStringList all;
        for (double v : visits[0].painted)
            all.append(QString::number(v, 'f', 0));
        return all.join(u' ');
    }()));
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Resident memory once freed objects are really gone: QML's garbage, objects
// whose deletion was deferred, and memory malloc keeps for itself.
qint64 settledResidentKb(Bench &bench)
{
    bench.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(50);
    malloc_trim(0);
    return residentKb();
}

QQuickItem *nth(QQuickItem *root, const QString &name, int index) { return visibleItemsNamed(root, name).value(index); }

void soak(Bench &bench, QQmlEngine &engine, int count)
{
    const QStringList units = {"/level01_01", "/level01_02", "/level01_03", "/level01_04", "/level02_01",
                               "/level02_02", "/level02_03", "/level02_04", "/level02_05", "/level02_06",
                               "/level03_01", "/level03_02", "/level03_03", "/level03_04"};
    const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ");
    const QList<int> marks = {10, 100, count};
    auto report = [&](const QString &what, int n) {
        engine.collectGarbage();
        print(QStringLiteral("%1 %2: %3 MB resident")
                  .arg(what)
                  .arg(n, 4)
                  .arg(double(settledResidentKb(bench)) / 1024, 0, 'f', 1));
    };

    bench.closeTo(1);
    for (int n = 1; n <= count; ++n) {
        bench.openRoute(units.at((n - 1) % units.size()));
        QQuickItem *page = bench.current();
        for (int task = 0; task < 3; ++task) {
            waitUntil([&] { return nth(page, QStringLiteral("choiceChip"), 0) != nullptr; }, 30000,
                      QStringLiteral("a task of %1").arg(units.at((n - 1) % units.size())));
            QTest::mouseClick(bench.window(), Qt::LeftButton, {}, bench.centreOf(nth(page, QStringLiteral("choiceChip"), task % 2)));
            QQuickItem *weiter = nth(page, QStringLiteral("weiterButton"), 0);
            waitUntil([&] { return weiter && weiter->isEnabled(); }, 5000, QStringLiteral("Weiter"));
            QTest::mouseClick(bench.window(), Qt::LeftButton, {}, bench.centreOf(weiter));
            QTest::qWait(10);
        }
        bench.closeTo(1);
        if (marks.contains(n))
            report(QStringLiteral("training units"), n);
    }
    for (int n = 1; n <= count; ++n) {
        const QString letter(letters.at((n - 1) % letters.size()));
        bench.openPuzzle(letter);
        QQuickItem *page = bench.current();
        QObject *state = page->property("puzzleState").value<QObject *>();
        waitUntil([&] { return state->property("loaded").toBool(); }, 30000, QStringLiteral("the puzzle of ") + letter);
        // A few chips placed the way a tap places them: one is right for
        // sure (the card's own value), the others usually wrong.
        for (int chip = 0; chip < 3; ++chip) {
            bool placed = false;
            QMetaObject::invokeMethod(state, "placeChip", Q_RETURN_ARG(bool, placed), Q_ARG(int, chip));
            QTest::qWait(10);
        }
        bench.closeTo(1);
        if (marks.contains(n))
            report(QStringLiteral("puzzles       "), n);
    }
}

// A way to a page: the list it is opened from, the button pressed there and
// the item whose first frame counts.
struct Way
{
    QString name, list, button;
    const char *key; // the button's property naming what it opens; none: the name is the button's own
    QString value, target;
};

// A page opened from its list beside a quiz unit from its list: each opened
// from a freshly opened list, alternately, the same press measured the same
// way. `what` names the page in the figures' heading, `column` in the table.
void besideAUnit(Bench &bench, int runs, const Way &page, const QString &what, const QString &column)
{
    const Way ways[2] = {
        page,
        {QStringLiteral("quiz unit /level02_02 from its list"), QStringLiteral("/level02_overview"),
         QStringLiteral("sublevelButton"), "routeName", QStringLiteral("/level02_02"), QStringLiteral("taskText")}};
    struct Series
    {
        std::vector<double> total, created, ready, painted, frames;
    } series[2];
    for (int i = -2; i < runs; ++i) { // two openings of each to warm up
        for (int k = 0; k < 2; ++k) {
            const Way &way = ways[k];
            bench.closeTo(1);
            bench.openRoute(way.list);
            QQuickItem *button = nullptr;
            // The chart reads the letters first.
            waitUntil([&] {
                for (QQuickItem *item : visibleItemsNamed(bench.current(), way.button))
                    if (!way.key || item->property(way.key).toString() == way.value)
                        button = item;
                return button != nullptr;
            }, 10000, way.button);
            QTest::qWait(300); // the list's first frames
            const Bench::Opening o = bench.pressUntilPainted(button, way.target);
            if (i >= 0) {
                series[k].total.push_back(o.painted);
                series[k].created.push_back(o.created);
                series[k].ready.push_back(o.ready - o.created);
                series[k].painted.push_back(o.painted - o.ready);
                series[k].frames.push_back(o.frames);
            }
            bench.settle();
        }
    }
    bench.closeTo(1);
    const double w = median(series[0].total), u = median(series[1].total);
    print(QStringLiteral("Opening %1 (%2 x %3, QPA %4), median of %5 openings, alternating with a quiz unit's")
              .arg(what)
              .arg(bench.window()->width())
              .arg(bench.window()->height())
              .arg(QGuiApplication::platformName())
              .arg(runs));
    print(QStringLiteral("%1: %2 ms, %3: %4 ms, %5x (goal <= 1.3x)")
              .arg(ways[0].name, QString::number(w, 'f', 1), ways[1].name, QString::number(u, 'f', 1),
                   QString::number(w / u, 'f', 2)));
    auto cell = [](double v) { return QString::number(v, 'f', 1).rightJustified(9); };
    print(QStringLiteral("    %1%2%3   (ms)").arg(QString().leftJustified(31), column.rightJustified(9),
                                                 QStringLiteral("unit").rightJustified(9)));
    auto row = [&](const QString &label, std::vector<double> Series::*part) {
        print(QStringLiteral("    %1%2%3").arg(label.leftJustified(31), cell(median(series[0].*part)),
                                             cell(median(series[1].*part))));
    };
    row(QStringLiteral("press to page created"), &Series::created);
    row(QStringLiteral("then a frame prepared with it"), &Series::ready);
    row(QStringLiteral("  (frames drawn meanwhile, count)"), &Series::frames);
    row(QStringLiteral("then that frame on screen"), &Series::painted);
    row(QStringLiteral("press to first frame with it"), &Series::total);
}

void writingPage(Bench &bench, int runs)
{
    besideAUnit(bench, runs,
                {QStringLiteral("writing page ש from the chart"), QStringLiteral("/writing"), QStringLiteral("chartLetter_ש"),
                 nullptr, {}, QStringLiteral("writingTitle")},
                QStringLiteral("the writing page"), QStringLiteral("writing"));
}

// A drill's first task: "Lesen" from the word list's head to the word shown.
void wordDrill(Bench &bench, int runs)
{
    besideAUnit(bench, runs,
                {QStringLiteral("drill Lesen from the word list"), QStringLiteral("/words"), QStringLiteral("drill_lesen_0"),
                 nullptr, {}, QStringLiteral("drillWord")},
                QStringLiteral("a reading drill"), QStringLiteral("drill"));
}

} // namespace

// The pointer draws loops over the slate of ש, one move every 1/120 s.
void writingInk(Bench &bench, int seconds)
{
    bench.onStack(QStringLiteral("openScreen(\"WritingScreen\", {letter: \"ש\"}, StackView.Immediate)"));
    bench.settle();
    QQuickItem *area = findVisible(bench.current(), QStringLiteral("writingArea"));
    if (!area)
        fail(QStringLiteral("no writing area"));
    QQuickWindow *window = bench.window();
    QElapsedTimer clock;
    clock.start();
    std::vector<double> frames;
    qint64 frameStart = -1;
    auto start = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window,
                                  [&] { frameStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    auto end = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (frameStart >= 0)
            frames.push_back((clock.nsecsElapsed() - frameStart) / 1e6);
        frameStart = -1;
    }, Qt::DirectConnection);
    auto at = [&](int n) {
        const double t = n / 120.0;
        const QPointF local(area->width() * (0.5 + 0.35 * std::cos(t * 2.1)), area->height() * (0.5 + 0.35 * std::sin(t * 3.3)));
        return area->mapToScene(local);
    };
    // Through QTest, as the system's own events: it keeps the button held
    // between the press and the moves.
    auto point = [&](int n) { return at(n).toPoint(); };
    const int moves = 120 * seconds;
    int stroke = 0;
    QTest::mousePress(window, Qt::LeftButton, {}, point(0));
    QElapsedTimer pace;
    pace.start();
    for (int n = 1; n <= moves; ++n) {
        // A new stroke every half second, as a hand lifts the pen.
        if (n / 60 != stroke && n < moves) {
            stroke = n / 60;
            QTest::mouseRelease(window, Qt::LeftButton, {}, point(n - 1));
            QTest::mousePress(window, Qt::LeftButton, {}, point(n));
        }
        QTest::mouseMove(window, point(n));
        const qint64 due = qint64(n * 1e9 / 120);
        while (pace.nsecsElapsed() < due)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, point(moves));
    QObject::disconnect(start);
    QObject::disconnect(end);
    // The moves must have reached the page as ink, or nothing was measured.
    QObject *writing = bench.current()->property("writing").value<QObject *>();
    if (!writing || !writing->property("hasInk").toBool())
        fail(QStringLiteral("the pointer left no ink on the slate"));
    if (frames.empty())
        fail(QStringLiteral("no frame was drawn"));
    std::sort(frames.begin(), frames.end());
    print(QStringLiteral("Writing page ink (%1 x %2, QPA %3, %4 backend): %5 moves at 120 Hz over %6 s, %7 frames")
              .arg(window->width())
              .arg(window->height())
              .arg(QGuiApplication::platformName(), QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default") : QQuickWindow::sceneGraphBackend())
              .arg(moves)
              .arg(seconds)
              .arg(frames.size()));
    print(QStringLiteral("  frame time, synchronising to swap: median %1 ms, p95 %2 ms, longest %3 ms")
              .arg(frames[frames.size() / 2], 0, 'f', 2)
              .arg(frames[std::min(frames.size() - 1, frames.size() * 95 / 100)], 0, 'f', 2)
              .arg(frames.back(), 0, 'f', 2));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Figures of the real pages in the real window (scripts/bench-pages):\n"
        "  first-task [RUNS]      press to first task and first chip, beside the floor (21)\n"
        "  first-visit [RUNS]     press to the levels overview, first visit beside second (11)\n"
        "  soak [COUNT]           resident memory over COUNT units and puzzles (300)\n"
        "  writing-page [RUNS]    press to the writing page, beside press to a unit's first task (21)\n"
        "  word-drill [RUNS]      press to a reading drill's first word, beside press to a unit's first task (21)\n"
        "  writing-ink [SECONDS]  frame times while drawing on the writing page (2)"));
    parser.addPositionalArgument(QStringLiteral("MODE"), QStringLiteral("what to measure (first-task)"), QStringLiteral("[MODE]"));
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("runs, count or seconds"), QStringLiteral("[N]"));
    if (const auto done = ToolArgs::parse(parser, app.arguments()))
        return *done;
    const QStringList args = parser.positionalArguments();
    const QString mode = args.value(0, QStringLiteral("first-task"));
    // first-visit-once is the child process of first-visit.
    const QStringList modes = {QStringLiteral("first-task"), QStringLiteral("first-visit"), QStringLiteral("soak"),
                               QStringLiteral("first-visit-once"), QStringLiteral("writing-ink"),
                               QStringLiteral("writing-page"), QStringLiteral("word-drill")};
    if (!modes.contains(mode))
        return ToolArgs::wrong(app.arguments(), QStringLiteral("unknown mode '%1'").arg(mode));
    if (args.size() > 2)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("unexpected argument '%1'").arg(args.at(2)));
    const int byDefault = mode == QLatin1String("soak")          ? 300
                          : mode == QLatin1String("first-visit") ? 11
                          : mode == QLatin1String("writing-ink") ? 2
                                                                 : 21;
    const std::optional<int> given = args.size() > 1 ? ToolArgs::count(args.at(1)) : byDefault;
    if (!given)
        return ToolArgs::wrong(app.arguments(), QStringLiteral("'%1' is not a count of at least 1").arg(args.at(1)));
    const int number = *given;
    // The processes it starts measure; this one only counts.
    if (mode == QLatin1String("first-visit")) {
        firstVisit(number);
        return 0;
    }

    // Console lines of the program would dominate the figures.
    Console::setSink([](const QString &) {});
    QTemporaryDir documents;
    Platform::setDocumentsFolder(documents.path());
    // The answers of the runs are no learner's: they go to a record of their own.
    QTemporaryDir appData;
    Platform::setAppDataFolder(appData.path());
    prepareSqliteLoading();
    Bench bench;

    if (mode == QLatin1String("first-task")) {
        QTemporaryDir floorDir;
        const QString standIns = writeFloorScreens(floorDir);
        const Floor standIn{QStringLiteral("the same press opening a stand-in page that only shows one text"),
                            standIns, {}};
        // The unit's own page, its Game generated before the press and
        // handed to it: all that differs is generating the data.
        const QString unitRoute = QStringLiteral("/level02_02");
        const GameModel unitModel = App::routes(unitRoute).properties.value(QStringLiteral("gameModel")).value<GameModel>();
        if (unitModel.taskAspects.isEmpty())
            fail(QStringLiteral("no unit at %1").arg(unitRoute));
        // Had the page generated its own, the floor would measure the program.
        auto taken = [&] {
            if (!bench.floorData().taken())
                fail(QStringLiteral("the page did not take the data made for it"));
        };
        const Floor prepared{QStringLiteral("the same page, its Game generated before the press and handed to it"),
                             bench.realScreens(), [&] {
                                 bench.floorData().prepareGame(unitModel);
                                 bench.settle();
                             }, taken};
        print(QStringLiteral("Time to the first task (%1 x %2, QPA %3), median of %4 openings, each alternating with "
                             "its floors'")
                  .arg(bench.window()->width())
                  .arg(bench.window()->height())
                  .arg(QGuiApplication::platformName())
                  .arg(number));
        firstTask(bench, QStringLiteral("unit %1, press to first task").arg(unitRoute), QStringLiteral("/level02_overview"),
                  QStringLiteral("sublevelButton"), "routeName", unitRoute, QStringLiteral("taskText"),
                  {prepared, standIn}, 1.3, number);
        const QString letter = QStringLiteral("א");
        const Floor preparedPuzzle{QStringLiteral("the same page, its master generated before the press and handed to it"),
                                   bench.realScreens(), [&] {
                                       bench.floorData().preparePuzzle(letter);
                                       bench.settle();
                                   }, taken};
        firstTask(bench, QStringLiteral("puzzle %1, press to first chip").arg(letter), QStringLiteral("/level04"),
                  QStringLiteral("runeCell"), "label", letter, QStringLiteral("choiceChip"), {preparedPuzzle, standIn},
                  1.3, number);
    } else if (mode == QLatin1String("first-visit-once")) {
        firstVisitOnce(bench);
    } else if (mode == QLatin1String("writing-ink")) {
        writingInk(bench, number);
    } else if (mode == QLatin1String("writing-page")) {
        writingPage(bench, number);
    } else if (mode == QLatin1String("word-drill")) {
        wordDrill(bench, number);
    } else {
        soak(bench, bench.engine(), number);
    }
    return 0;
}
