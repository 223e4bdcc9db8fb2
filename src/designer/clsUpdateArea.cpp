/*
 * Collects copies of boxes, passing over null ones; a tile handed out is the stored box itself.
 */
#include "designer/clsUpdateArea.h"

void clsUpdateArea::addTile(const clsBoundingBox* box)
{
    if (box)
        m_tiles.append(std::make_shared<clsBoundingBox>(*box));
}

BoundingBoxPtr clsUpdateArea::getTile(int position) const
{
    return position >= 1 && position <= m_tiles.size() ? m_tiles.at(position - 1) : nullptr;
}
