#pragma once

#include <QList>
#include <QStringList>

// One step of the record's schema: the statements that bring a file of the
// version before to `version`. A step runs in one transaction together with
// the new user_version, so a file is always at one whole version.
struct RecordMigration
{
    int version = 0;
    QStringList statements;
};

// Every step from an empty file (version 0) to the program's version, in
// order. A new version appends a step; a step once released never changes.
const QList<RecordMigration> &recordMigrations();

// The version the program writes: the last step's.
int recordSchemaVersion(const QList<RecordMigration> &migrations = recordMigrations());
