/*
 * Builds a warning dialog in code and records how it ended in m_status, which the caller reads
 * through GetExitStatus after the dialog closes. The constructor lays out the widgets, colours the
 * panel by style and wires the two buttons and the timer. The first show event starts the timer.
 * Each of the three handlers sets m_status first and then closes the dialog.
 */
#include "admin/ui/frmVAMessage.h"

#include "base/modDialogs.h"
#include "text/modL10.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

// m_status starts as cancelled because Escape and the window's close box end the dialog without
// passing through a handler here.
frmVAMessage::frmVAMessage(int style, const QString& title, const QString& message, int timeoutMs, QWidget* parent)
    : QDialog(parent), m_status(modDialogs::aaCancelled), m_timeout(timeoutMs)
{
    setObjectName(QStringLiteral("frmVAMessage"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The caller's texts are shown as given: they are not translated here.
    lblTitle = new QLabel(title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblMessage = new QLabel(message, this);
    // This object name and that of cmdAcknowledge differ from the member names, so findChild needs
    // these exact strings.
    lblMessage->setObjectName(QStringLiteral("lblMessages"));
    lblMessage->setWordWrap(true);
    // Plain text keeps characters such as < and & in the caller's message from being read as
    // markup.
    lblMessage->setTextFormat(Qt::PlainText);
    lblTitle->setTextFormat(Qt::PlainText);
    picAlert = new QLabel(this);
    picAlert->setObjectName(QStringLiteral("picAlert"));
    picAlert->setPixmap(QWidget::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(49, 43));
    picAlert->setVisible(style == stError || style == stAlert);
    cmdAcknowledge = new QPushButton(modL10::translate(QStringLiteral("&Acknowledge")), this);
    cmdAcknowledge->setObjectName(QStringLiteral("cmdAlertAck"));
    cmdCancel = new QPushButton(modL10::translate(QStringLiteral("&Cancel")), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* body = new QHBoxLayout;
    body->addWidget(picAlert, 0, Qt::AlignVCenter);
    body->addWidget(lblMessage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAcknowledge);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // stPlain and values outside the enum keep the system colours.
    switch (style) {
    case stSuccess:
        setStyleSheet(QStringLiteral("QDialog { background: rgb(0, 192, 0); } QLabel { color: white; }"));
        break;
    case stError:
        setStyleSheet(QStringLiteral("QDialog { background: rgb(192, 0, 0); } QLabel { color: white; }"));
        break;
    case stAlert:
        setStyleSheet(QStringLiteral("QDialog { background: rgb(242, 225, 13); } QLabel { color: palette(button-text); }"));
        break;
    default:
        break;
    }
    cmdAcknowledge->setDefault(true);
    cmdAcknowledge->setFocus();
    tmrTimeOut = new QTimer(this);
    tmrTimeOut->setSingleShot(true);
    connect(cmdAcknowledge, &QPushButton::clicked, this, &frmVAMessage::cmdAcknowledge_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVAMessage::cmdCancel_Click);
    connect(tmrTimeOut, &QTimer::timeout, this, &frmVAMessage::tmrTimeOut_Timer);
}

// The time-out counts from the first showing; a later activation does not restart it.
void frmVAMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A time-out of 0 or below never starts the timer, and the dialog then waits for the user.
    if (!m_activated && m_timeout > 0)
        tmrTimeOut->start(m_timeout);
    m_activated = true;
}

void frmVAMessage::cmdAcknowledge_Click()
{
    // The status is set before accept(), since that call emits the dialog's finished signals at
    // once.
    m_status = modDialogs::aaAcknowledged;
    accept();
}

void frmVAMessage::cmdCancel_Click()
{
    m_status = modDialogs::aaCancelled;
    reject();
}

void frmVAMessage::tmrTimeOut_Timer()
{
    // The dialog result is the same as for Cancel; only m_status tells the two apart.
    m_status = modDialogs::aaTimedOut;
    reject();
}
