/*
 * Passes requests for windows to the installed infLaunchers object, or to a neutral one whose base
 * methods answer without a window. Many functions are plain forwards; others add the work around
 * the window, such as null checks, working copies, catching exceptions, copying results out on OK
 * and marking the document's history. The installed pointer is the state they share, so
 * setLaunchers has to run before real windows can appear. The infLaunchers members defined here
 * are headless answers that need other modules: message boxes, print tasks, print rule checks and
 * manual update fields.
 */
#include "base/modDialogs.h"

#include "base/modCLShare.h"
#include "devices/modAccessControl.h"
#include "devices/modCaptureImage.h"
#include "document/clsCollDesigns.h"
#include "tracking/clsAdminResCardSource.h"
#include "document/clsEditHistory.h"
#include "document/clsEditOperation.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "base/modApp.h"
#include "workstation/clsWorkstation.h"
#include "print/clsPrintTask.h"
#include "print/modPrint.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/modManualUpdateFields.h"

#include "data/core/clsWDORecordset.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "data/core/clsWDOConnection.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocumentWindow.h"
#include "document/modFileOpen.h"
#include "document/modFileSave.h"
#include "util/modFilePathsCommon.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <exception>

// Headless, the button style alone decides the answer, through defaultAnswer. The prompt and title
// are dropped, so a test that needs to see them must install a launcher that overrides this.
int infLaunchers::showMessageBox(const QString& prompt, int buttons, const QString& title)
{
    Q_UNUSED(prompt);
    Q_UNUSED(title);
    return modCLShare::defaultAnswer(buttons);
}

// Without a print window the request still goes to modPrintProgress and its result comes back,
// where many other base launchers just return false.
bool infLaunchers::runPrintTask(const PrintTaskRequest& request)
{
    return modPrintProgress::runPrintTaskHeadless(request);
}

// Takes the document as given; the null check is in modDialogs::showPrintRuleVerifyDialog, so code
// that calls a launcher directly has to make that check itself.
bool infLaunchers::showPrintRuleVerifyDialog(const std::shared_ptr<clsDocument>& document,
                                             const QString& uniqueIdField, QList<QVariant>& failedPrintIDs)
{
    return modPrint::verifyPrintRulesHeadless(document, uniqueIdField, failedPrintIDs);
}

namespace modDialogs {
namespace {
// Holds the one launcher pointer as a function-local static. It is created on the first call, so
// setLaunchers works even from another file's static initialisation. The return is a reference
// because setLaunchers assigns through it.
std::shared_ptr<infLaunchers>& installed()
{
    static std::shared_ptr<infLaunchers> launchers;
    return launchers;
}
} // namespace

// Replaces whatever was installed and shares ownership of the new object. Passing null puts the
// program back on the neutral launcher. The old object may be destroyed here, so a reference
// obtained earlier from getLaunchers must not be used afterwards.
void setLaunchers(std::shared_ptr<infLaunchers> launchers) { installed() = std::move(launchers); }

infLaunchers& getLaunchers()
{
    // The base class is created directly, so each of its virtual methods needs a body. A pure
    // virtual method added to infLaunchers would stop this line from compiling.
    static infLaunchers neutral;
    return installed() ? *installed() : neutral;
}

// Looks only at the pointer: a test launcher that overrides nothing still counts as not headless
// once it is installed.
bool isHeadless() { return !installed(); }

// The neutral launcher answers true here, so a headless start passes this step with the language
// left as it is.
bool showLanguageOptionDialog() { return getLaunchers().showLanguageOptionDialog(); }

bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply)
{
    return getLaunchers().showObjectPropertyEditor(editorKind, object, document, disableApply);
}

void showCustomizeLanguageDialog(int languageId) { getLaunchers().showCustomizeLanguageDialog(languageId); }

bool showAboutDialog() { return getLaunchers().showAboutDialog(); }

