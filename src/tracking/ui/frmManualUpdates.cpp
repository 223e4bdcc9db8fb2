/*
 * Offers eight combo boxes in which the columns for one update purpose of a card source are
 * chosen. InitializeDialog fills them from the stored list and remembers the purpose. Ok only
 * records the exit status and hides the form; nothing reaches a card source until the caller
 * passes one to ReadValuesFromUi.
 */
#include "tracking/ui/frmManualUpdates.h"

#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "util/ui/modListVBControlsWindows.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmManualUpdates::frmManualUpdates(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmManualUpdates"));
    auto* layout = new QVBoxLayout(this);
    lblUserDefinedFields = new QLabel(this);
    lblUserDefinedFields->setObjectName(QStringLiteral("lblUserDefinedFields"));
    lblUserDefinedFields->setWordWrap(true);
    layout->addWidget(lblUserDefinedFields);
    fraDatabaseDefinedFields = new QGroupBox(this);
    fraDatabaseDefinedFields->setObjectName(QStringLiteral("fraDatabaseDefinedFields"));
    auto* form = new QFormLayout(fraDatabaseDefinedFields);
    for (int i = 0; i < 8; ++i) {
        cboManualUpdateField[i] = new QComboBox(fraDatabaseDefinedFields);
        // Object names and row labels count from 1 while the array counts from 0:
        // cboManualUpdateField[0] is named cboManualUpdateField1.
        cboManualUpdateField[i]->setObjectName(QStringLiteral("cboManualUpdateField%1").arg(i + 1));
        cboManualUpdateField[i]->setProperty("tag", QStringLiteral("DNT"));
        form->addRow(QStringLiteral("%1:").arg(i + 1), cboManualUpdateField[i]);
    }
    layout->addWidget(fraDatabaseDefinedFields);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmManualUpdates::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmManualUpdates::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmManualUpdates::cmdHelp_Click);
    modL10::localizeForm(this);
}

void frmManualUpdates::InitializeDialog(clsAdminResCardSource* cardSource, int updatePurpose,
                                        const clsWDOXColumnList* columns)
{
    // Kept because ReadValuesFromUi takes no purpose and writes back to the list chosen here.
    m_purpose = updatePurpose;
    m_exitStatus = false;
    setWindowTitle(modProductCaption::captionShowFormDuringTitle(updatePurpose));
    lblUserDefinedFields->setText(modProductCaption::captionManualUpdateFieldsInstructions(updatePurpose));
    // The stored list is used from index 1: box 0 shows entry 1 and box 7 shows entry 8. A null
    // card source or a short list is fine, since value() answers an empty string for a missing
    // index.
    const QStringList fields = cardSource ? cardSource->getTrackOptions().getManualUpdateFieldsFor(updatePurpose) : QStringList();
    for (int i = 0; i < 8; ++i) {
        QComboBox* box = cboManualUpdateField[i];
        box->clear();
        modListVBControls::fillBoxWithMappingColumns(box, QString(), false, false, columns, fields.value(i + 1), true, false);
        // A column that is no longer there under its name leaves the slot empty.
        const int found = box->findText(fields.value(i + 1), Qt::MatchFixedString);
        // findText answers -1 for a name it can't find, and both that and an empty name select the
        // first entry. MatchFixedString ignores case, so a column whose name differs only in case
        // is still found.
        box->setCurrentIndex(fields.value(i + 1).isEmpty() || found < 0 ? 0 : found);
    }
}

void frmManualUpdates::ReadValuesFromUi(clsAdminResCardSource* cardSource) const
{
    if (!cardSource)
        return;
    // Starts from the stored list rather than a new one, so entry 0 and anything after entry 8
    // keep their values.
    QStringList fields = cardSource->getTrackOptions().getManualUpdateFieldsFor(m_purpose);
    // The loop below writes indexes 1 to 8, which needs nine entries. An empty list gets nine
    // blanks here; without them the assignment would run past the end.
    while (fields.size() < 9)
        fields << QString();
    for (int i = 0; i < 8; ++i)
        fields[i + 1] = cboManualUpdateField[i]->currentText();
    cardSource->getTrackOptions().setManualUpdateFieldsFor(m_purpose, fields);
}

void frmManualUpdates::cmdOK_Click()
{
    // Set before hide(), which ends a running exec() without an accepted result; GetExitStatus is
    // therefore what tells Ok from Cancel.
    m_exitStatus = true;
    hide();
}

void frmManualUpdates::cmdCancel_Click() { hide(); }

void frmManualUpdates::cmdHelp_Click()
{
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}
