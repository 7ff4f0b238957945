// `korvalin-trainer --remind` as the timer starts it, on the private session
// bus this test runs in (dbus-run-session), with our notification server.
#include "platform/platform.h"
#include "record/learner_record.h"
#include "resources/sqlite_api.h"
#include "resources/sqlite_file.h"
#include "support/fixture.h"
#include "startup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>

// Folders of this clone and build, from the build.
extern const char KORVALIN_TRAINER[];
extern const char KORVALIN_NOTIFICATION_SERVER[];

namespace {
const QString trainer = QString::fromUtf8(KORVALIN_TRAINER);

// What one reminder process left behind. The exit code means something only when finished is true;
// otherwise the process was killed.
struct Run
{
    int exitCode = -1;
    bool finished = false;
    qint64 ms = 0;
    QString output;
};

// A file that cannot be opened gives an empty array, while an empty file gives a real 32-byte
// hash. A record created where none was before therefore shows up as a difference.
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Twelve cards of the box, each due by the given offset in days from today;
// answers yesterday, and also today when `practisedToday`.
void writeRecord(const QString &path, int dueInDays, bool practisedToday)
{
    // Read once, so that all cards and answers refer to the same day. The due times are midnights:
    // -1 gives the start of yesterday, 3 the start of the day in three days.
    const QDateTime now = QDateTime::currentDateTime();
    LearnerRecord record(path);
    QList<CardBoxCard> cards;
    // Twelve letters make twelve cards, the number the expected texts name; a change here must be
    // made there too.
    const QString letters = QStringLiteral("אבגדהוזחטיכל");
    for (int i = 0; i < letters.size(); ++i)
        cards.append({letters.mid(i, 1), QStringLiteral("bedeutung"), 1, now.addDays(-1),
                      now.date().addDays(dueInDays).startOfDay()});
    Fixture::await(record.saveCards(cards));
    Fixture::await(record.addAnswer({QStringLiteral("א"), QStringLiteral("hebr_buchstabe"), QStringLiteral("bedeutung"),
                                     true, now.addDays(-1)}));
    // The cards keep their due dates, so with -1 this answer is the only difference between a
    // record that calls for a reminder and one that does not.
    if (practisedToday)
        Fixture::await(record.addAnswer({QStringLiteral("ב"), QStringLiteral("hebr_buchstabe"),
                                         QStringLiteral("bedeutung"), true, now}));
    // Closed before the tests hash the file or another process reads it.
    record.close();
}
} // namespace

