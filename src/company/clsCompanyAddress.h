#pragma once

#include "data/kinds/modWDODBTypes.h"
#include "util/infPersistentObject.h"

// Where the company database is: its type (a CompanyDatabaseType), location, name and login.
class clsCompanyAddress : public infPersistentObject
{
public:
    QString getClassName() const override { return QStringLiteral("clsCompanyAddress"); }
    QString getSaveTag() const override { return QStringLiteral("CompanyAddress"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    void setAddress(int dbType, const QString& location, const QString& databaseName);
    int getDBType() const { return m_dbType; }
    QString getLocation() const { return m_location; }
    QString getDatabaseName() const { return m_databaseName; }
    QString getLogin() const { return m_login; }
    void setLogin(const QString& login) { m_login = login; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }

private:
    int m_dbType = cdtCompanyFile;
    QString m_location;
    QString m_databaseName;
    QString m_login;
    QString m_password;
};
