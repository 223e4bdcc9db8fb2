/*
 * Four whole numbers, a left, a top, a width and a height, are copied, compared and stored as
 * tagged text. Right and bottom are derived from them and are not saved.
 */
#include "objects/clsBoundingBox.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsBoundingBox);

void clsBoundingBox::setBounds(int x, int y, int width, int height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

bool clsBoundingBox::assignObject(const clsBoundingBox* other)
{
    if (!other)
        return false;
    setBounds(other->m_x, other->m_y, other->m_width, other->m_height);
    return true;
}

bool clsBoundingBox::assignObject(const infPersistentObject& other)
{
    // An object of another class becomes null in the cast, so the call returns false and leaves
    // this box as it was.
    return assignObject(dynamic_cast<const clsBoundingBox*>(&other));
}

bool clsBoundingBox::isSameAs(const clsBoundingBox* other) const
{
    // With equal left and top, equal right and bottom mean equal sizes: left 10 and right 15 leave
    // only a width of 5. A null box equals nothing.
    return other && other->m_x == m_x && other->m_y == m_y && other->getRight() == getRight()
        && other->getBottom() == getBottom();
}

bool clsBoundingBox::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_x = s.readInt(text, QStringLiteral("X"), m_x);
    m_y = s.readInt(text, QStringLiteral("Y"), m_y);
    m_width = s.readInt(text, QStringLiteral("Width"), m_width);
    m_height = s.readInt(text, QStringLiteral("Height"), m_height);
    return true;
}

QString clsBoundingBox::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("X"), m_x) + s.writeValue(QStringLiteral("Y"), m_y)
                                          + s.writeValue(QStringLiteral("Width"), m_width)
                                          + s.writeValue(QStringLiteral("Height"), m_height));
}
