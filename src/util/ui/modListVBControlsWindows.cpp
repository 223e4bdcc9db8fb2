/*
 * Adapts list boxes and combo boxes to one small wrapper, ListControl, and builds searching,
 * selecting, reading and filling on top of it. A box procedure typically wraps its widget in a
 * temporary ListControl, finds an item by text or data and then moves the current item or changes
 * selected flags. The two are separate states: the flags matter with extended selection or check
 * boxes, the current item elsewhere. Styles live as dynamic properties on the widgets, so the
 * wrapper keeps nothing between calls. The fillers compute their entries from the data model first
 * and hand them to modBoxFiller. List views are handled directly, through their top-level items.
 */
#include "util/ui/modListVBControlsWindows.h"

#include "base/modCLShare.h"
#include "text/modMessages.h"
#include "util/modBasicVBControls.h"
#include "util/ui/modBoxFiller.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace modListVBControls {
namespace {

const char* const kStyleProperty = "Style";
const char* const kCheckBoxesProperty = "checkBoxes";
// The error number of a procedure called without the object it works on.
constexpr int kErrObjectNotSet = 91;

// A list box or a combo box behind the members the helpers use.
class ListControl
{
public:
    // At most one cast succeeds. A null or other widget leaves both pointers null, and then
    // count() is 0 and listIndex() is -1, so loops and range checks end by themselves.
    explicit ListControl(QWidget* box)
        : m_combo(qobject_cast<QComboBox*>(box)), m_list(qobject_cast<QListWidget*>(box))
    {
    }

    bool isBox() const { return m_combo || m_list; }
    bool isListBox() const { return m_list; }
    bool isComboBox() const { return m_combo; }
    int count() const { return m_combo ? m_combo->count() : m_list ? m_list->count() : 0; }

    // Needs a real box and an index within count(); nothing is checked here. The same holds for
    // the other members that take an item index, except setListIndex.
    QString text(int i) const { return m_combo ? m_combo->itemText(i) : m_list->item(i)->text(); }
    int itemData(int i) const
    {
        // An item without data gives an invalid variant, which toInt() turns into 0, so a missing
        // value and a stored 0 look the same.
        return (m_combo ? m_combo->itemData(i) : m_list->item(i)->data(Qt::UserRole)).toInt();
    }
    void setItemData(int i, int value)
    {
        if (m_combo)
            m_combo->setItemData(i, value);
        else
            m_list->item(i)->setData(Qt::UserRole, value);
    }

    int listIndex() const { return m_combo ? m_combo->currentIndex() : m_list ? m_list->currentRow() : -1; }
    // An index outside the items leaves the box without a current item.
    void setListIndex(int i)
    {
        if (m_combo) {
            m_combo->setCurrentIndex(i);
            return;
        }
        if (!m_list)
            return;
        // Making an item current selects it only in a plain single-select box.
        const auto command = isPlainSingleSelect() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
        // With NoUpdate only the current item moves and existing selections or check marks stay.
        // With ClearAndSelect an invalid index also clears the selection.
        const QModelIndex index = (i >= 0 && i < count()) ? m_list->model()->index(i, 0) : QModelIndex();
        m_list->selectionModel()->setCurrentIndex(index, command);
    }

    QString controlText() const
    {
        // For an editable combo box this is the text in its edit field, which need not be one of
        // the entries.
        if (m_combo)
            return m_combo->currentText();
        const QListWidgetItem* item = m_list ? m_list->currentItem() : nullptr;
        return item ? item->text() : QString();
    }
    void setControlText(const QString& text)
    {
        // A combo box that is not editable can show only its entries, so the text is dropped
        // there, as it is for a list box.
        if (m_combo && m_combo->isEditable())
            m_combo->setEditText(text);
    }

    // For list boxes only: it goes straight to m_list, so callers must not bring a combo box with
    // items here.
    bool selected(int i) const
    {
        const QListWidgetItem* item = m_list->item(i);
        return style() == vbListBoxCheckbox ? item->checkState() == Qt::Checked : item->isSelected();
    }
    void setSelected(int i, bool on)
    {
        QListWidgetItem* item = m_list->item(i);
        // Selecting in a plain single-select box goes through setListIndex so that current item
        // and selection stay together. Deselecting there clears the flag but leaves the current
        // item.
        if (style() == vbListBoxCheckbox)
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        else if (on && isPlainSingleSelect())
            setListIndex(i);
        else
            item->setSelected(on);
    }
    // One flag for each item, in row order; empty for an empty box.
    QList<bool> selectedFlags() const
    {
        QList<bool> flags;
        for (int i = 0; i < count(); ++i)
            flags.append(selected(i));
        return flags;
    }