// Lets the user edit a copy of the recordset options, so Cancel leaves the live ones untouched.
// Window, document, session and recordset are followed one by one, and a null at any link leaves
// active null; the dialog then opens on default options.
void showOptionsDialog(const std::shared_ptr<clsDocumentWindow>& window)
{
    try {
        const auto document = window ? window->getDocument() : nullptr;
        const auto session = document ? document->getWDOSession() : nullptr;
        const auto recordset = session ? session->getRecordset() : nullptr;
        clsWDORecordsetOptions* active = recordset ? recordset->getRecordsetOptions() : nullptr;
        clsWDORecordsetOptions options;
        if (active)
            options.assignObject(active);
        // Whenever window is null, active is null as well, because it is reached through the
        // window. Leaving here therefore skips only the refresh and never a write-back.
        if (!getLaunchers().showOptionsDialog(options) || !window)
            return;
        // The copy goes back before the refresh, so that the window is redrawn with the new
        // options already in the recordset.
        if (active)
            active->assignObject(&options);
        getLaunchers().refreshDocumentWindow(window);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showOptionsDialog"), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
    }
}

// Shows the welcome dialog until the user cancels, chooses to create a new document, or a document
// really opens. A break leaves only the switch, not the loop: if the user picks a recent file and
// openRecentDocument returns false, the dialog comes up again. An exception ends the loop, is
// reported and counts as Cancel.
bool showWelcomeDialog(bool showStartupOption)
{
    try {
        while (true) {
            // Declared inside the loop so that each showing starts with an empty name and not with
            // the file that failed the time before.
            QString recentFile;
            switch (getLaunchers().showWelcomeDialog(showStartupOption, recentFile)) {
            case infLaunchers::wcCancel: return false;
            // Nothing has been created at this point; true tells the caller to go on with a new
            // document.
            case infLaunchers::wcCreateNew: return true;
            case infLaunchers::wcOpenDocument:
                if (modFileOpen::openExistingDocument(QString(), QStringLiteral("Open Document...")))
                    return true;
                break;
            case infLaunchers::wcOpenRecent:
                if (modFileOpen::openRecentDocument(recentFile))
                    return true;
                break;
            case infLaunchers::wcOpenSample:
                if (modFileOpen::openExistingDocument(modFilePathsCommon::getSampleDesignsFolder(),
                                                      QStringLiteral("Open Sample Document...")))
                    return true;
                break;
            default: break; // nothing chosen: the dialog shows again
            }
        }
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showWelcomeDialog"), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
        return false;
    }
}

bool showPrintabilityDialog(const QString& title, const QString& noun, clsWDOSession* session,
                            clsPrintability& printability)
{
    return getLaunchers().showPrintabilityDialog(title, noun, session, printability);
}

// False can mean that the user cancelled or that the command has no linked table. In the second
// case the message has already been shown, so callers need not add one.
bool showFilterDialog(clsWDOCommand& command, clsWDOFilter& filter, bool showRangeOption, bool storedFilter)
{
    // The type stays changed whatever follows: the dialog builds a select statement's filter.
    command.setCommandType(cmdSelectStatement);
    if (command.getLinkedTable().isEmpty()) {
        modMSGDB::showMsgNoTableSelectedFilter();
        return false;
    }
    return getLaunchers().showFilterDialog(command, filter, showRangeOption, storedFilter);
}
// Prepares the session's command and then goes on to the overload above, which sets the command
// type again and handles a missing table. A session without a command gives false with no message.
bool showFilterDialog(clsWDOSession& session, clsWDOFilter& filter, bool showRangeOption, bool storedFilter)
{
    const auto command = session.getCommand();
    if (!command)
        return false;
    // A closed session's command has no connection: no columns to offer and no condition checkable.
    command->setCommandType(cmdSelectStatement);
    // Synchronizes only when a table is linked and the connection is null or closed; an open
    // connection is left alone. Without a table there is nothing to connect for, and the overload
    // stops with its message.
    if (!command->getLinkedTable().isEmpty()
        && (!session.getConnection() || !session.getConnection()->isConnectionOpen()))
        session.synchronizeSession(false);
    return showFilterDialog(*command, filter, showRangeOption, storedFilter);
}
bool showWDOSortDialog(clsWDOCommand& command, clsWDOSort& sort)
{
    return getLaunchers().showWDOSortDialog(command, sort);
}
bool showColumnValueDialog(clsWDOColumnValue& operand, std::shared_ptr<clsWDOXColumnList> columns, int filterUIOption,
                           const QString& caption, bool offerDatabaseField, bool offerDateTime, bool offerSystemValue)
{
    return getLaunchers().showColumnValueDialog(operand, std::move(columns), filterUIOption, caption,
                                                offerDatabaseField, offerDateTime, offerSystemValue);
}
bool showAlertsDialog(clsItemDescList& alerts, std::shared_ptr<clsWDOSession> session, int alertType)
{
    return getLaunchers().showAlertsDialog(alerts, std::move(session), alertType);
}
bool showActionRuleParametersDialog(clsActionRule& rule, std::shared_ptr<clsWDOSession> session)
{
    return getLaunchers().showActionRuleParametersDialog(rule, std::move(session));
}
bool showEmailNotificationDialog(const clsAdminResCardSource* cardSource, clsEmailNotification& notification,
                                 int emailType, bool forCalendar)
{
    return getLaunchers().showEmailNotificationDialog(cardSource, notification, emailType, forCalendar);
}

