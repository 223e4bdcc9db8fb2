#include "data/session/clsWDOCommand.h"

#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOFilter.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/recordset/AdoCatalog.h"

clsWDOCommand::clsWDOCommand() : m_options(std::make_unique<clsWDOCommandOptions>()) {}

clsWDOCommand::~clsWDOCommand() { setActiveConnection(nullptr); }

void clsWDOCommand::setActiveConnection(clsWDOConnection* connection_)
{
    if (m_connection == connection_)
        return;
    if (m_connection && m_connectionFreeHandler)
        m_connection->eveFree.disconnect(m_connectionFreeHandler);
    m_connectionFreeHandler = 0;
    m_connection = connection_;
    if (m_connection)
        m_connectionFreeHandler = m_connection->eveFree.connect([this]() { eveFree.raise(); });
}

clsWDOSchema* clsWDOCommand::getActiveSchema() const { return m_connection ? m_connection->getSchema() : nullptr; }

void clsWDOCommand::setSelectColumnChoice(const WDOSelectColumnChoice& choice) { m_columnChoice = choice; }

void clsWDOCommand::setSelectFilterChoice(const WDOSelectFilterChoice& choice)
{
    m_filterChoice.choice = choice.choice;
    m_filterChoice.filter.reset();
    if (choice.filter) {
        m_filterChoice.filter = std::make_shared<clsWDOFilter>();
        m_filterChoice.filter->assignObject(choice.filter.get());
    }
}

void clsWDOCommand::setCommandOptions(const clsWDOCommandOptions* o)
{
    if (o)
        m_options->assignObject(o);
    else
        *m_options = clsWDOCommandOptions();
}

QString clsWDOCommand::getLinkedTablePrimaryKey() const
{
    if (!m_connection || !m_connection->isConnectionOpen() || m_linkedTable.isEmpty())
        return QString();
    AdoCatalog catalog(m_connection->getAdoConnection());
    const QStringList keys = catalog.primaryKeyColumns(catalog.findTable(m_linkedTable));
    return keys.size() == 1 ? keys.first() : QString();
}

std::shared_ptr<clsWDOXColumnList> clsWDOCommand::getWDOXColumnList() const
{
    clsWDOSchema* schema = getActiveSchema();
    if (!schema || m_linkedTable.isEmpty())
        return nullptr;
    auto all = schema->getCatalog()->getWDOXColumnList(m_linkedTable, 0);
    if (!all)
        return nullptr;
    auto chosen = std::make_shared<clsWDOXColumnList>();
    for (const auto& column : all->columns()) {
        const bool binary = column->isBinary();
        bool take = false;
        switch (m_columnChoice.choice) {
        case 0: take = true; break;
        case 1: take = !binary; break;
        case 2: take = binary; break;
        case 3:
            for (const QString& n : m_columnChoice.columns)
                if (n.compare(column->getColumnName(), Qt::CaseInsensitive) == 0) take = true;
            break;
        default: break;
        }
        if (take)
            chosen->addColumn(column);
    }
    return chosen;
}

QString clsWDOCommand::buildSelect(QVariantList& values) const
{
    if (!m_connection || !m_connection->getAdoConnection())
        return QString();
    const AdoDialect& d = m_connection->getAdoConnection()->dialect();
    QString columns = QStringLiteral("*");
    if (m_columnChoice.choice == 4) {
        columns = QStringLiteral("Count(*)");
    } else if (m_columnChoice.choice != 0) {
        QStringList names;
        if (const auto list = getWDOXColumnList())
            for (const auto& c : list->columns())
                names << d.quoteIdentifier(c.get()->getColumnName());
        if (names.isEmpty())
            return QString();
        columns = names.join(QStringLiteral(", "));
    }
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + d.quoteIdentifier(m_linkedTable);
    if (m_filterChoice.choice == 3) {
        sql += QStringLiteral(" WHERE (1 = 0)");
    } else if ((m_filterChoice.choice == 1 || m_filterChoice.choice == 2) && m_filterChoice.filter
               && m_filterChoice.filter->getFilterOption() != clsWDOFilter::foNone) {
        clsWDOBoundValues binds;
        const clsWDOSchema* schema = getActiveSchema();
        const QString condition = m_filterChoice.filter->getMatchCondition(schema ? schema->getLiterals() : nullptr, false, &binds);
        if (!condition.trimmed().isEmpty()) {
            sql += QStringLiteral(" WHERE ") + condition;
            values = binds.values();
        }
    }
    return sql;
}

