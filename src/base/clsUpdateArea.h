#pragma once

#include "base/clsBoundingBox.h"

#include <QList>
#include <QRegion>

class DrawSurface;

// The parts of a drawing that need painting again: a list of tiles in document units.
class clsUpdateArea
{
public:
    void addTile(const clsBoundingBox& tile) { m_tiles.append(tile); }
    // Keeps a copy of the box; none adds nothing.
    void addTile(const clsBoundingBox* tile)
    {
        if (tile)
            m_tiles.append(*tile);
    }
    bool isEmpty() const { return m_tiles.isEmpty(); }
    int getNumberOfTiles() const { return int(m_tiles.size()); }
    // Tiles count from 1.
    const clsBoundingBox* getTile(int position) const
    {
        return position >= 1 && position <= m_tiles.size() ? &m_tiles.at(position - 1) : nullptr;
    }
    void clear() { m_tiles.clear(); }
    // Every tile cut to the bounds; tiles wholly outside them go.
    void clipArea(const clsBoundingBox& bounds);
    // All tiles as one region in the device's pixels.
    QRegion getClipWin32RegionInPixels(const DrawSurface* device) const;

private:
    QList<clsBoundingBox> m_tiles;
};
