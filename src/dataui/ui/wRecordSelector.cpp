/*
 * Shows a session's recordset in a grid without copying it: the model takes column names, types
 * and the row count once, in reset, and reads a row only when one of its cells is first asked for.
 * The widget hands the session to the model, hides the columns its owner turns down, and turns the
 * grid's selection into record positions for the session and for listeners. Grid rows count from 0
 * and record positions from 1, so each crossing between the two adds or subtracts one. The row
 * count stays as it was at the last reset until initializeRecordSelector runs again.
 */
#include "dataui/ui/wRecordSelector.h"

#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "text/modL10.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Rows kept read; beyond it the cache starts again (a screen shows far fewer).
constexpr int kCachedRows = 4000;
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

clsRecordSelectorModel::clsRecordSelectorModel(wRecordSelector* owner) : QAbstractTableModel(owner), m_owner(owner) {}

// Names, types, row count and cache change together between the begin and end calls, so the view
// never sees new columns with old rows. A null or unlinked session or a closed recordset leaves an
// empty grid. The session is held as a plain pointer here; the widget's shared m_session is what
// keeps it alive.
void clsRecordSelectorModel::reset(clsWDOSession* session, bool adjustCells)
{
    beginResetModel();
    m_session = session;
    m_adjustCells = adjustCells;
    m_cache.clear();
    m_names.clear();
    m_types.clear();
    m_rows = 0;
    const auto rs = session && session->isLinked() ? session->getRecordset() : nullptr;
    if (rs && rs->isRecordsetOpen()) {
        if (const auto columns = rs->getFetchedWDOXColumnList()) {
            m_names = columns->getColumnNames();
            m_types = columns->getColumnTypeArray();
        }
        // A negative record count is taken as no rows, since a model may not report fewer than
        // zero.
        m_rows = std::max(0, rs->getRecordCount());
    }
    endResetModel();
}

int clsRecordSelectorModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int clsRecordSelectorModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

// The result points into the cache and holds only until the next call, which may insert a row or
// clear everything, so use it before asking for another row. A row the recordset cannot move to is
// cached as an empty list and is not tried again until the cache is cleared.
const QList<clsRecordSelectorModel::Cell>& clsRecordSelectorModel::row(int row) const
{
    static const QList<Cell> none;
    auto it = m_cache.constFind(row);
    if (it != m_cache.constEnd())
        return *it;
    const auto rs = m_session && m_session->isLinked() ? m_session->getRecordset() : nullptr;
    if (!rs)
        return none;
    // Reading moves the recordset: its current row is put back so the owner's record stays put.
    const int previous = rs->getAbsolutePosition();
    QList<Cell> cells;
    if (rs->setAbsolutePosition(row + 1, false)) {
        cells.reserve(m_names.size());
        for (int c = 0; c < m_names.size(); ++c) {
            Cell cell;
            cell.text = rs->getFieldValueForRecordGrid(m_types.value(c), m_names.at(c));
            if (m_adjustCells) {
                // The handler gets text and colour by reference and may change either. With no
                // handler the text stays as read and the colour stays 0.
                unsigned colour = 0;
                emit m_owner->eveGetAdjustedCellValue(m_names.at(c), cell.text, colour);
                cell.rgb = colour;
                cell.coloured = true;
            }
            cells << cell;
        }
    }
    if (previous > 0)
        rs->setAbsolutePosition(previous, false);
    // Clearing before the insert keeps the row just read and holds the cache to 4000 rows at most.
    // The only cost is that rows still on screen are read again.
    if (m_cache.size() >= kCachedRows)
        m_cache.clear();
    return *m_cache.insert(row, cells);
}

