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
