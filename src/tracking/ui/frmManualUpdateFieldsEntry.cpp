/*
 * Lets the user fill in the manual-update fields of one card source and keeps the typed values for
 * the caller. InitializeDialog comes first: it copies the card source and has the embedded control
 * build its fields for the given purpose. Ok hides the dialog only when the control accepts the
 * input; the caller then asks for the exit status and reads the values from the hidden form.
 */
#include "tracking/ui/frmManualUpdateFieldsEntry.h"

#include "text/ui/modL10Form.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/ui/wManualUpdateFields.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmManualUpdateFieldsEntry::frmManualUpdateFieldsEntry(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmManualUpdateFieldsEntry"));
    setWindowTitle(QStringLiteral("Manual Update Fields Form"));
    auto* layout = new QVBoxLayout(this);
    lblContextFieldDesc = new QLabel(QStringLiteral("Complete the form below and click Ok to continue."), this);
    lblContextFieldDesc->setObjectName(QStringLiteral("lblContextFieldDesc"));
    layout->addWidget(lblContextFieldDesc);
    wManualUpdateFields1 = new wManualUpdateFields(this);
    // The lambda looks up m_cardSource when it is called, so the control gets the copy made by the
    // latest InitializeDialog, and null before the first.
    wManualUpdateFields1->eveGetCardSource([this] { return m_cardSource.get(); });
    layout->addWidget(wManualUpdateFields1);
    fraSeparator = new QFrame(this);
    fraSeparator->setFrameShape(QFrame::HLine);
    layout->addWidget(fraSeparator);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    layout->addWidget(buttons);
    // Ties the dialog to the size its layout asks for, so it follows the control when rearrangeUI
    // changes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, &frmManualUpdateFieldsEntry::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmManualUpdateFieldsEntry::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmManualUpdateFieldsEntry::cmdHelp_Click);
    modL10::localizeForm(this);
}

// Defined here because the header only forward-declares clsAdminResCardSource, and unique_ptr
// needs the complete type to delete it.
frmManualUpdateFieldsEntry::~frmManualUpdateFieldsEntry() = default;

void frmManualUpdateFieldsEntry::InitializeDialog(const clsAdminResCardSource* cardSource, int updatePurpose)
{
    m_exitStatus = false;
    // Made before the control is initialized, which can ask for it through the callback. A null
    // argument leaves a default-constructed source.
    m_cardSource = std::make_unique<clsAdminResCardSource>();
    if (cardSource)
        m_cardSource->assignObject(*cardSource);
    wManualUpdateFields1->initializeControl(updatePurpose);
    wManualUpdateFields1->refreshDefaultValues();
    wManualUpdateFields1->rearrangeUI(wManualUpdateFields1->width(), true);
}

QStringList frmManualUpdateFieldsEntry::getManualUpdateFieldValues() const
{
    return wManualUpdateFields1->getManualUpdateFieldValues();
}

void frmManualUpdateFieldsEntry::cmdOK_Click()
{
    // Rejected input keeps the dialog open and the exit status false.
    if (!wManualUpdateFields1->isInputValid())
        return;
    m_exitStatus = true;
    hide();
}

void frmManualUpdateFieldsEntry::cmdCancel_Click() { hide(); }

void frmManualUpdateFieldsEntry::cmdHelp_Click()
{
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}
