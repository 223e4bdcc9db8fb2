#pragma once

#include <QString>
#include <QVariant>

// An automatic field-update rule: a formula (0 to 25) with its parameter, computing the new
// value of a field. Parameter type 3 takes the parameter from a field of the current record;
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
    int m_formula = 0;
    int m_parameterType = 0;
    QString m_parameterValue;
};
