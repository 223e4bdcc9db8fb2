/*
 * Limits, compares, copies and stores the settings a connection is opened with, and derives the
 * engine's mode from the two access flags. The time-out is limited on reading, so the raw number
 * survives only in the member until it is copied or written.
 */
#include "data/core/clsWDOConnectionOptions.h"

#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoTypes.h"

#include <algorithm>

// A time-out of none or less falls back to the default; any other is held to 10 to 600 seconds.
int clsWDOConnectionOptions::getConnectionTimeout() const
{
    // A stored 0 gives 15, 3 gives 10 and 1000 gives 600.
    return m_connectionTimeout <= 0 ? 15 : std::clamp(m_connectionTimeout, 10, 600);
}

int clsWDOConnectionOptions::getConnectionMode() const
{
    if (m_exclusiveLock)
        return Ado::adModeShareExclusive;
    return m_isReadOnly ? Ado::adModeRead : Ado::adModeReadWrite;
}

bool clsWDOConnectionOptions::isSameAs(const clsWDOConnectionOptions* other) const
{
    // Effective time-outs are compared, so a stored 0 equals a stored 15.
    return other && getConnectionTimeout() == other->getConnectionTimeout() && m_isReadOnly == other->m_isReadOnly
           && m_exclusiveLock == other->m_exclusiveLock;
}

void clsWDOConnectionOptions::assignObject(const clsWDOConnectionOptions* other)
{
    if (!other)
        return;
    // Takes the limited value: a source holding 3 leaves 10 here.
    m_connectionTimeout = other->getConnectionTimeout();
    m_isReadOnly = other->m_isReadOnly;
    m_exclusiveLock = other->m_exclusiveLock;
}

void clsWDOConnectionOptions::readObject(const QString& buffer_)
{
    // Empty text keeps the current options; otherwise an absent entry goes back to its default.
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    m_connectionTimeout = s.readInt(buffer_, QStringLiteral("ConnectionTimeout"), 15);
    m_isReadOnly = s.readBoolean(buffer_, QStringLiteral("IsReadOnly"), false);
    m_exclusiveLock = s.readBoolean(buffer_, QStringLiteral("ExclusiveLock"), false);
}

QString clsWDOConnectionOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ConnectionTimeout"), getConnectionTimeout())
                                          + s.writeBoolean(QStringLiteral("IsReadOnly"), m_isReadOnly)
                                          + s.writeBoolean(QStringLiteral("ExclusiveLock"), m_exclusiveLock));
}
