/*
 * Hosts a menu and one frame per report in a stacked widget, with showFrame as the switch between
 * them. The current card source, location and task are asked of the host through signals with
 * reference arguments, so a connected slot must fill them before emit returns. Initialize passes
 * the source and location to the log, chart and attendance views, while the query frame asks for
 * its own when it is shown. A record picked in the query goes through openRecord to the manage
 * frame, over a session this page keeps. The reset flags decide which frame counts as the first,
 * which steers the Back button.
 */
#include "reports/ui/wReportCenter.h"

#include "reports/modReportEmail.h"
#include "reports/ui/wAttendanceReport.h"
#include "reports/ui/wDepreciationReport.h"
#include "reports/ui/wRecordQuery.h"
#include "tracking/modRecordLookup.h"
#include "tracking/ui/wRecordManage.h"
#include "dataui/ui/wRecordSelector.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsTokenValuePairList.h"
#include "tracking/clsDepreciationRptSettings.h"
#include "tracking/clsPGKeyFields.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/session/clsWDOSession.h"
#include "platform/OptionalModule.h"
#include "platform/recordset/AdoField.h"
#include "reports/modReportPrinting.h"
#include "reports/ui/infChartView.h"
#include "reports/ui/wLogView.h"
#include "text/modL10.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "workstation/clsWorkstation.h"
#include "workstation/modTaskCodes.h"

#include <QHBoxLayout>
#include <QImage>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

