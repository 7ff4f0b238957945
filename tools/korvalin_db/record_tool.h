#pragma once

#include <QString>

// The learner's record for support: shown as JSON, or checked. The file is
// opened read-only and never changed, also when it is damaged.

// Prints units, answers counted per letter and aspect, puzzles, card box,
// exams and settings as one JSON object. Exit code: 0, or 2 when the file
// cannot be read as a record.
int printRecord(const QString &path);

// Checks integrity, schema version and schema, and that values are in range;
// prints one line per problem. Exit code: 0 when the record is sound, 1 on
// problems, 2 when the file cannot be opened at all.
int checkRecord(const QString &path);

// Saves a copy of the record at `recordPath` to `target` (export), or merges
// the record file `source` into it (import), as the options page does.
// Exit codes: 0 done, 2 a file cannot be read or written, 3 not a record,
// 4 damaged, 5 a value out of range or of the wrong type, 6 from a newer
// version of the program.
int exportRecord(const QString &recordPath, const QString &target);
int importRecord(const QString &recordPath, const QString &source);
