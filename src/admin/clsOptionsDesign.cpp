/*
 * Keeps the sixteen favourite colours within a valid range and turns them into a tagged block and
 * back. The grey ramp is the shared reference: the constructor copies it, hasOwnCustomColors
 * compares against it and readObject falls back to it.
 */
#include "admin/clsOptionsDesign.h"

#include "base/modColor.h"
#include "platform/TaggedTextSerializer.h"

#include <algorithm>
#include <array>

namespace {
QString customColorKey(int slot)
{
    return QStringLiteral("CustomColor%1").arg(slot);
}

// The grey ramp a new user starts with.
const std::array<quint32, 16>& ramp()
{
    // Built once on first use, so the other methods compare and copy the same sixteen values.
    static const std::array<quint32, 16> colours = [] {
        std::array<quint32, 16> c{};
        modColor::initializeCustomColors(c);
        return c;
    }();
    return colours;
}
} // namespace

clsOptionsDesign::clsOptionsDesign()
{
    std::copy(ramp().begin(), ramp().end(), m_customColors);
}

void clsOptionsDesign::setCustomColor(int slot, quint32 colour)
{
    // A slot outside 0 to 15 is ignored without notice.
    if (slot >= 0 && slot < 16)
        m_customColors[slot] = modColor::avoidReservedColor(colour);
}

bool clsOptionsDesign::hasOwnCustomColors() const
{
    for (int n = 0; n < 16; ++n)
        if (m_customColors[n] != ramp()[n])
            return true;
    return false;
}

QString clsOptionsDesign::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString content;
    for (int n = 0; n < 16; ++n)
        content += s.writeValue(customColorKey(n), qint64(m_customColors[n]));
    return s.writeBlock(getSaveTag(), content);
}

void clsOptionsDesign::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    for (int n = 0; n < 16; ++n) {
        // The default -1 lies outside the colour range, so a missing key takes the same path to
        // the ramp as a stored 16777216, one above 0xFFFFFF.
        const qint64 value = s.readInt(text, customColorKey(n), -1);
        m_customColors[n] = value >= 0 && value <= 0xFFFFFF ? quint32(value) : ramp()[n];
    }
}
