#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QTime>

#include <optional>

// The daily reminder's schedule on Linux: a systemd user timer that starts
// `<program> --remind` at a time of day, or, where no systemd runs for the
// user, an XDG autostart entry that reminds at each login instead. Files are
// written atomically; systemctl runs as a process with an argument list.
class ReminderSchedule
{
public:
    enum class Kind { None, Timer, Autostart };
    struct Result
    {
        Kind kind = Kind::None; // what is set up now
        QString problem;        // why the last step failed; empty when it did not
    };

    // program: what the timer starts; the running program by default.
    explicit ReminderSchedule(QString program = {});

    // "HH:MM", 00:00 to 23:59; nothing else goes into a unit file.
    static std::optional<QTime> parseTime(const QString &text);
    static QString timeText(QTime time) { return time.toString(QStringLiteral("HH:mm")); }

    static QString unitName() { return QStringLiteral("korvalin-trainer-reminder"); }
    // ~/.config/systemd/user, ~/.config/autostart (XDG_CONFIG_HOME counts).
    static QString systemdFolder();
    static QString autostartFolder();
    QString serviceFile() const { return systemdFolder() + u'/' + unitName() + QStringLiteral(".service"); }
    QString timerFile() const { return systemdFolder() + u'/' + unitName() + QStringLiteral(".timer"); }
    QString autostartFile() const { return autostartFolder() + u'/' + unitName() + QStringLiteral(".desktop"); }

    // The files' contents; empty when the program's path cannot be written
    // into them safely.
    QByteArray serviceUnit() const;
    QByteArray timerUnit(QTime time) const;
    QByteArray autostartEntry() const;

    // A systemd instance of this user answers (its private socket exists).
    static bool userSystemdRuns();
    // What the files on disk say is set up.
    Kind installed() const;

    // Sets the reminder up for `time`, replacing what was there.
    QCoro::Task<Result> install(QTime time);
    // Takes away whatever was set up: nothing of it stays.
    QCoro::Task<Result> remove();

private:
    QString execLine() const;
    // The timer, its service and the link that enables it.
    QStringList timerFiles() const;

    QString m_program;
};
