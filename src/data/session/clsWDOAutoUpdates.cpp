/*
 * Keeps, for each event, a switch and a list of rules whose names are column names, and carries
 * both to and from tagged text. The rules follow the source's schema in two ways: the rename
 * methods rewrite their names, and synchronize removes those whose column no longer exists. A
 * rename has to reach the rules before synchronize sees the renamed columns, or the rules under
 * the old name are dropped.
 */
#include "data/session/clsWDOAutoUpdates.h"

#include "base/modCLShare.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/clsEventLock.h"

namespace {
// Indexed by event number, as are the older keys below, so both arrays must keep the order of the
// events and have an entry for each.
const char* const kFlagKeys[] = {"AutoUpdateOnPrint", "AutoUpdateOnCheckIn", "AutoUpdateOnCheckOut", "AutoUpdateOnTardy",
                                 "AutoUpdateOnRegistration"};
// Older texts named the check-in and check-out switches and lists after entry and exit.
const char* const kOlderFlagKeys[] = {nullptr, "AutoUpdateOnEntry", "AutoUpdateOnExit", nullptr, nullptr};

QString listKey(int event) { return QString::fromLatin1(kFlagKeys[event]) + QStringLiteral("List"); }
// Gives an empty string for an event without an older name; readObject takes that as "use the
// present key".
QString olderListKey(int event)
{
    return kOlderFlagKeys[event] ? QString::fromLatin1(kOlderFlagKeys[event]) + QStringLiteral("List") : QString();
}
} // namespace

// Copies switches and rules only. The busy state stays with each object, as it belongs to a
// running synchronize call and not to the data.
void clsWDOAutoUpdates::assignObject(const clsWDOAutoUpdates* other)
{
    if (!other || other == this)
        return;
    for (int e = 0; e < kEvents; ++e) {
        m_on[e] = other->m_on[e];
        m_lists[e].assignObject(&other->m_lists[e]);
    }
}

void clsWDOAutoUpdates::setAutoUpdateList(int event, const clsItemDescList* list)
{
    if (!valid(event) || list == &m_lists[event])
        return;
    // A null list clears the rules of the tardy and registration events only; for the other events
    // it leaves them as they are.
    if (list)
        m_lists[event].assignObject(list);
    else if (event == evTardy || event == evRegistration)
        m_lists[event].clearList();
}

// Only the table part of a rule's name changes: renaming Staff to People turns Staff.Photo into
// People.Photo.
bool clsWDOAutoUpdates::renameTableForAutoUpdateList(clsItemDescList* list, const QString& oldTable, const QString& newTable)
{
    if (!list)
        return false;
    for (int i = 1; i <= list->getNumberOfItemDescs(); ++i)
        if (const auto desc = list->getItemDescAtPosition(i))
            desc->setName(modWDOSQL::renameTableInQualifiedName(desc->getName(), oldTable, newTable));
    return true;
}

bool clsWDOAutoUpdates::renameColumnForAutoUpdateList(clsItemDescList* list, const QString& table,
                                                      const QString& oldColumn, const QString& newColumn)
{
    if (!list)
        return false;
    for (int i = 1; i <= list->getNumberOfItemDescs(); ++i)
        if (const auto desc = list->getItemDescAtPosition(i))
            desc->setName(modWDOSQL::renameColumnInQualifiedName(desc->getName(), table, oldColumn, newColumn));
    return true;
}

bool clsWDOAutoUpdates::renameTable(const QString& oldTable, const QString& newTable)
{
    for (auto& list : m_lists)
        if (!renameTableForAutoUpdateList(&list, oldTable, newTable))
            return false;
    return true;
}

bool clsWDOAutoUpdates::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    for (auto& list : m_lists)
        if (!renameColumnForAutoUpdateList(&list, table, oldColumn, newColumn))
            return false;
    return true;
}

// A call arriving while another is running returns true without doing anything, so true does not
// prove that the rules were checked. The lock has to live until the lists are done.
bool clsWDOAutoUpdates::synchronize(const clsWDOXColumnList* columns)
{
    if (m_busy.isBusy())
        return true;
    clsEventLock lock(m_busy);
    return synchronizeAutoUpdateLists(columns);
}

bool clsWDOAutoUpdates::synchronizeAutoUpdateLists(const clsWDOXColumnList* columns)
{
    // No columns counts as "nothing known", not as "all columns gone"; otherwise a source that
    // could not be read would cost the user every rule.
    if (!columns || columns->getNumberOfColumns() == 0)
        return true;
    for (auto& list : m_lists)
        if (!synchronizeAutoUpdateList(&list, columns))
            return false;
    return true;
}

bool clsWDOAutoUpdates::synchronizeAutoUpdateList(clsItemDescList* list, const clsWDOXColumnList* columns)
{
    if (!list)
        return false;
    if (!columns || columns->getNumberOfColumns() == 0)
        return true;
    int i = 1;
    // The count is read again on each pass because removals shrink the list.
    while (i <= list->getNumberOfItemDescs()) {
        const auto desc = list->getItemDescAtPosition(i);
        if (desc && !columns->getColumn(desc->getName())) {
            // A failed removal must leave the loop: going on would meet the same rule at the same
            // position forever. Rules removed before it stay removed.
            if (!list->removeItemDescAtPosition(i)) {
                modCLShare::reportError(QStringLiteral("clsWDOAutoUpdates.synchronizeAutoUpdateList"), 5,
                                        QStringLiteral("The rule of \"%1\" could not be removed.").arg(desc->getName()));
                return false;
            }
            // The position stays put, since the next rule has moved into it: after removing 2 of
            // 3, the former third is at 2.
            continue;
        }
        ++i;
    }
    return true;
}

// An empty text changes nothing, while any other text replaces everything: a list without a block
// ends up empty and a switch without a tag ends up off.
void clsWDOAutoUpdates::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    // The lists first: their rules hold keys that must not be taken for this object's switches.
    QString own = buffer;
    for (int e = 0; e < kEvents; ++e) {
        const QString older = olderListKey(e);
        // An older key wins if the text has it, even beside the present one. The check is made per
        // event and separately for lists and switches, so texts with mixed names can be read.
        const QString key = !older.isEmpty() && s.hasTag(own, older) ? older : listKey(e);
        const QString block = s.takeBlock(own, key);
        m_lists[e].clearList();
        if (!block.isEmpty())
            m_lists[e].readObject(s.readBlock(block, key));
    }
    for (int e = 0; e < kEvents; ++e) {
        const QString older = kOlderFlagKeys[e] ? QString::fromLatin1(kOlderFlagKeys[e]) : QString();
        const QString key = !older.isEmpty() && s.hasTag(own, older) ? older : QString::fromLatin1(kFlagKeys[e]);
        m_on[e] = s.readBoolean(own, key, false);
    }
}

// Writes the present keys only, so a text read with older names is saved under the new ones. The
// switches stand before the lists here, but readObject does not depend on that order.
QString clsWDOAutoUpdates::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text;
    for (int e = 0; e < kEvents; ++e)
        text += s.writeBoolean(QString::fromLatin1(kFlagKeys[e]), m_on[e]);
    for (int e = 0; e < kEvents; ++e)
        text += s.writeBlock(listKey(e), m_lists[e].writeObject());
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), text);
}
