/*
 * Edits a sort order in a grid of field, direction and combine cells, one criterion per row. The
 * cell texts are the model: loadSortIntoGrid writes them from a sort and getSort turns them back
 * into one. Three combo boxes lie over the grid; showEditControl places one on a cell, commitBox
 * writes its choice back, and the combine choice adds or cuts rows. Two event queues mute the
 * widget's own doings: m_editQueue stops commits and scroll handling, m_focusQueue stops focus
 * signals. Hosts should call isInputValid before getSort, since it closes open boxes and completes
 * blank combine cells.
 */
#include "dataui/ui/wDOSort.h"
#include "dataui/ui/GridCellKeys.h"

#include "base/modCLShare.h"
#include "data/query/clsWDOSort.h"
#include "data/query/clsWDOSortCriteria.h"
#include "data/query/clsWDOSortCriteriaList.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
// The order texts are fixed, not translated.
const QString kAscending = QStringLiteral("Ascending");
const QString kDescending = QStringLiteral("Descending");

// An unknown code gives a blank cell, and getSortOrderFromString turns a blank or unknown text
// back into 0.
QString getSortOrderString(int code)
{
    return code == sortAscending ? kAscending : code == sortDescending ? kDescending : QString();
}

int getSortOrderFromString(const QString& text)
{
    return text == kAscending ? sortAscending : text == kDescending ? sortDescending : 0;
}

// 1 ends the list, 2 joins the next row.
QString getCombineText(int code)
{
    return code == 1 ? modProductCaption::captionEndKeyword()
                     : code == 2 ? modProductCaption::captionAndKeyword() : QString();
}

int getLogicalOperationFromText(const QString& text)
{
    // Tested first, so a blank cell means 0 whatever the two captions are.
    if (text.isEmpty())
        return 0;
    return text == modProductCaption::captionEndKeyword() ? 1 : text == modProductCaption::captionAndKeyword() ? 2 : 0;
}

QComboBox* newBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->hide();
    return box;
}

// Called where exceptions are caught, so that they end in a message and do not pass through Qt's
// event handling.
void report(const char* procedure, const std::exception& e)
{
    modCLShare::reportError(QString::fromLatin1(procedure), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
}
} // namespace

wDOSort::wDOSort(QWidget* parent) : QWidget(parent), m_sortColumns(std::make_shared<clsWDOXColumnList>())
{
    setObjectName(QStringLiteral("wDOSort"));
    setMinimumSize(506, 160);   // 7590 by 2400 twips
    auto* outer = new QVBoxLayout(this);
    auto* apply = new QHBoxLayout;
    chkApplySort = new QCheckBox(this);
    chkApplySort->setObjectName(QStringLiteral("chkApplySort"));
    chkApplySort->setToolTip(QStringLiteral("Apply Sort Order"));
    lblApplySort = new QLabel(QStringLiteral("&Sort Records by Following Fields"), this);
    lblApplySort->setObjectName(QStringLiteral("lblApplySort"));
    lblApplySort->setBuddy(chkApplySort);
    apply->addWidget(chkApplySort);
    apply->addWidget(lblApplySort);
    apply->addStretch();
    outer->addLayout(apply);
    msgSortCriteria = new QTableWidget(1, 3, this);
    msgSortCriteria->setObjectName(QStringLiteral("msgSortCriteria"));
    msgSortCriteria->setProperty("tag", QStringLiteral("DNT"));
    // The table's own cell editors stay off; the boxes do all editing.
    msgSortCriteria->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgSortCriteria->setSelectionMode(QAbstractItemView::SingleSelection);
    msgSortCriteria->verticalHeader()->hide();
    msgSortCriteria->verticalHeader()->setMinimumSectionSize(21);   // 315 twips
    msgSortCriteria->setHorizontalHeaderLabels({modProductCaption::captionSortOnFieldColumn(),
                                                modProductCaption::captionSortingOrderColumn(),
                                                modProductCaption::captionSortCombineColumn()});
    msgSortCriteria->setColumnWidth(gcField, 300);     // 4500 twips
    msgSortCriteria->setColumnWidth(gcOrder, 117);     // 1750 twips
    msgSortCriteria->setColumnWidth(gcCombine, 71);    // 1065 twips
    outer->addWidget(msgSortCriteria, 1);
    // As children of the viewport the boxes can use cell rectangles directly as their geometry,
    // and eventFilter knows them by this parent.
    QWidget* viewport = msgSortCriteria->viewport();
    cboFieldNames = newBox(viewport, "cboFieldNames");
    cboFieldNames->setProperty("tag", QStringLiteral("DNT"));
    cboSortOrder = newBox(viewport, "cboSortOrder");
    cboLogicalOperator = newBox(viewport, "cboLogicalOperator");
    // The blank first entry lets the user empty a cell again.
    cboSortOrder->addItems({QString(), kAscending, kDescending});
    // The item data are the codes commitBox reads, the same 0, 1 and 2 that
    // getLogicalOperationFromText gives.
    cboLogicalOperator->addItem(QString(), 0);
    cboLogicalOperator->addItem(modProductCaption::captionEndKeyword(), 1);
    cboLogicalOperator->addItem(modProductCaption::captionAndKeyword(), 2);

    msgSortCriteria->installEventFilter(this);
    lblApplySort->installEventFilter(this);
    for (QComboBox* box : {cboFieldNames, cboSortOrder, cboLogicalOperator}) {
        box->installEventFilter(this);
        // activated comes from a user's choice, not from setCurrentIndex, so preselecting an entry
        // in showEditControl commits nothing.
        connect(box, &QComboBox::activated, this, [this, box] { commitBox(box); });
    }
    // The table counts rows from 0 and this class from 1: a click in table row 0 opens row 1.
    connect(msgSortCriteria, &QTableWidget::cellClicked, this,
            [this](int row, int column) { showEditControl(row + 1, column); });
    // The header row opens the current cell.
    connect(msgSortCriteria->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { showEditControl(m_row, m_column); });
    // Scrolling would move the cell from under its box, so the box is hidden. Scrolling done by
    // showEditControl itself is let through by the lock.
    connect(msgSortCriteria->verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this] {
        if (!m_editQueue.isBusy())
            hideEditControls();
    });
    // clicked is not sent for setChecked, so code that sets the check mark must call
    // enableSortCriteriaGrid itself.
    connect(chkApplySort, &QCheckBox::clicked, this, [this] { enableSortCriteriaGrid(); });
    enableSortCriteriaGrid();
}

