/*
 * Holds column settings as an ordered list, with positions counted from 1 and 0 meaning not found.
 * add and its variants go through insertCopy, which stores copies and refuses a name already
 * present. Reordering builds a second list first and replaces the content at the end, so the
 * element objects are new ones afterwards. synchronize fits the list to the actual columns. The
 * workstation functions save the list as text under a key per card source and later merge widths,
 * image settings and order back.
 */
#include "data/format/clsWDOColumnAttributesList.h"

#include "base/modClasses.h"
#include "data/core/infWDOContext.h"
#include "data/format/modFormatIO.h"
#include "data/query/modWDOSQL.h"

#include <climits>

RALLYON_REGISTER_CLASS(clsWDOColumnAttributesList);

namespace {
enum Where { kAppend, kAfter, kBefore, kTop };
}

bool clsWDOColumnAttributesList::assignObject(const clsWDOColumnAttributesList* other)
{
    if (!other)
        return false;
    // Must come before the clearing, which would otherwise empty the source as well.
    if (other == this)
        return true;
    m_items.clear();
    return appendAttributesList(other);
}

bool clsWDOColumnAttributesList::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsWDOColumnAttributesList*>(&other));
}

bool clsWDOColumnAttributesList::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const QString block = modFormatIO::serializer().readBlock(text, QStringLiteral("AttributesList"));
    // Text without a filled AttributesList block empties the list, while wholly empty text leaves
    // it unchanged.
    if (block.isEmpty()) {
        m_items.clear();
        return true;
    }
    return m_items.readObject(block);
}

QString clsWDOColumnAttributesList::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    return s.writeBlock(getSaveTag(), s.writeBlock(QStringLiteral("AttributesList"), m_items.writeObject()));
}

// The duplicate test uses getColumnAttributes and so ignores case and also tries the name in its
// unbracketed form. Null and a duplicate both give false.
bool clsWDOColumnAttributesList::insertCopy(const clsWDOColumnAttributes* element, int where, int position)
{
    if (!element || getColumnAttributes(element->getColumnName()))
        return false;
    auto copy = std::make_shared<clsWDOColumnAttributes>();
    copy->assignObject(element);
    switch (where) {
    case kAfter:
        return m_items.addAfter(position, copy);
    case kBefore:
        return m_items.addBefore(position, copy);
    case kTop:
        return m_items.addToTop(copy);
    default:
        return m_items.add(copy);
    }
}

bool clsWDOColumnAttributesList::add(const clsWDOColumnAttributes* element) { return insertCopy(element, kAppend, 0); }
bool clsWDOColumnAttributesList::addAfter(int position, const clsWDOColumnAttributes* element)
{
    return insertCopy(element, kAfter, position);
}
bool clsWDOColumnAttributesList::addBefore(int position, const clsWDOColumnAttributes* element)
{
    return insertCopy(element, kBefore, position);
}
bool clsWDOColumnAttributesList::addToTop(const clsWDOColumnAttributes* element) { return insertCopy(element, kTop, 0); }

// A column whose name is already present is skipped and keeps its settings; the result is still
// true.
bool clsWDOColumnAttributesList::appendAttributesList(const clsWDOColumnAttributesList* other)
{
    if (!other)
        return false;
    const int count = other->getNumberOfItems();
    for (int i = 1; i <= count; ++i)
        add(other->getColumnAttriubtesAtIndex(i).get());
    return true;
}

clsWDOColumnAttributesList::Ptr clsWDOColumnAttributesList::pop()
{
    return std::dynamic_pointer_cast<clsWDOColumnAttributes>(m_items.pop());
}

// Returns the live element, so changes to it change the list. The name as given is tried on the
// whole list before its unbracketed form, so a direct match wins even when it stands further down.
clsWDOColumnAttributesList::Ptr clsWDOColumnAttributesList::getColumnAttributes(const QString& columnName) const
{
    const int count = getNumberOfItems();
    for (int i = 1; i <= count; ++i) {
        auto element = getColumnAttriubtesAtIndex(i);
        if (!element)
            return nullptr;
        if (element->getColumnName().compare(columnName, Qt::CaseInsensitive) == 0)
            return element;
    }
    const QString bare = modWDOSQL::getUnbracketedColumnName(columnName);
    if (bare.isEmpty())
        return nullptr;
    for (int i = 1; i <= count; ++i) {
        auto element = getColumnAttriubtesAtIndex(i);
        if (!element)
            return nullptr;
        if (element->getColumnName().compare(bare, Qt::CaseInsensitive) == 0)
            return element;
    }
    return nullptr;
}

