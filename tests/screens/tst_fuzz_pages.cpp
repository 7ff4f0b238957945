// The unit page and the puzzle page, in the real window, over damaged letter
// databases from a fixed DamagedDb::fixedSeed (the cases of tst_fuzz_check): each page either
// runs or shows its German message with a way back that closes it; none
// hangs or crashes, and the file's bytes stay as they were. A page that
// cannot run on a case that is not known to break screens must be one that
// korvalin-db check refuses too.
#include "globals/hebrew.h"
#include "support/damaged_db.h"
#include "support/fixture.h"

#include "app/app.h"
#include "game/puzzle_master.h"
#include "inspect/visible_items.h"
#include "models/training_units.h"
#include "platform/platform.h"
#include "record/learner_record.h"
#include "startup.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QtQml/qqml.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

namespace {
// What a learner reads is German: the message has an umlaut or a German word.
bool looksGerman(const QString &text)
{
    static const QRegularExpression german(QStringLiteral("[äöüÄÖÜß„“]|\\b(nicht|kann|keine|Die|Diese|Das)\\b"));
    return text.contains(german);
}

// Runs the event loop until `done` holds, at most `timeoutMs`. It blocks
// until the next event instead of sleeping as QTest::qWaitFor does, so the
// queued statements (one per turn) run at full speed.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer tick; // wakes the loop when nothing else does
    tick.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QString shape(QString text)
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    static const QRegularExpression path(QStringLiteral("\\(/[^)]*\\)"));
    return text.replace(path, QStringLiteral("(…)")).replace(numbers, QStringLiteral("#"));
}
} // namespace

