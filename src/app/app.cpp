#include "app.h"
#include "data/page_data.h"
#include "german.h"
#include "platform/platform.h"
#include "window_fit.h"
#include "widgets/course_fonts.h"
#include "widgets/page_data_of.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QWindow>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>
#include <cstdio>
#include <ctime>
#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

namespace {

// Resident memory in kB, for the start-up benchmark; 0 where unknown.
long long residentKb()
{
    long long resident = 0;
#if defined(Q_OS_LINUX)
    long long pages = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    resident *= sysconf(_SC_PAGESIZE) / 1024;
#endif
    return resident;
}

// For scripts/bench-startup: one line at the first frame on screen with the
// wall-clock time, comparable with the launcher's own clock, the CPU time the
// process has used so far (all threads), both in nanoseconds, and its
// resident memory.
void reportFirstFrame(QQuickWindow *window)
{
    // frameSwapped comes from the render thread: report the first one only.
    auto reported = std::make_shared<std::atomic_bool>(false);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [reported] {
        if (reported->exchange(true))
            return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        long long cpuNs = 0;
#if defined(Q_OS_UNIX)
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        cpuNs = static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec;
#endif
        std::printf("first-frame %lld %lld %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()), cpuNs,
                    residentKb());
        std::fflush(stdout);
    }, Qt::DirectConnection);
}

} // namespace

App::App() : App(std::make_unique<PageData>()) { }

App::App(std::unique_ptr<PageData> data)
{
    givePageData(m_engine, std::move(data));
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    // One look on every system, resolved without a style plugin lookup.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Platform::setDocumentOpener([](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });
}

void App::fitTo(const QScreen *screen) { m_screen = screen; }

bool App::build()
{
    using Platform::OsKind;
    const OsKind os = Platform::osKind();
    registerCourseFonts();
    // The course speaks German, and so do Qt's dialogs and dates.
    German::use(*QCoreApplication::instance());
    // The name shown in the task switcher of phones. Desktop systems show the
    // window title instead, which a display name would extend.
    if (os == OsKind::Android || os == OsKind::IOS)
        QGuiApplication::setApplicationDisplayName(QStringLiteral("MaterialApp"));

    // Set before the window is created, so that it never shows at a size
    // the screen cannot hold.
    const QSize available = m_screen ? m_screen->availableGeometry().size() : QSize();
    const WindowFit fit = fitWindow(intendedWindowSize(Platform::isDesktopLayout()), available);
    QVariantMap initial{{QStringLiteral("width"), fit.size.width()}, {QStringLiteral("height"), fit.size.height()}};
    // Narrower than the pages are laid out for, texts would run under buttons.
    if (const QSize least = minimumWindowSize(Platform::isDesktopLayout(), available); least.isValid()) {
        initial.insert(QStringLiteral("minimumWidth"), least.width());
        initial.insert(QStringLiteral("minimumHeight"), least.height());
    }
    if (fit.maximized)
        initial.insert(QStringLiteral("visibility"), int(QWindow::Maximized));
    if (m_todayRound)
        initial.insert(QStringLiteral("todayRound"), true);
    m_engine.setInitialProperties(initial);
    m_engine.load(QUrl(QStringLiteral("qrc:/Korvalin/app/Main.qml")));
    QQuickWindow *root = window();
    if (!root)
        return false;
    if (os == OsKind::Windows || os == OsKind::Linux || os == OsKind::MacOS)
        root->setTitle(QStringLiteral("Korvalin Trainer"));
    if (qEnvironmentVariableIsSet("KORVALIN_REPORT_FIRST_FRAME"))
        reportFirstFrame(root);
    return true;
}

QQuickWindow *App::window() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}
