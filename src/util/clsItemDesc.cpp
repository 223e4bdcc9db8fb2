/*
 * Holds the description of one item together with a private copy of the item, and turns both into
 * tagged text and back. Copies and reads go through the class factory: the class name picks the
 * type to create, and the new object then takes its content from the source object or from the
 * text. The item's own text is nested inside the descriptor's block, so reading separates the two
 * before it looks up the descriptor's keys.
 */
#include "util/clsItemDesc.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsItemDesc);

void clsItemDesc::setItem(const infPersistentObject* item)
{
    // Passing the held item back in must stop here: replacing m_item could release the very object
    // that is about to be copied.
    if (!item || item == m_item.get())
        return;
    m_item = modClasses::createObjectFromClassName(item->getClassName());
    if (m_item)
        m_item->assignObject(*item);
}

void clsItemDesc::assignObject(const clsItemDesc* other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_name = other->m_name;
    m_description = other->m_description;
    setItem(other->m_item.get());
    m_visible = other->m_visible;
    m_accessible = other->m_accessible;
    m_editable = other->m_editable;
}

bool clsItemDesc::assignObject(const infPersistentObject& other)
{
    // An object of another class is refused before any field changes.
    const auto* o = dynamic_cast<const clsItemDesc*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsItemDesc::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString body = s.writeValue(QStringLiteral("ID"), m_id);
    body += s.writeString(QStringLiteral("Name"), m_name);
    // The key must be spelled exactly as in readObject, or the description is not found again.
    body += s.writeString(QStringLiteral("Descritpion"), m_description);
    body += s.writeBoolean(QStringLiteral("Visible"), m_visible);
    body += s.writeBoolean(QStringLiteral("Accessible"), m_accessible);
    body += s.writeBoolean(QStringLiteral("Editable"), m_editable);
    if (m_item)
        body += s.writeString(QStringLiteral("TypeName"), m_item->getClassName()) + m_item->writeObject()
                + QStringLiteral("\r\n");
    return s.writeBlock(getSaveTag(), body);
}

bool clsItemDesc::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The descriptor's own keys stand before the item's text, which may hold keys of the same
    // names; they are read with the item's block taken out.
    const QString typeName = s.readString(text, QStringLiteral("TypeName"));
    PersistentPtr item = typeName.isEmpty() ? nullptr : modClasses::createObjectFromClassName(typeName);
    QString own = text;
    const QString itemBlock = item ? s.takeBlock(own, item->getSaveTag()) : QString();
    // A missing ID keeps the present one, whereas missing flags get fixed values: visible and
    // accessible become true, although a new descriptor starts with both false.
    m_id = s.readInt(own, QStringLiteral("ID"), m_id);
    m_name = s.readString(own, QStringLiteral("Name"));
    m_description = s.readString(own, QStringLiteral("Descritpion"));
    m_visible = s.readBoolean(own, QStringLiteral("Visible"), true);
    m_accessible = s.readBoolean(own, QStringLiteral("Accessible"), true);
    m_editable = s.readBoolean(own, QStringLiteral("Editable"), false);
    // Text without a type name leaves the held item in place; a name the factory cannot create
    // ends with no item.
    if (typeName.isEmpty())
        return true;
    if (item)
        item->readObject(itemBlock);
    m_item = item;
    return true;
}
