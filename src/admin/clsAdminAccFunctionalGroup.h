#pragma once

#include "admin/clsAdminAccRoles.h"
#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "admin/clsAdminLogChoiceCardSource.h"
#include "base/infPersistentObject.h"

// A functional group: a named set of roles and the cardholder groups its members may use; one
// row of accFunctionalGroup. A new group allows every role and every cardholder group.
class clsAdminAccFunctionalGroup : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    // The name and description of a built-in group are shown translated.
    QString getName() const;
    void setName(const QString& name) { m_name = name; }
    QString getDescription() const;
    void setDescription(const QString& description) { m_description = description; }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    void setIsBuiltIn(bool builtIn) { m_isBuiltIn = builtIn; }
    clsAdminAccRoles& getRoles() { return m_roles; }
    const clsAdminAccRoles& getRoles() const { return m_roles; }
    // None denies every role.
    void setRoles(const clsAdminAccRoles* roles);
    clsAdminLogChoiceCardSource& getCardSourcePermissions() { return m_permissions; }
    const clsAdminLogChoiceCardSource& getCardSourcePermissions() const { return m_permissions; }
    void setCardSourcePermissions(const clsAdminLogChoiceCardSource* permissions);

    void assignObject(const clsAdminAccFunctionalGroup* other);
    QString getClassName() const override { return QStringLiteral("clsAdminAccFunctionalGroup"); }
    QString getSaveTag() const override { return QStringLiteral("FunctionalGroup"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("accFunctionalGroup"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

    // Reported when a stored group's roles cannot be read.
    static constexpr int kErrUnreadableRoles = 1002;

private:
    void reportUnreadableRoles(const QString& procedureName);

    int m_id = 0;
    QString m_name;
    QString m_description;
    bool m_isBuiltIn = false;
    clsAdminAccRoles m_roles;
    clsAdminLogChoiceCardSource m_permissions;
};
