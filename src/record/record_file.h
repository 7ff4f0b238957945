#pragma once

#include "record_schema.h"
#include "resources/sqlite_file.h"

#include <QDateTime>

#include <memory>

// Opening the learner's record file, with everything that keeps it whole: a
// damaged file is kept aside under a dated name and a fresh one started, a
// file of a newer program is left untouched, older files are migrated step by
// step. Runs synchronously: the caller decides when (one turn of the event
// loop of LearnerRecord).
struct RecordOpening
{
    enum class Outcome {
        Open,     // `file` is ready for reading and writing
        Newer,    // written by a newer program: closed again, never written
        ReadOnly, // `file` can be read, never written (write-protected file or folder)
        Unusable, // cannot be created or opened (folder not writable, disk full, ...)
    };
    Outcome outcome = Outcome::Unusable;
    std::unique_ptr<SqliteFile> file;
    int foundVersion = 0;  // the user_version found in the file
    QString keptAsidePath; // where a damaged file was put, when one was
    QString problem;       // the reason in German, for a small second line (not for Open)
};

// Throws SqliteError only for a file that is busy (another instance holds a
// lock): the caller tries again later. Every other problem is an outcome.
RecordOpening openRecordFile(const QString &path, const QDateTime &now,
                             const QList<RecordMigration> &migrations = recordMigrations());

// Opens the record only to read it, for a process that must leave it as it
// is: never creates, keeps aside, migrates or writes. A missing or damaged
// file is Unusable, with the reason in `problem`. Throws SqliteError only
// for a busy file.
RecordOpening openRecordFileForReading(const QString &path,
                                       const QList<RecordMigration> &migrations = recordMigrations());

// Brings an open file from version `from` to the last step's, one
// transaction per step. Throws SqliteError; a failed step is rolled back.
void applyMigrations(SqliteFile &file, int from, const QList<RecordMigration> &migrations = recordMigrations());

// The file's own tables and indexes (type, name, table, SQL), by type and name.
QList<QVariantList> recordSchemaRows(SqliteFile &file);
// What recordSchemaRows gives for a sound record of `version`: made by the
// same steps, in memory.
QList<QVariantList> expectedRecordSchema(int version);

// The name a damaged file is kept under: "Lernstand-beschaedigt-2026-12-15-093000.db"
// beside it; a number is added when that exists.
QString keptAsideName(const QString &path, const QDateTime &now);

// "<path> – schreibgeschützt (SQLite 8)": the file and what SQLite's code
// means, in German, for the small second line of a notice.
QString problemText(const QString &path, int sqliteCode);

// A problem that means the file itself is damaged (not a database, corrupt).
bool isDamage(int sqliteCode);
// A problem that goes away when another instance lets go of its lock.
bool isBusy(int sqliteCode);
