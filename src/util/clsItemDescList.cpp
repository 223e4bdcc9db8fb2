#include "util/clsItemDescList.h"

#include "document/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsItemDescList);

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
