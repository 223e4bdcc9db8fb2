/*
 * Copies points and stores them as tagged text, X and Y being separate values that reading looks
 * up one by one.
 */
#include "base/clsPoint.h"

#include "base/modClasses.h"
#include "base/modGeometryText.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsPoint);

bool clsPoint::assignObject(const clsPoint* other)
{
    if (!other)
        return false;
    setPoint(other->m_x, other->m_y);
    return true;
}

// An object of another class casts to null, so the pointer overload answers false and the point
// stays unchanged.
bool clsPoint::assignObject(const infPersistentObject& other) { return assignObject(dynamic_cast<const clsPoint*>(&other)); }

QString clsPoint::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("X"), m_x) + s.writeValue(QStringLiteral("Y"), m_y));
}

bool clsPoint::readObject(const QString& text)
{
    // A coordinate that yields no number keeps its present value.
    if (const auto x = modGeometryText::readWholeNumber(text, QStringLiteral("X")))
        m_x = *x;
    if (const auto y = modGeometryText::readWholeNumber(text, QStringLiteral("Y")))
        m_y = *y;
    return true;
}
