#pragma once

// The codes of the event log; the numbers are stored in logPerson and named in defAction and defResult.
// Codes 9 and 10 name no action: defAction keeps them with an empty name.
enum LogAction : int {
    laAdd = 0, laEdit = 1, laDelete = 2, laPrint = 3, laCheckIn = 4, laCheckOut = 5, laCheckInOnly = 6,
    laCheckOutAuto = 7, laCheckedInRepeated = 8, laReserved9 = 9, laReserved10 = 10, laPrintReport = 11, laAddAttendance = 12, laEditAttendance = 13,
    laDeleteAttendance = 14, laAbsent = 15, laTardyUnexcused = 16, laTardyExcused = 17,
};
constexpr int kLastActionCode = 17;

enum LogResult : int { lrNone = 0, lrSuccess = 1, lrFailed = 2 };
constexpr int kLastResultCode = 2;

// A person's current-status mark on one logPerson row.
enum LogFlag : int { lfNone = 0, lfCheckedIn = 1, lfCheckedOut = 2 };

namespace modAdminLogCodes {
inline bool isCheckInKind(int action) { return action == laCheckIn || action == laCheckInOnly || action == laCheckedInRepeated; }
inline bool isCheckOutKind(int action) { return action == laCheckOut || action == laCheckOutAuto; }
inline bool isStatusAction(int action) { return isCheckInKind(action) || isCheckOutKind(action); }
} // namespace modAdminLogCodes
