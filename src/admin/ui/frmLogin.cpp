/*
 * Asks for a login name and password, or first counts down to a login with the external account of
 * the user running the program. InitializeDialog must run before the window is shown: it decides
 * m_autoLogin, and showEvent starts or stops the timer by it. While the countdown runs only the
 * message panel is visible; Shift or a failed automatic login brings up the login panel instead.
 * Both ways of logging in set m_exitStatus before accept(), and the caller reads it through
 * GetExitStatus.
 */
#include "admin/ui/frmLogin.h"

#include "admin/clsAdminAccUser.h"
#include "admin/modAdminDBIAcc.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "admin/clsAdminDBIAcc.h"
#include "company/modMSGCompanyPending.h"
#include "platform/DirectoryClient.h"
#include "platform/EditionFeatures.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Counted in timer ticks of 1000 ms, so the automatic login is tried about five seconds after the
// window appears.
constexpr int kAutoLoginTicks = 5;
constexpr int kFenwardeProductCode = 19;
} // namespace

frmLogin::frmLogin(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Quendel Server Login"));
    auto* layout = new QVBoxLayout(this);

    fraAutoLoginMessage = new QFrame(this);
    fraAutoLoginMessage->setObjectName(QStringLiteral("fraAutoLoginMessage"));
    auto* messageLayout = new QVBoxLayout(fraAutoLoginMessage);
    Label1 = new QLabel(QStringLiteral("Attempting to auto-login. Press the Shift key to display the login dialog."),
                        fraAutoLoginMessage);
    Label1->setWordWrap(true);
    messageLayout->addWidget(Label1);
    layout->addWidget(fraAutoLoginMessage);

    picLogin = new QWidget(this);
    picLogin->setObjectName(QStringLiteral("picLogin"));
    auto* loginLayout = new QVBoxLayout(picLogin);
    loginLayout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout();
    lblUserName = new QLabel(QStringLiteral("&User name:"), picLogin);
    txtUserName = new QLineEdit(picLogin);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    lblUserName->setBuddy(txtUserName);
    form->addRow(lblUserName, txtUserName);
    lblPassword = new QLabel(QStringLiteral("&Password:"), picLogin);
    txtPassword = new QLineEdit(picLogin);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(txtPassword);
    form->addRow(lblPassword, txtPassword);
    loginLayout->addLayout(form);
    auto* buttons = new QDialogButtonBox(picLogin);
    cmdOK = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    loginLayout->addWidget(buttons);
    layout->addWidget(picLogin);
    // The window keeps to the size its layout asks for, so it shrinks or grows with whichever
    // panel is visible and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    tmrAutoLoginDelay = new QTimer(this);
    tmrAutoLoginDelay->setInterval(1000);
    connect(tmrAutoLoginDelay, &QTimer::timeout, this, &frmLogin::tmrAutoLoginDelay_Timer);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLogin::cmdHelp_Click);
    // Connected before the name is filled in below, so that OK is enabled or disabled by that
    // first text too.
    connect(txtUserName, &QLineEdit::textChanged, this, &frmLogin::txtUserName_Change);

    // The last user of this workstation, else the built-in account.
    QString lastUser = QStringLiteral("Administrator");
    const auto settings = modApp::getClientDBIApp();
    const auto dbi = modApp::getDBIAcc();
    // Any gap in this chain, no settings, no database access or no user for the stored number,
    // leaves the built-in name in place.
    if (settings && dbi)
        if (const auto user = dbi->getUserFromID(settings->readLastUserID(), false))
            lastUser = user->getUsername();
    txtUserName->setText(lastUser);
    txtUserName->setProperty("tag", QStringLiteral("DNT"));
    modL10::localizeForm(this);
    layoutDialog(false);
}

// Sets up one login attempt and resets the result and the tick count. Forcing the Administrator
// name also rules out the automatic login, since the linked account may belong to a different
// user.
void frmLogin::InitializeDialog(bool allowAutoSignOn, bool administratorOnly)
{
    if (administratorOnly) {
        txtUserName->setText(QStringLiteral("Administrator"));
        txtUserName->setReadOnly(true);
    }
    m_exitStatus = false;
    m_ticks = 0;
    // Only an account linked to the user that runs this program logs in by itself.
    m_autoLogin = allowAutoSignOn && !administratorOnly
               && modAdminDBIAcc::getUserForExternalAccount(DirectoryClient::getLoggedOnAccountName(), false);
    layoutDialog(m_autoLogin);
}

void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    focusPassword();
    if (m_autoLogin)
        tmrAutoLoginDelay->start();
    else
        tmrAutoLoginDelay->stop();
}

// Shows exactly one of the two panels: the countdown message or the login fields.
void frmLogin::layoutDialog(bool showMessage)
{
    // A window on screen changes its size around its centre, so it stays where the user looks.
    const bool shown = isVisible();
    // Taken before the panels change, since adjustSize keeps the top left corner and so moves the
    // centre. If a window 400 wide at x 100 shrinks to 300, its centre moves 50 to the left, and
    // the move below puts the window at x 150. A window not yet shown is left for the window
    // system to place.
    const QPoint centre = geometry().center();
    fraAutoLoginMessage->setVisible(showMessage);
    picLogin->setVisible(!showMessage);
    adjustSize();
    if (shown)
        move(pos() + centre - geometry().center());
    focusPassword();
}

// Selects the whole password as well, so that typing after a failed login replaces the old entry.
void frmLogin::focusPassword()
{
    txtPassword->setFocus();
    txtPassword->selectAll();
}

void frmLogin::tmrAutoLoginDelay_Timer()
{
    // The keyboard is asked for its state at each tick, before the tick is counted, so Shift held
    // down at the fifth tick still prevents the login. Clearing m_autoLogin keeps a later
    // showEvent from starting the timer again.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) {
        tmrAutoLoginDelay->stop();
        m_autoLogin = false;
        layoutDialog(false);
        return;
    }
    // Ticks one to four only count; the fifth goes on to the login.
    if (++m_ticks < kAutoLoginTicks)
        return;
    // Stopped before the login is tried, so that the attempt is made once. If it fails, the user
    // gets the ordinary login panel without a message.
    tmrAutoLoginDelay->stop();
    m_autoLogin = false;
    if (modAdminDBIAcc::loginWithExternalAccount()) {
        m_exitStatus = true;
        accept();
        return;
    }
    layoutDialog(false);
}

void frmLogin::txtUserName_Change() { cmdOK->setEnabled(!txtUserName->text().isEmpty()); }

void frmLogin::cmdOK_Click()
{
    // An unknown name fails the same way as a wrong password, and counts the same.
    if (modAdminDBIAcc::logIn(txtUserName->text(), txtPassword->text())) {
        m_exitStatus = true;
        accept();
        return;
    }
    // Asked only after the login has failed. A positive number of seconds selects the message that
    // gives the waiting time, say 30; zero selects the plain failure message. The window stays
    // open in both cases.
    if (const int left = modAdminDBIAcc::lockOutSecondsLeft(txtUserName->text()); left > 0)
        modMSGCompanyPending::showMsgLoginLockedOut(left);
    else
        modMSGCompanyPending::showMsgLoginFailed();
    focusPassword();
}

void frmLogin::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmLogin::cmdHelp_Click()
{
    const auto features = modApp::getEditionFeatures();
    // For this product code the Help button does nothing. When the edition is not known, help is
    // shown.
    if (features && features->getProductCode() == kFenwardeProductCode)
        return;
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}
