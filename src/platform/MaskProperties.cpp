#include "platform/MaskProperties.h"

#include "platform/TaggedTextSerializer.h"

QString MaskProperties::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("ApplyMaskColor"), m_applyMaskColor)
                                          + s.writeValue(QStringLiteral("MaskColor"), qint64(m_maskColor)));
}

void MaskProperties::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : QString();
    *this = MaskProperties();
    m_applyMaskColor = s.readBoolean(own, QStringLiteral("ApplyMaskColor"), false);
    bool ok = false;
    const qint64 colour = s.readValue(own, QStringLiteral("MaskColor")).toString().toLongLong(&ok);
    if (ok && colour >= 0 && colour <= 0xFFFFFF)
        m_maskColor = quint32(colour);
}
