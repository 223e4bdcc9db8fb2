/*
 * Checks the caption procedures in two ways. The table-driven tests walk the rows of catalogue(),
 * find the call for a row in procedures(), and compare its result with the row's key or, through
 * the CatalogueCheck helpers, the English result with a marked German one; the other tests compare
 * single captions with literal texts. The active edition, language and localiser are shared by the
 * whole process: tests switch them with initialize and useLanguage, and cleanup switches them
 * back. Tests that fix the clock or install an application object undo that themselves at their
 * end.
 */
#include "text/CatalogueCheck.h"

#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsQuendelClientDB.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modProductLabel.h"
#include "platform/Clock.h"
#include "platform/EditionFeatures.h"
#include "text/modProductCaptionGroups.h"
#include "platform/Localiser.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "text/modProductCaptionDesigner.h"
#include "util/modFilePathsCommon.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace modProductCaption;
using namespace CatalogueCheck;

namespace {

// The caption as another edition shows it.
QVariant withProduct(int productCode, const std::function<QVariant()>& call)
{
    // The caption is made and stored while the requested edition is active, because its wording is
    // chosen at the moment of the call. Afterwards edition 7 is active whatever was set before, so
    // code that works under another edition has to set that edition again after calling this.
    modApp::getEditionFeatures()->initialize(productCode);
    const QVariant caption = call();
    modApp::getEditionFeatures()->initialize(7);
    return caption;
}

// Every caption procedure of the table, called with the code of a row where it takes one.
const std::map<QString, Invoker>& procedures()
{
    // Built once, on the first call. The key is a row's procedure name and the value turns the
    // row's code into a call; a lambda without a named parameter ignores the code. Sample
    // arguments such as a1 only have to be recognisable and free of translatable words. A key with
    // a dot, such as captionSetupIncomplete.group, belongs to one piece of a composed text and
    // passes the arguments that make this piece appear; invokerFor prefers it to the entry of the
    // plain procedure name. A new table procedure needs an entry here, or checkCoverage fails.
    static const std::map<QString, Invoker> map = {
        {"captionEntityGroup", [](int) { return QVariant(modProductCaption::captionEntityGroup()); }},
        {"captionHairline", [](int) { return QVariant(modProductCaption::captionHairline()); }},
        {"captionEntityGroups", [](int) { return QVariant(modProductCaption::captionEntityGroups()); }},
        {"captionQuendelServer", [](int) { return QVariant(modProductCaption::captionQuendelServer()); }},
        {"captionLocationsPage", [](int) { return QVariant(modProductCaption::captionLocationsPage()); }},
        {"captionTrue", [](int) { return QVariant(modProductCaption::captionTrue()); }},
        {"captionFalse", [](int) { return QVariant(modProductCaption::captionFalse()); }},
        {"captionNoneInBrackets", [](int) { return QVariant(modProductCaption::captionNoneInBrackets()); }},
        {"captionAcsActionFailed", [](int) { return QVariant(modProductCaption::captionAcsActionFailed()); }},
        {"captionUnableToActivateCard", [](int) { return QVariant(modProductCaption::captionUnableToActivateCard()); }},
        {"captionAcsRecordNotUpdated", [](int) { return QVariant(modProductCaption::captionAcsRecordNotUpdated()); }},
        {"captionUnableToDeactivateCard", [](int) { return QVariant(modProductCaption::captionUnableToDeactivateCard()); }},
        {"captionCardNotAvailable", [](int) { return QVariant(modProductCaption::captionCardNotAvailable()); }},
        {"captionCardAlreadyAssigned", [](int) { return QVariant(modProductCaption::captionCardAlreadyAssigned()); }},
        {"captionAcsVerifyData", [](int) { return QVariant(modProductCaption::captionAcsVerifyData()); }},
        {"captionCardIdFieldNotConfigured", [](int) { return QVariant(modProductCaption::captionCardIdFieldNotConfigured()); }},
        {"captionWelcomeTitle", [](int) { return QVariant(modProductCaption::captionWelcomeTitle()); }},
        {"captionNewDocument", [](int) { return QVariant(modProductCaption::captionNewDocument()); }},
        {"captionCreateBlankDocument", [](int) { return QVariant(modProductCaption::captionCreateBlankDocument()); }},
        {"captionNewDocumentWizard", [](int) { return QVariant(modProductCaption::captionNewDocumentWizard()); }},
        {"captionWizardWindowTitle", [](int) { return QVariant(modProductCaption::captionWizardWindowTitle()); }},
        {"captionSelectOptionToBegin", [](int) { return QVariant(modProductCaption::captionSelectOptionToBegin()); }},
        {"captionGuidedSetupAdvice", [](int) { return QVariant(modProductCaption::captionGuidedSetupAdvice()); }},
        {"captionSelectDocumentType", [](int) { return QVariant(modProductCaption::captionSelectDocumentType()); }},
        {"captionSelectCardStockType", [](int) { return QVariant(modProductCaption::captionSelectCardStockType()); }},
        {"captionSelectLabelStockType", [](int) { return QVariant(modProductCaption::captionSelectLabelStockType()); }},
        {"captionSelectDocumentStock", [](int) { return QVariant(modProductCaption::captionSelectDocumentStock()); }},
        {"captionSelectCardOrBadgeStock", [](int) { return QVariant(modProductCaption::captionSelectCardOrBadgeStock()); }},
        {"captionSelectLabelStock", [](int) { return QVariant(modProductCaption::captionSelectLabelStock()); }},
        {"captionSelectNumberOfSides", [](int) { return QVariant(modProductCaption::captionSelectNumberOfSides()); }},
        {"captionDatabaseOptionDescription", [](int) { return QVariant(modProductCaption::captionDatabaseOptionDescription()); }},
        {"captionSelectSampleTable", [](int) { return QVariant(modProductCaption::captionSelectSampleTable()); }},
        {"captionClickNewToCreateDatabase", [](int) { return QVariant(modProductCaption::captionClickNewToCreateDatabase()); }},
        {"captionAddTextColumnsDescription", [](int) { return QVariant(modProductCaption::captionAddTextColumnsDescription()); }},
        {"captionAddImageColumnsDescription", [](int) { return QVariant(modProductCaption::captionAddImageColumnsDescription()); }},
        {"captionSelectTextColumnsDescription", [](int) { return QVariant(modProductCaption::captionSelectTextColumnsDescription()); }},
        {"captionSelectImageColumnsDescription", [](int) { return QVariant(modProductCaption::captionSelectImageColumnsDescription()); }},
        {"captionConfigureDatabaseConnection", [](int) { return QVariant(modProductCaption::captionConfigureDatabaseConnection()); }},
        {"captionSelectTableOptions", [](int) { return QVariant(modProductCaption::captionSelectTableOptions()); }},
        {"captionUnknownDatabaseError", [](int) { return QVariant(modProductCaption::captionUnknownDatabaseError()); }},
        {"captionLayersOf", [](int) { return QVariant(modProductCaption::captionLayersOf(QStringLiteral("a1"))); }},
        {"captionNoObjectsInLayer", [](int) { return QVariant(modProductCaption::captionNoObjectsInLayer(QStringLiteral("a1"))); }},
        {"captionHorizontalSpacing", [](int) { return QVariant(modProductCaption::captionHorizontalSpacing()); }},
        {"captionVerticalSpacing", [](int) { return QVariant(modProductCaption::captionVerticalSpacing()); }},
        {"captionAddFieldTo", [](int) { return QVariant(modProductCaption::captionAddFieldTo(QStringLiteral("a1"))); }},
        {"captionNoFieldsPresent", [](int code) { return QVariant(modProductCaption::captionNoFieldsPresent(code != 0)); }},
        {"captionDocumentDoesNotContainAny", [](int) { return QVariant(modProductCaption::captionDocumentDoesNotContainAny()); }},
        {"captionAllFields", [](int) { return QVariant(modProductCaption::captionAllFields()); }},
        {"captionMatchAnyPartOfField", [](int) { return QVariant(modProductCaption::captionMatchAnyPartOfField()); }},
        {"captionMatchWholeField", [](int) { return QVariant(modProductCaption::captionMatchWholeField()); }},
        {"captionMatchStartOfField", [](int) { return QVariant(modProductCaption::captionMatchStartOfField()); }},
        {"captionMatchEndOfField", [](int) { return QVariant(modProductCaption::captionMatchEndOfField()); }},
        {"captionSortSetup", [](int) { return QVariant(modProductCaption::captionSortSetup()); }},
        {"captionFind", [](int) { return QVariant(modProductCaption::captionFind()); }},
        {"captionSearchingRecords", [](int) { return QVariant(modProductCaption::captionSearchingRecords()); }},
        {"captionMatchesFound", [](int code) { return QVariant(modProductCaption::captionMatchesFound(code)); }},
        {"captionSearchingForUpdates", [](int) { return QVariant(modProductCaption::captionSearchingForUpdates()); }},
        {"captionUnableToConnectToServer", [](int) { return QVariant(modProductCaption::captionUnableToConnectToServer()); }},
        {"captionLatestVersionInstalled", [](int) { return QVariant(modProductCaption::captionLatestVersionInstalled()); }},
        {"captionSoftwareUpdateAvailable", [](int) { return QVariant(modProductCaption::captionSoftwareUpdateAvailable(QStringLiteral("a1"))); }},
        {"captionTaskName", [](int code) { return QVariant(modProductCaption::captionTaskName(code)); }},
        {"captionKeyFieldName", [](int code) { return QVariant(modProductCaption::captionKeyFieldName(code)); }},
        {"captionInformationFieldName", [](int code) { return QVariant(modProductCaption::captionInformationFieldName(code)); }},
        {"captionReportFieldName", [](int code) { return QVariant(modProductCaption::captionReportFieldName(code)); }},
        {"captionCheckedIn", [](int) { return QVariant(modProductCaption::captionCheckedIn()); }},
        {"captionCheckedOut", [](int) { return QVariant(modProductCaption::captionCheckedOut()); }},
        {"captionDaysOptionName", [](int code) { return QVariant(modProductCaption::captionDaysOptionName(code)); }},
        {"captionAccessControlSystemName", [](int code) { return QVariant(modProductCaption::captionAccessControlSystemName(code)); }},
        {"captionAutoUpdateFormulaName", [](int code) { return QVariant(modProductCaption::captionAutoUpdateFormulaName(code, false)); }},
        {"captionBatchCollectorModelName", [](int code) { return QVariant(modProductCaption::captionBatchCollectorModelName(code)); }},
        {"captionImageFileTypeName", [](int code) { return QVariant(modProductCaption::captionImageFileTypeName(code)); }},
        {"captionImageQualityName", [](int code) { return QVariant(modProductCaption::captionImageQualityName(code)); }},
        {"captionBooleanFormatName", [](int code) { return QVariant(modProductCaption::captionBooleanFormatName(code)); }},
        {"captionCropBoxSize", [](int code) { return QVariant(modProductCaption::captionCropBoxSize(code)); }},
        {"captionFaceDetectAccuracy", [](int code) { return QVariant(modProductCaption::captionFaceDetectAccuracy(code)); }},
        {"captionWidthToHeightRatio", [](int code) { return QVariant(modProductCaption::captionWidthToHeightRatio(code)); }},
        {"captionParameterTypeName", [](int code) { return QVariant(modProductCaption::captionParameterTypeName(code)); }},
        {"captionParityName", [](int code) { return QVariant(modProductCaption::captionParityName(code)); }},
        {"captionWorkstationPrinterName", [](int code) { return QVariant(modProductCaption::captionWorkstationPrinterName(code)); }},
        {"captionDateRangeOption", [](int code) { return QVariant(modProductCaption::captionDateRangeOption(code)); }},
        {"captionDesignPreview", [](int) { return QVariant(modProductCaption::captionDesignPreview()); }},
        {"captionYes", [](int) { return QVariant(modProductCaption::captionYes()); }},
        {"captionNo", [](int) { return QVariant(modProductCaption::captionNo()); }},
        {"captionUnsupportedDataType", [](int) { return QVariant(modProductCaption::captionUnsupportedDataType()); }},
        {"captionAdd", [](int) { return QVariant(modProductCaption::captionAdd()); }},
        {"captionModify", [](int) { return QVariant(modProductCaption::captionModify()); }},
        {"captionField", [](int) { return QVariant(modProductCaption::captionField()); }},
        {"captionMappedTo", [](int) { return QVariant(modProductCaption::captionMappedTo()); }},
        {"captionImportDatabaseFields", [](int) { return QVariant(modProductCaption::captionImportDatabaseFields()); }},
        {"captionFilters", [](int) { return QVariant(modProductCaption::captionFilters()); }},
        {"captionAddFilter", [](int) { return QVariant(modProductCaption::captionAddFilter()); }},
        {"captionEditFilter", [](int) { return QVariant(modProductCaption::captionEditFilter()); }},
        {"captionDeleteFilter", [](int) { return QVariant(modProductCaption::captionDeleteFilter()); }},
        {"captionSelectFromMatchingRecords", [](int) { return QVariant(modProductCaption::captionSelectFromMatchingRecords()); }},
        {"captionImportRecordsFromAnotherDatabase", [](int) { return QVariant(modProductCaption::captionImportRecordsFromAnotherDatabase()); }},
        {"captionSelect", [](int) { return QVariant(modProductCaption::captionSelect()); }},
        {"captionUnableConnectDatabase", [](int) { return QVariant(modProductCaption::captionUnableConnectDatabase()); }},
        {"captionNoFieldsMapped", [](int) { return QVariant(modProductCaption::captionNoFieldsMapped()); }},
        {"captionClickDatabaseSettings", [](int) { return QVariant(modProductCaption::captionClickDatabaseSettings()); }},
        {"captionTableTypePlural", [](int code) { return QVariant(modProductCaption::captionTableTypePlural(code)); }},
        {"captionTableTypeName", [](int code) { return QVariant(modProductCaption::captionTableTypeName(code)); }},
        {"captionFileMissing", [](int) { return QVariant(modProductCaption::captionFileMissing(QStringLiteral("a1"))); }},
        {"captionSelectFolderPath", [](int) { return QVariant(modProductCaption::captionSelectFolderPath()); }},
        {"captionBuildListFromFieldInstructions", [](int) { return QVariant(modProductCaption::captionBuildListFromFieldInstructions()); }},
        {"captionCopyDataFrom", [](int) { return QVariant(modProductCaption::captionCopyDataFrom()); }},
        {"captionPreviewProgress", [](int) { return QVariant(modProductCaption::captionPreviewProgress()); }},
        {"captionPrintProgress", [](int) { return QVariant(modProductCaption::captionPrintProgress()); }},
        {"captionSynchronizingPrinter", [](int) { return QVariant(modProductCaption::captionSynchronizingPrinter()); }},
        {"captionSynchronizing", [](int) { return QVariant(modProductCaption::captionSynchronizing()); }},
        {"captionSynchronized", [](int) { return QVariant(modProductCaption::captionSynchronized()); }},
        {"captionPrintProgressPage", [](int code) { return QVariant(modProductCaption::captionPrintProgressPage(code, 2)); }},
        {"captionPrintProgressLabel", [](int code) { return QVariant(modProductCaption::captionPrintProgressLabel(code, 2)); }},
        {"captionPrintPreviewTitle", [](int) { return QVariant(modProductCaption::captionPrintPreviewTitle(QStringLiteral("a1"))); }},
        {"captionPrint", [](int) { return QVariant(modProductCaption::captionPrint()); }},
        {"captionPrinterLabel", [](int) { return QVariant(modProductCaption::captionPrinterLabel()); }},
        {"captionPrinterTypeLine", [](int code) { return QVariant(modProductCaption::captionPrinterTypeLine(code)); }},
        {"captionLocationLabel", [](int) { return QVariant(modProductCaption::captionLocationLabel()); }},
        {"captionPrinterTypeName", [](int code) { return QVariant(modProductCaption::captionPrinterTypeName(code)); }},
        {"captionCropMarksName", [](int code) { return QVariant(modProductCaption::captionCropMarksName(code)); }},
        {"captionPrintModeName", [](int code) { return QVariant(modProductCaption::captionPrintModeName(code)); }},
        {"captionSpoolEntireBatch", [](int) { return QVariant(modProductCaption::captionSpoolEntireBatch()); }},
        {"captionSpoolEachPage", [](int) { return QVariant(modProductCaption::captionSpoolEachPage()); }},
        {"captionAddTemplate", [](int) { return QVariant(modProductCaption::captionAddTemplate()); }},
        {"captionAddProductButton", [](int) { return QVariant(modProductCaption::captionAddProductButton()); }},
        {"captionEditItem", [](int) { return QVariant(modProductCaption::captionEditItem(QStringLiteral("a1"))); }},
        {"captionUpdateProductButton", [](int) { return QVariant(modProductCaption::captionUpdateProductButton()); }},
        {"captionDuplicateItem", [](int) { return QVariant(modProductCaption::captionDuplicateItem(QStringLiteral("a1"))); }},
        {"captionDuplicateProductButton", [](int) { return QVariant(modProductCaption::captionDuplicateProductButton()); }},
        {"captionCustomizeItem", [](int) { return QVariant(modProductCaption::captionCustomizeItem(QStringLiteral("a1"))); }},
        {"captionCustomizeProductButton", [](int) { return QVariant(modProductCaption::captionCustomizeProductButton()); }},
        {"captionStockSize", [](int) { return QVariant(modProductCaption::captionStockSize(QStringLiteral("a1"))); }},
        {"captionScannerFieldName", [](int code) { return QVariant(modProductCaption::captionScannerFieldName(code)); }},
        {"captionScannerModelName", [](int code) { return QVariant(modProductCaption::captionScannerModelName(code)); }},
        {"captionAddUserAccount", [](int) { return QVariant(modProductCaption::captionAddUserAccount()); }},
        {"captionEditUserAccount", [](int) { return QVariant(modProductCaption::captionEditUserAccount()); }},
        {"captionFullNameColumn", [](int) { return QVariant(modProductCaption::captionFullNameColumn()); }},
        {"captionUserNameColumn", [](int) { return QVariant(modProductCaption::captionUserNameColumn()); }},
        {"captionGroupColumn", [](int) { return QVariant(modProductCaption::captionGroupColumn()); }},
        {"captionUserGroups", [](int) { return QVariant(modProductCaption::captionUserGroups()); }},
        {"captionAddUserGroup", [](int) { return QVariant(modProductCaption::captionAddUserGroup()); }},
        {"captionEditUserGroup", [](int) { return QVariant(modProductCaption::captionEditUserGroup()); }},
        {"captionDeleteUserGroup", [](int) { return QVariant(modProductCaption::captionDeleteUserGroup()); }},
        {"captionLocations", [](int) { return QVariant(modProductCaption::captionLocations()); }},
        {"captionAddLocationTip", [](int) { return QVariant(modProductCaption::captionAddLocationTip()); }},
        {"captionEditLocation", [](int) { return QVariant(modProductCaption::captionEditLocation()); }},
        {"captionDeleteLocation", [](int) { return QVariant(modProductCaption::captionDeleteLocation()); }},
        {"captionAddLocation", [](int) { return QVariant(modProductCaption::captionAddLocation()); }},
        {"captionAllLocations", [](int) { return QVariant(modProductCaption::captionAllLocations()); }},
        {"captionAllEntities", [](int) { return QVariant(modProductCaption::captionAllEntities()); }},
        {"captionNewEllipsis", [](int) { return QVariant(modProductCaption::captionNewEllipsis()); }},
        {"captionEditEllipsis", [](int) { return QVariant(modProductCaption::captionEditEllipsis()); }},
        {"captionDeleteButton", [](int) { return QVariant(modProductCaption::captionDeleteButton()); }},
        {"captionAddCustomLog", [](int) { return QVariant(modProductCaption::captionAddCustomLog()); }},
        {"captionEditCustomLog", [](int) { return QVariant(modProductCaption::captionEditCustomLog()); }},
        {"captionDeleteCustomLog", [](int) { return QVariant(modProductCaption::captionDeleteCustomLog()); }},
        {"captionLastUpdated", [](int) { return QVariant(modProductCaption::captionLastUpdated()); }},
        {"captionDateRange", [](int) { return QVariant(modProductCaption::captionDateRange()); }},
        {"captionLocation", [](int) { return QVariant(modProductCaption::captionLocation()); }},
        {"captionMessage", [](int) { return QVariant(modProductCaption::captionMessage()); }},
        {"captionAccessDenied", [](int) { return QVariant(modProductCaption::captionAccessDenied()); }},
        {"captionAllMessagesMustBeAcknowledged", [](int) { return QVariant(modProductCaption::captionAllMessagesMustBeAcknowledged()); }},
        {"captionEditLocationWithName", [](int) { return QVariant(modProductCaption::captionEditLocationWithName(QStringLiteral("a1"))); }},
        {"captionLogListHeading", [](int code) { return QVariant(modProductCaption::captionLogListHeading(code)); }},
        {"captionLogSetupTitle", [](int code) { return QVariant(modProductCaption::captionLogSetupTitle(code != 0)); }},
        {"captionServerKeySourceName", [](int code) { return QVariant(modProductCaption::captionServerKeySourceName(code)); }},
        {"captionNextButton", [](int) { return QVariant(modProductCaption::captionNextButton()); }},
        {"captionNext", [](int) { return QVariant(modProductCaption::captionNext()); }},
        {"captionBackButton", [](int) { return QVariant(modProductCaption::captionBackButton()); }},
        {"captionFinishButton", [](int) { return QVariant(modProductCaption::captionFinishButton()); }},
        {"captionDoneButton", [](int) { return QVariant(modProductCaption::captionDoneButton()); }},
        {"captionOkButton", [](int) { return QVariant(modProductCaption::captionOkButton()); }},
        {"captionMainMenu", [](int) { return QVariant(modProductCaption::captionMainMenu()); }},
        {"captionSeeSignaturePad", [](int) { return QVariant(modProductCaption::captionSeeSignaturePad()); }},
        {"captionPotentialWatchListMatch", [](int) { return QVariant(modProductCaption::captionPotentialWatchListMatch()); }},
        {"captionWatchListAddModuleNot", [](int) { return QVariant(modProductCaption::captionWatchListAddModuleNot()); }},
        {"captionWatchListCheckFailed", [](int) { return QVariant(modProductCaption::captionWatchListCheckFailed()); }},
        {"captionWatchListMatchSubject", [](int) { return QVariant(modProductCaption::captionWatchListMatchSubject()); }},
        {"captionAskUser", [](int) { return QVariant(modProductCaption::captionAskUser()); }},
        {"captionNotAvailable", [](int) { return QVariant(modProductCaption::captionNotAvailable()); }},
        {"captionAutoDetect", [](int) { return QVariant(modProductCaption::captionAutoDetect()); }},
        {"captionClickToSearchForDevices", [](int) { return QVariant(modProductCaption::captionClickToSearchForDevices()); }},
        {"captionWorkstationOptionsAndDevices", [](int) { return QVariant(modProductCaption::captionWorkstationOptionsAndDevices()); }},
        {"captionLogOptions", [](int) { return QVariant(modProductCaption::captionLogOptions()); }},
        {"captionEmailNotifications", [](int) { return QVariant(modProductCaption::captionEmailNotifications()); }},
        {"captionUserAccountsSetting", [](int) { return QVariant(modProductCaption::captionUserAccountsSetting()); }},
        {"captionKioskModeDescription", [](int) { return QVariant(modProductCaption::captionKioskModeDescription()); }},
        {"captionEnrollmentFormTitle", [](int) { return QVariant(modProductCaption::captionEnrollmentFormTitle()); }},
        {"captionCompleteFormInstructions", [](int code) { return QVariant(modProductCaption::captionCompleteFormInstructions(code != 0)); }},
        {"captionTakePhotoInstructions", [](int code) { return QVariant(modProductCaption::captionTakePhotoInstructions(code != 0)); }},
        {"captionSignatureInstructions", [](int code) { return QVariant(modProductCaption::captionSignatureInstructions(code & 1, code & 2)); }},
        {"captionFingerprintInstructions", [](int code) { return QVariant(modProductCaption::captionFingerprintInstructions(code != 0)); }},
        {"captionServerSettingsTitle", [](int code) { return QVariant(modProductCaption::captionServerSettingsTitle(code)); }},
        {"captionServerSettingsDescription", [](int) { return QVariant(modProductCaption::captionServerSettingsDescription(3)); }},
        {"captionConnectedTo", [](int code) { return QVariant(modProductCaption::captionConnectedTo(code, QStringLiteral("a2"))); }},
        {"captionWorkstationSettingsDescription", [](int code) { return QVariant(modProductCaption::captionWorkstationSettingsDescription(code)); }},
        {"captionLogColumnName", [](int code) { return QVariant(modProductCaption::captionLogColumnName(code)); }},
        {"captionAttendanceColumnName", [](int code) { return QVariant(modProductCaption::captionAttendanceColumnName(code)); }},
        {"captionLocationScopeName", [](int code) { return QVariant(modProductCaption::captionLocationScopeName(code)); }},
        {"captionGroupScopeName", [](int code) { return QVariant(modProductCaption::captionGroupScopeName(code)); }},
        {"captionUserScopeName", [](int code) { return QVariant(modProductCaption::captionUserScopeName(code)); }},
        {"captionDisplayColumnsOptionName", [](int code) { return QVariant(modProductCaption::captionDisplayColumnsOptionName(code)); }},
        {"captionActionsOptionName", [](int code) { return QVariant(modProductCaption::captionActionsOptionName(code)); }},
        {"captionDateRangeName", [](int code) { return QVariant(modProductCaption::captionDateRangeName(code)); }},
        {"captionNone", [](int) { return QVariant(modProductCaption::captionNone()); }},
        {"captionCurrentlyCheckedIn", [](int) { return QVariant(modProductCaption::captionCurrentlyCheckedIn()); }},
        {"captionCurrentlyCheckedOut", [](int) { return QVariant(modProductCaption::captionCurrentlyCheckedOut()); }},
        {"captionShowHorizontalLines", [](int) { return QVariant(modProductCaption::captionShowHorizontalLines()); }},
        {"captionShowVerticalLines", [](int) { return QVariant(modProductCaption::captionShowVerticalLines()); }},
        {"captionShowBoth", [](int) { return QVariant(modProductCaption::captionShowBoth()); }},
        {"captionUseDataForAllRemainingPrints", [](int) { return QVariant(modProductCaption::captionUseDataForAllRemainingPrints()); }},
        {"captionTotalHoursWorked", [](int) { return QVariant(modProductCaption::captionTotalHoursWorked()); }},
        {"captionCalculateTotals", [](int) { return QVariant(modProductCaption::captionCalculateTotals()); }},
        {"captionThereNoLogEntriesPresent", [](int) { return QVariant(modProductCaption::captionThereNoLogEntriesPresent()); }},
        {"captionThereNoDataDisplayed", [](int) { return QVariant(modProductCaption::captionThereNoDataDisplayed()); }},
        {"captionNoOneCheckedIn", [](int) { return QVariant(modProductCaption::captionNoOneCheckedIn()); }},
        {"captionConfidentialReportTitle", [](int) { return QVariant(modProductCaption::captionConfidentialReportTitle()); }},
        {"captionPrintedByLine", [](int) { return QVariant(modProductCaption::captionPrintedByLine()); }},
        {"captionPageOfPages", [](int code) { return QVariant(modProductCaption::captionPageOfPages(code, 2)); }},
        {"captionAttendanceReportTitle", [](int) { return QVariant(modProductCaption::captionAttendanceReportTitle(QStringLiteral("a1"))); }},
        {"captionLogNotFound", [](int) { return QVariant(modProductCaption::captionLogNotFound(QStringLiteral("a1"))); }},
        {"captionLogCleanupNote", [](int) { return QVariant(modProductCaption::captionLogCleanupNote()); }},
        {"captionChartCheckInsByDate", [](int) { return QVariant(modProductCaption::captionChartCheckInsByDate()); }},
        {"captionChartCheckInsByHour", [](int) { return QVariant(modProductCaption::captionChartCheckInsByHour()); }},
        {"captionChartCheckOutsByDate", [](int) { return QVariant(modProductCaption::captionChartCheckOutsByDate()); }},
        {"captionChartCheckOutsByHour", [](int) { return QVariant(modProductCaption::captionChartCheckOutsByHour()); }},
        {"captionChartFailedCheckIns", [](int) { return QVariant(modProductCaption::captionChartFailedCheckIns()); }},
        {"captionChartFailedCheckInsByHour", [](int) { return QVariant(modProductCaption::captionChartFailedCheckInsByHour()); }},
        {"captionChartFailedCheckOuts", [](int) { return QVariant(modProductCaption::captionChartFailedCheckOuts()); }},
        {"captionChartFailedCheckOutsByHour", [](int) { return QVariant(modProductCaption::captionChartFailedCheckOutsByHour()); }},
        {"captionStackedBarChart", [](int) { return QVariant(modProductCaption::captionStackedBarChart()); }},
        {"captionLineChart", [](int) { return QVariant(modProductCaption::captionLineChart()); }},
        {"captionBarChart", [](int) { return QVariant(modProductCaption::captionBarChart()); }},
        {"captionOpenCompany", [](int) { return QVariant(modProductCaption::captionOpenCompany()); }},
        {"captionOpenGroup", [](int) { return QVariant(modProductCaption::captionOpenGroup()); }},
        {"captionSaveGroupAs", [](int) { return QVariant(modProductCaption::captionSaveGroupAs()); }},
        {"captionGroupFiles", [](int) { return QVariant(modProductCaption::captionGroupFiles()); }},
        {"captionNewGroup", [](int) { return QVariant(modProductCaption::captionNewGroup()); }},
        {"captionOpenRecordLayout", [](int) { return QVariant(modProductCaption::captionOpenRecordLayout()); }},
        {"captionSaveRecordLayoutAs", [](int) { return QVariant(modProductCaption::captionSaveRecordLayoutAs()); }},
        {"captionRecordFormFiles", [](int) { return QVariant(modProductCaption::captionRecordFormFiles()); }},
        {"captionRecordForm", [](int) { return QVariant(modProductCaption::captionRecordForm()); }},
        {"captionSelectEncoder", [](int) { return QVariant(modProductCaption::captionSelectEncoder()); }},
        {"captionExeFiles", [](int) { return QVariant(modProductCaption::captionExeFiles()); }},
        {"captionConfigureAccessControl", [](int) { return QVariant(modProductCaption::captionConfigureAccessControl()); }},
        {"captionEditingDesign", [](int) { return QVariant(modProductCaption::captionEditingDesign()); }},
        {"captionLoginToLoadCompany", [](int) { return QVariant(modProductCaption::captionLoginToLoadCompany()); }},
        {"captionSelectSqlServerDataFolder", [](int) { return QVariant(modProductCaption::captionSelectSqlServerDataFolder()); }},
        {"captionSelectSqlServerBackupFile", [](int) { return QVariant(modProductCaption::captionSelectSqlServerBackupFile()); }},
        {"captionSourceFile", [](int) { return QVariant(modProductCaption::captionSourceFile()); }},
        {"captionRestoreDirections", [](int) { return QVariant(modProductCaption::captionRestoreDirections()); }},
        {"captionAccessControlAddOnName", [](int) { return QVariant(modProductCaption::captionAccessControlAddOnName()); }},
        {"captionCloseAddOnToReturn", [](int) { return QVariant(modProductCaption::captionCloseAddOnToReturn()); }},
        {"captionCloseDesignerToReturn", [](int) { return QVariant(modProductCaption::captionCloseDesignerToReturn()); }},
        {"captionServerAddressExamples", [](int) { return QVariant(modProductCaption::captionServerAddressExamples()); }},
        {"captionEnterNewDescriptionFor", [](int) { return QVariant(modProductCaption::captionEnterNewDescriptionFor(QStringLiteral("a1"))); }},
        {"captionEnterNewNameFor", [](int) { return QVariant(modProductCaption::captionEnterNewNameFor(QStringLiteral("a1"))); }},
        {"captionLogsAndReports", [](int) { return QVariant(modProductCaption::captionLogsAndReports()); }},
        {"captionSecurityPolicy", [](int) { return QVariant(modProductCaption::captionSecurityPolicy()); }},
        {"captionUserAccounts", [](int) { return QVariant(modProductCaption::captionUserAccounts()); }},
        {"captionSecurityPolicyNote", [](int) { return QVariant(modProductCaption::captionSecurityPolicyNote()); }},
        {"captionUserAccountsNote", [](int) { return QVariant(modProductCaption::captionUserAccountsNote()); }},
        {"captionPrivilegeAddRecords", [](int) { return QVariant(modProductCaption::captionPrivilegeAddRecords()); }},
        {"captionPrivilegeModifyRecords", [](int) { return QVariant(modProductCaption::captionPrivilegeModifyRecords()); }},
        {"captionPrivilegeDeleteRecords", [](int) { return QVariant(modProductCaption::captionPrivilegeDeleteRecords()); }},
        {"captionPrivilegeDesign", [](int) { return QVariant(modProductCaption::captionPrivilegeDesign()); }},
        {"captionPrivilegePrint", [](int) { return QVariant(modProductCaption::captionPrivilegePrint()); }},
        {"captionPrivilegeViewReports", [](int) { return QVariant(modProductCaption::captionPrivilegeViewReports()); }},
        {"captionPrivilegeManageLogs", [](int) { return QVariant(modProductCaption::captionPrivilegeManageLogs()); }},
        {"captionPrivilegeManageAttendance", [](int) { return QVariant(modProductCaption::captionPrivilegeManageAttendance()); }},
        {"captionPrivilegeSetupCompany", [](int) { return QVariant(modProductCaption::captionPrivilegeSetupCompany()); }},
        {"captionPrivilegeConfigureLocalSettings", [](int) { return QVariant(modProductCaption::captionPrivilegeConfigureLocalSettings()); }},
        {"captionEnterNewDescription", [](int) { return QVariant(modProductCaption::captionEnterNewDescription()); }},
        {"captionEnterNewProfileName", [](int) { return QVariant(modProductCaption::captionEnterNewProfileName()); }},
        {"captionColumnFormatName", [](int code) { return QVariant(modProductCaption::captionColumnFormatName(code)); }},
        {"captionTextTransformationName", [](int code) { return QVariant(modProductCaption::captionTextTransformationName(code)); }},
        {"captionImageFileFormatName", [](int code) { return QVariant(modProductCaption::captionImageFileFormatName(code)); }},
        {"captionTabIndexColumn", [](int) { return QVariant(modProductCaption::captionTabIndexColumn()); }},
        {"captionTabOrderFieldNameColumn", [](int) { return QVariant(modProductCaption::captionTabOrderFieldNameColumn()); }},
        {"captionDisplayNameColumn", [](int) { return QVariant(modProductCaption::captionDisplayNameColumn()); }},
        {"captionTabOrderVisibleColumn", [](int) { return QVariant(modProductCaption::captionTabOrderVisibleColumn()); }},
        {"captionFieldNameColumn", [](int) { return QVariant(modProductCaption::captionFieldNameColumn()); }},
        {"captionFieldToUpdateColumn", [](int) { return QVariant(modProductCaption::captionFieldToUpdateColumn()); }},
        {"captionBeginColumn", [](int) { return QVariant(modProductCaption::captionBeginColumn()); }},
        {"captionLeftValue", [](int) { return QVariant(modProductCaption::captionLeftValue()); }},
        {"captionConditionColumn", [](int) { return QVariant(modProductCaption::captionConditionColumn()); }},
        {"captionRightValue", [](int) { return QVariant(modProductCaption::captionRightValue()); }},
        {"captionEndColumn", [](int) { return QVariant(modProductCaption::captionEndColumn()); }},
        {"captionFilterCombineColumn", [](int) { return QVariant(modProductCaption::captionFilterCombineColumn()); }},
        {"captionSortOnFieldColumn", [](int) { return QVariant(modProductCaption::captionSortOnFieldColumn()); }},
        {"captionSortingOrderColumn", [](int) { return QVariant(modProductCaption::captionSortingOrderColumn()); }},
        {"captionSortCombineColumn", [](int) { return QVariant(modProductCaption::captionSortCombineColumn()); }},
        {"captionEndKeyword", [](int) { return QVariant(modProductCaption::captionEndKeyword()); }},
        {"captionAndKeyword", [](int) { return QVariant(modProductCaption::captionAndKeyword()); }},
        {"captionFirstRecordTip", [](int) { return QVariant(modProductCaption::captionFirstRecordTip()); }},
        {"captionPreviousRecordTip", [](int) { return QVariant(modProductCaption::captionPreviousRecordTip()); }},
        {"captionCurrentRecordTip", [](int) { return QVariant(modProductCaption::captionCurrentRecordTip()); }},
        {"captionNextRecordTip", [](int) { return QVariant(modProductCaption::captionNextRecordTip()); }},
        {"captionLastRecordTip", [](int) { return QVariant(modProductCaption::captionLastRecordTip()); }},
        {"captionFirstPageTip", [](int) { return QVariant(modProductCaption::captionFirstPageTip()); }},
        {"captionPreviousPageTip", [](int) { return QVariant(modProductCaption::captionPreviousPageTip()); }},
        {"captionCurrentPageTip", [](int) { return QVariant(modProductCaption::captionCurrentPageTip()); }},
        {"captionNextPageTip", [](int) { return QVariant(modProductCaption::captionNextPageTip()); }},
        {"captionLastPageTip", [](int) { return QVariant(modProductCaption::captionLastPageTip()); }},
        {"captionFirstRecordMenu", [](int) { return QVariant(modProductCaption::captionFirstRecordMenu()); }},
        {"captionPreviousRecordMenu", [](int) { return QVariant(modProductCaption::captionPreviousRecordMenu()); }},
        {"captionNextRecordMenu", [](int) { return QVariant(modProductCaption::captionNextRecordMenu()); }},
        {"captionLastRecordMenu", [](int) { return QVariant(modProductCaption::captionLastRecordMenu()); }},
        {"captionFirstPageMenu", [](int) { return QVariant(modProductCaption::captionFirstPageMenu()); }},
        {"captionPreviousPageMenu", [](int) { return QVariant(modProductCaption::captionPreviousPageMenu()); }},
        {"captionNextPageMenu", [](int) { return QVariant(modProductCaption::captionNextPageMenu()); }},
        {"captionLastPageMenu", [](int) { return QVariant(modProductCaption::captionLastPageMenu()); }},
        {"captionOf", [](int) { return QVariant(modProductCaption::captionOf()); }},
        {"captionSingleRecordView", [](int) { return QVariant(modProductCaption::captionSingleRecordView()); }},
        {"captionSpreadsheetView", [](int) { return QVariant(modProductCaption::captionSpreadsheetView()); }},
        {"captionRecordNumberColumn", [](int) { return QVariant(modProductCaption::captionRecordNumberColumn()); }},
        {"captionShowFrontSide", [](int) { return QVariant(modProductCaption::captionShowFrontSide()); }},
        {"captionShowBackSide", [](int) { return QVariant(modProductCaption::captionShowBackSide()); }},
        {"captionFiltered", [](int) { return QVariant(modProductCaption::captionFiltered()); }},
        {"captionNoRecordsSelectedForPrinting", [](int) { return QVariant(modProductCaption::captionNoRecordsSelectedForPrinting()); }},
        {"captionWarningDocumentContainsGraphicsOnly", [](int) { return QVariant(modProductCaption::captionWarningDocumentContainsGraphicsOnly()); }},
        {"captionClickHereAutoFixProblem", [](int) { return QVariant(modProductCaption::captionClickHereAutoFixProblem()); }},
        {"captionInvalidFile", [](int) { return QVariant(modProductCaption::captionInvalidFile()); }},
        {"captionInvalidFileExtension", [](int) { return QVariant(modProductCaption::captionInvalidFileExtension()); }},
        {"captionRecordsPerPage", [](int code) { return QVariant(modProductCaption::captionRecordsPerPage(code)); }},
        {"captionGettingStarted", [](int) { return QVariant(modProductCaption::captionGettingStarted()); }},
        {"captionDocumentType", [](int) { return QVariant(modProductCaption::captionDocumentType()); }},
        {"captionCardStock", [](int) { return QVariant(modProductCaption::captionCardStock()); }},
        {"captionLabelStock", [](int) { return QVariant(modProductCaption::captionLabelStock()); }},
        {"captionIDCardFormat", [](int) { return QVariant(modProductCaption::captionIDCardFormat()); }},
        {"captionLabelFormat", [](int) { return QVariant(modProductCaption::captionLabelFormat()); }},
        {"captionSingleOrDoubleSided", [](int) { return QVariant(modProductCaption::captionSingleOrDoubleSided()); }},
        {"captionDatabaseOption", [](int) { return QVariant(modProductCaption::captionDatabaseOption()); }},
        {"captionSelectDatabaseTable", [](int) { return QVariant(modProductCaption::captionSelectDatabaseTable()); }},
        {"captionCreateNewAccessDatabase", [](int) { return QVariant(modProductCaption::captionCreateNewAccessDatabase()); }},
        {"captionAddTextColumns", [](int) { return QVariant(modProductCaption::captionAddTextColumns()); }},
        {"captionAddImageColumns", [](int) { return QVariant(modProductCaption::captionAddImageColumns()); }},
        {"captionSelectTextColumns", [](int) { return QVariant(modProductCaption::captionSelectTextColumns()); }},
        {"captionSelectImageColumns", [](int) { return QVariant(modProductCaption::captionSelectImageColumns()); }},
        {"captionDatabaseSettings", [](int) { return QVariant(modProductCaption::captionDatabaseSettings()); }},
        {"captionSelectOptions", [](int) { return QVariant(modProductCaption::captionSelectOptions()); }},
        {"captionDocumentBackground", [](int) { return QVariant(modProductCaption::captionDocumentBackground()); }},
        {"captionSetDocumentBackground", [](int) { return QVariant(modProductCaption::captionSetDocumentBackground()); }},
        {"captionPasswordProtection", [](int) { return QVariant(modProductCaption::captionPasswordProtection()); }},
        {"captionProtectFileWithPassword", [](int) { return QVariant(modProductCaption::captionProtectFileWithPassword()); }},
        {"captionFinished", [](int) { return QVariant(modProductCaption::captionFinished()); }},
        {"captionClickFinishToEndWizard", [](int) { return QVariant(modProductCaption::captionClickFinishToEndWizard()); }},
        {"captionImageProperties", [](int) { return QVariant(modProductCaption::captionImageProperties()); }},
        {"captionLayerVisibleColumn", [](int) { return QVariant(modProductCaption::captionLayerVisibleColumn()); }},
        {"captionLayerColumn", [](int) { return QVariant(modProductCaption::captionLayerColumn()); }},
        {"captionPreview", [](int) { return QVariant(modProductCaption::captionPreview()); }},
        {"captionPrintColumn", [](int) { return QVariant(modProductCaption::captionPrintColumn()); }},
        {"captionObjectColumn", [](int) { return QVariant(modProductCaption::captionObjectColumn()); }},
        {"captionLayerWord", [](int) { return QVariant(modProductCaption::captionLayerWord()); }},
        {"captionObjectWord", [](int) { return QVariant(modProductCaption::captionObjectWord()); }},
        {"captionWelcomeToProduct", [](int) { return QVariant(modProductCaption::captionWelcomeToProduct()); }},
        {"captionAlwaysPrintThis", [](int) { return QVariant(modProductCaption::captionAlwaysPrintThis(QStringLiteral("a1"))); }},
        {"captionDoNotPrintThis", [](int) { return QVariant(modProductCaption::captionDoNotPrintThis(QStringLiteral("a1"))); }},
        {"captionPrintThisBasedOn", [](int) { return QVariant(modProductCaption::captionPrintThisBasedOn(QStringLiteral("a1"))); }},
        {"captionBarcodeProperties", [](int) { return QVariant(modProductCaption::captionBarcodeProperties(QStringLiteral(" a1"))); }},
        {"captionBarcode2dProperties", [](int) { return QVariant(modProductCaption::captionBarcode2dProperties(QStringLiteral(" a1"))); }},
        {"captionPrintCondition", [](int) { return QVariant(modProductCaption::captionPrintCondition(QStringLiteral(" a1"))); }},
        {"captionRecordsWithName", [](int) { return QVariant(modProductCaption::captionRecordsWithName(QStringLiteral("a1"))); }},
        {"captionAutoNumberMarker", [](int) { return QVariant(modProductCaption::captionAutoNumberMarker()); }},
        {"captionValue", [](int) { return QVariant(modProductCaption::captionValue()); }},
        {"captionValueTypeName", [](int code) { return QVariant(modProductCaption::captionValueTypeName(code)); }},
        {"captionCompareMethodName", [](int code) { return QVariant(modProductCaption::captionCompareMethodName(code)); }},
        {"captionImagePositionName", [](int code) { return QVariant(modProductCaption::captionImagePositionName(code)); }},
        {"captionCompanyDatabaseKindName", [](int code) { return QVariant(modProductCaption::captionCompanyDatabaseKindName(code)); }},
        {"captionCompanyDatabaseLocationLabel", [](int code) { return QVariant(modProductCaption::captionCompanyDatabaseLocationLabel(code)); }},
        {"captionActionName", [](int code) { return QVariant(modProductCaption::captionActionName(code, true)); }},
        {"captionResultName", [](int code) { return QVariant(modProductCaption::captionResultName(code)); }},
        {"captionUseQueryBuilder", [](int) { return QVariant(modProductCaption::captionUseQueryBuilder()); }},
        {"captionUseSQLExpression", [](int) { return QVariant(modProductCaption::captionUseSQLExpression()); }},
        {"captionEnterNewFilterName", [](int) { return QVariant(modProductCaption::captionEnterNewFilterName()); }},
        {"captionEntityFormat", [](int) { return QVariant(modProductCaption::captionEntityFormat()); }},
        {"captionEntityCategory", [](int) { return QVariant(modProductCaption::captionEntityCategory()); }},
        {"captionEntityWidth", [](int) { return QVariant(modProductCaption::captionEntityWidth()); }},
        {"captionEntityHeight", [](int) { return QVariant(modProductCaption::captionEntityHeight()); }},
        {"captionEntityAcross", [](int) { return QVariant(modProductCaption::captionEntityAcross()); }},
        {"captionEntityDown", [](int) { return QVariant(modProductCaption::captionEntityDown()); }},
        {"captionCardSize", [](int) { return QVariant(modProductCaption::captionCardSize()); }},
        {"captionCardDesign", [](int) { return QVariant(modProductCaption::captionCardDesign()); }},
        {"captionCardWord", [](int) { return QVariant(modProductCaption::captionCardWord()); }},
        {"captionEditEntityDesign", [](int) { return QVariant(modProductCaption::captionEditEntityDesign()); }},
        {"captionCardPrinting", [](int) { return QVariant(modProductCaption::captionCardPrinting()); }},
        {"captionAutoPrintCardInBackground", [](int) { return QVariant(modProductCaption::captionAutoPrintCardInBackground()); }},
        {"captionEntityDatabase", [](int) { return QVariant(modProductCaption::captionEntityDatabase()); }},
        {"captionHostNoun", [](int) { return QVariant(modProductCaption::captionHostNoun()); }},
        {"captionEntityRecords", [](int) { return QVariant(modProductCaption::captionEntityRecords()); }},
        {"captionHostInformationInstructions", [](int) { return QVariant(modProductCaption::captionHostInformationInstructions()); }},
        {"captionSearchableHostFields", [](int) { return QVariant(modProductCaption::captionSearchableHostFields()); }},
        {"captionSearchableHostFieldsInstructions", [](int) { return QVariant(modProductCaption::captionSearchableHostFieldsInstructions()); }},
        {"captionAdditionalHostFields", [](int) { return QVariant(modProductCaption::captionAdditionalHostFields()); }},
        {"captionAdditionalHostFieldsInstructions", [](int) { return QVariant(modProductCaption::captionAdditionalHostFieldsInstructions()); }},
        {"captionEntityDatabaseFrame", [](int) { return QVariant(modProductCaption::captionEntityDatabaseFrame()); }},
        {"captionEntityGroupPropertiesTitle", [](int) { return QVariant(modProductCaption::captionEntityGroupPropertiesTitle()); }},
        {"captionEntityGroupProperties", [](int) { return QVariant(modProductCaption::captionEntityGroupProperties()); }},
        {"captionAddEntityGroup", [](int) { return QVariant(modProductCaption::captionAddEntityGroup()); }},
        {"captionEditEntityGroup", [](int) { return QVariant(modProductCaption::captionEditEntityGroup()); }},
        {"captionDeleteEntityGroup", [](int) { return QVariant(modProductCaption::captionDeleteEntityGroup()); }},
        {"captionSelectEntityGroup", [](int) { return QVariant(modProductCaption::captionSelectEntityGroup()); }},
        {"captionConfigureEntityDatabase", [](int) { return QVariant(modProductCaption::captionConfigureEntityDatabase()); }},
        {"captionEnrollmentWord", [](int) { return QVariant(modProductCaption::captionEnrollmentWord()); }},
        {"captionEnrollmentTab", [](int) { return QVariant(modProductCaption::captionEnrollmentTab()); }},
        {"captionEnrollmentSteps", [](int) { return QVariant(modProductCaption::captionEnrollmentSteps()); }},
        {"captionEnrollmentStepsDescription", [](int) { return QVariant(modProductCaption::captionEnrollmentStepsDescription()); }},
        {"captionAllowEnrollment", [](int) { return QVariant(modProductCaption::captionAllowEnrollment()); }},
        {"captionTaskNeedsGroupSettings", [](int) { return QVariant(modProductCaption::captionTaskNeedsGroupSettings()); }},
        {"captionAutoCheckInAfterEnrollment", [](int) { return QVariant(modProductCaption::captionAutoCheckInAfterEnrollment()); }},
        {"captionRecordIdentifierDescription", [](int) { return QVariant(modProductCaption::captionRecordIdentifierDescription()); }},
        {"captionAutoGroupSelectionDescription", [](int) { return QVariant(modProductCaption::captionAutoGroupSelectionDescription()); }},
        {"captionRecordLookupFieldsDescription", [](int) { return QVariant(modProductCaption::captionRecordLookupFieldsDescription()); }},
        {"captionEntityGroupDescription", [](int) { return QVariant(modProductCaption::captionEntityGroupDescription()); }},
        {"captionLocationDescription", [](int) { return QVariant(modProductCaption::captionLocationDescription()); }},
        {"captionRuleName", [](int) { return QVariant(modProductCaption::captionRuleName()); }},
        {"captionClickHereToAddRule", [](int) { return QVariant(modProductCaption::captionClickHereToAddRule()); }},
        {"captionEnterRuleNameHere", [](int) { return QVariant(modProductCaption::captionEnterRuleNameHere()); }},
        {"captionVerifyRulesTitle", [](int code) { return QVariant(modProductCaption::captionVerifyRulesTitle(code)); }},
        {"captionActionRulesInstructions", [](int code) { return QVariant(modProductCaption::captionActionRulesInstructions(code)); }},
        {"captionSelectAllowedLocations", [](int) { return QVariant(modProductCaption::captionSelectAllowedLocations()); }},
        {"captionAllowActionForFilteredRecords", [](int) { return QVariant(modProductCaption::captionAllowActionForFilteredRecords()); }},
        {"captionMessageTitle", [](int) { return QVariant(modProductCaption::captionMessageTitle()); }},
        {"captionMessageText", [](int) { return QVariant(modProductCaption::captionMessageText()); }},
        {"captionClickHereToAddMessage", [](int) { return QVariant(modProductCaption::captionClickHereToAddMessage()); }},
        {"captionEnterTitleHere", [](int) { return QVariant(modProductCaption::captionEnterTitleHere()); }},
        {"captionShowMessagesTitle", [](int code) { return QVariant(modProductCaption::captionShowMessagesTitle(code)); }},
        {"captionShowMessagesInstructions", [](int code) { return QVariant(modProductCaption::captionShowMessagesInstructions(code)); }},
        {"captionClickHereToAdd", [](int) { return QVariant(modProductCaption::captionClickHereToAdd()); }},
        {"captionEnterNameHere", [](int) { return QVariant(modProductCaption::captionEnterNameHere()); }},
        {"captionNotificationEmailSettingsTitle", [](int code) { return QVariant(modProductCaption::captionNotificationEmailSettingsTitle(code)); }},
        {"captionSendEmailWhenConditionsMet", [](int) { return QVariant(modProductCaption::captionSendEmailWhenConditionsMet()); }},
        {"captionNotificationInstructions", [](int code) { return QVariant(modProductCaption::captionNotificationInstructions(code, false)); }},
        {"captionLimitActionDescription", [](int) { return QVariant(modProductCaption::captionLimitActionDescription()); }},
        {"captionEntityPluralLabel", [](int) { return QVariant(modProductCaption::captionEntityPluralLabel()); }},
        {"captionShowFormDuringTitle", [](int code) { return QVariant(modProductCaption::captionShowFormDuringTitle(code)); }},
        {"captionManualUpdateFieldsInstructions", [](int code) { return QVariant(modProductCaption::captionManualUpdateFieldsInstructions(code)); }},
        {"captionRecordOfCount", [](int code) { return QVariant(modProductCaption::captionRecordOfCount(code, 2)); }},
        {"captionCompleted", [](int) { return QVariant(modProductCaption::captionCompleted()); }},
        {"captionRecordNumber", [](int) { return QVariant(modProductCaption::captionRecordNumber()); }},
        {"captionViolatedRules", [](int) { return QVariant(modProductCaption::captionViolatedRules()); }},
        {"captionMatchingRecordsTitle", [](int code) { return QVariant(modProductCaption::captionMatchingRecordsTitle(code)); }},
        {"captionMatchingRecordsHeading", [](int code) { return QVariant(modProductCaption::captionMatchingRecordsHeading(code)); }},
        {"captionMatchingRecordsInstructions", [](int code) { return QVariant(modProductCaption::captionMatchingRecordsInstructions(code)); }},
        {"captionMatchingRecordsAllowButton", [](int code) { return QVariant(modProductCaption::captionMatchingRecordsAllowButton(code)); }},
        {"captionMatchingRecordsDenyButton", [](int code) { return QVariant(modProductCaption::captionMatchingRecordsDenyButton(code)); }},
        {"captionMatchingRecordsMergeButton", [](int code) { return QVariant(modProductCaption::captionMatchingRecordsMergeButton(code)); }},
        {"captionCompleteInformationBelowClickSubmit", [](int) { return QVariant(modProductCaption::captionCompleteInformationBelowClickSubmit(QStringLiteral("a1"))); }},
        {"captionProcessingRequest", [](int) { return QVariant(modProductCaption::captionProcessingRequest()); }},
        {"captionTaskCompletedTitle", [](int code) { return modProductCaption::captionTaskCompletedTitle(code, code == 3); }},
        {"captionMarkUnexcused", [](int) { return QVariant(modProductCaption::captionMarkUnexcused()); }},
        {"captionMarkExcused", [](int) { return QVariant(modProductCaption::captionMarkExcused()); }},
        {"captionMarkAbsent", [](int) { return QVariant(modProductCaption::captionMarkAbsent()); }},
        {"captionMarkTardyResultTitle", [](int code) { return QVariant(modProductCaption::captionMarkTardyResultTitle(code != 0)); }},
        {"captionMarkTardyResultMessage", [](int code) { return QVariant(modProductCaption::captionMarkTardyResultMessage(code != 0)); }},
        {"captionMarkAbsentResultTitle", [](int code) { return QVariant(modProductCaption::captionMarkAbsentResultTitle(code != 0)); }},
        {"captionMarkAbsentResultMessage", [](int code) { return QVariant(modProductCaption::captionMarkAbsentResultMessage(code != 0)); }},
        {"captionMarkStudentResult", [](int code) { return QVariant(modProductCaption::captionMarkStudentResult(code / 10, code % 10 == 1)); }},
        {"captionTardySlipPrintResult", [](int code) { return QVariant(modProductCaption::captionTardySlipPrintResult(code != 0)); }},
        {"captionPrintTardySlip", [](int) { return QVariant(modProductCaption::captionPrintTardySlip()); }},
        {"captionNDAPrintResult", [](int code) { return QVariant(modProductCaption::captionNDAPrintResult(code != 0)); }},
        {"captionCheckInAfterMarkingTardy", [](int) { return QVariant(modProductCaption::captionCheckInAfterMarkingTardy()); }},
        {"captionTheResultsAreShownBelow", [](int) { return QVariant(modProductCaption::captionTheResultsAreShownBelow()); }},
        {"captionNoIDsRetrieved", [](int) { return QVariant(modProductCaption::captionNoIDsRetrieved()); }},
        {"captionSelectFile", [](int) { return QVariant(modProductCaption::captionSelectFile()); }},
        {"captionOptions", [](int) { return QVariant(modProductCaption::captionOptions()); }},
        {"captionNotArrived", [](int) { return QVariant(modProductCaption::captionNotArrived()); }},
        {"captionCheckInSuccessful", [](int) { return QVariant(modProductCaption::captionCheckInSuccessful()); }},
        {"captionCheckedInSuccessfully", [](int) { return QVariant(modProductCaption::captionCheckedInSuccessfully()); }},
        {"captionCheckInFailed", [](int) { return QVariant(modProductCaption::captionCheckInFailed()); }},
        {"captionCheckOutSuccessful", [](int) { return QVariant(modProductCaption::captionCheckOutSuccessful()); }},
        {"captionCheckedOutSuccessfully", [](int) { return QVariant(modProductCaption::captionCheckedOutSuccessfully()); }},
        {"captionCheckOutFailed", [](int) { return QVariant(modProductCaption::captionCheckOutFailed()); }},
        {"captionImportRecordsForTask", [](int code) { return QVariant(modProductCaption::captionImportRecordsForTask(code)); }},
        {"captionSelectIDFileForTask", [](int code) { return QVariant(modProductCaption::captionSelectIDFileForTask(code)); }},
        {"captionConfirmRecordsForTask", [](int code) { return QVariant(modProductCaption::captionConfirmRecordsForTask(code)); }},
        {"captionClickToProcessRecords", [](int code) { return QVariant(modProductCaption::captionClickToProcessRecords(code, QStringLiteral("a2"))); }},
        {"captionFoundRecords", [](int code) { return QVariant(modProductCaption::captionFoundRecords(code)); }},
        {"captionBatchSummary", [](int code) { return QVariant(modProductCaption::captionBatchSummary(code, 2)); }},
        {"captionBatchSucceededIDs", [](int code) { return QVariant(modProductCaption::captionBatchSucceededIDs(code, code == 3)); }},
        {"captionBatchFailedIDs", [](int code) { return QVariant(modProductCaption::captionBatchFailedIDs(code, code == 3)); }},
        {"captionBatchSkippedIDs", [](int) { return QVariant(modProductCaption::captionBatchSkippedIDs(3, false, true)); }},
        {"captionBatchScannerModel", [](int code) { return QVariant(modProductCaption::captionBatchScannerModel(code)); }},
        {"captionNoMatchMessage", [](int) { return QVariant(modProductCaption::captionNoMatchMessage(false, false)); }},
        {"captionRequiredIDFieldBlank", [](int) { return QVariant(modProductCaption::captionRequiredIDFieldBlank(QStringLiteral("a1"))); }},
        {"captionCheckInFailedDetails", [](int code) { return QVariant(modProductCaption::captionCheckInFailedDetails(code == 1 ? QStringLiteral("a1") : QString())); }},
        {"captionCheckOutFailedDetails", [](int code) { return QVariant(modProductCaption::captionCheckOutFailedDetails(code == 1 ? QStringLiteral("a1") : QString())); }},
        {"captionScanOrEnterID", [](int code) { return QVariant(modProductCaption::captionScanOrEnterID(QStringLiteral("a1"), code != 0)); }},
        {"captionSetupIncomplete", [](int) { return QVariant(modProductCaption::captionSetupIncomplete(false, false, false, true)); }},
        {"captionCheckedInResult", [](int) { return QVariant(modProductCaption::captionCheckedInResult()); }},
        {"captionCheckInUnavailableResult", [](int) { return QVariant(modProductCaption::captionCheckInUnavailableResult()); }},
        {"captionCardPrintedResult", [](int) { return QVariant(modProductCaption::captionCardPrintedResult()); }},
        {"captionCardPrintFailedResult", [](int) { return QVariant(modProductCaption::captionCardPrintFailedResult()); }},
        {"captionPrintCard", [](int) { return QVariant(modProductCaption::captionPrintCard()); }},
        {"captionRunEnrollment", [](int) { return QVariant(modProductCaption::captionRunEnrollment()); }},
        {"captionPrintRuleViolation", [](int) { return QVariant(modProductCaption::captionPrintRuleViolation()); }},
        {"captionLocateRecordInstructions", [](int code) { return withProduct(code == 0 ? 0 : 7, [] { return QVariant(modProductCaption::captionLocateRecordInstructions()); }); }},
        {"captionLookupNotConfigured", [](int code) { return withProduct(code == 0 ? 0 : 7, [] { return QVariant(modProductCaption::captionLookupNotConfigured()); }); }},
        {"captionLookupConnectionFailed", [](int code) { return withProduct(code == 0 ? 0 : 7, [] { return QVariant(modProductCaption::captionLookupConnectionFailed()); }); }},
        {"captionLookupStepTitle", [](int code) { return withProduct(code == 0 ? 0 : 7, [] { return QVariant(modProductCaption::captionLookupStepTitle()); }); }},
        {"captionLookupFieldsNotSelected", [](int) { return QVariant(modProductCaption::captionLookupFieldsNotSelected()); }},
        {"captionAlertRiskHeader", [](int) { return QVariant(modProductCaption::captionAlertRiskHeader()); }},
        {"captionAlertNameHeader", [](int) { return QVariant(modProductCaption::captionAlertNameHeader()); }},
        {"captionAlertDescriptionHeader", [](int) { return QVariant(modProductCaption::captionAlertDescriptionHeader()); }},
        {"captionRuleOutcome", [](int code) { return QVariant(modProductCaption::captionRuleOutcome(code)); }},
        {"captionRuleViolated", [](int) { return QVariant(modProductCaption::captionRuleViolated()); }},
        {"captionAdditionalRulesViolated", [](int code) { return QVariant(modProductCaption::captionAdditionalRulesViolated(qint16(code))); }},
        {"captionNoRuleGrantsAccess", [](int) { return QVariant(modProductCaption::captionNoRuleGrantsAccess()); }},
        {"captionRuleNotEvaluated", [](int) { return QVariant(modProductCaption::captionRuleNotEvaluated()); }},
        {"captionNonDisclosureAgreement", [](int) { return QVariant(modProductCaption::captionNonDisclosureAgreement()); }},
        {"captionNDAInstructions", [](int) { return QVariant(modProductCaption::captionNDAInstructions()); }},
        {"captionAutoPrintNDAAfterTask", [](int code) { return QVariant(modProductCaption::captionAutoPrintNDAAfterTask(code)); }},
        {"captionBatchRecordIDsDescription", [](int code) { return QVariant(modProductCaption::captionBatchRecordIDsDescription(code != 0)); }},
        {"captionSelectRecords", [](int code) { return QVariant(modProductCaption::captionSelectRecords(code)); }},
        {"captionSelectRecordsToView", [](int code) { return QVariant(modProductCaption::captionSelectRecordsToView(code)); }},
        {"captionPrintRecords", [](int code) { return QVariant(modProductCaption::captionPrintRecords(code)); }},
        {"captionPrintRecordsInstructions", [](int code) { return QVariant(modProductCaption::captionPrintRecordsInstructions(code)); }},
        {"captionImportRecordsFrom", [](int code) { return QVariant(modProductCaption::captionImportRecordsFrom(code & 1, code & 2)); }},
        {"captionLoadIDListDescription", [](int code) { return QVariant(modProductCaption::captionLoadIDListDescription(code & 1, code & 2)); }},
        {"captionSymbologyNote", [](int code) { return QVariant(modProductCaption::captionSymbologyNote(code)); }},
        {"captionCannotBeCalculated", [](int) { return QVariant(modProductCaption::captionCannotBeCalculated()); }},
        {"captionFieldCategoryText", [](int) { return QVariant(modProductCaption::captionFieldCategoryText()); }},
        {"captionFieldCategoryNumber", [](int) { return QVariant(modProductCaption::captionFieldCategoryNumber()); }},
        {"captionFieldCategoryAutoNumber", [](int) { return QVariant(modProductCaption::captionFieldCategoryAutoNumber()); }},
        {"captionFieldCategoryBoolean", [](int) { return QVariant(modProductCaption::captionFieldCategoryBoolean()); }},
        {"captionFieldCategoryDateTime", [](int) { return QVariant(modProductCaption::captionFieldCategoryDateTime()); }},
        {"captionFieldCategoryImageData", [](int) { return QVariant(modProductCaption::captionFieldCategoryImageData()); }},
        {"captionFieldCategoryImagePath", [](int) { return QVariant(modProductCaption::captionFieldCategoryImagePath()); }},
        {"captionFieldCategoryBinaryData", [](int) { return QVariant(modProductCaption::captionFieldCategoryBinaryData()); }},
        {"captionFieldCategoryBarcode", [](int) { return QVariant(modProductCaption::captionFieldCategoryBarcode()); }},
        {"captionFieldCategoryNotSupported", [](int) { return QVariant(modProductCaption::captionFieldCategoryNotSupported(QStringLiteral("X"))); }},
        {"captionAdoTypeChar", [](int) { return QVariant(modProductCaption::captionAdoTypeChar()); }},
        {"captionAdoTypeVarChar", [](int) { return QVariant(modProductCaption::captionAdoTypeVarChar()); }},
        {"captionAdoTypeLongVarChar", [](int) { return QVariant(modProductCaption::captionAdoTypeLongVarChar()); }},
        {"captionAdoTypeWChar", [](int) { return QVariant(modProductCaption::captionAdoTypeWChar()); }},
        {"captionAdoTypeVarWChar", [](int) { return QVariant(modProductCaption::captionAdoTypeVarWChar()); }},
        {"captionAdoTypeLongVarWChar", [](int) { return QVariant(modProductCaption::captionAdoTypeLongVarWChar()); }},
        {"captionAdoTypeBSTR", [](int) { return QVariant(modProductCaption::captionAdoTypeBSTR()); }},
        {"captionAdoTypeGUID", [](int) { return QVariant(modProductCaption::captionAdoTypeGUID()); }},
        {"captionAdoTypeIDispatch", [](int) { return QVariant(modProductCaption::captionAdoTypeIDispatch()); }},
        {"captionAdoTypeBoolean", [](int) { return QVariant(modProductCaption::captionAdoTypeBoolean()); }},
        {"captionAdoTypeCurrency", [](int) { return QVariant(modProductCaption::captionAdoTypeCurrency()); }},
        {"captionAdoTypeDecimal", [](int) { return QVariant(modProductCaption::captionAdoTypeDecimal()); }},
        {"captionAdoTypeDouble", [](int) { return QVariant(modProductCaption::captionAdoTypeDouble()); }},
        {"captionAdoTypeInteger", [](int) { return QVariant(modProductCaption::captionAdoTypeInteger()); }},
        {"captionAdoTypeNumeric", [](int) { return QVariant(modProductCaption::captionAdoTypeNumeric()); }},
        {"captionAdoTypeVarNumeric", [](int) { return QVariant(modProductCaption::captionAdoTypeVarNumeric()); }},
        {"captionAdoTypeSingle", [](int) { return QVariant(modProductCaption::captionAdoTypeSingle()); }},
        {"captionAdoTypeSmallInt", [](int) { return QVariant(modProductCaption::captionAdoTypeSmallInt()); }},
        {"captionAdoTypeTinyInt", [](int) { return QVariant(modProductCaption::captionAdoTypeTinyInt()); }},
        {"captionAdoTypeUnsignedBigInt", [](int) { return QVariant(modProductCaption::captionAdoTypeUnsignedBigInt()); }},
        {"captionAdoTypeUnsignedInt", [](int) { return QVariant(modProductCaption::captionAdoTypeUnsignedInt()); }},
        {"captionAdoTypeUnsignedSmallInt", [](int) { return QVariant(modProductCaption::captionAdoTypeUnsignedSmallInt()); }},
        {"captionAdoTypeUnsignedTinyInt", [](int) { return QVariant(modProductCaption::captionAdoTypeUnsignedTinyInt()); }},
        {"captionAdoTypeDate", [](int) { return QVariant(modProductCaption::captionAdoTypeDate(QStringLiteral("X"))); }},
        {"captionAdoTypeDBDate", [](int) { return QVariant(modProductCaption::captionAdoTypeDBDate()); }},
        {"captionAdoTypeDBTime", [](int) { return QVariant(modProductCaption::captionAdoTypeDBTime()); }},
        {"captionAdoTypeDBTimeStamp", [](int) { return QVariant(modProductCaption::captionAdoTypeDBTimeStamp()); }},
        {"captionAdoTypeFileTime", [](int) { return QVariant(modProductCaption::captionAdoTypeFileTime()); }},
        {"captionAdoTypeBigInt", [](int) { return QVariant(modProductCaption::captionAdoTypeBigInt()); }},
        {"captionAdoTypeBinary", [](int) { return QVariant(modProductCaption::captionAdoTypeBinary()); }},
        {"captionAdoTypeVarBinary", [](int) { return QVariant(modProductCaption::captionAdoTypeVarBinary()); }},
        {"captionAdoTypeLongVarBinary", [](int) { return QVariant(modProductCaption::captionAdoTypeLongVarBinary()); }},
        {"captionAdoTypeNotSupported", [](int) { return QVariant(modProductCaption::captionAdoTypeNotSupported(QStringLiteral("X"))); }},
        {"captionActivateCard", [](int) { return QVariant(modProductCaption::captionActivateCard()); }},
        {"captionCardActivated", [](int) { return QVariant(modProductCaption::captionCardActivated()); }},
        {"captionDeactivateCard", [](int) { return QVariant(modProductCaption::captionDeactivateCard()); }},
        {"captionActivate", [](int) { return QVariant(modProductCaption::captionActivate()); }},
        {"captionDeactivate", [](int) { return QVariant(modProductCaption::captionDeactivate()); }},
        {"captionActivateCardInstructions", [](int code) { return QVariant(modProductCaption::captionActivateCardInstructions(code == 1, QStringLiteral("a1"), QStringLiteral("b2"))); }},
        {"captionCardHasBeenActivated", [](int) { return QVariant(modProductCaption::captionCardHasBeenActivated()); }},
        {"captionCardHasNotBeenActivated", [](int) { return QVariant(modProductCaption::captionCardHasNotBeenActivated()); }},
        {"captionEnrollmentResultTitle", [](int code) { return QVariant(modProductCaption::captionEnrollmentResultTitle(code == 1)); }},
        {"captionEnrollmentResultDetails", [](int) { return QVariant(modProductCaption::captionEnrollmentResultDetails(true, true, true)); }},
        {"captionEnrollmentResultDetails.failed", [](int) { return QVariant(modProductCaption::captionEnrollmentResultDetails(false, true, true)); }},
        {"captionEnrollmentResultDetails.inaccessible", [](int) { return QVariant(modProductCaption::captionEnrollmentResultDetails(true, true, false)); }},
        {"captionEnrollmentResultDetails.thanks", [](int) { return QVariant(modProductCaption::captionEnrollmentResultDetails(true, false, true)); }},
        {"captionEnrollmentResultDetails.print", [](int) { return QVariant(modProductCaption::captionEnrollmentResultDetails(true, true, true)); }},
        {"captionCaptureOptionsTitle", [](int code) { return QVariant(modProductCaption::captionCaptureOptionsTitle(code)); }},
        {"captionCaptureSaveDescription", [](int code) { return QVariant(modProductCaption::captionCaptureSaveDescription(code)); }},
        {"captionCaptureSaveChoice", [](int code) { return QVariant(modProductCaption::captionCaptureSaveChoice(code, QStringLiteral("a1"))); }},
        {"captionImageTransferTitle", [](int code) { return QVariant(modProductCaption::captionImageTransferTitle(code)); }},
        {"captionImageTransferInstructions", [](int code) { return QVariant(modProductCaption::captionImageTransferInstructions(code)); }},
        {"captionExport", [](int) { return QVariant(modProductCaption::captionExport()); }},
        {"captionImport", [](int) { return QVariant(modProductCaption::captionImport()); }},
        {"captionEncodingChip", [](int) { return QVariant(modProductCaption::captionEncodingChip()); }},
        {"captionEncodingChipWait", [](int) { return QVariant(modProductCaption::captionEncodingChipWait()); }},
        {"captionIDScannerKind", [](int code) { return QVariant(modProductCaption::captionIDScannerKind(code)); }},
        {"captionIDScanInstructions", [](int code) { return QVariant(modProductCaption::captionIDScanInstructions(code)); }},
        {"captionIDFormatNotRecognized", [](int) { return QVariant(modProductCaption::captionIDFormatNotRecognized()); }},
        {"captionScannedDataError", [](int) { return QVariant(modProductCaption::captionScannedDataError()); }},
        {"captionAutoUpdateFormulaName.noDefault", [](int) { return QVariant(modProductCaption::captionAutoUpdateFormulaName(0, true)); }},
        {"captionServerSettingsDescription.global", [](int) { return QVariant(modProductCaption::captionServerSettingsDescription(0)); }},
        {"captionServerSettingsDescription.more", [](int) { return QVariant(modProductCaption::captionServerSettingsDescription(0)); }},
        {"captionServerSettingsTitle.settings", [](int) { return QVariant(modProductCaption::captionServerSettingsTitle(3)); }},
        {"captionWorkstationSettingsDescription.task", [](int) { return QVariant(modProductCaption::captionWorkstationSettingsDescription(3)); }},
        {"captionConnectedTo.internal", [](int) { return QVariant(modProductCaption::captionConnectedTo(0, QStringLiteral("SERVER01"))); }},
        {"captionBatchSkippedIDs.could", [](int) { return QVariant(modProductCaption::captionBatchSkippedIDs(3, false, true)); }},
        {"captionBatchSkippedIDs.tardy", [](int) { return QVariant(modProductCaption::captionBatchSkippedIDs(12, false, true)); }},
        {"captionBatchSkippedIDs.absent", [](int) { return QVariant(modProductCaption::captionBatchSkippedIDs(13, false, true)); }},
        {"captionBatchSkippedIDs.separator", [](int) { return QVariant(modProductCaption::captionBatchSkippedIDs(3, false, false)); }},
        {"captionBatchSkippedIDs.disabled", [](int) { return QVariant(modProductCaption::captionBatchSkippedIDs(3, true, true)); }},
        {"captionBatchSkippedIDs.failed", [](int) { return QVariant(modProductCaption::captionBatchSkippedIDs(3, false, true)); }},
        {"captionNoMatchMessage.multiple", [](int) { return QVariant(modProductCaption::captionNoMatchMessage(false, true)); }},
        {"captionNoMatchMessage.records", [](int) { return withProduct(0, [] { return QVariant(modProductCaption::captionNoMatchMessage(true, false)); }); }},
        {"captionNoMatchMessage.host", [](int) { return QVariant(modProductCaption::captionNoMatchMessage(true, false)); }},
        {"captionNoMatchMessage.borrower", [](int) { return QVariant(modProductCaption::captionNoMatchMessage(false, false)); }},
        {"captionSetupIncomplete.head", [](int) { return QVariant(modProductCaption::captionSetupIncomplete(true, true, true, false)); }},
        {"captionSetupIncomplete.group", [](int) { return QVariant(modProductCaption::captionSetupIncomplete(false, true, true, false)); }},
        {"captionSetupIncomplete.location", [](int) { return QVariant(modProductCaption::captionSetupIncomplete(true, true, false, false)); }},
        {"captionSetupIncomplete.workstation", [](int) { return QVariant(modProductCaption::captionSetupIncomplete(true, false, true, false)); }},
        {"captionSetupIncomplete.administrator", [](int) { return QVariant(modProductCaption::captionSetupIncomplete(true, true, true, true)); }},
    };
    // Some entries above unpack two arguments from the one code. For captionSignatureInstructions
    // bit 1 is the first flag and bit 2 the second, so code 3 sets both. For
    // captionMarkStudentResult the tens are the task and the last digit the flag: 121 becomes task
    // 12 with true, and 130 becomes task 13 with false. The codes of the table rows have to follow
    // the same packing.
    return map;
}

// Captions that join their row's text with more: numbers, separators, other captions.
const std::set<QString>& composedCaptions()
{
    // plainRowsGiveTheirOwnKey skips these names, because their result holds more than the row's
    // key and an equality check would fail: captionRecordsWithName called with Guests returns
    // "Records [Guests]". A caption that starts to append something to its text belongs in this
    // set. Rows with a dot in their name need no entry, since that test skips them on its own.
    static const std::set<QString> names{QStringLiteral("captionInformationFieldName"), QStringLiteral("captionReportFieldName"),
                                         QStringLiteral("captionConnectedTo"), QStringLiteral("captionRecordsWithName"),
                                         QStringLiteral("captionCheckedInResult"), QStringLiteral("captionCheckInUnavailableResult"),
                                         QStringLiteral("captionCardPrintedResult"), QStringLiteral("captionCardPrintFailedResult"),
                                         QStringLiteral("captionNDAPrintResult"), QStringLiteral("captionCompanyDatabaseKindName"),
                                         QStringLiteral("captionBarcodeProperties"), QStringLiteral("captionBarcode2dProperties"),
                                         QStringLiteral("captionPrintCondition"),
                                         QStringLiteral("captionCardHasBeenActivated"), QStringLiteral("captionCardHasNotBeenActivated"),
                                         QStringLiteral("captionEnrollmentResultDetails")};
    return names;
}

// The code to call a row's procedure with: a code without a row of its own for the any-other row.
int callCode(const CaptionTable::Entry& row)
{
    // A row without a code belongs to a procedure that is not chosen by code, so the number passed
    // is of no interest to its lambda and 0 serves as a filler.
    if (row.code == CaptionTable::kNoCode)
        return 0;
    // The any-other row is reached only by a code that no row of the procedure lists, and 9999
    // stands for such a code. A row with code 4 is simply called with 4. In the entries that pick
    // the edition by code, 9999 selects edition 7, as does every code but 0.
    return row.code == CaptionTable::kAnyOtherCode ? 9999 : row.code;
}

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration. It treats some names
// specially: initTestCase runs once before the tests, cleanup after each test function or data
// row, and a slot ending in _data fills the table for the test of the same name. useLanguage lies
// outside the slots section and is therefore a plain helper.
class tst_captions : public QObject
{
    Q_OBJECT

