/*
 * Stores the workstation's settings as key and value rows in a local SQLite file. loadDB opens the
 * file under a connection name of its own, and the other methods look the connection up by that
 * name. A store that could not be opened stays unlinked: reads then return nothing and writes
 * return false. Reads go through getRecordsetForKey, writes through runStatement, and setValue and
 * setBinaryValue choose between insert and update.
 */
#include "app/clsQuendelClientDB.h"

#include "base/clsQuendelClientDBIApp.h"
#include "base/modCLShare.h"
#include "platform/AppLogger.h"
#include "app/modQuendelClientDB.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Qt finds connections by name, and reusing a name would replace a connection still in use. The
// old count is taken, so the first load is number 0 and the next number 1.
QAtomicInt connectionCounter;

// Run only on a file that did not exist before, so a table added here does not reach files already
// in place.
const char* const kCreateStatements[] = {
    "CREATE TABLE IF NOT EXISTS Registry ([Key] VARCHAR(255) NOT NULL UNIQUE, [Value] TEXT, [BinaryValue] BLOB)",
    "CREATE TABLE IF NOT EXISTS prdBlock ([BlockID] INTEGER PRIMARY KEY AUTOINCREMENT, [UserID] INTEGER, [Blob] BLOB)",
};
}

clsQuendelClientDB::clsQuendelClientDB()
    : m_dbiApp(std::make_shared<clsQuendelClientDBIApp>())
{
    m_dbiApp->eveGetActiveClientDB = [this] { return this; };
}

clsQuendelClientDB::~clsQuendelClientDB()
{
    // The settings object is shared and may live longer than this database, so its callback is cut
    // first.
    m_dbiApp->eveGetActiveClientDB = nullptr;
    closeConnection();
}

