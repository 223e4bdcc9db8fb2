#pragma once

#include "data/query/clsWDOColumnValue.h"
#include "tracking/clsActionRule.h"
#include "base/infPersistentObject.h"

#include <QString>
#include <QVariant>

class clsWDORecordset;

// Where the parameter of an update rule comes from.
enum AutoUpdateParameterType : int { aptNone = 0, aptFixedValue = 1, aptDatabaseField = 3 };

// An automatic field-update rule: a formula (an AutoUpdateFormula) with its parameter, computing
// the new value of a field, and the action rule that must hold for the record before the change
// is made. The field itself is the name of the list entry that holds the rule.
class clsAutoUpdate : public infPersistentObject
{
public:
    void assignObject(const clsAutoUpdate* other);
    void setFormula(int formula) { m_formula = formula; }
    int getFormula() const { return m_formula; }
    void setParameterType(int type) { m_parameterType = type; }
    int getParameterType() const { return m_parameterType; }
    void setParameterValue(const QString& value) { m_parameterValue = value; }
    QString getParameterValue() const { return m_parameterValue; }
    // Copies the rule in; none copies a new default rule.
    void setRule(const clsActionRule* rule) { m_rule.assignObject(rule); }
    // The held rule itself.
    clsActionRule& getRule() { return m_rule; }
    // Formula, parameter type and parameter value equal (the rule is not compared).
    bool isSameAs(const clsAutoUpdate* other) const;

    // The new value for a field holding currentValue. A database-field parameter is read from the
    // current record of the recordset (none: empty). No value (an invalid variant) for formula 0
    // and unknown codes, Null for the removing formulas. Dates and times come typed (QDate for the
    // day formulas, QDateTime for the others), so no regional text reaches a date column.
    QVariant getUpdatedValue(clsWDORecordset* recordset, const QVariant& currentValue) const;
    QVariant getUpdatedValue(const QVariant& currentValue) const { return getUpdatedValue(nullptr, currentValue); }

    QString getClassName() const override { return QStringLiteral("clsAutoUpdate"); }
    QString getSaveTag() const override { return QStringLiteral("AutoUpdate"); }
    QString writeObject() const override;
    // Reads older texts too ("Parameter" without a type, a bare "Condition"), and turns an adding
    // formula with a negative parameter into the matching subtracting one.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString parameterText(clsWDORecordset* recordset) const;

    int m_formula = ufNone;
    int m_parameterType = aptNone;
    QString m_parameterValue;
    clsActionRule m_rule;
};