QVariant clsRecordSelectorModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ForegroundRole))
        return {};
    const QList<Cell>& cells = row(index.row());
    // An unreadable row has no cells, so the column must be checked against the list and not
    // against columnCount.
    if (index.column() >= cells.size())
        return {};
    const Cell& cell = cells.at(index.column());
    if (role == Qt::DisplayRole)
        return cell.text;
    // QColor ignores the alpha byte of a QRgb: 0x00FF0000 shows as solid red and 0 as solid black.
    // Without adjustment the empty result leaves the colour to the view.
    return cell.coloured ? QVariant(QColor(QRgb(cell.rgb))) : QVariant();
}

QVariant clsRecordSelectorModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_names.value(section);
    // The row header shows the record position, so grid row 0 is labelled 1.
    return section + 1;
}

wRecordSelector::wRecordSelector(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(caption("Find"));
    cmdFind = new QPushButton(caption("Find"), this);
    cmdRefresh = new QPushButton(caption("Refresh"), this);
    cmdRefresh->hide();
    lblSelectionRange = new QLabel(this);
    bar->addWidget(txtFind, 1);
    bar->addWidget(cmdFind);
    bar->addWidget(cmdRefresh);
    bar->addWidget(lblSelectionRange);
    outer->addLayout(bar);
    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    m_model = new clsRecordSelectorModel(this);
    grdRecords->setModel(m_model);
    grdRecords->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRecords->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords->verticalHeader()->setDefaultSectionSize(grdRecords->fontMetrics().height() + 6);
    outer->addWidget(grdRecords, 1);
    // Must follow setModel, which gives the view a new selection model. Later loads only reset the
    // same model, so this connection stays good.
    connect(grdRecords->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &wRecordSelector::onSelectionChanged);
    connect(grdRecords, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit viewRecord(index.row() + 1);
    });
    connect(cmdFind, &QPushButton::clicked, this, &wRecordSelector::findNext);
    connect(txtFind, &QLineEdit::returnPressed, this, &wRecordSelector::findNext);
    // Only passed on: nothing is reloaded here, so the owner has to answer by calling
    // initializeRecordSelector again.
    connect(cmdRefresh, &QPushButton::clicked, this, &wRecordSelector::eveRefresh);
}

