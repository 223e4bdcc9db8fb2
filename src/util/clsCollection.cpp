/*
 * Gives bounds-checked, 1-based access to a list of values and stores it as one tagged collection
 * inside the class's own block. Reading and assigning both replace the whole content through
 * setItemCollection.
 */
#include "util/clsCollection.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsCollection);

QVariant clsCollection::getItem(int index) const
{
    return index >= 1 && index <= m_items.size() ? m_items.at(index - 1) : QVariant();
}

void clsCollection::removeItem(int index)
{
    if (index >= 1 && index <= m_items.size())
        m_items.removeAt(index - 1);
}

QString clsCollection::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeCollection(QStringLiteral("ItemCollection"), m_items));
}

bool clsCollection::readObject(const QString& text)
{
    // Empty text keeps the present items instead of clearing them.
    if (text.isEmpty())
        return true;
    const QVariantList values = TaggedTextSerializer::instance().readCollection(text, QStringLiteral("ItemCollection"));
    setItemCollection(&values);
    return true;
}

bool clsCollection::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsCollection*>(&other);
    // An object of another class is refused before anything changes.
    if (!o)
        return false;
    assignObject(o);
    return true;
}
