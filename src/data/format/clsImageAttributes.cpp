/*
 * Stores the edit settings of a picture and applies them to produce a changed image while the
 * source stays as it is. getProcessedImage works in a fixed order: crop, colour adjustment, flip,
 * rotation, then resolution. The crop box is measured in thousandths of an inch, so static helpers
 * convert it to pixels using the picture's own resolution. An empty crop or a null result throws
 * inside the method, which reports the error and returns the unprocessed picture. The remaining
 * methods copy, compare, read and write the settings.
 */
#include "data/format/clsImageAttributes.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

RALLYON_REGISTER_CLASS(clsImageAttributes);

clsImageAttributes::clsImageAttributes() : m_cropBounds(std::make_shared<clsBoundingBox>())
{
    // One inch square at the top left corner, which is 96 by 96 pixels at 96 dpi.
    m_cropBounds->setBounds(0, 0, 1000, 1000);
}

bool clsImageAttributes::assignObject(const clsImageAttributes* other)
{
    if (!other)
        return false;
    m_measuringUnit = other->m_measuringUnit;
    m_maintainAspectRatio = other->m_maintainAspectRatio;
    m_cropEnabled = other->m_cropEnabled;
    setCropBounds(other->m_cropBounds.get());
    m_flip = other->m_flip;
    m_angle = other->m_angle;
    m_brightness = other->m_brightness;
    m_contrast = other->m_contrast;
    m_exposure = other->m_exposure;
    setExtensionFilterIndex(other->m_extensionFilterIndex);
    return true;
}

bool clsImageAttributes::assignObject(const infPersistentObject& other)
{
    // A cast to the wrong type gives null, and the pointer overload then returns false.
    return assignObject(dynamic_cast<const clsImageAttributes*>(&other));
}

bool clsImageAttributes::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Numbers missing from the text keep their present value, while the two switches below fall
    // back to fixed defaults.
    m_measuringUnit = s.readInt(text, QStringLiteral("MeasuringUnit"), m_measuringUnit);
    m_maintainAspectRatio = s.readBoolean(text, QStringLiteral("MaintainAspectRatio"), true);
    m_cropEnabled = s.readBoolean(text, QStringLiteral("CropEnabled"), false);
    const QString box = s.readBlock(text, m_cropBounds->getSaveTag());
    // Without a stored box the present crop bounds remain.
    if (!box.isEmpty())
        m_cropBounds->readObject(box);
    m_flip = s.readInt(text, QStringLiteral("Flip"), m_flip);
    m_angle = s.readInt(text, QStringLiteral("Angle"), m_angle);
    m_brightness = s.readInt(text, QStringLiteral("Brightness"), m_brightness);
    m_contrast = s.readInt(text, QStringLiteral("Contrast"), m_contrast);
    bool ok = false;
    // Parsed here so that missing or unreadable text can be told from a real number; in that case
    // the present exposure stays.
    const double exposure = s.readValue(text, QStringLiteral("Exposure")).toString().toDouble(&ok);
    if (ok)
        m_exposure = exposure;
    setExtensionFilterIndex(s.readInt(text, QStringLiteral("ExtensionFilterIndex"), m_extensionFilterIndex));
    return true;
}

QString clsImageAttributes::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(),
                        s.writeValue(QStringLiteral("MeasuringUnit"), m_measuringUnit)
                            + s.writeBoolean(QStringLiteral("MaintainAspectRatio"), m_maintainAspectRatio)
                            + s.writeBoolean(QStringLiteral("CropEnabled"), m_cropEnabled)
                            + m_cropBounds->writeObject() + s.writeValue(QStringLiteral("Flip"), m_flip)
                            + s.writeValue(QStringLiteral("Angle"), m_angle)
                            + s.writeValue(QStringLiteral("Brightness"), m_brightness)
                            + s.writeValue(QStringLiteral("Contrast"), m_contrast)
                            + s.writeValue(QStringLiteral("Exposure"), m_exposure)
                            + s.writeValue(QStringLiteral("ExtensionFilterIndex"), m_extensionFilterIndex));
}

bool clsImageAttributes::isSameAs(const clsImageAttributes* other) const
{
    // Every setting counts, including the crop box while cropping is off; the exposure has to
    // match exactly.
    return other && other->m_measuringUnit == m_measuringUnit
        && other->m_maintainAspectRatio == m_maintainAspectRatio && other->m_cropEnabled == m_cropEnabled
        && m_cropBounds->isSameAs(other->m_cropBounds.get()) && other->m_flip == m_flip
        && other->m_angle == m_angle && other->m_brightness == m_brightness && other->m_contrast == m_contrast
        && other->m_exposure == m_exposure && other->m_extensionFilterIndex == m_extensionFilterIndex;
}

double clsImageAttributes::getPictureDpiX(const QImage& picture)
{
    const int dpm = picture.dotsPerMeterX();
    // A metre holds 1 / 0.0254 inches, so 3780 dots per metre give about 96.01 dpi. A picture
    // without a resolution is taken as 96 dpi, which also keeps the divisor in
    // pixelsToPictureUnits above zero.
    return dpm > 0 ? dpm * 0.0254 : 96.0;
}

double clsImageAttributes::getPictureDpiY(const QImage& picture)
{
    const int dpm = picture.dotsPerMeterY();
    return dpm > 0 ? dpm * 0.0254 : 96.0;
}