void wRecordSelector::initializeRecordSelector(std::shared_ptr<clsWDOSession>& session, bool showRecordLinks,
                                               bool showSelectionRange, bool showFindBox, bool showThumbnails,
                                               bool allowDragAndDrop, bool allowMultipleSelection,
                                               bool fitColumnsToContent, bool allowCellAdjustment,
                                               bool showRefreshButton)
{
    // Links, thumbnails and dragging are not offered by this list: a double-click opens a record.
    (void)showRecordLinks;
    (void)showThumbnails;
    (void)allowDragAndDrop;
    // A null session leaves the list as it was; clearRecords is the call that empties it.
    if (!session)
        return;
    m_session = session;
    m_showSelectionRange = showSelectionRange;
    txtFind->setVisible(showFindBox);
    cmdFind->setVisible(showFindBox);
    cmdRefresh->setVisible(showRefreshButton);
    lblSelectionRange->setVisible(showSelectionRange);
    grdRecords->setSelectionMode(allowMultipleSelection ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
    m_model->reset(session.get(), allowCellAdjustment);
    const QStringList& names = m_model->columnNames();
    for (int c = 0; c < names.size(); ++c) {
        // Starts true, so a column shows unless the owner objects. The loop has to come after the
        // reset, which supplies the names.
        bool visible = true;
        emit eveGetColumnVisibility(names.at(c), visible);
        grdRecords->setColumnHidden(c, !visible);
    }
    // Fitted to the rows on screen only: measuring every row would read the whole recordset.
    if (fitColumnsToContent) {
        grdRecords->horizontalHeader()->setResizeContentsPrecision(50);
        grdRecords->resizeColumnsToContents();
    }
    // A model reset drops the selection without a selectionChanged signal, so the label has to be
    // brought up to date here.
    updateSelectionRange(getSelectedRecords());
}

// Empties the grid only: m_session is kept, and getWDOSession still returns it.
void wRecordSelector::clearRecords()
{
    m_model->reset(nullptr, false);
    updateSelectionRange(getSelectedRecords());
}

clsSelectionList wRecordSelector::getSelectedRecords() const
{
    clsSelectionList selection;
    // An empty grid gets the limits 1 to 1, not 1 to 0.
    selection.setLimits(1, std::max(1, m_model->rowCount()));
    QList<int> rows;
    for (const QModelIndex& index : grdRecords->selectionModel()->selectedRows())
        rows << index.row() + 1;
    // The view returns rows in no promised order. Choosing grid row 4 and then row 2 adds
    // positions 3 and 5, in that order.
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        selection.addRange(row, row);
    return selection;
}

void wRecordSelector::onSelectionChanged()
{
    clsSelectionList selection = getSelectedRecords();
    if (m_session && m_session->isLinked() && m_session->getRecordset())
        m_session->setPrintSelection(&selection);
    updateSelectionRange(selection);
    emit selectionChanged(selection);
}

void wRecordSelector::updateSelectionRange(const clsSelectionList& selection)
{
    if (!m_showSelectionRange)
        return;
    // Translated before the numbers go in, so a translation may move the placeholders. Three rows
    // chosen out of 120 give "3 of 120 selected".
    lblSelectionRange->setText(caption("%1 of %2 selected").arg(selection.getNumberOfItems()).arg(m_model->rowCount()));
}

int wRecordSelector::rowCount() const { return m_model->rowCount(); }
int wRecordSelector::columnCount() const { return m_model->columnCount(); }
int wRecordSelector::columnOf(const QString& name) const { return int(m_model->columnNames().indexOf(name)); }
QString wRecordSelector::headerText(int column) const { return m_model->columnNames().value(column); }
bool wRecordSelector::isColumnHidden(int column) const { return grdRecords->isColumnHidden(column); }

// Goes through the model, so it reads and caches the row if needed and returns the text after any
// adjustment. An index outside the grid gives an empty string.
QString wRecordSelector::cellText(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

QColor wRecordSelector::cellColor(int row, int column) const
{
    const QVariant v = m_model->data(m_model->index(row, column), Qt::ForegroundRole);
    return v.isValid() ? v.value<QColor>() : palette().color(QPalette::Text);
}

void wRecordSelector::selectRow(int row) { grdRecords->selectRow(row); }

// Takes grid rows from 0. Each range spans the first to the last column, because selectedRows
// counts only rows that are selected in full. A single select call replaces the old selection with
// one change signal, and the view's single-selection mode does not limit it.
void wRecordSelector::selectRows(const QList<int>& rows)
{
    QItemSelection selection;
    for (int row : rows)
        selection.select(m_model->index(row, 0), m_model->index(row, std::max(0, m_model->columnCount() - 1)));
    grdRecords->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Starts below the current row, wraps round and tries the current row last: with 5 rows and row 3
// current, the order is 4, 0, 1, 2, 3. Hidden columns are passed over, so a hit is always in a
// column the user can see. A search without a hit reads every row through the cache.
bool wRecordSelector::findNext()
{
    const QString text = txtFind->text().trimmed();
    const int rows = m_model->rowCount();
    if (text.isEmpty() || rows == 0)
        return false;
    const int start = grdRecords->currentIndex().isValid() ? grdRecords->currentIndex().row() + 1 : 0;
    for (int i = 0; i < rows; ++i) {
        const int row = (start + i) % rows;
        for (int c = 0; c < m_model->columnCount(); ++c) {
            if (grdRecords->isColumnHidden(c) || !cellText(row, c).contains(text, Qt::CaseInsensitive))
                continue;
            // This also makes the row current, so the next call goes on from below it.
            grdRecords->selectRow(row);
            grdRecords->scrollTo(m_model->index(row, c));
            return true;
        }
    }
    return false;
}
