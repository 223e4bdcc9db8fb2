#pragma once

#include "objects/clsBoundingBox.h"

#include <QList>

// The area of the design canvas to redraw after an edit: one or more tiles in document units.
class clsUpdateArea
{
public:
    // Keeps a copy of the box.
    void addTile(const clsBoundingBox* box);
    int getNumberOfTiles() const { return int(m_tiles.size()); }
    // The tile at a position from 1; none outside 1..getNumberOfTiles.
    BoundingBoxPtr getTile(int position) const;
    bool isEmpty() const { return m_tiles.isEmpty(); }

private:
    QList<BoundingBoxPtr> m_tiles;
};