// Compares the name as given, ignoring case, without the second try of getColumnAttributes; a name
// found there can therefore give 0 here.
int clsWDOColumnAttributesList::getColumnAttributePosition(const QString& columnName) const
{
    const int count = getNumberOfItems();
    for (int i = 1; i <= count; ++i) {
        auto element = getColumnAttriubtesAtIndex(i);
        if (element && element->getColumnName().compare(columnName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

bool clsWDOColumnAttributesList::OrderAttributesList(int style, const QStringList& names)
{
    switch (style) {
    case aoByNames:
        return orderAttributesListByColumnList(names);
    case aoAcrossThenDown:
        return orderAttributesListByPosition(true);
    case aoDownThenAcross:
        return orderAttributesListByPosition(false);
    case aoByTabOrder:
        return orderAttributesListByTabOrder();
    default:
        return false;
    }
}

// The names must contain each column exactly once. Equal counts before and after prove this,
// because add refuses null and duplicates: for columns A, B, C the names A, A, B give two entries
// instead of three, and the list stays as it was.
bool clsWDOColumnAttributesList::orderAttributesListByColumnList(const QStringList& names)
{
    if (names.size() != getNumberOfItems())
        return false;
    clsWDOColumnAttributesList ordered;
    for (const QString& name : names)
        ordered.add(getColumnAttributes(name).get());
    if (ordered.getNumberOfItems() != getNumberOfItems())
        return false;
    return assignObject(&ordered);
}

// The copies let sortByKey empty its source without harm to this list. Elements are added
// directly, with no duplicate test, so the count stays the same.
std::shared_ptr<clsWDOColumnAttributesList> clsWDOColumnAttributesList::copyAttributesList() const
{
    auto copy = std::make_shared<clsWDOColumnAttributesList>();
    const int count = getNumberOfItems();
    for (int i = 1; i <= count; ++i) {
        auto element = getColumnAttriubtesAtIndex(i);
        if (!element)
            return nullptr;
        auto clone = std::make_shared<clsWDOColumnAttributes>();
        clone->assignObject(element.get());
        copy->m_items.add(clone);
    }
    return copy;
}

// Moves the elements one by one from source to result, taking the smallest X or Y in turn. Equal
// keys keep their order, because a later element must be strictly smaller to be chosen: Y values
// 300, 0, 300 come out as second, first, third.
std::shared_ptr<clsWDOColumnAttributesList> clsWDOColumnAttributesList::sortByKey(clsWDOColumnAttributesList& source,
                                                                                bool byX)
{
    auto result = std::make_shared<clsWDOColumnAttributesList>();
    const int count = source.getNumberOfItems();
    for (int round = 0; round < count; ++round) {
        int minimum = INT_MAX;
        int chosen = 1;
        for (int i = 1; i <= source.getNumberOfItems(); ++i) {
            auto element = source.getColumnAttriubtesAtIndex(i);
            if (!element)
                return nullptr;
            const int key = byX ? element->getColumnBounds()->getX() : element->getColumnBounds()->getY();
            if (key < minimum) {
                minimum = key;
                chosen = i;
            }
        }
        // Added before the removal, after which the position means another element.
        result->m_items.add(source.getColumnAttriubtesAtIndex(chosen));
        source.remove(chosen);
    }
    return result->getNumberOfItems() == count ? result : nullptr;
}

// Sorts by the lesser key first and the leading key second, relying on sortByKey to keep equal
// keys in order. Across then down: A at (500, 0), B at (0, 0) and C at (0, 300) become B, C, A by
// X and then B, A, C by Y. Y values must be equal to form a row; 0 and 15 count as two.
bool clsWDOColumnAttributesList::orderAttributesListByPosition(bool xFirst)
{
    auto copy = copyAttributesList();
    if (!copy)
        return false;
    auto first = sortByKey(*copy, xFirst);
    if (!first)
        return false;
    auto second = sortByKey(*first, !xFirst);
    if (!second)
        return false;
    m_items.clear();
    for (int i = 1; i <= second->getNumberOfItems(); ++i)
        m_items.add(second->getColumnAttriubtesAtIndex(i));
    return true;
}

// Builds a sorted copy by insertion and leaves this list alone. Tab indexes 2, none, 1 give first
// 2, then 2, none, and at last 1, 2, none.
std::shared_ptr<clsWDOColumnAttributesList> clsWDOColumnAttributesList::getTabOrderedAttributesList() const
{
    auto ordered = std::make_shared<clsWDOColumnAttributesList>();
    const int count = getNumberOfItems();
    for (int i = 1; i <= count; ++i) {
        auto element = getColumnAttriubtesAtIndex(i);
        if (!element)
            continue;
        auto copy = std::make_shared<clsWDOColumnAttributes>();
        copy->assignObject(element.get());
        const int tab = copy->getTabIndex();
        int before = 0;
        if (tab != clsWDOColumnAttributes::kNoTabIndex) {
            for (int j = 1; j <= ordered->getNumberOfItems(); ++j) {
                // Strictly greater, so columns with the same tab index keep their list order.
                if (ordered->getColumnAttriubtesAtIndex(j)->getTabIndex() > tab) {
                    before = j;
                    break;
                }
            }
        }
        if (before > 0)
            ordered->m_items.addBefore(before, copy);
        else
            ordered->m_items.add(copy);
    }
    return ordered;
}

bool clsWDOColumnAttributesList::orderAttributesListByTabOrder()
{
    auto ordered = getTabOrderedAttributesList();
    if (!ordered)
        return true;
    m_items.clear();
    for (int i = 1; i <= ordered->getNumberOfItems(); ++i)
        m_items.add(ordered->getColumnAttriubtesAtIndex(i));
    return true;
}

// Card source 7 gives CardSource_7_ColumnAttributesList, and with the sub tag Grid
// CardSource_7_Grid_ColumnAttributesList. Saving and loading share this key, so another form would
// no longer find what is stored.
QString clsWDOColumnAttributesList::getWorkstationKey(int cardSourceID, const QString& subTag)
{
    QString key = QStringLiteral("CardSource_") + QString::number(cardSourceID);
    if (!subTag.trimmed().isEmpty())
        key += QLatin1Char('_') + subTag;
    return key + QStringLiteral("_ColumnAttributesList");
}

void clsWDOColumnAttributesList::saveAttributesToWorkstation(int cardSourceID, const QString& subTag)
{
    const auto store = modWDOContext::getContext().getWorkstationStore();
    saveAttributesToWorkstation(store.get(), cardSourceID, subTag);
}

void clsWDOColumnAttributesList::saveAttributesToWorkstation(infWDOWorkstationStore* clientDB, int cardSourceID,
                                                             const QString& subTag)
{
    if (!clientDB)
        return;
    clientDB->setValue(getWorkstationKey(cardSourceID, subTag), writeObject());
}

void clsWDOColumnAttributesList::synchronizeWorkstationAttributes(int cardSourceID, const clsWDOXColumnList* columns,
                                                                  const QString& subTag)
{
    const auto store = modWDOContext::getContext().getWorkstationStore();
    synchronizeWorkstationAttributes(store.get(), cardSourceID, columns, subTag);
}

// Merges what the workstation has stored into this list: grid widths, image attributes and, when
// columns are given, the order. Captions, colours and the other settings of this list stay.
void clsWDOColumnAttributesList::synchronizeWorkstationAttributes(infWDOWorkstationStore* clientDB, int cardSourceID,
                                                                  const clsWDOXColumnList* columns,
                                                                  const QString& subTag)
{
    if (!clientDB)
        return;
    const QString stored = clientDB->getValue(getWorkstationKey(cardSourceID, subTag));
    if (stored.isEmpty())
        return;
    clsWDOColumnAttributesList storedList;
    storedList.readObject(stored);
    // Drops stored columns that no longer match the actual ones and adds the new ones, so the
    // order worked out below covers the actual columns.
    storedList.synchronize(columns);
    for (int i = 1; i <= storedList.getNumberOfItems(); ++i) {
        auto from = storedList.getColumnAttriubtesAtIndex(i);
        if (!from)
            continue;
        auto to = getColumnAttributes(from->getColumnName());
        if (!to)
            continue;
        to->setFlexGridColumnWidth(from->getFlexGridColumnWidth());
        to->getColumnFormatting()->getBinaryFormatting()->getImageAttributes()->assignObject(
            from->getColumnFormatting()->getBinaryFormatting()->getImageAttributes().get());
    }
    if (!columns)
        return;
    auto columnCopy = std::make_shared<clsWDOXColumnList>();
    columnCopy->assignObject(columns);
    auto ordered = storedList.getOrderedColumnList(columnCopy);
    // Takes effect when these names match this list one to one; otherwise the present order stays.
    if (ordered)
        OrderAttributesList(aoByNames, ordered->getColumnNames());
}

// Removes elements whose column is gone or no longer matches, then adds the missing columns at the
// end. A column with a changed type is thus dropped by the first loop and comes back from the
// second with default settings. Without columns nothing is touched; going on would remove every
// element.
bool clsWDOColumnAttributesList::synchronize(const clsWDOXColumnList* columns)
{
    if (!columns || columns->getNumberOfColumns() == 0)
        return false;
    int i = 1;
    while (i <= getNumberOfItems()) {
        auto element = getColumnAttriubtesAtIndex(i);
        if (!element)
            return false;
        auto column = columns->getColumn(element->getColumnName());
        const bool keep = column && column->getColumnType() == element->getColumnType()
            && (!element->getEnableAutonumberProcessing() || column->getIsAutoNumber() == element->getIsAutoNumber());
        // A removal moves the next element into position i, so i advances for kept elements alone.
        if (keep)
            ++i;
        else
            m_items.remove(i);
    }
    for (const auto& column : columns->columns()) {
        if (!column || getColumnAttributes(column->getColumnName()))
            continue;
        auto element = std::make_shared<clsWDOColumnAttributes>();
        element->setColumnInfo(column->getColumnName(), column->getColumnType(), column->getIsAutoNumber());
        m_items.add(element);
    }
    return true;
}

// Compares position by position, so the same columns in another order count as different.
bool clsWDOColumnAttributesList::isSameAs(const clsWDOColumnAttributesList* other) const
{
    if (!other || other->getNumberOfItems() != getNumberOfItems())
        return false;
    for (int i = 1; i <= getNumberOfItems(); ++i) {
        auto mine = getColumnAttriubtesAtIndex(i);
        auto theirs = other->getColumnAttriubtesAtIndex(i);
        if (!mine || !theirs || !mine->isSameAs(theirs.get()))
            return false;
    }
    return true;
}

// An unknown column or an empty caption gives back the name as asked for. A caption of blanks is
// returned as it is, unlike in getDisplayCaption.
QString clsWDOColumnAttributesList::getCaptionForColumn(const QString& columnName) const
{
    if (columnName.isEmpty())
        return {};
    auto element = getColumnAttributes(columnName);
    if (!element || element->getCaption().isEmpty())
        return columnName;
    return element->getCaption();
}

// Follows the order of the given columns, not of this list, and leaves out columns that are hidden
// or have no element here. With a comma and a single quote as delimiters, Name and Age give
// 'Name','Age'.
QString clsWDOColumnAttributesList::getDelimitedCaptions(const QString& delimiter, const QString& textDelimiter,
                                                         const clsWDOXColumnList* columns) const
{
    if (!columns)
        return {};
    QString out;
    for (const auto& column : columns->columns()) {
        if (!column)
            continue;
        auto element = getColumnAttributes(column->getColumnName());
        if (!element || !element->getIsVisible())
            continue;
        if (!out.isEmpty())
            out += delimiter;
        out += textDelimiter + element->getDisplayCaption() + textDelimiter;
    }
    return out;
}

void clsWDOColumnAttributesList::setVisibilityForAllColumns(bool visible)
{
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i))
            element->setIsVisible(visible);
}

QStringList clsWDOColumnAttributesList::getVisibleColumnNameArray() const
{
    QStringList names;
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i); element && element->getIsVisible())
            names << element->getColumnName();
    return names;
}

