/*
 * Puts Qt windows behind the launcher interface, so code that holds only an infLaunchers can ask a
 * question, edit a settings object or open a main window without including any dialog class.
 * Requests come in as plain arguments; answers go back through the return value, through non-const
 * reference parameters, or both. The capture-device methods keep nothing between calls: each
 * builds its dialog, waits for the user and returns the answer. What the object itself remembers
 * is a guarded pointer to each of three long-lived windows, two of which can be read through
 * getters.
 */
#pragma once

#include "base/infLaunchers.h"

#include <QPointer>
#include <QWidget>

// The real windows behind the launchers; the program installs them when it starts.
class clsWindowLaunchers : public infLaunchers
{
public:
    // The title comes after the button code here, while askForText takes it straight after the
    // prompt. Both are plain strings, so a mix-up compiles without a warning.
    int showMessageBox(const QString& prompt, int buttons, const QString& title) override;
    // An empty optional and an optional holding an empty string are different answers. Test
    // has_value() before looking at the text, since isEmpty() on the held string cannot tell that
    // no answer was given.
    std::optional<QString> askForText(const QString& prompt, const QString& title,
                                      const QString& defaultText) override;
    bool showLanguageOptionDialog() override;
    bool showCustomizeLanguageDialog(int languageId) override;

    void showSplash() override;
    void unloadSplash() override;
    bool showDataCenterWindow() override;
    bool showDesignerWindow() override;
    // recentFile is a modifiable reference, so the call can deliver a file name beside its int
    // result. Pass a real variable and read it after the call.
    int showWelcomeDialog(bool showStartupOption, QString& recentFile) override;
    bool showOptionsDialog(clsWDORecordsetOptions& options) override;
    bool hasMainWindow() const override;
    void bringMainWindowToFront() override;
    void closeWindows(const QString& exceptWindowName) override;
    void openHelpFile(const QString& path) override;
    bool showAboutDialog() override;
    bool showCardSourceDialog(int cardSourceID, bool isNew, bool inTransaction, int tab) override;
    std::shared_ptr<clsTemplateInfo> showSelectTemplateDialog(const std::shared_ptr<clsTemplateInfo>& stock,
                                                              int& unit) override;
    int showReplaceFilesDialog(const QString& message, const QString& question, const QString& title) override;
    // Two lists are in play: names can be altered in place, and the optional result carries a list
    // of its own. A present but empty list is not the same as no result.
    std::optional<QStringList> showExportTemplatesDialog(QStringList& names) override;
    void showCustomTemplateManagerDialog() override;
    void showStandardTemplateManagerDialog() override;
    std::optional<QString> showTemplateListDialog(const QString& caption) override;
    std::optional<QPair<QString, QString>> showSearchTemplateDialog(bool listUnassigned) override;
    bool showPrintabilityDialog(const QString& title, const QString& noun, clsWDOSession* session,
                                clsPrintability& printability) override;
    bool runLaunchProcess(const QString& commandLine, const QString& title, const QString& message) override;
    bool showRFIDDialog(clsDocument& document) override;
    bool showMagStripeDialog(clsDocument& document) override;
    bool showIntegratedChipDialog(clsDocument& document) override;
    bool showAcsActivateCardDialog(bool activate, const QString& cardIdColumn, const AcsGroup& group,
                                   std::shared_ptr<clsWDOSession> session) override;
    // Arguments travel as separate list entries, so one containing spaces stays a single entry.
    // runLaunchProcess takes one command-line string instead, where the caller has to mark such
    // boundaries in the text itself. The exit code comes back apart from the bool result, so there
    // are two values to check.
    bool runLaunchProgram(const QString& program, const QStringList& arguments, const QString& title,
                          const QString& message, int& exitCode) override;
    QString browseForOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString browseForSaveFile(const QString& title, const QString& folder, const QString& filter,
                              const QString& fileName, const QString& defaultExtension) override;
    bool showHookedOpenDialog(clsCommonDialog& dialog) override;
    bool showProcessProgressDialog(infProcessProgressOwner& owner, const QString& title, const QString& message,
                                   const QString& progressCaption) override;
    // Zero is a valid held value, so check that the optional is filled rather than comparing the
    // number: value_or(0) would make a held 0 and no answer look alike.
    std::optional<int> showDirectoryEntryChoice(const QList<NameValueMap>& entries,
                                                const NameValueMap& displayAttributes) override;
    // The result has three states: true, false and no value. Writing if (result) tests only that a
    // value is present, so a held false passes it; dereference the optional to get the answer
    // itself. The session is borrowed by reference and must outlive the call.
    std::optional<bool> showRecordSelectionDialog(clsWDOSession& session, int cardSourceID, bool allowMultiple,
                                                  int purpose) override;
    bool showFindCriteriaDialog(clsWDOFind& finder) override;
    QVariant showDateSelector(const QVariant& date) override;
    QString showInsertSpecialCharDialog() override;
    bool showInsertSymbolDialog(QString& fontName, QString& character) override;
    // The current colour and transparency go in by value and the choice comes back in two separate
    // variables, so the caller's current values cannot be altered by the call.
    bool showColorDialog(quint32 colour, bool allowTransparent, bool transparent, quint32& chosenColour,
                         bool& chosenTransparent) override;
    void showManualUpdatesDialog(clsAdminResCardSource& cardSource, const clsWDOXColumnList* columns,
                                 int updatePurpose) override;
    bool showNDAConfigDialog(clsOptionsNDA& options, const std::shared_ptr<clsDocument>& document, int task) override;
    bool showHostLookupSettingsDialog(clsAdminResCardSource& cardSource, bool useServerTransaction) override;
    bool showDuplicateRecordSettingsDialog(clsDuplicateRecordSettings& settings, const QStringList* columns) override;
    bool showManualUpdateFieldsDialog(const clsAdminResCardSource& cardSource, QStringList& values,
                                      int updatePurpose) override;
    int showAlertMessageDialog(int style, const QString& title, const QString& message, int timeoutMs) override;
    // Taking the session as a shared pointer by value gives the call its own share of ownership.
    // The session therefore stays alive until the call ends, even if the caller's pointer is reset
    // while the window is open.
    bool showAlertsDialog(clsItemDescList& alerts, std::shared_ptr<clsWDOSession> session, int alertType) override;
    bool showActionRuleParametersDialog(clsActionRule& rule, std::shared_ptr<clsWDOSession> session) override;
    bool showColumnValueDialog(clsWDOColumnValue& operand, std::shared_ptr<clsWDOXColumnList> columns,
                               int filterUIOption, const QString& caption, bool offerDatabaseField, bool offerDateTime,
                               bool offerSystemValue) override;
    bool showFilterDialog(clsWDOCommand& command, clsWDOFilter& filter, bool showRangeOption,
                          bool storedFilter) override;
    bool showWDOSortDialog(clsWDOCommand& command, clsWDOSort& sort) override;
    bool showEmailNotificationDialog(const clsAdminResCardSource* cardSource, clsEmailNotification& notification,
                                     int emailType, bool forCalendar) override;

