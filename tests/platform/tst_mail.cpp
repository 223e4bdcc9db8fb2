/*
 * Sends mails through the queue to an SMTP server run by the test itself, then compares the
 * reported result with what that server recorded. A delivery test takes a free port, starts the
 * sink on it, attaches a spy to the queue's completion signal and only then queues the mail, since
 * a spy records nothing emitted before it exists. Result 0 means delivered. Failure tests set a
 * short retry delay and choose the time limit so that giving up at once and retrying can be told
 * apart. One test stays off the network and checks only how settings are stored.
 */
#include "common/SmtpSink.h"
#include "platform/Clock.h"
#include "platform/MailQueue.h"

#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// The mail library against a local SMTP sink: each kind of connection, the MIME layout that a mail
// reader sees, checked addresses, and sending in the background with retries and a visible failure.
class tst_Mail : public QObject
{
    Q_OBJECT
private slots:
    // Moves Qt's standard folders to test locations, so a run leaves the user's own files alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void sendsOverEachSecurity_data();
    void sendsOverEachSecurity();
    void mimeLayoutAsAReaderSeesIt();
    void settingsKeepThePasswordEnciphered();
    void addressesAreCheckedAndCapped();
    void retriesUntilTheServerAnswers();
    void givesUpAndReportsWithoutThePassword();
    void refusesAnUntrustedCertificate();
    void aRefusalIsNotRetried();

private:
    // The baseline mail that the tests alter. An empty caFile names no extra certificate
    // authority, and an empty account means no login. The port is set before the security kind, so
    // deliveries to a free port depend on setSecurity() leaving an explicit port as it is.
    static SmtpMail message(quint16 port, int security, const QString& caFile, const QString& account = {},
                            const QString& password = {})
    {
        SmtpSettings s;
        s.setEmailEnabled(true);
        s.setServer(QStringLiteral("127.0.0.1"));
        s.setPort(port);
        s.setSecurity(security);
        s.setSender(QStringLiteral("rallyon@example.org"));
        s.setCaFile(caFile);
        s.setAccount(account);
        s.setPassword(password);
        SmtpMail mail(s);
        mail.setTo(QStringLiteral("host@example.org"));
        mail.setSubject(QStringLiteral("Arrival"));
        mail.setPlainBody(QStringLiteral("Ann has arrived."));
        return mail;
    }

    // Gives the result code, the signal's third argument. The isEmpty() check comes first because
    // wait() looks only for a new signal and would time out on one already recorded. A timeout
    // gives -999, which fails both "equals 0" and "greater than 0". It reads the first signal, so
    // a spy used for a second mail must be cleared in between.
    static int waitCompleted(QSignalSpy& spy, int ms = 30000)
    {
        if (spy.isEmpty() && !spy.wait(ms))
            return -999;
        return spy.first().at(2).toInt();
    }
};

// The sink's mode and the client's security setting are separate enums and must be paired by hand
// in each row. Login is tried only in the two encrypted modes.
void tst_Mail::sendsOverEachSecurity_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("security");
    QTest::addColumn<QString>("account");
    QTest::newRow("plain, no login") << int(SmtpSink::Plain) << int(SmtpSettings::smtpNone) << QString();
    QTest::newRow("STARTTLS, no login") << int(SmtpSink::StartTls) << int(SmtpSettings::smtpStartTls) << QString();
    QTest::newRow("STARTTLS with login") << int(SmtpSink::StartTls) << int(SmtpSettings::smtpStartTls) << QStringLiteral("desk");
    QTest::newRow("implicit TLS, no login") << int(SmtpSink::Tls) << int(SmtpSettings::smtpImplicitTls) << QString();
    QTest::newRow("implicit TLS with login") << int(SmtpSink::Tls) << int(SmtpSettings::smtpImplicitTls) << QStringLiteral("desk");
}

