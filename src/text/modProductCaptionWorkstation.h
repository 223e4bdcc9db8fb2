#pragma once

#include <QString>

// The captions of the workstation's settings dialogs, the log pickers and the shared server's
// synchronisation settings.
namespace modProductCaption {

// The shared database server.
QString captionInternalServerDefault();
// The holder of a data lock: user name before "@", the workstation after it, the hardware ID in
// brackets (the arguments come in another order).
QString captionLockedBy(const QString& userName, const QString& hardwareId, const QString& workstationName);

// Synchronisation with the server.
QString captionAutoCheckServerForUpdates();
QString captionAutoSyncDescription();
QString captionConfigurationUpdatedOnServer();

// Workstation options and task settings.
QString captionSelectWorkstationTasks();
QString captionSelectDefaultTask();
QString captionSelectGroupsForWorkstation();
QString captionAutoCheckInOrOut();
// The check box of the check-in/out page; the same text.
QString captionCheckInOrOutByStatus();
// "Listen and process <card> scans in the background".
QString captionListenAndProcessScans();
// "Select " and the text given (the plural group caption where the dialogs use it).
QString captionSelectEntity(const QString& what);
QString captionMarkAbsentGroupsDescription();

// Data center.
QString captionConfigureTask();
QString captionWatchListNotConfigured();
QString captionConfigureWatchListInstructions();

// The option captions of the group and location pickers: 0 current, 1 all, 2 the chosen list.
QString captionGroupOption(int optionCode);
QString captionLocationOption(int optionCode);

} // namespace modProductCaption

namespace modProductCaption {
// The note of a group's log whose group maps no report field.
QString captionThereNoReportFieldsConfigured();
} // namespace modProductCaption
