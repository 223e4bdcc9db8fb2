/*
 * Saves and loads the attendance settings as one tagged block with two more inside it, the batch
 * scan sources and the absent card choice. Reading takes the inner blocks first, hands each to the
 * member object it belongs to, and reads the rest as this class's own keys. The tags in
 * writeObject and readObject must agree.
 */
#include "workstation/clsWSTaskAttendance.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWSTaskAttendance);

namespace {
const QString kBatch = QStringLiteral("BatchAttendanceOptions");
} // namespace

// Day zero of OLE Automation dates, in local time.
QDateTime clsWSTaskAttendance::zeroTime() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

void clsWSTaskAttendance::setAbsentCardSourceChoice(const clsAdminLogChoiceCardSource* choice)
{
    // Null stands for a default-constructed choice. The caller's pointer is not kept.
    m_absentCards.assignObject(choice ? *choice : clsAdminLogChoiceCardSource());
}

bool clsWSTaskAttendance::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWSTaskAttendance*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWSTaskAttendance::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString c;
    c += s.writeBoolean(QStringLiteral("EnableTaskMarkTardy"), m_tardy);
    c += s.writeBoolean(QStringLiteral("EnableOptionExcusedTardy"), m_excused);
    c += s.writeBoolean(QStringLiteral("EnableStepShowRecord"), m_showRecord);
    c += s.writeBoolean(QStringLiteral("EnableOptionBatchAttendance"), m_batch);
    // Wrapped twice: the options write their own BatchCheckInOutOptions block, and this puts it
    // inside BatchAttendanceOptions. The card choice below is added without a wrapper.
    c += s.writeBlock(kBatch, m_batchOptions.writeObject());
    c += s.writeBoolean(QStringLiteral("EnableOptionMarkAbsent"), m_absent);
    c += s.writeBoolean(QStringLiteral("EnableOptionAutoMarkAbsent"), m_autoAbsent);
    c += s.writeDate(QStringLiteral("OptionMarkAbsentTime"), m_absentTime);
    c += m_absentCards.writeObject();
    return s.writeBlock(getSaveTag(), c);
}

bool clsWSTaskAttendance::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = text;
    // Both inner blocks are taken before the flags are read, so that a key inside them is not
    // mistaken for one of this class.
    const QString batch = s.takeBlock(own, kBatch);
    const QString cards = s.takeBlock(own, m_absentCards.getSaveTag());
    m_tardy = s.readBoolean(own, QStringLiteral("EnableTaskMarkTardy"), true);
    m_excused = s.readBoolean(own, QStringLiteral("EnableOptionExcusedTardy"), true);
    m_showRecord = s.readBoolean(own, QStringLiteral("EnableStepShowRecord"), true);
    m_batch = s.readBoolean(own, QStringLiteral("EnableOptionBatchAttendance"), true);
    // An empty batch text leaves the options as they are, and the card choice below is treated
    // alike, whereas missing flags go to their defaults.
    m_batchOptions.readObject(batch);
    m_absent = s.readBoolean(own, QStringLiteral("EnableOptionMarkAbsent"), true);
    m_autoAbsent = s.readBoolean(own, QStringLiteral("EnableOptionAutoMarkAbsent"), false);
    // A block without the time reads midnight, as a new block holds.
    m_absentTime = s.readDate(own, QStringLiteral("OptionMarkAbsentTime"), zeroTime());
    if (!cards.trimmed().isEmpty())
        m_absentCards.readObject(cards);
    return true;
}
