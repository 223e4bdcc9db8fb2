/*
 * Keeps a user account with its own copies of the functional groups it belongs to. The effective
 * roles and card source permissions are derived from those groups and worked out again when
 * setFunctionalGroupList replaces them. A password is held either as a hash or, after an older
 * form was read, as plain legacy text until the next save; m_hasLegacyPassword tells which.
 * Adding, changing and deleting on the server first check the account and the rights of the
 * current user.
 */
#include "admin/clsAdminAccUser.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "base/modApp.h"
#include "admin/clsAdminDBIAcc.h"
#include "base/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/CipherHelper.h"
#include "platform/PasswordHash.h"
#include "platform/TaggedTextSerializer.h"

#include <algorithm>

RALLYON_REGISTER_CLASS(clsAdminAccUser);

namespace {

// Older versions scrambled a password behind this marker: every character shifted by a step
// that grows with its position.
const QString kLegacyMarker = QStringLiteral("RALLYON-LEGACY-PASSWORD:+");

QString unscrambleLegacyText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    // The step runs from 1 to 7 and then starts again: positions 0 and 7 both move back by 1,
    // position 6 by 7. Bdf becomes Abc through steps 1, 2 and 3.
    for (int i = 0; i < text.size(); ++i)
        plain += QChar(char16_t(text.at(i).unicode() - (i % 7 + 1)));
    return plain;
}

} // namespace

clsAdminAccUser::clsAdminAccUser()
{
    m_groups.add(std::make_shared<clsAdminAccFunctionalGroup>());
    recomputeRoles();
}

clsAdminAccUser::clsAdminAccUser(const clsAdminAccUser& other)
    : infPersistentObject(), infTable(), IQuendelServerObject()
{
    assignObject(other);
}

clsAdminAccUser& clsAdminAccUser::operator=(const clsAdminAccUser& other)
{
    assignObject(other);
    return *this;
}

void clsAdminAccUser::setPassword(const QString& password)
{
    m_passwordHash = PasswordHash::hash(password);
    m_legacyPassword.clear();
    m_hasLegacyPassword = false;
}

bool clsAdminAccUser::hasPassword() const
{
    // The flag decides which of the two forms counts; the other one is empty.
    return m_hasLegacyPassword ? !m_legacyPassword.isEmpty() : !m_passwordHash.isEmpty();
}

bool clsAdminAccUser::verifyPassword(const QString& password) const
{
    if (m_hasLegacyPassword)
        return m_legacyPassword == password;
    if (m_passwordHash.isEmpty())
        return password.isEmpty();
    return PasswordHash::verify(m_passwordHash, password);
}

void clsAdminAccUser::decryptPassword(const QString& storedText)
{
    const int at = storedText.indexOf(kLegacyMarker);
    // The marker may stand anywhere, and only what follows it is unscrambled. Without it the whole
    // text is taken as the plain password.
    m_legacyPassword = at >= 0 ? unscrambleLegacyText(storedText.mid(at + kLegacyMarker.size())) : storedText;
    m_hasLegacyPassword = !m_legacyPassword.isEmpty();
    m_passwordHash.clear();
}

QString clsAdminAccUser::storedPasswordText() const
{
    // Hashes a legacy password on the way out without changing the object.
    return m_hasLegacyPassword ? PasswordHash::hash(m_legacyPassword) : m_passwordHash;
}

void clsAdminAccUser::setFunctionalGroupList(const clsArrayList* groups)
{
    // The list passed in must not be this user's own m_groups, because that is emptied before the
    // source is read.
    m_groups.clear();
    if (groups) {
        for (int i = 1; i <= groups->getNumberOfItems(); ++i) {
            const auto group = groups->getItemAs<clsAdminAccFunctionalGroup>(i);
            if (!group)
                continue;
            // Copies keep this user's groups independent of later changes to the caller's objects.
            auto copy = std::make_shared<clsAdminAccFunctionalGroup>();
            copy->assignObject(group.get());
            m_groups.add(copy);
        }
    }
    recomputeRoles();
}

