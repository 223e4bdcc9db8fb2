/*
 * Writes the four numbers of a window placement as one block and reads them back, treating a
 * placement without a positive size as none at all.
 */
#include "admin/clsOptionsLayers.h"

#include "platform/TaggedTextSerializer.h"

namespace {
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
} // namespace

void clsOptionsLayers::setPlacement(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

QString clsOptionsLayers::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(kLeft, m_left) + s.writeValue(kTop, m_top)
                                          + s.writeValue(kWidth, m_width) + s.writeValue(kHeight, m_height));
}

void clsOptionsLayers::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Takes either the whole block with its tag or just the content from inside it.
    const QString body = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    const int width = s.readInt(body, kWidth, 0);
    const int height = s.readInt(body, kHeight, 0);
    // Both sizes must be positive. A width of 4000 with a height of 0 clears all four values, so
    // isStored turns false and no stale left or top remains.
    if (width <= 0 || height <= 0) {
        setPlacement(0, 0, 0, 0);
        return;
    }
    setPlacement(s.readInt(body, kLeft, 0), s.readInt(body, kTop, 0), width, height);
}