    static void useLanguage(int languageId)
    {
        // The localiser is released before the language is chosen, so that one kept from an
        // earlier test does not answer for the new language. Calling modL10::setLanguage alone is
        // what checkThroughLocaliser does, where the share folder and its file stay the same
        // between the two runs.
        modL10::releaseLocalizer();
        modL10::setLanguage(languageId);
    }

private slots:
    void initTestCase()
    {
        // Test mode makes QStandardPaths return separate test locations, which keeps the settings
        // of the person running the tests out of reach. It has to come first, before any code
        // below asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        // The share folder is where the language files are looked up, in its lang subfolder. The
        // tests that expect real German words, such as Registrierung, depend on the file in the
        // fixtures folder; MarkedGerman replaces the folder for the time of one test and then puts
        // this one back.
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
        // Tests that name no edition expect the words of this one: attendee, badge and
        // registration. cleanup returns to the same edition.
        modApp::getEditionFeatures()->initialize(pcRallyon);
    }
    void cleanup()
    {
        // This runs after each test function and after each row of a data-driven one, also when a
        // check failed and left the function early. Tests may therefore change the language or the
        // edition and simply end. The fixed clock and the installed application object are not
        // reset here; the tests that use them do it.
        useLanguage(langEnglish);
        modApp::getEditionFeatures()->initialize(pcRallyon);
    }

