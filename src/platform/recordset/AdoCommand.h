#pragma once

#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoRecordset.h"
#include "platform/recordset/AdoTypes.h"

#include <QList>
#include <QString>
#include <QVariant>

// A parameter of a command; values are bound, never spliced into the text.
struct AdoParameter
{
    QString name;
    int type = Ado::adVarWChar;
    int direction = Ado::adParamInput;
    int size = 0;
    QVariant value;
};

// A command on a connection: SQL text with "?" placeholders bound in order from its
// parameters, a table name (adCmdTable), or a stored query (adCmdStoredProc: a view of that
// name, read whole).
class AdoCommand
{
public:
    AdoCommand() = default;

    void setActiveConnection(const AdoConnectionPtr& connection) { m_connection = connection; }
    AdoConnectionPtr activeConnection() const { return m_connection; }
    void setCommandText(const QString& text) { m_text = text; }
    QString commandText() const { return m_text; }
    void setCommandType(int type) { m_type = type; }
    int commandType() const { return m_type; }
    void setCommandTimeout(int seconds) { m_timeout = seconds; }
    int commandTimeout() const { return m_timeout; }
    void setPrepared(bool prepared) { m_prepared = prepared; }
    bool prepared() const { return m_prepared; }
    // The text holds SQL that a user typed: every run goes through AdoGuardedSql.
    void setHoldsUserText(bool holds) { m_holdsUserText = holds; }
    bool holdsUserText() const { return m_holdsUserText; }

    QList<AdoParameter>& parameters() { return m_parameters; }
    const QList<AdoParameter>& parameters() const { return m_parameters; }
    void appendParameter(const AdoParameter& parameter) { m_parameters.append(parameter); }
    void clearParameters() { m_parameters.clear(); }
    // Number of "?" placeholders outside literals and quoted names; parameters are added or
    // dropped to match, new ones typed as text and valued Empty.
    bool refreshParameters();
    QVariantList parameterValues() const;

    // The SQL text that runs: for a table or stored query, a select of every column.
    QString effectiveText() const;

    // Rows of the command, open on its connection; none on failure.
    AdoRecordsetPtr execute(int cursorType = Ado::adOpenStatic, int lockType = Ado::adLockOptimistic);
    bool executeNonQuery(int* rowsAffected = nullptr);

    QString errorDescription() const { return m_error; }
    void clearError() { m_error.clear(); }

private:
    AdoConnectionPtr m_connection;
    QString m_text;
    int m_type = Ado::adCmdText;
    int m_timeout = 30;
    bool m_prepared = true;
    bool m_holdsUserText = false;
    QList<AdoParameter> m_parameters;
    QString m_error;
};
