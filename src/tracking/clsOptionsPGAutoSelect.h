#pragma once

#include "data/query/clsWDOFilterCriteria.h"
#include "base/infPersistentObject.h"

// A card source's rule for claiming scanned identifiers by their text ("every ID that starts with
// V is a visitor"). The compare methods are the filter compare codes; the compare value is taken
// literally and compared without regard to letter case.
class clsOptionsPGAutoSelect : public infPersistentObject
{
public:
    void setAutoSelect(bool on) { m_autoSelect = on; }
    bool getAutoSelect() const { return m_autoSelect; }
    void setCompareMethod(int method) { m_compareMethod = method; }
    int getCompareMethod() const { return m_compareMethod; }
    void setCompareValue(const QString& value) { m_compareValue = value; }
    QString getCompareValue() const { return m_compareValue; }

    // Handed no rule, leaves everything as it is.
    void assignObject(const clsOptionsPGAutoSelect* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("OptionsPGAutoSelect"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsPGAutoSelect"); }
    bool isSameAs(const clsOptionsPGAutoSelect& other) const;

    // Whether the rule is on and accepts the identifier.
    bool meetsAutoSelection(const QString& identifier) const;

private:
    bool m_autoSelect = false;
    int m_compareMethod = cmContains;
    QString m_compareValue;
};
