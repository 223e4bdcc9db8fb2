/*
 * Holds a command's text, type and parameters and runs it either as a recordset or as a statement
 * without rows. Both ways report failure through the command's own error text. Statements without
 * rows take the guarded path when the text is marked as typed by a user, and the connection's
 * plain execute otherwise.
 */
#include "platform/recordset/AdoCommand.h"

#include "platform/recordset/AdoGuardedSql.h"

namespace {

// Number of "?" placeholders outside literals and quoted names.
int countPlaceholders(const QString& sql)
{
    int count = 0;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // Inside quotes only the closing mark matters. A doubled quote closes and reopens at once,
        // so 'it''s ?' counts nothing, while [a?] = ? counts one.
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
        else if (c == QLatin1Char('?'))
            ++count;
    }
    return count;
}

} // namespace

bool AdoCommand::refreshParameters()
{
    if (m_type != Ado::adCmdText) {
        m_parameters.clear();
        return true;
    }
    const int n = countPlaceholders(m_text);
    // Surplus parameters go from the end and the earlier ones keep their values: going from two
    // placeholders to three keeps both and adds Param3.
    while (m_parameters.size() > n)
        m_parameters.removeLast();
    while (m_parameters.size() < n) {
        AdoParameter p;
        p.name = QStringLiteral("Param%1").arg(m_parameters.size() + 1);
        m_parameters.append(p);
    }
    return true;
}

QVariantList AdoCommand::parameterValues() const
{
    QVariantList values;
    for (const AdoParameter& p : m_parameters)
        if (p.direction == Ado::adParamInput || p.direction == Ado::adParamInputOutput)
            values << p.value;
    return values;
}

QString AdoCommand::effectiveText() const
{
    // Quoting the name needs the connection's dialect, so without a connection the bare name is
    // returned.
    if ((m_type == Ado::adCmdTable || m_type == Ado::adCmdTableDirect || m_type == Ado::adCmdStoredProc) && m_connection)
        return QStringLiteral("SELECT * FROM ") + m_connection->dialect().quoteIdentifier(m_text);
    return m_text;
}

AdoRecordsetPtr AdoCommand::execute(int cursorType, int lockType)
{
    m_error.clear();
    auto rs = std::make_shared<AdoRecordset>();
    // The recordset is dropped on failure, so its error text is copied to the command first.
    if (!rs->open(*this, cursorType, lockType)) {
        m_error = rs->errorDescription();
        return nullptr;
    }
    return rs;
}

bool AdoCommand::executeNonQuery(int* rowsAffected)
{
    m_error.clear();
    if (!m_connection) {
        m_error = QStringLiteral("The command has no open connection.");
        return false;
    }
    const int saved = m_connection->commandTimeout();
    bool ok;
    if (m_holdsUserText) {
        // Values are converted here because the guarded run is handed driver values; the other
        // branch passes them raw, since AdoConnection::execute converts them itself.
        QVariantList values;
        for (const QVariant& v : parameterValues())
            values << m_connection->dialect().toDriverValue(v, -1);
        ok = AdoGuardedSql::execute(*m_connection, effectiveText(), values, rowsAffected, m_error);
    } else {
        ok = m_connection->execute(effectiveText(), parameterValues(), rowsAffected);
        if (!ok)
            m_error = m_connection->errorDescription();
    }
    m_connection->setCommandTimeout(saved);
    return ok;
}
