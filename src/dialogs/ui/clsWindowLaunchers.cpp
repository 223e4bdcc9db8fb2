/*
 * Builds windows and dialogs on request, runs them and turns their outcome into return values and
 * out-parameters. Typically a dialog is a local object parented to the active window: it is
 * initialised, run modally with exec and asked for its exit status before results are read, so a
 * cancel leaves the caller's data as it was. Dialogs that edit an object often leave the last
 * steps to execAndCopyBack. The splash, data center and designer windows are shown without
 * blocking and held in members, which later calls use as dialog parent, as the window to bring to
 * front or as the host of document views.
 */
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dialogs/ui/modRunDialog.h"

#include "admin/ui/frmVAMessage.h"
#include "admin/ui/frmActionRuleParameters.h"
#include "admin/ui/frmAlerts.h"
#include "admin/ui/frmEmailNotification.h"
#include "objects/clsPrintability.h"
#include "print/ui/frmPrintability.h"
#include "platform/NameValueMap.h"
#include "tracking/ui/frmDirectoryMatches.h"

#include "base/modCLShare.h"
#include "base/modColor.h"
#include "controls/ui/frmDateSelector.h"
#include "app/ui/frmAbout.h"
#include "app/ui/frmLaunchProcess.h"
#include "devices/ui/frmAcsActivateCard.h"
#include "devices/ui/frmIntegratedChip.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsMagStripe.h"
#include "document/clsRFIDChip.h"
#include "document/ui/frmMagStripe.h"
#include "document/ui/frmRFID.h"
#include "app/ui/frmSplashScreen.h"
#include "admin/ui/frmLogin.h"
#include "company/ui/frmAdminDataLock.h"
#include "company/ui/frmAdministratorPassword.h"
#include "company/ui/frmServerLogin.h"
#include "data/query/clsWDOFind.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOSort.h"
#include "dataui/ui/frmWDOColumnValue.h"
#include "dataui/ui/frmWDOFilter.h"
#include "dataui/ui/frmWDOSort.h"
#include "dataui/ui/frmWDOFindCriteria.h"
#include "dataui/ui/frmWDOSelectRecords.h"
#include "admin/ui/frmOptions.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "designer/ui/frmMain.h"
#include "designer/ui/frmWelcome.h"
#include "designer/ui/frmSaveDPI.h"
#include "designer/ui/frmPageSettings.h"
#include "dialogs/ui/frmDBSetup.h"
#include "dialogs/ui/frmDBSource.h"
#include "workstation/clsWorkstation.h"
#include "util/modDefaults.h"
#include "base/modApp.h"
#include "designer/ui/frmOUDoc.h"
#include "dialogs/ui/frmSelectLanguage.h"
#include "text/clsCommonDialog.h"
#include "text/modCommonDialog.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/ui/frmHookedOpenDialog.h"
#include "text/ui/frmProcessProgress.h"
#include "document/clsPageSettings.h"
#include "document/clsPrinterSettings.h"
#include "base/infPrintTarget.h"
#include "print/ui/frmPrint.h"
#include "print/ui/frmEPL2.h"
#include "print/ui/frmZPL2.h"
#include "print/ui/frmPrintOptions.h"
#include "print/ui/frmPreview.h"
#include "print/ui/frmContinuousFeed.h"
#include "print/ui/frmSheetArrangement.h"
#include "print/ui/frmRfidOptions.h"
#include "document/clsTemplateInfo.h"
#include "print/ui/frmPrintProgress.h"
#include "print/ui/PrintSupportModule.h"
#include "print/ui/frmPrintRuleVerify.h"
#include "print/ui/frmSelectTemplate.h"
#include "print/ui/frmReplaceFiles.h"
#include "print/ui/frmExportTemplates.h"
#include "print/ui/frmCustomTemplateManager.h"
#include "print/ui/frmStandardTemplateManager.h"
#include "print/ui/frmItemList.h"
#include "print/ui/frmSearchTemplate.h"
#include "document/clsTemplateInfo.h"
#include "text/ui/frmTranslationEditor.h"
#include "document/clsDocument.h"
#include "document/ui/frmVerifyPassword.h"
#include "tracking/ui/frmDataCenter.h"
#include "tracking/ui/frmManualUpdateFieldsEntry.h"
#include "tracking/ui/frmManualUpdates.h"
#include "tracking/ui/frmNDAConfig.h"
#include "tracking/ui/frmHostLookupSettings.h"
#include "tracking/ui/frmDuplicateRecordSettings.h"
#include "tracking/clsAdminResCardSource.h"
#include "company/QuendelServerTransaction.h"
#include "designer/ui/frmBarcode.h"
#include "objects/clsVfBarcode.h"
#include "objects/modVariableField.h"
#include "objects/ui/frmVFDate.h"
#include "objects/ui/frmVFTime.h"
#include "objects/ui/frmVFFillIn.h"
#include "objects/ui/frmVFSerialNumber.h"
#include "objects/ui/frmVFDatabase.h"
#include "objects/ui/frmSerialNumberOptions.h"
#include "objects/clsVFSerialNumber.h"
#include "objects/ui/frmImagePreview.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include "designer/ui/frmBarcode2d.h"
#include "designer/ui/frmObjectGroup.h"
#include "designer/ui/frmColors.h"
#include "designer/ui/frmInsertSpecialChar.h"
#include "designer/ui/frmSymbols.h"
#include "designer/ui/frmObjectProperties.h"
#include "objects/infDesignObject.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLayout>
#include <QCursor>
#include <QScreen>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

using namespace modCLShare;

// The buttons value packs three choices: the icon under mask 0x70, the button set in the low three
// bits and the default button under mask 0xF00. The answer is one of the vb result codes, so
// callers see no Qt button values.
int clsWindowLaunchers::showMessageBox(const QString& prompt, int buttons, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
    }
    // Pairs each Qt button with the code reported for it. The one list then serves three ends: the
    // buttons shown, the default button and the translation of the pressed button. Its order is
    // also what the default index counts.
    struct Choice { QMessageBox::StandardButton button; int code; };
    QList<Choice> choices;
    switch (buttons & 0x7) {
    case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    // A set that is not listed gets a single OK button, so the list is never empty and the bounds
    // for the default index stay valid.
    default: choices = {{QMessageBox::Ok, vbOK}};
    }
    QMessageBox::StandardButtons set;
    for (const Choice& c : choices)
        set |= c.button;
    box.setStandardButtons(set);
    // The default is a zero-based position in the choices: 0x100 gives 1, the second button.
    // Positions past the end are held to the last button, so 0x200 with the two buttons of vbYesNo
    // gives 2, bounded to 1.
    const int defaultIndex = qBound(0, (buttons & 0xF00) >> 8, int(choices.size()) - 1);
    box.setDefaultButton(choices.at(defaultIndex).button);
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (const Choice& c : choices)
        if (c.button == pressed)
            return c.code;
    // Reached when the result matches none of the listed buttons. A plain OK box still reports
    // vbOK; other sets report vbCancel, even one such as vbYesNo that shows no Cancel button, so
    // callers of those sets must be ready for that code.
    return (buttons & 0x7) == vbOKOnly ? vbOK : vbCancel;
}

