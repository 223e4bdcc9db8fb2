/*
 * Shows a list of descriptors in a one-column tree and runs the New, Edit and Delete actions on
 * it. m_items holds the data and refreshList rebuilds the tree from it, so list position n is tree
 * row n - 1. An action asks the host through a signal whose accepted flag starts false; once
 * accepted, it rebuilds the rows, sets the selection and ends with ListChanged. The flag is read
 * straight after the emit, so a handler must be connected directly, not queued. Positions count
 * from 1, and 0 means no selection.
 */
#include "controls/ui/wItemDescList.h"

#include "base/clsPropertyBag.h"
#include "controls/ui/modControlFont.h"

#include "platform/recordset/clsEventLock.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

wItemDescList::wItemDescList(QWidget* parent)
    : QWidget(parent), m_lsvItemDescs(new QTreeWidget(this)), m_fraButtons(new QWidget(this)),
      m_cmdAdd(new QPushButton(tr("&New"), m_fraButtons)), m_cmdEdit(new QPushButton(tr("&Edit"), m_fraButtons)),
      m_cmdDelete(new QPushButton(tr("&Delete"), m_fraButtons)), m_fraNoItems(new QGroupBox(this)),
      m_lblNoItems(new QLabel(
          tr("There are no items present in this list. Click on [New] to add a new item."), m_fraNoItems))
{
    m_lsvItemDescs->setObjectName(QStringLiteral("lsvItemDescs"));
    m_fraButtons->setObjectName(QStringLiteral("fraButtons"));
    m_cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    m_cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    m_cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    m_fraNoItems->setObjectName(QStringLiteral("fraNoItems"));
    m_lblNoItems->setObjectName(QStringLiteral("lblNoItems"));
    m_lsvItemDescs->setProperty("Tag", QStringLiteral("DNT"));
    m_fraButtons->setProperty("Tag", QStringLiteral("DNT"));
    m_lsvItemDescs->setColumnCount(1);
    m_lsvItemDescs->setHeaderLabels({tr("Placeholder Column Text")});
    m_lsvItemDescs->setRootIsDecorated(false);
    m_lsvItemDescs->setSortingEnabled(false);
    m_lblNoItems->setWordWrap(true);
    auto* noItems = new QVBoxLayout(m_fraNoItems);
    noItems->addWidget(m_lblNoItems);
    auto* buttons = new QHBoxLayout(m_fraButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_cmdAdd);
    buttons->addWidget(m_cmdEdit);
    buttons->addWidget(m_cmdDelete);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tree and the empty-list frame get the same stretch because they take turns in the same
    // space: refreshCommandStates shows one exactly when it hides the other.
    layout->addWidget(m_lsvItemDescs, 1);
    layout->addWidget(m_fraNoItems, 1);
    layout->addWidget(m_fraButtons);
    connect(m_cmdAdd, &QPushButton::clicked, this, &wItemDescList::createItem);
    connect(m_cmdEdit, &QPushButton::clicked, this, &wItemDescList::editSelectedItem);
    connect(m_cmdDelete, &QPushButton::clicked, this, &wItemDescList::deleteSelectedItem);
    connect(m_lsvItemDescs, &QTreeWidget::itemDoubleClicked, this, &wItemDescList::editSelectedItem);
    // itemClicked comes from the mouse, not from selecting a row in code, so the actions below
    // call raiseSelected themselves after selectRow.
    connect(m_lsvItemDescs, &QTreeWidget::itemClicked, this, [this] { raiseSelected(); });
    refreshList();
}

wItemDescList::~wItemDescList() = default;

void wItemDescList::showColumnHeader(bool show) { m_lsvItemDescs->setHeaderHidden(!show); }

// The flag must be stored before refreshCommandStates runs, since that method reads it to choose
// between the tree and the empty-list frame.
void wItemDescList::showCommandButtonRow(bool show)
{
    m_commandRowShown = show;
    m_fraButtons->setVisible(show);
    refreshCommandStates();
}

