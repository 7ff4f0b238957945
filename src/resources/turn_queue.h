#pragma once

#include <QObject>
#include <QThread>
#include <QTimer>

#include <coroutine>
#include <deque>
#include <functional>
#include <memory>

// Work on the user-interface thread that never blocks it: jobs run one per
// turn of the event loop, in the order queued, never inside the call that
// queued them, so the interface keeps drawing between them. A coroutine
// co_awaits a job and resumes with its result once it has run.
//
// Job is a plain type with `take()`, which gives the awaited result (or
// throws the job's error). The runner does the front job; it returns false
// when the job cannot run yet (another program holds a lock): the job is
// tried again `retryDelayMs` later, on a timer, and the jobs behind it wait.
template<typename Job>
class TurnQueue
{
    struct Entry
    {
        Job job;
        bool done = false;
        std::coroutine_handle<> waiter;
    };

public:
    using Runner = std::function<bool(Job &)>;

    class Awaiter
    {
    public:
        explicit Awaiter(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) { }
        bool await_ready() const noexcept { return m_entry->done; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { m_entry->waiter = waiter; }
        auto await_resume() { return m_entry->job.take(); }

    private:
        std::shared_ptr<Entry> m_entry;
    };

    explicit TurnQueue(Runner runner, int retryDelayMs = 0)
        : m_runner(std::move(runner)), m_retryDelayMs(retryDelayMs), m_context(std::make_unique<QObject>())
    {
    }
    TurnQueue(const TurnQueue &) = delete;
    TurnQueue &operator=(const TurnQueue &) = delete;

    Awaiter push(Job job)
    {
        auto entry = std::make_shared<Entry>();
        entry->job = std::move(job);
        m_queue.push_back(entry);
        schedule(0);
        return Awaiter(entry);
    }

    // Nothing queued: every job pushed so far has run.
    bool empty() const { return m_queue.empty(); }

    // Runs every queued job now, in order, for the end of the program: a job
    // that must wait is retried after a sleep, so the runner has to give up
    // on its own in the end.
    void runAllNow()
    {
        while (!m_queue.empty()) {
            if (!m_runner(m_queue.front()->job)) {
                QThread::msleep(m_retryDelayMs);
                continue;
            }
            finishFront();
        }
    }

private:
    void schedule(int delayMs)
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        // A posted call, not a zero timer, for the next turn: the letter
        // queries run hundreds of statements per unit through here.
        if (delayMs == 0)
            QMetaObject::invokeMethod(m_context.get(), [this] { runNext(); }, Qt::QueuedConnection);
        else
            QTimer::singleShot(delayMs, m_context.get(), [this] { runNext(); });
    }

    void runNext()
    {
        m_scheduled = false;
        if (m_queue.empty())
            return;
        if (!m_runner(m_queue.front()->job)) {
            schedule(m_retryDelayMs);
            return;
        }
        // The next job is scheduled before this one's coroutine resumes, which
        // may queue more.
        if (m_queue.size() > 1)
            schedule(0);
        finishFront();
    }

    void finishFront()
    {
        const std::shared_ptr<Entry> entry = m_queue.front();
        m_queue.pop_front();
        entry->done = true;
        if (entry->waiter)
            entry->waiter.resume();
    }

    Runner m_runner;
    int m_retryDelayMs;
    std::deque<std::shared_ptr<Entry>> m_queue;
    std::unique_ptr<QObject> m_context; // the scheduled calls die with the queue
    bool m_scheduled = false;
};
