/*
 * Builds and clears the regions that image previews clip with.
 */
#include "render/modClipRegion.h"

#include <QPainter>

namespace modClipRegion {

// The window's position is dropped: 100 by 50 anywhere gives 101 by 51.
QRegion getWindowRegion(const QRect& windowRect) { return QRegion(0, 0, windowRect.width() + 1, windowRect.height() + 1); }

QRegion getCurrentClipRegion(const QPainter* deviceContext)
{
    if (!deviceContext || !deviceContext->hasClipping())
        return {};
    return deviceContext->clipRegion();
}

void deleteRegion(QRegion& region) { region = QRegion(); }

} // namespace modClipRegion
