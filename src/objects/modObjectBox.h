#pragma once

#include "base/clsBoundingBox.h"
#include "base/modCLShare.h"
#include "platform/NumberUtilities.h"
#include "render/modGraphics.h"

#include <memory>

// The box of an object that turns in quarter turns (the barcodes): as stored and as shown, and its
// ghost outline while it is dragged.
namespace modObjectBox {

// The box as it shows when turned by the quarter turns: width and height trade places on an odd count.
inline BoundingBoxPtr turnedBox(const clsBoundingBox& box, int quarterTurns)
{
    auto shown = std::make_shared<clsBoundingBox>(box.getX(), box.getY(), box.getWidth(), box.getHeight());
    if (quarterTurns % 2 == 1)
        shown->setBounds(box.getX(), box.getY(), box.getHeight(), box.getWidth());
    return shown;
}

// The outline of the shown box with its edges moved by the offsets; offsets past the coordinate
// range are reported as an error of showGhostImage and nothing is drawn.
inline void showGhostBox(const clsBoundingBox& box, const DrawSurface* canvas, QPainter* screenDC, qint32 dxMin,
                         qint32 dyMin, qint32 dxMax, qint32 dyMax)
{
    NumberUtilities::StepFailure failure{};
    const bool ok = NumberUtilities::runStep(
        [&] {
            clsBoundingBox ghost;
            ghost.setCornerPoints(NumberUtilities::add(box.getXMin(), dxMin), NumberUtilities::add(box.getYMin(), dyMin),
                                  NumberUtilities::add(box.getXMax(), dxMax), NumberUtilities::add(box.getYMax(), dyMax));
            modGraphics::wkvDrawGhostRectangle(canvas, screenDC, ghost, 0, 0);
        },
        &failure);
    if (!ok)
        modCLShare::reportError(QStringLiteral("showGhostImage"), failure.number, QString::fromLatin1(failure.description));
}

} // namespace modObjectBox
