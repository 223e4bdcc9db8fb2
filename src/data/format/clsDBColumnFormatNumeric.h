#pragma once

#include "base/infPersistentObject.h"

#include <QVariant>

// Shows a number with a fixed count of decimal places, rounded half away from zero, in the
// user's regional form without digit grouping.
class clsDBColumnFormatNumeric : public infPersistentObject
{
public:
    bool assignObject(const clsDBColumnFormatNumeric* other);
    bool assignObject(const infPersistentObject& other) override;
    // Takes the content of the "NumericColumnFormat" block.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void setNumDecimalPlaces(int places) { m_numDecimalPlaces = places; }
    int getNumDecimalPlaces() const { return m_numDecimalPlaces; }
    QString getSaveTag() const override { return QStringLiteral("NumericColumnFormat"); }
    QString getClassName() const override { return QStringLiteral("clsDBColumnFormatNumeric"); }
    bool isSameAs(const clsDBColumnFormatNumeric* other) const;
    // A number value is taken as it is; text is read by the user's regional settings.
    // Empty text when the value is no number.
    QString getFormattedData(const QVariant& value) const;
    QString getSampleData() const;

    // The value rounded half away from zero to the places, in the C locale ("-1234.57").
    static QString roundedText(double value, int places);

private:
    int m_numDecimalPlaces = 0;
};
