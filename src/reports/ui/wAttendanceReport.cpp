#include "reports/ui/wAttendanceReport.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/modWDOExport.h"
#include "reports/modReportPrinting.h"
#include "reports/ui/wLogDateRangeBar.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogChoiceDate.h"
#include "util/clsTokenValuePairList.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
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
    wRecordSelector1 = new QTableWidget(this);
    wRecordSelector1->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
}

wAttendanceReport::~wAttendanceReport() = default;

void wAttendanceReport::initializeControl(int cardSourceId, const QString& cardHolderId, int locationId,
                                          bool showForCardHolder, const QString& attendee,
                                          const clsTokenValuePairList* reportFieldCaptions)
{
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
    chkCalculateTotals->setVisible(!m_person);
    lblHoursCaption->setVisible(false);
    lblHours->setVisible(false);
}

QList<QWidget*> wAttendanceReport::getControls() const
{
    return {wldrbDateRange, chkCalculateTotals, cmdDisplay, cmdPrint, cmdSave, wRecordSelector1, lblMsg, lblHoursCaption, lblHours};
}

int wAttendanceReport::rowCount() const { return wRecordSelector1->rowCount(); }

void wAttendanceReport::generateReport()
{
    if (!wldrbDateRange->isInputValid()) {
        modMessages::showMsgInvalidDateRange();
        return;
    }
    const auto choice = wldrbDateRange->getLogDateChoice();
    const clsAdminLogChoiceDate& dates = *choice;
    const bool totals = !m_person && chkCalculateTotals->isChecked();
    // Only the report fields this group captions are totalled by.
    QMap<int, QString> captions;
    for (int column = 3; column <= 10; ++column)
        captions.insert(column, m_captions->getValueForToken(QString::number(column)).toString());
    const auto log = modApp::getDBILog();
    m_rows = log ? log->getRecordsetForAttendance(m_cardSourceId, m_person ? m_cardHolderId : QString(), dates, totals,
                                                  captions)
                 : nullptr;
    showRows();
}

void wAttendanceReport::showRows()
{
    m_hidden.clear();
    m_shownCaptions.clear();
    wRecordSelector1->clear();
    wRecordSelector1->setRowCount(0);
    wRecordSelector1->setColumnCount(0);
    const AdoRecordsetPtr rs = m_rows ? m_rows->getAdoRecordset() : nullptr;
    const bool any = rs && rs->recordCount() > 0;
    cmdPrint->setEnabled(any);
    cmdSave->setEnabled(any);
    lblMsg->setText(m_rows && !any ? t("There is no data to be displayed.") : QString());
    if (!rs)
        return;
    // Columns as the report shows them: keys hidden, report fields by their captions.
    QList<int> shown;
    QStringList headers;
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
        shown << c;
        headers << caption;
        m_shownCaptions.insert(name, caption);
    }
    wRecordSelector1->setColumnCount(int(headers.size()));
    wRecordSelector1->setHorizontalHeaderLabels(headers);
    double total = 0;
    int row = 0;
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
    lblHours->setText(QLocale().toString(total, 'f', 2));
}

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
    modReportPrinting::printReport(rs, reportColumns().get(), m_locationId, m_cardSourceId,
                                   modProductCaption::captionAttendanceReportTitle(m_attendee), QString());
}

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
