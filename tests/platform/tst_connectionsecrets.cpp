#include "common/TestDatabase.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/ConnectionSecrets.h"

#include <QtTest>

// Passwords typed into connection strings, their masking, and the TLS settings of PostgreSQL.
class tst_ConnectionSecrets : public QObject
{
    Q_OBJECT
private slots:
    void passwordLeavesTheString_data();
    void passwordLeavesTheString();
    void addressPasswordIsMasked_data();
    void addressPasswordIsMasked();
    void postgresAddress();
    void postgresTlsSettings_data();
    void postgresTlsSettings();
    void unknownSslModeRefusedByTheServerConnection();
};

void tst_ConnectionSecrets::passwordLeavesTheString_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("password");
    QTest::newRow("none") << "Provider=PostgreSQL;Host=db;User ID=ann" << "Provider=PostgreSQL;Host=db;User ID=ann" << "";
    QTest::newRow("Password=") << "Provider=PostgreSQL;Host=db;Password=s3cret;User ID=ann"
                               << "Provider=PostgreSQL;Host=db;User ID=ann" << "s3cret";
    QTest::newRow("PWD= last") << "DSN=Desk;UID=ann;PWD={a;b}" << "DSN=Desk;UID=ann;" << "a;b";
    QTest::newRow("quoted, either case") << "Server=db;password='x y';Database=c" << "Server=db;Database=c" << "x y";
    QTest::newRow("user:pw@") << "postgresql://ann:p%40ss@db.example:5433/company?sslmode=require"
                              << "postgresql://ann@db.example:5433/company?sslmode=require" << "p@ss";
    QTest::newRow("user without password") << "postgresql://ann@db/company" << "postgresql://ann@db/company" << "";
}

void tst_ConnectionSecrets::passwordLeavesTheString()
{
    QFETCH(QString, typed);
    QString password = QStringLiteral("stale");
    QTEST(ConnectionSecrets::withoutPassword(typed, &password), "kept");
    QTEST(password, "password");
}

void tst_ConnectionSecrets::addressPasswordIsMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    QTest::newRow("address") << "postgresql://ann:s3cret@db.example/company"
                             << "postgresql://ann:****@db.example/company";
    QTest::newRow("in an error text") << "could not connect to postgres://ann:s3cret@db:5432/x: timeout"
                                      << "could not connect to postgres://ann:****@db:5432/x: timeout";
    QTest::newRow("no password") << "postgresql://ann@db/company" << "postgresql://ann@db/company";
    QTest::newRow("pairs as before") << "Host=db;Password=s3cret" << "Host=db;Password=****";
}

void tst_ConnectionSecrets::addressPasswordIsMasked()
{
    QFETCH(QString, text);
    QTEST(AdoConnection::maskPassword(text), "masked");
}

void tst_ConnectionSecrets::postgresAddress()
{
    const auto keys = ConnectionSecrets::parsePostgresUrl(
        QStringLiteral("postgresql://ann:p%40ss@db.example:5433/company?sslmode=verify-full&sslrootcert=/etc/ca.pem"));
    QCOMPARE(keys.value(QStringLiteral("host")), QStringLiteral("db.example"));
    QCOMPARE(keys.value(QStringLiteral("port")), QStringLiteral("5433"));
    QCOMPARE(keys.value(QStringLiteral("user id")), QStringLiteral("ann"));
    QCOMPARE(keys.value(QStringLiteral("password")), QStringLiteral("p@ss"));
    QCOMPARE(keys.value(QStringLiteral("database")), QStringLiteral("company"));
    QCOMPARE(keys.value(QStringLiteral("sslmode")), QStringLiteral("verify-full"));
    QCOMPARE(keys.value(QStringLiteral("sslrootcert")), QStringLiteral("/etc/ca.pem"));
}

void tst_ConnectionSecrets::postgresTlsSettings_data()
{
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("options"); // empty: refused
    QTest::newRow("nothing asked") << "Host=db" << "connect_timeout=15";
    QTest::newRow("verify-full") << "Host=db;SSLMode=Verify-Full;sslrootcert=/etc/rallyon/ca.pem"
                                 << "connect_timeout=15;sslmode='verify-full';sslrootcert='/etc/rallyon/ca.pem'";
    QTest::newRow("client certificate") << "Host=db;sslmode=require;sslcert=/home/a b/c.crt;sslkey=/home/a'b/c.key"
                                        << "connect_timeout=15;sslmode='require';sslcert='/home/a b/c.crt';"
                                           "sslkey='/home/a\\'b/c.key'";
    QTest::newRow("protocol floor") << "Host=db;ssl_min_protocol_version=TLSv1.3"
                                    << "connect_timeout=15;ssl_min_protocol_version='TLSv1.3'";
    QTest::newRow("unknown mode") << "Host=db;sslmode=sometimes" << "";
    QTest::newRow("other keys are not passed on") << "Host=db;options=-c statement_timeout=0" << "connect_timeout=15";
}

void tst_ConnectionSecrets::postgresTlsSettings()
{
    QFETCH(QString, connection);
    QFETCH(QString, options);
    QString error;
    const QString made
        = ConnectionSecrets::postgresConnectOptions(AdoConnection::parseConnectionString(connection), 15, &error);
    QCOMPARE(made, options);
    QCOMPARE(error.isEmpty(), !options.isEmpty());
    if (!error.isEmpty())
        QVERIFY(error.contains(QStringLiteral("sslmode")));
}

void tst_ConnectionSecrets::unknownSslModeRefusedByTheServerConnection()
{
    // The test server listens on a local socket, where libpq uses no TLS; a mode that is no mode
    // at all shows that the setting reaches the connection instead of being dropped.
    TestDatabase db(TestDatabase::kPostgreSQL);
    QString reason;
    if (!db.create(&reason))
        QSKIP(qPrintable(reason));
    AdoConnection plain;
    plain.setConnectionString(db.connectionString() + QStringLiteral(";sslmode=disable"));
    QVERIFY2(plain.open(), qPrintable(plain.errorDescription()));
    AdoConnection wrong;
    wrong.setConnectionString(db.connectionString() + QStringLiteral(";sslmode=sometimes"));
    QVERIFY(!wrong.open());
    QVERIFY2(wrong.errorDescription().contains(QStringLiteral("sslmode")), qPrintable(wrong.errorDescription()));
}

QTEST_GUILESS_MAIN(tst_ConnectionSecrets)
#include "tst_connectionsecrets.moc"