// False from the launcher shows the failure message and is then passed on. No exit code comes back
// on this route; callers that need one use showLaunchProgram.
bool showLaunchProcess(const QString& commandLine, const QString& failureText, const QString& title,
                       const QString& message)
{
    const bool ended = getLaunchers().runLaunchProcess(commandLine, title, message);
    if (!ended)
        modMessages::showMsgLaunchFailed(failureText);
    return ended;
}

bool showLaunchProgram(const QString& program, const QStringList& arguments, const QString& failureText,
                       const QString& title, const QString& message, int& exitCode)
{
    // Set before the call so that a launcher that fails early leaves -1 and not the caller's old
    // number. False with -1 shows the message, false with -2 stays silent, and true never shows
    // it.
    exitCode = -1;
    const bool ended = getLaunchers().runLaunchProgram(program, arguments, title, message, exitCode);
    // A run the user cancelled ends with exit code -2 and needs no message.
    if (!ended && exitCode != -2)
        modMessages::showMsgLaunchFailed(failureText);
    return ended;
}

// A null document and Cancel both give false. On OK only the save mark is set; no edit operation
// is pushed here, whereas showPageSetupDialog does both.
bool showRFIDDialog(clsDocument* document)
{
    if (!document || !getLaunchers().showRFIDDialog(*document))
        return false;
    if (const auto history = document->getDocumentHistory())
        history->markNeedToSave();
    return true;
}

bool showMagStripeDialog(clsDocument* document)
{
    // The null test has to stay on the left: the || stops there, so the document is not
    // dereferenced when it is null.
    if (!document || !getLaunchers().showMagStripeDialog(*document))
        return false;
    if (const auto history = document->getDocumentHistory())
        history->markNeedToSave();
    return true;
}

// A document without a history still gives true on OK; only the save mark is skipped.
bool showIntegratedChipDialog(clsDocument* document)
{
    if (!document || !getLaunchers().showIntegratedChipDialog(*document))
        return false;
    if (const auto history = document->getDocumentHistory())
        history->markNeedToSave();
    return true;
}

// Finds the card ID column through the access control module before any window opens. It returns
// false without a dialog when the card source or session is missing, or when no column name comes
// back, so false is not proof that the user cancelled.
bool showAcsActivateCardDialog(bool activate, const clsAdminResCardSource* cardSource,
                               std::shared_ptr<clsWDOSession> session)
{
    if (!cardSource || !session)
        return false;
    const AcsGroup group{cardSource->getAccessControlType(), cardSource->getAccessControlSettings(),
                         cardSource->getName()};
    int resultCode = 0;
    QString column;
    QString errorText;
    modAccessControl::executeAcsCommand(infAcsCommandExecutor::acsGetCardIdField, &group, nullptr, nullptr, resultCode,
                                        column, errorText, true);
    // The column name is an argument of the dialog, so an empty one ends the call here whatever
    // the result code says.
    if (column.isEmpty())
        return false;
    return getLaunchers().showAcsActivateCardDialog(activate, column, group, std::move(session));
}

bool showProcessProgressDialog(infProcessProgressOwner& owner, const QString& title, const QString& message,
                               const QString& progressCaption)
{
    return getLaunchers().showProcessProgressDialog(owner, title, message, progressCaption);
}

bool showLoginDialog(bool allowAutoSignOn, bool administratorOnly)
{
    return getLaunchers().showLoginDialog(allowAutoSignOn, administratorOnly);
}

bool showCardSourceDialog(int cardSourceID, bool isNew, bool inTransaction, int tab)
{
    return getLaunchers().showCardSourceDialog(cardSourceID, isNew, inTransaction, tab);
}

bool showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                             const QString& ownerWorkstationName)
{
    return getLaunchers().showAdminDataLockDialog(ownerUserName, ownerHardwareId, ownerWorkstationName);
}

