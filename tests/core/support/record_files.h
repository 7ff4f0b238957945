#pragma once

#include "record/learner_record.h"
#include "platform/tasks.h"
#include "resources/sqlite_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// Helpers for tests of the learner's record.
namespace RecordFiles {

// Opens a record file directly (no checks, no migration), as a second program would.
std::unique_ptr<SqliteFile> openDirect(const QString &path);
// "ok", or what integrity_check reports.
QString integrity(const QString &path);
int userVersion(const QString &path);
QByteArray digest(const QString &path);
qint64 count(const QString &path, const QString &table);
// Every row of every table by its content (ids differ between installations),
// one text per row, sorted.
QStringList content(const QString &path);
// The file's bytes; empty when it cannot be read.
QByteArray bytes(const QString &path);

// Runs a record operation to its end (the event loop runs meanwhile).
template<typename T>
T await(QCoro::Task<T> task)
{
    return Tasks::runBlocking(std::move(task));
}

} // namespace RecordFiles
