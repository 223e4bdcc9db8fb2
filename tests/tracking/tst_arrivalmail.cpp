/*
 * Sends real notification mails through the application's mail queue to a local test mail server
 * and checks what arrives. Before each test, init builds a fresh fixture with two people and
 * stores a notification in the group's options; a test then sets the mail settings, checks someone
 * in by badge and waits for the queue's completion signal. The clock is fixed throughout, so the
 * calendar entry's start can be compared exactly. The mail settings and the queue are reached
 * through the application object rather than the fixture, so tests set them explicitly before they
 * send.
 */
#include "tracking/CheckInFixture.h"

#include "admin/clsEmailNotification.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "common/BarcodeDecoding.h"
#include "common/SmtpSink.h"
#include "company/clsQuendelServerConfiguration.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFDatabase.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/clsVfBarcode.h"
#include "objects/modBarcodePictures.h"
#include "platform/AppLogger.h"
#include "platform/Clock.h"
#include "platform/MailQueue.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

// A check-in with the arrival notification on: what the host's mail server receives, over each
// kind of connection, and a check-in that does not wait for a server that is down.
class tst_ArrivalMail : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application object, so the temporary folders
    // are in place before anything can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void hostReceivesTheArrival_data();
    void hostReceivesTheArrival();
    void recordTextsStayText();
    void serverDownDoesNotHoldTheCheckIn();
    void registrationSendsTheInvitation();

private:
    MailQueue* queue() { return modApp::getApp()->getClientData()->getMailQueue().get(); }
    void configure(quint16 port, int security, const QString& caFile, const QString& account = {});
    bool checkIn(const QString& badge);
    std::unique_ptr<CheckInFixture> m_f;
    std::shared_ptr<clsWDOSession> m_session;
};

void tst_ArrivalMail::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    // Each text is one record: badge, first name, last name, then two numbers. The values are
    // awkward on purpose: S1's first name holds a tag and an entity, its last name an apostrophe,
    // and S2's last name looks like an image token.
    QVERIFY2(m_f->create({QStringLiteral("S1|Zoë <b>&amp;|O'Hara|5|2"), QStringLiteral("S2|Bo|%%/etc/hostname%%|1|3")}, &reason),
             qPrintable(reason));
    m_session = m_f->session();
    QVERIFY(m_session);
    queue()->setRetryPolicy({200}, 20000);

    // "<<First>> has arrived", then the badge and the last name as two barcodes.
    clsEmailNotification mail;
    mail.setOtherEmailAddresses(QStringLiteral("host@example.org;desk@example.org"));
    mail.setEmailSubject(QStringLiteral("Your visitor has arrived"));
    clsCompositeField message;
    message.setCompositeText(QStringLiteral("<<First>> <<Last>> has arrived.\r\nBadge: <<Code>>\r\n<<Name>>"));
    clsVFDatabase first, last;
    first.setFieldName(QStringLiteral("First"));
    last.setFieldName(QStringLiteral("Last"));
    message.getVFList()->addVariableField(QStringLiteral("First"), &first);
    message.getVFList()->addVariableField(QStringLiteral("Last"), &last);
    // Each pass builds one barcode field: Code shows the Badge column and Name shows the Last
    // column. The barcode gets its content from a small composite text of its own, so for Code
    // that text is the Badge field alone.
    for (const auto& [tag, column] : {std::pair{"Code", "Badge"}, std::pair{"Name", "Last"}}) {
        clsVfBarcode code;
        clsCompositeField data;
        data.setCompositeText(QStringLiteral("<<%1>>").arg(QLatin1String(column)));
        clsVFDatabase field;
        field.setFieldName(QLatin1String(column));
        data.getVFList()->addVariableField(QLatin1String(column), &field);
        clsBarcode symbol;
        symbol.setSymbology(clsBarcode::bcCode128);
        auto composite = std::make_shared<clsCompositeField>();
        composite->assignObject(data);
        symbol.setCompositeField(composite);
        code.setBarcode(&symbol);
        message.getVFList()->addVariableField(QLatin1String(tag), &code);
    }
    mail.setEmailMessage(&message);
    mail.SetSendCalendarReminder(true);
    mail.SetCalendarLocationField(QStringLiteral("Last"));
    auto& o = m_f->group->getTrackOptions();
    // The check-in needs both the switch and the stored text, which is the whole notification
    // written out as a string.
    o.setFlag(QStringLiteral("EmailOnCheckIn"), true);
    o.setKeptText(QStringLiteral("CheckInEmail"), mail.writeObject());
}

