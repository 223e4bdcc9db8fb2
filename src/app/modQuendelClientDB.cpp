/*
 * Examines the layout of the local client database and brings an older one up to date. Column
 * types are read from SQLite's own table description and, together with the version stored in the
 * file, decide whether the file is current, newer than the program or in need of an upgrade. The
 * upgrade runs in a fixed order, first the Value column, then BinaryValue, then the prdBlock
 * table, and skips what is already there. The program's version is stamped last, once the steps
 * before it have succeeded.
 */
#include "app/modQuendelClientDB.h"

#include "app/clsQuendelClientDB.h"
#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "app/modProductUpdate.h"
#include "company/clsCompanyAddress.h"
#include "platform/EditionFeatures.h"
#include "workstation/clsWorkstation.h"
#include "platform/recordset/AdoTypes.h"

#include <QSqlQuery>

namespace modQuendelClientDB {
namespace {
const QString kLayout34 = QStringLiteral("3.4.0");

// Gives an invalid database when the client database is absent or not linked, so callers test
// isValid before running a statement.
QSqlDatabase clientDatabase()
{
    auto db = modApp::getClientDB();
    return db && db->isLinked() ? db->database() : QSqlDatabase();
}

qlonglong comparable(const QString& version)
{
    return modProductUpdate::toComparableVersion(version).toLongLong();
}

// Matches on parts of the declared type, because SQLite keeps the declaration as it was written:
// VARCHAR(255) counts as text, LONGTEXT as long text and INTEGER as an integer.
int typeCodeForDeclaration(const QString& declared)
{
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return Ado::adEmpty;
    if (t.contains(u"BLOB") || t.contains(u"BINARY"))
        return Ado::adLongVarBinary;
    if (t.startsWith(u"INT"))
        return Ado::adInteger;
    if (t.contains(u"CHAR") && !t.contains(u"TEXT"))
        return Ado::adVarWChar;
    if (t.contains(u"TEXT") || t.contains(u"CLOB") || t.contains(u"MEMO"))
        return Ado::adLongVarWChar;
    return Ado::adEmpty;
}
}

QString getInsertValueSQL() { return QStringLiteral("INSERT INTO Registry ([Key], [Value]) VALUES (?, ?)"); }
QString getUpdateValueSQL() { return QStringLiteral("UPDATE Registry SET [Value]=? WHERE [Key]=?"); }
// Every column: the oldest files have no BinaryValue.
QString getSelectKeySQL() { return QStringLiteral("SELECT * FROM Registry WHERE [Key]=?"); }

int columnTypeCode(const QString& table, const QString& column)
{
    QSqlDatabase db = clientDatabase();
    if (!db.isValid())
        return 0;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    q.addBindValue(column);
    if (!q.exec() || !q.next())
        return 0;
    const int code = typeCodeForDeclaration(q.value(0).toString());
    // A column that exists with a type not recognised above, such as REAL, gives -1. That keeps it
    // apart from 0, which callers read as a missing column.
    return code == Ado::adEmpty ? -1 : code;
}

bool isValueColumnLongText() { return columnTypeCode(QStringLiteral("Registry"), QStringLiteral("Value")) == Ado::adLongVarWChar; }
bool hasBinaryValueColumn() { return columnTypeCode(QStringLiteral("Registry"), QStringLiteral("BinaryValue")) != 0; }

bool isClientDBAtVersion3_4()
{
    auto settings = modApp::getClientDBIApp();
    return settings && comparable(settings->readFileVersion()) >= comparable(kLayout34);
}

// There are three outcomes: true means the file is newer than the program; false with current set
// means only the version needs stamping; false with current clear means an upgrade is needed or
// the settings are not available. With program 5.2.0 and stored 5.1.0, the result is false and
// current is true.
bool checkClientDBVersion(bool& current)
{
    current = false;
    auto settings = modApp::getClientDBIApp();
    if (!settings)
        return false;
    const qlonglong stored = comparable(settings->readFileVersion());
    const qlonglong program = comparable(modProductBuild::getVersionText());
    if (!isValueColumnLongText() || !hasBinaryValueColumn())
        return false;
    current = program >= stored;
    return program < stored;
}

bool addBinaryValueColumn()
{
    if (hasBinaryValueColumn())
        return true;
    QSqlDatabase db = clientDatabase();
    if (!db.isValid())
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("ALTER TABLE Registry ADD COLUMN [BinaryValue] BLOB"));
}

bool updateValueColumnDataType()
{
    auto settings = modApp::getClientDBIApp();
    QSqlDatabase db = clientDatabase();
    if (!settings || !db.isValid())
        return false;
    // Dropping the Value column discards the value of every row, so these settings are read into
    // memory first and written back once the new column exists.
    const auto address = settings->readCompanyAddress();
    const QString fileVersion = settings->readFileVersion();
    const int language = settings->readL10Language();
    const int lastUser = settings->readLastUserID();
    const QString sharedFolder = settings->readSharedFolderLocation();
    const bool showChoice = settings->readShowL10Choice();

    QSqlQuery q(db);
    // The result is not tested here: if the old column is still there, adding a second one of the
    // same name fails below and ends the method.
    q.exec(QStringLiteral("ALTER TABLE Registry DROP COLUMN [Value]"));
    if (!q.exec(QStringLiteral("ALTER TABLE Registry ADD COLUMN [Value] TEXT")))
        return false;

    settings->writeCompanyAddress(address.get());
    settings->writeFileVersion(fileVersion);
    settings->writeL10Language(language);
    settings->writeLastUserID(lastUser);
    settings->writeSharedFolderLocation(sharedFolder);
    settings->writeShowL10Choice(showChoice);
    // The workstation properties are not carried over; they start again from a new object's
    // defaults.
    clsWorkstation defaults;
    settings->writeWorkstationProperties(&defaults);
    return true;
}

bool updateQuendelClientDBToV3_4()
{
    QSqlDatabase db = clientDatabase();
    auto settings = modApp::getClientDBIApp();
    if (!db.isValid() || !settings)
        return false;
    QSqlQuery q(db);
    // Each part is added only when its column is missing, so a run that stopped halfway can be
    // repeated. A missing table has no columns either and gives 0 here, which leads to its
    // creation.
    if (columnTypeCode(QStringLiteral("prdBlock"), QStringLiteral("BlockID")) == 0
        && !q.exec(QStringLiteral("CREATE TABLE prdBlock ([BlockID] INTEGER PRIMARY KEY AUTOINCREMENT)")))
        return false;
    if (columnTypeCode(QStringLiteral("prdBlock"), QStringLiteral("UserID")) == 0
        && !q.exec(QStringLiteral("ALTER TABLE prdBlock ADD COLUMN [UserID] INTEGER")))
        return false;
    if (columnTypeCode(QStringLiteral("prdBlock"), QStringLiteral("Blob")) == 0
        && !q.exec(QStringLiteral("ALTER TABLE prdBlock ADD COLUMN [Blob] BLOB")))
        return false;
    settings->writeFileVersion(kLayout34);
    return true;
}

bool upgradeClientDB()
{
    if (!isValueColumnLongText() && !updateValueColumnDataType())
        return false;
    if (!hasBinaryValueColumn() && !addBinaryValueColumn())
        return false;
    if (!isClientDBAtVersion3_4() && !updateQuendelClientDBToV3_4())
        return false;
    auto settings = modApp::getClientDBIApp();
    if (!settings)
        return false;
    // Replaces the 3.4.0 that the step above may have written, so the next check finds a file as
    // new as the program.
    settings->writeFileVersion(modProductBuild::getVersionText());
    return true;
}

} // namespace modQuendelClientDB
