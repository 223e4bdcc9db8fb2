#include "objects/clsVfBarcode.h"

#include "base/modClasses.h"
#include "objects/modBarcodePictures.h"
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

QString clsVfBarcode::getFieldValue(clsDrawContext& context)
{
    const QString data = m_data->getFieldValue(context);
    QImage picture;
    if (!data.isEmpty()) {
        QFont font(QStringLiteral("Liberation Mono"));
        font.setPixelSize(24);
        const QFontMetrics metrics(font);
        picture = QImage(metrics.horizontalAdvance(data) + 8, metrics.height() + 8, QImage::Format_RGB888);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(picture.rect(), Qt::AlignCenter, data);
    }
    return QStringLiteral("%%") + modBarcodePictures::savePicture(picture) + QStringLiteral("%%");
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
