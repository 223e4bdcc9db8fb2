/*
 * Stores the face crop settings as a tagged text block and reads or copies them back, with the
 * class registered under its name for the persistence code.
 */
#include "devices/clsFaceDetectSettings.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsFaceDetectSettings);

QString clsFaceDetectSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("Enabled"), m_enabled)
                                          + s.writeValue(QStringLiteral("WidthToHeightRatio"), m_ratio)
                                          + s.writeValue(QStringLiteral("CropBoxSize"), m_cropBoxSize)
                                          + s.writeValue(QStringLiteral("Accuracy"), m_accuracy));
}

bool clsFaceDetectSettings::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // These defaults equal the members' initial values; change both together, or a missing key
    // will differ from a new object.
    m_enabled = s.readBoolean(text, QStringLiteral("Enabled"), true);
    m_ratio = s.readInt(text, QStringLiteral("WidthToHeightRatio"), 3);
    m_cropBoxSize = s.readInt(text, QStringLiteral("CropBoxSize"), 1);
    m_accuracy = s.readInt(text, QStringLiteral("Accuracy"), 0);
    return true;
}

bool clsFaceDetectSettings::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsFaceDetectSettings*>(&other);
    // An object of another class is refused and nothing changes.
    if (!o)
        return false;
    // Passing the pointer selects the copying overload, not this method again.
    assignObject(o);
    return true;
}
