#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

#include <QPair>
#include <utility>

#include <memory>

class clsAdminResCardSource;
class clsOptionsNDA;
class clsDuplicateRecordSettings;
class clsAdminLogDefinition;
class clsDBColumnFormatBinary;
class clsWDORecordView;
class infScanner;
class clsVFSerialNumber;
class clsFaceDetectSettings;
class clsImageAttributes;
class SignaturePadSettings;
class clsOptionsPGImageCapture;
class clsPGKeyFields;
class clsWorkstationProfile;
class clsWorkstation;
class clsWSTaskCheckInOut;
class clsOptionsBatchCheckInOut;
class clsOptionsDialogs;
class clsAdminLogChoiceCardSource;
class clsArrayList;
class TurnstileConfiguration;
class NameValueMap;
class clsDocument;
class clsWDORecordsetOptions;
class clsWDOXColumnList;
class clsDocumentWindow;
class clsItemDesc;
class clsItemDescList;
class clsObject;
class clsPrintability;
class clsPrinterSettings;
class clsTemplateInfo;
class clsWDOCommand;
class clsWDOFilter;
class clsWDOSort;
class clsWDOColumnValue;
class clsWDOXColumnList;
class clsActionRule;
class clsEmailNotification;
class clsCommonDialog;
class infProcessProgressOwner;
class clsTemplateInfo;
class clsWDOSession;
class clsWDOFind;
struct AcsGroup;
class clsDBColumnFormatBinary;
struct PrintTaskRequest;

// What the Print dialog is given and what it answers. The dialog edits the document itself.
struct PrintDialogRequest {
    std::shared_ptr<clsDocument> document;
    bool showRecordSelection = false;
    QString title;
    QString uniqueIdField;
    // Answers.
    bool printed = false;
    bool previewed = false;
    bool modified = false;
    QList<QVariant> failedPrintIDs;
};

// What a save-file dialog is asked and answers, as the save procedures fill it: filters are pairs
// of description and pattern separated by "|" (the description names its pattern too), the filter
// index counts from 1; the dialog hands back the chosen file name and filter index.
struct SaveDialogRequest {
    QString title;
    QString initialFolder;
    QString filter;
    int filterIndex = 1;
    QString defaultExt;
    QString fileName;
};

// The one door through which model code opens windows. The user-interface target installs the
// real windows when the program starts (modDialogs::setLaunchers); without them every launcher
// answers as a user who takes the defaults would, so tests and headless runs never block.
class infLaunchers
{
public:
    virtual ~infLaunchers() = default;

    // The common message box: the prompt and title as shown, the style bits; the button code.
    virtual int showMessageBox(const QString& prompt, int buttons, const QString& title);
    // A line of text from the user; nothing when the user cancels.
    virtual std::optional<QString> askForText(const QString& prompt, const QString& title,
                                              const QString& defaultText)
    {
        Q_UNUSED(prompt);
        Q_UNUSED(title);
        return defaultText;
    }
    // The language choice at start-up: true on OK, after the chosen language is switched to and stored.
    virtual bool showLanguageOptionDialog() { return true; }

