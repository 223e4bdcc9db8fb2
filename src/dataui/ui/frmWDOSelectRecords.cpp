/*
 * Lists a session's records in a grid and turns the picked rows into the recordset's selection
 * list. InitializeDialog must come first, since it stores the session that the other methods use,
 * and the session must outlive that use. Filling the grid walks the recordset's own cursor and
 * then puts it back. Grid rows count from 0 and record positions from 1, so the code shifts by one
 * wherever it crosses between them. OK is enabled only while a row is selected.
 */
#include "dataui/ui/frmWDOSelectRecords.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDORecordView.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "data/query/modWDODialogs.h"
#include "text/modL10.h"
#include "text/ui/modL10Form.h"
#include "util/clsSelectionList.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The print, import and live data texts are fixed and ignore the other two arguments; only the
// default text depends on them, with the button caption passed along for <ST>.
QString instructionsFor(int purpose, bool allowMultiple, const QString& finalButton)
{
    switch (purpose) {
    case rspPrint: return modL10::translate(QStringLiteral("Select the records to be printed."));
    case rspImport: return modL10::translate(QStringLiteral("Select the records to import."));
    case rspLiveData: return modL10::translate(QStringLiteral("Select the record to show for live data."));
    default:
        return modL10::translate(allowMultiple ? QStringLiteral("Select one or more records and click <ST>.")
                                               : QStringLiteral("Select a record and click <ST>."),
                                 {finalButton});
    }
}
} // namespace

frmWDOSelectRecords::frmWDOSelectRecords(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWDOSelectRecords"));
    setWindowTitle(QStringLiteral("Select Database Record(s)"));
    auto* layout = new QVBoxLayout(this);
    lblInstructions = new QLabel(this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setProperty("tag", QStringLiteral("DNT"));
    lblInstructions->setWordWrap(true);
    layout->addWidget(lblInstructions);
    grdRecords = new QTableWidget(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setProperty("tag", QStringLiteral("DNT"));
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRecords->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRecords->verticalHeader()->setVisible(false);
    grdRecords->setMinimumSize(480, 240);
    layout->addWidget(grdRecords, 1);
    auto* buttons = new QDialogButtonBox(this);
    cmdOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmWDOSelectRecords::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWDOSelectRecords::cmdCancel_Click);
    connect(grdRecords, &QTableWidget::itemSelectionChanged, this, &frmWDOSelectRecords::grdRecords_SelectionChanged);
    // A double click acts as OK, but only under the same condition that enables the button.
    connect(grdRecords, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdOk->isEnabled())
            cmdOk_Click();
    });
    modL10::localizeForm(this);
}

// Returns false before touching the grid when the session has no open recordset.
bool frmWDOSelectRecords::InitializeDialog(int cardSourceID, clsWDOSession& session, bool allowMultiple, int purpose)
{
    Q_UNUSED(cardSourceID);
    m_session = &session;
    const auto recordset = session.getRecordset();
    if (!recordset || !recordset->isRecordsetOpen())
        return false;
    grdRecords->setSelectionMode(allowMultiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // The caption is taken from the button itself, without its accelerator mark, so the
    // instruction names the button as the user sees it.
    lblInstructions->setText(instructionsFor(purpose, allowMultiple, cmdOk->text().remove(u'&')));
    fillRecords();
    // An empty grid or one without a current record may raise no selection signal, so the OK
    // button is set explicitly once.
    grdRecords_SelectionChanged();
    return true;
}

// Takes the view's visible columns in the view's order, but only those that were really fetched.
// If the view shows Name, Photo and City and the fetch holds ID, Name and City, the result is Name
// and City. With no view, or no match at all, every fetched column is listed.
QStringList frmWDOSelectRecords::columnsToList() const
{
    const auto fetched = m_session->getRecordset()->getFetchedWDOXColumnList();
    if (!fetched)
        return {};
    QStringList visible;
    if (const auto view = m_session->getRecordView())
        for (const QString& name : view->getColumnAttributesList()->getVisibleColumnNameArray())
            if (fetched->doesColumnExist(name))
                visible << name;
    return visible.isEmpty() ? fetched->getColumnNames() : visible;
}

// Fills the whole grid at once by moving the recordset through all its records, so the time taken
// grows with the record count.
void frmWDOSelectRecords::fillRecords()
{
    const auto recordset = m_session->getRecordset();
    // May be null, but then columnsToList returns an empty list and the inner loop that uses it
    // never runs.
    const auto fetched = recordset->getFetchedWDOXColumnList();
    const QStringList columns = columnsToList();
    QStringList captions;
    for (const QString& name : columns) {
        const auto view = m_session->getRecordView();
        const QString caption = view ? view->getColumnAttributesList()->getCaptionForColumn(name) : QString();
        // A column without a caption of its own shows its name.
        captions << (caption.isEmpty() ? name : caption);
    }
    grdRecords->setColumnCount(int(columns.size()));
    grdRecords->setHorizontalHeaderLabels(captions);
    const int count = recordset->getRecordCount();
    grdRecords->setRowCount(count);
    // Read before the loop moves the cursor, so that the position can be restored afterwards.
    const int current = recordset->getAbsolutePosition();
    for (int row = 1; row <= count; ++row) {
        // A record that cannot be reached leaves its row blank instead of closing the gap; row n
        // of the grid must stay record n + 1 for cmdOk_Click.
        if (!recordset->setAbsolutePosition(row, false))
            continue;
        for (int c = 0; c < columns.size(); ++c) {
            const auto column = fetched->getColumn(columns.at(c));
            const int type = column ? column->getColumnType() : 0;
            grdRecords->setItem(row - 1, c, new QTableWidgetItem(recordset->getFieldValueForRecordGrid(type, columns.at(c))));
        }
    }
    if (current > 0)
        recordset->setAbsolutePosition(current, false);
    grdRecords->resizeColumnsToContents();
    // Preselects the current record: position 3 is grid row 2. A position outside the listed
    // records selects nothing.
    if (current > 0 && current <= count)
        grdRecords->selectRow(current - 1);
}

void frmWDOSelectRecords::grdRecords_SelectionChanged()
{
    cmdOk->setEnabled(!grdRecords->selectionModel()->selectedRows().isEmpty());
}

void frmWDOSelectRecords::cmdOk_Click()
{
    QList<int> rows;
    // Grid row 0 is record 1.
    for (const QModelIndex& index : grdRecords->selectionModel()->selectedRows())
        rows << index.row() + 1;
    if (rows.isEmpty())
        return;
    // The selected rows can arrive in the order they were picked. Picking grid rows 4 and then 1
    // gives 5, 2, which is sorted to 2, 5 and added as the ranges 2 to 2 and 5 to 5.
    std::sort(rows.begin(), rows.end());
    const auto recordset = m_session->getRecordset();
    clsSelectionList selection;
    // qMax keeps the upper limit from falling below the lower one if the record count is zero or
    // negative.
    selection.setLimits(1, qMax(1, recordset->getRecordCount()));
    for (int row : rows)
        selection.addRange(row, row);
    recordset->setSelectionList(&selection);
    m_exitStatus = true;
    // As hide() does not set an accepted result, m_exitStatus carries the outcome to the caller.
    hide();
}

void frmWDOSelectRecords::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}
