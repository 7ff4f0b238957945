/*
 * Decides whether the learner gets a reminder today, shows it, and sets up or removes the daily
 * schedule. A run counts the due cards, then checks for answers given today, and sends a
 * notification only if cards are due and nothing was practised; it then waits for a click that
 * starts the trainer. Each early exit prints a line with its reason. Configuring changes the
 * schedule first, then stores the time in the record, and reports through its exit code.
 */
#include "reminder_run.h"

#include "platform/desktop_notification.h"
#include "platform/reminder_schedule.h"
#include "platform/tasks.h"
#include "record/learner_record.h"
#include "record/record_settings.h"
#include "screens/welcome/today_state.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {
using namespace std::chrono_literals;

// Reading a record of years takes well under a second; another instance
// holding its lock is waited for this long at most.
constexpr auto readingTimeout = 4s;
// In milliseconds, as a plain int for DesktopNotification::send.
constexpr int serviceTimeoutMs = 3000;
// After this the reminder stops listening for "Jetzt üben": a notification
// still open by then belongs to another day.
constexpr auto listeningAtMost = std::chrono::hours(8);

// Sent as the button's key and compared with the key that comes back in listen, so both use this
// one constant.
const QString actionToday = QStringLiteral("jetzt-ueben");

// Straight to standard output: the console lines of the letter database
// that the count reads are not the reminder's to print (main drops them).
void say(const QString &text)
{
    std::fputs((text + u'\n').toUtf8().constData(), stdout);
    // Flushed at once: a redirected stdout is buffered, and the process may go on waiting for
    // hours after printing.
    std::fflush(stdout);
}

void log(const QString &text) { say(QStringLiteral("Erinnerung: ") + text); }

// Gives the first notice's detail, or an empty text if there is none, which remind takes as "no
// problem".
QString problemOf(const LearnerRecord &record)
{
    const auto &notices = record.notices();
    return notices.isEmpty() ? QString() : notices.constFirst().detail;
}

// Waits for what the learner does with the notification: "Jetzt üben"
// starts the program on today's round.
void listen(DesktopNotification &notification)
{
    bool practise = false;
    // "default" is the desktop notification standard's key for a click on the notification itself.
    // This is connected before the quit below, and slots run in the order of connection, so
    // `practise` is set first.
    QObject::connect(&notification, &DesktopNotification::actionInvoked, &notification,
                     [&practise](const QString &key) { practise = key == actionToday || key == QLatin1String("default"); });
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(listeningAtMost);
    QEventLoop loop;
    QObject::connect(&notification, &DesktopNotification::actionInvoked, &loop, &QEventLoop::quit);
    QObject::connect(&notification, &DesktopNotification::closed, &loop, &QEventLoop::quit);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Closing the notification or reaching the limit also ends the loop, but leaves `practise`
    // false, so nothing is started.
    loop.exec();
    if (practise) {
        // Detached, so the trainer goes on running after this process ends.
        const bool started = QProcess::startDetached(Reminder::trainerPath(), {QStringLiteral("--today")});
        log(started ? QStringLiteral("„Jetzt üben“ – das Programm startet.")
                    : QStringLiteral("„Jetzt üben“ – das Programm lässt sich nicht starten."));
    }
}

