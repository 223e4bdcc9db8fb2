/*
 * Turns the chosen source of a query into the text that follows FROM, and into the table and
 * column descriptions behind it. These paths ask the statement for its active command, which
 * supplies literals, catalogue, joins and database kind, and they give an empty text or null when
 * there is none. Listed and joined tables go out as quoted names. A table text goes out as
 * written, except for text data sources, and its columns are learned by probing.
 */
#include "data/query/clsWDOSelectTableChoice.h"

#include "data/query/clsWDOBoundValues.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/clsWDOSchemaJoinList.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/query/modWDOSQL.h"
#include "data/query/modWDOTableSources.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/clsWDOXTableList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSelectTableChoice);

void clsWDOSelectTableChoice::assignObject(const clsWDOSelectTableChoice* other)
{
    if (!other || other == this)
        return;
    m_tableChoice = other->m_tableChoice;
    m_tableList = other->m_tableList;
    m_tableString = other->m_tableString;
    m_primaryKey = other->m_primaryKey;
}

bool clsWDOSelectTableChoice::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSelectTableChoice*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsWDOSelectTableChoice::renameTable(const QString& oldTable, const QString& newTable)
{
    // Only whole entries match, in any case of letters: renaming Orders changes ORDERS but not
    // dbo.Orders. A join name or table text in m_tableString is left alone.
    for (QString& name : m_tableList)
        if (name.compare(oldTable, Qt::CaseInsensitive) == 0)
            name = newTable;
}

bool clsWDOSelectTableChoice::isSameAs(const clsWDOSelectTableChoice* other) const
{
    // The joined lists are compared, so the order of the tables matters. m_tableString counts
    // whatever the choice is, and m_primaryKey takes no part.
    return other && other->m_tableChoice == m_tableChoice
           && modWDOQueryUtil::joinCollection(m_tableList)
                      .compare(modWDOQueryUtil::joinCollection(other->m_tableList), Qt::CaseInsensitive) == 0
           && other->m_tableString.compare(m_tableString, Qt::CaseInsensitive) == 0;
}

namespace {
// A table whose own name holds a "." is quoted whole, never split into owner and table.
QString quoteTableName(const QString& name, const clsWDOLiterals* literals, const clsWDOXTableList* catalog)
{
    // With a catalogue entry whose own name is a.b, the result is one quoted identifier; if the
    // lookup of a.b finds a table named b, or there is no catalogue, the name goes to
    // quoteQualifiedName.
    if (name.contains(u'.') && catalog && catalog->getTable(name)
        && catalog->getTable(name)->getTableName() == name)
        return modWDOSQL::quoteIdentifier(name, literals);
    return modWDOSQL::quoteQualifiedName(name, literals);
}
} // namespace

QString clsWDOSelectTableChoice::getSQLString(const clsWDOSelectStatement* statement, clsWDOBoundValues* binds) const
{
    const infWDOActiveCommand* command = statement ? statement->getActiveCommand() : nullptr;
    if (!command)
        return {};
    const clsWDOLiterals* literals = command->getActiveLiterals();
    if (m_tableChoice == tcSchemaJoin) {
        const auto tables = getWDOXTableList(statement);
        if (!tables)
            return {};
        QStringList quoted;
        const auto catalog = command->getCatalogTableList();
        for (const auto& table : tables->tables())
            quoted.append(quoteTableName(table->getTableName(), literals, catalog.get()));
        return quoted.join(QStringLiteral(", "));
    }
    if (m_tableChoice == tcTableText) {
        // For a text data source the table text is one name, so it is quoted as an identifier and
        // not marked as free text.
        if (command->getActiveDBType() == dskText)
            return modWDOSQL::quoteIdentifier(m_tableString, literals);
        // The text enters the statement unquoted, so the binds are told that it holds free text; a
        // blank text is not marked.
        if (binds && !m_tableString.trimmed().isEmpty())
            binds->markFreeText();
        return m_tableString;
    }
    const auto catalog = command->getCatalogTableList();
    if (!m_tableList.isEmpty()) {
        QStringList quoted;
        for (const QString& name : m_tableList)
            quoted.append(quoteTableName(name, literals, catalog.get()));
        return quoted.join(QStringLiteral(", "));
    }
    // With no table listed, the first table of the catalogue stands in under its visible name;
    // without a catalogue or a first name the text stays empty.
    if (!catalog)
        return {};
    const QString first = modWDOTableSources::getVisibleTableName(catalog->getFirstTableName(), command->getActiveDBType());
    return first.isEmpty() ? QString() : quoteTableName(first, literals, catalog.get());
}

