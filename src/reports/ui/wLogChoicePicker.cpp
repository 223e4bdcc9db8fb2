/*
 * Combines an option box with a checklist, plus Select All and Allow Override boxes that can be
 * shown or hidden. Options and items are filled first; showStoredChoice then ticks the stored
 * items and ends in applyOption, which sets ticks and enabled state to suit the selected option.
 * While m_busy is held the signal handlers return at once, so code that changes several controls
 * takes the lock beforehand.
 */
#include "reports/ui/wLogChoicePicker.h"

#include "platform/recordset/clsEventLock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QResizeEvent>

namespace {
// Sizes and gaps are given in twips; the screen has 15 to a pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kMinWidth = 3195 / kTwipsPerPixel;
constexpr int kMinHeight = 1200 / kTwipsPerPixel;
// Taken off width and height once, while the parts start at 0, so the 3 pixels are left free at
// the right and bottom only.
constexpr int kMargin = 45 / kTwipsPerPixel;
} // namespace

wLogChoicePicker::wLogChoicePicker(const QString& comboName, const QString& listName, QWidget* parent)
    : QWidget(parent)
{
    m_option = new QComboBox(this);
    m_option->setObjectName(comboName);
    m_option->setProperty("Tag", QStringLiteral("DNT"));
    m_list = new QListWidget(this);
    m_list->setObjectName(listName);
    m_list->setProperty("Tag", QStringLiteral("DNT"));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    chkSelectAll = new QCheckBox(tr("Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    chkSelectAll->hide();
    chkAllowOverride = new QCheckBox(tr("Allow Override"), this);
    chkAllowOverride->setObjectName(QStringLiteral("chkAllowOverride"));
    setMinimumSize(kMinWidth, kMinHeight);

    connect(m_option, &QComboBox::currentIndexChanged, this, [this] {
        if (m_busy.isBusy())
            return;
        clsEventLock lock(m_busy);
        applyOption();
    });
    // Qt emits clicked for a click but not for setChecked, so when applyOption or syncSelectAll
    // sets this box the items are not changed in turn.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_busy.isBusy())
            return;
        clsEventLock lock(m_busy);
        setAllChecked(checked);
    });
    connect(m_list, &QListWidget::itemChanged, this, [this] { onItemChanged(); });
    // A virtual call made in this constructor reaches this class's own layoutBelowList, so a
    // subclass with extra parts must lay out again once they exist.
    layoutParts();
}

void wLogChoicePicker::setWkvShowSelectAll(bool show)
{
    m_showSelectAll = show;
    chkSelectAll->setVisible(show);
    layoutParts();
}

void wLogChoicePicker::setFont(const QFont& font)
{
    QWidget::setFont(font);
    for (QWidget* w : getControls())
        w->setFont(font);
    layoutParts();
}

QList<QWidget*> wLogChoicePicker::getControls() const { return {m_option, m_list, chkSelectAll, chkAllowOverride}; }

void wLogChoicePicker::setAllowOverrideVisibility(bool visible)
{
    m_allowOverrideVisible = visible;
    chkAllowOverride->setVisible(visible);
    layoutParts();
}

QStringList wLogChoicePicker::checkedNames() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            names << m_list->item(i)->text();
    return names;
}

bool wLogChoicePicker::clickItem(const QString& name)
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        if (item->text() == name) {
            if (!m_list->isEnabled())
                return false;
            // Toggles without taking the lock, so itemChanged brings Select All up to date just as
            // a user's click does.
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
    }
    return false;
}

int wLogChoicePicker::countChecked() const { return int(checkedNames().size()); }

