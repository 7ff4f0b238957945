#include "reminder_schedule.h"
#include "korvalin_error.h"
#include "platform.h"

#include <QCoreApplication>
#include <QtCore/qtcore-config.h>
#if QT_CONFIG(process)
#include <QCoro/QCoroProcess>
#include <QProcess>
#endif
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <chrono>

namespace {
// systemctl talks to the user's instance over a local socket: a few seconds
// at most; longer means it hangs.
constexpr std::chrono::seconds systemctlTimeout{15};

QString configFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

// Runs `systemctl --user ARGS`; empty when it succeeded, else its reason.
QCoro::Task<QString> systemctl(QStringList args)
{
#if !QT_CONFIG(process)
    // iOS has no processes to start; no schedule is offered there.
    co_return QStringLiteral("systemctl ") + args.join(u' ') + QStringLiteral(": keine Prozesse auf diesem System");
#else
    args.prepend(QStringLiteral("--user"));
    QProcess process;
    const QString shown = QStringLiteral("systemctl ") + args.join(u' ');
    if (!co_await qCoro(process).start(QStringLiteral("systemctl"), args))
        co_return shown + QStringLiteral(": lässt sich nicht starten");
    if (!co_await qCoro(process).waitForFinished(systemctlTimeout)) {
        process.kill();
        process.waitForFinished(1000);
        co_return shown + QStringLiteral(": keine Antwort");
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        co_return QString();
    const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed().section(u'\n', 0, 0);
    co_return shown + QStringLiteral(": ") + (error.isEmpty() ? QStringLiteral("Fehler %1").arg(process.exitCode()) : error);
#endif
}

// Removes a file or link; false only when it is there and stays.
bool removeFile(const QString &path)
{
    const QFileInfo info(path);
    return !(info.exists() || info.isSymLink()) || QFile::remove(path);
}
} // namespace

ReminderSchedule::ReminderSchedule(QString program)
    : m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program))
{
}

std::optional<QTime> ReminderSchedule::parseTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([01][0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

QString ReminderSchedule::systemdFolder() { return configFolder() + QStringLiteral("/systemd/user"); }
QString ReminderSchedule::autostartFolder() { return configFolder() + QStringLiteral("/autostart"); }

QStringList ReminderSchedule::timerFiles() const
{
    return {systemdFolder() + QStringLiteral("/timers.target.wants/") + unitName() + QStringLiteral(".timer"),
            timerFile(), serviceFile()};
}

QString ReminderSchedule::execLine() const
{
    // Quoted, so spaces pass; the characters either format would read as
    // escapes, specifiers or variables are refused rather than escaped.
    if (!QDir::isAbsolutePath(m_program))
        return QString();
    for (const QChar c : m_program)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("\"\\`$%'").contains(c))
            return QString();
    return u'"' + m_program + QStringLiteral("\" --remind");
}

QByteArray ReminderSchedule::serviceUnit() const
{
    const QString exec = execLine();
    if (exec.isEmpty())
        return {};
    return QStringLiteral("[Unit]\n"
                          "Description=Korvalin Trainer: Erinnerung an fällige Karten\n"
                          // A program removed since does not fail every day.
                          "ConditionFileIsExecutable=%1\n"
                          "\n"
                          "[Service]\n"
                          "Type=exec\n"
                          "ExecStart=%2\n"
                          // \"Jetzt üben\" starts the program from here; it outlives the reminder.
                          "KillMode=process\n")
        .arg(m_program, exec)
        .toUtf8();
}

QByteArray ReminderSchedule::timerUnit(QTime time) const
{
    if (!time.isValid() || execLine().isEmpty())
        return {};
    return QStringLiteral("[Unit]\n"
                          "Description=Korvalin Trainer: tägliche Erinnerung um %1\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* %1:00\n"
                          // A day missed while the computer was off is caught up at its start.
                          "Persistent=true\n"
                          "Unit=%2.service\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(timeText(time), unitName())
        .toUtf8();
}

QByteArray ReminderSchedule::autostartEntry() const
{
    const QString exec = execLine();
    if (exec.isEmpty())
        return {};
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Korvalin Trainer – Erinnerung\n"
                          "Comment=Erinnert bei der Anmeldung an fällige Karten\n"
                          "Exec=%1\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n")
        .arg(exec)
        .toUtf8();
}

bool ReminderSchedule::userSystemdRuns()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/systemd/private"));
}

ReminderSchedule::Kind ReminderSchedule::installed() const
{
    if (QFileInfo::exists(timerFile()))
        return Kind::Timer;
    if (QFileInfo::exists(autostartFile()))
        return Kind::Autostart;
    return Kind::None;
}

QCoro::Task<ReminderSchedule::Result> ReminderSchedule::install(QTime time)
{
    const QByteArray service = serviceUnit(), timer = timerUnit(time), entry = autostartEntry();
    if (service.isEmpty() || timer.isEmpty())
        co_return Result{installed(), time.isValid() ? QStringLiteral("Programmpfad mit Sonderzeichen: ") + m_program
                                                     : QStringLiteral("ungültige Uhrzeit")};
    const bool systemd = userSystemdRuns();
    try {
        if (systemd) {
            Platform::writeFileAtomically(serviceFile(), service);
            Platform::writeFileAtomically(timerFile(), timer);
        } else {
            Platform::writeFileAtomically(autostartFile(), entry);
        }
    } catch (const KorvalinError &e) {
        co_return Result{installed(), e.message()};
    }
    if (!systemd) {
        // A timer of an earlier session with systemd would remind twice.
        for (const QString &file : timerFiles())
            removeFile(file);
        co_return Result{Kind::Autostart, {}};
    }
    removeFile(autostartFile());
    // Reloaded first so that a changed time is read; restarted so that it counts now.
    // (Lists named outside co_await: GCC 12 cannot build a braced list there.)
    const QString timerUnitName = unitName() + QStringLiteral(".timer");
    QList<QStringList> steps;
    steps.append(QStringList(QStringLiteral("daemon-reload")));
    steps.append(QStringList() << QStringLiteral("enable") << timerUnitName);
    steps.append(QStringList() << QStringLiteral("restart") << timerUnitName);
    for (const QStringList &step : std::as_const(steps)) {
        const QString problem = co_await systemctl(step);
        if (!problem.isEmpty()) {
            // Half set up helps nobody: what was written goes again.
            const Result removed = co_await remove();
            co_return Result{removed.kind, problem};
        }
    }
    co_return Result{Kind::Timer, {}};
}

QCoro::Task<ReminderSchedule::Result> ReminderSchedule::remove()
{
    QString problem;
    const bool timer = QFileInfo::exists(timerFile()) && userSystemdRuns();
    if (timer) {
        // The link in timers.target.wants goes with it; failing that, the
        // files still go below, and the reload forgets the timer.
        const QStringList disable = QStringList() << QStringLiteral("disable") << QStringLiteral("--now")
                                                  << unitName() + QStringLiteral(".timer");
        problem = co_await systemctl(disable);
    }
    QStringList stayed;
    // The enabling link too, also where systemctl could not remove it.
    const QStringList files = timerFiles() << autostartFile();
    for (const QString &file : files)
        if (!removeFile(file))
            stayed.append(QDir::toNativeSeparators(file));
    if (timer) {
        const QString reload = co_await systemctl(QStringList(QStringLiteral("daemon-reload")));
        if (problem.isEmpty())
            problem = reload;
    }
    if (!stayed.isEmpty())
        problem = QStringLiteral("lässt sich nicht löschen: ") + stayed.join(QStringLiteral(", "));
    co_return Result{installed(), problem};
}
