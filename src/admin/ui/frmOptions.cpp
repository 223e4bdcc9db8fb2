#include "admin/ui/frmOptions.h"

#include "admin/clsAdminAccUser.h"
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
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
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
    sections->addWidget(new QLabel(QStringLiteral("<b>Design</b>"), frame));
    auto* design = new QFormLayout;
    wstUndoRedoLevel = new QSpinBox(frame);
    wstUndoRedoLevel->setObjectName(QStringLiteral("wstUndoRedoLevel"));
    wstUndoRedoLevel->setRange(1, 25);
    wstUndoRedoLevel->setWrapping(true);
    design->addRow(QStringLiteral("&Undo/Redo Levels:"), wstUndoRedoLevel);
    sections->addLayout(design);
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
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        // No help file ships on this platform yet: the user is told so rather than left guessing.
        if (!QFileInfo(modFilePathsCommon::getHelpFilePath()).isFile()) {
            modMSGFile::showMsgHelpFileMissing();
            return;
        }
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
}

frmOptions::~frmOptions() = default;

void frmOptions::intializeDialog(const clsWDORecordsetOptions* options)
{
    if (options)
        m_options->assignObject(options);
    loadControls();
}

void frmOptions::loadControls()
{
    clsEventLock lock(m_busy);
    const auto workstation = modApp::getWorkstationOptions();
    wstUndoRedoLevel->setValue(workstation ? workstation->getUndoRedoLevel() : kDefaultUndoRedoLevel);
    chkEnableRecordCenterFilterWizard->setChecked(m_options->getEnableRecordFilterWizard());
}

void frmOptions::cmdOk_Click()
{
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setUndoRedoLevel(wstUndoRedoLevel->value());
    m_options->setEnableRecordFilterWizard(chkEnableRecordCenterFilterWizard->isChecked());
    m_exitStatus = true;
    accept();
}

void frmOptions::cmdReset_Click()
{
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    if (!modMessages::askResetAllOptions())
        return;
    // At once: a later Cancel does not bring the old preferences back.
    if (const auto user = modApp::getCurrentUser())
        user->resetPreferences();
    lock.leave();
    loadControls();
}
