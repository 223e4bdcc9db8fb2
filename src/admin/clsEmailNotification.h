#pragma once

#include "base/infPersistentObject.h"

#include <QList>
#include <QString>

#include <optional>

class clsWDORecordset;

// One e-mail notification of a card source (check-in, check-out, absence ...): who gets it and
// what it says, with "<<Field>>" codes filled from the record. Sending only queues the message;
// the mail service of the workstation sends the queue later, so no action waits on a mail server.
// Only recipients, subject and text are held here; the notification's own conditions and
// calendar invites come with e-mail notification.
class clsEmailNotification : public infPersistentObject
{
public:
    struct QueuedMail {
        QString recipients;
        QString subject;
        QString body;
        bool calendarReminder = false;
    };

    void setRecipients(const QString& text) { m_recipients = text; }
    QString getRecipients() const { return m_recipients; }
    void setSubject(const QString& text) { m_subject = text; }
    QString getSubject() const { return m_subject; }
    void setMessage(const QString& text) { m_message = text; }
    QString getMessage() const { return m_message; }
    void SetSendCalendarReminder(bool on) { m_calendarReminder = on; }
    bool GetSendCalendarReminder() const { return m_calendarReminder; }

    // Queues the message for the record on which the recordset stands; false when it names no
    // recipient or there is no record.
    bool sendEmail(clsWDORecordset* recordset) const;
    // The message filled for the record, not queued yet; none when sendEmail would fail.
    std::optional<QueuedMail> prepareEmail(clsWDORecordset* recordset) const;
    static void queueMail(const QueuedMail& mail);

    // The messages queued and not yet sent, oldest first; taking them empties the queue.
    static QList<QueuedMail> takeQueuedMail();

    QString getClassName() const override { return QStringLiteral("clsEmailNotification"); }
    QString getSaveTag() const override { return QStringLiteral("EmailNotification"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString m_recipients;
    QString m_subject;
    QString m_message;
    bool m_calendarReminder = false;
};