std::optional<QString> askNewAdministratorPassword() { return getLaunchers().askNewAdministratorPassword(); }

std::optional<std::pair<QString, QString>> askServerLogin(const QString& target, const QString& login)
{
    return getLaunchers().askServerLogin(target, login);
}

QByteArray showImagePreviewDialog(const QByteArray& imageBytes, const clsDBColumnFormatBinary* options)
{
    return getLaunchers().showImagePreviewDialog(imageBytes, options);
}

QString browseForFile(const QString& title, const QString& folder, const QString& filter)
{
    return getLaunchers().browseForOpenFile(title, folder, filter);
}

QString browseForSaveFile(const QString& title, const QString& folder, const QString& filter, const QString& fileName,
                          const QString& defaultExtension)
{
    return getLaunchers().browseForSaveFile(title, folder, filter, fileName, defaultExtension);
}

// On the neutral launcher this is false and no file is written, the same answer a caller gets for
// a cancelled capture.
bool showDBImagePathCaptureDialog(const QString& imagePath, const clsDBColumnFormatBinary* format)
{
    return getLaunchers().showDBImagePathCaptureDialog(imagePath, format);
}

// Serves signature pads and fingerprint readers through one entry, chosen by device name.
bool showSignatureCaptureDialog(const QString& deviceName, const QString& filePath)
{
    // Fingerprint devices must be sorted out first, because every name that gets past this test is
    // treated as a signature pad and given a pad kind. The second test on the same name only picks
    // the optical variant.
    if (modCaptureImage::isTopazFingerprintScanner(deviceName))
        return showFingerprintCaptureDialog(filePath, modCaptureImage::isTopazOpticalFingerprintScanner(deviceName));
    return getLaunchers().showSignatureCaptureDialog(deviceName, filePath, modCaptureImage::getPadKind(deviceName));
}

bool showFingerprintCaptureDialog(const QString& filePath, bool optical)
{
    return getLaunchers().showFingerprintCaptureDialog(filePath, optical);
}

bool showCaptureVideoDialog(const QString& deviceName, const QString& filePath)
{
    return getLaunchers().showCaptureVideoDialog(deviceName, filePath);
}

bool showCaptureCanonEOSDialog(const QString& filePath) { return getLaunchers().showCaptureCanonEOSDialog(filePath); }

QImage showCaptureImageDialog(const QString& deviceName, bool showDialog)
{
    return getLaunchers().showCaptureImageDialog(deviceName, showDialog);
}

// Returns the path that was written, which can differ from filePath, or an empty string when
// nothing was captured or saved. A filePath naming an existing file is written to directly; an
// empty path, a folder or a file that does not exist yet goes through saveImageAs instead.
QString captureImageToFile(const QString& filePath, int fileType, const QString& deviceName, bool showDialog)
{
    const QImage picture = showCaptureImageDialog(deviceName, showDialog);
    if (picture.isNull())
        return {};
    if (!filePath.isEmpty() && QFileInfo(filePath).isFile()) {
        // The position in this table is the fileType number: 0 bmp, 1 jpg, 2 png, 3 tif. A new
        // entry also needs the limit of 4 in the test below raised.
        static const char* const extensions[] = {"bmp", "jpg", "png", "tif"};
        QString path = filePath;
        // Adds the extension and does not replace the old one: photo.bmp with fileType 1 becomes
        // photo.bmp.jpg. Case is ignored, so photo.JPG stays as it is, and a fileType outside 0 to
        // 3 leaves any path unchanged.
        if (fileType >= 0 && fileType < 4 && QFileInfo(path).suffix().compare(QLatin1String(extensions[fileType]),
                                                                             Qt::CaseInsensitive) != 0)
            path += u'.' + QLatin1String(extensions[fileType]);
        return modFileSave::savePictureToFile(picture, path) ? path : QString();
    }
    // The user chooses where; the picture waits in a temporary file meanwhile.
    QTemporaryDir folder;
    const QString temporary = folder.filePath(QStringLiteral("capture.png"));
    // An invalid folder means the temporary directory could not be made, so the save is not tried.
    // QImage picks the PNG format from the file name's suffix.
    if (!folder.isValid() || !picture.save(temporary))
        return {};
    // The directory and the picture in it are deleted when folder goes out of scope at this
    // return, so saveImageAs has to finish with the file before it comes back.
    return modFileSave::saveImageAs(temporary, 0);
}

