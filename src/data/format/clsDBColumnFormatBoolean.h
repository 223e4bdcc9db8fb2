#pragma once

#include "base/infPersistentObject.h"

#include <QVariant>

// How a yes/no column shows its values; the numbers are stored in documents.
enum BooleanStyle : int { bsTrueFalse = 0, bsYesNo = 1 };

// Shows a yes/no value as "True"/"False" or "Yes"/"No"; any other style shows the stored text
// unchanged.
class clsDBColumnFormatBoolean : public infPersistentObject
{
public:
    bool assignObject(const clsDBColumnFormatBoolean* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void setBooleanStyle(int style) { m_booleanStyle = style; }
    int getBooleanStyle() const { return m_booleanStyle; }
    bool isSameAs(const clsDBColumnFormatBoolean* other) const;
    QString getFormattedData(const QVariant& value) const;
    QString getSaveTag() const override { return QStringLiteral("BooleanColumnFormat"); }
    QString getClassName() const override { return QStringLiteral("clsDBColumnFormatBoolean"); }

    // A number is true when not zero; text is true for "true", "yes" and their translations.
    static bool isTrueValue(const QVariant& value);

private:
    int m_booleanStyle = bsTrueFalse;
};
