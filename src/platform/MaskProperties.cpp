/*
 * Saves the mask settings as one tagged block and reads them back through the shared serializer.
 * Reading starts from the object's current values, so what is absent stays as it was.
 */
#include "platform/MaskProperties.h"

#include "platform/TaggedTextSerializer.h"

QString MaskProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("ApplyMask"), m_apply)
                                          + s.writeValue(QStringLiteral("MaskColorOption"), m_colourOption)
                                          + s.writeValue(QStringLiteral("MaskColor"), qint64(m_colour))
                                          + s.writeValue(QStringLiteral("Tolerance"), m_tolerance));
}

void MaskProperties::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The inner read supplies the fallback: ApplyMask wins, then ApplyMaskColor, then the current
    // value.
    m_apply = s.readBoolean(own, QStringLiteral("ApplyMask"), s.readBoolean(own, QStringLiteral("ApplyMaskColor"), m_apply));
    m_colourOption = s.readInt(own, QStringLiteral("MaskColorOption"), m_colourOption);
    bool ok = false;
    const qint64 colour = s.readValue(own, QStringLiteral("MaskColor")).toString().toLongLong(&ok);
    // Text that is no number, or a value such as -1 or 16777216, leaves the old colour in place.
    if (ok && colour >= 0 && colour <= 0xFFFFFF)
        m_colour = quint32(colour);
    m_tolerance = s.readInt(own, QStringLiteral("Tolerance"), m_tolerance);
}
