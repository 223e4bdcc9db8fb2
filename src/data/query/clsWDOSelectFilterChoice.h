#pragma once

#include "data/query/clsWDOFilter.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsWDOSelectStatement;

// Which records a select statement reads.
enum FilterChoice : int {
    fcAllRecords = 0,
    fcFilter = 1,
    fcFilterUnchecked = 2, // the filter, not checked against the columns when synchronising
    fcNoRecords = 3,
};

// The WHERE part of a select statement: every record, the filter's records or none.
class clsWDOSelectFilterChoice : public infPersistentObject
{
public:
    clsWDOSelectFilterChoice();
    // The parts answer their owner through handlers bound to this object: never copied.
    clsWDOSelectFilterChoice(const clsWDOSelectFilterChoice&) = delete;
    clsWDOSelectFilterChoice& operator=(const clsWDOSelectFilterChoice&) = delete;

    void assignObject(const clsWDOSelectFilterChoice* other);
    void setFilterChoice(int choice) { m_filterChoice = choice; }
    int getFilterChoice() const { return m_filterChoice; }
    void setFilterObject(const clsWDOFilter* filter);
    std::shared_ptr<clsWDOFilter> getFilterObject() const { return m_filter; }
    void renameTable(const QString& oldTable, const QString& newTable) { m_filter->renameTable(oldTable, newTable); }
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
    {
        m_filter->renameColumn(table, oldColumn, newColumn);
    }
    bool synchronize(const clsWDOXColumnList* columns);
    bool isSameAs(const clsWDOSelectFilterChoice* other) const;
    QString getSQLString(const clsWDOSelectStatement* statement, clsWDOBoundValues* binds = nullptr) const;

    // The listener of the forwarded runnable question (the select statement).
    void setRunnableHandler(clsWDOFilter::RunnableHandler handler) { m_runnableHandler = std::move(handler); }

    QString getClassName() const override { return QStringLiteral("clsWDOSelectFilterChoice"); }
    QString getSaveTag() const override { return QStringLiteral("SelectFilterChoice"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_filterChoice = fcAllRecords;
    std::shared_ptr<clsWDOFilter> m_filter;
    clsWDOFilter::RunnableHandler m_runnableHandler;
};
