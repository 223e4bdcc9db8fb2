#pragma once

#include "platform/SmtpMail.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QThread;
class MailSender;

// The queue that sends prepared e-mail messages. A worker thread owns the sending: queueEmail
// returns at once, and a message that fails for a passing reason (server down, busy, 4xx answer)
// is tried again after growing pauses until its time limit. Completion is reported on the
// thread that owns the queue.
class MailQueue : public QObject
{
    Q_OBJECT
public:
    // Result codes besides 0 (sent): the libcurl code of the last attempt, or one of these.
    enum Result : int { mqSent = 0, mqNoRecipient = -1, mqNoSender = -2, mqDisabled = -3 };

    MailQueue();
    ~MailQueue() override;

    // Pauses between tries and the time after which a failing message is given up.
    void setRetryPolicy(const QList<int>& pausesMs, int timeLimitMs);
    // Held messages are kept, not sent, until released (used where sending is not wanted, tests among them).
    void setHeld(bool held);
    QList<SmtpMail> takeHeld();

    // Puts the message on the queue; returns its number at once (0 when it was refused outright).
    int queueEmail(const SmtpMail& message);
    // Messages queued and not yet completed.
    int pendingCount() const { return m_pending; }

    QString getResultMessage(int resultCode) const;

signals:
    // One message is done: sent (code 0) or given up. The server's last answer is in answer.
    void sendEmailCompleted(int id, bool showResult, int resultCode, const QString& recipients, const QString& answer);
    // A line for the application log (refused addresses, given-up messages); never carries a password.
    void logLine(const QString& text, int level);

private:
    void onCompleted(int id, bool showResult, int resultCode, const QString& recipients, const QString& answer);

    QThread* m_thread = nullptr;
    MailSender* m_sender = nullptr;
    bool m_held = false;
    QList<SmtpMail> m_heldMessages;
    int m_nextId = 1;
    int m_pending = 0;
    QList<int> m_pauses;
    int m_timeLimit = 0;
};
