#pragma once

#include "sqlite_file.h"
#include "turn_queue.h"

#include <exception>
#include <functional>
#include <memory>

// One shared connection, opened by its first statement. Statements run one at
// a time in the order issued, each on a later turn of the event loop than the
// call that issued it. A failed opening is kept: every later statement fails
// with the same error.
class LazyConnection
{
public:
    // Locates (or prepares) the database file and returns its path. It runs
    // once, inside the first statement. May throw.
    using Opener = std::function<QString()>;

    // schema: the statements that create the tables of a new file.
    LazyConnection(Opener opener, QStringList schema);
    ~LazyConnection();
    LazyConnection(const LazyConnection &) = delete;
    LazyConnection &operator=(const LazyConnection &) = delete;

    struct Job
    {
        QString sql;
        QVariantList parameters;
        ResultRows result;
        std::exception_ptr error;
        ResultRows take();
    };
    using Awaiter = TurnQueue<Job>::Awaiter;

    // Queues a statement with its parameters bound in order; co_await the
    // result.
    Awaiter select(const QString &sql, const QVariantList &parameters = {});

    // No statement waits to run.
    bool idle() const { return m_queue.empty(); }

    // How many statements ran so far (for the benchmark).
    qint64 statementCount() const { return m_file ? m_file->statementCount() : 0; }
    // Sees every statement the queue runs, with its parameters, before it
    // runs: the benchmark replays them as its floor. Empty to stop.
    using Observer = std::function<void(const QString &sql, const QVariantList &parameters)>;
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    bool run(Job &job);
    void open();

    Opener m_opener;
    QStringList m_schema;
    TurnQueue<Job> m_queue;
    bool m_opened = false;
    std::exception_ptr m_openingError;
    // The queries repeat a handful of texts hundreds of times per unit: the
    // file prepares each once and reuses it.
    std::unique_ptr<SqliteFile> m_file;
    Observer m_observer;
};
