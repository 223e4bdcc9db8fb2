/*
 * Shows who holds the lock on a resource and lets the user break it with the built-in
 * Administrator password. The constructor builds the widgets once, and InitializeDialog has to be
 * called before each showing to name the owner and reset the outcome. The two button handlers then
 * set m_exitStatus and end the dialog. The lock itself is not touched here: the code that opened
 * the dialog acts on the outcome.
 */
#include "company/ui/frmAdminDataLock.h"
#include "text/modMessages.h"

#include "admin/modAdminDBIAcc.h"
#include "company/modMSGCompanyPending.h"
#include "text/ui/modL10Form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminDataLock::frmAdminDataLock(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminDataLock"));
    setWindowTitle(QStringLiteral("Resource Locked"));
    // The layouts and widgets get the dialog or the group box as their Qt parent, directly or by
    // being added to a layout, so they are destroyed with it and need no delete.
    auto* layout = new QVBoxLayout(this);
    lblInstructions = new QLabel(QStringLiteral("The resource you are attempting to edit is currently being edited by "
                                                "another user. Please try again later."),
                                 this);
    lblInstructions->setWordWrap(true);
    layout->addWidget(lblInstructions);
    // Only a placeholder: InitializeDialog replaces the text with the owner's details.
    lblLockedByUsername = new QLabel(QStringLiteral("Locked By:"), this);
    lblLockedByUsername->setObjectName(QStringLiteral("lblLockedByUsername"));
    layout->addWidget(lblLockedByUsername);
    fraBreakLock = new QGroupBox(QStringLiteral("Advanced - Break Lock"), this);
    auto* frame = new QVBoxLayout(fraBreakLock);
    lblBreakLockInstructions = new QLabel(QStringLiteral("To break the other user's lock and edit the resource anyway, "
                                                         "enter the built-in administrator account password. If you "
                                                         "unlock the resource, the other user's changes will be "
                                                         "permanently lost."),
                                          fraBreakLock);
    lblBreakLockInstructions->setWordWrap(true);
    frame->addWidget(lblBreakLockInstructions);
    auto* row = new QHBoxLayout();
    lblAdministratorPassword = new QLabel(QStringLiteral("Administrator Password:"), fraBreakLock);
    txtPassword = new QLineEdit(fraBreakLock);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdUnlock = new QPushButton(QStringLiteral("UNLOCK"), fraBreakLock);
    cmdUnlock->setObjectName(QStringLiteral("cmdUnlock"));
    row->addWidget(lblAdministratorPassword);
    row->addWidget(txtPassword, 1);
    row->addWidget(cmdUnlock);
    frame->addLayout(row);
    layout->addWidget(fraBreakLock);
    cmdOK = new QPushButton(QStringLiteral("Close"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, Close also answers the Enter key in the password field, so breaking
    // the lock takes a press of UNLOCK itself.
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);
    connect(cmdUnlock, &QPushButton::clicked, this, &frmAdminDataLock::cmdUnlock_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdminDataLock::cmdOK_Click);
    // Comes last because the form's texts must exist before they can be localised.
    modL10::localizeForm(this);
}

// Clears the password and the outcome, so a dialog shown again does not carry over an earlier
// unlock. The label text arrives already translated, after localizeForm has run.
void frmAdminDataLock::InitializeDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                                        const QString& ownerWorkstationName)
{
    lblLockedByUsername->setText(modMSGCompanyPending::captionLockedBy(ownerUserName, ownerHardwareId, ownerWorkstationName));
    // Escape ends a QDialog through reject() without passing cmdOK_Click, so the false set here is
    // what the caller then finds.
    txtPassword->clear();
    m_exitStatus = false;
}

// A valid password sets the outcome before accept(), so it is in place when the dialog ends. A
// wrong one shows a message and leaves the dialog open for another try, with the typed text still
// in the field.
void frmAdminDataLock::cmdUnlock_Click()
{
    if (modAdminDBIAcc::isAdministratorPasswordValid(txtPassword->text())) {
        m_exitStatus = true;
        accept();
        return;
    }
    modMessages::showMsgInvalidAdministratorPassword();
}

// Leaves the other user's lock in force, whatever was typed in the password field.
void frmAdminDataLock::cmdOK_Click()
{
    m_exitStatus = false;
    reject();
}
