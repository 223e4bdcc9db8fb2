/*
 * Builds the RFID dialog around one data panel and a check box that enables it. setOriginalObject
 * keeps the chip, makes a working copy and fills the panel; fetchCurrentObject reads the widgets
 * into the copy; cmdOK_Click validates and assigns the copy to the original. Call setDocument
 * before setOriginalObject, since the panel receives m_document there.
 */
#include "document/ui/frmRFID.h"

#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "document/ui/wRFIDData.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmRFID::frmRFID(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRFID"));
    setWindowTitle(QStringLiteral("RFID"));
    auto* layout = new QVBoxLayout(this);
    chkEnableRFID = new QCheckBox(QStringLiteral("Enable &RFID Encoding"), this);
    chkEnableRFID->setObjectName(QStringLiteral("chkEnableRFID"));
    wRFIDData1 = new wRFIDData(this);
    layout->addWidget(chkEnableRFID);
    layout->addWidget(wRFIDData1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Muted while setOriginalObject fills the dialog, which sets the panel's state itself.
    connect(chkEnableRFID, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            wRFIDData1->setEnabledState(on);
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmRFID::cmdOK_Click);
    connect(wRFIDData1, &wRFIDData::eveEnterPressed, this, &frmRFID::cmdOK_Click);
    // The panel's own signal comes back to it as a refresh; with a single panel there are no
    // others to update.
    connect(wRFIDData1, &wRFIDData::dbSourceChanged, wRFIDData1, &wRFIDData::refreshRFIDDataForDatabase);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    modL10::localizeForm(this);
}

// Replaces any earlier working copy, so unsaved edits in it are lost.
void frmRFID::setOriginalObject(std::shared_ptr<clsRFIDChip> chip)
{
    m_original = chip ? std::move(chip) : std::make_shared<clsRFIDChip>();
    m_working = std::make_shared<clsRFIDChip>();
    m_working->assignObject(*m_original);
    m_filling = true;
    const auto data = m_original->getRFIDData();
    wRFIDData1->setDocument(m_document, data.get());
    chkEnableRFID->setChecked(data->isRFIDEnabled());
    // Needed besides the check box, which emits toggled only on a change and is muted here anyway.
    wRFIDData1->setEnabledState(data->isRFIDEnabled());
    m_filling = false;
}

// Sets up a default chip when none was given. The enabled flag is written separately, as it
// belongs to this dialog's check box and not to the panel.
std::shared_ptr<clsRFIDChip> frmRFID::fetchCurrentObject()
{
    if (!m_working)
        setOriginalObject(nullptr);
    const auto data = m_working->getRFIDData();
    wRFIDData1->ReadValuesFromUi(data.get());
    data->setRFIDEnabled(chkEnableRFID->isChecked());
    return m_working;
}

// With encoding switched off, neither check runs and the data may be blank. Otherwise a database
// problem is reported before missing data, and either one keeps the dialog open.
void frmRFID::cmdOK_Click()
{
    if (chkEnableRFID->isChecked() && !wRFIDData1->checkForDBError()) {
        wRFIDData1->setFocus();
        return;
    }
    if (chkEnableRFID->isChecked() && wRFIDData1->isDataEmpty()) {
        modMessages::showMsgMissingRfidData();
        return;
    }
    m_exitStatus = true;
    if (m_original) {
        // The original object is filled in place, so its other holders see the change.
        m_original->assignObject(*fetchCurrentObject());
        // Refit the bounds (code 11, no text), as every property dialog asks on OK.
        m_original->setProperty(11, QString());
    }
    accept();
}
