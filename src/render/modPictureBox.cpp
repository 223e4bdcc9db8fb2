/*
 * Turns decoded pictures into new ones (flipped, rotated, cropped, shaded), paints them onto
 * drawing surfaces and builds a preview of a label sheet. Sizes travel as thousandths of an inch:
 * the natural size comes from an image's pixels and its own resolution, fitting is worked out in
 * those logical units, and the conversion to device pixels comes just before painting.
 * Aspect-keeping paints take their insets from one fitting function. Transforms hand back a new
 * picture, or the same shared one when nothing changes. Functions that resize a box and draw its
 * old content again must take the image first, because resizing clears the box.
 */
#include "render/modPictureBox.h"

#include "base/modCLShare.h"
#include "base/modColor.h"
#include "platform/AngleUtilities.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "render/infRegionShape.h"
#include "render/modGraphics.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace modPictureBox {

namespace {
// Reads the same in either byte order, so it serves both as a colour with red in the low byte and
// as an RGB value.
constexpr quint32 kWhite = 0xFFFFFF;
// The largest image file read: pictures on cards are photos, not posters.
constexpr int kMaxImageMegabytes = 256;

// An image that carries no resolution counts as 96 dots per inch. The result is therefore above
// zero, and getNaturalSize can divide by it.
double dpiOf(const QImage& image, bool horizontal)
{
    const int dpm = horizontal ? image.dotsPerMeterX() : image.dotsPerMeterY();
    // There are 0.0254 metres in an inch, so 11811 dots per metre give about 300 dots per inch.
    return dpm > 0 ? dpm * 0.0254 : 96.0;
}

// A missing picture becomes a null image, so callers need a single isNull test for both cases.
QImage imageOf(const PicturePtr& picture) { return picture ? picture->getImage() : QImage(); }

// A null image becomes a null pointer rather than an empty picture. This is how a failed read or
// transform reaches the caller.
PicturePtr pictureOf(const QImage& image) { return image.isNull() ? nullptr : std::make_shared<Picture>(image); }

// The pixel rectangle of a rectangle in the device's logical units.
QRectF pixelRect(const DrawSurface* device, double x, double y, double width, double height)
{
    // Position and extent go through separate conversions, which depend on the scale the device
    // has at the time of the call. Set the scale before asking for the rectangle.
    return QRectF(MeasuringUnits::xToPixels(device, x), MeasuringUnits::yToPixels(device, y),
                  MeasuringUnits::widthToPixels(device, width), MeasuringUnits::heightToPixels(device, height));
}

// Screen pixels of a length in thousandths of an inch (scratch pictures are made at the screen's resolution).
int screenPixels(double thousandths) { return qMax(1, qRound(MeasuringUnits::thousandthsToScreenPixels(thousandths))); }

void drawImageInto(QPainter& painter, const QRectF& target, const QImage& image)
{
    // The painter belongs to the caller and goes on being used, so the smoothing hint is confined
    // between save and restore.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
    painter.restore();
}

// The rectangle of the picture's proportions fitted and centred in the area.
QRectF fittedRect(const QRectF& area, const QSizeF& picture)
{
    // The insets come off both sides. A 100 by 100 picture in a 200 by 100 area gives insets of 50
    // and 0, and so a centred square. If either size is not positive, the area comes back whole.
    double insetX = 0, insetY = 0;
    if (!fitPictureInArea(area.width(), area.height(), picture.width(), picture.height(), false, insetX, insetY))
        return area;
    return area.adjusted(insetX, insetY, -insetX, -insetY);
}
}

bool hasImage(const PicturePtr& picture) { return picture && picture->isDecoded(); }

QSizeF getNaturalSize(const PicturePtr& picture)
{
    // Each axis uses its own resolution: 960 pixels at 96 dots per inch are 10000 thousandths.
    // Without an image the result is Qt's invalid size of -1 by -1, not 0 by 0, and
    // fitPictureInArea rejects it.
    const QImage image = imageOf(picture);
    if (image.isNull())
        return {};
    return {image.width() * 1000.0 / dpiOf(image, true), image.height() * 1000.0 / dpiOf(image, false)};
}

