#pragma once

#include "base/infLaunchers.h"

#include <memory>

class clsWDORecordView;
class infScanner;
class clsPageSettings;

// One launcher per dialog: it initialises the dialog, shows it modally and returns its result.
// The windows behind the launchers are installed once, by the user-interface target or a test.
namespace modDialogs {

void setLaunchers(std::shared_ptr<infLaunchers> launchers);
// The installed launchers, or neutral ones that open nothing.
infLaunchers& getLaunchers();
// True while no windows are installed: nothing can be shown to a user.
bool isHeadless();

// The language choice at start-up: on OK the chosen language is switched to and stored.
bool showLanguageOptionDialog();
// The translation table of the language; its result is not needed.
void showCustomizeLanguageDialog(int languageId);

// The about window: true when it was shown.
bool showAboutDialog();
// The designer's welcome dialog, shown again until a choice ends it: Cancel, a new document, or
// a document that opened. True when a document was made or opened.
bool showWelcomeDialog(bool showStartupOption);
// The "Options" dialog for the active document window (none: without recordset options); on OK
// the window's recordset takes the edited options and the window is drawn again.
void showOptionsDialog(const std::shared_ptr<clsDocumentWindow>& window);
// The printability of a layer or object edited in its dialog; true when it ended with OK.
bool showPrintabilityDialog(const QString& title, const QString& noun, clsWDOSession* session,
                            clsPrintability& printability);
// The record filter dialog on a session's command; true when it ended with OK. The command is
// made a select statement first, and one without a linked table is refused with a message.
bool showFilterDialog(clsWDOCommand& command, clsWDOFilter& filter, bool showRangeOption = false,
                      bool storedFilter = false);
// The session overload opens the session first when it is closed, so that the dialog knows the
// table's columns and can check the condition against the database.
bool showFilterDialog(clsWDOSession& session, clsWDOFilter& filter, bool showRangeOption = false,
                      bool storedFilter = false);
// The sort dialog on a command's sortable columns; on OK the sort takes the edits and the result
// is true.
bool showWDOSortDialog(clsWDOCommand& command, clsWDOSort& sort);
// One operand of a filter criterion in the column value dialog; on OK the operand takes the
// edits and the result is true. The three switches say which value kinds are offered.
bool showColumnValueDialog(clsWDOColumnValue& operand, std::shared_ptr<clsWDOXColumnList> columns, int filterUIOption,
                           const QString& caption, bool offerDatabaseField, bool offerDateTime, bool offerSystemValue);
// The alert-list editor of an action; true, with the list replaced, when it ended with Ok.
bool showAlertsDialog(clsItemDescList& alerts, std::shared_ptr<clsWDOSession> session, int alertType);
// The action-rule parameters; true, with the rule replaced, when it ended with OK.
bool showActionRuleParametersDialog(clsActionRule& rule, std::shared_ptr<clsWDOSession> session);
// A card source's notification e-mail; true, with the notification replaced, on a valid OK.
bool showEmailNotificationDialog(const clsAdminResCardSource* cardSource, clsEmailNotification& notification,
                                 int emailType, bool forCalendar);
// Runs the command line behind a message window until the program ends; when it could not be
// started (or no window can show) the failure text is shown in the launch-failed message.
bool showLaunchProcess(const QString& commandLine, const QString& failureText, const QString& title,
                       const QString& message);
// The program with exactly these arguments (no shell) behind the same window, with Cancel; true when
// it ran and ended by itself, its exit code in exitCode. When it could not be started the failure
// text is shown in the launch-failed message; a cancelled run answers false without a message.
bool showLaunchProgram(const QString& program, const QStringList& arguments, const QString& failureText,
                       const QString& title, const QString& message, int& exitCode);

// The RFID dialog on the document's RFID chip; on OK the document needs saving. True on OK.
bool showRFIDDialog(clsDocument* document);
// The same for the document's magnetic stripe and for its chip.
bool showMagStripeDialog(clsDocument* document);
bool showIntegratedChipDialog(clsDocument* document);
// Asks the group's access-control system for its card-ID column and, when it names one, opens the
// badge activation dialog on the session's current record: true when the badge was activated
// (or deactivated).
bool showAcsActivateCardDialog(bool activate, const clsAdminResCardSource* cardSource,
                               std::shared_ptr<clsWDOSession> session);

// The progress window in front of the owner's long operation.
bool showProcessProgressDialog(infProcessProgressOwner& owner, const QString& title, const QString& message,
                               const QString& progressCaption);

// The missing-image dialog ("Image Missing") for an image path and the picture column's settings:
// true when the user captured or chose an image and it was saved at the path.
bool showDBImagePathCaptureDialog(const QString& imagePath, const clsDBColumnFormatBinary* format);
QByteArray showImagePreviewDialog(const QByteArray& imageBytes, const clsDBColumnFormatBinary* options);

// The capture dialogs: each writes the captured image at the path and answers true only when it
// did. The signature launcher sends a fingerprint reader to the fingerprint dialog.
bool showSignatureCaptureDialog(const QString& deviceName, const QString& filePath);
bool showFingerprintCaptureDialog(const QString& filePath, bool optical);
bool showCaptureVideoDialog(const QString& deviceName, const QString& filePath);
bool showCaptureCanonEOSDialog(const QString& filePath);
// "Capture Image": the picture captured; shown unless the caller asked for direct acquisition
// and the device is listed. Null when nothing was captured.
QImage showCaptureImageDialog(const QString& deviceName, bool showDialog);
// A picture captured and written as an image file of the type (0 BMP, 1 JPEG, 2 PNG, 3 TIFF): over
// the file at the path when there is one (its type's extension added unless it has it), else where
// the user chooses. The path written, or empty when nothing was captured, chosen or written.
QString captureImageToFile(const QString& filePath, int fileType, const QString& deviceName, bool showDialog);
bool showFaceDetectSettingsDialog(clsFaceDetectSettings& settings);
// "Card Scanner Settings" on the scanner and the record view's columns; true after Ok.
bool showScannerDialog(infScanner* scanner, clsWDORecordView* recordView);
// Where a card source's captured photo (kind 0), signature (1) or fingerprint (2) is stored, for the
// key field of the code; after Ok the options and key fields hold the choices and true is answered.
bool showImageSaveOptionsDialog(clsOptionsPGImageCapture& options, int imageKind, clsPGKeyFields& keyFields,
                                int keyFieldCode, const std::shared_ptr<clsDocument>& document);
// "<<column>>" for a text column of the document's data chosen by the user, or empty.
QString showInsertDBFieldDialog(clsDocument* document, bool showDataSourceLink, bool& dataSourceChanged);
// A folder chosen by the user; empty when cancelled.
QString browseForFolder(const QString& title, const QString& startFolder);
// "Advanced Options" of an image's capture; after OK the options are replaced and true is answered.
bool showImageCaptureOptionsDialog(std::shared_ptr<clsDBColumnFormatBinary>& options);
// "Image Editor": crop, flip, turn and adjust a picture. After Ok the picture processed at full size;
// when attributes are given and the dialog's set differs, it is copied into them and changed is set
// true (never false). Null after Cancel, on failure or without windows.
QImage showImageEditorDialog(const QImage& picture, clsImageAttributes* attributes, bool& changed);
// "Capture Image" followed, when something was captured and the action is 1, by the image editor
// with the attributes given or else the workstation's default image attributes.
QImage showCaptureImageDialog(const QString& deviceName, bool showDialog, int actionAfterCapture,
                              clsImageAttributes* attributes, bool& changed);
bool showSignaturePadSettingsDialog(const QString& deviceName);
bool showTopazAdvancedOptionsDialog(SignaturePadSettings& settings);
bool showWorkstationDevicesDialog(clsWorkstationProfile& profile, int tab);
// The workstation's settings dialogs (see infLaunchers): true after OK, the result then copied back.
bool showWorkstationOptionsDialog(clsWorkstation& workstation);
bool showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab, const clsArrayList* cardSources);
bool showSelectCardSourcesDialog(clsAdminLogChoiceCardSource& choice, int code, const QString& description,
                                 const clsArrayList* cardSources, bool includeCurrentGroup);
