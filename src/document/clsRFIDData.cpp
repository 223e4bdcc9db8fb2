/*
 * Stores whether a tag is written together with the composite text for it, as one nested block of
 * tagged text. The composite field is created once in the constructor and afterwards only has its
 * contents replaced, so a pointer from getCompositeField stays valid across assignments and reads.
 */
#include "document/clsRFIDData.h"

#include "objects/clsCompositeField.h"
#include "platform/TaggedTextSerializer.h"

clsRFIDData::clsRFIDData()
    : m_data(std::make_shared<clsCompositeField>())
{
}

bool clsRFIDData::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsRFIDData*>(&other);
    if (!o)
        return false;
    m_enabled = o->m_enabled;
    setCompositeField(o->m_data.get());
    return true;
}

void clsRFIDData::setCompositeField(const clsCompositeField* field)
{
    const clsCompositeField empty;
    m_data->assignObject(field ? *field : empty);
}

QString clsRFIDData::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("RFIDEnabled"), m_enabled) + m_data->writeObject());
}

bool clsRFIDData::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString items = text;
    // The field's block is taken out of a working copy first, so the flag is looked up in the
    // remaining text.
    const QString field = s.takeBlock(items, m_data->getSaveTag());
    m_enabled = s.readBoolean(items, QStringLiteral("RFIDEnabled"), false);
    m_data->readObject(field);
    return true;
}
