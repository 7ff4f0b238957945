// The learner's record: what it keeps and returns, its schema steps, and how
// it keeps going when the file is damaged, newer, or cannot be written.
#include "support/record_files.h"

#include "record/record_file.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <csignal>

using namespace RecordFiles;

namespace {
// Exercises LearnerRecord on real SQLite files in a temporary folder, from plain storing and
// reading to damage, a newer schema and a full disk. Each test takes a path of its own, queues
// operations on a record and waits with await, which also lets the operations queued earlier
// finish. Once the record is closed, helpers such as count, integrity and userVersion look at the
// file itself, so these checks do not rest on the record's own answers. Times come from at and
// fixedNow, which keeps orderings and file names the same on each run.
const QDateTime fixedNow(QDate(2026, 12, 15), QTime(9, 30, 0));

// The minute has to lie between 0 and 59, as QTime rejects anything else. UTC keeps the values
// independent of the machine's time zone.
QDateTime at(int minute) { return QDateTime(QDate(2026, 12, 1), QTime(10, minute), Qt::UTC); }

// Both aspects are fixed, so answers made here differ only in letter, correctness and minute. A
// tally by letter and aspects therefore comes down to one entry per letter.
AnswerEvent answer(const QString &letter, bool correct, int minute = 0)
{
    return {letter, QStringLiteral("hebr_buchstabe"), QStringLiteral("zahl"), correct, at(minute)};
}

QList<LearnerRecord::Notice> kinds(const LearnerRecord &record)
{
    QList<LearnerRecord::Notice> list;
    for (const auto &n : record.notices())
        list.append(n.kind);
    return list;
}

// A record with some hundred answers, written and closed as the program does.
void writeRecordWithAnswers(const QString &path, int answers)
{
    LearnerRecord record(path);
    // The answers are queued without waiting; as operations run in the order of their calls, the
    // awaited ones below return only after the answers have had their turn. The modulo keeps the
    // minute valid: answer 60 gets minute 0 again.
    for (int i = 0; i < answers; ++i)
        record.addAnswer(answer(QStringLiteral("א"), i % 3 == 0, i % 60));
    await(record.addUnitResult({QStringLiteral("/level01_01"), at(0), at(5), 40, 48}));
    await(record.setSetting(RecordSettings::cardsPerRound, 35));
}

// Opening with ReadWrite keeps the bytes outside the written range and creates a missing file, but
// not a missing folder. With truncate set, offset is the new length and bytes is ignored. A failed
// check returns from this helper only; the calling test runs on, already marked as failed.
void writeBytes(const QString &path, qint64 offset, const QByteArray &bytes, bool truncate = false)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    if (truncate) {
        QVERIFY(f.resize(offset));
        return;
    }
    QVERIFY(f.seek(offset));
    QCOMPARE(f.write(bytes), bytes.size());
}
} // namespace

// Qt Test runs the private slots one after another on a single object, so dir and n are shared by
// the tests.
class TestLearnerRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    int n = 0;
    // The counter goes up before use, so the paths are r1/Lernstand.db, r2/Lernstand.db and so on.
    // The subfolder is not created here: a record makes it on opening, while a test that writes
    // the file by hand has to call mkpath first.
    QString freshPath() { return dir.filePath(QStringLiteral("r%1/Lernstand.db").arg(++n)); }