// Ids follow the list order, not the order of ticking; an item holding 7 gives the text "7".
QStringList wLogChoicePicker::checkedIds() const
{
    QStringList ids;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            ids << QString::number(m_list->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

void wLogChoicePicker::fillOptions(const QList<int>& codes, const std::function<QString(int)>& caption)
{
    m_option->clear();
    for (int code : codes)
        m_option->addItem(caption(code), code);
}

void wLogChoicePicker::fillItems(const BoxEntries& entries)
{
    m_list->clear();
    for (const BoxEntry& entry : entries.entries) {
        // The list passed as parent owns the item. The check state is set even though it is
        // unchecked, because Qt draws no box for an item that has none.
        auto* item = new QListWidgetItem(entry.text, m_list);
        item->setData(Qt::UserRole, entry.data);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void wLogChoicePicker::selectOption(int code)
{
    const int i = m_option->findData(code);
    // A code that is not offered selects the first option; an empty box gets -1.
    m_option->setCurrentIndex(i >= 0 ? i : (m_option->count() > 0 ? 0 : -1));
}

int wLogChoicePicker::selectedOption() const
{
    // 0 is returned for no selection too, though it can be a real code, so applyOption tests the
    // index first.
    return m_option->currentIndex() >= 0 ? m_option->currentData().toInt() : 0;
}

// Ticks the first item with this text and clears no others, so the list should start unticked, as
// fillItems leaves it. An unknown name changes nothing.
void wLogChoicePicker::checkItemNamed(const QString& name)
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->text() == name) {
            m_list->item(i)->setCheckState(Qt::Checked);
            return;
        }
}

void wLogChoicePicker::showStoredChoice(int option, bool allowOverride,
                                        const std::function<QStringList()>& chosenNames)
{
    selectOption(option);
    chkAllowOverride->setChecked(allowOverride);
    // The role here comes from the stored option, while applyOption goes by the selected one. They
    // can differ when the stored code is not offered, and then applyOption has the last word.
    // chosenNames is called only for the checked-list role.
    switch (optionRole(option)) {
    case optCurrent:
        if (!m_currentName.isEmpty())
            checkItemNamed(m_currentName);
        break;
    case optAll:
        setAllChecked(true);
        break;
    default:
        for (const QString& name : chosenNames())
            checkItemNamed(name);
        break;
    }
    applyOption();
}

// Expects the caller to hold m_busy; otherwise each changed tick would come back through
// onItemChanged.
void wLogChoicePicker::applyOption()
{
    if (m_option->currentIndex() < 0)
        return;
    const int option = optionRole(selectedOption());
    const bool enabled = isControlEnabled();
    if (option == optCurrent) {
        m_list->setEnabled(false);
        chkSelectAll->setEnabled(false);
        chkSelectAll->setChecked(false);
        setAllChecked(false);
        if (!m_currentName.isEmpty())
            checkItemNamed(m_currentName);
    } else if (option == optAll) {
        m_list->setEnabled(false);
        chkSelectAll->setEnabled(false);
        chkSelectAll->setChecked(true);
        setAllChecked(true);
    } else {
        // Ticks are left as they are, so switching from optAll to a checked list starts with every
        // item ticked.
        m_list->setEnabled(enabled);
        chkSelectAll->setEnabled(enabled);
    }
    m_list->clearSelection();
}

void wLogChoicePicker::setAllChecked(bool checked)
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void wLogChoicePicker::onItemChanged()
{
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    syncSelectAll();
}

void wLogChoicePicker::syncSelectAll()
{
    const int n = m_list->count();
    // Three of three ticked sets the box, two of three clears it; the n > 0 test keeps an empty
    // list from counting as complete.
    chkSelectAll->setChecked(n > 0 && countChecked() == n);
}

void wLogChoicePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_busy.isBusy())
        layoutParts();
}

void wLogChoicePicker::layoutParts()
{
    // Works inwards from both ends, and the list gets what remains, at least 20 pixels. With a
    // height of 203, rows 20 high and both optional boxes shown, h is 200, the list starts at 44
    // and ends at 178, unless layoutBelowList claims more.
    const int w = qMax(width(), kMinWidth) - kMargin;
    const int h = qMax(height(), kMinHeight) - kMargin;
    int y = 0;
    const int comboHeight = m_option->sizeHint().height();
    m_option->setGeometry(0, y, w, comboHeight);
    y += comboHeight + 2;
    if (m_showSelectAll) {
        const int boxHeight = chkSelectAll->sizeHint().height();
        chkSelectAll->setGeometry(0, y, w, boxHeight);
        y += boxHeight + 2;
    }
    int bottom = h;
    if (m_allowOverrideVisible) {
        const int boxHeight = chkAllowOverride->sizeHint().height();
        chkAllowOverride->setGeometry(0, h - boxHeight, w, boxHeight);
        bottom = h - boxHeight - 2;
    }
    bottom = layoutBelowList(w, bottom);
    m_list->setGeometry(0, y, w, qMax(bottom - y, 20));
}