    // 0 single, 1 simple multiple, 2 extended multiple selection.
    int multiSelect() const
    {
        if (!m_list)
            return 0;
        switch (m_list->selectionMode()) {
        case QAbstractItemView::MultiSelection: return 1;
        case QAbstractItemView::ExtendedSelection:
        case QAbstractItemView::ContiguousSelection: return 2;
        default: return 0;
        }
    }
    // A box never given a style has no such property; the invalid variant reads as 0, which is
    // vbListBoxStandard.
    int style() const { return m_list ? m_list->property(kStyleProperty).toInt() : vbListBoxStandard; }
    // How the selecting procedures see a box: several items at once with extended selection or check boxes.
    bool isMultiSelect() const { return m_list && (multiSelect() == 2 || style() == vbListBoxCheckbox); }
    // How the reading procedures see a box: one item only without any multiple selection or check boxes.
    bool isPlainSingleSelect() const { return m_list && multiSelect() == 0 && style() == vbListBoxStandard; }

    // An item created with the list as its parent adds itself to it. In check box style it needs
    // an explicit check state, as an item without one shows no box.
    void addItem(const QString& text)
    {
        if (m_combo) {
            m_combo->addItem(text);
            return;
        }
        auto* item = new QListWidgetItem(text, m_list);
        if (style() == vbListBoxCheckbox)
            item->setCheckState(Qt::Unchecked);
    }
    // Counts on addItem having put the new entry last.
    int newIndex() const { return count() - 1; }
    void removeItem(int i)
    {
        // takeItem only detaches the item and passes its ownership to the caller, so it must be
        // deleted here.
        if (m_combo)
            m_combo->removeItem(i);
        else
            delete m_list->takeItem(i);
    }

    // Compares whole texts from the top; with duplicates the first one wins, and -1 means no
    // match.
    int findText(const QString& text, Qt::CaseSensitivity cs) const
    {
        for (int i = 0; i < count(); ++i)
            if (this->text(i).compare(text, cs) == 0)
                return i;
        return -1;
    }

private:
    // Neither pointer is owned. The wrapper is meant to live no longer than the call that made it.
    QComboBox* m_combo;
    QListWidget* m_list;
};

// Leaves an existing choice alone; an empty box stays without one.
void makeFirstCurrentWhenNone(ListControl& box)
{
    if (box.count() > 0 && box.listIndex() < 0)
        box.setListIndex(0);
}

// Collects the pointers only; the items still belong to the view. Children of top-level items are
// not included.
QList<QTreeWidgetItem*> viewItems(const QTreeWidget* view)
{
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        items.append(view->topLevelItem(i));
    return items;
}

bool hasCheckBoxes(const QTreeWidget* view) { return view->property(kCheckBoxesProperty).toBool(); }

bool isMultiSelectView(const QTreeWidget* view)
{
    const auto mode = view->selectionMode();
    return mode == QAbstractItemView::MultiSelection || mode == QAbstractItemView::ExtendedSelection
        || mode == QAbstractItemView::ContiguousSelection;
}

// Bool is left out on purpose of the comparison in sameTag: a tag of true does not match the
// number 1.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Tags compare within their own kind: text with text (case counts), numbers with numbers.
bool sameTag(const QVariant& tag, const QVariant& value)
{
    // The text "5" and the number 5 are of different kinds and never match, while the integer 5
    // and the double 5.0 do. Two invalid variants do not match either, so an item without a tag is
    // not found by an empty value.
    if (tag.typeId() == QMetaType::QString && value.typeId() == QMetaType::QString)
        return tag.toString() == value.toString();
    if (isNumber(tag) && isNumber(value))
        return tag.toDouble() == value.toDouble();
    if (tag.typeId() == QMetaType::Bool && value.typeId() == QMetaType::Bool)
        return tag.toBool() == value.toBool();
    return false;
}

} // namespace

void setListBoxStyle(QListWidget* box, int style)
{
    if (!box)
        return;
    // The property comes first because ListControl reads the style from it. Setting the check box
    // style again clears all marks, since each item is set to unchecked.
    box->setProperty(kStyleProperty, style);
    for (int i = 0; i < box->count(); ++i) {
        if (style == vbListBoxCheckbox)
            box->item(i)->setCheckState(Qt::Unchecked);
        else
            box->item(i)->setData(Qt::CheckStateRole, QVariant());
    }
}