QCoro::Task<> remind()
{
    const QString path = LearnerRecord::defaultPath();
    if (!QFileInfo(path).isFile()) {
        log(QStringLiteral("noch kein Lernstand (%1), keine Benachrichtigung.").arg(path));
        co_return;
    }
    LearnerRecord record(path);
    record.setReadingOnly();
    // Taken once, so the due count and the start of the day below refer to the same day even if
    // midnight passes in between.
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<int> due = co_await Reminder::dueToday(record, now);
    const QString problem = problemOf(record);
    // An empty `due` means the count did not arrive in time. A problem noted by the record takes
    // precedence in the message, being more exact than the timeout.
    if (!problem.isEmpty() || !due) {
        log(QStringLiteral("Lernstand nicht lesbar, keine Benachrichtigung – ")
            + (problem.isEmpty() ? QStringLiteral("keine Antwort in %1 s").arg(readingTimeout.count()) : problem));
        co_return;
    }
    if (*due == 0) {
        log(QStringLiteral("heute ist keine Karte fällig."));
        co_return;
    }
    // startOfDay is local midnight, so "today" is the learner's calendar day, not the last 24
    // hours.
    const QList<AnswerEvent> today = co_await record.answersSince(now.date().startOfDay());
    record.close(); // not held open while the notification waits
    if (!today.isEmpty()) {
        log(QStringLiteral("heute schon geübt, keine Benachrichtigung."));
        co_return;
    }
    DesktopNotification notification;
    QList<DesktopNotification::Action> actions;
    actions.append(DesktopNotification::Action{actionToday, QStringLiteral("Jetzt üben")});
    const QString failed = notification.send(QStringLiteral("Korvalin Trainer"), Reminder::summary(*due),
                                             QStringLiteral("Du hast heute noch nicht geübt."), actions,
                                             serviceTimeoutMs);
    // send returns the reason for a failure; an empty text means the notification went out.
    if (!failed.isEmpty()) {
        log(QStringLiteral("keine Benachrichtigung möglich – ") + failed);
        co_return;
    }
    log(Reminder::summary(*due));
    listen(notification);
}
} // namespace

// `now` is taken by value so that the suspended coroutine has its own copy. `record` is a
// reference and must outlive the wait.
QCoro::Task<std::optional<int>> Reminder::dueToday(LearnerRecord &record, QDateTime now)
{
    TodayState state;
    state.setRecord(&record);
    state.setClock([now] { return now; });
    state.refresh();
    // The wait begins after refresh() has returned, so it relies on `changed` being emitted later,
    // from the event loop. An empty result means the timeout passed.
    if (!co_await qCoro(&state, &TodayState::changed, readingTimeout))
        co_return std::nullopt;
    co_return state.dueCount();
}

QString Reminder::trainerPath()
{
    // An absolute path beside this executable, independent of the working directory and PATH. The
    // schedule is given the same path.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/korvalin-trainer");
}

QString Reminder::summary(int due)
{
    return due == 1 ? QStringLiteral("Heute ist 1 Karte fällig") : QStringLiteral("Heute sind %1 Karten fällig").arg(due);
}

int Reminder::run()
{
    // The exit code is 0 even when no notification was shown; only the printed line tells the
    // outcomes apart.
    Tasks::runBlocking(remind());
    return 0;
}

int Reminder::configure(const QString &timeText, bool on)
{
    const std::optional<QTime> time = ReminderSchedule::parseTime(timeText);
    // Refused before the schedule or the record is touched. Past this point `time` is known to
    // hold a value whenever `on` is true.
    if (on && !time) {
        say(QStringLiteral("Uhrzeit als HH:MM, zum Beispiel 18:00"));
        return 2;
    }
    ReminderSchedule schedule(trainerPath());
    const ReminderSchedule::Result result = Tasks::runBlocking(on ? schedule.install(*time) : schedule.remove());
    if (on) {
        // The options page shows the time from the record.
        LearnerRecord &record = learnerRecord();
        // Stored whatever install reported, and formatted from the parsed time, not from the text
        // as typed. Turning the reminder off leaves the stored time alone.
        Tasks::runBlocking(record.setSetting(RecordSettings::reminderTime, ReminderSchedule::timeText(*time)));
        record.close();
    }
    QString line;
    switch (result.kind) {
    case ReminderSchedule::Kind::Timer: line = QStringLiteral("Erinnerung täglich um %1").arg(ReminderSchedule::timeText(*time)); break;
    case ReminderSchedule::Kind::Autostart: line = QStringLiteral("Erinnerung bei jeder Anmeldung"); break;
    case ReminderSchedule::Kind::None: line = QStringLiteral("Keine Erinnerung eingerichtet"); break;
    }
    say(result.problem.isEmpty() ? line : line + QStringLiteral(" – ") + result.problem);
    // Success needs no problem and a state that matches the request: on with Autostart gives 0,
    // off with None gives 0, on with None gives 1.
    return result.problem.isEmpty() && (result.kind != ReminderSchedule::Kind::None) == on ? 0 : 1;
}