// An exception from the editor is reported and turned into a null image, so callers must test
// isNull() before they put the result in place of their own picture.
QImage showImageEditorDialog(const QImage& picture, clsImageAttributes* attributes, bool& changed)
{
    try {
        return getLaunchers().showImageEditorDialog(picture, attributes, changed);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modDialogs.showImageEditorDialog"), 5, QString::fromUtf8(e.what()));
        return {};
    }
}

// Captures through the two-argument overload and, when asked, passes the picture on to the image
// editor. The result is then whatever the editor returns, not the captured picture.
QImage showCaptureImageDialog(const QString& deviceName, bool showDialog, int actionAfterCapture,
                              clsImageAttributes* attributes, bool& changed)
{
    const QImage picture = showCaptureImageDialog(deviceName, showDialog);
    // Only action 1 opens the editor. With another action, or with no picture, changed is not
    // written and keeps the value the caller gave it.
    if (picture.isNull() || actionAfterCapture != 1)
        return picture;
    // Attributes from the caller take precedence. Otherwise the pointer is aimed at the
    // workstation's default attributes, and if there is no workstation the editor receives null.
    if (!attributes) {
        const auto workstation = modApp::getWorkstationOptions();
        if (workstation)
            attributes = &workstation->getDefaultImageAttributes();
    }
    return showImageEditorDialog(picture, attributes, changed);
}

bool showImageCaptureOptionsDialog(std::shared_ptr<clsDBColumnFormatBinary>& options)
{
    return getLaunchers().showImageCaptureOptionsDialog(options);
}

QString showInsertDBFieldDialog(clsDocument* document, bool showDataSourceLink, bool& dataSourceChanged)
{
    return getLaunchers().showInsertDBFieldDialog(document, showDataSourceLink, dataSourceChanged);
}

QString browseForFolder(const QString& title, const QString& startFolder)
{
    return getLaunchers().browseForFolder(title, startFolder);
}

bool showImageSaveOptionsDialog(clsOptionsPGImageCapture& options, int imageKind, clsPGKeyFields& keyFields,
                                int keyFieldCode, const std::shared_ptr<clsDocument>& document)
{
    return getLaunchers().showImageSaveOptionsDialog(options, imageKind, keyFields, keyFieldCode, document);
}

bool showScannerDialog(infScanner* scanner, clsWDORecordView* recordView)
{
    return getLaunchers().showScannerDialog(scanner, recordView);
}

bool showFaceDetectSettingsDialog(clsFaceDetectSettings& settings)
{
    return getLaunchers().showFaceDetectSettingsDialog(settings);
}

// An exception is reported and then looks like Cancel to the caller, so false alone does not tell
// the two apart.
bool showTopazAdvancedOptionsDialog(SignaturePadSettings& settings)
{
    try {
        return getLaunchers().showTopazAdvancedOptionsDialog(settings);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modDialogs.showTopazAdvancedOptionsDialog"), 5, QString::fromUtf8(e.what()));
        return false;
    }
}

bool showSignaturePadSettingsDialog(const QString& deviceName)
{
    return getLaunchers().showSignaturePadSettingsDialog(deviceName);
}

// A plain forward, like the workstation dialogs after it: nothing is caught, so an exception from
// the launcher travels on to the caller, unlike in showTopazAdvancedOptionsDialog.
bool showWorkstationDevicesDialog(clsWorkstationProfile& profile, int tab)
{
    return getLaunchers().showWorkstationDevicesDialog(profile, tab);
}

bool showWorkstationOptionsDialog(clsWorkstation& workstation)
{
    return getLaunchers().showWorkstationOptionsDialog(workstation);
}

bool showWorkstationTaskSettingsDialog(clsWorkstationProfile& profile, int tab, const clsArrayList* cardSources)
{
    return getLaunchers().showWorkstationTaskSettingsDialog(profile, tab, cardSources);
}

bool showSelectCardSourcesDialog(clsAdminLogChoiceCardSource& choice, int code, const QString& description,
                                 const clsArrayList* cardSources, bool includeCurrentGroup)
{
    return getLaunchers().showSelectCardSourcesDialog(choice, code, description, cardSources, includeCurrentGroup);
}

bool showBatchCheckInOutSettingsDialog(clsOptionsBatchCheckInOut& options)
{
    return getLaunchers().showBatchCheckInOutSettingsDialog(options);
}