std::shared_ptr<clsWDOXTableList> clsWDOSelectTableChoice::getWDOXTableList(const clsWDOSelectStatement* statement) const
{
    const infWDOActiveCommand* command = statement ? statement->getActiveCommand() : nullptr;
    if (!command)
        return nullptr;
    const auto catalog = command->getCatalogTableList();
    if (m_tableChoice == tcSchemaJoin) {
        // Here m_tableString is the name of a join, looked up among the command's join sources; if
        // no join is found, the result is null.
        const clsWDOSchemaJoinList* joins = command->getActiveJoinSources();
        const auto join = joins ? joins->getJoinByName(m_tableString) : nullptr;
        return join ? join->getWDOXTableList(catalog.get()) : nullptr;
    }
    // A table text would end up here too and resolve m_tableList, so getWDOXColumnList branches to
    // the probe before it asks for tables.
    return catalog ? catalog->getWDOXTableListForTableNames(m_tableList) : nullptr;
}

std::shared_ptr<clsWDOXColumnList> clsWDOSelectTableChoice::getWDOXColumnList(const clsWDOSelectStatement* statement) const
{
    if (m_tableChoice == tcTableText)
        return getWDOXColumnListByProbe(statement);
    const auto tables = getWDOXTableList(statement);
    const infWDOActiveCommand* command = statement ? statement->getActiveCommand() : nullptr;
    if (!tables || !command)
        return nullptr;
    bool prefix = false;
    return tables->getWDOXColumnList(command->getActiveSchema(), prefix);
}

std::shared_ptr<clsWDOXColumnList> clsWDOSelectTableChoice::getWDOXColumnListByProbe(const clsWDOSelectStatement* statement) const
{
    infWDOActiveCommand* command = statement ? statement->getActiveCommand() : nullptr;
    if (!command)
        return nullptr;
    clsWDOBoundValues binds;
    // The condition 1 = 0 is never true, so the query yields its columns without returning a row.
    // The binds go along because getSQLString may have marked free text in them.
    const QString sql = QStringLiteral("Select * from ") + getSQLString(statement, &binds) + QStringLiteral(" where ")
                        + QStringLiteral("1 = 0");
    return command->probeColumns(sql, binds);
}

QString clsWDOSelectTableChoice::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString body = s.writeValue(QStringLiteral("TableChoice"), m_tableChoice);
    body += s.writeString(QStringLiteral("TableList"), modWDOQueryUtil::joinCollection(m_tableList));
    body += s.writeString(QStringLiteral("TableString"), m_tableString);
    body += s.writeString(QStringLiteral("PrimaryKey"), m_primaryKey);
    return s.writeBlock(getSaveTag(), body);
}

bool clsWDOSelectTableChoice::readObject(const QString& text)
{
    // Empty text counts as success and keeps the present values.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_tableChoice = s.readInt(text, QStringLiteral("TableChoice"), m_tableChoice);
    m_tableList = modWDOQueryUtil::splitCollection(s.readString(text, QStringLiteral("TableList")));
    m_tableString = s.readString(text, QStringLiteral("TableString"));
    m_primaryKey = s.readString(text, QStringLiteral("PrimaryKey"));
    return true;
}
