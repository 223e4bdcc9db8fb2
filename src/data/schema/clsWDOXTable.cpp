/*
 * Holds one catalogue entry with a parameter list of its own, and gives its columns, its equality
 * with another entry and its name as SQL text. Columns are not stored here: each call fetches them
 * through the schema's catalogue, by name and type together. Copying fills the existing parameter
 * list instead of sharing the other entry's, so two entries stay independent after assignObject.
 */
#include "data/schema/clsWDOXTable.h"

#include "data/query/clsWDOParameterList.h"
#include "data/schema/modWDOSchemaNames.h"

#include "data/core/clsWDOXCatalog.h"
#include "data/schema/clsWDOSchema.h"

clsWDOXTable::clsWDOXTable()
{
    m_parameters = std::make_shared<clsWDOParameterList>();
}

clsWDOXTable::~clsWDOXTable() = default;

void clsWDOXTable::assignObject(const clsWDOXTable* other)
{
    if (!other || other == this)
        return;
    m_tableType = other->m_tableType;
    m_tableName = other->m_tableName;
    setParametersList(other->m_parameters.get());
}

void clsWDOXTable::setParametersList(const clsWDOParameterList* parameters)
{
    if (!m_parameters)
        m_parameters = std::make_shared<clsWDOParameterList>();
    if (parameters)
        m_parameters->assignObject(parameters);
    else
        m_parameters->clearParameters();
}

clsWDOXColumnList::Ptr clsWDOXTable::getWDOXColumnList(clsWDOSchema* schema, bool prefixTableName) const
{
    if (!schema)
        return nullptr;
    auto catalog = schema->getCatalog();
    if (!catalog)
        return nullptr;
    clsWDOXColumnList::Ptr columns = catalog->getWDOXColumnList(m_tableName, m_tableType);
    // A missing column list goes back as null here, before the prefixing below would dereference
    // it.
    if (!columns || !prefixTableName)
        return columns;
    return columns->getColumnListWithTableNamePrefixed(m_tableName);
}

bool clsWDOXTable::isSameAs(const clsWDOXTable* other) const
{
    if (!other)
        return false;
    if (m_tableType != other->m_tableType || m_tableName.compare(other->m_tableName, Qt::CaseInsensitive) != 0)
        return false;
    if (m_parameters && other->m_parameters)
        return m_parameters->isSameAs(other->m_parameters.get());
    // Reached when at least one list is missing: two missing lists are equal, a single missing one
    // is a difference.
    return !m_parameters == !other->m_parameters;
}

QString clsWDOXTable::getSQLString(const clsWDOLiterals* literals) const
{
    // Without this test an empty name could come out as a bare pair of quotes.
    if (m_tableName.isEmpty())
        return {};
    return modWDOSchemaNames::quoteIdentifier(m_tableName, literals);
}
