#pragma once

#include <QString>

#include <functional>

// The state of a printer's queue, read from the CUPS client library: the jobs not yet done and
// the printer's status message.
namespace PrinterQueue {
struct State
{
    bool readable = false; // false when the printer cannot be asked
    int jobCount = 0;
    QString status;        // empty when the printer reports nothing
};
State readState(const QString& printerName);
// Replaces the reader (tests; none restores the CUPS one).
void setStateReader(std::function<State(const QString&)> reader);
} // namespace PrinterQueue
