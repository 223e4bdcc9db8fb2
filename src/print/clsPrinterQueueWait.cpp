/*
 * Polls a printer queue on a timer and reports one outcome through a callback. The first check is
 * made inside start, so the timer runs only when the queue is readable but still busy; every
 * ending passes through finish.
 */
#include "print/clsPrinterQueueWait.h"

#include "platform/PrinterQueue.h"

clsPrinterQueueWait::clsPrinterQueueWait()
{
    m_timer.setInterval(1000);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
}

bool clsPrinterQueueWait::isQueueEmpty(const QString& printerName, bool* readable)
{
    const PrinterQueue::State state = PrinterQueue::readState(printerName);
    if (readable)
        *readable = state.readable;
    return state.readable && state.jobCount == 0 && state.status.isEmpty();
}

void clsPrinterQueueWait::start(const QString& printerName, int timeLimitMs, Done done)
{
    m_printer = printerName;
    m_limit = timeLimitMs;
    m_done = std::move(done);
    m_elapsed.start();
    bool readable = false;
    if (isQueueEmpty(printerName, &readable))
        return finish(woReady);
    if (!readable)
        return finish(woUnreadable);
    m_timer.start();
}

void clsPrinterQueueWait::poll()
{
    bool readable = false;
    if (isQueueEmpty(m_printer, &readable))
        return finish(woReady);
    if (!readable)
        return finish(woUnreadable);
    if (m_elapsed.elapsed() >= m_limit)
        finish(woTimedOut);
}

void clsPrinterQueueWait::cancel()
{
    if (m_done)
        finish(woCancelled);
}

void clsPrinterQueueWait::finish(int outcome)
{
    m_timer.stop();
    // The callback is moved out and cleared before it is called, so it may start a new wait from
    // inside without that wait's callback being wiped afterwards.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(outcome);
}