QLabel* placeholder(const char* text, QWidget* parent)
{
    auto* label = new QLabel(t(text), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

// Frames are added in the order of the Frame enum, because showFrame uses the enum value directly
// as the stack index: the menu must land at 0, the logs at 1, and so on up to depreciation at 6. A
// frame inserted in between shifts all later ones.
wReportCenter::wReportCenter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wReportCenter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picFrame = new QStackedWidget(this);
    layout->addWidget(picFrame);

    // Frame 0: the menu.
    auto* menu = new QWidget(picFrame);
    auto* menuLayout = new QVBoxLayout(menu);
    menuLayout->setSpacing(12);
    menuLayout->addStretch(1);
    const auto button = [&](const char* caption, const char* name, int frame) {
        auto* b = new QPushButton(t(caption), menu);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaximumWidth(267);   // 4000 twips
        b->setMinimumHeight(40);
        menuLayout->addWidget(b, 0, Qt::AlignHCenter);
        // The frame number is captured by value, since the click comes long after this helper's
        // parameter is gone.
        connect(b, &QPushButton::clicked, this, [this, frame] { showFrame(frame); });
        return b;
    };
    cmdLogsAndReports = button("Logs and Reports", "cmdLogsAndReports", frLogs);
    cmdCharts = button("Charts", "cmdCharts", frCharts);
    cmdTimeAndAttendance = button("Time and Attendance", "cmdTimeAndAttendance", frAttendance);
    cmdRecordQuery = button("Query Records", "cmdRecordQuery", frQuery);
    cmdDepreciationReport = button("Depreciation Report", "cmdDepreciationReport", frDepreciation);
    menuLayout->addStretch(1);
    picFrame->addWidget(menu);

    // Frame 1: the event-log view.
    wLogView1 = new wLogView(this);
    auto* logs = makeReportFrame("Logs and Reports", "Select a log or report below.", wLogView1);
    // Each report frame has a label of this name, so the search starts at the logs frame. ResetUI
    // later rewrites the text for the evacuation case.
    lblLogsAndReportsInstructions = logs->findChild<QLabel*>(QStringLiteral("lblInstructions"));
    picFrame->addWidget(logs);
    QString chartsError;
    // The charts come from a module resolved at run time. When that fails, wChartView1 stays null,
    // which Initialize checks, and a notice takes the place of the view so that the later frames
    // keep their indexes.
    if (auto create = OptionalModule::resolveAs<infChartView* (*)(QWidget*)>("charts", "rallyon_charts_create", &chartsError)) {
        wChartView1 = create(this);
        m_chartWidget = wChartView1->widget();
    } else {
        modCLShare::reportError(QStringLiteral("wReportCenter.chartView"), modCLShare::kErrRuntime, chartsError);
        m_chartWidget = placeholder("Charts are not available: the charts module could not be loaded.", this);
    }
    picFrame->addWidget(makeReportFrame("Charts", "Select a chart below.", m_chartWidget));
    wAttendanceReport1 = new wAttendanceReport(this);
    picFrame->addWidget(makeReportFrame("Time and Attendance", "Select a time and attendance report below.",
                                        wAttendanceReport1));

    // Frame 4: the record query over the group's stored filters.
    wRecordQuery1 = new wRecordQuery(this);
    picFrame->addWidget(makeReportFrame("Query Records",
                                        "Select a filter below and then click on 'Run Query' to view the filtered records.",
                                        wRecordQuery1));
    // The source id sent with the signal is dropped; openRecord asks the host for the current
    // source instead.
    connect(wRecordQuery1, &wRecordQuery::eveOpenRecord, this, [this](int, const QString& id) { openRecord(id); });
    // Frame 5: the record opened from the query.
    wRecordManage1 = new wRecordManage(this);
    picFrame->addWidget(makeReportFrame("Manage Record", "The record you have selected is displayed below.", wRecordManage1));
    connect(wRecordManage1, &wRecordManage::eveGetCardSource, this, &wReportCenter::eveGetCardSource);
    connect(wRecordManage1, &wRecordManage::eveGetLocation, this, &wReportCenter::eveGetLocation);
    // Hands over the session that openRecord prepared, so m_manageSession has to be set before the
    // record control is put to work.
    connect(wRecordManage1, &wRecordManage::eveGetWDOSession, this,
            [this](std::shared_ptr<clsWDOSession>& session) { session = m_manageSession; });
    connect(wRecordManage1, &wRecordManage::eveRecordActionChanged, this, [this](int action) {
        // While a record is edited the page may not be left.
        const bool enabled = action != modRecordLookup::raEdit;
        emit eveSetBackButton(true, enabled, t("<< Back"));
        emit eveSetMainMenuButton(true, enabled, t("Main Menu"));
    });
    // Frame 6: the depreciation report, which shows its own titles.
    wDepreciationReport1 = new wDepreciationReport(picFrame);
    picFrame->addWidget(wDepreciationReport1);
    connect(wDepreciationReport1, &wDepreciationReport::eveHideMe, this, [this](int task) {
        // Task 5 is this page's own start.
        if (task == tcLogsAndReports)
            showFrame(frMenu);
        else
            emit eveHideMe(task);
    });
    connect(wDepreciationReport1, &wDepreciationReport::eveSetNextButton, this, &wReportCenter::eveSetNextButton);
    connect(wDepreciationReport1, &wDepreciationReport::eveGetBackgroundPicture, this,
            [this](int& top, int& left, bool firstScreen, QImage& picture) {
                emit eveGetBackgroundPicture(top, left, firstScreen, picture);
                // The host's offset is for this page, so the report's own position inside the page
                // is added, at 15 twips to the pixel. A report lying 10 pixels right and 40 down
                // adds 150 to left and 600 to top. The emit must come first, as it supplies the
                // values being added to.
                const QPoint at = wDepreciationReport1->mapTo(this, QPoint(0, 0));
                top += at.y() * 15;
                left += at.x() * 15;
            });
    connect(wDepreciationReport1, &wDepreciationReport::eveSetBackButton, this, &wReportCenter::eveSetBackButton);
    connect(wDepreciationReport1, &wDepreciationReport::eveSetMainMenuButton, this, &wReportCenter::eveSetMainMenuButton);
    connect(wDepreciationReport1, &wDepreciationReport::eveGetCardSource, this, &wReportCenter::eveGetCardSource);
    connect(wDepreciationReport1, &wDepreciationReport::eveGetLocation, this, &wReportCenter::eveGetLocation);
}

// Builds a title and an instruction line above the content, which takes all spare height. The
// content is moved under the new frame, which then owns it as its Qt parent. Callers still have to
// add the returned frame to picFrame, as that call settles its index.
QWidget* wReportCenter::makeReportFrame(const char* title, const char* instructions, QWidget* content)
{
    auto* frame = new QWidget(picFrame);
    auto* layout = new QVBoxLayout(frame);
    auto* lblTitle = new QLabel(t(title), frame);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    lblTitle->setFont(f);
    auto* lblInstructions = new QLabel(t(instructions), frame);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    layout->addWidget(lblTitle);
    layout->addWidget(lblInstructions);
    content->setParent(frame);
    layout->addWidget(content, 1);
    return frame;
}

// Returns null when no slot fills the argument. The value is read straight after the emit, so the
// host's connection has to be a direct one.
std::shared_ptr<clsAdminResCardSource> wReportCenter::cardSource()
{
    std::shared_ptr<clsAdminResCardSource> source;
    emit eveGetCardSource(source);
    return source;
}

std::shared_ptr<clsAdminResLocation> wReportCenter::location()
{
    std::shared_ptr<clsAdminResLocation> here;
    emit eveGetLocation(here);
    return here;
}

// While this runs, m_busy makes the Back and Next handlers return at once. A missing source or
// location is passed on as id 0 to the charts and the attendance report, but as -1 to the log
// view.
void wReportCenter::Initialize()
{
    m_busy = true;
    const auto source = cardSource();
    const auto here = location();
    if (wChartView1)
        wChartView1->initializeControl(source ? source->getID() : 0, source ? source->getName() : QString(),
                                       here ? here->getID() : 0, false);
    // The report center offers no record links in its logs.
    wLogView1->initializeUI(source ? source->getID() : -1, here ? here->getID() : -1, 0, false);
    wAttendanceReport1->initializeControl(source ? source->getID() : 0, QString(), here ? here->getID() : 0, false,
                                          source ? source->getName() : QString(),
                                          source ? modAdminDBIRes::getReportFieldCaptions(source->getID(), true).get()
                                                 : nullptr);
    // The depreciation report is offered only where the group has it set up.
    const auto depreciation = source ? source->getKeyFields().getDepreciationMappingFields() : nullptr;
    // Without a card source there are no mapping fields either, and the button is hidden.
    cmdDepreciationReport->setVisible(depreciation && depreciation->isEnabled());
    m_busy = false;
}

// The task is preset to the ordinary one, so a host that does not answer gets the full page with
// its menu. The evacuation task sets both flags at once.
void wReportCenter::ResetUI()
{
    int task = tcLogsAndReports;
    emit eveGetDataCenterTask(task);
    const bool evacuation = task == tcEvacuationReport;
    ResetUI(evacuation, evacuation);
}

// The flags are stored before showFrame is called, because showFrame and updateButtons read them.
// The log view is adjusted afterwards, since outside the evacuation case showFrame may reset that
// view first.
void wReportCenter::ResetUI(bool logsOnly, bool evacuationOnly)
{
    m_busy = true;
    m_logsOnly = logsOnly;
    m_evacuationOnly = evacuationOnly;
    if (lblLogsAndReportsInstructions) {
        QString instructions = t("Select a log or report below.");
        if (evacuationOnly) {
            // The report is named as its definition is; without a company database the task's name stands.
            const auto res = modApp::getDBIRes();
            const auto evacuation = res ? res->getEvacuationReportDefinition() : nullptr;
            instructions = evacuation ? evacuation->getName() : t("Evacuation Report");
        }
        lblLogsAndReportsInstructions->setText(instructions);
    }
    showFrame(logsOnly ? frLogs : frMenu);
    if (evacuationOnly)
        wLogView1->adjustUIForForSingleLog(true, QString(), t("No one is currently checked in."), true);
    else
        wLogView1->adjustUIForForSingleLog(false, QString(), QString(), false);
    m_busy = false;
}

// The first frame is the logs when either flag is set, and the menu otherwise.
bool wReportCenter::isFirstFrameOfTaskActive() const
{
    return m_activeFrame == ((m_logsOnly || m_evacuationOnly) ? frLogs : frMenu);
}

// The active frame is recorded first because updateButtons depends on it. The depreciation report
// is initialized last, so button states it emits while starting arrive after the general ones and
// win.
void wReportCenter::showFrame(int frame)
{
    m_activeFrame = frame;
    if (frame == frLogs && !m_evacuationOnly)
        wLogView1->ResetUI();
    if (frame == frQuery) {
        auto source = cardSource();
        const auto here = location();
        // The same source as last time only resets the query, which is also what happens on coming
        // back from the manage frame. A different source rebuilds it. With none from the host,
        // initializeUI puts a new empty source into the variable, and the next showing initializes
        // again because the host's answer is still null.
        if (source != m_queryCardSource || !source) {
            wRecordQuery1->initializeUI(source, here ? here->getID() : -1, true);
            m_queryCardSource = source;
        } else {
            wRecordQuery1->ResetUI();
        }
    }
    picFrame->setCurrentIndex(frame);
    updateButtons();
    if (frame == frDepreciation)
        wDepreciationReport1->Initialize();
}

void wReportCenter::updateButtons()
{
    emit eveSetNextButton(false, true, t("Next >>"));
    int defaultTask = 0;
    if (auto workstation = modApp::getWorkstationOptions())
        defaultTask = workstation->getWorkstationProfile().getDefaultTask();
    // Back is hidden only where the workstation has a default task and the page is at its top
    // level. With default task 5, the menu shows no Back button but the query frame does; with 0,
    // or without workstation options, Back is shown on both.
    const bool hideBack = defaultTask != 0 && (m_logsOnly || m_evacuationOnly || m_activeFrame == frMenu);
    emit eveSetBackButton(!hideBack, true, t("<< Back"));
    emit eveSetMainMenuButton(true, true, t("Main Menu"));
}

// The order of the tests matters: a logs-only page asks to be hidden before its frame is looked
// at. From the manage frame the way leads back to the query, the depreciation report first steps
// back through its own frames, and the remaining cases return to the menu.
void wReportCenter::BackButtonClicked()
{
    if (m_busy)
        return;
    if (m_activeFrame == frMenu || m_logsOnly)
        emit eveHideMe(-1);
    else if (m_activeFrame == frManage)
        showFrame(frQuery);
    else if (m_activeFrame == frDepreciation && !wDepreciationReport1->getIsFirstFrame())
        wDepreciationReport1->BackButtonClicked();
    else
        showFrame(frMenu);
}

// Each check that fails returns before showFrame, so the visible frame changes only once the
// record has been found. The record is looked up by a single pair, the group's ID field and the
// given value.
bool wReportCenter::openRecord(const QString& recordId)
{
    const auto source = cardSource();
    if (!source)
        return false;
    // The session is reused until the card source changes, though its records are fetched on each
    // opening. Holding the source itself keeps it alive, so a new source can never have the same
    // address and be taken for the old one.
    if (!m_manageSession || m_manageSessionSource != source) {
        m_manageSession = source->getWDOSession();
        m_manageSessionSource = source;
    }
    if (!m_manageSession || !m_manageSession->fetchRecords(true))
        return false;
    wRecordManage1->initializeControl();
    clsTokenValuePairList pairs;
    pairs.addTokenValuePair(source->getKeyFields().getIDField(), recordId);
    if (!wRecordManage1->findMatchingRecord(&pairs, true, true, false))
        return false;
    wRecordManage1->setCurrentStatusCaption();
    showFrame(frManage);
    return true;
}

void wReportCenter::cmdRunQuery_Click() { wRecordQuery1->showFilteredRecords(); }

// Counts as 0 while the results are not shown, whatever rows the list may still hold.
int wReportCenter::queryRowCount() const
{
    return wRecordQuery1->areResultsShown() ? wRecordQuery1->recordList()->rowCount() : 0;
}

void wReportCenter::cmdPrintQuery_Click() { wRecordQuery1->printDisplayedRecords(); }

// Only the depreciation report has further steps. It turns the Next button on through its own
// signal, as updateButtons hides it.
void wReportCenter::NextButtonClicked()
{
    if (!m_busy && m_activeFrame == frDepreciation)
        wDepreciationReport1->NextButtonClicked();
}

void wReportCenter::cmdEmailQuery_Click() { wRecordQuery1->emailDisplayedRecords(); }
