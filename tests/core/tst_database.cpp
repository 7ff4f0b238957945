// The letter database: locating and opening the file, the schema, the five
// queries and the records, on fixture files made here and on the built asset.
#include "support/fixture.h"

#include "platform/platform.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

using namespace Fixture;

namespace {
// Hash of the whole file, taken before and after an opening to show whether the bytes changed.
QByteArray digest(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Uses the plain SQLite API and a read-only connection, because an opening through KorvalinDB can
// set the version itself and would spoil the check.
int userVersion(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version;", -1, &s, nullptr);
    sqlite3_step(s);
    // The value has to be fetched before sqlite3_finalize, which frees the row it comes from.
    const int v = sqlite3_column_int(s, 0);
    // The statement goes before the connection: sqlite3_close refuses to close while a statement
    // is still open.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
}

// Three letters; two of them share the Latin value and the meaning.
const char *smallLetters = R"(
INSERT INTO alephbet VALUES (1,'א','1','אלף','Rind','A','Aleph','r1','b1');
INSERT INTO alephbet VALUES (2,'ב','2','בית','Haus','B','Beth','r2','b2');
INSERT INTO alephbet VALUES (3,'ג','3','גימל','Haus','B','Gimel','r3','b3');
INSERT INTO alephbet VALUES (4,'ך','500','כף סופית','Endzeichen','K','Endzeichen','r4',NULL);
INSERT INTO oktavenmap VALUES (1,1,1);
INSERT INTO oktavenmap VALUES (2,2,1);
INSERT INTO oktavenmap VALUES (3,3,1);
INSERT INTO oktavenmap VALUES (4,3,2);
)";
} // namespace

// The query tests share small.db and only read it. Tests that need another version, more rows or a
// broken file make their own file in the same temporary folder. The last two work with the built
// asset and change the Platform settings, which hold for the whole process.
class TestDatabase : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString small;

