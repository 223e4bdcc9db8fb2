#pragma once

#include "util/infPersistentObject.h"

#include <array>

// The ten permissions a functional group grants, each allowed or denied; a user's effective roles
// combine those of the user's groups. Stored as the block "Roles".
class clsAdminAccRoles : public infPersistentObject
{
public:
    enum Role : int {
        roleAdd, roleModify, roleDelete, roleDesign, rolePrint, roleViewAllLogs, roleDefineLogDefinitions,
        roleAttendanceModification, roleCompanySetup, roleConfigureLocalSettings, roleCount
    };

    clsAdminAccRoles() { allowAll(); }

    bool getAllow(Role role) const { return m_flags.at(role); }
    void setAllow(Role role, bool allow) { m_flags[role] = allow; }

    bool getAllowAdd() const { return getAllow(roleAdd); }
    bool getAllowModify() const { return getAllow(roleModify); }
    bool getAllowDelete() const { return getAllow(roleDelete); }
    bool getAllowDesign() const { return getAllow(roleDesign); }
    bool getAllowPrint() const { return getAllow(rolePrint); }
    bool getAllowViewAllLogs() const { return getAllow(roleViewAllLogs); }
    bool getAllowDefineLogDefinitions() const { return getAllow(roleDefineLogDefinitions); }
    bool getAllowAttendanceModification() const { return getAllow(roleAttendanceModification); }
    bool getAllowCompanySetup() const { return getAllow(roleCompanySetup); }
    bool getAllowConfigureLocalSettings() const { return getAllow(roleConfigureLocalSettings); }
    bool getAllowSetupDBSource() const { return getAllowCompanySetup(); }
    bool getAllowModifyStoredFilters() const { return getAllowCompanySetup(); }
    bool getAllowManageWatchList() const { return getAllowCompanySetup(); }

    // Each role the other allows becomes allowed here too.
    void combineRoles(const clsAdminAccRoles& other);
    void allowAll() { m_flags.fill(true); }
    void denyAll() { m_flags.fill(false); }

    void assignObject(const clsAdminAccRoles& other) { m_flags = other.m_flags; }
    QString getClassName() const override { return QStringLiteral("clsAdminAccRoles"); }
    QString getSaveTag() const override { return QStringLiteral("Roles"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    std::array<bool, roleCount> m_flags {};
};
