/*
 * Turns a rectangle of real numbers into a whole-number bounding box. If one of the four values
 * does not convert, the new box keeps all its default bounds.
 */
#include "objects/clsPreciseRect.h"

#include "platform/NumberUtilities.h"

BoundingBoxPtr clsPreciseRect::getBoundingBox() const
{
    auto box = std::make_shared<clsBoundingBox>();
    const auto left = NumberUtilities::toInt32(m_left);
    const auto top = NumberUtilities::toInt32(m_top);
    const auto width = NumberUtilities::toInt32(m_width);
    const auto height = NumberUtilities::toInt32(m_height);
    if (left && top && width && height)
        box->setBounds(*left, *top, *width, *height);
    return box;
}
