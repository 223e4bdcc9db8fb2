/*
 * Applies one set of selection rules to any box and implements the box and list view held in
 * memory. The free functions use only the infCatalogueBox interface and branch on isMultiSelect,
 * between a flag per entry and one current index. In clsCatalogueBox texts and flags are parallel
 * lists, so both must change together at the same index.
 */
#include "print/infCatalogueBox.h"

namespace modCatalogueBox {

void selectListItemAtIndex(infCatalogueBox* box, int index)
{
    if (!box || index < 0 || index >= box->count())
        return;
    if (box->isMultiSelect())
        box->setSelected(index, true);
    else
        box->setCurrentIndex(index);
}

bool hasSelectedItem(const infCatalogueBox* box)
{
    if (!box || box->count() == 0)
        return false;
    if (!box->isMultiSelect())
        return box->currentIndex() >= 0;
    for (int i = 0; i < box->count(); ++i)
        if (box->isSelected(i))
            return true;
    return false;
}

QStringList getSelectedItems(const infCatalogueBox* box)
{
    QStringList out;
    if (!box)
        return out;
    if (!box->isMultiSelect()) {
        if (box->currentIndex() >= 0)
            out << box->itemText(box->currentIndex());
        return out;
    }
    for (int i = 0; i < box->count(); ++i)
        if (box->isSelected(i))
            out << box->itemText(i);
    return out;
}

bool selectItemByText(infCatalogueBox* box, const QString& text)
{
    if (!box)
        return false;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            selectListItemAtIndex(box, i);
            return true;
        }
    // Without a match the first entry is selected if nothing was yet, so false does not mean an
    // empty selection.
    if (box->count() > 0 && !hasSelectedItem(box))
        selectListItemAtIndex(box, 0);
    return false;
}

QString getCurrentText(const infCatalogueBox* box)
{
    const QStringList selected = getSelectedItems(box);
    return selected.isEmpty() ? QString() : selected.first();
}

} // namespace modCatalogueBox

void clsCatalogueBox::clear()
{
    m_items.clear();
    m_selected.clear();
    m_current = -1;
}

int clsCatalogueBox::addItem(const QString& text)
{
    int at = count();
    if (m_sorted) {
        at = 0;
        // Equal names go after those present: "b" added to A, B, C lands at 2.
        while (at < count() && m_items.at(at).compare(text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    insertItem(at, text);
    return at;
}

void clsCatalogueBox::insertItem(int index, const QString& text)
{
    index = qBound(0, index, count());
    m_items.insert(index, text);
    m_selected.insert(index, false);
    // Keeps the same entry current: inserting at 0 turns current 2 into 3, while -1 stays.
    if (m_current >= index)
        ++m_current;
}

bool clsCatalogueBox::isSelected(int index) const
{
    if (index < 0 || index >= count())
        return false;
    return m_multi ? m_selected.at(index) : index == m_current;
}

void clsCatalogueBox::setSelected(int index, bool selected)
{
    if (index < 0 || index >= count())
        return;
    // Single-selection boxes ignore a false flag.
    if (m_multi)
        m_selected[index] = selected;
    else if (selected)
        m_current = index;
}

int clsCatalogueListView::addItem(const QString& text, const QString& subText)
{
    m_rows.append(QStringList{text, subText});
    return int(m_rows.size()) - 1;
}
