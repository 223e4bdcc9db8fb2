/*
 * Changes the tables and columns of a data source and builds the connection text handed to the
 * table designer. New tables and most column changes go through the schema's catalog, while text
 * and dBASE sources get ALTER TABLE statements run by the session. The column functions first look
 * in the caller's column list and report success when the wanted state is already there. The
 * designer functions share one routine, which first turns an address into a designer kind, a
 * connection text and a DSN flag.
 */
#include "data/query/modWDO.h"

#include "base/modCLShare.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/kinds/modWDODBTypeExcel.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/query/clsWDOLiterals.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/schema/modWDODataTypeFormatting.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "base/modDialogs.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoDialect.h"
#include "text/modMessages.h"

#include <QRegularExpression>

#include <exception>

namespace modWDO {

namespace {

// Designer kinds that differ from the data-source kind.
constexpr int kDesignerAccess = 1;
constexpr int kDesignerDSN = 8;
constexpr int kDesignerServer = 11;

void showSchemaError(clsWDOSchema* schema)
{
    if (schema && !schema->peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(schema->readErrorMessage());
}

void showSessionError(clsWDOSession* session)
{
    if (session && !session->peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(session->readErrorMessage());
}

// One name as one identifier: a file source's table may be "people.csv".
QString quoteName(const QString& name, const clsWDOLiterals* literals)
{
    // Without a closing quote from the source, the SQLite dialect's quoting is used, so a name is
    // never put into a statement through the unquoted path of modWDOSQL.
    if (literals && !literals->getIdentifierSuffix().isEmpty())
        return modWDOSQL::quoteIdentifier(name, literals);
    return AdoDialect(Ado::Engine::SQLite).quoteIdentifier(name);
}

const clsWDOLiterals* literalsOf(clsWDOSession* session)
{
    // A null result is allowed: quoteName then falls back to the SQLite quoting.
    return session && session->getSchema() ? session->getSchema()->getLiterals() : nullptr;
}

bool runStatement(clsWDOSession* session, const QString& sql)
{
    // The SQL builders return an empty text when a name is missing, so this ends as a plain false
    // with no message. The session is not tested here; callers must have done so.
    if (sql.isEmpty())
        return false;
    if (session->executeCommand(cmdSQLText, sql, nullptr, nullptr, false, nullptr))
        return true;
    showSessionError(session);
    return false;
}

// A value appended to a connection text stays one value: ODBC braces, OLE DB double quotes.
QString odbcValue(const QString& value)
{
    // Braces are added only for a value with a separator, brace, equals sign or outer white space.
    // The value a;b} becomes {a;b}}}: the inner brace is doubled and the last one closes the
    // value.
    if (!value.contains(QRegularExpression(QStringLiteral("[;{}=]|^\\s|\\s$"))))
        return value;
    return u'{' + QString(value).replace(QStringLiteral("}"), QStringLiteral("}}")) + u'}';
}

QString oleDbValue(const QString& value)
{
    // The same idea with double quotes: a"b becomes "a""b", while a plain value such as ann stays
    // as it is.
    if (!value.contains(QRegularExpression(QStringLiteral("[;\"'=]|^\\s|\\s$"))))
        return value;
    return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The connection string of the database that holds the company's group tables: the company database.
QString groupTablesConnectionString()
{
    clsWDOAddress company;
    company.setDBType(dskCompanyDatabase);
    return company.getConnectionString();
}

QString accessConnectionStringOfGroupTables()
{
    // Only the file path is taken over from the company database's connection string; the rest is
    // built anew for Access. The key is looked up in lower case, and a missing key passes on an
    // empty path.
    const QMap<QString, QString> keys = AdoConnection::parseConnectionString(groupTablesConnectionString());
    return modWDODBTypes::getAccessConnectionString(keys.value(QStringLiteral("data source")));
}

bool openTableDesigner(bool modifyTable, const clsWDOAddress* address, QString& tableName)
{
    // These starting values are what the launcher receives when the address is null, and the flag
    // stays false for every kind that does not set it.
    int designerKind = 0;
    bool isDsn = false;
    const QString text = getTableDesignerConnectionString(address, designerKind, isDsn);
    return modDialogs::getLaunchers().showTableDesigner(modifyTable, designerKind, text, isDsn, tableName);
}

} // namespace

bool addADOXTableToSchema(clsWDOSchema* schema, const QString& tableName, const clsWDOXColumnList* columns)
{
    if (!schema || !columns)
        return false;
    const auto catalog = schema->getCatalog();
    // The catalog is synchronized only after the table was added, and that step decides the
    // result.
    if (catalog && catalog->addADOXTable(tableName, columns))
        return catalog->synchronize();
    showSchemaError(schema);
    return false;
}

bool addTableToSchema(clsWDOSchema* schema, const QString& tableName)
{
    // The name is trimmed for the test and again for the creation, so " People " creates "People"
    // and a name of blanks is refused.
    if (!schema || tableName.trimmed().isEmpty())
        return false;
    const auto catalog = schema->getCatalog();
    if (catalog && catalog->addTable(tableName.trimmed()))
        return catalog->synchronize();
    showSchemaError(schema);
    return false;
}

bool addColumnToTable(clsWDOSchema* schema, const QString& tableName, clsWDOXColumn* column)
{
    if (!schema || !column)
        return false;
    const auto catalog = schema->getCatalog();
    if (catalog && catalog->addColumn(tableName, column))
        return true;
    showSchemaError(schema);
    return false;
}

// Makes sure a column exists, by SQL or through the catalog depending on the source kind. The SQL
// path uses just the name and type; size, auto-number and key type reach only the catalog path.
bool addNewColumn(clsWDOSession* session, const QString& tableName, const QString& columnName, int columnType,
                  int columnSize, bool isAutoNumber, int keyType, const clsWDOXColumnList* columnList,
                  int dataSourceKind)
{
    if (!columnList || !session)
        return false;
    // An existing column counts as success whatever its type or size, since only the name is
    // compared.
    if (columnList->doesColumnExist(columnName))
        return true;
    if (dataSourceKind == dskText || dataSourceKind == dskDbase)
        return runStatement(session, getAddColumnSQL(tableName, columnName, columnType, literalsOf(session)));
    // The column lives on the stack, so its pointer is valid only until addColumnToTable returns.
    clsWDOXColumn column;
    column.setColumnName(columnName);
    column.setColumnType(columnType);
    column.setColumnSize(columnSize);
    column.setIsAutoNumber(isAutoNumber);
    column.setKeyType(keyType);
    return addColumnToTable(session->getSchema(), tableName, &column);
}

bool deleteColumnFromTable(clsWDOSession* session, const clsWDOXColumnList* columnList, const QString& tableName,
                           const QString& columnName, int dataSourceKind)
{
    if (!session || !columnList || tableName.isEmpty() || columnName.isEmpty())
        return false;
    // A column that is already gone is the wanted result, so deleting it twice succeeds both
    // times.
    if (!columnList->doesColumnExist(columnName))
        return true;
    if (dataSourceKind == dskText || dataSourceKind == dskDbase)
        return runStatement(session, getDropColumnSQL(tableName, columnName, literalsOf(session)));
    const auto catalog = session->getCatalog();
    return catalog && catalog->deleteColumn(columnName, tableName);
}

bool renameColumnInTable(clsWDOSession* session, const clsWDOXColumnList* columnList, const QString& tableName,
                         const QString& oldColumnName, const QString& newColumnName, bool isServerCompanyDatabase)
{
    if (!session || !columnList || tableName.isEmpty() || oldColumnName.isEmpty() || newColumnName.isEmpty())
        return false;
    // The new name is tested before the old one: a rename repeated after it succeeded finds the
    // new name and returns true, where the next test would return false. When both names exist,
    // nothing is renamed and the result is still true.
    if (columnList->doesColumnExist(newColumnName))
        return true;
    if (!columnList->doesColumnExist(oldColumnName))
        return false;
    return session->renameColumn(tableName, oldColumnName, newColumnName, isServerCompanyDatabase);
}

QString getAddColumnSQL(const QString& tableName, const QString& columnName, int columnType,
                        const clsWDOLiterals* literals)
{
    if (tableName.isEmpty() || columnName.isEmpty())
        return {};
    // With [ and ] as quotes, table people.csv and column Age give ALTER TABLE [people.csv] ADD
    // [Age] followed by the SQL type. The table name is quoted whole, because splitting at the dot
    // would name a different table.
    return QStringLiteral("ALTER TABLE ") + quoteName(tableName, literals) + QStringLiteral(" ADD ")
           + quoteName(columnName, literals) + u' ' + modWDODataTypeFormatting::getSQLColumnType(columnType);
}

QString getDropColumnSQL(const QString& tableName, const QString& columnName, const clsWDOLiterals* literals)
{
    if (tableName.isEmpty() || columnName.isEmpty())
        return {};
    return QStringLiteral("ALTER TABLE ") + quoteName(tableName, literals) + QStringLiteral(" DROP COLUMN ")
           + quoteName(columnName, literals);
}

// Starts from the address's own kind and text and replaces them where the designer needs something
// else. A null address gives an empty text and leaves both output arguments untouched, so callers
// must initialize them.
QString getTableDesignerConnectionString(const clsWDOAddress* address, int& designerKind, bool& isDsn)
{
    if (!address)
        return {};
    designerKind = address->getDBType();
    QString text = address->getConnectionString();
    switch (designerKind) {
    case dskSampleDatabase:
        designerKind = kDesignerAccess;
        return accessConnectionStringOfGroupTables();
    case dskExcel:
        return modWDODBTypeExcel::getAceConnectionString(address->getConnectionSettings());
    case dskODBCFileDSN:
    case dskODBCDSN:
        // The ODBC form names the source by DSN: "Data Source=Sales;" with user ann becomes
        // "DSN=Sales;UID=ann;". The pairs are appended without a leading separator, so the text
        // has to end in a semicolon already.
        text.replace(QStringLiteral("Data Source="), QStringLiteral("DSN="));
        if (!address->getUserID().isEmpty())
            text += QStringLiteral("UID=") + odbcValue(address->getUserID()) + u';';
        if (!address->getUserPassword().isEmpty())
            text += QStringLiteral("PWD=") + odbcValue(address->getUserPassword()) + u';';
        return text;
    case dskConnectionString:
        // Only pairs with an empty quoted value match; a filled-in file name or SPN stays in the
        // text.
        text.remove(QStringLiteral("Initial File Name=\"\""));
        text.remove(QStringLiteral("Server SPN=\"\""));
        if (!address->getUserID().isEmpty())
            text += QStringLiteral("User ID=") + oleDbValue(address->getUserID()) + u';';
        if (!address->getUserPassword().isEmpty())
            text += QStringLiteral("Password=") + oleDbValue(address->getUserPassword()) + u';';
        return text;
    case dskCompanyDatabase: {
        // The company database can be a file, a DSN or a server, so the kind taken from the
        // address is replaced by the designer's own number for what it really is.
        const int companyType = modWDODBTypes::getCompanyDatabaseType();
        if (companyType == cdtCompanyFile) {
            designerKind = kDesignerAccess;
            return accessConnectionStringOfGroupTables();
        }
        designerKind = companyType == cdtODBCDSN ? kDesignerDSN : kDesignerServer;
        // Of all the cases, only a company database reached by DSN sets the flag here.
        isDsn = designerKind == kDesignerDSN;
        return groupTablesConnectionString();
    }
    default:
        return text;
    }
}

bool showSchemaDialog(const clsWDOAddress* address, QString& tableName)
{
    return openTableDesigner(false, address, tableName);
}

bool showModifyTableDialog(const clsWDOAddress* address, QString& tableName)
{
    return openTableDesigner(true, address, tableName);
}

} // namespace modWDO
