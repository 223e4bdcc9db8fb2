/*
 * Shows and edits the settings of one notification e-mail: who receives it, its subject and body,
 * the condition for sending it and, for a calendar invitation, the columns that hold the
 * appointment. showEmailNotificationDialog drives the whole round: it builds the dialog, has
 * InitializeDialog copy the caller's notification into m_notification and fill the controls, and
 * runs the window modally. OK closes the window only when isInputValid agrees;
 * getEmailNotification then reads the controls back into m_notification for the caller. The send
 * condition takes another path: its own dialog works on the object taken from m_notification, not
 * through a control here.
 */
#include "admin/ui/frmEmailNotification.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/query/clsWDOFilter.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "objects/clsCompositeField.h"
#include "objects/ui/wCompositeText.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modListVBControlsWindows.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// No choice reads as an empty string, the same as choosing the empty first entry, so callers need
// not tell index -1 from entry 0.
QString selectedText(const QComboBox* box) { return box->currentIndex() >= 0 ? box->currentText() : QString(); }

// The column lists start with an empty entry; the stored name is chosen ignoring case, and a name
// the table no longer has leaves the list without a choice.
void fill(QComboBox* box, const clsWDOXColumnList* columns, const QString& stored)
{
    box->clear();
    // Without columns, as when there is no session, the box still gets its one empty entry.
    if (columns)
        modListVBControls::fillBoxWithColumnList(box, columns, false, true, true, false);
    else
        box->addItem(QString());
    // A combo box that is not editable selects its first item by itself as soon as one is added.
    // Clearing the choice first means that only a match with the stored name selects anything.
    box->setCurrentIndex(-1);
    if (!stored.isEmpty())
        modListVBControls::selectItemByText(box, stored);
}
} // namespace

// Builds the controls for both uses of the dialog, the plain e-mail and the calendar invitation.
// The window title and the host labels set here are provisional: InitializeDialog replaces them,
// fills the empty instruction label and hides the group that does not apply.
frmEmailNotification::frmEmailNotification(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEmailNotification"));
    setWindowTitle(t("Send E-mail Notification When Visitor Checks In"));
    auto* layout = new QVBoxLayout(this);
    lblInstructions = new QLabel(this);
    lblInstructions->setWordWrap(true);
    layout->addWidget(lblInstructions);

    lblSendEmailToHost = new QLabel(t("Get recipients from a database field:"), this);
    layout->addWidget(lblSendEmailToHost);
    auto* host = new QFormLayout;
    lblHostEmailField = new QLabel(t("Host E-mail Field:"), this);
    cboHostEmail = new QComboBox(this);
    host->addRow(lblHostEmailField, cboHostEmail);
    layout->addLayout(host);

    layout->addWidget(new QLabel(t("Specify a list of recipients' e-mail addresses:"), this));
    auto* to = new QFormLayout;
    txtOtherEmailAddresses = new QLineEdit(this);
    to->addRow(t("To Address(es):"), txtOtherEmailAddresses);
    layout->addLayout(to);

    fraCcBcc = new QGroupBox(this);
    auto* ccBcc = new QFormLayout(fraCcBcc);
    txtCcEmailAddresses = new QLineEdit(fraCcBcc);
    txtBccEmailAddresses = new QLineEdit(fraCcBcc);
    ccBcc->addRow(t("Cc Address(es):"), txtCcEmailAddresses);
    ccBcc->addRow(t("Bcc Address(es):"), txtBccEmailAddresses);
    layout->addWidget(fraCcBcc);
    // The sample addresses bypass t(), so they read the same in every language.
    lblEmailRecipientsExample = new QLabel(QStringLiteral("john@example.com, mary@example.com"), this);
    layout->addWidget(lblEmailRecipientsExample);

    fraCalendarSettings = new QGroupBox(t("Specify the meeting fields:"), this);
    auto* calendar = new QFormLayout(fraCalendarSettings);
    cmbStartDateField = new QComboBox(fraCalendarSettings);
    cmbEndDateTimeField = new QComboBox(fraCalendarSettings);
    cmbLocation = new QComboBox(fraCalendarSettings);
    calendar->addRow(t("Start Date / Time:"), cmbStartDateField);
    calendar->addRow(t("End Date / Time:"), cmbEndDateTimeField);
    calendar->addRow(t("Location:"), cmbLocation);
    layout->addWidget(fraCalendarSettings);

    auto* fraEmailText = new QGroupBox(this);
    auto* text = new QVBoxLayout(fraEmailText);
    auto* condition = new QHBoxLayout;
    chkCheckEmailCondition = new QCheckBox(t("Only send e-mail when condition is met"), fraEmailText);
    cmdEmailCondtition = new QPushButton(t("Condition"), fraEmailText);
    // The check box starts unchecked and toggled fires only on a change, so the button's matching
    // initial state has to be set by hand.
    cmdEmailCondtition->setEnabled(false);
    condition->addWidget(chkCheckEmailCondition);
    condition->addWidget(cmdEmailCondtition);
    condition->addStretch(1);
    text->addLayout(condition);
    auto* subject = new QFormLayout;
    txtEmailSubject = new QLineEdit(fraEmailText);
    subject->addRow(t("E-mail subject:"), txtEmailSubject);
    text->addLayout(subject);
    text->addWidget(new QLabel(t("E-mail message body:"), fraEmailText));
    wCompositeText1 = new wCompositeText(fraEmailText);
    text->addWidget(wCompositeText1, 1);
    layout->addWidget(fraEmailText, 1);

    auto* buttons = new QHBoxLayout;
    cmdHelp = new QPushButton(t("Help"), this);
    cmdOK = new QPushButton(t("Ok"), this);
    cmdCancel = new QPushButton(t("Cancel"), this);
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(chkCheckEmailCondition, &QCheckBox::toggled, cmdEmailCondtition, &QWidget::setEnabled);
    connect(cmdEmailCondtition, &QPushButton::clicked, this, &frmEmailNotification::cmdEmailCondtition_Click);
    // Invalid input leaves the window open with everything typed still in place. m_exitStatus is
    // what the launcher tests, and it becomes true here only, so Cancel, Esc and the close button
    // all count as no change.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (!isInputValid())
            return;
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
}