// Keeps a cancel apart from an empty answer: no value means the dialog was cancelled, while OK on
// an empty field returns an empty string.
std::optional<QString> clsWindowLaunchers::askForText(const QString& prompt, const QString& title,
                                                      const QString& defaultText)
{
    bool ok = false;
    const QString entered = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                                  defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return entered;
}

bool clsWindowLaunchers::showLanguageOptionDialog()
{
    frmSelectLanguage dialog;
    dialog.InitializeDialog();
    dialog.exec();
    // The language is switched after this check, so a cancelled dialog keeps the current one.
    if (!dialog.GetExitStatus())
        return false;
    modL10::setLanguage(dialog.readLanguage());
    return true;
}

bool clsWindowLaunchers::showCustomizeLanguageDialog(int languageId)
{
    frmTranslationEditor editor(QApplication::activeWindow());
    // The editor can refuse the language, in which case it is not shown. The caller gets the same
    // false as for a cancel.
    if (!editor.InitializeDialog(languageId))
        return false;
    editor.exec();
    if (!editor.GetExitStatus())
        return false;
    // The saved texts count from now on.
    modL10::initializeLocalization();
    return true;
}

// Shows the splash without a modal loop, so start-up work goes on behind it. The window stays in
// the member until unloadSplash takes it down.
void clsWindowLaunchers::showSplash()
{
    m_splashWindow = new frmSplashScreen();
    m_splashWindow->show();
    // Start-up code runs before control returns to an event loop, so pending events are handled
    // here to let the splash be painted at once.
    QCoreApplication::processEvents();
}

void clsWindowLaunchers::unloadSplash()
{
    // Does nothing when no splash is up. The member is cleared afterwards, so a repeated call
    // finds nothing to close.
    if (m_splashWindow) {
        m_splashWindow->close();
        // The deletion is left to the event loop, so events still under way for the window do not
        // meet a destroyed object.
        m_splashWindow->deleteLater();
    }
    m_splashWindow.clear();
}

// Returns as soon as the window is shown. The member set here is what hasMainWindow and
// bringMainWindowToFront look at.
bool clsWindowLaunchers::showDataCenterWindow()
{
    m_dataCenterWindow = new frmDataCenter();
    m_dataCenterWindow->show();
    return true;
}

// Besides marking a main window as open, the member set here is the parent of the options and
// welcome dialogs, and the document-window methods look in it for the designer that holds their
// views.
bool clsWindowLaunchers::showDesignerWindow()
{
    m_designerWindow = new frmMain();
    m_designerWindow->show();
    return true;
}

bool clsWindowLaunchers::showOptionsDialog(clsWDORecordsetOptions& options)
{
    // The parent is the designer window rather than the active window; without a designer it is
    // null and the dialog stands alone.
    frmOptions dialog(m_designerWindow);
    dialog.intializeDialog(&options);
    // The lambda hands over the address of the dialog's recordset options, which execAndCopyBack
    // uses as the source for the caller's options.
    return execAndCopyBack(dialog, options, [&]() -> decltype(auto) { return &dialog.getActiveRecordsetOptions(); });
}

// Turns the welcome dialog's state into one wc code. A cancel gives wcCancel, while a confirmed
// dialog with none of the four choices selected gives wcNoChoice, so the two can be told apart.
int clsWindowLaunchers::showWelcomeDialog(bool showStartupOption, QString& recentFile)
{
    frmWelcome welcome(m_designerWindow);
    welcome.InitializeDialog(frmWelcome::spWelcome);
    welcome.showStartUpOption(showStartupOption);
    welcome.exec();
    if (!welcome.GetExitStatus())
        return wcCancel;
    if (welcome.isCreateNewSelected())
        return wcCreateNew;
    if (welcome.isOpenDocumentSelected())
        return wcOpenDocument;
    if (welcome.isOpenRecentDocumentSelected()) {
        // The one outcome that writes recentFile; for the other codes the caller's string keeps
        // its former value.
        recentFile = welcome.getRecentFileName();
        return wcOpenRecent;
    }
    return welcome.isOpenSamplesSelected() ? wcOpenSample : wcNoChoice;
}

bool clsWindowLaunchers::hasMainWindow() const { return m_dataCenterWindow || m_designerWindow; }

void clsWindowLaunchers::bringMainWindowToFront()
{
    // The data center window is preferred when both main windows exist.
    QWidget* window = m_dataCenterWindow ? m_dataCenterWindow.data() : m_designerWindow.data();
    if (!window)
        return;
    // Clears just the minimized bit and adds the active one. Other state bits stay, so a window
    // that was maximized before it was minimized comes back maximized.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    // Raising changes the stacking order and activating asks for the keyboard focus; neither does
    // the other's work, so both are called.
    window->raise();
    window->activateWindow();
}

// Closes the top-level windows except those whose object name is the given one. The list is a
// snapshot, so windows opened by handlers during the loop are not visited.
void clsWindowLaunchers::closeWindows(const QString& exceptWindowName)
{
    // Guarded before any event runs: closing one window can delete others.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.append(w);
    for (const QPointer<QWidget>& window : windows) {
        // Lets the effects of the previous close run before the next window is looked at. These
        // events may destroy windows further down the list, which is why the null check comes
        // after this call.
        QCoreApplication::processEvents();
        if (!window || window->objectName() == exceptWindowName)
            continue;
        window->close();
        // The pointer is tested again because close itself may have destroyed the window. Deletion
        // is limited to windows without a parent, since a window with a parent is deleted by it.
        if (window && window->parent() == nullptr && window->isWindow())
            window->deleteLater();
    }
}

void clsWindowLaunchers::openHelpFile(const QString& path)
{
    // The path is made into a file URL first: read as a URL, a Windows path such as C:\help.pdf
    // would have its drive letter taken for a scheme. The result is dropped here; openWithDesktop
    // returns it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool clsWindowLaunchers::showPrintabilityDialog(const QString& title, const QString& noun, clsWDOSession* session,
                                                clsPrintability& printability)
{
    frmPrintability dialog(QApplication::activeWindow());
    dialog.initializePrintability(title, noun, session, &printability);
    // The return type decltype(auto) makes the lambda give a reference to the dialog's own object.
    // With plain auto, the dereferenced object would be copied on return.
    return execAndCopyBack(dialog, printability, [&]() -> decltype(auto) { return *dialog.getPrintability(); });
}

