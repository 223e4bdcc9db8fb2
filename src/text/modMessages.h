#pragma once

#include "text/modMSGFile.h"

#include <QString>


// Every message of the system, one procedure per message. "showMsg" shows, "ask" asks and is
// true only for its expected answer, "getMsg" returns the translated text, "askForText" is the
// input box. All go through the common message box (modCLShare::showMessage).
namespace modMessages {

// General purpose.
void showMsgErrorText(const QString& text);
void showMsgStartupError(const QString& text);
void showMsgPlainText(const QString& text);
void showMsgPlainTextWithTitle(const QString& text, const QString& title);
void showMsgErrorTextWithTitle(const QString& text, const QString& title);
QString askForText(const QString& prompt, const QString& title, const QString& defaultText, bool translate);

// The boxes of the central error report and of internal failures.
void showMsgUnknownError(const QString& procedureName);
void showMsgMemoryAllocationError(const QString& procedureName);
inline void showMsgUnableToAllocateMemory(const QString& procedureName) { showMsgMemoryAllocationError(procedureName); }
void showMsgPrinterError(int errorNumber, const QString& procedureName, const QString& description);
void showMsgErrorDetails(int errorNumber, const QString& procedureName, const QString& description);
void showMsgCannotInstantiateClass(const QString& className);
void showMsgOutOfMemory();
void showMsgUnexpectedDocumentError(int errorNumber);
void showMsgPictureBoxAllocationError();
void showMsgPictureBoxCorrupted();

// Installation and settings.
bool showMsgMdacMissing();
void showMsgUnableToLaunch(const QString& programName);
void showMsgRestartForLanguage();
bool askResetAllOptions();
void showMsgDesignInterfaceInaccessible(const QString& userName);
bool showMsgUpgradeConfigurationFiles();

// Check-in, attendance and kiosk.
bool askConfirmCheckIn(const QString& selection);
bool askConfirmCheckOut(const QString& selection);
bool askContinueAfterCheckInFailure(const QString& recordId, bool moreRemain, const QString& reason);
bool askContinueAfterCheckOutFailure(const QString& recordId, bool moreRemain, const QString& reason);
bool showMsgCheckInCompleted(const QString& selection);
bool showMsgCheckOutCompleted(const QString& selection);
void showMsgCheckInFailedReason(const QString& reason);
bool askConfirmMarkAbsent(const QString& selection);
void showMsgAbsentMarkingCompleted(const QString& selection);
bool askConfirmMarkTardy(const QString& selection);
void showMsgTardyMarkingCompleted(const QString& selection);
void showMsgTimeInAfterTimeOut();
bool askDeleteAttendanceLogs();
bool showMsgNoRecordSelected();
void showMsgManualUpdateFieldsRequired();
void showMsgDirectoryLookupNoRecords();
void showMsgNoDirectoryLookupFieldsMapped();
bool askEnterKioskMode();
void showMsgKioskModeDisabled();

} // namespace modMessages


// The names the start-up and the application objects know these messages by.
namespace modMessages {
inline void showMsgPictureBoxUnavailable() { showMsgPictureBoxAllocationError(); }
inline void showMsgLaunchFailed(const QString& programName) { showMsgUnableToLaunch(programName); }
inline bool showMsgProgramFilesMissing(const QString& fileList) { return modMSGFile::askContinueMissingProgramFiles(fileList); }
inline bool showMsgProgramFilesReadOnly(const QString& fileList) { return modMSGFile::askFixReadOnlyProgramFiles(fileList); }
} // namespace modMessages
