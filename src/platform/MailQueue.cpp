/*
 * Sends mail in the background and retries failures that may pass. queueEmail checks a message on
 * the caller's thread, builds its MIME text and posts a job to MailSender on the worker thread.
 * There each attempt runs to its end; a failure either starts a timer for the next try or is
 * final, and the done signal carries the outcome back to onCompleted on the queue's thread. The
 * counters and the held list have no lock, so the queue's methods belong on the thread that owns
 * it.
 */
#include "platform/MailQueue.h"

#include "platform/Clock.h"
#include "platform/OptionalModule.h"
#include "platform/SmtpTransfer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

// Only the result codes: the library itself is in the mail module.
#include <curl/curl.h>

// Lives on the queue's worker thread: one message at a time, retries through timers of that thread.
class MailSender : public QObject
{
    Q_OBJECT
public:
    // Shared by pointer so that the posted call and later retry timers keep it alive. The queue's
    // thread fills it before posting; from then on only the worker uses it.
    struct Job {
        int id = 0;
        SmtpMail mail;
        QStringList recipients;
        QByteArray mime;
        QElapsedTimer age;
        int attempt = 0;
    };

    QList<int> pauses;
    int timeLimit = 0;

    void send(const std::shared_ptr<Job>& job)
    {
        QString answer;
        const int code = attempt(*job, answer);
        if (code == CURLE_OK) {
            emit done(job->id, job->mail.getShowResult(), MailQueue::mqSent, job->recipients.join(QStringLiteral(", ")), answer);
            return;
        }
        // attempt counts the failed tries so far and picks the pause. With the default list the
        // first retry waits 5000 ms and the second 15000; from the fifth on, the last value,
        // 300000, repeats. An empty list means no pause.
        const int pause = job->attempt < pauses.size() ? pauses[job->attempt] : (pauses.isEmpty() ? 0 : pauses.last());
        ++job->attempt;
        // The coming pause counts towards the limit, so no retry is planned that would start too
        // late: with a limit of 1800000 and a pause of 300000, the message is given up once it is
        // older than 1500000 ms.
        if (isPassing(code, answer) && job->age.elapsed() + pause <= timeLimit) {
            // A timer instead of a sleep leaves the worker free for other messages, so a later
            // message can be sent before one that is being retried.
            QTimer::singleShot(pause, this, [this, job] { send(job); });
            return;
        }
        emit done(job->id, job->mail.getShowResult(), code, job->recipients.join(QStringLiteral(", ")), answer);
    }

signals:
    void done(int id, bool showResult, int resultCode, const QString& recipients, const QString& answer);

private:
    // The server's reply code from the latest attempt of any job. isPassing must therefore run
    // before the next attempt begins.
    long m_response = 0;

    // Connection trouble and 4xx answers pass; a refused login, a bad certificate or a 5xx answer do not.
    bool isPassing(int code, const QString&) const
    {
        // Checked before the transfer code, so a 5xx reply is final even when the connection also
        // broke: 550 with CURLE_SEND_ERROR is not retried, while 451 with the same code is.
        if (m_response >= 500)
            return false;
        switch (code) {
        case CURLE_COULDNT_CONNECT: case CURLE_COULDNT_RESOLVE_HOST: case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SEND_ERROR: case CURLE_RECV_ERROR: case CURLE_GOT_NOTHING:
            return true;
        default:
            return m_response >= 400 && m_response < 500;
        }
    }

    int attempt(Job& job, QString& answer)
    {
        const SmtpSettings& s = job.mail.getSettings();
        QString error;
        const auto send = OptionalModule::resolveAs<SmtpTransferSend>("mail", "rallyon_mail_send", &error);
        if (!send) {
            // Clears the reply of an earlier message; a 4xx left there would make this failure
            // look like a passing one.
            m_response = 0;
            answer = QStringLiteral("The mail library could not be loaded. %1").arg(error);
            return CURLE_FAILED_INIT;
        }
        SmtpTransfer t;
        // Only implicit TLS uses the smtps scheme. The other modes begin with smtp, and requireTls
        // below separates the encrypted one from smtpNone.
        const QByteArray scheme = s.getSecurity() == SmtpSettings::smtpImplicitTls ? "smtps://" : "smtp://";
        t.url = scheme + s.getServer().toUtf8() + ":" + QByteArray::number(s.getPort());
        t.requireTls = s.getSecurity() != SmtpSettings::smtpNone;
        t.caFile = s.getCaFile().toLocal8Bit();
        t.account = s.getAccount().toUtf8();
        t.password = s.getPassword().toUtf8();
        t.from = "<" + s.getSender().toUtf8() + ">";
        for (const QString& r : job.recipients)
            t.recipients << "<" + r.toUtf8() + ">";
        // Points into the job, which send's caller keeps alive for the whole call.
        t.mime = &job.mime;
        return send(t, &m_response, &answer);
    }
};

