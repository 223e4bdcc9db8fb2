#include "admin/clsAdminAccRoles.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminAccRoles);

namespace {
// The keys in the order of the block; the seventh keeps its stored spelling.
const char* const kKeys[clsAdminAccRoles::roleCount] = {
    "AllowAdd", "AllowModify", "AllowDelete", "AllowDesign", "AllowPrint", "AllowViewAllLogs",
    "AllowDefineLogDefintions", "AllowAttendanceModification", "AllowCompanySetup", "AllowConfigureLocalSettings"};
} // namespace

void clsAdminAccRoles::combineRoles(const clsAdminAccRoles& other)
{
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
    for (int i = 0; i < roleCount; ++i)
        m_flags[i] = s.readBoolean(text, QLatin1String(kKeys[i]), true);
    return true;
}

bool clsAdminAccRoles::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminAccRoles*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}