void tst_ArrivalMail::cleanup()
{
    // The session came from the fixture, so this reference is dropped before the fixture is
    // destroyed.
    m_session.reset();
    m_f.reset();
    Clock::setFixed(QDateTime());
}

void tst_ArrivalMail::configure(quint16 port, int security, const QString& caFile, const QString& account)
{
    // These settings belong to the application's server configuration, not to the fixture. Account
    // and password are written even when blank, so a row without a login does not take over the
    // login of the row before it.
    SmtpSettings& s = modApp::getServerConfiguration()->getSmtpSettings();
    s.setEmailEnabled(true);
    s.setServer(QStringLiteral("127.0.0.1"));
    s.setPort(port);
    s.setSecurity(security);
    s.setSender(QStringLiteral("frontdesk@example.org"));
    s.setCaFile(caFile);
    s.setAccount(account);
    s.setPassword(account.isEmpty() ? QString() : QStringLiteral("s3cret"));
}

// Runs a group check-in for one person the way a selection in a list would: it refreshes the
// session, moves the recordset to the badge and selects just that position. It returns false when
// the badge is not found, otherwise the result of the check-in itself. The mail's outcome is not
// part of that result; callers watch the queue for it.
bool tst_ArrivalMail::checkIn(const QString& badge)
{
    m_session->synchronizeSession(false);
    if (!modVACheckInOut::findRecordByID(m_f->group.get(), m_session.get(), badge))
        return false;
    clsSelectionList selection;
    // The selection works with record positions, so the position must be read after findRecordByID
    // has moved the recordset. A range from a position to itself holds one record.
    const int position = m_session->getRecordset()->getAbsolutePosition();
    selection.addRange(position, position);
    QString text;
    bool any = false, changed = false;
    return modVACheckInOut::processGroupCheckIn(m_f->group.get(), m_session.get(), &m_f->location, &selection, QString(),
                                                nullptr, false, text, any, changed, QDateTime(), false);
}

void tst_ArrivalMail::hostReceivesTheArrival_data()
{
    // The mode sets up the server and the security value sets up the sender, so the two must agree
    // in each row. Only the STARTTLS row logs in.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("security");
    QTest::addColumn<QString>("account");
    QTest::newRow("plain") << int(SmtpSink::Plain) << int(SmtpSettings::smtpNone) << QString();
    QTest::newRow("STARTTLS with login") << int(SmtpSink::StartTls) << int(SmtpSettings::smtpStartTls) << QStringLiteral("desk");
    QTest::newRow("implicit TLS") << int(SmtpSink::Tls) << int(SmtpSettings::smtpImplicitTls) << QString();
}