void clsAdminAccUser::recomputeRoles()
{
    // combineRoles only adds rights, so the start has to be denied. A user without groups gets
    // none; one with an add-only and a print-only group gets add and print.
    m_roles.denyAll();
    for (int i = 1; i <= m_groups.getNumberOfItems(); ++i)
        if (const auto group = m_groups.getItemAs<clsAdminAccFunctionalGroup>(i)) {
            if (group->getIsBuiltIn())
                m_roles.allowAll();
            else
                m_roles.combineRoles(group->getRoles());
        }
    reevaluateCardSourcePermissions();
}

void clsAdminAccUser::reevaluateCardSourcePermissions()
{
    m_permissions = clsAdminLogChoiceCardSource();
    for (int i = 1; i <= m_groups.getNumberOfItems(); ++i) {
        const auto group = m_groups.getItemAs<clsAdminAccFunctionalGroup>(i);
        if (!group)
            continue;
        const auto& permissions = group->getCardSourcePermissions();
        // One group open to all card sources settles it. IDs gathered so far no longer matter,
        // because doesUserHavePermissionForCard looks at the option first.
        if (permissions.getCardSourceOption() == clsAdminLogChoiceCardSource::csoAllGroups) {
            m_permissions.setCardSourceOption(clsAdminLogChoiceCardSource::csoAllGroups);
            return;
        }
        // The lists add up: a group with 3 and 5 and another with 8 give 3, 5 and 8.
        for (const QString& id : permissions.getCardSourceList())
            m_permissions.addCardSourceToSelection(id.toInt());
    }
    // Set even when nothing was added, so a user without groups ends with an empty list and not
    // with the all-groups option.
    m_permissions.setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
}

bool clsAdminAccUser::doesUserHavePermissionForCard(int cardSourceId) const
{
    if (cardSourceId <= 0)
        return false;
    if (m_permissions.getCardSourceOption() == clsAdminLogChoiceCardSource::csoAllGroups)
        return true;
    return m_permissions.isCardSourceSelected(cardSourceId);
}

void clsAdminAccUser::setPreferences(const clsQuendelServerUserPrefs* preferences)
{
    m_preferences.assignObject(preferences ? *preferences : clsQuendelServerUserPrefs());
}

void clsAdminAccUser::setLoggedOut()
{
    *this = clsAdminAccUser();
    m_id = 0;
    m_fullName.clear();
    m_username.clear();
    m_isBuiltIn = false;
    // A new user holds one default group that allows every role. Emptying the list makes
    // recomputeRoles deny them all.
    setFunctionalGroupList(nullptr);
}

void clsAdminAccUser::assignObject(const clsAdminAccUser& other)
{
    // Without this check setFunctionalGroupList would clear the very list it is about to copy.
    if (&other == this)
        return;
    m_id = other.m_id;
    m_fullName = other.m_fullName;
    m_username = other.m_username;
    m_passwordHash = other.m_passwordHash;
    m_legacyPassword = other.m_legacyPassword;
    m_hasLegacyPassword = other.m_hasLegacyPassword;
    m_description = other.m_description;
    m_isBuiltIn = other.m_isBuiltIn;
    m_verificationMethod = other.m_verificationMethod;
    m_externalAccountName = other.m_externalAccountName;
    m_overrideLdap = other.m_overrideLdap;
    m_ldapSettings = other.m_ldapSettings;
    // Also recomputes roles and permissions, which is why they are not copied here.
    setFunctionalGroupList(&other.m_groups);
    setPreferences(&other.m_preferences);
}

bool clsAdminAccUser::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminAccUser*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

QString clsAdminAccUser::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Groups and preferences are not in this block: groups are saved as memberships, preferences
    // in a column of their own.
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("UserID"), m_id)
                                          + s.writeString(QStringLiteral("FullName"), m_fullName)
                                          + s.writeString(QStringLiteral("UserName"), m_username)
                                          + s.writeString(QStringLiteral("Password"), storedPasswordText())
                                          + s.writeString(QStringLiteral("Description"), m_description)
                                          + s.writeBoolean(QStringLiteral("IsBuiltIn"), m_isBuiltIn)
                                          + s.writeValue(QStringLiteral("VerificationMethod"), m_verificationMethod)
                                          + s.writeString(QStringLiteral("ExternalAccountName"), m_externalAccountName)
                                          + s.writeBoolean(QStringLiteral("OverrideDefaultLdapSettings"), m_overrideLdap)
                                          + s.writeBlock(QStringLiteral("LdapSettings"), m_ldapSettings.toText()));
}