void tst_Mail::sendsOverEachSecurity()
{
    QFETCH(int, mode);
    QFETCH(int, security);
    QFETCH(QString, account);
    SmtpSink sink;
    const quint16 port = SmtpSink::freePort();
    QVERIFY(sink.start(SmtpSink::Mode(mode), port, account, QStringLiteral("s3cret")));
    MailQueue queue;
    QSignalSpy done(&queue, &MailQueue::sendEmailCompleted);
    // The encrypted modes hand the sink's own certificate to the client as its CA file; without it
    // the handshake is refused, as refusesAnUntrustedCertificate() shows. The password is passed
    // even in rows with no account.
    queue.queueEmail(message(port, security, mode == SmtpSink::Plain ? QString() : sink.certificate(), account,
                             QStringLiteral("s3cret")));
    QCOMPARE(waitCompleted(done), 0);
    // The completion signal comes from the client's side, so the server's record gets a wait of
    // its own. Messages are numbered from 1.
    QVERIFY(sink.waitFor(1));
    QCOMPARE(sink.message(1).value(QStringLiteral("subject")).toString(), QStringLiteral("Arrival"));
    QCOMPARE(sink.recipients(1), QStringList{QStringLiteral("host@example.org")});
}

void tst_Mail::mimeLayoutAsAReaderSeesIt()
{
    QTemporaryDir pictures;
    QStringList images;
    for (int i = 0; i < 2; ++i) {
        QImage image(20 + i, 10, QImage::Format_RGB32);
        image.fill(i ? Qt::black : Qt::gray);
        images << pictures.filePath(QStringLiteral("p%1.png").arg(i));
        QVERIFY(image.save(images.last()));
    }
    SmtpSink sink;
    const quint16 port = SmtpSink::freePort();
    QVERIFY(sink.start(SmtpSink::Plain, port));
    MailQueue queue;
    QSignalSpy done(&queue, &MailQueue::sendEmailCompleted);
    SmtpMail mail = message(port, SmtpSettings::smtpNone, {});
    mail.setSubject(QStringLiteral("Visit of Zoë"));
    mail.setCc(QStringLiteral("desk@example.org"));
    mail.setBcc(QStringLiteral("audit@example.org"));
    mail.setBodyIsHtml(true);
    // The ids barcode0 and barcode1 come from the position in the image list, so the order given
    // to setInlineImages() decides which picture appears where.
    mail.setHtmlBody(QStringLiteral("<p><br>Zoë<br><img src=cid:barcode0><br><img src=cid:barcode1></p>"));
    mail.setPlainBody(QStringLiteral("Zoë\r\nline two"));
    mail.setInlineImages(images);
    mail.setCalendarReminder(true);
    mail.setCalendarStart(QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC));
    mail.setCalendarEnd(QDateTime(QDate(2026, 5, 4), QTime(10, 30), Qt::UTC));
    // Comma, semicolon, backslash and line break are the characters that iCalendar text must
    // escape; the reader has to get them back unchanged.
    mail.setCalendarLocation(QStringLiteral("Room 1, floor; 2\\east\nwing"));
    queue.queueEmail(mail);
    QCOMPARE(waitCompleted(done), 0);
    QVERIFY(sink.waitFor(1));
    const QJsonObject m = sink.message(1);
    QCOMPARE(m.value(QStringLiteral("subject")).toString(), QStringLiteral("Visit of Zoë"));
    QCOMPARE(m.value(QStringLiteral("cc")).toString(), QStringLiteral("desk@example.org"));
    QVERIFY(!m.value(QStringLiteral("bcc_header")).toBool());   // Bcc travels only in the envelope
    // One recipient each from To, Cc and Bcc.
    QCOMPARE(sink.recipients(1).size(), 3);
    QStringList structure;
    for (const auto& v : m.value(QStringLiteral("structure")).toArray())
        structure << v.toString();
    // The nesting is listed depth first: the outer container, then each part before its next
    // sibling.
    QCOMPARE(structure, (QStringList{"multipart/mixed", "multipart/related", "multipart/alternative", "text/plain",
                                     "text/html", "image/png", "image/png", "text/calendar"}));
    // Only the leaves are listed here: the 8 entries above less 3 multipart containers leave 5,
    // with the calendar at index 4.
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    QCOMPARE(parts[0].toObject().value(QStringLiteral("text")).toString(), QStringLiteral("Zoë\r\nline two"));
    QVERIFY(parts[1].toObject().value(QStringLiteral("text")).toString().contains(QStringLiteral("cid:barcode1")));
    QCOMPARE(parts[2].toObject().value(QStringLiteral("cid")).toString(), QStringLiteral("<barcode0>"));
    QCOMPARE(parts[3].toObject().value(QStringLiteral("cid")).toString(), QStringLiteral("<barcode1>"));
    const QJsonObject event = parts[4].toObject().value(QStringLiteral("event")).toObject();
    QCOMPARE(event.value(QStringLiteral("summary")).toString(), QStringLiteral("Visit of Zoë"));
    QCOMPARE(event.value(QStringLiteral("location")).toString(), QStringLiteral("Room 1, floor; 2\\east\nwing"));
    QCOMPARE(event.value(QStringLiteral("start")).toString(), QStringLiteral("2026-05-04T09:00:00+00:00"));
    QCOMPARE(event.value(QStringLiteral("end")).toString(), QStringLiteral("2026-05-04T10:30:00+00:00"));
}