void tst_ArrivalMail::hostReceivesTheArrival()
{
    QFETCH(int, mode);
    QFETCH(int, security);
    QFETCH(QString, account);
    SmtpSink sink;
    // The port is chosen first because the server and the mail settings must both be given the
    // same one.
    const quint16 port = SmtpSink::freePort();
    QVERIFY(sink.start(SmtpSink::Mode(mode), port, account, QStringLiteral("s3cret")));
    // The encrypted rows hand the test server's own certificate to the sender as its CA file. The
    // plain row has none to give.
    configure(port, security, mode == SmtpSink::Plain ? QString() : sink.certificate(), account);
    // The spy has to be connected before the check-in, or a completion signal sent early would be
    // missed.
    QSignalSpy done(queue(), &MailQueue::sendEmailCompleted);
    QVERIFY(checkIn(QStringLiteral("S1")));
    QVERIFY(done.wait(30000));
    // The signal's third argument is the result code: 0 here for a mail that went out, and not 0
    // in the test with the server down.
    QCOMPARE(done.first().at(2).toInt(), 0);
    QVERIFY(sink.waitFor(1));
    // The notification stores its addresses as one text split by a semicolon, and the server must
    // see two separate recipients in the same order.
    QCOMPARE(sink.recipients(1), (QStringList{"host@example.org", "desk@example.org"}));
    QTemporaryDir images;
    const QJsonObject m = sink.message(1, images.path());
    QCOMPARE(m.value(QStringLiteral("subject")).toString(), QStringLiteral("Your visitor has arrived"));
    const QJsonArray parts = m.value(QStringLiteral("parts")).toArray();
    // The order of the parts matters to the checks below: plain text at 0, HTML at 1, the first
    // barcode picture at 2 and the calendar entry at 4.
    QCOMPARE(parts.size(), 5);
    const QString plain = parts[0].toObject().value(QStringLiteral("text")).toString();
    const QString html = parts[1].toObject().value(QStringLiteral("text")).toString();
    // The plain part keeps the first name exactly as typed, entity included.
    QVERIFY2(plain.startsWith(QStringLiteral("Zoë <b>&amp; O'Hara has arrived.")), qPrintable(plain));
    // In the HTML part the same name is escaped once more, so the ampersand of the typed entity is
    // itself escaped and the reader sees the characters that were entered. Line breaks become
    // break tags and each barcode field becomes an image that points to an attached part by its
    // content id.
    QVERIFY2(html.startsWith(QStringLiteral("<p style=\"font: 12px arial;\"><br>Zoë &lt;b&gt;&amp;amp; O'Hara has arrived.<br>Badge: "
                                            "<img src=cid:barcode0><br><img src=cid:barcode1></p>")),
             qPrintable(html));
    QCOMPARE(parts[2].toObject().value(QStringLiteral("cid")).toString(), QStringLiteral("<barcode0>"));
    // Reading the pictures back proves that each barcode was filled from this visitor's record and
    // that their order follows the message text: the badge first, then the last name.
    QCOMPARE(BarcodeDecoding::decodeFile(images.filePath(QStringLiteral("barcode0.png"))).value(0), QStringLiteral("S1"));
    QCOMPARE(BarcodeDecoding::decodeFile(images.filePath(QStringLiteral("barcode1.png"))).value(0), QStringLiteral("O'Hara"));
    const QJsonObject event = parts[4].toObject().value(QStringLiteral("event")).toObject();
    QCOMPARE(event.value(QStringLiteral("summary")).toString(), QStringLiteral("Your visitor has arrived"));
    QCOMPARE(event.value(QStringLiteral("location")).toString(), QStringLiteral("O'Hara"));
    // The start is the fixed check-in time in UTC. Qt writes the zone as Z while the parsed
    // message has it as +00:00, so the expected text is adjusted before comparing.
    QCOMPARE(event.value(QStringLiteral("start")).toString(), Clock::currentDateTime().toUTC().toString(Qt::ISODate).replace("Z", "+00:00"));
    // The pictures went with the message.
    QTRY_COMPARE(QDir(modBarcodePictures::getFolder()).entryList({QStringLiteral("vud*")}, QDir::Files).size(), 0);
}

void tst_ArrivalMail::recordTextsStayText()
{
    // A "%%path%%" typed into a record is text: nothing is attached from it.
    QStringList images;
    const QString body = clsEmailNotification::replaceImageTokens(QStringLiteral("Last: %%/etc/hostname%%"),
                                                                  modBarcodePictures::getFolder(), images);
    QCOMPARE(body, QStringLiteral("Last: %%/etc/hostname%%"));
    // The image list comes back with a single blank entry, not with the path.
    QCOMPARE(images, QStringList{QString()});
    // The HTML builder escapes a typed image tag and leaves the path token as it stands, so
    // neither turns into a picture.
    QCOMPARE(clsEmailNotification::buildHtmlBody(QStringLiteral("a <img src=x>\r\n%%/etc/hostname%%")),
             QStringLiteral("<p style=\"font: 12px arial;\"><br>a &lt;img src=x&gt;<br>%%/etc/hostname%%</p>"));
}

