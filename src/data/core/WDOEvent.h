#pragma once

#include <functional>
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
    void raise(Args... args) const
    {
        const auto handlers = m_handlers;   // a handler may connect or disconnect
        for (const auto& h : handlers)
            h.second(std::forward<Args>(args)...);
    }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_nextId = 0;
};