QString clsWDOCommand::getSQLText() const
{
    if (m_commandType == 2) {
        QVariantList values;
        return buildSelect(values);
    }
    return m_commandString;
}

bool clsWDOCommand::synchronizeADOCommand()
{
    m_adoCommand.setActiveConnection(m_connection ? m_connection->getAdoConnection() : nullptr);
    m_options->applyAttributesToADOCommand(&m_adoCommand);
    m_adoCommand.clearParameters();
    switch (m_commandType) {
    case 0:
        m_adoCommand.setCommandType(Ado::adCmdTable);
        m_adoCommand.setCommandText(m_commandString);
        break;
    case 1:
        m_adoCommand.setCommandType(Ado::adCmdStoredProc);
        m_adoCommand.setCommandText(m_commandString);
        break;
    case 2: {
        QVariantList values;
        const QString sql = buildSelect(values);
        if (sql.isEmpty())
            return false;
        m_adoCommand.setCommandType(Ado::adCmdText);
        m_adoCommand.setCommandText(sql);
        for (const QVariant& v : values) {
            AdoParameter p;
            p.value = v;
            m_adoCommand.appendParameter(p);
        }
        break;
    }
    default:
        m_adoCommand.setCommandType(Ado::adCmdText);
        m_adoCommand.setCommandText(m_commandString);
        break;
    }
    return true;
}

bool clsWDOCommand::synchronizeCommand(bool& modified_)
{
    if (m_busy.isBusy())
        return false;
    clsEventLock lock(m_busy);
    if (!m_connection || !m_connection->isConnectionOpen())
        return false;
    if (m_commandType == 0 || m_commandType == 1 || m_commandType == 2) {
        AdoCatalog catalog(m_connection->getAdoConnection());
        const QString name = m_commandType == 2 ? m_linkedTable : m_commandString;
        if (!catalog.tableExists(name)) {
            raiseError(QStringLiteral("The table or query \"%1\" does not exist.").arg(name));
            return false;
        }
    }
    if (!m_lastSynchronized || !isSameAs(m_lastSynchronized.get())) {
        if (!synchronizeADOCommand())
            return false;
        if (!m_lastSynchronized)
            m_lastSynchronized = std::make_unique<clsWDOCommand>();
        m_lastSynchronized->assignObject(this);
        eveModified.raise();
        modified_ = true;
    }
    return true;
}

bool clsWDOCommand::executeNonQuery()
{
    if (!synchronizeADOCommand() || !m_adoCommand.executeNonQuery()) {
        raiseError(m_adoCommand.errorDescription());
        return false;
    }
    return true;
}

void clsWDOCommand::clearHistory()
{
    m_columnChoice = WDOSelectColumnChoice();
    m_filterChoice = WDOSelectFilterChoice();
    *m_options = clsWDOCommandOptions();
    m_adoCommand = AdoCommand();
    m_lastSynchronized.reset();
    m_error.clear();
}

void clsWDOCommand::assignObject(const clsWDOCommand* other)
{
    if (!other || other == this)
        return;
    m_commandType = other->m_commandType;
    m_commandString = other->m_commandString;
    m_linkedTable = other->m_linkedTable;
    m_columnChoice = other->m_columnChoice;
    setSelectFilterChoice(other->m_filterChoice);
    m_options->assignObject(other->m_options.get());
}

bool clsWDOCommand::isSameAs(const clsWDOCommand* other) const
{
    if (!other)
        return false;
    const auto sameFilter = [](const std::shared_ptr<clsWDOFilter>& a, const std::shared_ptr<clsWDOFilter>& b) {
        if (!a || !b) return !a && !b;
        return a->isSameAs(b.get());
    };
    return m_commandType == other->m_commandType && m_commandString == other->m_commandString
           && m_linkedTable.compare(other->m_linkedTable, Qt::CaseInsensitive) == 0
           && m_columnChoice.choice == other->m_columnChoice.choice && m_columnChoice.columns == other->m_columnChoice.columns
           && m_filterChoice.choice == other->m_filterChoice.choice
           && sameFilter(m_filterChoice.filter, other->m_filterChoice.filter)
           && m_options->isSameAs(other->m_options.get());
}

void clsWDOCommand::raiseError(const QString& text)
{
    m_error = text;
    eveError.raise(text);
}

QString clsWDOCommand::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}