PicturePtr loadPictureFromFile(const QString& path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a photo taken sideways arrives upright and
    // its width and height are already the turned ones.
    reader.setAutoTransform(true);
    // The limit applies to the memory of the decoded image, not to the length of the file: 8000 by
    // 8000 pixels at 4 bytes take about 244 MB and pass. It is a static setting in Qt, so it also
    // holds for other image readers in the process.
    reader.setAllocationLimit(kMaxImageMegabytes);
    // A failed read yields a null image, which pictureOf turns into a null pointer.
    const QImage image = reader.read();
    return pictureOf(image);
}

// ---- boxes

bool resizePictureBox(DrawSurface* box, qint32 width, qint32 height)
{
    if (!box || width < 0 || height < 0)
        return false;
    // The scale is compared as well as the size, so a box of the right size whose logical scale
    // was changed still goes through the full resize. Both paths end with a cleared box.
    if (qRound(box->widthInThousandths()) == width && qRound(box->heightInThousandths()) == height
        && box->scaleWidth() == width && box->scaleHeight() == height) {
        box->clear();
        return true;
    }
    box->resizeInThousandths(width, height);
    box->clear();
    return !box->image().isNull();
}

void clearPicture(DrawSurface* box)
{
    if (box)
        box->clearPicture();
}

void setBackColorAndRefresh(DrawSurface* box, quint32 colour)
{
    if (!box)
        return;
    box->backColor = colour;
    box->clearPicture();
}

bool setPictureIfValid(DrawSurface* box, const PicturePtr& picture)
{
    if (!box)
        return false;
    if (!hasImage(picture)) {
        box->clearPicture();
        return false;
    }
    const QSizeF size = getNaturalSize(picture);
    // The box is resized first because the image is then scaled to the pixel size the box has
    // taken. The aspect can be ignored there: the box already has the picture's proportions, apart
    // from rounding.
    box->resizeInThousandths(size.width(), size.height());
    box->setImage(picture->getImage().scaled(box->pixelWidth(), box->pixelHeight(), Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation));
    return true;
}

// ---- transforms

PicturePtr flipPictureHorizontally(const PicturePtr& picture, quint32 backColour)
{
    // Mirroring leaves no uncovered pixels, so the result does not depend on the back colour.
    Q_UNUSED(backColour);
    return hasImage(picture) ? pictureOf(picture->getImage().mirrored(true, false)) : nullptr;
}

PicturePtr flipPictureVertically(const PicturePtr& picture, quint32 backColour)
{
    Q_UNUSED(backColour);
    return hasImage(picture) ? pictureOf(picture->getImage().mirrored(false, true)) : nullptr;
}

PicturePtr getFlippedImage(const PicturePtr& picture, int flipCode)
{
    switch (flipCode) {
    // Hands back the same shared picture, not a copy, and a null one stays null.
    case 0: return picture;
    case 1: return flipPictureHorizontally(picture, kWhite);
    case 2: return flipPictureVertically(picture, kWhite);
    // Two mirrorings in a row amount to a half turn. If the first yields no picture, the second
    // passes the null on.
    case 3: return flipPictureVertically(flipPictureHorizontally(picture, kWhite), kWhite);
    default: return nullptr;
    }
}

PicturePtr rotatePicture(const PicturePtr& picture, double angle, quint32 backColour)
{
    Q_UNUSED(backColour);
    // The angle is reduced to whole quarter turns, so the image is never resampled at a slant and
    // no corners need filling.
    const int q = AngleUtilities::getQuarterTurns(angle);
    // This test comes before the image check, so with no turn even a null picture comes back as it
    // was.
    if (q == 0)
        return picture;
    if (!hasImage(picture))
        return nullptr;
    // Counter-clockwise on the page, as every angle of a design.
    QImage turned = picture->getImage().transformed(QTransform().rotate(-90.0 * q));
    const QImage source = picture->getImage();
    // An odd number of turns swaps the axes, so the resolutions must swap too. 300 by 600 pixels
    // at 100 by 200 dots per inch measure 3000 by 3000 thousandths; turned to 600 by 300 they keep
    // that size only at 200 by 100. The test expects a count that is not negative.
    if (q % 2 == 1) {
        turned.setDotsPerMeterX(source.dotsPerMeterY());
        turned.setDotsPerMeterY(source.dotsPerMeterX());
    }
    return pictureOf(turned);
}