wDOSort::~wDOSort() = default;

int wDOSort::rows() const { return msgSortCriteria->rowCount(); }

// At least one row remains, so the user has a place to start.
void wDOSort::setRows(int rows) { msgSortCriteria->setRowCount(std::max(rows, 1)); }

int wDOSort::criteriaRowCount() const { return rows(); }

// Rows count from 1. A cell never written has no item and reads as blank.
QString wDOSort::cellText(int row, int column) const
{
    const auto* item = msgSortCriteria->item(row - 1, column);
    return item ? item->text() : QString();
}

void wDOSort::setCellText(int row, int column, const QString& text)
{
    // Writes outside the grid are dropped, such as a choice for a row that has been cut meanwhile.
    if (row < 1 || row > rows() || column < 0 || column > gcCombine)
        return;
    auto* item = msgSortCriteria->item(row - 1, column);
    if (!item) {
        item = new QTableWidgetItem;
        msgSortCriteria->setItem(row - 1, column, item);
    }
    item->setText(text);
}

// Every column but the first two gets the combine box, so the caller checks the range first.
QComboBox* wDOSort::editControlFor(int column) const
{
    return column == gcField ? cboFieldNames : column == gcOrder ? cboSortOrder : cboLogicalOperator;
}

void wDOSort::synchronizeControlFonts()
{
    chkApplySort->setFont(font());
    lblApplySort->setFont(font());
    msgSortCriteria->horizontalHeader()->setFont(font());
}

void wDOSort::initializeSortData(clsWDOCommand* command, const clsWDOSort* sort)
{
    try {
        // Without a command the widget makes one and owns it. A command passed in is held by
        // pointer only and must outlive its use here.
        if (!command) {
            m_ownCommand = std::make_unique<clsWDOCommand>();
            command = m_ownCommand.get();
        }
        m_command = command;
        // Must be filled before the grid is loaded, because loadSortIntoGrid builds the field box
        // from it. Without sortable columns it stays empty.
        m_sortColumns = std::make_shared<clsWDOXColumnList>();
        const auto columns = m_command->getWDOXColumnList();
        if (const auto sortable = columns ? columns->getSortColumnList() : nullptr)
            m_sortColumns->assignObject(sortable.get());
        if (sort)
            loadSortIntoGrid(sort);
    } catch (const std::exception& e) {
        report("wDOSort.initializeSortData", e);
    }
}

void wDOSort::loadSortIntoGrid(const clsWDOSort* sort)
{
    const clsEventLock lock(m_editQueue);
    const auto list = sort->getSortCriteriaList();
    const int n = list ? list->getNumberOfSortCriteria() : 0;
    // Removes the texts but not the rows, so the row count is set separately; a sort without
    // criteria leaves one blank row.
    msgSortCriteria->clearContents();
    setRows(std::max(n, 1));
    for (int i = 1; i <= n; ++i) {
        const auto c = list->getSortCriteria(i);
        // A missing criterion leaves its row blank, and the later ones keep their positions.
        if (!c)
            continue;
        setCellText(i, gcField, c->getColumnName());
        setCellText(i, gcOrder, getSortOrderString(c->getSortOrder()));
        setCellText(i, gcCombine, getCombineText(c->getLogicalOperation()));
    }
    chkApplySort->setChecked(sort->getSortOption() != clsWDOSort::soNone);
    enableSortCriteriaGrid();
    fillFieldNamesBox();
    cboSortOrder->setCurrentIndex(0);
    cboLogicalOperator->setCurrentIndex(0);
}

