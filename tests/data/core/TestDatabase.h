/*
 * Sets up a scratch database for one engine, describes it as a connection string, opens
 * connections on it and removes it when the object goes. create() has to succeed first, because it
 * fills m_path or m_pgName, from which connectionString() and open() work. The SQLite file goes
 * with its temporary folder. Any other engine name takes the PostgreSQL branch, where CREATE and
 * DROP DATABASE run through admin() on a short-lived connection of its own.
 */
#pragma once

#include "platform/recordset/AdoConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUuid>

#include <memory>

// A throwaway database of one engine for a test program: a SQLite file in a temporary folder,
// or a uniquely named database on the PostgreSQL server that scripts/test starts.
class TestDatabase
{
public:
    explicit TestDatabase(const QString& engine) : m_engine(engine) {}
    ~TestDatabase() { drop(); }

    // False with a reason when the engine is not available here (the caller skips).
    bool create(QString* reason)
    {
        if (m_engine == QLatin1String("sqlite")) {
            m_path = m_dir.filePath(QStringLiteral("test.db"));
            // SQLite takes a zero-length file as an empty database, so making the file is enough.
            QFile f(m_path);
            return f.open(QIODevice::WriteOnly);
        }
        const QString host = qEnvironmentVariable("RALLYON_TEST_PGHOST");
        if (host.isEmpty()) {
            *reason = QStringLiteral("RALLYON_TEST_PGHOST is not set");
            return false;
        }
        // The name is kept before CREATE runs, so drop() also follows a failed attempt. An
        // application called Tst-Core gives rallyon_tstcore_ and 12 hex digits.
        m_pgName = QStringLiteral("rallyon_%1_%2")
                       .arg(QCoreApplication::applicationName().toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9_]"))),
                            QUuid::createUuid().toString(QUuid::Id128).left(12));
        return admin(QStringLiteral("CREATE DATABASE \"%1\"").arg(m_pgName), reason);
    }

    QString engine() const { return m_engine; }
    QString sqlitePath() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    QString connectionString() const
    {
        if (m_engine == QLatin1String("sqlite"))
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

private:
    static QString pgUser()
    {
        const QString user = qEnvironmentVariable("RALLYON_TEST_PGUSER");
        return user.isEmpty() ? QStringLiteral("postgres") : user;
    }

    bool admin(const QString& sql, QString* reason) const
    {
        // Qt keeps connections in a table by name, so a fresh name keeps this one from replacing
        // another.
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
        // Qt wants every QSqlDatabase and QSqlQuery of a connection gone before it is removed,
        // hence the inner block above.
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    void drop()
    {
        // FORCE ends sessions still open on the database, which would otherwise make the server
        // refuse the drop.
        if (!m_pgName.isEmpty())
            admin(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(m_pgName), nullptr);
        m_pgName.clear();
    }

    QString m_engine;
    QTemporaryDir m_dir;
    QString m_path;
    QString m_pgName;
};
