/*
 * Shows attendance entries over a date range in a table, for a group or one person, and prints,
 * saves and edits them. initializeControl sets the scope, generateReport reads the records into
 * m_rows, and showRows rebuilds the table from them. showRows also fills m_hidden and
 * m_shownCaptions, which reportColumns applies so that print and save have the columns of the
 * screen. Table row n stands for record n + 1 of m_rows, and the entry buttons and the double
 * click find their records by that position. When a dialog or deletion succeeds, generateReport
 * runs again with the controls as they then stand.
 */
#include "reports/ui/wAttendanceReport.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/modWDOExport.h"
#include "base/modAttendanceDialogs.h"
#include "tracking/clsAdminLogAttendance.h"
#include "tracking/modAdminDBILog.h"
#include "util/clsArrayList.h"
#include "reports/modReportPrinting.h"
#include "reports/ui/wLogDateRangeBar.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogChoiceDate.h"
#include "util/clsTokenValuePairList.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// Asked afresh each time: the roles may change while the report is open.
bool mayModifyAttendance()
{
    const auto user = modApp::getCurrentUser();
    return user && user->getRoles().getAllowAttendanceModification();
}
} // namespace

wAttendanceReport::wAttendanceReport(QWidget* parent)
    : QWidget(parent), m_captions(std::make_unique<clsTokenValuePairList>())
{
    setObjectName(QStringLiteral("wAttendanceReport"));
    auto* layout = new QVBoxLayout(this);
    wldrbDateRange = new wLogDateRangeBar(this);
    layout->addWidget(wldrbDateRange);
    auto* row = new QHBoxLayout;
    chkCalculateTotals = new QCheckBox(modProductCaption::captionCalculateTotals(), this);
    cmdDisplay = new QPushButton(t("&Generate Report >>"), this);
    cmdPrint = new QPushButton(t("&Print"), this);
    cmdPrint->setEnabled(false);
    cmdSave = new QPushButton(t("&Save"), this);
    cmdSave->setEnabled(false);
    row->addWidget(chkCalculateTotals);
    row->addStretch(1);
    row->addWidget(cmdDisplay);
    row->addWidget(cmdPrint);
    row->addWidget(cmdSave);
    layout->addLayout(row);
    fraModificationButtons = new QWidget(this);
    fraModificationButtons->setObjectName(QStringLiteral("fraModificationButtons"));
    auto* entries = new QHBoxLayout(fraModificationButtons);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->addWidget(new QLabel(t("Entry Options:"), fraModificationButtons));
    cmdAdd = new QPushButton(t("&Add"), fraModificationButtons);
    cmdModify = new QPushButton(t("&Modify"), fraModificationButtons);
    cmdDelete = new QPushButton(t("&Delete"), fraModificationButtons);
    entries->addWidget(cmdAdd);
    entries->addWidget(cmdModify);
    entries->addWidget(cmdDelete);
    entries->addStretch(1);
    layout->addWidget(fraModificationButtons);
    wRecordSelector1 = new QTableWidget(this);
    wRecordSelector1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wRecordSelector1->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(wRecordSelector1, 1);
    lblMsg = new QLabel(this);
    lblMsg->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblMsg);
    auto* hours = new QHBoxLayout;
    lblHoursCaption = new QLabel(t("Total Hours Worked:"), this);
    lblHours = new QLabel(QStringLiteral("0"), this);
    hours->addWidget(lblHoursCaption);
    hours->addWidget(lblHours);
    hours->addStretch(1);
    layout->addLayout(hours);
    connect(cmdDisplay, &QPushButton::clicked, this, &wAttendanceReport::generateReport);
    connect(cmdPrint, &QPushButton::clicked, this, &wAttendanceReport::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &wAttendanceReport::cmdSave_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &wAttendanceReport::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &wAttendanceReport::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &wAttendanceReport::cmdDelete_Click);
    connect(wRecordSelector1, &QTableWidget::itemSelectionChanged, this, [this] { updateEntryButtons(true); });
    // The table counts rows from 0 and the recordset from 1, so a double click on row 0 opens
    // record 1.
    connect(wRecordSelector1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { viewRecord(row + 1); });
    updateEntryButtons(false);
}

// Defined here, where clsTokenValuePairList is a complete type: the header only declares that
// class, and the unique_ptr must be able to delete it.
wAttendanceReport::~wAttendanceReport() = default;

