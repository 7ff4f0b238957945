// Carrying the learner's record: a saved copy loads back as the same record,
// two records that grew apart from one saved state merge to the same content
// either way, a second load adds nothing, and a refused file leaves the
// record and the file as they were, byte for byte.
#include "support/record_files.h"

#include "record/record_transfer.h"
#include "resources/sqlite_api.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace RecordFiles;
using Outcome = RecordTransfer::Outcome;

namespace QTest {
// QCOMPARE calls this to print both sides when two Counts differ. QTest frees the text with
// delete[], so it has to come from qstrdup and not from a local buffer.
template<>
char *toString(const RecordTransfer::Counts &c)
{
    return qstrdup(QStringLiteral("units %1, answers %2, puzzles %3, exams %4, cards %5, writings %6")
                       .arg(c.units).arg(c.answers).arg(c.puzzles).arg(c.exams).arg(c.cards).arg(c.writings).toUtf8());
}
} // namespace QTest

namespace {
// Fixed to November 2026 in UTC, so the stored milliseconds are the same in every time zone. `day`
// must be 1 to 30 and `minute` 0 to 59.
QDateTime at(int day, int minute = 0) { return QDateTime(QDate(2026, 11, day), QTime(10, minute), Qt::UTC); }

// Some of everything, varied by `seed`; two equal answers in one
// millisecond, as a quick learner gives them.
void grow(LearnerRecord &record, int seed, int answers = 40)
{
    // Seed 1 gives unit /level01_02 with 31 of 48. Seeds above 18 would give more right answers
    // than questions, which a load refuses as a bad value.
    record.addUnitResult({QStringLiteral("/level01_0%1").arg(1 + seed % 3), at(seed), at(seed, 4), 30 + seed, 48});
    // The letter repeats after 22 answers and the minute after 50, which keeps the minute below 60
    // even for 300 answers.
    for (int i = 0; i < answers; ++i)
        record.addAnswer({QString(QChar(0x05D0 + (seed + i) % 22)), QStringLiteral("hebr_buchstabe"),
                          QStringLiteral("zahl"), (i + seed) % 3 != 0, at(seed, i % 50)});
    record.addPuzzleResult({QString(QChar(0x05D0 + seed % 22)), seed % 4, at(seed, 7)});
    record.addWritingResult({QString(QChar(0x05D0 + seed % 22)), seed % 2 == 0, seed % 3 != 0, at(seed, 11)});
    // The first card has the same letter and aspect for every seed, so growing again replaces it.
    // The second depends on the seed: seed 1 gives ב, seed 2 gives ג. The compartment of the first
    // stays within 1 to 5.
    record.saveCards({{QStringLiteral("א"), QStringLiteral("zahl"), 1 + seed % 5, at(seed, 9), at(seed + 1)},
                      {QString(QChar(0x05D0 + seed % 22)), QStringLiteral("name"), 2, at(seed, 8), {}}});
    // Only this last call is awaited. The tests count the earlier rows as well, so they rely on
    // the record working through its calls in order.
    await(record.addExam({at(seed, 30), 20 + seed % 10, 30, 1 + seed % 6, QJsonArray{QStringLiteral("ב")}}));
}

} // namespace

// QTest runs all the tests on one object, so they share the temporary folder and the counter.
// Records stay apart because each gets a numbered folder of its own.
class TestRecordTransfer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    int n = 0;
    // The first call gives t1/Lernstand.db, the next t2/Lernstand.db. The folder is only named
    // here, not created.
    QString freshPath(const char *name = "Lernstand.db")
    {
        return dir.filePath(QStringLiteral("t%1/").arg(++n) + QLatin1String(name));
    }

