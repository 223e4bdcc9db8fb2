/*
 * Asks for a document's password and accepts only when the typed text matches the stored hash. The
 * caller supplies the path and the hash first, runs the dialog, then reads GetExitStatus. Ok is
 * available only while the box holds text; a wrong entry shows a message and lets the user try
 * again.
 */
#include "document/ui/frmVerifyPassword.h"

#include "base/modProductLabel.h"
#include "text/modMessages.h"
#include "platform/PasswordHash.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Longest path shown, in characters, with the leading dots counted in.
constexpr int kPathShown = 50;
}

frmVerifyPassword::frmVerifyPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVerifyPassword"));
    setWindowTitle(QStringLiteral("Password"));
    lblPasswordMsg = new QLabel(QStringLiteral("&Enter password to open file"), this);
    lblFilePath = new QLabel(QStringLiteral("Filename"), this);
    lblFilePath->setProperty("tag", QStringLiteral("DNT"));
    // Plain text keeps a path containing markup characters from being drawn as rich text.
    lblFilePath->setTextFormat(Qt::PlainText);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // The buddy makes the label's mnemonic, Alt+E in the English caption, move to the password
    // box.
    lblPasswordMsg->setBuddy(txtPassword);
    // Said plainly, so nobody takes the password for a lock on the file itself.
    lblDesignerOnly = new QLabel(QStringLiteral("This password only locks the design in the designer. It does not "
                                                "encrypt the file: printing and card sources read the design without it."),
                                 this);
    lblDesignerOnly->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPasswordMsg);
    layout->addWidget(lblFilePath);
    layout->addWidget(txtPassword);
    layout->addWidget(lblDesignerOnly);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmVerifyPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVerifyPassword::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmVerifyPassword::cmdHelp_Click);
    connect(txtPassword, &QLineEdit::textChanged, this, &frmVerifyPassword::txtPassword_Change);
    // Lets eventFilter see the box's focus events without a subclass of QLineEdit.
    txtPassword->installEventFilter(this);

    // Set by hand because the box starts empty and textChanged has not fired yet.
    cmdOK->setEnabled(false);
    m_exitStatus = false;
    modL10::localizeForm(this);
    txtPassword->setFocus();
}

void frmVerifyPassword::setFilePath(const QString& path)
{
    m_filePath = path;
    // The end of the path is kept because it holds the file name. A path of 60 characters becomes
    // three dots and its last 47, 50 in all; one of exactly 50 is shown whole.
    lblFilePath->setText(path.size() <= kPathShown ? path : QStringLiteral("...") + path.right(kPathShown - 3));
}

void frmVerifyPassword::setFilePassword(const QString& passwordHash) { m_passwordHash = passwordHash; }

void frmVerifyPassword::txtPassword_Change() { cmdOK->setEnabled(!txtPassword->text().isEmpty()); }

// Selects the old text whenever the box gains focus, so typing replaces it. The zero timer puts
// the selection off until the current event is done; otherwise a mouse click that gave the focus
// would place the cursor and undo it. The event is only watched and still goes on to the box.
bool frmVerifyPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPassword && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtPassword, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

// The typed text goes to PasswordHash together with the stored hash, so the two are not compared
// as plain strings here.
void frmVerifyPassword::cmdOK_Click()
{
    if (PasswordHash::verify(m_passwordHash, txtPassword->text())) {
        m_exitStatus = true;
        hide();
        accept();
        return;
    }
    // The dialog stays open with m_exitStatus unchanged, and the rejected text is selected for
    // retyping.
    modMessages::showMsgIncorrectDocumentPassword(modProductLabel::getProductLabel(), m_filePath);
    txtPassword->selectAll();
    txtPassword->setFocus();
}

// Leaves m_exitStatus alone: it is false until a password has matched.
void frmVerifyPassword::cmdCancel_Click()
{
    hide();
    reject();
}

void frmVerifyPassword::cmdHelp_Click()
{
    // The topic is looked up by object name, so renaming the dialog in the constructor also
    // changes which help is asked for.
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForFormName(objectName()),
                                    modMiscUtilities::kHelpContext);
}