void setListViewCheckBoxes(QTreeWidget* view, bool checkBoxes)
{
    if (!view)
        return;
    view->setProperty(kCheckBoxesProperty, checkBoxes);
    for (QTreeWidgetItem* item : viewItems(view)) {
        // Writing the state back looks idle but stores a value where there was none, which makes
        // the box appear. Existing marks survive; an item without a state reads as unchecked.
        if (checkBoxes)
            item->setCheckState(0, item->checkState(0));
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

// The result tells whether the text was found, not whether something is current: after a miss the
// first item may have been made current and the result is still false.
bool selectItemByText(QWidget* widget, const QString& text)
{
    ListControl box(widget);
    if (!box.isBox())
        return false;
    const int found = box.findText(text, Qt::CaseInsensitive);
    if (found >= 0)
        box.setListIndex(found);
    makeFirstCurrentWhenNone(box);
    return found >= 0;
}

// With extended selection or check boxes the found item is added to those already selected;
// otherwise it becomes the current item.
void selectListBoxItemByText(QListWidget* widget, const QString& text)
{
    ListControl box(widget);
    if (!box.isBox())
        return;
    const int found = box.findText(text, Qt::CaseSensitive);
    if (found >= 0) {
        if (box.isMultiSelect())
            box.setSelected(found, true);
        else
            box.setListIndex(found);
    }
    // A box with extended selection may stay without a current item; the other kinds get the first
    // one.
    if (box.count() > 0 && box.listIndex() < 0 && box.multiSelect() != 2)
        box.setListIndex(0);
}

void setComboText(QWidget* widget, const QString& text)
{
    ListControl box(widget);
    if (!box.isBox())
        return;
    selectItemByText(widget, text);
    // The search ignores case but this test does not. With an entry "Name" and the text "name",
    // the entry becomes current and an editable box then shows "name". A text that is not in the
    // list is written the same way.
    if (box.controlText() != text)
        box.setControlText(text);
}

// Adds to the present selection without clearing it. A box that takes one item only uses the first
// text and ignores the rest.
void selectListBoxItemsFromCollection(QListWidget* widget, const QStringList* texts)
{
    ListControl box(widget);
    if (!box.isBox() || !texts || texts->isEmpty())
        return;
    if (box.isMultiSelect()) {
        // Starts at 1 because the first text is handled last, by the call that both kinds of box
        // share.
        for (qsizetype i = 1; i < texts->size(); ++i)
            selectListBoxItemByText(widget, texts->at(i));
    }
    selectListBoxItemByText(widget, texts->first());
}

// The index counts from 0; -1 stands for no match and for a widget that is no box.
int getListIndexForText(QWidget* widget, const QString& text)
{
    ListControl box(widget);
    return box.isBox() ? box.findText(text, Qt::CaseInsensitive) : -1;
}

bool doesListContainText(QWidget* box, const QString& text) { return getListIndexForText(box, text) >= 0; }

// Adding a text that is already there, in whatever case, changes nothing, not even its item data.
// Removing takes out the first match only. The result is true on every path, so it says nothing
// about whether the list changed.
bool addOrRemoveListItem(QWidget* widget, const QString& text, int itemData, bool add)
{
    ListControl box(widget);
    if (!box.isBox())
        return true;
    const int found = box.findText(text, Qt::CaseInsensitive);
    if (found < 0 && add) {
        box.addItem(text);
        box.setItemData(box.newIndex(), itemData);
    } else if (found >= 0 && !add) {
        box.removeItem(found);
    }
    // Done even when nothing was added or removed, so the caller's current item is not kept.
    if (box.count() > 0)
        box.setListIndex(0);
    return true;
}

void selectItemByItemData(QWidget* widget, const QString& value)
{
    ListControl box(widget);
    if (!box.isBox())
        return;
    for (int i = 0; i < box.count(); ++i) {
        // The number is turned into text, not the text into a number: data 7 matches "7" but not
        // "07" or " 7".
        if (QString::number(box.itemData(i)) == value) {
            selectListItemAtIndex(widget, i);
            break;
        }
    }
    if (box.count() > 0 && box.listIndex() < 0)
        selectListItemAtIndex(widget, 0);
}

bool doesComboContainItemData(QComboBox* widget, int value)
{
    ListControl box(widget);
    for (int i = 0; i < box.count(); ++i)
        if (box.itemData(i) == value)
            return true;
    return false;
}

QString getListTextForItemData(QWidget* widget, int value, int& index)
{
    ListControl box(widget);
    // A null widget returns before index is touched, so callers set it beforehand. Otherwise -1
    // means not found, which tells a miss from an item whose text is empty.
    if (!widget)
        return {};
    index = -1;
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemData(i) == value) {
            index = i;
            return box.text(i);
        }
    }
    return {};
}

