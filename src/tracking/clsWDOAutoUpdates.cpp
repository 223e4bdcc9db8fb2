/*
 * Keeps the rule block as opaque text; reading an empty buffer leaves the block already held.
 */
#include "tracking/clsWDOAutoUpdates.h"

#include "platform/TaggedTextSerializer.h"

void clsWDOAutoUpdates::readObject(const QString& buffer)
{
    if (!buffer.isEmpty())
        m_block = buffer;
}

QString clsWDOAutoUpdates::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_block);
}