// Forgets the connection, and closes it only if this object opened it. Does nothing when there is
// none, so it may be called repeatedly.
void clsQuendelClientDB::closeConnection()
{
    if (m_connectionName.isEmpty())
        return;
    if (m_ownsConnection) {
        {
            // The handle lives in an inner block because removeDatabase expects that no
            // QSqlDatabase object still refers to the connection.
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_connectionName.clear();
    m_ownsConnection = false;
}

// Shares the other object's connection by name instead of opening the file again. The other one
// remains the owner: once it closes, the name leads nowhere and isLinked answers false here.
void clsQuendelClientDB::assignObject(const clsQuendelClientDB* other)
{
    if (!other || other == this)
        return;
    closeConnection();
    m_connectionName = other->m_connectionName;
    m_filePath = other->m_filePath;
    m_ownsConnection = false;
}

QSqlDatabase clsQuendelClientDB::database() const
{
    if (m_connectionName.isEmpty())
        return {};
    // False keeps Qt from opening a closed connection on lookup, so an unlinked store stays
    // unlinked.
    return QSqlDatabase::database(m_connectionName, false);
}

bool clsQuendelClientDB::isLinked() const
{
    const QSqlDatabase db = database();
    return db.isValid() && db.isOpen();
}

bool clsQuendelClientDB::loadDB() { return loadDB(modFilePathsCommon::getLocalApplicationDataFilePath()); }

// Drops any earlier connection and opens the given file, creating its tables if it is new. True
// does not mean linked: a file that cannot be opened or read also gives true, and isLinked tells
// the difference. False means that a new file could not get its tables.
bool clsQuendelClientDB::loadDB(const QString& filePath)
{
    closeConnection();
    m_filePath = filePath;
    m_connectionName = QStringLiteral("rallyon-client-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    m_ownsConnection = true;
    // Must be asked before opening, because SQLite creates a missing file.
    const bool fresh = !QFileInfo::exists(filePath);
    AppLogger::makePrivateFolder(QFileInfo(filePath).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(filePath);
    if (!db.open())
        return true; // an unlinked store: reads answer empty, writes false
    if (!fresh && !isReadable(db)) {
        // A damaged file opens as well, so it is probed once: it stays unlinked like a file
        // that does not open, instead of failing every read with the engine's error.
        db.close();
        return true;
    }
    if (fresh) {
        // The file is this workstation's own; no other account needs to read its settings.
        QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        bool created = true;
        QString error;
        {
            // The query sits in its own block so that it is gone before the connection is closed
            // and the file removed.
            QSqlQuery q(db);
            for (const char* sql : kCreateStatements) {
                if (!q.exec(QString::fromLatin1(sql))) {
                    created = false;
                    error = q.lastError().text();
                    break;
                }
            }
        }
        if (!created) {
            // A file without its tables would pass for a damaged one at the next start: it goes,
            // so that the next start makes it again.
            db.close();
            QFile::remove(filePath);
            modCLShare::reportError(QStringLiteral("clsQuendelClientDB.loadDB"), modCLShare::kErrRuntime,
                                    QStringLiteral("The client database %1 could not be created: %2").arg(filePath, error));
            return false;
        }
    }
    return true;
}

// SQLite may open a file without looking at its contents, so only a real query shows whether it is
// usable. An empty Registry table still passes, as the query need not find a row.
bool clsQuendelClientDB::isReadable(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT [Key] FROM Registry LIMIT 1"));
}

// Fetches the row of a key. The found flag separates a missing key from one whose value is null.
// An unlinked store, an empty key and a failed query all look like a missing key, though the last
// also shows the engine's error.
clsQuendelClientDB::Row clsQuendelClientDB::getRecordsetForKey(const QString& key)
{
    Row row;
    if (!isLinked() || key.isEmpty())
        return row;
    QSqlQuery q(database());
    q.prepare(modQuendelClientDB::getSelectKeySQL());
    q.addBindValue(key);
    if (!q.exec()) {
        const QString error = q.lastError().text();
        if (!error.trimmed().isEmpty())
            modMessages::showMsgErrorText(error);
        return row;
    }
    if (q.next()) {
        row.found = true;
        const QSqlRecord record = q.record();
        // indexOf gives -1 for a column the query did not select; that part then stays an invalid
        // value.
        const int value = record.indexOf(QStringLiteral("Value"));
        const int binary = record.indexOf(QStringLiteral("BinaryValue"));
        row.value = value >= 0 ? q.value(value) : QVariant();
        row.binaryValue = binary >= 0 ? q.value(binary) : QVariant();
    }
    return row;
}

bool clsQuendelClientDB::isKeyPresent(const QString& key)
{
    return getRecordsetForKey(key).found;
}

// A missing key and a null value both give an empty string; use isKeyPresent to tell them apart.
QString clsQuendelClientDB::getValue(const QString& key)
{
    const Row row = getRecordsetForKey(key);
    return row.found && !row.value.isNull() ? row.value.toString() : QString();
}

QByteArray clsQuendelClientDB::getBinaryValue(const QString& key)
{
    const Row row = getRecordsetForKey(key);
    return row.found && !row.binaryValue.isNull() ? row.binaryValue.toByteArray() : QByteArray();
}

// Binds the values to the placeholders in list order and shows the engine's error if the statement
// fails. It does not test the link; its callers do that first.
bool clsQuendelClientDB::runStatement(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(database());
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    const QString error = q.lastError().text();
    if (!error.trimmed().isEmpty())
        modMessages::showMsgErrorText(error);
    return false;
}

bool clsQuendelClientDB::setValue(const QString& key, const QString& value)
{
    if (key.isEmpty())
        return false;
    // Looks the key up first, so each write costs a read as well. The key is then either updated
    // or added.
    return isKeyPresent(key) ? updateValue(key, value) : addKey(key, value);
}

bool clsQuendelClientDB::setBinaryValue(const QString& key, const QByteArray& value)
{
    if (key.isEmpty())
        return false;
    return isKeyPresent(key) ? updateBinaryValue(key, value) : addBinaryKey(key, value);
}

bool clsQuendelClientDB::addKey(const QString& key, const QString& value)
{
    if (!isLinked() || key.isEmpty())
        return false;
    return runStatement(modQuendelClientDB::getInsertValueSQL(), {key, value});
}

bool clsQuendelClientDB::updateValue(const QString& key, const QString& value)
{
    if (!isLinked() || key.isEmpty())
        return false;
    // Value before key, the reverse of addKey, because binding goes by position.
    return runStatement(modQuendelClientDB::getUpdateValueSQL(), {value, key});
}

bool clsQuendelClientDB::addBinaryKey(const QString& key, const QByteArray& value)
{
    if (!isLinked() || key.isEmpty())
        return false;
    // Leaves Value null. The key column is unique, so adding a key that exists fails;
    // setBinaryValue avoids that by checking first.
    return runStatement(QStringLiteral("INSERT INTO Registry ([Key], [BinaryValue]) VALUES (?, ?)"), {key, value});
}

bool clsQuendelClientDB::updateBinaryValue(const QString& key, const QByteArray& value)
{
    if (!isLinked() || key.isEmpty())
        return false;
    // Changes only BinaryValue; a text stored under the same key stays. An unknown key matches no
    // row, which still counts as success.
    return runStatement(QStringLiteral("UPDATE Registry SET [BinaryValue]=? WHERE [Key]=?"), {value, key});
}