bool clsAdminAccUser::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_id = s.readInt(text, QStringLiteral("UserID"), 1);
    m_fullName = s.readString(text, QStringLiteral("FullName"));
    m_username = s.readString(text, QStringLiteral("UserName"));
    const QString stored = s.readString(text, QStringLiteral("Password"));
    // The stored forms are told apart in this order: a hash is taken as it is, an enciphered text
    // is deciphered, and the rest goes to decryptPassword.
    if (PasswordHash::isHash(stored)) {
        m_passwordHash = stored;
        m_legacyPassword.clear();
        m_hasLegacyPassword = false;
    } else if (CipherHelper::isEnciphered(stored)) {
        // An older version kept the password enciphered; it is hashed at the next write. A text
        // that does not decipher here (another key) keeps the account closed, never open.
        const CipherHelper cipher;
        const QString plain = cipher.decipher(stored);
        // An empty result can mean an empty password or a failed decipher. It is taken as an empty
        // password only when the stored text is as long as an enciphered empty one.
        if (!plain.isEmpty() || stored.size() == cipher.encipher(QString()).size()) {
            decryptPassword(plain);
        } else {
            // Keeping the stored text makes hasPassword true and lets storedPasswordText write it
            // back unchanged.
            m_passwordHash = stored;
            m_legacyPassword.clear();
            m_hasLegacyPassword = false;
        }
    } else {
        decryptPassword(stored);
    }
    m_description = s.readString(text, QStringLiteral("Description"));
    m_isBuiltIn = s.readBoolean(text, QStringLiteral("IsBuiltIn"), true);
    m_verificationMethod = s.readInt(text, QStringLiteral("VerificationMethod"), vmPassword);
    m_externalAccountName = s.readString(text, QStringLiteral("ExternalAccountName"));
    m_overrideLdap = s.readBoolean(text, QStringLiteral("OverrideDefaultLdapSettings"), false);
    m_ldapSettings.fromText(s.readBlock(text, QStringLiteral("LdapSettings")));
    return true;
}

WDOColumnValuePairs clsAdminAccUser::getColumnValuePairs()
{
    // Converts the password in the object itself before the content is written, so the object
    // holds only the hash from here on.
    if (m_hasLegacyPassword)
        setPassword(m_legacyPassword);
    return {{QStringLiteral("UserName"), m_username},
            {QStringLiteral("FullName"), m_fullName},
            {QStringLiteral("IsBuiltIn"), m_isBuiltIn},
            {QStringLiteral("ExternalUserName"), m_externalAccountName.toLower()},
            {QStringLiteral("Content"), modCompressedString::writeObjectToCompressedBuffer(*this)},
            {QStringLiteral("UserPreferences"), m_preferences.writeObject()}};
}

bool clsAdminAccUser::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    const QByteArray content = modTableRow::readBytes(*recordset, QStringLiteral("Content"));
    if (content.isEmpty()) {
        m_fullName = modTableRow::readText(*recordset, QStringLiteral("FullName"));
        m_username = modTableRow::readText(*recordset, QStringLiteral("UserName"));
        decryptPassword(modTableRow::readText(*recordset, QStringLiteral("Password")));
        m_description = modTableRow::readText(*recordset, QStringLiteral("Description"));
        m_isBuiltIn = modTableRow::readBoolean(*recordset, QStringLiteral("IsBuiltIn"));
    } else {
        const QString text = modCompressedString::decompressBuffer(content);
        if (!text.isEmpty())
            readObject(text);
    }
    // Read after the content, since readObject sets m_id from the text, or to 1 when the key is
    // missing. The row's ID is the one that counts.
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    m_preferences.readObject(modTableRow::readText(*recordset, QStringLiteral("UserPreferences")));
    return true;
}

bool clsAdminAccUser::isStorable() const
{
    // An account that only a password opens needs one.
    return m_verificationMethod != vmPassword || hasPassword();
}

