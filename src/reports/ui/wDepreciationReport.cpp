/*
 * Shows the depreciation report as two pages of a stacked widget: page 0 holds the record
 * selector, page 1 the finished table. The host starts it with Initialize and then passes on its
 * Next and Back clicks; m_frame decides what they mean, and m_queue holds them off during set-up.
 * The card source, the location and the background picture are asked of the host by signals whose
 * reference arguments it fills. createReport builds m_report from the selected records, showReport
 * puts its rows into the list, and printing, saving and e-mailing go back to the recordset in
 * m_report.
 */
#include "reports/ui/wDepreciationReport.h"

#include "base/modApp.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/modWDOExport.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wRecordSelectorWizard.h"
#include "platform/Clock.h"
#include "platform/recordset/clsEventLock.h"
#include "reports/clsDepreciationReport.h"
#include "reports/modReportEmail.h"
#include "reports/modReportPrinting.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
// Used twice: compared with the workstation's default task to decide on the Back button, and sent
// with eveHideMe as the next task after an update.
constexpr int kReportsTask = 5;
} // namespace

// The order of the two addWidget calls on picFrame fixes the page numbers: the selector becomes 0
// and the report 1, the values showFrame and the m_frame tests rely on.
wDepreciationReport::wDepreciationReport(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wDepreciationReport"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    picFrame = new QStackedWidget(this);
    outer->addWidget(picFrame);

    wRecordSelectorWizard1 = new wRecordSelectorWizard(picFrame);
    picFrame->addWidget(wRecordSelectorWizard1);

    auto* report = new QWidget(picFrame);
    auto* layout = new QVBoxLayout(report);
    lblDepreciationReportTitle = new QLabel(t("Depreciation Report"), report);
    QFont bold = lblDepreciationReportTitle->font();
    bold.setBold(true);
    lblDepreciationReportTitle->setFont(bold);
    lblDepreciationInstructions = new QLabel(report);
    lblDepreciationInstructions->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    cmdPrint = new QPushButton(t("&Print"), report);
    cmdSave = new QPushButton(t("&Save"), report);
    cmdEmail = new QPushButton(t("&E-mail"), report);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdEmail);
    buttons->addStretch(1);
    wRecordList1 = new QTableWidget(report);
    wRecordList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wRecordList1->setSortingEnabled(true);
    // selectedReportRows asks for rows that are selected across all columns, so a click has to
    // take the whole row.
    wRecordList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(lblDepreciationReportTitle);
    layout->addWidget(lblDepreciationInstructions);
    layout->addLayout(buttons);
    layout->addWidget(wRecordList1, 1);
    picFrame->addWidget(report);
    connect(cmdPrint, &QPushButton::clicked, this, &wDepreciationReport::cmdPrint_Click);
    connect(cmdSave, &QPushButton::clicked, this, &wDepreciationReport::cmdSave_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &wDepreciationReport::cmdEmail_Click);

    auto* w = wRecordSelectorWizard1;
    connect(w, &wRecordSelectorWizard::eveTaskFinished, this, &wDepreciationReport::eveHideMe);
    connect(w, &wRecordSelectorWizard::eveSetNextButton, this, &wDepreciationReport::eveSetNextButton);
    // The selector's wish to show Back is overruled in one case: its first frame at a workstation
    // whose default task is kReportsTask. There show turns false; on a later frame, or without
    // workstation options, it passes unchanged.
    connect(w, &wRecordSelectorWizard::eveSetBackButton, this, [this](bool show, bool enable, const QString& text) {
        const auto ws = modApp::getWorkstationOptions();
        const bool reportsFirst = ws && ws->getWorkstationProfile().getDefaultTask() == kReportsTask;
        emit eveSetBackButton(show && !(wRecordSelectorWizard1->getIsFirstFrame() && reportsFirst), enable, text);
    });
    connect(w, &wRecordSelectorWizard::eveSetMainMenuButton, this, &wDepreciationReport::eveSetMainMenuButton);
    connect(w, &wRecordSelectorWizard::eveSelectionChanged, this, [this](clsSelectionList& selection) {
        emit eveSetNextButton(true, selection.getNumberOfItems() > 0, t("Next >>"));
    });
    connect(w, &wRecordSelectorWizard::eveGetTitleAndDescForFrame, this,
            [this](int step, QString& title, QString& description) {
                title = t("Depreciation Report");
                description = stepInstructions(step);
                emit eveSetTitleAndDescForFrame(step, title, description);
            });
}

// Defined here because m_report is a unique_ptr to a class the header only declares; destroying it
// needs the full clsDepreciationReport.
wDepreciationReport::~wDepreciationReport() = default;

