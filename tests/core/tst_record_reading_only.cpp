// The learner's record opened only to be read, as the reminder opens it: an
// older file is read without its schema steps, and nothing is ever created,
// migrated, kept aside or written; a file it cannot use says why.
#include "support/record_files.h"

#include "record/record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace RecordFiles;

namespace {
QDateTime at(int minute) { return QDateTime(QDate(2026, 12, 1), QTime(10, minute), Qt::UTC); }

// The files beside the record, but the WAL index and an empty log, which a
// reader of a WAL file may leave.
QStringList filesBeside(const QString &path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList files = folder.entryList(QDir::Files);
    files.removeAll(QFileInfo(path).fileName() + QStringLiteral("-shm"));
    if (QFileInfo(path + QStringLiteral("-wal")).size() == 0)
        files.removeAll(QFileInfo(path).fileName() + QStringLiteral("-wal"));
    return files;
}
} // namespace

class TestRecordReadingOnly : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    int n = 0;
    QString freshPath() { return dir.filePath(QStringLiteral("r%1/Lernstand.db").arg(++n)); }

private slots:
    void anOlderRecordIsReadAsItIs()
    {
        const QString path = freshPath();
        {
            LearnerRecord record(path);
            await(record.addUnitResult({QStringLiteral("/level01_01"), at(0), at(5), 40, 48}));
        }
        const QByteArray before = digest(path);
        QList<RecordMigration> steps = recordMigrations();
        const int version = recordSchemaVersion();
        steps.append({version + 1, {QStringLiteral("CREATE TABLE later (x)")}});

        LearnerRecord record(path);
        record.setReadingOnly();
        record.setMigrations(steps);
        QCOMPARE(await(record.bestUnitResults()).size(), 1);
        await(record.addAnswer({QStringLiteral("א"), QStringLiteral("hebr_buchstabe"), QStringLiteral("zahl"), true, at(9)}));
        QVERIFY(!await(record.canSave()));
        record.close();
        QVERIFY(record.notices().isEmpty());
        QCOMPARE(userVersion(path), version);
        QCOMPARE(digest(path), before);
        QCOMPARE(count(path, QStringLiteral("answers")), 0);
    }

    // What the program would create, keep aside or leave alone, untouched.
    void aRecordItCannotUseSaysWhy_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<LearnerRecord::Notice>("notice");
        QTest::addColumn<QString>("detail");
        QTest::newRow("missing") << "missing" << LearnerRecord::Notice::CannotSave << "keine Datei";
        QTest::newRow("damaged") << "damaged" << LearnerRecord::Notice::CannotSave << "beschädigt";
        QTest::newRow("newer") << "newer" << LearnerRecord::Notice::NewerVersion << "Version 7";
    }
    void aRecordItCannotUseSaysWhy()
    {
        QFETCH(QString, file);
        QFETCH(LearnerRecord::Notice, notice);
        QFETCH(QString, detail);
        const QString path = freshPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (file == QLatin1String("damaged")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("SQLite format 3") + QByteArray(4096, 'x'));
        } else if (file == QLatin1String("newer")) {
            {
                LearnerRecord record(path);
                QVERIFY(await(record.canSave())); // made by the program
            }
            openDirect(path)->execute(QStringLiteral("PRAGMA user_version = 7"));
        }
        const QStringList before = filesBeside(path);
        const QByteArray bytesBefore = bytes(path);

        LearnerRecord record(path);
        record.setReadingOnly();
        QVERIFY(await(record.cardBox()).isEmpty());
        record.close();
        QCOMPARE(record.notices().size(), 1);
        QCOMPARE(record.notices().first().kind, notice);
        QVERIFY2(record.notices().first().detail.contains(detail), qPrintable(record.notices().first().detail));
        QCOMPARE(filesBeside(path), before);
        QCOMPARE(bytes(path), bytesBefore);
    }
};

QTEST_GUILESS_MAIN(TestRecordReadingOnly)
#include "tst_record_reading_only.moc"
