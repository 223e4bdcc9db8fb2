#pragma once

#include "util/BoxEntries.h"

#include <QString>
#include <QTransform>

class DrawSurface;
class clsBarcodeProperties;

// Turns a renderer's bar pattern and readable text into marks on a draw device. Coordinates are
// thousandths of an inch in the barcode's unrotated box (x along the code, y down the bars), its
// top-left corner at the offset; the barcode's angle turns the box by quarter turns when drawn.
namespace modBarcode {

// Draws a bar pattern of element kinds (0 space, 1 bar, 2 guard bar, 3 and 4 postal bars, 5
// add-on bar, 6 to 9 four-state bars) from startX on; true when the whole pattern was drawn.
bool drawBarPattern(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                    const QString& pattern, qint32 startX, qint32 moduleWidth, qint32 barBottom, qint32 barTop,
                    const clsBarcodeProperties* properties);
// One rectangle of the box, corners included, in the colour.
bool drawBar(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 x1, qint32 y1, qint32 x2, qint32 y2,
             qint32 width, qint32 height, quint32 colour, double angle);
// The text over the span by alignment (0 left, 1 centre, 2 right, 3 one equal cell per character)
// in the text band of the placement (0 top, 1 bottom), moved down by the shift; false for another
// alignment.
bool drawHumanReadableText(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                           int alignment, int placement, qint32 startX, qint32 spanWidth, const QString& text,
                           const clsBarcodeProperties* properties, qint32 bandShift = 0);
bool drawTextCentered(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height, int placement,
                      qint32 startX, qint32 spanWidth, const QString& text, const clsBarcodeProperties* properties,
                      qint32 bandShift = 0);
bool drawTextLeftOrRight(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                         int alignment, int placement, qint32 startX, qint32 spanWidth, const QString& text,
                         const clsBarcodeProperties* properties, qint32 bandShift = 0);
bool drawTextJustified(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height, int placement,
                       qint32 startX, qint32 spanWidth, const QString& text, const clsBarcodeProperties* properties,
                       qint32 bandShift = 0);
// One line whose top-left corner is at x, y of the box.
bool drawTextLine(DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 x, qint32 y, const QString& text,
                  qint32 width, qint32 height, const clsBarcodeProperties* properties);

// The ratio as a fraction whose denominator the first decimal digit gives; always true.
bool getBarRatioAsFraction(double ratio, int& numerator, int& denominator);
// The height of "gM" in the font, thousandths of an inch; 0 when it cannot be measured.
qint32 getFontTextHeight(const QString& fontName, int fontSize);
qint32 getTextLineHeight(const QString& fontName, int fontSize);
// The symbology list of the barcode dialog: every identifier with its code.
BoxEntries getSymbologyEntries();

// Unrotated box coordinates to the device's pixels for the quadrant (0 to 3) of the angle.
QTransform boxToDevice(const DrawSurface* device, qint32 offsetX, qint32 offsetY, qint32 width, qint32 height,
                       int quadrant);

} // namespace modBarcode
