#pragma once

#include <QString>

#include <memory>

class clsWDOSchema;
class clsWDOLiterals;
class clsWDOSchemaJoinList;
class clsWDOXTableList;
class clsWDOXColumnList;
class clsWDOParameterList;
class clsWDOFilter;
class clsWDOBoundValues;

// What the parts of a select statement reach through the command that holds the statement:
// its schema's literals, joins and catalogue, its connection's kind, its parameters and
// columns, and a test run of a filter. The command answers the statement's request for it.
class infWDOActiveCommand
{
public:
    virtual ~infWDOActiveCommand() = default;

    virtual clsWDOSchema* getActiveSchema() const = 0;
    // The quoting literals of the connected data source; none without a connection.
    virtual const clsWDOLiterals* getActiveLiterals() const = 0;
    virtual clsWDOSchemaJoinList* getActiveJoinSources() const = 0;
    // Every table, view and query of the data source; none when it cannot be read.
    virtual std::shared_ptr<clsWDOXTableList> getCatalogTableList() const = 0;
    // The data-source kind of the active connection's address.
    virtual int getActiveDBType() const = 0;
    virtual clsWDOParameterList* getParameterList() = 0;
    virtual std::shared_ptr<clsWDOXColumnList> getWDOXColumnList() const = 0;
    virtual bool isFilterValid(clsWDOFilter* filter) = 0;
    // The columns of a query that returns no row; none when it does not run.
    virtual std::shared_ptr<clsWDOXColumnList> probeColumns(const QString& sql, const clsWDOBoundValues& binds) = 0;
};
