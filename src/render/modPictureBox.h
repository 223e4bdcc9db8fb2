#pragma once

#include "platform/Picture.h"

#include <QRect>

#include <QPainterPath>

class DrawSurface;
class MaskProperties;

// Pictures that picture boxes make for previews, pictures drawn into boxes, and blending.
namespace modPictureBox {

// The picture stretched over the box (document units, no aspect kept, not turned); with the mask
// applied, pixels of its mask colour stay transparent. False without a device or an image.
bool drawPicture(DrawSurface* device, const Picture& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                 const MaskProperties* mask);

// Lays the source's pixels of the rectangle over the destination's rectangle at one alpha (0 to
// 255) through the painter's opacity; source pixels of the mask colour leave the destination as
// it was.
bool blendBlt(DrawSurface* destination, const QRect& destinationRect, DrawSurface* source, const QPoint& sourceTopLeft,
              quint32 maskColour, int alpha);

struct PageLayout {
    double pageWidth = 0, pageHeight = 0;     // thousandths of an inch
    double labelWidth = 0, labelHeight = 0;
    double rowSeparation = 0, columnSeparation = 0;
    double topMargin = 0, leftMargin = 0;
    int rows = 1, columns = 1;
};

// A picture of a page with one cell per label, the label shape (in label units) in each cell.
// Cells count from 1 across the rows, or down the columns for vertical-major order; the back side
// mirrors them. With showCardNumber the cells carry their numbers and those from the first to the
// last highlighted cell are marked. The picture fits the maximum size (0: no limit, screen scale).
PicturePtr drawPagePreview(const QPainterPath& labelShape, const PageLayout& layout, bool showCardNumber,
                           int highlightedStartCell, int highlightedEndCell, bool isVerticalMajor, bool isBackSide,
                           int maxWidth, int maxHeight);

} // namespace modPictureBox
