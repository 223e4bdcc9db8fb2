/*
 * Asks for the interface language and whether to ask again at startup. InitializeDialog fills the
 * list, selects the current language and localizes the form; from then on enableControls keeps the
 * list and the customize button in step with the selection. OK stores only the startup choice,
 * while the selected language stays in the box for readLanguage. OK, Escape and reject each record
 * the outcome in m_exitStatus.
 */
#include "dialogs/ui/frmSelectLanguage.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "platform/EditionFeatures.h"
#include "text/modL10.h"
#include "text/modMSGFile.h"
#include "text/ui/modL10Form.h"
#include "util/modFilePathsCommon.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modBasicVBControlsWindows.h"
#include "util/ui/modListVBControlsWindows.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// The product that ships without help.
constexpr int kProductWithoutHelp = 19;
} // namespace

frmSelectLanguage::frmSelectLanguage(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectLanguage"));
    setWindowTitle(QStringLiteral("Select Language"));
    auto* layout = new QVBoxLayout(this);

    fraTitle = new QFrame(this);
    fraTitle->setObjectName(QStringLiteral("fraTitle"));
    fraTitle->setProperty("tag", QStringLiteral("DNT"));
    auto* title = new QVBoxLayout(fraTitle);
    lblWelcome = new QLabel(QStringLiteral("Select a Language"), fraTitle);
    lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
    QFont bold = lblWelcome->font();
    bold.setBold(true);
    lblWelcome->setFont(bold);
    title->addWidget(lblWelcome);
    layout->addWidget(fraTitle);

    fraBody = new QFrame(this);
    fraBody->setObjectName(QStringLiteral("fraBody"));
    fraBody->setProperty("tag", QStringLiteral("DNT"));
    auto* body = new QGridLayout(fraBody);
    lblLanguage = new QLabel(QStringLiteral("&Language:"), fraBody);
    lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    cboLanguage = new QComboBox(fraBody);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setProperty("tag", QStringLiteral("DNT"));
    lblLanguage->setBuddy(cboLanguage);
    cmdTranslation = new QPushButton(QStringLiteral("Customize"), fraBody);
    cmdTranslation->setObjectName(QStringLiteral("cmdTranslation"));
    cmdTranslation->setToolTip(QStringLiteral("Translation Table"));
    // Buttons in a QDialog are auto-default and would take over Return when focused; switching
    // that off here keeps Return for cmdOk.
    cmdTranslation->setAutoDefault(false);
    chkShowAtStartup = new QCheckBox(QStringLiteral("&Show at startup"), fraBody);
    chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
    chkShowAtStartup->setToolTip(QStringLiteral("Uncheck this box if you don't want to see this window next time"));
    chkShowAtStartup->setChecked(true);
    body->addWidget(lblLanguage, 0, 0);
    body->addWidget(cboLanguage, 0, 1);
    body->addWidget(cmdTranslation, 0, 2);
    body->addWidget(chkShowAtStartup, 1, 1, 1, 2);
    layout->addWidget(fraBody);

    auto* buttons = new QDialogButtonBox(this);
    cmdOk = buttons->addButton(QStringLiteral("&Next"), QDialogButtonBox::AcceptRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdHelp = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);
    layout->addWidget(buttons);

    // Escape leaves the dialog wherever the focus is; with Shift, Ctrl or Alt it does not.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // The shortcut takes Escape before QDialog does, so reject isn't called and the status is
        // cleared here.
        m_exitStatus = false;
        hide();
    });
    // activated is sent for user choices only; a selection made in code goes through
    // selectLanguage, which updates the controls itself.
    connect(cboLanguage, &QComboBox::activated, this, &frmSelectLanguage::cboLanguage_Click);
    connect(cmdTranslation, &QPushButton::clicked, this, &frmSelectLanguage::cmdTranslation_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmSelectLanguage::cmdOk_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSelectLanguage::cmdHelp_Click);
}

void frmSelectLanguage::InitializeDialog()
{
    modL10::fillBoxWithLanguages(cboLanguage);
    selectLanguage(modL10::getLanguage());
    modL10::localizeForm(this);
}

int frmSelectLanguage::readLanguage() const
{
    // 0 stands for no language, both when nothing is selected and when the item data is no number;
    // enableControls relies on it.
    return cboLanguage->currentIndex() < 0 ? 0 : cboLanguage->currentData().toInt();
}

void frmSelectLanguage::selectLanguage(int languageId)
{
    // Item data is matched as text, so 7 is looked up as "7" and readLanguage turns it back into
    // 7.
    modListVBControls::selectItemByItemData(cboLanguage, QString::number(languageId));
    enableControls();
}

void frmSelectLanguage::enableControls()
{
    // A child instance started for editing only keeps the language of its parent.
    const auto edition = modApp::getEditionFeatures();
    // With no edition features the list is enabled; otherwise only an edit-only mode of 0 enables
    // it. This line has to come before the next, which reads the list's enabled state.
    cboLanguage->setEnabled(!edition || edition->getEditOnlyMode() == 0);
    cmdTranslation->setEnabled(readLanguage() != 0 && cboLanguage->isEnabled());
}

void frmSelectLanguage::cboLanguage_Click() { enableControls(); }

void frmSelectLanguage::cmdTranslation_Click() { modDialogs::showCustomizeLanguageDialog(readLanguage()); }

void frmSelectLanguage::cmdOk_Click()
{
    // Saved only on OK, so leaving with Escape doesn't change the startup setting.
    modL10::setShowLanguageChoice(modBasicVBControls::isChecked(chkShowAtStartup));
    m_exitStatus = true;
    // hide ends a running exec without setting the accepted result, so the outcome has to be read
    // from m_exitStatus and not from exec's return value.
    hide();
}

void frmSelectLanguage::cmdHelp_Click()
{
    const auto edition = modApp::getEditionFeatures();
    // This product returns silently, before the check that would report a missing help file.
    if (edition && edition->getProductCode() == kProductWithoutHelp)
        return;
    // No help file ships on this platform yet: the user is told so rather than left guessing.
    if (!QFileInfo(modFilePathsCommon::getHelpFilePath()).isFile()) {
        modMSGFile::showMsgHelpFileMissing();
        return;
    }
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}

void frmSelectLanguage::reject()
{
    // Closing the window also comes through here, and the reset clears a true status left by an
    // earlier OK if the dialog is shown again.
    m_exitStatus = false;
    QDialog::reject();
}
