#pragma once

#include "data/core/WDOEvent.h"
#include "data/query/clsWDOLiterals.h"
#include "platform/recordset/AdoCatalog.h"

#include <QString>

#include <memory>

class clsWDOConnection;
class clsWDOXCatalog;

// The schema of a connection: its catalogue of tables and columns, the literals of the data
// source, and the engine catalogue the structure edits run on. It asks its connection for itself
// through eveGetActiveConnection and passes the catalogue's changes on.
class clsWDOSchema
{
public:
    clsWDOSchema();
    ~clsWDOSchema();
    clsWDOSchema(const clsWDOSchema&) = delete;
    clsWDOSchema& operator=(const clsWDOSchema&) = delete;

    std::shared_ptr<clsWDOXCatalog> getCatalog() const { return m_catalog; }
    const clsWDOLiterals* getLiterals() const { return &m_literals; }
    clsWDOLiterals* getLiterals() { return &m_literals; }
    clsWDOConnection* getActiveConnection() const;
    // The engine catalogue on the active connection; none while the connection is closed.
    std::shared_ptr<AdoCatalog> getAdoCatalog() const;

    // After the connection opened: the catalogue follows the connection, the literals its engine.
    bool synchronize();
    void resetCatalog();

    void assignObject(const clsWDOSchema* schema_);
    bool isSameAs(const clsWDOSchema* schema_) const;
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("Schema"); }

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    WDOEvent<clsWDOConnection*&> eveGetActiveConnection;
    WDOEvent<> eveModified;
    WDOEvent<const QString&> eveError;
    WDOEvent<> eveFree;
    WDOEvent<const QString&, const QString&> eveTableRenamed;
    WDOEvent<const QString&, const QString&, const QString&> eveColumnRenamed;

private:
    std::shared_ptr<clsWDOXCatalog> m_catalog;
    clsWDOLiterals m_literals;
    QString m_error;
};