class TestFuzzPages : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir documents;
    std::unique_ptr<App> root;
    QQuickItem *stack = nullptr;

    QQuickItem *current() const { return stack->property("currentItem").value<QQuickItem *>(); }
    int depth() const { return stack->property("depth").toInt(); }

    // Runs a line of the page stack's own QML, without page transitions.
    void onStack(const QString &js)
    {
        QQmlExpression expression(qmlContext(stack), stack, js);
        expression.evaluate();
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    }
    static QString quoted(const QString &text)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }

    // Presses the item's centre and waits for the page to close.
    bool pressCloses(QQuickItem *button)
    {
        const int before = depth();
        QTest::mouseClick(root->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        return waitFor([&] { return depth() < before && !stack->property("busy").toBool(); }, 5000);
    }

    // Opens the unit; returns "" when it runs, else its failure text. Adds
    // to `problems` whatever the page does wrong.
    QString unitPage(const QString &route, QStringList &problems)
    {
        onStack(QStringLiteral("openRoute(%1, StackView.Immediate)").arg(quoted(route)));
        QQuickItem *page = current();
        QObject *state = page ? page->property("unitState").value<QObject *>() : nullptr;
        if (!state) {
            problems.append(QStringLiteral("%1 did not open").arg(route));
            return QStringLiteral("did not open");
        }
        const QMetaEnum views = state->metaObject()->property(state->metaObject()->indexOfProperty("view")).enumerator();
        auto view = [&] { return QString::fromLatin1(views.valueToKey(state->property("view").toInt())); };
        const QSet<QString> settled{QStringLiteral("Quiz"), QStringLiteral("Failed"), QStringLiteral("Empty")};
        if (!waitFor([&] { return settled.contains(view()); }, 30000)) {
            problems.append(QStringLiteral("%1 hangs in the view %2").arg(route, view()));
            onStack(QStringLiteral("pop(get(depth - 2), StackView.Immediate)"));
            return QStringLiteral("hangs");
        }
        if (view() == QLatin1String("Quiz")) {
            const auto task = visibleItemsNamed(page, QStringLiteral("taskText"));
            if (task.isEmpty() || task.first()->property("text").toString().isEmpty())
                problems.append(route + QStringLiteral(" shows no task"));
            onStack(QStringLiteral("pop(get(depth - 2), StackView.Immediate)"));
            return {};
        }
        const QString error = state->property("errorText").toString(); // the page goes with the way back
        const auto message = visibleItemsNamed(page, QStringLiteral("messageText"));
        const auto back = visibleItemsNamed(page, QStringLiteral("messageBack"));
        const QString text = message.isEmpty() ? QString() : message.first()->property("text").toString();
        if (!looksGerman(text))
            problems.append(QStringLiteral("%1: no German message, only \"%2\"").arg(route, text));
        if (back.isEmpty() || !back.first()->isEnabled() || !pressCloses(back.first())) {
            problems.append(route + QStringLiteral(": no way back"));
            onStack(QStringLiteral("pop(get(depth - 2), StackView.Immediate)"));
        }
        return error.isEmpty() ? text : error;
    }

    QString puzzlePage(const QString &letter, QStringList &problems)
    {
        onStack(QStringLiteral("openScreen(\"Puzzle\", {letter: %1}, StackView.Immediate)").arg(quoted(letter)));
        QQuickItem *page = current();
        QObject *state = page ? page->property("puzzleState").value<QObject *>() : nullptr;
        if (!state) {
            problems.append(QStringLiteral("the puzzle of %1 did not open").arg(letter));
            return QStringLiteral("did not open");
        }
        auto failure = [&] { return state->property("failure").toString(); };
        if (!waitFor([&] { return state->property("loaded").toBool() || !failure().isEmpty(); }, 30000)) {
            problems.append(QStringLiteral("the puzzle of %1 hangs").arg(letter));
            onStack(QStringLiteral("pop(get(depth - 2), StackView.Immediate)"));
            return QStringLiteral("hangs");
        }
        if (failure().isEmpty()) {
            if (visibleItemsNamed(page, QStringLiteral("choiceChip")).isEmpty())
                problems.append(QStringLiteral("the puzzle of %1 shows no chip").arg(letter));
            onStack(QStringLiteral("pop(get(depth - 2), StackView.Immediate)"));
            return {};
        }
        const auto view = visibleItemsNamed(page, QStringLiteral("puzzleFailure"));
        QStringList texts;
        if (!view.isEmpty())
            for (QQuickItem *item : view.first()->findChildren<QQuickItem *>())
                if (item->isVisible() && item->metaObject()->indexOfProperty("text") >= 0)
                    texts.append(item->property("text").toString());
        if (!looksGerman(texts.join(u' ')))
            problems.append(QStringLiteral("the puzzle of %1: no German message, only \"%2\"").arg(letter, texts.join(u'|')));
        const QString reason = failure(); // the page goes with the way back
        const auto back = visibleItemsNamed(page, QStringLiteral("failureBackButton"));
        if (back.isEmpty() || !back.first()->isEnabled() || !pressCloses(back.first())) {
            problems.append(QStringLiteral("the puzzle of %1: no way back").arg(letter));
            onStack(QStringLiteral("pop(get(depth - 2), StackView.Immediate)"));
        }
        return reason;
    }

    int checkExitCode(const QString &path)
    {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/korvalin-db"), {QStringLiteral("check"), path});
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid() && documents.isValid());
        Platform::setDocumentsFolder(documents.path());
        prepareSqliteLoading();
        Console::setSink([](const QString &) {});
        root = std::make_unique<App>();
        QVERIFY(root->build());
        root->window()->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(root->window()));
        stack = root->window()->findChild<QQuickItem *>(QStringLiteral("routeStack"));
        QVERIFY(stack);
        // The way back is pressed as a learner would; its slide would only
        // add 0.4 s of frames to every case.
        onStack(QStringLiteral("popEnter = null; popExit = null"));
    }

    void pagesRunOrSayWhyAndLetGo()
    {
        const QList<TrainingUnit> units = TrainingUnits::all();
        const QString letters = Hebrew::letters;
        DamagedDb::Generator generator(DamagedDb::fixedSeed, dir.path());
        QStringList problems;
        QSet<QString> messages;
        int unitsFailed = 0, puzzlesFailed = 0;

        const QList<int> cases = DamagedDb::casesToRun();
        QVERIFY(!cases.isEmpty());
        for (int n : cases) {
            const DamagedDb::Case c = generator.make(n);
            const QByteArray before = DamagedDb::digest(c.path);
            replaceGDB(KorvalinDB::atFile(c.path));
            // Each kind meets every unit and every letter over the run.
            const TrainingUnit &unit = units.at((n / DamagedDb::kindCount) % units.size());
            const QString letter(letters.at((n / DamagedDb::kindCount) % letters.size()));

            QStringList caseProblems;
            const QString unitFailure = unitPage(unit.routeName, caseProblems);
            const QString puzzleFailure = puzzlePage(letter, caseProblems);
            QVERIFY(waitFor([&] { return depth() == 1; }, 5000));
            // The welcome page, shown again, reads today's cards from this
            // file: that reading ends before the file goes.
            QVERIFY(Fixture::waitForQuietQueues());
            replaceGDB(nullptr); // closes the file
            if (DamagedDb::digest(c.path) != before)
                caseProblems.append(QStringLiteral("the file changed"));
            for (const QString &failure : {unitFailure, puzzleFailure})
                if (!failure.isEmpty())
                    messages.insert(shape(failure));
            unitsFailed += !unitFailure.isEmpty();
            puzzlesFailed += !puzzleFailure.isEmpty();
            // The author's check must have seen what stops a page.
            if ((!unitFailure.isEmpty() || !puzzleFailure.isEmpty()) && !c.breaksScreens && checkExitCode(c.path) == 0)
                caseProblems.append(QStringLiteral("a page cannot run, but korvalin-db check passes: %1")
                                        .arg(unitFailure.isEmpty() ? puzzleFailure : unitFailure));
            for (const QString &p : caseProblems)
                problems.append(QStringLiteral("case %1 (%2: %3; %4, %5): %6")
                                    .arg(c.number)
                                    .arg(DamagedDb::kindName(c.kind), c.description.left(120), unit.routeName, letter, p));
        }
        qInfo("fuzz: %lld cases from seed %u; units that could not run: %d, puzzles: %d; %lld distinct messages",
              qlonglong(cases.size()), DamagedDb::fixedSeed, unitsFailed, puzzlesFailed, qlonglong(messages.size()));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems; the first:\n").arg(problems.size())
                                                + problems.mid(0, 5).join(u'\n')));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_BACKEND", "software");
    // Several hundred cases in one function: minutes under the sanitizers.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1500000");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestFuzzPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fuzz_pages.moc"