void tst_Mail::settingsKeepThePasswordEnciphered()
{
    SmtpSettings s;
    s.setServer(QStringLiteral("mail.example.org"));
    s.setAccount(QStringLiteral("desk"));
    s.setPassword(QStringLiteral("s3cret"));
    s.setSecurity(SmtpSettings::smtpImplicitTls);
    s.setEmailEnabled(true);
    const QString xml = s.toXml();
    QVERIFY(!xml.contains(QStringLiteral("s3cret")));
    SmtpSettings back;
    back.fromXml(xml);
    QCOMPARE(back.getPassword(), QStringLiteral("s3cret"));
    // No port was set, so 465 follows from choosing implicit TLS.
    QCOMPARE(back.getPort(), 465);
    // Saving settings that were only loaded must give identical text, the enciphered password
    // included.
    QCOMPARE(back.toXml(), xml);
}

void tst_Mail::addressesAreCheckedAndCapped()
{
    QStringList refused;
    const QStringList ok = SmtpMail::parseAddresses(
        QStringLiteral("a@example.org; Desk <desk@example.org>, x@example.org\r\nBcc: evil@example.org,not an address,"), &refused);
    // Both comma and semicolon separate. The piece with the line break holds no separator, so it
    // is refused whole, Bcc text included; "not an address" is the second refusal. The empty piece
    // after the last comma counts as neither.
    QCOMPARE(ok, (QStringList{"a@example.org", "desk@example.org"}));
    QCOMPARE(refused.size(), 2);

    SmtpSink sink;
    const quint16 port = SmtpSink::freePort();
    QVERIFY(sink.start(SmtpSink::Plain, port));
    MailQueue queue;
    QSignalSpy done(&queue, &MailQueue::sendEmailCompleted);
    QSignalSpy log(&queue, &MailQueue::logLine);
    SmtpMail mail = message(port, SmtpSettings::smtpNone, {});
    // One good address and one with a line break: the mail still goes to the good one, and the
    // refusal is logged on a single line.
    mail.setTo(QStringLiteral("host@example.org,bad\nRCPT TO:<x@example.org>"));
    queue.queueEmail(mail);
    QCOMPARE(waitCompleted(done), 0);
    QVERIFY(sink.waitFor(1));
    QCOMPARE(sink.recipients(1), QStringList{QStringLiteral("host@example.org")});
    QVERIFY(!log.isEmpty());
    QVERIFY(log.first().at(0).toString().contains(QStringLiteral("refused")));
    QVERIFY(!log.first().at(0).toString().contains(QLatin1Char('\n')));

    QStringList many;
    // The <= makes one address more than the cap. The mail is then refused as a whole, not cut
    // down to the cap, so the sink's count stays at 1.
    for (int i = 0; i <= SmtpMail::kMaxRecipients; ++i)
        many << QStringLiteral("p%1@example.org").arg(i);
    mail.setTo(many.join(QLatin1Char(',')));
    // Drops the first mail's signal, which waitCompleted() would otherwise read again.
    done.clear();
    queue.queueEmail(mail);
    QCOMPARE(waitCompleted(done), int(MailQueue::mqNoRecipient));
    QCOMPARE(sink.count(), 1);
}

