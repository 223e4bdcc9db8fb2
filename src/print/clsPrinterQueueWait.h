#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>

// Waits for a printer queue to hold no job and report no status: asks once at once, then once a
// second on the event loop, until the queue is empty, the time limit passes or the wait is
// cancelled. The window stays live meanwhile.
class clsPrinterQueueWait
{
public:
    enum Outcome : int { woReady = 0, woTimedOut = 1, woCancelled = 2, woUnreadable = 3 };
    using Done = std::function<void(int outcome)>;

    clsPrinterQueueWait();
    // Done is called exactly once, possibly before start returns (an empty queue).
    void start(const QString& printerName, int timeLimitMs, Done done);
    void cancel();
    bool isWaiting() const { return m_timer.isActive(); }
    // Whether the queue is empty now (no job, no status); unreadable counts as not empty.
    static bool isQueueEmpty(const QString& printerName, bool* readable = nullptr);

private:
    void poll();
    void finish(int outcome);

    QTimer m_timer;
    QElapsedTimer m_elapsed;
    QString m_printer;
    int m_limit = 0;
    Done m_done;
};
