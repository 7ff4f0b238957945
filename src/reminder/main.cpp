// korvalin-remind: what `korvalin-trainer --remind`, `--reminder-on HH:MM`
// and `--reminder-off` run (the program hands them over with exec). Qt Core
// and D-Bus only.
#include "platform/console.h"
#include "platform/platform.h"
#include "reminder_run.h"
#include "startup.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1); // one heap: the D-Bus thread's arena would stay resident
#endif
    Platform::nameApplication();
    QCoreApplication app(argc, argv);
    prepareSqliteLoading();
    // One line of its own is all a reminder prints: the letter database's
    // diagnostic lines are the program's.
    Console::setSink([](const QString &) {});
    const QStringList args = app.arguments();
    const qsizetype on = args.indexOf(QStringLiteral("--reminder-on"));
    if (on > 0)
        return Reminder::configure(args.value(on + 1), true);
    if (args.contains(QStringLiteral("--reminder-off")))
        return Reminder::configure(QString(), false);
    return Reminder::run();
}