void wAttendanceReport::initializeControl(int cardSourceId, const QString& cardHolderId, int locationId,
                                          bool showForCardHolder, const QString& attendee,
                                          const clsTokenValuePairList* reportFieldCaptions)
{
    // With m_rows gone, showRows just empties the table and disables the buttons, so the records
    // of the previous scope do not stay on screen.
    m_rows.reset();
    showRows();
    lblMsg->clear();
    m_cardSourceId = cardSourceId;
    m_cardHolderId = cardHolderId;
    m_locationId = locationId;
    m_person = showForCardHolder;
    m_attendee = attendee;
    m_captions = std::make_unique<clsTokenValuePairList>();
    if (reportFieldCaptions)
        m_captions->assignObject(reportFieldCaptions);
    // Hiding the box does not uncheck it, so generateReport and totalsShown test m_person as well.
    chkCalculateTotals->setVisible(!m_person);
    lblHoursCaption->setVisible(false);
    lblHours->setVisible(false);
    fraModificationButtons->setVisible(mayModifyAttendance());
    updateEntryButtons(false);
}

QList<QWidget*> wAttendanceReport::getControls() const
{
    return {wldrbDateRange, chkCalculateTotals, cmdDisplay, cmdPrint, cmdSave, fraModificationButtons, cmdAdd,
            cmdModify, cmdDelete, wRecordSelector1, lblMsg, lblHoursCaption, lblHours};
}

int wAttendanceReport::rowCount() const { return wRecordSelector1->rowCount(); }

// Reads the records for the chosen dates and shows them. An invalid date range leaves the report
// on screen as it was.
void wAttendanceReport::generateReport()
{
    if (!wldrbDateRange->isInputValid()) {
        modMessages::showMsgInvalidDateRange();
        return;
    }
    const auto choice = wldrbDateRange->getLogDateChoice();
    const clsAdminLogChoiceDate& dates = *choice;
    const bool totals = !m_person && chkCalculateTotals->isChecked();
    m_totals = totals;
    // Only the report fields this group captions are totalled by.
    QMap<int, QString> captions;
    // Tokens 3 to 10 belong to ReportField1 to ReportField8, as showRows looks a field up under
    // its number plus 2. The map gets a key for each token, also where the caption is empty.
    for (int column = 3; column <= 10; ++column)
        captions.insert(column, m_captions->getValueForToken(QString::number(column)).toString());
    const auto log = modApp::getDBILog();
    // A group is read with an empty cardholder ID. Without a log m_rows becomes null, and showRows
    // then clears the table without a message.
    m_rows = log ? log->getRecordsetForAttendance(m_cardSourceId, m_person ? m_cardHolderId : QString(), dates, totals,
                                                  captions)
                 : nullptr;
    showRows();
}