// Each test writes a record into a temporary data folder, starts the notification server if it
// needs one, runs the reminder to its end with remind() and then looks at its output, the received
// notifications or the files. cleanup() stops the server and removes the record's folder after
// every row, so no row sees another's state.
class TestReminderProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // Set once in initTestCase(). remind() hands the child the same XDG_DATA_HOME, so test and
    // child must arrive at the same file.
    QString m_recordPath;
    // Null while no server runs; received() and cleanup() rely on that.
    QProcess *m_server = nullptr;

    void startServer(const QString &then)
    {
        m_server = new QProcess(this);
        m_server->start(QString::fromUtf8(KORVALIN_NOTIFICATION_SERVER), {then});
        // The server prints "ready" only once it owns the bus name, so a reminder started
        // afterwards can find it. Reading the line here also keeps it out of what received()
        // parses.
        QVERIFY(m_server->waitForReadyRead(10000));
        QCOMPARE(m_server->readLine().trimmed(), QByteArray("ready"));
    }

    QList<QJsonObject> received()
    {
        QList<QJsonObject> list;
        if (!m_server)
            return list;
        // The result is ignored: where no notification is expected, the wait simply runs out after
        // 200 ms.
        m_server->waitForReadyRead(200);
        // Reading empties the buffer, so a second call returns only later notifications. The split
        // leaves an empty piece after the last newline, which is skipped.
        for (const QByteArray &line : m_server->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                list.append(QJsonDocument::fromJson(line).object());
        return list;
    }

    // The reminder is given five seconds; it must have ended by then.
    Run remind(const QProcessEnvironment &extra = {})
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        // Inserted last, so that a test's values replace inherited ones, such as the address of
        // the bus.
        env.insert(extra);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(trainer, {QStringLiteral("--remind")});
        Run run;
        run.finished = process.waitForFinished(5000);
        run.ms = clock.elapsed();
        // A reminder that hangs is killed so that the test run can go on; finished stays false and
        // ms keeps the time before the kill.
        if (!run.finished) {
            process.kill();
            process.waitForFinished();
        }
        run.exitCode = process.exitCode();
        run.output = QString::fromUtf8(process.readAll());
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run under dbus-run-session");
        prepareSqliteLoading();
        Platform::nameApplication();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        // Asked for only after the application is named and XDG_DATA_HOME is set, so that the path
        // lies in the temporary folder and not in the user's own data.
        m_recordPath = LearnerRecord::defaultPath();
    }

    void cleanup()
    {
        if (m_server) {
            m_server->kill();
            m_server->waitForFinished();
            delete m_server;
            // Without the reset, a following test that starts no server would reach a deleted
            // process here.
            m_server = nullptr;
        }
        QDir(QFileInfo(m_recordPath).absolutePath()).removeRecursively();
    }

    void remindsOnlyWhenDue_data()
    {
        QTest::addColumn<QString>("record"); // how the record is made
        QTest::addColumn<int>("notifications");
        QTest::addColumn<QString>("log");
        QTest::newRow("twelve due") << "due" << 1 << "Heute sind 12 Karten fällig";
        QTest::newRow("none due") << "later" << 0 << "keine Karte fällig";
        QTest::newRow("practised today") << "practised" << 0 << "heute schon geübt";
        QTest::newRow("no record") << "none" << 0 << "noch kein Lernstand";
        QTest::newRow("damaged record") << "damaged" << 0 << "beschädigt";
        QTest::newRow("newer record") << "newer" << 0 << "Version 99";
    }
    void remindsOnlyWhenDue()
    {
        QFETCH(QString, record);
        QFETCH(int, notifications);
        QFETCH(QString, log);
        // Only "later" puts the due date ahead. "newer" is a record with due cards, so its version
        // alone must hold the reminder back.
        if (record == QLatin1String("due") || record == QLatin1String("later") || record == QLatin1String("practised")
            || record == QLatin1String("newer"))
            writeRecord(m_recordPath, record == QLatin1String("later") ? 3 : -1, record == QLatin1String("practised"));
        // The file object is a temporary that ends with this statement, before the hash is taken.
        if (record == QLatin1String("newer"))
            SqliteFile(m_recordPath, SQLITE_OPEN_READWRITE, QStringLiteral("test")).execute(QStringLiteral("PRAGMA user_version = 99"));
        if (record == QLatin1String("damaged")) {
            // No LearnerRecord has made the folder in this case, and cleanup() removed it after
            // the row before.
            QDir().mkpath(QFileInfo(m_recordPath).absolutePath());
            // The 15 characters look like an SQLite header, but the 16th byte, which must be zero,
            // is 0x5a like the rest.
            Platform::writeFileAtomically(m_recordPath, QByteArray("SQLite format 3") + QByteArray(8192, '\x5a'));
        }
        // Taken after the record is prepared and before the reminder starts, so that any
        // difference comes from the reminder. Without a record, hash and list are empty both
        // times.
        const QByteArray before = hashOf(m_recordPath);
        const QStringList filesBefore = QDir(QFileInfo(m_recordPath).absolutePath()).entryList(QDir::Files);
        startServer(QStringLiteral("close"));

        const Run run = remind();
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains(log), qPrintable(run.output));
        const QList<QJsonObject> got = received();
        QCOMPARE(got.size(), notifications);
        if (notifications == 1) {
            QCOMPARE(got[0]["app"].toString(), QStringLiteral("Korvalin Trainer"));
            QCOMPARE(got[0]["summary"].toString(), QStringLiteral("Heute sind 12 Karten fällig"));
            // D-Bus passes actions as one flat list, key and label in turn.
            QCOMPARE(got[0]["actions"].toArray().toVariantList(),
                     QVariantList({QStringLiteral("jetzt-ueben"), QStringLiteral("Jetzt üben")}));
            QCOMPARE(got[0]["desktopEntry"].toString(), QStringLiteral(KORVALIN_APP_ID));
        }
        // Read, never written: not migrated, kept aside or created.
        QCOMPARE(hashOf(m_recordPath), before);
        // A reader of a WAL file may leave its index, and an empty log, beside it.
        const QDir folder(QFileInfo(m_recordPath).absolutePath());
        QStringList filesAfter = folder.entryList(QDir::Files);
        filesAfter.removeAll(QStringLiteral("Lernstand.db-shm"));
        // The size is also 0 for a missing file, and then there is nothing to remove. A log with
        // content stays in the list and fails the comparison, since it would mean a write.
        if (QFileInfo(folder.filePath(QStringLiteral("Lernstand.db-wal"))).size() == 0)
            filesAfter.removeAll(QStringLiteral("Lernstand.db-wal"));
        QVERIFY2(filesAfter == filesBefore, qPrintable(filesAfter.join(u' ')));
    }

    // Nobody to show it, or no bus at all: it ends quietly all the same.
    void withoutNotificationService_data()
    {
        QTest::addColumn<QString>("bus");
        // An empty value leaves the inherited bus address in place; that bus is reachable, but
        // this test starts no server on it.
        QTest::newRow("no server on the bus") << QString();
        QTest::newRow("no bus") << QStringLiteral("unix:path=/nonexistent/bus");
    }
    void withoutNotificationService()
    {
        QFETCH(QString, bus);
        writeRecord(m_recordPath, -1, false);
        QProcessEnvironment extra;
        if (!bus.isEmpty())
            extra.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus);
        const Run run = remind(extra);
        QVERIFY2(run.finished, qPrintable(QStringLiteral("still running after %1 ms").arg(run.ms)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains(QStringLiteral("keine Benachrichtigung möglich")), qPrintable(run.output));
        // trimmed() drops the final newline, so one line counts 0. Both output channels are
        // merged, so a stray warning on stderr would fail here too.
        QCOMPARE(run.output.trimmed().count(u'\n'), 0); // one line
    }

    // "Jetzt üben" starts the program on today's round.
    void actionStartsTodaysRound()
    {
        writeRecord(m_recordPath, -1, false);
        // The server reports the action 50 ms after the notification arrives, so the reminder must
        // still be waiting for it then.
        startServer(QStringLiteral("act:jetzt-ueben"));
        // A new random value for each run, so that a process left from an earlier run is not taken
        // for this one.
        const QByteArray mark = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("KORVALIN_TEST_MARK"), QString::fromLatin1(mark));
        const Run run = remind(extra);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        QCOMPARE(received().size(), 1);

        // The started program is found by the mark it inherited.
        pid_t started = 0;
        QStringList arguments;
        // Evaluated again until it is true or five seconds pass, since the program may not have
        // reached its own command line on the first look through /proc.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
                // Names that are not numbers give 0 and are skipped, as are processes whose
                // environment may not be read. Entries are separated by zero bytes, so the mark
                // must match a whole entry.
                if (!pid.toInt() || !environ.open(QIODevice::ReadOnly)
                    || !environ.readAll().split('\0').contains("KORVALIN_TEST_MARK=" + mark))
                    continue;
                QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
                cmdline.open(QIODevice::ReadOnly);
                // Emptied for each candidate, or the arguments of several processes would run
                // together.
                arguments.clear();
                for (const QByteArray &a : cmdline.readAll().split('\0'))
                    if (!a.isEmpty())
                        arguments.append(QString::fromLocal8Bit(a));
                // Stop at the started program: what it starts inherits the mark
                // and would replace the arguments read here.
                if (arguments.contains(QStringLiteral("--today"))) {
                    started = pid.toInt();
                    break;
                }
            }
            return started != 0;
        }()), 5000);
        // Only the file name is compared, since the program may be started by its full path; after
        // it, "--today" must be the sole argument.
        QCOMPARE(QFileInfo(arguments.value(0)).fileName(), QStringLiteral("korvalin-trainer"));
        QCOMPARE(arguments.mid(1), QStringList{QStringLiteral("--today")});
        ::kill(started, SIGKILL);
    }
};

QTEST_GUILESS_MAIN(TestReminderProcess)
#include "tst_reminder_process.moc"
