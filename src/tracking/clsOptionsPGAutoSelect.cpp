/*
 * Decides whether a scanned identifier belongs to a card source by comparing its text with a
 * stored value, and keeps that rule as tagged text. The compare method is a plain number that can
 * come from a setter or from stored text, so it is not checked until meetsAutoSelection chooses
 * the comparison.
 */
#include "tracking/clsOptionsPGAutoSelect.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsOptionsPGAutoSelect);

void clsOptionsPGAutoSelect::assignObject(const clsOptionsPGAutoSelect* other)
{
    if (!other)
        return;
    setAutoSelect(other->getAutoSelect());
    setCompareMethod(other->getCompareMethod());
    setCompareValue(other->getCompareValue());
}

bool clsOptionsPGAutoSelect::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsOptionsPGAutoSelect*>(&other);
    if (!typed)
        return false;
    assignObject(typed);
    return true;
}

bool clsOptionsPGAutoSelect::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    setAutoSelect(s.readBoolean(text, QStringLiteral("AutoSelect"), false));
    // A missing method keeps the current one, while a missing switch or value falls back to off or
    // empty.
    setCompareMethod(s.readInt(text, QStringLiteral("CompareMethod"), m_compareMethod));
    setCompareValue(s.readString(text, QStringLiteral("CompareValue"), QString()));
    return true;
}

QString clsOptionsPGAutoSelect::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("AutoSelect"), m_autoSelect)
                                          + s.writeValue(QStringLiteral("CompareMethod"), m_compareMethod)
                                          + s.writeString(QStringLiteral("CompareValue"), m_compareValue));
}

// Compares the value exactly, so rules with "V" and "v" count as different although they accept
// the same identifiers.
bool clsOptionsPGAutoSelect::isSameAs(const clsOptionsPGAutoSelect& other) const
{
    return m_autoSelect == other.m_autoSelect && m_compareMethod == other.m_compareMethod
        && m_compareValue == other.m_compareValue;
}

bool clsOptionsPGAutoSelect::meetsAutoSelection(const QString& identifier) const
{
    // Blank values must stop here: every string starts with, contains and ends with an empty one,
    // so an empty value would claim all identifiers. Trimming serves this test alone; spaces
    // around a non-blank value still take part in the comparison.
    if (!m_autoSelect || m_compareValue.trimmed().isEmpty() || identifier.trimmed().isEmpty())
        return false;
    // The value is compared as typed: a '*' or '#' in it is a character of the identifier, not a
    // wildcard, as in the filter criteria the same codes come from.
    const QString id = identifier.toLower();
    // With value "V" and identifier "v1001", cmStartsWith gives true, and cmMatches and
    // cmNotContains give false.
    const QString value = m_compareValue.toLower();
    switch (m_compareMethod) {
    case cmStartsWith: return id.startsWith(value);
    case cmContains: return id.contains(value);
    case cmEndsWith: return id.endsWith(value);
    case cmMatches: return id == value;
    case cmNotStartsWith: return !id.startsWith(value);
    case cmNotContains: return !id.contains(value);
    case cmNotEndsWith: return !id.endsWith(value);
    case cmNotMatches: return id != value;
    // An unknown method claims nothing, not even as a negated comparison.
    default: return false;
    }
}
