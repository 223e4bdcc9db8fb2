#pragma once

// Re-entrancy guard of one data-layer object: busy while a lock is held on it. A nested call
// that finds the queue busy returns at once instead of running again.
class clsEventQueue
{
public:
    bool isBusy() const { return m_depth > 0; }
    void enter() { ++m_depth; }
    void leave()
    {
        if (m_depth > 0)
            --m_depth;
    }

private:
    int m_depth = 0;
};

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
