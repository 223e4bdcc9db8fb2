#pragma once

#include "data/core/WDOEvent.h"
#include "data/core/clsWDOCommandOptions.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/clsWDOParameterList.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/query/infWDOActiveCommand.h"
#include "platform/recordset/AdoCommand.h"
#include "platform/recordset/clsEventQueue.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class clsWDOConnection;
class clsWDOSchema;
class clsWDOSort;
class clsWDOXTableList;
class clsWDOXColumnList;

// A column choice as the recordset sets it on copies of a command (a ColumnChoice).
struct WDOSelectColumnChoice
{
    int choice = ccAllColumns;
    QStringList columns;
};

// A filter choice as the recordset sets it (a FilterChoice).
struct WDOSelectFilterChoice
{
    int choice = fcAllRecords;
    std::shared_ptr<clsWDOFilter> filter;
};

// What a command runs; the numbers are stored in documents.
enum WDOCommandType : int {
    cmdTable = 0,
    cmdStoredQuery = 1,
    cmdSelectStatement = 2, // built from the query model; the default
    cmdSQLText = 3,
    cmdFile = 4,
};

// The request part of a data session: a table, a stored query, a select statement built from
// the query model, an SQL text or a file, applied to the engine command that the recordset
// opens. Values of a select statement are bound, never spliced.
class clsWDOCommand : public infWDOActiveCommand
{
public:
    clsWDOCommand();
    ~clsWDOCommand() override;
    clsWDOCommand(const clsWDOCommand&) = delete;
    clsWDOCommand& operator=(const clsWDOCommand&) = delete;