bool clsWindowLaunchers::showAboutDialog()
{
    frmAbout window(QApplication::activeWindow());
    window.exec();
    // The window offers nothing to confirm, so the result just says that it was shown.
    return true;
}

// No group editor is built into this program yet: say so rather than let the click do nothing.
bool clsWindowLaunchers::showCardSourceDialog(int cardSourceID, bool isNew, bool inTransaction, int tab)
{
    Q_UNUSED(cardSourceID);
    Q_UNUSED(isNew);
    Q_UNUSED(inTransaction);
    Q_UNUSED(tab);
    modCLShare::showMessage(modL10::translate(QStringLiteral("These settings cannot be changed from the data center in this version.")),
                            modCLShare::vbOKOnly | modCLShare::vbInformation, QString(), false);
    return false;
}

// Returns the chosen template, or null on a cancel. The unit is written on OK alone, so a cancel
// keeps the caller's measuring unit.
std::shared_ptr<clsTemplateInfo> clsWindowLaunchers::showSelectTemplateDialog(const std::shared_ptr<clsTemplateInfo>& stock,
                                                                          int& unit)
{
    frmSelectTemplate window(QApplication::activeWindow());
    window.initialzieDialog(stock);
    window.exec();
    if (!window.GetExitStatus())
        return nullptr;
    unit = window.getMeasuringUnit();
    // The result is a new object filled from the window's template, so it shares nothing with the
    // window as a holder and the caller owns it after the window is gone.
    auto chosen = std::make_shared<clsTemplateInfo>();
    chosen->assignObject(window.getTemplateInfo().get());
    return chosen;
}

int clsWindowLaunchers::showReplaceFilesDialog(const QString& message, const QString& question, const QString& title)
{
    frmReplaceFiles window(QApplication::activeWindow());
    window.initializeUI(message, question, title);
    window.exec();
    // The window keeps its answer as a message-box result, so there is no separate exit-status
    // check; closing the window also ends in whatever result it holds.
    return window.getMessageBoxResult();
}

// The list works in both directions: it goes in as the names to show and comes back as the
// selected ones. The destination files are the return value, and no value means a cancel, with the
// names unchanged.
std::optional<QStringList> clsWindowLaunchers::showExportTemplatesDialog(QStringList& names)
{
    frmExportTemplates window(QApplication::activeWindow());
    window.initializeUI(names);
    window.exec();
    if (!window.GetExitStatus())
        return std::nullopt;
    names = window.getSelectedTemplates();
    return window.getDestinationFiles();
}

// No value stands for a cancel, so the returned name needs no reserved text for that case.
std::optional<QString> clsWindowLaunchers::showTemplateListDialog(const QString& caption)
{
    frmItemList window(QApplication::activeWindow());
    window.initializeUIForProducts(caption);
    window.exec();
    if (!window.GetExitStatus())
        return std::nullopt;
    return window.getListItemName();
}

std::optional<QPair<QString, QString>> clsWindowLaunchers::showSearchTemplateDialog(bool listUnassigned)
{
    frmSearchTemplate window(QApplication::activeWindow());
    window.listUnassigned(listUnassigned);
    window.exec();
    if (!window.GetExitStatus())
        return std::nullopt;
    // The order of the pair is product name first, category name second. Both are plain strings,
    // so swapping them would compile without complaint.
    return QPair<QString, QString>(window.getProductName(), window.getCategoryName());
}

// Nothing is read back after exec and no result is returned, so the caller cannot tell whether
// anything was changed. The standard-template manager below works the same way.
void clsWindowLaunchers::showCustomTemplateManagerDialog()
{
    frmCustomTemplateManager window(QApplication::activeWindow());
    window.initializeValues();
    window.exec();
}

void clsWindowLaunchers::showStandardTemplateManagerDialog()
{
    frmStandardTemplateManager window(QApplication::activeWindow());
    window.initializeValues();
    window.exec();
}

// Takes the whole command as one text. runLaunchProgram uses the same window but gets the program
// and its arguments separately and also reports the exit code.
bool clsWindowLaunchers::runLaunchProcess(const QString& commandLine, const QString& title, const QString& message)
{
    frmLaunchProcess window(QApplication::activeWindow());
    window.Initialize(commandLine, title, message);
    window.exec();
    return window.GetExitStatus();
}

bool clsWindowLaunchers::showRFIDDialog(clsDocument& document)
{
    // The chip comes from the document's modules and is the target of the copy-back. The document
    // keeps the same chip object and an accepted edit changes its contents, so nothing has to be
    // set on the document afterwards.
    const auto chip = document.getIDModules()->getRFIDChip();
    frmRFID window(QApplication::activeWindow());
    window.setDocument(&document);
    window.setOriginalObject(chip);
    // The window's current object is the source and the document's chip the target. The stripe and
    // integrated-chip dialogs below follow the same pattern with their own module.
    return execAndCopyBack(window, *chip, [&]() -> decltype(auto) { return *window.fetchCurrentObject(); });
}

bool clsWindowLaunchers::showMagStripeDialog(clsDocument& document)
{
    const auto stripe = document.getIDModules()->getMagStripe();
    frmMagStripe window(QApplication::activeWindow());
    // The window needs the document as well as the object to edit; both are set before
    // execAndCopyBack runs it.
    window.setDocument(&document);
    window.setOriginalObject(stripe);
    return execAndCopyBack(window, *stripe, [&]() -> decltype(auto) { return *window.fetchCurrentObject(); });
}

bool clsWindowLaunchers::showIntegratedChipDialog(clsDocument& document)
{
    const auto chip = document.getIDModules()->getIntegratedChip();
    frmIntegratedChip window(QApplication::activeWindow());
    window.setDocument(&document);
    window.setOriginalObject(chip);
    return execAndCopyBack(window, *chip, [&]() -> decltype(auto) { return *window.fetchCurrentObject(); });
}

bool clsWindowLaunchers::showAcsActivateCardDialog(bool activate, const QString& cardIdColumn, const AcsGroup& group,
                                                   std::shared_ptr<clsWDOSession> session)
{
    frmAcsActivateCard window(QApplication::activeWindow());
    // The session is passed by value and moved on, so the dialog receives this method's share of
    // it and the parameter must not be used after this line.
    window.InitializeDialog(activate, cardIdColumn, group, std::move(session));
    window.exec();
    return window.GetExitStatus();
}

bool clsWindowLaunchers::runLaunchProgram(const QString& program, const QStringList& arguments, const QString& title,
                                          const QString& message, int& exitCode)
{
    frmLaunchProcess window(QApplication::activeWindow());
    window.InitializeProgram(program, arguments, title, message);
    window.exec();
    // Written whatever the exit status is, so the caller can look at the code even when false is
    // returned.
    exitCode = window.GetExitCode();
    return window.GetExitStatus();
}

