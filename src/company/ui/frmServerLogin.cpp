/*
 * Collects a login and a password for a target named by the caller. InitializeDialog fills the
 * fields and clears the exit status, which only cmdOK_Click sets. The getters return the field
 * contents whatever the status, so a caller has to look at GetExitStatus before using them.
 */
#include "company/ui/frmServerLogin.h"

#include "text/ui/modL10Form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmServerLogin::frmServerLogin(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmServerLogin"));
    setWindowTitle(QStringLiteral("Database Authentication"));
    auto* layout = new QVBoxLayout(this);
    lblTarget = new QLabel(this);
    lblTarget->setObjectName(QStringLiteral("lblTarget"));
    // The tag is on the two widgets that InitializeDialog fills with the caller's text, this label
    // and txtLogin; the fixed captions have none.
    lblTarget->setProperty("tag", QStringLiteral("DNT"));
    layout->addWidget(lblTarget);
    auto* form = new QFormLayout();
    lblLogin = new QLabel(QStringLiteral("&Login:"), this);
    txtLogin = new QLineEdit(this);
    txtLogin->setObjectName(QStringLiteral("txtLogin"));
    txtLogin->setProperty("tag", QStringLiteral("DNT"));
    lblLogin->setBuddy(txtLogin);
    form->addRow(lblLogin, txtLogin);
    lblPassword = new QLabel(QStringLiteral("&Password:"), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(txtPassword);
    form->addRow(lblPassword, txtPassword);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmServerLogin::cmdOK_Click);
    // Goes straight to QDialog::reject without a slot of its own, since the status is already
    // false until Ok is pressed.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    modL10::localizeForm(this);
}

void frmServerLogin::InitializeDialog(const QString& target, const QString& login)
{
    lblTarget->setText(target);
    txtLogin->setText(login);
    txtPassword->clear();
    // Clears an earlier Ok, so a reused dialog that is then cancelled reports false. The focus
    // goes to the first field still to be filled: the login when none was given, else the
    // password.
    m_exitStatus = false;
    (login.isEmpty() ? txtLogin : txtPassword)->setFocus();
}

QString frmServerLogin::getLogin() const { return txtLogin->text(); }
QString frmServerLogin::getPassword() const { return txtPassword->text(); }

void frmServerLogin::cmdOK_Click()
{
    // Nothing is checked here: an empty login or password is accepted and passed on as it is.
    m_exitStatus = true;
    accept();
}
