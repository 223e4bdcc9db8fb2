/*
 * Implements the command, connection and recordset options of a data session and the holder that
 * keeps one set of each. Each set limits its numbers when they are read through the getter,
 * compares and copies itself, and converts to and from a tagged text block. The holder copies
 * incoming values into its own objects and does not adopt the caller's, so code that shares a held
 * object sees the change. destroyObject ends the holder's use, because its setters and
 * assignObject dereference the pointers it releases.
 */
#include "data/core/clsWDOOptions.h"

#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoCommand.h"
#include "platform/recordset/AdoTypes.h"

namespace {

// Expects low to be no greater than high; the lower bound is tested first.
int limitTo(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// Zero and negative values mean "not set" and take the fallback, which is not limited itself. With
// a fallback of 30, -1 gives 30, 4 gives 10 and 700 gives 600.
int limitTimeout(int seconds, int fallback) { return seconds <= 0 ? fallback : limitTo(seconds, 10, 600); }

} // namespace

// ---- command options

int clsWDOCommandOptions::getCommandTimeout() const { return limitTimeout(m_commandTimeout, 30); }

bool clsWDOCommandOptions::applyAttributesToADOCommand(AdoCommand* ado_command_) const
{
    // Without a command nothing is applied, and the false result tells the caller so.
    if (!ado_command_)
        return false;
    ado_command_->setCommandTimeout(getCommandTimeout());
    ado_command_->setPrepared(getIsCommandPrepared());
    return true;
}

bool clsWDOCommandOptions::isSameAs(const clsWDOCommandOptions* other) const
{
    // Compares what would be applied, so stored time-outs of 5 and 10 are equal.
    return other && getCommandTimeout() == other->getCommandTimeout()
           && getIsCommandPrepared() == other->getIsCommandPrepared();
}

void clsWDOCommandOptions::assignObject(const clsWDOCommandOptions* other)
{
    if (!other)
        return;
    // Copies the effective time-out, so a raw value outside the limits does not spread to the
    // copy.
    m_commandTimeout = other->getCommandTimeout();
    m_isCommandPrepared = other->getIsCommandPrepared();
}

void clsWDOCommandOptions::readObject(const QString& buffer_)
{
    // Empty text means nothing was stored, and the current values stay.
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // The number is kept as read; the limits come later, in getCommandTimeout.
    m_commandTimeout = s.readValue(buffer_, QStringLiteral("CommandTimeout"), 30).toInt();
    m_isCommandPrepared = s.readBoolean(buffer_, QStringLiteral("IsCommandPrepared"), true);
}

QString clsWDOCommandOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("CommandTimeout"), getCommandTimeout())
                                          + s.writeBoolean(QStringLiteral("IsCommandPrepared"), getIsCommandPrepared()));
}

// ---- connection options

int clsWDOConnectionOptions::getConnectionTimeout() const { return limitTimeout(m_connectionTimeout, 15); }

int clsWDOConnectionOptions::getConnectionMode() const
{
    // Tested first, so with both flags set the read-only flag has no effect on the mode.
    if (m_exclusiveLock)
        return Ado::adModeShareExclusive;
    return m_isReadOnly ? Ado::adModeRead : Ado::adModeReadWrite;
}

bool clsWDOConnectionOptions::isSameAs(const clsWDOConnectionOptions* other) const
{
    // The time-outs are compared after limiting, the flags as stored.
    return other && getConnectionTimeout() == other->getConnectionTimeout() && m_isReadOnly == other->m_isReadOnly
           && m_exclusiveLock == other->m_exclusiveLock;
}

void clsWDOConnectionOptions::assignObject(const clsWDOConnectionOptions* other)
{
    if (!other)
        return;
    m_connectionTimeout = other->getConnectionTimeout();
    m_isReadOnly = other->m_isReadOnly;
    m_exclusiveLock = other->m_exclusiveLock;
}

void clsWDOConnectionOptions::readObject(const QString& buffer_)
{
    // Only a wholly empty text keeps the present options; in any other text, an entry that is
    // absent resets its option to the default given here.
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    m_connectionTimeout = s.readValue(buffer_, QStringLiteral("ConnectionTimeout"), 15).toInt();
    m_isReadOnly = s.readBoolean(buffer_, QStringLiteral("IsReadOnly"), false);
    m_exclusiveLock = s.readBoolean(buffer_, QStringLiteral("ExclusiveLock"), false);
}

QString clsWDOConnectionOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Writes the limited time-out, so a raw 0 is stored as 15 and reads back as 15.
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ConnectionTimeout"), getConnectionTimeout())
                                          + s.writeBoolean(QStringLiteral("IsReadOnly"), m_isReadOnly)
                                          + s.writeBoolean(QStringLiteral("ExclusiveLock"), m_exclusiveLock));
}

// ---- recordset options

int clsWDORecordsetOptions::getCacheSize() const { return limitTo(m_cacheSize, 1, 100); }

bool clsWDORecordsetOptions::isSameAs(const clsWDORecordsetOptions* o) const
{
    // Leaves out the cursor type and the filter wizard flag, so two sets that differ only in those
    // count as the same.
    return o && getCacheSize() == o->getCacheSize() && m_lockType == o->m_lockType
           && m_cursorLocation == o->m_cursorLocation && m_imageFormat == o->m_imageFormat
           && m_compressionMethod == o->m_compressionMethod;
}

