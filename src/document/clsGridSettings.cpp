/*
 * Holds the four grid values, fills them from the user defaults and converts them to and from one
 * tagged block; reading starts again from the defaults, so values set earlier do not survive it.
 */
#include "document/clsGridSettings.h"

#include "base/modColor.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modDefaults.h"

clsGridSettings::clsGridSettings()
    : m_size(modDefaults::getDefaultGridSize()),
      m_color(modDefaults::getDefaultGridColor()),
      m_style(modDefaults::getDefaultGridStyle()),
      m_visible(modDefaults::getDefaultGridVisibility())
{
}

// The stored colour stays as it was set and is adjusted on each read, so writing and isSameAs work
// with the adjusted colour too.
quint32 clsGridSettings::getGridColor() const { return modColor::avoidReservedColor(m_color); }

QString clsGridSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("GridSize"), m_size)
                                          + s.writeValue(QStringLiteral("GridColor"), qint64(getGridColor()))
                                          + s.writeValue(QStringLiteral("GridStyle"), m_style)
                                          + s.writeBoolean(QStringLiteral("GridVisibility"), m_visible));
}

void clsGridSettings::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString own = s.readBlock(text, getSaveTag());
    *this = clsGridSettings();
    m_size = s.readInt(own, QStringLiteral("GridSize"), m_size);
    bool ok = false;
    // Parsed in 64 bits so that a negative or too large number is refused rather than wrapped:
    // 16777215 (0xFFFFFF) is taken, 16777216 leaves the default colour.
    const qint64 colour = s.readValue(own, QStringLiteral("GridColor")).toString().toLongLong(&ok);
    if (ok && colour >= 0 && colour <= 0xFFFFFF)
        m_color = quint32(colour);
    m_style = s.readInt(own, QStringLiteral("GridStyle"), m_style);
    m_visible = s.readBoolean(own, QStringLiteral("GridVisibility"), m_visible);
}
