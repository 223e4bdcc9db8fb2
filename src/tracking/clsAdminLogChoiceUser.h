#pragma once

#include "company/clsAdminSQL.h"
#include "base/infPersistentObject.h"

#include <QStringList>

// The operators a log covers: the logged-in user, every user, or the users of a list.
class clsAdminLogChoiceUser : public infPersistentObject
{
public:
    enum UserOption : int { uoCurrentUser = 0, uoAllUsers = 1, uoChosenList = 2 };

    int getUserOption() const { return m_option; }
    void setUserOption(int option) { m_option = option; }
    const QStringList& getUserList() const { return m_ids; }
    void setUserList(const QStringList& ids) { m_ids = ids; }

    // The condition on logPerson.UserID. A chosen list that is empty selects no row.
    AdminStatement getSQLString(int currentUserId) const;

    void assignObject(const clsAdminLogChoiceUser& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceUser"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceUser"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_option = uoAllUsers;
    QStringList m_ids;
};
