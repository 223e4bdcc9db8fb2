/*
 * Maps logical coordinates to pixels and draws through a QPainter, on an image in memory or on a
 * paint device. The drawing methods get their painter from painter(), which prefers the one handed
 * in and otherwise opens its own on demand and keeps it open between calls. Whatever reads,
 * refills or replaces the image ends that own painter first, and the next drawing call opens a new
 * one with default pen and brush. Pixel size, resolution and scale are separate state: after a
 * size change the scale has to be set again, or positions map to other places.
 */
#include "platform/DrawSurface.h"

#include "platform/NumberUtilities.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::shared_ptr<DrawSurface>& printerRef()
{
    // Created on first use and shared by the setter and the getter; it keeps the printer surface
    // alive until another is set.
    static std::shared_ptr<DrawSurface> printer;
    return printer;
}

int pixelsOf(double thousandths, double dpi)
{
    // 2000 thousandths at 300 dpi are 600 pixels. A negative size, or one that yields no integer,
    // becomes 0.
    return qMax(0, NumberUtilities::toInt32(thousandths * dpi / 1000.0).value_or(0));
}
}

DrawSurface::DrawSurface(int pixelWidth, int pixelHeight, double dotsPerInchX, double dotsPerInchY)
    : m_kind(Kind::PictureBox)
{
    // The order matters: resizePixels writes the resolution into the image, the scale is computed
    // from pixels and resolution, and clear puts the current point at the scale's origin.
    m_dpiX = dotsPerInchX > 0 ? dotsPerInchX : screenDotsPerInchX();
    m_dpiY = dotsPerInchY > 0 ? dotsPerInchY : screenDotsPerInchY();
    resizePixels(pixelWidth, pixelHeight);
    setThousandthsScale();
    clear();
}

DrawSurface::DrawSurface(QPaintDevice* device, QPainter* painter)
    : m_kind(Kind::Printer), m_device(device), m_externalPainter(painter)
{
    // Neither device nor painter is owned. Without a device the pixel size stays 0, so the scale
    // is empty and the conversions to pixels answer 0.
    if (device) {
        m_pixelWidth = device->width();
        m_pixelHeight = device->height();
        m_dpiX = device->logicalDpiX() > 0 ? device->logicalDpiX() : 96;
        m_dpiY = device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    }
    setThousandthsScale();
}

DrawSurface::~DrawSurface() { endPainting(); }

void DrawSurface::setScale(double left, double top, double width, double height)
{
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
}

void DrawSurface::setThousandthsScale()
{
    // 600 pixels at 300 dpi give a scale width of 2000.
    setScale(0, 0, m_pixelWidth * 1000.0 / m_dpiX, m_pixelHeight * 1000.0 / m_dpiY);
}

double DrawSurface::toPixelX(double x) const
{
    // With 600 pixels across a scale of 0 to 2000, x = 115 is 34.5 and goes to 34, x = 125 is 37.5
    // and goes to 38. An empty scale answers 0 instead of dividing by zero.
    return m_scaleWidth == 0 ? 0 : NumberUtilities::roundHalfEven((x - m_scaleLeft) * m_pixelWidth / m_scaleWidth);
}

double DrawSurface::toPixelY(double y) const
{
    return m_scaleHeight == 0 ? 0 : NumberUtilities::roundHalfEven((y - m_scaleTop) * m_pixelHeight / m_scaleHeight);
}

double DrawSurface::toPixelWidth(double width) const
{
    // A length ignores the scale's origin, unlike a position.
    return m_scaleWidth == 0 ? 0 : NumberUtilities::roundHalfEven(width * m_pixelWidth / m_scaleWidth);
}

double DrawSurface::toPixelHeight(double height) const
{
    return m_scaleHeight == 0 ? 0 : NumberUtilities::roundHalfEven(height * m_pixelHeight / m_scaleHeight);
}

double DrawSurface::fromPixelWidth(double pixels) const
{
    // Not rounded, so a round trip is inexact: in a scale of 2000 over 600 pixels, 125 becomes 38
    // pixels and comes back as about 126.67.
    return m_pixelWidth == 0 ? 0 : pixels * m_scaleWidth / m_pixelWidth;
}

double DrawSurface::fromPixelHeight(double pixels) const
{
    return m_pixelHeight == 0 ? 0 : pixels * m_scaleHeight / m_pixelHeight;
}

