/*
 * Keeps a query's parameters under unique names and carries their values over when the query's
 * definition changes. Entries come in through addParameter, which refuses a known name, so the
 * copying, appending and synchronizing methods that build on it keep the names unique too. Lookups
 * by name go through getParameterIndex, and values are then set on the holder found.
 */
#include "data/query/clsWDOParameterList.h"

#include "data/query/modWDOQueryUtil.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOParameterList);

int clsWDOParameterList::getParameterIndex(const QString& name) const
{
    // Positions start at 1, which leaves 0 free to mean that the name was not found.
    for (int i = 1; i <= getNumberOfParameters(); ++i) {
        const auto p = getParameterAtIndex(i);
        if (p && p->getName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

bool clsWDOParameterList::addParameter(const AdoParameter* parameter)
{
    // With "ID" in the list, a parameter named "id" is refused and the first one stays as it is.
    if (!parameter || getParameterIndex(parameter->name) > 0)
        return false;
    // A new holder is made for each entry, so setting a value in one list does not touch the list
    // it was copied from.
    auto holder = std::make_shared<clsWDOParameter>();
    holder->setADOParameter(*parameter);
    return m_items.add(holder);
}

bool clsWDOParameterList::addParameterObject(const clsWDOParameter* holder)
{
    if (!holder)
        return false;
    return addParameter(&holder->getADOParameter());
}

bool clsWDOParameterList::appendParameters(const clsWDOParameterList* other)
{
    if (!other)
        return false;
    for (int i = 1; i <= other->getNumberOfParameters(); ++i)
        if (const auto p = other->getParameterAtIndex(i))
            addParameterObject(p.get());
    return true;
}

bool clsWDOParameterList::setParameterValue(const QString& name, const QVariant& value)
{
    const auto p = getParameter(name);
    return p ? p->setValue(value) : false;
}

void clsWDOParameterList::assignObject(const clsWDOParameterList* other)
{
    // Without this test the clearing below would empty the source as well. A null source passes it
    // and leaves the list empty.
    if (other == this)
        return;
    clearParameters();
    appendParameters(other);
}

bool clsWDOParameterList::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOParameterList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWDOParameterList::isSameAs(const clsWDOParameterList* other) const
{
    if (!other)
        return false;
    for (int i = 1; i <= getNumberOfParameters(); ++i) {
        const auto p = getParameterAtIndex(i);
        if (!p)
            continue;
        const auto q = other->getParameter(p->getName());
        if (!q || !p->isSameAs(q.get()))
            return false;
    }
    // Order does not matter. As names are unique, finding each parameter in the other list and
    // having equal counts rules out extras there.
    return getNumberOfParameters() == other->getNumberOfParameters();
}

bool clsWDOParameterList::synchronize(const clsWDOParameterList* newList)
{
    if (!newList) {
        clearParameters();
        return false;
    }
    // The merge is done in a separate list because assignObject clears this one, and with it the
    // values to be kept. For example, A=1 and B=2 here with B and C in the new list give B=2 and
    // C: A is dropped, and C keeps the new list's value.
    clsWDOParameterList scratch;
    scratch.assignObject(newList);
    for (int i = 1; i <= getNumberOfParameters(); ++i)
        if (const auto p = getParameterAtIndex(i))
            scratch.setParameterValue(p->getName(), p->getValue());
    assignObject(&scratch);
    return true;
}

bool clsWDOParameterList::applyAttributesToADOCommand(AdoCommand* command) const
{
    if (!command)
        return false;
    for (int i = 1; i <= getNumberOfParameters(); ++i)
        if (const auto p = getParameterAtIndex(i))
            p->applyToADOCommand(*command);
    return true;
}

QVariant clsWDOParameterList::getDummyValueForADOType(int adoType)
{
    if (modWDOQueryUtil::isNumericType(adoType))
        return QVariant::fromValue<qint16>(0);
    return QStringLiteral(";");
}

void clsWDOParameterList::setDummyValues()
{
    for (int i = 1; i <= getNumberOfParameters(); ++i) {
        const auto p = getParameterAtIndex(i);
        // Only parameters without a value are filled, so values already set survive.
        if (p && modWDOQueryUtil::isEmptyValue(p->getValue()))
            p->setValue(getDummyValueForADOType(p->getADOParameter().type));
    }
}

QString clsWDOParameterList::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_items.writeObject());
}

bool clsWDOParameterList::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Text without a saved list counts as success and leaves the present entries alone.
    if (text.isEmpty() || !s.hasTag(text, QStringLiteral("ArrayList")))
        return true;
    return m_items.readObject(s.readTaggedBlock(text, QStringLiteral("ArrayList")));
}
