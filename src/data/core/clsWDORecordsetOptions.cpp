/*
 * Holds the recordset options' comparison, copying and storage as tagged text. The cache size is
 * limited to 1 to 100 when it is read through getCacheSize, and comparing, copying and writing go
 * through that getter. The raw member may therefore lie outside the range after a setter or
 * readObject call, but such a number is not passed on. The other settings are handled exactly as
 * stored.
 */
#include "data/core/clsWDORecordsetOptions.h"

#include "platform/TaggedTextSerializer.h"

#include <algorithm>

int clsWDORecordsetOptions::getCacheSize() const { return std::clamp(m_cacheSize, 1, 100); }

// Compares cache sizes after limiting, so stored sizes of 0 and 1 count as equal, as do 100 and
// 250. A null argument gives false.
bool clsWDORecordsetOptions::isSameAs(const clsWDORecordsetOptions* o) const
{
    return o && getCacheSize() == o->getCacheSize() && m_lockType == o->m_lockType
           && m_cursorLocation == o->m_cursorLocation && m_imageFormat == o->m_imageFormat
           && m_compressionMethod == o->m_compressionMethod;
}

bool clsWDORecordsetOptions::isSimilarAs(const clsWDORecordsetOptions* o) const
{
    return o && m_lockType == o->m_lockType && m_cursorLocation == o->m_cursorLocation && m_cursorType == o->m_cursorType;
}

void clsWDORecordsetOptions::assignObject(const clsWDORecordsetOptions* o)
{
    // A null source leaves this object unchanged instead of resetting it to defaults.
    if (!o)
        return;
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
    // An empty buffer keeps the present settings; the fallbacks below come into play only once
    // there is text to read.
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // The last arguments here repeat the initial values of the members in the header, so change
    // both together.
    m_cacheSize = s.readInt(buffer_, QStringLiteral("CacheSize"), 1);
    m_lockType = s.readInt(buffer_, QStringLiteral("LockType"), Ado::adLockOptimistic);
    m_cursorLocation = s.readInt(buffer_, QStringLiteral("CursorLocation"), Ado::adUseClient);
    m_cursorType = s.readInt(buffer_, QStringLiteral("CursorType"), Ado::adOpenStatic);
    m_imageFormat = s.readInt(buffer_, QStringLiteral("ImageFormat"), ifJPEG);
    m_compressionMethod = s.readInt(buffer_, QStringLiteral("CompressionMethod"), jqGood);
    m_enableRecordFilterWizard = s.readBoolean(buffer_, QStringLiteral("EnableRecordFilterWizard"), false);
}

QString clsWDORecordsetOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("CacheSize"), getCacheSize())
                                          + s.writeValue(QStringLiteral("LockType"), m_lockType)
                                          + s.writeValue(QStringLiteral("CursorLocation"), m_cursorLocation)
                                          + s.writeValue(QStringLiteral("CursorType"), m_cursorType)
                                          + s.writeValue(QStringLiteral("ImageFormat"), m_imageFormat)
                                          + s.writeValue(QStringLiteral("CompressionMethod"), m_compressionMethod)
                                          + s.writeBoolean(QStringLiteral("EnableRecordFilterWizard"), m_enableRecordFilterWizard));
}
