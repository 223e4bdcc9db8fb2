#pragma once

#include "base/clsBoundingBox.h"

#include <QList>
#include <QRegion>

#include <memory>

class DrawSurface;

// The parts of a drawing that need painting again: a list of tiles in document units, in the
// order they were added. Tiles are kept as copies, so a caller's later change to its box does not
// reach the area.
class clsUpdateArea
{
public:
    // The box swallows every tile it meets in one pass (each taken out of the list) and goes last;
    // tiles that only abut stay apart, and tiles already passed are not compared again, so tiles
    // may overlap.
    void addTile(const clsBoundingBox& tile);
    // None adds nothing.
    void addTile(const clsBoundingBox* tile)
    {
        if (tile)
            addTile(*tile);
    }
    // True when the position (from 1) was in range.
    bool removeTile(int position)
    {
        if (position < 1 || position > m_tiles.size())
            return false;
        m_tiles.removeAt(position - 1);
        return true;
    }
    const QList<clsBoundingBox>& getTiles() const { return m_tiles; }
    void assignObject(const clsUpdateArea& other) { m_tiles = other.m_tiles; }
    void initializeObject() { m_tiles.clear(); }
    bool isEmpty() const { return m_tiles.isEmpty(); }
    int getNumberOfTiles() const { return int(m_tiles.size()); }
    // Tiles count from 1.
    const clsBoundingBox* getTile(int position) const
    {
        return position >= 1 && position <= m_tiles.size() ? &m_tiles.at(position - 1) : nullptr;
    }
    void clear() { m_tiles.clear(); }
    // Every tile cut to the bounds; a tile wholly outside them stays, with a width or height of
    // zero or less, so the number of tiles does not change.
    void clipArea(const clsBoundingBox& bounds);
    // All tiles as one region in the device's pixels; empty without tiles.
    QRegion getClipWin32RegionInPixels(const DrawSurface* device) const;
    // The same union in document units, untransformed.
    QPainterPath getClipWin32Region() const;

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
