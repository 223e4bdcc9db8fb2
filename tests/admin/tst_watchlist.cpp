#include "tracking/CheckInFixture.h"

#include "admin/clsWatchListResults.h"
#include "admin/clsWatchListSettings.h"
#include "admin/clsWatchListSimulator.h"
#include "admin/modWatchList.h"
#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "base/modCLShare.h"
#include "company/clsQuendelServerConfiguration.h"
#include "platform/Clock.h"
#include "platform/MailQueue.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

// The watch-list check through a scripted service: which persons are refused, which are allowed
// although listed, and which e-mails go to the watch-list contacts.
class tst_WatchList : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void settingsReadTheConfiguration();
    void resultsRoundTrip();
    void check_data();
    void check();
    void missingFieldsAreNamed();
    void serviceSeesNoPassword();

private:
    static MailQueue* mailQueue() { return modApp::getApp()->getClientData()->getMailQueue().get(); }
    static QString configuration(bool database, bool online, bool emails)
    {
        const auto& s = TaggedTextSerializer::instance();
        return s.writeBoolean(QStringLiteral("CheckDatabaseWatchList"), database)
               + s.writeBoolean(QStringLiteral("CheckOnlineWatchList"), online)
               + s.writeBoolean(QStringLiteral("SendEmailNotifications"), emails)
               + s.writeString(QStringLiteral("ToAddresses"), QStringLiteral("security@example.org"))
               + s.writeString(QStringLiteral("ServiceOwnItem"), QStringLiteral("kept"));
    }
    std::unique_ptr<CheckInFixture> m_f;
    std::shared_ptr<clsWatchListSimulator> m_service;
    clsWDORecordset* m_rs = nullptr;
    std::shared_ptr<clsWDOSession> m_session;
};

void tst_WatchList::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(9, 5, 0)));
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|5|2")}, &reason), qPrintable(reason));
    m_session = m_f->session();
    QVERIFY(m_session);
    m_rs = m_session->getRecordset().get();
    QVERIFY(m_rs->moveToFirstRecord());
    modApp::getServerConfiguration()->getSmtpSettings().setEmailEnabled(true);
    mailQueue()->setHeld(true);
    mailQueue()->takeHeld();
    m_service = std::make_shared<clsWatchListSimulator>();
    m_service->searchedFields = {QStringLiteral("First"), QStringLiteral("Last")};
    WatchListService::setFactory([this] { return m_service; });
}

void tst_WatchList::cleanup()
{
    WatchListService::setFactory({});
    m_service.reset();
    m_session.reset();
    m_f.reset();
    Clock::setFixed(QDateTime());
}

void tst_WatchList::settingsReadTheConfiguration()
{
    clsWatchListSettings settings;
    QVERIFY(!settings.isConfigured());
    QCOMPARE(m_service->checks, 0);
    settings.setWatchListConfiguration(configuration(true, false, true));
    QVERIFY(settings.getCheckWatchListDatabase());
    QVERIFY(!settings.getCheckWatchListOnline());
    QVERIFY(settings.getDisplayMatches());   // missing "ShowMatches" means shown
    QCOMPARE(settings.getToAddresses(), QStringLiteral("security@example.org"));
    QVERIFY(settings.isConfigured());
    QVERIFY(modWatchList::isWatchListConfigured(&settings));
    m_service->usable = false;
    QVERIFY(!modWatchList::isWatchListConfigured(&settings));
    m_service->usable = true;

    clsWatchListSettings back;
    back.setCheckWatchListOnline(true);
    back.readObject(settings.writeObject());
    QCOMPARE(back.getWatchListConfiguration(), settings.getWatchListConfiguration());   // the service's items stay
    QVERIFY(!back.getCheckWatchListOnline());
    back.readObject(QString());   // an empty text changes nothing
    QVERIFY(back.getCheckWatchListDatabase());
}

