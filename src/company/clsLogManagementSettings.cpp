/*
 * Stores the cleanup limits of two logs in one tagged block and reads them back. Both sets pass
 * through the same pair of helpers, told apart by a key prefix, so a limit added to both helpers
 * is covered for both logs.
 */
#include "company/clsLogManagementSettings.h"

#include "platform/TaggedTextSerializer.h"

namespace {
// The prefix keeps the keys apart within the block: "Log" gives LogDeleteByAge, "Attendance" gives
// AttendanceDeleteByAge. readLimits must use the same prefixes and names.
QString writeLimits(const QString& prefix, const clsLogManagementSettings::Limits& limits)
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBoolean(prefix + QStringLiteral("DeleteByAge"), limits.deleteByAge)
           + s.writeBoolean(prefix + QStringLiteral("DeleteByCount"), limits.deleteByCount)
           + s.writeValue(prefix + QStringLiteral("MaximumAgeDays"), limits.maximumAgeDays)
           + s.writeValue(prefix + QStringLiteral("MaximumCount"), limits.maximumCount);
}

void readLimits(const QString& text, const QString& prefix, clsLogManagementSettings::Limits& limits)
{
    const auto& s = TaggedTextSerializer::instance();
    // Each current value is passed as the fallback, so an item missing from an older text leaves
    // that limit unchanged.
    limits.deleteByAge = s.readBoolean(text, prefix + QStringLiteral("DeleteByAge"), limits.deleteByAge);
    limits.deleteByCount = s.readBoolean(text, prefix + QStringLiteral("DeleteByCount"), limits.deleteByCount);
    limits.maximumAgeDays = s.readInt(text, prefix + QStringLiteral("MaximumAgeDays"), limits.maximumAgeDays);
    limits.maximumCount = s.readInt(text, prefix + QStringLiteral("MaximumCount"), limits.maximumCount);
}
} // namespace

QString clsLogManagementSettings::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(
        getSaveTag(), writeLimits(QStringLiteral("Log"), m_personLog) + writeLimits(QStringLiteral("Attendance"), m_attendance));
}

void clsLogManagementSettings::readObject(const QString& text)
{
    readLimits(text, QStringLiteral("Log"), m_personLog);
    readLimits(text, QStringLiteral("Attendance"), m_attendance);
}
