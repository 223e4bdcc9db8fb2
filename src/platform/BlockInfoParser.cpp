/*
 * Refuses every text: load empties the block list and answers false.
 */
#include "platform/BlockInfoParser.h"

bool BlockInfoParser::load(const QString& text)
{
    Q_UNUSED(text);
    m_blocks.clear();
    return false;
}
