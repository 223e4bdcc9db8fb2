#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

// The data center's background: the welcome image laid over the background colour by one of eleven
// position modes, in an area the size of the window above its lower frame.
namespace modWindowBackground {

enum PositionMode : int {
    pmStretch = 0, pmTile = 1, pmTopLeft = 2, pmTopMiddle = 3, pmTopRight = 4, pmMiddleLeft = 5, pmCentre = 6,
    pmMiddleRight = 7, pmBottomLeft = 8, pmBottomMiddle = 9, pmBottomRight = 10
};

// Where a mode 2 to 10 puts an image of imageSize in an area of areaSize: never left of or above
// the area, halves rounded to the even neighbour.
QPoint imagePosition(const QSize& area, const QSize& imageSize, int mode);

// The decorated picture; a null image when there is no image or the mode is outside 0 to 10 (the
// window then shows the plain colour).
QImage buildDecoratedPicture(const QSize& area, const QImage& image, int mode, const QColor& background);

// Whether the decorated picture shows: on the screen that opens by default (the main menu, or the
// first step of the default task) or everywhere when the profile applies it to all screens.
bool isDecoratedPictureShown(int currentTask, int defaultTask, bool firstStepShowing, bool applyToAllScreens);

// The product's logo picture (371 × 43), none for a product without one.
QImage productLogo(int productCode);

} // namespace modWindowBackground