    // The capture devices' windows (clsWindowLaunchersDevices.cpp).
    bool showSignatureCaptureDialog(const QString& deviceName, const QString& filePath, int padKind) override;
    // True means that a print was scanned; unlike the neighbouring capture calls, the answer does
    // not come from the dialog's exit status.
    bool showFingerprintCaptureDialog(const QString& filePath, bool optical) override;
    bool showCaptureVideoDialog(const QString& deviceName, const QString& filePath) override;
    bool showCaptureCanonEOSDialog(const QString& filePath) override;
    // No window appears when the named device is found and askUser is false. An empty or unknown
    // device name brings the window up whatever askUser says. The outcome is the image alone, so
    // test it with isNull().
    QImage showCaptureImageDialog(const QString& deviceName, bool askUser) override;
    bool showDBImagePathCaptureDialog(const QString& imagePath, const clsDBColumnFormatBinary* format) override;
    bool showFaceDetectSettingsDialog(clsFaceDetectSettings& settings) override;
    // recordView may be null; the dialog then runs without a column list.
    bool showScannerDialog(infScanner* scanner, clsWDORecordView* recordView) override;
    bool showTopazAdvancedOptionsDialog(SignaturePadSettings& settings) override;
    // options and keyFields are overwritten together after acceptance. On a false result this
    // method copies nothing back into either.
    bool showImageSaveOptionsDialog(clsOptionsPGImageCapture& options, int imageKind, clsPGKeyFields& keyFields,
                                    int keyFieldCode, const std::shared_ptr<clsDocument>& document) override;
    // Returns the chosen column wrapped as a placeholder, for example <<City>>, or an empty string
    // when the user cancels or there are no text columns to offer. dataSourceChanged is set to
    // false on every path, and showDataSourceLink has no effect.
    QString showInsertDBFieldDialog(clsDocument* document, bool showDataSourceLink, bool& dataSourceChanged) override;
    QString browseForFolder(const QString& title, const QString& startFolder) override;
    // Acceptance re-points the caller's shared pointer at the object the dialog hands out. Other
    // holders of the earlier pointer are not redirected, so read the options through this variable
    // afterwards.
    bool showImageCaptureOptionsDialog(std::shared_ptr<clsDBColumnFormatBinary>& options) override;
    // Set changed to false before calling: it is only ever raised to true here, and only when the
    // attributes differ, not when the pixels do. A null image means that the editor was left
    // without acceptance, and changed then keeps its former value.
    QImage showImageEditorDialog(const QImage& picture, clsImageAttributes* attributes, bool& changed) override;
    bool showSignaturePadSettingsDialog(const QString& deviceName) override;
    bool showWorkstationDevicesDialog(clsWorkstationProfile& profile, int tab) override;
    bool showLogDefinitionDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                                 bool cardSourceSpecific, const clsPGKeyFields* keyFields, bool isNew,
                                 bool& rowMissing) override;
    void showHistoryDialog(int locationId, int cardSourceId, const QString& cardHolderId, int logType) override;
    // The workstation's settings dialogs (clsWindowLaunchersWorkstation.cpp).
    bool showWorkstationOptionsDialog(clsWorkstation& workstation) override;
    bool showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab,
                                           const clsArrayList* cardSources) override;
    bool showSelectCardSourcesDialog(clsAdminLogChoiceCardSource& choice, int code, const QString& description,
                                     const clsArrayList* cardSources, bool includeCurrentGroup) override;
    bool showBatchCheckInOutSettingsDialog(clsOptionsBatchCheckInOut& options) override;
    bool showTurnstileSettingsDialog(TurnstileConfiguration& configuration) override;
    bool showBackgroundScanSettingsDialog(clsWSTaskCheckInOut& settings) override;
    bool showWSProfileLoadDialog(clsWorkstationProfile& profile, const clsItemDescList* profiles) override;
    bool showWSProfileSaveAsDialog(clsWorkstationProfile& profile) override;
    bool showWSProfileSelectionDialog(clsWorkstationProfile& profile, clsOptionsDialogs& options,
                                      const clsItemDescList* profiles) override;
    bool showWorkstationSynchronizationDialog(clsWorkstationProfile& profile) override;
    bool showWizardNewGroupDialog(bool newProfile) override;

    bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly) override;
    bool showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                                 const QString& ownerWorkstationName) override;
    std::optional<QString> askNewAdministratorPassword() override;
    std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login) override;
    std::optional<QString> choosePrinter(const QStringList& printers) override;
    QStringList browseForDocuments(const QString& title, const QString& initialFolder, const QString& filter,
                                   bool multiSelect) override;
    // The request is both question and answer: it is passed as modifiable, so the same object can
    // be read again after the call. runPrintTask, by contrast, takes its request as const and
    // reports through the bool alone.
    bool showSaveDialog(SaveDialogRequest& request) override;
    bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash) override;
    int showSaveDPIDialog(const clsDocument* document) override;
    bool showPageSettingsDialog(clsDocument& document) override;
    void showDBSetupDialog(const std::shared_ptr<clsDocument>& document) override;
    bool showDBSourceDialog(clsDocument& document) override;
    void showDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) override;
    void activateDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) override;
    void refreshDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) override;
    bool openWithDesktop(const QString& path) override;
    bool runPrintTask(const PrintTaskRequest& request) override;
    bool showPrintDialog(PrintDialogRequest& request) override;
    bool showPrintOptionsDialog(const std::shared_ptr<clsDocument>& document, int pages, bool report) override;
    bool showSheetArrangementDialog(clsTemplateInfo& templateInfo, int& displayUnit) override;
    bool showContinuousFeedDialog(clsTemplateInfo& templateInfo, int& displayUnit, QString& printerName) override;
    bool showPreviewDialog(const std::shared_ptr<clsDocument>& document) override;
    QByteArray showImagePreviewDialog(const QByteArray& imageBytes, const clsDBColumnFormatBinary* options) override;
    bool showSerialNumberOptionsDialog(clsVFSerialNumber& field, bool showSerializeOptions) override;
    // descriptor is a reference to the caller's shared pointer, so the call can replace the object
    // it points to as well as alter it. Take no raw pointer from it beforehand that has to be used
    // afterwards.
    bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                      clsDocument* document) override;
    bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document,
                                  bool disableApply) override;
    // The bool and the list are separate results; failedPrintIDs belongs to the caller, who should
    // pass a list whose earlier contents do not matter.
    bool showPrintRuleVerifyDialog(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField,
                                   QList<QVariant>& failedPrintIDs) override;
    bool showEPL2SettingsDialog(clsPrinterSettings& settings) override;
    bool showZPL2SettingsDialog(clsPrinterSettings& settings) override;
    bool showRfidEncoderSettingsDialog(clsPrinterSettings& settings, int printerType) override;

    // The main windows opened by the start-up (none before or after).
    QWidget* getDataCenterWindow() const { return m_dataCenterWindow; }
    // Both getters turn the guarded pointer into a raw one, and the raw copy is no longer cleared
    // when the window dies. Call the getter again after anything that runs the event loop instead
    // of storing its result, and check for null.
    QWidget* getDesignerWindow() const { return m_designerWindow; }

private:
    // QPointer does not own the widget: it never deletes it, but turns null once the widget is
    // destroyed by whatever does. A plain pointer would be left dangling after a window that
    // deletes itself on closing.
    QPointer<QWidget> m_dataCenterWindow;
    QPointer<QWidget> m_designerWindow;
    // Guarded for the same reason, but without a getter: code outside the class reaches the splash
    // window through showSplash and unloadSplash.
    QPointer<QWidget> m_splashWindow;
};
