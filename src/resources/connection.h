#pragma once

#include "sqlite_file.h"

#include <QObject>

#include <coroutine>
#include <deque>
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

    struct Job;
    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<Job> job) : m_job(std::move(job)) { }
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> waiter) noexcept;
        ResultRows await_resume();

    private:
        std::shared_ptr<Job> m_job;
    };

    // Queues a statement with its parameters bound in order; co_await the
    // result.
    Awaiter select(const QString &sql, const QVariantList &parameters = {});

    // How many statements ran so far (for the benchmark).
    qint64 statementCount() const { return m_file ? m_file->statementCount() : 0; }
    // Sees every statement the queue runs, with its parameters, before it
    // runs: the benchmark replays them as its floor. Empty to stop.
    using Observer = std::function<void(const QString &sql, const QVariantList &parameters)>;
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    void schedule();
    void runNext();
    void open();

    Opener m_opener;
    QStringList m_schema;
    std::deque<std::shared_ptr<Job>> m_queue;
    std::unique_ptr<QObject> m_context;
    bool m_scheduled = false;
    bool m_opened = false;
    std::exception_ptr m_openingError;
    // The queries repeat a handful of texts hundreds of times per unit: the
    // file prepares each once and reuses it.
    std::unique_ptr<SqliteFile> m_file;
    Observer m_observer;
};
