/*
 * Asks a question with five buttons and remembers the index of the one pressed. initializeUI sets
 * the texts before the dialog is shown, and the caller reads getMessageBoxResult after it closes.
 */
#include "print/ui/frmReplaceFiles.h"

#include "text/ui/modL10Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmReplaceFiles::frmReplaceFiles(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReplaceFiles"));
    lblMessage = new QLabel;
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setProperty("tag", QStringLiteral("DNT"));
    lblMessage->setWordWrap(true);
    lblQuestion = new QLabel;
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setProperty("tag", QStringLiteral("DNT"));
    lblQuestion->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    // The position in this list is the result value: 0 Yes, 1 Yes to all, 2 No, 3 No to all, 4
    // Cancel. Reordering it changes what callers receive, and also the default button and
    // reject().
    const QStringList captions{tr("&Yes"), tr("Y&es to all"), tr("&No"), tr("N&o to all"), tr("&Cancel")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions.at(i));
        button->setObjectName(QStringLiteral("cmdMsgButtons_%1").arg(i));
        // Otherwise a focused button would become the default and answer Enter in place of No.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_answer = i;
            hide();
        });
        cmdMsgButtons << button;
        buttons->addWidget(button);
    }
    cmdMsgButtons.at(2)->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(lblQuestion);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

void frmReplaceFiles::initializeUI(const QString& message, const QString& question, const QString& title)
{
    setWindowTitle(title.trimmed());
    lblMessage->setText(message.trimmed());
    lblQuestion->setText(question.trimmed());
}

void frmReplaceFiles::reject()
{
    // Escape and closing the window count as Cancel, replacing an answer left from an earlier use
    // of the box.
    m_answer = 4;
    QDialog::reject();
}
