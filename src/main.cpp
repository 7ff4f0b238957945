#include "app/app.h"
#include "platform/platform.h"
#include "startup.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(Q_OS_LINUX)
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#endif

Q_IMPORT_QML_PLUGIN(KorvalinPlugin)

namespace {
bool hasArgument(int argc, char *argv[], const char *name)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return true;
    return false;
}

// The reminder and its command-line setting run in `korvalin-remind` beside
// this program: without Qt Quick and Qt Gui loaded, it needs a third of the
// memory. Replaces this process; returns only when that fails.
int handOverToReminder(char *argv[])
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string helper = (error ? std::filesystem::path(argv[0]) : self).parent_path() / "korvalin-remind";
    argv[0] = const_cast<char *>(helper.c_str());
    execv(helper.c_str(), argv);
    std::fprintf(stderr, "Erinnerung: %s lässt sich nicht starten: %s\n", helper.c_str(), std::strerror(errno));
    return 0; // quietly, as the reminder itself ends when it cannot remind
}
} // namespace

int main(int argc, char *argv[])
{
#if defined(__GLIBC__)
    // A fixed threshold: pictures and their decoding buffers get memory of
    // their own and give it back when freed. glibc's moving threshold would,
    // after the first freed picture, take the next ones from the heap, where
    // the board's 10 MB decoding buffer stayed resident for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // One heap for all threads. Each thread that allocates (the render
    // thread, Mesa's, the QML loader's) would otherwise get an arena of its
    // own whose free space stays resident: some 2 MB at the first frame. Our
    // threads allocate little while running, so they hardly ever wait on it.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Fractional scale factors (125 %, 150 %) are passed through unrounded:
    // Qt Quick lays out in logical pixels and renders text, outlines and the
    // arrow at the true device ratio, so they stay sharp and keep their size.
    // Rounding would draw at 1x and look small, or at 2x and look too big.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // One reverse-DNS id names the program to the desktop: the Wayland app id
    // comes from the desktop file name, the X11 window class from the
    // application name, and both match the installed desktop entry and icon,
    // so the running window shows our icon. The user's data folders follow
    // the same name.
    Platform::nameApplication();
#if defined(Q_OS_LINUX)
    if (hasArgument(argc, argv, "--remind") || hasArgument(argc, argv, "--reminder-on")
        || hasArgument(argc, argv, "--reminder-off"))
        return handOverToReminder(argv);
#endif
    QGuiApplication::setDesktopFileName(Platform::applicationId());
    QGuiApplication app(argc, argv);
    prepareSqliteLoading();
    App root;
    // "Jetzt üben" on the reminder: today's round over the first page.
    root.startTodayRound(hasArgument(argc, argv, "--today"));
    root.fitTo(QGuiApplication::primaryScreen());
    if (!root.build())
        return 1;
    return app.exec();
}