    // Works in three steps. It first collects the key of each table row under two editions, then
    // writes a German file in which each key is translated to itself between marks, and finally
    // runs the rows in both languages. With the marks taken out the German result must equal the
    // English one, and at least one text must carry a mark. A caption built from a literal that
    // never reaches the localiser shows up as having no mark.
    void everyCaptionGoesThroughTheLocaliser()
    {
        // Holds procedure names without the part after a dot, so the several rows of one
        // procedure, or the pieces of one composed text, count once. checkCoverage compares this
        // set with the entries of procedures().
        std::set<QString> names;
        QStringList keys;
        // The key of a row can differ between editions, because it carries the edition's nouns.
        // Both sets are needed in the one German file: some entries of procedures() switch to
        // edition 0 for a single call, while the rest of the run stays in edition 7. Keys that are
        // the same in both editions are written twice with the same translation.
        for (int product : {0, 7}) {
            modApp::getEditionFeatures()->initialize(product);
            for (const CaptionTable::Entry& row : catalogue().entries()) {
                // For a row named captionNoMatchMessage.host only captionNoMatchMessage is
                // recorded. The coverage check works at the level of procedures, while the main
                // loop below still visits the rows one by one.
                names.insert(procedureOf(row.procedure));
                // The company file's kind names the extension of its kind.
                keys << catalogue().key(row).replace(QStringLiteral("{extension}"),
                                                     modFilePathsCommon::getDatabaseFileExtension(0));
            }
        }
        // The headings added next and the main loop are both made under edition 7, so the keys in
        // the file and the captions looked up later use the same nouns.
        modApp::getEditionFeatures()->initialize(7);
        // Headings looked up as one key once their pieces are joined.
        for (int task : {12, 13})
            for (bool manualUpdates : {false, true})
                keys << captionBatchSkippedIDs(task, manualUpdates, true);
        // A table procedure without a call is reported here by name. Without this check the first
        // sign would be the exception that at() throws inside invokerFor. The check also works the
        // other way round and names an entry of procedures() whose row has gone from the table.
        checkCoverage(names, procedures());
        // The constructor writes the German file at once, so the list of keys must be complete by
        // now; a key added later would come out without marks. The destructor gives the earlier
        // share folder back and releases the localiser, also when a check below leaves the
        // function early.
        MarkedGerman german(keys);
        // False when the temporary folder could not be made or the file could not be written in
        // full. Going on without the file would report the captions one after the other as
        // untranslated and hide the real cause.
        QVERIFY(german.isReady());
        // Records what a call shows and returns. The captions return their text, which run() adds
        // to the list of seen texts when the result holds a QString; a message box raised on the
        // way would be caught, answered with OK and compared as well.
        Capture capture;
        // The printed-by line carries the time: both runs at one moment.
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
        // Goes through rows, not procedures, so a procedure chosen by code is run once for each of
        // its codes. A single lookup that bypasses the localiser is found even when its neighbours
        // in the same table are translated.
        for (const CaptionTable::Entry& row : catalogue().entries()) {
            // Rows flagged AsIs and rows with an empty text are left out, because neither can show
            // a mark and checkThroughLocaliser demands at least one. The test of *row.text looks
            // at the first character and is true as soon as the text has one.
            if ((row.flags & CaptionTable::AsIs) || !*row.text)
                continue; // shown as is, or the localiser's answer for the empty key
            // For a row such as captionSetupIncomplete.group the entry with that full name is
            // taken, since only its arguments make the group line appear. A row without an entry
            // of its own falls back to the procedure's general call.
            const Invoker& call = invokerFor(procedures(), row.procedure);
            const int code = callCode(row);
            // The name and the code together form the label of a failure, for example
            // "captionTaskName 4", so a wrong row can be found without a debugger. The lambda
            // takes its captures by reference, which is fine here because it is only used during
            // this call.
            checkThroughLocaliser(capture, QString::fromLatin1(row.procedure) + QLatin1Char(' ') + QString::number(code),
                                  [&] { return call(code); });
        }
        // The clock is shared by the whole process, so it is released here; a later test would
        // otherwise still see the fixed moment.
        Clock::clearFixed();
    }