private slots:
    // The writes are queued without waiting, and the first awaited read already sees them because
    // operations keep their order. Several kinds get competing entries, so the reads show which
    // one counts.
    void keepsAndReturnsEveryKindOfResult()
    {
        const QString path = freshPath();
        LearnerRecord record(path);
        QVERIFY(!QFile::exists(path)); // opened by the first operation, not before

        // The scores for this route are 30, 46 and 46 of 48: the best is 46, reached at minutes 14
        // and 24, and minute 24 has to win.
        record.addUnitResult({QStringLiteral("/level01_02"), at(0), at(4), 30, 48});
        record.addUnitResult({QStringLiteral("/level01_02"), at(10), at(14), 46, 48});
        record.addUnitResult({QStringLiteral("/level01_02"), at(20), at(24), 46, 48});
        record.addUnitResult({QStringLiteral("/level01_01"), at(30), at(34), 12, 24});
        record.addPuzzleResult({QStringLiteral("ב"), 3, at(1)});
        record.addPuzzleResult({QStringLiteral("ב"), 1, at(2)});
        record.addPuzzleResult({QStringLiteral("א"), 0, at(3)});
        // Wrong answers come to one for א, two for ב and none for ג, so ג must be missing from the
        // weakest letters although up to five are asked for.
        record.addAnswer(answer(QStringLiteral("א"), false));
        record.addAnswer(answer(QStringLiteral("ב"), false));
        record.addAnswer(answer(QStringLiteral("ב"), false));
        record.addAnswer(answer(QStringLiteral("ג"), true));
        record.addAnswer(answer(QStringLiteral("ג"), true, 7));
        record.saveCards({{QStringLiteral("א"), QStringLiteral("zahl"), 1, {}, {}},
                          {QStringLiteral("ב"), QStringLiteral("zahl"), 2, at(1), at(2)}});
        // This call names only א: its card moves from compartment 1 to 3, and the ב card from the
        // first call has to stay.
        record.saveCards({{QStringLiteral("א"), QStringLiteral("zahl"), 3, at(5), at(6)}});
        record.addExam({at(1), 20, 30, 3, QJsonArray{QStringLiteral("א")}});
        record.addExam({at(2), 28, 30, 1, {}});
        record.setSetting(RecordSettings::cardsPerRound, 10);
        record.setSetting(RecordSettings::cardsPerRound, 30);
        record.setSetting(RecordSettings::examLastDraw, QStringLiteral("[\"א\"]"));

        const QList<UnitResult> best = await(record.bestUnitResults());
        QCOMPARE(best.size(), 2);
        QCOMPARE(best.at(0).route, QStringLiteral("/level01_01"));
        QCOMPARE(best.at(1).correct, 46);
        QCOMPARE(best.at(1).finishedAt, at(24)); // the latest of two equal bests
        const QList<PuzzleResult> puzzles = await(record.solvedPuzzles());
        QCOMPARE(puzzles.size(), 2);
        QCOMPARE(puzzles.at(1).letter, QStringLiteral("ב"));
        QCOMPARE(puzzles.at(1).wrongDrops, 1);
        const auto weakest = await(record.weakestLetters(5));
        QCOMPARE(weakest, (QList<QPair<QString, int>>{{QStringLiteral("ב"), 2}, {QStringLiteral("א"), 1}}));
        QCOMPARE(await(record.weakestLetters(1)).size(), 1);
        // From a moment on, that moment included; counted by letter and aspects.
        const QList<AnswerEvent> since = await(record.answersSince(at(7)));
        QCOMPARE(since.size(), 1);
        QCOMPARE(since.at(0).letter, QStringLiteral("ג"));
        QCOMPARE(since.at(0).at, at(7));
        QCOMPARE(await(record.answersSince(at(0))).size(), 5);
        const QList<AnswerTally> tallies = await(record.answerTallies());
        QCOMPARE(tallies.size(), 3);
        QCOMPARE(tallies.at(2).letter, QStringLiteral("ג"));
        QCOMPARE(tallies.at(2).right, 2);
        QCOMPARE(tallies.at(2).wrong, 0);
        QCOMPARE(tallies.at(1).wrong, 2);
        const QList<CardBoxCard> cards = await(record.cardBox());
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards.at(0).compartment, 3);
        QCOMPARE(cards.at(0).due, at(6));
        QVERIFY(!(await(record.cardBox())).at(1).lastAsked.isNull());
        const QList<ExamResult> exams = await(record.lastExams(5));
        QCOMPARE(exams.size(), 2);
        QCOMPARE(exams.at(0).grade, 1);
        QCOMPARE(exams.at(1).mistakes, QJsonArray{QStringLiteral("א")});
        QCOMPARE(await(record.setting(QStringLiteral("karten_pro_runde"), QStringLiteral("20"))),
                 QStringLiteral("30"));
        QCOMPARE(await(record.setting(QStringLiteral("unbekannt"), QStringLiteral("x"))), QStringLiteral("x"));

        // One transaction forgets what was learned and the settings bound to it.
        QVERIFY(await(record.reset()));
        QVERIFY(await(record.bestUnitResults()).isEmpty());
        QVERIFY(await(record.cardBox()).isEmpty());
        QVERIFY(await(record.lastExams(5)).isEmpty());
        QCOMPARE(await(record.setting(RecordSettings::examLastDraw)), QString());
        QCOMPARE(await(record.setting(RecordSettings::cardsPerRound)), 30);
        // A number that cannot be one reads as the default.
        for (const char *stored : {"abc", "-3", "0", ""}) {
            // Writing under the plain key stores any text, past the typed setting. Reading through
            // the typed one has to give 20 for each of the four, so zero and negative numbers
            // count as unusable just as letters do.
            await(record.setSetting(QStringLiteral("karten_pro_runde"), QString::fromLatin1(stored)));
            QCOMPARE(await(record.setting(RecordSettings::cardsPerRound)), 20);
        }
        QVERIFY(record.notices().isEmpty());
        record.close();
        QCOMPARE(integrity(path), QStringLiteral("ok"));
        QCOMPARE(userVersion(path), recordSchemaVersion());
        // SQLite keeps the WAL mode in the file itself, so a separate connection reports it
        // without having set it.
        QCOMPARE(openDirect(path)->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    }

    void operationsRunLaterInOrderOnePerTurn()
    {
        LearnerRecord record(freshPath());
        bool first = false;
        // The lambda runs as a coroutine up to its co_await and then returns to the test. Record
        // and flag are parameters, not captures: the lambda object is gone at the end of this
        // statement, and captures would be gone with it when the coroutine resumes.
        [](LearnerRecord &r, bool &done) -> QCoro::Task<> {
            co_await r.addAnswer(answer(QStringLiteral("א"), false));
            done = true;
        }(record, first);
        QVERIFY(!first); // never inside the call
        QCOMPARE(await(record.weakestLetters(3)).size(), 1); // issued later, sees the earlier write
        QVERIFY(first);
    }

    // Each result is one transaction: a result that cannot be stored leaves
    // nothing of itself behind, and what came before stays.
    void aResultIsStoredWholeOrNotAtAll()
    {
        const QString path = freshPath();
        LearnerRecord record(path);
        await(record.saveCards({{QStringLiteral("א"), QStringLiteral("zahl"), 1, {}, {}}}));
        // The second card has no compartment 9: the table refuses it, and the whole call goes.
        await(record.saveCards({{QStringLiteral("ב"), QStringLiteral("zahl"), 2, {}, {}},
                                {QStringLiteral("ג"), QStringLiteral("zahl"), 9, {}, {}}}));
        QCOMPARE(kinds(record), QList<LearnerRecord::Notice>{LearnerRecord::Notice::CannotSave});
        // The card for ב was valid by itself but is rolled back together with the refused one,
        // which leaves only א.
        const QList<CardBoxCard> cards = await(record.cardBox());
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.at(0).letter, QStringLiteral("א"));
        // The record goes on working after the failed result.
        await(record.addAnswer(answer(QStringLiteral("א"), true)));
        record.close();
        QCOMPARE(count(path, QStringLiteral("answers")), 1);
    }

    // Each step pairs a version with its statements. Opening the file applies the steps that are
    // still due; success moves user_version on, failure undoes the step and leaves the number
    // alone.
    void migratesStepByStep()
    {
        const QString path = freshPath();
        writeRecordWithAnswers(path, 3);
        const int version = recordSchemaVersion();
        QCOMPARE(userVersion(path), version);

        QList<RecordMigration> steps = recordMigrations();
        steps.append({version + 1, {QStringLiteral("ALTER TABLE answers ADD COLUMN note TEXT"),
                                    QStringLiteral("UPDATE answers SET note = 'v2'")}});
        {
            LearnerRecord record(path);
            // The steps must be set before the first operation, because that is what opens the
            // file and migrates it.
            record.setMigrations(steps);
            await(record.addAnswer(answer(QStringLiteral("ב"), true)));
            QVERIFY(record.notices().isEmpty());
        }
        QCOMPARE(userVersion(path), version + 1);
        // The step ran before the new answer was stored: the UPDATE reached the 3 old rows, and
        // the fourth has no note.
        QCOMPARE(count(path, QStringLiteral("answers WHERE note = 'v2'")), 3);
        QCOMPARE(count(path, QStringLiteral("answers")), 4);

        // A step that fails leaves the file at its version with everything in it.
        steps.append({version + 2, {QStringLiteral("CREATE TABLE extra (x)"), QStringLiteral("INSERT INTO nowhere VALUES (1)")}});
        {
            // The file stands at version + 1, so only the new step is due. Its CREATE TABLE
            // succeeds and its INSERT fails; the table must vanish again, and the answer for ג is
            // not stored.
            LearnerRecord record(path);
            record.setMigrations(steps);
            await(record.addAnswer(answer(QStringLiteral("ג"), true)));
            QCOMPARE(kinds(record), QList<LearnerRecord::Notice>{LearnerRecord::Notice::CannotSave});
        }
        QCOMPARE(userVersion(path), version + 1);
        QCOMPARE(count(path, QStringLiteral("answers")), 4);
        QCOMPARE(count(path, QStringLiteral("sqlite_schema WHERE name = 'extra'")), 0);
    }

    // A record from before writing practice (version 1) gains the writing
    // table and keeps what it had; writing attempts are kept, forgotten by a
    // reset, and rescued from a damaged file like the other results.
    void writingResultsInARecordOfEveryAge()
    {
        const QString path = freshPath();
        {
            LearnerRecord record(path);
            // Keeping only the first step builds a file that stops at version 1 and has no writing
            // table yet.
            record.setMigrations(recordMigrations().mid(0, 1));
            await(record.addPuzzleResult({QStringLiteral("א"), 2, at(1)}));
        }
        QCOMPARE(userVersion(path), 1);
        {
            LearnerRecord record(path);
            await(record.addWritingResult({QStringLiteral("ה"), false, true, at(2)}));
            await(record.addWritingResult({QStringLiteral("ה"), true, false, at(3)}));
            await(record.addWritingResult({QStringLiteral("ח"), true, true, {}}));
            QVERIFY(record.notices().isEmpty());
            QCOMPARE(await(record.solvedPuzzles()).size(), 1);
            const QList<WritingResult> written = await(record.writingResults());
            QCOMPARE(written.size(), 3);
            QCOMPARE(written.at(0).letter, QStringLiteral("ה"));
            QVERIFY(!written.at(0).fromMemory && written.at(0).correct);
            QVERIFY(written.at(1).fromMemory && !written.at(1).correct);
            QCOMPARE(written.at(1).at, at(3));
            QVERIFY(written.at(2).at.isValid()); // stamped when written
        }
        QCOMPARE(userVersion(path), recordSchemaVersion());

        // Damaged (an index page overwritten): kept aside, its writing
        // attempts taken into the fresh record and counted in the notice.
        const qint64 indexPage = openDirect(path)->scalar(
            QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'answers_by_letter'")).toLongLong();
        writeBytes(path, (indexPage - 1) * 4096, QByteArray(4096, char(0x5a)));
        {
            LearnerRecord record(path, [] { return fixedNow; });
            QCOMPARE(await(record.writingResults()).size(), 3);
            QCOMPARE(kinds(record), QList<LearnerRecord::Notice>{LearnerRecord::Notice::KeptAside});
            QVERIFY2(record.notices().first().text.contains(QStringLiteral("3 Schreibversuche")),
                     qPrintable(record.notices().first().text));
            QVERIFY(await(record.reset()));
            QVERIFY(await(record.writingResults()).isEmpty());
            QCOMPARE(await(record.solvedPuzzles()).size(), 0);
        }
    }

    void aNewerRecordIsNeverTouched()
    {
        const QString path = freshPath();
        writeRecordWithAnswers(path, 2);
        // The 7 must stay above recordSchemaVersion(), or the file would no longer count as newer.
        openDirect(path)->execute(QStringLiteral("PRAGMA user_version = 7"));
        const QByteArray before = digest(path);

        LearnerRecord record(path);
        // The spy has to be in place before the first operation, since opening the file raises the
        // notice.
        QSignalSpy spy(&record, &LearnerRecord::noticeRaised);
        await(record.addAnswer(answer(QStringLiteral("א"), true)));
        await(record.addUnitResult({QStringLiteral("/level01_01"), at(0), at(1), 1, 2}));
        // The file does hold a unit result, but nothing is taken from it: reads give an empty list
        // or the fallback passed in.
        QVERIFY(await(record.bestUnitResults()).isEmpty());
        QCOMPARE(await(record.setting(QStringLiteral("k"), QStringLiteral("f"))), QStringLiteral("f"));
        record.close();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(kinds(record), QList<LearnerRecord::Notice>{LearnerRecord::Notice::NewerVersion});
        QVERIFY(record.notices().first().text.contains(QStringLiteral("neueren Version")));
        QCOMPARE(digest(path), before);
        QCOMPARE(userVersion(path), 7);
    }

    // Damage at several places of a record of 400 answers and a unit result:
    // what SQLite can still reach is taken into the fresh record, row by row,
    // and the learner is told how much.
    void aDamagedRecordIsKeptAsideAndAFreshOneStarted_data()
    {
        // The answer counts are bounds because the loss depends on which pages the damage hits. An
        // index has no data of its own, so that row demands all 400; the first two rows lose
        // everything, the unit result included.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("leastAnswers"); // of the 400, rescued at least
        QTest::addColumn<int>("mostAnswers");
        QTest::addColumn<int>("units");
        QTest::newRow("not a database") << "garbage" << 0 << 0 << 0;
        QTest::newRow("header of another format") << "header" << 0 << 0 << 0;
        // Cut in half, a small record loses every page of its answers.
        QTest::newRow("truncated") << "truncate" << 0 << 399 << 1;
        QTest::newRow("the answers' first pages") << "pages" << 0 << 399 << 1;
        QTest::newRow("an index") << "index" << 400 << 400 << 1;
        QTest::newRow("3000 bytes in the middle") << "middle" << 1 << 400 << 1;
        QTest::newRow("the last page") << "end" << 1 << 400 << 1;
    }

    void aDamagedRecordIsKeptAsideAndAFreshOneStarted()
    {
        QFETCH(QString, damage);
        QFETCH(int, leastAnswers);
        QFETCH(int, mostAnswers);
        QFETCH(int, units);
        const QString path = freshPath();
        if (damage == QLatin1String("garbage")) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QByteArray bytes;
            // A fixed formula gives the same bytes on each run, starting 0, 138, 25, which is not
            // how an SQLite file begins. The product stays below 72 million and fits an int.
            for (int i = 0; i < 9000; ++i)
                bytes.append(char((i * 7919) % 251));
            writeBytes(path, 0, bytes);
        } else {
            writeRecordWithAnswers(path, 400);
            const qint64 size = QFileInfo(path).size();
            // The "pages" case overwrites the third and fourth page, so the file has to be longer
            // than four.
            QVERIFY(size > 4 * 4096);
            const qint64 indexPage = openDirect(path)->scalar(
                QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'answers_by_letter'")).toLongLong();
            // With a size of 40960, "truncate" cuts at 20580, 100 bytes into the sixth page, and
            // "middle" overwrites 18980 to 21979, across the boundary at 20480. The last branch
            // replaces the start of the file, where SQLite keeps its format string, and leaves the
            // rest.
            if (damage == QLatin1String("truncate"))
                writeBytes(path, size / 2 + 100, {}, true);
            else if (damage == QLatin1String("pages"))
                writeBytes(path, 2 * 4096, QByteArray(2 * 4096, char(0x5a)));
            else if (damage == QLatin1String("index"))
                writeBytes(path, (indexPage - 1) * 4096, QByteArray(4096, char(0x5a)));
            else if (damage == QLatin1String("middle")) // across the page boundary nearest the middle
                writeBytes(path, size / 2 / 4096 * 4096 - 1500, QByteArray(3000, char(0x5a)));
            else if (damage == QLatin1String("end"))
                writeBytes(path, size - 4096, QByteArray(4096, char(0x5a)));
            else
                writeBytes(path, 0, QByteArrayLiteral("PK\x03\x04 not a record"));
        }
        // Taken before a record opens the file, so that the one put aside can be shown to be
        // unchanged.
        const QByteArray damaged = digest(path);

        LearnerRecord record(path, [] { return fixedNow; });
        QSignalSpy spy(&record, &LearnerRecord::noticeRaised);
        await(record.addAnswer(answer(QStringLiteral("ב"), true)));
        await(record.addAnswer(answer(QStringLiteral("ג"), true)));
        record.close();

        const QString aside = QFileInfo(path).dir().filePath(QStringLiteral("Lernstand-beschaedigt-2026-12-15-093000.db"));
        QCOMPARE(digest(aside), damaged);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(kinds(record), QList<LearnerRecord::Notice>{LearnerRecord::Notice::KeptAside});
        QCOMPARE(record.notices().first().detail, QDir::toNativeSeparators(aside));
        QCOMPARE(integrity(path), QStringLiteral("ok"));
        // The two answers added after the damage are in the fresh file as well: 402 rows mean 400
        // rescued.
        const int rescued = count(path, QStringLiteral("answers")) - 2;
        QVERIFY2(rescued >= leastAnswers && rescued <= mostAnswers, qPrintable(QString::number(rescued)));
        QCOMPARE(count(path, QStringLiteral("unit_results")), units);
        const QString told = record.notices().first().text;
        // The settings live on the first pages: an index's damage spares them.
        if (damage == QLatin1String("index")) {
            QCOMPARE(openDirect(path)->scalar(QStringLiteral("SELECT value FROM settings WHERE key = 'karten_pro_runde'")),
                     QVariant(QStringLiteral("35")));
            QVERIFY2(told.contains(QStringLiteral("und Deine Einstellungen gerettet.")), qPrintable(told));
        }
        // A count of 400 must appear as "400 Antworten". The other wording is expected only when
        // neither answers nor units came through, so 0 answers with 1 unit goes through neither
        // branch.
        if (rescued > 1)
            QVERIFY2(told.contains(QStringLiteral("%1 Antworten").arg(rescued)) && told.contains(QStringLiteral(" gerettet.")),
                     qPrintable(told));
        else if (rescued == 0 && units == 0)
            QVERIFY2(told.contains(QStringLiteral("nichts retten")), qPrintable(told));

        // The next start finds the fresh record whole and says nothing.
        LearnerRecord again(path, [] { return fixedNow; });
        await(again.addAnswer(answer(QStringLiteral("ד"), true)));
        QVERIFY(again.notices().isEmpty());
    }

    // keptAsideName takes existing files into account: once the plain name is in use, the same
    // time leads to the suffix -2, so the two damaged files do not share a name.
    void aSecondDamagedFileOnTheSameSecondGetsItsOwnName()
    {
        const QString path = freshPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QString first = keptAsideName(path, fixedNow);
        writeBytes(first, 0, "x");
        QCOMPARE(QFileInfo(keptAsideName(path, fixedNow)).fileName(),
                 QStringLiteral("Lernstand-beschaedigt-2026-12-15-093000-2.db"));
    }

    // The course goes on when nothing can be saved: each write returns, reads
    // return nothing, and the learner is told once.
    void aRecordThatCannotBeWrittenLeavesTheCourseWorking_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("folder cannot be made") << "folder";
        QTest::newRow("disk full") << "full";
    }

    void aRecordThatCannotBeWrittenLeavesTheCourseWorking()
    {
        QFETCH(QString, why);
        QString path = freshPath();
        std::unique_ptr<LearnerRecord> record;
        rlimit saved{};
        if (why == QLatin1String("folder")) {
            // A regular file where the folder should be: works as root too,
            // who may write into any folder.
            const QString blocker = QFileInfo(path).absolutePath();
            writeBytes(blocker, 0, "a file");
            path = blocker + QStringLiteral("/sub/Lernstand.db");
            record = std::make_unique<LearnerRecord>(path);
        } else {
            record = std::make_unique<LearnerRecord>(path);
            // Stored while writing still works; the count at the end must find this answer again.
            await(record->addAnswer(answer(QStringLiteral("א"), true)));
            // No file of this process may grow any more: what a full disk does.
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit tiny = saved;
            // Only the soft limit drops. The hard limit stays, so a process without privileges can
            // raise the soft one again.
            tiny.rlim_cur = 1;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        }
        QSignalSpy spy(record.get(), &LearnerRecord::noticeRaised);
        for (int i = 0; i < 5; ++i)
            await(record->addAnswer(answer(QStringLiteral("ב"), false)));
        await(record->addUnitResult({QStringLiteral("/level01_01"), at(0), at(1), 1, 2}));
        const QString fallback = await(record->setting(QStringLiteral("k"), QStringLiteral("f")));
        // Restored before the checks: a failing QCOMPARE leaves the function, and the limit would
        // then hold for the tests that follow.
        if (why == QLatin1String("full"))
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        QCOMPARE(fallback, QStringLiteral("f"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(kinds(*record), QList<LearnerRecord::Notice>{LearnerRecord::Notice::CannotSave});
        QVERIFY(!record->notices().first().detail.isEmpty());

        if (why == QLatin1String("full")) {
            // Space again: the record goes on, with what it had before.
            await(record->addAnswer(answer(QStringLiteral("ג"), true)));
            record->close();
            QCOMPARE(integrity(path), QStringLiteral("ok"));
            // The first answer and the one after space returned make 2; the five in between were
            // given up, not kept for later.
            QCOMPARE(count(path, QStringLiteral("answers")), 2);
            QCOMPARE(count(path, QStringLiteral("unit_results")), 0);
        }
    }

    // Two records on one file (as two windows of the program would hold it):
    // writes interleave, both finish, nothing is lost.
    void twoRecordsOnOneFileBothKeepWorking()
    {
        const QString path = freshPath();
        LearnerRecord a(path), b(path);
        // No call runs its operation at once, so both queues hold 100 writes when the loop ends.
        // One more awaited answer each shows that the queues have been worked off, and brings the
        // total to 2 times 101.
        for (int i = 0; i < 100; ++i) {
            a.addAnswer(answer(QStringLiteral("א"), true));
            b.addAnswer(answer(QStringLiteral("ב"), true));
        }
        await(a.addAnswer(answer(QStringLiteral("א"), true)));
        await(b.addAnswer(answer(QStringLiteral("ב"), true)));
        a.close();
        b.close();
        QVERIFY(a.notices().isEmpty() && b.notices().isEmpty());
        QCOMPARE(count(path, QStringLiteral("answers")), 202);
        QCOMPARE(integrity(path), QStringLiteral("ok"));
    }
};

// The guiless main gives the tests an event loop through QCoreApplication without needing a
// display.
QTEST_GUILESS_MAIN(TestLearnerRecord)
#include "tst_learner_record.moc"
