#pragma once

#include "text/CaptionTable.h"

#include <QString>
#include <QVariant>

// Captions that code puts on screen, each already in the chosen language. A code table gives
// the empty text for a code it does not name. Captions that speak of the people or items that
// the product tracks, of the printed document or of adding a new person are looked up with the
// running edition's nouns in their English key, so each edition has keys of its own.
namespace modProductCaption {

// Every caption of the module as data.
const CaptionTable& catalogue();

// Edition nouns, lower case and untranslated: they are pieces of English keys.
QString getEntityName();
QVariant getEntityNamePlural();
QString getCardName();
QString getCardNamePlural();
QString getEnrollmentName();
// The text unchanged when the stored language is German, else in lower case.
QString applyNounCase(const QString& text);
// The English key with the nouns put in for the marks "{entity}", "{Entity}", "{entities}",
// "{Entities}", "{card}", "{Card}", "{cards}", "{Cards}", "{enrollment}" and "{Enrollment}".
QString fillEditionNouns(const QString& text);

// The names the earlier callers know the nouns by.
inline QString captionCardNoun() { return getCardName(); }
inline QString getEnrollmentNoun() { return getEnrollmentName(); }
inline QString lowerCaseUnlessGerman(const QString& text) { return applyNounCase(text); }

// Edition nouns and shared captions.
QString captionEntityGroup();
// The thinnest line width, shown in place of a width of 0.
QString captionHairline();
QString captionEntityGroups();
QString captionQuendelServer();
QString captionLocationsPage();
QString captionTrue();
QString captionFalse();
QString captionNoneInBrackets();
QString captionAcsActionFailed();
QString captionUnableToActivateCard();
QString captionAcsRecordNotUpdated();
QString captionUnableToDeactivateCard();
QString captionCardNotAvailable();
QString captionCardAlreadyAssigned();
QString captionAcsVerifyData();
QString captionCardIdFieldNotConfigured();
// The names the access-control failure box uses for its captions.
inline QString captionAcsVisitorNotUpdated() { return captionAcsRecordNotUpdated(); }
inline QString captionCardNotInAcs() { return captionCardNotAvailable(); }
inline QString captionCardAssignedToAnotherVisitor() { return captionCardAlreadyAssigned(); }
inline QString captionVerifyAcsData() { return captionAcsVerifyData(); }

// Badge activation and the end of a registration.
QString captionActivateCard();
QString captionCardActivated();
QString captionDeactivateCard();
QString captionActivate();
QString captionDeactivate();
// The field's and the button's names in their places.
QString captionActivateCardInstructions(bool activate, const QString& fieldName, const QString& buttonName);
// Result lines: "- " before success, "X " before failure.
QString captionCardHasBeenActivated();
QString captionCardHasNotBeenActivated();
QString captionEnrollmentResultTitle(bool success);
QString captionEnrollmentResultDetails(bool success, bool canPrint, bool recordAccessible);

// Capture save options (0 photo, 1 signature, 2 fingerprint; choice 0 database field, 1 file,
// 2 not saved), image transfer (0 import, 1 export, 2 image paths), chip encoding and ID scanners
// (0 card-scanner family, 1 serial 2D barcode and stripe reader, 2 passport reader).
QString captionCaptureOptionsTitle(int captureType);
QString captionCaptureSaveDescription(int captureType);
QString captionCaptureSaveChoice(int choice, const QString& itemName);
QString captionImageTransferTitle(int mode);
QString captionImageTransferInstructions(int mode);
QString captionExport();
QString captionImport();
QString captionEncodingChip();
QString captionEncodingChipWait();
QString captionIDScannerKind(int kind);
QString captionIDScanInstructions(int kind);
QString captionIDFormatNotRecognized();
QString captionScannedDataError();

// Designer: wizard steps, property dialog titles, the layers window and printability.
QString captionGettingStarted();
QString captionDocumentType();
QString captionCardStock();
QString captionLabelStock();
QString captionIDCardFormat();
QString captionLabelFormat();
QString captionSingleOrDoubleSided();
QString captionDatabaseOption();
QString captionSelectDatabaseTable();
QString captionCreateNewAccessDatabase();
QString captionAddTextColumns();
QString captionAddImageColumns();
QString captionSelectTextColumns();
QString captionSelectImageColumns();
QString captionDatabaseSettings();
QString captionSelectOptions();
QString captionDocumentBackground();
QString captionSetDocumentBackground();
QString captionPasswordProtection();
QString captionProtectFileWithPassword();
QString captionFinished();
QString captionClickFinishToEndWizard();
QString captionImageProperties();
QString captionLayerVisibleColumn();
QString captionLayerColumn();
QString captionPreview();
QString captionPrintColumn();
QString captionObjectColumn();
QString captionLayerWord();
QString captionObjectWord();
// "Welcome to" and the product label.
QString captionWelcomeToProduct();
// The printability options with the kind word ("layer", "object") in place.
QString captionAlwaysPrintThis(const QString& kind);
QString captionDoNotPrintThis(const QString& kind);
QString captionPrintThisBasedOn(const QString& kind);
// The title, then ": " and the symbology name.
QString captionBarcodeProperties(const QString& symbology);
QString captionBarcode2dProperties(const QString& symbology);
// "Print Condition" with the suffix appended as it is.
QString captionPrintCondition(const QString& suffix);

// Welcome wizard of the designer.
QString captionWelcomeTitle();
QString captionNewDocument();
QString captionCreateBlankDocument();
QString captionNewDocumentWizard();
QString captionWizardWindowTitle();
QString captionSelectOptionToBegin();
QString captionGuidedSetupAdvice();
QString captionSelectDocumentType();
QString captionSelectCardStockType();
QString captionSelectLabelStockType();
QString captionSelectDocumentStock();
QString captionSelectCardOrBadgeStock();
QString captionSelectLabelStock();
QString captionSelectNumberOfSides();
QString captionDatabaseOptionDescription();
QString captionSelectSampleTable();
QString captionClickNewToCreateDatabase();
QString captionAddTextColumnsDescription();
QString captionAddImageColumnsDescription();
QString captionSelectTextColumnsDescription();
QString captionSelectImageColumnsDescription();
QString captionConfigureDatabaseConnection();
QString captionSelectTableOptions();
QString captionUnknownDatabaseError();

// Layers, spacing and field windows.
QString captionLayersOf(const QString& designName);
QString captionNoObjectsInLayer(const QString& layerName);
QString captionHorizontalSpacing();
QString captionVerticalSpacing();
QString captionAddFieldTo(const QString& tableName);
QString captionNoFieldsPresent(bool imageFieldsOnly);
QString captionDocumentDoesNotContainAny();

// Record search and find.
QString captionAllFields();
QString captionMatchAnyPartOfField();
QString captionMatchWholeField();
QString captionMatchStartOfField();
QString captionMatchEndOfField();
QString captionSortSetup();
QString captionFind();
QString captionSearchingRecords();
QString captionMatchesFound(int count);

// Software update.
QString captionSearchingForUpdates();
QString captionUnableToConnectToServer();
QString captionLatestVersionInstalled();
QString captionSoftwareUpdateAvailable(const QString& availableVersion);

// Tasks, key fields and record status.
QString captionTaskName(int taskCode);
QString captionKeyFieldName(int keyFieldCode);
QString captionInformationFieldName(int fieldNumber);
QString captionReportFieldName(int fieldNumber);
QString captionCheckedIn();
QString captionCheckedOut();
QString captionDaysOptionName(int daysOption);

// The record-status words are data: records hold the English word, so that a record stays
// findable whichever language wrote or reads it; screens show it translated.
QString getCheckedInStatusWord();
QString getCheckedOutStatusWord();
// True when the arrival-details text holds the status word, in English or in the current
// language (records of older versions hold the translated word), ignoring case.
bool hasCheckedInStatus(const QString& arrivalDetails);
bool hasCheckedOutStatus(const QString& arrivalDetails);
// The arrival-details text as shown: a leading English status word in the current language.
QString captionArrivalDetails(const QString& arrivalDetails);

// Code-name tables of settings lists.
QString captionAccessControlSystemName(int systemType);
QString captionAutoUpdateFormulaName(int formulaCode, bool noDefaultValueCaption = false);
QVariant captionBatchCollectorModelName(int code);
QString captionImageFileTypeName(int imageFileType);
QString captionBinaryFieldFormatName(int code);
QString captionImageQualityName(int jpegQuality);
QVariant captionJpegQualityName(int jpegQuality);
QString captionBooleanFormatName(int formatCode);
QString captionBooleanStyleName(int formatCode);
QString captionCropBoxSize(int code);
QString captionCropBoxSizeName(int code);
QString captionFaceDetectAccuracy(int code);
QString captionDetectionAccuracyName(int code);
QString captionWidthToHeightRatio(int code);
QString captionParameterTypeName(int code);
QString captionParityName(int code);
QVariant captionWorkstationPrinterName(int slot);
QVariant captionPrinterSelectionName(int slot);
QString captionDateRangeOption(int code);
QString captionDesignPreview();
QString captionUnableToConnect();
QString captionUpdateAvailable(const QString& latestVersion);

// Records, fields and the field-mapping grid.
QString captionYes();
QString captionNo();
QString captionUnsupportedDataType();
QString captionAdd();
QString captionModify();
QString captionField();
QString captionMappedTo();
QString captionImportDatabaseFields();
QString captionFilters();
QString captionAddFilter();
QString captionEditFilter();
QString captionDeleteFilter();

// Record-selection dialog.
QString captionSelectFromMatchingRecords();
QString captionImportRecordsFromAnotherDatabase();
QString captionSelect();
QString captionUnableConnectDatabase();
QString captionNoFieldsMapped();
QString captionClickDatabaseSettings();

// Tables of a data source by table-type code: 0 table, 1 view, 2 query, 3 custom join.
QString captionTableTypePlural(int tableType);
QString captionTableTypeName(int tableType);
QString captionTableTypeLabel(int tableType);

// Images.
QString captionFileMissing(const QString& filePath);
QString captionSelectFolderPath();
QString captionBuildListFromFieldInstructions();
QString captionCopyDataFrom();

// Print progress and preview windows.
QString captionPreviewProgress();
QString captionPrintProgress();
QString captionSynchronizingPrinter();
QString captionSynchronizing();
QString captionSynchronized();
QString captionPrintProgressPage(int pageNumber, int pageCount);
QString captionPrintProgressLabel(int labelNumber, int labelCount);
QString captionPrintPreviewTitle(const QString& documentCaption);

// Print dialog and printer settings. Printer types: any code without a name is a Windows printer.
QString captionPrint();
QString captionPrinterLabel();
QString captionPrinterTypeLine(int printerType);
QString captionLocationLabel();
QString captionPrinterTypeName(int printerType);
QVariant captionCropMarksName(int code);
QVariant captionPrintModeName(int code);
QString captionSpoolEntireBatch();
QString captionSpoolEachPage();

// Label-product dialog and page settings.
QString captionAddTemplate();
QString captionAddProductButton();
QString captionEditItem(const QString& name);
QString captionUpdateProductButton();
QString captionDuplicateItem(const QString& name);
QString captionDuplicateProductButton();
QString captionCustomizeItem(const QString& name);
QString captionCustomizeProductButton();
QString captionStockSize(const QString& productName);

// ID-document scanner fields and models.
QString captionScannerFieldName(int fieldCode);
QString captionScannerModelName(int modelCode);

// Administration screens, alerts and software update.
QString captionAddUserAccount();
QString captionEditUserAccount();
QString captionFullNameColumn();
QString captionUserNameColumn();
QString captionGroupColumn();
QString captionUserGroups();
QString captionAddUserGroup();
QString captionEditUserGroup();
QString captionDeleteUserGroup();
QString captionLocations();
QString captionAddLocationTip();
QString captionEditLocation();
QString captionDeleteLocation();
QString captionAddLocation();
QString captionAllLocations();
// "All " and the edition's plural noun: the records an action rule without a condition covers.
QString captionAllEntities();
QString captionNewEllipsis();
QString captionEditEllipsis();
QString captionDeleteButton();
QString captionAddCustomLog();
QString captionEditCustomLog();
QString captionDeleteCustomLog();
QString captionLastUpdated();
QString captionDateRange();
QString captionLocation();
QString captionMessage();
QString captionAccessDenied();
QString captionAllMessagesMustBeAcknowledged();
QString captionEditLocationWithName(const QString& locationName);
QString captionLogListHeading(int displayMode);
QString captionLogSetupTitle(bool evacuation);
QString captionServerKeySourceName(int sourceCode);

// Task screens: navigation, registration form, devices, setup page and kiosk.
QString captionNextButton();
QString captionNext();
QString captionBackButton();
QString captionFinishButton();
QString captionDoneButton();
QString captionOkButton();
QString captionMainMenu();
QString captionSeeSignaturePad();
QString captionPotentialWatchListMatch();
QString captionWatchListAddModuleNot();
QString captionWatchListCheckFailed();
QString captionWatchListMatchSubject();
QString captionAskUser();
QString captionNotAvailable();
QString captionAutoDetect();
QString captionClickToSearchForDevices();
QString captionWorkstationOptionsAndDevices();
QString captionLogOptions();
QString captionEmailNotifications();
QString captionUserAccountsSetting();
QString captionKioskModeDescription();
QString captionEnrollmentFormTitle();
QString captionCompleteFormInstructions(bool lastStep);
QString captionTakePhotoInstructions(bool lastStep);
// Codes: 1 last step, 2 touch screen.
QString captionSignatureInstructions(bool lastStep, bool touchScreen);
QString captionFingerprintInstructions(bool lastStep);
// Settings-page type: 0 the whole setup task, else the task code whose settings the page shows.
QString captionServerSettingsTitle(int pageType);
QString captionServerSettingsDescription(int pageType);
// The database type of the company address; a single database file (0, 2) is the internal server.
QString captionConnectedTo(int databaseType, const QString& location);
QString captionWorkstationSettingsDescription(int pageType);

// Event-log and attendance columns, log-definition choices
// Event-log display columns; key-field columns take the key-field captions.
QString captionLogColumnName(int columnCode);
QString captionAttendanceColumnName(int columnCode);
QString captionLocationScopeName(int scopeCode);
QString captionGroupScopeName(int scopeCode);
QString captionUserScopeName(int scopeCode);
QString captionDisplayColumnsOptionName(int option);
QString captionActionsOptionName(int option);
QString captionDateRangeName(int dateRangeCode);
QString captionNone();
QString captionCurrentlyCheckedIn();
QString captionCurrentlyCheckedOut();

// Printed reports, charts and log views.
QString captionShowHorizontalLines();
QString captionShowVerticalLines();
QString captionShowBoth();
QString captionUseDataForAllRemainingPrints();
QString captionTotalHoursWorked();
QString captionCalculateTotals();
QString captionThereNoLogEntriesPresent();
QString captionThereNoDataDisplayed();
QString captionNoOneCheckedIn();
QString captionConfidentialReportTitle();
QString captionPrintedByLine();
QString captionPageOfPages(int pageNumber, int pageCount);
QString captionAttendanceReportTitle(const QString& personName);
QString captionLogNotFound(const QString& logName);
QString captionLogCleanupNote();
QString captionChartCheckInsByDate();
QString captionChartCheckInsByHour();
QString captionChartCheckOutsByDate();
QString captionChartCheckOutsByHour();
QString captionChartFailedCheckIns();
QString captionChartFailedCheckInsByHour();
QString captionChartFailedCheckOuts();
QString captionChartFailedCheckOutsByHour();
QString captionStackedBarChart();
QString captionLineChart();
QString captionBarChart();

// Company set-up, role summaries, file dialogs, companion programs, restore and profiles.
QString captionOpenCompany();
QString captionOpenGroup();
QString captionSaveGroupAs();
QString captionGroupFiles();
QString captionNewGroup();
QString captionOpenRecordLayout();
QString captionSaveRecordLayoutAs();
QString captionRecordFormFiles();
QString captionRecordForm();
QString captionSelectEncoder();
QString captionExeFiles();
QString captionConfigureAccessControl();
QString captionEditingDesign();
QString captionLoginToLoadCompany();
QString captionSelectSqlServerDataFolder();
QString captionSelectSqlServerBackupFile();
QString captionSourceFile();
QString captionRestoreDirections();
QString captionAccessControlAddOnName();
QString captionCloseAddOnToReturn();
QString captionCloseDesignerToReturn();
QString captionServerAddressExamples();
QString captionEnterNewDescriptionFor(const QString& profileName);
QString captionEnterNewNameFor(const QString& currentName);

// Company set-up pages and role summaries.
QString captionLogsAndReports();
QString captionSecurityPolicy();
QString captionUserAccounts();
QString captionSecurityPolicyNote();
QString captionUserAccountsNote();
QString captionPrivilegeAddRecords();
QString captionPrivilegeModifyRecords();
QString captionPrivilegeDeleteRecords();
QString captionPrivilegeDesign();
QString captionPrivilegePrint();
QString captionPrivilegeViewReports();
QString captionPrivilegeManageLogs();
QString captionPrivilegeManageAttendance();
QString captionPrivilegeSetupCompany();
QString captionPrivilegeConfigureLocalSettings();
QString captionEnterNewDescription();
QString captionEnterNewProfileName();

// Data dialogs: column formats, text transformations, image formats, grid headings and keywords.
QString captionColumnFormatName(int formatCode);
QString captionTextTransformationName(int transformationCode);
QString captionImageFileFormatName(int formatCode);
QString captionTabIndexColumn();
QString captionTabOrderFieldNameColumn();
QString captionDisplayNameColumn();
QString captionTabOrderVisibleColumn();
QString captionFieldNameColumn();
QString captionFieldToUpdateColumn();
QString captionBeginColumn();
QString captionLeftValue();
QString captionConditionColumn();
QString captionRightValue();
QString captionEndColumn();
QString captionFilterCombineColumn();
QString captionSortOnFieldColumn();
QString captionSortingOrderColumn();
QString captionSortCombineColumn();
QString captionEndKeyword();
QString captionAndKeyword();

// Record navigation, views, record lists and the print selection.
QString captionFirstRecordTip();
QString captionPreviousRecordTip();
QString captionCurrentRecordTip();
QString captionNextRecordTip();
QString captionLastRecordTip();
QString captionFirstPageTip();
QString captionPreviousPageTip();
QString captionCurrentPageTip();
QString captionNextPageTip();
QString captionLastPageTip();
QString captionFirstRecordMenu();
QString captionPreviousRecordMenu();
QString captionNextRecordMenu();
QString captionLastRecordMenu();
QString captionFirstPageMenu();
QString captionPreviousPageMenu();
QString captionNextPageMenu();
QString captionLastPageMenu();
QString captionOf();
QString captionSingleRecordView();
QString captionSpreadsheetView();
QString captionRecordNumberColumn();
QString captionShowFrontSide();
QString captionShowBackSide();
QString captionFiltered();
QString captionNoRecordsSelectedForPrinting();
QString captionWarningDocumentContainsGraphicsOnly();
QString captionClickHereAutoFixProblem();
QString captionInvalidFile();
QString captionInvalidFileExtension();
QString captionRecordsPerPage(int recordCount);
QString captionRecordsWithName(const QString& name);
// The same in every language: record screens show it in place of a value.
QString captionAutoNumberMarker();

// Code-name tables of the data model and filter-editor captions.
QString captionValue();
// The formula whose shown name equals the text, ignoring case; 0 when none does.
int findAutoUpdateFormulaCode(const QString& formulaName);
QString captionValueTypeName(int valueType);
// Operator symbols are shown as they are; words are translated.
QString captionCompareMethodName(int compareMethod);
QString captionImagePositionName(int positionCode);
// Connection kinds of the company database; the file kinds are named by the data-source kinds.
QString captionCompanyDatabaseKindName(int connectionKind);
QString captionCompanyDatabaseLocationLabel(int connectionKind);
// Log actions: translated when localise is set; the English name as it is for the stored definitions.
QString captionActionName(int actionCode, bool localise = true);
QString captionResultName(int resultCode);
QString captionUseQueryBuilder();
QString captionUseSQLExpression();
QString captionEnterNewFilterName();

// Group and edition-noun captions: each edition looks up keys of its own.
QString captionEntityFormat();
QString captionEntityCategory();
QString captionEntityWidth();
QString captionEntityHeight();
QString captionEntityAcross();
QString captionEntityDown();
QString captionCardSize();
QString captionCardDesign();
QString captionCardWord();
QString captionEditEntityDesign();
QString captionCardPrinting();
QString captionAutoPrintCardInBackground();
QString captionEntityDatabase();
// Host-lookup settings dialog.
QString captionHostNoun();
// The host database's name: "Host Records".
QString captionEntityRecords();
QString captionHostInformationInstructions();
QString captionSearchableHostFields();
QString captionSearchableHostFieldsInstructions();
QString captionAdditionalHostFields();
QString captionAdditionalHostFieldsInstructions();
QString captionEntityDatabaseFrame();
QString captionEntityGroupPropertiesTitle();
QString captionEntityGroupProperties();
QString captionAddEntityGroup();
QString captionEditEntityGroup();
QString captionDeleteEntityGroup();
QString captionSelectEntityGroup();
QString captionConfigureEntityDatabase();
QString captionEnrollmentWord();
QString captionEnrollmentTab();
QString captionEnrollmentSteps();
QString captionEnrollmentStepsDescription();
QString captionAllowEnrollment();
QString captionTaskNeedsGroupSettings();
QString captionAutoCheckInAfterEnrollment();
QString captionRecordIdentifierDescription();
QString captionAutoGroupSelectionDescription();
QString captionRecordLookupFieldsDescription();
QString captionEntityGroupDescription();
QString captionLocationDescription();

// Action rules, on-screen messages, notifications, manual update forms, print-rule checks and matching records.
QString captionRuleName();
QString captionClickHereToAddRule();
QString captionEnterRuleNameHere();
// Rule actions: 3 printing, 4 check-in, 5 check-out.
QString captionVerifyRulesTitle(int ruleAction);
QString captionActionRulesInstructions(int ruleAction);
QString captionSelectAllowedLocations();
QString captionAllowActionForFilteredRecords();
QString captionMessageTitle();
QString captionMessageText();
QString captionClickHereToAddMessage();
QString captionEnterTitleHere();
// Message kinds: 4 check-in, 5 check-out, 6 tardy marking.
QString captionShowMessagesTitle(int messageKind);
QString captionShowMessagesInstructions(int messageKind);
QString captionClickHereToAdd();
QString captionEnterNameHere();
// Notification kinds: 0 check-in, 1 check-out, 2 absent, 3 tardy, 4 enrolment.
QString captionNotificationEmailSettingsTitle(int notificationKind);
QString captionSendEmailWhenConditionsMet();
// The dialog's instructions for a notification kind, for a calendar reminder or a notification.
QString captionNotificationInstructions(int notificationKind, bool calendarReminder);
QString captionLimitActionDescription();
// The edition's plural noun, capitalised, followed by ":".
QString captionEntityPluralLabel();
// Manual update kinds: 0 check-in, 1 check-out, 3 tardy marking.
QString captionShowFormDuringTitle(int updateKind);
QString captionManualUpdateFieldsInstructions(int updateKind);
QString captionRecordOfCount(int recordNumber, int recordCount);
QString captionCompleted();
QString captionRecordNumber();
QString captionViolatedRules();
// Match styles: 0 watch list, 1 duplicate record.
QString captionMatchingRecordsTitle(int matchStyle);
QString captionMatchingRecordsHeading(int matchStyle);
QString captionMatchingRecordsInstructions(int matchStyle);
QString captionMatchingRecordsAllowButton(int matchStyle);
QString captionMatchingRecordsDenyButton(int matchStyle);
QString captionMatchingRecordsMergeButton(int matchStyle);

// Check-in, check-out, tardy and absent marking. The tardy task speaks of a student in every edition.
QString captionCompleteInformationBelowClickSubmit(const QString& buttonCaption);
QString captionProcessingRequest();
// Tasks 3, 4 and 9 by the flag, 12 and 13 their own; any other task the empty key.
QVariant captionTaskCompletedTitle(int taskCode, bool checkIn);
QString captionMarkUnexcused();
QString captionMarkExcused();
QString captionMarkAbsent();
QString captionMarkTardyResultTitle(bool succeeded);
QString captionMarkTardyResultMessage(bool succeeded);
QString captionMarkAbsentResultTitle(bool succeeded);
QString captionMarkAbsentResultMessage(bool succeeded);
// Codes: the task code and 1 when it succeeded (121, 120, 131, 130); any other task the empty key.
QString captionMarkStudentResult(int taskCode, bool succeeded);
QString captionTardySlipPrintResult(bool printed);
QString captionPrintTardySlip();
// "- " before the printed line, "X " before the failure; the marks are no part of the key.
QString captionNDAPrintResult(bool printed);
QString captionCheckInAfterMarkingTardy();

// Batch tracking, results of check-in and check-out, lookups and the set-up list.
QString captionTheResultsAreShownBelow();
QString captionNoIDsRetrieved();
QString captionSelectFile();
QString captionOptions();
QString captionNotArrived();
QString captionCheckInSuccessful();
QString captionCheckedInSuccessfully();
QString captionCheckInFailed();
QString captionCheckOutSuccessful();
QString captionCheckedOutSuccessfully();
QString captionCheckOutFailed();
// The record list's pages by the record selector wizard's step (3 has no caption).
QString captionSelectRecords(int step);
QString captionSelectRecordsToView(int step);
QString captionPrintRecords(int step);
QString captionPrintRecordsInstructions(int step);
// Batch pages by log action: 4 check in, 5 check out, 15 absent, 16 and 17 tardy.
QString captionImportRecordsForTask(int actionCode);
QString captionSelectIDFileForTask(int actionCode);
QString captionConfirmRecordsForTask(int actionCode);
QString captionClickToProcessRecords(int actionCode, const QString& buttonName);
QString captionFoundRecords(int count);
QString captionBatchSummary(int successCount, int failureCount);
// Tasks 3, 4 and 9 by the check-in flag (codes 3 and 4), 12 and 13 their own; any other the empty key.
QString captionBatchSucceededIDs(int taskCode, bool checkIn);
QString captionBatchFailedIDs(int taskCode, bool checkIn);
QString captionBatchSkippedIDs(int taskCode, bool groupUsesManualUpdateFields, bool checkIn);
QVariant captionBatchScannerModel(int code);
QString captionNoMatchMessage(bool hostLookup, bool multipleMatches);
QString captionRequiredIDFieldBlank(const QString& idFieldName);
QString captionCheckInFailedDetails(const QString& reason);
QString captionCheckOutFailedDetails(const QString& reason);
QString captionScanOrEnterID(const QString& idColumnCaption, bool withRecordSearch);
// The lines of the missing set-up steps, in the order group, location, workstation group.
QString captionSetupIncomplete(bool hasGroups, bool workstationHasGroup, bool hasLocation, bool needsAdministrator);

// Registration and check-in screens, rules of check-in and check-out, agreements and batch loading
// Result lines: "- " before a success, "X " before a failure; the marks are no part of the key.
QString captionCheckedInResult();
QString captionCheckInUnavailableResult();
QString captionCardPrintedResult();
QString captionCardPrintFailedResult();
QString captionPrintCard();
QString captionRunEnrollment();
QString captionPrintRuleViolation();
// The lookup step: record-import wording for product code 0, host-lookup wording for any other.
QString captionLocateRecordInstructions();
QString captionLookupNotConfigured();
QString captionLookupConnectionFailed();
QVariant captionLookupStepTitle();
QString captionLookupFieldsNotSelected();
QString captionAlertRiskHeader();
QString captionAlertNameHeader();
QString captionAlertDescriptionHeader();
QString captionRuleOutcome(int actionCode);
QVariant captionRuleViolated();
QString captionAdditionalRulesViolated(qint16 count);
QVariant captionNoRuleGrantsAccess();
// Heads the line that names a rule whose evaluation failed (the action is refused).
QString captionRuleNotEvaluated();
QString captionNonDisclosureAgreement();
QString captionNDAInstructions();
QVariant captionAutoPrintNDAAfterTask(int taskCode);
QString captionBatchRecordIDsDescription(bool scannerAllowed);
// Codes: 1 from a file, 2 from a device; neither gives the empty text.
QString captionImportRecordsFrom(bool fromFile, bool fromDevice);
QString captionLoadIDListDescription(bool fromFile, bool fromDevice);

// Barcode dialog: the note of a symbology code (empty text outside 0 to 20) and the check
// digit's caption while the data holds fields.
QString captionSymbologyNote(int symbologyCode);
QString captionCannotBeCalculated();
// Add-fields dialog: descriptions of field categories and data types; the date's takes an example date.
QString captionFieldCategoryText();
QString captionFieldCategoryNumber();
QString captionFieldCategoryAutoNumber();
QString captionFieldCategoryBoolean();
QString captionFieldCategoryDateTime();
QString captionFieldCategoryImageData();
QString captionFieldCategoryImagePath();
QString captionFieldCategoryBinaryData();
QString captionFieldCategoryBarcode();
QString captionFieldCategoryNotSupported(const QString& category);
QString captionAdoTypeChar();
QString captionAdoTypeVarChar();
QString captionAdoTypeLongVarChar();
QString captionAdoTypeWChar();
QString captionAdoTypeVarWChar();
QString captionAdoTypeLongVarWChar();
QString captionAdoTypeBSTR();
QString captionAdoTypeGUID();
QString captionAdoTypeIDispatch();
QString captionAdoTypeBoolean();
QString captionAdoTypeCurrency();
QString captionAdoTypeDecimal();
QString captionAdoTypeDouble();
QString captionAdoTypeInteger();
QString captionAdoTypeNumeric();
QString captionAdoTypeVarNumeric();
QString captionAdoTypeSingle();
QString captionAdoTypeSmallInt();
QString captionAdoTypeTinyInt();
QString captionAdoTypeUnsignedBigInt();
QString captionAdoTypeUnsignedInt();
QString captionAdoTypeUnsignedSmallInt();
QString captionAdoTypeUnsignedTinyInt();
QString captionAdoTypeDate(const QString& exampleDate);
QString captionAdoTypeDBDate();
QString captionAdoTypeDBTime();
QString captionAdoTypeDBTimeStamp();
QString captionAdoTypeFileTime();
QString captionAdoTypeBigInt();
QString captionAdoTypeBinary();
QString captionAdoTypeVarBinary();
QString captionAdoTypeLongVarBinary();
QString captionAdoTypeNotSupported(const QString& typeName);

} // namespace modProductCaption