frmEmailNotification::~frmEmailNotification() = default;

// Call this before exec(). The card source is kept as a plain pointer and used again by the
// condition button, so it must outlive the dialog; the notification is only copied from. Either
// may be null, which gives a window with default captions and as many column lists as can be
// filled.
void frmEmailNotification::InitializeDialog(const clsAdminResCardSource* cardSource,
                                            const clsEmailNotification* notification, int emailType, bool forCalendar)
{
    m_cardSource = cardSource;
    if (notification)
        m_notification.assignObject(*notification);
    setWindowTitle(modProductCaption::captionNotificationEmailSettingsTitle(emailType));
    lblInstructions->setText(modProductCaption::captionNotificationInstructions(emailType, forCalendar));
    lblSendEmailToHost->setText(t("Get recipient's e-mail address from a database field"));
    lblHostEmailField->setText(t("E-mail Field") + QStringLiteral(":"));
    // An invitation shows the meeting fields in place of Cc and Bcc. The hidden controls are still
    // loaded below and read back on OK, so Cc addresses stored earlier survive an edit made with
    // forCalendar set.
    fraCalendarSettings->setVisible(forCalendar);
    fraCcBcc->setVisible(!forCalendar);

    const auto session = cardSource ? cardSource->getWDOSession() : nullptr;
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    // The host's address comes from the group's own table, not from joined ones; the schema is
    // read once the session is connected.
    if (session)
        session->isConnected();
    clsWDOSchema* schema = session ? session->getSchema() : nullptr;
    const auto command = session ? session->getCommand() : nullptr;
    // The list is held in a local for the length of this method because fill() gets only the bare
    // pointer. A missing schema or command gives null, and the host box then offers just the empty
    // entry.
    const auto linked = schema && command ? schema->getWDOXColumnList(command->getLinkedTable(), false) : nullptr;
    fill(cboHostEmail, linked.get(), m_notification.getHostEmailField());
    // Unlike the host address, the appointment columns may come from any table in the session's
    // column list.
    fill(cmbStartDateField, columns.get(), m_notification.GetCalendarStartDateField());
    fill(cmbEndDateTimeField, columns.get(), m_notification.GetCalendarEndDateField());
    fill(cmbLocation, columns.get(), m_notification.GetCalendarLocationField());
    // The lists above are filled in any case; the texts, the body and the check box need both a
    // notification to read and a card source, whose document the body editor is given.
    if (!cardSource || !notification)
        return;
    txtOtherEmailAddresses->setText(m_notification.getOtherEmailAddresses());
    txtCcEmailAddresses->setText(m_notification.getCcEmailAddresses());
    txtBccEmailAddresses->setText(m_notification.getBccEmailAddresses());
    txtEmailSubject->setText(m_notification.getEmailSubject());
    wCompositeText1->initializeValues(m_notification.getEmailMessage(), cardSource->getDocument().get(),
                                      forCalendar ? wCompositeText::cuCalendarReminder : wCompositeText::cuEmail);
    chkCheckEmailCondition->setChecked(m_notification.getCheckEmailCondition());
    // If the stored flag equals the box's present state, setChecked emits no signal, so the button
    // is brought into line directly.
    cmdEmailCondtition->setEnabled(chkCheckEmailCondition->isChecked());
}

