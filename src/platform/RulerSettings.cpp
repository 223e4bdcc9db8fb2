/*
 * Saves the ruler settings as a tagged text block and reads them back; reading first resets the
 * object, so nothing from its earlier state survives.
 */
#include "platform/RulerSettings.h"

#include "platform/TaggedTextSerializer.h"

QString RulerSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("RulerVisibility"), m_visible)
                                          + s.writeValue(QStringLiteral("ScaleMode"), m_scaleMode));
}

void RulerSettings::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    *this = RulerSettings();
    m_visible = s.readBoolean(text, QStringLiteral("RulerVisibility"), true);
    // The fallback is the member just reset to 1, not the unit held before the call.
    m_scaleMode = s.readInt(text, QStringLiteral("ScaleMode"), m_scaleMode);
}