bool clsWindowLaunchers::showLoginDialog(bool allowAutoSignOn, bool administratorOnly)
{
    frmLogin dialog(QApplication::activeWindow());
    dialog.InitializeDialog(allowAutoSignOn, administratorOnly);
    dialog.exec();
    // Only the outcome comes back; anything the login itself sets up has to be read elsewhere.
    return dialog.GetExitStatus();
}

bool clsWindowLaunchers::showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                                                 const QString& ownerWorkstationName)
{
    frmAdminDataLock dialog(QApplication::activeWindow());
    dialog.InitializeDialog(ownerUserName, ownerHardwareId, ownerWorkstationName);
    dialog.exec();
    return dialog.GetExitStatus();
}

// No value means the dialog was cancelled, and the caller must not take that for an empty
// password.
std::optional<QString> clsWindowLaunchers::askNewAdministratorPassword()
{
    frmAdministratorPassword dialog(QApplication::activeWindow());
    dialog.InitializeDialog();
    dialog.exec();
    if (!dialog.GetExitStatus())
        return std::nullopt;
    return dialog.getPassword();
}

std::optional<std::pair<QString, QString>> clsWindowLaunchers::askServerLogin(const QString& target, const QString& login)
{
    frmServerLogin dialog(QApplication::activeWindow());
    dialog.InitializeDialog(target, login);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return std::nullopt;
    // The login is first and the password second, also when the user changed the login that was
    // proposed.
    return std::make_pair(dialog.getLogin(), dialog.getPassword());
}

std::optional<QString> clsWindowLaunchers::choosePrinter(const QStringList& printers)
{
    bool ok = false;
    // The list opens on its first entry, index 0, and is not editable, so the user can pick a
    // given printer but not type another name.
    const QString chosen = QInputDialog::getItem(
        QApplication::activeWindow(), modL10::translate(QStringLiteral("Select Printer")),
        modL10::translate(QStringLiteral("No default printer is set. Choose the printer this workstation prints on:")),
        printers, 0, false, &ok);
    // An empty choice, as from an empty printer list, counts as a cancel, so a returned value is
    // never an empty name.
    if (!ok || chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

QString clsWindowLaunchers::browseForOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    // The static Qt function wants its filters in one string separated by two semicolons, so the
    // converted list is joined that way. A cancel returns an empty string.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder,
                                        modCommonDialog::toNameFilters(filter).join(QStringLiteral(";;")));
}