// Replaces the whole content. A null list leaves the control empty. Neither selectItem nor
// ListChanged is raised here.
void wItemDescList::setItemDescList(const clsItemDescList* list)
{
    m_items.clearList();
    if (list)
        for (int i = 1; i <= list->getNumberOfItemDescs(); ++i)
            m_items.addItemDesc(list->getItemDescAtPosition(i).get());
    refreshList();
}

// The text serves twice, as column header and as title of the empty-list frame, so the heading
// stays when the frame replaces the tree.
void wItemDescList::setColumnHeaderText(const QString& text)
{
    m_lsvItemDescs->setHeaderLabels({text});
    m_fraNoItems->setTitle(text);
}

void wItemDescList::setNoItemsPresentText(const QString& text) { m_lblNoItems->setText(text); }
void wItemDescList::setAddCaption(const QString& text) { m_cmdAdd->setText(text); }
void wItemDescList::setEditCaption(const QString& text) { m_cmdEdit->setText(text); }
void wItemDescList::setDeleteCaption(const QString& text) { m_cmdDelete->setText(text); }

clsItemDescList::DescPtr wItemDescList::getSelectedItem() const
{
    const int index = getSelectedIndex();
    return index > 0 ? m_items.getItemDescAtPosition(index) : nullptr;
}

// A row can be current without being selected, so both are checked. The result is one above the
// tree's own row number, which leaves 0 free for no selection.
int wItemDescList::getSelectedIndex() const
{
    QTreeWidgetItem* row = m_lsvItemDescs->currentItem();
    if (!row || !row->isSelected())
        return 0;
    return m_lsvItemDescs->indexOfTopLevelItem(row) + 1;
}

void wItemDescList::setSelectedFromID(int id)
{
    const int position = m_items.getItemDescPositionByID(id);
    if (position > 0)
        selectRow(position);
}

// Ignores case and takes the first row that matches, so of two items with the same name the upper
// one is selected. A blank name is refused and would otherwise match a row with empty text. The
// selection changes without raising selectItem.
bool wItemDescList::setSelectedFromName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    for (int i = 0; i < m_lsvItemDescs->topLevelItemCount(); ++i)
        if (m_lsvItemDescs->topLevelItem(i)->text(0).compare(name, Qt::CaseInsensitive) == 0) {
            selectRow(i + 1);
            return true;
        }
    return false;
}

void wItemDescList::setLimitListSize(bool limit)
{
    m_limit = limit;
    refreshCommandStates();
}

void wItemDescList::setMaxListSize(int size)
{
    m_maxSize = size;
    refreshCommandStates();
}

void wItemDescList::showCommandButtons(bool add, bool edit, bool del)
{
    m_cmdAdd->setVisible(add);
    m_cmdEdit->setVisible(edit);
    m_cmdDelete->setVisible(del);
}

QList<QWidget*> wItemDescList::getControls() const
{
    return {m_lsvItemDescs, m_fraButtons, m_cmdAdd, m_cmdEdit, m_cmdDelete, m_fraNoItems, m_lblNoItems};
}

// The host receives a local descriptor, already named when a base name is set, and may fill it in
// before accepting. It is added to m_items only after that, so a refusal leaves the list as it
// was.
void wItemDescList::createItem()
{
    if (m_eventQueue.isBusy())
        return;
    clsItemDesc desc;
    if (!m_baseName.isEmpty())
        desc.setName(m_items.getUniqueName(m_baseName, false));
    bool accepted = false;
    emit addItem(desc, accepted);
    // An accepted New that adds nothing (no name, or a duplicate) changes nothing to report.
    if (!accepted || desc.getName().isEmpty() || !m_items.addItemDesc(&desc))
        return;
    refreshList();
    // refreshList has just restored the former selection; this moves it to the last position,
    // where the new item is expected.
    selectRow(m_items.getNumberOfItemDescs());
    raiseSelected();
    emit ListChanged(laAdded);
}

// The host edits the list's own descriptor through the reference, so no write-back is needed. The
// rebuild picks up a changed name, and the position stays the same.
void wItemDescList::editSelectedItem()
{
    const int index = getSelectedIndex();
    if (m_eventQueue.isBusy() || index <= 0)
        return;
    const auto desc = m_items.getItemDescAtPosition(index);
    if (!desc)
        return;
    bool accepted = false;
    emit editItem(*desc, accepted);
    if (!accepted)
        return;
    refreshList();
    selectRow(index);
    raiseSelected();
    emit ListChanged(laEdited);
}