    // The designer's composed captions: what is appended stays as given; the kind word goes in its place.
    void designerCaptionsKeepTheirPieces()
    {
        // An empty argument leaves the colon and the blank behind it, because the kind is appended
        // and the fixed part is not trimmed. The next line shows the same with a kind: "QR Code"
        // follows directly after that blank.
        QCOMPARE(captionBarcodeProperties(QString()), QStringLiteral("Barcode Properties: "));
        QCOMPARE(captionBarcode2dProperties(QStringLiteral("QR Code")), QStringLiteral("2D Barcode Properties: QR Code"));
        // The caption adds no separator of its own. With nothing to append it stays "Print
        // Condition", and the caller that wants a dash passes it as part of the text, as the next
        // line does with " - [Names]".
        QCOMPARE(captionPrintCondition(QString()), QStringLiteral("Print Condition"));
        QCOMPARE(captionPrintCondition(QStringLiteral(" - [Names]")), QStringLiteral("Print Condition - [Names]"));
        // Here the word goes into the middle of the sentence, not to its end. The ampersand inside
        // "thi&s" marks the menu's shortcut letter and has to survive, as has the blank at the
        // end, behind which more text can follow.
        QCOMPARE(captionPrintThisBasedOn(captionLayerWord()), QStringLiteral("Print thi&s layer based on "));
        // The expected text asks modProductLabel for the name instead of spelling it out, so this
        // line holds for whichever label that module gives; only the words "Welcome to " and their
        // order are fixed here.
        QCOMPARE(captionWelcomeToProduct(), QStringLiteral("Welcome to ") + modProductLabel::getProductLabel());
    }

