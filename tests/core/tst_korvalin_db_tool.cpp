// The course author's tool, run as a process against the built asset and
// against broken copies of it: what it prints, and how it fails.
#include "support/fixture.h"
#include "support/record_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Fixture;

namespace {
// The exit code stays at -1 when the tool crashes or does not finish, and no test expects that
// value. A crash can therefore not pass for a reported error.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool to its end and collects what it printed. With dataHome given, the learner's record
// is looked up below that folder, which keeps a test away from the record of whoever runs it.
Run korvalinDb(const QStringList &arguments, const QString &dataHome = {})
{
    QProcess p;
    if (!dataHome.isEmpty()) {
        // Setting an environment replaces the whole of it, so the tool gets a copy of the current
        // one with a single variable changed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome);
        p.setProcessEnvironment(env);
    }
    // The tool is looked for beside the test program, whatever the current folder is.
    p.start(QCoreApplication::applicationDirPath() + "/korvalin-db", arguments);
    Run r;
    // Waits up to a minute. A timeout and a crash both return the untouched Run with its exit code
    // of -1 and empty texts.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Empty parts are dropped, so the line break at the end of an output does not count as one more
// line.
QStringList lines(const QString &text) { return text.split(u'\n', Qt::SkipEmptyParts); }

QString asset() { return assetFolder() + "/KorvalinTrainerDB.db"; }
} // namespace

// The tests see the tool as a user does, through exit code, standard output and standard error.
// Results and messages are checked apart, because a script reading the output must not find
// messages in it.
class TestKorvalinDbTool : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // The asset's source with one change at the end.
    QString brokenCopy(const QString &name, const QString &sql)
    {
        const QString path = dir.filePath(name);
        // Gives an empty path when the database cannot be built, which the caller has to check
        // before it starts the tool.
        return makeDatabase(path, lettersSql() + sql).isEmpty() ? path : QString();
    }

private slots:
    // Qt Test runs this before the first test and skips the rest if it fails, so a tool that was
    // not built gives one clear message.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/korvalin-db"), "korvalin-db is not built");
    }

    // The exam is printed as one JSON object per line, in exam order, so the line number gives
    // octave and pass as in the Game's own list.
    void examOfLevel01_02()
    {
        const Run r = korvalinDb({"exam", "/level01_02"});
        QCOMPARE(r.exitCode, 0);
        const QStringList units = lines(r.out);
        QCOMPARE(units.size(), 48);
        for (int i = 0; i < 48; ++i) {
            QJsonParseError error;
            const QJsonObject unit = QJsonDocument::fromJson(units.at(i).toUtf8(), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            // QJsonObject sorts its keys, so this compares the names but not the order in which
            // they were printed. That "task" comes first is checked on the raw text after the
            // loop.
            QCOMPARE(unit.keys(), QStringList({"additionalTasks", "cAs", "octaveLabel", "pAs", "passLabel", "task"}));
            QCOMPARE(unit.value("octaveLabel").toString(), QStringLiteral("O: %1 / 3").arg(i / 16 + 1));
            QCOMPARE(unit.value("passLabel").toString(), QStringLiteral("D: %1 / 2").arg(i % 16 / 8 + 1));
            QCOMPARE(unit.value("additionalTasks").toArray().size(), 1);
            QCOMPARE(unit.value("pAs").toArray().size(), 8);
            QCOMPARE(unit.value("cAs").toArray().first().toObject().value("id").toInt(), 1);
        }
        QVERIFY(units.first().startsWith(R"({"task":)"));
        // The program's console lines go to standard error.
        QVERIFY(lines(r.err).contains("Game Ready!"));
        QVERIFY(lines(r.err).contains("A4"));
    }

    // The database is named explicitly here, while the exam above leaves it out. A unit without
    // additional tasks prints null, not an empty list.
    void unitWithoutAdditionalTasks()
    {
        const Run r = korvalinDb({"exam", "/level03_01", asset()});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(lines(r.out).size(), 48);
        QVERIFY(lines(r.out).first().contains(R"("additionalTasks":null)"));
    }

    // A final form offers no choices for meaning and name, so it has five lists where Aleph has
    // seven.
    void puzzles_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("aspects");
        QTest::newRow("final form") << "ך"
                                    << QStringList{"lat_buchstabe", "zahl", "schreibweise", "symbolik_rot", "symbolik_blau"};
        QTest::newRow("aleph") << "א"
                               << QStringList{"lat_buchstabe", "zahl",         "schreibweise", "bedeutung",
                                              "name",          "symbolik_rot", "symbolik_blau"};
    }

    void puzzles()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, aspects);
        const Run r = korvalinDb({"puzzle", letter});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(lines(r.out).size(), 1);
        const QJsonObject puzzle = QJsonDocument::fromJson(r.out.toUtf8()).object();
        const QJsonObject card = puzzle.value("card").toObject();
        QCOMPARE(card.size(), 14);
        // Compared as a JSON value: toBool() would also give false for a field that is absent.
        QCOMPARE(card.value("latBuchstabeSolved"), QJsonValue(false));
        QVERIFY(!card.value("symbolikBlau").toString().isEmpty());
        QStringList got;
        for (const QJsonValue &list : puzzle.value("choiceLists").toArray()) {
            got.append(list.toObject().value("aspect").toString());
            // "Endzeichen" must not be offered as a choice, neither for a final form nor for an
            // ordinary letter.
            for (const QJsonValue &chip : list.toObject().value("draggables").toArray())
                QVERIFY(chip.toString() != "Endzeichen");
        }
        QCOMPARE(got, aspects);
        QVERIFY(lines(r.err).contains("PuzzleChoiceLists ready!"));
    }

    // The report goes to standard output and standard error stays empty. The counts make sure that
    // the check really went through the units and all 27 letters.
    void checkPassesOnTheAsset()
    {
        const Run r = korvalinDb({"check"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
        QVERIFY(!r.out.contains("error:"));
        QVERIFY(r.out.contains("/level01_02 Hebr. Buchstabe - Zahl: 48 exam units"));
        QVERIFY(r.out.contains("puzzles: 27 of 27 letters can be built"));
        QVERIFY(r.err.isEmpty());
    }

    // Each row damages one thing and lists the places where the check must notice it.
    void checkFindsFaults_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected"); // parts of error lines
        // One empty field shows up three times: at the letter itself, in a unit that uses the
        // name, and in a puzzle.
        QTest::newRow("empty name") << "UPDATE alephbet SET name = NULL WHERE hebrbuchstabe = 'ב';"
                                    << QStringList{"error: letter ב (id 2): name is empty (NULL)",
                                                   "error: unit /level02_03", "error: the puzzle of"};
        QTest::newRow("doubled letter") << "INSERT INTO alephbet VALUES (40,'ג','3','x','x','x','x','x','x');"
                                        << QStringList{"error: letter ג has 2 rows (ids 3, 40)"};
        // Deleting the letter leaves its octave row behind, so the check has to report the missing
        // letter and also the row that now leads nowhere.
        QTest::newRow("missing letter") << "DELETE FROM alephbet WHERE hebrbuchstabe = 'ת';"
                                        << QStringList{"a letter is missing from alephbet: ת",
                                                       "octave row 24 names no existing letter"};
        // Two letters with the same Latin letter spoil both directions: the option A is offered
        // twice in one unit, and in the reverse unit the task A has two owners.
        QTest::newRow("shared option") << "UPDATE alephbet SET latbuchstabe = 'A' WHERE hebrbuchstabe = 'ב';"
                                       << QStringList{"error: unit /level01_01 (Hebr. Buchstabe - Lat. Buchstabe), "
                                                      "octave 1: the option \"A\" is offered 2 times (letters א, ב)",
                                                      "error: unit /level01_03 (Lat. Buchstabe - Hebr. Buchstabe), "
                                                      "octave 1: the task \"A\" belongs to letters א, ב"};
        QTest::newRow("endzeichen meaning") << "UPDATE alephbet SET bedeutung = 'Endzeichen' WHERE hebrbuchstabe = 'ד';"
                                            << QStringList{"letter ד (id 4): bedeutung is \"Endzeichen\""};
        // Letter 3 already has a row in octave 1, so this second row makes it appear there twice.
        QTest::newRow("twice in an octave") << "INSERT INTO oktavenmap VALUES (30, 3, 1);"
                                            << QStringList{"letter ג (id 3) is in octave 1 twice"};
        QTest::newRow("schema version") << "PRAGMA user_version = 3;" << QStringList{"user version is 3"};
    }

    void checkFindsFaults()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        // The row's name becomes the file name, with hyphens in place of its spaces.
        const QString path = brokenCopy(QStringLiteral("%1.db").arg(QTest::currentDataTag()).replace(u' ', u'-'), sql);
        QVERIFY(!path.isEmpty());
        // The bytes are read before the tool runs and compared afterwards, so even a small change
        // in the database header would be noticed.
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const Run r = korvalinDb({"check", path});
        // Exit code 1 means that the check ran and found faults.
        QVERIFY2(r.exitCode == 1, qPrintable(r.out + r.err));
        for (const QString &part : expected)
            QVERIFY2(r.out.contains(part), qPrintable(part + "\n---\n" + r.out));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before); // the author's file is never changed
    }

    // The arguments starting with @ stand for paths in the temporary folder, which errors() fills
    // in.
    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown route") << QStringList{"exam", "/level09_01"} << "unknown route \"/level09_01\"";
        QTest::newRow("overview is no unit") << QStringList{"exam", "/level01_overview"} << "unknown route";
        QTest::newRow("unknown letter") << QStringList{"puzzle", "x"} << "\"x\" is not one of the 27 letters";
        QTest::newRow("no file, check") << QStringList{"check", "@missing"} << "no database file at";
        QTest::newRow("no file, exam") << QStringList{"exam", "/level01_01", "@missing"} << "no database file at";
        QTest::newRow("folder") << QStringList{"puzzle", "א", "@dir"} << "is not a file";
        QTest::newRow("not a database") << QStringList{"exam", "/level01_01", "@text"} << "file is not a database";
        // The letter itself is valid, so the command gets as far as the query and fails there,
        // because the table has no rows.
        QTest::newRow("letter missing") << QStringList{"puzzle", "ת", "@empty-db"} << "No element";
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString missing = dir.filePath("missing.db");
        const QString text = dir.filePath("text.db");
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        // 200 times x is no SQLite header, so the file exists and can be read but is refused as a
        // database.
        t.write(QByteArray(200, 'x'));
        t.close();
        const QString emptyDb = dir.filePath("empty.db");
        // Only the tables without any letters, which makes a valid database where every search
        // finds nothing.
        QCOMPARE(makeDatabase(emptyDb, schemaSql()), QString());
        for (QString &a : arguments)
            a.replace("@missing", missing).replace("@dir", dir.path()).replace("@text", text).replace("@empty-db", emptyDb);

        const Run r = korvalinDb(arguments);
        // Greater than 0 also excludes the -1 of a crash or timeout, which "not 0" would let
        // through.
        QVERIFY(r.exitCode > 0);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // One clear line, never a crash or a stack of Qt warnings.
        QCOMPARE(lines(r.err).filter("korvalin-db: ").size(), 1);
        // The temporary folder's random name may itself hold "Qt".
        const QString words = QString(r.err).remove(dir.path());
        QVERIFY(!words.contains("QObject") && !words.contains("QSqlDatabase") && !words.contains("Qt"));
        // SQLite creates a missing file when it opens it in the usual way, so a mistyped path
        // could leave an empty database behind.
        QVERIFY(!QFile::exists(missing)); // no empty database is created
        QCOMPARE(QFileInfo(text).size(), 200);
    }

    // A command line the tool cannot follow: one line saying what is wrong,
    // exit code 2, and nothing done.
    void wrongCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"chek"} << "unknown command 'chek'";
        QTest::newRow("unknown option") << QStringList{"check", "--verbose"} << "unknown option 'verbose'";
        QTest::newRow("too many arguments") << QStringList{"check", "a", "b"} << "check takes at most a database";
        QTest::newRow("route missing") << QStringList{"exam"} << "exam takes a route";
        QTest::newRow("file missing") << QStringList{"record", "export"} << "record export takes a file";
        // The option exists, but for a different command. It is refused, not silently ignored.
        QTest::newRow("option of another command") << QStringList{"puzzle", "א", "--trace"}
                                                   << "--trace belongs to writing judge";
    }
    // The data folder named here does not exist beforehand. If it exists after the run, the tool
    // has touched a record despite the wrong command line.
    void wrongCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run r = korvalinDb(arguments, dir.filePath("wrong-home"));
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        const QStringList err = lines(r.err);
        // Counted before first() is called, which needs a list that is not empty.
        QCOMPARE(err.size(), 1);
        QVERIFY2(err.first().startsWith("korvalin-db: " + message), qPrintable(r.err));
        QVERIFY(!QFileInfo::exists(dir.filePath("wrong-home"))); // no record was opened
    }

    // All three spellings count as success: the help text goes to standard output with exit code
    // 0, while a wrong command line reports on standard error.
    void help()
    {
        for (const QString &asked : {"--help", "-h", "help"}) {
            const Run r = korvalinDb({asked});
            QCOMPARE(r.exitCode, 0);
            QVERIFY(r.err.isEmpty());
            QVERIFY2(r.out.contains("record import FILE") && r.out.contains("--trace"), qPrintable(r.out));
        }
    }

    // Writing: the strokes out, attempts in. @he is ה's strokes as the tool
    // prints them; @file is the file written from `attempt`.
    void writing_data()
    {
        // When judging, exit code 0 means the attempt is right, 1 that it was judged and found
        // wrong, and 2 that it could not be judged at all.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("attempt");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // in standard output, or error when exitCode is 2
        QTest::newRow("strokes") << QStringList{"writing", "strokes", "ה"} << QByteArray() << 0 << "[[[160,1400],";
        QTest::newRow("strokes of a final form") << QStringList{"writing", "strokes", "ך"} << QByteArray() << 0 << "[[[";
        QTest::newRow("strokes of no letter") << QStringList{"writing", "strokes", "x"} << QByteArray() << 2 << "\"x\" is not one of the 27 letters";
        QTest::newRow("two letters") << QStringList{"writing", "judge", "הה", "@file"} << QByteArray("@he") << 2 << "is not one of the 27 letters";
        QTest::newRow("traced right") << QStringList{"writing", "judge", "ה", "@file", "--trace"} << QByteArray("@he") << 0
                                      << R"("mode":"trace","right":true,"strokes":[{"right":true},{"right":true},{"right":true}],"missing":0)";
        // The same points in reverse order. The shape is unchanged, so only the direction can be
        // the reason for the refusal.
        QTest::newRow("traced, leg backwards") << QStringList{"writing", "judge", "ה", "@file", "--trace"}
                                               << QByteArray("@he-reversed-leg") << 1 << R"({"right":false,"reason":"falsche Richtung"})";
        QTest::newRow("traced, a stroke missing") << QStringList{"writing", "judge", "ה", "@file", "--trace"}
                                                  << QByteArray("@he-two") << 1 << R"("missing":1)";
        QTest::newRow("remembered right") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("@he") << 0
                                          << R"("mode":"memory","right":true,"recognised":"ה")";
        // The strokes of ה are judged as an attempt at ר. The verdict is wrong, but it names the
        // letter that was recognised.
        QTest::newRow("another letter") << QStringList{"writing", "judge", "ר", "@file"} << QByteArray("@he") << 1
                                        << R"("right":false,"recognised":"ה")";
        QTest::newRow("not JSON") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("strokes!") << 2 << "not JSON";
        QTest::newRow("empty file") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray() << 2 << "not JSON";
        QTest::newRow("no strokes") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("[]") << 2 << "no strokes";
        QTest::newRow("an object") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("{\"a\":1}") << 2 << "not a list of strokes";
        // The first stroke is valid with its two points, so the message must name the second.
        // Strokes are counted from 1 in messages.
        QTest::newRow("a stroke of one point") << QStringList{"writing", "judge", "ה", "@file", "--trace"} << QByteArray("[[[1,2],[3,4]],[[5,6]]]") << 2
                                               << "stroke 2 has 1 point";
        // NaN is not part of JSON, so the parser refuses it. 1e30 further down is valid JSON and
        // has to be caught by its size.
        QTest::newRow("NaN") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("[[[NaN,1],[2,3]]]") << 2 << "not JSON";
        QTest::newRow("a string for x") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("[[[\"1\",1],[2,3]]]") << 2
                                        << "point 1 of stroke 1 is not [x, y]";
        QTest::newRow("1e30") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("[[[1e30,1],[2,3]]]") << 2 << "far outside";
        QTest::newRow("100 000 points") << QStringList{"writing", "judge", "ה", "@file"} << QByteArray("@many") << 2 << "more than 20000 points";
        QTest::newRow("no file") << QStringList{"writing", "judge", "ה", "@missing"} << QByteArray() << 2 << "no such file";
        // The attempt is empty and would fail as "not JSON". The message about the option shows
        // that the command line is checked before the file.
        QTest::newRow("trace spelt wrong") << QStringList{"writing", "judge", "ה", "@file", "--tarce"} << QByteArray() << 2 << "unknown option 'tarce'";
    }

    void writing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, attempt);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const QString file = dir.filePath("attempt.json");
        // These attempts are made from the strokes the tool prints itself, so what it shows as a
        // model must also pass its own judgement.
        if (attempt.startsWith('@')) {
            const Run strokes = korvalinDb({"writing", "strokes", "ה"});
            QCOMPARE(strokes.exitCode, 0);
            QJsonArray he = QJsonDocument::fromJson(strokes.out.toUtf8()).array();
            QCOMPARE(he.size(), 3);
            if (attempt == "@he-reversed-leg") {
                // Putting each point in front of the earlier ones turns the stroke round. It keeps
                // its place as the second of the three strokes.
                QJsonArray leg;
                for (const QJsonValue &p : he.at(1).toArray())
                    leg.prepend(p);
                he.replace(1, leg);
            } else if (attempt == "@he-two") {
                he.removeLast();
            } else if (attempt == "@many") {
                // One stroke of 100000 points. The coordinates stay between 0 and 999, point 12345
                // being [345, 123], so the number of points is the only thing to refuse.
                QJsonArray many;
                for (int i = 0; i < 100000; ++i)
                    many.append(QJsonArray{i % 1000, i / 100});
                he = QJsonArray{many};
            }
            attempt = QJsonDocument(he).toJson(QJsonDocument::Compact);
        }
        QFile f(file);
        // All rows write to the same file, so the contents of the row before must be cut off.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(attempt);
        f.close();
        for (QString &a : arguments)
            a.replace("@file", file).replace("@missing", dir.filePath("missing.json"));

        const Run r = korvalinDb(arguments);
        QCOMPARE(r.exitCode, exitCode);
        // With exit code 2 there is a message and no verdict. Codes 0 and 1 both print a verdict,
        // which must be a single line of valid JSON.
        if (exitCode == 2) {
            QVERIFY(r.out.isEmpty());
            QVERIFY2(r.err.contains(output), qPrintable(r.err));
        } else {
            QVERIFY2(r.out.contains(output), qPrintable(r.out));
            QCOMPARE(lines(r.out).size(), 1);
            QJsonParseError e;
            QJsonDocument::fromJson(r.out.toUtf8(), &e);
            QCOMPARE(e.error, QJsonParseError::NoError);
        }
    }

    // Writes a small record through the program's own class and reads it back through the tool.
    // The inner block ends before the tool starts, so the record object is gone by then.
    void recordAsJson()
    {
        const QString path = dir.filePath("record/Lernstand.db");
        {
            LearnerRecord record(path);
            const QDateTime t(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
            record.addUnitResult({"/level01_02", t, t.addSecs(300), 40, 48});
            // Three answers to the same letter and question are summed up in one JSON entry with 1
            // right and 2 wrong.
            for (bool right : {true, false, false})
                record.addAnswer({"ב", "hebr_buchstabe", "zahl", right, t});
            record.addPuzzleResult({"א", 2, t});
            record.saveCards({{"א", "zahl", 2, t, t.addDays(1)}});
            // Only this last write is waited for. The ones before it must be stored by then too,
            // or the numbers below would not come out.
            RecordFiles::await(record.addExam({t, 25, 30, 2, QJsonArray{"ג"}}));
        }
        // Compared again after the run: printing a record must not change its contents.
        const QByteArray before = RecordFiles::digest(path);
        const Run r = korvalinDb({"record", path});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(json["units"].toArray().at(0)["finishedAt"].toString(), "2026-12-01T10:05:00.000Z");
        QCOMPARE(json["answers"].toArray().size(), 1);
        QCOMPARE(json["answers"].toArray().at(0)["wrong"].toInt(), 2);
        QCOMPARE(json["answers"].toArray().at(0)["right"].toInt(), 1);
        QCOMPARE(json["puzzles"].toArray().at(0)["wrongDrops"].toInt(), 2);
        QCOMPARE(json["cardBox"].toArray().at(0)["compartment"].toInt(), 2);
        QCOMPARE(json["exams"].toArray().at(0)["mistakes"].toArray(), QJsonArray{"ג"});
        QCOMPARE(RecordFiles::digest(path), before);

        // Without FILE: the record where the program keeps it.
        const QString data = dir.filePath("xdg-data");
        // The two string literals are joined at compile time, so KORVALIN_APP_ID has to be a
        // literal itself.
        QVERIFY(QDir().mkpath(data + "/" KORVALIN_APP_ID));
        QVERIFY(QFile::copy(path, data + "/" KORVALIN_APP_ID "/Lernstand.db"));
        const Run byDefault = korvalinDb({"record"}, data);
        QCOMPARE(byDefault.exitCode, 0);
        // The copy lies in a different folder, so equal output also shows that the JSON does not
        // depend on the record's path.
        QCOMPARE(byDefault.out, r.out);
    }

    // Exit code 0 is a sound record, 1 a record with a fault and 2 a file that is not there.
    void recordCheck_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("sound") << "" << 0 << "ok: ";
        QTest::newRow("newer schema") << "PRAGMA user_version = 5" << 1 << "schema version 5";
        QTest::newRow("a table more") << "CREATE TABLE extra (x)" << 1 << "tables differ";
        QTest::newRow("a column less") << "ALTER TABLE answers DROP COLUMN at" << 1 << "tables differ";
        // 50 right answers out of 48. The tables are as they should be, so the check has to look
        // at the values as well.
        QTest::newRow("more right than asked") << "INSERT INTO unit_results VALUES (9, '/x', 0, 1, 50, 48)" << 1
                                               << "more right answers than questions";
        QTest::newRow("not a database") << "@garbage" << 1 << "file is not a database";
        QTest::newRow("missing") << "@missing" << 2 << "no record file";
    }

    void recordCheck()
    {
        QFETCH(QString, change);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // Each row gets its own folder, so the damage of one cannot reach the next.
        const QString path = dir.filePath(QStringLiteral("check-%1/Lernstand.db").arg(QTest::currentDataTag()));
        // For "missing" no record is created. In the other rows it is written and the object
        // closed before the file is damaged.
        if (change != "@missing") {
            LearnerRecord record(path);
            RecordFiles::await(record.addAnswer({"א", "zahl", "name", true, {}}));
        }
        if (change == "@garbage") {
            // Opening for writing empties the file first, so nothing of the record remains. The
            // file object ends with this block, which writes its buffer out before the tool reads.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'g'));
        } else if (!change.isEmpty() && change != "@missing") {
            // The change goes straight to the database and not through LearnerRecord, which offers
            // no way to make such faults.
            RecordFiles::openDirect(path)->execute(change);
        }
        const Run r = korvalinDb({"record", "--check", path});
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2((r.out + r.err).contains(message), qPrintable(r.out + r.err));
    }

    // Export from one user's record, import into another's: what was added,
    // nothing the second time, and an exit code for each kind of refusal.
    void recordExportAndImport()
    {
        // Two data folders stand for two users. The second has no record yet, so the import also
        // has to create one.
        const QString home1 = dir.filePath("home1"), home2 = dir.filePath("home2");
        const QString record1 = home1 + "/" KORVALIN_APP_ID "/Lernstand.db";
        {
            LearnerRecord record(record1);
            const QDateTime t(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
            record.addUnitResult({"/level01_02", t, t.addSecs(300), 40, 48});
            record.addAnswer({"ב", "hebr_buchstabe", "zahl", true, t});
            record.saveCards({{"א", "zahl", 2, t, t.addDays(1)}});
            RecordFiles::await(record.addExam({t, 25, 30, 2, QJsonArray{"ג"}}));
        }
        const QString saved = dir.filePath("carried/Korvalin-Lernstand.db");
        const Run exported = korvalinDb({"record", "export", saved}, home1);
        QCOMPARE(exported.exitCode, 0);
        QVERIFY2(exported.out.startsWith("saved: "), qPrintable(exported.out + exported.err));
        QCOMPARE(korvalinDb({"record", "--check", saved}).exitCode, 0); // a sound record of its own
        const Run imported = korvalinDb({"record", "import", saved}, home2);
        QCOMPARE(imported.exitCode, 0);
        // The counts match what was written above. No puzzle and no writing attempt was stored, so
        // these stay at 0.
        QCOMPARE(imported.out.trimmed(), QString("added: 1 unit results, 1 answers, 0 puzzles, 1 exams, 1 cards, 0 writing attempts"));
        QVERIFY(QFile::exists(home2 + "/" KORVALIN_APP_ID "/Lernstand.db"));
        // The same file again adds nothing. Entries that are already there are recognised, so a
        // repeated import does not count a result twice.
        QCOMPARE(korvalinDb({"record", "import", saved}, home2).out.trimmed(),
                 QString("added: 0 unit results, 0 answers, 0 puzzles, 0 exams, 0 cards, 0 writing attempts"));

        // Taken before the refused imports, so that the comparison after the loop shows them
        // leaving the user's own record as it was.
        const QByteArray before = RecordFiles::digest(record1);
        const QString newer = dir.filePath("carried/newer.db"), garbage = dir.filePath("carried/garbage.db");
        QVERIFY(QFile::copy(saved, newer));
        RecordFiles::openDirect(newer)->execute("PRAGMA user_version = 7");
        QFile g(garbage);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write(QByteArray(3000, 'g'));
        g.close();
        // Each kind of refusal has its own code: 2 for a file that is not there, 3 for one that is
        // no database and 6 for a record of a newer schema version.
        const QList<QPair<QString, int>> refused = {{dir.filePath("carried/none.db"), 2}, {garbage, 3}, {newer, 6}};
        for (const auto &[file, code] : refused) {
            const Run r = korvalinDb({"record", "import", file}, home1);
            QCOMPARE(r.exitCode, code);
            QVERIFY(r.out.isEmpty());
            QVERIFY(r.err.contains(file));
        }
        QCOMPARE(RecordFiles::digest(record1), before);
        // The folder exists since the first export, so this target cannot be written as a file and
        // is refused with code 2.
        QCOMPARE(korvalinDb({"record", "export", dir.filePath("carried")}, home1).exitCode, 2); // a folder
    }
};

QTEST_GUILESS_MAIN(TestKorvalinDbTool)
#include "tst_korvalin_db_tool.moc"
