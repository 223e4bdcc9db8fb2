/*
 * Keeps a set of named joins in a general item list and passes work on to each of them. Lookups
 * fetch an item description and cast its item to a join, giving null when either step fails, and
 * the loops test for that null. Positions run from 1 to getNumberOfJoins, not from 0. Renaming and
 * synchronising go through the joins one by one, and getSQLString merges their conditions into one
 * text.
 */
#include "data/query/clsWDOSchemaJoinList.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSchemaJoinList);

clsWDOSchemaJoinList::clsWDOSchemaJoinList() : m_items(std::make_shared<clsItemDescList>()) {}

void clsWDOSchemaJoinList::assignObject(const clsWDOSchemaJoinList* other)
{
    // Without this test a self-assignment would clear the list before copying from it and lose
    // every join.
    if (other == this)
        return;
    // The old joins go first, so passing null leaves an empty list: appendList then refuses the
    // null and adds nothing.
    clearList();
    appendList(other);
}

bool clsWDOSchemaJoinList::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSchemaJoinList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

bool clsWDOSchemaJoinList::addJoin(const QString& name, const clsWDOSchemaJoin* join)
{
    if (!join)
        return false;
    return m_items->addItem(name, join, 0);
}

bool clsWDOSchemaJoinList::addJoinItemDesc(const clsItemDesc* desc)
{
    if (!desc)
        return false;
    return m_items->addItemDesc(desc);
}

clsWDOSchemaJoinList::JoinPtr clsWDOSchemaJoinList::getJoinByName(const QString& name) const
{
    const auto desc = getJoinItemDescByName(name);
    // The item list can hold other persistent objects, so the cast is checked; an item of another
    // type gives null, just like an unknown name.
    return desc ? std::dynamic_pointer_cast<clsWDOSchemaJoin>(desc->getItem()) : nullptr;
}

clsWDOSchemaJoinList::JoinPtr clsWDOSchemaJoinList::getJoinAtIndex(int position) const
{
    const auto desc = getJoinItemDescAtIndex(position);
    return desc ? std::dynamic_pointer_cast<clsWDOSchemaJoin>(desc->getItem()) : nullptr;
}

bool clsWDOSchemaJoinList::appendList(const clsWDOSchemaJoinList* other)
{
    if (!other)
        return false;
    for (int i = 1; i <= other->getNumberOfJoins(); ++i)
        if (const auto desc = other->getJoinItemDescAtIndex(i))
            addJoinItemDesc(desc.get());
    return true;
}

bool clsWDOSchemaJoinList::isSameAs(const clsWDOSchemaJoinList* other) const
{
    if (!other || other->getNumberOfJoins() != getNumberOfJoins())
        return false;
    for (int i = 1; i <= getNumberOfJoins(); ++i) {
        const auto desc = getJoinItemDescAtIndex(i);
        const auto join = getJoinAtIndex(i);
        if (!desc || !join)
            return false;
        // The partner is looked up by name, not by position, so two lists with the same joins in a
        // different order are the same. The equal counts tested above keep extra joins in the
        // other list from going unnoticed.
        const auto theirs = other->getJoinByName(desc->getName());
        if (!theirs || !join->isSameAs(theirs.get()))
            return false;
    }
    return true;
}

void clsWDOSchemaJoinList::renameTable(const QString& oldName, const QString& newName)
{
    for (int i = 1; i <= getNumberOfJoins(); ++i)
        if (const auto join = getJoinAtIndex(i))
            join->renameTable(oldName, newName);
}

void clsWDOSchemaJoinList::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    for (int i = 1; i <= getNumberOfJoins(); ++i)
        if (const auto join = getJoinAtIndex(i))
            join->renameColumn(table, oldColumn, newColumn);
}

QString clsWDOSchemaJoinList::getSQLString(const clsWDOLiterals* literals) const
{
    QString text;
    for (int i = 1; i <= getNumberOfJoins(); ++i) {
        const auto join = getJoinAtIndex(i);
        if (!join)
            continue;
        const QString condition = join->getFilter()->getMatchCondition(literals, false);
        // Joins without a condition are skipped, so no empty pair of brackets gets into the text.
        if (condition.isEmpty())
            continue;
        // Brackets keep an "or" inside one condition from mixing with the "and" between them. A
        // single condition a stays bare; with b the text becomes "(a) and (b)", and with c it
        // becomes "((a) and (b)) and (c)".
        text = text.isEmpty() ? condition : u'(' + text + QStringLiteral(") and (") + condition + u')';
    }
    return text;
}

bool clsWDOSchemaJoinList::synchronize(clsWDOSchema* schema, const clsWDOXTableList* catalogTables)
{
    // Without a table list nothing is checked and nothing is removed; going on could drop joins
    // merely because the list was not available.
    if (!catalogTables)
        return false;
    int position = 1;
    while (position <= getNumberOfJoins()) {
        const auto join = getJoinAtIndex(position);
        // The position advances only when a join is kept. After a removal the following join moves
        // up: if the second of three fails, the former third is now at position 2 and is examined
        // next. An entry that holds no join is removed as well.
        if (join && join->synchronize(schema, catalogTables))
            ++position;
        else
            removeJoinAtIndex(position);
    }
    return true;
}

QString clsWDOSchemaJoinList::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_items->writeObject());
}

bool clsWDOSchemaJoinList::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The item list has a block of its own inside this object's block and is found by its own save
    // tag, so writing and reading both depend on that tag.
    m_items->readObject(s.readBlock(text, m_items->getSaveTag()));
    return true;
}
