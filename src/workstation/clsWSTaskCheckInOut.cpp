/*
 * Copies, checks and stores the check-in and check-out settings of a workstation. writeObject
 * joins the flags and the nested settings into one tagged block, and readObject takes such text
 * apart again with the same key names, so the two must change together. The copy methods accept a
 * null pointer and fall back to default settings, while the overload for the base type first
 * checks the class of its source. Values are stored as given; whether a turnstile is ready for use
 * is a separate question that areTurnstileSettingsConfigured answers.
 */
#include "workstation/clsWSTaskCheckInOut.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWSTaskCheckInOut);

namespace {
const QString kCheckInTurnstile = QStringLiteral("CheckInTurnstileSettings");
const QString kCheckOutTurnstile = QStringLiteral("CheckOutTurnstileSettings");
} // namespace

QDateTime clsWSTaskCheckInOut::endOfDayTime() { return QDateTime(QDate(1899, 12, 30), QTime(23, 59, 59)); }

// Only the configuration changes here: the flag m_checkInTurnstile stays as it was, even when null
// resets the settings.
void clsWSTaskCheckInOut::setCheckInTurnstileSettings(const TurnstileConfiguration* settings)
{
    m_checkInTurnstileSettings.assignObject(settings ? *settings : TurnstileConfiguration());
}

void clsWSTaskCheckInOut::setCheckOutTurnstileSettings(const TurnstileConfiguration* settings)
{
    m_checkOutTurnstileSettings.assignObject(settings ? *settings : TurnstileConfiguration());
}

void clsWSTaskCheckInOut::assignObject(const clsWSTaskCheckInOut* other)
{
    // Every member is held by value: a copy shares nothing with its source.
    *this = other ? *other : clsWSTaskCheckInOut();
}

bool clsWSTaskCheckInOut::assignObject(const infPersistentObject& other)
{
    // The cast gives null for an object of another class; the method then returns false and leaves
    // this object unchanged. Otherwise the pointer o selects the typed overload, which does the
    // copy.
    const auto* o = dynamic_cast<const clsWSTaskCheckInOut*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWSTaskCheckInOut::areTurnstileSettingsConfigured(bool checkIn) const
{
    // The flags m_checkInTurnstile and m_checkOutTurnstile play no part in the answer. Port 3 with
    // commands made of blanks gives false, and so does port 0 with a real command.
    const TurnstileConfiguration& t = checkIn ? m_checkInTurnstileSettings : m_checkOutTurnstileSettings;
    return t.getSerialPortConfiguration().portNumber >= 1 && !t.getOpeningCommands().trimmed().isEmpty();
}

QString clsWSTaskCheckInOut::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString c;
    c += s.writeBoolean(QStringLiteral("EnableTaskCheckIn"), m_taskCheckIn);
    c += s.writeBoolean(QStringLiteral("EnableTaskCheckOut"), m_taskCheckOut);
    c += s.writeBoolean(QStringLiteral("EnableOptionAutoCheckOutTime"), m_autoCheckOut);
    c += s.writeDate(QStringLiteral("EnableOptionAutoCheckOutTimeValue"), m_autoCheckOutTime);
    c += s.writeBoolean(QStringLiteral("EnableOptionAutoCheckInOutFromStatus"), m_fromStatus);
    c += s.writeBoolean(QStringLiteral("EnableOptionAutoReadBarcode"), m_autoReadBarcode);
    c += s.writeBoolean(QStringLiteral("EnableOptionCommPortAutoRead"), m_commPortAutoRead);
    c += m_commPort.writeObject();
    c += s.writeBoolean(QStringLiteral("DoesScannerSendHexData"), m_hexData);
    c += s.writeBoolean(QStringLiteral("EnableOptionPlaySound"), m_playSound);
    c += s.writeBoolean(QStringLiteral("EnableOptionBatchCheckInOut"), m_batch);
    c += m_batchOptions.writeObject();
    c += s.writeBoolean(QStringLiteral("EnableCheckInTurnstile"), m_checkInTurnstile);
    // Both turnstiles hold the same type, so the tag has to come from here to tell the two blocks
    // apart. The scanner port and the batch options need no tag at this level, because readObject
    // looks for them under their own save tags.
    c += s.writeBlock(kCheckInTurnstile, m_checkInTurnstileSettings.toText());
    c += s.writeBoolean(QStringLiteral("EnableCheckOutTurnstile"), m_checkOutTurnstile);
    c += s.writeBlock(kCheckOutTurnstile, m_checkOutTurnstileSettings.toText());
    return s.writeBlock(getSaveTag(), c);
}

bool clsWSTaskCheckInOut::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The nested blocks come out first, so their keys never answer for this block's own.
    QString own = text;
    const QString commPort = s.takeBlock(own, m_commPort.getSaveTag());
    const QString batch = s.takeBlock(own, m_batchOptions.getSaveTag());
    const QString checkInTurnstile = s.takeBlock(own, kCheckInTurnstile);
    const QString checkOutTurnstile = s.takeBlock(own, kCheckOutTurnstile);

    m_taskCheckIn = s.readBoolean(own, QStringLiteral("EnableTaskCheckIn"), true);
    m_taskCheckOut = s.readBoolean(own, QStringLiteral("EnableTaskCheckOut"), true);
    m_autoCheckOut = s.readBoolean(own, QStringLiteral("EnableOptionAutoCheckOutTime"), false);
    m_autoCheckOutTime = s.readDate(own, QStringLiteral("EnableOptionAutoCheckOutTimeValue"), endOfDayTime());
    m_fromStatus = s.readBoolean(own, QStringLiteral("EnableOptionAutoCheckInOutFromStatus"), false);
    m_autoReadBarcode = s.readBoolean(own, QStringLiteral("EnableOptionAutoReadBarcode"), false);
    m_commPortAutoRead = s.readBoolean(own, QStringLiteral("EnableOptionCommPortAutoRead"), false);
    m_commPort.readObject(commPort);
    m_hexData = s.readBoolean(own, QStringLiteral("DoesScannerSendHexData"), false);
    m_playSound = s.readBoolean(own, QStringLiteral("EnableOptionPlaySound"), true);
    // m_fromStatus must be read before this line, because it supplies the value for a missing key:
    // true there gives false here, and false gives true. A newly built object differs, since its
    // m_batch starts as false.
    m_batch = s.readBoolean(own, QStringLiteral("EnableOptionBatchCheckInOut"), !m_fromStatus);
    m_batchOptions.readObject(batch);
    m_checkInTurnstile = s.readBoolean(own, QStringLiteral("EnableCheckInTurnstile"), false);
    m_checkInTurnstileSettings.fromText(checkInTurnstile);
    m_checkOutTurnstile = s.readBoolean(own, QStringLiteral("EnableCheckOutTurnstile"), false);
    m_checkOutTurnstileSettings.fromText(checkOutTurnstile);
    return true;
}
