#pragma once

// The data center's tasks: the codes the workstation profile stores (its default task, its task
// flags) and the data center starts and hands to its screens.
enum TaskCode : int {
    tcDefaultTask = -1,
    tcMainMenu = 0,
    tcRegistration = 1,
    tcRecordLookup = 2,
    tcCheckIn = 3,
    tcCheckOut = 4,
    tcLogsAndReports = 5,
    tcHostLookup = 6,
    tcRecords = 7,
    tcEvacuationReport = 8,
    tcCheckInOut = 9,
    tcPrint = 10,
    tcSetup = 11,
    tcMarkTardy = 12,
    tcMarkAbsent = 13,
    tcTodaysList = 14,
    tcFenwarde = 15,
    tcGlobalSearch = 16,
    tcTaskCount = 17
};
