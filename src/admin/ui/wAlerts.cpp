/*
 * Edits a list of alerts in a table whose rows follow m_alerts by position, plus one row for
 * adding. Typing and clicks arrive as zero-based cells in onItemChanged and onCellClicked, which
 * shift them to positions from 1, change m_alerts and redraw the table from it. The list is thus
 * the source of truth and the table items are disposable. Filling the table raises the same change
 * signal as typing, so m_filling mutes the handler while code writes cells. A caller loads with
 * initializeControl and collects the result with getAlerts.
 */
#include "admin/ui/wAlerts.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsActionRule.h"
#include "tracking/clsAlert.h"
#include "util/clsItemDesc.h"
#include "util/modString.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMinWidthTwips = 7590;
constexpr int kMinHeightTwips = 2400;
constexpr int kRuleWidthTwips = 4000;
// A twip is 1/1440 inch and a pixel is taken as 1/96 inch. Integer division drops the rest: 7590
// gives 506, 2400 gives 160, and 4000 gives 266 rather than 266.67.
int pixels(int twips) { return twips * 96 / 1440; }

// The add row shows its placeholder; its editor starts empty. Focus changes of the editors are
// reported to the control.
class AlertsDelegate : public QStyledItemDelegate
{
public:
    AlertsDelegate(wAlerts* owner) : QStyledItemDelegate(owner), m_owner(owner) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The control itself filters the editor's events, which is how its eventFilter learns of
        // focus changes in an editor it never created.
        if (editor)
            editor->installEventFilter(m_owner);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // index.row() counts from 0 and list positions from 1. With 3 alerts, index row 3 becomes
        // 4, which is past the list and so the add row; its placeholder must not land in the
        // editor as text.
        if (index.row() + 1 > m_owner->getRowCount()) {
            QStyledItemDelegate::setEditorData(editor, QModelIndex());
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                line->clear();
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

private:
    wAlerts* m_owner;
};
} // namespace

wAlerts::wAlerts(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(pixels(kMinWidthTwips), pixels(kMinHeightTwips));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wFlexGrid1 = new QTableWidget(this);
    wFlexGrid1->setObjectName(QStringLiteral("wFlexGrid1"));
    // The Column values run from 1 to colRemove, so the last one is also the column count. Qt
    // counts columns from 0, hence the "- 1" wherever a Column value addresses the table.
    wFlexGrid1->setColumnCount(colRemove);
    wFlexGrid1->setHorizontalHeaderLabels({modProductCaption::captionMessageTitle(),
                                           modProductCaption::captionMessageText(),
                                           modL10::translate(QStringLiteral("Rule Parameters")), QString()});
    wFlexGrid1->setColumnWidth(colRule - 1, pixels(kRuleWidthTwips));
    wFlexGrid1->horizontalHeader()->setSectionResizeMode(colRemove - 1, QHeaderView::ResizeToContents);
    wFlexGrid1->verticalHeader()->hide();
    // The table does not take ownership of its delegate; the control does, as the delegate's
    // parent.
    wFlexGrid1->setItemDelegate(new AlertsDelegate(this));
    wFlexGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    wFlexGrid1->installEventFilter(this);
    layout->addWidget(wFlexGrid1);
    // cellChanged also fires when code sets an item or its text, not just after typing, so
    // onItemChanged depends on m_filling to tell the two apart.
    connect(wFlexGrid1, &QTableWidget::cellChanged, this, &wAlerts::onItemChanged);
    connect(wFlexGrid1, &QTableWidget::cellClicked, this, &wAlerts::onCellClicked);
    WriteValuesToUi();
}

wAlerts::~wAlerts() = default;

