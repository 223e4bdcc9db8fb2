/*
 * Draws pictures and label previews through QPainter. One path stretches a decoded picture onto a
 * surface, one blends a masked piece of one surface onto another, and one builds a page of label
 * cells in a fresh image. The first two share a helper that returns a masked copy, so the source
 * pixels stay unchanged. Bad input or a missing painter ends a call before anything is drawn.
 */
#include "render/modPictureBox.h"

#include "platform/DrawSurface.h"
#include "platform/MaskProperties.h"
#include "platform/MeasuringUnits.h"

#include <QPainter>

namespace modPictureBox {

namespace {
// The image with every pixel of the colour made fully transparent.
QImage withTransparent(const QImage& image, quint32 colour)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is dropped here and in the comparison below, so a pixel matches on its red,
    // green and blue alone.
    const QRgb key = DrawSurface::toQColor(colour).rgb() & 0x00FFFFFF;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == key)
                line[x] = 0;
    }
    return out;
}
}

bool drawPicture(DrawSurface* device, const Picture& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                 const MaskProperties* mask)
{
    if (!device || !picture.isDecoded() || width <= 0 || height <= 0)
        return false;
    QPainter* painter = device->painter();
    if (!painter)
        return false;
    const QRect target(MeasuringUnits::xToPixels(device, x), MeasuringUnits::yToPixels(device, y),
                       MeasuringUnits::widthToPixels(device, width), MeasuringUnits::heightToPixels(device, height));
    // The mask colour is taken out before the picture is stretched to the target, while the pixels
    // still hold their exact colours.
    const QImage image = mask && mask->getApplyMaskColor() ? withTransparent(picture.getImage(), mask->getMaskColor())
                                                          : picture.getImage();
    painter->drawImage(target, image);
    return true;
}

bool blendBlt(DrawSurface* destination, const QRect& destinationRect, DrawSurface* source, const QPoint& sourceTopLeft,
              quint32 maskColour, int alpha)
{
    if (!destination || !source || destinationRect.isEmpty())
        return false;
    // Painting on the source ends before its image is read, and the tile is copied before the
    // destination's painter is requested.
    source->endPainting();
    const QImage tile = withTransparent(source->image().copy(QRect(sourceTopLeft, destinationRect.size())), maskColour);
    QPainter* painter = destination->painter();
    if (!painter)
        return false;
    painter->save();
    // Opacity runs from 0 to 1, so an alpha of 51 becomes 0.2; values outside 0 to 255 are
    // clamped. The save and restore keep it from later drawing.
    painter->setOpacity(qBound(0, alpha, 255) / 255.0);
    painter->drawImage(destinationRect.topLeft(), tile);
    painter->restore();
    return true;
}

PicturePtr drawPagePreview(const QPainterPath& labelShape, const PageLayout& layout, bool showCardNumber,
                           int highlightedStartCell, int highlightedEndCell, bool isVerticalMajor, bool isBackSide,
                           int maxWidth, int maxHeight)
{
    if (layout.pageWidth <= 0 || layout.pageHeight <= 0 || layout.rows < 1 || layout.columns < 1)
        return nullptr;
    // Pixels per thousandth: the screen's scale, reduced to fit the limits.
    double scale = DrawSurface::screenDotsPerInchX() / 1000.0;
    // A limit of zero or less is ignored, and a positive one can only lower the scale, which
    // serves both directions and so keeps the page's proportions.
    if (maxWidth > 0)
        scale = qMin(scale, maxWidth / layout.pageWidth);
    if (maxHeight > 0)
        scale = qMin(scale, maxHeight / layout.pageHeight);
    // At 96 dots per inch the scale is 0.096, so a page 8500 wide becomes 816 pixels; the minimum
    // of 1 keeps a tiny page from giving a null image.
    const int width = qMax(1, qRound(layout.pageWidth * scale));
    const int height = qMax(1, qRound(layout.pageHeight * scale));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawRect(0, 0, width - 1, height - 1);
    // The page border above is drawn in pixels; from here on coordinates are thousandths of an
    // inch, so the order matters.
    painter.scale(scale, scale);

    QPainterPath shape = labelShape;
    if (shape.isEmpty())
        shape.addRect(0, 0, layout.labelWidth, layout.labelHeight);
    QFont font = painter.font();
    font.setPixelSize(qMax(1, qRound(qMin(layout.labelHeight, layout.labelWidth) / 3)));
    painter.setFont(font);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            // Cells are numbered from 1. With 3 rows and 2 columns, row 0 of column 1 is cell 4
            // when columns fill first and cell 2 when rows do.
            const int cell = isVerticalMajor ? column * layout.rows + row + 1 : row * layout.columns + column + 1;
            // The back side mirrors the position but not the number: of 3 columns, column 0 is
            // drawn in place 2.
            const int shownColumn = isBackSide ? layout.columns - 1 - column : column;
            const double x = layout.leftMargin + shownColumn * (layout.labelWidth + layout.columnSeparation);
            const double y = layout.topMargin + row * (layout.labelHeight + layout.rowSeparation);
            const bool highlighted = showCardNumber && cell >= highlightedStartCell && cell <= highlightedEndCell;
            painter.save();
            painter.translate(x, y);
            // A pen of width 0 is cosmetic and stays one pixel wide at any scale.
            painter.setPen(QPen(QColor(64, 64, 64), 0));
            painter.setBrush(highlighted ? QColor(255, 220, 120) : QColor(235, 240, 250));
            painter.drawPath(shape);
            if (showCardNumber) {
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, 0, layout.labelWidth, layout.labelHeight), Qt::AlignCenter,
                                 QString::number(cell));
            }
            painter.restore();
        }
    }
    painter.end();
    return std::make_shared<Picture>(image);
}

} // namespace modPictureBox