void DrawSurface::resizePixels(int width, int height)
{
    // The image must not be replaced while a painter is active on it.
    endPainting();
    m_pixelWidth = qMax(0, width);
    m_pixelHeight = qMax(0, height);
    if (m_kind != Kind::PictureBox)
        return;
    // At least one pixel each way, since a QImage without area is null and cannot be painted on;
    // the recorded pixel size may still be 0.
    m_image = QImage(qMax(1, m_pixelWidth), qMax(1, m_pixelHeight), QImage::Format_ARGB32_Premultiplied);
    // Fonts drawn on the picture come out at the picture's own resolution.
    m_image.setDotsPerMeterX(qRound(m_dpiX / 0.0254));
    // An inch is 0.0254 m, so 300 dpi is 11811 dots per metre.
    m_image.setDotsPerMeterY(qRound(m_dpiY / 0.0254));
    // A new QImage has undefined contents until it is filled.
    m_image.fill(toQColor(backColor));
}

void DrawSurface::resizeInThousandths(double width, double height)
{
    resizePixels(pixelsOf(width, m_dpiX), pixelsOf(height, m_dpiY));
    // The scale keeps the requested size, not the one the whole pixels give: 1003 thousandths at
    // 100 dpi take 100 pixels, yet the scale stays 1003 wide.
    setScale(0, 0, width, height);
}

void DrawSurface::matchSurface(const DrawSurface& other)
{
    // The resolution comes first because resizePixels stores it in the new image.
    m_dpiX = other.m_dpiX;
    m_dpiY = other.m_dpiY;
    resizePixels(other.m_pixelWidth, other.m_pixelHeight);
    setScale(other.m_scaleLeft, other.m_scaleTop, other.m_scaleWidth, other.m_scaleHeight);
}

void DrawSurface::setResolution(double dotsPerInchX, double dotsPerInchY)
{
    // Image and scale stay as they are, but widthInThousandths and heightInThousandths answer by
    // the new resolution at once.
    m_dpiX = dotsPerInchX > 0 ? dotsPerInchX : screenDotsPerInchX();
    m_dpiY = dotsPerInchY > 0 ? dotsPerInchY : screenDotsPerInchY();
}

double DrawSurface::widthInThousandths() const { return m_pixelWidth * 1000.0 / m_dpiX; }
double DrawSurface::heightInThousandths() const { return m_pixelHeight * 1000.0 / m_dpiY; }

QPainter* DrawSurface::painter()
{
    if (m_externalPainter)
        return m_externalPainter;
    // Reusing the open painter keeps the pen and brush that selectPenAndBrush set.
    if (m_ownPainter && m_ownPainter->isActive())
        return m_ownPainter.get();
    QPaintDevice* device = m_kind == Kind::PictureBox ? static_cast<QPaintDevice*>(&m_image) : m_device;
    if (!device)
        return nullptr;
    m_ownPainter = std::make_unique<QPainter>();
    // A device that refuses painting gives null, which the drawing methods take as nothing to do.
    if (!m_ownPainter->begin(device)) {
        m_ownPainter.reset();
        return nullptr;
    }
    return m_ownPainter.get();
}

void DrawSurface::endPainting()
{
    // A painter handed in is left alone; its owner ends it.
    if (m_ownPainter && m_ownPainter->isActive())
        m_ownPainter->end();
    m_ownPainter.reset();
}

QImage DrawSurface::image()
{
    // The returned copy shares its pixels until either side changes, so later drawing does not
    // show in it.
    endPainting();
    return m_kind == Kind::PictureBox ? m_image : QImage();
}

void DrawSurface::setImage(const QImage& image)
{
    if (m_kind != Kind::PictureBox)
        return;
    endPainting();
    // The surface keeps its size: a larger picture is cut off, a smaller one leaves back colour
    // around it.
    m_image.fill(toQColor(backColor));
    QPainter p(&m_image);
    p.drawImage(0, 0, image);
}

void DrawSurface::clear()
{
    // On a printer just the current point moves; clearPicture returns without touching the page.
    currentX = m_scaleLeft;
    currentY = m_scaleTop;
    clearPicture();
}

void DrawSurface::clearPicture()
{
    if (m_kind != Kind::PictureBox)
        return;
    endPainting();
    m_image.fill(toQColor(backColor));
}

