/*
 * Keeps the two ends of a range in ascending order and turns them into tagged text and back.
 * Assigning and reading both go through setRange, so the order holds whichever way the ends
 * arrive.
 */
#include "util/clsSelectionRange.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

#include <algorithm>

RALLYON_REGISTER_CLASS(clsSelectionRange);

// The ends may come in either order: 9 and 4 are stored as 4 and 9.
void clsSelectionRange::setRange(int first, int last)
{
    m_first = std::min(first, last);
    m_last = std::max(first, last);
}

void clsSelectionRange::assignObject(const clsSelectionRange* other)
{
    if (other)
        setRange(other->m_first, other->m_last);
}

bool clsSelectionRange::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsSelectionRange*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsSelectionRange::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("First"), m_first)
                                          + s.writeValue(QStringLiteral("Last"), m_last));
}

bool clsSelectionRange::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The current ends are handed in as the defaults, and both reads finish before setRange
    // changes either end.
    setRange(s.readInt(text, QStringLiteral("First"), m_first), s.readInt(text, QStringLiteral("Last"), m_last));
    return true;
}