bool showTurnstileSettingsDialog(TurnstileConfiguration& configuration)
{
    return getLaunchers().showTurnstileSettingsDialog(configuration);
}

bool showBackgroundScanSettingsDialog(clsWSTaskCheckInOut& settings)
{
    return getLaunchers().showBackgroundScanSettingsDialog(settings);
}

bool showWorkstationSynchronizationDialog(clsWorkstationProfile& profile)
{
    return getLaunchers().showWorkstationSynchronizationDialog(profile);
}

bool showWSProfileLoadDialog(clsWorkstationProfile& profile, const clsItemDescList* profiles)
{
    return getLaunchers().showWSProfileLoadDialog(profile, profiles);
}

bool showWSProfileSaveAsDialog(clsWorkstationProfile& profile)
{
    return getLaunchers().showWSProfileSaveAsDialog(profile);
}

bool showWSProfileSelectionDialog(clsWorkstationProfile& profile, clsOptionsDialogs& options,
                                  const clsItemDescList* profiles)
{
    return getLaunchers().showWSProfileSelectionDialog(profile, options, profiles);
}

bool showWizardNewGroupDialog(bool newProfile)
{
    return getLaunchers().showWizardNewGroupDialog(newProfile);
}

bool showLogDefinitionDialog(clsAdminLogDefinition& definition, int locationId, const clsItemDescList* logs,
                             bool cardSourceSpecific, const clsPGKeyFields* keyFields, bool isNew, bool& rowMissing)
{
    return getLaunchers().showLogDefinitionDialog(definition, locationId, logs, cardSourceSpecific, keyFields, isNew,
                                                  rowMissing);
}

void showHistoryDialog(int locationId, int cardSourceId, const QString& cardHolderId, int logType)
{
    getLaunchers().showHistoryDialog(locationId, cardSourceId, cardHolderId, logType);
}

bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash)
{
    return getLaunchers().showVerifyPasswordDialog(path, passwordHash);
}

int showSaveDPIDialog(const clsDocument* document) { return getLaunchers().showSaveDPIDialog(document); }

// Needs a document that has page settings. An exception becomes false without a report, so
// showPageSetupDialog takes it for Cancel and goes no further.
bool showPageSettingsDialog(clsDocument* document)
{
    if (!document || !document->getPageSettings())
        return false;
    try {
        return getLaunchers().showPageSettingsDialog(*document);
    } catch (const std::exception&) {
        return false;
    }
}

