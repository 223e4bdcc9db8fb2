#include "objects/clsVfBarcode.h"

#include "base/modClasses.h"
#include "objects/modBarcodePictures.h"
#include "platform/BarcodeEncoder.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

RALLYON_REGISTER_CLASS(clsVfBarcode);
RALLYON_REGISTER_CLASS(clsVf2dBarcode);

clsVfBarcode::clsVfBarcode() : m_data(std::make_shared<clsCompositeField>()) {}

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
    const auto modules = BarcodeEncoder().encode(BarcodeEncoder::emBarPattern, BarcodeEncoder::bcCode128, data, QString());
    constexpr int kModule = 3;
    constexpr int kQuiet = 10 * kModule;
    constexpr int kBarHeight = 80;
    const int barsWidth = modules ? int(modules->size()) * kModule : 0;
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
    if (!o || o->getFieldType() != getFieldType())
        return false;
    setBarcodeData(o->m_data.get());
    return true;
}

bool clsVf2dBarcode::assignObject(const infPersistentObject& other) { return clsVfBarcode::assignObject(other); }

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
    clsCompositeField data;
    if (!inner.isEmpty())
        data.readObject(inner);
    setBarcodeData(&data);
    return true;
}
