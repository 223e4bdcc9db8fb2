#include "common/LocalDirectory.h"
#include "platform/DirectoryClient.h"

#include <QtTest>

#include <pwd.h>
#include <unistd.h>

// Directory accounts against a slapd of the test's own.
class tst_Directory : public QObject
{
    Q_OBJECT
private slots:
    void filterValuesAreEscaped_data();
    void filterValuesAreEscaped();
    void settingsRoundTrip();
    void findAndAuthenticate();
    void transportIsProtectedUnlessSaidOtherwise_data();
    void transportIsProtectedUnlessSaidOtherwise();
    void noClearBindByDefault();
    void provedNameFromTheDirectory_data();
    void provedNameFromTheDirectory();
    void noTicketProvesNobody();
    void loggedOnNameIsTheProcessUser();
};

void tst_Directory::filterValuesAreEscaped_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QStringLiteral("jdoe") << QStringLiteral("jdoe");
    QTest::newRow("wildcard") << QStringLiteral("*") << QStringLiteral("\\2a");
    QTest::newRow("injection") << QStringLiteral("x)(uid=*") << QStringLiteral("x\\29\\28uid=\\2a");
    QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a\\5cb");
    QTest::newRow("nul") << QString(QChar(0)) << QStringLiteral("\\00");
    QTest::newRow("non-ASCII kept") << QStringLiteral("jürgen") << QStringLiteral("jürgen");
}

void tst_Directory::filterValuesAreEscaped()
{
    QFETCH(QString, value);
    QTEST(DirectoryClient::escapeFilterValue(value), "escaped");
}

void tst_Directory::settingsRoundTrip()
{
    DirectorySettings settings;
    QVERIFY(!settings.isConfigured());
    settings.setHost(QStringLiteral("dir.example.test"));
    settings.setPort(1389);
    settings.setBaseDN(QStringLiteral("dc=example,dc=test"));
    settings.setNameAttribute(QStringLiteral("sAMAccountName"));
    DirectorySettings copy;
    copy.fromText(settings.toText());
    QVERIFY(copy.isConfigured() && copy.isSameServer(settings));
    QCOMPARE(copy.getPort(), 1389);
    QCOMPARE(copy.getNameAttribute(), QStringLiteral("sAMAccountName"));
    // An attribute that is no plain name never reaches a filter.
    copy.setNameAttribute(QStringLiteral("uid=*)(cn"));
    QCOMPARE(copy.getNameAttribute(), QStringLiteral("uid"));
    copy.fromText(QStringLiteral("something foreign"));
    QVERIFY(!copy.isConfigured());
    QCOMPARE(copy.getPort(), 389);
}

void tst_Directory::findAndAuthenticate()
{
    LocalDirectory directory;
    QString reason;
    QVERIFY2(directory.start({QStringLiteral("jdoe"), QStringLiteral("asmith")}, &reason), qPrintable(reason));
    DirectorySettings settings;
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(directory.port());
    settings.setBaseDN(QLatin1String(LocalDirectory::kBaseDN));
    settings.setTransport(DirectorySettings::dtClear); // the test's slapd speaks no TLS
    DirectoryClient client(settings);

    QCOMPARE(client.findAccount(QStringLiteral("jdoe")), DirectoryClient::Ok);
    QCOMPARE(client.findAccount(QStringLiteral("nobody")), DirectoryClient::NotFound);
    // A wildcard matches two entries as a filter, none once escaped.
    QCOMPARE(client.findAccount(QStringLiteral("*")), DirectoryClient::NotFound);
    QCOMPARE(client.authenticate(QStringLiteral("jdoe"), QStringLiteral("jdoe-pass")), DirectoryClient::Ok);
    QCOMPARE(client.authenticate(QStringLiteral("jdoe"), QStringLiteral("asmith-pass")), DirectoryClient::Refused);
    QCOMPARE(client.authenticate(QStringLiteral("jdoe"), QString()), DirectoryClient::Refused);
    QCOMPARE(client.authenticate(QStringLiteral("j*"), QStringLiteral("jdoe-pass")), DirectoryClient::Refused);

    DirectorySettings elsewhere(settings);
    elsewhere.setBaseDN(QString());
    QCOMPARE(DirectoryClient(elsewhere).findAccount(QStringLiteral("jdoe")), DirectoryClient::NotConfigured);
    elsewhere = settings;
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    elsewhere.setPort(closed.serverPort());
    closed.close();
    QCOMPARE(DirectoryClient(elsewhere).findAccount(QStringLiteral("jdoe")), DirectoryClient::Unreachable);
}

void tst_Directory::transportIsProtectedUnlessSaidOtherwise_data()
{
    QTest::addColumn<QString>("stored"); // the Transport item as a settings text holds it; empty: none
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("startTls");
    QTest::addColumn<int>("transport");
    QTest::newRow("no item: StartTLS") << QString() << "ldap://dir.example.test:1389" << true << 0;
    QTest::newRow("StartTLS") << "0" << "ldap://dir.example.test:1389" << true << 0;
    QTest::newRow("ldaps") << "1" << "ldaps://dir.example.test:1389" << false << 1;
    QTest::newRow("clear, said explicitly") << "2" << "ldap://dir.example.test:1389" << false << 2;
    QTest::newRow("unknown: StartTLS") << "7" << "ldap://dir.example.test:1389" << true << 0;
    QTest::newRow("garbage: StartTLS") << "x" << "ldap://dir.example.test:1389" << true << 0;
}

