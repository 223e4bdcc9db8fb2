/*
 * Decides what a select statement puts into its where condition: nothing, the text of the owned
 * filter, or a condition that no record meets. The filter object is created once and afterwards
 * only refilled, so pointers to it stay good while choice and contents change. A question from the
 * filter about whether it can run travels through this object to the listener set by its owner.
 */
#include "data/query/clsWDOSelectFilterChoice.h"

#include "data/query/clsWDOSelectStatement.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOSelectFilterChoice);

clsWDOSelectFilterChoice::clsWDOSelectFilterChoice() : m_filter(std::make_shared<clsWDOFilter>())
{
    // The filter's question is passed on to the choice's own listener.
    m_filter->setRunnableHandler([this](clsWDOFilter& filter) {
        // The listener is looked up when the question arrives, so it can be set after
        // construction. With no listener the answer is false.
        return m_runnableHandler ? m_runnableHandler(filter) : false;
    });
}

void clsWDOSelectFilterChoice::assignObject(const clsWDOSelectFilterChoice* other)
{
    if (!other || other == this)
        return;
    // The choice and the filter's contents are taken over, but not the other object's listener,
    // which belongs to that object's owner.
    m_filterChoice = other->m_filterChoice;
    setFilterObject(other->m_filter.get());
}

bool clsWDOSelectFilterChoice::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWDOSelectFilterChoice*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsWDOSelectFilterChoice::setFilterObject(const clsWDOFilter* filter)
{
    if (filter) {
        m_filter->assignObject(filter);
        return;
    }
    // A null filter means a reset: the contents of a newly built filter are copied in, and the
    // owned object stays in place.
    const clsWDOFilter fresh;
    m_filter->assignObject(&fresh);
}

bool clsWDOSelectFilterChoice::synchronize(const clsWDOXColumnList* columns)
{
    switch (m_filterChoice) {
    case fcAllRecords: case fcFilterUnchecked: case fcNoRecords:
        // These choices never touch the filter here, so its contents stay as they are even if they
        // name columns that no longer exist.
        return true;
    case fcFilter: {
        const bool result = m_filter->synchronize(columns);
        // Synchronising can leave the filter with no option set. The choice then falls back to all
        // records, so that it matches what the filter still does; the filter's own result is
        // returned either way.
        if (m_filter->getFilterOption() == clsWDOFilter::foNone)
            m_filterChoice = fcAllRecords;
        return result;
    }
    default:
        return false;
    }
}

bool clsWDOSelectFilterChoice::isSameAs(const clsWDOSelectFilterChoice* other) const
{
    return other && other->m_filterChoice == m_filterChoice && m_filter->isSameAs(other->m_filter.get());
}

QString clsWDOSelectFilterChoice::getSQLString(const clsWDOSelectStatement* statement, clsWDOBoundValues* binds) const
{
    // Needs neither a command nor literals, so this choice gives its condition even for a
    // statement that no command holds.
    if (m_filterChoice == fcNoRecords)
        return QStringLiteral("(1 = 0)");
    // All records, like any unknown value, gives an empty text, which the statement takes as no
    // condition. Both filter choices produce the same kind of text; they differ only in
    // synchronize.
    if (m_filterChoice != fcFilter && m_filterChoice != fcFilterUnchecked)
        return {};
    const infWDOActiveCommand* command = statement ? statement->getActiveCommand() : nullptr;
    if (!command)
        return {};
    return m_filter->getMatchCondition(command->getActiveLiterals(), false, binds);
}

QString clsWDOSelectFilterChoice::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("FilterChoice"), m_filterChoice) + m_filter->writeObject());
}

bool clsWDOSelectFilterChoice::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The filter's block is cut out first, so that the value is read from this object's own part
    // and not from something inside the filter.
    const QString own = s.withoutBlocks(text, {QStringLiteral("Filter")});
    m_filterChoice = s.readInt(own, QStringLiteral("FilterChoice"), m_filterChoice);
    m_filter->readObject(s.readBlock(text, QStringLiteral("Filter")));
    return true;
}