// Walks the list as getVisibleColumnNameArray does, so the same index in both results means the
// same column.
QList<int> clsWDOColumnAttributesList::getVisibleColumnTypeArray() const
{
    QList<int> types;
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i); element && element->getIsVisible())
            types << element->getColumnType();
    return types;
}

void clsWDOColumnAttributesList::renameColumn(const QString& tableName, const QString& oldColumnName,
                                              const QString& newColumnName)
{
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i))
            element->renameColumn(tableName, oldColumnName, newColumnName);
}

void clsWDOColumnAttributesList::renameTable(const QString& oldTableName, const QString& newTableName)
{
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i))
            element->renameTable(oldTableName, newTableName);
}

// The first move shifts the other column by one place, which the second allows for. With positions
// 2 and 5, the item at 5 goes to 2, the former item at 2 now stands at 3, and that one goes to 5.
// With 5 and 2, the former item at 5 stands at 4, hence p1 - 1.
bool clsWDOColumnAttributesList::swapColumnPositions(const QString& name1, const QString& name2)
{
    if (getNumberOfItems() == 0)
        return false;
    const int p1 = getColumnAttributePosition(name1);
    const int p2 = getColumnAttributePosition(name2);
    if (p1 > 0 && p1 == p2)
        return true;
    if (p1 == 0 || p2 == 0 || !repositionColumn(p2, p1))
        return false;
    return repositionColumn(p1 < p2 ? p1 + 1 : p1 - 1, p2);
}

