/*
 * Checks the wording, titles, button sets and return values of the message procedures in
 * modMessages and modMSGFile without opening a box. Name-keyed maps hold a ready call for each
 * procedure, and the data-driven tests pick their calls from these maps by name. During a test an
 * installed answerer records each box in m_shown and returns m_answer as the button pressed, so a
 * test sets the answer first, makes the call and then reads the record. One test instead walks the
 * message catalogues and compares them with the maps, so a catalogue row and its invoker have to
 * be added together. Language, launchers, clock and application object are shared by the whole
 * process and are put back after use.
 */
#include "text/CatalogueCheck.h"

#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modProductLabel.h"
#include "text/infScannerCalibration.h"
#include "base/modDialogs.h"
#include "platform/Localiser.h"
#include "platform/Clock.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modMSGFields.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResLocation.h"
#include "util/modFilePathsCommon.h"

#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <map>
#include <optional>

using namespace modCLShare;
using namespace CatalogueCheck;

namespace {

// The file and installation messages.
const std::map<QString, std::function<QVariant()>>& fileProcedures()
{
    // Built once, on the first call, and shared afterwards. Each value has the same signature, so
    // a procedure that returns nothing is wrapped to give an invalid QVariant, while ask and
    // getMsg procedures pass their result through. The keys are compared with the procedure names
    // of the modMSGFile catalogue in everyMessageGoesThroughTheLocaliser(), so a new catalogue
    // procedure needs a row here. A std::map keeps one entry per key, so a repeated name would
    // silently lose one of its two calls.
    static const std::map<QString, std::function<QVariant()>> map = {
        {"askCreateMissingDirectory", [] { return QVariant(modMSGFile::askCreateMissingDirectory()); }},
        {"getMsgNoDestinationDirectory", [] { return QVariant(modMSGFile::getMsgNoDestinationDirectory()); }},
        {"getMsgDirectoryDoesNotExist", [] { return QVariant(modMSGFile::getMsgDirectoryDoesNotExist()); }},
        {"getMsgDirectoryPathInvalidCharacters", [] { return QVariant(modMSGFile::getMsgDirectoryPathInvalidCharacters()); }},
        {"showMsgInformationText", [] { modMSGFile::showMsgInformationText(modMSGFile::getMsgDirectoryDoesNotExist(), QStringLiteral("t")); return QVariant(); }},
        {"showMsgPathReset", [] { modMSGFile::showMsgPathReset(QString(), QStringLiteral("Directory path")); return QVariant(); }},
        {"askContinueMissingProgramFiles", [] { return QVariant(modMSGFile::askContinueMissingProgramFiles(QStringLiteral("a.dat"))); }},
        {"askFixReadOnlyProgramFiles", [] { return QVariant(modMSGFile::askFixReadOnlyProgramFiles(QStringLiteral("a.dat"))); }},
        {"showMsgInvalidInstallation", [] { modMSGFile::showMsgInvalidInstallation(); return QVariant(); }},
        {"showMsgNoFileSpecified", [] { modMSGFile::showMsgNoFileSpecified(QStringLiteral("Open")); return QVariant(); }},
        {"showMsgInvalidFileFormat", [] { modMSGFile::showMsgInvalidFileFormat(QStringLiteral("Open")); return QVariant(); }},
        {"askContinueInvalidFileFormat", [] { return QVariant(modMSGFile::askContinueInvalidFileFormat(QStringLiteral("Open"))); }},
        {"showMsgFilesNotFound", [] { modMSGFile::showMsgFilesNotFound(QStringLiteral("a.wkv"), QStringLiteral("Open")); return QVariant(); }},
        {"showMsgInvalidFileExtension", [] { modMSGFile::showMsgInvalidFileExtension(QStringLiteral("a.xyz"), QStringLiteral("Open")); return QVariant(); }},
        {"showMsgFileNotFound", [] { modMSGFile::showMsgFileNotFound(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgUnknownFileFormat", [] { modMSGFile::showMsgUnknownFileFormat(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgCouldNotOpenFile", [] { modMSGFile::showMsgCouldNotOpenFile(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgErrorOpeningDocument", [] { modMSGFile::showMsgErrorOpeningDocument(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgUnableToOpenDesignFiles", [] { modMSGFile::showMsgUnableToOpenDesignFiles(QStringLiteral("a.wkv")); return QVariant(); }},
        {"askSaveChangesToDocument", [] { return QVariant(modMSGFile::askSaveChangesToDocument(QStringLiteral("Badge"))); }},
        {"askSaveChangesToDesign", [] { return QVariant(modMSGFile::askSaveChangesToDesign()); }},
        {"showMsgSaveDestinationInvalid", [] { modMSGFile::showMsgSaveDestinationInvalid(QStringLiteral("/x/a.wkv")); return QVariant(); }},
        {"showMsgSaveFileReadOnly", [] { modMSGFile::showMsgSaveFileReadOnly(QStringLiteral("/x/a.wkv")); return QVariant(); }},
        {"showMsgSaveAccessDenied", [] { modMSGFile::showMsgSaveAccessDenied(QStringLiteral("/x/a.wkv")); return QVariant(); }},
        {"showMsgFileInUse", [] { modMSGFile::showMsgFileInUse(); return QVariant(); }},
        {"showMsgInvalidTemplateFiles", [] { modMSGFile::showMsgInvalidTemplateFiles(QStringLiteral("a.wkm")); return QVariant(); }},
        {"showMsgInvalidFileNames", [] { modMSGFile::showMsgInvalidFileNames(QStringLiteral("CR80")); return QVariant(); }},
        {"getMsgInvalidPathForFile", [] { return QVariant(modMSGFile::getMsgInvalidPathForFile(QStringLiteral("/x"))); }},
        {"getMsgTextFilePathInvalidCharacters", [] { return QVariant(modMSGFile::getMsgTextFilePathInvalidCharacters()); }},
        {"getMsgDBaseSourceNotFound", [] { return QVariant(modMSGFile::getMsgDBaseSourceNotFound(QStringLiteral("/x/a.dbf"))); }},
        {"getMsgTextSourceNotFound", [] { return QVariant(modMSGFile::getMsgTextSourceNotFound(QStringLiteral("/x/a.txt"))); }},
        {"getMsgFoxProSourceNotFound", [] { return QVariant(modMSGFile::getMsgFoxProSourceNotFound(QStringLiteral("/x/a.dbf"))); }},
        {"showMsgDatabaseAccessDenied", [] { modMSGFile::showMsgDatabaseAccessDenied(QStringLiteral("a.db")); return QVariant(); }},
        {"showMsgSampleDatabaseMissing", [] { modMSGFile::showMsgSampleDatabaseMissing(); return QVariant(); }},
        {"showMsgHelpFileMissing", [] { modMSGFile::showMsgHelpFileMissing(); return QVariant(); }},
    };
    return map;
}

// The calls of the composed-text cases, by row name.
std::map<QString, std::function<void()>>& composed()
{
    // Filled by composedTexts_data() and read by composedTexts(). The test table itself carries
    // just the row name and the expected strings, and the call to make is kept here under that
    // same name. The map is returned by non-const reference because the data function writes into
    // it. It lives for the whole run, which is what lets the calls outlast the data function that
    // registered them.
    static std::map<QString, std::function<void()>> calls;
    return calls;
}

// A translated text, as the callers of the ready-text boxes pass them.
QString keyed() { return modMessages::catalogue().translated("showMsgOutOfMemory"); }

// A scanner that calibrates on request and reports whether it still needs it.
struct Scanner : infScannerCalibration {
    // Set by calibrate() and never cleared by the scanner itself, so it tells whether any
    // calibration was requested during the life of this object, not during the last call.
    bool calibrated = false;
    // Has three states: true means calibration is still needed, false means it is not, and an
    // empty optional means the state cannot be read. calibration() goes through the last case by
    // resetting it and expects it to count as success.
    std::optional<bool> stillNeeds = false;
    void calibrate() override { calibrated = true; }
    std::optional<bool> needsCalibration() const override { return stillNeeds; }
};

// Every procedure of the module with representative arguments; pieces of composed messages
// that need particular arguments to show have invokers of their own.
const std::map<QString, std::function<QVariant()>>& allProcedures()
{
    // A plain key calls a procedure with neutral arguments such as "a1" or 2. A key with a dot,
    // such as "showMsgLayerHidden.select", calls the same procedure with the arguments that bring
    // out one particular piece of its text: layer 1 there, 2 for ".add" and 8 for the plain key.
    // The scanner codes used here have to be among those listed in
    // everyMessageGoesThroughTheLocaliser(), because the keys for the marked translation are made
    // from that list. questionsByAnswer() also takes its calls from this map.
    static const std::map<QString, std::function<QVariant()>> map = {
        {"showMsgErrorText", [] { modMessages::showMsgErrorText(keyed()); return QVariant(); }},
        {"showMsgStartupError", [] { modMessages::showMsgStartupError(keyed()); return QVariant(); }},
        {"showMsgPlainText", [] { modMessages::showMsgPlainText(keyed()); return QVariant(); }},
        {"showMsgPlainTextWithTitle", [] { modMessages::showMsgPlainTextWithTitle(keyed(), QStringLiteral("a2")); return QVariant(); }},
        {"showMsgErrorTextWithTitle", [] { modMessages::showMsgErrorTextWithTitle(modMessages::getMsgUnableToAcquireImage(), QStringLiteral("a2")); return QVariant(); }},
        {"askForText", [] { return QVariant(modMessages::askForText(modMessages::getMsgUnableToAcquireImage(), QStringLiteral("a2"), QStringLiteral("a3"), true)); }},
        {"showMsgUnknownError", [] { modMessages::showMsgUnknownError(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgMemoryAllocationError", [] { modMessages::showMsgMemoryAllocationError(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgPrinterError", [] { modMessages::showMsgPrinterError(2, QStringLiteral("a2"), QStringLiteral("a3")); return QVariant(); }},
        {"showMsgErrorDetails", [] { modMessages::showMsgErrorDetails(2, QStringLiteral("a2"), QStringLiteral("a3")); return QVariant(); }},
        {"showMsgCannotInstantiateClass", [] { modMessages::showMsgCannotInstantiateClass(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgOutOfMemory", [] { modMessages::showMsgOutOfMemory(); return QVariant(); }},
        {"showMsgUnexpectedDocumentError", [] { modMessages::showMsgUnexpectedDocumentError(2); return QVariant(); }},
        {"showMsgPictureBoxAllocationError", [] { modMessages::showMsgPictureBoxAllocationError(); return QVariant(); }},
        {"showMsgPictureBoxCorrupted", [] { modMessages::showMsgPictureBoxCorrupted(); return QVariant(); }},
        {"showMsgMdacMissing", [] { return QVariant(modMessages::showMsgMdacMissing()); }},
        {"showMsgUnableToLaunch", [] { modMessages::showMsgUnableToLaunch(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgOleObjectNotPastable", [] { modMessages::showMsgOleObjectNotPastable(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgRestartForLanguage", [] { modMessages::showMsgRestartForLanguage(); return QVariant(); }},
        {"askResetAllOptions", [] { return QVariant(modMessages::askResetAllOptions()); }},
        {"showMsgNoPrintersInstalled", [] { modMessages::showMsgNoPrintersInstalled(); return QVariant(); }},
        {"showMsgQuantityValuesAreZeros", [] { modMessages::showMsgQuantityValuesAreZeros(); return QVariant(); }},
        {"showMsgNothingToPrint", [] { modMessages::showMsgNothingToPrint(); return QVariant(); }},
        {"showMsgInvalidPageRange", [] { modMessages::showMsgInvalidPageRange(); return QVariant(); }},
        {"askContinueWithoutMagneticStripe", [] { return QVariant(modMessages::askContinueWithoutMagneticStripe(QStringLiteral("a1"))); }},
        {"askContinueWithoutChipEncoding", [] { return QVariant(modMessages::askContinueWithoutChipEncoding(QStringLiteral("a1"))); }},
        {"askContinueWithoutRfidEncoding", [] { return QVariant(modMessages::askContinueWithoutRfidEncoding(QStringLiteral("a1"))); }},
        {"showMsgPrinterOffline", [] { modMessages::showMsgPrinterOffline(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgNonSharedPrinter", [] { return QVariant(modMessages::showMsgNonSharedPrinter(QStringLiteral("a1"))); }},
        {"showMsgAutoSelectPaperSize", [] { return QVariant(modMessages::showMsgAutoSelectPaperSize()); }},
        {"showMsgAutoSelectFailed", [] { modMessages::showMsgAutoSelectFailed(); return QVariant(); }},
        {"showMsgPrinterTypeDetection", [] { modMessages::showMsgPrinterTypeDetection(2); return QVariant(); }},
        {"showMsgMissingTrackData", [] { modMessages::showMsgMissingTrackData(2); return QVariant(); }},
        {"showMsgMissingRfidData", [] { modMessages::showMsgMissingRfidData(); return QVariant(); }},
        {"askMoreTime", [] { return QVariant(modMessages::askMoreTime()); }},
        {"askStopPrinting", [] { return QVariant(modMessages::askStopPrinting()); }},
        {"showMsgEnterFieldName", [] { modMessages::showMsgEnterFieldName(); return QVariant(); }},
        {"showMsgFieldNameExists", [] { modMessages::showMsgFieldNameExists(QStringLiteral("Name")); return QVariant(); }},
        {"showMsgUnableToLoadFile", [] { modMessages::showMsgUnableToLoadFile(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgSchemaNotSupported", [] { modMessages::showMsgSchemaNotSupported(); return QVariant(); }},
        {"showMsgNumberDecimalSymbolMissing", [] { modMessages::showMsgNumberDecimalSymbolMissing(); return QVariant(); }},
        {"showMsgCurrencyDecimalSymbolMissing", [] { modMessages::showMsgCurrencyDecimalSymbolMissing(); return QVariant(); }},
        {"showMsgCurrencyThousandSymbolMissing", [] { modMessages::showMsgCurrencyThousandSymbolMissing(); return QVariant(); }},
        {"showMsgDateFormatMissing", [] { modMessages::showMsgDateFormatMissing(); return QVariant(); }},
        {"askUseNonSharedDatabase", [] { return QVariant(modMessages::askUseNonSharedDatabase(QStringLiteral("a1"))); }},
        {"getMsgSpecifyUniqueIdField", [] { return QVariant(modMessages::getMsgSpecifyUniqueIdField()); }},
        {"showMsgSpecifyUniqueIdField", [] { modMessages::showMsgSpecifyUniqueIdField(); return QVariant(); }},
        {"getMsgNoRecordsSelectedForEdit", [] { return QVariant(modMessages::getMsgNoRecordsSelectedForEdit()); }},
        {"showMsgNoFieldsSelected", [] { modMessages::showMsgNoFieldsSelected(); return QVariant(); }},
        {"showMsgBlankDropDownListName", [] { modMessages::showMsgBlankDropDownListName(); return QVariant(); }},
        {"showMsgDropDownListAlreadyExists", [] { modMessages::showMsgDropDownListAlreadyExists(QStringLiteral("a1")); return QVariant(); }},
        {"askDeleteDropDownList", [] { return QVariant(modMessages::askDeleteDropDownList(QStringLiteral("a1"))); }},
        {"showMsgDuplicateDropDownListEntry", [] { modMessages::showMsgDuplicateDropDownListEntry(QStringLiteral("a1")); return QVariant(); }},
        {"askRestoreDefaultLayout", [] { return QVariant(modMessages::askRestoreDefaultLayout()); }},
        {"askRevertLayout", [] { return QVariant(modMessages::askRevertLayout()); }},
        {"askConfigureServerConnection", [] { return QVariant(modMessages::askConfigureServerConnection(QStringLiteral("a1"), 2, QStringLiteral("a3"), false)); }},
        {"showMsgServerInUse", [] { return QVariant(modMessages::showMsgServerInUse(QStringLiteral("a1"))); }},
        {"showMsgAuthenticationRequired", [] { modMessages::showMsgAuthenticationRequired(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgEnterText", [] { modMessages::showMsgEnterText(); return QVariant(); }},
        {"showMsgLayerHidden", [] { modMessages::showMsgLayerHidden(8); return QVariant(); }},
        {"showMsgLayerHidden.select", [] { modMessages::showMsgLayerHidden(1); return QVariant(); }},
        {"showMsgLayerHidden.add", [] { modMessages::showMsgLayerHidden(2); return QVariant(); }},
        {"showMsgLayerNameExists", [] { modMessages::showMsgLayerNameExists(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgIncorrectDocumentPassword", [] { modMessages::showMsgIncorrectDocumentPassword(QStringLiteral("a1"), QStringLiteral("a2")); return QVariant(); }},
        {"showMsgSecureSignAuthenticationFailed", [] { modMessages::showMsgSecureSignAuthenticationFailed(); return QVariant(); }},
        {"showMsgInvalidFileLocation", [] { modMessages::showMsgInvalidFileLocation(); return QVariant(); }},
        {"showMsgInvalidGridSize", [] { modMessages::showMsgInvalidGridSize(); return QVariant(); }},
        {"showMsgEnterFieldCaption", [] { modMessages::showMsgEnterFieldCaption(); return QVariant(); }},
        {"askContinueWithIncompleteData", [] { return QVariant(modMessages::askContinueWithIncompleteData(QStringLiteral("* Please specify a unique field name!\r\n"))); }},
        {"showMsgEnterUniqueFieldName", [] { modMessages::showMsgEnterUniqueFieldName(QStringLiteral("Photo")); return QVariant(); }},
        {"showMsgInvalidSerialData", [] { return QVariant(modMessages::showMsgInvalidSerialData(QStringLiteral("* Start value is greater than the maximum value\r\n"))); }},
        {"showMsgFirst10Sequences", [] { modMessages::showMsgFirst10Sequences(QStringLiteral("1\r\n2\r\n")); return QVariant(); }},
        {"showMsgMissingPassword", [] { modMessages::showMsgMissingPassword(); return QVariant(); }},
        {"showMsgRetypePassword", [] { modMessages::showMsgRetypePassword(); return QVariant(); }},
        {"showMsgPasswordMismatch", [] { modMessages::showMsgPasswordMismatch(); return QVariant(); }},
        {"showMsgInvalidOldPassword", [] { modMessages::showMsgInvalidOldPassword(); return QVariant(); }},
        {"showMsgInvalidPassword", [] { return QVariant(modMessages::showMsgInvalidPassword()); }},
        {"showMsgEnterUserName", [] { return QVariant(modMessages::showMsgEnterUserName()); }},
        {"showMsgUserAlreadyExists", [] { modMessages::showMsgUserAlreadyExists(QStringLiteral("a1")); return QVariant(); }},
        {"askDeleteUser", [] { return QVariant(modMessages::askDeleteUser(QStringLiteral("a1"))); }},
        {"showMsgCannotDeleteBuiltInUser", [] { return QVariant(modMessages::showMsgCannotDeleteBuiltInUser(QStringLiteral("a1"))); }},
        {"askContinueWithoutUsers", [] { return QVariant(modMessages::askContinueWithoutUsers()); }},
        {"getMsgNoUsersSpecified", [] { return QVariant(modMessages::getMsgNoUsersSpecified()); }},
        {"getMsgNoUsers", [] { return QVariant(modMessages::getMsgNoUsers()); }},
        {"showMsgDesignInterfaceInaccessible", [] { modMessages::showMsgDesignInterfaceInaccessible(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgGroupAlreadyExists", [] { modMessages::showMsgGroupAlreadyExists(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgEnterFunctionalGroupName", [] { modMessages::showMsgEnterFunctionalGroupName(); return QVariant(); }},
        {"showMsgFunctionalGroupExists", [] { modMessages::showMsgFunctionalGroupExists(QStringLiteral("a1")); return QVariant(); }},
        {"askDeleteFunctionalGroup", [] { return QVariant(modMessages::askDeleteFunctionalGroup(QStringLiteral("a1"))); }},
        {"showMsgCannotRemoveBuiltInGroup", [] { return QVariant(modMessages::showMsgCannotRemoveBuiltInGroup(QStringLiteral("a1"))); }},
        {"showMsgCannotModifyBuiltInGroup", [] { return QVariant(modMessages::showMsgCannotModifyBuiltInGroup(QStringLiteral("a1"))); }},
        {"askContinueWithoutFunctionalGroups", [] { return QVariant(modMessages::askContinueWithoutFunctionalGroups()); }},
        {"getMsgNoFunctionalGroups", [] { return QVariant(modMessages::getMsgNoFunctionalGroups()); }},
        {"getMsgSelectFunctionalGroup", [] { return QVariant(modMessages::getMsgSelectFunctionalGroup()); }},
        {"showMsgEnterCardholderGroupName", [] { modMessages::showMsgEnterCardholderGroupName(); return QVariant(); }},
        {"showMsgGroupNameExists", [] { modMessages::showMsgGroupNameExists(QStringLiteral("a1")); return QVariant(); }},
        {"askDeleteCardholderGroup", [] { return QVariant(modMessages::askDeleteCardholderGroup(QStringLiteral("a1"))); }},
        {"getMsgRectifyCardholderGroup", [] { return QVariant(modMessages::getMsgRectifyCardholderGroup()); }},
        {"askContinueWithoutGroups", [] { return QVariant(modMessages::askContinueWithoutGroups()); }},
        {"showMsgCardholderGroupNeeded", [] { modMessages::showMsgCardholderGroupNeeded(); return QVariant(); }},
        {"showMsgEnterLocationName", [] { modMessages::showMsgEnterLocationName(); return QVariant(); }},
        {"showMsgLocationAlreadyExists", [] { modMessages::showMsgLocationAlreadyExists(QStringLiteral("a1")); return QVariant(); }},
        {"askDeleteLocation", [] { return QVariant(modMessages::askDeleteLocation(QStringLiteral("a1"))); }},
        {"askContinueWithoutLocations", [] { return QVariant(modMessages::askContinueWithoutLocations()); }},
        {"showMsgLocationNeeded", [] { modMessages::showMsgLocationNeeded(); return QVariant(); }},
        {"showMsgLogAlreadyExists", [] { modMessages::showMsgLogAlreadyExists(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgIncompleteLogData", [] { modMessages::showMsgIncompleteLogData({true, true, true, true, true, true, true, true, true}); return QVariant(); }},
        {"askDeleteCustomLog", [] { return QVariant(modMessages::askDeleteCustomLog(QStringLiteral("a1"))); }},
        {"showMsgEnterIdNumber", [] { modMessages::showMsgEnterIdNumber(); return QVariant(); }},
        {"askCleanUpLogs", [] { return QVariant(modMessages::askCleanUpLogs(true, true, 2, 2)); }},
        {"askCleanUpAttendance", [] { return QVariant(modMessages::askCleanUpAttendance(true, true, 2, 2)); }},
        {"showMsgNoLogEntriesPresent", [] { modMessages::showMsgNoLogEntriesPresent(); return QVariant(); }},
        {"showMsgNoRecordsToPrint", [] { modMessages::showMsgNoRecordsToPrint(); return QVariant(); }},
        {"showMsgEmailDisabled", [] { modMessages::showMsgEmailDisabled(); return QVariant(); }},
        {"getMsgScannerErrorText", [] { return QVariant(modMessages::getMsgScannerErrorText(-132, true)); }},
        {"showMsgScannerError", [] { modMessages::showMsgScannerError(-132, true); return QVariant(); }},
        {"showMsgScannerRefreshFailed", [] { modMessages::showMsgScannerRefreshFailed(); return QVariant(); }},
        {"showMsgNoScannerDevice", [] { modMessages::showMsgNoScannerDevice(); return QVariant(); }},
        {"showMsgScannerDriversNotInstalled", [] { modMessages::showMsgScannerDriversNotInstalled(true, true); return QVariant(); }},
        {"askCalibrateScanner", [] { Scanner scanner; return QVariant(modMessages::askCalibrateScanner(&scanner, true)); }},
        {"showMsgSignatureRequired", [] { modMessages::showMsgSignatureRequired(); return QVariant(); }},
        {"getMsgUnableToAcquireImage", [] { return QVariant(modMessages::getMsgUnableToAcquireImage()); }},
        {"askUpgradeConfigurationFiles", [] { return QVariant(modMessages::askUpgradeConfigurationFiles()); }},
        {"askUpdateQuendelServer", [] { return QVariant(modMessages::askUpdateQuendelServer(QStringLiteral("a1"))); }},
        {"showMsgQuendelServerUpdateRequired", [] { modMessages::showMsgQuendelServerUpdateRequired(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgQuendelServerUpdateFailed", [] { modMessages::showMsgQuendelServerUpdateFailed(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgSoftwareNotCompatible", [] { modMessages::showMsgSoftwareNotCompatible(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgInvalidServerConfiguration", [] { modMessages::showMsgInvalidServerConfiguration(QStringLiteral("a1")); return QVariant(); }},
        {"askSynchronizeQuendelServer", [] { return QVariant(modMessages::askSynchronizeQuendelServer()); }},
        {"showMsgUnableToConnectToServer", [] { modMessages::showMsgUnableToConnectToServer(2, QStringLiteral("a2")); return QVariant(); }},
        {"showMsgRequiredTablesMissing", [] { modMessages::showMsgRequiredTablesMissing(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgNoAdministratorsGroup", [] { modMessages::showMsgNoAdministratorsGroup(); return QVariant(); }},
        {"showMsgNoAdministratorAccount", [] { modMessages::showMsgNoAdministratorAccount(); return QVariant(); }},
        {"showMsgDatabaseRestoreFailed", [] { modMessages::showMsgDatabaseRestoreFailed(2, QStringLiteral("a2")); return QVariant(); }},
        {"showMsgDatabaseRestoreComplete", [] { modMessages::showMsgDatabaseRestoreComplete(); return QVariant(); }},
        {"showMsgDatabaseBackupFailed", [] { modMessages::showMsgDatabaseBackupFailed(); return QVariant(); }},
        {"askInvalidSqlServerDataFolder", [] { return QVariant(modMessages::askInvalidSqlServerDataFolder(QStringLiteral("a1"))); }},
        {"showMsgDatabaseNameMissing", [] { modMessages::showMsgDatabaseNameMissing(); return QVariant(); }},
        {"showMsgNoBackupFileSelected", [] { modMessages::showMsgNoBackupFileSelected(); return QVariant(); }},
        {"showMsgInvalidDatabaseName", [] { modMessages::showMsgInvalidDatabaseName(QStringLiteral("a1")); return QVariant(); }},
        {"askReplaceExistingDatabase", [] { return QVariant(modMessages::askReplaceExistingDatabase(QStringLiteral("a1"))); }},
        {"showMsgInvalidDatabaseBackupFile", [] { modMessages::showMsgInvalidDatabaseBackupFile(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgResourceLockBroken", [] { modMessages::showMsgResourceLockBroken(); return QVariant(); }},
        {"showMsgResourceNotAvailable", [] { modMessages::showMsgResourceNotAvailable(); return QVariant(); }},
        {"showMsgInvalidAdministratorPassword", [] { modMessages::showMsgInvalidAdministratorPassword(); return QVariant(); }},
        {"showMsgActiveDirectoryAccountLinked", [] { modMessages::showMsgActiveDirectoryAccountLinked(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgActiveDirectoryUserNameMissing", [] { modMessages::showMsgActiveDirectoryUserNameMissing(); return QVariant(); }},
        {"showMsgActiveDirectoryNotConfigured", [] { modMessages::showMsgActiveDirectoryNotConfigured(); return QVariant(); }},
        {"showMsgDirectoryAccountVerified", [] { modMessages::showMsgDirectoryAccountVerified(QStringLiteral("jdoe")); return QVariant(); }},
        {"showMsgDirectoryAccountNotVerified", [] { modMessages::showMsgDirectoryAccountNotVerified(QStringLiteral("No such entry")); return QVariant(); }},
        {"askConfirmCheckIn", [] { return QVariant(modMessages::askConfirmCheckIn(QStringLiteral("a1"))); }},
        {"askConfirmCheckOut", [] { return QVariant(modMessages::askConfirmCheckOut(QStringLiteral("a1"))); }},
        {"askContinueAfterCheckInFailure", [] { return QVariant(modMessages::askContinueAfterCheckInFailure(QStringLiteral("a1"), true, QStringLiteral("a3"))); }},
        {"askContinueAfterCheckOutFailure", [] { return QVariant(modMessages::askContinueAfterCheckOutFailure(QStringLiteral("a1"), true, QStringLiteral("a3"))); }},
        {"showMsgCheckInCompleted", [] { return QVariant(modMessages::showMsgCheckInCompleted(QStringLiteral("a1"))); }},
        {"showMsgCheckOutCompleted", [] { return QVariant(modMessages::showMsgCheckOutCompleted(QStringLiteral("a1"))); }},
        {"showMsgCheckInFailedReason", [] { modMessages::showMsgCheckInFailedReason(QStringLiteral("a1")); return QVariant(); }},
        {"askConfirmMarkAbsent", [] { return QVariant(modMessages::askConfirmMarkAbsent(QStringLiteral("a1"))); }},
        {"showMsgAbsentMarkingCompleted", [] { modMessages::showMsgAbsentMarkingCompleted(QStringLiteral("a1")); return QVariant(); }},
        {"askConfirmMarkTardy", [] { return QVariant(modMessages::askConfirmMarkTardy(QStringLiteral("a1"))); }},
        {"showMsgTardyMarkingCompleted", [] { modMessages::showMsgTardyMarkingCompleted(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgTimeInAfterTimeOut", [] { modMessages::showMsgTimeInAfterTimeOut(); return QVariant(); }},
        {"askDeleteAttendanceLogs", [] { return QVariant(modMessages::askDeleteAttendanceLogs()); }},
        {"showMsgNoRecordSelected", [] { return QVariant(modMessages::showMsgNoRecordSelected()); }},
        {"showMsgManualUpdateFieldsRequired", [] { modMessages::showMsgManualUpdateFieldsRequired(); return QVariant(); }},
        {"showMsgDirectoryLookupNoRecords", [] { modMessages::showMsgDirectoryLookupNoRecords(); return QVariant(); }},
        {"showMsgNoDirectoryLookupFieldsMapped", [] { modMessages::showMsgNoDirectoryLookupFieldsMapped(); return QVariant(); }},
        {"askEnterKioskMode", [] { return QVariant(modMessages::askEnterKioskMode()); }},
        {"showMsgKioskModeDisabled", [] { modMessages::showMsgKioskModeDisabled(); return QVariant(); }},
        {"showMsgSelectDuplicateCheckField", [] { modMessages::showMsgSelectDuplicateCheckField(); return QVariant(); }},
        {"askDisableWatchListCheck", [] { return QVariant(modMessages::askDisableWatchListCheck()); }},
        {"askContinueAfterWatchListError", [] { return QVariant(modMessages::askContinueAfterWatchListError(QStringLiteral("a1"), true)); }},
        {"getMsgWatchListMatchDetails", [] { return QVariant(modMessages::getMsgWatchListMatchDetails(2, 2)); }},
        {"showMsgFingerprintScannerException", [] { modMessages::showMsgFingerprintScannerException(); return QVariant(); }},
        {"showMsgFingerprintNotScanned", [] { modMessages::showMsgFingerprintNotScanned(); return QVariant(); }},
        {"showMsgFingerprintInitFailed", [] { modMessages::showMsgFingerprintInitFailed(); return QVariant(); }},
        {"showMsgImageNotPresent", [] { modMessages::showMsgImageNotPresent(); return QVariant(); }},
        {"getMsgTextDoesNotFit", [] { return QVariant(modMessages::getMsgTextDoesNotFit()); }},
        {"showMsgCameraConnectionFailure", [] { return QVariant(modMessages::showMsgCameraConnectionFailure()); }},
        {"showMsgSelectDocumentType", [] { modMessages::showMsgSelectDocumentType(); return QVariant(); }},
        {"showMsgBackgroundScanConnectionError", [] { modMessages::showMsgBackgroundScanConnectionError(2); return QVariant(); }},
        {"showMsgEnterBarcodeData", [] { modMessages::showMsgEnterBarcodeData(QStringLiteral("Code 39")); return QVariant(); }},
        {"showMsgDeleteRecordsFromBarcodeScanner", [] { return QVariant(modMessages::showMsgDeleteRecordsFromBarcodeScanner()); }},
        {"showMsgNoOpticonScannerFound", [] { modMessages::showMsgNoOpticonScannerFound(); return QVariant(); }},
        {"showMsgPortwardenNotInstalled", [] { modMessages::showMsgPortwardenNotInstalled(); return QVariant(); }},
        {"showMsgAccessControlActionFailed", [] { return QVariant(modMessages::showMsgAccessControlActionFailed(2, 2, QStringLiteral("a3"))); }},
        {"askSaveDialogChanges", [] { return QVariant(modMessages::askSaveDialogChanges()); }},
        {"showMsgConfigurationNeeded", [] { modMessages::showMsgConfigurationNeeded(); return QVariant(); }},
        {"showMsgSelectFilter", [] { modMessages::showMsgSelectFilter(); return QVariant(); }},
        {"showMsgEnterFilterName", [] { modMessages::showMsgEnterFilterName(); return QVariant(); }},
        {"showMsgFilterExists", [] { modMessages::showMsgFilterExists(QStringLiteral("a1")); return QVariant(); }},
        {"askDeleteFilter", [] { return QVariant(modMessages::askDeleteFilter(QStringLiteral("a1"))); }},
        {"askUpdateFilter", [] { return QVariant(modMessages::askUpdateFilter(QStringLiteral("a1"))); }},
        {"askSaveFilter", [] { return QVariant(modMessages::askSaveFilter(true, QStringLiteral("a2"))); }},
        {"showMsgInvalidFilterCriteria", [] { modMessages::showMsgInvalidFilterCriteria(); return QVariant(); }},
        {"showMsgEnterProfileName", [] { modMessages::showMsgEnterProfileName(); return QVariant(); }},
        {"showMsgSelectWorkstationProfile", [] { modMessages::showMsgSelectWorkstationProfile(); return QVariant(); }},
        {"showMsgProfileNameExists", [] { modMessages::showMsgProfileNameExists(QStringLiteral("a1")); return QVariant(); }},
        {"askDeleteWorkstationProfile", [] { return QVariant(modMessages::askDeleteWorkstationProfile(QStringLiteral("a1"))); }},
        {"askUpdateWorkstationProfile", [] { return QVariant(modMessages::askUpdateWorkstationProfile(QStringLiteral("a1"))); }},
        {"showMsgNoWorkstationProfiles", [] { modMessages::showMsgNoWorkstationProfiles(); return QVariant(); }},
        {"showMsgInvalidDateRange", [] { modMessages::showMsgInvalidDateRange(); return QVariant(); }},
        {"showMsgInvalidWidth", [] { modMessages::showMsgInvalidWidth(); return QVariant(); }},
        {"showMsgSelectGroupOrLocationForChart", [] { modMessages::showMsgSelectGroupOrLocationForChart(); return QVariant(); }},
        {"showMsgStartTimeAfterEndTime", [] { modMessages::showMsgStartTimeAfterEndTime(); return QVariant(); }},
        {"showMsgDepreciationMethodMappingIncorrect", [] { modMessages::showMsgDepreciationMethodMappingIncorrect(); return QVariant(); }},
        {"showMsgDepreciationReportFieldsMissing", [] { modMessages::showMsgDepreciationReportFieldsMissing(); return QVariant(); }},
        {"showMsgSelectHostEmailField", [] { modMessages::showMsgSelectHostEmailField(); return QVariant(); }},
        {"showMsgEnterEmailMessage", [] { modMessages::showMsgEnterEmailMessage(); return QVariant(); }},
        {"showMsgMessageIncomplete", [] { modMessages::showMsgMessageIncomplete(); return QVariant(); }},
        {"showMsgImportDatabaseQuestion", [] { return QVariant(modMessages::showMsgImportDatabaseQuestion()); }},
        {"askImportDesign", [] { return QVariant(modMessages::askImportDesign()); }},
        {"askLaunchDesigner", [] { return QVariant(modMessages::askLaunchDesigner()); }},
        {"showMsgLinkedDatabaseReadOnly", [] { modMessages::showMsgLinkedDatabaseReadOnly(); return QVariant(); }},
        {"askRemapKeyFields", [] { return QVariant(modMessages::askRemapKeyFields()); }},
        {"askUpdateExistingRecords", [] { return QVariant(modMessages::askUpdateExistingRecords()); }},
        {"showMsgRecordsImported", [] { modMessages::showMsgRecordsImported(2); return QVariant(); }},
        {"askSaveImportErrorLog", [] { return QVariant(modMessages::askSaveImportErrorLog(2, 2)); }},
        {"showMsgNoDatabaseFieldInPath", [] { modMessages::showMsgNoDatabaseFieldInPath(); return QVariant(); }},
        {"askConfirmDatabaseScan", [] { return QVariant(modMessages::askConfirmDatabaseScan()); }},
        {"showMsgCannotOpenGettingStartedGuide", [] { modMessages::showMsgCannotOpenGettingStartedGuide(); return QVariant(); }},
        {"askContinueWithoutUvLayer", [] { return QVariant(modMessages::askContinueWithoutUvLayer(QStringLiteral("a1"))); }},
        {"askConfirmFPanelPrinting", [] { return QVariant(modMessages::askConfirmFPanelPrinting()); }},
        {"showMsgUnableToPrintRecord", [] { modMessages::showMsgUnableToPrintRecord(QStringLiteral("a1")); return QVariant(); }},
        {"showMsgMagneticStripeError", [] { modMessages::showMsgMagneticStripeError(); return QVariant(); }},
        {"showMsgEnterChipData", [] { modMessages::showMsgEnterChipData(); return QVariant(); }},
        {"showMsgInvalidExternalEncoder", [] { modMessages::showMsgInvalidExternalEncoder(); return QVariant(); }},
        {"showMsgChipEncodingNotConfigured", [] { modMessages::showMsgChipEncodingNotConfigured(); return QVariant(); }},
        {"showMsgEncoderErrorNotInstalled", [] { modMessages::showMsgEncoderErrorNotInstalled(); return QVariant(); }},
        {"showMsgEncodingError", [] { modMessages::showMsgEncodingError(QStringLiteral("a1")); return QVariant(); }},
        {"askContinueAfterEncodingError", [] { return QVariant(modMessages::askContinueAfterEncodingError(QStringLiteral("a1"), true)); }},
        {"showMsgEncodingSuccessful", [] { modMessages::showMsgEncodingSuccessful(); return QVariant(); }},
        {"askContinueAfterCheckInFailure.last", [] { return QVariant(modMessages::askContinueAfterCheckInFailure(QStringLiteral("A7"), false, QStringLiteral("r"))); }},
        {"askContinueAfterCheckOutFailure.last", [] { return QVariant(modMessages::askContinueAfterCheckOutFailure(QStringLiteral("A7"), false, QStringLiteral("r"))); }},
        {"askConfigureServerConnection.missing", [] { return QVariant(modMessages::askConfigureServerConnection(QStringLiteral("a1"), 0, {}, false)); }},
        {"askConfigureServerConnection.readOnly", [] { return QVariant(modMessages::askConfigureServerConnection(QStringLiteral("a1"), 1, {}, false)); }},
        {"askConfigureServerConnection.ask", [] { return QVariant(modMessages::askConfigureServerConnection(QStringLiteral("a1"), 0, {}, true)); }},
        {"askContinueAfterWatchListError.notAllowed", [] { return QVariant(modMessages::askContinueAfterWatchListError(QStringLiteral("e"), false)); }},
        {"getMsgWatchListMatchDetails.local", [] { return QVariant(modMessages::getMsgWatchListMatchDetails(0, 1)); }},
        {"getMsgWatchListMatchDetails.online", [] { return QVariant(modMessages::getMsgWatchListMatchDetails(1, 2)); }},
        {"showMsgDuplicateDropDownListEntry.blank", [] { modMessages::showMsgDuplicateDropDownListEntry(QStringLiteral(" ")); return QVariant(); }},
        {"askSaveFilter.replace", [] { return QVariant(modMessages::askSaveFilter(false, QStringLiteral("Late"))); }},
        {"askContinueAfterEncodingError.encoding", [] { return QVariant(modMessages::askContinueAfterEncodingError(QStringLiteral("e"), false)); }},
        {"showMsgPrinterTypeDetection.epl2", [] { modMessages::showMsgPrinterTypeDetection(6); return QVariant(); }},
        {"askCleanUpLogs.ageAndMaximum", [] { return QVariant(modMessages::askCleanUpLogs(true, true, 30, 500)); }},
        {"askCleanUpLogs.age", [] { return QVariant(modMessages::askCleanUpLogs(true, false, 30, 500)); }},
        {"askCleanUpLogs.maximum", [] { return QVariant(modMessages::askCleanUpLogs(false, true, 30, 500)); }},
        {"askCleanUpAttendance.ageAndMaximum", [] { return QVariant(modMessages::askCleanUpAttendance(true, true, 30, 500)); }},
        {"askCleanUpAttendance.age", [] { return QVariant(modMessages::askCleanUpAttendance(true, false, 30, 500)); }},
        {"askCleanUpAttendance.maximum", [] { return QVariant(modMessages::askCleanUpAttendance(false, true, 30, 500)); }},
        {"askCalibrateScanner.failed", [] { Scanner scanner; scanner.stillNeeds = true; return QVariant(modMessages::askCalibrateScanner(&scanner, false)); }},
        {"getMsgScannerErrorText.noBarcode", [] { return QVariant(modMessages::getMsgScannerErrorText(0, true)); }},
        {"getMsgScannerErrorText.noDevice", [] { return QVariant(modMessages::getMsgScannerErrorText(-1, false)); }},
        {"getMsgScannerErrorText.stateNotSupported", [] { return QVariant(modMessages::getMsgScannerErrorText(-2, false)); }},
        {"getMsgScannerErrorText.noStateMatch", [] { return QVariant(modMessages::getMsgScannerErrorText(-4, true)); }},
        {"getMsgScannerErrorText.busy", [] { return QVariant(modMessages::getMsgScannerErrorText(-15, false)); }},
        {"getMsgScannerErrorText.documentPosition", [] { return QVariant(modMessages::getMsgScannerErrorText(-40, true)); }},
        {"getMsgScannerErrorText.templatesMissing", [] { return QVariant(modMessages::getMsgScannerErrorText(-16, false)); }},
        {"getMsgScannerErrorText.invalidAngle", [] { return QVariant(modMessages::getMsgScannerErrorText(-101, false)); }},
        {"getMsgScannerErrorText.invalidDestination", [] { return QVariant(modMessages::getMsgScannerErrorText(-103, false)); }},
        {"getMsgScannerErrorText.unknown", [] { return QVariant(modMessages::getMsgScannerErrorText(-7, false)); }},
    };
    return map;
}

// One message box as the answerer in init() saw it. The members are filled by position as {prompt,
// title, buttons}, which is not the order of the answerer's parameters (prompt, buttons, title),
// so reordering them would need a matching change in init().
struct Shown {
    // The final text after arguments have been joined in and any translation done, since it is
    // what the box itself would receive.
    QString prompt;
    // Procedures without a caption of their own are expected to put the product label here, as the
    // "Rallyon" rows of messages_data() show.
    QString title;
    // The sum of the button, icon and default-button values. A plain OK box has the sum 0, so the
    // initial -1 cannot be mistaken for one.
    int buttons = -1;
};

// Each procedure under test, by name; the result is what the procedure returns (invalid when none).
const std::map<QString, std::function<QVariant()>>& procedures()
{
    // The arguments here are part of the expected results in messages_data(): error number 482 and
    // "desc", for instance, reappear in its printer error row. Changing an argument means changing
    // the expected prompt as well. Several names also occur in allProcedures() and
    // fileProcedures(), but often with other arguments, so the maps cannot be swapped for one
    // another.
    static const std::map<QString, std::function<QVariant()>> map = {
        {"showMsgUnknownError", [] { modMessages::showMsgUnknownError("modX.proc"); return QVariant(); }},
        {"showMsgMemoryAllocationError", [] { modMessages::showMsgMemoryAllocationError("p"); return QVariant(); }},
        {"showMsgPrinterError", [] { modMessages::showMsgPrinterError(482, "p", "desc"); return QVariant(); }},
        {"showMsgErrorDetails", [] { modMessages::showMsgErrorDetails(7, "p", "d"); return QVariant(); }},
        {"showMsgErrorText", [] { modMessages::showMsgErrorText("a <ST> b"); return QVariant(); }},
        {"showMsgStartupError", [] { modMessages::showMsgStartupError("9:  broken"); return QVariant(); }},
        {"showMsgPlainTextWithTitle", [] { modMessages::showMsgPlainTextWithTitle("x <ST>", "Code 128"); return QVariant(); }},
        {"showMsgCannotInstantiateClass", [] { modMessages::showMsgCannotInstantiateClass("clsFoo"); return QVariant(); }},
        {"showMsgUnexpectedDocumentError", [] { modMessages::showMsgUnexpectedDocumentError(13); return QVariant(); }},
        {"showMsgPictureBoxCorrupted", [] { modMessages::showMsgPictureBoxCorrupted(); return QVariant(); }},
        {"showMsgMdacMissing", [] { return QVariant(modMessages::showMsgMdacMissing()); }},
        {"askResetAllOptions", [] { return QVariant(modMessages::askResetAllOptions()); }},
        {"showMsgUpgradeConfigurationFiles", [] { return QVariant(modMessages::showMsgUpgradeConfigurationFiles()); }},
        {"askConfirmCheckIn", [] { return QVariant(modMessages::askConfirmCheckIn("1-5,8")); }},
        {"askConfirmCheckOut", [] { return QVariant(modMessages::askConfirmCheckOut("2")); }},
        {"askContinueAfterCheckInFailure", [] { return QVariant(modMessages::askContinueAfterCheckInFailure("A7", true, "locked")); }},
        {"askContinueAfterCheckOutFailure", [] { return QVariant(modMessages::askContinueAfterCheckOutFailure("A7", false, "r")); }},
        {"showMsgCheckInCompleted", [] { return QVariant(modMessages::showMsgCheckInCompleted("1-3")); }},
        {"showMsgCheckInFailedReason", [] { modMessages::showMsgCheckInFailedReason("expired"); return QVariant(); }},
        {"askConfirmMarkTardy", [] { return QVariant(modMessages::askConfirmMarkTardy("4")); }},
        {"askDeleteAttendanceLogs", [] { return QVariant(modMessages::askDeleteAttendanceLogs()); }},
        {"showMsgNoRecordSelected", [] { return QVariant(modMessages::showMsgNoRecordSelected()); }},
        {"showMsgNoDirectoryLookupFieldsMapped", [] { modMessages::showMsgNoDirectoryLookupFieldsMapped(); return QVariant(); }},
        {"askEnterKioskMode", [] { return QVariant(modMessages::askEnterKioskMode()); }},
        {"showMsgKioskModeDisabled", [] { modMessages::showMsgKioskModeDisabled(); return QVariant(); }},
        {"askCreateMissingDirectory", [] { return QVariant(modMSGFile::askCreateMissingDirectory()); }},
        {"askContinueMissingProgramFiles", [] { return QVariant(modMSGFile::askContinueMissingProgramFiles("a.dat")); }},
        {"showMsgInvalidInstallation", [] { modMSGFile::showMsgInvalidInstallation(); return QVariant(); }},
        {"showMsgNoFileSpecified", [] { modMSGFile::showMsgNoFileSpecified(QStringLiteral("Open")); return QVariant(); }},
        {"showMsgInvalidFileFormat", [] { modMSGFile::showMsgInvalidFileFormat(QStringLiteral("Open")); return QVariant(); }},
        {"askContinueInvalidFileFormat", [] { return QVariant(modMSGFile::askContinueInvalidFileFormat(QStringLiteral("Open"))); }},
        {"showMsgFilesNotFound", [] { modMSGFile::showMsgFilesNotFound(QStringLiteral("a.wkv"), QStringLiteral("Open")); return QVariant(); }},
        {"showMsgInvalidFileExtension", [] { modMSGFile::showMsgInvalidFileExtension(QStringLiteral("a.xyz"), QStringLiteral("Open")); return QVariant(); }},
        {"showMsgFileNotFound", [] { modMSGFile::showMsgFileNotFound(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgUnknownFileFormat", [] { modMSGFile::showMsgUnknownFileFormat(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgCouldNotOpenFile", [] { modMSGFile::showMsgCouldNotOpenFile(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgErrorOpeningDocument", [] { modMSGFile::showMsgErrorOpeningDocument(QStringLiteral("a.wkv")); return QVariant(); }},
        {"showMsgUnableToOpenDesignFiles", [] { modMSGFile::showMsgUnableToOpenDesignFiles(QStringLiteral("a.wkv")); return QVariant(); }},
        {"askSaveChangesToDocument", [] { return QVariant(modMSGFile::askSaveChangesToDocument(QStringLiteral("Badge"))); }},
        {"askSaveChangesToDesign", [] { return QVariant(modMSGFile::askSaveChangesToDesign()); }},
        {"showMsgSaveDestinationInvalid", [] { modMSGFile::showMsgSaveDestinationInvalid(QStringLiteral("/x/a.wkv")); return QVariant(); }},
        {"showMsgSaveFileReadOnly", [] { modMSGFile::showMsgSaveFileReadOnly(QStringLiteral("/x/a.wkv")); return QVariant(); }},
        {"showMsgSaveAccessDenied", [] { modMSGFile::showMsgSaveAccessDenied(QStringLiteral("/x/a.wkv")); return QVariant(); }},
        {"showMsgFileInUse", [] { modMSGFile::showMsgFileInUse(); return QVariant(); }},
        {"showMsgInvalidTemplateFiles", [] { modMSGFile::showMsgInvalidTemplateFiles(QStringLiteral("a.wkm")); return QVariant(); }},
        {"showMsgInvalidFileNames", [] { modMSGFile::showMsgInvalidFileNames(QStringLiteral("CR80")); return QVariant(); }},
        {"getMsgInvalidPathForFile", [] { return QVariant(modMSGFile::getMsgInvalidPathForFile(QStringLiteral("/x"))); }},
        {"getMsgTextFilePathInvalidCharacters", [] { return QVariant(modMSGFile::getMsgTextFilePathInvalidCharacters()); }},
        {"getMsgDBaseSourceNotFound", [] { return QVariant(modMSGFile::getMsgDBaseSourceNotFound(QStringLiteral("/x/a.dbf"))); }},
        {"getMsgTextSourceNotFound", [] { return QVariant(modMSGFile::getMsgTextSourceNotFound(QStringLiteral("/x/a.txt"))); }},
        {"getMsgFoxProSourceNotFound", [] { return QVariant(modMSGFile::getMsgFoxProSourceNotFound(QStringLiteral("/x/a.dbf"))); }},
        {"showMsgDatabaseAccessDenied", [] { modMSGFile::showMsgDatabaseAccessDenied(QStringLiteral("a.db")); return QVariant(); }},
        {"showMsgSampleDatabaseMissing", [] { modMSGFile::showMsgSampleDatabaseMissing(); return QVariant(); }},
        {"showMsgHelpFileMissing", [] { modMSGFile::showMsgHelpFileMissing(); return QVariant(); }},
    };
    return map;
}
} // namespace

// Qt Test runs the private slots in the order they are declared and treats a slot named X_data as
// the table for X. init() and cleanup() run around each row of a table, not just around each
// function, so every row starts with no recorded boxes and in English. Other state is the business
// of the test that changes it.
class tst_messages : public QObject
{
    Q_OBJECT

    QList<Shown> m_shown;
    // The button value the answerer returns. 0 stands for a box that could not be shown, which no
    // real button uses. init() does not reset it, so a value set by one test is still there in the
    // next; a test whose outcome depends on the answer assigns it before making the call.
    int m_answer = vbOK;

private slots:
    // Qt Test calls this once, before the first test and before the first init(), so the paths
    // chosen here hold for the whole run.
    void initTestCase()
    {
        // Comes first so that later path lookups through QStandardPaths land in Qt's test
        // locations and leave the user's own settings and data alone.
        QStandardPaths::setTestModeEnabled(true);
        // The folder comes from a macro that the build has to define as a string literal, since
        // QStringLiteral accepts nothing else. Shared files are then looked up among the test
        // fixtures and not in an installed copy.
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
    }
    // Runs before each test function and again before each data row, which is why the tests can
    // check for exactly one box after a single call.
    void init()
    {
        // Without this the boxes of the previous row would still be in the list, and the size
        // checks as well as first() would look at the wrong box.
        m_shown.clear();
        // Takes the place of the real message box, so nothing waits for a user. The lambda holds
        // this pointer and reads m_answer when a box comes up, not when it is installed, so a test
        // may change the answer between two calls and the next box gets the new one.
        setMessageAnswerer([this](const QString& prompt, int buttons, const QString& title) {
            m_shown.append({prompt, title, buttons});
            return m_answer;
        });
    }
    // Qt Test runs this after each row even when a check failed and left the test function early,
    // so the process-wide settings below are restored in that case too.
    void cleanup()
    {
        // Drops the localiser that a translated test left behind, before English is chosen again.
        // The tests that switch to German use the same order, release first and then the language.
        modL10::releaseLocalizer();
        modL10::setLanguage(langEnglish);
        // inputBox() installs an object whose lambda refers to local variables of that test. If
        // one of its checks fails, the test returns before its own reset, and this line keeps a
        // later test from calling into variables that no longer exist.
        modDialogs::setLaunchers(nullptr);
    }

    // Works in two passes. The first gathers the procedure names and every title and text that may
    // be looked up, and the names are checked against the invoker maps. The second makes a marked
    // German translation from the gathered texts and runs the invoker of each catalogue row
    // through checkThroughLocaliser(). Two groups of texts are meant to stay English and are
    // checked separately. Boxes are followed through the Capture object here, not through m_shown.
    void everyMessageGoesThroughTheLocaliser()
    {
        // A set, because a procedure with several catalogue rows should count once when the names
        // are compared with the invoker map.
        std::set<QString> names;
        QStringList keys;
        for (const MessageTable::Entry& row : modMessages::catalogue().entries()) {
            names.insert(procedureOf(row.procedure));
            // The edition nouns are filled in before the text becomes a key. The raw catalogue
            // text with its places still open would not match a lookup made with the finished
            // sentence.
            const QString text = modProductCaption::fillEditionNouns(QString::fromUtf8(row.text));
            // Titles are translated like texts, so both become keys. The loop below then adds the
            // text once for each of its eleven codes: a text holding {code} gives eleven different
            // keys, such as one with -132 in it, and a text without it is just added again
            // unchanged. The codes match the scanner calls in allProcedures(), so a new code there
            // has to be added here too.
            keys << QString::fromUtf8(row.title) << text;
            // The scanner texts carry the result code in their key.
            for (int code : {0, -1, -2, -4, -7, -15, -16, -40, -101, -103, -132})
                keys << QString(text).replace(QStringLiteral("{code}"), QString::number(code));
        }
        // Captions of the product-caption catalogue are looked up under the key that the catalogue
        // builds from the row, so that key is added and not the bare caption.
        for (const CaptionTable::Entry& row : modProductCaption::catalogue().entries())
            keys << modProductCaption::catalogue().key(row);
        // The file messages are kept apart because they have a catalogue and an invoker map of
        // their own. Their texts go into the keys as they stand, with no edition nouns to fill and
        // no scanner codes.
        std::set<QString> fileNames;
        for (const MessageTable::Entry& row : modMSGFile::catalogue().entries()) {
            fileNames.insert(procedureOf(row.procedure));
            keys << QString::fromUtf8(row.title) << QString::fromUtf8(row.text);
        }
        // Has to pass before the loops below make sense, since they look up an invoker for every
        // row. askForText is named separately because its prompt, title and proposal all come from
        // the caller; inputBox() tests its behaviour.
        checkCoverage(names, allProcedures(), {QStringLiteral("askForText")});
        checkCoverage(fileNames, fileProcedures());
        // Built from the complete key list, so it comes after both catalogues have been read. The
        // object stays in scope to the end of the function, as the checks in both loops rely on
        // its translation.
        MarkedGerman german(keys);
        // Stops here if the marked translation could not be set up. Going on would report a
        // failure for each message, although the cause lies in the preparation.
        QVERIFY(german.isReady());
        Capture capture;
        // The watch-list head carries the time: both runs at one moment.
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
        // Goes by catalogue row, not by procedure, so a procedure with several rows is called once
        // for each of them, with the arguments that show that row's piece of text.
        for (const MessageTable::Entry& row : modMessages::catalogue().entries()) {
            // The full row name is passed, not the result of procedureOf(), so that a name with a
            // dotted ending can lead to its own invoker.
            const auto& call = invokerFor(allProcedures(), row.procedure);
            if (procedureOf(row.procedure) == QStringLiteral("getMsgUnableToAcquireImage")) {
                // The English text, which serves as a title that the common box translates.
                modL10::setLanguage(5);
                // Compares with the English sentence while another language is selected. If the
                // procedure translated its text itself, the box that receives it as a title would
                // look up an already translated string and find no key for it.
                QCOMPARE(call().toString(), QStringLiteral("Unable to acquire image."));
                // Puts the language back before the next row. Without it the rows that follow
                // would be checked under the wrong language setting.
                modL10::setLanguage(0);
                // The general check expects the text to go through the localiser, which is just
                // what this one must not do, so it is skipped.
                continue;
            }
            checkThroughLocaliser(capture, QString::fromLatin1(row.procedure), call);
        }
        // The same walk for the file messages, with fileProcedures() supplying the calls. The name
        // ending "SourceNotFound" picks out three procedures of that map, the ones for dBase, text
        // and FoxPro sources.
        for (const MessageTable::Entry& row : modMSGFile::catalogue().entries()) {
            // The data-source texts go into the catalogue's error in English, with the path joined in.
            if (procedureOf(row.procedure).endsWith(QStringLiteral("SourceNotFound"))) {
                modL10::setLanguage(5);
                // Only the beginning is compared because the rest depends on the kind of source
                // and on the path joined in by the invoker. An English beginning is enough to show
                // that the text was not translated.
                QVERIFY(invokerFor(fileProcedures(), row.procedure)().toString().startsWith(QStringLiteral("Please make sure the ")));
                // As above, the language goes back before the next row, and the general check is
                // skipped for this one.
                modL10::setLanguage(0);
                continue;
            }
            checkThroughLocaliser(capture, QString::fromLatin1(row.procedure), invokerFor(fileProcedures(), row.procedure));
        }
        // The clock is shared by the whole process, so it has to run normally again before the
        // later tests.
        Clock::clearFixed();
    }

    // Questions: true only for their answer; a box that could not be shown reads as not answered.
    void questionsByAnswer_data()
    {
        // The rows run the calls of allProcedures(), so the procedure column must hold a key of
        // that map. The answer column is what the pretend user presses, with 0 for a box that
        // could not be shown. The expected result is a QVariant because some procedures return a
        // bool and others the button value.
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<int>("buttons");
        // The int() casts matter in this table: Qt Test checks the type of each value against its
        // column and stops on a mismatch. The plain Yes and No sum is 4, with no icon and no
        // changed default.
        QTest::newRow("stop printing: Yes and No only") << "askStopPrinting" << int(vbYes) << QVariant(true) << int(vbYesNo);
        // vbDefaultButton2 moves the default to No, so pressing Enter without reading does not
        // agree. The sum is 4 + 256 = 260, the same number that messages_data() writes out for the
        // check-in failure.
        QTest::newRow("non-shared printer defaults to No") << "showMsgNonSharedPrinter" << int(vbNo) << QVariant(false)
            << int(vbYesNo + vbDefaultButton2);
        QTest::newRow("non-shared database defaults to No") << "askUseNonSharedDatabase" << int(vbNo) << QVariant(false)
            << int(vbYesNo + vbDefaultButton2);
        // With the answer 0 a question must read as refused, so a message that cannot be displayed
        // never starts an upgrade. The same rule is checked below for updating, replacing and
        // synchronising.
        QTest::newRow("upgrade files, no box") << "askUpgradeConfigurationFiles" << 0 << QVariant(false) << int(vbOKCancel);
        QTest::newRow("update server, no box") << "askUpdateQuendelServer" << 0 << QVariant(false) << int(vbOKCancel);
        // The information icon adds 64 to the OK and Cancel set of 1, so the expected sum is 65.
        QTest::newRow("data folder, OK") << "askInvalidSqlServerDataFolder" << int(vbOK) << QVariant(true)
            << int(vbOKCancel + vbInformation);
        QTest::newRow("replace database, no box") << "askReplaceExistingDatabase" << 0 << QVariant(false) << int(vbYesNo);
        QTest::newRow("synchronise, no box") << "askSynchronizeQuendelServer" << 0 << QVariant(false) << int(vbYesNo);
        // This and the next four rows cover the deletions. Each must offer No as the default
        // button and report false when No is chosen.
        QTest::newRow("delete user defaults to No") << "askDeleteUser" << int(vbNo) << QVariant(false)
            << int(vbYesNo + vbDefaultButton2);
        QTest::newRow("delete functional group defaults to No") << "askDeleteFunctionalGroup" << int(vbNo) << QVariant(false)
            << int(vbYesNo + vbDefaultButton2);
        QTest::newRow("delete group defaults to No") << "askDeleteCardholderGroup" << int(vbNo) << QVariant(false)
            << int(vbYesNo + vbDefaultButton2);
        QTest::newRow("delete location defaults to No") << "askDeleteLocation" << int(vbNo) << QVariant(false)
            << int(vbYesNo + vbDefaultButton2);
        QTest::newRow("delete custom log defaults to No") << "askDeleteCustomLog" << int(vbNo) << QVariant(false)
            << int(vbYesNo + vbDefaultButton2);
        // OK is pressed here, yet the result is false: this procedure and the next two report a
        // failure, and the answer has no influence on what they return.
        QTest::newRow("invalid password is always false") << "showMsgInvalidPassword" << int(vbOK) << QVariant(false) << int(vbOKOnly);
        QTest::newRow("built-in user is always false") << "showMsgCannotDeleteBuiltInUser" << int(vbOK) << QVariant(false)
            << int(vbOKOnly);
        QTest::newRow("camera failure is always false") << "showMsgCameraConnectionFailure" << int(vbOK) << QVariant(false)
            << int(vbOKOnly);
        // askSaveFilter() has three outcomes, so it returns the button itself as an int and not a
        // bool. The expected value is therefore wrapped as QVariant(int), and Cancel comes back as
        // Cancel.
        QTest::newRow("save filter, Cancel") << "askSaveFilter" << int(vbCancel) << QVariant(int(vbCancel)) << int(vbYesNoCancel);
        // With no box the 0 is handed on unchanged. A caller has to treat it as a fourth outcome
        // beside Yes, No and Cancel.
        QTest::newRow("save filter, no box") << "askSaveFilter" << 0 << QVariant(0) << int(vbYesNoCancel);
        // Again the button value comes through, so No can be told apart from Cancel and from a box
        // that was not shown.
        QTest::newRow("import database, No: design only") << "showMsgImportDatabaseQuestion" << int(vbNo) << QVariant(int(vbNo))
            << int(vbYesNoCancel);
        QTest::newRow("import database, no box") << "showMsgImportDatabaseQuestion" << 0 << QVariant(0) << int(vbYesNoCancel);
        // This box has just an OK button, so its result does not tell which button was pressed but
        // whether the box was answered at all: true for OK, false for 0 in the next row.
        QTest::newRow("server in use, answered") << "showMsgServerInUse" << int(vbOK) << QVariant(true) << int(vbOKOnly);
        QTest::newRow("server in use, no box") << "showMsgServerInUse" << 0 << QVariant(false) << int(vbOKOnly);
        QTest::newRow("access control failure, no box") << "showMsgAccessControlActionFailed" << 0 << QVariant(false) << int(vbOKOnly);
    }
    void questionsByAnswer()
    {
        QFETCH(QString, procedure);
        QFETCH(int, answer);
        QFETCH(QVariant, result);
        QFETCH(int, buttons);
        // Has to come before the call, because the answerer reads it at the moment the box would
        // appear.
        m_answer = answer;
        // at() throws if the procedure column holds a name that is not in the map, so a misspelt
        // row fails and does not pass unnoticed. The comparison covers type and value of the
        // QVariant together.
        QCOMPARE(allProcedures().at(procedure)(), result);
        // Also guards the next line: QCOMPARE leaves the function on failure, so first() is not
        // reached with an empty list. More than one box for a single question counts as a failure
        // as well.
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().buttons, buttons);
    }

    // Covers messages put together from several pieces, where the order of the pieces, the line
    // breaks and the parts left out all matter. The expected prompts are compared in full, so
    // every \r\n and every trailing blank in them counts.
    void composedTexts_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        // Adds the table row and stores the call under the same name, so the two cannot drift
        // apart. The names must be unique: a second row with the same name would replace the first
        // call in composed(), and the earlier row would then run the wrong procedure.
        const auto row = [](const char* name, std::function<void()> call, const QString& prompt, const QString& title) {
            QTest::newRow(name) << QString::fromLatin1(name) << prompt << title;
            composed()[QString::fromLatin1(name)] = std::move(call);
        };
        row("printer offline", [] { modMessages::showMsgPrinterOffline(QStringLiteral("Front")); },
            "Error communicating with printer:Front", "Printer Offline");
        // Type 6 is named in the message and brings advice of its own about speed and the print
        // mode.
        row("EPL2 printer type", [] { modMessages::showMsgPrinterTypeDetection(6); },
            "Found: Zebra / Eltron EPL2 Thermal Printer\r\n\r\nUsing this setting will provide dramatic speed\r\nimprovements "
            "over the generic Windows driver for\r\nEPL2 compatible printers.\r\n\r\nNote: To use advanced graphics and layout "
            "features,\r\nselect the Print Mode > Send Bitmap option.", "Printer Type Detection");
        // 17 lies beyond the known printer types. The message must fall back to the general
        // Windows wording and not read past the end of its list.
        row("printer type above the table", [] { modMessages::showMsgPrinterTypeDetection(17); },
            "Found: Windows Compatible Printer\r\n\r\nNote: You can manually select a different printer\r\ntype, but results may vary.",
            "Printer Type Detection");
        // Three blanks are treated as an empty entry and get a sentence of their own. Quoting the
        // value as the next row does would show a pair of quotation marks with nothing visible
        // between them.
        row("blank drop-down entry", [] { modMessages::showMsgDuplicateDropDownListEntry(QStringLiteral("   ")); },
            "A blank value is already present in the list. Please enter a different value.", "Duplicate Drop-Down List Entry");
        row("drop-down entry", [] { modMessages::showMsgDuplicateDropDownListEntry(QStringLiteral("abc")); },
            "The value 'abc' is already present in the list. Please enter a different value.", "Duplicate Drop-Down List Entry");
        // Status 2 with an empty detail: the location is followed by one line break and nothing
        // else, so no empty detail paragraph appears. Since the last argument is false, no
        // question is added either.
        row("server unreachable, no detail", [] { modMessages::askConfigureServerConnection(QStringLiteral("SRV\\Company"), 2, {}, false); },
            "Unable to connect to the Quendel Server:\r\n\r\nSRV\\Company\r\n", "Unable to Connect to Quendel Server");
        // Status 0 gives the "missing or not accessible" sentence. With the last argument true the
        // Yes and No explanation follows, and the title changes from a report of failure to an
        // invitation to connect.
        row("server missing, asking", [] { modMessages::askConfigureServerConnection(QStringLiteral("C:/x.wva"), 0, {}, true); },
            "The Quendel Server is either missing or not accessible:\r\n\r\nC:/x.wva\r\n\r\nClick 'Yes' to configure the Quendel Server "
            "connection.\r\nClick 'No' to close this application.", "Connect to Quendel Server");
        row("delete user quotes the name", [] { modMessages::askDeleteUser(QStringLiteral("Ann")); },
            "Are you sure you want to delete user \"Ann\"?", "Delete User Name");
        // A value-initialised structure has no flag set, so only the heading with its blank line
        // remains. This pins down the frame around the list on its own.
        row("incomplete log, nothing missing", [] { modMessages::showMsgIncompleteLogData({}); },
            "Before saving this custom log, please do the following:\r\n\r\n", "Incomplete Log Data");
        // Two flags that are not neighbours in the list are enough to check that lines are left
        // out and that the rest keep their order.
        row("incomplete log, two lines", [] {
                modMessages::IncompleteLogData missing;
                // Sets both flags in one statement. The date line is expected first and the filter
                // line second, each ending with its own line break, while the other flags stay
                // false and add nothing.
                missing.dates = missing.reportField = true;
                modMessages::showMsgIncompleteLogData(missing);
            },
            "Before saving this custom log, please do the following:\r\n\r\n- set the From date earlier than the To date\r\n"
            "- at least one selected report field filter requires a value\r\n", "Incomplete Log Data");
        // With both limits switched off the message warns that everything goes. The numbers 30 and
        // 500 are still passed and must not show up in the text.
        row("clean up all logs", [] { modMessages::askCleanUpLogs(false, false, 30, 500); },
            "All logs will be deleted.\r\nClean up logs now?", "Clean Up Log Records");
        // With both limits on, each number has to land in its own sentence: 30 in the age sentence
        // and 500 in the maximum. Different values are used so that a swap would be seen.
        row("clean up attendance by age and count", [] { modMessages::askCleanUpAttendance(true, true, 30, 500); },
            "Attendance Records more than 30 days old will be removed.\r\nA maximum of 500 attendance records will be kept.\r\n"
            "Clean up now?", "Clean Up Attendance Records");
        row("no records to print", [] { modMessages::showMsgNoRecordsToPrint(); },
            "There are no records to print.", "No Log Entries Present");
        // Code -3 has no text, but the box still appears, with an empty prompt: composedTexts()
        // expects exactly one box. That differs from showMsgErrorTextWithTitle(), which shows
        // nothing for an empty text.
        row("scanner error without a text", [] { modMessages::showMsgScannerError(-3, false); }, "", "Scanner Error");
        // With both flags false all three modules are listed. The address is appended with + to a
        // QString and read when the row is built, so the expected text follows the product label
        // and need not be written out here.
        row("drivers: every module", [] { modMessages::showMsgScannerDriversNotInstalled(false, false); },
            "The following ScanShell / SnapShell driver modules do not appear to be installed.\r\n\r\n-Drivers license scanning\r\n"
            "-Passport scanning\r\n-Business card scanning\r\n\r\nYou may download and install the driver modules from\r\n"
            + modProductLabel::getDownloadsPageAddress(), "ScanShell / SnapShell Drivers Not Installed");
        // Setting the first flag removes the licence and passport lines together, so one flag
        // stands for two modules. The second flag governs the business card line, which is still
        // listed.
        row("drivers: business cards only", [] { modMessages::showMsgScannerDriversNotInstalled(true, false); },
            "The following ScanShell / SnapShell driver modules do not appear to be installed.\r\n\r\n-Business card scanning\r\n"
            "\r\nYou may download and install the driver modules from\r\n" + modProductLabel::getDownloadsPageAddress(),
            "ScanShell / SnapShell Drivers Not Installed");
        row("invalid server configuration", [] { modMessages::showMsgInvalidServerConfiguration(QStringLiteral("C:/co.wva")); },
            "Quendel Server File: C:/co.wva\r\n\r\nRallyon is currently configured to connect to a Quendel Server file (wva). Due "
            "to performance and data reliablity issues, this connection type is no longer supported.\r\n\r\nPlease run the Quendel "
            "Server Upgrade Tool to migrate your Quendel Server file data to a Quendel Server (installed separately). \r\n\r\n"
            "For upgrade instructions, visit " + modProductLabel::getServerUpgradePageAddress() + ".",
            "Invalid Quendel Server Configuration");
        // The table names are joined in as one string and set off by blank lines before and after,
        // so a long list does not run into the sentence.
        row("required tables on a line of their own", [] { modMessages::showMsgRequiredTablesMissing(QStringLiteral("accUser, dataLock")); },
            "The selected company database cannot be loaded because it is missing the following tables:\r\n\r\naccUser, dataLock\r\n\r\n"
            "Please select a different company database or add these tables.", "Required Tables Missing");
        // Action 7 contributes no opening sentence and there is no error text, so the sentence for
        // -4 stands alone, without leading or trailing line breaks.
        row("access control: card not available only", [] { modMessages::showMsgAccessControlActionFailed(7, -4, {}); },
            "The card is not available in the Access Control System.", "Access Control System Action Failed");
        // All three parts are present: action 0 gives the opening sentence, -5 the reason, and the
        // error text comes last. A blank line is expected between neighbouring parts, and none
        // after the last.
        row("access control: activation with error", [] { modMessages::showMsgAccessControlActionFailed(0, -5, QStringLiteral("E12")); },
            "Unable to activate card.\r\n\r\nThe card is already assigned to another visitor.\r\n\r\nE12",
            "Access Control System Action Failed");
        // When going on is not allowed the question is left out, and the box carries the product
        // label as its title.
        row("watch-list error without going on", [] { modMessages::askContinueAfterWatchListError(QStringLiteral("timeout"), false); },
            "An error occured while checking the watch list.\r\n\r\nError: timeout", "Rallyon");
        row("print refused names the badge", [] { modMessages::showMsgUnableToPrintRecord(QStringLiteral("Hours")); },
            "Unable to print your badge at this time\r\n\r\nViolated Rules - Hours", "Unable To Print Record");
        // 12 and 3 are chosen to differ because the order matters: the first number counts the
        // imported records and the second the rejected ones. The call in allProcedures() passes 2
        // twice and could not reveal a swap.
        row("import results in order", [] { modMessages::askSaveImportErrorLog(12, 3); },
            "12 records imported successfully, 3 records could not be imported.\r\n\r\nDo you want to save the error log?\r\n\r\n"
            "Ok: save error log as a file\r\nCancel: do not save error log", "Record Import Results");
        // The flag false selects the wording for an error during encoding, and the closing
        // question speaks of encoding too.
        row("encoding error while encoding", [] { modMessages::askContinueAfterEncodingError(QStringLiteral("E1"), false); },
            "The following error occurred during the encoding process:\r\n\r\nE1\r\n\r\nDo you want to continue encoding?",
            "Encoding Error");
        row("launch designer", [] { modMessages::askLaunchDesigner(); },
            "The program will now launch 'Cardyne - Designer' to edit the design.\r\nDo you want to continue?", "Launch Designer?");
    }
    void composedTexts()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        // Looks the call up under the row name that row() stored. Qt Test runs the data function
        // before the rows, so the map is already filled here. The return value of an asking
        // procedure is ignored, since this test is about the text.
        composed().at(procedure)();
        // One box exactly, which also makes first() below valid.
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().prompt, prompt);
        QCOMPARE(m_shown.first().title, title);
    }

    // Follows the return values when the answer and the permission to go on pull in different
    // directions. Several boxes pile up in m_shown during this test, because the list is cleared
    // before a test and not between calls.
    void serverConnectionResults()
    {
        m_answer = 0;
        // When the last argument is false nothing is asked, so the result is true even though the
        // box was not answered.
        QVERIFY(modMessages::askConfigureServerConnection(QStringLiteral("x"), 1, {}, false));
        // The same call, now with a question: an answer of 0 counts as a refusal, and only Yes in
        // the next step gives true.
        QVERIFY(!modMessages::askConfigureServerConnection(QStringLiteral("x"), 1, {}, true));
        m_answer = vbYes;
        QVERIFY(modMessages::askConfigureServerConnection(QStringLiteral("x"), 1, {}, true));
        // last() is needed because two boxes of the earlier calls come before this one in the
        // list.
        QCOMPARE(m_shown.last().buttons, int(vbYesNo));
        m_answer = vbYes;
        // Going on is not allowed here, so the result is false although the pretend user pressed
        // Yes. The flag outweighs the answer.
        QVERIFY(!modMessages::askContinueAfterWatchListError(QStringLiteral("e"), false));
        m_answer = 0;
        // Going on is allowed but the box got no answer, which again has to read as no.
        QVERIFY(!modMessages::askContinueAfterWatchListError(QStringLiteral("e"), true));
    }

    // Locations, descriptions and error texts that carry a connection string show it masked.
    void connectionSecretsAreMasked()
    {
        // Holds a server, a user and a password, so the test can tell whether just the password is
        // hidden or the whole string. The calls below feed it, or a similar one, through each kind
        // of argument: location, error detail and ready text.
        const QString location = QStringLiteral("Provider=PostgreSQL;Host=db1;User ID=front;Password=s3cret;Database=co");
        modMessages::askUpdateQuendelServer(location);
        modMessages::showMsgAuthenticationRequired(location);
        // Both arguments carry a password here, one under Password and one under the short form
        // PWD, and the second sits inside a sentence. A masking step applied to one argument alone
        // would be caught.
        modMessages::askConfigureServerConnection(location, 2, QStringLiteral("login failed: UID=front;PWD=s3cret"), true);
        modMessages::showMsgUnableToConnectToServer(7, QStringLiteral("DRIVER={PostgreSQL};SERVER=db1;PWD=s3cret"));
        // The connection string arrives as the description of an error, the way a database layer
        // might report it.
        modMessages::showMsgErrorDetails(5, QStringLiteral("clsAdminDB.open"), location);
        modMessages::showMsgErrorText(location);
        // Makes sure that each of the six calls really showed a box. Without this the loop would
        // pass on an empty list.
        QCOMPARE(m_shown.size(), 6);
        for (const Shown& box : m_shown) {
            // Prints the prompt when the check fails, since the loop would otherwise not tell
            // which of the six boxes was at fault.
            QVERIFY2(!box.prompt.contains(QStringLiteral("s3cret")), qPrintable(box.prompt));
            // Asks for the mask itself as well, so a message that simply dropped the connection
            // text would not pass.
            QVERIFY(box.prompt.contains(QStringLiteral("****")));
        }
        // The host must remain readable, because the reader needs it to see which server is meant.
        QVERIFY(m_shown.first().prompt.contains(QStringLiteral("Host=db1")));
    }

    // The recognition flag changes the meaning of some codes, so the table pairs code and flag. No
    // box is involved: the rows test the function that returns the text.
    void scannerErrorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("recognition");
        QTest::addColumn<QString>("text");
        QTest::newRow("no image") << -132 << false << "No image was scanned. (Error: -132)";
        // -7 has no sentence of its own and falls to the general one, which still carries the
        // number so that the user can report it.
        QTest::newRow("unlisted code") << -7 << true << "An unknown error occured while scanning. (Error: -7)";
        // The same code has two meanings: -4 from the scan means no device, while -4 from
        // recognition in the next row means that no state matched.
        QTest::newRow("-4 from the scan") << -4 << false << "No scanner device was detected on the system. (Error: -4)";
        QTest::newRow("-4 from recognition") << -4 << true << "No match was found for the selected state. (Error: -4)";
        // This sentence is the exception that ends without an error code.
        QTest::newRow("-40 from recognition, no code") << -40 << true
            << "The scanner was unable to process your document. Please check the position of your document on the scanner and try again.";
        QTest::newRow("-15 from the scan") << -15 << false << "The scanner is currently busy, please try again. (Error: -15)";
        // An empty string is the expected result for this code, not the general unknown-error
        // sentence. It is the case behind the empty prompt in the scanner error row of
        // composedTexts_data().
        QTest::newRow("-3 gives nothing") << -3 << true << "";
    }
    void scannerErrorTexts()
    {
        QFETCH(int, code);
        QFETCH(bool, recognition);
        QFETCH(QString, text);
        QCOMPARE(modMessages::getMsgScannerErrorText(code, recognition), text);
    }

    // Follows one Scanner through refusal, failed calibration and success. The list of boxes is
    // cleared between the steps so that positions 0 and 1 always mean the request and the outcome
    // of the current step.
    void calibration()
    {
        Scanner scanner;
        m_answer = vbCancel;
        // Cancel has to end the procedure at once: the result is false, and the next check shows
        // that calibrate() was not called. The argument true puts the sentence about required
        // calibration in front of the request.
        QVERIFY(!modMessages::askCalibrateScanner(&scanner, true));
        QVERIFY(!scanner.calibrated);
        QCOMPARE(m_shown.first().prompt, QStringLiteral("The scanner requires calibration. Insert the calibration card and click OK."));
        m_shown.clear();
        m_answer = vbOK;
        // Makes the scanner report, after calibrating, that it still needs it. OK was pressed and
        // calibrate() ran, yet the result has to be false.
        scanner.stillNeeds = true;
        QVERIFY(!modMessages::askCalibrateScanner(&scanner, false));
        QVERIFY(scanner.calibrated);
        // A request and then an outcome. The second box tells the user that it failed, so the
        // caller need not add a message of its own.
        QCOMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown.at(0).prompt, QStringLiteral("Insert the calibration card and click OK."));
        QCOMPARE(m_shown.at(1).prompt, QStringLiteral("Calibration failed. Please try again later."));
        m_shown.clear();
        scanner.stillNeeds.reset(); // the state cannot be read: calibrated
        QVERIFY(modMessages::askCalibrateScanner(&scanner, false));
        QCOMPARE(m_shown.at(1).prompt, QStringLiteral("Calibration was successful."));
    }

    // Checks the head placed above the details of a watch-list match. The text draws on the
    // signed-in user, the current location and the clock, so these are set up first and the
    // expected string is built from the same values.
    void watchListMatchHead()
    {
        auto app = std::make_shared<clsApp>();
        modApp::setApp(app);
        auto user = std::make_shared<clsAdminAccUser>();
        user->setFullName(QStringLiteral("Ann Lee"));
        modApp::setCurrentUser(user);
        // Lives on the stack and is passed on by address, so it has to stay in scope until the
        // last call that reads the location.
        clsAdminResLocation lobby;
        lobby.setLocationName(QStringLiteral("Main Lobby"));
        app->getClientData()->setLocation(&lobby);
        // The head contains the time of the call. With a running clock the minute could change
        // between building the expected text and making the call.
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
        // The expected date and time are formatted with the system's short format, the way the
        // message is expected to do it. Writing them out as literals would make the test pass on
        // machines with one regional setting only.
        const QLocale regional = QLocale::system();
        const QString date = regional.toString(QDate(2026, 12, 17), QLocale::ShortFormat);
        const QString time = regional.toString(QTime(9, 5), QLocale::ShortFormat);
        // The first argument, 2, selects the sentence for a local and online match, and the
        // second, 3, the result line "Automatic refusal". Both appear together with the user,
        // date, time and location lines.
        QCOMPARE(modMessages::getMsgWatchListMatchDetails(2, 3),
                 QStringLiteral("A local and online watch list match has occured.\r\n\r\nUser: Ann Lee\r\nResult: Automatic refusal\r\n"
                                "Date: ") + date + QStringLiteral("\r\nTime: ") + time
                     + QStringLiteral("\r\nLocation: Main Lobby\r\n\r\nRecord Details\r\n---------------------\r\n"));
        // 5 and 9 are outside the known values. The opening sentence is empty, though its blank
        // line stays, and the Result line is missing altogether and not shown with an empty value.
        QCOMPARE(modMessages::getMsgWatchListMatchDetails(5, 9),
                 QStringLiteral("\r\n\r\nUser: Ann Lee\r\nDate: ") + date + QStringLiteral("\r\nTime: ") + time
                     + QStringLiteral("\r\nLocation: Main Lobby\r\n\r\nRecord Details\r\n---------------------\r\n"));
        // Clock and application object are process-wide and not touched by cleanup(), so the test
        // puts them back itself.
        Clock::clearFixed();
        modApp::setApp(nullptr);
    }

    // Compares prompt, title, button sum and result in full for calls from procedures(). The
    // button sums are written as plain numbers, so a change in the named constants would be
    // noticed as well.
    void messages_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QVariant>("result");
        // An invalid QVariant, the same value that the wrappers return for procedures without a
        // result. Comparing with it keeps one result column usable for both kinds.
        const QVariant none;
        const QString label = QStringLiteral("Rallyon");

        QTest::newRow("unknown error") << "showMsgUnknownError" << int(vbOK) << "Unknown Error in modX.proc" << label << 48 << none;
        // The blank before the colon belongs to the expected text. The printer error in the next
        // row has none, so the two headings must not be made alike by accident.
        QTest::newRow("memory allocation, blank before colon") << "showMsgMemoryAllocationError" << int(vbOK)
            << "Error in : p\r\nUnable to allocate memory." << label << 16 << none;
        QTest::newRow("printer error, name number description") << "showMsgPrinterError" << int(vbOK)
            << "Error in: p\r\nPrinter Error:482\r\ndesc" << label << 16 << none;
        QTest::newRow("error details") << "showMsgErrorDetails" << int(vbOK)
            << "Error in : p\r\nNumber : 7\r\nDescription : d" << label << 16 << none;
        // A ready text must come out exactly as passed. <ST> looks like a place to be filled, and
        // it has to survive because the caller's text is final.
        QTest::newRow("ready text keeps its places") << "showMsgErrorText" << int(vbOK) << "a <ST> b" << label << 16 << none;
        QTest::newRow("start-up error") << "showMsgStartupError" << int(vbOK) << "9:  broken" << label << 16 << none;
        QTest::newRow("plain text with title") << "showMsgPlainTextWithTitle" << int(vbOK) << "x <ST>" << "Code 128" << 0 << none;
        QTest::newRow("cannot instantiate") << "showMsgCannotInstantiateClass" << int(vbOK)
            << "wkvCreateObject: Does not know how to instantiate clsFoo." << label << 16 << none;
        QTest::newRow("unexpected document error") << "showMsgUnexpectedDocumentError" << int(vbOK)
            << "Error: 13\r\nRallyon is unable to obtain required resources to create the \r\nselected document. "
               "Please contact the Technical Support team." << "Unexpected Error" << 16 << none;
        QTest::newRow("picture box corrupted") << "showMsgPictureBoxCorrupted" << int(vbOK)
            << "Error Code: IS79\r\n\r\nRallyon is trying to free a\r\ncorrupted picture box. \r\n\r\n"
               "Please contact Technical Support\r\nregarding this error message." << label << 0 << none;
        // 20 is the Yes and No set, 4, plus 16, the value that the error boxes in this table
        // carry. The result is true because Yes agrees to go on.
        QTest::newRow("MDAC missing, Yes") << "showMsgMdacMissing" << int(vbYes)
            << "A required Microsoft Data Access Component (MDAC) is missing.\r\n\r\nThe latest version of MDAC is "
               "available for free download from https://www.microsoft.com/download.\r\n\r\nContinue?"
            << "Problem With Installation" << 20 << QVariant(true);
        // The pair of rows for Cancel and OK differs only in answer and result, which shows that
        // the return value follows the button and nothing else.
        QTest::newRow("reset options, Cancel") << "askResetAllOptions" << int(vbCancel)
            << "Are you sure you want to reset all program and message options?" << "Confirm Reset" << 1 << QVariant(false);
        QTest::newRow("reset options, OK") << "askResetAllOptions" << int(vbOK)
            << "Are you sure you want to reset all program and message options?" << "Confirm Reset" << 1 << QVariant(true);
        QTest::newRow("upgrade configuration files") << "showMsgUpgradeConfigurationFiles" << int(vbOK)
            << "Rallyon needs to upgrade it's internal database file.\r\nPress \"OK\" to proceed\r\nPress \"Cancel\" to abort"
            << "Upgrade Configuration Files" << 1 << QVariant(true);
        QTest::newRow("confirm check in, Yes") << "askConfirmCheckIn" << int(vbYes)
            << "Are you sure that you want to check in record(s) '1-5,8'?" << "Confirm Check In" << 4 << QVariant(true);
        // The answer 0 must not count as consent, so the records would not be checked out.
        QTest::newRow("confirm check out, box not shown") << "askConfirmCheckOut" << 0
            << "Are you sure that you want to check out record(s) '2'?" << "Confirm Check Out" << 4 << QVariant(false);
        // More records follow, so a question is added and No is the default: 4 + 256 = 260.
        QTest::newRow("check-in failure with more records, default No") << "askContinueAfterCheckInFailure" << int(vbNo)
            << "Could not check in record with ID = 'A7'.\r\n\r\nlocked\r\n\r\n"
               "Do you want to continue checking in the remaining records?" << "Check In Failed" << 260 << QVariant(false);
        // For the last record there is nothing left to continue with, so the question disappears,
        // the sum falls to 0 and the result is true.
        QTest::newRow("check-out failure of the last record") << "askContinueAfterCheckOutFailure" << int(vbOK)
            << "Could not check out record with ID = 'A7'.\r\n\r\nr" << "Check Out Failed" << 0 << QVariant(true);
        // A plain notice: the result is true even when the box was not shown, unlike
        // showMsgServerInUse(), which reports false in that case.
        QTest::newRow("check-in completed, box not shown") << "showMsgCheckInCompleted" << 0
            << "Finished checking in record(s): '1-3'." << "Check In Completed" << 0 << QVariant(true);
        QTest::newRow("check-in failed reason") << "showMsgCheckInFailedReason" << int(vbOK) << "Reason: expired"
            << "Check In Failed" << 0 << none;
        QTest::newRow("confirm mark tardy, No") << "askConfirmMarkTardy" << int(vbNo)
            << "Are you sure you want to mark record(s) '4' tardy?" << "Confirm Mark Tardy" << 4 << QVariant(false);
        QTest::newRow("delete attendance logs") << "askDeleteAttendanceLogs" << int(vbYes)
            << "Are you sure you want to permanently delete the selected attendance logs?" << label << 4 << QVariant(true);
        // OK still gives false, because the message reports that the step cannot go on without a
        // selected record.
        QTest::newRow("no record selected is always false") << "showMsgNoRecordSelected" << int(vbOK)
            << "Please select a record and then click Next." << "No Record Selected" << 0 << QVariant(false);
        QTest::newRow("no directory fields mapped") << "showMsgNoDirectoryLookupFieldsMapped" << int(vbOK)
            << "No directory fields have been mapped to this group's records.\r\nPlease check the Directory Lookup settings."
            << "No Directory Lookup Fields Mapped" << 0 << none;
        QTest::newRow("enter kiosk mode") << "askEnterKioskMode" << int(vbYes)
            << "Rallyon is about to enter kiosk mode. You will not be able to close the program or switch applications "
               "while in kiosk mode. \r\n\r\nTo exit kiosk mode and return to the login screen, click on the Quendel logo "
               "in the bottom, left corner of the screen.\r\n\r\nTouchscreen: place your finger on the Quendel logo for "
               "four seconds\r\nMouse: hold down the left mouse button on the Quendel logo for four seconds\r\n\r\n"
               "Do you want to continue?" << "Enter Kiosk Mode" << 4 << QVariant(true);
        QTest::newRow("kiosk mode disabled") << "showMsgKioskModeDisabled" << int(vbOK)
            << "Kiosk mode is disabled on this workstation.  \r\n\r\nTo enable kiosk mode: \r\n"
               "Workstation Options > Main Menu > Enable Kiosk Mode" << "Kiosk Mode Disabled" << 0 << none;
        // 36 is the Yes and No set, 4, plus 32 for the icon. The prompt ends with two line breaks,
        // and they belong to the text.
        QTest::newRow("create missing directory") << "askCreateMissingDirectory" << int(vbYes)
            << "The specified directory does not exist.\r\n\r\nDo you wish to create the specified directory?\r\n\r\n"
            << "Invalid directory path" << 36 << QVariant(true);
        QTest::newRow("missing program files") << "askContinueMissingProgramFiles" << int(vbNo)
            << "The following program files appear to be missing:\r\n\r\na.dat\r\n\r\nContinue anyway?"
            << "Problem With Installation" << 20 << QVariant(false);
        QTest::newRow("invalid installation") << "showMsgInvalidInstallation" << int(vbOK)
            << "The Rallyon installation appears to be corrupt. Please run the installer to repair the installation."
            << "Invalid Rallyon Installation" << 16 << none;
    }
    void messages()
    {
        QFETCH(QString, procedure);
        QFETCH(int, answer);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, buttons);
        QFETCH(QVariant, result);
        // Set before the call below, since the answerer hands it out while the procedure is
        // running.
        m_answer = answer;
        // The result is kept and compared last, so when the wrong message appears the failure
        // shows its text first and not merely a wrong true or false.
        const QVariant got = procedures().at(procedure)();
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().prompt, prompt);
        QCOMPARE(m_shown.first().title, title);
        QCOMPARE(m_shown.first().buttons, buttons);
        QCOMPARE(got, result);
    }

    // Folder names are case-sensitive here: the reset notice shows the folder exactly.
    void pathResetShowsTheProgramFolderAsItIs()
    {
        // The first argument is a lead text that already ends with its own blank line. The notice
        // puts the reset sentence straight after it and adds no separator.
        modMSGFile::showMsgPathReset(QStringLiteral("No destination directory has been specified.\r\n\r\n"),
                                     QStringLiteral("Directory path"));
        QCOMPARE(m_shown.size(), 1);
        // The expected path is asked from getProgramFolder() at run time, because it depends on
        // where the test runs. A change of case or of separators in the notice would make the
        // comparison fail.
        QCOMPARE(m_shown.first().prompt, QStringLiteral("No destination directory has been specified.\r\n\r\n"
                                                        "The path was reset to ")
                     + modFilePathsCommon::getProgramFolder() + QStringLiteral("."));
        QCOMPARE(m_shown.first().buttons, int(vbInformation));
        QCOMPARE(m_shown.first().title, QStringLiteral("Directory path"));
    }

    void emptyTextWithTitleShowsNothing()
    {
        // An empty error text means there is nothing to report, so no box may appear, even though
        // a title was given.
        modMessages::showMsgErrorTextWithTitle(QString(), QStringLiteral("Acquire"));
        QVERIFY(m_shown.isEmpty());
    }

    // Compares with real German sentences, whereas everyMessageGoesThroughTheLocaliser() uses a
    // marked translation made from the keys. It shows that the lookup works with the translation
    // the program loads.
    void messagesComeOutTranslated()
    {
        // The localiser already in use is let go before German is chosen, so that the lookups
        // below do not go on using the earlier one.
        modL10::releaseLocalizer();
        modL10::setLanguage(langGerman);
        m_answer = vbYes;
        modMessages::showMsgUnknownError(QStringLiteral("p"));
        // The record numbers are joined in as they are, so '1-2' appears unchanged inside the
        // German sentence. Yes still gives true: the language has no effect on how an answer is
        // read.
        QVERIFY(modMessages::askConfirmCheckIn(QStringLiteral("1-2")));
        QCOMPARE(m_shown.size(), 2);
        QCOMPARE(m_shown.at(0).prompt, QStringLiteral("Unbekannter Fehler in p"));
        QCOMPARE(m_shown.at(1).prompt, QStringLiteral("Wollen Sie die Datensätze '1-2' wirklich einchecken?"));
        QCOMPARE(m_shown.at(1).title, QStringLiteral("Einchecken bestätigen"));
    }

    // Covers askForText() in three situations: an entry, a cancelled box in German, and no
    // launcher at all. The pretend input box notes what it was shown and returns whatever reply
    // holds at that moment.
    void inputBox()
    {
        QString seenPrompt, seenTitle, seenDefault;
        // The blanks around the entry are deliberate: the first check expects the text back
        // without them.
        std::optional<QString> reply = QStringLiteral("  Front Desk  ");
        // The input box as a user answers it: the prompt, title and proposal as shown, the entry back.
        struct InputBox : infLaunchers {
            // Left to the test to fill in, so the structure itself needs no access to the local
            // variables around it. It must be set before the box is used, because calling an empty
            // std::function throws.
            std::function<std::optional<QString>(const QString&, const QString&, const QString&)> answer;
            std::optional<QString> askForText(const QString& p, const QString& t, const QString& d) override
            {
                return answer(p, t, d);
            }
        };
        auto box = std::make_shared<InputBox>();
        // Captures by reference, so a later change to reply takes effect without a new box, and
        // the seen values can be read after the call. The box must not be used once this function
        // has returned.
        box->answer = [&](const QString& p, const QString& t, const QString& d) {
            seenPrompt = p, seenTitle = t, seenDefault = d;
            return reply;
        };
        modDialogs::setLaunchers(box);
        // The last argument false turns translation off, so the prompt is expected to reach the
        // box exactly as given.
        QCOMPARE(modMessages::askForText(QStringLiteral("Save"), QStringLiteral("Name"), QStringLiteral("x"), false),
                 QStringLiteral("Front Desk"));
        QCOMPARE(seenPrompt, QStringLiteral("Save"));
        QCOMPARE(seenDefault, QStringLiteral("x"));

        modL10::releaseLocalizer();
        modL10::setLanguage(langGerman);
        // An empty optional is what the box returns when the user cancels.
        reply.reset();
        // Cancelling gives an empty string and not the proposal "x". With the last argument true,
        // prompt and title are translated before the box sees them.
        QCOMPARE(modMessages::askForText(QStringLiteral("Save"), QStringLiteral("Name"), QStringLiteral("x"), true),
                 QString());
        QCOMPARE(seenPrompt, QStringLiteral("Speichern"));
        QCOMPARE(seenTitle, QStringLiteral("Name (de)"));
        // The input box goes through the launchers and not through the message answerer, so
        // nothing may have been recorded as a message.
        QVERIFY(m_shown.isEmpty());

        // Without launchers there is nobody to ask, and the proposal itself becomes the answer. It
        // is trimmed like a typed entry, so " kept " comes back as "kept".
        modDialogs::setLaunchers(nullptr);
        QCOMPARE(modMessages::askForText(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral(" kept "), false),
                 QStringLiteral("kept"));
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included after it because the Q_OBJECT class is declared in a source file and not in a header;
// without the include its meta-object code would be missing at link time.
QTEST_MAIN(tst_messages)
#include "tst_messages.moc"
