/*
 * Shows the event-log rows of one record in a table and lets the user save or print them.
 * InitializeDialog runs the query, works out the captions and fills the table; showRows then
 * switches between the table and a message. Saving and printing go back to the recordset and its
 * column attributes, not to the table's cells. Column widths are read from the user's history
 * options when the table is filled and written back once, by whichever way of closing comes first.
 */
#include "reports/ui/frmHistory.h"

#include "admin/clsAdminAccUser.h"
#include "admin/clsOptionsHistory.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/modWDOExport.h"
#include "platform/recordset/AdoField.h"
#include "reports/modReportPrinting.h"
#include "reports/ui/modLogGrid.h"
#include "text/modL10.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/modAdminDBILog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
// Widths are stored in twips: a column of 100 pixels is kept as 1500 and comes back as 1500 / 15 =
// 100.
constexpr int kTwipsPerPixel = 15;

// Gives null without a user or with a user ID of 0 or below; widths are then neither read nor
// stored.
std::shared_ptr<clsOptionsHistory> userHistoryOptions()
{
    const auto user = modApp::getCurrentUser();
    return user && user->getUserID() > 0 ? user->getPreferences().getOptionsHistory() : nullptr;
}
// The query's columns under the event log's own captions ("Date", "Operator" …), in query order.
std::shared_ptr<clsWDOColumnAttributesList> eventLogColumns(const AdoRecordsetPtr& rs)
{
    // The view is only a workplace: its list starts with one entry for each query field, the event
    // log's rules are applied to it, and the shared list outlives the view.
    clsWDORecordView view;
    view.getColumnAttributesList()->assignObject(modReportPrinting::columnAttributesOf(rs).get());
    modAdminDBILog::customizeRecordViewForEventLog(&view, false, 0, false, false, -1);
    return view.getColumnAttributesList();
}
} // namespace

