#include "util/clsItemDesc.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsItemDesc);
RALLYON_REGISTER_CLASS(clsItemDescList);

void clsItemDesc::setItem(const infPersistentObject* item)
{
    m_item.reset();
    if (!item)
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
    m_visible = other->m_visible;
    m_accessible = other->m_accessible;
    m_editable = other->m_editable;
    setItem(other->m_item.get());
}

bool clsItemDesc::assignObject(const infPersistentObject& other)
{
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
    body += s.writeString(QStringLiteral("Descritpion"), m_description);
    body += s.writeBoolean(QStringLiteral("Visible"), m_visible);
    body += s.writeBoolean(QStringLiteral("Accessible"), m_accessible);
    body += s.writeBoolean(QStringLiteral("Editable"), m_editable);
    body += s.writeString(QStringLiteral("TypeName"), m_item ? m_item->getClassName() : QString());
    if (m_item)
        body += m_item->writeObject();
    return s.writeBlock(getSaveTag(), body);
}

bool clsItemDesc::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The description's own keys stand before the attached object's block.
    const QString typeName = s.readString(text, QStringLiteral("TypeName"));
    m_item = typeName.isEmpty() ? nullptr : modClasses::createObjectFromClassName(typeName);
    QString own = text;
    if (m_item) {
        const QString block = s.takeBlock(own, m_item->getSaveTag());
        if (!block.isEmpty())
            m_item->readObject(block);
    }
    m_id = s.readInt(own, QStringLiteral("ID"), 0);
    m_name = s.readString(own, QStringLiteral("Name"));
    m_description = s.readString(own, QStringLiteral("Descritpion"));
    m_visible = s.readBoolean(own, QStringLiteral("Visible"), true);
    m_accessible = s.readBoolean(own, QStringLiteral("Accessible"), true);
    m_editable = s.readBoolean(own, QStringLiteral("Editable"), true);
    return true;
}

bool clsItemDescList::addItem(const QString& name, const infPersistentObject* item, int id)
{
    clsItemDesc desc;
    desc.setName(name);
    desc.setID(id);
    desc.setItem(item);
    return addItemDesc(&desc);
}

bool clsItemDescList::addItemDesc(const clsItemDesc* desc)
{
    if (!desc)
        return false;
    for (int i = 1; i <= getNumberOfItemDescs(); ++i) {
        const auto d = getItemDescAtPosition(i);
        if (d && d->getID() == desc->getID() && d->getName().compare(desc->getName(), Qt::CaseInsensitive) == 0)
            return false;
    }
    auto copy = std::make_shared<clsItemDesc>();
    copy->assignObject(desc);
    return m_list.add(copy);
}

bool clsItemDescList::removeItemDescByName(const QString& name)
{
    for (int i = 1; i <= getNumberOfItemDescs(); ++i) {
        const auto d = getItemDescAtPosition(i);
        if (d && d->getName().compare(name, Qt::CaseInsensitive) == 0)
            return m_list.remove(i);
    }
    return false;
}

clsItemDescList::DescPtr clsItemDescList::getItemDescByName(const QString& name) const
{
    for (int i = 1; i <= getNumberOfItemDescs(); ++i) {
        const auto d = getItemDescAtPosition(i);
        if (d && d->getName().compare(name, Qt::CaseInsensitive) == 0)
            return d;
    }
    return nullptr;
}

void clsItemDescList::assignObject(const clsItemDescList* other)
{
    if (other == this)
        return;
    m_list.clear();
    if (!other)
        return;
    for (int i = 1; i <= other->getNumberOfItemDescs(); ++i)
        if (const auto d = other->getItemDescAtPosition(i)) {
            auto copy = std::make_shared<clsItemDesc>();
            copy->assignObject(d.get());
            m_list.add(copy);
        }
}

bool clsItemDescList::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsItemDescList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsItemDescList::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_list.writeObject());
}

bool clsItemDescList::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_list.clear();
    if (!s.hasTag(text, QStringLiteral("ArrayList")))
        return true;
    return m_list.readObject(s.readTaggedBlock(text, QStringLiteral("ArrayList")));
}
