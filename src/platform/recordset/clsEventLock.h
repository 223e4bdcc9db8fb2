#pragma once

#include "platform/recordset/clsEventQueue.h"

// Holds the queue busy from construction until leave() or destruction, whichever comes first.
class clsEventLock
{
public:
    explicit clsEventLock(clsEventQueue& queue) : m_queue(&queue) { m_queue->enter(); }
    ~clsEventLock() { leave(); }
    clsEventLock(const clsEventLock&) = delete;
    clsEventLock& operator=(const clsEventLock&) = delete;
    void leave()
    {
        if (m_queue) {
            m_queue->leave();
            m_queue = nullptr;
        }
    }

private:
    clsEventQueue* m_queue;
};
