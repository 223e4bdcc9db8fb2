/*
 * Saves, loads and copies the two kiosk mode flags of a workstation as tagged text.
 */
#include "workstation/clsWSKioskSettings.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWSKioskSettings);

bool clsWSKioskSettings::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWSKioskSettings*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWSKioskSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("EnableKioskMode"), m_enable)
                                          + s.writeBoolean(QStringLiteral("StartInKioskMode"), m_start));
}

bool clsWSKioskSettings::readObject(const QString& text)
{
    // Blank text keeps both flags as they are.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // A missing key turns its flag off, even one that was on. The flags are read independently, so
    // start may be on while enable is off.
    m_enable = s.readBoolean(text, QStringLiteral("EnableKioskMode"), false);
    m_start = s.readBoolean(text, QStringLiteral("StartInKioskMode"), false);
    return true;
}
