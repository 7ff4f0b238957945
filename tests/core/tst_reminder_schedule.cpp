/*
 * Checks how a daily reminder is set up for the user, from the text of a time to the files and
 * systemctl calls that result. The first tests need no session: they cover reading the time, the
 * program paths that may be written, and the text of the timer unit. The others install and remove
 * against a FakeUserSession, which holds the configuration folder and records the calls. With
 * systemd a timer and a service are expected, without it an autostart entry, and each way must
 * clear what the other left behind.
 */
#include "platform/platform.h"
#include "platform/reminder_schedule.h"
#include "support/fake_user_session.h"
#include "support/fixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A file that cannot be opened gives an empty array, so a missing file simply fails the `contains`
// checks.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These paths are relative to the session's configuration folder, as configFiles() lists them.
const QString timer = QStringLiteral("systemd/user/korvalin-trainer-reminder.timer");
const QString service = QStringLiteral("systemd/user/korvalin-trainer-reminder.service");
const QString autostart = QStringLiteral("autostart/korvalin-trainer-reminder.desktop");
} // namespace

// Keeps no state between tests: each one that installs makes its own session, so files and
// recorded calls start empty.
class TestReminderSchedule : public QObject
{
    Q_OBJECT

private slots:
    void parseTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parsed"); // empty: refused
        QTest::newRow("evening") << "18:00" << "18:00";
        QTest::newRow("midnight") << "00:00" << "00:00";
        QTest::newRow("last minute") << "23:59" << "23:59";
        QTest::newRow("half past") << "07:30" << "07:30";
        QTest::newRow("hour 24") << "24:00" << "";
        QTest::newRow("minute 60") << "18:60" << "";
        QTest::newRow("one digit") << "7:30" << "";
        QTest::newRow("seconds") << "18:00:00" << "";
        QTest::newRow("blank") << "" << "";
        QTest::newRow("space before") << " 18:00" << "";
        // The time ends up in a line of a unit file, where a line break would start another
        // directive.
        QTest::newRow("line after") << "18:00\nExecStart=/bin/sh" << "";
        QTest::newRow("letters") << "ab:cd" << "";
        // These are digits to Unicode, and QChar::isDigit accepts them, so the parser has to
        // insist on 0 to 9.
        QTest::newRow("other digits") << "١٨:٠٠" << "";
    }
    void parseTime()
    {
        QFETCH(QString, text);
        QFETCH(QString, parsed);
        const auto time = ReminderSchedule::parseTime(text);
        // An accepted time is turned back into text, so 07:30 must keep its leading zero. A
        // refused one gives a null QString, which equals the empty text in the table.
        QCOMPARE(time ? ReminderSchedule::timeText(*time) : QString(), parsed);
    }

    // Only a path that needs no escaping in either file format is written
    // into one; quoting takes care of spaces.
    void programPaths_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("written");
        QTest::newRow("installed") << "/usr/lib/korvalin-trainer/korvalin-trainer" << true;
        QTest::newRow("space and umlaut") << "/home/jürgen/Mein Kurs/korvalin-trainer" << true;
        QTest::newRow("relative") << "bin/korvalin-trainer" << false;
        // systemd replaces variables in a command line even within quotes.
        QTest::newRow("dollar") << "/home/x/$HOME/korvalin-trainer" << false;
        // The percent sign starts a placeholder in unit files and in desktop entries alike.
        QTest::newRow("percent") << "/home/x/%h/korvalin-trainer" << false;
        QTest::newRow("quote") << "/home/x/\"/korvalin-trainer" << false;
        QTest::newRow("backslash") << "/home/x\\y/korvalin-trainer" << false;
        // The path would end at the line break, and the rest would count as a directive of its
        // own.
        QTest::newRow("new line") << "/tmp/x\nExecStartPre=/bin/rm/korvalin-trainer" << false;
    }
    void programPaths()
    {
        QFETCH(QString, program);
        QFETCH(bool, written);
        ReminderSchedule schedule(program);
        const QByteArray exec = "\"" + program.toUtf8() + "\" --remind\n";
        // The line break in front makes the match start at a line's beginning, for example
        // ExecStart="/usr/lib/korvalin-trainer/korvalin-trainer" --remind.
        QCOMPARE(schedule.serviceUnit().contains("\nExecStart=" + exec), written);
        QCOMPARE(schedule.autostartEntry().contains("\nExec=" + exec), written);
        // A refused path empties the timer unit too, so there is no timer without a service to
        // start.
        QCOMPARE(schedule.timerUnit(QTime(18, 0)).isEmpty(), !written);
        if (written)
            return;
        // Only refused paths get here. Although systemd is present, the install must report a
        // problem and write nothing.
        FakeUserSession session(true);
        const ReminderSchedule::Result result = Fixture::await(schedule.install(QTime(18, 0)));
        QCOMPARE(result.kind, ReminderSchedule::Kind::None);
        QVERIFY(!result.problem.isEmpty());
        QCOMPARE(session.configFiles(), QStringList());
    }

    void timerUnit()
    {
        const QByteArray unit = ReminderSchedule(QStringLiteral("/bin/true")).timerUnit(QTime(7, 30));
        QVERIFY(unit.contains("\nOnCalendar=*-*-* 07:30:00\n"));
        // With this systemd catches up on a reminder missed while the computer was off.
        QVERIFY(unit.contains("\nPersistent=true\n"));
        QVERIFY(unit.contains("\nUnit=korvalin-trainer-reminder.service\n"));
        QVERIFY(unit.contains("\nWantedBy=timers.target\n"));
    }

    // systemd itself reads both units as we write them, at several times.
    void unitsPassSystemdVerify()
    {
        const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (analyze.isEmpty())
            QSKIP("systemd-analyze is not installed (package systemd)");
        for (const QTime time : {QTime(0, 0), QTime(18, 0), QTime(23, 30)}) {
            FakeUserSession session(false);
            // The program has to exist, because systemd-analyze also checks that the command can
            // be run.
            ReminderSchedule schedule(QStringLiteral("/bin/true"));
            for (const auto &[file, bytes] : {std::pair{schedule.timerFile(), schedule.timerUnit(time)},
                                              std::pair{schedule.serviceFile(), schedule.serviceUnit()}})
                Platform::writeFileAtomically(file, bytes);
            QProcess verify;
            // Warnings go to the error channel. Merged, they reach `output`, where any text fails
            // the test even if the exit code is 0.
            verify.setProcessChannelMode(QProcess::MergedChannels);
            // Both files are named, so that the service the timer refers to is found.
            verify.start(analyze, {QStringLiteral("verify"), QStringLiteral("--user"), schedule.timerFile(),
                                   schedule.serviceFile()});
            QVERIFY(verify.waitForFinished(30000));
            const QByteArray output = verify.readAll();
            QVERIFY2(verify.exitCode() == 0 && output.trimmed().isEmpty(), output.constData());
        }
    }

    void timerWithSystemd()
    {
        FakeUserSession session(true);
        ReminderSchedule schedule(QStringLiteral("/bin/true"));
        // Left over from a login without systemd: it would remind twice.
        Platform::writeFileAtomically(schedule.autostartFile(), schedule.autostartEntry());

        ReminderSchedule::Result result = Fixture::await(schedule.install(QTime(18, 0)));
        QCOMPARE(result.problem, QString());
        QCOMPARE(result.kind, ReminderSchedule::Kind::Timer);
        QCOMPARE(schedule.installed(), ReminderSchedule::Kind::Timer);
        // The list is exact, so the autostart entry written above must be gone.
        QCOMPARE(session.configFiles(), QStringList({service, timer}));
        // systemd has to read the new units before it can enable one. Restart rather than start
        // makes a timer that already runs take over a changed time.
        QCOMPARE(session.calls(), QStringList({"--user daemon-reload", "--user enable korvalin-trainer-reminder.timer",
                                               "--user restart korvalin-trainer-reminder.timer"}));

        // Another time replaces the one before.
        result = Fixture::await(schedule.install(QTime(6, 30)));
        QCOMPARE(result.kind, ReminderSchedule::Kind::Timer);
        QVERIFY(contents(session.configHome() + u'/' + timer).contains("OnCalendar=*-*-* 06:30:00"));

        result = Fixture::await(schedule.remove());
        QCOMPARE(result.problem, QString());
        QCOMPARE(result.kind, ReminderSchedule::Kind::None);
        QCOMPARE(session.configFiles(), QStringList());
        // Two installs made three calls each, so remove's calls begin at index 6. `--now` also
        // stops the running timer, and the reload lets systemd drop the removed units.
        QCOMPARE(session.calls().mid(6), QStringList({"--user disable --now korvalin-trainer-reminder.timer",
                                                      "--user daemon-reload"}));
    }

    // A step systemctl refuses leaves nothing half set up, and says why.
    void systemctlFails()
    {
        FakeUserSession session(true);
        // The reload comes before `enable`, so the install fails midway and has to take back what
        // it did.
        session.failVerb(QStringLiteral("enable"));
        ReminderSchedule schedule(QStringLiteral("/bin/true"));
        const ReminderSchedule::Result result = Fixture::await(schedule.install(QTime(18, 0)));
        QCOMPARE(result.kind, ReminderSchedule::Kind::None);
        QVERIFY2(result.problem.contains(QStringLiteral("Access denied")), qPrintable(result.problem));
        QCOMPARE(session.configFiles(), QStringList());
    }

    void autostartWithoutSystemd()
    {
        FakeUserSession session(false);
        ReminderSchedule schedule(QStringLiteral("/bin/true"));
        // A timer from a session that had systemd goes, with its enabling link.
        Platform::writeFileAtomically(schedule.timerFile(), schedule.timerUnit(QTime(18, 0)));
        Platform::writeFileAtomically(schedule.serviceFile(), schedule.serviceUnit());
        // systemctl enable puts its link into this folder. Without systemctl the link has to be
        // deleted as a file.
        const QString wants = ReminderSchedule::systemdFolder() + QStringLiteral("/timers.target.wants");
        QVERIFY(QDir().mkpath(wants));
        QVERIFY(QFile::link(schedule.timerFile(), wants + QStringLiteral("/korvalin-trainer-reminder.timer")));

        ReminderSchedule::Result result = Fixture::await(schedule.install(QTime(18, 0)));
        QCOMPARE(result.kind, ReminderSchedule::Kind::Autostart);
        QCOMPARE(schedule.installed(), ReminderSchedule::Kind::Autostart);
        // The exact list shows that the timer, the service and the link are gone.
        QCOMPARE(session.configFiles(), QStringList{autostart});
        QVERIFY(contents(session.configHome() + u'/' + autostart).contains("\nExec=\"/bin/true\" --remind\n"));
        // Not even the clearing of the old timer may call systemctl here.
        QCOMPARE(session.calls(), QStringList());

        result = Fixture::await(schedule.remove());
        QCOMPARE(result.kind, ReminderSchedule::Kind::None);
        QCOMPARE(session.configFiles(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestReminderSchedule)
#include "tst_reminder_schedule.moc"