void selectListBoxItemsByItemData(QListWidget* widget, const QList<int>* values)
{
    ListControl box(widget);
    if (!box.isBox())
        return;
    // Clearing comes before the test of values, so a null list leaves the box with nothing
    // selected.
    clearListBoxSelection(widget);
    if (!values)
        return;
    for (int value : *values) {
        // Values without an item are skipped. In a plain single-select box each hit replaces the
        // one before, so the last value found stays selected.
        int index = -1;
        getListTextForItemData(widget, value, index);
        if (index >= 0)
            box.setSelected(index, true);
    }
}

// Moves the current item only; with multiple selection or check boxes the selected flags stay as
// they are.
void selectFirstListItem(QWidget* widget)
{
    ListControl box(widget);
    if (box.count() > 0)
        box.setListIndex(0);
}

// With extended selection or check boxes the item joins the selection and the current item stays.
// An index out of range is ignored.
void selectListItemAtIndex(QWidget* widget, int index)
{
    ListControl box(widget);
    if (box.count() == 0 || index < 0 || index >= box.count())
        return;
    if (box.isListBox() && box.isMultiSelect())
        box.setSelected(index, true);
    else
        box.setListIndex(index);
}

// The start state depends on the box: nothing selected with extended selection or check boxes, the
// first item current otherwise.
void resetListBoxSelection(QListWidget* widget)
{
    ListControl box(widget);
    if (!box.isBox())
        return;
    if (box.isMultiSelect()) {
        for (int i = 0; i < box.count(); ++i)
            box.setSelected(i, false);
    } else if (box.count() > 0) {
        box.setListIndex(0);
    }
}

void selectAllListBoxItems(QListWidget* widget)
{
    ListControl box(widget);
    if (box.count() == 0)
        return;
    if (box.isMultiSelect())
        for (int i = 0; i < box.count(); ++i)
            box.setSelected(i, true);
    // With several items selected this only moves the current item, because setListIndex then
    // leaves the selection alone. A box that is not multi-select gets just its first item.
    box.setListIndex(0);
}

void clearListBoxSelection(QListWidget* widget)
{
    ListControl box(widget);
    for (int i = 0; i < box.count(); ++i)
        box.setSelected(i, false);
}

// Goes by the current item, not by the selected flags; in a multi-select box the two can differ.
QString getSelectedItemText(QWidget* widget)
{
    ListControl box(widget);
    const int current = box.listIndex();
    return current >= 0 && current < box.count() ? box.text(current) : QString();
}

// A result of 0 can mean no current item, an item without data or a stored 0; hasListIndex tells
// the first case apart.
int getSelectedItemData(QWidget* widget)
{
    ListControl box(widget);
    const int current = box.listIndex();
    return current >= 0 && current < box.count() ? box.itemData(current) : 0;
}

QString getSelectedItemsText(QWidget* widget)
{
    ListControl box(widget);
    // Here the current text is the answer. Other boxes, simple multiple selection included, give
    // the topmost selected item instead.
    if (box.isComboBox() || box.isPlainSingleSelect())
        return box.controlText();
    for (int i = 0; i < box.count(); ++i)
        if (box.selected(i))
            return box.text(i);
    return {};
}

QStringList getSelectedItemsCollectionFromListBox(QListWidget* widget)
{
    ListControl box(widget);
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        if (box.selected(i))
            texts.append(box.text(i));
    return texts;
}

// An empty list means a box with nothing selected, which callers can tell from a missing box.
std::optional<QList<int>> getSelectedItemDataCollection(QListWidget* widget)
{
    if (!widget)
        return std::nullopt;
    ListControl box(widget);
    QList<int> data;
    for (int i = 0; i < box.count(); ++i)
        if (box.selected(i))
            data.append(box.itemData(i));
    return data;
}

bool hasSelectedItem(QWidget* widget)
{
    ListControl box(widget);
    if (box.count() == 0)
        return false;
    // Flags decide only with extended selection or check boxes. A box with simple multiple
    // selection is judged by its current item.
    if (box.isListBox() && box.isMultiSelect())
        return box.selectedFlags().contains(true);
    return box.listIndex() >= 0;
}