frmHistory::frmHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(t("History"));
    cmdSave = new QPushButton(t("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint = new QPushButton(t("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    auto* actions = new QHBoxLayout;
    actions->addWidget(cmdSave);
    actions->addWidget(cmdPrint);
    actions->addStretch(1);

    wrsLogs = new QTableWidget(this);
    wrsLogs->setObjectName(QStringLiteral("wrsLogs"));
    wrsLogs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wrsLogs->setSelectionBehavior(QAbstractItemView::SelectRows);
    fraMessage = new QGroupBox(this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    lblMsg = new QLabel(fraMessage);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(fraMessage))->addWidget(lblMsg);

    cmdClose = new QPushButton(t("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdHelp = new QPushButton(t("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(cmdClose);
    closing->addWidget(cmdHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(actions);
    layout->addWidget(wrsLogs, 1);
    layout->addWidget(fraMessage, 1);
    layout->addLayout(closing);
    // Whole-number division makes this 533 by 400 pixels.
    setMinimumSize(8000 / kTwipsPerPixel, 6000 / kTwipsPerPixel);

    connect(cmdSave, &QPushButton::clicked, this, &frmHistory::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmHistory::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // The widths are stored first; the flag set there turns the later calls from closeEvent
        // and the destructor into no-ops.
        storeColumnWidths();
        hide();
        reject();
    });
    // Until InitializeDialog has run, the message is shown and Save and Print are disabled.
    showRows(false);
}

// Covers ways out that pass neither the Close button nor closeEvent. The table still exists here,
// because Qt deletes child widgets after this body has run.
frmHistory::~frmHistory() { storeColumnWidths(); }

void frmHistory::InitializeDialog(int locationId, int cardSourceId, const QString& cardHolderId, int logType)
{
    Q_UNUSED(logType);
    m_locationId = locationId;
    m_cardSourceId = cardSourceId;
    // Dropped before the log is asked, so a failed load can't leave the previous record's rows to
    // be saved or printed.
    m_rows.reset();
    m_columns.reset();
    const auto dbiLog = modApp::getDBILog();
    if (!dbiLog || !dbiLog->isLinked()) {
        showRows(false);
        return;
    }
    // The identifier is bound into the query, never spliced into its text.
    m_rows = dbiLog->getRecordsetForHistory(cardHolderId, cardSourceId);
    // A null result is an error and is reported; a result without rows is not, and just leads to
    // the message. Both go on below, where null is handled.
    if (!m_rows)
        modCLShare::reportError(QStringLiteral("frmHistory.InitializeDialog"), modCLShare::kErrRuntime,
                                QStringLiteral("The history could not be read."));
    m_columns = m_rows && m_rows->getAdoRecordset() ? eventLogColumns(m_rows->getAdoRecordset()) : nullptr;
    fillGrid();
    showRows(hasRows());
}

bool frmHistory::hasRows() const { return m_rows && m_rows->getRecordCount() > 0; }

// isHidden looks at the frame's own flag, so the answer is right even before the dialog is on
// screen, when isVisible would be false.
QString frmHistory::messageText() const { return fraMessage->isHidden() ? QString() : lblMsg->text(); }

void frmHistory::showRows(bool rows)
{
    wrsLogs->setVisible(rows);
    fraMessage->setVisible(!rows);
    lblMsg->setText(rows ? QString() : t("There is no data to be displayed."));
    cmdSave->setEnabled(rows);
    cmdPrint->setEnabled(rows);
}

void frmHistory::fillGrid()
{
    const AdoRecordsetPtr rs = m_rows ? m_rows->getAdoRecordset() : nullptr;
    // The names are kept because the header texts are replaced by captions below, and the widths
    // need the names. A null recordset is passed on too, before the early return.
    m_columnNames = modLogGrid::fillTable(wrsLogs, rs);
    if (!rs)
        return;
    for (int c = 0; c < m_columnNames.size(); ++c) {
        // A column without attributes, or with an empty caption, keeps the header that fillTable
        // gave it.
        const auto attributes = m_columns ? m_columns->getColumnAttributes(m_columnNames.at(c)) : nullptr;
        if (auto* item = wrsLogs->horizontalHeaderItem(c); item && attributes && !attributes->getCaption().isEmpty())
            item->setText(attributes->getCaption());
    }
    // Stored widths stay keyed by the query's column names, as users' preferences already hold
    // them; without any the columns fit their contents.
    const auto options = userHistoryOptions();
    bool anyStored = false;
    for (int c = 0; c < m_columnNames.size(); ++c) {
        // -1 stands for no stored width; 0 counts as stored.
        const int twips = options ? options->getColumnWidth(m_columnNames.at(c)) : -1;
        if (twips >= 0) {
            wrsLogs->setColumnWidth(c, twips / kTwipsPerPixel);
            anyStored = true;
        }
    }
    // One stored width is enough to turn the fitting off, so that it can't overwrite what the user
    // chose.
    if (!anyStored)
        wrsLogs->resizeColumnsToContents();
}

void frmHistory::storeColumnWidths()
{
    if (m_widthsStored)
        return;
    // Set before the options are looked up, so there is one attempt only, even without a user.
    m_widthsStored = true;
    const auto options = userHistoryOptions();
    if (!options)
        return;
    // The second bound keeps to columns the table really has, should it hold fewer than there are
    // names.
    for (int c = 0; c < m_columnNames.size() && c < wrsLogs->columnCount(); ++c)
        options->setColumnWidth(m_columnNames.at(c), wrsLogs->columnWidth(c) * kTwipsPerPixel);
}

void frmHistory::closeEvent(QCloseEvent* event)
{
    storeColumnWidths();
    // The base class still has to see the event, or the dialog would miss its normal closing.
    QDialog::closeEvent(event);
}

bool frmHistory::saveTo(const QString& path) { return modReportPrinting::exportAllRecordsToFile(m_columns.get(), m_rows.get(), path); }

void frmHistory::cmdSave_Click()
{
    // The slot is public and can be called while the button is disabled, so the rows are checked
    // again.
    if (!hasRows())
        return;
    const QString path = modWDOExport::browseForValidSaveFile(sfkDelimitedText, QStringLiteral("new"));
    if (!path.isEmpty())
        saveTo(path);
}

void frmHistory::cmdPrint_Click()
{
    // The text is looked up with <ST> still in it and the label put in afterwards, so one
    // translation serves any label.
    const QString title = modL10::translate(QStringLiteral("<ST> REPORT - CONFIDENTIAL"))
                              .replace(QStringLiteral("<ST>"), modProductLabel::getProductLabel().toUpper());
    // No test for rows is needed: printReport refuses a null or empty recordset with its own
    // message. It asks for a log row only when both IDs are above 0.
    modReportPrinting::printReport(m_rows ? m_rows->getAdoRecordset() : nullptr, m_columns.get(), m_locationId,
                                   m_cardSourceId, title, QString());
}