QString wDepreciationReport::stepInstructions(int step)
{
    switch (step) {
    case 0: case 1: return t("Select the records for the 'Depreciation Report'.");
    case 2:
        return t("Configure a record filter below. Records that meet the criteria will be shown in the Depreciation "
                 "Report.");
    case 3: return t("Select the appropriate assets to be viewed in the 'Depreciation Report'.");
    case 4:
        return t("Update database with Depreciation Report values.") + QStringLiteral("\r\n\r\n")
               + t("Note: Depreciation Per Cycle is shown as an Average Depreciation Per Cycle (Accumulated "
                   "Depreciation / Cycles Used), but each cycle is actually calculated appropriately per depreciation "
                   "method.");
    default: return {};
    }
}

// The signal works as a call: a directly connected slot of the host fills the reference before
// emit returns. Without a listener the pointer stays null, so callers test it.
std::shared_ptr<clsAdminResCardSource> wDepreciationReport::cardSource()
{
    std::shared_ptr<clsAdminResCardSource> source;
    emit eveGetCardSource(source);
    return source;
}

void wDepreciationReport::Initialize()
{
    // Held until the method returns; NextButtonClicked and BackButtonClicked test the same queue
    // and do nothing while it is busy.
    clsEventLock lock(m_queue);
    const auto source = cardSource();
    const auto session = source ? source->getWDOSession() : nullptr;
    if (session) {
        if (auto* selection = session->getPrintSelection())
            selection->clear();
        session->clearFilter();
        int id = source->getID();
        bool multiple = true;
        wRecordSelectorWizard1->initializeControl(id, session, multiple, false, wRecordSelectorWizard::puChoose, false,
                                                  true);
        wRecordSelectorWizard1->ResetUI();
    }
    showFrame(0);
}

bool wDepreciationReport::getIsFirstFrame() const { return m_frame == 0 && wRecordSelectorWizard1->getIsFirstFrame(); }

// The page has to be switched before drawBackground, which paints whatever page is current.
void wDepreciationReport::showFrame(int frame)
{
    m_frame = frame;
    picFrame->setCurrentIndex(frame);
    drawBackground();
}

QWidget* wDepreciationReport::currentFrame() const { return picFrame->currentWidget(); }

void wDepreciationReport::drawBackground()
{
    QWidget* frame = picFrame->currentWidget();
    if (!frame)
        return;
    int top = 0;
    int left = 0;
    QImage picture;
    emit eveGetBackgroundPicture(top, left, true, picture);
    if (picture.isNull())
        return;
    // Twips to pixels, 15 to one; the frame's own place inside this control is added.
    const QPoint at = frame->mapTo(this, QPoint(0, 0)) + QPoint(left / 15, top / 15);
    // With left 300 and top 150 twips and the frame at 0,0, the cut starts at pixel 20,10 and has
    // the frame's size.
    const QImage behind = picture.copy(QRect(at, frame->size()));
    QPalette palette = frame->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(behind)));
    frame->setPalette(palette);
    // A child widget does not paint its Window brush unless auto-fill is on, so the picture would
    // stay unseen without this.
    frame->setAutoFillBackground(true);
    frame->update();
}

// Means one of three things: on the report page it writes the values, inside the selector it moves
// one frame on, and on the selector's last frame it builds the report and turns the page.
void wDepreciationReport::NextButtonClicked()
{
    if (m_queue.isBusy())
        return;
    if (m_frame == 1) {
        // A write that fails is told to the user and the report is made again, so nothing is
        // finished as done that was not written.
        if (m_report && m_report->updateCalculatedValuesToDb()) {
            emit eveHideMe(kReportsTask);
            return;
        }
        // The selection is read from the selector again and m_frame stays 1, so the next click
        // tries the write once more.
        createReport();
        return;
    }
    if (!wRecordSelectorWizard1->getIsLastFrame()) {
        wRecordSelectorWizard1->NextButtonClicked();
        return;
    }
    createReport();
    showFrame(1);
}

void wDepreciationReport::BackButtonClicked()
{
    if (m_queue.isBusy())
        return;
    // The selector was not moved when the report opened, so it still stands on its last frame.
    // Only the host needs resetting: the caption goes from "Update" back to "Next >>", and the
    // texts to those of step 3.
    if (m_frame == 1) {
        emit eveSetNextButton(true, true, t("Next >>"));
        emit eveSetTitleAndDescForFrame(3, t("Depreciation Report"), stepInstructions(3));
        showFrame(0);
        return;
    }
    wRecordSelectorWizard1->BackButtonClicked();
}