void wDOSort::fillFieldNamesBox()
{
    cboFieldNames->clear();
    cboFieldNames->addItem(QString());
    cboFieldNames->addItems(m_sortColumns->getColumnNames());
    cboFieldNames->setCurrentIndex(0);
}

// Open boxes are hidden first, so none is left showing over a disabled grid.
void wDOSort::enableSortCriteriaGrid()
{
    const bool enabled = chkApplySort->isChecked();
    if (!enabled)
        hideEditControls();
    msgSortCriteria->setEnabled(enabled);
}

// Makes one criterion for every row, blank ones included, with 0 for a blank order or combine
// cell. For example, a row of Name, Ascending and the And caption gives column Name, sortAscending
// and operation 2. An unticked switch changes only the option; the criteria are still filled in.
// After an exception the result is null.
std::unique_ptr<clsWDOSort> wDOSort::getSort() const
{
    try {
        auto sort = std::make_unique<clsWDOSort>();
        sort->setSortOption(chkApplySort->isChecked() ? clsWDOSort::soCriteriaList : clsWDOSort::soNone);
        clsWDOSortCriteriaList list;
        for (int r = 1; r <= rows(); ++r) {
            clsWDOSortCriteria c;
            c.setColumnName(cellText(r, gcField));
            c.setSortOrder(getSortOrderFromString(cellText(r, gcOrder)));
            c.setLogicalOperation(getLogicalOperationFromText(cellText(r, gcCombine)));
            list.addSortCriteria(&c);
        }
        sort->setSortCriteriaList(&list);
        return sort;
    } catch (const std::exception& e) {
        report("wDOSort.getSort", e);
        return nullptr;
    }
}

// True only for a single, wholly blank row; two blank rows count as invalid instead and get the
// other message.
bool wDOSort::noCriteriaSpecified() const
{
    return rows() == 1 && cellText(1, gcField).isEmpty() && cellText(1, gcOrder).isEmpty()
           && cellText(1, gcCombine).isEmpty();
}

// Changes the grid while checking it: a row with field and order but a blank combine cell gets the
// End caption. Rows before a failing one may already have been filled in.
bool wDOSort::isSufficientCriteriaSpecified()
{
    for (int r = 1; r <= rows(); ++r) {
        if (cellText(r, gcField).isEmpty() || cellText(r, gcOrder).isEmpty())
            return false;
        if (cellText(r, gcCombine).isEmpty())
            setCellText(r, gcCombine, modProductCaption::captionEndKeyword());
    }
    return true;
}

bool wDOSort::isInputValid()
{
    try {
        hideEditControls();
        // With the switch off the grid's content does not matter.
        if (!chkApplySort->isChecked())
            return true;
        if (noCriteriaSpecified()) {
            modMSGDB::showMsgIncompleteSortCriteria();
            return false;
        }
        if (!isSufficientCriteriaSpecified()) {
            modMSGDB::showMsgInvalidSortCriteria();
            return false;
        }
        // Only the table's own sortable columns reach the query.
        const auto sort = getSort();
        // getSort has already reported the error, so no second message is shown.
        if (!sort)
            return false;
        const auto list = sort->getSortCriteriaList();
        if (!list->isSortCriteriaValid(m_sortColumns.get())) {
            if (!list->peekErrorMessage().isEmpty())
                modMessages::showMsgErrorText(list->readErrorMessage());
            return false;
        }
        // The command is asked last, once the columns are known to be sortable; without a command
        // the column check decides.
        if (!m_command || m_command->isSortValid(getSort().get()))
            return true;
        if (!m_command->peekErrorMessage().isEmpty())
            modCLShare::showMessage(m_command->readErrorMessage(), modCLShare::vbOKOnly | modCLShare::vbExclamation,
                                    QString(), false);
        else
            modMSGDB::showMsgSortCouldNotBeApplied();
        return false;
    } catch (const std::exception& e) {
        report("wDOSort.isInputValid", e);
        return false;
    }
}