QString clsWindowLaunchers::browseForSaveFile(const QString& title, const QString& folder, const QString& filter,
                                              const QString& fileName, const QString& defaultExtension)
{
    // Folder and proposed name are joined into one starting path. QDir::filePath returns an
    // absolute name unchanged, so such a name takes precedence over the folder.
    QFileDialog dialog(QApplication::activeWindow(), title, QDir(folder).filePath(fileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(modCommonDialog::toNameFilters(filter));
    // Qt wants the bare suffix, so "*.txt" becomes "txt"; it is added when the user types a name
    // without one. The text is copied first because remove changes the string it is called on.
    dialog.setDefaultSuffix(QString(defaultExtension).remove(QStringLiteral("*.")));
    // Asking before a file is overwritten is the dialog's own.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool clsWindowLaunchers::showHookedOpenDialog(clsCommonDialog& dialog)
{
    frmHookedOpenDialog window(dialog, QApplication::activeWindow());
    window.exec();
    // The window was given the caller's object by reference, so the outcome is asked of that
    // object and not of the window.
    return dialog.isSelectionDone();
}

bool clsWindowLaunchers::showProcessProgressDialog(infProcessProgressOwner& owner, const QString& title,
                                                   const QString& message, const QString& progressCaption)
{
    frmProcessProgress window(owner, QApplication::activeWindow());
    window.initializeUI(title, message, progressCaption);
    window.exec();
    // True says that the window has run, not that the process succeeded; the result does not
    // depend on how the window was closed.
    return true;
}

std::optional<bool> clsWindowLaunchers::showRecordSelectionDialog(clsWDOSession& session, int cardSourceID,
                                                                  bool allowMultiple, int purpose)
{
    frmWDOSelectRecords window(QApplication::activeWindow());
    // The dialog can decline to open for this card source or session. That gives false, the same
    // as a cancel, and this launcher does not return an empty optional.
    if (!window.InitializeDialog(cardSourceID, session, allowMultiple, purpose))
        return false;
    window.exec();
    return window.GetExitStatus();
}

std::optional<int> clsWindowLaunchers::showDirectoryEntryChoice(const QList<NameValueMap>& entries,
                                                               const NameValueMap& displayAttributes)
{
    frmDirectoryMatches window(QApplication::activeWindow());
    window.InitializeDialog(entries, displayAttributes);
    window.exec();
    // The index is wrapped explicitly because the conditional operator finds no common type for a
    // plain int and std::nullopt. An index of 0 is therefore a real choice and differs from no
    // value.
    return window.GetExitStatus() ? std::optional<int>(window.getChosenIndex()) : std::nullopt;
}

QVariant clsWindowLaunchers::showDateSelector(const QVariant& date)
{
    frmDateSelector window(QApplication::activeWindow());
    window.initializeDateSelector(date);
    // At the mouse pointer, moved left and up as far as the screen's work area needs.
    window.adjustSize();
    QPoint at = QCursor::pos();
    // Without a screen under the pointer the position stays as it is. Otherwise the far edges
    // limit it: with a right edge at 1919 and a window 300 wide, a pointer at 1800 gives min(1800,
    // 1619), so 1619.
    if (const QScreen* screen = QApplication::screenAt(at)) {
        const QRect area = screen->availableGeometry();
        at.setX(std::min(at.x(), area.right() - window.frameGeometry().width()));
        at.setY(std::min(at.y(), area.bottom() - window.frameGeometry().height()));
    }
    window.move(at);
    window.exec();
    // A cancel returns an invalid QVariant, not the date that was passed in, so the caller has to
    // keep the old one itself.
    return window.GetExitStatus() ? QVariant(window.getDate()) : QVariant();
}

bool clsWindowLaunchers::showColorDialog(quint32 colour, bool allowTransparent, bool transparent,
                                         quint32& chosenColour, bool& chosenTransparent)
{
    // The start colour is handed over as a 64-bit value, which leaves -1 free as a marker:
    // converted from quint32, no colour can be negative.
    frmColors window(QApplication::activeWindow());
    // Values with the top bit set name system colours and start from white.
    window.InitializeDialog(colour & 0x80000000u ? -1 : qint64(colour), allowTransparent, transparent);
    window.exec();
    if (!window.GetExitStatus())
        return false;
    // The picked colour passes through avoidReservedColor before it reaches the caller, so it may
    // differ from the value the window returned.
    chosenColour = modColor::avoidReservedColor(window.getColorInRGBLong());
    // Transparency is reported only when the caller allowed it, whatever state the window holds.
    chosenTransparent = allowTransparent && window.getIsTransparent();
    return true;
}

QString clsWindowLaunchers::showInsertSpecialCharDialog()
{
    frmInsertSpecialChar window(QApplication::activeWindow());
    window.exec();
    // A confirmed window with nothing selected is treated like a cancel; otherwise the caller
    // would receive empty brackets.
    if (!window.GetExitStatus() || window.getSelectedChar().isEmpty())
        return QString();
    // The character's text goes between double square brackets, so a selection of X is returned as
    // [[X]].
    return QStringLiteral("[[") + window.getSelectedChar() + QStringLiteral("]]");
}

// Font and character belong together and are both written on OK; a cancel leaves both as they
// were.
bool clsWindowLaunchers::showInsertSymbolDialog(QString& fontName, QString& character)
{
    frmSymbols window(QApplication::activeWindow());
    window.exec();
    if (!window.GetExitStatus())
        return false;
    fontName = window.getSelectedFont();
    character = window.getSelectedChar();
    return true;
}

bool clsWindowLaunchers::showFindCriteriaDialog(clsWDOFind& finder)
{
    frmWDOFindCriteria window(QApplication::activeWindow());
    // The window may refuse the finder, and then it is not shown. The caller cannot tell this from
    // a cancel, as both return false.
    if (!window.initializeUI(&finder))
        return false;
    window.exec();
    if (!window.GetExitStatus())
        return false;
    // The criteria reach the finder here, after OK, which makes this the point where a confirmed
    // edit takes effect.
    finder.setFindCriteria(window.getFindCriteria());
    return true;
}

void clsWindowLaunchers::showManualUpdatesDialog(clsAdminResCardSource& cardSource, const clsWDOXColumnList* columns,
                                                 int updatePurpose)
{
    frmManualUpdates window(QApplication::activeWindow());
    window.InitializeDialog(&cardSource, updatePurpose, columns);
    window.exec();
    // Here the window writes the values into the card source itself. With no return value, the
    // caller does not learn whether the user confirmed.
    if (window.GetExitStatus())
        window.ReadValuesFromUi(&cardSource);
}

bool clsWindowLaunchers::showNDAConfigDialog(clsOptionsNDA& options, const std::shared_ptr<clsDocument>& document,
                                             int task)
{
    frmNDAConfig window(QApplication::activeWindow());
    // The document and the task are context for the window; the options alone are the target of
    // the copy-back.
    window.InitializeDialog(&options, document, task);
    return execAndCopyBack(window, options, [&]() -> decltype(auto) { return &window.getNDAOptions(); });
}

bool clsWindowLaunchers::showHostLookupSettingsDialog(clsAdminResCardSource& cardSource, bool useServerTransaction)
{
    // The card source's row stays locked while its settings are edited; no lock, no dialog.
    QuendelServerTransaction transaction;
    // Both server calls take this flag as an argument. This method acts on the result of
    // BeginTransaction and does not pass the flag on to its caller.
    bool missing = false;
    if (useServerTransaction && !transaction.BeginTransaction(&cardSource, false, missing))
        return false;
    frmHostLookupSettings window(QApplication::activeWindow());
    window.InitializeDialog(cardSource.getWDOSession(), cardSource.getHostLookupSettings());
    window.exec();
    const bool confirmed = window.GetExitStatus();
    if (confirmed) {
        // The edited settings go into the card source before the sync, because the transaction was
        // begun on that card source.
        cardSource.getHostLookupSettings()->assignObject(&window.getHostLookupSettings());
        if (useServerTransaction)
            transaction.SyncWithServer(missing);
    }
    // Runs after a confirm and after a cancel alike, since no path leaves the method between
    // taking the lock and this point. An early return added above would have to end the
    // transaction too.
    if (useServerTransaction)
        transaction.EndTransaction();
    return confirmed;
}

bool clsWindowLaunchers::showDuplicateRecordSettingsDialog(clsDuplicateRecordSettings& settings, const QStringList* columns)
{
    frmDuplicateRecordSettings window(QApplication::activeWindow());
    window.InitializeDialog(settings, columns);
    // The getter gives the address of the window's settings, so the copy is made from the window's
    // object into the caller's.
    return execAndCopyBack(window, settings, [&]() -> decltype(auto) { return &window.getDuplicateRecordSettings(); });
}

bool clsWindowLaunchers::showManualUpdateFieldsDialog(const clsAdminResCardSource& cardSource, QStringList& values,
                                                      int updatePurpose)
{
    frmManualUpdateFieldsEntry window(QApplication::activeWindow());
    window.InitializeDialog(&cardSource, updatePurpose);
    window.exec();
    if (!window.GetExitStatus())
        return false;
    // The whole list is replaced on OK; values that the caller passed in are not merged with the
    // entered ones.
    values = window.getManualUpdateFieldValues();
    return true;
}

namespace {
// Filters given as pairs of description and pattern separated by "|" become the dialog's name
// filters, each a description and its patterns in brackets.
QStringList nameFilters(const QString& filter)
{
    QStringList names;
    const QStringList parts = filter.split(u'|');
    // Steps over whole pairs: i is a description and i + 1 its pattern. A part left over at the
    // end has no partner and is ignored, so a text without a separator gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        // A pair without a description is dropped, so positions in the result count the filters
        // that were kept.
        if (description.isEmpty())
            continue;
        // Patterns already named in the description are cut off before the real ones are added.
        // "Text (*.txt)|*.txt;*.log" is first cut to "Text" and then becomes "Text (*.txt *.log)".
        const qsizetype bracket = description.lastIndexOf(QStringLiteral(" ("));
        if (bracket > 0)
            description.truncate(bracket);
        QString patterns = parts.at(i + 1);
        // The source separates patterns with semicolons, while Qt expects spaces inside the
        // brackets.
        patterns.replace(u';', u' ');
        names << description + QStringLiteral(" (") + patterns + u')';
    }
    return names;
}
}

QStringList clsWindowLaunchers::browseForDocuments(const QString& title, const QString& initialFolder,
                                                   const QString& filter, bool multiSelect)
{
    QFileDialog dialog(QApplication::activeWindow(), title, initialFolder);
    // Both modes accept existing files only; they differ in how many may be selected. The result
    // is a list in either case, with one entry for a single selection and none after a cancel.
    dialog.setFileMode(multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(filter));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

// The request carries the proposal in and the choice out. File name and filter index are written
// after acceptance, so a cancelled request can be used again unchanged.
bool clsWindowLaunchers::showSaveDialog(SaveDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The save procedures ask before overwriting a damaged document; the dialog asks for every file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QStringList filters = nameFilters(request.filter);
    dialog.setNameFilters(filters);
    // The filter index counts from 1. An index of 0 or one past the last filter selects nothing,
    // and the dialog keeps its own initial filter.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.fileName = dialog.selectedFiles().constFirst();
    // Turns the position back into an index from 1: the second filter is found at 1 and reported
    // as 2. A filter that is not in the list gives -1 + 1, so 0.
    request.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

bool clsWindowLaunchers::showVerifyPasswordDialog(const QString& path, const QString& passwordHash)
{
    frmVerifyPassword dialog(QApplication::activeWindow());
    dialog.setFilePath(path);
    dialog.setFilePassword(passwordHash);
    dialog.exec();
    // The caller learns just whether the dialog was confirmed; the typed password is not handed
    // back.
    return dialog.GetExitStatus();
}

int clsWindowLaunchers::showSaveDPIDialog(const clsDocument* document)
{
    // The workstation remembers the last resolution chosen.
    const auto workstation = modApp::getWorkstationOptions();
    frmSaveDPI dialog(QApplication::activeWindow());
    // Starts from the workstation's stored resolution, or from the program default when there are
    // no workstation options.
    dialog.setDocument(document, workstation ? workstation->getSaveAsDPI() : modDefaults::getDefaultSaveAsDPI());
    dialog.exec();
    // A cancel returns 0, which callers must treat as no choice and not as a resolution. The
    // stored resolution is then left alone.
    if (!dialog.GetExitStatus())
        return 0;
    if (workstation)
        workstation->setSaveAsDPI(dialog.getSaveDPI());
    return dialog.getSaveDPI();
}

bool clsWindowLaunchers::showPageSettingsDialog(clsDocument& document)
{
    frmPageSettings dialog(QApplication::activeWindow());
    const auto printer = document.getPrinterSettings();
    // A document without printer settings is shown with an empty printer name.
    dialog.setPrinterName(printer ? printer->getPrinterName() : QString());
    std::shared_ptr<clsPageSettings> settings = document.getPageSettings();
    dialog.setPageSetting(settings);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    // The values are copied into the document's existing page settings instead of replacing the
    // object, so pointers to it held elsewhere remain valid.
    document.getPageSettings()->assignObject(dialog.getPageSettings().get());
    // The printer name has a place to go only when the document has printer settings; without them
    // the name from the dialog is not kept.
    if (printer)
        printer->setPrinterName(dialog.getPrinterName());
    return true;
}

void clsWindowLaunchers::showDBSetupDialog(const std::shared_ptr<clsDocument>& document)
{
    frmDBSetup dialog(QApplication::activeWindow());
    dialog.initializeEditor(document, true, true, true, false);
    dialog.exec();
}

bool clsWindowLaunchers::showDBSourceDialog(clsDocument& document)
{
    frmDBSource dialog(QApplication::activeWindow());
    dialog.setDocument(&document);
    dialog.exec();
    return dialog.GetExitStatus();
}

void clsWindowLaunchers::showDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window)
{
    // The cast gives null both when no designer is open and when the member holds another kind of
    // window. With a designer, the document becomes one of its views and the method ends here.
    if (auto* designer = qobject_cast<frmMain*>(m_designerWindow.data())) {
        designer->addDocumentWindow(window);
        return;
    }
    // Without a designer the document gets a window of its own. It is created on the heap because
    // show returns at once and the view has to outlive this method.
    auto* view = new frmOUDoc(window);
    view->resize(640, 440);
    view->show();
}

void clsWindowLaunchers::activateDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window)
{
    // Views are looked up through the designer, so the call does nothing without one or when the
    // document has no view in it. refreshDocumentWindow follows the same rule.
    if (auto* designer = qobject_cast<frmMain*>(m_designerWindow.data()))
        if (frmOUDoc* view = designer->findDocumentView(window.get())) {
            view->setFocus();
            view->activateWindow();
        }
}

void clsWindowLaunchers::refreshDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window)
{
    if (auto* designer = qobject_cast<frmMain*>(m_designerWindow.data()))
        if (frmOUDoc* view = designer->findDocumentView(window.get()))
            view->refreshDocument();
}

bool clsWindowLaunchers::openWithDesktop(const QString& path)
{
    // The result tells whether the desktop took the request, not what the started program did with
    // the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

int clsWindowLaunchers::showAlertMessageDialog(int style, const QString& title, const QString& message, int timeoutMs)
{
    // The box gets its style, texts and timeout on construction, so there is no separate
    // initialising call before exec.
    frmVAMessage box(style, title, message, timeoutMs);
    box.exec();
    return box.GetExitStatus();
}

bool clsWindowLaunchers::showAlertsDialog(clsItemDescList& alerts, std::shared_ptr<clsWDOSession> session, int alertType)
{
    // The dialog class supplies its own static function that does the whole run, so this method
    // just passes its arguments on. The action-rule, column-value and e-mail launchers do
    // likewise.
    return frmAlerts::showAlertsDialog(alerts, std::move(session), alertType);
}

bool clsWindowLaunchers::showActionRuleParametersDialog(clsActionRule& rule, std::shared_ptr<clsWDOSession> session)
{
    return frmActionRuleParameters::showActionRuleParametersDialog(rule, std::move(session));
}

bool clsWindowLaunchers::showColumnValueDialog(clsWDOColumnValue& operand, std::shared_ptr<clsWDOXColumnList> columns,
                                               int filterUIOption, const QString& caption, bool offerDatabaseField,
                                               bool offerDateTime, bool offerSystemValue)
{
    return frmWDOColumnValue::showColumnValueDialog(operand, std::move(columns), filterUIOption, caption,
                                                    offerDatabaseField, offerDateTime, offerSystemValue);
}

bool clsWindowLaunchers::showFilterDialog(clsWDOCommand& command, clsWDOFilter& filter, bool showRangeOption,
                                          bool storedFilter)
{
    frmWDOFilter dialog(QApplication::activeWindow());
    dialog.initializeFilterData(&command, &filter, showRangeOption, storedFilter);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    // The dialog was given the caller's filter to start from, and its edited filter is copied over
    // that one after OK.
    filter.assignObject(*dialog.getWdoFilter());
    return true;
}

bool clsWindowLaunchers::showWDOSortDialog(clsWDOCommand& command, clsWDOSort& sort)
{
    frmWDOSort dialog(QApplication::activeWindow());
    dialog.initializeSortData(&command, &sort);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    const auto edited = dialog.getSort();
    // A confirmed dialog without a sort object counts as a cancel, so the caller's sort is not
    // overwritten and no null is used.
    if (!edited)
        return false;
    sort.assignObject(edited.get());
    return true;
}

bool clsWindowLaunchers::showEmailNotificationDialog(const clsAdminResCardSource* cardSource,
                                                     clsEmailNotification& notification, int emailType,
                                                     bool forCalendar)
{
    return frmEmailNotification::showEmailNotificationDialog(cardSource, notification, emailType, forCalendar);
}

bool clsWindowLaunchers::runPrintTask(const PrintTaskRequest& request) { return frmPrintProgress::spawnPrintTask(request); }

bool clsWindowLaunchers::showPrintRuleVerifyDialog(const std::shared_ptr<clsDocument>& document,
                                                   const QString& uniqueIdField, QList<QVariant>& failedPrintIDs)
{
    frmPrintRuleVerify window(QApplication::activeWindow());
    window.InitializeDialog(document, uniqueIdField);
    window.exec();
    // The failed IDs are handed over before the answer is looked at, so the caller has them even
    // when the user decides against printing.
    failedPrintIDs = window.getFailedPrintIDs();
    return window.getProceedWithPrint();
}

bool clsWindowLaunchers::showPrintDialog(PrintDialogRequest& request)
{
    // A document that prints to a PDF file needs no installed printer.
    const auto settings = request.document ? request.document->getPrinterSettings() : nullptr;
    const bool toFile = settings && modPrintTargets::isPdfName(settings->getPrinterName());
    // The printers are listed only when the document does not print to a PDF file. With neither a
    // PDF target nor an installed printer, a message is shown and no dialog opens.
    if (!toFile && PrintSupportModule::availablePrinterNames().isEmpty()) {
        modMessages::showMsgNoPrintersInstalled();
        return false;
    }
    frmPrint window(QApplication::activeWindow());
    window.setDocument(request.document, request.title, request.uniqueIdField);
    window.showRecordSelectionButton(request.showRecordSelection);
    window.exec();
    // The outcome is copied into the request however the dialog was closed. The true below
    // therefore means that the dialog was shown; whether anything was printed is in these fields.
    request.printed = window.isDocumentPrinted();
    request.previewed = window.isDocumentPreviewed();
    request.modified = window.isDocumentModified();
    request.failedPrintIDs = window.getFailedPrintIDs();
    return true;
}

bool clsWindowLaunchers::showPrintOptionsDialog(const std::shared_ptr<clsDocument>& document, int pages, bool report)
{
    if (!document)
        return false;
    frmPrintOptions window(QApplication::activeWindow());
    // This copies the pointer and not the document, so the window works on the caller's document.
    std::shared_ptr<clsDocument> edited = document;
    window.setDocument(edited, pages, report);
    window.exec();
    return window.GetExitStatus();
}

bool clsWindowLaunchers::showRfidEncoderSettingsDialog(clsPrinterSettings& settings, int printerType)
{
    const auto rfid = settings.getRfidEncoderSettings();
    // The type is put right before the window opens, because the window is built on these
    // settings. It is not set back when the dialog is cancelled.
    if (rfid->getPrinterType() != printerType)
        rfid->setPrinterType(printerType);
    // The window is given the settings themselves and no copy is fetched afterwards, which is why
    // the dialog code is all that is returned.
    frmRfidOptions window(*rfid, QApplication::activeWindow());
    return window.exec() == QDialog::Accepted;
}

bool clsWindowLaunchers::showSheetArrangementDialog(clsTemplateInfo& templateInfo, int& displayUnit)
{
    frmSheetArrangement window(QApplication::activeWindow());
    // Wraps the caller's object in a shared pointer that owns nothing: built from an empty owner,
    // it points at the object but does not delete it. It holds only while the caller's object
    // lives, so it must not be kept beyond this call.
    std::shared_ptr<clsTemplateInfo> given(std::shared_ptr<void>(), &templateInfo);
    window.Initialize(given, displayUnit);
    window.exec();
    if (!window.GetExitStatus())
        return false;
    // The window's template is copied into the caller's object, and the unit follows on the same
    // condition; a cancel changes neither.
    templateInfo.assignObject(window.getTemplateInfo().get());
    displayUnit = window.getDisplayUnit();
    return true;
}

bool clsWindowLaunchers::showContinuousFeedDialog(clsTemplateInfo& templateInfo, int& displayUnit,
                                                  QString& printerName)
{
    frmContinuousFeed window(QApplication::activeWindow());
    // A non-owning pointer again, as in showSheetArrangementDialog, because the window expects a
    // shared pointer while the caller passes a reference.
    std::shared_ptr<clsTemplateInfo> given(std::shared_ptr<void>(), &templateInfo);
    window.initializeValuesForContinuousFeed(given, displayUnit, printerName);
    window.exec();
    const auto result = window.getProductInfo();
    // Both conditions are needed: the window must be confirmed and must have product information,
    // as the result is dereferenced next. Otherwise the template, unit and printer name all stay
    // unchanged.
    if (!window.GetExitStatus() || !result)
        return false;
    templateInfo.assignObject(result.get());
    displayUnit = window.getMeasuringUnit();
    printerName = window.getPrinterName();
    return true;
}

bool clsWindowLaunchers::showPreviewDialog(const std::shared_ptr<clsDocument>& document)
{
    if (!document)
        return false;
    frmPreview window(QApplication::activeWindow());
    window.setDocument(document);
    window.exec();
    // True means that there was a document and its preview was shown; closing the preview has no
    // other outcome.
    return true;
}

namespace {
// Runs an object's properties dialog on the object; true when it was accepted.
template <typename Dialog>
bool runObjectDialog(Dialog& dialog, clsDocument* document, const std::shared_ptr<clsObject>& target,
                     bool disableApply)
{
    // Works with dialog types that offer these calls, with no common base class needed. The
    // document, the object and the Apply setting are all in place before the dialog runs.
    dialog.setDocument(document);
    dialog.setOriginalObject(target);
    dialog.disableApply(disableApply);
    dialog.exec();
    return dialog.isAccepted();
}

// Runs a variable-field dialog: it proposes and checks names against a list it may keep, so it
// gets a copy; a new descriptor it makes is the caller's even when the dialog is cancelled.
template <typename Window, typename Initialize>
bool runVFWindow(Window& window, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                 Initialize initialize)
{
    auto list = std::make_shared<clsItemDescList>();
    if (descriptors)
        list->assignObject(descriptors);
    // Starts as the caller's descriptor. The initialising call receives it as a variable it may
    // fill, so for a null descriptor it can supply a new one.
    auto edited = descriptor;
    initialize(list, edited);
    // A new descriptor is adopted only when the caller had none; an existing one is kept and gets
    // the edited contents below. For a null descriptor, initialize must have supplied one, since
    // it is dereferenced next.
    if (!descriptor)
        descriptor = edited;
    return execAndCopyBack(window, *descriptor, [&]() -> decltype(auto) { return window.getVFDesc().get(); });
}
} // namespace

bool clsWindowLaunchers::showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document,
                                                  bool disableApply)
{
    // The caller keeps the object alive for the dialog's time.
    const std::shared_ptr<clsObject> target(std::shared_ptr<void>(), &object);
    // The factory is asked first. A null result means that it has no dialog for this kind, and the
    // group and barcode kinds are then tried one by one.
    if (auto properties = createObjectPropertiesDialog(editorKind, QApplication::activeWindow()))
        return runObjectDialog(*properties, document, target, disableApply);
    if (editorKind == infDesignObject::peObjectGroup) {
        frmObjectGroup group(QApplication::activeWindow());
        return runObjectDialog(group, document, target, disableApply);
    }
    if (editorKind == infDesignObject::peBarcode2d) {
        frmBarcode2d dialog(QApplication::activeWindow());
        return runObjectDialog(dialog, document, target, disableApply);
    }
    // The last kind handled here; anything else returns false without opening a dialog, which
    // looks like a cancel to the caller.
    if (editorKind != infDesignObject::peBarcode)
        return false;
    frmBarcode dialog(QApplication::activeWindow());
    return runObjectDialog(dialog, document, target, disableApply);
}

// Picks the dialog by field type. Date, time, database, serial-number and fill-in fields share
// runVFWindow and differ in the initialising call. The two barcode types reuse the dialogs of the
// barcode design objects and handle the descriptor themselves. Other types return false.
bool clsWindowLaunchers::showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                                      clsDocument* document)
{
    if (fieldType == infVariableField::ftDate) {
        frmVFDate window(QApplication::activeWindow());
        // The lambda adapts the window's own initialising method to the common form, a list and a
        // descriptor, that runVFWindow calls.
        return runVFWindow(window, descriptors, descriptor,
                           [&window](auto& list, auto& edited) { window.initializeVFDate(list, edited); });
    }
    if (fieldType == infVariableField::ftTime) {
        frmVFTime window(QApplication::activeWindow());
        return runVFWindow(window, descriptors, descriptor,
                           [&window](auto& list, auto& edited) { window.initializeVFTime(list, edited); });
    }
    if (fieldType == infVariableField::ftDatabase) {
        // The columns come from the document's data session: nothing opens without a document.
        if (!document)
            return false;
        frmVFDatabase window(QApplication::activeWindow());
        // Captures the document as well as the window, since this initialising method takes one
        // argument more than the others.
        return runVFWindow(window, descriptors, descriptor, [&](auto& list, auto& edited) {
            window.initializeVFDatabase(document, list, edited);
        });
    }
    if (fieldType == infVariableField::ftSerialNumber) {
        frmVFSerialNumber window(QApplication::activeWindow());
        return runVFWindow(window, descriptors, descriptor,
                           [&window](auto& list, auto& edited) { window.initializeVFSerialNumber(list, edited); });
    }
    if (fieldType == infVariableField::ftFillIn) {
        frmVFFillIn window(QApplication::activeWindow());
        return runVFWindow(window, descriptors, descriptor,
                           [&window](auto& list, auto& edited) { window.initializeVFFillIn(list, edited); });
    }
    if (fieldType == infVariableField::ftBarcode) {
        // Without a descriptor, a new one is made with a default barcode item, so the dialog has
        // something to start from. It is stored in the caller's pointer at once and stays there
        // even if the dialog is cancelled.
        if (!descriptor) {
            descriptor = modVariableField::newVariableFieldDesc(descriptors, fieldType);
            const clsVfBarcode field;
            descriptor->setItem(&field);
        }
        // A descriptor whose item is of another type, or that has no item, makes the cast null,
        // and no dialog opens.
        const auto field = std::dynamic_pointer_cast<clsVfBarcode>(descriptor->getItem());
        if (!field)
            return false;
        frmBarcode window(QApplication::activeWindow());
        window.initializeForVfBarcode(*field, document);
        window.exec();
        if (!window.isAccepted())
            return false;
        // The item is replaced after acceptance; on a cancel the descriptor keeps the item it had
        // when the dialog opened.
        descriptor->setItem(window.fetchVfBarcode().get());
        return true;
    }
    if (fieldType == infVariableField::ftBarcode2d) {
        // Same steps as for the linear barcode, with the 2D item type: a missing descriptor is
        // created and kept, and the cast below rejects an item of another type.
        if (!descriptor) {
            descriptor = modVariableField::newVariableFieldDesc(descriptors, fieldType);
            const clsVf2dBarcode field;
            descriptor->setItem(&field);
        }
        const auto field = std::dynamic_pointer_cast<clsVf2dBarcode>(descriptor->getItem());
        if (!field)
            return false;
        frmBarcode2d window(QApplication::activeWindow());
        window.initializeForVfBarcode(field.get(), document);
        window.exec();
        if (!window.isAccepted())
            return false;
        // Takes the item from the window while it still exists, as the window is destroyed when
        // this block ends.
        descriptor->setItem(window.fetchVfBarcode().get());
        return true;
    }
    return false;
}

