// The learner's record across processes: a writer killed with SIGKILL at
// random moments never leaves a damaged file nor loses a result it had
// reported as written; two writers at once both finish; a load killed at
// random moments leaves all of it or nothing; a copy saved while another
// instance writes is whole; a write-protected record, seen by a user whom its
// modes stop, is read and left as it is.
#include "support/record_files.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using namespace RecordFiles;

namespace {
// Fewer rounds under the sanitizers, where every start of the writer costs
// about ten times as much.
#if defined(__SANITIZE_ADDRESS__)
constexpr int killRounds = 40;
#else
// Each round starts and kills one writer.
constexpr int killRounds = 300;
#endif
// One more loader runs than this says, because round -1 is left to finish and only measures the
// time.
constexpr int loadKillRounds = 20;

// The helper program is expected in the same folder as this test's executable.
QString writerProgram() { return QCoreApplication::applicationDirPath() + QStringLiteral("/korvalin-record-writer"); }

// File modes stop everyone but root: as root, the writer runs as "nobody".
QProcess *startAsLearner(QProcess &process, const QStringList &arguments)
{
    // setpriv changes user and group, drops the supplementary groups and then runs the writer with
    // the same arguments, so output and exit code are still the writer's. Without this, root would
    // write straight through the read-only modes and the protected rows would test nothing.
    if (geteuid() == 0)
        process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                             QStringLiteral("--clear-groups"), writerProgram()}
                                                     + arguments);
    else
        process.start(writerProgram(), arguments);
    return &process;
}

// What a writer claimed on its standard output to have stored. The tests hold the database to
// these claims.
struct Acknowledged
{
    QList<int> answers;
    // -1 means that no pair of cards was reported; 0 is already a valid number.
    int lastCards = -1;
};

// A line "a 12" adds answer 12 and "c 7" sets the last pair of cards to 7, a later c line
// replacing an earlier one. Other lines are ignored.
Acknowledged parse(const QByteArray &output)
{
    Acknowledged acks;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("a "))
            acks.answers.append(line.mid(2).toInt());
        else if (line.startsWith("c "))
            acks.lastCards = line.mid(2).toInt();
    }
    return acks;
}
} // namespace

