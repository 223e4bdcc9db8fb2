/*
 * Holds a formula with its parameter and computes a field's new value from them, either from a
 * fixed text or from a column of the current record. The calculation itself is left to
 * modWDOUpdateFormula. Reading also accepts earlier text forms and converts them, so the other
 * methods see just the current form.
 */
#include "tracking/clsAutoUpdate.h"

#include "base/modClasses.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/modWDOUpdateFormula.h"
#include "platform/TaggedTextSerializer.h"

#include <QLocale>

RALLYON_REGISTER_CLASS(clsAutoUpdate);

void clsAutoUpdate::assignObject(const clsAutoUpdate* other)
{
    // No source, or the object itself, leaves everything as it is.
    if (!other || other == this)
        return;
    m_formula = other->m_formula;
    m_parameterType = other->m_parameterType;
    m_parameterValue = other->m_parameterValue;
    m_rule.assignObject(&other->m_rule);
}

bool clsAutoUpdate::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAutoUpdate*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsAutoUpdate::isSameAs(const clsAutoUpdate* other) const
{
    return other && other->m_formula == m_formula && other->m_parameterType == m_parameterType
        && other->m_parameterValue == m_parameterValue;
}

QString clsAutoUpdate::parameterText(clsWDORecordset* recordset) const
{
    // Every type except aptDatabaseField gives the stored text as it stands; for aptDatabaseField
    // that text is the name of the column to read.
    if (m_parameterType != aptDatabaseField)
        return m_parameterValue;
    if (!recordset)
        return {};
    const QVariant value = recordset->getFieldValue(m_parameterValue);
    return value.canConvert<QString>() ? value.toString() : QString();
}

QVariant clsAutoUpdate::getUpdatedValue(clsWDORecordset* recordset, const QVariant& currentValue) const
{
    // The parameter is passed as a callback, so the recordset is read only if the formula asks for
    // it.
    return modWDOUpdateFormula::getUpdatedValue(m_formula, [&] { return parameterText(recordset); }, currentValue);
}

QString clsAutoUpdate::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("Formula"), m_formula)
                                          + s.writeValue(QStringLiteral("ParameterType"), m_parameterType)
                                          + s.writeString(QStringLiteral("ParameterValue"), m_parameterValue)
                                          + s.writeBlock(QStringLiteral("Rule"), m_rule.writeObject()));
}

bool clsAutoUpdate::readObject(const QString& text)
{
    // An empty text counts as read and changes nothing.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The rule's own keys may carry the same names: read this object's keys without it.
    QString own = text;
    const QString rule = s.takeBlock(own, QStringLiteral("Rule"));
    // A bare condition is looked for only when there is no rule block, so the newer form wins.
    const QString condition = rule.isEmpty() ? s.takeBlock(own, QStringLiteral("Condition")) : QString();
    m_formula = s.readInt(own, QStringLiteral("Formula"), m_formula);
    // With the type present, both keys are read and an absent value keeps the current one. A lone
    // "Parameter" is taken as a fixed value. With neither key, type and value stay as they were.
    if (s.hasTag(own, QStringLiteral("ParameterType"))) {
        m_parameterType = s.readInt(own, QStringLiteral("ParameterType"), m_parameterType);
        m_parameterValue = s.readString(own, QStringLiteral("ParameterValue"), m_parameterValue);
    } else if (s.hasTag(own, QStringLiteral("Parameter"))) {
        m_parameterType = aptFixedValue;
        m_parameterValue = s.readString(own, QStringLiteral("Parameter"));
    }
    if (!rule.isEmpty()) {
        m_rule.readObject(s.readBlock(s.readBlock(rule, QStringLiteral("Rule")), m_rule.getSaveTag()));
    } else if (!condition.isEmpty()) {
        // The older form has only a condition, so the whole rule goes back to its defaults first;
        // otherwise other settings of the previous rule would survive the read.
        const clsActionRule fresh;
        m_rule.assignObject(&fresh);
        const QString inner = s.readBlock(condition, QStringLiteral("Condition"));
        const QString filterTag = m_rule.getCondition().getSaveTag();
        m_rule.getCondition().readObject(s.hasTag(inner, filterTag) ? s.readBlock(inner, filterTag) : inner);
    }
    // Older rules stored a subtraction as an addition of a negative number.
    double number = 0;
    // A parameter that isn't a number, or isn't negative, leaves the formula alone.
    if (modWDOUpdateFormula::readNumber(m_parameterValue, number) && number < 0) {
        static const QList<QPair<int, int>> signedPairs{{ufIncrementNumber, ufDecrementNumber},
                                                        {ufCurrentDatePlusDays, ufCurrentDateMinusDays},
                                                        {ufCurrentDateTimePlusHours, ufCurrentDateTimeMinusHours},
                                                        {ufCurrentDateTimePlusMinutes, ufCurrentDateTimeMinusMinutes}};
        for (const auto& [adding, subtracting] : signedPairs)
            if (m_formula == adding) {
                m_formula = subtracting;
                // ufIncrementNumber with "-2.5" becomes ufDecrementNumber with "2.5". The C locale
                // keeps the decimal point whatever the regional settings, and 15 significant
                // digits keep binary rounding noise out of the text.
                m_parameterValue = QLocale::c().toString(-number, 'g', 15);
                break;
            }
    }
    return true;
}