bool hasListIndex(QWidget* widget)
{
    ListControl box(widget);
    return box.count() > 0 && box.listIndex() >= 0;
}

bool areAllListBoxItemsSelected(QListWidget* widget)
{
    ListControl box(widget);
    // The count is tested because an empty flag list contains no false and would otherwise pass as
    // all selected.
    return box.count() > 0 && !box.selectedFlags().contains(false);
}

int getIndexToSelectAfterDelete(QListWidget* widget)
{
    ListControl box(widget);
    if (!box.isBox())
        return -1;
    // The overload working on plain values makes the choice. It is given the box as it stands, so
    // this has to run before the items are deleted.
    return modListVBControls::getIndexToSelectAfterDelete(box.listIndex(), box.selectedFlags(),
                                                          box.isPlainSingleSelect());
}

// The text remains usable after the deletion, when row numbers have shifted.
QString getTextToSelectAfterDelete(QListWidget* widget)
{
    const int index = getIndexToSelectAfterDelete(widget);
    return index >= 0 ? ListControl(widget).text(index) : QString();
}

QString getUniqueNameForNewListItem(QWidget* widget, const QString& base)
{
    ListControl box(widget);
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.text(i));
    return modListVBControls::getUniqueNameForNewListItem(items, base);
}

QString promptForNewListItemName(QListWidget* box, const QString& base, const QString& prompt, const QString& title,
                                 int maxLength, bool translate)
{
    const QString answer = modMessages::askForText(prompt, title, getUniqueNameForNewListItem(box, base), translate);
    // The cut comes before the trimming, so the name can end up shorter than maxLength: with 5,
    // "abcd ef" becomes "abcd " and then "abcd". A negative length counts as 0, because left()
    // would return the whole text for it.
    return answer.left(qMax(0, maxLength)).trimmed();
}

void autoCompleteComboKeyPress(QComboBox* box, int& key)
{
    // A combo box that is not editable has no line edit and nothing to complete.
    if (!box || key == modBasicVBControls::kKeyBackspace || !box->lineEdit())
        return;
    QLineEdit* edit = box->lineEdit();
    QString text = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
    // Builds the text as it would be after the key. With "Street" shown, "reet" selected and r
    // typed, start is 2 and length 4, giving "Str" and a caret of 3. If "Street" is found again,
    // "eet" is selected, so the next key replaces the guess.
    text.replace(start, length, QChar(key));
    const int caret = start + 1;
    // Case is ignored here, so the entry's own spelling replaces what was typed.
    const int found = box->findText(text, Qt::MatchStartsWith);
    // Keeps the box from announcing an index change for each key typed.
    const QSignalBlocker blocker(box);
    // Setting -1 empties the edit field, which is why the typed text is put back afterwards.
    box->setCurrentIndex(found);
    if (found < 0) {
        // No entry begins with the text: the typed text stays as it is.
        edit->setText(text);
        edit->setCursorPosition(caret);
    } else {
        edit->setSelection(caret, int(edit->text().size()) - caret);
    }
    key = 0;
}

bool selectListViewItemByText(QTreeWidget* view, const QString& text)
{
    // A blank text never matches, even if an item has a blank caption. Otherwise the text is
    // compared untrimmed.
    if (!view || text.trimmed().isEmpty())
        return false;
    for (QTreeWidgetItem* item : viewItems(view)) {
        if (item->text(0).compare(text, Qt::CaseInsensitive) == 0) {
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

// A view without check boxes or items counts as 0, just like one with nothing checked.
int getNumberOfCheckedListViewItems(QTreeWidget* view)
{
    const auto checked = getCheckedListViewItems(view);
    return checked ? int(checked->size()) : 0;
}

std::optional<QList<QTreeWidgetItem*>> getCheckedListViewItems(QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !hasCheckBoxes(view))
        return std::nullopt;
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item : viewItems(view))
        if (item->checkState(0) == Qt::Checked)
            items.append(item);
    return items;
}

std::optional<QList<QTreeWidgetItem*>> getMultiSelectedListViewItems(QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !isMultiSelectView(view))
        return std::nullopt;
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item : viewItems(view))
        if (item->isSelected())
            items.append(item);
    return items;
}

