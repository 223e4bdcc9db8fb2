#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A list box or combo box as the catalogue fills it: the model adds names and picks the entry to
// select; the window's own box stands behind it (print/ui/modCatalogueBoxes).
class infCatalogueBox
{
public:
    virtual ~infCatalogueBox() = default;
    virtual int count() const = 0;
    virtual QString itemText(int index) const = 0;
    virtual void clear() = 0;
    // Adds at the end, or at its sorted place in a sorted box; answers the entry's position.
    virtual int addItem(const QString& text) = 0;
    virtual void insertItem(int index, const QString& text) = 0;
    virtual bool isSorted() const = 0;
    // A list box with extended multiple selection or check boxes.
    virtual bool isMultiSelect() const = 0;
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
    virtual bool isSelected(int index) const = 0;
    virtual void setSelected(int index, bool selected) = 0;
};

// A report-style list view of two columns.
class infCatalogueListView
{
public:
    virtual ~infCatalogueListView() = default;
    virtual int count() const = 0;
    virtual void clear() = 0;
    virtual int addItem(const QString& text, const QString& subText) = 0;
    virtual void selectItem(int index) = 0;
};

// The list rules the catalogue relies on, on any box.
namespace modCatalogueBox {
// Selects the entry: its selected flag in a multiple-selection box, else the current entry.
void selectListItemAtIndex(infCatalogueBox* box, int index);
bool hasSelectedItem(const infCatalogueBox* box);
// The texts of the selected entries in list order (the current one in a single-selection box).
QStringList getSelectedItems(const infCatalogueBox* box);
// Selects the first entry equal to the text without regard to case; false when none matches.
bool selectItemByText(infCatalogueBox* box, const QString& text);
QString getCurrentText(const infCatalogueBox* box);
} // namespace modCatalogueBox

// A box held in memory: the model's own lists and the tests' stand-in for a window's box.
class clsCatalogueBox : public infCatalogueBox
{
public:
    explicit clsCatalogueBox(bool multiSelect = false, bool sorted = false) : m_multi(multiSelect), m_sorted(sorted) {}
    int count() const override { return int(m_items.size()); }
    QString itemText(int index) const override { return index >= 0 && index < count() ? m_items.at(index) : QString(); }
    void clear() override;
    int addItem(const QString& text) override;
    void insertItem(int index, const QString& text) override;
    bool isSorted() const override { return m_sorted; }
    bool isMultiSelect() const override { return m_multi; }
    int currentIndex() const override { return m_current; }
    void setCurrentIndex(int index) override { m_current = index >= 0 && index < count() ? index : -1; }
    bool isSelected(int index) const override;
    void setSelected(int index, bool selected) override;
    QStringList items() const { return m_items; }

private:
    QStringList m_items;
    QList<bool> m_selected;
    int m_current = -1;
    bool m_multi;
    bool m_sorted;
};

class clsCatalogueListView : public infCatalogueListView
{
public:
    int count() const override { return int(m_rows.size()); }
    void clear() override { m_rows.clear(); m_selected = -1; }
    int addItem(const QString& text, const QString& subText) override;
    void selectItem(int index) override { m_selected = index; }
    QList<QStringList> rows() const { return m_rows; }
    int selectedItem() const { return m_selected; }

private:
    QList<QStringList> m_rows;
    int m_selected = -1;
};
