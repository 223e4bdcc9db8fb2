#include "admin/ui/frmVAMessage.h"

#include "base/modDialogs.h"
#include "text/modL10.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmVAMessage::frmVAMessage(int style, const QString& title, const QString& message, int timeoutMs, QWidget* parent)
    : QDialog(parent), m_status(modDialogs::aaCancelled)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    lblMessage = new QLabel(message, this);
    lblMessage->setWordWrap(true);
    cmdAcknowledge = new QPushButton(modL10::translate(QStringLiteral("&Acknowledge")), this);
    cmdCancel = new QPushButton(modL10::translate(QStringLiteral("&Cancel")), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAcknowledge);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);
    if (style == stAlert)
        setStyleSheet(QStringLiteral("QDialog { background: #b00000; } QLabel { color: white; font-weight: bold; }"));
    cmdAcknowledge->setDefault(true);
    tmrTimeOut = new QTimer(this);
    tmrTimeOut->setSingleShot(true);
    connect(cmdAcknowledge, &QPushButton::clicked, this, &frmVAMessage::cmdAcknowledge_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVAMessage::cmdCancel_Click);
    connect(tmrTimeOut, &QTimer::timeout, this, &frmVAMessage::tmrTimeOut_Timer);
    if (timeoutMs > 0)
        tmrTimeOut->start(timeoutMs);
}

void frmVAMessage::cmdAcknowledge_Click()
{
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
    m_status = modDialogs::aaTimedOut;
    reject();
}
