#pragma once

#include "platform/korvalin_error.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A result that completes on a later turn of the event loop than the one in
// which it was made, with a value or with a failure text. Copies share one
// state. Callbacks given to then() always run on a later turn than the call,
// also when the result is complete already; a coroutine can co_await it
// (the failure is rethrown as KorvalinError).
template<typename T>
class PendingResult
{
    struct State
    {
        bool done = false;
        std::optional<T> value;
        std::optional<QString> error;
        std::vector<std::function<void()>> waiters;
    };

public:
    static PendingResult completeLater(T value)
    {
        PendingResult result;
        QTimer::singleShot(0, [state = result.m_state, value = std::move(value)]() mutable {
            state->value = std::move(value);
            finish(state);
        });
        return result;
    }

    static PendingResult failLater(QString error)
    {
        PendingResult result;
        QTimer::singleShot(0, [state = result.m_state, error = std::move(error)]() mutable {
            state->error = std::move(error);
            finish(state);
        });
        return result;
    }

    bool isDone() const { return m_state->done; }
    bool hasFailed() const { return m_state->done && m_state->error.has_value(); }
    // Only once done.
    const std::optional<T> &value() const { return m_state->value; }
    const std::optional<QString> &error() const { return m_state->error; }

    // Calls onValue or onError once the result is complete, never inside this
    // call. With a context, nothing runs when the context is gone by then.
    void then(QObject *context, std::function<void(const T &)> onValue,
              std::function<void(const QString &)> onError) const
    {
        auto deliver = [state = m_state, guarded = context != nullptr, guard = QPointer<QObject>(context),
                        onValue = std::move(onValue), onError = std::move(onError)] {
            if (guarded && !guard)
                return;
            if (state->value) {
                if (onValue)
                    onValue(*state->value);
            } else if (onError) {
                onError(state->error.value_or(QString()));
            }
        };
        if (m_state->done && context)
            QTimer::singleShot(0, context, std::move(deliver));
        else if (m_state->done)
            QTimer::singleShot(0, std::move(deliver));
        else
            m_state->waiters.push_back(std::move(deliver));
    }

    struct Awaiter
    {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiter)
        {
            state->waiters.push_back([waiter] { waiter.resume(); });
        }
        T await_resume() const
        {
            if (!state->value)
                throw KorvalinError(state->error.value_or(QString()));
            return *state->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }

private:
    PendingResult() : m_state(std::make_shared<State>()) { }

    static void finish(const std::shared_ptr<State> &state)
    {
        state->done = true;
        auto waiters = std::move(state->waiters);
        state->waiters.clear();
        for (auto &w : waiters)
            w();
    }

    std::shared_ptr<State> m_state;
};
