/*
 * Collects the boxes to repaint and turns them into one clip shape, in device pixels or document
 * units. Boxes enter through addTile, which merges overlapping ones; clipArea may then leave tiles
 * without any extent, and both clip methods pass over these. The redraw area for two objects is
 * built through the same merging.
 */
#include "base/clsUpdateArea.h"

#include "platform/NumberUtilities.h"

namespace {
bool isEmptyTile(const clsBoundingBox& tile) { return tile.getWidth() <= 0 || tile.getHeight() <= 0; }
}

void clsUpdateArea::addTile(const clsBoundingBox& tile)
{
    clsBoundingBox grown(tile);
    int i = 0;
    while (i < m_tiles.size()) {
        if (grown.intersectsWith(&m_tiles.at(i))) {
            grown.unionWith(&m_tiles.at(i));
            // The next tile moves into position i, so the index must not advance here or that tile
            // would be skipped.
            m_tiles.removeAt(i);
        } else {
            ++i;
        }
    }
    m_tiles.append(grown);
}

void clsUpdateArea::clipArea(const clsBoundingBox& bounds)
{
    for (clsBoundingBox& tile : m_tiles) {
        NumberUtilities::runStep([&] {
            // Inclusive corners cross when nothing is shared: a tile over 0 to 99 cut to bounds of
            // 200 to 299 gets corners 200 and 99, hence a width of -100.
            tile.setCornerPoints(qMax(tile.getXMin(), bounds.getXMin()), qMax(tile.getYMin(), bounds.getYMin()),
                                 qMin(tile.getXMax(), bounds.getXMax()), qMin(tile.getYMax(), bounds.getYMax()));
        });
    }
}

QRegion clsUpdateArea::getClipWin32RegionInPixels(const DrawSurface* device) const
{
    QRegion region;
    for (const clsBoundingBox& tile : m_tiles)
        if (!isEmptyTile(tile))
            region = region.united(tile.getWin32RegionInPixels(device));
    return region;
}

QPainterPath clsUpdateArea::getClipWin32Region() const
{
    QPainterPath path;
    for (const clsBoundingBox& tile : m_tiles)
        if (!isEmptyTile(tile))
            path = path.united(tile.getWin32Region());
    return path;
}

std::shared_ptr<clsUpdateArea> clsUpdateArea::unionUpdateAreaBoxes(const clsBoundingBox* first,
                                                                   const clsBoundingBox* second, bool expand)
{
    auto area = std::make_shared<clsUpdateArea>();
    if (!first || !second)
        return area;
    // Both places of a moved object are redrawn, with room for its handles when asked.
    constexpr qint32 kExpansion = 250;
    const auto grown = [&](const clsBoundingBox& box) {
        clsBoundingBox copy(box);
        if (expand)
            copy.expandCentered(kExpansion, kExpansion);
        return copy;
    };
    // The test uses the boxes before they grow. Two boxes side by side and 100 units apart take
    // the second branch, but with expand their grown copies overlap and addTile still joins them
    // into one tile.
    if (first->intersectsWith(second)) {
        clsBoundingBox united(*first);
        united.unionWith(second);
        // Growing after the union adds the margin once, around the joined box.
        const clsBoundingBox tile = grown(united);
        area->addTile(&tile);
    } else {
        const clsBoundingBox a = grown(*first);
        const clsBoundingBox b = grown(*second);
        area->addTile(&a);
        area->addTile(&b);
    }
    return area;
}
