#pragma once

#include "base/clsBoundingBox.h"

#include <QList>
#include <QRegion>

#include <memory>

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

    // The redraw area of an edit that concerns two design objects (anything with getUpdateArea): one
    // tile, their union, when they overlap, else each object's own; with expand each grown by 250
    // about its centre. Either object missing: an empty area.
    static std::shared_ptr<clsUpdateArea> unionUpdateAreaBoxes(const clsBoundingBox* first,
                                                               const clsBoundingBox* second, bool expand);
    template <class DesignObject>
    static std::shared_ptr<clsUpdateArea> unionUpdateAreas(const DesignObject* first, const DesignObject* second,
                                                           bool expand)
    {
        if (!first || !second)
            return unionUpdateAreaBoxes(nullptr, nullptr, expand);
        const auto a = first->getUpdateArea();
        const auto b = second->getUpdateArea();
        return unionUpdateAreaBoxes(a.get(), b.get(), expand);
    }

private:
    QList<clsBoundingBox> m_tiles;
};
