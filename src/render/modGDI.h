#pragma once

#include "platform/LogFont.h"

#include <QList>
#include <QPair>

#include <array>
#include <QFont>
#include <QRegion>
#include <QSizeF>

class QPainter;

// Shape calls on a device context (the painter of a surface) in device pixels. Corners are the
// two corners of a rectangle whose right and bottom edges are exclusive; shapes draw with the
// context's current pen and brush unless the call names its own. Each call is true when it drew.
namespace modGDI {

// Pen-style bits of a geometric line's end caps.
enum EndCap : int { ecRound = 0x0, ecSquare = 0x100, ecFlat = 0x200 };

// A geometric line of the draw style (0 solid to 6 inside frame), width and colour with an end cap,
// stroked from the first point to the second; false, with nothing drawn, for another style or cap.
bool gdiDrawLine(QPainter* dc, int x1, int y1, int x2, int y2, int drawStyle, int width, quint32 colour,
                 int extraPenBits);
bool gdiRectangle(QPainter* dc, int x1, int y1, int x2, int y2);
bool gdiEllipse(QPainter* dc, int x1, int y1, int x2, int y2);
bool gdiRoundRect(QPainter* dc, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
// The arc of the ellipse in the box, counter-clockwise from the first radial point to the second.
bool gdiArc(QPainter* dc, int x1, int y1, int x2, int y2, int xRadial1, int yRadial1, int xRadial2, int yRadial2);
// The region filled or framed with a solid or hatched brush (hatch styles 0 to 5); false when the
// fill did not happen: no device to draw on, or a hatch style there is no brush for.
bool gdiFillRegion(QPainter* dc, const QRegion& region, bool hatched, int hatchStyle, quint32 colour);
bool gdiFrameRegion(QPainter* dc, const QRegion& region, bool hatched, int hatchStyle, quint32 colour, int frameWidth,
                    int frameHeight);

// One corner of a gradient fill: its pixel position and colour, each channel 16 bits (an 8-bit
// value v gives v x 256).
struct GradientVertex {
    qint32 x = 0;
    qint32 y = 0;
    quint16 red = 0;
    quint16 green = 0;
    quint16 blue = 0;
    quint16 alpha = 0;
};
enum GradientFillMode : int { gfRectHorizontal = 0, gfRectVertical = 1 };
// Rectangles between two vertices each (the colour changes along x or y from the first vertex's
// position to the second's); true when filled. No vertices or no meshes is reported; a mesh that
// names a missing vertex, or another mode, fills nothing.
bool gdiGradientFillRect(QPainter* dc, const QList<GradientVertex>& vertices, const QList<QPair<int, int>>& meshes,
                         int mode);
// Triangles of three vertices each, the colour interpolated linearly over each triangle; the same
// checks as the rectangles.
bool gdiGradientFillTri(QPainter* dc, const QList<GradientVertex>& vertices, const QList<std::array<int, 3>>& meshes);

// Text alignment flags of the reference point: horizontal left 0, right 2, centre 6; vertical top
// 0, bottom 8, baseline 24. Background modes: 1 transparent, 2 opaque.
enum TextAlign : int { taLeft = 0, taRight = 2, taCenter = 6, taTop = 0, taBottom = 8, taBaseline = 24 };
enum BackgroundMode : int { bmTransparent = 1, bmOpaque = 2 };

// The font a logical font describes (its pixel height taken as the character height).
QFont fontOf(const LogFont& font);
// The metrics of the logical font on the device context, in pixels; all zero without a context.
TextMetrics getFontTextMetrics(QPainter* dc, const LogFont& font);
// Width and height in pixels of the text in the font with its glyphs stretched by the width
// scale; an empty text measures "gM" and reports width 0.
QSizeF getScaledTextExtent(QPainter* dc, const LogFont& font, double widthScale, const QString& text);
// Draws the text with its reference point at x, y (pixels), turned counter-clockwise by the
// angle, with characterExtra pixels after every character and the glyphs stretched by the width
// scale.
bool drawJustifiedText(QPainter* dc, const LogFont& font, double x, double y, int horizontalAlign, int verticalAlign,
                       const QString& text, double angle, double characterExtra, double widthScale, int backgroundMode,
                       quint32 colour, double justificationExtra);
// The same, each character placed by its advance in pixels, one advance per UTF-16 unit of the
// text; false when there are fewer.
bool drawTextWithCharacterWidths(QPainter* dc, const LogFont& font, double x, double y, int horizontalAlign,
                                 int verticalAlign, const QString& text, double angle, double widthScale,
                                 int backgroundMode, quint32 colour, const QList<double>& advances);

} // namespace modGDI
