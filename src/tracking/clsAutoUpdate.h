#pragma once

#include "data/query/clsWDOColumnValue.h"

#include <QString>
#include <QVariant>

// Where the parameter of an update rule comes from.
enum AutoUpdateParameterType : int { aptFixedValue = 1, aptDatabaseField = 3 };

// An automatic field-update rule: a formula (an AutoUpdateFormula) with its parameter, computing
// the new value of a field. A database-field parameter comes from a field of the current record;
// any other type uses the parameter value itself.
class clsAutoUpdate
{
public:
    void setFormula(int formula) { m_formula = formula; }
    int getFormula() const { return m_formula; }
    void setParameterType(int type) { m_parameterType = type; }
    int getParameterType() const { return m_parameterType; }
    void setParameterValue(const QString& value) { m_parameterValue = value; }
    QString getParameterValue() const { return m_parameterValue; }

    // The new value for a field holding currentValue, with no current record; an invalid
    // variant stands for no value.
    QVariant getUpdatedValue(const QVariant& currentValue) const;

private:
    int m_formula = ufNone;
    int m_parameterType = 0;
    QString m_parameterValue;
};