void tst_WatchList::resultsRoundTrip()
{
    clsWatchListResults r;
    r.setDatabaseResultCode(2);
    r.setOnlineResultCode(-1);
    r.setOnlineErrorMessage(QStringLiteral("Invalid DOB <x>"));
    r.setSearchedFields({QStringLiteral("First"), QString(), QStringLiteral("Last")});
    clsWatchListResults back;
    back.readObject(r.writeObject());
    QCOMPARE(back.getDatabaseResultCode(), 2);
    QCOMPARE(back.getOnlineResultCode(), -1);
    QCOMPARE(back.getOnlineErrorMessage(), QStringLiteral("Invalid DOB <x>"));
    QCOMPARE(back.getSearchedFieldsListString(), QStringLiteral("First, Last"));
    // A count that lies does not make the reader allocate it.
    back.readObject(QStringLiteral("<SearchedFields><Count>2000000000</Count></SearchedFields>"));
    QVERIFY(back.getSearchedFields().size() < 100);
}

enum Service { svMissing, svSucceeds, svFails };

void tst_WatchList::check_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<int>("databaseCode");
    QTest::addColumn<int>("onlineCode");
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("emails");
    QTest::addColumn<int>("answer");   // to a watch-list error box
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("allowedAlthoughListed");
    QTest::addColumn<QStringList>("mails");   // heading and result of each e-mail
    const int yes = modCLShare::vbYes;
    const int no = modCLShare::vbNo;
    const QString local = QStringLiteral("A local watch list match has occured.");
    const QString onlineMatch = QStringLiteral("An online watch list match has occured.");
    const QString both = QStringLiteral("A local and online watch list match has occured.");
    const QString allowed = QStringLiteral("Result: Allowed by user");
    const QString refusedBy = QStringLiteral("Result: Refused by user");
    const QString automatic = QStringLiteral("Result: Automatic refusal");
    QTest::newRow("no match") << int(svSucceeds) << 0 << 0 << true << true << true << yes << false << false << QStringList();
    QTest::newRow("local match allowed by the user") << int(svSucceeds) << 1 << 0 << true << true << true << yes << false << true
                                                     << QStringList{local + " " + allowed};
    QTest::newRow("local match refused by the user") << int(svSucceeds) << 2 << 0 << true << true << true << yes << true << false
                                                     << QStringList{local + " " + refusedBy};
    QTest::newRow("not interactive: automatic refusal") << int(svSucceeds) << 1 << 0 << true << false << true << yes << true << false
                                                        << QStringList{local + " " + automatic};
    QTest::newRow("local allowed, online refused") << int(svSucceeds) << 1 << 2 << true << true << true << yes << true << false
                                                   << QStringList{local + " " + allowed, onlineMatch + " " + refusedBy};
    QTest::newRow("both lists, not interactive") << int(svSucceeds) << 3 << 2 << true << false << true << yes << true << false
                                                 << QStringList{both + " " + automatic};
    QTest::newRow("an error on one list refuses") << int(svSucceeds) << -1 << 1 << true << true << true << yes << true << false
                                                  << QStringList{onlineMatch + " " + automatic};
    QTest::newRow("e-mails off") << int(svSucceeds) << 1 << 0 << true << true << false << yes << false << true << QStringList();
    QTest::newRow("unknown code refuses") << int(svSucceeds) << 7 << 0 << false << true << false << yes << true << false << QStringList();
    QTest::newRow("service fails, operator continues") << int(svFails) << -1 << 0 << true << true << true << yes << false << false
                                                       << QStringList();
    // The failed list refuses automatically, and the contacts hear of it.
    QTest::newRow("service fails, operator stops") << int(svFails) << -1 << 0 << true << true << true << no << true << false
                                                   << QStringList{" " + automatic};
    QTest::newRow("service fails naming no list") << int(svFails) << 0 << 0 << true << true << true << no << true << false
                                                  << QStringList();
    QTest::newRow("service missing refuses") << int(svMissing) << 0 << 0 << true << true << true << no << true << false
                                             << QStringList();
    QTest::newRow("service missing, operator continues") << int(svMissing) << 0 << 0 << true << true << true << yes << false << false
                                                         << QStringList();
}

