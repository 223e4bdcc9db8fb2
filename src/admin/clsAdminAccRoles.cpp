/*
 * Stores the role flags as tagged text, merges them and lists them for display. The key table, the
 * caption table and the flag array share the index given by the Role enum, so a new role needs its
 * entry at the same place in each.
 */
#include "admin/clsAdminAccRoles.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"

RALLYON_REGISTER_CLASS(clsAdminAccRoles);

namespace {
// The keys in the order of the block; the seventh keeps its stored spelling.
const char* const kKeys[clsAdminAccRoles::roleCount] = {
    "AllowAdd", "AllowModify", "AllowDelete", "AllowDesign", "AllowPrint", "AllowViewAllLogs",
    "AllowDefineLogDefintions", "AllowAttendanceModification", "AllowCompanySetup", "AllowConfigureLocalSettings"};
// Source texts for translation, in the order of kKeys; getSummary translates them when it is
// called.
const char* const kCaptions[clsAdminAccRoles::roleCount] = {
    "add records", "modify records", "delete records", "design", "print", "view reports", "manage logs",
    "manage time and attendance data", "setup company", "configure local settings"};
} // namespace

bool clsAdminAccRoles::isAnyAllowed() const
{
    for (bool flag : m_flags)
        if (flag)
            return true;
    return false;
}

QString clsAdminAccRoles::getSummary() const
{
    QStringList captions;
    for (int i = 0; i < roleCount; ++i)
        if (m_flags[i])
            captions << modL10::translate(QLatin1String(kCaptions[i]));
    return captions.join(QStringLiteral(", "));
}

void clsAdminAccRoles::combineRoles(const clsAdminAccRoles& other)
{
    // Rights only add up: a role allowed on either side stays allowed, so the order of merging
    // does not matter.
    for (int i = 0; i < roleCount; ++i)
        m_flags[i] = m_flags[i] || other.m_flags[i];
}

QString clsAdminAccRoles::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString content;
    for (int i = 0; i < roleCount; ++i)
        content += s.writeBoolean(QLatin1String(kKeys[i]), m_flags[i]);
    return s.writeBlock(getSaveTag(), content);
}

bool clsAdminAccRoles::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    bool anyKey = false;
    for (int i = 0; i < roleCount; ++i) {
        bool fallback = false;
        // View-all-logs has a lower index, so its flag already holds the value just read. A block
        // with AllowViewAllLogs true and neither of these two keys allows all three.
        if (i == roleDefineLogDefinitions || i == roleAttendanceModification)
            fallback = m_flags[roleViewAllLogs];
        const QString key = QLatin1String(kKeys[i]);
        // One known key is enough to count as roles. An empty text gives false and leaves every
        // flag denied.
        anyKey = anyKey || s.hasTag(text, key);
        m_flags[i] = s.readBoolean(text, key, fallback);
    }
    return anyKey;
}

bool clsAdminAccRoles::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminAccRoles*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}
