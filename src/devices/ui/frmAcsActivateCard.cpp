/*
 * Collects a badge number and, on OK, activates or deactivates that card through modAccessControl.
 * InitializeDialog must run before the dialog is shown, because it supplies the direction, column,
 * group and session that cmdOk_Click works from. Both methods reach the session's recordset: the
 * first reads the number to display, the second passes the recordset on with the command. Only
 * activation writes the typed number back to the record. The outcome is kept in m_exitStatus and
 * repeated as the dialog's result code.
 */
#include "devices/ui/frmAcsActivateCard.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAcsActivateCard::frmAcsActivateCard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAcsActivateCard"));
    auto* layout = new QVBoxLayout(this);
    lblInstructions = new QLabel(this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    layout->addWidget(lblInstructions);
    auto* row = new QHBoxLayout;
    lblBadgeNumberField = new QLabel(this);
    lblBadgeNumberField->setObjectName(QStringLiteral("lblBadgeNumberField"));
    txtCardNumber = new QLineEdit(this);
    txtCardNumber->setObjectName(QStringLiteral("txtCardNumber"));
    row->addWidget(lblBadgeNumberField);
    row->addWidget(txtCardNumber, 1);
    layout->addLayout(row);
    fraSeparatorBottom = new QFrame(this);
    fraSeparatorBottom->setObjectName(QStringLiteral("fraSeparatorBottom"));
    fraSeparatorBottom->setFrameShape(QFrame::HLine);
    layout->addWidget(fraSeparatorBottom);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOk = new QPushButton(QStringLiteral("Activate"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    connect(txtCardNumber, &QLineEdit::textChanged, this, &frmAcsActivateCard::refreshOk);
    connect(cmdOk, &QPushButton::clicked, this, &frmAcsActivateCard::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    modL10::localizeForm(this);
}

void frmAcsActivateCard::InitializeDialog(bool activate, const QString& cardIdColumn, const AcsGroup& group,
                                          std::shared_ptr<clsWDOSession> session)
{
    m_activate = activate;
    m_column = cardIdColumn;
    m_group = group;
    // The parameter is empty after this move, so the code below must use m_session. The shared
    // pointer keeps the session alive as long as the dialog holds it.
    m_session = std::move(session);
    setWindowTitle(activate ? modProductCaption::captionActivateCard() : modProductCaption::captionDeactivateCard());
    // Set before the instructions are built, since they quote this button's text.
    cmdOk->setText(activate ? modProductCaption::captionActivate() : modProductCaption::captionDeactivate());
    // The column name is the fallback label when there is no session, record view, attributes or
    // display caption.
    QString caption = cardIdColumn;
    if (m_session && m_session->getRecordView())
        if (const auto attributes = m_session->getRecordView()->getColumnAttributes(cardIdColumn))
            if (!attributes->getDisplayCaption().isEmpty())
                caption = attributes->getDisplayCaption();
    lblBadgeNumberField->setText(caption + QStringLiteral(":"));
    lblInstructions->setText(modProductCaption::captionActivateCardInstructions(activate, caption, cmdOk->text()));
    const auto records = m_session ? m_session->getRecordset() : nullptr;
    // Without a valid current record the field starts empty, which leaves OK disabled until a
    // number is typed.
    txtCardNumber->setText(records && records->isPointingToValidRecord() ? records->getFieldValue(cardIdColumn).toString()
                                                                         : QString());
    txtCardNumber->selectAll();
    // Called directly because textChanged is not emitted when the text stays the same: an empty
    // field set to empty again would leave the button enabled.
    refreshOk();
}

// Blanks alone do not count: "  " keeps the button disabled, while " 12 " enables it.
void frmAcsActivateCard::refreshOk() { cmdOk->setEnabled(!txtCardNumber->text().trimmed().isEmpty()); }

void frmAcsActivateCard::cmdOk_Click()
{
    if (txtCardNumber->text().trimmed().isEmpty())
        return;
    const auto records = m_session ? m_session->getRecordset() : nullptr;
    // Returning here leaves the dialog open, and it comes before the wait cursor is set, so
    // nothing has to be undone.
    if (!records)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int command = infAcsCommandExecutor::acsActivateCard;
    bool ready = true;
    if (m_activate) {
        // The number goes in as typed; a number that could not be saved is not activated.
        QVariant number = txtCardNumber->text();
        records->setFieldValue(m_column, number);
        // If the update fails, ready is false and the && chain below stops before any command is
        // sent.
        ready = records->executeActionUpdate();
    } else {
        // The group's advanced options choose between deleting the card's record and merely
        // deactivating it.
        command = modAccessControl::getAccessControlAdvancedOptions(&m_group).isDeleteOnDeactivate()
                    ? infAcsCommandExecutor::acsDeleteRecord
                    : infAcsCommandExecutor::acsDeactivateCard;
    }
    // Zero means success, but it is also the starting value, so the call's own return value must
    // be true as well.
    int resultCode = 0;
    QString resultText;
    QString errorText;
    // A refusal is shown by the exchange and makes this a failure.
    m_exitStatus = ready
                && modAccessControl::executeAcsCommand(command, &m_group, records.get(), nullptr, resultCode, resultText,
                                                       errorText, true)
                && resultCode == 0;
    // Override cursors are stacked, so each set needs exactly one restore; a return added in
    // between would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    hide();
    done(m_exitStatus ? Accepted : Rejected);
}
