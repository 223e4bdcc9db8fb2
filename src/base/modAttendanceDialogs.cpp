/*
 * Keeps one replaceable function object for each of the two attendance windows, so that code in
 * this layer can open them without depending on the window classes. A setter stores the shower in
 * a function-local static, and the matching show call passes its arguments on unchanged.
 */
#include "base/modAttendanceDialogs.h"

namespace modDialogs {

namespace {
AttendanceLogDialogShower& logShower()
{
    static AttendanceLogDialogShower s;
    return s;
}

AttendanceReportDialogShower& reportShower()
{
    static AttendanceReportDialogShower s;
    return s;
}
} // namespace

void setAttendanceLogDialogShower(AttendanceLogDialogShower shower) { logShower() = std::move(shower); }

bool showAttendanceLogDialog(std::shared_ptr<clsAdminLogAttendance>& row, bool changing, bool cardHolderFixed,
                             const clsTokenValuePairList* captions, clsArrayList* list)
{
    // Calling an empty std::function throws, so the test comes first; without a shower the answer
    // is false, as for an entry that was not saved.
    return logShower() && logShower()(row, changing, cardHolderFixed, captions, list);
}

void setAttendanceReportDialogShower(AttendanceReportDialogShower shower) { reportShower() = std::move(shower); }

bool showAttendanceReportDialog(int cardSourceId, const QString& cardHolderId, int locationId, bool showForCardHolder,
                                const QString& attendee, const clsTokenValuePairList* captions)
{
    if (reportShower())
        reportShower()(cardSourceId, cardHolderId, locationId, showForCardHolder, attendee, captions);
    return true;
}

} // namespace modDialogs
