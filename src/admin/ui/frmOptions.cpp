/*
 * Edits options that are kept in several places: the interface language, the workstation's undo
 * levels, the user's printing defaults and the record wizard flag of the active document.
 * intializeDialog copies the document's options into m_options, and loadControls then fills every
 * control from its own source. OK writes the language, undo and printing values straight to those
 * sources, but the wizard flag only to m_options, which the caller fetches through
 * getActiveRecordsetOptions once GetExitStatus is true. Reset acts on the stored preferences at
 * once and loads the controls again.
 */
#include "admin/ui/frmOptions.h"

#include "admin/clsAdminAccUser.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modDialogs.h"
#include "platform/PrinterOptions.h"
#include "text/infLanguageSettings.h"
#include "text/modL10.h"
#include "util/ui/modBoxFiller.h"
#include "base/modApp.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Shown when there are no workstation options to read; OK then has nowhere to store the level
// either.
constexpr int kDefaultUndoRedoLevel = 10;
}

frmOptions::frmOptions(QWidget* parent) : QDialog(parent), m_options(std::make_unique<clsWDORecordsetOptions>())
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("General"), this);
    frame->setObjectName(QStringLiteral("fraOptions"));
    auto* sections = new QVBoxLayout(frame);
    sections->addWidget(new QLabel(QStringLiteral("<b>General Options</b>"), frame));
    auto* general = new QHBoxLayout;
    cboLanguage = new QComboBox(frame);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    modBoxFiller::fillBox(cboLanguage, modL10::getLanguageEntries());
    auto* lblLanguage = new QLabel(QStringLiteral("&Language:"), frame);
    // The buddy makes the label's shortcut, Alt+L, move the focus to the language box.
    lblLanguage->setBuddy(cboLanguage);
    cmdTranslate = new QPushButton(QStringLiteral("Customize"), frame);
    cmdTranslate->setObjectName(QStringLiteral("cmdTranslate"));
    general->addWidget(lblLanguage);
    general->addWidget(cboLanguage, 1);
    general->addWidget(cmdTranslate);
    sections->addLayout(general);
    sections->addWidget(new QLabel(QStringLiteral("<b>Design</b>"), frame));
    auto* design = new QFormLayout;
    wstUndoRedoLevel = new QSpinBox(frame);
    wstUndoRedoLevel->setObjectName(QStringLiteral("wstUndoRedoLevel"));
    // The spin box forces any value into this range, so a stored level of 40 would show as 25, and
    // OK would store 25. With wrapping, one step up from 25 gives 1.
    wstUndoRedoLevel->setRange(1, 25);
    wstUndoRedoLevel->setWrapping(true);
    design->addRow(QStringLiteral("&Undo/Redo Levels:"), wstUndoRedoLevel);
    sections->addLayout(design);
    sections->addWidget(new QLabel(QStringLiteral("<b>Printing Defaults</b>"), frame));
    chkPrintAsGraphics = new QCheckBox(QStringLiteral("Send &Bitmap"), frame);
    chkPrintAsGraphics->setObjectName(QStringLiteral("chkPrintAsGraphics"));
    chkSpoolEachPage = new QCheckBox(QStringLiteral("&Spool Each Page"), frame);
    chkSpoolEachPage->setObjectName(QStringLiteral("chkSpoolEachPage"));
    sections->addWidget(chkPrintAsGraphics);
    sections->addWidget(chkSpoolEachPage);
    sections->addWidget(new QLabel(QStringLiteral("<b>Database Options</b>"), frame));
    chkEnableRecordCenterFilterWizard = new QCheckBox(
        QStringLiteral("Select the &records to show in Database Setup; suggested for large databases."), frame);
    chkEnableRecordCenterFilterWizard->setObjectName(QStringLiteral("chkEnableRecordCenterFilterWizard"));
    sections->addWidget(chkEnableRecordCenterFilterWizard);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    cmdReset = new QPushButton(QStringLiteral("&Reset"), this);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOk->setDefault(true);
    buttons->addWidget(cmdReset);
    buttons->addStretch();
    for (QPushButton* button : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, &frmOptions::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdReset, &QPushButton::clicked, this, &frmOptions::cmdReset_Click);
    // The activated signal comes only from a choice made by the user, not from setCurrentIndex, so
    // loadControls has to call refreshLanguageControls itself.
    connect(cboLanguage, &QComboBox::activated, this, &frmOptions::refreshLanguageControls);
    // Opens the customizing dialog for the language chosen in the box, even if OK has not applied
    // it yet.
    connect(cmdTranslate, &QPushButton::clicked, this, [this] { modDialogs::showCustomizeLanguageDialog(selectedLanguage()); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        // No help file ships on this platform yet: the user is told so rather than left guessing.
        if (!QFileInfo(modFilePathsCommon::getHelpFilePath()).isFile()) {
            modMSGFile::showMsgHelpFileMissing();
            return;
        }
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
}

// Defined here because m_options is a unique_ptr to a class the header only declares; deleting it
// needs the full definition included above.
frmOptions::~frmOptions() = default;

void frmOptions::intializeDialog(const clsWDORecordsetOptions* options)
{
    if (options)
        m_options->assignObject(options);
    loadControls();
}

// Reads every value afresh from where it is kept, so it serves both the first display and the
// display after a reset. Changes not yet applied with OK are overwritten.
void frmOptions::loadControls()
{
    clsEventLock lock(m_busy);
    const auto workstation = modApp::getWorkstationOptions();
    wstUndoRedoLevel->setValue(workstation ? workstation->getUndoRedoLevel() : kDefaultUndoRedoLevel);
    const auto* preferences = modApp::getUserPreferences();
    // Without preferences or printer options the two boxes keep their present state.
    if (const auto printer = preferences ? preferences->getOptionsPrinter() : nullptr) {
        chkPrintAsGraphics->setChecked(printer->getPrintAsGraphics());
        chkSpoolEachPage->setChecked(printer->getSpoolEachPage());
    }
    const int language = cboLanguage->findData(modL10::getLanguage());
    // findData gives -1 for a language that is not in the list, and the first entry is then chosen
    // instead of none.
    cboLanguage->setCurrentIndex(language >= 0 ? language : 0);
    chkEnableRecordCenterFilterWizard->setChecked(m_options->getEnableRecordFilterWizard());
    refreshLanguageControls();
}

// An empty choice counts as language 0, the one that cannot be customized.
int frmOptions::selectedLanguage() const
{
    return cboLanguage->currentIndex() >= 0 ? cboLanguage->currentData().toInt() : 0;
}

void frmOptions::refreshLanguageControls()
{
    // A language fixed at start-up locks the box, and through the next line Customize as well,
    // whichever language is selected.
    cboLanguage->setEnabled(!modL10::getLanguageSettings().getStartupLanguage().has_value());
    cmdTranslate->setEnabled(cboLanguage->isEnabled() && selectedLanguage() != 0);
}

// Applies the controls and closes. There is no validation, because the controls can hold only
// permitted values; a store that does not exist is skipped.
void frmOptions::cmdOk_Click()
{
    const int language = selectedLanguage();
    // Compared before setLanguage runs below; afterwards the two would be equal and the restart
    // message would never appear.
    if (language != modL10::getLanguage())
        modMessages::showMsgRestartForLanguage();
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setUndoRedoLevel(wstUndoRedoLevel->value());
    const auto* preferences = modApp::getUserPreferences();
    if (const auto printer = preferences ? preferences->getOptionsPrinter() : nullptr) {
        printer->setPrintAsGraphics(chkPrintAsGraphics->isChecked());
        printer->setSpoolEachPage(chkSpoolEachPage->isChecked());
    }
    // Changes only the dialog's copy. The document gets the flag when the caller takes over that
    // copy.
    m_options->setEnableRecordFilterWizard(chkEnableRecordCenterFilterWizard->isChecked());
    // Stored even when unchanged.
    modL10::setLanguage(language);
    m_exitStatus = true;
    accept();
}

void frmOptions::cmdReset_Click()
{
    // The question below is modal and handles events while it waits, so a second reset could
    // arrive before the first is finished. It is turned away here.
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    // Saying no returns with nothing changed; the lock ends with its scope.
    if (!modMessages::askResetAllOptions())
        return;
    // At once: a later Cancel does not bring the old preferences back.
    if (const auto user = modApp::getCurrentUser())
        user->resetPreferences();
    // Given up early because loadControls takes its own lock on m_busy. The reload takes the
    // wizard flag from m_options, which the reset does not touch, so that box returns to the value
    // handed in.
    lock.leave();
    loadControls();
}
