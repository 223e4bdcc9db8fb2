#pragma once

#include "data/core/infWDOContext.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

class clsQuendelClientDBIApp;

// The workstation's local client database: a SQLite file with the key/value table Registry
// (Key, Value, BinaryValue) and, from layout 3.4.0, the table prdBlock.
class clsQuendelClientDB : public infWDOWorkstationStore
{
public:
    clsQuendelClientDB();
    ~clsQuendelClientDB();
    clsQuendelClientDB(const clsQuendelClientDB&) = delete;
    clsQuendelClientDB& operator=(const clsQuendelClientDB&) = delete;

    std::shared_ptr<clsQuendelClientDBIApp> getDBIApp() const { return m_dbiApp; }

    // Takes the other object's connection, so both work on one file.
    void assignObject(const clsQuendelClientDB* other);

    bool setValue(const QString& key, const QString& value) override;
    QString getValue(const QString& key) override;
    bool setBinaryValue(const QString& key, const QByteArray& value);
    QByteArray getBinaryValue(const QString& key);

    // Opens the file at its well-known path (or the given one); creates it with the current
    // layout on first run. A file that does not open, or is no database with the table Registry,
    // leaves the store unlinked. A new file whose tables cannot be made is reported, removed and
    // answered false.
    bool loadDB();
    bool loadDB(const QString& filePath);
    bool isLinked() const;
    // The open connection, for the layout check and upgrade.
    QSqlDatabase database() const;
    QString getFilePath() const { return m_filePath; }

private:
    struct Row {
        bool found = false;
        QVariant value;
        QVariant binaryValue;
    };
    // The file is a database holding the table Registry.
    static bool isReadable(const QSqlDatabase& db);
    Row getRecordsetForKey(const QString& key);
    bool isKeyPresent(const QString& key);
    bool addKey(const QString& key, const QString& value);
    bool addBinaryKey(const QString& key, const QByteArray& value);
    bool updateValue(const QString& key, const QString& value);
    bool updateBinaryValue(const QString& key, const QByteArray& value);
    bool runStatement(const QString& sql, const QVariantList& values);
    void closeConnection();

    std::shared_ptr<clsQuendelClientDBIApp> m_dbiApp;
    QString m_connectionName;
    QString m_filePath;
    bool m_ownsConnection = false;
};
