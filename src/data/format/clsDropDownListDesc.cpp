/*
 * Ties an identifier and a name to one properties object that holds the entries. Assigning
 * replaces that object with a new copy, while reading fills the present one. Two descriptions
 * therefore do not come to share entries through assignObject.
 */
#include "data/format/clsDropDownListDesc.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsDropDownListDesc);

clsDropDownListDesc::clsDropDownListDesc() : m_properties(std::make_shared<clsDropDownListProperties>()) {}

bool clsDropDownListDesc::assignObject(const clsDropDownListDesc* other)
{
    if (!other)
        return false;
    m_id = other->m_id;
    m_name = other->m_name;
    setDropDownListProperties(other->m_properties.get());
    return true;
}

bool clsDropDownListDesc::assignObject(const infPersistentObject& other)
{
    // A failed cast gives null, which the pointer overload answers with false.
    return assignObject(dynamic_cast<const clsDropDownListDesc*>(&other));
}

void clsDropDownListDesc::setDropDownListProperties(const clsDropDownListProperties* properties)
{
    // The copy is complete before the member changes, so passing the object's own properties
    // works. Null leaves the new object empty with its rules off. Pointers fetched earlier keep
    // the old object.
    auto copy = std::make_shared<clsDropDownListProperties>();
    copy->assignObject(properties);
    m_properties = copy;
}

bool clsDropDownListDesc::isSameAs(const clsDropDownListDesc* other) const
{
    // The name is compared with case here, unlike the lookup by name in clsDropDownLists.
    return other && other->m_id == m_id && other->m_name == m_name && m_properties->isSameAs(other->m_properties.get());
}

bool clsDropDownListDesc::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The present identifier is the fallback, whereas the name falls back to empty.
    m_id = s.readInt(text, QStringLiteral("DropDownListID"), m_id);
    m_name = s.readString(text, QStringLiteral("DropDownListName"), QString());
    m_properties->readObject(s.readBlock(text, m_properties->getSaveTag()));
    return true;
}

QString clsDropDownListDesc::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DropDownListID"), m_id)
                                          + s.writeString(QStringLiteral("DropDownListName"), m_name)
                                          + m_properties->writeObject());
}
