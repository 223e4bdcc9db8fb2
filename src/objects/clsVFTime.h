/*
 * Declares a field whose text comes from a moment, a formula that may shift it and a character
 * template. The setters only store their values, so they can be called in any order before the
 * text is asked for.
 */
#pragma once

#include "objects/infVariableField.h"

#include <QDateTime>

// A time field: the current time, moved by seconds, minutes or hours when asked, written with
// the date field's character templates. Moving past midnight moves the date too.
class clsVFTime : public infVariableField
{
public:
    enum Formula : int { tfCurrent = 0, tfPlus = 1, tfMinus = 2 };

    void setTimeFormat(int v) { m_timeFormat = v; }
    int getTimeFormat() const { return m_timeFormat; }
    void setFormatString(const QString& v) { m_formatString = v; }
    QString getFormatString() const { return m_formatString; }
    // Kept as a plain int and not checked here; generateTime answers an unknown code with empty
    // text.
    void setTimeFormula(int v) { m_timeFormula = v; }
    int getTimeFormula() const { return m_timeFormula; }
    // The formula gives the direction, so a negative amount with tfPlus moves back in time.
    void setAdjustment(int v) { m_adjustment = v; }
    int getAdjustment() const { return m_adjustment; }
    void setAdjustmentUnit(const QString& v) { m_adjustmentUnit = v; }
    QString getAdjustmentUnit() const { return m_adjustmentUnit; }

    QString generateTime(const QDateTime& time) const;

    int getFieldType() const override { return ftTime; }
    QString getFieldValue(clsDrawContext& context) override;

    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("VFTime"); }
    QString getClassName() const override { return QStringLiteral("clsVFTime"); }

private:
    // Saved and restored with the field, but generateTime works from m_formatString and does not
    // read this.
    int m_timeFormat = 0;
    QString m_formatString = QStringLiteral("HH:MM:SS AMPM");
    int m_timeFormula = tfCurrent;
    int m_adjustment = 0;
    QString m_adjustmentUnit = QStringLiteral("s");
};
