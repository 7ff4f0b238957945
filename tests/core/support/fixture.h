#pragma once

#include "globals/global_enums.h"
#include "platform/console.h"
#include "platform/korvalin_error.h"
#include "platform/tasks.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace Fixture {

// The clone's top folder.
QString sourceFolder();
// The readable source of the shipped letter database.
QString lettersSql();
// The built asset folder (bin/data/korvalin/assets).
QString assetFolder();

// Creates a database file from SQL text; returns an error text or "".
QString makeDatabase(const QString &path, const QString &sql);
// The schema of the program plus the given inserts, user version 1.
QString schemaSql();

// A KorvalinDB whose connection opens the given file directly.
std::unique_ptr<KorvalinDB> databaseAt(const QString &path);
// Makes the given file the process's database (gDB).
void useDatabase(const QString &path);

// Lets the readings still queued on the letter database and the learner's
// record run out (three quiet turns in a row); false if they do not within
// `timeoutMs`. A process that exits, or a test that swaps the database,
// while one waits leaves its coroutine suspended for good.
bool waitForQuietQueues(int timeoutMs = 10000);

// Captures console lines while alive.
class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    QStringList lines;
};

// Runs a task to its end in a local event loop (tests only).
template<typename T>
T await(QCoro::Task<T> task)
{
    return Tasks::runBlocking(std::move(task));
}

// The error text a task ends with, or nullopt when it succeeds.
template<typename T>
std::optional<QString> failureOf(QCoro::Task<T> task)
{
    try {
        Tasks::runBlocking(std::move(task));
    } catch (...) {
        return errorText(std::current_exception());
    }
    return std::nullopt;
}

} // namespace Fixture
