/*
 * Asks for the recipients, subject and message of a mail and checks the addresses before closing;
 * it sends nothing itself. The caller fills the fields with InitializeDialog, runs the dialog,
 * then reads GetExitStatus and getRequest.
 */
#include "reports/ui/frmEmailReport.h"

#include "base/modCLShare.h"
#include "platform/SmtpMail.h"
#include "text/modL10.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmEmailReport::frmEmailReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmailReport"));
    setWindowTitle(t("E-mail Report"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtTo = new QLineEdit(this);
    txtCc = new QLineEdit(this);
    txtSubject = new QLineEdit(this);
    txtMessage = new QPlainTextEdit(this);
    form->addRow(t("To:"), txtTo);
    form->addRow(t("Cc:"), txtCc);
    form->addRow(t("Subject:"), txtSubject);
    form->addRow(t("Message:"), txtMessage);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    cmdSend = new QPushButton(t("&Send"), this);
    cmdCancel = new QPushButton(t("Cancel"), this);
    buttons->addStretch(1);
    buttons->addWidget(cmdSend);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    // Enter in one of the single-line fields presses Send; in the message it starts a new line.
    cmdSend->setDefault(true);
    connect(cmdSend, &QPushButton::clicked, this, &frmEmailReport::cmdSend_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmEmailReport::InitializeDialog(const modReportEmail::Request& request)
{
    txtTo->setText(request.to);
    txtCc->setText(request.cc);
    txtSubject->setText(request.subject);
    txtMessage->setPlainText(request.message);
}

modReportEmail::Request frmEmailReport::getRequest() const
{
    // The braces fill the request by position, so this order has to match its members. The message
    // keeps its spaces and line breaks, the other fields are trimmed.
    return {txtTo->text().trimmed(), txtCc->text().trimmed(), txtSubject->text().trimmed(), txtMessage->toPlainText()};
}

void frmEmailReport::cmdSend_Click()
{
    // This mail is never sent; it only splits and checks the typed addresses.
    SmtpMail probe;
    probe.setTo(txtTo->text());
    probe.setCc(txtCc->text());
    QStringList refused;
    QString reason;
    const QStringList recipients = probe.recipients(&refused, &reason);
    // One bad address among good ones is enough to refuse. When none was refused but none was
    // found either, the reason is shown instead of a list.
    if (recipients.isEmpty() || !refused.isEmpty()) {
        modCLShare::showMessage(refused.isEmpty() ? reason
                                                  : t("These addresses are not valid:") + QStringLiteral(" ")
                                                        + refused.join(QStringLiteral(", ")),
                                0, t("E-mail Report"), false);
        return;
    }
    // Set only here, so Cancel or closing the window leaves it false.
    m_exitStatus = true;
    accept();
}
