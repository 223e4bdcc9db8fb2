#include "admin/ui/frmLogin.h"

#include "admin/clsAdminAccUser.h"
#include "admin/modAdminDBIAcc.h"
#include "app/clsQuendelClientDBIApp.h"
#include "app/modApp.h"
#include "company/clsAdminDBIAcc.h"
#include "company/modMSGCompanyPending.h"
#include "text/ui/modL10Form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLogin::frmLogin(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Quendel Server Login"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    lblUserName = new QLabel(QStringLiteral("&User name:"), this);
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    lblUserName->setBuddy(txtUserName);
    form->addRow(lblUserName, txtUserName);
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
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    connect(txtUserName, &QLineEdit::textChanged, this, &frmLogin::txtUserName_Change);

    // The last user of this workstation, else the built-in account.
    QString lastUser = QStringLiteral("Administrator");
    const auto settings = modApp::getClientDBIApp();
    const auto dbi = modApp::getDBIAcc();
    if (settings && dbi)
        if (const auto user = dbi->getUserFromID(settings->readLastUserID(), false))
            lastUser = user->getUsername();
    txtUserName->setText(lastUser);
    txtUserName->setProperty("tag", QStringLiteral("DNT"));
    modL10::localizeForm(this);
}

void frmLogin::InitializeDialog(bool allowAutoSignOn, bool administratorOnly)
{
    Q_UNUSED(allowAutoSignOn);
    if (administratorOnly) {
        txtUserName->setText(QStringLiteral("Administrator"));
        txtUserName->setReadOnly(true);
    }
    m_exitStatus = false;
    txtPassword->setFocus();
    txtPassword->selectAll();
}

void frmLogin::txtUserName_Change() { cmdOK->setEnabled(!txtUserName->text().isEmpty()); }

void frmLogin::cmdOK_Click()
{
    if (modAdminDBIAcc::logIn(txtUserName->text(), txtPassword->text())) {
        m_exitStatus = true;
        accept();
        return;
    }
    modMSGCompanyPending::showMsgLoginFailed();
    txtPassword->setFocus();
    txtPassword->selectAll();
}

void frmLogin::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}