void tst_Mail::retriesUntilTheServerAnswers()
{
    const quint16 port = SmtpSink::freePort();
    MailQueue queue;
    // One delay of 300 ms, repeated until the 30 s limit. Tries fall at about 0, 300 and 600 ms
    // with nobody listening; the sink starts after 700 ms, so a later try delivers.
    queue.setRetryPolicy({300}, 30000);
    QSignalSpy done(&queue, &MailQueue::sendEmailCompleted);
    QElapsedTimer t;
    t.start();
    queue.queueEmail(message(port, SmtpSettings::smtpNone, {}));
    QVERIFY2(t.elapsed() < 200, "queueing waits for nothing");
    QTest::qWait(700);
    // A failed try is not reported while more are to come.
    QVERIFY(done.isEmpty());
    SmtpSink sink;
    QVERIFY(sink.start(SmtpSink::Plain, port));
    QCOMPARE(waitCompleted(done), 0);
    QVERIFY(sink.waitFor(1));
}

void tst_Mail::givesUpAndReportsWithoutThePassword()
{
    const quint16 port = SmtpSink::freePort();
    MailQueue queue;
    // Retries every 100 ms and gives up after about half a second, as nothing listens on the port.
    queue.setRetryPolicy({100}, 500);
    QSignalSpy done(&queue, &MailQueue::sendEmailCompleted);
    QSignalSpy log(&queue, &MailQueue::logLine);
    SmtpMail mail = message(port, SmtpSettings::smtpNone, {}, QStringLiteral("desk"), QStringLiteral("s3cret"));
    mail.setShowResult(true);
    queue.queueEmail(mail);
    QVERIFY(waitCompleted(done) != 0);
    QVERIFY(done.first().at(1).toBool());   // the show-result flag travels with the failure
    // Several tries, yet one log line for the whole mail.
    QCOMPARE(log.size(), 1);
    const QString line = log.first().at(0).toString();
    QVERIFY(line.contains(QStringLiteral("host@example.org")));
    QVERIFY(!line.contains(QStringLiteral("s3cret")));
    QCOMPARE(queue.pendingCount(), 0);
}

void tst_Mail::refusesAnUntrustedCertificate()
{
    SmtpSink sink;
    const quint16 port = SmtpSink::freePort();
    QVERIFY(sink.start(SmtpSink::Tls, port));
    MailQueue queue;
    queue.setRetryPolicy({100}, 60000);
    QSignalSpy done(&queue, &MailQueue::sendEmailCompleted);
    queue.queueEmail(message(port, SmtpSettings::smtpImplicitTls, {}));   // the test's own CA is not trusted
    // With a limit of 60 s, a mail still being retried would not be complete after 10 s; the wait
    // would give -999 and fail the check.
    QVERIFY(waitCompleted(done, 10000) > 0);   // given up at once, not retried for a minute
    QCOMPARE(sink.count(), 0);
}

void tst_Mail::aRefusalIsNotRetried()
{
    SmtpSink sink;
    const quint16 port = SmtpSink::freePort();
    QVERIFY(sink.start(SmtpSink::StartTls, port, QStringLiteral("desk"), QStringLiteral("s3cret")));
    MailQueue queue;
    queue.setRetryPolicy({100}, 60000);
    QSignalSpy done(&queue, &MailQueue::sendEmailCompleted);
    // The server asks for a login that the settings do not give: it answers 530, which no retry mends.
    queue.queueEmail(message(port, SmtpSettings::smtpStartTls, sink.certificate()));
    // Same reckoning as for the certificate: a positive code within 10 s means that the 60 s of
    // retries were cut short.
    QVERIFY(waitCompleted(done, 10000) > 0);
    QCOMPARE(sink.count(), 0);
}

QTEST_GUILESS_MAIN(tst_Mail)
#include "tst_mail.moc"
