#pragma once

#include <QString>

#include <functional>
#include <memory>

class clsAdminLogAttendance;
class clsArrayList;
class clsTokenValuePairList;

// The launchers of the attendance dialogs. The windows install
// their showers at start-up (tests install their own); without one nothing is shown.
namespace modDialogs {

// The attendance entry: a new row (changing false) or a change of the row, or of every row of the
// list when it holds more than one. True when the entry was saved.
using AttendanceLogDialogShower = std::function<bool(std::shared_ptr<clsAdminLogAttendance>& row, bool changing,
                                                     bool cardHolderFixed, const clsTokenValuePairList* captions,
                                                     clsArrayList* list)>;
void setAttendanceLogDialogShower(AttendanceLogDialogShower shower);
bool showAttendanceLogDialog(std::shared_ptr<clsAdminLogAttendance>& row, bool changing, bool cardHolderFixed,
                             const clsTokenValuePairList* captions, clsArrayList* list);

// One person's (or a group's) time-and-attendance report in its own window; true once shown.
using AttendanceReportDialogShower = std::function<void(int cardSourceId, const QString& cardHolderId, int locationId,
                                                        bool showForCardHolder, const QString& attendee,
                                                        const clsTokenValuePairList* captions)>;
void setAttendanceReportDialogShower(AttendanceReportDialogShower shower);
bool showAttendanceReportDialog(int cardSourceId, const QString& cardHolderId, int locationId, bool showForCardHolder,
                                const QString& attendee, const clsTokenValuePairList* captions);

} // namespace modDialogs