PicturePtr getCroppedImage(const clsBoundingBox& bounds, const PicturePtr& picture)
{
    // Unlike the other transforms here, a missing image is reported as an error as well as
    // returned as null.
    if (!hasImage(picture)) {
        modCLShare::reportError(QStringLiteral("modPictureBox.getCroppedImage"), 91, QStringLiteral("Object variable not set"));
        return nullptr;
    }
    const QImage source = picture->getImage();
    // Pixels per thousandth of an inch, for each axis. At 96 dots per inch the factor is 0.096, so
    // bounds 2000 wide become 192 pixels.
    const double sx = dpiOf(source, true) / 1000.0;
    const double sy = dpiOf(source, false) / 1000.0;
    // At least one pixel each way, so empty bounds still give a valid image instead of a null one.
    QImage cropped(qMax(1, qRound(bounds.getWidth() * sx)), qMax(1, qRound(bounds.getHeight() * sy)),
                   QImage::Format_ARGB32_Premultiplied);
    // With the source's resolution copied over, the crop's natural size matches the bounds, apart
    // from rounding to pixels.
    cropped.setDotsPerMeterX(source.dotsPerMeterX());
    cropped.setDotsPerMeterY(source.dotsPerMeterY());
    cropped.fill(Qt::white);
    QPainter p(&cropped);
    // The whole source is drawn shifted by the crop's origin and the painter clips it. Bounds that
    // reach past the picture leave the white ground showing there.
    p.drawImage(QPointF(-bounds.getX() * sx, -bounds.getY() * sy), source);
    // Drawing has to be finished before the image is wrapped and shared.
    p.end();
    return pictureOf(cropped);
}

BoundingBoxPtr getPictureBounds(const PicturePtr& picture)
{
    if (!hasImage(picture))
        return std::make_shared<clsBoundingBox>();
    // Rounded to whole thousandths and placed at the origin, the same coordinates that
    // getCroppedImage takes its bounds in.
    const QSizeF size = getNaturalSize(picture);
    return std::make_shared<clsBoundingBox>(0, 0, qRound(size.width()), qRound(size.height()));
}

BoundingBoxPtr constrainBoxToPicture(const clsBoundingBox& bounds, const PicturePtr& picture)
{
    // The temporary bounds live until the end of this statement, so the raw pointer is valid for
    // the length of the call.
    return bounds.getBoundsConstrainedToBox(getPictureBounds(picture).get(), false);
}

// ---- painting

bool fitPictureInArea(double areaWidth, double areaHeight, double pictureWidth, double pictureHeight, bool fit,
                      double& insetX, double& insetY)
{
    Q_UNUSED(fit);
    // The insets are zeroed before the checks, so a caller that ignores a false result still has
    // defined values.
    insetX = 0;
    insetY = 0;
    if (areaWidth <= 0 || areaHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0)
        return false;
    // The smaller ratio lets both sides fit, and it enlarges small pictures as well. A 400 by 200
    // picture in a 1000 by 1000 area has ratios 2.5 and 5; at 2.5 it becomes 1000 by 500, with
    // insets 0 and 250.
    const double scale = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
    insetX = (areaWidth - pictureWidth * scale) / 2.0;
    insetY = (areaHeight - pictureHeight * scale) / 2.0;
    return true;
}

