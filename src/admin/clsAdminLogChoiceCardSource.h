#pragma once

#include "company/clsAdminSQL.h"
#include "base/infPersistentObject.h"

#include <QList>
#include <QStringList>

#include <memory>

// Which cardholder groups a log or a permission covers: the current group, every group, or the
// groups of a list (their IDs kept as decimal texts). Stored as the block "AdminLogChoiceCardSource".
// Also the general set of groups of users, functional groups, workstation profiles and tasks.
class clsAdminLogChoiceCardSource : public infPersistentObject
{
public:
    enum CardSourceOption : int { csoCurrentGroup = 0, csoAllGroups = 1, csoChosenList = 2 };

    int getCardSourceOption() const { return m_option; }
    void setCardSourceOption(int option) { m_option = option; }
    QStringList getCardSourceList() const { return m_ids; }
    void setCardSourceList(const QStringList& ids) { m_ids = ids; }
    bool getAllowOverride() const { return m_allowOverride; }
    void setAllowOverride(bool allow) { m_allowOverride = allow; }
    // The listed groups that the logged-in user may use; none when the list is empty.
    std::shared_ptr<QStringList> getCardSourceListForUser() const;
    void removeCardSourceFromSelection(int cardSourceId);
    // Drops listed IDs of groups that no longer exist (not for "all groups"). The condition of the
    // choice in a log query is modAdminQueriesLog::getCardSourceChoiceCondition.
    void synchronizeSelection(const QList<int>& existingGroupIds);
    int getNumberOfSelectedCardSources() const { return int(m_ids.size()); }
    // Adds a group ID above 0 that the list does not hold yet.
    void addCardSourceToSelection(int cardSourceId);
    bool isCardSourceSelected(int cardSourceId) const { return m_ids.contains(QString::number(cardSourceId)); }

    void assignObject(const clsAdminLogChoiceCardSource& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceCardSource"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceCardSource"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_option = csoAllGroups;
    QStringList m_ids;
    bool m_allowOverride = false;
};
