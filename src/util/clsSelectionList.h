#pragma once

#include "util/clsArrayList.h"
#include "util/clsSelectionRange.h"
#include "base/infPersistentObject.h"

#include <memory>

// A set of selected positions (record numbers, 1 for the first) held as ascending closed ranges
// that never overlap or touch, inside the limits ListMin..ListMax that the holder sets, so that
// selecting a million records costs one range. Stored ranges are never changed: every change
// replaces range objects by new ones.
class clsSelectionList : public infPersistentObject
{
public:
    using RangePtr = std::shared_ptr<clsSelectionRange>;

    clsSelectionList() = default;
    // Copies hold ranges of their own.
    clsSelectionList(const clsSelectionList& other) { assignObject(&other); }
    clsSelectionList& operator=(const clsSelectionList& other)
    {
        assignObject(&other);
        return *this;
    }

    void assignObject(const clsSelectionList* other);
    // The content of a "SelectionList" block (the caller takes the block out of its own text).
    bool readObject(const QString& text) override;
    // The older layout: "ListMin", "ListMax", "NumberOfRanges" and ranges each ended by "</Range>".
    void readObjectVerR5(const QString& text);
    // The whole "SelectionList" block.
    QString writeObject() const override;
    // The list's own ranges, not a copy; changes made through it bypass the invariants.
    clsArrayList& getRanges() { return m_ranges; }

    void clear() { m_ranges.clear(); }
    // Replaces the selection by ranges written as "1-5,8" (order and repeats do not matter).
    void selectRangeList(const QString& text);
    void toggleRange(int first, int last);
    // A copy of this list synchronised to the given limits.
    std::unique_ptr<clsSelectionList> getSublist(int lower, int upper) const;
    void addRange(int first, int last);
    void deleteRange(int first, int last);
    QString getRangeList() const;
    RangePtr getRange(int index) const;
    int getNumberOfRanges() const { return m_ranges.getNumberOfItems(); }
    int getNumberOfItems() const;
    // The ordinal of a selected position within the selection; 0 when it is not selected.
    int getIndex(int position) const;
    // The selected position with that ordinal (1 = lowest); 0 outside 1..getNumberOfItems.
    int getItem(int ordinal) const;
    bool isSelected(int position) const;
    int getFirstSelectedItem() const { return getItem(1); }
    int getLastSelectedItem() const { return getItem(getNumberOfItems()); }
    // Ignored when highest is below lowest; existing ranges are not trimmed.
    void setLimits(int lowest, int highest);
    int getListMin() const { return m_listMin; }
    int getListMax() const { return m_listMax; }
    void selectAll();
    // Adapts selection and limits to a new number of positions: a selection of every position
    // stays whole, a partial one loses what lies outside, a highest of 0 empties it.
    bool synchronize(int lowest, int highest);

    QString getClassName() const override { return QStringLiteral("clsSelectionList"); }
    QString getSaveTag() const override { return QStringLiteral("SelectionList"); }
    bool assignObject(const infPersistentObject& other) override;

private:
    int clipToLimits(int position) const;

    int m_listMin = 1;
    int m_listMax = 1000000;
    clsArrayList m_ranges;
};
