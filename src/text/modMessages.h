#pragma once

#include "text/MessageTable.h"
#include "text/modMSGFile.h"

#include <QString>
#include <QStringList>

class infScannerCalibration;

// Every message of the system, one procedure per message. "showMsg" shows, "ask" asks and is
// true only for its expected answer, "getMsg" returns the translated text, "askForText" is the
// input box. All go through the common message box (modCLShare::showMessage). Texts from outside
// that may carry a connection string (locations, error descriptions) are shown masked.
namespace modMessages {

// Every message of the module as data.
const MessageTable& catalogue();

// General purpose.
void showMsgErrorText(const QString& text);
void showMsgStartupError(const QString& text);
void showMsgPlainText(const QString& text);
void showMsgPlainTextWithTitle(const QString& text, const QString& title);
void showMsgErrorTextWithTitle(const QString& text, const QString& title);
QString askForText(const QString& prompt, const QString& title, const QString& defaultText, bool translate);
// Asks for the name of a new list item, proposing the base with the next free number
// (modListVBControls::getUniqueNameForNewListItem); the answer cut to the maximum length and
// trimmed. Without a list, the empty text at once.
QString askForNewListItemName(const QStringList* items, const QString& baseText, const QString& prompt,
                              const QString& title, int maxLength, bool translate);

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
// An object, not text, was pasted into a text box; it is taken out after the message.
void showMsgOleObjectNotPastable(const QString& className);
void showMsgRestartForLanguage();
bool askResetAllOptions();

// Printing and printers.
void showMsgNoPrintersInstalled();
void showMsgQuantityValuesAreZeros();
void showMsgNothingToPrint();
void showMsgInvalidPageRange();
bool askContinueWithoutMagneticStripe(const QString& driverName);
bool askContinueWithoutChipEncoding(const QString& driverName);
bool askContinueWithoutRfidEncoding(const QString& driverName);
void showMsgPrinterOffline(const QString& printerName);
bool showMsgNonSharedPrinter(const QString& printerName);
bool showMsgAutoSelectPaperSize();
void showMsgAutoSelectFailed();
void showMsgPrinterTypeDetection(int printerType);
void showMsgMissingTrackData(int trackNumber);
void showMsgMissingRfidData();
bool askMoreTime();
// Yes and No only, though the text names Cancel.
bool askStopPrinting();

// Data sources, drop-down lists and the opening of the company database.
void showMsgUnableToLoadFile(const QString& errorText);
void showMsgSchemaNotSupported();
void showMsgNumberDecimalSymbolMissing();
void showMsgCurrencyDecimalSymbolMissing();
void showMsgCurrencyThousandSymbolMissing();
void showMsgDateFormatMissing();
bool askUseNonSharedDatabase(const QString& filePath);
QString getMsgSpecifyUniqueIdField();
void showMsgSpecifyUniqueIdField();
QString getMsgNoRecordsSelectedForEdit();
void showMsgNoFieldsSelected();
void showMsgBlankDropDownListName();
void showMsgDropDownListAlreadyExists(const QString& listName);
bool askDeleteDropDownList(const QString& listName);
void showMsgDuplicateDropDownListEntry(const QString& value);
bool askRestoreDefaultLayout();
bool askRevertLayout();
// Reasons: 0 missing or not accessible, 1 a read-only file, 2 any other (the detail follows).
// Asking: Yes to configure the connection; not asking: always true.
bool askConfigureServerConnection(const QString& location, int reason, const QString& detail, bool ask);
// True when the box was answered.
bool showMsgServerInUse(const QString& location);
void showMsgAuthenticationRequired(const QString& location);

// User accounts, functional groups and passwords. The "always false" ones return false.
void showMsgMissingPassword();
void showMsgRetypePassword();
void showMsgPasswordMismatch();
// A refused password as a password check words it: the catalogue's message where its title names
// one, the text itself otherwise.
void showMsgPasswordRefusal(const QString& message, const QString& title);
void showMsgInvalidOldPassword();
bool showMsgInvalidPassword();
bool showMsgEnterUserName();
void showMsgUserAlreadyExists(const QString& userName);
bool askDeleteUser(const QString& userName);
bool showMsgCannotDeleteBuiltInUser(const QString& fullName);
bool askContinueWithoutUsers();
QString getMsgNoUsersSpecified();
QString getMsgNoUsers();
void showMsgDesignInterfaceInaccessible(const QString& userName);
void showMsgGroupAlreadyExists(const QString& groupName);
void showMsgEnterFunctionalGroupName();
void showMsgFunctionalGroupExists(const QString& groupName);
bool askDeleteFunctionalGroup(const QString& groupName);
bool showMsgCannotRemoveBuiltInGroup(const QString& groupName);
bool showMsgCannotModifyBuiltInGroup(const QString& groupName);
bool askContinueWithoutFunctionalGroups();
QString getMsgNoFunctionalGroups();
QString getMsgSelectFunctionalGroup();

// Cardholder groups, locations and logs.
void showMsgEnterCardholderGroupName();
void showMsgGroupNameExists(const QString& groupName);
bool askDeleteCardholderGroup(const QString& groupName);
QString getMsgRectifyCardholderGroup();
bool askContinueWithoutGroups();
void showMsgCardholderGroupNeeded();
void showMsgEnterLocationName();
void showMsgLocationAlreadyExists(const QString& locationName);
bool askDeleteLocation(const QString& locationName);
bool askContinueWithoutLocations();
void showMsgLocationNeeded();
void showMsgLogAlreadyExists(const QString& logName);
// What a custom log still lacks, one flag per line of the list.
struct IncompleteLogData {
    bool name = false;
    bool dates = false;
    bool action = false;
    bool result = false;
    bool location = false;
    bool group = false;
    bool user = false;
    bool column = false;
    bool reportField = false;
};
void showMsgIncompleteLogData(const IncompleteLogData& missing);
bool askDeleteCustomLog(const QString& logName);
void showMsgEnterIdNumber();
bool askCleanUpLogs(bool removeByAge, bool keepMaximum, int ageInDays, int maximumEntries);
bool askCleanUpAttendance(bool removeByAge, bool keepMaximum, int ageInDays, int maximumRecords);
void showMsgNoLogEntriesPresent();
void showMsgNoRecordsToPrint();
void showMsgEmailDisabled();

// ID scanner, signatures and image acquisition. The recognition flag tells which part of the
// scanner's library gave the result code.
QString getMsgScannerErrorText(int resultCode, bool recognition);
void showMsgScannerError(int resultCode, bool recognition);
void showMsgScannerRefreshFailed();
void showMsgNoScannerDevice();
void showMsgScannerDriversNotInstalled(bool idDocumentModulesInstalled, bool businessCardModuleInstalled);
// Asks for the calibration card, calibrates and reports; true when the scanner was calibrated.
bool askCalibrateScanner(infScannerCalibration* scanner, bool calibrationRequired);
void showMsgSignatureRequired();
// The English text: it serves as a title, which the common box translates.
QString getMsgUnableToAcquireImage();

// Company database, server and accounts. Locations and descriptions are shown masked.
bool askUpgradeConfigurationFiles();
bool askUpdateQuendelServer(const QString& location);
void showMsgQuendelServerUpdateRequired(const QString& location);
void showMsgQuendelServerUpdateFailed(const QString& location);
void showMsgSoftwareNotCompatible(const QString& location);
void showMsgInvalidServerConfiguration(const QString& location);
bool askSynchronizeQuendelServer();
void showMsgUnableToConnectToServer(int errorNumber, const QString& description);
void showMsgRequiredTablesMissing(const QString& tableNames);
void showMsgNoAdministratorsGroup();
void showMsgNoAdministratorAccount();
void showMsgDatabaseRestoreFailed(int errorNumber, const QString& description);
void showMsgDatabaseRestoreComplete();
void showMsgDatabaseBackupFailed();
bool askInvalidSqlServerDataFolder(const QString& folderPath);
void showMsgDatabaseNameMissing();
void showMsgNoBackupFileSelected();
void showMsgInvalidDatabaseName(const QString& databaseName);
bool askReplaceExistingDatabase(const QString& databaseName);
void showMsgInvalidDatabaseBackupFile(const QString& filePath);
void showMsgResourceLockBroken();
void showMsgResourceNotAvailable();
void showMsgInvalidAdministratorPassword();
void showMsgActiveDirectoryAccountLinked(const QString& otherUserName);
void showMsgActiveDirectoryUserNameMissing();
void showMsgActiveDirectoryNotConfigured();
void showMsgDirectoryAccountVerified(const QString& accountName);
void showMsgDirectoryAccountNotVerified(const QString& accountName);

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

// Watch lists, devices and access control.
void showMsgSelectDuplicateCheckField();
bool askDisableWatchListCheck();
bool askContinueAfterWatchListError(const QString& errorText, bool continuingAllowed);
// The head of the watch-list match e-mail. Results: 0 refused by the user, 1 allowed by the
// user, 2 refused automatically. Matches: 1 local, 2 online, 3 both.
QString getMsgWatchListMatchDetails(int result, int matchKind);
void showMsgFingerprintScannerException();
void showMsgFingerprintNotScanned();
void showMsgFingerprintInitFailed();
void showMsgImageNotPresent();
// The mark of text that does not fit its box: "Error:" and "Text doesn't fit" on two lines.
QString getMsgTextDoesNotFit();
bool showMsgCameraConnectionFailure();
void showMsgSelectDocumentType();
void showMsgBackgroundScanConnectionError(int portNumber);
void showMsgEnterBarcodeData(const QString& title);
void showMsgEnterText();
// The current layer is hidden: the selection tool (code 1) cannot pick, any other tool cannot add.
void showMsgLayerHidden(int toolCode);
void showMsgLayerNameExists(const QString& name);
void showMsgIncorrectDocumentPassword(const QString& productLabel, const QString& path);
void showMsgSecureSignAuthenticationFailed();
void showMsgInvalidFileLocation();
void showMsgInvalidGridSize();
void showMsgEnterFieldCaption();
// The validation lines of a page, one "* " line each; true when the user goes on.
bool askContinueWithIncompleteData(const QString& problems);
void showMsgEnterUniqueFieldName(const QString& name);
// The problems of a serial-number field, one "* " line each; true when the user goes on.
bool showMsgInvalidSerialData(const QString& problems);
void showMsgFirst10Sequences(const QString& terms);
bool showMsgDeleteRecordsFromBarcodeScanner();
void showMsgNoOpticonScannerFound();
void showMsgPortwardenNotInstalled();
// True when the box was shown.
bool showMsgAccessControlActionFailed(int commandCode, int resultCode, const QString& errorText);

// Filters, profiles, reports and settings.
bool askSaveDialogChanges();
void showMsgConfigurationNeeded();
void showMsgSelectFilter();
void showMsgEnterFilterName();
void showMsgFilterExists(const QString& filterName);
bool askDeleteFilter(const QString& filterName);
bool askUpdateFilter(const QString& filterName);
// The button code: 6 Yes, 7 No, 2 Cancel, 0 when no box was shown.
int askSaveFilter(bool sameName, const QString& filterName);
void showMsgInvalidFilterCriteria();
void showMsgEnterProfileName();
void showMsgSelectWorkstationProfile();
void showMsgProfileNameExists(const QString& profileName);
bool askDeleteWorkstationProfile(const QString& profileName);
bool askUpdateWorkstationProfile(const QString& profileName);
void showMsgNoWorkstationProfiles();
void showMsgInvalidDateRange();
void showMsgInvalidWidth();
void showMsgSelectGroupOrLocationForChart();
void showMsgStartTimeAfterEndTime();
void showMsgDepreciationMethodMappingIncorrect();
void showMsgDepreciationReportFieldsMissing();
void showMsgSelectHostEmailField();
void showMsgEnterEmailMessage();
void showMsgMessageIncomplete();

// Designs, imports, printing and encoding.
// The button code: 6 design and database, 7 design only, 2 Cancel, 0 when no box was shown.
int showMsgImportDatabaseQuestion();
bool askImportDesign();
bool askLaunchDesigner();
void showMsgLinkedDatabaseReadOnly();
bool askRemapKeyFields();
bool askUpdateExistingRecords();
void showMsgRecordsImported(int importedCount);
bool askSaveImportErrorLog(int importedCount, int failedCount);
void showMsgNoDatabaseFieldInPath();
bool askConfirmDatabaseScan();
void showMsgCannotOpenGettingStartedGuide();
bool askContinueWithoutUvLayer(const QString& driverName);
bool askConfirmFPanelPrinting();
void showMsgUnableToPrintRecord(const QString& violatedRules);
void showMsgMagneticStripeError();
void showMsgEnterChipData();
void showMsgInvalidExternalEncoder();
void showMsgChipEncodingNotConfigured();
void showMsgEncoderErrorNotInstalled();
void showMsgEncodingError(const QString& errorText);
bool askContinueAfterEncodingError(const QString& errorText, bool printing);
void showMsgEncodingSuccessful();

} // namespace modMessages


// The names the start-up and the application objects know these messages by.
namespace modMessages {
inline bool showMsgUpgradeConfigurationFiles() { return askUpgradeConfigurationFiles(); }
inline void showMsgPictureBoxUnavailable() { showMsgPictureBoxAllocationError(); }
inline void showMsgLaunchFailed(const QString& programName) { showMsgUnableToLaunch(programName); }
inline bool showMsgProgramFilesMissing(const QString& fileList) { return modMSGFile::askContinueMissingProgramFiles(fileList); }
inline bool showMsgProgramFilesReadOnly(const QString& fileList) { return modMSGFile::askFixReadOnlyProgramFiles(fileList); }
} // namespace modMessages
