/*
 * Saves and restores the batch scan source settings as tagged text and copies them between
 * objects. writeObject and readObject use the same four keys, so a key changed in one must change
 * in the other. Both assignObject overloads end in one whole-object copy.
 */
#include "workstation/clsOptionsBatchCheckInOut.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsOptionsBatchCheckInOut);

void clsOptionsBatchCheckInOut::assignObject(const clsOptionsBatchCheckInOut* other)
{
    *this = other ? *other : clsOptionsBatchCheckInOut();
}

bool clsOptionsBatchCheckInOut::assignObject(const infPersistentObject& other)
{
    // An object of another class gives null here, so the call returns false and changes nothing
    // instead of falling into the reset to defaults.
    const auto* o = dynamic_cast<const clsOptionsBatchCheckInOut*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsOptionsBatchCheckInOut::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("AllowLoadScansFromFile"), m_fromFile)
                                          + s.writeBoolean(QStringLiteral("AllowLoadScansFromDevice"), m_fromDevice)
                                          + s.writeValue(QStringLiteral("ScanDeviceType"), m_deviceType)
                                          + s.writeValue(QStringLiteral("DeviceCOMPort"), m_comPort));
}

bool clsOptionsBatchCheckInOut::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_fromFile = s.readBoolean(text, QStringLiteral("AllowLoadScansFromFile"), true);
    m_fromDevice = s.readBoolean(text, QStringLiteral("AllowLoadScansFromDevice"), true);
    // Unlike the two flags, the device type and port fall back to the values already held, so a
    // text without these keys keeps them.
    m_deviceType = s.readInt(text, QStringLiteral("ScanDeviceType"), m_deviceType);
    m_comPort = s.readInt(text, QStringLiteral("DeviceCOMPort"), m_comPort);
    return true;
}
