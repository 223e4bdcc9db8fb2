/*
 * Asks for a new password twice and releases it only when the entry passes the checks.
 * InitializeDialog empties both fields and the exit status, cmdOK_Click checks the entries and
 * sets the status, and getPassword reads the field only while the status is true. A caller that
 * shows the same dialog again has to call InitializeDialog first, or the earlier text and status
 * remain.
 */
#include "company/ui/frmAdministratorPassword.h"

#include "company/modMSGCompanyPending.h"
#include "company/modPasswordRule.h"
#include "text/ui/modL10Form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAdministratorPassword::frmAdministratorPassword(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdministratorPassword"));
    setWindowTitle(QStringLiteral("Administrator Password"));
    auto* layout = new QVBoxLayout(this);
    // The number comes from modPasswordRule, the module whose check cmdOK_Click calls, so the text
    // follows a change of that constant.
    lblInstructions = new QLabel(QStringLiteral("The built-in Administrator account of this company database has no "
                                                "password. Choose its password: it opens the Administrator account and "
                                                "breaks other users' locks. It must have at least %1 "
                                                "characters, not counting blanks at either end.")
                                     .arg(modPasswordRule::kMinimumLength),
                                 this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    layout->addWidget(lblInstructions);
    auto* form = new QFormLayout();
    lblPassword = new QLabel(QStringLiteral("&Password:"), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(txtPassword);
    form->addRow(lblPassword, txtPassword);
    lblConfirmPassword = new QLabel(QStringLiteral("&Confirm password:"), this);
    txtConfirmPassword = new QLineEdit(this);
    txtConfirmPassword->setObjectName(QStringLiteral("txtConfirmPassword"));
    txtConfirmPassword->setEchoMode(QLineEdit::Password);
    lblConfirmPassword->setBuddy(txtConfirmPassword);
    form->addRow(lblConfirmPassword, txtConfirmPassword);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button it also answers the Enter key pressed in either password field.
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdministratorPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdministratorPassword::cmdCancel_Click);
    // Comes last because it is handed only the form: the child widgets must already exist with
    // their texts.
    modL10::localizeForm(this);
}

void frmAdministratorPassword::InitializeDialog()
{
    txtPassword->clear();
    txtConfirmPassword->clear();
    m_exitStatus = false;
    txtPassword->setFocus();
}

// After Cancel this is a null string even though the field may still hold text. After Ok the text
// is returned exactly as typed, blanks at either end included.
QString frmAdministratorPassword::getPassword() const { return m_exitStatus ? txtPassword->text() : QString(); }

void frmAdministratorPassword::cmdOK_Click()
{
    // Checked before the length so that an empty field gets its own message. A text of blanks
    // alone is not empty and goes on to the next check.
    if (txtPassword->text().isEmpty()) {
        modMSGCompanyPending::showMsgAdministratorPasswordEmpty();
        txtPassword->setFocus();
        return;
    }
    if (!modPasswordRule::isSoundAdministratorPassword(txtPassword->text())) {
        modMSGCompanyPending::showMsgAdministratorPasswordTooShort();
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    // The comparison is exact, including case and blanks. Only the confirmation is cleared, so the
    // user retypes one field and the accepted first entry stays.
    if (txtPassword->text() != txtConfirmPassword->text()) {
        modMSGCompanyPending::showMsgAdministratorPasswordsDiffer();
        txtConfirmPassword->clear();
        txtConfirmPassword->setFocus();
        return;
    }
    // Set only after all three checks; each failed check returns earlier and leaves the dialog
    // open with the status unchanged.
    m_exitStatus = true;
    accept();
}

void frmAdministratorPassword::cmdCancel_Click()
{
    // Escape reaches reject() without this slot. The status is false then too, because cmdOK_Click
    // sets it only when it closes the dialog.
    m_exitStatus = false;
    reject();
}