void tst_Directory::transportIsProtectedUnlessSaidOtherwise()
{
    QFETCH(QString, stored);
    DirectorySettings written;
    written.setHost(QStringLiteral("dir.example.test"));
    written.setPort(1389);
    written.setBaseDN(QStringLiteral("dc=example,dc=test"));
    QString text = written.toText();
    // Replace the written item with the case's own (or drop it).
    const int at = text.indexOf(QStringLiteral("<Transport>"));
    QVERIFY(at >= 0);
    const int end = text.indexOf(QStringLiteral("</Transport>"), at) + int(qstrlen("</Transport>"));
    text.remove(at, end - at);
    if (!stored.isNull())
        text += QStringLiteral("<Transport>%1</Transport>").arg(stored);
    DirectorySettings settings;
    settings.fromText(text);
    QTEST(int(settings.getTransport()), "transport");
    QTEST(DirectoryClient::serverUri(settings), "uri");
    QTEST(DirectoryClient::usesStartTls(settings), "startTls");
}

void tst_Directory::noClearBindByDefault()
{
    // The test's slapd offers no TLS: by default nothing, not even the account search, is sent to it.
    LocalDirectory directory;
    QString reason;
    QVERIFY2(directory.start({QStringLiteral("jdoe")}, &reason), qPrintable(reason));
    DirectorySettings settings;
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(directory.port());
    settings.setBaseDN(QLatin1String(LocalDirectory::kBaseDN));
    DirectoryClient client(settings);
    QCOMPARE(client.authenticate(QStringLiteral("jdoe"), QStringLiteral("jdoe-pass")), DirectoryClient::Unreachable);
    QVERIFY2(client.lastError().contains(QStringLiteral("StartTLS")), qPrintable(client.lastError()));
    settings.setTransport(DirectorySettings::dtLdaps);
    QCOMPARE(DirectoryClient(settings).authenticate(QStringLiteral("jdoe"), QStringLiteral("jdoe-pass")),
             DirectoryClient::Unreachable);
    settings.setTransport(DirectorySettings::dtClear);
    QCOMPARE(DirectoryClient(settings).authenticate(QStringLiteral("jdoe"), QStringLiteral("jdoe-pass")),
             DirectoryClient::Ok);
}

void tst_Directory::provedNameFromTheDirectory_data()
{
    QTest::addColumn<QString>("authzId");
    QTest::addColumn<QString>("name");
    QTest::newRow("user form") << "u:jdoe" << "jdoe";
    QTest::newRow("user form with realm") << "u:jdoe@RALLYON.TEST" << "jdoe";
    QTest::newRow("entry named by the login attribute") << "dn:uid=jdoe,ou=people,dc=rallyon,dc=test" << "jdoe";
    QTest::newRow("attribute in other case") << "dn:UID=jdoe,dc=rallyon,dc=test" << "jdoe";
    QTest::newRow("entry named otherwise") << "dn:cn=John Doe,dc=rallyon,dc=test" << QString();
    QTest::newRow("escaped name") << "dn:uid=j\\2cdoe,dc=rallyon,dc=test" << QString();
    QTest::newRow("anonymous") << "" << QString();
    QTest::newRow("unknown form") << "jdoe" << QString();
}

void tst_Directory::provedNameFromTheDirectory()
{
    QFETCH(QString, authzId);
    QTEST(DirectoryClient::accountNameFromAuthzId(authzId, QStringLiteral("uid")), "name");
}

void tst_Directory::noTicketProvesNobody()
{
    // The process user has an entry of the same name, but without a Kerberos ticket the
    // directory vouches for nobody.
    const QString me = DirectoryClient::getLoggedOnAccountName();
    LocalDirectory directory;
    QString reason;
    QVERIFY2(directory.start({me}, &reason), qPrintable(reason));
    DirectorySettings settings;
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(directory.port());
    settings.setBaseDN(QLatin1String(LocalDirectory::kBaseDN));
    settings.setTransport(DirectorySettings::dtClear); // the test's slapd speaks no TLS
    DirectoryClient client(settings);
    QCOMPARE(client.findAccount(me), DirectoryClient::Ok);
    QString proven = QStringLiteral("stale");
    QVERIFY(client.proveCurrentUser(&proven) != DirectoryClient::Ok);
    QCOMPARE(proven, QString());
}

void tst_Directory::loggedOnNameIsTheProcessUser()
{
    qputenv("USER", "someone-else");
    qputenv("LOGNAME", "someone-else");
    const passwd* pw = getpwuid(getuid());
    QVERIFY(pw);
    QCOMPARE(DirectoryClient::getLoggedOnAccountName(), QString::fromLocal8Bit(pw->pw_name));
}

QTEST_GUILESS_MAIN(tst_Directory)
#include "tst_directory.moc"
