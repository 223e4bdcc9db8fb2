/*
 * Links a user to a functional group and stores the link as two IDs. The IDs have no fields of
 * their own here: they are read from and written into the held user and group objects, so only
 * m_id belongs to the membership itself. Saving and loading carry these IDs, not the names or
 * roles behind them.
 */
#include "admin/clsAdminAccMembership.h"

#include "admin/clsAdminAccFunctionalGroup.h"
#include "admin/clsAdminAccUser.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAdminAccMembership);

clsAdminAccMembership::clsAdminAccMembership()
    : m_user(std::make_shared<clsAdminAccUser>()),
      m_group(std::make_shared<clsAdminAccFunctionalGroup>())
{
}

// 0 stands for no user, as it does for no group below.
int clsAdminAccMembership::getUserID() const { return m_user ? m_user->getUserID() : 0; }

int clsAdminAccMembership::getFunctionalGroupID() const { return m_group ? m_group->getID() : 0; }

QString clsAdminAccMembership::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ID"), m_id)
                                          + s.writeValue(QStringLiteral("UserID"), getUserID())
                                          + s.writeValue(QStringLiteral("FunctionalGroupID"), getFunctionalGroupID()));
}

bool clsAdminAccMembership::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_id = s.readInt(text, QStringLiteral("ID"), m_id);
    // Only the ID of the held user changes; its other fields stay as they were, and a missing key
    // keeps the current ID.
    if (m_user)
        m_user->setUserID(s.readInt(text, QStringLiteral("UserID"), getUserID()));
    if (m_group)
        m_group->setID(s.readInt(text, QStringLiteral("FunctionalGroupID"), getFunctionalGroupID()));
    return true;
}

bool clsAdminAccMembership::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAdminAccMembership*>(&other);
    if (!o)
        return false;
    m_id = o->m_id;
    // The pointers are shared, not the objects copied: loading a row into one membership
    // afterwards changes the IDs seen through the other too.
    m_user = o->m_user;
    m_group = o->m_group;
    return true;
}

WDOColumnValuePairs clsAdminAccMembership::getColumnValuePairs()
{
    // The row's own ID is left out of the values to write.
    return {{QStringLiteral("FunctionalGroupID"), getFunctionalGroupID()}, {QStringLiteral("UserID"), getUserID()}};
}

bool clsAdminAccMembership::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!m_user || !m_group || !modTableRow::isOnRow(recordset))
        return false;
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    m_user->setUserID(modTableRow::readInt(*recordset, QStringLiteral("UserID")));
    m_group->setID(modTableRow::readInt(*recordset, QStringLiteral("FunctionalGroupID")));
    return true;
}