// For example, 48 pixels at 96 dpi are 48 * 1000 / 96 = 500 units.
int clsImageAttributes::pixelsToPictureUnits(int pixels, double dpi)
{
    // A half goes to the even neighbour.
    return int(std::nearbyint(pixels * 1000.0 / dpi));
}

// Rounds like its counterpart: at 100 dpi, 125 units are 12.5 pixels and become 12, while 375
// units are 37.5 and become 38.
int clsImageAttributes::pictureUnitsToPixels(int units, double dpi) { return int(std::nearbyint(units * dpi / 1000.0)); }

QRect clsImageAttributes::getCropRectInPixels(const QImage& picture) const
{
    const double dx = getPictureDpiX(picture);
    const double dy = getPictureDpiY(picture);
    // The size is limited before the position, because the limits for x and y depend on it and
    // must not be negative.
    const int w = std::clamp(pictureUnitsToPixels(m_cropBounds->getWidth(), dx), 0, picture.width());
    const int h = std::clamp(pictureUnitsToPixels(m_cropBounds->getHeight(), dy), 0, picture.height());
    // A box beyond the edge is pushed back inside: 96 pixels wide at x 192 in a picture of 200
    // pixels, it moves to x 104.
    const int x = std::clamp(pictureUnitsToPixels(m_cropBounds->getX(), dx), 0, picture.width() - w);
    const int y = std::clamp(pictureUnitsToPixels(m_cropBounds->getY(), dy), 0, picture.height() - h);
    return QRect(x, y, w, h);
}

QImage clsImageAttributes::adjustImage(const QImage& picture, int brightness, int contrast, double exposure)
{
    // Neutral settings return the picture in its own pixel format, with no conversion.
    if (brightness == 0 && contrast == 0 && exposure == 1.0)
        return picture;
    // One table for every channel: exposure scales, brightness shifts by up to half the range,
    // contrast stretches round the middle (-50 halves it, 50 doubles it).
    const double shift = brightness * 255.0 / 100.0;
    const double stretch = contrast >= 0 ? 1.0 + contrast / 50.0 : 1.0 + contrast / 100.0;
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v) {
        double value = v * exposure + shift;
        // With brightness 10, contrast 50 and exposure 1, the value 100 becomes 125.5 after the
        // shift, then (125.5 - 127.5) * 2 + 127.5 = 123.5, stored as 124.
        value = (value - 127.5) * stretch + 127.5;
        table[v] = uchar(std::clamp(int(std::lround(value)), 0, 255));
    }
    // The loop below reads each pixel as a QRgb, so the image needs 32 bits per pixel with colours
    // not multiplied by alpha. Other formats are converted, keeping an alpha channel if there is
    // one.
    QImage out = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
                     ? picture.copy()
                     : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = out.width();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            // Alpha bypasses the table, so transparency is not altered by the colour settings.
            line[x] = qRgba(table[qRed(p)], table[qGreen(p)], table[qBlue(p)], qAlpha(p));
        }
    }
    return out;
}

QImage clsImageAttributes::getProcessedImage(const QImage& picture) const
{
    if (picture.isNull())
        return picture;
    try {
        QImage image = picture;
        if (m_cropEnabled) {
            // The box refers to the picture before any flip or turn, so cropping has to come
            // first.
            const QRect crop = getCropRectInPixels(picture);
            if (crop.isEmpty())
                throw std::runtime_error("The crop box holds no pixel of the picture.");
            image = picture.copy(crop);
        }
        image = adjustImage(image, m_brightness, m_contrast, m_exposure);
        // The value 3 passes both tests and mirrors in both directions; 1 is left to right only
        // and 2 top to bottom only.
        if (m_flip == 1 || m_flip == 3)
            image = image.mirrored(true, false);
        if (m_flip == 2 || m_flip == 3)
            image = image.mirrored(false, true);
        if (m_angle != 0) {
            // Brings negative and large angles into 0 to 359: -90 gives -90 + 360 = 270, and 450
            // gives 90.
            const int quarter = ((m_angle % 360) + 360) % 360;
            // Quarter turns map pixels onto pixels and uncover no corners, so they need neither
            // smoothing nor a background.
            if (quarter % 90 == 0) {
                image = image.transformed(QTransform().rotate(quarter));
            } else {
                // Corners the turn uncovers are white.
                const QImage turned = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                          .transformed(QTransform().rotate(m_angle), Qt::SmoothTransformation);
                // The turned image is larger than the original and transparent where nothing was
                // drawn. Painting it on white fills those areas, and transparent parts of the
                // picture as well.
                QImage onWhite(turned.size(), QImage::Format_RGB32);
                onWhite.fill(Qt::white);
                // The temporary painter ends with this statement, so the image is no longer being
                // painted on when it is assigned below.
                QPainter(&onWhite).drawImage(0, 0, turned);
                image = onWhite;
            }
        }
        if (image.isNull())
            throw std::runtime_error("The picture could not be processed.");
        // The steps above may build new images, so the resolution is taken from the source to keep
        // the same physical scale. Setting it detaches the shared data and leaves the source
        // unchanged.
        image.setDotsPerMeterX(picture.dotsPerMeterX());
        image.setDotsPerMeterY(picture.dotsPerMeterY());
        return image;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsImageAttributes.getProcessedImage"), 5, QString::fromUtf8(e.what()));
        // The caller gets the whole original, without the steps that had already succeeded.
        return picture;
    }
}