private slots:
    // Qt Test runs this before the other tests and skips them if it fails. An empty text from
    // makeDatabase means that the SQL ran without error.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        small = dir.filePath(QStringLiteral("small.db"));
        QCOMPARE(makeDatabase(small, schemaSql() + QString::fromUtf8(smallLetters)), QString());
    }

    // The texts are compared character by character, blanks included. IF NOT EXISTS lets a
    // statement run on a file that already has the table without touching its rows.
    void schemaStatementsAreExact()
    {
        const QStringList s = KorvalinDB::schemaStatements();
        QCOMPARE(s.size(), 3);
        QCOMPARE(s.at(0), QStringLiteral(
                              "CREATE TABLE IF NOT EXISTS alephbet (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                              "hebrbuchstabe TEXT NULL, zahl TEXT NULL, schreibweise TEXT NULL, bedeutung TEXT NULL, "
                              "latbuchstabe TEXT NULL, name TEXT NULL, symbolikrot TEXT NULL, symbolikblau TEXT NULL);"));
        QCOMPARE(s.at(1), QStringLiteral("CREATE TABLE IF NOT EXISTS alphabet (id INTEGER NOT NULL PRIMARY KEY "
                                         "AUTOINCREMENT, buchstabe TEXT NULL, alephbetid INTEGER NULL REFERENCES "
                                         "alephbet(id));"));
        QCOMPARE(s.at(2), QStringLiteral("CREATE TABLE IF NOT EXISTS oktavenmap (id INTEGER NOT NULL PRIMARY KEY "
                                         "AUTOINCREMENT, alephbetid INTEGER NULL REFERENCES alephbet(id), oktave "
                                         "INTEGER NULL);"));
    }

    // Expected values follow from the four letters and four octave rows in smallLetters. The Latin
    // column holds A, B, B and K, so its distinct values number three.
    void queries()
    {
        auto db = databaseAt(small);
        const AlephbetCol row = await(db->fetchAlephbetRowAll(QStringLiteral("ב")));
        QCOMPARE(row.id, 2);
        QCOMPARE(row.name, QStringLiteral("Beth"));

        // Shared values come once from a column, but once per octave row from the join.
        QCOMPARE(await(db->fetchDbColumn(db->alephbet, db->alephbet.latbuchstabe)).size(), 3);
        // Letter 4 has NULL here; the column query hands it on as nullopt instead of leaving it
        // out.
        const ValueList blue = await(db->fetchDbColumn(db->alephbet, db->alephbet.symbolikblau));
        QVERIFY(blue.contains(std::nullopt));
        // Letters 2 and 3 both have the Latin value B and both stand in octave 1, so both numbers
        // are right answers.
        QCOMPARE(await(db->fetchCorrectAnswer(QStringLiteral("B"), db->alephbet.latbuchstabe, db->alephbet.zahl, 1)),
                 ValueList({QStringLiteral("2"), QStringLiteral("3")}));
        // No octave row has octave 3. The answer is an empty list and not a failure, unlike the
        // queries that need exactly one element.
        QCOMPARE(await(db->fetchCorrectAnswer(QStringLiteral("B"), db->alephbet.latbuchstabe, db->alephbet.zahl, 3)),
                 ValueList());
        // Octave row 4 puts letter 3 into octave 2 as well as octave 1, and it is alone there.
        QCOMPARE(await(db->fetchOctaveFromAlephbet(db->alephbet.hebrbuchstabe, 2)), ValueList({QStringLiteral("ג")}));
        QCOMPARE(await(db->fetchOctaveFromAlephbet(db->alephbet.hebrbuchstabe, 7)), ValueList());
        QCOMPARE(await(db->fetchAdditionalTask(QStringLiteral("א"), db->alephbet.hebrbuchstabe,
                                               db->alephbet.latbuchstabe)),
                 Value(QStringLiteral("A")));
        // Two letters with the same meaning and the same Latin value give one row.
        QCOMPARE(await(db->fetchAdditionalTask(QStringLiteral("Haus"), db->alephbet.bedeutung,
                                               db->alephbet.latbuchstabe)),
                 Value(QStringLiteral("B")));
    }

    // The number picks the call in the switch of queryFailures; the calls cannot stand in the
    // table because they need an open database.
    void queryFailures_data()
    {
        QTest::addColumn<int>("query");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown letter") << 0 << "No element";
        // The file has "Rind" and the query asks for "rind"; the next row asks for "A " where "A"
        // is stored. Texts must match exactly, with no folding of case and no trimming.
        QTest::newRow("case differs") << 1 << "No element";
        QTest::newRow("trailing blank") << 2 << "No element";
        // "Haus" belongs to letters 2 and 3, whose names Beth and Gimel differ, so two rows
        // remain. With the Latin value as the target both give B and fall together into one.
        QTest::newRow("two values") << 3 << "Too many elements";
    }

    void queryFailures()
    {
        QFETCH(int, query);
        QFETCH(QString, error);
        auto db = databaseAt(small);
        const AlephbetTable &a = db->alephbet;
        // Stays empty if the query succeeds, and then the comparison with the expected text fails.
        std::optional<QString> failure;
        switch (query) {
        case 0: failure = failureOf(db->fetchAlephbetRowAll(QStringLiteral("ת"))); break;
        case 1: failure = failureOf(db->fetchAdditionalTask(QStringLiteral("rind"), a.bedeutung, a.name)); break;
        case 2: failure = failureOf(db->fetchAdditionalTask(QStringLiteral("A "), a.latbuchstabe, a.name)); break;
        case 3: failure = failureOf(db->fetchAdditionalTask(QStringLiteral("Haus"), a.bedeutung, a.name)); break;
        }
        QCOMPARE(failure, error);
    }

    // A whole row is looked up by its letter and must be the only one: no match gives "No
    // element", two give "Too many elements". The extra row goes into a file of its own, since the
    // other tests count on four letters in small.db.
    void letterWithTwoRows()
    {
        const QString path = dir.filePath(QStringLiteral("twice.db"));
        QCOMPARE(makeDatabase(path, schemaSql() + QString::fromUtf8(smallLetters)
                                        + "INSERT INTO alephbet VALUES (9,'א','1','x','x','x','x','x','x');"),
                 QString());
        QCOMPARE(failureOf(databaseAt(path)->fetchAlephbetRowAll(QStringLiteral("א"))), QStringLiteral("Too many elements"));
    }

    void statementsRunInOrderAfterOneOpening()
    {
        auto db = databaseAt(small);
        QStringList order;
        // The task and the tag are taken by value because a coroutine keeps its own copies of its
        // parameters while it is suspended. The list is reached through the lambda object, so the
        // lambda has to outlive the tasks it has started.
        auto record = [&](QCoro::Task<ValueList> task, QString tag) -> QCoro::Task<> {
            co_await std::move(task);
            order.append(tag);
        };
        // Issued back to back before the first opening has run.
        auto a = record(db->fetchOctaveFromAlephbet(db->alephbet.zahl, 1), QStringLiteral("a"));
        auto b = record(db->fetchDbColumn(db->alephbet, db->alephbet.name), QStringLiteral("b"));
        auto c = record(db->fetchOctaveFromAlephbet(db->alephbet.name, 2), QStringLiteral("c"));
        QVERIFY(order.isEmpty()); // nothing completes inside the call
        // Only the last task is waited for. That a and b are in the list by then, and before c,
        // shows that the statements queue up in the order of the calls.
        await(std::move(c));
        QCOMPARE(order, QStringList({"a", "b", "c"}));
        // The version is read once for all three queries, which makes 4 statements; an opening for
        // each query would make at least 6.
        QCOMPARE(db->connection().statementCount(), 3 + 1); // + the user version
    }

    // Neither the folders new/sub nor the file exist beforehand.
    void newFileGetsSchemaAndVersion()
    {
        const QString path = dir.filePath(QStringLiteral("new/sub/empty.db"));
        auto db = databaseAt(path);
        // An empty list shows that the table is there, since a query on a missing table would
        // fail.
        QCOMPARE(await(db->fetchDbColumn(db->alephbet, db->alephbet.zahl)), ValueList());
        QCOMPARE(await(db->fetchOctaveFromAlephbet(db->alephbet.zahl, 1)), ValueList());
        QCOMPARE(failureOf(db->fetchAlephbetRowAll(QStringLiteral("א"))), QStringLiteral("No element"));
        // Checked after the queries because the opening, which sets the version, runs only with
        // the first statement.
        QCOMPARE(userVersion(path), 1);
    }

    // A file with version 0 can already hold tables and rows. The opening must raise it to 1 and
    // still leave all four letters in place.
    void versionZeroKeepsRows()
    {
        const QString path = dir.filePath(QStringLiteral("v0.db"));
        QCOMPARE(makeDatabase(path, schemaSql() + QString::fromUtf8(smallLetters) + "PRAGMA user_version = 0;"),
                 QString());
        auto db = databaseAt(path);
        QCOMPARE(await(db->fetchDbColumn(db->alephbet, db->alephbet.hebrbuchstabe)).size(), 4);
        QCOMPARE(userVersion(path), 1);
    }

    // The counterpart to version 0: nothing is left to set up, so the opening must not write at
    // all. The query is needed because without a statement the file would not be opened.
    void versionOneIsLeftUntouched()
    {
        const QString path = dir.filePath(QStringLiteral("v1.db"));
        QCOMPARE(makeDatabase(path, schemaSql() + QString::fromUtf8(smallLetters)), QString());
        const QByteArray before = digest(path);
        auto db = databaseAt(path);
        QCOMPARE(await(db->fetchDbColumn(db->alephbet, db->alephbet.zahl)).size(), 4);
        QCOMPARE(digest(path), before);
    }

    // Empty content stands for a well-formed database with version 2, built in the test; other
    // content is written to the file as it is.
    void badFilesFailAndStayUnchanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("version 2") << QByteArray() << "schema version was raised without a strategy for schema updates";
        QTest::newRow("damaged") << QByteArray("this is not a database, just some text that is long enough ...")
                                 << "file is not a database";
    }

    void badFilesFailAndStayUnchanged()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        // The row's tag is part of the name, so each row works on its own file.
        const QString path = dir.filePath(QStringLiteral("bad-%1.db").arg(QTest::currentDataTag()));
        if (content.isEmpty()) {
            QCOMPARE(makeDatabase(path, schemaSql() + QString::fromUtf8(smallLetters) + "PRAGMA user_version = 2;"),
                     QString());
        } else {
            // The file object ends with this block, which flushes and closes the file before the
            // digest below reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QByteArray before = digest(path);
        auto db = databaseAt(path);
        const auto first = failureOf(db->fetchDbColumn(db->alephbet, db->alephbet.zahl));
        // The message may have more text around the expected part, so it is searched and not
        // compared whole. If the query succeeds, the output says "no failure".
        QVERIFY2(first && first->contains(expected), qPrintable(first.value_or("no failure")));
        // The failed opening is kept: a later statement fails the same way.
        QCOMPARE(failureOf(db->fetchAlephbetRowAll(QStringLiteral("א"))), first);
        QCOMPARE(digest(path), before);
        // Only the version 2 file has a version to read; the damaged one is no database.
        if (content.isEmpty())
            QCOMPARE(userVersion(path), 2);
    }

    // Letter 4 has no blue symbol. The NULL must reach the record as nullopt and appear in its
    // text as the bare word null.
    void nullAspectIsAbsent()
    {
        auto db = databaseAt(small);
        const AlephbetCol row = await(db->fetchAlephbetRowAll(QStringLiteral("ך")));
        QCOMPARE(row.symbolikblau, std::nullopt);
        QVERIFY(row.toString().endsWith(QStringLiteral("symbolikrot: r4, symbolikblau: null)")));
    }

    void records()
    {
        // The keys carry the table's name as a prefix, and map gets that prefix as its second
        // argument. Columns missing from the row, such as the Hebrew letter, become nullopt.
        Row data{{"alephbet.id", 3}, {"alephbet.zahl", 30}, {"alephbet.name", QStringLiteral("Lamed")}};
        const AlephbetCol a = AlephbetTable::map(data, QStringLiteral("alephbet"));
        QCOMPARE(a.id, 3);
        QCOMPARE(a.zahl, QStringLiteral("30")); // a number read from a text column becomes text
        QCOMPARE(a.hebrbuchstabe, std::nullopt);
        AlephbetCol b = a;
        QCOMPARE(a, b);
        // Equal records must have equal hash codes, or a hash container would not find them again.
        QCOMPARE(a.hashCode(), b.hashCode());
        // An optional that holds a null QString still holds a value, so b now differs from a,
        // whose field is nullopt.
        b.symbolikblau = QString();
        QVERIFY(!(a == b)); // absent and empty differ
        // The absent value stays in the JSON as an explicit null; a key left out would give an
        // invalid type here.
        QCOMPARE(a.toJson().value("hebrbuchstabe").typeId(), QMetaType::Nullptr);

        // The id arrives as text and is turned into the number 7, while the missing alephbetid
        // becomes null.
        const OktavenmapCol o = OktavenmapCol::fromData({{"id", QStringLiteral("7")}, {"oktave", 2}});
        QCOMPARE(o.toString(), QStringLiteral("OktavenmapCol(id: 7, alephbetid: null, oktave: 2)"));
        bool threw = false;
        try {
            // Without an id there is no record: this column is required, unlike alephbetid above.
            OktavenmapCol::fromData({{"oktave", 2}});
        } catch (const KorvalinError &) {
            threw = true;
        }
        QVERIFY(threw);
    }

    // Keys may have an underscore where the column has none, as in lat_buchstabe and latbuchstabe.
    // An empty column marks a key that must be refused; "Zahl" is one because case counts.
    void aspectKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        QTest::newRow("lat") << "lat_buchstabe" << "latbuchstabe";
        QTest::newRow("hebr") << "hebr_buchstabe" << "hebrbuchstabe";
        QTest::newRow("zahl") << "zahl" << "zahl";
        QTest::newRow("rot") << "symbolik_rot" << "symbolikrot";
        QTest::newRow("blau") << "symbolik_blau" << "symbolikblau";
        QTest::newRow("capital") << "Zahl" << "";
        QTest::newRow("unknown") << "farbe" << "";
    }

    void aspectKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, column);
        // Both outcomes are checked: a key wrongly accepted fails the comparison with the empty
        // column name, and a key wrongly refused fails in the handler. The function throws a
        // QString itself, so that is the type caught.
        try {
            QCOMPARE(getAlephbetDBColObj(key).name, column);
        } catch (const QString &text) {
            QVERIFY(column.isEmpty());
            QCOMPARE(text, QStringLiteral("getAlephbetDBColObj - wrong case detected!"));
        }
    }

    void desktopOpensTheInstalledAssetInPlace()
    {
        // The real asset, through the real opener, as the program does on Linux.
        Platform::setOsKind(Platform::OsKind::Linux);
        // The opener looks for the asset starting from the program's folder, so that folder is set
        // to the one three levels above the assets. canonicalFilePath resolves the ".." parts.
        Platform::setExecutableFolder(QFileInfo(assetFolder() + "/../../..").canonicalFilePath());
        const QString asset = assetFolder() + "/KorvalinTrainerDB.db";
        const QByteArray before = digest(asset);
        // Has to exist before the first query, because the opening prints its line then.
        ConsoleCapture console;
        KorvalinDB db(_openConnection());
        const ValueList letters = await(db.fetchDbColumn(db.alephbet, db.alephbet.hebrbuchstabe));
        QCOMPARE(letters.size(), 27);
        QCOMPARE(await(db.fetchDbColumn(db.alephbet, db.alephbet.zahl)).size(), 27);
        int rows = 0;
        // Each octave gives 8 rows, so the join has 3 × 8 = 24. A letter that stands in two
        // octaves counts in both.
        for (int octave = 1; octave <= 3; ++octave) {
            const int n = await(db.fetchOctaveFromAlephbet(db.alephbet.hebrbuchstabe, octave)).size();
            QCOMPARE(n, 8);
            rows += n;
        }
        QCOMPARE(rows, 24);
        QCOMPARE(console.lines, QStringList({"Opening DB in assets folder of app on Desktop"}));
        QCOMPARE(userVersion(asset), 1);
        // On the desktop the asset is used in place and not copied, so reading it must leave its
        // bytes as they were.
        QCOMPARE(digest(asset), before);
        Platform::setExecutableFolder({});
    }

    // Plays through the Android path on the test machine by setting the system kind, with a
    // temporary folder as the documents folder. Two openings follow each other: the first has to
    // copy the asset, the second has to use the copy.
    void mobileCopiesOnceAtomically()
    {
        Platform::setOsKind(Platform::OsKind::Android);
        Platform::setExecutableFolder(QFileInfo(assetFolder() + "/../../..").canonicalFilePath());
        QTemporaryDir docs;
        Platform::setDocumentsFolder(docs.path());
        {
            // The block ends the first database before its file is hashed and opened again.
            ConsoleCapture console;
            KorvalinDB db(_openConnection());
            QCOMPARE(await(db.fetchDbColumn(db.alephbet, db.alephbet.name)).size(), 23); // 22 names + "Endzeichen"
            QCOMPARE(console.lines, QStringList({"Copying DB from assets to documents folder"}));
        }
        // A .tmp file left behind would mean that the copy did not reach its final name.
        QVERIFY(!QFile::exists(docs.filePath("KorvalinTrainerDB.db.tmp")));
        const QByteArray copied = digest(docs.filePath("KorvalinTrainerDB.db"));
        {
            ConsoleCapture console;
            KorvalinDB db(_openConnection());
            await(db.fetchDbColumn(db.alephbet, db.alephbet.name));
            // This line is what rules out a second copy: copying the same asset again would give
            // the same bytes, so the digest below could not tell.
            QCOMPARE(console.lines, QStringList({"Opening existing DB in documents folder"}));
        }
        QCOMPARE(digest(docs.filePath("KorvalinTrainerDB.db")), copied);

        // A copy that cannot be written fails the opening and leaves no file behind.
        Platform::setDocumentsFolder(QStringLiteral("/proc/korvalin-cannot-write"));
        // Making the database does not fail yet, even though /proc takes no new folders; the error
        // appears with the first query.
        KorvalinDB db(_openConnection());
        const auto failure = failureOf(db.fetchDbColumn(db.alephbet, db.alephbet.name));
        QVERIFY(failure.has_value());
        // The second query reports the same error, so the failed opening is kept here too.
        QCOMPARE(failureOf(db.fetchDbColumn(db.alephbet, db.alephbet.zahl)), failure);
        // The settings are global, so they are put back for whatever runs afterwards.
        Platform::setDocumentsFolder({});
        Platform::setExecutableFolder({});
        Platform::setOsKind(Platform::OsKind::Linux);
    }
};

// Runs the tests with a QCoreApplication and so without a display. The .moc include after it is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