// Overwrites the dialog's copy with what the controls show now, trimming the address and subject
// lines. It does no checking, so isInputValid has to come first. The returned reference points
// into the dialog and ends with it, which is why the launcher copies from it before returning.
clsEmailNotification& frmEmailNotification::getEmailNotification()
{
    m_notification.setHostEmailField(selectedText(cboHostEmail));
    m_notification.setOtherEmailAddresses(txtOtherEmailAddresses->text().trimmed());
    m_notification.setCcEmailAddresses(txtCcEmailAddresses->text().trimmed());
    m_notification.setBccEmailAddresses(txtBccEmailAddresses->text().trimmed());
    m_notification.SetCalendarStartDateField(selectedText(cmbStartDateField));
    m_notification.SetCalendarEndDateField(selectedText(cmbEndDateTimeField));
    m_notification.SetCalendarLocationField(selectedText(cmbLocation));
    m_notification.setEmailSubject(txtEmailSubject->text().trimmed());
    // A notification without a message object keeps none: the body text is then not read.
    if (auto* message = m_notification.getEmailMessage())
        wCompositeText1->readValues(*message);
    m_notification.setCheckEmailCondition(chkCheckEmailCondition->isChecked());
    return m_notification;
}

// Asks for one source of recipients, either a host field or a To address, and for a body that is
// not blank. Cc and Bcc do not count as recipients: with only a Cc address filled in, the first
// message appears and the window stays open.
bool frmEmailNotification::isInputValid()
{
    try {
        bool valid = true;
        // The two checks do not exclude each other. With no recipient and a blank body the user
        // sees both messages, one after the other, before returning to the window.
        if (selectedText(cboHostEmail).isEmpty() && txtOtherEmailAddresses->text().isEmpty()) {
            modMessages::showMsgSelectHostEmailField();
            valid = false;
        }
        if (wCompositeText1->isBlank()) {
            modMessages::showMsgEnterEmailMessage();
            valid = false;
        }
        return valid;
    } catch (const std::exception& e) {
        // An exception counts as invalid input: it is reported, and OK does not close the window.
        modCLShare::reportError(QStringLiteral("frmEmailNotification.isInputValid"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

void frmEmailNotification::cmdEmailCondtition_Click()
{
    // The condition is taken from the dialog's m_notification, not from the caller's object.
    // Without a condition or a session to look up columns in, the button does nothing.
    auto* condition = m_notification.getEmailCondition();
    const auto session = m_cardSource ? m_cardSource->getWDOSession() : nullptr;
    if (!condition || !session)
        return;
    condition->setName(modProductCaption::captionSendEmailWhenConditionsMet());
    modDialogs::showFilterDialog(*session, *condition);
}

// Returns true only after a valid OK, and only then writes to the caller's notification. On any
// other way out the caller's object is not assigned to, so a false result means there is nothing
// to store.
bool frmEmailNotification::showEmailNotificationDialog(const clsAdminResCardSource* cardSource,
                                                       clsEmailNotification& notification, int emailType,
                                                       bool forCalendar)
{
    // With no active window the parent is null, and the dialog opens as a window of its own.
    frmEmailNotification dialog(QApplication::activeWindow());
    dialog.InitializeDialog(cardSource, &notification, emailType, forCalendar);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    notification.assignObject(dialog.getEmailNotification());
    return true;
}
