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