    // A row without places is its procedure's caption for its code, in both editions.
    void plainRowsGiveTheirOwnKey()
    {
        // Unlike the marked run, this test stays in English and compares the result with the key
        // itself. It finds a procedure that reads another row than its own, such as one code
        // giving the text of its neighbour, which the marked run would accept because both texts
        // are translated.
        for (int product : {0, 7}) {
            modApp::getEditionFeatures()->initialize(product);
            for (const CaptionTable::Entry& row : catalogue().entries()) {
                const QString name = QString::fromLatin1(row.procedure);
                // Three kinds of rows cannot equal their key and are passed over: a name with a
                // dot is only a piece of a larger text, <ST> in the text is a place that an
                // argument fills, and the composed captions add something behind or around the
                // key.
                if (name.contains(QLatin1Char('.')) || QString::fromUtf8(row.text).contains(QStringLiteral("<ST>"))
                    || composedCaptions().count(name))
                    continue;
                // The expected value is the key asked for in this pass of the edition loop, not
                // the raw text of the row. The result goes through toString() because the calls
                // return a QVariant; an invalid one would turn into an empty text and fail against
                // a key that has text.
                QCOMPARE(procedures().at(name)(callCode(row)).toString(), catalogue().key(row));
            }
        }
    }

    // The rows cover tasks with a fixed name, the one task named after the edition's noun, tasks
    // inside the range that have no name (6 and 11) and codes outside it (16 and -1). Codes
    // without a name must give an empty text, since other captions build on it:
    // captionServerSettingsTitle(6) then has nothing between its words.
    void taskNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Main Menu";
        // Task 1 takes its name from the edition's word for enrollment. "Registration" is right
        // only for the edition set by initTestCase; enrolmentTaskFollowsEdition checks the same
        // code in others.
        QTest::newRow("1 edition noun") << 1 << "Registration";
        QTest::newRow("2") << 2 << "Find Record";
        QTest::newRow("6 host lookup") << 6 << "";
        QTest::newRow("9") << 9 << "Check In / Out";
        QTest::newRow("11 setup") << 11 << "";
        QTest::newRow("14") << 14 << "Today's List";
        QTest::newRow("15") << 15 << "Fenwarde";
        QTest::newRow("16") << 16 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void taskNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        // QString treats a null and an empty string as equal, so the rows that expect "" pass
        // whether the procedure returns QString() or an empty literal.
        QCOMPARE(captionTaskName(code), name);
    }

    // Only the word for task 1 changes with the edition. The three rows give three different
    // words, so a name fixed in the code, or one kept from the edition that was active before,
    // fails in at least two of them.
    void enrolmentTaskFollowsEdition_data()
    {
        // The column holds the enum type itself. QFETCH must name the same type as addColumn,
        // which is why the test below fetches a ProductCode and not an int.
        QTest::addColumn<ProductCode>("product");
        QTest::addColumn<QString>("name");
        QTest::newRow("Cardyne") << pcCardyne << "Enrollment";
        QTest::newRow("Vestiva") << pcVestiva << "Registration";
        QTest::newRow("Stickora") << pcStickora << "New Entry";
    }
    void enrolmentTaskFollowsEdition()
    {
        QFETCH(ProductCode, product);
        QFETCH(QString, name);
        // The edition is switched before the caption is asked for, because the noun is chosen
        // during the call. cleanup restores the usual edition after each row, so the rows do not
        // depend on their order.
        modApp::getEditionFeatures()->initialize(product);
        QCOMPARE(captionTaskName(1), name);
    }