void clsWDOColumnAttributesList::repositionColumnBounds(const QString& columnName, int left, int top, int width,
                                                        int height)
{
    if (auto element = getColumnAttriubtesAtIndex(getColumnAttributePosition(columnName)))
        element->setColumnDimensions(left, top, width, height);
}

// Puts a column into the slot its position in this list names, then fills the gaps with the rest
// in their given order. With the list C, A and the columns A, B, C, slots one and two take C and
// A, and B fills the third. There are as many slots as columns, so a column beyond the end or with
// its slot taken still finds a place.
clsWDOXColumnList::Ptr clsWDOColumnAttributesList::getOrderedColumnList(const clsWDOXColumnList::Ptr& columns) const
{
    if (!columns)
        return nullptr;
    const int n = columns->getNumberOfColumns();
    if (n == 0)
        return columns;
    QList<clsWDOXColumn::Ptr> places(n);
    QList<clsWDOXColumn::Ptr> rest;
    for (const auto& column : columns->columns()) {
        const int position = column ? getColumnAttributePosition(column->getColumnName()) : 0;
        if (position >= 1 && position <= n && !places[position - 1])
            places[position - 1] = column;
        else
            rest << column;
    }
    for (auto& place : places)
        if (!place && !rest.isEmpty())
            place = rest.takeFirst();
    auto ordered = std::make_shared<clsWDOXColumnList>();
    for (const auto& column : places)
        if (column)
            ordered->addColumn(column.get());
    return ordered;
}

clsWDOXColumnList::Ptr clsWDOColumnAttributesList::getVisibleColumnList(const clsWDOXColumnList::Ptr& columns) const
{
    if (!columns)
        return columns;
    auto visible = std::make_shared<clsWDOXColumnList>();
    for (const auto& column : columns->columns()) {
        if (!column)
            continue;
        auto element = getColumnAttributes(column->getColumnName());
        // A column unknown to the list counts as visible, other than in getDelimitedCaptions,
        // where it is left out.
        if (!element || element->getIsVisible())
            visible->addColumn(column.get());
    }
    return visible;
}

bool clsWDOColumnAttributesList::areColWidthsDefined() const
{
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i); element && element->getFlexGridColumnWidth() != -1)
            return true;
    return false;
}

bool clsWDOColumnAttributesList::areScannerFieldsSet() const
{
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i); element && element->getScannerField() != -1)
            return true;
    return false;
}

// The list position becomes the tab index, so a call after reordering makes the tab order follow
// the list.
void clsWDOColumnAttributesList::resetColumnAttributes()
{
    for (int i = 1; i <= getNumberOfItems(); ++i)
        if (auto element = getColumnAttriubtesAtIndex(i))
            element->resetColumnAttributes(i);
}
