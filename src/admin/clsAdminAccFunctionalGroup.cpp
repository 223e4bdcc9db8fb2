/*
 * Turns a functional group into tagged text and table columns and back, and passes its server
 * calls on to the object modApp::getDBIAcc gives. Writing nests the blocks of roles and
 * permissions inside the group's own block, and getColumnValuePairs compresses the whole into the
 * Content column beside the plain name. Loading runs the other way through readObject. Roles that
 * cannot be read end up denied and reported, except for a group known as built-in.
 */
#include "admin/clsAdminAccFunctionalGroup.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "admin/clsAdminDBIAcc.h"
#include "base/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"

RALLYON_REGISTER_CLASS(clsAdminAccFunctionalGroup);

QString clsAdminAccFunctionalGroup::getName() const { return m_isBuiltIn ? modL10::translate(m_name) : m_name; }

QString clsAdminAccFunctionalGroup::getDescription() const
{
    return m_isBuiltIn && !m_description.isEmpty() ? modL10::translate(m_description) : m_description;
}

void clsAdminAccFunctionalGroup::setRoles(const clsAdminAccRoles* roles)
{
    if (roles)
        m_roles.assignObject(*roles);
    else
        m_roles.denyAll();
}

// None puts back the choice a new group starts with; it does not deny, unlike setRoles.
void clsAdminAccFunctionalGroup::setCardSourcePermissions(const clsAdminLogChoiceCardSource* permissions)
{
    m_permissions.assignObject(permissions ? *permissions : clsAdminLogChoiceCardSource());
}

void clsAdminAccFunctionalGroup::assignObject(const clsAdminAccFunctionalGroup* other)
{
    if (!other || other == this)
        return;
    // The ID is copied too, so a later update or delete on the copy addresses the same row.
    m_id = other->m_id;
    m_name = other->getName();
    m_description = other->getDescription();
    m_isBuiltIn = other->m_isBuiltIn;
    setRoles(&other->m_roles);
    setCardSourcePermissions(&other->m_permissions);
}

bool clsAdminAccFunctionalGroup::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminAccFunctionalGroup*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsAdminAccFunctionalGroup::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("GroupID"), m_id)
                                          + s.writeString(QStringLiteral("GroupName"), m_name)
                                          + s.writeString(QStringLiteral("Description"), getDescription())
                                          + s.writeBoolean(QStringLiteral("IsBuiltIn"), m_isBuiltIn)
                                          + m_roles.writeObject() + m_permissions.writeObject());
}

bool clsAdminAccFunctionalGroup::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_id = s.readInt(text, QStringLiteral("GroupID"), m_id);
    m_name = s.readString(text, QStringLiteral("GroupName"));
    m_description = s.readString(text, QStringLiteral("Description"));
    // Missing means not built-in, so a text without this key gets no automatic rights from the
    // check below.
    m_isBuiltIn = s.readBoolean(text, QStringLiteral("IsBuiltIn"), false);
    // The result is false when the block holds none of the role keys. It tells unreadable roles
    // from roles that are all stored as denied, which the flags alone cannot do.
    const bool rolesRead = m_roles.readObject(s.readBlock(text, m_roles.getSaveTag()));
    m_permissions.readObject(s.readBlock(text, m_permissions.getSaveTag()));
    // The built-in administrators keep every right, whatever was stored for them.
    if (m_isBuiltIn)
        m_roles.allowAll();
    else if (!rolesRead)
        reportUnreadableRoles(QStringLiteral("clsAdminAccFunctionalGroup.readObject"));
    return true;
}

WDOColumnValuePairs clsAdminAccFunctionalGroup::getColumnValuePairs()
{
    return {{QStringLiteral("Name"), m_name},
            {QStringLiteral("Content"), modCompressedString::writeObjectToCompressedBuffer(*this)}};
}

bool clsAdminAccFunctionalGroup::loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    // Read ahead of the content because reportUnreadableRoles puts m_name into its message.
    m_name = modTableRow::readText(*recordset, QStringLiteral("Name"));
    // Without the binary columns only the ID and name change. Roles, permissions and description
    // keep what the object held before, so they say nothing about the row.
    if (readBinaryColumns) {
        const QString text = modCompressedString::decompressBuffer(modTableRow::readBytes(*recordset, QStringLiteral("Content")));
        if (text.isEmpty()) {
            // A group whose content is lost grants nothing rather than everything.
            if (!m_isBuiltIn)
                reportUnreadableRoles(QStringLiteral("clsAdminAccFunctionalGroup.infTable_loadFromRS"));
        } else {
            readObject(text);
        }
    }
    // readObject may just have replaced both with the values kept inside the content, and the
    // row's columns win: a row with ID 7 whose content says GroupID 3 ends as 7.
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    m_name = modTableRow::readText(*recordset, QStringLiteral("Name"));
    return true;
}

void clsAdminAccFunctionalGroup::reportUnreadableRoles(const QString& procedureName)
{
    // A new group starts with every role allowed and would keep them when its content turns out
    // empty.
    m_roles.denyAll();
    modCLShare::reportError(procedureName, kErrUnreadableRoles,
                            QStringLiteral("The roles of the functional group \"%1\" cannot be read; it grants nothing.").arg(m_name));
}

bool clsAdminAccFunctionalGroup::AddToServer()
{
    // Without this object the call gives false; the other server methods below do the same.
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->addFunctionalGroup(this);
}

bool clsAdminAccFunctionalGroup::UpdateOnServer()
{
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->modifyFunctionalGroup(this);
}

bool clsAdminAccFunctionalGroup::DeleteFromServer()
{
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->deleteFunctionalGroup(m_id);
}

bool clsAdminAccFunctionalGroup::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIAcc();
    // Looks up by m_id, so the ID must be set first. When nothing is found the object keeps its
    // values.
    const auto stored = dbi ? dbi->getFunctionalGroupFromID(m_id) : nullptr;
    if (!stored)
        return false;
    assignObject(stored.get());
    return true;
}

bool clsAdminAccFunctionalGroup::ExistsOnServer()
{
    auto dbi = modApp::getDBIAcc();
    return dbi && dbi->doesFunctionalGroupExist(m_id);
}
