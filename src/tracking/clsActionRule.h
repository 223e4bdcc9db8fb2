#pragma once

#include "data/query/clsWDOFilter.h"
#include "tracking/clsActionHours.h"
#include "tracking/clsAdminLogChoiceLocation.h"
#include "base/infPersistentObject.h"

class clsWDORecordset;

// What evaluating a rule gave: it holds, it does not, or it could not be told.
enum ActionRuleOutcome : int { aroNotTrue = 0, aroTrue = 1, aroFailed = 2 };

// For which records (a condition), at which locations and on which days and hours an action
// applies. The rule knows nothing of allowing or denying: each caller decides what a rule that
// holds means. It owns its three parts; the getters hand out the rule's own objects.
class clsActionRule : public infPersistentObject
{
public:
    // Handed none, returns to the defaults.
    void assignObject(const clsActionRule* other);
    void setLocations(const clsAdminLogChoiceLocation* locations);
    clsAdminLogChoiceLocation& getLocations() { return m_locations; }
    void setHours(const clsActionHours* hours);
    clsActionHours& getHours() { return m_hours; }
    void setCondition(const clsWDOFilter* condition);
    clsWDOFilter& getCondition() { return m_condition; }

    // True when the record (positioned by the caller) meets the condition, the location is one of
    // the rule's and the present moment lies in its allowed hours.
    bool isTrue(clsWDORecordset* record, int locationId) { return evaluate(record, locationId, nullptr) == aroTrue; }
    // The same, telling a rule that does not hold from one that could not be evaluated (no record,
    // a condition the records cannot answer); failure receives why, and the failure is logged.
    // The location and hours are tested first, so a rule that cannot apply here queries nothing.
    ActionRuleOutcome evaluate(clsWDORecordset* record, int locationId, QString* failure);
    bool appliesAtLocation(int locationId) const;

    QString getFilterDisplayString() const;
    QString getLocationsDisplayString() const;
    QString getHoursDisplayString() const;

    QString getClassName() const override { return QStringLiteral("clsActionRule"); }
    QString getSaveTag() const override { return QStringLiteral("ActionRule"); }
    QString writeObject() const override;
    // The content of the own block; an empty text changes nothing.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    clsAdminLogChoiceLocation m_locations;
    clsActionHours m_hours;
    clsWDOFilter m_condition;
};