bool clsAdminAccUser::isDeletable() const
{
    const auto current = modApp::getCurrentUser();
    if (current && current->getUserID() > 0 && current->getUserID() == m_id)
        return false;
    auto dbi = modApp::getDBIAcc();
    if (!dbi)
        return false;
    // Works out rights from the stored groups, not from the object at hand, whose group list may
    // have been edited.
    const auto holdsSetup = [&](int userId) {
        clsAdminAccUser probe;
        const auto groups = dbi->getFunctionalGroupsForUserID(userId);
        probe.setFunctionalGroupList(groups.get());
        return probe.getRoles().getAllowCompanySetup();
    };
    // If only user 1 of users 1 and 2 holds the company setup right, 2 can be deleted and 1
    // cannot.
    if (!holdsSetup(m_id))
        return true;
    // The company stays set up by somebody.
    const auto users = dbi->getUsers();
    for (int i = 1; users && i <= users->getNumberOfItems(); ++i) {
        const auto other = users->getItemAs<clsAdminAccUser>(i);
        if (other && other->getUserID() != m_id && holdsSetup(other->getUserID()))
            return true;
    }
    return false;
}

namespace {
QList<int> groupIds(const clsArrayList& groups)
{
    QList<int> ids;
    for (int i = 1; i <= groups.getNumberOfItems(); ++i)
        if (const auto group = groups.getItemAs<clsAdminAccFunctionalGroup>(i))
            ids << group->getID();
    // Sorted so that two lists with the same groups compare equal in whatever order they were
    // filled.
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

// A current user with the company setup right may change any account. Others may change only their
// own, and only when needsSetupRight is false.
bool clsAdminAccUser::mayCurrentUserChange(bool needsSetupRight) const
{
    const auto current = modApp::getCurrentUser();
    if (!current || current->getUserID() <= 0)
        return false;
    if (current->getRoles().getAllowCompanySetup())
        return true;
    if (needsSetupRight || current->getUserID() != m_id)
        return false;
    auto dbi = modApp::getDBIAcc();
    const auto stored = dbi ? dbi->getUserFromID(m_id, true) : nullptr;
    // For one's own account, login name, built-in mark, verification method, external account,
    // LDAP settings and groups must match the stored ones. Full name, description, password and
    // preferences are not compared, so users can change these themselves. Without a stored copy
    // the change is refused.
    return stored && stored->m_username == m_username && stored->m_isBuiltIn == m_isBuiltIn
        && stored->m_verificationMethod == m_verificationMethod
        && stored->m_externalAccountName == m_externalAccountName && stored->m_overrideLdap == m_overrideLdap
        && stored->m_ldapSettings.toText() == m_ldapSettings.toText()
        && groupIds(stored->m_groups) == groupIds(m_groups);
}

bool clsAdminAccUser::AddToServer()
{
    auto dbi = modApp::getDBIAcc();
    // The checks run before anything is written, and memberships follow only once the user is
    // added. False can also mean that the user was added but the memberships were not.
    if (!dbi || !isStorable() || !mayCurrentUserChange(true) || !dbi->addUser(this))
        return false;
    return dbi->addMembershipsForUser(m_id, &m_groups);
}

bool clsAdminAccUser::UpdateOnServer()
{
    auto dbi = modApp::getDBIAcc();
    // Passing false lets users without the setup right save their own account within the limits of
    // mayCurrentUserChange.
    if (!dbi || !isStorable() || !mayCurrentUserChange(false) || !dbi->modifyUser(this))
        return false;
    return dbi->modifyMembershipsForUser(m_id, &m_groups);
}

bool clsAdminAccUser::DeleteFromServer()
{
    auto dbi = modApp::getDBIAcc();
    if (!dbi || !isDeletable() || !mayCurrentUserChange(true))
        return false;
    const bool deleted = dbi->deleteUser(m_id);
    dbi->deleteMembershipsForUserID(m_id);
    return deleted;
}

bool clsAdminAccUser::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIAcc();
    const auto stored = dbi ? dbi->getUserFromID(m_id, true) : nullptr;
    // When nothing is stored under m_id, edits in this object stay untouched.
    if (!stored)
        return false;
    assignObject(*stored);
    return true;
}

bool clsAdminAccUser::ExistsOnServer()
{
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->doesUserExist(m_id);
}
