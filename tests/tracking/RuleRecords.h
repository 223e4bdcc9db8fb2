#pragma once

#include "app/clsApp.h"
#include "app/clsQuendelClientData.h"
#include "base/modApp.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/AdoRecordset.h"
#include "tracking/clsAdminResLocation.h"

#include <map>
#include <memory>

// A "People" table (name, department, a count and a date) with a data session on it, on SQLite,
// PostgreSQL or the SQLite file through ODBC: the records that rules test and field updates write.
class RuleRecords
{
public:
    static inline const QString kOdbc = QStringLiteral("odbc");
    static QStringList engines() { return {TestDatabase::kSQLite, TestDatabase::kPostgreSQL, kOdbc}; }

    // False with a reason when the engine is not available here.
    bool open(const QString& engine, QString* reason)
    {
        m_engine = engine;
        if (engine == kOdbc && TestDatabase::sqliteOdbcDriver().isEmpty()) {
            *reason = QStringLiteral("no SQLite ODBC driver installed");
            return false;
        }
        m_db = std::make_unique<TestDatabase>(engine == kOdbc ? TestDatabase::kSQLite : engine);
        if (!m_db->create(reason))
            return false;
        auto c = m_db->open();
        if (!c)
            return false;
        const AdoDialect& d = c->dialect();
        if (!c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" %1, \"Name\" VARCHAR(50), \"Department\" VARCHAR(50), "
                                       "\"Visits\" INTEGER, \"Quantity\" INTEGER, \"Restock\" INTEGER, \"Note\" VARCHAR(50), "
                                       "\"LastSeen\" %2, \"Badge\" VARCHAR(20), \"Present\" %3)")
                            .arg(d.identityColumnDefinition(), d.columnTypeName(Ado::adDate, 0), d.columnTypeName(Ado::adBoolean, 0))))
            return false;
        const QList<QVariantList> rows = {
            {QStringLiteral("Ann"), QStringLiteral("Sales"), 5, 10, 3, QStringLiteral("x")},
            {QStringLiteral("Bob"), QStringLiteral("HR"), QVariant(), 2, 3, QStringLiteral("abc")},
        };
        for (const QVariantList& r : rows)
            if (!c->execute(QStringLiteral("INSERT INTO \"People\" (\"Name\", \"Department\", \"Visits\", \"Quantity\", "
                                           "\"Restock\", \"Note\") VALUES (?, ?, ?, ?, ?, ?)"),
                            r))
                return false;
        return reopen();
    }

    // A fresh session on the table, on the first record.
    bool reopen()
    {
        session = std::make_unique<clsWDOSession>();
        clsWDOAddress address;
        if (m_engine == TestDatabase::kSQLite) {
            address.setDBType(dskAccess);
            address.setConnectionSettings(m_db->sqlitePath());
        } else {
            address.setDBType(dskConnectionString);
            address.setConnectionSettings(m_engine == kOdbc ? m_db->odbcConnectionString() : m_db->connectionString());
        }
        session->setAddress(&address);
        session->getCommand()->setCommandType(cmdSelectStatement);
        session->getCommand()->setLinkedTable(QStringLiteral("People"));
        return session->fetchRecords(false) && recordset()->moveToFirstRecord();
    }

    clsWDORecordset* recordset() { return session->getRecordset().get(); }
    bool moveTo(const QString& name)
    {
        return recordset()->moveToMatchingRecord(QStringLiteral("Name"), name, 1, 1, false, false);
    }

    // A value as stored, read straight from the database.
    QVariant stored(const QString& name, const QString& column) const
    {
        auto c = m_db->open();
        AdoRecordset rs;
        if (!c || !rs.open(QStringLiteral("SELECT \"%1\" FROM \"People\" WHERE \"Name\" = ?").arg(column), c, Ado::adOpenStatic,
                           Ado::adLockReadOnly, Ado::adCmdText, {name}))
            return QStringLiteral("<unreadable>");
        return rs.isEOF() ? QVariant(QStringLiteral("<no row>")) : rs.value(0);
    }

    bool execute(const QString& sql) const
    {
        auto c = m_db->open();
        return c && c->execute(sql);
    }

    std::unique_ptr<clsWDOSession> session;

private:
    QString m_engine;
    std::unique_ptr<TestDatabase> m_db;
};

// A new application whose workstation stands at location 7 of the name: where rules and field
// updates look for the current location.
inline void placeWorkstationAt(const QString& locationName)
{
    auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    clsAdminResLocation location;
    location.setID(7);
    location.setName(locationName);
    app->getClientData()->setLocation(&location);
}
