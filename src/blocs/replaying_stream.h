#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A stream that hands every item to all current listeners in the order
// published, and gives a new listener the most recent item first. It starts
// empty and is never closed. Items are delivered synchronously: inside
// add() to current listeners, inside listen() for the replayed item (the
// exam-unit stream carries pending results, which complete later anyway).
template<typename T>
class ReplayingStream
{
    struct Listener
    {
        std::function<void(const T &)> callback;
        bool active = true;
    };
    struct Shared
    {
        std::optional<T> latest;
        std::vector<std::shared_ptr<Listener>> listeners;
    };

public:
    // Ends the listening when cancelled or destroyed; it may outlive the
    // stream.
    class [[nodiscard]] Subscription
    {
    public:
        Subscription() = default;
        Subscription(Subscription &&other) noexcept = default;
        Subscription &operator=(Subscription &&other) noexcept
        {
            if (this != &other) {
                cancel();
                m_listener = std::move(other.m_listener);
                m_shared = std::move(other.m_shared);
            }
            return *this;
        }
        ~Subscription() { cancel(); }

        void cancel()
        {
            if (auto listener = m_listener.lock())
                listener->active = false;
            if (auto shared = m_shared.lock())
                std::erase_if(shared->listeners, [](const auto &l) { return !l->active; });
            m_listener.reset();
            m_shared.reset();
        }
        bool isActive() const
        {
            auto listener = m_listener.lock();
            return listener && listener->active;
        }

    private:
        friend class ReplayingStream;
        Subscription(std::weak_ptr<Listener> listener, std::weak_ptr<Shared> shared)
            : m_listener(std::move(listener)), m_shared(std::move(shared))
        {
        }
        std::weak_ptr<Listener> m_listener;
        std::weak_ptr<Shared> m_shared;
    };

    Subscription listen(std::function<void(const T &)> callback)
    {
        auto listener = std::make_shared<Listener>(Listener{std::move(callback)});
        m_shared->listeners.push_back(listener);
        Subscription subscription(listener, m_shared);
        if (m_shared->latest) {
            const T item = *m_shared->latest;
            listener->callback(item);
        }
        return subscription;
    }

    void add(T item)
    {
        m_shared->latest = item;
        // A listener may cancel or add listeners while it is called.
        const auto listeners = m_shared->listeners;
        for (const auto &listener : listeners)
            if (listener->active)
                listener->callback(item);
    }

    const std::optional<T> &latest() const { return m_shared->latest; }
    int listenerCount() const { return int(m_shared->listeners.size()); }

private:
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
