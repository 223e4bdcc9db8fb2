/*
 * Adapts Qt's combo box, list and tree widgets to the catalogue's box interfaces, so that
 * catalogue code can fill them and choose items without knowing the widget. The adapters hold
 * plain pointers they do not own; the widget has to outlive its adapter. A null pointer is
 * allowed: counts are then 0, texts empty, positions -1, and changes do nothing. Two helpers read
 * and set the selection of a list by item text.
 */
#include "print/ui/modCatalogueBoxes.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>

int wComboCatalogueBox::count() const { return m_box ? m_box->count() : 0; }
QString wComboCatalogueBox::itemText(int index) const { return m_box ? m_box->itemText(index) : QString(); }
void wComboCatalogueBox::clear()
{
    if (m_box)
        m_box->clear();
}
int wComboCatalogueBox::addItem(const QString& text)
{
    if (!m_box)
        return -1;
    // Has to be read before the item is added, as the count is above 0 afterwards.
    const bool wasEmpty = m_box->count() == 0;
    m_box->addItem(text);
    // A combo box makes its first item current by itself; the catalogue decides that.
    if (wasEmpty)
        m_box->setCurrentIndex(-1);
    return m_box->count() - 1;
}
void wComboCatalogueBox::insertItem(int index, const QString& text)
{
    if (!m_box)
        return;
    // The current item is kept across the insertion. With position 2 current, inserting at 1 makes
    // it 3, while inserting at 3 leaves it 2. With none current it stays none, even if Qt selects
    // the first item of an empty box.
    const int current = m_box->currentIndex();
    m_box->insertItem(index, text);
    m_box->setCurrentIndex(current < 0 ? -1 : (current >= index ? current + 1 : current));
}
int wComboCatalogueBox::currentIndex() const { return m_box ? m_box->currentIndex() : -1; }
void wComboCatalogueBox::setCurrentIndex(int index)
{
    if (m_box)
        m_box->setCurrentIndex(index);
}

int wListCatalogueBox::count() const { return m_box ? m_box->count() : 0; }
QString wListCatalogueBox::itemText(int index) const
{
    // QListWidget::item answers null for a position outside the list, which gives an empty text.
    const auto* item = m_box ? m_box->item(index) : nullptr;
    return item ? item->text() : QString();
}
void wListCatalogueBox::clear()
{
    if (m_box)
        m_box->clear();
}
int wListCatalogueBox::addItem(const QString& text)
{
    if (!m_box)
        return -1;
    auto* item = new QListWidgetItem(text);
    m_box->addItem(item);
    // The list owns the item now. Its row is looked up because a sorted list may have placed it
    // elsewhere than at the end.
    return m_box->row(item);
}
void wListCatalogueBox::insertItem(int index, const QString& text)
{
    if (m_box)
        m_box->insertItem(index, text);
}
bool wListCatalogueBox::isSorted() const { return m_box && m_box->isSortingEnabled(); }
bool wListCatalogueBox::isMultiSelect() const
{
    return m_box && (m_box->selectionMode() == QAbstractItemView::ExtendedSelection
                     || m_box->selectionMode() == QAbstractItemView::MultiSelection);
}
int wListCatalogueBox::currentIndex() const { return m_box ? m_box->currentRow() : -1; }
void wListCatalogueBox::setCurrentIndex(int index)
{
    if (m_box)
        m_box->setCurrentRow(index);
}
bool wListCatalogueBox::isSelected(int index) const
{
    const auto* item = m_box ? m_box->item(index) : nullptr;
    // In a single-selection list, selected means being the current row.
    return item && (isMultiSelect() ? item->isSelected() : index == currentIndex());
}
void wListCatalogueBox::setSelected(int index, bool selected)
{
    auto* item = m_box ? m_box->item(index) : nullptr;
    if (!item)
        return;
    // Without multiple selection, selecting makes the row current, and a request to deselect is
    // ignored.
    if (isMultiSelect())
        item->setSelected(selected);
    else if (selected)
        m_box->setCurrentRow(index);
}

int wTreeCatalogueListView::count() const { return m_view ? m_view->topLevelItemCount() : 0; }
void wTreeCatalogueListView::clear()
{
    if (m_view)
        m_view->clear();
}
int wTreeCatalogueListView::addItem(const QString& text, const QString& subText)
{
    if (!m_view)
        return -1;
    m_view->addTopLevelItem(new QTreeWidgetItem(QStringList{text, subText}));
    return m_view->topLevelItemCount() - 1;
}
void wTreeCatalogueListView::selectItem(int index)
{
    // A position outside the list leaves the current item alone.
    if (m_view && m_view->topLevelItem(index))
        m_view->setCurrentItem(m_view->topLevelItem(index));
}

QStringList modCatalogueBoxes::selectedNames(const QListWidget* list)
{
    QStringList names;
    // Walking the rows gives the names in list order, which QListWidget::selectedItems does not
    // promise.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            names << list->item(i)->text();
    return names;
}

void modCatalogueBoxes::selectNamed(QListWidget* list, const QStringList& names)
{
    // Goes through the items, not the names: names absent from the list are skipped, and repeated
    // items are all matched.
    for (int i = 0; i < list->count(); ++i)
        if (names.contains(list->item(i)->text(), Qt::CaseInsensitive))
            list->item(i)->setSelected(true);
}