void wDOSort::showEditControl(int row, int column)
{
    // Covers calls with no current cell as well as clicks on a disabled grid: nothing opens.
    if (row < 1 || row > rows() || column < 0 || column > gcCombine || !msgSortCriteria->isEnabled())
        return;
    QComboBox* box = editControlFor(column);
    {
        const clsEventLock lock(m_editQueue);
        m_row = row;
        m_column = column;
        msgSortCriteria->setCurrentCell(row - 1, column);
        msgSortCriteria->scrollToItem(msgSortCriteria->item(row - 1, column));
        // The match ignores case. A text the box does not hold leaves its earlier entry selected,
        // and the cell keeps its text until the user picks one.
        const int index = box->findText(cellText(row, column), Qt::MatchFixedString);
        if (index >= 0)
            box->setCurrentIndex(index);
        // Read after scrolling, which can change where the cell lies.
        const QRect cell = msgSortCriteria->visualRect(msgSortCriteria->model()->index(row - 1, column));
        // A low row still gets a box of full height, which may then cover part of the row below.
        box->setGeometry(cell.left(), cell.top(), cell.width(), std::max(cell.height(), box->sizeHint().height()));
        // Lets pending layout and paint events run before the box appears, but holds back user
        // input; the lock is still held, so handlers run here commit nothing.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        box->show();
        box->raise();
        box->setFocus(Qt::OtherFocusReason);
    }
    if (!m_focusQueue.isBusy())
        emit eveFocusChanged(true);
}

void wDOSort::commitBox(QComboBox* box)
{
    if (m_editQueue.isBusy() || box->currentIndex() < 0)
        return;
    const int r = m_row;
    setCellText(r, m_column, box->currentText());
    if (box != cboLogicalOperator)
        return;
    {
        // Resizing can move the scroll bar, and the lock keeps that from hiding the box. And on
        // row 2 of 2 gives 3 rows, while on row 2 of 4 it changes nothing. End or blank on row 2
        // of 4 cuts the grid to 2 rows, and the texts of rows 3 and 4 are lost.
        const clsEventLock lock(m_editQueue);
        const int code = box->currentData().toInt();
        if (code == 2 && rows() <= r)
            setRows(r + 1);
        else if (code != 2 && rows() > r)
            setRows(r);
    }
    // Places the box again, since the new row count may have shifted or resized the cell.
    showEditControl(r, gcCombine);
}

void wDOSort::hideEditControl(QComboBox* box)
{
    // Keeps eveFocusChanged(false) to boxes that were really open, as hideEditControls goes
    // through all three.
    if (box->isHidden())
        return;
    {
        // Hiding a focused box may pass the focus to the grid; under the lock, with pending events
        // run at once, that raises no flexGridGotFocus.
        const clsEventLock lock(m_focusQueue);
        box->hide();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    emit eveFocusChanged(false);
}

void wDOSort::hideEditControls()
{
    for (QComboBox* box : {cboFieldNames, cboSortOrder, cboLogicalOperator})
        hideEditControl(box);
}

// Moves one cell on or back and wraps at the ends: forward from the combine cell of row 3 of 3
// leads to the field of row 1, and backward from there to the combine cell of row 3.
void wDOSort::navigateFrom(QComboBox* box, bool backwards)
{
    hideEditControl(box);
    int row = m_row;
    int column = m_column + (backwards ? -1 : 1);
    if (column > gcCombine) {
        column = gcField;
        row = row >= rows() ? 1 : row + 1;
    } else if (column < gcField) {
        column = gcCombine;
        row = row <= 1 ? rows() : row - 1;
    }
    showEditControl(row, column);
}

bool wDOSort::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box && box->parent() == msgSortCriteria->viewport()) {
        return handleGridCellListEvent(
            event,
            [&](bool escaped) {
                if (escaped) {
                    // On escape the grid takes the focus before the box is hidden, under the lock
                    // so that this does not count as the user entering the grid.
                    const clsEventLock lock(m_focusQueue);
                    msgSortCriteria->setFocus(Qt::OtherFocusReason);
                }
                hideEditControl(box);
            },
            [&](bool backwards) { navigateFrom(box, backwards); });
    }
    if (watched == msgSortCriteria) {
        if (event->type() == QEvent::FocusIn && !m_focusQueue.isBusy()) {
            emit flexGridGotFocus();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter on the number pad carries the keypad modifier, which is masked out; with
            // Shift, Ctrl or Alt held the key is left to the table.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                // With no current cell the row becomes 0, which showEditControl rejects. The key
                // is consumed either way.
                showEditControl(msgSortCriteria->currentRow() + 1, std::max(msgSortCriteria->currentColumn(), 0));
                return true;
            }
        }
        return false;
    }
    // Makes a click on the label work like one on the check box. The grid is updated by hand
    // because setChecked sends no clicked signal.
    if (watched == lblApplySort && event->type() == QEvent::MouseButtonRelease) {
        chkApplySort->setChecked(!chkApplySort->isChecked());
        enableSortCriteriaGrid();
        return false;
    }
    return QWidget::eventFilter(watched, event);
}
