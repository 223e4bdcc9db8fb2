#pragma once

#include "util/infPersistentObject.h"

#include <QStringList>

// Which cardholder groups a log or a permission covers: the current group, every group, or the
// groups of a list (their IDs kept as decimal texts). Stored as the block "AdminLogChoiceCardSource".
// The least the accounts and the log interface need; the event-log subsystem completes it.
class clsAdminLogChoiceCardSource : public infPersistentObject
{
public:
    enum CardSourceOption : int { csoCurrentGroup = 0, csoAllGroups = 1, csoChosenList = 2 };

    int getCardSourceOption() const { return m_option; }
    void setCardSourceOption(int option) { m_option = option; }
    QStringList getCardSourceList() const { return m_ids; }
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
