#pragma once

#include "data/core/WDOEvent.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/recordset/clsEventQueue.h"

#include <QString>

#include <functional>
#include <memory>

// Where the records of one data session live: the data-source kind, a kind-specific settings
// text, and a login. Persisted as the block "Address" with the login enciphered.
class clsWDOAddress
{
public:
    clsWDOAddress() = default;
    clsWDOAddress(const clsWDOAddress& other);
    clsWDOAddress& operator=(const clsWDOAddress& other);

    void setDBType(int db_type_) { m_dbType = db_type_; }
    int getDBType() const { return m_dbType; }
    void setConnectionSettings(const QString& connection_settings_) { m_connectionSettings = connection_settings_; }
    QString getConnectionSettings() const { return m_connectionSettings; }
    QString getConnectionString() const;
    void setUserID(const QString& user_id_) { m_userID = user_id_; }
    QString getUserID() const { return m_userID; }
    void setUserPassword(const QString& user_password_) { m_userPassword = user_password_; }
    QString getUserPassword() const { return m_userPassword; }

    bool isSameAs(const clsWDOAddress* address_) const;
    bool isSimilarAs(const clsWDOAddress* address_) const { return isSameAs(address_); }
    bool hasSameDataSource(const clsWDOAddress* address_) const;

    bool IsFileBased() const;
    bool isFlatFileDatabase() const;
    bool isJetDatabase() const;
    bool isAuthenticationRequired() const;
    bool doesDBAllowTableManipulation() const;
    bool doesDBAllowFieldManipulation() const { return doesDBAllowTableManipulation(); }
    int getFileType() const;
    QString getFilePath() const;
    void setFilePath(const QString& file_path_);
    bool containsTableNameBasedOnFile() const;
    QString getTableNameFromFileName() const;

    bool synchronizeAddress(bool& modified_);
    void assignObject(const clsWDOAddress* address_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("Address"); }

    // The busy flag, so that a caller can guard a synchronisation from outside.
    clsEventQueue& eventQueue() { return m_busy; }

    WDOEvent<> eveModified;

    // The company database's address as an address of a concrete kind, and the company database
    // type, installed by the company subsystem. The company-database kind resolves through it.
    using CompanyAddressProvider = std::function<bool(clsWDOAddress& address, int& companyDatabaseType)>;
    static void setCompanyAddressProvider(CompanyAddressProvider provider);
    // The sample database's path, installed by the start-up; the sample-database kind opens it.
    static void setSampleDatabasePathProvider(std::function<QString()> provider);
    static QString getSampleDatabasePath();

private:
    // The enciphered text last read or written for a value; written again while the value is the
    // same, so that an unchanged address is stored as the same text every time.
    struct StoredValue {
        QString plain;
        QString enciphered;
    };
    static QString encipheredFor(const QString& plain, StoredValue& stored);

    int m_dbType = dskSampleDatabase;
    QString m_connectionSettings;
    QString m_userID;
    QString m_userPassword;
    mutable StoredValue m_storedUserID;
    mutable StoredValue m_storedUserPassword;
    std::unique_ptr<clsWDOAddress> m_lastSynchronized;
    clsEventQueue m_busy;
};
