// The shared database fixture of the tests: a PostgreSQL server that scripts/test meant to start
// and that cannot be reached fails its tests (a second registration runs this program against a
// server that is not there), and the SQLite ODBC driver is found by its registration with unixODBC.
#include "common/TestDatabase.h"

#include <QProcess>
#include <QtTest>

class tst_testdatabase : public QObject
{
    Q_OBJECT

private slots:
    void postgresServer()
    {
        TestDatabase db(TestDatabase::kPostgreSQL);
        QString reason;
        if (!db.create(&reason))
            QSKIP(qPrintable(reason));
        QVERIFY(db.open());
    }

    // A registration of our own under another name, naming the installed library, is the one
    // the fixture takes: nothing depends on where one architecture keeps the library.
    void odbcDriverByRegistration()
    {
        const QString installed = TestDatabase::sqliteOdbcDriver();
        if (installed.isEmpty())
            QSKIP("SQLite ODBC driver not installed");
        QProcess odbcinst;
        odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d"), QStringLiteral("-n"), installed});
        QVERIFY(odbcinst.waitForFinished(10000));
        QString library;
        for (const QString& line : QString::fromLocal8Bit(odbcinst.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Driver=")))
                library = line.mid(7).trimmed();
        QVERIFY(!library.isEmpty());

        QTemporaryDir config;
        QFile ini(config.filePath(QStringLiteral("odbcinst.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Rallyon Test SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=%1\n").arg(library).toUtf8());
        ini.close();
        const QByteArray savedDir = qgetenv("ODBCSYSINI"), savedFile = qgetenv("ODBCINSTINI");
        qputenv("ODBCSYSINI", config.path().toUtf8());
        qputenv("ODBCINSTINI", "odbcinst.ini");
        const QString found = TestDatabase::sqliteOdbcDriver();
        TestDatabase file(TestDatabase::kSQLite);
        QString reason;
        QVERIFY(file.create(&reason));
        AdoConnection c;
        c.setConnectionString(file.odbcConnectionString());
        const bool opened = c.open();
        c.close();
        savedDir.isNull() ? qunsetenv("ODBCSYSINI") : qputenv("ODBCSYSINI", savedDir);
        savedFile.isNull() ? qunsetenv("ODBCINSTINI") : qputenv("ODBCINSTINI", savedFile);
        QCOMPARE(found, QStringLiteral("Rallyon Test SQLite3"));
        QVERIFY2(opened, qPrintable(c.errorDescription()));
    }
};

QTEST_GUILESS_MAIN(tst_testdatabase)
#include "tst_testdatabase.moc"