    virtual void showSplash() {}
    virtual void unloadSplash() {}
    // The main windows: true when the window opened.
    virtual bool showDataCenterWindow() { return false; }
    virtual bool showDesignerWindow() { return false; }
    // The designer's welcome dialog shown once: how it was left, and for a recent document its
    // path. Without windows: Cancel.
    enum WelcomeChoice : int { wcCancel = 0, wcCreateNew, wcOpenDocument, wcOpenRecent, wcOpenSample, wcNoChoice };
    // The designer's "Options" dialog on a copy of the active document's recordset options (none:
    // the defaults); true on OK, with the edited copy written back.
    virtual bool showOptionsDialog(clsWDORecordsetOptions& options)
    {
        Q_UNUSED(options);
        return false;
    }
    virtual int showWelcomeDialog(bool showStartupOption, QString& recentFile)
    {
        Q_UNUSED(showStartupOption);
        Q_UNUSED(recentFile);
        return wcCancel;
    }
    virtual bool hasMainWindow() const { return false; }
    // A second start asked the running one to come to the front.
    virtual void bringMainWindowToFront() {}
    // The exit path closes every window but the one named (whose own unload is running it).
    virtual void closeWindows(const QString& exceptWindowName) { Q_UNUSED(exceptWindowName); }
    // The active document window lets go of the mouse before an error box shows.
    virtual void releaseMouseCapture() {}
    virtual void openHelpFile(const QString& path) { Q_UNUSED(path); }
    // The property dialog of a design object (its kind: infDesignObject::PropertyEditor). It edits a
    // copy of the object and applies it through the document's edit operations; true on OK.
    virtual bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply)
    {
        Q_UNUSED(editorKind);
        Q_UNUSED(object);
        Q_UNUSED(document);
        Q_UNUSED(disableApply);
        return false;
    }
    // The dialog of a variable-field type (1 database field, 2 serial number, 3 date, 4 time,
    // 5 fill-in, 7 barcode, 8 two-dimensional barcode) editing the descriptor (a new one when none
    // is given) among the descriptors; on OK the descriptor holds the name and field, and true.
    virtual bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                              clsDocument* document)
    {
        Q_UNUSED(fieldType);
        Q_UNUSED(descriptors);
        Q_UNUSED(descriptor);
        Q_UNUSED(document);
        return false;
    }

    // The advanced options of a serial-number field (number system, bounds, how often a new
    // term is made), edited in place on OK; true then.
    virtual bool showSerialNumberOptionsDialog(clsVFSerialNumber& field, bool showSerializeOptions)
    {
        Q_UNUSED(field);
        Q_UNUSED(showSerializeOptions);
        return false;
    }
    // The image preview of a picture answer at print time: the new picture's bytes after a new
    // picture and Ok, else empty.
    virtual QByteArray showImagePreviewDialog(const QByteArray& imageBytes, const clsDBColumnFormatBinary* options)
    {
        Q_UNUSED(imageBytes);
        Q_UNUSED(options);
        return {};
    }

    // The about window: true when it was shown.
    virtual bool showAboutDialog() { return false; }
    // The printability dialog: on OK the edits are copied into the printability; true then.
    virtual bool showPrintabilityDialog(const QString& title, const QString& noun, clsWDOSession* session,
                                        clsPrintability& printability)
    {
        Q_UNUSED(title);
        Q_UNUSED(noun);
        Q_UNUSED(session);
        Q_UNUSED(printability);
        return false;
    }
    // The alert list of an action (4 check-in, 5 check-out, 6 mark tardy) in its editor; the rules'
    // filters are built on the session's command. On Ok the edited list is copied into alerts.
    virtual bool showAlertsDialog(clsItemDescList& alerts, std::shared_ptr<clsWDOSession> session, int alertType)
    {
        Q_UNUSED(alerts);
        Q_UNUSED(session);
        Q_UNUSED(alertType);
        return false;
    }
    // An action rule in its dialog; on OK the edited rule is copied into rule.
    virtual bool showActionRuleParametersDialog(clsActionRule& rule, std::shared_ptr<clsWDOSession> session)
    {
        Q_UNUSED(rule);
        Q_UNUSED(session);
        return false;
    }
    // A card source's notification e-mail (0 check-in, 1 check-out, 2 absent, 3 tardy, 4
    // registration) in its dialog; on a valid OK the edits are copied into notification.
    virtual bool showEmailNotificationDialog(const clsAdminResCardSource* cardSource, clsEmailNotification& notification,
                                             int emailType, bool forCalendar)
    {
        Q_UNUSED(cardSource);
        Q_UNUSED(notification);
        Q_UNUSED(emailType);
        Q_UNUSED(forCalendar);
        return false;
    }
    // The record filter dialog on a command: on OK the filter holds the edits; true then. The range
    // option offers all records instead of a filter; a stored filter gets a name.
    virtual bool showFilterDialog(clsWDOCommand& command, clsWDOFilter& filter, bool showRangeOption,
                                  bool storedFilter)
    {
        Q_UNUSED(command);
        Q_UNUSED(filter);
        Q_UNUSED(showRangeOption);
        Q_UNUSED(storedFilter);
        return false;
    }
    // The sort dialog on a command: on OK the sort holds the edits; true then.
    virtual bool showWDOSortDialog(clsWDOCommand& command, clsWDOSort& sort)
    {
        Q_UNUSED(command);
        Q_UNUSED(sort);
        return false;
    }
    // One filter operand in the column value dialog: on OK the operand holds the edits; true then.
    virtual bool showColumnValueDialog(clsWDOColumnValue& operand, std::shared_ptr<clsWDOXColumnList> columns,
                                       int filterUIOption, const QString& caption, bool offerDatabaseField,
                                       bool offerDateTime, bool offerSystemValue)
    {
        Q_UNUSED(operand);
        Q_UNUSED(columns);
        Q_UNUSED(filterUIOption);
        Q_UNUSED(caption);
        Q_UNUSED(offerDatabaseField);
        Q_UNUSED(offerDateTime);
        Q_UNUSED(offerSystemValue);
        return false;
    }
    // Runs the command line as a program of its own behind a message window until it ends: true
    // when it was started and has ended. Without windows nothing is started.
    virtual bool runLaunchProcess(const QString& commandLine, const QString& title, const QString& message)
    {
        Q_UNUSED(commandLine);
        Q_UNUSED(title);
        Q_UNUSED(message);
        return false;
    }
    // Runs the program with exactly these arguments, never through a shell, behind a message window
    // with Cancel until it ends: true when it was started and ended by itself, with its exit code.
    // Without windows nothing is started.
    virtual bool runLaunchProgram(const QString& program, const QStringList& arguments, const QString& title,
                                  const QString& message, int& exitCode)
    {
        Q_UNUSED(program);
        Q_UNUSED(arguments);
        Q_UNUSED(title);
        Q_UNUSED(message);
        exitCode = -1;
        return false;
    }
    // The RFID dialog on the document's RFID chip: true when it ended with OK (the chip then holds
    // the dialog's result).
    virtual bool showRFIDDialog(clsDocument& document)
    {
        Q_UNUSED(document);
        return false;
    }
    // The magnetic-stripe and chip dialogs on the document's own module, likewise.
    virtual bool showMagStripeDialog(clsDocument& document)
    {
        Q_UNUSED(document);
        return false;
    }
    virtual bool showIntegratedChipDialog(clsDocument& document)
    {
        Q_UNUSED(document);
        return false;
    }
    // The badge activation dialog on the session's current record; true when its command ran and
    // the access-control system carried it out. Without windows nothing is sent.
    virtual bool showAcsActivateCardDialog(bool activate, const QString& cardIdColumn, const AcsGroup& group,
                                           std::shared_ptr<clsWDOSession> session)
    {
        Q_UNUSED(activate);
        Q_UNUSED(cardIdColumn);
        Q_UNUSED(group);
        Q_UNUSED(session);
        return false;
    }
    // The translation table of a language, English texts beside their translations: true when
    // the user saved changes.
    virtual bool showCustomizeLanguageDialog(int languageId)
    {
        Q_UNUSED(languageId);
        return false;
    }

    // The company database's login: true when a user logged in (and is the current user).
    virtual bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly)
    {
        Q_UNUSED(allowAutoSignOn);
        Q_UNUSED(administratorOnly);
        return false;
    }
    // The group editor for one group: true when the group was saved.
    virtual bool showCardSourceDialog(int cardSourceID, bool isNew, bool inTransaction, int tab)
    {
        Q_UNUSED(cardSourceID);
        Q_UNUSED(isNew);
        Q_UNUSED(inTransaction);
        Q_UNUSED(tab);
        return false;
    }
    // "Resource Locked": true when the user broke the lock with the Administrator's password.
    virtual bool showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                                         const QString& ownerWorkstationName)
    {
        Q_UNUSED(ownerUserName);
        Q_UNUSED(ownerHardwareId);
        Q_UNUSED(ownerWorkstationName);
        return false;
    }
    // A new password for the built-in Administrator, typed twice; nothing when the user cancels.
    virtual std::optional<QString> askNewAdministratorPassword() { return std::nullopt; }
    // The login of a company database server (login name, password); nothing when the user cancels.
    virtual std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login)
    {
        Q_UNUSED(target);
        Q_UNUSED(login);
        return std::nullopt;
    }
    // The printer of this workstation, chosen among the installed queues when none is the system's
    // default; nothing when the user cancels (and without windows, where no queue is guessed).
    virtual std::optional<QString> choosePrinter(const QStringList& printers)
    {
        Q_UNUSED(printers);
        return std::nullopt;
    }
    // The plain file dialogs: the chosen path, empty when the user cancels. The filter is
    // description and pattern pairs separated by "|" ("Text (*.txt)|*.txt").
    virtual QString browseForOpenFile(const QString& title, const QString& folder, const QString& filter)
    {
        Q_UNUSED(title);
        Q_UNUSED(folder);
        Q_UNUSED(filter);
        return {};
    }
    virtual QString browseForSaveFile(const QString& title, const QString& folder, const QString& filter,
                                      const QString& fileName, const QString& defaultExtension)
    {
        Q_UNUSED(title);
        Q_UNUSED(folder);
        Q_UNUSED(filter);
        Q_UNUSED(fileName);
        Q_UNUSED(defaultExtension);
        return {};
    }
    // The file-open dialog with its preview panel, checking every selection through the dialog
    // object: true when OK accepted a selection.
    virtual bool showHookedOpenDialog(clsCommonDialog& dialog)
    {
        Q_UNUSED(dialog);
        return false;
    }
    // The progress window in front of a long operation that its owner runs: false when no window
    // could be shown (the owner then works without one).
    virtual bool showProcessProgressDialog(infProcessProgressOwner& owner, const QString& title,
                                           const QString& message, const QString& progressCaption)
    {
        Q_UNUSED(owner);
        Q_UNUSED(title);
        Q_UNUSED(message);
        Q_UNUSED(progressCaption);
        return false;
    }

    // The record-selection dialog over the rows of the session's recordset (purpose: 0 printing,
    // 1 lookup, 2 import, 3 live data, 4 snapshot). OK answers true with the chosen rows as the
    // selection list of the session's recordset; Cancel answers false. Without windows nobody can
    // choose: nothing is selected and there is no answer.
    virtual std::optional<bool> showRecordSelectionDialog(clsWDOSession& session, int cardSourceID,
                                                          bool allowMultiple, int purpose)
    {
        Q_UNUSED(session);
        Q_UNUSED(cardSourceID);
        Q_UNUSED(allowMultiple);
        Q_UNUSED(purpose);
        return std::nullopt;
    }
    // The pick list of directory entries found by a host lookup, showing the display attributes:
    // the index of the chosen entry, or none when the user cancels (or nobody can choose).
    virtual std::optional<int> showDirectoryEntryChoice(const QList<NameValueMap>& entries,
                                                        const NameValueMap& displayAttributes)
    {
        Q_UNUSED(entries);
        Q_UNUSED(displayAttributes);
        return std::nullopt;
    }
    // The date selector opened at a date (today when it is empty): the chosen date, or the empty
    // value when the user cancelled.
    virtual QVariant showDateSelector(const QVariant& date)
    {
        Q_UNUSED(date);
        return {};
    }
    // The colour dialog from a colour (0x00BBGGRR): true on OK, with the chosen colour and, where
    // transparency is allowed, the chosen transparent flag.
    virtual bool showColorDialog(quint32 colour, bool allowTransparent, bool transparent, quint32& chosenColour,
                                 bool& chosenTransparent)
    {
        Q_UNUSED(colour);
        Q_UNUSED(allowTransparent);
        Q_UNUSED(transparent);
        Q_UNUSED(chosenColour);
        Q_UNUSED(chosenTransparent);
        return false;
    }
    // The special-character dialog: the chosen character's tag, or the empty text when cancelled.
    virtual QString showInsertSpecialCharDialog() { return QString(); }
    // The symbol dialog: true after Insert, with the chosen font and character (which may be empty).
    virtual bool showInsertSymbolDialog(QString& fontName, QString& character)
    {
        Q_UNUSED(fontName);
        Q_UNUSED(character);
        return false;
    }
    // The find-criteria dialog of a finder: true after OK, with the edited criteria given to it.
    virtual bool showFindCriteriaDialog(clsWDOFind& finder)
    {
        Q_UNUSED(finder);
        return false;
    }
    // The choice of a card source's manual-update columns for a purpose (0 check-in, 1 check-out,
    // 3 mark tardy) among the columns; on Ok the card source's list of the purpose holds them.
    virtual void showManualUpdatesDialog(clsAdminResCardSource& cardSource, const clsWDOXColumnList* columns,
                                         int updatePurpose)
    {
        Q_UNUSED(cardSource);
        Q_UNUSED(columns);
        Q_UNUSED(updatePurpose);
    }
    // The manual-update fields of the purpose filled in: true on a valid Ok, with one value per slot.
    // Without windows the fields keep their defaults, as a user who only pressed Ok would hand them in.
    virtual bool showManualUpdateFieldsDialog(const clsAdminResCardSource& cardSource, QStringList& values,
                                              int updatePurpose);
    // The agreement settings of one task (1 registration, 3 check-in, 4 check-out): true after OK
    // with the edited settings copied into options. Without windows nothing is edited.
    // The host-lookup settings of a card source (held under its server transaction when asked):
    // true after OK with the edited settings copied into the card source's. Without windows
    // nothing is edited.
    virtual bool showHostLookupSettingsDialog(clsAdminResCardSource& cardSource, bool useServerTransaction)
    {
        Q_UNUSED(cardSource);
        Q_UNUSED(useServerTransaction);
        return false;
    }
    // The duplicate check's comparison columns, offered from the record columns named: true after
    // Ok with the choice copied into settings. Without windows nothing is edited.
    virtual bool showDuplicateRecordSettingsDialog(clsDuplicateRecordSettings& settings, const QStringList* columns)
    {
        Q_UNUSED(settings);
        Q_UNUSED(columns);
        return false;
    }
    virtual bool showNDAConfigDialog(clsOptionsNDA& options, const std::shared_ptr<clsDocument>& document, int task)
    {
        Q_UNUSED(options);
        Q_UNUSED(document);
        Q_UNUSED(task);
        return false;
    }
    // The missing-image dialog: true when an image was captured or chosen and saved at the path.
    virtual bool showDBImagePathCaptureDialog(const QString& imagePath, const clsDBColumnFormatBinary* format)
    {
        Q_UNUSED(imagePath);
        Q_UNUSED(format);
        return false;
    }
    // The capture dialogs of the front desk's devices: each writes the captured image at the path
    // and answers true only when it did. Without windows nothing is captured.
    virtual bool showSignatureCaptureDialog(const QString& deviceName, const QString& filePath, int padKind)
    {
        Q_UNUSED(deviceName);
        Q_UNUSED(filePath);
        Q_UNUSED(padKind);
        return false;
    }
    virtual bool showFingerprintCaptureDialog(const QString& filePath, bool optical)
    {
        Q_UNUSED(filePath);
        Q_UNUSED(optical);
        return false;
    }
    virtual bool showCaptureVideoDialog(const QString& deviceName, const QString& filePath)
    {
        Q_UNUSED(deviceName);
        Q_UNUSED(filePath);
        return false;
    }
    virtual bool showCaptureCanonEOSDialog(const QString& filePath)
    {
        Q_UNUSED(filePath);
        return false;
    }
    // "Capture Image" on a device (or the user's choice): the captured picture, null when none.
    // Without asking, it captures from the device at once when it is listed.
    virtual QImage showCaptureImageDialog(const QString& deviceName, bool askUser)
    {
        Q_UNUSED(deviceName);
        Q_UNUSED(askUser);
        return {};
    }
    // "Image Editor" on a picture and an attribute set (or none): after Ok the edited picture at
    // full size, and when the set differs from the one edited it is copied into the caller's set
    // and changed is raised (never lowered). Null after Cancel or without windows.
    virtual QImage showImageEditorDialog(const QImage& picture, clsImageAttributes* attributes, bool& changed)
    {
        Q_UNUSED(picture);
        Q_UNUSED(attributes);
        Q_UNUSED(changed);
        return {};
    }
    // "Advanced Options" of an image's capture: after OK the caller's options are replaced by new
    // ones holding the choices (every other setting at its default) and true is answered.
    virtual bool showImageCaptureOptionsDialog(std::shared_ptr<clsDBColumnFormatBinary>& options)
    {
        Q_UNUSED(options);
        return false;
    }
    // The insert-field choice among the text columns of the document's data: "<<column>>" or empty;
    // dataSourceChanged tells that the user changed the document's data source meanwhile.
    virtual QString showInsertDBFieldDialog(clsDocument* document, bool showDataSourceLink, bool& dataSourceChanged)
    {
        Q_UNUSED(document);
        Q_UNUSED(showDataSourceLink);
        dataSourceChanged = false;
        return {};
    }
    // A folder chosen by the user, starting at the folder given; empty when cancelled.
    virtual QString browseForFolder(const QString& title, const QString& startFolder)
    {
        Q_UNUSED(title);
        Q_UNUSED(startFolder);
        return {};
    }
    // Where a card source's captured image of a kind (0 photo, 1 signature, 2 fingerprint) is stored;
    // after Ok the options and the key fields are copied back and true is answered.
    virtual bool showImageSaveOptionsDialog(clsOptionsPGImageCapture& options, int imageKind, clsPGKeyFields& keyFields,
                                            int keyFieldCode, const std::shared_ptr<clsDocument>& document)
    {
        Q_UNUSED(options);
        Q_UNUSED(imageKind);
        Q_UNUSED(keyFields);
        Q_UNUSED(keyFieldCode);
        Q_UNUSED(document);
        return false;
    }
    // "Card Scanner Settings": which scanner field fills each column of the record view; after Ok
    // the choices are in the view's columns and true is answered.
    virtual bool showScannerDialog(infScanner* scanner, clsWDORecordView* recordView)
    {
        Q_UNUSED(scanner);
        Q_UNUSED(recordView);
        return false;
    }
    // The device settings' own dialogs: true after Ok, the edits then in the settings given.
    virtual bool showFaceDetectSettingsDialog(clsFaceDetectSettings& settings)
    {
        Q_UNUSED(settings);
        return false;
    }
    // "Topaz Advanced Options" on the settings: after Ok the edits are in them and true is answered.
    virtual bool showTopazAdvancedOptionsDialog(SignaturePadSettings& settings)
    {
        Q_UNUSED(settings);
        return false;
    }
    virtual bool showSignaturePadSettingsDialog(const QString& deviceName)
    {
        Q_UNUSED(deviceName);
        return false;
    }
    // The log-definition editor on a definition of the caller's: a new one is added on OK, an
    // existing one is changed under its row's lock. True when the definition was stored; rowMissing
    // tells that the row had gone from the company database.
    virtual bool showLogDefinitionDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                                         bool cardSourceSpecific, const clsPGKeyFields* keyFields, bool isNew,
                                         bool& rowMissing)
    {
        Q_UNUSED(definition);
        Q_UNUSED(locationId);
        Q_UNUSED(logs);
        Q_UNUSED(keyFields);
        Q_UNUSED(cardSourceSpecific);
        Q_UNUSED(isNew);
        rowMissing = false;
        return false;
    }
    // "History": the event-log rows of one record of a cardholder group, newest first.
    virtual void showHistoryDialog(int locationId, int cardSourceId, const QString& cardHolderId, int logType)
    {
        Q_UNUSED(locationId);
        Q_UNUSED(cardSourceId);
        Q_UNUSED(cardHolderId);
        Q_UNUSED(logType);
    }
    // "Workstation Device Settings" on a copy of the profile opened at a tab (-1 all); after Ok
    // the copy is handed back into the profile and true is answered.
    virtual bool showWorkstationDevicesDialog(clsWorkstationProfile& profile, int tab)
    {
        Q_UNUSED(profile);
        Q_UNUSED(tab);
        return false;
    }
    // The workstation's settings dialogs: each edits a copy of what it is given and copies it back
    // only on OK, answering true; Cancel changes nothing and answers false.
    virtual bool showWorkstationOptionsDialog(clsWorkstation& workstation)
    {
        Q_UNUSED(workstation);
        return false;
    }
    // tab: -1 all pages, 0 to 6 one page alone; cardSources: the groups offered to global search.
    virtual bool showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab,
                                                   const clsArrayList* cardSources)
    {
        Q_UNUSED(profile);
        Q_UNUSED(tab);
        Q_UNUSED(cardSources);
        return false;
    }
    virtual bool showSelectCardSourcesDialog(clsAdminLogChoiceCardSource& choice, int code, const QString& description,
                                             const clsArrayList* cardSources, bool includeCurrentGroup)
    {
        Q_UNUSED(choice);
        Q_UNUSED(code);
        Q_UNUSED(description);
        Q_UNUSED(cardSources);
        Q_UNUSED(includeCurrentGroup);
        return false;
    }
    virtual bool showBatchCheckInOutSettingsDialog(clsOptionsBatchCheckInOut& options)
    {
        Q_UNUSED(options);
        return false;
    }
    virtual bool showTurnstileSettingsDialog(TurnstileConfiguration& configuration)
    {
        Q_UNUSED(configuration);
        return false;
    }
    virtual bool showBackgroundScanSettingsDialog(clsWSTaskCheckInOut& settings)
    {
        Q_UNUSED(settings);
        return false;
    }
    virtual bool showWorkstationSynchronizationDialog(clsWorkstationProfile& profile)
    {
        Q_UNUSED(profile);
        return false;
    }
    // The stored profiles: load one into the profile, or store the profile as a named row.
    virtual bool showWSProfileLoadDialog(clsWorkstationProfile& profile, const clsItemDescList* profiles)
    {
        Q_UNUSED(profile);
        Q_UNUSED(profiles);
        return false;
    }
    virtual bool showWSProfileSaveAsDialog(clsWorkstationProfile& profile)
    {
        Q_UNUSED(profile);
        return false;
    }
    // "Configure Workstation" at the data center's start.
    virtual bool showWSProfileSelectionDialog(clsWorkstationProfile& profile, clsOptionsDialogs& options,
                                              const clsItemDescList* profiles)
    {
        Q_UNUSED(profile);
        Q_UNUSED(options);
        Q_UNUSED(profiles);
        return false;
    }
    // The new-group wizard; newProfile: start from a new profile rather than the workstation's.
    virtual bool showWizardNewGroupDialog(bool newProfile)
    {
        Q_UNUSED(newProfile);
        return false;
    }
    // The table designer on a data source: its schema viewer, or its table editor for one table.
    // True when it changed the schema.
    virtual bool showTableDesigner(bool modifyTable, int designerKind, const QString& connectionText, bool isDsn,
                                   QString& tableName)
    {
        Q_UNUSED(modifyTable);
        Q_UNUSED(designerKind);
        Q_UNUSED(connectionText);
        Q_UNUSED(isDsn);
        Q_UNUSED(tableName);
        return false;
    }
    // The open dialog for design documents: the chosen paths; none when cancelled.
    virtual QStringList browseForDocuments(const QString& title, const QString& initialFolder, const QString& filter,
                                           bool multiSelect)
    {
        Q_UNUSED(title);
        Q_UNUSED(initialFolder);
        Q_UNUSED(filter);
        Q_UNUSED(multiSelect);
        return {};
    }
    // The save dialog: false when cancelled.
    virtual bool showSaveDialog(SaveDialogRequest& request)
    {
        Q_UNUSED(request);
        return false;
    }
    // The document password dialog: true only when the password the stored hash was made from was given.
    virtual bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash)
    {
        Q_UNUSED(path);
        Q_UNUSED(passwordHash);
        return false;
    }
    // The resolution of an image saved of a document: dots per inch, 0 when cancelled, -1 on failure.
    virtual int showSaveDPIDialog(const clsDocument* document)
    {
        Q_UNUSED(document);
        return 0;
    }
    // The page settings dialog on a copy of the document's page settings: true after OK, the
    // document then holding the stock and printer name chosen.
    virtual bool showPageSettingsDialog(clsDocument& document)
    {
        Q_UNUSED(document);
        return false;
    }
    // The data source of the document: true after OK, the document's data session then on the
    // source chosen.
    virtual bool showDBSourceDialog(clsDocument& document)
    {
        Q_UNUSED(document);
        return false;
    }
    // The "Records" dialog on the document's own data session.
    virtual void showDBSetupDialog(const std::shared_ptr<clsDocument>& document) { Q_UNUSED(document); }
    // Document windows of the designer: shown, brought to the front, drawn again.
    virtual void showDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) { Q_UNUSED(window); }
    virtual void activateDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) { Q_UNUSED(window); }
    virtual void refreshDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) { Q_UNUSED(window); }
    // Opens a file with the desktop's program for it; false when none could.
    virtual bool openWithDesktop(const QString& path)
    {
        Q_UNUSED(path);
        return false;
    }
    // The timed alert box (style 3: alert colours): its answer, an AlertAnswer. A time-out in
    // milliseconds above 0 closes it unanswered. Without windows nothing is acknowledged.
    virtual int showAlertMessageDialog(int style, const QString& title, const QString& message, int timeoutMs)
    {
        Q_UNUSED(style);
        Q_UNUSED(title);
        Q_UNUSED(message);
        Q_UNUSED(timeoutMs);
        return 1;
    }

    // A print or preview task in its progress window; without windows the task runs on its own.
    virtual bool runPrintTask(const PrintTaskRequest& request);
    // The Print dialog on the request's document: true when it was shown (its answers filled
    // in); false when no printer is installed (after the message). Without windows nothing is
    // shown and nothing prints.
    virtual bool showPrintDialog(PrintDialogRequest& request)
    {
        Q_UNUSED(request);
        return false;
    }
    // The check of the print selection against the document's print rules: whether printing goes
    // on, with the IDs of the refused records. Without windows the records that pass print.
    virtual bool showPrintRuleVerifyDialog(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField,
                                           QList<QVariant>& failedPrintIDs);
    // The print-options dialog on a document (pages: 0 both, 1 copies only, 2 printer only; report:
    // the printer page of the report printer): true
    // when closed with OK, its changes then in the document.
    virtual bool showPrintOptionsDialog(const std::shared_ptr<clsDocument>& document, int pages, bool report)
    {
        Q_UNUSED(document);
        Q_UNUSED(pages);
        Q_UNUSED(report);
        return false;
    }
    // The preview window on a document: true when it was shown.
    virtual bool showPreviewDialog(const std::shared_ptr<clsDocument>& document)
    {
        Q_UNUSED(document);
        return false;
    }
    // The label-printer settings dialogs that the printer settings panel opens for printer types 6
    // (EPL2) and 7 (ZPL2), editing the settings the record keeps: true when closed with OK. Until
    // the label-printer dialogs are installed they are not available: nothing shows, false.
    virtual bool showEPL2SettingsDialog(clsPrinterSettings& settings)
    {
        Q_UNUSED(settings);
        return false;
    }
    virtual bool showZPL2SettingsDialog(clsPrinterSettings& settings)
    {
        Q_UNUSED(settings);
        return false;
    }
    // The RFID encoder options of the record for a printer type (the settings are set to that type
    // first); true when closed with OK.
    virtual bool showRfidEncoderSettingsDialog(clsPrinterSettings& settings, int printerType)
    {
        Q_UNUSED(settings);
        Q_UNUSED(printerType);
        return false;
    }
    // The sheet arrangement of a stock description in a display unit: true on OK, the stock and the
    // unit then as the user left them.
    virtual bool showSheetArrangementDialog(clsTemplateInfo& templateInfo, int& displayUnit)
    {
        Q_UNUSED(templateInfo);
        Q_UNUSED(displayUnit);
        return false;
    }
    // The continuous-feed wizard on the stock, unit and printer: true on Finish, the three then as
    // the user left them; false, nothing changed, otherwise.
    virtual bool showContinuousFeedDialog(clsTemplateInfo& templateInfo, int& displayUnit, QString& printerName)
    {
        Q_UNUSED(templateInfo);
        Q_UNUSED(displayUnit);
        Q_UNUSED(printerName);
        return false;
    }
    // The Select-a-Template dialog opened on the stock: the chosen stock and its display unit on
    // OK; none otherwise, and none without windows.
    virtual std::shared_ptr<clsTemplateInfo> showSelectTemplateDialog(const std::shared_ptr<clsTemplateInfo>& stock,
                                                                      int& unit)
    {
        Q_UNUSED(stock);
        Q_UNUSED(unit);
        return nullptr;
    }
    // The replace box: 0 Yes, 1 Yes to all, 2 No, 3 No to all, 4 Cancel. Without windows: Yes.
    virtual int showReplaceFilesDialog(const QString& message, const QString& question, const QString& title)
    {
        Q_UNUSED(message);
        Q_UNUSED(question);
        Q_UNUSED(title);
        return 0;
    }
    // The export dialog on the template names: the destination paths on Export, the names then
    // narrowed to the templates kept, item for item; none on Cancel and without windows.
    virtual std::optional<QStringList> showExportTemplatesDialog(QStringList& names)
    {
        Q_UNUSED(names);
        return std::nullopt;
    }
    // The custom template manager, modal; without windows nothing is shown.
    virtual void showCustomTemplateManagerDialog() {}
    // The standard template manager (the whole catalogue), modal; without windows nothing is shown.
    virtual void showStandardTemplateManagerDialog() {}
    // The product list captioned as given: the chosen product on OK; none otherwise and without windows.
    virtual std::optional<QString> showTemplateListDialog(const QString& caption)
    {
        Q_UNUSED(caption);
        return std::nullopt;
    }
    // The template search: the chosen product and category names on OK; none otherwise and without windows.
    virtual std::optional<QPair<QString, QString>> showSearchTemplateDialog(bool listUnassigned)
    {
        Q_UNUSED(listUnassigned);
        return std::nullopt;
    }
};