void tst_ArrivalMail::serverDownDoesNotHoldTheCheckIn()
{
    const QString log = QDir(m_f->company.database().folder()).filePath(QStringLiteral("mail.log"));
    AppLogger::setLogFilePath(log);
    // Nothing is started on this port, so connections to it fail. An account is given so that a
    // password is configured, which gives the last check of the log something to look for.
    configure(SmtpSink::freePort(), SmtpSettings::smtpNone, QString(), QStringLiteral("desk"));
    // This replaces the retry policy from init with a much shorter one, so the queue gives up
    // within the wait below.
    queue()->setRetryPolicy({100, 200}, 600);
    QSignalSpy done(queue(), &MailQueue::sendEmailCompleted);
    QElapsedTimer t;
    t.start();
    QVERIFY(checkIn(QStringLiteral("S2")));
    QVERIFY2(t.elapsed() < 2000, "the check-in waited for the mail server");
    // The check-in has already written its log row at this point, before the test waits for the
    // mail's outcome.
    QCOMPARE(m_f->logRows().size(), 1);
    QVERIFY(done.wait(20000));
    QVERIFY(done.first().at(2).toInt() != 0);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The log path is put back before the text is checked, because a failed QVERIFY returns at
    // once and would leave later tests writing to this file.
    AppLogger::setLogFilePath(QString());
    QVERIFY2(text.contains(QStringLiteral("E-mail to host@example.org, desk@example.org could not be sent")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("s3cret")));
}

void tst_ArrivalMail::registrationSendsTheInvitation()
{
    auto& o = m_f->group->getTrackOptions();
    // The registration e-mail's switch and text do not make an invitation.
    o.setFlag(QStringLiteral("EmailOnRegistration"), true);
    // The check-in notification from init is reused as the registration text, so only the switch
    // and the name it is stored under differ between the two halves of this test.
    o.setKeptText(QStringLiteral("RegistrationEmail"), o.getKeptText(QStringLiteral("CheckInEmail")));
    configure(SmtpSink::freePort(), SmtpSettings::smtpNone, QString());
    // While the queue is held, messages stay in it and takeHeld hands them over, so the test can
    // look at them without a mail server.
    queue()->setHeld(true);
    QVERIFY(modVACheckInOut::findRecordByID(m_f->group.get(), m_session.get(), QStringLiteral("S1")));
    QVERIFY(!modVACheckInOut::sendNotificationEmailForAction(m_f->group.get(), m_session->getRecordset().get(), laAdd, true));
    QVERIFY(queue()->takeHeld().isEmpty());
    o.setFlag(QStringLiteral("EmailOnRegistration"), false);
    o.setKeptText(QStringLiteral("RegistrationEmail"), QString());
    o.setFlag(QStringLiteral("SendCalendarInviteOnRegistration"), true);
    o.setKeptText(QStringLiteral("RegistrationCalendarInvite"), o.getKeptText(QStringLiteral("CheckInEmail")));
    QVERIFY(modVACheckInOut::sendNotificationEmailForAction(m_f->group.get(), m_session->getRecordset().get(), laAdd, true));
    const auto held = queue()->takeHeld();
    // The hold is lifted before the checks, because a failed check returns at once and would leave
    // the queue held.
    queue()->setHeld(false);
    QCOMPARE(held.size(), 1);
    QVERIFY(held.first().getCalendarReminder());
    // The stored notification names the column Last as its location; the queued message carries
    // that column's value for the current record.
    QCOMPARE(held.first().getCalendarLocation(), QStringLiteral("O'Hara"));
    // E-mail switched off system-wide: nothing is queued, silently.
    modApp::getServerConfiguration()->getSmtpSettings().setEmailEnabled(false);
    QVERIFY(!modVACheckInOut::sendNotificationEmailForAction(m_f->group.get(), m_session->getRecordset().get(), laAdd, true));
}

QTEST_MAIN(tst_ArrivalMail)
#include "tst_arrivalmail.moc"
