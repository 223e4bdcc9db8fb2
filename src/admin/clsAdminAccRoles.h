#pragma once

#include "base/infPersistentObject.h"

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
    bool getAllowTrackPeople() const { return true; }

    void setAllowAdd(bool allow) { setAllow(roleAdd, allow); }
    void setAllowModify(bool allow) { setAllow(roleModify, allow); }
    void setAllowDelete(bool allow) { setAllow(roleDelete, allow); }
    void setAllowDesign(bool allow) { setAllow(roleDesign, allow); }
    void setAllowPrint(bool allow) { setAllow(rolePrint, allow); }
    void setAllowViewAllLogs(bool allow) { setAllow(roleViewAllLogs, allow); }
    // Spelled like its stored key.
    void setAllowDefineLogDefintions(bool allow) { setAllow(roleDefineLogDefinitions, allow); }
    void setAllowAttendanceModification(bool allow) { setAllow(roleAttendanceModification, allow); }
    void setAllowCompanySetup(bool allow) { setAllow(roleCompanySetup, allow); }
    void setAllowConfigureLocalSettings(bool allow) { setAllow(roleConfigureLocalSettings, allow); }

    // Each role the other allows becomes allowed here too.
    void combineRoles(const clsAdminAccRoles& other);
    void combineRoles(const clsAdminAccRoles* other)
    {
        if (other)
            combineRoles(*other);
    }
    void allowAll() { m_flags.fill(true); }
    void denyAll() { m_flags.fill(false); }
    // Add, modify and delete together; the other roles stay as they are.
    void allowDatabaseModification() { setDatabaseModification(true); }
    void denyDatabaseModification() { setDatabaseModification(false); }
    bool isAnyAllowed() const;
    // The translated captions of the allowed roles, separated by ", ".
    QString getSummary() const;

    void assignObject(const clsAdminAccRoles& other) { m_flags = other.m_flags; }
    QString getClassName() const override { return QStringLiteral("clsAdminAccRoles"); }
    QString getSaveTag() const override { return QStringLiteral("Roles"); }
    QString writeObject() const override;
    // A key that is missing denies its role: a block that cannot be read grants nothing. Only the
    // two log roles, added after the others, follow "AllowViewAllLogs" so older groups keep them.
    // False when the text holds no roles at all.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    void setDatabaseModification(bool allow)
    {
        m_flags[roleAdd] = m_flags[roleModify] = m_flags[roleDelete] = allow;
    }

    std::array<bool, roleCount> m_flags {};
};