// The host is asked while the item is still in the list; removal follows acceptance. Removing by
// position keeps another item of the same name untouched. When the last item goes, emptyList is
// raised in place of selectItem, and ListChanged follows in both cases.
void wItemDescList::deleteSelectedItem()
{
    const int index = getSelectedIndex();
    if (m_eventQueue.isBusy() || index <= 0)
        return;
    const auto desc = m_items.getItemDescAtPosition(index);
    if (!desc)
        return;
    bool accepted = false;
    emit deleteItem(*desc, accepted);
    if (!accepted)
        return;
    m_items.removeItemDescAtPosition(index);
    refreshList();
    const int remaining = m_items.getNumberOfItemDescs();
    if (remaining == 0) {
        emit emptyList();
    } else {
        // Selects the item that moved up, or the new last one. With three items, deleting position
        // 1 gives min(1, 2) = 1, and deleting position 3 gives min(3, 2) = 2.
        selectRow(std::min(index, remaining));
        raiseSelected();
    }
    emit ListChanged(laDeleted);
}

// Reads the selected position before clear() destroys the rows, then selects that position again.
// If the list has become shorter, selectRow ignores a position past the end. The lock covers the
// rebuild, because the actions and raiseSelected return early while the queue is busy.
void wItemDescList::refreshList()
{
    clsEventLock lock(m_eventQueue);
    const int selected = getSelectedIndex();
    m_lsvItemDescs->clear();
    for (int i = 1; i <= m_items.getNumberOfItemDescs(); ++i) {
        const auto desc = m_items.getItemDescAtPosition(i);
        // A position without a descriptor still gets a row with empty text; skipping it would
        // shift the rows below away from their list positions.
        auto* row = new QTreeWidgetItem(m_lsvItemDescs, {desc ? desc->getName() : QString()});
        row->setData(0, Qt::UserRole, desc ? desc->getID() : 0);
    }
    if (selected > 0)
        selectRow(selected);
    refreshCommandStates();
}

void wItemDescList::refreshCommandStates()
{
    const int n = m_lsvItemDescs->topLevelItemCount();
    // The size matters only while the limit is on. With a maximum of 2, New is enabled at one row
    // and disabled at two. The initial maximum is 0, so turning the limit on before setting a size
    // disables New.
    m_cmdAdd->setEnabled(!m_limit || n < m_maxSize);
    m_fraNoItems->setVisible(n == 0 && m_commandRowShown);
    m_lsvItemDescs->setVisible(n > 0 || !m_commandRowShown);
    // Edit and Delete depend on there being rows, not on a selection; their handlers return when
    // nothing is selected.
    m_cmdEdit->setEnabled(n > 0);
    m_cmdDelete->setEnabled(n > 0);
}

// Takes a position from 1 and ignores one out of range, which lets refreshList pass an outdated
// position. The row is made both current and selected, as getSelectedIndex requires both.
void wItemDescList::selectRow(int index)
{
    if (index < 1 || index > m_lsvItemDescs->topLevelItemCount())
        return;
    QTreeWidgetItem* row = m_lsvItemDescs->topLevelItem(index - 1);
    m_lsvItemDescs->setCurrentItem(row);
    row->setSelected(true);
}

// Sends a null pointer when no row is selected, so handlers of selectItem must allow for it.
void wItemDescList::raiseSelected()
{
    if (m_eventQueue.isBusy())
        return;
    const int index = getSelectedIndex();
    emit selectItem(index > 0 ? m_items.getItemDescAtPosition(index).get() : nullptr);
}

void wItemDescList::readProperties(const clsPropertyBag& bag)
{
    modControlFont::readFont(this, bag, QStringLiteral("Font"));
}

void wItemDescList::writeProperties(clsPropertyBag& bag) const
{
    modControlFont::writeFont(this, bag, QStringLiteral("Font"));
}
