/*
 * Copies one chip encoding set and turns it into tagged text and back. The composite field is
 * created once with the object and then refilled in place, so a pointer from getDataToEncode()
 * keeps showing the current data.
 */
#include "document/clsChipData.h"

#include "objects/clsCompositeField.h"
#include "platform/TaggedTextSerializer.h"

clsChipData::clsChipData()
    : m_data(std::make_shared<clsCompositeField>())
{
}

bool clsChipData::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsChipData*>(&other);
    // Another class is refused before a member changes.
    if (!o)
        return false;
    m_encode = o->m_encode;
    m_method = o->m_method;
    m_encoder = o->m_encoder;
    m_settings = o->m_settings;
    m_chipType = o->m_chipType;
    // Copies the content of the other field; sharing the pointer would let an edit of one set
    // change the other.
    setDataToEncode(o->m_data.get());
    return true;
}

void clsChipData::setDataToEncode(const clsCompositeField* field)
{
    // Stands in for a null field, so that assigning it clears the old content.
    const clsCompositeField empty;
    m_data->assignObject(field ? *field : empty);
}

QString clsChipData::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("EncodeChip"), m_encode)
                                          + s.writeValue(QStringLiteral("EncodingMethod"), m_method)
                                          + s.writeString(QStringLiteral("Encoder"), m_encoder)
                                          + s.writeString(QStringLiteral("QuendelEncoderSettings"), m_settings)
                                          + s.writeValue(QStringLiteral("ChipType"), m_chipType)
                                          + m_data->writeObject());
}

bool clsChipData::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString items = text;
    // Takes the composite's block out of the text first, so the reads below see only this object's
    // own items.
    const QString field = s.takeBlock(items, m_data->getSaveTag());
    // A missing item falls back to the value given here, as in a new object.
    m_encode = s.readBoolean(items, QStringLiteral("EncodeChip"), false);
    m_method = s.readInt(items, QStringLiteral("EncodingMethod"), 0);
    m_encoder = s.readString(items, QStringLiteral("Encoder"));
    m_settings = s.readString(items, QStringLiteral("QuendelEncoderSettings"));
    m_chipType = s.readInt(items, QStringLiteral("ChipType"), 0);
    m_data->readObject(field);
    return true;
}
