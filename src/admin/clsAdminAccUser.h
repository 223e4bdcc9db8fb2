#pragma once

#include "admin/clsAdminAccRoles.h"
#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "platform/DirectorySettings.h"
#include "admin/clsAdminLogChoiceCardSource.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "util/clsArrayList.h"
#include "base/infPersistentObject.h"

// Verification methods of an account; the numbers are stored in the account's block.
enum VerificationMethod : int { vmPassword = 0, vmActiveDirectory = 1, vmPasswordOrActiveDirectory = 2 };

// A user account: one row of accUser. A new account is the built-in "Administrator" (ID 1) with no
// password and one new functional group. The password is kept only as a salted slow hash; a
// password stored by an older version (enciphered or scrambled) is accepted until it is hashed.
class clsAdminAccUser : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    clsAdminAccUser();
    clsAdminAccUser(const clsAdminAccUser& other);
    clsAdminAccUser& operator=(const clsAdminAccUser& other);

    int getUserID() const { return m_id; }
    void setUserID(int id) { m_id = id; }
    QString getFullName() const { return m_fullName; }
    void setFullName(const QString& name) { m_fullName = name; }
    QString getUsername() const { return m_username; }
    void setUsername(const QString& name) { m_username = name; }
    QString getUserName() const { return m_username; }
    void setUserName(const QString& name) { m_username = name; }

    // Stores the password's hash; an empty password leaves the account without one.
    void setPassword(const QString& password);
    bool hasPassword() const;
    // True when the typed text opens the account (an account without a password takes an empty entry).
    bool verifyPassword(const QString& password) const;
    // The key a child designer's sign-in ticket is sealed with: the stored salted hash; empty
    // without a password, or while an older stored password waits for its upgrade.
    QByteArray getTicketKey() const { return m_hasLegacyPassword ? QByteArray() : m_passwordHash.toUtf8(); }
    // The password is still in an older stored form and is hashed at the next write.
    bool needsPasswordUpgrade() const { return m_hasLegacyPassword; }
    // Sets the password from an older Password column (scrambled or as typed).
    void decryptPassword(const QString& storedText);

    QString getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    void setIsBuiltIn(bool builtIn) { m_isBuiltIn = builtIn; }
    int getVerificationMethod() const { return m_verificationMethod; }
    void setVerificationMethod(int method) { m_verificationMethod = method; }
    QString getExternalAccountName() const { return m_externalAccountName; }
    void setExternalAccountName(const QString& name) { m_externalAccountName = name; }
    bool getOverrideDefaultLdapSettings() const { return m_overrideLdap; }
    void setOverrideDefaultLdapSettings(bool override) { m_overrideLdap = override; }
    // The account's own directory settings, used when it overrides the server's.
    DirectorySettings& getLDAPSettings() { return m_ldapSettings; }
    const DirectorySettings& getLDAPSettings() const { return m_ldapSettings; }
    void setLDAPSettings(const DirectorySettings* settings) { m_ldapSettings.assignObject(settings ? *settings : DirectorySettings()); }

    // Copies the groups and recomputes the roles and cardholder-group permissions; none is an empty list.
    void setFunctionalGroupList(const clsArrayList* groups);
    const clsArrayList& getFunctionalGroupList() const { return m_groups; }
    const clsAdminAccRoles& getRoles() const { return m_roles; }
    const clsAdminLogChoiceCardSource& getCardSourcePermissions() const { return m_permissions; }
    bool doesUserHavePermissionForCard(int cardSourceId) const;
    void reevaluateCardSourcePermissions();
    bool canDesign() const { return m_roles.getAllowDesign(); }

    void setPreferences(const clsQuendelServerUserPrefs* preferences);
    clsQuendelServerUserPrefs& getPreferences() { return m_preferences; }
    void resetPreferences() { m_preferences = clsQuendelServerUserPrefs(); }

    // Nobody logged in: ID 0, no names, no groups and so no roles.
    void setLoggedOut();

    // Stored only with a password when a password is the only way in.
    bool isStorable() const;
    // Nobody deletes their own account, nor the last one that may set the company up.
    bool isDeletable() const;
    // Accounts are added, changed and deleted by a logged-in user who may set the company up. A
    // user without that right may only save their own account with what opens it unchanged (name,
    // built-in flag, how it is verified, directory link, groups): a password or preferences.
    bool mayCurrentUserChange(bool needsSetupRight) const;

    void assignObject(const clsAdminAccUser& other);
    QString getClassName() const override { return QStringLiteral("clsAdminAccUser"); }
    QString getSaveTag() const override { return QStringLiteral("User"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("accUser"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    void recomputeRoles();
    QString storedPasswordText() const;

    int m_id = 1;
    QString m_fullName = QStringLiteral("Administrator");
    QString m_username = QStringLiteral("Administrator");
    QString m_passwordHash;
    QString m_legacyPassword;
    bool m_hasLegacyPassword = false;
    QString m_description;
    bool m_isBuiltIn = true;
    int m_verificationMethod = vmPassword;
    QString m_externalAccountName;
    bool m_overrideLdap = false;
    DirectorySettings m_ldapSettings;
    clsArrayList m_groups;
    clsAdminAccRoles m_roles;
    clsAdminLogChoiceCardSource m_permissions;
    clsQuendelServerUserPrefs m_preferences;
};
