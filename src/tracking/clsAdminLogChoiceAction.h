/*
 * Holds which actions and which result a log or chart is limited to, and turns that choice into an
 * SQL condition with bound values. The setters store what they are given without checks; the
 * choice is interpreted when the condition is built.
 */
#pragma once

#include "company/clsAdminSQL.h"
#include "base/infPersistentObject.h"

#include <QStringList>

// The actions and results a log or chart covers.
class clsAdminLogChoiceAction : public infPersistentObject
{
public:
    enum ActionChoice : int { acAllActions = 0, acChosenList = 1 };
    // Success and failure are bound as these very numbers against ResultID, so they must agree
    // with the stored rows.
    enum ActionResult : int { arAnyResult = 0, arSuccess = 1, arFailed = 2 };

    int getActionChoice() const { return m_choice; }
    void setActionChoice(int choice) { m_choice = choice; }
    const QStringList& getActionList() const { return m_ids; }
    void setActionList(const QStringList& ids) { m_ids = ids; }
    int getActionResult() const { return m_result; }
    void setActionResult(int result) { m_result = result; }

    // The condition on logPerson.ActionID and ResultID; empty when every action and result counts.
    AdminStatement getSQLString() const;

    void assignObject(const clsAdminLogChoiceAction& other) { *this = other; }
    QString getClassName() const override { return QStringLiteral("clsAdminLogChoiceAction"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceAction"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_choice = acAllActions;
    // Used in the condition only with acChosenList; otherwise the list is kept but has no effect.
    QStringList m_ids;
    int m_result = arAnyResult;
};
