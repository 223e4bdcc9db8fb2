/*
 * Builds a notice panel of a title, a wrapped message and one button, stacked in a frame. The host
 * fills in the texts through the setters, and a click is passed on as buttonClicked, so the panel
 * itself takes no action. The texts live in the labels and the button, where the getters read them
 * back, while the button's wanted visibility is kept apart in m_showButton.
 */
#include "text/ui/wMessage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The gaps of the block: 90 twips.
constexpr int kGap = 6;
} // namespace

wMessage::wMessage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wMessage"));
    setMinimumWidth(kMinimumWidth);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fraMessage = new QFrame(this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    fraMessage->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(fraMessage);

    auto* block = new QVBoxLayout(fraMessage);
    block->setContentsMargins(kGap, 0, kGap, 0);
    block->setSpacing(kGap);
    lblTitle = new QLabel(QStringLiteral("- Setup Instructions -"), fraMessage);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(true);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(9.75);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblMsg = new QLabel(QStringLiteral("a"), fraMessage);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    QFont messageFont(QStringLiteral("Arial"));
    messageFont.setPointSizeF(9.75);
    lblMsg->setFont(messageFont);
    cmdButton = new QPushButton(QStringLiteral("Database &Setup"), fraMessage);
    cmdButton->setObjectName(QStringLiteral("cmdButton"));
    cmdButton->setMinimumSize(115, 30);
    // A hidden button keeps its place, so the text stands where it would with the button.
    QSizePolicy policy = cmdButton->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    cmdButton->setSizePolicy(policy);

    // The block stands in the middle of the frame.
    block->addStretch(1);
    block->addWidget(lblTitle);
    block->addWidget(lblMsg);
    block->addWidget(cmdButton, 0, Qt::AlignHCenter);
    block->addStretch(1);

    // Must follow the creation of all four controls, since getControls returns their pointers. The
    // tag stops modL10 from translating their texts when the host window is localised; the
    // language's font face and reading order are still applied to tagged controls.
    for (QWidget* control : getControls())
        control->setProperty("tag", QStringLiteral("DNT"));
    connect(cmdButton, &QPushButton::clicked, this, &wMessage::buttonClicked);
}

void wMessage::setWkvShowButton(bool show)
{
    // The wish is stored because isVisible() would also answer false while a parent window is
    // hidden.
    m_showButton = show;
    cmdButton->setVisible(show);
}

QList<QWidget*> wMessage::getControls() const { return {fraMessage, lblTitle, lblMsg, cmdButton}; }

void wMessage::setMessage(const QString& title, const QString& message)
{
    lblTitle->setText(title);
    lblMsg->setText(message);
}

QString wMessage::getMessage() const { return lblMsg->text(); }

// Judged by the message alone: a title over an empty message answers false.
bool wMessage::containsMessage() const { return !lblMsg->text().isEmpty(); }

void wMessage::setButtonCaption(const QString& caption) { cmdButton->setText(caption); }

QString wMessage::getButtonCaption() const { return cmdButton->text(); }

void wMessage::enableButton(bool enabled) { cmdButton->setEnabled(enabled); }