void wDepreciationReport::createReport()
{
    const auto source = cardSource();
    const auto session = source ? source->getWDOSession() : nullptr;
    if (!session)
        return;
    // The assignment destroys the former report, so a pointer taken earlier from getReport must
    // not be used after this. When there is no session the method has already returned and the
    // former report stays.
    m_report = std::make_unique<clsDepreciationReport>();
    m_report->createDepreciationReport(session.get(), source.get(), wRecordSelectorWizard1->getSelectedRecords());
    showReport();
    emit eveSetNextButton(true, true, t("Update"));
    const QString title = t("Depreciation Report");
    lblDepreciationReportTitle->setText(title + QStringLiteral(" - (")
                                        + QLocale().toString(Clock::currentDateTime(), QLocale::ShortFormat)
                                        + QStringLiteral(")"));
    lblDepreciationInstructions->setText(stepInstructions(4));
    emit eveSetTitleAndDescForFrame(4, title, stepInstructions(4));
}

void wDepreciationReport::showReport()
{
    // With sorting on, a row could move as soon as its cell in the sort column is set, and the
    // remaining cells would land in another row.
    wRecordList1->setSortingEnabled(false);
    wRecordList1->clear();
    wRecordList1->setRowCount(0);
    const auto rows = m_report ? m_report->getReportRecordset() : nullptr;
    if (!rows || !rows->isOpen())
        return;
    QStringList headers;
    for (int c = 0; c < rows->fieldCount(); ++c)
        headers << rows->field(c).name();
    wRecordList1->setColumnCount(int(headers.size()));
    wRecordList1->setHorizontalHeaderLabels(headers);
    int row = 0;
    for (bool ok = rows->moveFirst(); ok && !rows->isEOF(); ok = rows->moveNext(), ++row) {
        wRecordList1->insertRow(row);
        for (int c = 0; c < rows->fieldCount(); ++c) {
            QString text = rows->value(c).toString();
            // Both are starting values for the report to change: colour 255 gives red text and
            // anything else the normal colour; alignment 7 goes right and anything else left.
            int colour = 0;
            int alignment = 1;
            m_report->formatColumn(headers[c], text, colour);
            m_report->alignColumn(headers[c], alignment);
            auto* item = new QTableWidgetItem(text);
            if (colour == 255)
                item->setForeground(Qt::red);
            item->setTextAlignment(Qt::AlignVCenter | (alignment == 7 ? Qt::AlignRight : Qt::AlignLeft));
            // The row's place in the report, so a sorted list still saves the rows the user chose.
            if (c == 0)
                item->setData(Qt::UserRole, row + 1);
            wRecordList1->setItem(row, c, item);
        }
    }
    wRecordList1->resizeColumnsToContents();
    // Switching sorting on sorts the list at once by the header's current column, so from here a
    // list row no longer tells the report position.
    wRecordList1->setSortingEnabled(true);
}

void wDepreciationReport::cmdPrint_Click()
{
    const auto rows = m_report ? m_report->getReportRecordset() : nullptr;
    if (!rows)
        return;
    const auto source = cardSource();
    std::shared_ptr<clsAdminResLocation> here;
    emit eveGetLocation(here);
    // Prints the whole report, whatever is selected in the list. A missing location or card source
    // is passed as id 0. The column attributes are a temporary that lives until this call has
    // returned.
    modReportPrinting::printReport(rows, modReportPrinting::columnAttributesOf(rows).get(), here ? here->getID() : 0,
                                   source ? source->getID() : 0, modProductCaption::captionConfidentialReportTitle(),
                                   QString());
}

bool wDepreciationReport::saveReportTo(const QString& path)
{
    const auto rows = m_report ? m_report->getReportRecordset() : nullptr;
    if (!rows)
        return false;
    return modReportPrinting::exportReportRowsToFile(rows, modReportPrinting::columnAttributesOf(rows).get(),
                                                     selectedReportRows(), path);
}

// If the list is sorted to show report rows 3, 1, 2 and the top two are selected, the loop
// collects 3 and 1 and the sort returns 1, 3. Column 0 is read because only its items carry the
// position.
QList<int> wDepreciationReport::selectedReportRows() const
{
    QList<int> positions;
    for (const QModelIndex& index : wRecordList1->selectionModel()->selectedRows(0))
        if (const QTableWidgetItem* item = wRecordList1->item(index.row(), 0))
            positions << item->data(Qt::UserRole).toInt();
    std::sort(positions.begin(), positions.end());
    return positions;
}

void wDepreciationReport::cmdSave_Click()
{
    // Checked before the file dialog, so the user is not asked for a file name when there is
    // nothing to save.
    if (!m_report || !m_report->getReportRecordset())
        return;
    const QString path = modWDOExport::browseForValidSaveFile(sfkDelimitedText, QStringLiteral("new"));
    if (!path.isEmpty())
        saveReportTo(path);
}

// The title label's text goes along, so the mail gets the date and time createReport put there.
void wDepreciationReport::cmdEmail_Click()
{
    const auto rows = m_report ? m_report->getReportRecordset() : nullptr;
    if (rows)
        modReportEmail::emailReport(rows, lblDepreciationReportTitle->text(), selectedReportRows());
}
