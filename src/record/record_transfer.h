#pragma once

#include "record_types.h"

#include <QList>
#include <QString>

class SqliteFile;

// Carrying the learner's record from one installation to another: a copy
// saved to a file, and such a file merged into a record.

// What a save or a load came to.
struct RecordTransfer
{
    enum class Outcome {
        Done,
        Unreadable,   // the chosen file cannot be read (missing, no permission, too large)
        NotARecord,   // not SQLite, or another program's database
        Damaged,      // a record of ours, but its structure is broken
        Newer,        // written by a newer program
        BadValues,    // the tables are ours, a value is not
        CannotWrite,  // the target, or our own record, cannot be written
        OwnRecord,    // the chosen file is the record in use itself
    };
    Outcome outcome = Outcome::Done;
    QString problem; // the technical reason, for a small second line

    // What a load added: rows not yet here, and cards taken over.
    struct Counts
    {
        int units = 0, answers = 0, puzzles = 0, exams = 0, cards = 0, writings = 0;
        bool operator==(const Counts &) const = default;
    };
    Counts added;

    bool done() const { return outcome == Outcome::Done; }
};

// A refused file: thrown while a chosen file is read, caught by the caller.
struct RecordRefused
{
    RecordTransfer::Outcome outcome;
    QString problem;
};

// Everything a record file holds that a load takes over (settings stay
// with the record they belong to), and, of a damaged record of ours, its
// settings too, since the fresh record replaces it.
struct ForeignRecord
{
    QList<UnitResult> units;
    QList<AnswerEvent> answers;
    QList<PuzzleResult> puzzles;
    QList<WritingResult> writings; // none from a record older than writing practice
    QList<CardBoxCard> cards;
    QList<ExamResult> exams;
    QList<QPair<QString, QString>> settings;
};

// Largest file a load accepts; a record of years of daily learning is a few MB.
constexpr qint64 maxForeignRecordBytes = 256ll * 1024 * 1024;

// Reads a record file from outside, never writing to it: a private copy is
// opened read-only and distrusted, its version, structure and schema are
// checked, the known columns read by name and every value checked. Throws
// RecordRefused.
ForeignRecord readForeignRecord(const QString &path);

// What can still be read of a damaged record of ours (kept aside): every
// row of its tables that SQLite can reach and whose values pass the same
// checks as a chosen file's, and its settings of the keys we know; the rest
// is left behind. Never throws.
ForeignRecord salvageRecord(const QString &path);

// Adds to `record` (inside the caller's write transaction) what `foreign`
// has and it lacks. A row is identified by its content, not its id: a row
// found n times here and m times there is kept max(n, m) times, so merging
// either way gives the same content and a second load adds nothing. Of a
// card held by both, the one asked more recently wins. Throws SqliteError.
RecordTransfer::Counts mergeRecord(SqliteFile &record, const ForeignRecord &foreign);

// Writes a consistent copy of `record` to `target`: a file beside it,
// renamed into place once complete, in the rollback journal mode so that it
// is one self-contained file. Throws KorvalinError (SqliteError for SQLite's
// own failures).
void saveRecordCopy(SqliteFile &record, const QString &target);
