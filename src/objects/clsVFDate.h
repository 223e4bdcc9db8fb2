#pragma once

#include "objects/infVariableField.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

// A date field: today's date, moved by days, months or years when asked, written with a
// character template and, when asked, in capitals.
class clsVFDate : public infVariableField
{
public:
    enum Formula : int { dfCurrent = 0, dfPlus = 1, dfMinus = 2 };

    void setDateFormat(int v) { m_dateFormat = v; }
    int getDateFormat() const { return m_dateFormat; }
    void setFormatString(const QString& v) { m_formatString = v; }
    QString getFormatString() const { return m_formatString; }
    void setCapitalizeWords(bool v) { m_capitalizeWords = v; }
    bool getCapitalizeWords() const { return m_capitalizeWords; }
    void setDateFormula(int v) { m_dateFormula = v; }
    int getDateFormula() const { return m_dateFormula; }
    void setAdjustment(int v) { m_adjustment = v; }
    int getAdjustment() const { return m_adjustment; }
    void setAdjustmentUnit(const QString& v) { m_adjustmentUnit = v; }
    QString getAdjustmentUnit() const { return m_adjustmentUnit; }

    // The text of a date (the field's formula applied); empty for a formula it does not know.
    QString generateDate(const QDateTime& date) const;

    int getFieldType() const override { return ftDate; }
    QString getFieldValue(clsDrawContext& context) override;

    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("VFDate"); }
    QString getClassName() const override { return QStringLiteral("clsVFDate"); }

private:
    // The last text worked out and what it was worked out from.
    struct Written {
        QDate day;
        QString format;
        bool capitals = false;
        int formula = dfCurrent;
        int adjustment = 0;
        QString unit;
        QLocale locale;
        QString text;
    };

    int m_dateFormat = 0;
    QString m_formatString = QStringLiteral("M/D/YY");
    bool m_capitalizeWords = false;
    int m_dateFormula = dfCurrent;
    int m_adjustment = 0;
    QString m_adjustmentUnit = QStringLiteral("d");
    mutable std::optional<Written> m_written;
};
