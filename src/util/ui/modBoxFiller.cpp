/*
 * Puts a prepared set of entries into a combo box or a list box, either replacing the content or
 * adding to it. Both entry points go through put, which wraps the widget in a Box, adds the
 * entries and only then settles the current item. The selection index in the entries counts from
 * the first new entry, not from the top of the box.
 */
#include "util/ui/modBoxFiller.h"

#include <QComboBox>
#include <QListWidget>

namespace modBoxFiller {

namespace {

// The two kinds of box behind one face.
class Box
{
public:
    // At most one of the two pointers is set. The other methods take the list whenever there is no
    // combo box, so isBox must be true before they are called.
    explicit Box(QWidget* box) : m_combo(qobject_cast<QComboBox*>(box)), m_list(qobject_cast<QListWidget*>(box)) {}

    bool isBox() const { return m_combo || m_list; }
    int count() const { return m_combo ? m_combo->count() : m_list->count(); }
    int current() const { return m_combo ? m_combo->currentIndex() : m_list->currentRow(); }

    void clear()
    {
        if (m_combo)
            m_combo->clear();
        else
            m_list->clear();
    }

    void add(const BoxEntry& entry)
    {
        if (m_combo) {
            m_combo->addItem(entry.text, entry.data);
            return;
        }
        // Giving the list as parent appends the item at once; the list then owns it.
        auto* item = new QListWidgetItem(entry.text, m_list);
        // A list box of check boxes (modListVBControls::setListBoxStyle) shows one before each item.
        if (m_list->property("Style").toInt() == 1)
            item->setCheckState(Qt::Unchecked);
        // Without valid data the role stays unset.
        if (entry.data.isValid())
            item->setData(Qt::UserRole, entry.data);
    }

    void setCurrent(int index)
    {
        if (m_combo)
            m_combo->setCurrentIndex(index);
        else
            m_list->setCurrentRow(index);
    }

private:
    QComboBox* m_combo;
    QListWidget* m_list;
};

void put(QWidget* widget, const BoxEntries& entries, bool replace)
{
    Box box(widget);
    // Tested before clearing, so leaveBox keeps the old content even when replacing.
    if (!box.isBox() || entries.leaveBox)
        return;
    if (replace)
        box.clear();
    // Counted after clearing, so it is 0 when replacing. With three items already there, a
    // selectIndex of 1 selects item 3 + 1 = 4.
    const int first = box.count();
    for (const BoxEntry& entry : entries.entries)
        box.add(entry);
    const bool chosen = entries.selectIndex >= 0 && entries.selectIndex < entries.entries.size();
    // An index outside the new entries counts as no choice. The current item is read after adding,
    // because a combo box selects its first item by itself when an empty one is filled; when
    // replacing, -1 takes that selection away again.
    int current = chosen ? first + entries.selectIndex : (replace ? -1 : box.current());
    // This also applies when appending, if the box had no current item; an empty box stays without
    // one.
    if (current < 0 && entries.selectFirstWhenNone && box.count() > 0)
        current = 0;
    // A filled box is always told its current item; an appended one only when it changes.
    if (replace || chosen || current != box.current())
        box.setCurrent(current);
}

} // namespace

void fillBox(QWidget* box, const BoxEntries& entries) { put(box, entries, true); }

void appendBox(QWidget* box, const BoxEntries& entries) { put(box, entries, false); }

} // namespace modBoxFiller
