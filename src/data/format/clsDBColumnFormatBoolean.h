#pragma once

#include "util/infPersistentObject.h"

#include <QVariant>

// Shows a yes/no value as "True"/"False" (style 0) or "Yes"/"No" (style 1); any other style
// shows the stored text unchanged.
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
    int m_booleanStyle = 0;
};
