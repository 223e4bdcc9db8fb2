#pragma once

#include "base/infPersistentObject.h"
#include "platform/SmtpMail.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class clsCompositeField;
class clsWDOFilter;
class clsWDORecordset;

// One e-mail notification of a card source (registration, invitation, check-in, check-out,
// absence, tardiness): who gets it (a record column and fixed lists), its subject, a body written
// as composite text with field tags, an optional record condition, and for invitations the
// columns of the appointment. Sending only builds the message and queues it; the mail queue sends
// it in the background, so no action waits on a mail server.
class clsEmailNotification : public infPersistentObject
{
public:
    // A message built and not yet queued (the check-in engine queues only after the action was written).
    using QueuedMail = SmtpMail;

    clsEmailNotification();
    clsEmailNotification(const clsEmailNotification& other);
    clsEmailNotification& operator=(const clsEmailNotification& other);
    ~clsEmailNotification() override;

    void setHostEmailField(const QString& field) { m_hostEmailField = field; }
    QString getHostEmailField() const { return m_hostEmailField; }
    void setOtherEmailAddresses(const QString& list) { m_template.setTo(list); }
    QString getOtherEmailAddresses() const { return m_template.getTo(); }
    void setCcEmailAddresses(const QString& list) { m_template.setCc(list); }
    QString getCcEmailAddresses() const { return m_template.getCc(); }
    void setBccEmailAddresses(const QString& list) { m_template.setBcc(list); }
    QString getBccEmailAddresses() const { return m_template.getBcc(); }
    void setEmailSubject(const QString& subject) { m_template.setSubject(subject); }
    QString getEmailSubject() const { return m_template.getSubject(); }
    void setEmailMessage(const clsCompositeField* message);
    clsCompositeField* getEmailMessage() const { return m_message.get(); }
    void setCheckEmailCondition(bool on) { m_checkCondition = on; }
    bool getCheckEmailCondition() const { return m_checkCondition; }
    void setEmailCondition(const clsWDOFilter* condition);
    clsWDOFilter* getEmailCondition() const { return m_condition.get(); }
    void SetSendCalendarReminder(bool on) { m_template.setCalendarReminder(on); }
    bool GetSendCalendarReminder() const { return m_template.getCalendarReminder(); }
    void SetCalendarStartDateField(const QString& field) { m_calendarStartField = field; }
    QString GetCalendarStartDateField() const { return m_calendarStartField; }
    void SetCalendarEndDateField(const QString& field) { m_calendarEndField = field; }
    QString GetCalendarEndDateField() const { return m_calendarEndField; }
    void SetCalendarLocationField(const QString& field) { m_calendarLocationField = field; }
    QString GetCalendarLocationField() const { return m_calendarLocationField; }

    // Builds the message for the record on which the recordset stands and queues it; true when queued.
    bool sendEmail(clsWDORecordset* recordset) const;
    // The message built for the record, not queued; none when sendEmail would queue nothing.
    std::optional<QueuedMail> prepareEmail(clsWDORecordset* recordset) const;
    // Queues a built message on the mail queue.
    static bool queueMail(const QueuedMail& mail);

    bool doesNotificationApplyToCurrentCardHolder(clsWDORecordset* recordset) const;
    bool areSettingsValid() const;

    // The body text with its image tokens: each "%%path%%" naming a picture we rendered into
    // ownFolder becomes "<img src=cid:barcode<i>>" and entry i of images; any other token stays text.
    static QString replaceImageTokens(const QString& body, const QString& ownFolder, QStringList& images);
    // The HTML body: one paragraph, every line preceded by "<br>", the text escaped.
    static QString buildHtmlBody(const QString& body);

    QString getClassName() const override { return QStringLiteral("clsEmailNotification"); }
    QString getSaveTag() const override { return QStringLiteral("EmailNotification"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString m_hostEmailField;
    std::unique_ptr<clsCompositeField> m_message;
    bool m_checkCondition = false;
    std::unique_ptr<clsWDOFilter> m_condition;
    SmtpMail m_template;
    QString m_calendarStartField;
    QString m_calendarEndField;
    QString m_calendarLocationField;
};
