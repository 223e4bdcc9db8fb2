/*
 * Draws linear and two-dimensional barcodes as pictures and returns each as the result of
 * savePicture between double percent signs. The linear field holds only its data, in m_data, and
 * draws the symbol here. The two-dimensional one adds m_barcode for the symbol's settings and
 * passes it the field's data whenever it is asked for, so getBarcode2d is the way to reach a
 * barcode whose data is current.
 */
#include "objects/clsVfBarcode.h"

#include "base/modClasses.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dQrCode.h"
#include "objects/modBarcodePictures.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

RALLYON_REGISTER_CLASS(clsVfBarcode);
RALLYON_REGISTER_CLASS(clsVf2dBarcode);

clsVfBarcode::clsVfBarcode() : m_data(std::make_shared<clsCompositeField>()) {}

// The data is copied into the existing object, so m_data itself stays the same pointer. Null puts
// the defaults back.
void clsVfBarcode::setBarcodeData(const clsCompositeField* data)
{
    const clsCompositeField defaults;
    m_data->assignObject(data ? *data : defaults);
}

namespace {
// The symbol as a picture: Code 128 modules three pixels wide with their quiet zones, the data
// written under the bars. Data that cannot be encoded shows as text alone.
QImage symbolPicture(const QString& data)
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(16);
    const QFontMetrics metrics(font);
    // An empty result means the data cannot be encoded; the bars are then skipped and count as
    // zero width.
    const auto modules = BarcodeEncoder().encode(BarcodeEncoder::emBarPattern, BarcodeEncoder::bcCode128, data, QString());
    constexpr int kModule = 3;
    constexpr int kQuiet = 10 * kModule;
    constexpr int kBarHeight = 80;
    const int barsWidth = modules ? int(modules->size()) * kModule : 0;
    // The wider of bars and text sets the width: 100 modules take 300 pixels, plus 30 on each
    // side, making 360.
    QImage picture(std::max(barsWidth, metrics.horizontalAdvance(data)) + 2 * kQuiet, kBarHeight + metrics.height() + 2 * kQuiet,
                   QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (modules) {
        for (int i = 0; i < modules->size(); ++i)
            if (modules->at(i) == QLatin1Char('1'))
                painter.fillRect(kQuiet + i * kModule, kQuiet, kModule, kBarHeight, Qt::black);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, kQuiet + kBarHeight, picture.width(), metrics.height() + kQuiet / 2), Qt::AlignCenter, data);
    return picture;
}
} // namespace

QString clsVfBarcode::getFieldValue(clsDrawContext& context)
{
    const QString data = m_data->getFieldValue(context);
    return QStringLiteral("%%") + modBarcodePictures::savePicture(data.isEmpty() ? QImage() : symbolPicture(data)) + QStringLiteral("%%");
}

bool clsVfBarcode::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVfBarcode*>(&other);
    // The type comparison turns away a derived field that passes the cast but reports another
    // type.
    if (!o || o->getFieldType() != getFieldType())
        return false;
    setBarcodeData(o->m_data.get());
    return true;
}


QString clsVfBarcode::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nl = QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(), s.writeBlock(getDataTag(), m_data->writeObject() + nl) + nl);
}

bool clsVfBarcode::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString inner = s.readBlock(text, getDataTag());
    // Reading into a fresh object means that a text without data leaves the field with defaults
    // and not with its earlier data.
    clsCompositeField data;
    if (!inner.isEmpty())
        data.readObject(inner);
    setBarcodeData(&data);
    return true;
}

// ---- two-dimensional

// A new field has no data, as the linear one.
clsVf2dBarcode::clsVf2dBarcode() : m_barcode(std::make_shared<clsBarcode2d>()) {}

std::shared_ptr<clsBarcode2d> clsVf2dBarcode::getBarcode2d() const
{
    std::shared_ptr<clsCompositeField> data = getBarcodeData();
    // m_data is the authority on the data, so it is handed over before each use. The caller
    // receives the field's own barcode, not a copy.
    m_barcode->setCompositeField(data);
    return m_barcode;
}

void clsVf2dBarcode::setBarcode2d(const clsBarcode2d& barcode)
{
    m_barcode->assignObject(barcode);
    setBarcodeData(barcode.getCompositeField().get());
}

QString clsVf2dBarcode::getFieldValue(clsDrawContext& context)
{
    const auto barcode = getBarcode2d();
    // Print mode is set on a copy of the context, so the caller's drawing keeps its own mode.
    clsDrawContext record;
    record.assignObject(context);
    record.setDrawMode(clsDrawContext::dmPrint);
    QString message;
    const QString data = barcode->getDataToEncode(record, message);
    if (data.isEmpty())
        return QStringLiteral("%%") + modBarcodePictures::savePicture(QImage()) + QStringLiteral("%%");
    // Three pixels a module, with a quiet zone of four modules around a QR Code (the others
    // carry theirs in their box).
    clsBarcode2d copy;
    copy.assignObject(*barcode);
    copy.setAngle(0);
    const auto* qr = dynamic_cast<const clsBarcode2dQrCode*>(copy.getBarcodeObject());
    const double module = qr ? qr->getModuleSize() : copy.getModuleWidth();
    const qint32 margin = qr ? qint32(4 * module) : 0;
    copy.setLeft(margin);
    copy.setTop(margin);
    // The size read below depends on the data, so the bounds must be fitted first.
    copy.adjustBounds(data);
    // Sizes are in thousandths of an inch. A module of 10 gives 300 dpi, which is 10 * 300 / 1000
    // = 3 pixels, and a QR margin of 40, or 12 pixels. A module of zero falls back to 300 dpi and
    // avoids the division.
    const double dpi = module > 0 ? 3000.0 / module : 300.0;
    const int width = int(std::ceil((copy.getWidth() + 2.0 * margin) * dpi / 1000.0));
    const int height = int(std::ceil((copy.getHeight() + 2.0 * margin) * dpi / 1000.0));
    QImage picture;
    // An empty or oversized area, or a failed drawing, leaves the picture null, and that is what
    // gets saved.
    if (width > 0 && height > 0 && width <= 20000 && height <= 20000) {
        DrawSurface surface(width, height, dpi, dpi);
        surface.backColor = 0xFFFFFF;
        surface.clear();
        if (copy.drawSymbolOnDevice(&surface, data, message))
            picture = surface.image();
    }
    return QStringLiteral("%%") + modBarcodePictures::savePicture(picture) + QStringLiteral("%%");
}

bool clsVf2dBarcode::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVf2dBarcode*>(&other);
    if (!o)
        return false;
    setBarcode2d(*o->getBarcode2d());
    return true;
}

QString clsVf2dBarcode::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nl = QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(), s.writeBlock(getDataTag(), getBarcode2d()->writeObject() + nl) + nl);
}

bool clsVf2dBarcode::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString inner = s.readBlock(text, getDataTag());
    // The whole barcode; an older field kept only its data.
    if (s.hasTag(inner, m_barcode->getSaveTag())) {
        clsBarcode2d barcode;
        barcode.readObject(inner);
        setBarcode2d(barcode);
        return true;
    }
    return clsVfBarcode::readObject(text);
}