// The leading :: selects the free function of the same name. Without it the name would resolve to
// this method, which would call itself without end.
bool clsWindowLaunchers::showEPL2SettingsDialog(clsPrinterSettings& settings) { return ::showEPL2SettingsDialog(settings); }

bool clsWindowLaunchers::showZPL2SettingsDialog(clsPrinterSettings& settings) { return ::showZPL2SettingsDialog(settings); }
QByteArray clsWindowLaunchers::showImagePreviewDialog(const QByteArray& imageBytes, const clsDBColumnFormatBinary* options)
{
    frmImagePreview window(QApplication::activeWindow());
    window.setImageBytes(imageBytes);
    window.setImageOptions(options);
    window.exec();
    // An empty array stands for a cancel, so the caller should keep its own bytes in that case and
    // not store the result.
    return window.GetExitStatus() ? window.getImageBytes() : QByteArray();
}

bool clsWindowLaunchers::showSerialNumberOptionsDialog(clsVFSerialNumber& field, bool showSerializeOptions)
{
    frmSerialNumberOptions window(QApplication::activeWindow());
    window.initializeUI(&field, showSerializeOptions);
    // The field is both what the window is initialised with and the target of the copy-back. The
    // lambda returns a reference to the window's field, so no extra copy is made on the way.
    return execAndCopyBack(window, field, [&]() -> decltype(auto) { return *window.getVFSerialNumber(); });
}