    // The codes fall into ranges that the rows probe at their ends. Codes 1 to 4 are the
    // information fields under their own number, and codes 5 to 12 are the report fields numbered
    // from 1 again; 13 to 20 have names of their own, and 21 and -1 lie outside and give an empty
    // text.
    void keyFieldNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Cardholder ID";
        QTest::newRow("1") << 1 << "Information Field 1";
        QTest::newRow("4") << 4 << "Information Field 4";
        // The report fields start at code 5, so their number is the code less 4: code 5 is Report
        // Field 1 and code 12 is Report Field 8. Checking both ends catches a shift by one.
        QTest::newRow("5") << 5 << "Report Field 1";
        QTest::newRow("12") << 12 << "Report Field 8";
        QTest::newRow("13") << 13 << "Location";
        QTest::newRow("14") << 14 << "Arrival Details";
        QTest::newRow("15") << 15 << "Start Date / Visitor Arrival Date";
        QTest::newRow("16") << 16 << "Signature";
        QTest::newRow("17") << 17 << "Photo";
        QTest::newRow("18") << 18 << "Fingerprint";
        // Codes 16, 19 and 20 share the caption Signature. The shown name therefore does not
        // identify the field, and a lookup from the caption back to the code could not tell these
        // three apart.
        QTest::newRow("19") << 19 << "Signature";
        QTest::newRow("20") << 20 << "Signature";
        QTest::newRow("21") << 21 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void keyFieldNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(captionKeyFieldName(code), name);
    }

    void numberedFieldsAcceptAnyNumber()
    {
        // The numbered names are built from whatever number is given and have no upper or lower
        // limit. Field 0 and report field 12 get a name here although the key fields only use 1 to
        // 4 and 1 to 8, so a caller has to keep to the valid range itself.
        QCOMPARE(captionInformationFieldName(0), QStringLiteral("Information Field 0"));
        QCOMPARE(captionReportFieldName(12), QStringLiteral("Report Field 12"));
    }

    void daysOptions()
    {
        // The position in the list is the code. The fifth entry is empty on purpose: the loop then
        // also asks for code 4, the first one past the table, and the line after it asks for -1,
        // the last one before it.
        const QStringList names{"Everyday", "Weekdays", "Weekends", "Selected Days", ""};
        for (int code = 0; code < names.size(); ++code)
            QCOMPARE(captionDaysOptionName(code), names.at(code));
        QCOMPARE(captionDaysOptionName(-1), QString());
    }

    void commonForm()
    {
        // The number stands in front and two blanks separate it from the words. The blanks belong
        // to the text and to its key in a language file, so closing them up here would also mean
        // changing the key.
        QCOMPARE(captionMatchesFound(12), QStringLiteral("12  Matches found"));
        // The name is set between quotation marks that are part of the caption, and the full stop
        // follows the closing mark. The caller passes the bare layer name.
        QCOMPARE(captionNoObjectsInLayer(QStringLiteral("Front")), QStringLiteral("No objects present in layer \"Front\"."));
        // The flag picks between two whole sentences and does not insert a word: false speaks of
        // data fields, true of image data or path fields. Both have a row in the table, reached
        // there with the codes 0 and 1 or another value that is not 0.
        QCOMPARE(captionNoFieldsPresent(false), QStringLiteral("No data fields present"));
        QCOMPARE(captionNoFieldsPresent(true), QStringLiteral("No image data/path fields present"));
        // The argument is the version on offer. The caption adds a second line after \r\n with the
        // current version, which stands here as a literal, so this expectation has to change
        // together with it.
        QCOMPARE(captionSoftwareUpdateAvailable(QStringLiteral("7.0.1")),
                 QStringLiteral("A software update is available: 7.0.1\r\nYour current version: 6.7.3"));
    }

    // These checks sit at the edges of the code tables: the last code with a name and the first
    // one without. They fix both the length of each table and what a caller gets beyond it, which
    // is an empty text in most of them and an invalid QVariant in captionWorkstationPrinterName.
    void settingsCodeTables()
    {
        QCOMPARE(captionParityName(3), QStringLiteral("Space"));
        QCOMPARE(captionParityName(5), QString());
        // Code 0 means no formula and normally shows nothing. Only a caller that passes true for
        // the second argument gets the words "No Default Value" for it, as the next line shows;
        // code 25 is the last formula and 26 is empty again.
        QCOMPARE(captionAutoUpdateFormulaName(0), QString());
        QCOMPARE(captionAutoUpdateFormulaName(0, true), QStringLiteral("No Default Value"));
        QCOMPARE(captionAutoUpdateFormulaName(25), QStringLiteral("Unique 15-Digit Number"));
        QCOMPARE(captionAutoUpdateFormulaName(26), QString());
        QCOMPARE(captionImageFileTypeName(6), QStringLiteral("1-Bit TIFF"));
        QCOMPARE(captionImageFileTypeName(7), QString());
        // The quality names are looked up by certain values and not by position. 100 has no name
        // and gives an empty text, while tablesAndImages finds one for 2048, so a value between
        // two known ones is not rounded to a neighbour.
        QCOMPARE(captionImageQualityName(100), QString());
        // For a code outside the table this procedure returns an invalid QVariant, not an empty
        // text. The difference is lost as soon as toString() is called, so the check asks
        // isValid() directly.
        QVERIFY(!captionWorkstationPrinterName(3).isValid());
        QCOMPARE(captionWorkstationPrinterName(1).toString(), QStringLiteral("Tardy Slip Printer"));
        QCOMPARE(captionParameterTypeName(2), QString());
        QCOMPARE(captionDateRangeOption(9), QStringLiteral("Last Year"));
        QCOMPARE(captionDesignPreview(), QStringLiteral("Badge Design Preview"));
    }

    void editionNouns()
    {
        // The card noun comes in lower case because it is meant for the middle of a sentence,
        // whereas the group captions on the next lines are headings with capitals. Both follow the
        // edition, which here is the one set by initTestCase.
        QCOMPARE(captionCardNoun(), QStringLiteral("badge"));
        QCOMPARE(captionEntityGroup(), QStringLiteral("Attendee Group"));
        QCOMPARE(captionEntityGroups(), QStringLiteral("Attendee Groups"));
        // Switching the edition is enough to change the nouns in the calls that follow; the same
        // two procedures now answer with other words and no localiser has to be released. This
        // shows that the nouns are not kept from the first call.
        modApp::getEditionFeatures()->initialize(pcCardyne);
        QCOMPARE(captionCardNoun(), QStringLiteral("card"));
        QCOMPARE(captionEntityGroup(), QStringLiteral("Cardholder Group"));
        // Only the end of the long message is compared. That part holds two edition words, the
        // group heading and the name of the tab, so it shows that both places are filled; the
        // sentences in front are left to the table-driven tests.
        QVERIFY(captionCardIdFieldNotConfigured().endsWith(
            QStringLiteral("open Cardholder Group Properties and configure the Access Control Settings in the Enrollment tab.")));
    }

    // Activation, registration-result, capture and device captions in this build's product.
    void activationAndDeviceCaptions_data()
    {
        // The captions are called here, while the table is being filled, and the rows hold the
        // finished texts. The test itself only compares strings, so a failure shows the row's
        // name, but a breakpoint in a caption is reached before the first row runs.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // Set before the first row because the rows below make their captions at once. Setting the
        // edition in the test function instead would come too late to have an effect on them.
        modApp::getEditionFeatures()->initialize(7);
        // The result lines carry their mark in the text: a dash and a blank in front of a success,
        // an X and a blank in front of a failure. The same pair is used for the printed card and
        // the NDA further down.
        QTest::newRow("success line") << captionCardHasBeenActivated() << "- Your card has been activated";
        QTest::newRow("failure line") << captionCardHasNotBeenActivated() << "X Your card has not been activated";
        // Two arguments fill two places in one sentence, first the name of the field and then the
        // label of the button. Texts that differ clearly are passed so that swapped places would
        // be noticed. The flag false selects the sentence about disabling the card.
        QTest::newRow("instructions, places in order")
            << captionActivateCardInstructions(false, QStringLiteral("Badge No"), QStringLiteral("Deactivate"))
            << "Enter the Badge No and click Deactivate to disable the card in the access control system.";
        QTest::newRow("visitor badge") << captionAcsVisitorNotUpdated()
                                       << "The visitor's record could not be updated in the ACS. The visitor badge may now "
                                          "be disabled. If you plan to use it in the future, it will first need to be "
                                          "activated.";
        QTest::newRow("title success") << captionEnrollmentResultTitle(true) << "Registration Successful";
        QTest::newRow("title failure") << captionEnrollmentResultTitle(false) << "Unable to Complete Registration";
        // The second argument decides whether the hint about printing follows. With false the
        // sentence of thanks stands alone, without a blank at its end; the next row passes true,
        // and the hint is added behind one blank.
        QTest::newRow("thanks alone") << captionEnrollmentResultDetails(true, false, true) << "Thank you for registering!";
        QTest::newRow("thanks and print") << captionEnrollmentResultDetails(true, true, true)
                                          << "Thank you for registering! Click Print to print your badge.";
        // When the third argument is false the thanks and the print hint are both replaced by the
        // explanation that the record cannot be accessed, even though the second argument still
        // asks for printing.
        QTest::newRow("not accessible") << captionEnrollmentResultDetails(true, true, false)
                                        << "The registration was completed successfully, however the new record cannot be "
                                           "accessed at this time. \r\n\r\nPossible cause: A record filter is enabled "
                                           "in the Record Center.";
        // A failed registration outranks the other two arguments. Here the third one is false as
        // well, yet the text is the apology and not the message about a record that cannot be
        // accessed.
        QTest::newRow("sorry") << captionEnrollmentResultDetails(false, true, false)
                               << "Sorry, registration cannot be completed at this time.\r\nPlease see reception for "
                                  "assistance.";
        // The item is passed as a heading, "Photo", and appears as "photo" because it stands
        // inside the sentence. The caption lowers it itself, so callers can hand over the same
        // word they use as a title.
        QTest::newRow("save choice, item in lower case") << captionCaptureSaveChoice(1, QStringLiteral("Photo"))
                                                         << "Save photo as a file";
        // A choice outside the table gives an empty text and not the item on its own, so the
        // argument never shows without the sentence around it.
        QTest::newRow("save choice outside the table") << captionCaptureSaveChoice(3, QStringLiteral("Photo")) << "";
        // The crop box sizes have Medium at code 1 and the accuracies in the next row have it at
        // code 2. The two tables look alike but are numbered differently, so a code of one cannot
        // be used for the other.
        QTest::newRow("crop box medium") << captionCropBoxSize(1) << "Medium";
        QTest::newRow("accuracy medium") << captionFaceDetectAccuracy(2) << "Medium";
        QTest::newRow("scanner kind 0") << captionIDScannerKind(0) << "ScanShell / SnapShell";
        // Scanner kind 3, scan instructions 3 and transfer title 5 are codes without a row. They
        // give an empty text, whereas an unknown scanner model in scannerFieldsAndModels gives a
        // sentence.
        QTest::newRow("scanner kind 3") << captionIDScannerKind(3) << "";
        QTest::newRow("scan instructions 3") << captionIDScanInstructions(3) << "";
        QTest::newRow("transfer title 5") << captionImageTransferTitle(5) << "";
        QTest::newRow("capture title 2") << captionCaptureOptionsTitle(2) << "Fingerprint Capture Options";
        QTest::newRow("chip wait") << captionEncodingChipWait() << "Please wait while encoder is trying to encode the chip.";
    }
    void activationAndDeviceCaptions()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void groupCaptions_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        // Builds the row's name from the product and the caption key, so the rows are called "7
        // post" or "42 post" and can be told apart in the results. The texts are passed as UTF-8
        // literals, which keeps the list below short.
        const auto row = [](int product, const char* caption, const char* expected) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(product).arg(QLatin1String(caption))))
                << product << QString::fromUtf8(caption) << QString::fromUtf8(expected);
        };
        // The second value is not a caption but a key of the map in the test below. A new row
        // needs either an existing key or a new entry there; an unknown key would make the lookup
        // throw.
        row(7, "post", "Post-Registration Actions");
        row(4, "post", "Post New Entry Actions");
        // Product 42 is no edition in the table. It gets the same wording as product 4 in the row
        // above, so an unknown product falls back to general nouns and not to an empty place in
        // the sentence.
        row(42, "post", "Post New Entry Actions");
        // Edition 0 has a sentence of its own here, about importing a record, while edition 7
        // speaks of looking up a host. It is another key and not the same key with another noun,
        // so both need a translation.
        row(0, "lookup", "Import record information");
        row(7, "lookup", "Lookup host information");
        row(4, "details", "Allow check in / out by entering asset details");
        row(7, "details", "Allow check in / out by entering personal information");
        row(7, "issue", "Issue badges to attendees in this group");
        row(7, "kiosk", "Hide sensitive attendee data in Kiosk Mode");
        row(0, "print", "Automatically print card after check in");
        row(7, "activate", "Automatically activate card in access control system after registration*");
        row(7, "task 1", "Configure the actions that are performed after the Registration task finishes.");
        // Tasks 3 and 4 share one description, because checking in and checking out are configured
        // together. Task 1 in the row above has a sentence with another structure, and task 13 is
        // described by the word Attendance.
        row(7, "task 3", "Configure the advanced options for Check In / Out.");
        row(7, "task 4", "Configure the advanced options for Check In / Out.");
        row(7, "task 13", "Configure the advanced options for Attendance.");
        row(7, "task 2", "Configure the advanced options for Record Lookup.");
    }
    void groupCaptions()
    {
        QFETCH(int, product);
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        // The map holds calls and not finished captions. withProduct can then switch the edition
        // first and make the caption afterwards; texts stored here would already carry the nouns
        // of the edition that is active now.
        const std::map<QString, std::function<QVariant()>> calls = {
            {"post", [] { return QVariant(captionPostEnrollmentActions()); }},
            {"lookup", [] { return QVariant(captionLookupRecordOption()); }},
            {"details", [] { return QVariant(captionCheckInOutByDetails()); }},
            {"issue", [] { return QVariant(captionIssueCardsToEntities()); }},
            {"kiosk", [] { return QVariant(captionHideSensitiveDataInKiosk()); }},
            {"print", [] { return QVariant(captionAutoPrintCardAfterCheckIn()); }},
            {"activate", [] { return QVariant(captionAutoActivateCardAfterEnrollment()); }},
            {"task 1", [] { return captionTaskAdvancedOptionsDescription(1); }},
            {"task 2", [] { return captionTaskAdvancedOptionsDescription(2); }},
            {"task 3", [] { return captionTaskAdvancedOptionsDescription(3); }},
            {"task 4", [] { return captionTaskAdvancedOptionsDescription(4); }},
            {"task 13", [] { return captionTaskAdvancedOptionsDescription(13); }},
        };
        // at() throws when a data row names a caption without an entry, so a misspelt key cannot
        // pass as an empty text. toString() is needed because the calls return a QVariant, some of
        // them directly from the caption procedure.
        QCOMPARE(withProduct(product, calls.at(caption)).toString(), expected);
    }
    void groupCaptionsWithoutText()
    {
        // Tasks without advanced options return an invalid QVariant. Taken together with the rows
        // of groupCaptions, only 1, 2, 3, 4 and 13 of the tasks checked have a description. The
        // message of a failure names the task, since the loop runs inside one test.
        for (int task : {0, 5, 6, 7, 8, 10, 11, 14})
            QVERIFY2(!captionTaskAdvancedOptionsDescription(task).isValid(), qPrintable(QString::number(task)));
        // Under German the name given to a copied card source is still the English word. The
        // language is switched with useLanguage, so the fixture's German is in force here, and
        // cleanup returns to English.
        useLanguage(langGerman);
        QCOMPARE(captionCopyForCardSourceName(), QStringLiteral("Copy"));
    }
    // The rows fix three nouns for each product code: who or what a record stands for, what is
    // printed, and what adding a record is called. Codes 3 and 42 expect the same set, which makes
    // record, label and new entry the general words for a product without nouns of its own.
    void editionNounsByProduct_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("enrollment");
        QTest::newRow("Rallyon") << 7 << "attendee" << "badge" << "registration";
        QTest::newRow("Cardyne") << 0 << "cardholder" << "card" << "enrollment";
        // In this edition the entity and the card are both called label. A sentence with both
        // nouns therefore says label twice, as the description in groupCaptionsByEdition does with
        // "label design, label database".
        QTest::newRow("Stickora: label twice") << 1 << "label" << "label" << "new entry";
        QTest::newRow("code 3") << 3 << "record" << "label" << "new entry";
        QTest::newRow("outside the table") << 42 << "record" << "label" << "new entry";
    }
    void editionNounsByProduct()
    {
        QFETCH(int, product);
        QFETCH(QString, entity);
        QFETCH(QString, card);
        QFETCH(QString, enrollment);
        modApp::getEditionFeatures()->initialize(product);
        QCOMPARE(getEntityName(), entity);
        // The plural is the singular with an s in all five rows, so the test can build it.
        // getEntityNamePlural returns a QVariant and needs toString(), unlike getCardNamePlural,
        // which is compared directly.
        QCOMPARE(getEntityNamePlural().toString(), entity + QLatin1Char('s'));
        QCOMPARE(getCardName(), card);
        QCOMPARE(getCardNamePlural(), card + QLatin1Char('s'));
        QCOMPARE(getEnrollmentName(), enrollment);
        // The case of a place's first letter decides the case of the noun: {Entities} gives
        // Attendees and {cards} gives badges, so edition 7 yields "Attendees with badges:
        // Registration". Raising only the first letter would turn "new entry" into "New entry",
        // but the heading form is "New Entry"; the expected text treats that noun separately.
        QCOMPARE(fillEditionNouns(QStringLiteral("{Entities} with {cards}: {Enrollment}")),
                 entity.at(0).toUpper() + entity.mid(1) + QStringLiteral("s with ") + card + QStringLiteral("s: ")
                     + (enrollment == QStringLiteral("new entry") ? QStringLiteral("New Entry")
                                                                   : enrollment.at(0).toUpper() + enrollment.mid(1)));
    }

    // The noun case follows the language stored on the workstation, not the running localiser.
    void nounCaseFollowsTheStoredLanguage()
    {
        // At this point no application object is installed, so there is no stored language to
        // read, and the words are put in lower case. The same input is used for the two checks
        // below, where only the stored language differs.
        QCOMPARE(applyNounCase(QStringLiteral("Visitor Groups")), QStringLiteral("visitor groups"));
        // The client database gets a path in a folder of its own that goes away with the test, so
        // the language written below does not reach the settings of another test.
        QTemporaryDir dir;
        auto app = std::make_shared<clsApp>();
        auto clientDB = app->getAppDatabases()->getClientDB();
        QVERIFY(clientDB && clientDB->loadDB(dir.filePath(QStringLiteral("client.dat"))));
        // applyNounCase takes no application as an argument and can find the stored language only
        // through modApp. The database is loaded before the object is installed, so a failed load
        // leaves the test without changing shared state.
        modApp::setApp(app);
        // Language 5 is the one used for German in this file, where nouns keep their capitals. The
        // running localiser is not touched, which shows that the stored number alone makes the
        // difference.
        clientDB->getDBIApp()->writeL10Language(5);
        QCOMPARE(applyNounCase(QStringLiteral("Visitor Groups")), QStringLiteral("Visitor Groups"));
        // Another language brings the lower case back within the same application object, so the
        // stored value is read again for each call and not remembered from the first one.
        clientDB->getDBIApp()->writeL10Language(4);
        QCOMPARE(applyNounCase(QStringLiteral("Visitor Groups")), QStringLiteral("visitor groups"));
        // The object is taken out again, because cleanup does not do this and the following tests
        // expect to run without an application.
        modApp::setApp(nullptr);
    }

    void tablesAndImages()
    {
        // The plural list treats a code on either side of its table as "all types": -1 and 4 give
        // the same text in angle brackets. The singular name on the line after them has another
        // fallback, the plain word Table.
        QCOMPARE(captionTableTypePlural(-1), QStringLiteral("<All Table Types>"));
        QCOMPARE(captionTableTypePlural(4), QStringLiteral("<All Table Types>"));
        QCOMPARE(captionTableTypeName(4), QStringLiteral("Table"));
        // The label is the type's name with a colon and a blank behind it, ready for a name to
        // follow. The blank has to stay, as the caller would otherwise join the two words.
        QCOMPARE(captionTableTypeLabel(2), QStringLiteral("Query: "));
        QCOMPARE(captionImageQualityName(2048), QStringLiteral("Worst Quality"));
        // The path follows the colon directly, without a blank. Its backslashes are doubled only
        // in this source; the caption receives single ones and must hand them on unchanged.
        QCOMPARE(captionFileMissing(QStringLiteral("C:\\Images\\1.jpg")), QStringLiteral("File Missing:C:\\Images\\1.jpg"));
        QCOMPARE(captionBuildListFromFieldInstructions(),
                 QStringLiteral("Select a database field from the list and Rallyon will retrieve the unique values saved in that field."));
    }

    void printCaptions()
    {
        // Code 8, which is inside the range, and -1, which is outside, give the same general
        // printer name. An unknown printer type is thus shown as a usable name and never as an
        // empty entry.
        QCOMPARE(captionPrinterTypeName(8), QStringLiteral("Windows Compatible Printer"));
        QCOMPARE(captionPrinterTypeName(-1), QStringLiteral("Windows Compatible Printer"));
        QCOMPARE(captionPrinterTypeName(16), QStringLiteral("EDISecure Card Printer (Old Models)"));
        // The line is the word Type in front of the name of type 7. It reuses the names of
        // captionPrinterTypeName, so a renamed printer has to be changed in one place only, and
        // here in the expectation.
        QCOMPARE(captionPrinterTypeLine(7), QStringLiteral("Type: Zebra / Eltron ZPL2 Thermal Printer"));
        // An unknown crop mark code returns an invalid QVariant, and the next line shows what a
        // caller sees that turns it into text without asking: an empty string. Both uses are fixed
        // here.
        QVERIFY(!captionCropMarksName(4).isValid());
        QCOMPARE(captionCropMarksName(4).toString(), QString());
        QCOMPARE(captionPrintModeName(3).toString(), QStringLiteral("Send Inverted Bitmap"));
        QCOMPARE(captionPrintProgressPage(2, 5), QStringLiteral("Page 2 of 5"));
        // The size label uses the edition's word for the card. stockSizeKeyFollowsTheEdition shows
        // that the whole phrase with the noun is the key, not the noun alone.
        QCOMPARE(captionStockSize(QStringLiteral("CR80")), QStringLiteral("Badge Size: CR80"));
    }

    // Each edition looks up its own key: a language that holds only the card wording leaves the
    // label wording in English.
    void stockSizeKeyFollowsTheEdition()
    {
        // German is loaded from the fixtures, since the test compares with a real translation and
        // not with marks. The edition is then switched twice without loading the language again.
        useLanguage(5);
        modApp::getEditionFeatures()->initialize(0);
        QCOMPARE(captionStockSize(QStringLiteral("CR80")), QStringLiteral("Kartengröße: CR80"));
        modApp::getEditionFeatures()->initialize(1);
        // The fixture has a translation for the card wording only. The label wording is a key
        // without an entry, and a key without an entry comes back as its English text; the size
        // from the argument follows it in either case.
        QCOMPARE(captionStockSize(QStringLiteral("Avery 5160")), QStringLiteral("Label Size: Avery 5160"));
    }

    void scannerFieldsAndModels()
    {
        // Codes below zero and code 80 have no scanner field and give an empty text. Failures
        // inside this loop do not name the code, so the value has to be read from the expected and
        // actual texts.
        for (int code : {-1, -2, 80})
            QCOMPARE(captionScannerFieldName(code), QString());
        // Codes 10 and 24 have the same caption. They are two fields that look alike on the
        // screen, so code that has to tell them apart must keep the number and not the name.
        QCOMPARE(captionScannerFieldName(10), QStringLiteral("Country"));
        QCOMPARE(captionScannerFieldName(24), QStringLiteral("Country"));
        // An unknown model gives a sentence, not an empty text, and the blank at its end belongs
        // to it. The list contains codes between the known ones 33 and 38, such as 34 and 37, so
        // the table has gaps and a simple range check would not be enough.
        for (int code : {0, 31, 32, 34, 37, 39, -5})
            QCOMPARE(captionScannerModelName(code), QStringLiteral("No Scanner Found "));
        QCOMPARE(captionScannerModelName(33), QStringLiteral("SnapShell R2"));
        QCOMPARE(captionScannerModelName(38), QStringLiteral("SnapShell Passport R2"));
    }

    void administrationCaptions()
    {
        // There is no name for key source 2, the code tried here past the end of the choices, and
        // the answer is an empty text.
        QCOMPARE(captionServerKeySourceName(2), QString());
        // Only code 1 gives the short heading. Both 0 and 2 give "Custom Logs", so that text is
        // the answer for any code but 1 as far as these three checks go, and no code leaves the
        // heading empty.
        QCOMPARE(captionLogListHeading(1), QStringLiteral("Logs"));
        QCOMPARE(captionLogListHeading(0), QStringLiteral("Custom Logs"));
        QCOMPARE(captionLogListHeading(2), QStringLiteral("Custom Logs"));
        // An empty name leaves the dash and the empty brackets in place. captionRecordsWithName
        // behaves differently and drops its brackets when there is no name.
        QCOMPARE(captionEditLocationWithName(QString()), QStringLiteral("Edit Location - []"));
        // The tip and the command share one text. Comparing the two procedures with each other,
        // and not with a literal, keeps them equal when the wording changes.
        QCOMPARE(captionAddLocationTip(), captionAddLocation());
    }

    void taskScreenCaptions()
    {
        QCOMPARE(captionEnrollmentFormTitle(), QStringLiteral("Registration Form"));
        // With false the instruction names the Next button; the form is then followed by another
        // step. The flag chooses the button's name inside an otherwise equal sentence.
        QCOMPARE(captionCompleteFormInstructions(false),
                 QStringLiteral("Please complete the form below and click Next when you are done."));
        // Two independent choices meet in this caption: where to sign, in the box below or on the
        // signature pad, and which button ends the step, Finish or Next. The two checks take both
        // flags set and both flags clear; the table rows reach the mixed cases through the two
        // bits of the code.
        QCOMPARE(captionSignatureInstructions(true, true), QStringLiteral("Please sign in the box below. Click Finish when you are done."));
        QCOMPARE(captionSignatureInstructions(false, false),
                 QStringLiteral("Please sign using the signature pad. Click Next when you are done."));
        // Code 0 stands for the server itself and gives its name alone. A task such as 3 puts the
        // task's name between the server's name and the word Settings.
        QCOMPARE(captionServerSettingsTitle(0), QStringLiteral("Quendel Server"));
        QCOMPARE(captionServerSettingsTitle(3), QStringLiteral("Quendel Server Check In Settings"));
        // Task 6 has no name, as taskNames shows, so the place between the server's name and
        // Settings stays empty and two blanks meet. The caption does not close them up.
        QCOMPARE(captionServerSettingsTitle(6), QStringLiteral("Quendel Server  Settings"));
        // A task description needs two words from elsewhere, the name of the task and the
        // edition's word for the group. The group is in lower case here because it stands inside
        // the sentence.
        QCOMPARE(captionServerSettingsDescription(3),
                 QStringLiteral("Configure Check In task settings for this attendee group in the Quendel Server. These settings "
                                "apply to all workstations."));
        // Code 0 gives another sentence, a list of what the server holds for all tasks. Its items
        // are headings put in lower case; germanKeepsTheCapitalsOfTheItems checks the same call
        // where that step must leave them alone.
        QCOMPARE(captionServerSettingsDescription(0),
                 QStringLiteral("Configure global settings saved in the Quendel Server such as attendee groups, locations, log "
                                "options, user accounts, e-mail notifications, and more."));
        // The workstation text is the counterpart of the server one: it names the task in the same
        // way but limits the settings to this computer. Task 4 is used so that a name fixed to
        // Check In would fail.
        QCOMPARE(captionWorkstationSettingsDescription(4),
                 QStringLiteral("Configure Check Out task settings that apply only to this workstation."));
        // Kind 1 shows the name it is given. Kind 2 on the next line ignores the argument and
        // shows the internal server instead, although the same name is passed, so the kind and not
        // an empty name decides.
        QCOMPARE(captionConnectedTo(1, QStringLiteral("SERVER01")), QStringLiteral("Connected to: SERVER01"));
        QCOMPARE(captionConnectedTo(2, QStringLiteral("SERVER01")), QStringLiteral("Connected to: Internal Quendel Server"));
        // A connection string never shows its password.
        QCOMPARE(captionConnectedTo(6, QStringLiteral("Provider=PostgreSQL;Host=db1;Password=s3cret")),
                 QStringLiteral("Connected to: Provider=PostgreSQL;Host=db1;Password=****"));
        // The check covers a join between two paragraphs: a blank before the line breaks and an
        // empty line between them. They are part of the key, so a language file has to repeat them
        // exactly.
        QVERIFY(captionKioskModeDescription().contains(QStringLiteral("File menu. \r\n\r\nTo exit kiosk mode")));
        // Editions with different nouns for people can still share the word Registration: edition
        // 2 gives the same form title as the edition used above. Only edition 1, set next, changes
        // it to New Entry.
        modApp::getEditionFeatures()->initialize(2);
        QCOMPARE(captionEnrollmentFormTitle(), QStringLiteral("Registration Form"));
        modApp::getEditionFeatures()->initialize(1);
        QCOMPARE(captionEnrollmentFormTitle(), QStringLiteral("New Entry Form"));
    }

    // Under German the items of the global description keep their capitals.
    void germanKeepsTheCapitalsOfTheItems()
    {
        // The set-up is the same as in nounCaseFollowsTheStoredLanguage: a client database in a
        // temporary folder, loaded before the application object is installed. Here the effect is
        // checked through a finished caption.
        QTemporaryDir dir;
        auto app = std::make_shared<clsApp>();
        auto clientDB = app->getAppDatabases()->getClientDB();
        QVERIFY(clientDB && clientDB->loadDB(dir.filePath(QStringLiteral("client.dat"))));
        modApp::setApp(app);
        clientDB->getDBIApp()->writeL10Language(5);
        // The localiser still runs in English, so the words stay English and only their capitals
        // change. With no stored German the same call gives "attendee groups, locations, log
        // options", as taskScreenCaptions expects.
        QVERIFY(captionServerSettingsDescription(0).contains(QStringLiteral("Attendee Groups, Locations, Log Options")));
        modApp::setApp(nullptr);
    }

    void logColumnsAndChoices()
    {
        // Besides the ends, codes 7, 15 and 19 inside the range have no column name. A loop over
        // the log columns has to skip an empty name and must not take it for the end of the list.
        for (int code : {7, 15, 19, 24, -1})
            QCOMPARE(captionLogColumnName(code), QString());
        QCOMPARE(captionLogColumnName(9), QStringLiteral("Cardholder ID"));
        // The report fields do not follow one another in the log columns: code 13 is Report Field
        // 4, but Report Field 5 is code 20. A number worked out from the code, as with the key
        // fields, would be wrong here.
        QCOMPARE(captionLogColumnName(13), QStringLiteral("Report Field 4"));
        QCOMPARE(captionLogColumnName(20), QStringLiteral("Report Field 5"));
        // In the attendance list code 1 has no name either, although codes above it do. 15 is the
        // first code tried past the end. The report fields have other codes here than in the log
        // list, with 10 for Report Field 8.
        QCOMPARE(captionAttendanceColumnName(1), QString());
        QCOMPARE(captionAttendanceColumnName(15), QString());
        QCOMPARE(captionAttendanceColumnName(10), QStringLiteral("Report Field 8"));
        QCOMPARE(captionAttendanceColumnName(13), QStringLiteral("Hours Worked"));
        QCOMPARE(captionUserScopeName(2), QStringLiteral("Selected User"));
        // The three scope lists for location, group and user have the same shape, so codes 3 and
        // -1 are tried on all of them together. A fourth choice added to one list alone would be
        // noticed here.
        for (int code : {3, -1}) {
            QCOMPARE(captionLocationScopeName(code), QString());
            QCOMPARE(captionGroupScopeName(code), QString());
            QCOMPARE(captionUserScopeName(code), QString());
        }
        // This Week and Last Week lie next to each other at 4 and 5 and are easy to swap, so both
        // are checked. Code 10 is past the last range and gives an empty text.
        QCOMPARE(captionDateRangeName(4), QStringLiteral("This Week"));
        QCOMPARE(captionDateRangeName(5), QStringLiteral("Last Week"));
        QCOMPARE(captionDateRangeName(10), QString());
    }

    void reportCaptions()
    {
        // The product's name appears in capitals because the whole title does. The caption raises
        // it itself, as the other captions in this file show the same name in mixed case.
        QCOMPARE(captionConfidentialReportTitle(), QStringLiteral("RALLYON REPORT - CONFIDENTIAL"));
        // The two numbers are put in as they come, and a page beyond the total is not corrected.
        // The caller that counts the pages is responsible for a total that fits.
        QCOMPARE(captionPageOfPages(3, 2), QStringLiteral("Page 3 of 2"));
        QCOMPARE(captionLogNotFound(QStringLiteral("Visitors")), QStringLiteral("The log \"Visitors\" could not be found."));
        QCOMPARE(captionLogCleanupNote(), QStringLiteral("Log cleanup occurs when Rallyon closes."));
        // The line contains the current time, so the clock is held still; otherwise the minute
        // could change between making the caption and building the expected text.
        Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
        // The date is written in the short format of the system's locale, which differs between
        // machines. The expected text is therefore put together with the same locale call and not
        // written out. Two blanks follow the colon, and the line ends with " by " and nothing
        // after it.
        QCOMPARE(captionPrintedByLine(),
                 QStringLiteral("Printed:  ") + QLocale::system().toString(Clock::currentDateTime(), QLocale::ShortFormat)
                     + QStringLiteral(" by "));
        // cleanup does not release the clock, so this has to happen here for the tests that
        // follow.
        Clock::clearFixed();
    }

    void companySetUpCaptions()
    {
        // The privileges are written in lower case and without a full stop so that they can be
        // joined to a list with commas, as is done here. A privilege with a capital would look
        // wrong in the middle of such a list.
        const QStringList summary{captionPrivilegePrint(), captionPrivilegeSetupCompany()};
        QCOMPARE(summary.join(QStringLiteral(", ")), QStringLiteral("print, setup company"));
        QCOMPARE(captionCloseAddOnToReturn(), QStringLiteral("Close Portwarden when you are finished to return to Rallyon."));
        QCOMPARE(captionCloseDesignerToReturn(), QStringLiteral("Close Cardyne when you are finished to return to Rallyon."));
        // The caption ends with a colon and a blank, and the caller appends the file name. The
        // joined text is compared so that a lost blank at the end shows up.
        QCOMPARE(captionSourceFile() + QStringLiteral("backup.bak"), QStringLiteral("Source File: backup.bak"));
        // Under German the name of the add-on comes out unchanged, since it is a name and not a
        // word to translate.
        useLanguage(5);
        QCOMPARE(captionAccessControlAddOnName(), QStringLiteral("Portwarden"));
    }

    void dataDialogCaptions()
    {
        // Here -1 is a valid code with a text of its own, "No Format". The codes outside the table
        // are 8 and -2, which give an empty text, so a test for a negative code is not enough to
        // find an invalid one.
        QCOMPARE(captionColumnFormatName(-1), QStringLiteral("No Format"));
        QCOMPARE(captionColumnFormatName(8), QString());
        QCOMPARE(captionColumnFormatName(-2), QString());
        // In contrast to the column formats, -1 has no meaning for the text transformations. Both
        // ends of this table give an empty text.
        QCOMPARE(captionTextTransformationName(5), QString());
        QCOMPARE(captionTextTransformationName(-1), QString());
        QCOMPARE(captionImageFileFormatName(4), QString());
        // Two grids use the same heading through two procedures. Comparing the procedures with
        // each other keeps the headings equal without repeating the wording; the next line does
        // the same for the column that combines filters or sort orders.
        QCOMPARE(captionFieldNameColumn(), captionTabOrderFieldNameColumn());
        QCOMPARE(captionSortCombineColumn(), captionFilterCombineColumn());
        // The name is put in square brackets behind one blank. When it is empty, as in the next
        // check, the brackets and the blank go as well, and only the word Records remains.
        QCOMPARE(captionRecordsWithName(QStringLiteral("Guests")), QStringLiteral("Records [Guests]"));
        QCOMPARE(captionRecordsWithName(QString()), QStringLiteral("Records"));
        // The number stands first and the blanks around the slash belong to the text. Only the
        // number changes, so this is the wording for any page size the list offers.
        QCOMPARE(captionRecordsPerPage(25), QStringLiteral("25 / Page"));
        QCOMPARE(captionAutoNumberMarker(), QStringLiteral("(AutoNumber)"));
        useLanguage(5);
        // A heading that begins with "#" is an entry of the language file, not a comment.
        QCOMPARE(captionRecordNumberColumn(), QStringLiteral("Nr."));
    }

    void codeNameTables()
    {
        // The names of the comparisons 28 and 29 are signs and not words. They look the same in
        // each language, so a missing translation could not be seen in them.
        QCOMPARE(captionCompareMethodName(28), QStringLiteral("="));
        QCOMPARE(captionCompareMethodName(29), QStringLiteral("<>"));
        // Codes 6 and 11 lie inside the table and still have no name, next to the ends -1 and 30.
        // The numbering has gaps, so a list of choices has to leave out the empty names.
        for (int code : {-1, 6, 11, 30})
            QCOMPARE(captionCompareMethodName(code), QString());
        // The codes of actions are not those of tasks: 5 is Check Out here, while
        // captionTaskCompletedTitle treats 5 as a task without a title. The two kinds of numbers
        // must not be mixed.
        QCOMPARE(captionActionName(5, false), QStringLiteral("Check Out"));
        // Code 9 gives no name when the second argument is false, and code 10 gives none even when
        // it is true. procedures() passes true for the table rows, so the case with false is
        // covered only here.
        QCOMPARE(captionActionName(9, false), QString());
        QCOMPARE(captionActionName(10, true), QString());
        // The search from a name back to its code ignores upper and lower case, so "remove image"
        // finds code 1. An unknown name gives 0, which is also the code for no formula, so a
        // caller cannot tell the two apart by the result.
        QCOMPARE(findAutoUpdateFormulaCode(QStringLiteral("remove image")), 1);
        QCOMPARE(findAutoUpdateFormulaCode(QStringLiteral("Paint it blue")), 0);
        QCOMPARE(captionImagePositionName(7), QStringLiteral("Midle Right"));
        QCOMPARE(captionImagePositionName(11), QString());
        QCOMPARE(captionParityName(4), QStringLiteral("Mark"));
        QCOMPARE(captionCompanyDatabaseLocationLabel(2), QStringLiteral("Location"));
        QCOMPARE(captionCompanyDatabaseLocationLabel(7), QString());
        // The kind is shown with the file pattern it accepts. The extension is not part of the
        // row's text but fills a place called {extension}, which is why the marked run has to fill
        // the same place before it writes its keys.
        QCOMPARE(captionCompanyDatabaseKindName(0), QStringLiteral("Quendel Company File (*.wva)"));
        QCOMPARE(captionCompanyDatabaseKindName(2), QStringLiteral("Microsoft Access (*.mdb;*.accdb)"));
        // A kind that is no file has no pattern behind its name. The text is the name of the
        // connection method alone, in contrast to the two file kinds above.
        QCOMPARE(captionCompanyDatabaseKindName(6), QStringLiteral("OLE DB: Connection String"));
        QCOMPARE(captionEnterNewNameFor(QStringLiteral("Late")), QStringLiteral("Enter a new name for Late."));
        // The stored action names stay English whatever the language.
        useLanguage(5);
        QCOMPARE(captionActionName(4, false), QStringLiteral("Check In"));
    }

    // The rows cover three editions whose nouns differ, and three captions that use them in
    // different forms: as a heading, in the middle of a sentence and several times in a long text.
    // A place left unfilled, or filled in the wrong case, shows in at least one column.
    void groupCaptionsByEdition_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("properties");
        QTest::addColumn<QString>("autoCheckIn");
        QTest::addColumn<QString>("description");
        QTest::newRow("Rallyon") << 7 << "Attendee Group Properties" << "Automatically check in attendee after registration"
            << "Each attendee group represents a logical group of attendees and includes a badge design, attendee database, "
               "program and reporting options.";
        QTest::newRow("Vestiva") << 2 << "Visitor Group Properties" << "Automatically check in visitor after registration"
            << "Each visitor group represents a logical group of visitors and includes a badge design, visitor database, "
               "program and reporting options.";
        // In this edition the group, the design and the database are all called label, and
        // registration becomes "new entry". The long text therefore repeats one noun in places
        // where the other two editions use two.
        QTest::newRow("Stickora") << 1 << "Label Group Properties" << "Automatically check in label after new entry"
            << "Each label group represents a logical group of labels and includes a label design, label database, "
               "program and reporting options.";
    }
    void groupCaptionsByEdition()
    {
        QFETCH(int, product);
        QFETCH(QString, properties);
        QFETCH(QString, autoCheckIn);
        QFETCH(QString, description);
        modApp::getEditionFeatures()->initialize(product);
        QCOMPARE(captionEntityGroupProperties(), properties);
        QCOMPARE(captionAutoCheckInAfterEnrollment(), autoCheckIn);
        QCOMPARE(captionEntityGroupDescription(), description);
        // The expected words are built from the active noun, and the plural is again the noun with
        // an s. Only this part of the description is checked; it shows that the place is filled in
        // all three editions.
        QVERIFY(captionAutoGroupSelectionDescription().contains(getEntityName() + QStringLiteral("s from various groups")));
        // The tab's caption is the enrollment word with an ampersand in front, which makes its
        // first letter the shortcut. Building the expectation from the word keeps the two equal
        // for each edition.
        QCOMPARE(captionEnrollmentTab(), QLatin1Char('&') + captionEnrollmentWord());
    }

    void actionAndTrackingCaptions()
    {
        // The two numbers are put in their order, the position first. Two different values are
        // used, since equal ones would hide swapped places.
        QCOMPARE(captionRecordOfCount(4, 10), QStringLiteral("Record 4 of 10"));
        // These four procedures know only some of the actions, and a code without a form, field,
        // rule or merge button gives an empty text. The missing code is a different one each time:
        // 2, 2, 6 and 0.
        QCOMPARE(captionShowFormDuringTitle(2), QString());
        QCOMPARE(captionManualUpdateFieldsInstructions(2), QString());
        QCOMPARE(captionVerifyRulesTitle(6), QString());
        QCOMPARE(captionMatchingRecordsMergeButton(0), QString());
        QCOMPARE(captionNotificationEmailSettingsTitle(4), QStringLiteral("Registration Notification E-mail Settings"));
        // Two prompts share one text, and the procedures are compared with each other so that a
        // change to one alone is noticed.
        QCOMPARE(captionClickHereToAddMessage(), captionClickHereToAdd());
        // The title is made for a task and a flag, and returns a QVariant. Task 4 with true gives
        // "Check In Completed", while task 12 gives its own name with false; procedures() passes
        // true for code 3 alone.
        QCOMPARE(captionTaskCompletedTitle(4, true).toString(), QStringLiteral("Check In Completed"));
        QCOMPARE(captionTaskCompletedTitle(12, false).toString(), QStringLiteral("Mark Tardy Completed"));
        // The comparison is with a QVariant that holds an empty string. An invalid QVariant would
        // not be equal to it, so this fixes that task 5 gives a valid but empty title.
        QCOMPARE(captionTaskCompletedTitle(5, true), QVariant(QString()));
        // Only the marking tasks have a result text. Task 3 gives an empty one even though the
        // flag reports success, so the task is looked at before the flag.
        QCOMPARE(captionMarkStudentResult(3, true), QString());
        // The failure sentence is chosen by the task as well: 13 speaks of absent. In procedures()
        // this call corresponds to the table code 130, the task times ten plus the flag.
        QCOMPARE(captionMarkStudentResult(13, false), QStringLiteral("Unable to mark the student absent"));
        QCOMPARE(captionNDAPrintResult(false), QStringLiteral("X Unable to print the NDA at this time"));
        QCOMPARE(captionNDAPrintResult(true), QStringLiteral("- The NDA has been printed"));
        // The label of the button goes into the sentence as it is, with its capitals, so that the
        // reader finds the same words on the button.
        QCOMPARE(captionCompleteInformationBelowClickSubmit(QStringLiteral("Mark Unexcused")),
                 QStringLiteral("Complete the information below and click Mark Unexcused to submit."));
        QCOMPARE(captionCheckInAfterMarkingTardy(), QStringLiteral("Automatically check in attendee after marking tardy"));
    }

    void batchCaptions()
    {
        // Actions 16 and 17 share one text. The test compares the two calls and not the wording,
        // so it fails only if one of them gets a text of its own.
        QCOMPARE(captionImportRecordsForTask(17), captionImportRecordsForTask(16));
        // The button's label is passed with its arrows and appears unchanged. Action 17 ends the
        // sentence with "tardy", which shows that the verb is chosen for the action and split
        // around the records.
        QCOMPARE(captionClickToProcessRecords(17, QStringLiteral("Next >>")),
                 QStringLiteral("Click Next >> to mark the following records tardy."));
        for (int action : {6, 0, -1})
            QCOMPARE(captionConfirmRecordsForTask(action), QString());
        // Action 9 covers both directions, so the second argument has to say which one took place:
        // false gives "checked out", and true on the next line gives "checked in". The table rows
        // use this flag only for code 3.
        QCOMPARE(captionBatchSucceededIDs(9, false), QStringLiteral("The following IDs were successfully checked out:"));
        QCOMPARE(captionBatchFailedIDs(9, true), QStringLiteral("The following IDs could not be checked in:"));
        // The summary has three lines separated by \r\n, with no break after the last. A count of
        // 0 is still shown, so the number of lines does not change with the result.
        QCOMPARE(captionBatchSummary(5, 0), QStringLiteral("Summary\r\nSuccess: 5\r\nFailed: 0"));
        // The heading is joined from pieces: what could not be done, a dash, and the reason. With
        // false as the second argument the reason is that the selection failed for groups with
        // manual update fields.
        QCOMPARE(captionBatchSkippedIDs(3, false, true),
                 QStringLiteral("The following IDs could not be checked in - auto-group selection failed for groups using manual "
                                "update fields:"));
        // True as the second argument changes the reason: the selection was switched off because
        // the current group has such fields. Task 13 changes the first piece to "marked absent",
        // so both pieces differ from the heading above.
        QCOMPARE(captionBatchSkippedIDs(13, true, false),
                 QStringLiteral("The following IDs could not be marked absent - the current group uses manual update fields so "
                                "auto-group selection was disabled:"));
        // Task 5 has no first piece, and the text starts with the blank and the dash of the
        // reason. The pieces are joined without looking whether the first one is empty.
        QCOMPARE(captionBatchSkippedIDs(5, false, true), QStringLiteral(" - auto-group selection failed for groups using manual update fields:"));
        // A code without a scanner model gives an invalid QVariant here. An empty text would also
        // look blank on the screen, so the check asks for validity and not for the text.
        QVERIFY(!captionBatchScannerModel(2).isValid());
        // Without a reason the message ends after the advice to see the attendant. The next check
        // passes a reason, which follows after an empty line; an empty reason must not leave that
        // empty line behind.
        QCOMPARE(captionCheckInFailedDetails(QString()),
                 QStringLiteral("Sorry, your attempt to check in has failed.\r\n\r\nPlease see the attendant for additional help."));
        QCOMPARE(captionCheckOutFailedDetails(QStringLiteral("No rule grants access.")),
                 QStringLiteral("Sorry, your attempt to check out has failed.\r\n\r\nPlease see the attendant for additional "
                                "help.\r\n\r\nNo rule grants access."));
        // Two nouns meet here: the edition's card word in "scan badge" and the name of the ID
        // field, which the caller gives. With false as the second argument the sentence ends with
        // Next.
        QCOMPARE(captionScanOrEnterID(QStringLiteral("Badge ID"), false),
                 QStringLiteral("Please scan badge or enter the Badge ID and click Next."));
    }

    void lookupMessages()
    {
        // Several matches are reported first: with both flags true the text is about the multiple
        // matches and does not mention the host. The flag for the host is looked at only when
        // nothing was found.
        QCOMPARE(captionNoMatchMessage(true, true), QStringLiteral("Multiple matches found. Enter additional information and try again."));
        // With the second flag false the first one picks the noun: true speaks of a host record
        // and false, on the next line, of a borrower record.
        QCOMPARE(captionNoMatchMessage(true, false), QStringLiteral("No matching host record could be found. Please try again."));
        QCOMPARE(captionNoMatchMessage(false, false), QStringLiteral("No matching borrower record could be found. Please try again."));
        QCOMPARE(captionLookupNotConfigured(), QStringLiteral("Host lookup has not been configured for this group. To continue, click Next."));
        // Edition 0 imports records where the other edition looks up a host. The same arguments as
        // above now give a sentence about records in general, so the edition is asked before the
        // noun is chosen.
        modApp::getEditionFeatures()->initialize(0);
        QCOMPARE(captionNoMatchMessage(true, false), QStringLiteral("No matching records could be found. Please try again."));
        // This edition's sentence has two blanks before "To continue", while the one for edition 7
        // above has one. They are separate keys, and a language file has to match each with its
        // own spacing.
        QCOMPARE(captionLookupNotConfigured(),
                 QStringLiteral("Record Import has not been configured for this group.  To continue, click Next."));
        // The title of the step follows the edition in the same way. It is returned as a QVariant,
        // which is why it is turned into text before the comparison.
        QCOMPARE(captionLookupStepTitle().toString(), QStringLiteral("Import Record Data"));
    }

    void setupList()
    {
        // The first three arguments say which parts are already set up, and the last one whether
        // to name an administrator. When nothing is missing the list is empty, but the heading and
        // its line break are still returned, so the caller has to decide whether to show it.
        QCOMPARE(captionSetupIncomplete(true, true, true, false), QStringLiteral("Please complete the following:\r\n"));
        // The first and the third part are missing here, the group and the location. Each missing
        // part adds one line, indented by two blanks and a dash and closed with \r\n, in the order
        // of the arguments; the line about the administrator comes last and has no break behind
        // it.
        QCOMPARE(captionSetupIncomplete(false, true, false, true),
                 QStringLiteral("Please complete the following:\r\n  - Configure a Group in the Quendel Server Settings\r\n"
                                "  - Configure a Location in the Quendel Server Settings\r\nContact an Administrator for assistance."));
    }

    void registrationScreenCaptions()
    {
        // The printed and the failed result carry the same marks as the activation lines, a dash
        // or an X with a blank. The noun follows the edition and is in lower case inside the
        // sentence.
        QCOMPARE(captionCardPrintedResult(), QStringLiteral("- Your badge has been printed"));
        QCOMPARE(captionCardPrintFailedResult(), QStringLiteral("X Unable to print your badge at this time"));
        // The same noun appears with a capital here, because this caption is the label of a
        // command. The next one carries an ampersand for its shortcut letter.
        QCOMPARE(captionPrintCard(), QStringLiteral("Print Badge"));
        QCOMPARE(captionRunEnrollment(), QStringLiteral("&Run Registration"));
        // The singular is used for exactly 1. Zero takes the plural, as the next line shows, so a
        // test for a number greater than 1 would give the wrong form.
        QCOMPARE(captionAdditionalRulesViolated(1), QStringLiteral("And 1 additional rule violated."));
        QCOMPARE(captionAdditionalRulesViolated(0), QStringLiteral("And 0 additional rules violated."));
        QCOMPARE(captionAdditionalRulesViolated(7), QStringLiteral("And 7 additional rules violated."));
        QCOMPARE(captionRuleOutcome(3), QString());
        // With neither source allowed there is nothing to import from, and the text is empty. In
        // procedures() the two flags come from the bits 1 and 2 of the code, so this is the case
        // of code 0.
        QCOMPARE(captionImportRecordsFrom(false, false), QString());
        // Only the second flag is set, and the sentence speaks of a device's memory alone. The
        // first flag stands for the other source and would change the sentence, not add a second
        // one.
        QCOMPARE(captionLoadIDListDescription(false, true),
                 QStringLiteral("Use this option to load a list of IDs from a device's memory."));
        // The task's name is put at the end in its heading form, as captionTaskName gives it. The
        // result is a QVariant, so it is turned into text first.
        QCOMPARE(captionAutoPrintNDAAfterTask(3).toString(), QStringLiteral("Automatically print NDA after Check In"));
    }

    void captionsComeOutTranslated()
    {
        // From here on the real German of the fixtures answers. The marked run proves that the
        // captions reach the localiser; this test shows that the file is found, read and used with
        // ordinary words.
        useLanguage(langGerman);
        QCOMPARE(captionTaskName(1), QStringLiteral("Registrierung"));
        // The word is translated and the number is added to it, so the language file needs one
        // entry for the report fields and not one for each number.
        QCOMPARE(captionKeyFieldName(5), QStringLiteral("Berichtsfeld 1"));
        QCOMPARE(captionKeyFieldName(19), QStringLiteral("Unterschrift"));
        // The name passed in, "Front", is left in English because it is the user's own text. Only
        // the words around it come from the language file.
        QCOMPARE(captionLayersOf(QStringLiteral("Front")), QStringLiteral("Ebenen von Front"));
        QCOMPARE(captionCheckedIn(), QStringLiteral("Eingecheckt"));
    }

    // Records hold the English word, so a language change does not hide them.
    void recordStatusStaysFindableAcrossLanguages()
    {
        // The status is stored as a word followed by date and time. The word comes from
        // getCheckedInStatusWord and not from captionCheckedIn, whose text changes with the
        // language.
        const QString written = getCheckedInStatusWord() + QStringLiteral(" 2026-12-17 10:00");
        QCOMPARE(written, QStringLiteral("Checked In 2026-12-17 10:00"));
        useLanguage(langGerman);
        // Under German the word for storing is still English, while captionCheckedIn in the test
        // above gives "Eingecheckt". Code that writes a record must use this one, or the record
        // would depend on the language of the workstation.
        QCOMPARE(getCheckedInStatusWord(), QStringLiteral("Checked In"));
        QVERIFY(hasCheckedInStatus(written));
        // A record that does hold the German word is recognised too, and the lower-case spelling
        // shows that capitals do not matter. Here the word is tried while German is the running
        // language.
        QVERIFY(hasCheckedInStatus(QStringLiteral("eingecheckt 2026-12-16 09:00")));
        // The two statuses begin with the same word, "Checked", so a comparison that stopped after
        // it would take one for the other.
        QVERIFY(!hasCheckedOutStatus(written));
        // For display the stored English word is replaced by the translated one, and the date and
        // time behind it stay as they were written. The record itself is not changed, as the last
        // check shows by reading it in English again.
        QCOMPARE(captionArrivalDetails(written), QStringLiteral("Eingecheckt 2026-12-17 10:00"));
        useLanguage(langEnglish);
        QVERIFY(hasCheckedInStatus(written));
        QCOMPARE(captionArrivalDetails(written), written);
    }

    void designerFieldAndUpdateCaptions()
    {
        QCOMPARE(captionShowLiveData(), QStringLiteral("Show Live Data"));
        QCOMPARE(captionShowLayersWindow(), QStringLiteral("Show Layers Window"));
        QCOMPARE(captionDoubleSidedDocument(), QStringLiteral("Double Sided Document"));
        QCOMPARE(captionCopyForLayerName(), QStringLiteral("Copy"));
        QCOMPARE(captionHairline(), QStringLiteral("Hairline"));
        QCOMPARE(captionUpdateButton(), QStringLiteral("Update"));
        QCOMPARE(captionStartValueGreaterThanMaximum(), QStringLiteral("Start value is greater than the maximum value"));
        QCOMPARE(captionStartValueLessThanMinimum(), QStringLiteral("Start value is less than the minimum value"));
        QCOMPARE(captionUpdateFormula(), QStringLiteral("Update Formula"));
        QCOMPARE(captionValueType(), QStringLiteral("Value Type"));
        // The title depends on the event after which the record is updated. Codes 0, 1, 2, 4 and 5
        // have a title; 3 has none, which the checks below treat separately.
        QCOMPARE(captionAutoUpdatesTitle(0), QStringLiteral("Update Record After Check In"));
        QCOMPARE(captionAutoUpdatesTitle(1), QStringLiteral("Update Record After Check Out"));
        QCOMPARE(captionAutoUpdatesTitle(2), QStringLiteral("Update Record After Print"));
        QCOMPARE(captionAutoUpdatesTitle(4), QStringLiteral("Update Record After Marking Tardy"));
        // For the code without a title the empty key still goes to the localiser. What it answers
        // for an empty key is not assumed here, so the expected value is asked from it in the same
        // way. The description on the next line is simply empty.
        QCOMPARE(captionAutoUpdatesTitle(3), modL10::translate(QString()));
        QCOMPARE(captionAutoUpdatesDescription(3), QString());
        // The whole description is compared once, for the print event. For the other codes only
        // the beginning or the end is checked, where their wording differs.
        QCOMPARE(captionAutoUpdatesDescription(2),
                 QStringLiteral("Record fields can be automatically updated upon completion of print. Use the grid to "
                                "specify a list of fields to update along with the update formula and value. For each "
                                "update, select the records to which the update will apply and the days, hours and "
                                "locations."));
        // The ending is written with a hyphen for code 4 and without one for code 5 below. The two
        // are separate texts, so a language file has to follow each spelling exactly.
        QVERIFY(captionAutoUpdatesDescription(4).endsWith(QStringLiteral("to which each auto-update applies.")));
        // Code 5 uses the edition's word for enrollment in both the title and the first sentence.
        // The edition is set here and changed once more below, so that two different words are
        // seen for one code.
        modApp::getEditionFeatures()->initialize(pcVestiva);
        QCOMPARE(captionAutoUpdatesTitle(5), QStringLiteral("Update Record After Registration"));
        QVERIFY(captionAutoUpdatesDescription(5).startsWith(
            QStringLiteral("Record fields can be automatically updated once the Registration task has completed.")));
        QVERIFY(captionAutoUpdatesDescription(5).endsWith(QStringLiteral("to which each auto update applies.")));
        modApp::getEditionFeatures()->initialize(pcCardyne);
        QCOMPARE(captionAutoUpdatesTitle(5), QStringLiteral("Update Record After Enrollment"));
        // As with the copied card source, the name for a copied layer stays English under German.
        useLanguage(langGerman);
        QCOMPARE(captionCopyForLayerName(), QStringLiteral("Copy"));
    }
};

// Qt Test's macro supplies main() and runs the slots of the class. Because the class is declared
// in this source file and not in a header, the moc output is included behind it; without that line
// the signals and slots data would be missing when linking.
QTEST_MAIN(tst_captions)
#include "tst_captions.moc"
