/*
 * Holds the record's table definitions as an ordered list of versioned steps and derives the
 * current version from that list. Step 1 creates the tables of the first version and an index, and
 * step 2 adds the writing results. RecordQueries names these tables and columns in its SQL, so the
 * two have to agree.
 */
#include "record_schema.h"

const QList<RecordMigration> &recordMigrations()
{
    // Times are milliseconds since 1970 in UTC; flags are 0 or 1.
    static const QList<RecordMigration> steps = {
        {1,
         {
             QStringLiteral("CREATE TABLE unit_results (id INTEGER PRIMARY KEY, route TEXT NOT NULL, "
                            "started_at INTEGER NOT NULL, finished_at INTEGER NOT NULL, correct INTEGER NOT NULL, "
                            "total INTEGER NOT NULL)"),
             QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, letter TEXT NOT NULL, "
                            "asked_aspect TEXT NOT NULL, answered_aspect TEXT NOT NULL, correct INTEGER NOT NULL, "
                            "at INTEGER NOT NULL)"),
             QStringLiteral("CREATE INDEX answers_by_letter ON answers (letter, correct)"),
             QStringLiteral("CREATE TABLE puzzle_results (id INTEGER PRIMARY KEY, letter TEXT NOT NULL, "
                            "wrong_drops INTEGER NOT NULL, at INTEGER NOT NULL)"),
             QStringLiteral("CREATE TABLE card_box (letter TEXT NOT NULL, aspect TEXT NOT NULL, "
                            "compartment INTEGER NOT NULL CHECK (compartment BETWEEN 1 AND 5), last_asked INTEGER, due INTEGER, "
                            "PRIMARY KEY (letter, aspect))"),
             QStringLiteral("CREATE TABLE exams (id INTEGER PRIMARY KEY, taken_at INTEGER NOT NULL, "
                            "correct INTEGER NOT NULL, total INTEGER NOT NULL, grade INTEGER NOT NULL CHECK (grade BETWEEN 1 AND 6), "
                            "mistakes TEXT NOT NULL)"),
             QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
         }},
        {2,
         {
             QStringLiteral("CREATE TABLE writing_results (id INTEGER PRIMARY KEY, letter TEXT NOT NULL, "
                            "from_memory INTEGER NOT NULL, correct INTEGER NOT NULL, at INTEGER NOT NULL)"),
         }},
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return steps;
}

int recordSchemaVersion(const QList<RecordMigration> &migrations)
{
    // Takes the last step's version, not the highest, so the steps must stay in ascending order.
    // An empty list gives 0, the version of an empty file; last() must not be called on it.
    return migrations.isEmpty() ? 0 : migrations.last().version;
}