// The tests share one temporary folder but keep to subfolders of their own, so no record is
// touched by two of them.
class TestRecordProcesses : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void killedAtRandomMomentsLosesNothingWritten()
    {
        // All rounds use this one file, so each new writer has to open what the previous kill left
        // behind, and damage from an early round would still be there at the end.
        const QString path = dir.filePath(QStringLiteral("kill/Lernstand.db"));
        // The fixed seed repeats the same delays in every run, though the exact point of the kill
        // still depends on how the processes are scheduled.
        QRandomGenerator random(20261215);
        qint64 acknowledgedInAll = 0;
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < killRounds; ++round) {
            // Marks the rows of this round by their letter column, so they can be told from those
            // of earlier rounds in the same file.
            const QString tag = QStringLiteral("k%1").arg(round);
            QProcess writer;
            // The last argument is the number of answers to write; with 0 the writer goes on until
            // it is killed.
            writer.start(writerProgram(), {path, tag, QStringLiteral("0")});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            // Kill only once it writes, at a random moment within its next ~15 ms.
            QVERIFY(writer.waitForReadyRead(10000));
            // Waits between 0 and 14999 microseconds.
            QThread::usleep(random.bounded(15000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            // Makes sure that the kill ended the writer. One that had stopped by itself would not
            // have been interrupted at all.
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            // Read only after the process has ended, so every acknowledgement that reached the
            // pipe before the kill is counted.
            const Acknowledged acks = parse(writer.readAllStandardOutput());
            QVERIFY2(writer.readAllStandardError().isEmpty(), "the writer raised a notice");
            QVERIFY(!acks.answers.isEmpty());
            acknowledgedInAll += acks.answers.size();

            auto file = openDirect(path);
            QSet<int> stored;
            for (const QVariantList &row : file->execute(
                     QStringLiteral("SELECT asked_aspect FROM answers WHERE letter = ?"), {tag}).rows)
                stored.insert(row.value(0).toInt());
            // Checked in one direction only. The kill can fall between storing an answer and
            // reporting it, so the file may hold more than was acknowledged, but never less.
            for (int i : acks.answers)
                QVERIFY2(stored.contains(i), qPrintable(QStringLiteral("round %1 lost answer %2").arg(round).arg(i)));
            // Both cards of a save, or neither; at least the last acknowledged pair.
            const ResultRows cards = file->execute(
                QStringLiteral("SELECT aspect, last_asked, compartment FROM card_box WHERE letter = ? ORDER BY aspect"),
                {tag});
            // A writer killed before its first pair of cards has neither reported nor stored one,
            // and then there is nothing to compare.
            if (acks.lastCards >= 0 || !cards.rows.isEmpty()) {
                QCOMPARE(cards.rows.size(), 2);
                // Dropping the aspect leaves last_asked and compartment, which must be the same in
                // both rows. A difference would mean that only half of a save had arrived.
                QCOMPARE(cards.rows.at(0).mid(1), cards.rows.at(1).mid(1));
                // After an acknowledged 7, a stored 7 or 8 is fine, since 8 may have been written
                // but not yet reported; a 6 would be a lost save.
                QVERIFY(cards.rows.at(0).value(1).toInt() >= acks.lastCards);
            }
            // With 300 rounds this checks rounds 0, 25 and so on to 275, and then the last one,
            // 299: 13 checks instead of 300.
            if (round % 25 == 0 || round == killRounds - 1)
                QCOMPARE(integrity(path), QStringLiteral("ok"));
        }
        QCOMPARE(integrity(path), QStringLiteral("ok"));
        // No round found the file damaged (it would have been set aside, and
        // everything earlier gone with it).
        QVERIFY(count(path, QStringLiteral("answers")) >= acknowledgedInAll);
        // Looks for a set-aside file by its name, beside the record.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*beschaedigt*")}), QStringList());
        qInfo("%d kills, %lld results acknowledged, %lld ms", killRounds, acknowledgedInAll, clock.elapsed());
    }

    void twoWritersAtOnceBothFinish()
    {
        const QString path = dir.filePath(QStringLiteral("two/Lernstand.db"));
        const int each = 300;
        QProcess first, second;
        // Both are started before either is waited for, so that their writing can overlap on the
        // same file.
        first.start(writerProgram(), {path, QStringLiteral("first"), QString::number(each)});
        second.start(writerProgram(), {path, QStringLiteral("second"), QString::number(each)});
        for (QProcess *p : {&first, &second}) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
            QCOMPARE(p->readAllStandardError(), QByteArray());
            // Each writer must have reported all 300 answers; the counts below then confirm that
            // the file holds exactly as many for each tag.
            QCOMPARE(parse(p->readAllStandardOutput()).answers.size(), each);
        }
        // The helper's second argument can carry a WHERE clause after the table name.
        QCOMPARE(count(path, QStringLiteral("answers WHERE letter = 'first'")), each);
        QCOMPARE(count(path, QStringLiteral("answers WHERE letter = 'second'")), each);
        QCOMPARE(integrity(path), QStringLiteral("ok"));
    }

    // A record is writable only if both the file and its folder are. SQLite creates its journal
    // files beside the database, so a read-only folder is enough to prevent saving, as the last
    // row shows.
    void writeProtectedRecordIsReadAndKept_data()
    {
        QTest::addColumn<QFileDevice::Permissions>("fileMode");
        QTest::addColumn<QFileDevice::Permissions>("folderMode");
        QTest::addColumn<bool>("writable");
        const auto r = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        const auto w = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        // The folder keeps its execute bits in all rows, because without them the file inside
        // could not even be opened for reading.
        const auto x = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        QTest::newRow("writable") << (r | w) << (r | w | x) << true;
        QTest::newRow("file read-only") << QFileDevice::Permissions(r) << (r | w | x) << false;
        QTest::newRow("file and folder read-only") << QFileDevice::Permissions(r) << (r | x) << false;
        QTest::newRow("folder read-only") << (r | w) << (r | x) << false;
    }

    void writeProtectedRecordIsReadAndKept()
    {
        QFETCH(QFileDevice::Permissions, fileMode);
        QFETCH(QFileDevice::Permissions, folderMode);
        QFETCH(bool, writable);
        const QString folder = dir.filePath(QStringLiteral("protected-") + QTest::currentDataTag());
        const QString path = folder + QStringLiteral("/Lernstand.db");
        {
            // The inner block ends the record's life before the digest is taken and the modes are
            // changed, so this process no longer holds it when the other one looks.
            LearnerRecord record(path);
            const QDateTime at = QDateTime::currentDateTime();
            await(record.saveCards({{QStringLiteral("א"), QStringLiteral("zahl"), 3, at, at},
                                    {QStringLiteral("ב"), QStringLiteral("bedeutung"), 2, at, at}}));
        }
        const QByteArray before = digest(path);
        const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                          | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // QTemporaryDir creates its folder for the owner alone. The writer running as another user
        // has to be able to pass through it to reach the record.
        QVERIFY(QFile::setPermissions(dir.path(), open));
        QVERIFY(QFile::setPermissions(path, fileMode));
        QVERIFY(QFile::setPermissions(folder, folderMode));

        QProcess looker;
        startAsLearner(looker, {path, QStringLiteral("--look")});
        QVERIFY(looker.waitForFinished(30000));
        // Done before the checks, as a failing one leaves the function at once and a read-only
        // folder could then not be cleaned up.
        QVERIFY(QFile::setPermissions(folder, open | QFileDevice::WriteOther));
        const QString out = QString::fromUtf8(looker.readAllStandardOutput());
        const QString notices = QString::fromUtf8(looker.readAllStandardError());
        QCOMPARE(looker.exitCode(), 0);
        if (writable) {
            // Two cards are read, saving is possible, the reset succeeds and no card remains. The
            // file has rightly changed, so this row returns before the digest is compared.
            QCOMPARE(out, QStringLiteral("cards 2\ncanSave 1\nreset 1\ncards 0\n"));
            QCOMPARE(notices, QString());
            return;
        }
        // Read as it is, said once, and nothing pretends to be reset.
        QCOMPARE(out, QStringLiteral("cards 2\ncanSave 0\nreset 0\ncards 2\n"));
        QCOMPARE(notices.count(QStringLiteral("notice: ")), 1);
        QVERIFY2(notices.contains(QStringLiteral("kann gelesen, aber nicht gespeichert werden")), qPrintable(notices));
        QVERIFY2(notices.contains(QStringLiteral("schreibgeschützt (SQLite")), qPrintable(notices));
        // Neither the reading nor the refused reset may have altered the file.
        QCOMPARE(digest(path), before);
    }

    // Loads a saved record of 4000 answers and one unit into a small one and kills the loader at
    // varying moments. Afterwards the target must hold either its old content or the complete
    // merge.
    void aLoadKilledAtRandomMomentsIsAllOrNothing()
    {
        const QString saved = dir.filePath(QStringLiteral("load/saved.db"));
        const QString before = dir.filePath(QStringLiteral("load/before.db"));
        const int savedAnswers = 4000;
        {
            const QDateTime t(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
            LearnerRecord source(dir.filePath(QStringLiteral("load/source/Lernstand.db")));
            // The answers are not awaited one by one. The unkilled first round later confirms that
            // all 4000 reached the saved copy.
            for (int i = 0; i < savedAnswers; ++i)
                source.addAnswer({QStringLiteral("ש"), QString::number(i), QStringLiteral("zahl"), i % 2 == 0, t.addMSecs(i)});
            source.addUnitResult({QStringLiteral("/level01_01"), t, t.addSecs(60), 20, 24});
            QVERIFY(await(source.saveCopy(saved)).done());
            // The target's single answer uses another letter than the saved ones, so the two
            // origins can be counted separately after the merge.
            LearnerRecord own(before);
            await(own.addAnswer({QStringLiteral("א"), QStringLiteral("x"), QStringLiteral("zahl"), true, t}));
        }
        QRandomGenerator random(20261216);
        qint64 wholeLoadUs = 0;
        int old = 0, merged = 0;
        // Round -1 works in folder r0 and is not killed; rounds 0 to 19 use r1 to r20.
        for (int round = -1; round < loadKillRounds; ++round) {
            const QString path = dir.filePath(QStringLiteral("load/r%1/Lernstand.db").arg(round + 1));
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            // Each round starts from a fresh copy of the old record. Otherwise an earlier complete
            // merge would hide what this load did.
            QVERIFY(QFile::copy(before, path));
            QProcess loader;
            loader.start(writerProgram(), {QStringLiteral("--load"), path, saved});
            // Waiting for the loader's first output keeps its start-up time out of the measurement
            // and out of the random delay.
            QVERIFY(loader.waitForReadyRead(10000));
            QElapsedTimer clock;
            clock.start();
            if (round < 0) { // the first round is not killed: it measures a whole load
                QVERIFY(loader.waitForFinished(30000));
                wholeLoadUs = clock.nsecsElapsed() / 1000;
            } else {
                // Over the whole load and a little beyond, so that both ends are seen.
                QThread::usleep(random.bounded(wholeLoadUs * 3 / 2));
                loader.kill();
                QVERIFY(loader.waitForFinished(10000));
            }
            // The loader prints this once the load has succeeded; a killed one may not get that
            // far.
            const bool acknowledged = loader.readAllStandardOutput().contains("loaded 0");
            QVERIFY(round >= 0 || acknowledged);

            const qint64 answers = count(path, QStringLiteral("answers WHERE letter = 'ש'"));
            const qint64 units = count(path, QStringLiteral("unit_results"));
            // Two outcomes are allowed: nothing loaded and nothing acknowledged, or all 4000
            // answers with their unit. A full merge without an acknowledgement is valid too,
            // because the kill can fall just after the data is stored.
            QVERIFY2((answers == 0 && units == 0 && !acknowledged) || (answers == savedAnswers && units == 1),
                     qPrintable(QStringLiteral("round %1: %2 answers, %3 units").arg(round).arg(answers).arg(units)));
            // The learner's own answer must survive in both outcomes, and exactly once.
            QCOMPARE(count(path, QStringLiteral("answers WHERE letter = 'א'")), 1);
            QCOMPARE(integrity(path), QStringLiteral("ok"));
            (answers == 0 ? old : merged) += 1;
        }
        // The unkilled round also counted as merged, so it is taken off again to leave only the
        // kills.
        qInfo("a whole load: %lld us; %d kills left the old record, %d the merged one", wholeLoadUs, old,
              merged - 1);
    }

    // Saves ten copies while a second process keeps writing to the same record, and compares each
    // copy with what the writer had reported before it was made.
    void aCopySavedWhileAnotherInstanceWritesIsWhole()
    {
        const QString path = dir.filePath(QStringLiteral("save/Lernstand.db"));
        QProcess writer;
        writer.start(writerProgram(), {path, QStringLiteral("w"), QStringLiteral("0")});
        QVERIFY(writer.waitForReadyRead(10000));
        LearnerRecord record(path);
        // Collects all output so far and is parsed anew each time, so a line split between two
        // reads is put together again.
        QByteArray output;
        qint64 previous = 0;
        for (int i = 0; i < 10; ++i) {
            QThread::msleep(30);
            output += writer.readAllStandardOutput();
            // Must be taken before the copy starts: whatever was acknowledged by then has to be in
            // the copy, while later answers may or may not be.
            const qint64 acknowledged = parse(output).answers.size();
            const QString copy = dir.filePath(QStringLiteral("save/copy-%1.db").arg(i));
            const RecordTransfer result = await(record.saveCopy(copy));
            QVERIFY2(result.done(), qPrintable(result.problem));
            QCOMPARE(integrity(copy), QStringLiteral("ok"));
            QCOMPARE(userVersion(copy), recordSchemaVersion());
            const qint64 answers = count(copy, QStringLiteral("answers"));
            QVERIFY(answers >= acknowledged);
            // Answers are only added, so a later copy can never hold fewer than the one before.
            QVERIFY(answers >= previous);
            QVERIFY(count(copy, QStringLiteral("card_box")) % 2 == 0); // a pair of cards whole or not at all
            previous = answers;
        }
        QCOMPARE(writer.state(), QProcess::Running); // it wrote all along
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        QVERIFY(writer.readAllStandardError().isEmpty());
        // Rules out that the comparisons above passed merely because every copy was empty.
        QVERIFY(previous > 0);
    }
};

QTEST_GUILESS_MAIN(TestRecordProcesses)
#include "tst_record_processes.moc"