void wAttendanceReport::showRows()
{
    // Cleared ahead of the early return below, so reportColumns does not apply the names of a
    // previous report.
    m_hidden.clear();
    m_shownCaptions.clear();
    // clear() removes cells and headers but keeps the table's size, so both counts are set to 0 as
    // well.
    wRecordSelector1->clear();
    wRecordSelector1->setRowCount(0);
    wRecordSelector1->setColumnCount(0);
    const AdoRecordsetPtr rs = m_rows ? m_rows->getAdoRecordset() : nullptr;
    const bool any = rs && rs->recordCount() > 0;
    cmdPrint->setEnabled(any);
    cmdSave->setEnabled(any);
    lblMsg->setText(m_rows && !any ? t("There is no data to be displayed.") : QString());
    wRecordSelector1->setSelectionMode(m_totals ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
    // Needed here for the early return. The table has no rows yet, so this turns the entry buttons
    // off; the call at the end sets them for the filled table.
    updateEntryButtons(any);
    if (!rs)
        return;
    // Columns as the report shows them: keys hidden, report fields by their captions.
    QList<int> shown;
    QStringList headers;
    // Sorts each field into the shown columns or m_hidden. "ReportField" has 11 characters, so
    // mid(11) is the field number: ReportField3 gives 3 + 2 = 5, the token of its caption. For one
    // person the cardholder ID and the report fields get an empty caption and are hidden, as are
    // fields not named here.
    for (int c = 0; c < rs->fieldCount(); ++c) {
        const QString name = rs->field(c).name();
        QString caption;
        if (name == QLatin1String("CardHolderID"))
            caption = m_person ? QString() : t("Cardholder ID");
        else if (name.startsWith(QLatin1String("ReportField")))
            caption = m_person ? QString()
                               : m_captions->getValueForToken(QString::number(name.mid(11).toInt() + 2)).toString();
        else if (name == QLatin1String("DateIn"))
            caption = t("Date In");
        else if (name == QLatin1String("DateOut"))
            caption = t("Date Out");
        else if (name == QLatin1String("HoursWorked"))
            caption = t("Hours Worked");
        else if (name == QLatin1String("AccumulatedHours"))
            caption = t("Accumulated Hours");
        if (caption.isEmpty()) {
            m_hidden << name;
            continue;
        }
        // Keeps the field's index because hidden fields shift the columns: with field 0 hidden and
        // field 1 shown, table column 0 reads field 1.
        shown << c;
        headers << caption;
        m_shownCaptions.insert(name, caption);
    }
    wRecordSelector1->setColumnCount(int(headers.size()));
    wRecordSelector1->setHorizontalHeaderLabels(headers);
    double total = 0;
    int row = 0;
    // The row number and the current record must advance together, since the entry handlers turn a
    // row back into a record by adding 1. Skipping a record here would shift the later rows onto
    // the wrong entries.
    for (bool ok = rs->moveFirst(); ok && !rs->isEOF(); ok = rs->moveNext(), ++row) {
        wRecordSelector1->insertRow(row);
        for (int i = 0; i < shown.size(); ++i)
            wRecordSelector1->setItem(row, i, new QTableWidgetItem(rs->value(shown[i]).toString()));
        if (m_person)
            total += rs->value(QStringLiteral("HoursWorked")).toDouble();
    }
    wRecordSelector1->resizeColumnsToContents();
    lblHoursCaption->setVisible(m_person && any);
    lblHours->setVisible(m_person && any);
    // Fifteen significant digits hide the rounding residue of the sum: 0.1 + 0.2 shows as 0.3.
    // cmdPrint_Click prints this text as it stands.
    lblHours->setText(QLocale().toString(total, 'g', 15));
    updateEntryButtons(any);
}

// Starts from the recordset's columns, hides those in m_hidden and captions those in
// m_shownCaptions, both left by the last showRows. A name without column attributes is skipped.
std::shared_ptr<clsWDOColumnAttributesList> wAttendanceReport::reportColumns() const
{
    const AdoRecordsetPtr rs = m_rows ? m_rows->getAdoRecordset() : nullptr;
    const auto columns = modReportPrinting::columnAttributesOf(rs);
    for (const QString& name : std::as_const(m_hidden))
        if (auto attributes = columns->getColumnAttributes(name))
            attributes->setIsVisible(false);
    for (auto it = m_shownCaptions.cbegin(); it != m_shownCaptions.cend(); ++it)
        if (auto attributes = columns->getColumnAttributes(it.key()))
            attributes->setCaption(it.value());
    return columns;
}

void wAttendanceReport::cmdPrint_Click()
{
    const AdoRecordsetPtr rs = m_rows ? m_rows->getAdoRecordset() : nullptr;
    if (!rs)
        return;
    // Only the report of one person has a total line. It takes the label's text, so paper and
    // screen show the same figure.
    const QString footer = m_person ? modProductCaption::captionTotalHoursWorked() + QLatin1Char(' ') + lblHours->text()
                                    : QString();
    modReportPrinting::printReport(rs, reportColumns().get(), m_locationId, m_cardSourceId,
                                   modProductCaption::captionAttendanceReportTitle(m_attendee), footer);
}

// Returns false without a message before a report was generated, and with one when the report has
// no records; otherwise it passes on the result of the export.
bool wAttendanceReport::saveReportTo(const QString& path)
{
    if (!m_rows)
        return false;
    if (m_rows->getRecordCount() <= 0) {
        modMessages::showMsgNoLogEntriesPresent();
        return false;
    }
    return modReportPrinting::exportAllRecordsToFile(reportColumns().get(), m_rows.get(), path);
}

void wAttendanceReport::cmdSave_Click()
{
    if (!m_rows)
        return;
    const QString path = modWDOExport::browseForValidSaveFile(sfkDelimitedText, QStringLiteral("new"));
    if (!path.isEmpty())
        saveReportTo(path);
}

// Generating with totals and then clearing the box still gives true: m_totals remembers that the
// rows on screen are totals, whatever the box says since.
bool wAttendanceReport::totalsShown() const { return m_totals || (!m_person && chkCalculateTotals->isChecked()); }

// False turns the three entry buttons off whatever is selected. Add needs rows but no selection,
// and unlike the other two it stays on for totals.
void wAttendanceReport::updateEntryButtons(bool enabled)
{
    const int selected = enabled ? int(wRecordSelector1->selectionModel()->selectedRows().size()) : 0;
    // The box is read again: checking it after a report disables Modify and Delete at once.
    const bool totals = totalsShown();
    cmdAdd->setEnabled(enabled && rowCount() > 0);
    cmdModify->setEnabled(enabled && !totals && selected > 0);
    cmdDelete->setEnabled(enabled && !totals && selected > 0);
}

// Loads an entry for each selected row and returns null rather than an empty list, so callers test
// only the pointer. Records that cannot be reached or loaded are left out. It moves the current
// record of m_rows.
std::shared_ptr<clsArrayList> wAttendanceReport::retrieveAttendanceListFromSelectedRecords()
{
    if (!m_rows)
        return nullptr;
    QList<int> positions;
    for (const QModelIndex& index : wRecordSelector1->selectionModel()->selectedRows())
        positions << index.row() + 1;
    // Rows may come in the order they were selected: rows 5 and 2 give 6, 3 and, sorted, 3, 6.
    // Item 1, which cmdModify_Click hands to the dialog, is thus the topmost entry that loaded.
    std::sort(positions.begin(), positions.end());
    auto list = std::make_shared<clsArrayList>();
    for (const int position : std::as_const(positions)) {
        if (!m_rows->moveToRecord(position))
            continue;
        auto entry = std::make_shared<clsAdminLogAttendance>();
        if (entry->loadFromRS(m_rows.get(), false))
            list->add(entry);
    }
    return list->getNumberOfItems() > 0 ? list : nullptr;
}

// The new entry starts with the report's card source, and for one person with the cardholder ID
// too. The report is read again only when the dialog returns true.
void wAttendanceReport::cmdAdd_Click()
{
    auto entry = std::make_shared<clsAdminLogAttendance>();
    entry->setCardSourceID(m_cardSourceId);
    if (m_person)
        entry->setCardHolderID(m_cardHolderId);
    if (modDialogs::showAttendanceLogDialog(entry, false, m_person, m_captions.get(), nullptr))
        generateReport();
}

// The dialog gets the first entry and beside it the whole list of the selection. getItemAs counts
// from 1.
void wAttendanceReport::cmdModify_Click()
{
    const auto list = retrieveAttendanceListFromSelectedRecords();
    auto first = list ? list->getItemAs<clsAdminLogAttendance>(1) : nullptr;
    if (!first)
        return;
    if (modDialogs::showAttendanceLogDialog(first, true, m_person, m_captions.get(), list.get()))
        generateReport();
}

// The selection is read only after a Yes. An empty selection or a failed deletion leaves the
// report as it is.
void wAttendanceReport::cmdDelete_Click()
{
    const int answer = modCLShare::showMessage(t("Are you sure you want to permanently delete the selected attendance logs?"),
                                               modCLShare::vbYesNo | modCLShare::vbQuestion, QString(), false);
    if (answer != modCLShare::vbYes)
        return;
    const auto list = retrieveAttendanceListFromSelectedRecords();
    if (list && modAdminDBILog::deleteAttendanceList(list.get()))
        generateReport();
}

// position counts from 1. The role is asked again because a double click does not need the entry
// buttons. The order of the tests matters: m_rows must be known to exist before moveToRecord is
// called on it.
void wAttendanceReport::viewRecord(int position)
{
    if (!mayModifyAttendance() || totalsShown() || !m_rows || !m_rows->moveToRecord(position))
        return;
    auto entry = std::make_shared<clsAdminLogAttendance>();
    if (!entry->loadFromRS(m_rows.get(), false))
        return;
    if (modDialogs::showAttendanceLogDialog(entry, true, m_person, m_captions.get(), nullptr))
        generateReport();
}
