#pragma once

#include <QRect>
#include <QRegion>

class QPainter;

// Small region helpers of image previews: the whole area of a window, and the clip in force.
namespace modClipRegion {

// From 0, 0 to the window's width + 1 and height + 1.
QRegion getWindowRegion(const QRect& windowRect);
// A copy of the device context's clip; an empty region when it has none.
QRegion getCurrentClipRegion(const QPainter* deviceContext);
void deleteRegion(QRegion& region);

} // namespace modClipRegion
