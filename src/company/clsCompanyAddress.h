#pragma once

#include "data/kinds/modWDODBTypes.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsWDOAddress;

// Where the company database lives and how to log into it: its type (a CompanyDatabaseType),
// location, database, login and password. Persisted as the block "CompanyAddress" with the
// password enciphered.
class clsCompanyAddress : public infPersistentObject
{
public:
    clsCompanyAddress();

    QString getClassName() const override { return QStringLiteral("clsCompanyAddress"); }
    QString getSaveTag() const override { return QStringLiteral("CompanyAddress"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;
    // Copies the five fields; none copies the initial values.
    void assignObject(const clsCompanyAddress* other);
    bool isSameAs(const clsCompanyAddress* other) const;
    // True when `text` already stores this address in the current form (password enciphered under the
    // present scheme or empty): writing it again would change nothing but the cipher's nonce.
    bool isStoredAs(const QString& text) const;

    int getDatabaseType() const { return m_databaseType; }
    void setDatabaseType(int type) { m_databaseType = type; }
    QString getLocation() const { return m_location; }
    void setLocation(const QString& location) { m_location = location; }
    QString getDatabase() const { return m_database; }
    void setDatabase(const QString& database) { m_database = database; }
    QString getLogin() const { return m_login; }
    void setLogin(const QString& login) { m_login = login; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }

    // Types 0 (company file) and 2 (protected Access file); every other value is server based.
    bool IsFileBased() const;
    bool IsServerBased() const { return !IsFileBased(); }
    // Sets type, location and database; login and password stay.
    void setAddress(int type, const QString& location, const QString& database);

    // The data-object address the company database opens. The built-in server login fills an
    // empty login or password for this address only; it is never written back here.
    std::shared_ptr<clsWDOAddress> getWDOAddress() const;

    // The built-in login of the internal server (settings with their built-in defaults).
    static QString getBuiltInServerLogin();
    static QString getBuiltInServerPassword();

    // Names kept by the start-up before this block existed in this form.
    int getDBType() const { return m_databaseType; }
    QString getDatabaseName() const { return m_database; }

private:
    int m_databaseType = cdtCompanyFile;
    QString m_location;
    QString m_database;
    QString m_login;
    QString m_password;
};
