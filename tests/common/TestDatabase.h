#pragma once

#include "platform/recordset/AdoConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

// A throwaway database of one engine for a test program: a SQLite file in a temporary folder,
// or a uniquely named database on the PostgreSQL server that scripts/test starts
// (RALLYON_TEST_PGHOST, RALLYON_TEST_PGUSER). When that script meant to start the server
// (RALLYON_TEST_PG_REQUIRED=1), a server that cannot be reached fails the test instead of skipping
// it. The SQLite file is also reachable through the SQLite ODBC driver where that is installed.
class TestDatabase
{
public:
    static inline const QString kSQLite = QStringLiteral("sqlite");
    static inline const QString kPostgreSQL = QStringLiteral("postgresql");

    explicit TestDatabase(const QString& engine) : m_engine(engine) {}
    ~TestDatabase() { drop(); }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    static QStringList engines() { return {kSQLite, kPostgreSQL}; }

    // False with a reason when the engine is not available here (the caller skips); a PostgreSQL
    // server that was meant to run and cannot be reached also fails the running test.
    bool create(QString* reason)
    {
        QString why;
        if (createDatabase(&why))
            return true;
        if (m_engine == kPostgreSQL && postgresRequired())
            QTest::qFail(qPrintable(QStringLiteral("The PostgreSQL test server was meant to run: ") + why), __FILE__, __LINE__);
        if (reason)
            *reason = why;
        return false;
    }

    static bool postgresRequired() { return qEnvironmentVariable("RALLYON_TEST_PG_REQUIRED") == QLatin1String("1"); }

    bool createDatabase(QString* reason)
    {
        if (m_engine == kSQLite) {
            m_path = m_dir.filePath(QStringLiteral("test.db"));
            QFile file(m_path); // an empty file is an empty SQLite database
            if (file.open(QIODevice::WriteOnly))
                return true;
            if (reason)
                *reason = file.errorString();
            return false;
        }
        if (qEnvironmentVariableIsEmpty("RALLYON_TEST_PGHOST")) {
            if (reason)
                *reason = QStringLiteral("RALLYON_TEST_PGHOST is not set: no PostgreSQL server for this run");
            return false;
        }
        m_pgName = QStringLiteral("rallyon_%1_%2")
                       .arg(QCoreApplication::applicationName().toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9_]"))),
                            QUuid::createUuid().toString(QUuid::Id128).left(12));
        if (admin(QStringLiteral("CREATE DATABASE \"%1\"").arg(m_pgName), reason))
            return true;
        m_pgName.clear();
        return false;
    }

    QString engine() const { return m_engine; }
    QString sqlitePath() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    QString connectionString() const
    {
        if (m_engine == kSQLite)
            return QStringLiteral("Provider=SQLite;Data Source=%1").arg(m_path);
        return QStringLiteral("Provider=PostgreSQL;Host=%1;Database=%2;User ID=%3")
            .arg(qEnvironmentVariable("RALLYON_TEST_PGHOST"), m_pgName, pgUser());
    }

    AdoConnectionPtr open() const
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(connectionString());
        return c->open() ? c : nullptr;
    }

    // The name the SQLite 3 ODBC driver is registered under with unixODBC, or empty when it is not
    // installed. The registration says where its library lies, whatever the architecture.
    static QString sqliteOdbcDriver()
    {
        QProcess odbcinst;
        odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-d")});
        if (!odbcinst.waitForFinished(10000) || odbcinst.exitCode() != 0)
            return QString();
        QString found;
        for (QString line : QString::fromLocal8Bit(odbcinst.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (!line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
                continue;
            const QString name = line.mid(1, line.size() - 2);
            if (name.compare(QLatin1String("SQLite3"), Qt::CaseInsensitive) == 0)
                return name;
            if (found.isEmpty() && name.contains(QLatin1String("SQLite3"), Qt::CaseInsensitive))
                found = name;
        }
        return found;
    }

    // The ODBC connection string of the SQLite file through that driver.
    QString odbcConnectionString() const
    {
        return QStringLiteral("DRIVER={%1};Database=%2").arg(sqliteOdbcDriver(), m_path);
    }

private:
    static QString pgUser()
    {
        const QString user = qEnvironmentVariable("RALLYON_TEST_PGUSER");
        return user.isEmpty() ? QStringLiteral("postgres") : user;
    }

    // Runs one statement on the server's maintenance database.
    static bool admin(const QString& sql, QString* reason)
    {
        const QString name = QStringLiteral("test_admin_") + QUuid::createUuid().toString(QUuid::Id128);
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(qEnvironmentVariable("RALLYON_TEST_PGHOST"));
            db.setUserName(pgUser());
            db.setDatabaseName(QStringLiteral("postgres"));
            if (db.open()) {
                QSqlQuery q(db);
                ok = q.exec(sql);
                if (!ok && reason)
                    *reason = q.lastError().text();
                db.close();
            } else if (reason) {
                *reason = db.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    void drop()
    {
        if (!m_pgName.isEmpty())
            admin(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(m_pgName), nullptr);
        m_pgName.clear();
    }

    QString m_engine;
    QTemporaryDir m_dir;
    QString m_path;
    QString m_pgName;
};
