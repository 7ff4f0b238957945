// korvalin-snap: renders the real program to PNG. Called by scripts/snap.
//
//   korvalin-snap [--route NAME] [--os KIND] [--size WxH] [--do ACTION]... [--settle MS] [--seed N] [--dump] --out FILE
//   korvalin-snap --push URL [--prop NAME=VALUE]... ...
//
// The learner's record goes to a temporary folder, never the user's own;
// --record DIR uses DIR instead and opens the record at once, so that its
// notices (a damaged file kept aside, nothing can be saved) show.
//
// --push opens any QML file (e.g. qrc:/Korvalin/screens/puzzle/Puzzle.qml, or
// qrc:/Korvalin/widgets/LoadingView.qml) as a page over "/" instead of a
// route, with initial properties from --prop (VALUE as JSON, else a text).
//
// Actions, run in order after the route has opened:
//   tap:NAME            click the centre of the item whose objectName is NAME
//   tap:NAME#3          ... the third such item (visible ones, in tree order)
//   tap:text=Weiter     ... the item whose `text` is "Weiter"
//   tap:120,400         ... the window point (120, 400)
//   longpress:TARGET    press TARGET for 800 ms
//   drag:A->B           press on A, move to B in steps, release (A, B as for tap)
//   longdrag:A->B       the same after holding A for 800 ms
//   key:Return          a key or combination in QKeySequence form (Escape, Alt+Left, Back)
//   wait:500            let the program run for 500 ms
#include "app/app.h"
#include "game/random_source.h"
#include "platform/platform.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "startup.h"
#include "widgets/layout_mode.h"
#include "inspect/visible_items.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

namespace {

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "snap: %s\n", qPrintable(message));
    std::exit(2);
}

QPoint pointOf(QQuickWindow *window, const QString &target)
{
    static const QRegularExpression coords(QStringLiteral("^(\\d+),(\\d+)$"));
    if (const auto m = coords.match(target); m.hasMatch())
        return {m.captured(1).toInt(), m.captured(2).toInt()};

    QString key = target;
    int nth = 1;
    if (const int hash = key.lastIndexOf(u'#'); hash > 0) {
        nth = key.mid(hash + 1).toInt();
        key = key.left(hash);
    }
    const bool byText = key.startsWith(QLatin1String("text="));
    const QString wanted = byText ? key.mid(5) : key;
    int seen = 0;
    for (QQuickItem *item : visibleItems(window->contentItem())) {
        const bool match = byText ? item->property("text").toString() == wanted : item->objectName() == wanted;
        if (match && ++seen == nth)
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    fail(QStringLiteral("no visible item \"%1\" (match %2); --dump lists them").arg(wanted).arg(nth));
}

void settle(QQuickWindow *window, int ms)
{
    QTest::qWait(ms);
    // Let page transitions finish before the next step.
    for (int i = 0; i < 100; ++i) {
        QQuickItem *stack = window->findChild<QQuickItem *>(QStringLiteral("routeStack"));
        if (!stack || !stack->property("busy").toBool())
            break;
        QTest::qWait(20);
    }
}

void moveInSteps(QQuickWindow *window, QPoint from, QPoint to)
{
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / steps);
        QTest::qWait(16);
    }
}

