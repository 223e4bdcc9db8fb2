#pragma once

#include "util/infNamedObject.h"
#include "util/clsArrayList.h"

#include <memory>

// The ordered list under the design, layer and object collections: every element carries a name,
// an element added without one is named from the base name and the next number, and one element is
// the current item. Elements are found by name (exact, with case), never by instance; positions
// run from 1 (the top, drawn last) to the number of items.
class clsNamedList : public infPersistentObject
{
public:
    clsNamedList();

    void clear();
    QString getBaseName() const { return m_baseName; }
    void setBaseName(const QString& name) { m_baseName = name; }
    int getCurrentItemIndex() const { return getItemPosition(m_current.get()); }
    void setCurrentItemIndex(int position);
    PersistentPtr getCurrentItem() const { return m_current; }
    // Any object is accepted, also none and one that is not an element.
    void setCurrentItem(const PersistentPtr& item) { m_current = item; }
    void setCurrentItemToNext();
    void setCurrentItemToPrevious();
    bool isCurrentItemAtFront() const { return getCurrentItemIndex() == 1; }
    bool isCurrentItemAtBack() const { return getCurrentItemIndex() == getNumberOfItems(); }
    // Each names an unnamed object, inserts it and makes it current; false for no object.
    bool addToTop(const PersistentPtr& item);
    bool addToBottom(const PersistentPtr& item);
    // Before the element at the position; beyond the last element it appends.
    bool addItemAtPosition(int position, const PersistentPtr& item);
    PersistentPtr getItem(int position) const { return m_items->getItem(position); }
    template <class T>
    std::shared_ptr<T> getItemAs(int position) const { return std::dynamic_pointer_cast<T>(getItem(position)); }
    int getNumberOfItems() const { return m_items->getNumberOfItems(); }
    // The list's own indexed list, live.
    std::shared_ptr<clsArrayList> getItems() const { return m_items; }
    // The current item moves on first when it is the element removed.
    bool removeItem(int position);
    // The first element with the object's name; 0 for none.
    int getItemPosition(const infPersistentObject* item) const;
    PersistentPtr getFirstItem() const { return m_items->getFirstItem(); }
    PersistentPtr getLastItem() const { return m_items->getLastItem(); }
    bool bringToTop(int position) { return m_items->bringToTop(position); }
    bool sendToBottom(int position) { return m_items->sendToBottom(position); }
    bool raisePosition(int position) { return m_items->raisePosition(position); }
    bool lowerPosition(int position) { return m_items->lowerPosition(position); }
    // The prefix and the next number above the largest one that the elements' names carry after it
    // (compared without regard to case); empty text after an error report.
    QString getUniqueNameForPrefix(const QString& prefix) const;

    // Copies of the other's elements, the copy at its current index made current; the base name stays.
    bool assignObject(const clsNamedList* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsNamedList* other) const;
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    // A count that disagrees with the items found keeps the items and reports the damage.
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString getSaveTag() const override { return QStringLiteral("NamedList"); }
    QString getClassName() const override { return QStringLiteral("clsNamedList"); }

    static QString nameOf(const infPersistentObject* item);

private:
    // The largest number after the prefix, or none when a number does not fit (reported when asked).
    std::optional<qint32> largestNumberAfter(const QString& prefix, bool report) const;
    void nameIfUnnamed(const PersistentPtr& item) const;

    std::shared_ptr<clsArrayList> m_items;
    PersistentPtr m_current;
    QString m_baseName = QStringLiteral("item");
};
