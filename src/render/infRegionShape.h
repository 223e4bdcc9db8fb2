#pragma once

#include <QRegion>

class DrawSurface;

// A shape that can be moved and gives its region in a surface's pixels, combined with the regions
// before it by its combine mode: the label outline and its cut-outs that a page preview places in
// every cell.
class infRegionShape
{
public:
    // Region combine modes of label shapes: the outline copies, a cut-out takes its region away.
    enum CombineMode : int { cmAnd = 1, cmOr = 2, cmXor = 3, cmDiff = 4, cmCopy = 5 };

    virtual ~infRegionShape() = default;

    virtual QRegion getWin32RegionInPixels(const DrawSurface* device) const = 0;
    virtual void move(qint32 dx, qint32 dy) = 0;
    virtual int getCombineMode() const = 0;
};
