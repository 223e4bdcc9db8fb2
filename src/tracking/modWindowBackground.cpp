/*
 * Works out where a picture lies in an area and paints it over a background colour.
 * buildDecoratedPicture stretches and tiles by itself and asks imagePosition for the nine fixed
 * places, while isDecoratedPictureShown decides separately whether the result is wanted. No state
 * is kept between calls.
 */
#include "tracking/modWindowBackground.h"

#include "util/modFilePathsCommon.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace modWindowBackground {

namespace {
// Halves go to the even neighbour (the default rounding of the floating-point environment).
int roundEven(double v) { return int(std::nearbyint(v)); }
} // namespace

QPoint imagePosition(const QSize& area, const QSize& imageSize, int mode)
{
    // An area 805 wide and an image 800 wide leave 5, halved to 2.5 and rounded to 2; a leftover
    // of 7 gives 3.5 and so 4.
    const double dx = area.width() - imageSize.width();
    const double dy = area.height() - imageSize.height();
    int x = 0, y = 0;
    switch (mode) {
    case pmTopMiddle: case pmCentre: case pmBottomMiddle: x = roundEven(dx / 2); break;
    case pmTopRight: case pmMiddleRight: case pmBottomRight: x = roundEven(dx); break;
    default: break;
    }
    switch (mode) {
    case pmMiddleLeft: case pmCentre: case pmMiddleRight: y = roundEven(dy / 2); break;
    case pmBottomLeft: case pmBottomMiddle: case pmBottomRight: y = roundEven(dy); break;
    default: break;
    }
    // An oversized image gives a negative offset; 0 keeps its top left corner in view.
    return {std::max(0, x), std::max(0, y)};
}

QImage buildDecoratedPicture(const QSize& area, const QImage& image, int mode, const QColor& background)
{
    if (image.isNull() || mode < pmStretch || mode > pmBottomRight || area.isEmpty())
        return {};
    QImage picture(area, QImage::Format_RGB32);
    // Filled first, so the colour shows around the image and through its transparent parts.
    picture.fill(background);
    QPainter painter(&picture);
    if (mode == pmStretch) {
        painter.drawImage(QRect(QPoint(0, 0), area), image);
    } else if (mode == pmTile) {
        // The null check above guarantees steps of at least one pixel, so both loops end.
        for (int y = 0; y < area.height(); y += image.height())
            for (int x = 0; x < area.width(); x += image.width())
                painter.drawImage(QPoint(x, y), image);
    } else {
        painter.drawImage(imagePosition(area, image.size(), mode), image);
    }
    return picture;
}

bool isDecoratedPictureShown(int currentTask, int defaultTask, bool firstStepShowing, bool applyToAllScreens)
{
    return applyToAllScreens || (currentTask == defaultTask && (currentTask == 0 || firstStepShowing));
}

QImage productLogo(int productCode)
{
    // This build is one product: its own logo, shipped with the program data.
    if (productCode != 7)
        return {};
    return QImage(modFilePathsCommon::getProductLogoFilePath());
}

} // namespace modWindowBackground
