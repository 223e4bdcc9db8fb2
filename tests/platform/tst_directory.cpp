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
