/*
 * Declares a membership that holds its user and group as shared objects, from which getUserID and
 * getFunctionalGroupID take their values. Whoever sets a user or group shares it with the
 * membership, so a later change of its ID shows here at once.
 */
#pragma once

#include "company/infTable.h"
#include "base/infPersistentObject.h"

#include <memory>

class clsAdminAccUser;
class clsAdminAccFunctionalGroup;

// One user's membership in one functional group: a row of accFunctionalGroupMembership.
class clsAdminAccMembership : public infPersistentObject, public infTable
{
public:
    clsAdminAccMembership();

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    std::shared_ptr<clsAdminAccUser> getUser() const { return m_user; }
    // None is accepted: getUserID then gives 0, and loadFromRS refuses to load because it has no
    // object to fill.
    void setUser(const std::shared_ptr<clsAdminAccUser>& user) { m_user = user; }
    std::shared_ptr<clsAdminAccFunctionalGroup> getFunctionalGroup() const { return m_group; }
    void setFunctionalGroup(const std::shared_ptr<clsAdminAccFunctionalGroup>& group) { m_group = group; }
    int getUserID() const;
    int getFunctionalGroupID() const;

    QString getClassName() const override { return QStringLiteral("clsAdminAccMembership"); }
    QString getSaveTag() const override { return QStringLiteral("Membership"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

private:
    int m_id = 0;
    // Filled with an empty user by the constructor, as m_group is with a new group.
    std::shared_ptr<clsAdminAccUser> m_user;
    std::shared_ptr<clsAdminAccFunctionalGroup> m_group;
};