void wAlerts::initializeControl(const clsItemDescList* alerts, std::shared_ptr<clsWDOSession> session)
{
    try {
        m_session = std::move(session);
        // Without a list the current alerts stay as they are; only the session is replaced.
        if (alerts)
            m_alerts.assignObject(alerts);
        WriteValuesToUi();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wAlerts.initializeControl"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

QList<QWidget*> wAlerts::getControls() const { return {wFlexGrid1}; }

// Turns a position from 1 into its alert. The answer is null for the add row, for any other
// position outside the list and for an entry whose item is not a clsAlert, so callers use it as
// their range check.
std::shared_ptr<clsAlert> wAlerts::alertAt(int row) const
{
    if (row < 1 || row > m_alerts.getNumberOfItemDescs())
        return nullptr;
    const auto desc = m_alerts.getItemDescAtPosition(row);
    return desc ? std::dynamic_pointer_cast<clsAlert>(desc->getItem()) : nullptr;
}

QString wAlerts::getCellText(int row, int column) const
{
    const auto alert = alertAt(row);
    if (!alert)
        return {};
    switch (column) {
    // The title belongs to the list entry, while message and rule belong to the alert inside it.
    case colTitle: return m_alerts.getItemDescAtPosition(row)->getName();
    case colMessage: return alert->getMessage();
    case colRule: return modString::getActionRuleSummary(alert->getRule().get(), 15);
    default: return {};
    }
}

// Answers whether a cell takes input, and as a side effect blanks the other cells of an existing
// row without a title. It reads the title from the table, not the list, because during a title
// edit the table already holds the new text and the list does not yet.
bool wAlerts::mayEditCell(int row, int column)
{
    const auto* title = wFlexGrid1->item(row - 1, colTitle - 1);
    // The range check comes first so that the placeholder in the add row does not count as a
    // title.
    const bool titled = row <= getRowCount() && title && !title->text().isEmpty();
    if (titled)
        return true;
    // A row without a title shows nothing else and takes only a title.
    m_filling = true;
    // Only the shown text goes; the alert in m_alerts keeps its message and rule, which show again
    // once the row has a title.
    for (int c = colMessage; c <= colRemove; ++c)
        if (auto* item = wFlexGrid1->item(row - 1, c - 1); item && row <= getRowCount())
            item->setText(QString());
    m_filling = false;
    return column == colTitle;
}

// Writes one edited cell into the list. A position without an alert is accepted only as a
// non-empty title directly after the last row: with 2 alerts, row 3 makes a new one and row 4 is
// ignored. Edits of other columns than title and message have no effect.
void wAlerts::cellChanged(int row, int column, const QString& text)
{
    auto alert = alertAt(row);
    if (!alert) {
        if (row != getRowCount() + 1 || column != colTitle || text.isEmpty())
            return;
        const clsAlert created;
        // The entry is added under an empty name and fetched again by position, so that the code
        // below names a new alert and renames an old one in the same way.
        m_alerts.addItem(QString(), &created, 0);
        alert = alertAt(row);
        if (!alert)
            return;   // the list refused the entry: another row has an empty title
    }
    if (column == colTitle)
        m_alerts.getItemDescAtPosition(row)->setName(text);
    else if (column == colMessage)
        alert->setMessage(text);
}

void wAlerts::cellActivated(int row, int column)
{
    const auto alert = alertAt(row);
    if (!alert || column != colRule || m_alerts.getItemDescAtPosition(row)->getName().isEmpty())
        return;
    // The dialog gets the rule itself rather than a copy. onCellClicked redraws afterwards so that
    // the summary follows a changed rule.
    modDialogs::showActionRuleParametersDialog(*alert->getRule(), m_session);
}

void wAlerts::removeRow(int row)
{
    if (row >= 1 && row <= getRowCount())
        m_alerts.removeItemDescAtPosition(row);
}

// Incomplete entries are skipped, so the result can be shorter than the list on screen, or empty.
// Null is returned only after an exception, which callers must tell apart from an empty list.
std::unique_ptr<clsItemDescList> wAlerts::getAlerts() const
{
    try {
        auto list = std::make_unique<clsItemDescList>();
        for (int i = 1; i <= m_alerts.getNumberOfItemDescs(); ++i) {
            const auto desc = m_alerts.getItemDescAtPosition(i);
            const auto alert = alertAt(i);
            if (!desc || desc->getName().isEmpty() || !alert || alert->getMessage().isEmpty())
                continue;
            list->addItemDesc(desc.get());
        }
        return list;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wAlerts.getAlerts"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return nullptr;
    }
}

// Stops at the first incomplete alert, so the message appears once however many there are. Titles
// and messages are trimmed here but not in getAlerts: a title of blanks fails this check, yet
// getAlerts would keep it.
bool wAlerts::isInputValid() const
{
    for (int i = 1; i <= m_alerts.getNumberOfItemDescs(); ++i) {
        const auto desc = m_alerts.getItemDescAtPosition(i);
        const auto alert = alertAt(i);
        const bool blankTitle = desc && desc->getName().trimmed().isEmpty();
        if (blankTitle || (alert && alert->getMessage().trimmed().isEmpty())) {
            modMessages::showMsgMessageIncomplete();
            return false;
        }
    }
    return true;
}

// Rebuilds every cell from m_alerts. The order of the loop matters to no one, but m_filling must
// be set before the first item is placed, or each cell would come back through onItemChanged and
// start another redraw.
void wAlerts::WriteValuesToUi()
{
    m_filling = true;
    const int rows = getRowCount();
    wFlexGrid1->setRowCount(rows + 1);
    for (int row = 1; row <= rows + 1; ++row) {
        const bool addRow = row > rows;
        const bool titled = !addRow && !getCellText(row, colTitle).isEmpty();
        for (int column = colTitle; column <= colRemove; ++column) {
            auto* item = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // A title can be typed in any row, a message only beside a title. Rule and remove
            // cells are not editable because they react to clicks.
            if (column == colTitle || (column == colMessage && titled))
                flags |= Qt::ItemIsEditable;
            if (addRow) {
                // The placeholders of the add row.
                if (column == colTitle)
                    item->setText(modProductCaption::captionEnterTitleHere());
                else if (column == colMessage)
                    item->setText(modProductCaption::captionClickHereToAdd());
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            } else if (column == colRemove) {
                // An untitled alert gets its marker too, so it can still be removed; the add row
                // has none.
                item->setText(QStringLiteral("\u2715"));
                item->setToolTip(modL10::translate(QStringLiteral("Remove")));
            } else if (titled || column == colTitle) {
                item->setText(getCellText(row, column));
                if (column == colRule) {
                    QFont link = item->font();
                    link.setUnderline(true);
                    item->setFont(link);
                    item->setForeground(palette().color(QPalette::Link));
                }
            }
            item->setFlags(flags);
            // The table owns the item from here on and deletes the one it replaces, so no item
            // pointer may be kept across a redraw.
            wFlexGrid1->setItem(row - 1, column - 1, item);
        }
    }
    m_filling = false;
}

void wAlerts::onItemChanged(int row, int column)
{
    if (m_filling)
        return;
    // The text is copied because the redraw below deletes the item it came from. An empty text in
    // the add row changes nothing in the list, and the redraw then brings the placeholder back.
    const QString text = wFlexGrid1->item(row, column)->text();
    // The placeholder of the add row is no title.
    if (row + 1 > getRowCount() && column + 1 == colTitle && text == modProductCaption::captionEnterTitleHere())
        return;
    if (!mayEditCell(row + 1, column + 1))
        return;
    cellChanged(row + 1, column + 1, text);
    WriteValuesToUi();
}

void wAlerts::onCellClicked(int row, int column)
{
    // The range check keeps a click in the last column of the add row from removing anything. For
    // the rule column, mayEditCell refuses rows without a title, the add row included.
    if (column + 1 == colRemove && row + 1 <= getRowCount()) {
        removeRow(row + 1);
        WriteValuesToUi();
    } else if (column + 1 == colRule && mayEditCell(row + 1, colRule)) {
        cellActivated(row + 1, colRule);
        WriteValuesToUi();
    }
}

bool wAlerts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == wFlexGrid1) {
        if (event->type() == QEvent::FocusIn)
            emit GridFocused();
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Anything watched other than the table is a cell editor, since the delegate installs this
        // filter on those alone. The signal carries true on gaining focus and false on losing it.
        emit EditFocusChanged(event->type() == QEvent::FocusIn);
    }
    return QWidget::eventFilter(watched, event);
}