    void setCommandType(int command_type_) { m_commandType = command_type_; }
    int getCommandType() const { return m_commandType; }
    void setCommandString(const QString& command_string_) { m_commandString = command_string_; }
    QString getCommandString() const { return m_commandString; }
    void setSelectStatement(const clsWDOSelectStatement* select_statement_);
    std::shared_ptr<clsWDOSelectStatement> getSelectStatement() const { return m_selectStatement; }
    void setCommandOptions(const clsWDOCommandOptions* command_options_);
    clsWDOCommandOptions* getCommandOptions() const { return m_options.get(); }
    void setParameterList(const clsWDOParameterList* parameter_list_);
    clsWDOParameterList* getParameterList() override { return m_parameters.get(); }
    AdoCommand& getADOCommand() { return m_adoCommand; }
    // The connection the command runs on, shared with the data session and not owned.
    void setActiveConnection(clsWDOConnection* connection_);
    clsWDOConnection* getActiveConnection() const { return m_connection; }
    clsWDOSchema* getActiveSchema() const override;
    std::shared_ptr<clsWDOXTableList> getWDOXTableList() const;
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList() const override;
    bool executeNonQuery();
    bool isFilterOn() const;
    bool clearFilter();
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    void renameTable(const QString& old_table_name_, const QString& new_table_name_);
    void renameColumn(const QString& table_name_, const QString& old_column_name_, const QString& new_column_name_);
    QString getSaveTag() const { return QStringLiteral("Command"); }
    bool synchronizeADOCommand();
    void setLinkedTable(const QString& table_name_);
    QString getLinkedTable() const;
    void setLinkedTablePrimaryKey(const QString& column_name_);
    QString getLinkedTablePrimaryKey() const;
    QString getLinkedTableNameWithCategory() const;
    void clearHistory();
    bool setParameterValues(const QStringList& names_, const QVariantList& values_);
    void assignObject(const clsWDOCommand* command_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    bool applyCommandTextToADOCommand(AdoCommand* ado_command_, const clsWDOLiterals* literals_);
    bool applyCommandOptionsToADOCommand(AdoCommand* ado_command_);
    bool applyParametersToADOCommand(AdoCommand* ado_command_);
    // The text to execute; with binds the values of a select statement become placeholders.
    QString getADOCommandText(const clsWDOLiterals* literals_, clsWDOBoundValues* binds_ = nullptr) const;
    QString getADOCommandTextForComparison(const clsWDOLiterals* literals_) const;
    bool synchronizeCommand(bool& modified_);
    bool synchronizeCommandText();
    bool synchronizeParameterList();
    bool isSameAs(const clsWDOCommand* command_) const;
    bool isSimilarAs(const clsWDOCommand* command_) const { return isSameAs(command_); }
    bool isFilterValid(clsWDOFilter* filter_) override;
    bool isSortValid(clsWDOSort* sort_);
    bool canBeExecutedSuccessfully();
    void destroyObject();

    // The column and filter choices of the select statement, as the recordset sets them on
    // copies of a command, and the text the command runs (shown form).
    void setSelectColumnChoice(const WDOSelectColumnChoice& choice);
    const WDOSelectColumnChoice& getSelectColumnChoice() const;
    void setSelectFilterChoice(const WDOSelectFilterChoice& choice);
    WDOSelectFilterChoice getSelectFilterChoice() const;
    QString getSQLText() const;

    // Whether the applied text carries SQL that a user typed (a custom filter, sort or table):
    // the engine command then runs it read-only and as a single statement, wherever it is opened.
    bool carriesFreeText() const { return m_appliedFreeText; }
    // Runs work (which reads through the engine command); the engine command guards free text.
    bool runGuarded(const std::function<bool()>& work);
    // One statement by the quoting and comment rules of every engine (ODBC targets included).
    static bool isSingleStatement(const QString& sql);

    // The statement context.
    const clsWDOLiterals* getActiveLiterals() const override;
    clsWDOSchemaJoinList* getActiveJoinSources() const override;
    std::shared_ptr<clsWDOXTableList> getCatalogTableList() const override;
    int getActiveDBType() const override;
    std::shared_ptr<clsWDOXColumnList> probeColumns(const QString& sql, const clsWDOBoundValues& binds) override;

    WDOEvent<> eveCommandChanged;
    WDOEvent<> eveModified;
    WDOEvent<const QString&> eveError;
    WDOEvent<> eveFree;
    // Raised as the command ends, so objects that point at it let go of it.
    WDOEvent<> eveDestroying;

private:
    bool synchronizeConnection();
    void initializeObject();
    void wireSelectStatement();
    void notifyCommandChanged()
    {
        eveCommandChanged.raise();
        eveModified.raise();
    }
    void setErrorMessage(const QString& text);
    bool isCommandModified() const;
    void storeAppliedCopy();
    bool applyConnectionToADOCommand();
    int getADOCommandType() const;
    void refreshLinkedTable();
    void clearCachedLists();
    void connectConnectionEvents();
    void disconnectConnectionEvents();
    void active_connection_eveFree();
    void active_connection_eveTableRenamed(const QString& old_name_, const QString& new_name_);
    void active_connection_eveColumnRenamed(const QString& table_, const QString& old_name_, const QString& new_name_);
    bool runsOnScratchCommand(const std::function<void(clsWDOCommand&)>& prepare);

    int m_commandType = cmdSelectStatement;
    QString m_commandString;
    std::shared_ptr<clsWDOSelectStatement> m_selectStatement;
    std::unique_ptr<clsWDOCommandOptions> m_options;
    std::unique_ptr<clsWDOParameterList> m_parameters;
    QString m_error;
    AdoCommand m_adoCommand;
    clsWDOConnection* m_connection = nullptr;
    std::unique_ptr<clsWDOCommand> m_appliedCopy;
    mutable std::shared_ptr<clsWDOXTableList> m_cachedTables;
    mutable std::shared_ptr<clsWDOXColumnList> m_cachedColumns;
    mutable clsWDOLiterals m_namedLiterals;   // the schema's, with this command's dotted names
    mutable bool m_namingLiterals = false;
    clsEventQueue m_busy;
    bool m_appliedFreeText = false;
    // A scratch command that tests a filter runs its statement's never-true text.
    bool m_validationOnly = false;
    mutable WDOSelectColumnChoice m_columnChoiceView;
    WDOSubscription m_connectionFree;
    WDOSubscription m_connectionTableRenamed;
    WDOSubscription m_connectionColumnRenamed;
    WDOSubscription m_connectionDestroying;
};