Qt::PenStyle DrawSurface::penStyleOf(int drawStyle)
{
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle DrawSurface::hatchStyleOf(int hatchStyle)
{
    switch (hatchStyle) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

QPen DrawSurface::currentPen() const
{
    QPen pen(toQColor(foreColor));
    pen.setStyle(penStyleOf(drawStyle));
    // Qt treats width 0 as a cosmetic one-pixel pen; the minimum of 1 gives an ordinary pen.
    pen.setWidth(qMax(1, drawWidth));
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush DrawSurface::currentBrush() const
{
    if (fillStyle == 1)
        return Qt::NoBrush;
    if (fillStyle == 0)
        return QBrush(toQColor(fillColor));
    // Fill styles 0 and 1 are solid and empty, so hatches start at 2: fill style 6 is hatch 4, the
    // cross.
    return QBrush(toQColor(fillColor), hatchStyleOf(fillStyle - 2));
}

void DrawSurface::selectPenAndBrush()
{
    if (QPainter* p = painter()) {
        // Set without save and restore, so it lasts for the drawing that follows until the painter
        // ends.
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setPen(currentPen());
        p->setBrush(currentBrush());
    }
}

void DrawSurface::line(double x1, double y1, double x2, double y2, quint32 colour)
{
    QPainter* p = painter();
    if (!p)
        return;
    // Save and restore protect the pen chosen by selectPenAndBrush. The line itself is solid
    // whatever drawStyle says.
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(toQColor(colour), qMax(1, drawWidth)));
    p->drawLine(QPointF(toPixelX(x1), toPixelY(y1)), QPointF(toPixelX(x2), toPixelY(y2)));
    p->restore();
    currentX = x2;
    currentY = y2;
}

void DrawSurface::lineBox(double x1, double y1, double x2, double y2, quint32 colour, bool filled)
{
    QPainter* p = painter();
    if (!p)
        return;
    // A QRect built from two points includes both: pixels 10 to 20 make it 11 wide.
    const QRect box = QRect(QPoint(int(toPixelX(x1)), int(toPixelY(y1))), QPoint(int(toPixelX(x2)), int(toPixelY(y2))))
                          .normalized();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    if (filled) {
        p->fillRect(box, toQColor(colour));
    } else {
        p->setPen(QPen(toQColor(colour), 1));
        p->setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's width, so 11 is reduced
        // to 10 to end on the same pixel as the filled box.
        p->drawRect(box.adjusted(0, 0, -1, -1));
    }
    p->restore();
    currentX = x2;
    currentY = y2;
}

void DrawSurface::print(const QString& text)
{
    QPainter* p = painter();
    if (!p)
        return;
    p->save();
    p->setFont(font);
    p->setPen(toQColor(foreColor));
    // Measured for the painter's device, so the metrics are in its pixels.
    const QFontMetricsF metrics(font, p->device());
    // drawText takes the baseline; adding the ascent makes the current point the top of the text.
    p->drawText(QPointF(toPixelX(currentX), toPixelY(currentY) + metrics.ascent()), text);
    p->restore();
    // currentX stays, so the next text starts directly below this one.
    currentY += fromPixelHeight(metrics.height());
}

void DrawSurface::toggleGhostOutline(const QPicture& outline)
{
    for (qsizetype i = 0; i < m_ghosts.size(); ++i) {
        // Pictures are compared by their recorded bytes, with the size checked first to spare the
        // copies.
        if (m_ghosts.at(i).size() == outline.size()
            && QByteArray(m_ghosts.at(i).data(), m_ghosts.at(i).size())
                   == QByteArray(outline.data(), outline.size())) {
            m_ghosts.removeAt(i);
            return;
        }
    }
    m_ghosts.append(outline);
}

void DrawSurface::setCurrentPrinter(std::shared_ptr<DrawSurface> printer) { printerRef() = std::move(printer); }
std::shared_ptr<DrawSurface> DrawSurface::currentPrinter() { return printerRef(); }

QColor DrawSurface::toQColor(quint32 colour)
{
    // Red is the lowest byte: 0x00336699 gives red 153, green 102, blue 51. The top byte is
    // ignored.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

double DrawSurface::screenDotsPerInchX()
{
    // Screens exist only under a QGuiApplication; with a plain QCoreApplication or none, the
    // answer is 96.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double DrawSurface::screenDotsPerInchY()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
