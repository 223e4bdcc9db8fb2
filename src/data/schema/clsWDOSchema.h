#pragma once

#include "data/core/WDOEvent.h"
#include "data/query/clsWDOLiterals.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/clsWDOXTableList.h"
#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/clsEventQueue.h"
#include "util/BoxEntries.h"

#include <QString>

#include <memory>

class clsWDOConnection;
class clsWDOSchemaJoinList;
class clsWDOXCatalog;

// The schema of a data session: the catalogue of the source (tables, views, stored queries
// and their columns), the user-defined joins and the quoting rules of the source. It asks its
// connection for itself through eveGetActiveConnection and passes the catalogue's changes on.
// Categories are TableCategory values.
class clsWDOSchema
{
public:
    clsWDOSchema();
    ~clsWDOSchema();
    clsWDOSchema(const clsWDOSchema&) = delete;
    clsWDOSchema& operator=(const clsWDOSchema&) = delete;

    clsWDOConnection* getActiveConnection() const;
    // Drops the engine catalogue; the connection calls it when it closes.
    void resetCatalog();
    // Copies the joins; none clears them.
    void setJoinSources(const clsWDOSchemaJoinList* joins);
    std::shared_ptr<clsWDOSchemaJoinList> getJoinSources() const { return m_joinSources; }
    // The schema keeps its own catalogue; the given one is only offered to it.
    void setCatalog(const clsWDOXCatalog* catalog);
    std::shared_ptr<clsWDOXCatalog> getCatalog() const { return m_catalog; }
    void setLiterals(const clsWDOLiterals* literals);
    const clsWDOLiterals* getLiterals() const { return &m_literals; }
    clsWDOLiterals* getLiterals() { return &m_literals; }
    void setAutoUpdate(bool value) { m_autoUpdate = value; }
    bool getAutoUpdate() const { return m_autoUpdate; }
    void setAdoCatalog(const std::shared_ptr<AdoCatalog>& catalog) { m_adoCatalog = catalog; }
    // The engine catalogue on the active connection; none while the connection is closed.
    std::shared_ptr<AdoCatalog> getAdoCatalog() const;

    // The tables behind a name: a join's two tables, or the catalogue's entry (an empty list
    // when the catalogue does not know the name).
    std::shared_ptr<clsWDOXTableList> getWDOXTableList(const QString& tableName);
    // The columns behind a name; a join's columns always carry their table's name.
    clsWDOXColumnList::Ptr getWDOXColumnList(const QString& tableName, bool prefixTableNames);
    // The names of a category's tables for a box: categories 0 to 2 their table type, 3 the joins,
    // any other every table with its category caption and then the joins; each item's data is
    // its category. The name given (case ignored) is chosen, else the first.
    BoxEntries getTablesForCategoryEntries(int category, const QString& selectedName, int dbType);
    // An empty item and then the table's text columns, each with its column type as data. The
    // column named (case ignored) is chosen, none when it is missing; no name chooses the empty item.
    BoxEntries getAsciiColumnsForTableEntries(const QString& selectedColumn, const QString& tableName);
    bool doesTableExist(const QString& name);
    bool isTableAJoin(const QString& name) const;
    int getTableTypeCategory(const QString& name);
    bool containsTables();

    bool isSameAs(const clsWDOSchema* schema) const;
    bool isSimilarAs(const clsWDOSchema* schema) const { return isSameAs(schema); }
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    void assignObject(const clsWDOSchema* schema);
    // After the connection opened: the catalogue follows the connection, the literals its engine,
    // the joins the catalogue. eveModified when joins or literals changed since the last time.
    bool synchronize();
    void readObject(const QString& text);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("Schema"); }

    WDOEvent<> eveModified;
    WDOEvent<const QString&> eveError;
    WDOEvent<> eveFree;
    WDOEvent<const QString&> eveTableAdded;
    WDOEvent<const QString&, const QString&> eveTableRenamed;
    WDOEvent<const QString&> eveTableDeleted;
    WDOEvent<const QString&, const QString&> eveColumnAdded;
    WDOEvent<const QString&, const QString&, const QString&> eveColumnRenamed;
    WDOEvent<const QString&, const QString&> eveColumnDeleted;
    WDOEvent<clsWDOConnection*&> eveGetActiveConnection;

private:
    bool synchronizeCatalog();
    bool synchronizeComponents();
    bool isCatalogConnected() const;

    std::shared_ptr<clsWDOXCatalog> m_catalog;
    std::shared_ptr<clsWDOSchemaJoinList> m_joinSources;
    clsWDOLiterals m_literals;
    std::shared_ptr<AdoCatalog> m_adoCatalog;
    std::unique_ptr<clsWDOSchema> m_lastSynchronized;
    QString m_error;
    bool m_autoUpdate = false;
    clsEventQueue m_busy;
    // The catalog is shared and may outlive the schema.
    WDOSubscription m_catalogGetActiveSchema;
    WDOSubscription m_catalogError;
    WDOSubscription m_catalogFree;
    WDOSubscription m_catalogTableAdded;
    WDOSubscription m_catalogTableDeleted;
    WDOSubscription m_catalogTableRenamed;
    WDOSubscription m_catalogColumnAdded;
    WDOSubscription m_catalogColumnDeleted;
    WDOSubscription m_catalogColumnRenamed;
};
