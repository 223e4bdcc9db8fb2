#include "base/clsUpdateArea.h"

#include "platform/NumberUtilities.h"

void clsUpdateArea::clipArea(const clsBoundingBox& bounds)
{
    QList<clsBoundingBox> kept;
    for (const clsBoundingBox& tile : std::as_const(m_tiles)) {
        NumberUtilities::runStep([&] {
            const qint32 xMin = qMax(tile.getXMin(), bounds.getXMin());
            const qint32 yMin = qMax(tile.getYMin(), bounds.getYMin());
            const qint32 xMax = qMin(tile.getXMax(), bounds.getXMax());
            const qint32 yMax = qMin(tile.getYMax(), bounds.getYMax());
            if (xMin > xMax || yMin > yMax)
                return;
            kept.append(clsBoundingBox(xMin, yMin, NumberUtilities::add(NumberUtilities::sub(xMax, xMin), 1),
                                       NumberUtilities::add(NumberUtilities::sub(yMax, yMin), 1)));
        });
    }
    m_tiles = kept;
}

QRegion clsUpdateArea::getClipWin32RegionInPixels(const DrawSurface* device) const
{
    QRegion region;
    for (const clsBoundingBox& tile : m_tiles)
        region = region.united(tile.getWin32RegionInPixels(device));
    return region;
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
    if (first->intersectsWith(second)) {
        clsBoundingBox united(*first);
        united.unionWith(second);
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
