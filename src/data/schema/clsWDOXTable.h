#pragma once

#include "data/kinds/HelperUtilities.h"
#include "data/schema/clsWDOXColumnList.h"

#include <QString>

#include <memory>

class clsWDOLiterals;
class clsWDOParameterList;
class clsWDOSchema;

// One entry of a source's catalogue: a table, a view or a stored query (a TableType), with the
// parameters of a stored query.
class clsWDOXTable
{
public:
    using Ptr = std::shared_ptr<clsWDOXTable>;

    clsWDOXTable();
    ~clsWDOXTable();

    void assignObject(const clsWDOXTable* other);
    void setTableType(int tableType) { m_tableType = tableType; }
    int getTableType() const { return m_tableType; }
    void setTableName(const QString& name) { m_tableName = name; }
    QString getTableName() const { return m_tableName; }
    // Makes the own parameter list a copy of the given one; none given clears it.
    void setParametersList(const clsWDOParameterList* parameters);
    std::shared_ptr<clsWDOParameterList> getParameterList() const { return m_parameters; }
    // The catalogue's columns of this entry (the catalogue's own list unless prefixed).
    clsWDOXColumnList::Ptr getWDOXColumnList(clsWDOSchema* schema, bool prefixTableName) const;
    bool isSameAs(const clsWDOXTable* other) const;
    // The name as one quoted identifier.
    QString getSQLString(const clsWDOLiterals* literals) const;

private:
    int m_tableType = ttTable;
    QString m_tableName;
    std::shared_ptr<clsWDOParameterList> m_parameters;
};