std::optional<QList<QTreeWidgetItem*>> getSelectedListViewItems(QTreeWidget* view)
{
    if (!view)
        return std::nullopt;
    // Check boxes take precedence: in such a view highlighted rows do not count, whatever the
    // selection mode.
    if (hasCheckBoxes(view))
        return getCheckedListViewItems(view);
    if (isMultiSelectView(view))
        return getMultiSelectedListViewItems(view);
    QTreeWidgetItem* current = view->currentItem();
    // An item can be current without being selected, so both are required.
    if (!current || !current->isSelected())
        return std::nullopt;
    return QList<QTreeWidgetItem*>{current};
}

int getListItemIndexForTagLV(QTreeWidget* view, const QVariant& value)
{
    if (!view)
        return 0;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        if (sameTag(view->topLevelItem(i)->data(0, Qt::UserRole), value))
            return i + 1;
    return 0;
}

void fillBoxWithCollection(QWidget* box, const QStringList* items, const QVariantList* itemData, bool addBlank)
{
    if (!box)
        return;
    // A null pointer becomes an empty optional, so the entry builder can tell a missing list from
    // an empty one.
    modBoxFiller::fillBox(box, getCollectionEntries(items ? std::optional<QStringList>(*items) : std::nullopt,
                                                    itemData ? std::optional<QVariantList>(*itemData) : std::nullopt,
                                                    addBlank));
}

void fillBoxWithColumnList(QWidget* box, const clsWDOXColumnList* columns, bool unused, bool addBlank,
                           bool skipAutoNumber, bool addPreview)
{
    Q_UNUSED(unused);
    // A null box is reported as an error here, while the other fillers pass over it silently.
    if (!box) {
        modCLShare::reportError(QStringLiteral("modListVBControls.fillBoxWithColumnList"), kErrObjectNotSet,
                                QStringLiteral("No box to fill."));
        return;
    }
    modBoxFiller::fillBox(box, getColumnListEntries(columns, addBlank, skipAutoNumber, addPreview));
}

void fillBoxWithItemDescList(QWidget* box, std::shared_ptr<clsItemDescList>& list, bool setItemData, bool addNone)
{
    // Built before the box is tested, so the call on list takes place even without a box.
    const BoxEntries entries = getItemDescListEntries(list, setItemData, addNone);
    if (box)
        modBoxFiller::fillBox(box, entries);
}

void fillBoxWithMappingColumns(QComboBox* box, const QString& fieldCaption, bool selectPrimaryKey, bool booleanOnly,
                               const clsWDOXColumnList* columns, const QString& mappedColumnName, bool addBlank,
                               bool autoMap)
{
    if (!box)
        return;
    const MappingEntries mapping = getMappingColumnEntries(fieldCaption, selectPrimaryKey, booleanOnly, columns,
                                                           mappedColumnName, addBlank, autoMap);
    modBoxFiller::fillBox(box, mapping.entries);
    if (!mapping.informationBackground)
        return;
    // The choice was made for the user; the box keeps this colour until its window sets another.
    QPalette palette = box->palette();
    // The colour comes from the application palette at the time of filling, and is set only when
    // the mapping asks for it.
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Button, QApplication::palette().color(QPalette::ToolTipBase));
    box->setPalette(palette);
}

void fillBoxWithDropDownListEntries(QWidget* box, const clsDropDownListProperties* properties,
                                    clsWDOSession* session, bool useDatabaseValues, const QString& columnName)
{
    // Without properties the box keeps its present entries; it is not emptied.
    if (box && properties)
        modBoxFiller::fillBox(box, getDropDownListEntries(properties, session, useDatabaseValues, columnName));
}

void fillBoxWithTablesForCategory(QWidget* box, bool companyDatabase)
{
    if (box)
        modBoxFiller::fillBox(box, getTablesForCategoryEntries(companyDatabase));
}

void fillBoxWithAutoUpdateFormulas(QWidget* box, int adoType, bool addBlank)
{
    modBoxFiller::fillBox(box, getAutoUpdateFormulaEntries(adoType, addBlank));
}

void fillBoxWithParameterTypes(QWidget* box, bool addBlank) { modBoxFiller::fillBox(box, getParameterTypeEntries(addBlank)); }

void fillBoxWithDefaultValueFormulas(QWidget* box, int adoType, int dataEntryType, bool addBlank)
{
    modBoxFiller::fillBox(box, getDefaultValueFormulaEntries(adoType, dataEntryType, addBlank));
}

void fillBoxWithTwoChoices(QWidget* box) { modBoxFiller::fillBox(box, getTwoChoicesEntries()); }

void fillBoxWithTwoChoiceValues(QWidget* box, int style) { modBoxFiller::fillBox(box, getTwoChoiceValueEntries(style)); }

} // namespace modListVBControls