bool showBatchCheckInOutSettingsDialog(clsOptionsBatchCheckInOut& options);
bool showTurnstileSettingsDialog(TurnstileConfiguration& configuration);
bool showBackgroundScanSettingsDialog(clsWSTaskCheckInOut& settings);
bool showWorkstationSynchronizationDialog(clsWorkstationProfile& profile);
bool showWSProfileLoadDialog(clsWorkstationProfile& profile, const clsItemDescList* profiles);
bool showWSProfileSaveAsDialog(clsWorkstationProfile& profile);
bool showWSProfileSelectionDialog(clsWorkstationProfile& profile, clsOptionsDialogs& options,
                                  const clsItemDescList* profiles);
bool showWizardNewGroupDialog(bool newProfile);
// keyFields: the group's key-field mapping, which names the report fields; may be none.
bool showLogDefinitionDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                             bool cardSourceSpecific, const clsPGKeyFields* keyFields, bool isNew, bool& rowMissing);
void showHistoryDialog(int locationId, int cardSourceId, const QString& cardHolderId, int logType);

// The property dialog of a design object, loaded, shown modally and unloaded; true when it ended with OK.
bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply);

// The company database's dialogs.
bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly);
// The group editor for one group: true when the group was saved.
bool showCardSourceDialog(int cardSourceID, bool isNew, bool inTransaction, int tab);
bool showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                             const QString& ownerWorkstationName);
std::optional<QString> askNewAdministratorPassword();
std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login);
QString browseForFile(const QString& title, const QString& folder, const QString& filter);
QString browseForSaveFile(const QString& title, const QString& folder, const QString& filter, const QString& fileName,
                          const QString& defaultExtension);

