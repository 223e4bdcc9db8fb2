#include "objects/clsVFFillIn.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsVFFillIn);

void clsVFFillIn::setAdditionalOptions(const clsDBColumnFormatBinary* options)
{
    if (!options) {
        m_options.reset();
        return;
    }
    m_options = std::make_shared<clsDBColumnFormatBinary>();
    m_options->assignObject(options);
}

QString clsVFFillIn::getFieldValue(clsDrawContext& context)
{
    Q_UNUSED(context);
    return m_response.metaType().id() == QMetaType::QByteArray ? QString() : m_response.toString();
}

bool clsVFFillIn::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVFFillIn*>(&other);
    if (!o)
        return false;
    m_fieldName = o->m_fieldName;
    m_response = o->m_response;
    m_fillEvery = o->m_fillEvery;
    m_serializeOn = o->m_serializeOn;
    m_dataFormat = o->m_dataFormat;
    setAdditionalOptions(o->m_options.get());
    return true;
}

QString clsVFFillIn::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString answer = m_response.metaType().id() == QMetaType::QByteArray ? QString() : m_response.toString();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("FieldName"), m_fieldName)
                                          + s.writeString(QStringLiteral("FilledInValue"), answer)
                                          + s.writeValue(QStringLiteral("FillEvery"), m_fillEvery)
                                          + s.writeBoolean(QStringLiteral("SerializeOn"), m_serializeOn)
                                          + s.writeValue(QStringLiteral("DataFormat"), m_dataFormat));
}

bool clsVFFillIn::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_fieldName = s.readString(text, QStringLiteral("FieldName"), m_fieldName);
    if (s.hasTag(text, QStringLiteral("FilledInValue")))
        m_response = s.readString(text, QStringLiteral("FilledInValue"));
    m_fillEvery = s.readInt(text, QStringLiteral("FillEvery"), m_fillEvery);
    m_serializeOn = s.readBoolean(text, QStringLiteral("SerializeOn"), m_serializeOn);
    m_dataFormat = s.readInt(text, QStringLiteral("DataFormat"), m_dataFormat);
    return true;
}