private slots:
    void savedCopyLoadsBackAsTheSameRecord()
    {
        const QString path = freshPath();
        // Nothing here creates the folder "away", so saveCopy has to.
        const QString saved = dir.filePath(QStringLiteral("away/Korvalin-Lernstand.db"));
        LearnerRecord record(path);
        grow(record, 1);
        grow(record, 1); // the same again: each row twice, and twice it comes back
        await(record.setSetting(QStringLiteral("karten_pro_runde"), QStringLiteral("30")));
        // Closed so that the file can be read from outside. The same object is used again below: a
        // call after close() opens the record anew.
        record.close();
        const QStringList before = content(path);

        const RecordTransfer save = await(record.saveCopy(saved));
        QVERIFY2(save.done(), qPrintable(save.problem));
        // A record of its own: one file, of our version, whole.
        QCOMPARE(integrity(saved), QStringLiteral("ok"));
        QCOMPARE(userVersion(saved), recordSchemaVersion());
        // In this mode SQLite needs no -wal or -shm file beside the copy, so it can be carried as
        // a single file, which the next check confirms.
        QCOMPARE(openDirect(saved)->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
        QCOMPARE(QDir(QFileInfo(saved).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(saved).fileName()});

        await(record.reset());
        const RecordTransfer load = await(record.loadCopy(saved));
        QVERIFY2(load.done(), qPrintable(load.problem));
        // Growing twice with seed 1 gives 2 units, 2 × 40 answers, 2 puzzles, 2 exams and 2
        // writings. The cards are 2 and not 4, because the second growth meets the same two cards
        // again.
        QCOMPARE(load.added, (RecordTransfer::Counts{2, 80, 2, 2, 2, 2}));
        record.close();
        QCOMPARE(content(path), before);

        // The answers form 40 equal pairs. Adding blindly would give 160, and dropping every
        // repeated row would have given 40 in the first load, so equal rows have to be matched by
        // their number.
        const RecordTransfer again = await(record.loadCopy(saved));
        QCOMPARE(again.added, RecordTransfer::Counts{});
        record.close();
        QCOMPARE(content(path), before);

        // Saving over an older copy replaces it.
        grow(record, 5);
        QVERIFY(await(record.saveCopy(saved)).done());
        record.close();
        QCOMPARE(content(saved), content(path));

        // The record file itself, as the program leaves it (WAL mode), loads too.
        LearnerRecord other(freshPath());
        const RecordTransfer raw = await(other.loadCopy(path));
        QVERIFY2(raw.done(), qPrintable(raw.problem));
        // Seed 1 twice gave 80 answers and seed 5 another 40. The target is a new record, so all
        // 120 count as added.
        QCOMPARE(raw.added.answers, 80 + 40);
    }

    void recordsThatGrewApartMergeToTheSameContentEitherWay()
    {
        const QString pathA = freshPath(), pathB = freshPath();
        const QString common = dir.filePath(QStringLiteral("common.db"));
        LearnerRecord a(pathA), b(pathB);
        grow(a, 2);
        QVERIFY(await(a.saveCopy(common)).done());
        QVERIFY(await(b.loadCopy(common)).done()); // the other installation starts from the saved state

        grow(a, 3);
        // Seeds 3 and 4 lie on different days, so no row of one side equals a row of the other. 25
        // answers against 40 let the counts below tell the two directions apart.
        grow(b, 4, 25);
        // One card asked later on each side; and settings of their own.
        await(a.saveCards({{QStringLiteral("א"), QStringLiteral("zahl"), 5, at(20), at(25)}}));
        // For א·zahl b is later (day 21 against 20), for ב·name a is later (day 19 against 9). The
        // later card has the lower compartment both times, so neither the higher compartment nor
        // the loading side may decide.
        await(b.saveCards({{QStringLiteral("א"), QStringLiteral("zahl"), 1, at(21), at(22)},
                           {QStringLiteral("ב"), QStringLiteral("name"), 4, at(9), at(10)}}));
        await(a.saveCards({{QStringLiteral("ב"), QStringLiteral("name"), 3, at(19), at(20)}}));
        await(a.setSetting(QStringLiteral("karten_pro_runde"), QStringLiteral("10")));
        await(b.setSetting(QStringLiteral("karten_pro_runde"), QStringLiteral("30")));

        const QString fromA = dir.filePath(QStringLiteral("a.db")), fromB = dir.filePath(QStringLiteral("b.db"));
        // Both copies are taken before either is loaded, so each side receives what the other had
        // alone and not an already merged record.
        QVERIFY(await(a.saveCopy(fromA)).done());
        QVERIFY(await(b.saveCopy(fromB)).done());
        const RecordTransfer intoA = await(a.loadCopy(fromB));
        const RecordTransfer intoB = await(b.loadCopy(fromA));
        // A replaced card counts as added: b brings its later א·zahl and the new name card of seed
        // 4. Its ב·name from day 9 loses to a's and is not counted.
        QCOMPARE(intoA.added, (RecordTransfer::Counts{1, 25, 1, 1, 2, 1})); // b's א·zahl and its card from grow
        // The other way round, a brings its later ב·name and the name card of seed 3, while its
        // א·zahl from day 20 loses to day 21.
        QCOMPARE(intoB.added, (RecordTransfer::Counts{1, 40, 1, 1, 2, 1}));
        a.close();
        b.close();

        // Settings are left out because each side keeps its own: 10 in a and 30 in b, as checked
        // below.
        const auto withoutSettings = [](QStringList rows) {
            rows.removeIf([](const QString &r) { return r.startsWith(QLatin1String("setting|")); });
            return rows;
        };
        QCOMPARE(withoutSettings(content(pathA)), withoutSettings(content(pathB)));
        QVERIFY(content(pathA).contains(QStringLiteral("setting|karten_pro_runde|10")));
        QVERIFY(content(pathB).contains(QStringLiteral("setting|karten_pro_runde|30")));
        // The card asked more recently won on both sides.
        QVERIFY(content(pathA).contains(QStringLiteral("card|א|zahl|1|%1|%2")
                                              .arg(at(21).toMSecsSinceEpoch())
                                              .arg(at(22).toMSecsSinceEpoch())));
        QVERIFY(content(pathA).contains(QStringLiteral("card|ב|name|3|%1|%2")
                                              .arg(at(19).toMSecsSinceEpoch())
                                              .arg(at(20).toMSecsSinceEpoch())));
        // The copy from b still holds the older ב·name card, which must not come back or be
        // counted.
        QCOMPARE(await(a.loadCopy(fromB)).added, RecordTransfer::Counts{});
        QCOMPARE(await(b.loadCopy(fromA)).added, RecordTransfer::Counts{});
    }

    // A record saved before writing practice existed (version 1) loads: it
    // has no writing attempts to give.
    void aRecordFromBeforeWritingPracticeLoads()
    {
        const QString old = freshPath();
        {
            LearnerRecord record(old);
            // Only the first schema step is kept, so the file stops at version 1. This has to be
            // set before the first call opens the record.
            record.setMigrations(recordMigrations().mid(0, 1));
            await(record.addPuzzleResult({QStringLiteral("א"), 1, at(3)}));
        }
        QCOMPARE(userVersion(old), 1);
        LearnerRecord record(freshPath());
        const RecordTransfer load = await(record.loadCopy(old));
        QVERIFY2(load.done(), qPrintable(load.problem));
        QCOMPARE(load.added, (RecordTransfer::Counts{0, 0, 1, 0, 0, 0}));
    }

    void aRefusedFileChangesNeitherRecordNorFile_data()
    {
        // A change is either a list of SQL statements run on the copy or one word starting with @,
        // which the test carries out on the file itself.
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<int>("outcome");
        const auto row = [](const char *tag, QStringList change, Outcome outcome) {
            QTest::newRow(tag) << change << int(outcome);
        };
        row("not SQLite", {QStringLiteral("@bytes")}, Outcome::NotARecord);
        row("another database", {QStringLiteral("@other")}, Outcome::NotARecord);
        row("newer schema", {QStringLiteral("PRAGMA user_version = 99")}, Outcome::Newer);
        row("truncated", {QStringLiteral("@truncate")}, Outcome::Damaged);
        row("flipped bytes", {QStringLiteral("@flip")}, Outcome::Damaged);
        // The rows of this copy are all good. Only the additional trigger, which would delete
        // exams on an insert, makes it a foreign file.
        row("a trigger", {QStringLiteral("CREATE TRIGGER t AFTER INSERT ON answers BEGIN DELETE FROM exams; END")},
            Outcome::NotARecord);
        // The view offers the columns by name, so a query on exams would succeed. Only the kind of
        // object gives it away.
        row("a view in place of a table",
            {QStringLiteral("DROP TABLE exams"),
             QStringLiteral("CREATE VIEW exams AS SELECT 1 AS id, 1 AS taken_at, 1 AS correct, 1 AS total, "
                            "1 AS grade, '[]' AS mistakes")},
            Outcome::NotARecord);
        row("text in a number", {QStringLiteral("UPDATE answers SET correct = 'ja' WHERE id = 3")}, Outcome::BadValues);
        // SQLite keeps 48.5 as a fraction even in an integer column. The value still lies above
        // the 31 right answers, so only its type is wrong.
        row("a fraction", {QStringLiteral("UPDATE unit_results SET total = 48.5")}, Outcome::BadValues);
        row("bytes as a letter", {QStringLiteral("UPDATE puzzle_results SET letter = x'41'")}, Outcome::BadValues);
        row("more right than asked", {QStringLiteral("UPDATE exams SET correct = total + 1")}, Outcome::BadValues);
        row("compartment 9", {QStringLiteral("PRAGMA ignore_check_constraints = 1"),
                              QStringLiteral("UPDATE card_box SET compartment = 9 WHERE aspect = 'name'")},
            Outcome::BadValues);
        // Times are milliseconds since 1970, so 5 is a moment just after its start.
        row("a time in 1970", {QStringLiteral("UPDATE answers SET at = 5 WHERE id = 7")}, Outcome::BadValues);
        row("a writing attempt neither right nor wrong", {QStringLiteral("UPDATE writing_results SET correct = 2")},
            Outcome::BadValues);
        // A single space is not an empty string, so testing the length alone would let it through.
        row("an empty letter", {QStringLiteral("UPDATE answers SET letter = ' ' WHERE id = 9")}, Outcome::BadValues);
        // This is valid JSON, but an object where an array belongs.
        row("mistakes not a list", {QStringLiteral("UPDATE exams SET mistakes = '{\"a\": 1}'")}, Outcome::BadValues);
        row("missing", {QStringLiteral("@missing")}, Outcome::Unreadable);
    }

    void aRefusedFileChangesNeitherRecordNorFile()
    {
        QFETCH(QStringList, change);
        QFETCH(int, outcome);
        const QString path = freshPath(), chosen = freshPath("chosen.db");
        {
            LearnerRecord record(path);
            grow(record, 1, 300); // a few pages, so that a cut or a flip lands in the tables
            QVERIFY(await(record.saveCopy(chosen)).done());
            // The record grows on after the copy, so the two files differ and a copy put in the
            // record's place would show in the bytes.
            grow(record, 2);
        }
        const QString first = change.first();
        if (first == QLatin1String("@bytes")) {
            QVERIFY(QFile::remove(chosen));
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(6000, 'x'));
        } else if (first == QLatin1String("@other")) {
            QVERIFY(QFile::remove(chosen));
            auto other = std::make_unique<SqliteFile>(chosen, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, QStringLiteral("x"));
            // The table name and the version look like a record's, but the other tables are
            // missing.
            other->execute(QStringLiteral("CREATE TABLE answers (letter TEXT, correct INTEGER)"));
            other->execute(QStringLiteral("PRAGMA user_version = 1"));
        } else if (first == QLatin1String("@truncate")) {
            QFile f(chosen);
            // The first half stays intact, so the file still begins like an SQLite database, but
            // its header announces more pages than are left. Hence Damaged and not NotARecord.
            QVERIFY(f.resize(f.size() / 2));
        } else if (first == QLatin1String("@flip")) {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // SQLite counts pages from 1, so with pages of 4096 bytes the third begins at 8192. A
            // page header has at most 12 bytes, all overwritten here. ReadWrite keeps the rest of
            // the file.
            QVERIFY(f.seek(2 * 4096)); // the header of the third page
            f.write(QByteArray(12, '\xa5'));
        } else if (first == QLatin1String("@missing")) {
            QVERIFY(QFile::remove(chosen));
        } else {
            // The connection closes at the end of this branch, so the bytes taken below already
            // contain the change.
            auto file = openDirect(chosen);
            for (const QString &sql : change)
                file->execute(sql);
        }
        const QByteArray recordBefore = bytes(path), chosenBefore = bytes(chosen);
        // Without this, two failed reads would compare as equal and the test would prove nothing.
        QVERIFY(!recordBefore.isEmpty());

        LearnerRecord record(path);
        const RecordTransfer result = await(record.loadCopy(chosen));
        QCOMPARE(int(result.outcome), outcome);
        QVERIFY(!result.problem.isEmpty());
        QCOMPARE(result.added, RecordTransfer::Counts{});
        // The refusal is told through the result alone. A notice would mean trouble with the
        // learner's own record.
        QVERIFY(record.notices().isEmpty());
        record.close();
        QVERIFY(bytes(path) == recordBefore);
        QVERIFY(bytes(chosen) == chosenBefore);
        // SQLite can leave these files beside a database in WAL mode, so looking at the chosen
        // file must not bring them about.
        QCOMPARE(QFileInfo::exists(chosen + QStringLiteral("-wal")), false);
        QCOMPARE(QFileInfo::exists(chosen + QStringLiteral("-shm")), false);
    }

    void aCopyIsNeverSavedOverOrLoadedFromTheRecordItself()
    {
        const QString path = freshPath();
        LearnerRecord record(path);
        grow(record, 1);
        record.close();
        const QByteArray before = bytes(path);
        // Neither over it nor from it: the learner is told it is the record in use.
        for (const bool save : {true, false}) {
            const RecordTransfer result = await(save ? record.saveCopy(path) : record.loadCopy(path));
            QCOMPARE(result.outcome, Outcome::OwnRecord);
        }
        record.close();
        // Compared once after both attempts, so neither the saving nor the loading may have
        // touched the file.
        QVERIFY(bytes(path) == before);
    }
};

QTEST_GUILESS_MAIN(TestRecordTransfer)
#include "tst_record_transfer.moc"
