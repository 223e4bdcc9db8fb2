#include "render/modPictureBox.h"

#include "platform/DrawSurface.h"

#include <QPainter>

namespace modPictureBox {

PicturePtr drawPagePreview(const QPainterPath& labelShape, const PageLayout& layout, bool showCardNumber,
                           int highlightedStartCell, int highlightedEndCell, bool isVerticalMajor, bool isBackSide,
                           int maxWidth, int maxHeight)
{
    if (layout.pageWidth <= 0 || layout.pageHeight <= 0 || layout.rows < 1 || layout.columns < 1)
        return nullptr;
    // Pixels per thousandth: the screen's scale, reduced to fit the limits.
    double scale = DrawSurface::screenDotsPerInchX() / 1000.0;
    if (maxWidth > 0)
        scale = qMin(scale, maxWidth / layout.pageWidth);
    if (maxHeight > 0)
        scale = qMin(scale, maxHeight / layout.pageHeight);
    const int width = qMax(1, qRound(layout.pageWidth * scale));
    const int height = qMax(1, qRound(layout.pageHeight * scale));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.scale(scale, scale);

    QPainterPath shape = labelShape;
    if (shape.isEmpty())
        shape.addRect(0, 0, layout.labelWidth, layout.labelHeight);
    QFont font = painter.font();
    font.setPixelSize(qMax(1, qRound(qMin(layout.labelHeight, layout.labelWidth) / 3)));
    painter.setFont(font);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            const int cell = isVerticalMajor ? column * layout.rows + row + 1 : row * layout.columns + column + 1;
            const int shownColumn = isBackSide ? layout.columns - 1 - column : column;
            const double x = layout.leftMargin + shownColumn * (layout.labelWidth + layout.columnSeparation);
            const double y = layout.topMargin + row * (layout.labelHeight + layout.rowSeparation);
            const bool highlighted = showCardNumber && cell >= highlightedStartCell && cell <= highlightedEndCell;
            painter.save();
            painter.translate(x, y);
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
