/*
 * Lays out a heading, a word-wrapped message and a setup button, and passes a click on the button
 * to one handler shared by every banner. The document is kept as a plain pointer and handed over
 * at click time, so it must still be alive then.
 */
#include "objects/ui/wDBErrorMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A function-local static is created on first use, so a handler can be installed before any banner
// exists.
wDBErrorMessage::SetupHandler& setupHandler()
{
    static wDBErrorMessage::SetupHandler handler;
    return handler;
}
} // namespace

wDBErrorMessage::wDBErrorMessage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    lblHeading = new QLabel(QStringLiteral("Database Error"), this);
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    lblMessage = new QLabel(this);
    lblMessage->setWordWrap(true);
    lblMessage->setTextFormat(Qt::PlainText);
    cmdDBSetup = new QPushButton(QStringLiteral("Database Source..."), this);
    layout->addWidget(lblHeading);
    layout->addWidget(lblMessage, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdDBSetup);
    layout->addLayout(row);
    connect(cmdDBSetup, &QPushButton::clicked, this, &wDBErrorMessage::cmdDBSetup_Click);
}

void wDBErrorMessage::initializeDBErrorMessage(clsDocument* document, const QString& message, bool showButton)
{
    m_document = document;
    lblMessage->setText(message);
    cmdDBSetup->setVisible(showButton);
}

void wDBErrorMessage::enableDBSetupButton(bool enabled)
{
    cmdDBSetup->setEnabled(enabled);
}

void wDBErrorMessage::setDBSourceSetupHandler(SetupHandler handler)
{
    setupHandler() = std::move(handler);
}

void wDBErrorMessage::cmdDBSetup_Click()
{
    const SetupHandler& handler = setupHandler();
    // A handler that answers false leaves the banner as it is and raises no signal.
    if (handler && handler(m_document))
        emit dbSourceSetUp();
}
