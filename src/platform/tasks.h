#pragma once

#include "korvalin_error.h"

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QPointer>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace Tasks {

namespace detail {
template<typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template<typename T>
QCoro::Task<> store(QCoro::Task<T> task, std::optional<Stored<T>> &value, std::exception_ptr &error)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            value.emplace();
        } else {
            value.emplace(co_await std::move(task));
        }
    } catch (...) {
        error = std::current_exception();
    }
}
} // namespace detail

// Starts a task without waiting and reports its end to `context`'s callbacks
// on the same thread; nothing is called once `context` is gone. Unlike
// QCoro::connect, a failure is not dropped: it reaches `onError` as text.
template<typename T, typename OnValue, typename OnError>
void start(QCoro::Task<T> task, QObject *context, OnValue onValue, OnError onError)
{
    [](QCoro::Task<T> task, QPointer<QObject> context, OnValue onValue, OnError onError) -> QCoro::Task<> {
        std::exception_ptr error;
        std::optional<detail::Stored<T>> value;
        co_await detail::store(std::move(task), value, error);
        if (!context)
            co_return;
        if (error)
            onError(errorText(error));
        else if constexpr (std::is_void_v<T>)
            onValue();
        else
            onValue(std::move(*value));
    }(std::move(task), context, std::move(onValue), std::move(onError));
}

// Runs a task to its end in a local event loop. Only for command-line tools,
// benchmarks and tests: never on the user-interface thread of the program.
// Rethrows the task's failure.
template<typename T>
T runBlocking(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool running = true;
    std::optional<detail::Stored<T>> value;
    std::exception_ptr error;
    [](QCoro::Task<T> task, QEventLoop &loop, bool &running, std::optional<detail::Stored<T>> &value,
       std::exception_ptr &error) -> QCoro::Task<> {
        co_await detail::store(std::move(task), value, error);
        running = false;
        loop.quit();
    }(std::move(task), loop, running, value, error);
    if (running)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*value);
}

} // namespace Tasks
