#pragma once

#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

// A data session on a table of the test database, not yet opened.
inline std::shared_ptr<clsWDOSession> sessionOnTable(const TestDatabase& db, const QString& table)
{
    auto session = std::make_shared<clsWDOSession>();
    clsWDOAddress address;
    address.setDBType(dskConnectionString);
    address.setConnectionSettings(db.connectionString());
    session->setAddress(&address);
    session->getCommand()->setLinkedTable(table);
    return session;
}

// A table of records in a SQLite file of its own with a data session on it, positioned on its
// first record.
struct RecordTable
{
    TestDatabase db {TestDatabase::kSQLite};
    clsWDOSession session;

    // The table made by the creation statement, then the insert statement run once per row of values.
    bool open(const QString& table, const QString& create, const QString& insert, const QList<QVariantList>& rows)
    {
        if (!db.create(nullptr))
            return false;
        auto c = db.open();
        if (!c || !c->execute(create))
            return false;
        for (const QVariantList& r : rows)
            if (!c->execute(insert, r))
                return false;
        clsWDOAddress address;
        address.setDBType(dskAccess);
        address.setConnectionSettings(db.sqlitePath());
        session.setAddress(&address);
        session.getCommand()->setCommandType(cmdSelectStatement);
        session.getCommand()->setLinkedTable(table);
        return session.fetchRecords(false) && session.getRecordset()->moveToFirstRecord();
    }
    clsWDORecordset* rs() { return session.getRecordset().get(); }
};
