#pragma once

#include "data/core/WDOEvent.h"
#include "data/core/clsWDOOptions.h"
#include "platform/recordset/AdoCommand.h"
#include "platform/recordset/clsEventQueue.h"

#include <QString>
#include <QStringList>

#include <memory>

class clsWDOConnection;
class clsWDOSchema;
class clsWDOFilter;
class clsWDOXColumnList;

// Which columns a select statement reads: 0 every column, 1 every column that is not binary,
// 2 the binary columns, 3 the named columns, 4 "Count(*)".
struct WDOSelectColumnChoice
{
    int choice = 0;
    QStringList columns;
};

// Which rows: 0 every row, 1 and 2 the rows the filter selects, 3 none ("(1 = 0)").
struct WDOSelectFilterChoice
{
    int choice = 0;
    std::shared_ptr<clsWDOFilter> filter;
};

// The command of a data session (least form): a table (type 0), a stored query (1), a select
// statement built from the linked table, a column choice and a filter choice (2), an SQL text (3).
// Values of a filter reach SQL bound, names quoted by the connection's rule.
class clsWDOCommand
{
public:
    clsWDOCommand();
    ~clsWDOCommand();
    clsWDOCommand(const clsWDOCommand&) = delete;
    clsWDOCommand& operator=(const clsWDOCommand&) = delete;

    void setCommandType(int command_type_) { m_commandType = command_type_; }
    int getCommandType() const { return m_commandType; }
    void setCommandString(const QString& command_string_) { m_commandString = command_string_; }
    QString getCommandString() const { return m_commandString; }
    void setLinkedTable(const QString& table_name_) { m_linkedTable = table_name_; }
    QString getLinkedTable() const { return m_linkedTable; }
    QString getLinkedTablePrimaryKey() const;
    void setSelectColumnChoice(const WDOSelectColumnChoice& choice);
    const WDOSelectColumnChoice& getSelectColumnChoice() const { return m_columnChoice; }
    void setSelectFilterChoice(const WDOSelectFilterChoice& choice);
    const WDOSelectFilterChoice& getSelectFilterChoice() const { return m_filterChoice; }
    void setCommandOptions(const clsWDOCommandOptions* command_options_);
    clsWDOCommandOptions* getCommandOptions() const { return m_options.get(); }

    // The connection the command runs on, held by reference.
    void setActiveConnection(clsWDOConnection* connection_);
    clsWDOConnection* getActiveConnection() const { return m_connection; }
    clsWDOSchema* getActiveSchema() const;

    AdoCommand& getADOCommand() { return m_adoCommand; }
    // The SQL text the command runs (for type 2 the built select statement).
    QString getSQLText() const;
    // The columns the command reads (type 2: chosen from the linked table's columns).
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList() const;

    bool synchronizeADOCommand();
    bool synchronizeCommand(bool& modified_);
    bool executeNonQuery();
    void clearHistory();

    void assignObject(const clsWDOCommand* command_);
    bool isSameAs(const clsWDOCommand* command_) const;
    bool isSimilarAs(const clsWDOCommand* command_) const { return isSameAs(command_); }

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    WDOEvent<> eveFree;
    WDOEvent<> eveModified;
    WDOEvent<const QString&> eveError;

private:
    QString buildSelect(QVariantList& values) const;
    void raiseError(const QString& text);

    int m_commandType = 2;
    QString m_commandString;
    QString m_linkedTable;
    WDOSelectColumnChoice m_columnChoice;
    WDOSelectFilterChoice m_filterChoice;
    std::unique_ptr<clsWDOCommandOptions> m_options;
    clsWDOConnection* m_connection = nullptr;
    int m_connectionFreeHandler = 0;
    AdoCommand m_adoCommand;
    std::unique_ptr<clsWDOCommand> m_lastSynchronized;
    QString m_error;
    clsEventQueue m_busy;
};
