#pragma once

#include "base/infPersistentObject.h"

#include <QString>
#include <QVariant>

class clsWDOLiterals;
class clsWDOBoundValues;

// What an operand holds; the numbers are stored in filters.
enum ValueType : int { vtNone = 0, vtText = 1, vtColumn = 2, vtDateTime = 3, vtSystem = 4, vtNumeric = 5, vtBoolean = 6 };

// The automatic field-update formulas. A date operand holds one of the date formulas, a system
// operand the location or the operator; the numbers are stored in documents and settings.
enum AutoUpdateFormula : int {
    ufNone = 0,
    ufRemoveImage = 1,
    ufSetTrue = 2,
    ufSetFalse = 3,
    ufReplaceText = 4,
    ufAppendText = 5,
    ufRemoveText = 6,
    ufReplaceNumber = 7,
    ufIncrementNumber = 8,
    ufRemoveNumber = 9,
    ufSetDateTime = 10,
    ufCurrentDateSetTime = 11,
    ufCurrentDatePlusDays = 12,
    ufCurrentDateTimePlusHours = 13,
    ufSpecificValue = 14,
    ufCurrentLocation = 15,
    ufCurrentOperator = 16,
    ufRemoveDateTime = 17,
    ufDecrementNumber = 18,
    ufCurrentDateMinusDays = 19,
    ufCurrentDateTimeMinusHours = 20,
    ufCurrentDate = 21,
    ufCurrentDateTime = 22,
    ufCurrentDateTimePlusMinutes = 23,
    ufCurrentDateTimeMinusMinutes = 24,
    ufUniqueNumber = 25,
};

// One operand of a filter criterion: a column, a literal text, number or boolean, or a date or
// system formula worked out when the filter is used.
class clsWDOColumnValue : public infPersistentObject
{
public:
    using enum ValueType;

    void setValueType(int code) { m_valueType = code; }
    int getValueType() const { return m_valueType; }
    void setValue(const QString& text) { m_value = text; }
    QString getValue() const { return m_value; }
    void setAdjustment(const QString& text) { m_adjustment = text; }
    QString getAdjustment() const { return m_adjustment; }

    void assignObject(const clsWDOColumnValue* other);
    bool isSameAs(const clsWDOColumnValue* other) const;
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);

    // The operand as SQL text. Without binds it is the shown and stored form with the values
    // written as literals; with binds every value becomes a "?" placeholder and is collected,
    // and valueOk turns false when a value cannot be read as the type its compare method needs.
    QString getSQLString(const clsWDOLiterals* literals, int compareMethod, clsWDOBoundValues* binds = nullptr,
                         bool* valueOk = nullptr) const;

    // The value of a date formula (today, now, or one of the formulas with a parameter).
    static QVariant getFormulaValue(int formula, const QString& parameter);
    // The value of a system formula: the workstation's current location or the current user.
    static QString getSystemValue(int formula);

    QString getClassName() const override { return QStringLiteral("clsWDOColumnValue"); }
    QString getSaveTag() const override { return QStringLiteral("ColumnValue"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString boundLiteral(const clsWDOLiterals* literals, int compareMethod, clsWDOBoundValues* binds,
                         bool& ok) const;

    int m_valueType = vtText;
    QString m_value;
    QString m_adjustment;
};