void run(QQuickWindow *window, const QString &action)
{
    const int colon = action.indexOf(u':');
    const QString verb = action.left(colon);
    const QString arg = colon < 0 ? QString() : action.mid(colon + 1);
    if (verb == QLatin1String("tap")) {
        QTest::mouseClick(window, Qt::LeftButton, {}, pointOf(window, arg));
    } else if (verb == QLatin1String("longpress")) {
        const QPoint p = pointOf(window, arg);
        QTest::mousePress(window, Qt::LeftButton, {}, p);
        QTest::qWait(800);
        QTest::mouseRelease(window, Qt::LeftButton, {}, p);
    } else if (verb == QLatin1String("drag") || verb == QLatin1String("longdrag")) {
        const QStringList ends = arg.split(QStringLiteral("->"));
        if (ends.size() != 2)
            fail(QStringLiteral("drag needs A->B: %1").arg(action));
        const QPoint from = pointOf(window, ends[0]);
        const QPoint to = pointOf(window, ends[1]);
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::qWait(verb == QLatin1String("longdrag") ? 800 : 50);
        moveInSteps(window, from, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    } else if (verb == QLatin1String("key")) {
        const QKeySequence seq = QKeySequence::fromString(arg);
        if (seq.isEmpty())
            fail(QStringLiteral("unknown key: %1").arg(arg));
        const QKeyCombination combo = seq[0];
        QTest::keyClick(window, combo.key(), combo.keyboardModifiers());
    } else if (verb == QLatin1String("wait")) {
        QTest::qWait(arg.toInt());
        return;
    } else {
        fail(QStringLiteral("unknown action: %1").arg(action));
    }
    settle(window, 150);
}

void dump(QQuickWindow *window)
{
    for (QQuickItem *item : visibleItems(window->contentItem())) {
        const QString text = item->property("text").toString();
        if (item->objectName().isEmpty() && text.isEmpty())
            continue;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        std::printf("%-28s %-32s %4.0f,%-4.0f %4.0fx%-4.0f %s\n", item->metaObject()->className(),
                    qPrintable(item->objectName()), r.x(), r.y(), r.width(), r.height(),
                    qPrintable(text.left(40).replace(u'\n', u' ')));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QGuiApplication app(argc, argv);

    QString route = QStringLiteral("/"), out, os;
    QSize size(1280, 800);
    QStringList actions;
    QString pushUrl;
    QVariantMap props;
    int settleMs = 400;
    bool listItems = false;
    QString recordFolder;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                fail(QStringLiteral("%1 needs a value").arg(a));
            return args[++i];
        };
        if (a == QLatin1String("--route")) route = value();
        else if (a == QLatin1String("--os")) os = value();
        else if (a == QLatin1String("--out")) out = value();
        else if (a == QLatin1String("--do")) actions.append(value());
        else if (a == QLatin1String("--settle")) settleMs = value().toInt();
        else if (a == QLatin1String("--dump")) listItems = true;
        else if (a == QLatin1String("--push")) pushUrl = value();
        else if (a == QLatin1String("--record")) recordFolder = value();
        else if (a == QLatin1String("--seed")) RandomSource::seedSystem(value().toULongLong());
        else if (a == QLatin1String("--prop")) {
            const QString kv = value();
            const int eq = kv.indexOf(u'=');
            if (eq <= 0)
                fail(QStringLiteral("--prop wants NAME=VALUE"));
            const QByteArray json = "[" + kv.mid(eq + 1).toUtf8() + "]";
            const QJsonDocument doc = QJsonDocument::fromJson(json);
            props.insert(kv.left(eq), doc.isArray() ? doc.array().at(0).toVariant() : QVariant(kv.mid(eq + 1)));
        }
        else if (a == QLatin1String("--size")) {
            const QStringList wh = value().split(u'x');
            if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0)
                fail(QStringLiteral("--size wants WxH, e.g. 1280x800"));
            size = QSize(wh[0].toInt(), wh[1].toInt());
        } else {
            fail(QStringLiteral("unknown argument %1").arg(a));
        }
    }
    if (out.isEmpty() && !listItems)
        fail(QStringLiteral("--out FILE is required"));
    if (!os.isEmpty()) {
        if (!Platform::osKindFromName(os))
            fail(QStringLiteral("--os is one of windows, linux, macos, android, ios"));
        LayoutMode::instance()->setOs(os);
    }

    // Playing a phone or macOS copies the database into the documents folder:
    // keep that out of the user's own folders.
    QTemporaryDir documents;
    Platform::setDocumentsFolder(documents.path());
    Platform::setExternalStorageFolder(documents.path() + QStringLiteral("/external"));
    Platform::setAppDataFolder(recordFolder.isEmpty() ? documents.path() + QStringLiteral("/appdata") : recordFolder);

    prepareSqliteLoading();
    App root;
    if (!root.build())
        fail(QStringLiteral("the root did not load"));
    QQuickWindow *window = root.window();
    window->resize(size);
    if (!QTest::qWaitForWindowExposed(window))
        fail(QStringLiteral("the window was not shown"));
    settle(window, 100);

    if (!recordFolder.isEmpty())
        Tasks::start(learnerRecord().setting(QStringLiteral("snap"), {}), window, [](const QString &) {},
                     [](const QString &) {});

    QObject *stack = window->findChild<QObject *>(QStringLiteral("routeStack"));
    if (!stack)
        fail(QStringLiteral("no page stack"));
    if (!pushUrl.isEmpty()) {
        QMetaObject::invokeMethod(stack, "openUrl", Q_ARG(QVariant, pushUrl), Q_ARG(QVariant, props),
                                  Q_ARG(QVariant, QVariant()));
        settle(window, 100);
    } else if (route != QLatin1String("/")) {
        QMetaObject::invokeMethod(stack, "openRoute", Q_ARG(QVariant, route), Q_ARG(QVariant, QVariant()));
        settle(window, 100);
    }
    for (const QString &action : actions)
        run(window, action);
    settle(window, settleMs);

    if (listItems)
        dump(window);
    if (!out.isEmpty()) {
        const QImage image = window->grabWindow();
        if (image.isNull() || !image.save(out))
            fail(QStringLiteral("cannot write %1").arg(out));
        std::printf("%s %dx%d\n", qPrintable(out), image.width(), image.height());
    }
    return 0;
}
