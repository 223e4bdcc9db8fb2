/*
 * Asks for a group name and adds a card source of that name to the database. The caller first
 * calls InitializeDialog to prepare a workstation profile, then runs the dialog, and after a true
 * GetExitStatus reads the new ID and the profile. Finishing does not touch the profile; linking
 * the group to it is left to the caller.
 */
#include "admin/ui/frmWizardNewGroup.h"

#include "base/modApp.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminResCardSource.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmWizardNewGroup::frmWizardNewGroup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWizardNewGroup"));
    setWindowTitle(tr("Setup Wizard"));
    auto* layout = new QVBoxLayout(this);
    txtGroupName = new QLineEdit(this);
    txtGroupName->setObjectName(QStringLiteral("txtGroupName"));
    auto* form = new QFormLayout;
    form->addRow(modProductCaption::captionEntityGroup() + QLatin1Char(':'), txtGroupName);
    layout->addLayout(form);
    cmdFinish = new QPushButton(tr("Finish"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    cmdFinish->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdFinish);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdFinish, &QPushButton::clicked, this, &frmWizardNewGroup::cmdFinish_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last, when all widgets and their texts exist.
    modL10::localizeForm(this);
}

void frmWizardNewGroup::InitializeDialog(const clsWorkstationProfile& current, bool newProfile)
{
    if (newProfile) {
        m_profile.assignObject(static_cast<const clsWorkstationProfile*>(nullptr));
        // Clearing follows the assignment, which could otherwise set the selection again.
        m_profile.clearCardSourceSelection();
    } else {
        m_profile.assignObject(&current);
    }
}

void frmWizardNewGroup::cmdFinish_Click()
{
    // Trimming comes first, so " Staff " is compared and stored as "Staff".
    const QString name = txtGroupName->text().trimmed();
    const auto res = modApp::getDBIRes();
    if (name.isEmpty() || !res) {
        modMessages::showMsgEnterCardholderGroupName();
        return;
    }
    if (res->isCardSourcePresent(name)) {
        modMessages::showMsgGroupNameExists(name);
        return;
    }
    clsAdminResCardSource group;
    group.setName(name);
    // If the add fails, the dialog stays open and the ID remains 0; the ID is read only after
    // success.
    if (!res->addCardSource(&group))
        return;
    m_groupId = group.getID();
    m_exitStatus = true;
    accept();
}
