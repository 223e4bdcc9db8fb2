#pragma once

#include "util/infPersistentObject.h"

#include <QString>
#include <QVariant>

class clsWDOLiterals;
class clsWDOBoundValues;

// One operand of a filter criterion: a column, a literal text, number or boolean, or a date or
// system formula worked out when the filter is used.
class clsWDOColumnValue : public infPersistentObject
{
public:
    enum ValueType { vtNone = 0, vtText = 1, vtColumn = 2, vtDateTime = 3, vtSystem = 4, vtNumeric = 5, vtBoolean = 6 };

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

    // The value of a date formula (21 today, 22 now, 11/12/19/13/20/23/24 with a parameter).
    static QVariant getFormulaValue(int formula, const QString& parameter);
    // The value of a system formula: 15 the workstation's current location, 16 the current user.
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
