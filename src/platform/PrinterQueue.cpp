/*
 * Asks CUPS for a printer's status message and its count of unfinished jobs. readState hands the
 * question to an installed reader when there is one, whatever the printer name, and otherwise to
 * readFromCups, which leaves the State unreadable unless both the queue and its job list answer.
 */
#include "platform/PrinterQueue.h"

#include "platform/CupsClient.h"

namespace PrinterQueue {
namespace {
const CupsClient& cups() { return *CupsClient::get(); }

std::function<State(const QString&)>& reader()
{
    static std::function<State(const QString&)> r;
    return r;
}

State readFromCups(const QString& printerName)
{
    State state;
    if (!CupsClient::get())
        return state;
    const QByteArray name = printerName.toUtf8();
    cups_dest_t* dest = cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return state;
    // Only a stopped printer or a message that is not about the printer being idle counts as a status.
    const char* stateValue = cups().cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* message = cups().cupsGetOption("printer-state-message", dest->num_options, dest->options);
    // State 5 is "stopped" in IPP; the message is used only then, and a null or empty one becomes
    // "Stopped".
    if (stateValue && QByteArray(stateValue) == "5")
        state.status = message && *message ? QString::fromUtf8(message) : QStringLiteral("Stopped");
    cups().cupsFreeDests(1, dest);
    cups_job_t* jobs = nullptr;
    const int count = cups().cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    if (count >= 0) {
        state.readable = true;
        state.jobCount = count;
    }
    // A failed query gives a negative count, which must not reach the free call.
    cups().cupsFreeJobs(count > 0 ? count : 0, jobs);
    return state;
}
} // namespace

State readState(const QString& printerName)
{
    if (reader())
        return reader()(printerName);
    if (printerName.isEmpty())
        return {};
    return readFromCups(printerName);
}

void setStateReader(std::function<State(const QString&)> r) { reader() = std::move(r); }
} // namespace PrinterQueue
