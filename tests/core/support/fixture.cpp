/*
 * Gives tests their source texts, database files made straight through the SQLite C interface, and
 * control over the program's shared database, console and queues. A typical path is SQL text to
 * `makeDatabase`, then the file to `useDatabase`.
 */
#include "fixture.h"

#include "record/learner_record.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

extern const char KORVALIN_SOURCE_DIR[];
extern const char KORVALIN_ASSET_DIR[];

QString Fixture::sourceFolder() { return QString::fromUtf8(KORVALIN_SOURCE_DIR); }

QString Fixture::lettersSql()
{
    QFile file(sourceFolder() + QStringLiteral("/content/letters.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read content/letters.sql");
    return QString::fromUtf8(file.readAll());
}

QString Fixture::assetFolder() { return QString::fromUtf8(KORVALIN_ASSET_DIR); }

QString Fixture::schemaSql()
{
    return KorvalinDB::schemaStatements().join(u'\n') + QStringLiteral("\nPRAGMA user_version = 1;\n");
}

QString Fixture::makeDatabase(const QString &path, const QString &sql)
{
    // The SQL must start from an empty database; leftover tables would make its CREATE statements
    // fail.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close(db);
        return QStringLiteral("cannot create ") + path;
    }
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // Copied before `sqlite3_free` releases the text.
    QString message = rc == SQLITE_OK ? QString() : QString::fromUtf8(err ? err : "error");
    sqlite3_free(err);
    sqlite3_close(db);
    return message;
}

std::unique_ptr<KorvalinDB> Fixture::databaseAt(const QString &path)
{
    return KorvalinDB::atFile(path);
}

void Fixture::useDatabase(const QString &path) { replaceGDB(databaseAt(path)); }

Fixture::ConsoleCapture::ConsoleCapture()
{
    // The sink holds `this`, so the object must stay in place until its destructor sets standard
    // output again.
    Console::setSink([this](const QString &text) { lines.append(text); });
}

Fixture::ConsoleCapture::~ConsoleCapture() { Console::toStandardOutput(); }

bool Fixture::waitForQuietQueues(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    int quietTurns = 0;
    while (quietTurns < 3) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A finished reading can resume a coroutine that queues the next one, so a busy turn
        // starts the count again from 0.
        quietTurns = learnerRecord().idle() && gDB().connection().idle() ? quietTurns + 1 : 0;
    }
    return true;
}
