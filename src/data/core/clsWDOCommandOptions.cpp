/*
 * Turns a command time-out and a prepared flag into settings on an AdoCommand and into a tagged
 * text block that can be read back. Copying, comparing, applying and writing go through
 * getCommandTimeout, so they work on the limited time-out and not on the raw number that was set.
 */
#include "data/core/clsWDOCommandOptions.h"

#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoCommand.h"

#include <algorithm>

// A time-out of none or less falls back to the default; any other is held to 10 to 600 seconds.
int clsWDOCommandOptions::getCommandTimeout() const
{
    // A stored 0 gives 30, 5 gives 10 and 900 gives 600.
    return m_commandTimeout <= 0 ? 30 : std::clamp(m_commandTimeout, 10, 600);
}

bool clsWDOCommandOptions::applyAttributesToADOCommand(AdoCommand* ado_command_) const
{
    if (!ado_command_)
        return false;
    ado_command_->setCommandTimeout(getCommandTimeout());
    ado_command_->setPrepared(getIsCommandPrepared());
    return true;
}

bool clsWDOCommandOptions::isSameAs(const clsWDOCommandOptions* other) const
{
    return other && getCommandTimeout() == other->getCommandTimeout()
           && getIsCommandPrepared() == other->getIsCommandPrepared();
}

void clsWDOCommandOptions::assignObject(const clsWDOCommandOptions* other)
{
    if (!other)
        return;
    m_commandTimeout = other->getCommandTimeout();
    m_isCommandPrepared = other->getIsCommandPrepared();
}

void clsWDOCommandOptions::readObject(const QString& buffer_)
{
    // Empty text leaves the current values alone, whereas text without one of the entries sets
    // that value to its default.
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    m_commandTimeout = s.readInt(buffer_, QStringLiteral("CommandTimeout"), 30);
    m_isCommandPrepared = s.readBoolean(buffer_, QStringLiteral("IsCommandPrepared"), true);
}

QString clsWDOCommandOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("CommandTimeout"), getCommandTimeout())
                                          + s.writeBoolean(QStringLiteral("IsCommandPrepared"), getIsCommandPrepared()));
}