MailQueue::MailQueue()
{
    m_pauses = {5000, 15000, 60000, 120000, 300000};
    m_timeLimit = 30 * 60 * 1000;
    m_thread = new QThread(this);
    m_sender = new MailSender;
    // Written directly because the thread is not running yet; later changes go through
    // setRetryPolicy.
    m_sender->pauses = m_pauses;
    m_sender->timeLimit = m_timeLimit;
    // An object with a parent cannot be moved to another thread, so the sender is created without
    // one and is deleted when the thread finishes.
    m_sender->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_sender, &QObject::deleteLater);
    connect(m_sender, &MailSender::done, this, &MailQueue::onCompleted, Qt::QueuedConnection);
    m_thread->setObjectName(QStringLiteral("MailQueue"));
    m_thread->start();
}

MailQueue::~MailQueue()
{
    // Messages still waiting for a retry are dropped with the thread.
    m_thread->quit();
    // Blocks until an attempt already in progress returns, since quit only takes effect between
    // events.
    m_thread->wait();
}

void MailQueue::setRetryPolicy(const QList<int>& pausesMs, int timeLimitMs)
{
    m_pauses = pausesMs;
    m_timeLimit = timeLimitMs;
    // Runs on the worker, which reads these values without a lock, and returns once they are set.
    // The call waits for an attempt in progress and would deadlock if made from the worker thread
    // itself.
    QMetaObject::invokeMethod(m_sender, [sender = m_sender, pausesMs, timeLimitMs] {
        sender->pauses = pausesMs;
        sender->timeLimit = timeLimitMs;
    }, Qt::BlockingQueuedConnection);
}

void MailQueue::setHeld(bool held) { m_held = held; }

QList<SmtpMail> MailQueue::takeHeld()
{
    QList<SmtpMail> taken;
    taken.swap(m_heldMessages);
    return taken;
}

int MailQueue::queueEmail(const SmtpMail& message)
{
    const int id = m_nextId++;
    // Held messages get a number but are not checked, not counted as pending and never reported as
    // completed; takeHeld hands them over and empties the list.
    if (m_held) {
        m_heldMessages << message;
        return id;
    }
    QStringList refused;
    QString reason;
    const QStringList recipients = message.recipients(&refused, &reason);
    // Refused addresses are only logged, and the message still goes to the remaining ones. Line
    // breaks inside an address are written as escapes so that the log entry stays on one line.
    if (!refused.isEmpty())
        emit logLine(QStringLiteral("E-mail addresses refused: %1").arg(refused.join(QStringLiteral(" | ")).replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"))), 2);
    // mqSent stands here for "no objection". The checks run in order, so a disabled message
    // reports mqDisabled even if it has no recipient either.
    int early = mqSent;
    if (!message.getEmailEnabled())
        early = mqDisabled;
    else if (recipients.isEmpty())
        early = mqNoRecipient;
    else if (SmtpMail::parseAddresses(message.getSettings().getSender(), nullptr).size() != 1) {
        early = mqNoSender;
        reason = QStringLiteral("The sender address of the mail settings is not valid.");
    }
    // Counted on both paths below, because each ends in exactly one onCompleted, which takes it
    // off again, unless the queue is destroyed first.
    ++m_pending;
    if (early != mqSent) {
        const bool show = message.getShowResult();
        // Posted instead of called directly, so the caller has the number before the completion
        // signal for it arrives.
        QMetaObject::invokeMethod(this, [=, this] { onCompleted(id, show, early, recipients.join(QStringLiteral(", ")), reason); },
                                  Qt::QueuedConnection);
        return id;
    }
    auto job = std::make_shared<MailSender::Job>();
    job->id = id;
    job->mail = message;
    job->recipients = recipients;
    // Built once, so every retry sends the same bytes with the same date.
    job->mime = message.toMime(Clock::currentDateTime());
    // Starts here and not at the first attempt, so time spent waiting behind other messages counts
    // towards the limit.
    job->age.start();
    QMetaObject::invokeMethod(m_sender, [sender = m_sender, job] { sender->send(job); }, Qt::QueuedConnection);
    return id;
}

void MailQueue::onCompleted(int id, bool showResult, int resultCode, const QString& recipients, const QString& answer)
{
    --m_pending;
    if (resultCode != mqSent)
        emit logLine(QStringLiteral("E-mail to %1 could not be sent (%2): %3").arg(recipients).arg(resultCode).arg(answer), 2);
    emit sendEmailCompleted(id, showResult, resultCode, recipients, answer);
}

QString MailQueue::getResultMessage(int resultCode) const
{
    return resultCode == mqSent ? QStringLiteral("The e-mail was sent.") : QStringLiteral("The e-mail could not be sent.");
}

#include "MailQueue.moc"