// Turns one run of the page settings dialog into a single edit operation. The steps depend on
// their order: copy the settings, run the dialog, copy the designs, rescale them, then record the
// states before and after. False means no operation was pushed by the normal Cancel path.
bool showPageSetupDialog(const std::shared_ptr<clsDocument>& document)
{
    if (!document || !document->getPageSettings())
        return false;
    try {
        // Has to be taken before the dialog runs, since the dialog works on the document itself
        // and the old page size could not be read afterwards.
        clsPageSettings before;
        before.assignObject(document->getPageSettings().get());
        if (!showPageSettingsDialog(document.get()))
            return false;
        const auto designs = document->getDesigns();
        // Copied after OK, so Cancel costs nothing, but before the rescale, so the operation gets
        // the designs at their old size. With no designs the copy stays empty and the operation is
        // given a null pointer for the new state.
        clsCollDesigns designsBefore;
        if (designs)
            designsBefore.assignObject(designs.get());
        // Fetched again after the dialog, so that the new size is read even if the dialog put a
        // different settings object into the document.
        const auto after = document->getPageSettings();
        // The factors are new size over old: a page going from 100 by 50 to 200 by 50 scales the
        // designs by 2 across and 1 down. An old width or height of zero or less skips the
        // rescale, because the division would fail or turn the designs over.
        if (designs && before.getDocumentWidth() > 0 && before.getDocumentHeight() > 0)
            designs->rescale(after->getDocumentWidth() / before.getDocumentWidth(),
                             after->getDocumentHeight() / before.getDocumentHeight());
        auto operation = std::make_shared<clsEditOperation>();
        // Comes after the rescale because the live designs are passed as the new state. The two
        // "before" objects are locals, so the operation must not keep their addresses beyond this
        // function.
        operation->defineOperationRescaleDocument(document, &before, after.get(), &designsBefore, designs.get());
        // Without a history the page still changes and true is returned, but the operation is
        // dropped when the function ends.
        if (const auto history = document->getDocumentHistory()) {
            history->pushOperation(operation);
            history->markNeedToSave();
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modDialogs.showPageSetupDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

// An exception gives the same false as Cancel and is not reported.
bool showDBSourceDialog(clsDocument& document)
{
    try {
        return getLaunchers().showDBSourceDialog(document);
    } catch (const std::exception&) {
        return false;
    }
}

void showDBSetupDialog(const std::shared_ptr<clsDocument>& document)
{
    if (!document)
        return;
    try {
        getLaunchers().showDBSetupDialog(document);
    } catch (const std::exception&) {
    }
}

// The descriptor pointer travels by reference, so a launcher can put a new object into it when the
// caller passes null. The neutral launcher leaves it alone and returns false.
bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                  clsDocument* document)
{
    return getLaunchers().showVFDialog(fieldType, descriptors, descriptor, document);
}

bool showHostLookupSettingsDialog(clsAdminResCardSource& cardSource, bool useServerTransaction)
{
    return getLaunchers().showHostLookupSettingsDialog(cardSource, useServerTransaction);
}

bool showDuplicateRecordSettingsDialog(clsDuplicateRecordSettings& settings, const QStringList* columns)
{
    return getLaunchers().showDuplicateRecordSettingsDialog(settings, columns);
}

bool showNDAConfigDialog(clsOptionsNDA& options, const std::shared_ptr<clsDocument>& document, int task)
{
    return getLaunchers().showNDAConfigDialog(options, document, task);
}

void showManualUpdatesDialog(clsAdminResCardSource& cardSource, const clsWDOXColumnList* columns, int updatePurpose)
{
    getLaunchers().showManualUpdatesDialog(cardSource, columns, updatePurpose);
}

// The launcher fills a separate list, which replaces values only on true. On false the caller's
// list is untouched, even if the launcher had already filled in some fields.
bool showManualUpdateFieldsDialog(const clsAdminResCardSource& cardSource, QStringList& values, int updatePurpose)
{
    QStringList entered;
    if (!getLaunchers().showManualUpdateFieldsDialog(cardSource, entered, updatePurpose))
        return false;
    values = entered;
    return true;
}

int showAlertMessageDialog(int style, const QString& title, const QString& message, int timeoutMs)
{
    return getLaunchers().showAlertMessageDialog(style, title, message, timeoutMs);
}

// Returns whether something was printed, not whether the dialog was accepted: a run that only
// previews or changes settings gives false with previewed or modified set, so callers should read
// the flags too.
bool showPrintDialog(const std::shared_ptr<clsDocument>& document, bool showRecordSelection, bool& printed,
                     bool& previewed, bool& modified, const QString& title, const QString& uniqueIdField,
                     QList<QVariant>& failedPrintIDs)
{
    // Cleared before the first return, so that the flags are valid on each way out. The list of
    // failed IDs is not cleared: it keeps the caller's contents unless the launcher returns true.
    printed = false;
    previewed = false;
    modified = false;
    if (!document)
        return false;
    // Carries the inputs to the launcher and the results back in the same object, so the flags are
    // read from it only after the call.
    PrintDialogRequest request;
    request.document = document;
    request.showRecordSelection = showRecordSelection;
    request.title = title;
    request.uniqueIdField = uniqueIdField;
    if (!getLaunchers().showPrintDialog(request))
        return false;
    printed = request.printed;
    previewed = request.previewed;
    modified = request.modified;
    failedPrintIDs = request.failedPrintIDs;
    // Tested apart from printed, so settings changed in the dialog mark the document even when
    // nothing was printed.
    if (modified) {
        if (const auto history = document->getDocumentHistory())
            history->markChanged();
    }
    return printed;
}

// The null check belongs here because the headless version passes the document straight on to
// modPrint.
bool showPrintRuleVerifyDialog(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField,
                               QList<QVariant>& failedPrintIDs)
{
    if (!document)
        return false;
    return getLaunchers().showPrintRuleVerifyDialog(document, uniqueIdField, failedPrintIDs);
}

// On OK the history gets markChanged, as in showPrintDialog, and not the markNeedToSave used by
// the card encoding dialogs.
bool showPrintOptionsDialog(const std::shared_ptr<clsDocument>& document, int pages, bool report)
{
    if (!document || !getLaunchers().showPrintOptionsDialog(document, pages, report))
        return false;
    if (const auto history = document->getDocumentHistory())
        history->markChanged();
    return true;
}

// Null template information gives false without a window; the && must keep this order, since its
// right side dereferences the pointer.
bool showSheetArrangementDialog(clsTemplateInfo* templateInfo, int& displayUnit)
{
    return templateInfo && getLaunchers().showSheetArrangementDialog(*templateInfo, displayUnit);
}

// A caller may pass a null pointer and gets a new object in it. That object stays in the caller's
// pointer even when the dialog is cancelled, so use the return value, not the pointer, to see
// whether the user accepted.
bool showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int& displayUnit,
                              QString& printerName)
{
    try {
        if (!templateInfo)
            templateInfo = std::make_shared<clsTemplateInfo>();
        return getLaunchers().showContinuousFeedDialog(*templateInfo, displayUnit, printerName);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showContinuousFeedDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

bool showPreviewDialog(const std::shared_ptr<clsDocument>& document)
{
    return document && getLaunchers().showPreviewDialog(document);
}

// Changes the page settings and the workstation's display unit together, and only when a template
// was chosen. Cancel, null settings and a reported exception all give false.
bool showSelectTemplateDialog(clsPageSettings* pageSettings)
{
    if (!pageSettings)
        return false;
    try {
        // Starts at 1 on each call and is not read from the workstation, so a launcher that leaves
        // it alone causes 1 to be stored below when a template is chosen.
        int unit = 1;
        const auto chosen = getLaunchers().showSelectTemplateDialog(pageSettings->getTemplateInfo(), unit);
        if (!chosen)
            return false;
        pageSettings->setTemplateInfo(chosen.get());
        if (const auto workstation = modApp::getWorkstationOptions())
            workstation->setDisplayUnits(unit);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modDialogs.showSelectTemplateDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

// Blank or space-only text in any of the three arguments returns 5 before a window opens, and an
// exception returns 6 after it is reported. Callers have to handle both numbers along with the
// launcher's own answers.
int showReplaceFilesDialog(const QString& message, const QString& question, const QString& title)
{
    if (message.trimmed().isEmpty() || question.trimmed().isEmpty() || title.trimmed().isEmpty())
        return 5;
    try {
        return getLaunchers().showReplaceFilesDialog(message, question, title);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showReplaceFilesDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return 6;
    }
}

// Nothing is returned for a null list, for an exception and for whatever the launcher answers that
// way. An empty list is a different result, so test has_value() before the size.
std::optional<QStringList> showExportTemplatesDialog(QStringList* names)
{
    if (!names)
        return std::nullopt;
    try {
        return getLaunchers().showExportTemplatesDialog(*names);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showExportTemplatesDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

void showCustomTemplateManagerDialog()
{
    try {
        getLaunchers().showCustomTemplateManagerDialog();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showCustomTemplateManagerDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

void showStandardTemplateManagerDialog()
{
    try {
        getLaunchers().showStandardTemplateManagerDialog();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showStandardTemplateManagerDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

// An empty name counts as Cancel. The caller's name is written only when true is returned, so it
// can safely hold a previous choice.
bool showTemplateListDialog(QString& name)
{
    try {
        const auto chosen = getLaunchers().showTemplateListDialog(modProductCaption::captionCopyDataFrom());
        if (!chosen || chosen->isEmpty())
            return false;
        name = *chosen;
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showTemplateListDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

// Both names are written together or not at all. Unlike showTemplateListDialog, empty strings are
// accepted here, so true does not promise that either name has text.
bool showSearchTemplateDialog(QString& productName, QString& categoryName, bool listUnassigned)
{
    try {
        const auto chosen = getLaunchers().showSearchTemplateDialog(listUnassigned);
        if (!chosen)
            return false;
        productName = chosen->first;
        categoryName = chosen->second;
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("showSearchTemplateDialog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace modDialogs

bool infLaunchers::showManualUpdateFieldsDialog(const clsAdminResCardSource& cardSource, QStringList& values,
                                                int updatePurpose)
{
    const auto fieldSlots = modManualUpdateFields::getSlots(&cardSource, updatePurpose);
    values = modManualUpdateFields::getDefaultValues(fieldSlots);
    return modManualUpdateFields::getMissingRequiredSlots(fieldSlots, values).isEmpty();
}