// The document password dialog for a path and the stored password hash; true when the right
// password was given.
bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash);
// The resolution of an image saved of a document: dots per inch, 0 when cancelled, -1 on failure.
int showSaveDPIDialog(const clsDocument* document);
// The page settings dialog for the document: true after OK, the document then holding the stock and
// printer name chosen (no undo step, no changed mark); false without a document or page settings.
bool showPageSettingsDialog(clsDocument* document);
// Card Size: the page settings dialog, then every design rescaled to the new page size as one
// undoable step, the document marked changed. True after a confirmed change.
bool showPageSetupDialog(const std::shared_ptr<clsDocument>& document);
// The "Records" dialog for the document; nothing without one.
// The document's data source: true after OK, the document then marked as needing a save.
bool showDBSourceDialog(clsDocument& document);
void showDBSetupDialog(const std::shared_ptr<clsDocument>& document);
// The dialog of a variable-field type editing the descriptor; true on OK.
bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                  clsDocument* document);

// The choice of a card source's manual-update columns for a purpose among the columns (the
// card-source editor's "Configure"); on Ok the card source's list of the purpose holds them.
void showManualUpdatesDialog(clsAdminResCardSource& cardSource, const clsWDOXColumnList* columns, int updatePurpose);
// The manual-update fields of the purpose filled in before an action: true on Ok with the values
// (one per slot 1 to 8); Cancel answers false and leaves the values as they were.
bool showManualUpdateFieldsDialog(const clsAdminResCardSource& cardSource, QStringList& values, int updatePurpose);
// The agreement settings dialog on a copy of options; OK copies the result back and answers true,
// Cancel leaves options as they were.
bool showNDAConfigDialog(clsOptionsNDA& options, const std::shared_ptr<clsDocument>& document, int task);
// The host-lookup settings dialog on a copy of the card source's settings; OK copies them back
// (and, with useServerTransaction, writes the card source under its row lock) and answers true.
bool showHostLookupSettingsDialog(clsAdminResCardSource& cardSource, bool useServerTransaction);
// The duplicate-record settings dialog on a copy; Ok copies the chosen columns back, true.
bool showDuplicateRecordSettingsDialog(clsDuplicateRecordSettings& settings, const QStringList* columns);
// Answers of the timed alert box.
enum AlertAnswer : int { aaAcknowledged = 0, aaCancelled = 1, aaTimedOut = 2 };
int showAlertMessageDialog(int style, const QString& title, const QString& message, int timeoutMs);
// The Print dialog (when a printer is installed) on the caller's document, which it edits in
// place; the document is marked as needing a save when the dialog changed it. Returns printed.
bool showPrintDialog(const std::shared_ptr<clsDocument>& document, bool showRecordSelection, bool& printed,
                     bool& previewed, bool& modified, const QString& title, const QString& uniqueIdField,
                     QList<QVariant>& failedPrintIDs);
// Checks the print selection against the document's print rules; failedPrintIDs is replaced by
// the IDs of the refused records. True when printing goes on.
bool showPrintRuleVerifyDialog(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField,
                               QList<QVariant>& failedPrintIDs);

// The print-options dialog (pages: 0 both, 1 copies only, 2 printer only); on OK the document
// is marked as needing a save. False without a document or when cancelled.
bool showPrintOptionsDialog(const std::shared_ptr<clsDocument>& document, int pages, bool report);
// The sheet arrangement of a stock description (from the page setup's "Configure"): true on OK,
// the stock and the display unit then as the user left them; false without a stock.
bool showSheetArrangementDialog(clsTemplateInfo* templateInfo, int& displayUnit);
// The continuous-feed wizard (from the page setup's link): on Finish the stock becomes one column of
// labels on the chosen paper and the unit and printer name are the wizard's, answering true. None
// given: a new default stock takes its place first.
bool showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int& displayUnit,
                              QString& printerName);
// The preview window on the document: true when it was shown.
bool showPreviewDialog(const std::shared_ptr<clsDocument>& document);

// The Select-a-Template dialog on the page settings' stock: on OK the page settings take the chosen
// stock and the workstation its display unit; false without page settings, on Cancel or failure.
bool showSelectTemplateDialog(clsPageSettings* pageSettings);
// The replace box: 0 Yes, 1 Yes to all, 2 No, 3 No to all, 4 Cancel; 5, with nothing shown, when a
// text is blank; 6 after a failure.
int showReplaceFilesDialog(const QString& message, const QString& question, const QString& title);

// The export dialog: the destination paths, the names narrowed to the kept templates; none after
// Cancel, without names or after a failure.
std::optional<QStringList> showExportTemplatesDialog(QStringList* names);
// The custom template manager ("Te&mplate Library...").
void showCustomTemplateManagerDialog();
void showStandardTemplateManagerDialog();

// The product list ("Copy Data From..."): true, with the chosen product's name, on OK with a product.
bool showTemplateListDialog(QString& name);

// The template search: on OK true, with the chosen product and category written back.
bool showSearchTemplateDialog(QString& productName, QString& categoryName, bool listUnassigned);

} // namespace modDialogs
