#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event of a data-layer object: its owner connects a handler, the object raises it.
// Arguments passed by reference let a handler fill them (a part asking for its owner).
template <typename... Args>
class WDOEvent
{
public:
    using Handler = std::function<void(Args...)>;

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
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