bool fitSizeInto(double width, double height, double maxWidth, double maxHeight, bool fit, double& fittedWidth,
                 double& fittedHeight)
{
    Q_UNUSED(fit);
    // On failure the two outputs are left untouched, unlike in fitPictureInArea, so the caller
    // must test the result. One maximum that is not positive is enough to fail.
    if (maxWidth <= 0 || maxHeight <= 0 || width <= 0 || height <= 0)
        return false;
    const double scale = std::min(maxWidth / width, maxHeight / height);
    fittedWidth = width * scale;
    fittedHeight = height * scale;
    return true;
}

void paintMaintainingAspectRatio(DrawSurface* device, const PicturePtr& picture, qint32 x, qint32 y, qint32 width,
                                 qint32 height)
{
    if (!hasImage(picture))
        return;
    // A missing picture returns silently above, while a missing device or painter is reported.
    QPainter* dc = device ? device->painter() : nullptr;
    if (!dc) {
        modCLShare::reportError(QStringLiteral("paintMaintainingAspectRatio"), 91, QStringLiteral("Object variable not set"));
        return;
    }
    const QSizeF natural(NumberUtilities::roundHalfEven(getNaturalSize(picture).width()),
                         NumberUtilities::roundHalfEven(getNaturalSize(picture).height()));
    double insetX = 0, insetY = 0;
    if (!fitPictureInArea(width, height, natural.width(), natural.height(), false, insetX, insetY))
        return;
    QImage image = picture->getImage();
    // A large picture bound for a tiny target goes through a small one first.
    if ((width < 100 && natural.width() > 1400) || (height < 100 && natural.height() > 1400))
        image = image.scaled(screenPixels(256), screenPixels(256), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The scratch image may have been squeezed into a square, but this rectangle has the picture's
    // own proportions, so painting stretches it back.
    drawImageInto(*dc, pixelRect(device, x + insetX, y + insetY, width - 2 * insetX, height - 2 * insetY), image);
}

void drawTransparentPicture(DrawSurface* device, const PicturePtr& picture, double x, double y, double width,
                            double height, bool keepAspect, quint32 transparentColour, qint32 tolerance)
{
    QPainter* dc = device ? device->painter() : nullptr;
    if (!dc || !hasImage(picture))
        return;
    const QRectF target = pixelRect(device, x, y, width, height);
    // A target below one pixel is dropped, as the layer made from it could otherwise have no
    // pixels.
    if (target.width() < 1 || target.height() < 1)
        return;
    // The picture at the target's pixel size on a transparent ground, its keyed colour left out.
    QImage layer(qRound(target.width()), qRound(target.height()), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    {
        // The inner block ends this painter before the loop below writes to the layer's scan
        // lines. Scaling happens here, before the keying, so the colours compared are those after
        // smoothing, blended edge pixels included.
        QPainter p(&layer);
        const QRectF all(0, 0, layer.width(), layer.height());
        drawImageInto(p, keepAspect ? fittedRect(all, picture->getImage().size()) : all, picture->getImage());
    }
    const QColor key = DrawSurface::toQColor(transparentColour);
    for (int row = 0; row < layer.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(layer.scanLine(row));
        for (int col = 0; col < layer.width(); ++col) {
            const QRgb p = line[col];
            // The three channels must each lie within the tolerance, bounds included. A tolerance
            // of 0 removes exact matches alone, and a negative one removes nothing.
            if (qAbs(qRed(p) - key.red()) <= tolerance && qAbs(qGreen(p) - key.green()) <= tolerance
                && qAbs(qBlue(p) - key.blue()) <= tolerance)
                line[col] = qRgba(0, 0, 0, 0);
        }
    }
    // The layer already has the target's pixel size, so it is placed without further scaling and
    // its transparent pixels let the device show through.
    dc->drawImage(target.topLeft(), layer);
}

quint32 detectBackgroundColor(const PicturePtr& picture)
{
    if (!hasImage(picture))
        return kWhite;
    const QImage image = picture->getImage();
    QHash<QRgb, int> counts;
    // The alpha is masked off, so pixels that differ in opacity alone count as one colour. The
    // four edges are walked in full, so a corner pixel counts twice.
    const auto count = [&](int x, int y) { ++counts[image.pixel(x, y) & 0xFFFFFF]; };
    for (int x = 0; x < image.width(); ++x) {
        count(x, 0);
        count(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        count(0, y);
        count(image.width() - 1, y);
    }
    QRgb best = qRgb(255, 255, 255);
    int most = -1;
    // The strict comparison keeps the first colour met with the highest count. A hash has no fixed
    // order, so which colour wins a tie is not defined.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    // Swaps the byte order, from red in the high byte to red in the low byte: 0x123456 becomes
    // 0x563412.
    return quint32(qRed(best)) | (quint32(qGreen(best)) << 8) | (quint32(qBlue(best)) << 16);
}

void resizeKeepingImage(DrawSurface* box, qint32 width, qint32 height, bool keepAspect)
{
    if (!box || width <= 0 || height <= 0)
        return;
    // The image must be taken before the resize, which clears the box.
    const auto image = std::make_shared<Picture>(box->image());
    resizePictureBox(box, width, height);
    if (keepAspect)
        paintMaintainingAspectRatio(box, image, 0, 0, width, height);
    else if (QPainter* dc = box->painter())
        drawImageInto(*dc, pixelRect(box, 0, 0, width, height), image->getImage());
}

void tilePicture(DrawSurface* box, qint32 width, qint32 height)
{
    if (!box)
        return;
    // The tile and its size are read before the resize, since both change with it. The check for a
    // positive size also keeps the loops below finite, as it is their step.
    const QImage tile = box->image();
    const double tileWidth = box->widthInThousandths();
    const double tileHeight = box->heightInThousandths();
    if (tile.isNull() || tileWidth <= 0 || tileHeight <= 0)
        return;
    resizePictureBox(box, width, height);
    QPainter* dc = box->painter();
    // Tiles start at the origin and may run over the right and bottom edges. For a width of 1000
    // and a tile of 400 they start at 0, 400 and 800.
    for (double x = 0; x <= width && dc; x += tileWidth)
        for (double y = 0; y <= height; y += tileHeight)
            dc->drawImage(QPointF(MeasuringUnits::xToPixels(box, x), MeasuringUnits::yToPixels(box, y)), tile);
}

void placePictureAligned(DrawSurface* box, const PicturePtr& picture, int position)
{
    QPainter* dc = box ? box->painter() : nullptr;
    if (!dc || !hasImage(picture))
        return;
    const QSizeF natural = getNaturalSize(picture);
    const double freeWidth = box->scaleWidth() - natural.width();
    const double freeHeight = box->scaleHeight() - natural.height();
    double fx = 0, fy = 0; // parts of the free space: 0, a half or all of it
    // Codes run row by row through a 3 by 3 grid. Code 4 gives fx 1 and fy 0, the top right; code
    // 6 gives a half for both, the centre. The row needs the integer division before it is halved.
    // Codes outside 2 to 10 end up top left.
    if (position >= 2 && position <= 10) {
        fx = ((position - 2) % 3) / 2.0;
        fy = ((position - 2) / 3) / 2.0;
    }
    // A picture larger than the box has negative free space. Clamping to 0 keeps its left and top
    // edges in view and lets the rest run out at the right and bottom.
    const double x = qMax(0.0, NumberUtilities::roundHalfEven(freeWidth * fx));
    const double y = qMax(0.0, NumberUtilities::roundHalfEven(freeHeight * fy));
    drawImageInto(*dc, pixelRect(box, x, y, natural.width(), natural.height()), picture->getImage());
}

QRectF fitPictureInImage(PicturePtr& picture, qint32 frameWidth, qint32 frameHeight, qint32 marginX, qint32 marginY,
                         bool fit)
{
    // The margin is taken off both sides: a frame of 3000 with a margin of 100 leaves 2800.
    const double availableWidth = frameWidth - 2.0 * marginX;
    const double availableHeight = frameHeight - 2.0 * marginY;
    QSizeF size;
    if (hasImage(picture)) {
        const QSizeF natural = getNaturalSize(picture);
        size = QSizeF(MeasuringUnits::fromThousandths(natural.width(), MeasuringUnits::muTwips),
                      MeasuringUnits::fromThousandths(natural.height(), MeasuringUnits::muTwips));
    } else {
        // The caller's pointer is replaced, so it holds a valid picture afterwards. The size stays
        // invalid, however, so the fit below fails and the returned rectangle is empty.
        QImage blank(1, 1, QImage::Format_RGB32);
        blank.fill(Qt::white);
        picture = std::make_shared<Picture>(blank);
    }
    double insetX = 0, insetY = 0;
    if (!fitPictureInArea(availableWidth, availableHeight, size.width(), size.height(), fit, insetX, insetY))
        return {};
    const double width = availableWidth - 2 * insetX;
    const double height = availableHeight - 2 * insetY;
    // Centring in the full frame puts the left edge at margin plus inset, because the margins are
    // the same on both sides.
    return {(frameWidth - width) / 2.0, (frameHeight - height) / 2.0, width, height};
}

QRectF centerPictureInFrame(const PicturePtr& picture, int unitCode, double frameWidth, double frameHeight)
{
    // The frame arrives in the caller's unit and the picture in thousandths; both become twips
    // before they are compared.
    const double width = MeasuringUnits::convertUnits(unitCode, frameWidth, MeasuringUnits::muTwips);
    const double height = MeasuringUnits::convertUnits(unitCode, frameHeight, MeasuringUnits::muTwips);
    const QSizeF natural = getNaturalSize(picture);
    const double pictureWidth = MeasuringUnits::fromThousandths(natural.width(), MeasuringUnits::muTwips);
    const double pictureHeight = MeasuringUnits::fromThousandths(natural.height(), MeasuringUnits::muTwips);
    // Nothing is scaled, so a larger picture gets a negative offset: 2880 twips wide in a frame of
    // 1440 starts at -720.
    return {(width - pictureWidth) / 2.0, (height - pictureHeight) / 2.0, pictureWidth, pictureHeight};
}

PicturePtr getCropShadedImage(const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height)
{
    if (!hasImage(picture))
        return nullptr;
    // Works on a copy, so the picture passed in keeps its pixels, and the format is one that a
    // painter can blend into.
    QImage shaded = picture->getImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double sx = dpiOf(shaded, true) / 1000.0;
    const double sy = dpiOf(shaded, false) / 1000.0;
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, shaded.width(), shaded.height()));
    QPainterPath inside;
    inside.addRect(QRectF(x * sx, y * sy, width * sx, height * sy));
    QPainter p(&shaded);
    p.setOpacity(0.5);
    // Subtracting the paths leaves the surround alone, so the rectangle keeps its original
    // brightness. Black at half opacity takes an opaque channel of 200 to about 100.
    p.fillPath(outside.subtracted(inside), Qt::black);
    p.end();
    return pictureOf(shaded);
}

PicturePtr drawPagePreview(const PagePreview& preview)
{
    const auto blank = [] {
        QImage image(screenPixels(1), screenPixels(1), QImage::Format_RGB32);
        image.fill(DrawSurface::toQColor(modColor::getReservedMaskColor()));
        return std::make_shared<Picture>(image);
    };
    // A page or label below one thousandth cannot be laid out, so a tiny image in the reserved
    // mask colour is returned instead of null.
    if (preview.pageWidth < 1 || preview.pageHeight < 1 || preview.labelWidth < 1 || preview.labelHeight < 1)
        return blank();
    // The extra 200 thousandths make room for the shadow, which is offset by that much to the
    // right and down.
    const double extendedWidth = NumberUtilities::roundHalfEven(preview.pageWidth + 200);
    const double extendedHeight = NumberUtilities::roundHalfEven(preview.pageHeight + 200);
    double width = 0, height = 0;
    // Without a usable maximum the preview is an eighth of real size: a page 8500 wide extends to
    // 8700, and 1087.5 rounds to 1088.
    if (!fitSizeInto(extendedWidth, extendedHeight, preview.maxPreviewWidth, preview.maxPreviewHeight, true, width, height)) {
        width = NumberUtilities::roundHalfEven(extendedWidth / 8);
        height = NumberUtilities::roundHalfEven(extendedHeight / 8);
    }
    DrawSurface box(screenPixels(width), screenPixels(height));
    box.backColor = modColor::getInterfaceBackColor();
    box.clear();
    // The page's own thousandths of an inch across the preview.
    box.setScale(0, 0, extendedWidth, extendedHeight);
    const quint32 line = modColor::getDarkestInterfaceColor();
    const quint32 shadow = modColor::getShadowInterfaceColor();
    constexpr quint32 highlight = 0x80FFFF; // red 255, green 255, blue 128
    // The shadow is drawn first and the page over it, which leaves a strip visible along the right
    // and bottom edges.
    modGraphics::wkvRectangle(&box, 200, 200, qint32(extendedWidth), qint32(extendedHeight), 0, 1, shadow, 0, shadow);
    modGraphics::wkvRectangle(&box, 0, 0, qRound(preview.pageWidth), qRound(preview.pageHeight), 0, 1, line, 0, kWhite);
    double leftMargin = preview.leftMargin;
    // On the back the right margin becomes the left one. With a page of 8500, three labels of
    // 2500, gaps of 100 and a left margin of 300, it is 8500 - 7500 - 200 - 300 = 500.
    if (preview.isBackSide)
        leftMargin = preview.pageWidth - preview.columns * preview.labelWidth
            - (preview.columns - 1) * preview.columnSeparation - preview.leftMargin;
    box.font.setPointSizeF(6);
    for (int r = 0; r < preview.rows; ++r) {
        for (int c = 0; c < preview.columns; ++c) {
            // Only the numbering is mirrored here; the position below still uses c, because the
            // margin has already been turned round.
            const int column = preview.isBackSide ? preview.columns - 1 - c : c;
            // Numbers start at 1. With 3 columns and 4 rows, the first cell of the second row is 4
            // across the rows and 2 down the columns; on the back side it is 6 and 10.
            const int n = preview.isVerticalMajor ? column * preview.rows + r + 1 : r * preview.columns + column + 1;
            const qint32 x = qint32(NumberUtilities::roundHalfEven((preview.labelWidth + preview.columnSeparation) * c + leftMargin));
            const qint32 y = qint32(NumberUtilities::roundHalfEven((preview.labelHeight + preview.rowSeparation) * r + preview.topMargin));
            QRegion cell;
            for (qsizetype i = 0; i < preview.cellShapes.size(); ++i) {
                const auto& shape = preview.cellShapes.at(i);
                // The shapes are shared with the caller, and the moves are relative. Each shape
                // must be moved back by the same amount, or the next cell and the caller would
                // find it displaced.
                shape->move(x, y);
                const QRegion region = shape->getWin32RegionInPixels(&box);
                shape->move(-x, -y);
                // The first shape starts the region whatever its combine mode. Later shapes
                // combine in list order, so that order affects the outcome.
                if (i == 0 || shape->getCombineMode() == infRegionShape::cmCopy)
                    cell = region;
                else if (shape->getCombineMode() == infRegionShape::cmDiff)
                    cell = cell.subtracted(region);
                else if (shape->getCombineMode() == infRegionShape::cmOr)
                    cell = cell.united(region);
                else if (shape->getCombineMode() == infRegionShape::cmXor)
                    cell = cell.xored(region);
                else
                    cell = cell.intersected(region);
            }
            // The right and bottom are the last units inside the label, hence the 1 taken off.
            const qint32 right = x + qint32(preview.labelWidth) - 1;
            const qint32 bottom = y + qint32(preview.labelHeight) - 1;
            // The highlight needs the numbers switched on. It is filled before the outline and the
            // number so that both stay visible on top.
            if (preview.showCardNumber && n >= preview.highlightedStartCell && n <= preview.highlightedEndCell) {
                if (cell.isEmpty())
                    modGraphics::wkvRectangle(&box, x, y, right, bottom, 0, 1, highlight, 0, highlight);
                else
                    modGraphics::wkvFillRegion(&box, cell, 0, highlight);
            }
            // An empty region means that there are no shapes or that they combined to nothing; the
            // label's plain rectangle stands in for it.
            if (cell.isEmpty())
                modGraphics::wkvRectangle(&box, x, y, right, bottom, 0, 1, line, 1, line);
            else
                modGraphics::wkvFrameRegion(&box, cell, 0, line, 1, 1);
            if (preview.showCardNumber) {
                QPainter* dc = box.painter();
                const QString number = QString::number(n);
                dc->setFont(box.font);
                dc->setPen(DrawSurface::toQColor(line));
                const QRectF cellRect = pixelRect(&box, x, y, preview.labelWidth, preview.labelHeight);
                dc->drawText(cellRect, Qt::AlignCenter, number);
            }
        }
    }
    return std::make_shared<Picture>(box.image());
}

// ---- loading

bool drawMaskedPicture(DrawSurface* target, const PicturePtr& picture, qint32 pictureWidth, qint32 pictureHeight,
                       bool keepAspect)
{
    QPainter* dc = target ? target->painter() : nullptr;
    if (!dc || !hasImage(picture) || pictureWidth <= 0 || pictureHeight <= 0)
        return false;
    const QRectF all = pixelRect(target, 0, 0, target->scaleWidth(), target->scaleHeight());
    // The given picture size supplies proportions alone: the target area is the whole surface, and
    // without a kept aspect the size only has to be positive.
    drawImageInto(*dc, keepAspect ? fittedRect(all, QSizeF(pictureWidth, pictureHeight)) : all, picture->getImage());
    return true;
}

void stretchPictureIntoBox(DrawSurface* box, const PicturePtr& picture, qint32 pictureWidth, qint32 pictureHeight)
{
    QPainter* dc = box ? box->painter() : nullptr;
    if (!dc || !hasImage(picture))
        return;
    // When the box's scale already equals the picture's size, the image replaces the box's content
    // outright. Otherwise it is painted over what is there, so transparent parts show the old
    // drawing.
    if (qRound(box->scaleWidth()) == pictureWidth && qRound(box->scaleHeight()) == pictureHeight) {
        box->setImage(picture->getImage().scaled(box->pixelWidth(), box->pixelHeight()));
        return;
    }
    drawImageInto(*dc, pixelRect(box, 0, 0, box->scaleWidth(), box->scaleHeight()), picture->getImage());
}

void copyBoxImage(DrawSurface* target, DrawSurface* source, bool keepAspect)
{
    if (!target || !source)
        return;
    const auto image = std::make_shared<Picture>(source->image());
    if (keepAspect)
        paintMaintainingAspectRatio(target, image, 0, 0, qRound(target->scaleWidth()), qRound(target->scaleHeight()));
    else
        target->setImage(image->getImage());
}

void copyReplacingMaskColor(DrawSurface* destination, DrawSurface* source, qint64 colour)
{
    if (!destination || !source)
        return;
    // The two must be different surfaces, since resizing clears the destination before the source
    // is read.
    if (!resizePictureBox(destination, qRound(source->scaleWidth()), qRound(source->scaleHeight())))
        return;
    // The wider integer type keeps -1 apart from every 32-bit colour value.
    destination->backColor = colour == -1 ? modColor::getReservedSubstituteColor() : quint32(colour);
    destination->clearPicture();
    // Drawn pixel for pixel from the top left over the cleared ground, which shows through where
    // the source has alpha.
    if (QPainter* dc = destination->painter())
        dc->drawImage(0, 0, source->image());
}

} // namespace modPictureBox
