#pragma once

#include "data/format/clsWDOColumnAttributes.h"
#include "data/schema/clsWDOXColumnList.h"
#include "util/clsArrayList.h"
#include "base/infPersistentObject.h"

#include <QList>
#include <QStringList>

#include <memory>

class infWDOWorkstationStore;

// The orders OrderAttributesList puts the attributes in.
enum AttributesOrder : int {
    aoByNames = 1,
    aoAcrossThenDown = 2, // left to right, then down
    aoDownThenAcross = 3, // top to bottom, then across
    aoByTabOrder = 4,
};

// The column attributes of a record view, one per column, in presentation order. Insertions
// store copies and refuse a name the list already answers to; getters hand out the stored
// element. Positions are 1-based; 0 stands for a column the list does not have.
class clsWDOColumnAttributesList : public infPersistentObject
{
public:
    using Ptr = std::shared_ptr<clsWDOColumnAttributes>;

    bool assignObject(const clsWDOColumnAttributesList* other);
    bool assignObject(const infPersistentObject& other) override;
    // Reads the "AttributesList" block found anywhere in the text.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("WDOColumnAttributesList"); }
    QString getClassName() const override { return QStringLiteral("clsWDOColumnAttributesList"); }
    int getNumberOfItems() const { return m_items.getNumberOfItems(); }
    bool add(const clsWDOColumnAttributes* element);
    bool addAfter(int position, const clsWDOColumnAttributes* element);
    bool addBefore(int position, const clsWDOColumnAttributes* element);
    bool addToTop(const clsWDOColumnAttributes* element);
    bool appendAttributesList(const clsWDOColumnAttributesList* other);
    void push(const clsWDOColumnAttributes* element) { addToTop(element); }
    Ptr pop();
    Ptr getFirstColumnAttributes() const { return getColumnAttriubtesAtIndex(1); }
    Ptr getColumnAttriubtesAtIndex(int position) const { return m_items.getItemAs<clsWDOColumnAttributes>(position); }
    // By name (case ignored), then by the unqualified, unbracketed name.
    Ptr getColumnAttributes(const QString& columnName) const;
    Ptr getLastColumnAttriubtes() const { return getColumnAttriubtesAtIndex(getNumberOfItems()); }
    int getColumnAttributePosition(const QString& columnName) const;
    void clearAttributesList() { m_items.clear(); }
    bool remove(int position) { return m_items.remove(position); }
    bool bringToTop(int position) { return m_items.bringToTop(position); }
    bool raisePosition(int position) { return m_items.raisePosition(position); }
    bool sendToBottom(int position) { return m_items.sendToBottom(position); }
    bool lowerPosition(int position) { return m_items.lowerPosition(position); }
    // style: an AttributesOrder.
    bool OrderAttributesList(int style, const QStringList& names = {});
    // The per-workstation copy in the workstation's store, the local client database of the running
    // program (none running: nothing happens).
    void saveAttributesToWorkstation(int cardSourceID, const QString& subTag = {});
    void synchronizeWorkstationAttributes(int cardSourceID, const clsWDOXColumnList* columns,
                                          const QString& subTag = {});
    void saveAttributesToWorkstation(infWDOWorkstationStore* clientDB, int cardSourceID, const QString& subTag);
    void synchronizeWorkstationAttributes(infWDOWorkstationStore* clientDB, int cardSourceID,
                                          const clsWDOXColumnList* columns, const QString& subTag);
    static QString getWorkstationKey(int cardSourceID, const QString& subTag);
    // Drops attributes of vanished or changed columns, appends defaults for new ones.
    bool synchronize(const clsWDOXColumnList* columns);
    bool isSameAs(const clsWDOColumnAttributesList* other) const;
    QString getCaptionForColumn(const QString& columnName) const;
    QString getDelimitedCaptions(const QString& delimiter, const QString& textDelimiter,
                                 const clsWDOXColumnList* columns) const;
    void setVisibilityForAllColumns(bool visible);
    QStringList getVisibleColumnNameArray() const;
    QList<int> getVisibleColumnTypeArray() const;
    bool doesColumnExistInColumnAttributesList(const QString& columnName) const
    {
        return getColumnAttributes(columnName) != nullptr;
    }
    void renameColumn(const QString& tableName, const QString& oldColumnName, const QString& newColumnName);
    void renameTable(const QString& oldTableName, const QString& newTableName);
    bool repositionColumn(int position, int newPosition) { return m_items.movePosition(position, newPosition); }
    bool swapColumnPositions(const QString& name1, const QString& name2);
    void repositionColumnBounds(const QString& columnName, int left, int top, int width, int height);
    std::shared_ptr<clsWDOColumnAttributesList> getTabOrderedAttributesList() const;
    clsWDOXColumnList::Ptr getOrderedColumnList(const clsWDOXColumnList::Ptr& columns) const;
    clsWDOXColumnList::Ptr getVisibleColumnList(const clsWDOXColumnList::Ptr& columns) const;
    bool areColWidthsDefined() const;
    bool areScannerFieldsSet() const;
    void resetColumnAttributes();

private:
    bool insertCopy(const clsWDOColumnAttributes* element, int where, int position);
    bool orderAttributesListByColumnList(const QStringList& names);
    bool orderAttributesListByPosition(bool xFirst);
    bool orderAttributesListByTabOrder();
    std::shared_ptr<clsWDOColumnAttributesList> copyAttributesList() const;
    static std::shared_ptr<clsWDOColumnAttributesList> sortByKey(clsWDOColumnAttributesList& source, bool byX);

    clsArrayList m_items;
};
