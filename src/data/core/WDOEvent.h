#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A handler's hold on an event: it disconnects the handler when it ends or is reset, and does
// nothing once the event has ended, so either side may end first. Move-only.
class WDOSubscription
{
public:
    WDOSubscription() = default;
    WDOSubscription(WDOSubscription&& other) noexcept
        : m_alive(std::move(other.m_alive)), m_disconnect(std::exchange(other.m_disconnect, nullptr))
    {
    }
    WDOSubscription& operator=(WDOSubscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_alive = std::move(other.m_alive);
            m_disconnect = std::exchange(other.m_disconnect, nullptr);
        }
        return *this;
    }
    WDOSubscription(const WDOSubscription&) = delete;
    WDOSubscription& operator=(const WDOSubscription&) = delete;
    ~WDOSubscription() { reset(); }

    void reset()
    {
        const std::shared_ptr<bool> alive = m_alive.lock();
        m_alive.reset();
        const std::function<void()> disconnect = std::exchange(m_disconnect, nullptr);
        // An event that is ending while it raises is still held by its raise, but marked gone.
        if (alive && *alive && disconnect)
            disconnect();
    }

private:
    template <typename... Args>
    friend class WDOEvent;
    WDOSubscription(std::weak_ptr<bool> alive, std::function<void()> disconnect)
        : m_alive(std::move(alive)), m_disconnect(std::move(disconnect))
    {
    }

    std::weak_ptr<bool> m_alive;
    std::function<void()> m_disconnect;
};

// An event of a data-layer object: its owner connects a handler, the object raises it.
// Arguments passed by reference let a handler fill them (a part asking for its owner).
template <typename... Args>
class WDOEvent
{
public:
    using Handler = std::function<void(Args...)>;

    // The handler stays until the subscription ends: the way for a handler that reaches an
    // object which may end before the event does.
    [[nodiscard]] WDOSubscription connectScoped(Handler handler)
    {
        const int id = connect(std::move(handler));
        return WDOSubscription(m_alive, [this, id] { disconnect(id); });
    }

    // The handler stays until it is disconnected by its id or the event ends.
    int connect(Handler handler)
    {
        m_handlers.emplace_back(++m_nextId, std::move(handler));
        return m_nextId;
    }
    void disconnect(int id)
    {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
            if (it->first == id) {
                m_handlers.erase(it);
                return;
            }
    }
    void clear() { m_handlers.clear(); }
    bool hasHandlers() const { return !m_handlers.empty(); }

    // A handler may connect or disconnect handlers, or destroy the objects behind them (a command
    // dropping its filtered copy, which listens on the same connection): each handler is looked up
    // again before it runs, so one removed meanwhile never runs, and raising stops when the event
    // itself is gone.
    void raise(Args... args) const
    {
        const std::shared_ptr<bool> alive = m_alive;
        std::vector<int> ids;
        ids.reserve(m_handlers.size());
        for (const auto& h : m_handlers)
            ids.push_back(h.first);
        for (int id : ids) {
            if (!*alive)
                return;
            Handler handler;
            for (const auto& h : m_handlers)
                if (h.first == id) {
                    handler = h.second;
                    break;
                }
            if (handler)
                handler(args...);
        }
    }

    WDOEvent() = default;
    WDOEvent(const WDOEvent&) = delete;
    WDOEvent& operator=(const WDOEvent&) = delete;
    ~WDOEvent() { *m_alive = false; }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_nextId = 0;
    // Shared with running raises and with subscriptions, which learn from it that the event has ended.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