bool clsWDORecordsetOptions::isSimilarAs(const clsWDORecordsetOptions* o) const
{
    // Looks only at how the recordset is opened: lock, cursor location and cursor type. Cache size
    // and image settings may differ. Neither test implies the other, as sets differing only in
    // cursor type are the same but not similar.
    return o && m_lockType == o->m_lockType && m_cursorLocation == o->m_cursorLocation && m_cursorType == o->m_cursorType;
}

void clsWDORecordsetOptions::assignObject(const clsWDORecordsetOptions* o)
{
    if (!o)
        return;
    // The cache size is copied after limiting; the other members, including the two that isSameAs
    // leaves out, are copied as stored.
    m_cacheSize = o->getCacheSize();
    m_lockType = o->m_lockType;
    m_cursorLocation = o->m_cursorLocation;
    m_cursorType = o->m_cursorType;
    m_imageFormat = o->m_imageFormat;
    m_compressionMethod = o->m_compressionMethod;
    m_enableRecordFilterWizard = o->m_enableRecordFilterWizard;
}

void clsWDORecordsetOptions::readObject(const QString& buffer_)
{
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // Unlike the cache size, which its getter limits, the enumerated values below are taken as
    // read, with no range check.
    m_cacheSize = s.readValue(buffer_, QStringLiteral("CacheSize"), 1).toInt();
    m_lockType = s.readValue(buffer_, QStringLiteral("LockType"), Ado::adLockOptimistic).toInt();
    m_cursorLocation = s.readValue(buffer_, QStringLiteral("CursorLocation"), Ado::adUseClient).toInt();
    m_cursorType = s.readValue(buffer_, QStringLiteral("CursorType"), Ado::adOpenStatic).toInt();
    m_imageFormat = s.readValue(buffer_, QStringLiteral("ImageFormat"), ifJPEG).toInt();
    m_compressionMethod = s.readValue(buffer_, QStringLiteral("CompressionMethod"), jqGood).toInt();
    m_enableRecordFilterWizard = s.readBoolean(buffer_, QStringLiteral("EnableRecordFilterWizard"), false);
}

QString clsWDORecordsetOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // All seven options are written, so reading the block back restores the full set, with the
    // cache size already limited.
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("CacheSize"), getCacheSize())
                                          + s.writeValue(QStringLiteral("LockType"), m_lockType)
                                          + s.writeValue(QStringLiteral("CursorLocation"), m_cursorLocation)
                                          + s.writeValue(QStringLiteral("CursorType"), m_cursorType)
                                          + s.writeValue(QStringLiteral("ImageFormat"), m_imageFormat)
                                          + s.writeValue(QStringLiteral("CompressionMethod"), m_compressionMethod)
                                          + s.writeBoolean(QStringLiteral("EnableRecordFilterWizard"), m_enableRecordFilterWizard));
}

// ---- holder

clsWDOOptions::clsWDOOptions()
    : m_command(std::make_shared<clsWDOCommandOptions>()),
      m_connection(std::make_shared<clsWDOConnectionOptions>()),
      m_recordset(std::make_shared<clsWDORecordsetOptions>())
{
}

// The pointer is passed by reference because a null one is replaced: the caller gets back a usable
// object with default values.
void clsWDOOptions::setCommandOptions(std::shared_ptr<clsWDOCommandOptions>& o)
{
    if (!o) {
        *m_command = clsWDOCommandOptions();
        // The caller's new object is separate from the held one, so changing it later has no
        // effect here until it is set again.
        o = std::make_shared<clsWDOCommandOptions>();
        return;
    }
    m_command->assignObject(o.get());
}

void clsWDOOptions::setConnectionOptions(std::shared_ptr<clsWDOConnectionOptions>& o)
{
    // Null resets the held options in place and does not replace the object, so others sharing it
    // see the defaults too.
    if (!o) {
        *m_connection = clsWDOConnectionOptions();
        o = std::make_shared<clsWDOConnectionOptions>();
        return;
    }
    m_connection->assignObject(o.get());
}

void clsWDOOptions::setRecordsetOptions(std::shared_ptr<clsWDORecordsetOptions>& o)
{
    if (!o) {
        *m_recordset = clsWDORecordsetOptions();
        // As with the other two setters, the caller receives defaults of its own and not a share
        // in m_recordset.
        o = std::make_shared<clsWDORecordsetOptions>();
        return;
    }
    m_recordset->assignObject(o.get());
}

void clsWDOOptions::assignObject(const clsWDOOptions* other)
{
    if (!other)
        return;
    // Copies values set by set, so the two holders share no option objects afterwards.
    m_command->assignObject(other->m_command.get());
    m_connection->assignObject(other->m_connection.get());
    m_recordset->assignObject(other->m_recordset.get());
}

// Gives up the holder's shares only; an option set that another owner still holds lives on. Do not
// call the setters or assignObject on this holder afterwards.
void clsWDOOptions::destroyObject()
{
    m_command.reset();
    m_connection.reset();
    m_recordset.reset();
}