void tst_WatchList::check()
{
    QFETCH(int, service);
    QFETCH(int, databaseCode);
    QFETCH(int, onlineCode);
    QFETCH(bool, online);
    QFETCH(bool, interactive);
    QFETCH(bool, emails);
    QFETCH(int, answer);
    QFETCH(bool, refused);
    QFETCH(bool, allowedAlthoughListed);
    QFETCH(QStringList, mails);
    if (service == svMissing)
        WatchListService::setFactory({});
    m_service->success = service == svSucceeds;
    m_service->databaseCode = databaseCode;
    m_service->onlineCode = onlineCode;
    m_service->databaseError = QStringLiteral("list locked");
    QStringList prompts;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return answer;
    });
    clsWatchListSettings settings;
    settings.setWatchListConfiguration(configuration(true, online, emails));
    QStringList logged;
    modWatchList::CheckContext context;
    context.logContinuedAfterError = [&](const QString& detail) { logged << detail; };
    bool allowed = true;
    bool dob = false;
    bool missing = false;
    QStringList searched;
    const bool result = modWatchList::checkWatchList(interactive, allowed, &settings, m_rs, false, true, true, dob,
                                                     &searched, missing, context);
    modCLShare::setMessageAnswerer({});
    QCOMPARE(result, refused);
    QCOMPARE(allowed, allowedAlthoughListed);
    QVERIFY(!missing);
    // Going on after a failed check is the operator's choice, and it leaves a trace.
    QCOMPARE(!logged.isEmpty(), service != svSucceeds && answer == modCLShare::vbYes);
    QCOMPARE(prompts.isEmpty(), service == svSucceeds);
    const auto sent = mailQueue()->takeHeld();
    QStringList got;
    for (const auto& m : sent) {
        QCOMPARE(m.getTo(), QStringLiteral("security@example.org"));
        QCOMPARE(m.getSubject(), QStringLiteral("Watch List Match"));
        const QString body = m.getPlainBody();
        QVERIFY(body.contains(QStringLiteral("First:\tAnn\r\n")));
        const QString heading = body.section(QStringLiteral("\r\n"), 0, 0);
        const int at = body.indexOf(QStringLiteral("Result: "));
        got << heading + " " + body.mid(at, body.indexOf(QStringLiteral("\r\n"), at) - at);
    }
    QCOMPARE(got, mails);
}

void tst_WatchList::missingFieldsAreNamed()
{
    m_service->databaseCode = wlFieldsMissing;
    m_service->searchedFields = {QStringLiteral("First"), QString(), QStringLiteral("Birth date")};
    QStringList prompts;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbOK);
    });
    clsWatchListSettings settings;
    settings.setWatchListConfiguration(configuration(true, false, true));
    bool allowed = false, dob = false, missing = false;
    QStringList searched{QStringLiteral("untouched")};
    QVERIFY(modWatchList::checkWatchList(true, allowed, &settings, m_rs, false, true, true, dob, &searched, missing));
    modCLShare::setMessageAnswerer({});
    QVERIFY(missing);
    QCOMPARE(searched, QStringList{QStringLiteral("untouched")});
    QCOMPARE(prompts.size(), 1);
    QVERIFY(prompts.first().endsWith(QStringLiteral("First, Birth date")));
}

void tst_WatchList::serviceSeesNoPassword()
{
    clsWatchListSettings settings;
    settings.setWatchListConfiguration(configuration(true, false, false));
    bool allowed = false, dob = false, missing = false;
    modWatchList::checkWatchList(false, allowed, &settings, m_rs, true, true, true, dob, nullptr, missing);
    QCOMPARE(m_service->checks, 1);
    QVERIFY(m_service->lastPassThrough);
    QVERIFY(!m_service->lastInteractive);
    QVERIFY(m_service->lastRecordValues.contains(QStringLiteral("Abbott")));
    QCOMPARE(m_service->lastConnectionText, modWatchList::getServiceConnectionText());
}

QTEST_MAIN(tst_WatchList)
#include "tst_watchlist.moc"
