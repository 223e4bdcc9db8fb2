/*
 * Shows one log at a time as a paged grid and prints, saves or e-mails it. m_current is the chosen
 * definition; m_run is the one a generation queries, which may be a copy carrying the user's
 * overrides. generateLog settles m_run, showLog starts at the first page, loadPage runs the query,
 * and fillGrid and updateResultArea put the result on screen. m_busy marks changes made by code,
 * so that the handlers for user actions pass over them. Column moves and resizes by the user are
 * written back to the stored definition after a short delay.
 */
#include "reports/ui/wLogView.h"

#include "base/modApp.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/modWDOExport.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoField.h"
#include "reports/modReportEmail.h"
#include "reports/modReportPrinting.h"
#include "reports/ui/clsLogGridModel.h"
#include "reports/ui/modLogGrid.h"
#include "reports/ui/wAdminLogDefinitionList.h"
#include "reports/ui/wLogDateRange.h"
#include "reports/ui/wLogCardholderGroups.h"
#include "reports/ui/wLogLocations.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsAdminLogChoiceCardSource.h"
#include "text/modMessages.h"
#include "tracking/clsAdminLogChoiceLocation.h"
#include "base/modCLShare.h"
#include "admin/modAdminAccRoles.h"
#include "company/QuendelServerTransaction.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDORecordView.h"
#include "text/modL10.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/clsPGKeyFields.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminQueriesLog.h"
#include "util/clsArrayList.h"
#include "workstation/clsWorkstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
constexpr int kGap = 4;   // 60 twips

// Holds the view's busy flag for one handler.
struct BusyLock
{
    explicit BusyLock(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    // Puts back the earlier value rather than false, so the end of an inner lock does not release
    // an outer one.
    ~BusyLock() { m_flag = m_was; }
    bool& m_flag;
    bool m_was;
};

// The fetched columns as the event log heads them: its own captions, the report fields named
// after the group when the log covers exactly one, the group column hidden and the cardholder ID
// shown only where the log chose it.
std::shared_ptr<clsWDOColumnAttributesList> eventLogColumns(const AdoRecordsetPtr& rs, clsAdminLogDefinition* run,
                                                            int currentGroupId)
{
    auto columns = modReportPrinting::columnAttributesOf(rs);
    if (!run)
        return columns;
    // The columns go through a temporary view because customizeRecordViewForEventLog works on a
    // view, not on a bare list.
    clsWDORecordView view;
    view.getColumnAttributesList()->assignObject(columns.get());
    const auto& groups = run->getCardSourceChoice();
    // -1 means no single group. A chosen list holding just "7" gives 7; a list of two leaves -1,
    // so the group > 0 argument below is false and no group's field names are asked for.
    int group = -1;
    if (groups.getCardSourceOption() == clsAdminLogChoiceCardSource::csoCurrentGroup)
        group = currentGroupId;
    else if (groups.getCardSourceOption() == clsAdminLogChoiceCardSource::csoChosenList
             && groups.getNumberOfSelectedCardSources() == 1)
        group = groups.getCardSourceList().first().toInt();
    modAdminDBILog::customizeRecordViewForEventLog(&view, false, 0, run->getDisplayColumnChoice().isColumnSelected(9),
                                                   group > 0, group);
    // The list is held by a shared pointer, so it outlives the local view.
    return view.getColumnAttributesList();
}

// The wait pointer for one query.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

wLogView::wLogView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wLogView"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    fraLogOptions = new QWidget(this);
    fraLogOptions->setObjectName(QStringLiteral("fraLogOptions"));
    auto* options = new QVBoxLayout(fraLogOptions);
    options->setContentsMargins(0, 0, 0, 0);
    wAdminLogDefinitionList1 = new wAdminLogDefinitionList(fraLogOptions);
    wAdminLogDefinitionList1->setObjectName(QStringLiteral("wAdminLogDefinitionList1"));
    options->addWidget(wAdminLogDefinitionList1, 1);
    // 2925 / 15 = 195 pixels.
    fraLogOptions->setMinimumWidth(195);   // 2925 twips
    fraLogOptions->setMaximumWidth(260);
    layout->addWidget(fraLogOptions);

    auto* right = new QVBoxLayout;
    // The top bar: the command buttons from the left, the "Last Updated" stamp against the right
    // edge where it fits (placed by hand, so that it never widens the view).
    fraTopBar = new QWidget(this);
    fraTopBar->setObjectName(QStringLiteral("fraTopBar"));
    auto* bar = new QHBoxLayout(fraTopBar);
    bar->setContentsMargins(0, 0, 0, 0);
    fraCommandButtons = new QWidget(fraTopBar);
    fraCommandButtons->setObjectName(QStringLiteral("fraCommandButtons"));
    auto* buttons = new QHBoxLayout(fraCommandButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(kGap);
    cmdDisplay = new QPushButton(t("&Generate Log >>"), fraCommandButtons);
    cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));
    cmdPrint = new QPushButton(t("&Print"), fraCommandButtons);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdSave = new QPushButton(t("&Save"), fraCommandButtons);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdEmail = new QPushButton(t("&E-mail"), fraCommandButtons);
    cmdEmail->setObjectName(QStringLiteral("cmdEmail"));
    chkEvacReportShowPastDay = new QCheckBox(t("Limit to activity within the last 24 hours"), fraCommandButtons);
    chkEvacReportShowPastDay->setObjectName(QStringLiteral("chkEvacReportShowPastDay"));
    chkEvacReportShowPastDay->hide();
    buttons->addWidget(cmdDisplay);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdEmail);
    buttons->addWidget(chkEvacReportShowPastDay);
    bar->addWidget(fraCommandButtons);
    bar->addStretch(1);
    lblLastUpdated = new QLabel(fraTopBar);
    lblLastUpdated->setObjectName(QStringLiteral("lblLastUpdated"));
    lblLastUpdated->hide();
    fraTopBar->installEventFilter(this);
    fraCommandButtons->installEventFilter(this);
    right->addWidget(fraTopBar);
    wLogDateRange1 = new wLogDateRange(this);
    wLogDateRange1->setObjectName(QStringLiteral("wLogDateRange1"));
    wLogDateRange1->setAllowOverrideVisibility(false);
    wLogDateRange1->hide();
    right->addWidget(wLogDateRange1, 0, Qt::AlignLeft);
    // The group and location pickers show for criteria the definition lets the user override.
    wLogCardholderGroups1 = new wLogCardholderGroups(this);
    wLogCardholderGroups1->setObjectName(QStringLiteral("wLogCardholderGroups1"));
    wLogCardholderGroups1->setAllowOverrideVisibility(false);
    wLogCardholderGroups1->hide();
    wLogLocations1 = new wLogLocations(this);
    wLogLocations1->setObjectName(QStringLiteral("wLogLocations1"));
    wLogLocations1->setAllowOverrideVisibility(false);
    wLogLocations1->hide();
    auto* pickers = new QHBoxLayout;
    pickers->addWidget(wLogCardholderGroups1);
    pickers->addWidget(wLogLocations1);
    pickers->addStretch(1);
    right->addLayout(pickers);

    stkResult = new QStackedWidget(this);
    lblMsg = new QLabel(stkResult);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    wrsLog = new QTableView(stkResult);
    wrsLog->setObjectName(QStringLiteral("wrsLog"));
    // A child of the table, which therefore deletes it.
    m_gridModel = new clsLogGridModel(wrsLog);
    wrsLog->setModel(m_gridModel);
    wrsLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wrsLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    wrsLog->horizontalHeader()->setSectionsMovable(true);
    // The grid with its find box and page navigator under it.
    auto* fraGrid = new QWidget(stkResult);
    fraGrid->setObjectName(QStringLiteral("fraGrid"));
    auto* gridLayout = new QVBoxLayout(fraGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // The table must be a direct child of the page added to the stack: updateResultArea and
    // displayedRowCount find that page through wrsLog->parentWidget().
    wrsLog->setParent(fraGrid);
    gridLayout->addWidget(wrsLog, 1);
    auto* navigator = new QHBoxLayout;
    txtFind = new QLineEdit(fraGrid);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    cmdFind = new QPushButton(t("&Find"), fraGrid);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFirstPage = new QPushButton(QStringLiteral("|<"), fraGrid);
    cmdFirstPage->setObjectName(QStringLiteral("cmdFirstPage"));
    cmdPreviousPage = new QPushButton(QStringLiteral("<"), fraGrid);
    cmdPreviousPage->setObjectName(QStringLiteral("cmdPreviousPage"));
    cmdNextPage = new QPushButton(QStringLiteral(">"), fraGrid);
    cmdNextPage->setObjectName(QStringLiteral("cmdNextPage"));
    lblPage = new QLabel(fraGrid);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    navigator->addWidget(txtFind);
    navigator->addWidget(cmdFind);
    navigator->addStretch(1);
    navigator->addWidget(lblPage);
    navigator->addWidget(cmdFirstPage);
    navigator->addWidget(cmdPreviousPage);
    navigator->addWidget(cmdNextPage);
    gridLayout->addLayout(navigator);
    stkResult->addWidget(lblMsg);
    stkResult->addWidget(fraGrid);
    right->addWidget(stkResult, 1);
    layout->addLayout(right, 1);

    m_noRowsMessage = t("There are no log entries present for the selected log.");
    // Touches the grid model, the stack, the message label and three buttons, so it can run only
    // once all of them exist.
    updateResultArea(false);

    connect(wAdminLogDefinitionList1, &wAdminLogDefinitionList::selectLog, this, &wLogView::onSelectLog);
    connect(wAdminLogDefinitionList1, &wAdminLogDefinitionList::modifiedLog, this,
            [this](const std::shared_ptr<clsAdminLogDefinition>& definition) {
                // An edited definition shows afresh: its rows may differ now.
                if (!m_busy && definition) {
                    // Calls setCurrentDefinition directly, since onSelectLog would see the same ID
                    // and keep the old rows on screen.
                    setCurrentDefinition(definition);
                    emit eveRefreshLogMenu();
                }
            });
    connect(wAdminLogDefinitionList1, &wAdminLogDefinitionList::eveRefreshMenu, this, &wLogView::eveRefreshLogMenu);
    // The editor names report fields after the workstation's selected group.
    connect(wAdminLogDefinitionList1, &wAdminLogDefinitionList::eveGetKeyFields, this,
            [](std::shared_ptr<clsPGKeyFields>& keyFields) {
                // The pointer comes by reference, so an object made here reaches the emitter. With
                // no selected group the fields stay as they came or as newly made.
                if (!keyFields)
                    keyFields = std::make_shared<clsPGKeyFields>();
                const auto sources = modApp::getCardSources();
                if (const auto selected = sources ? sources->getSelectedCardSource() : nullptr)
                    keyFields->assignObject(&selected->getKeyFields());
            });
    // These two signals also fire while fillGrid arranges the columns; scheduleLayoutSave tells
    // that apart by m_busy.
    connect(wrsLog->horizontalHeader(), &QHeaderView::sectionResized, this, &wLogView::scheduleLayoutSave);
    connect(wrsLog->horizontalHeader(), &QHeaderView::sectionMoved, this, &wLogView::scheduleLayoutSave);
    connect(wrsLog, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { openRecordAt(index.row()); });
    wrsLog->installEventFilter(this);
    connect(cmdFind, &QPushButton::clicked, this, &wLogView::findNext);
    connect(txtFind, &QLineEdit::returnPressed, this, &wLogView::findNext);
    connect(cmdFirstPage, &QPushButton::clicked, this, &wLogView::showFirstPage);
    connect(cmdPreviousPage, &QPushButton::clicked, this, &wLogView::showPreviousPage);
    connect(cmdNextPage, &QPushButton::clicked, this, &wLogView::showNextPage);
    connect(cmdDisplay, &QPushButton::clicked, this, &wLogView::generateLog);
    connect(cmdPrint, &QPushButton::clicked, this, &wLogView::printDisplayedLog);
    connect(cmdSave, &QPushButton::clicked, this, &wLogView::exportDisplayedLog);
    connect(cmdEmail, &QPushButton::clicked, this, &wLogView::emailDisplayedLog);
    connect(chkEvacReportShowPastDay, &QCheckBox::toggled, this, [this](bool on) {
        // toggled comes from setChecked as well, so initializeUI holds m_busy while it restores
        // the tick. Otherwise restoring it in evacuation mode would start a report.
        if (m_busy || !m_evacuation)
            return;
        if (auto workstation = modApp::getWorkstationOptions())
            workstation->getWorkstationProfile().getTaskLogsAndReports().setEnableOptionEvacLast24Hours(on);
        generateLog();
    });
}

void wLogView::initializeUI(int currentGroupId, int currentLocationId, int logType, bool recordLinksAllowed)
{
    // The displayed log is dropped only when one of the four values changes, so a repeated call
    // with the same ones keeps it. The definitions are reloaded either way.
    if (currentGroupId != m_groupId || currentLocationId != m_locationId || logType != m_logType
        || recordLinksAllowed != m_recordLinks) {
        m_groupId = currentGroupId;
        m_locationId = currentLocationId;
        m_logType = logType;
        m_recordLinks = recordLinksAllowed;
        clearLastUpdated();
        updateResultArea(false);
    }
    chkEvacReportShowPastDay->hide();
    loadDefinitions();
    // Taken only after loadDefinitions: onSelectLog ignores selections while the flag is set, so a
    // lock from the top would lose one the list signals as it loads.
    BusyLock lock(m_busy);
    if (auto workstation = modApp::getWorkstationOptions())
        chkEvacReportShowPastDay->setChecked(
            workstation->getWorkstationProfile().getTaskLogsAndReports().getEnableOptionEvacLast24Hours());
}

void wLogView::ResetUI()
{
    // The evacuation report takes its definition from the database interface, not from the list,
    // so there is nothing to reload for it.
    if (!m_evacuation)
        loadDefinitions();
}

void wLogView::updateData(int currentGroupId, int currentLocationId)
{
    clearLastUpdated();
    updateResultArea(false);
    // Must be set before refreshParameterFrames, which fills the group and location pickers from
    // these two members.
    m_groupId = currentGroupId;
    m_locationId = currentLocationId;
    wAdminLogDefinitionList1->updateData(currentGroupId, currentLocationId);
    refreshParameterFrames();
}

// The definitions of the current group and the shared ones, in the order the database gives;
// the previously selected position is kept.
void wLogView::loadDefinitions()
{
    // Leaving here does not set m_listInitialized, so the first call that finds both interfaces
    // still does the full set-up.
    if (!modApp::getDBILog() || !modApp::getDBIRes())
        return;
    WaitCursor wait;
    // The list is set up once; later calls pass it the current ids and then have it reset itself.
    if (!m_listInitialized) {
        m_listInitialized = true;
        wAdminLogDefinitionList1->initializeUI(m_groupId, m_locationId, 1, m_logType, true);
    } else {
        wAdminLogDefinitionList1->updateData(m_groupId, m_locationId);
        wAdminLogDefinitionList1->ResetUI();
    }
}

void wLogView::onSelectLog(const std::shared_ptr<clsAdminLogDefinition>& definition)
{
    if (m_busy || !definition)
        return;
    // Keeps a selection signalled during the change from entering this handler again.
    BusyLock lock(m_busy);
    // Re-selecting the current definition keeps the displayed log.
    if (m_current && m_current->getID() == definition->getID()) {
        // IDs of zero or below do not tell two definitions apart reliably, so the object just
        // handed over replaces the held one, while the rows on screen stay.
        if (definition->getID() <= 0)
            m_current = definition;
        return;
    }
    setCurrentDefinition(definition);
    emit eveRefreshLogMenu();
}

void wLogView::setCurrentDefinition(std::shared_ptr<clsAdminLogDefinition> definition)
{
    clearLastUpdated();
    updateResultArea(false);
    m_current = std::move(definition);
    // The run belongs to the former definition. Until generateLog sets a new one, loadPage and
    // allRows fall back to m_current.
    m_run.reset();
    refreshParameterFrames();
}

// Each picker shows, filled from the current definition, only where it lets the user override it.
void wLogView::refreshParameterFrames()
{
    // The visibility set here decides more than looks: generateLog checks and reads a picker only
    // when it is not hidden.
    const bool overridable = m_current && !m_singleLog && m_current->getDateChoice().getAllowOverride();
    if (overridable)
        wLogDateRange1->WriteValuesToUi(&m_current->getDateChoice());
    wLogDateRange1->setVisible(overridable);
    const bool groups = m_current && !m_singleLog && m_current->getCardSourceChoice().getAllowOverride();
    if (groups)
        wLogCardholderGroups1->WriteValuesToUi(&m_current->getCardSourceChoice(), QString::number(m_groupId), true, true);
    wLogCardholderGroups1->setVisible(groups);
    const bool locations = m_current && !m_singleLog && m_current->getLocationChoice().getAllowOverride();
    if (locations) {
        // Filled from a copy: a restricted fill changes the criterion it is given.
        clsAdminLogChoiceLocation shown;
        shown.assignObject(m_current->getLocationChoice());
        const auto user = modApp::getCurrentUser();
        // No signed-in user counts as a user without the right, so the picker is then restricted
        // to the current location.
        wLogLocations1->WriteValuesToUi(&shown, m_locationId, user && user->getRoles().getAllowViewAllLogs());
    }
    wLogLocations1->setVisible(locations);
}

bool wLogView::eventFilter(QObject* watched, QEvent* event)
{
    // The bar resized, or the buttons changed (one shown or hidden, a caption translated).
    if ((watched == fraTopBar && event->type() == QEvent::Resize)
        || (watched == fraCommandButtons && event->type() == QEvent::LayoutRequest))
        placeLastUpdated();
    if (watched == wrsLog && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        emit focusChanged(event->type() == QEvent::FocusIn);
    // The filter only listens; the base class returns false, so the event still reaches its
    // widget.
    return QWidget::eventFilter(watched, event);
}

bool wLogView::getIsSelectedLogBuiltIn() const { return wAdminLogDefinitionList1->getIsSelectedLogBuiltIn(); }

void wLogView::adjustUIForForSingleLog(bool singleLog, const QString& logName, const QString& noRowsMessage, bool evacuation)
{
    // Set before anything else, because generateLog branches on m_evacuation and
    // refreshParameterFrames hides the pickers by m_singleLog.
    m_singleLog = singleLog;
    m_evacuation = evacuation;
    chkEvacReportShowPastDay->setVisible(singleLog && evacuation);
    fraLogOptions->setVisible(!singleLog);
    cmdDisplay->setVisible(!singleLog);
    // A blank or all-space text falls back to the general message.
    m_noRowsMessage = singleLog && !noRowsMessage.trimmed().isEmpty()
                          ? noRowsMessage
                          : t("There are no log entries present for the selected log.");
    if (singleLog && evacuation) {
        generateLog();
    } else if (singleLog) {
        // generateLog works on m_current, so the selection has to have reached onSelectLog by the
        // time it is called.
        if (wAdminLogDefinitionList1->selectLogDefinitionByName(logName)) {
            generateLog();
            return;
        }
        updateResultArea(false);
        // Written after updateResultArea(false), which empties this label.
        lblMsg->setText(modL10::translate(QStringLiteral("The log \"<ST>\" could not be found.")).replace(QStringLiteral("<ST>"), logName));
    } else {
        const auto selected = wAdminLogDefinitionList1->getSelectedDefinition();
        // On return to the list view its selection becomes current again. The IDs are compared so
        // that an unchanged selection keeps its displayed log.
        if (selected && (!m_current || m_current->getID() != selected->getID()))
            setCurrentDefinition(selected);
    }
}

void wLogView::generateLog()
{
    if (m_evacuation) {
        const auto dbiRes = modApp::getDBIRes();
        auto stored = dbiRes ? dbiRes->getEvacuationReportDefinition() : nullptr;
        if (!stored)
            return;
        // A working copy: the 24-hour window is this run's, never the stored row's.
        auto definition = std::make_shared<clsAdminLogDefinition>();
        definition->assignObject(*stored);
        // The ID is set separately after assignObject, here and for the override copy below, so
        // that each copy goes by the ID of its original.
        definition->setID(stored->getID());
        auto& dates = definition->getDateChoice();
        if (chkEvacReportShowPastDay->isChecked()) {
            // One clock reading serves both ends, so the window is exactly 86400 seconds: a run at
            // 14:00 covers the time since 14:00 the day before.
            const QDateTime now = Clock::currentDateTime();
            dates.setDateOption(clsAdminLogChoiceDate::doCustom);
            dates.setStartDate(now.addSecs(-24 * 3600));
            dates.setEndDate(now);
        } else {
            dates.setDateOption(clsAdminLogChoiceDate::doAllTime);
        }
        // The copy becomes the current definition as well, since showLog needs m_current and the
        // e-mail title and the stored column layout are read from it.
        m_current = definition;
        // isHidden tells whether a picker itself was hidden, so the test holds even while the
        // whole view is off screen; isVisible would not.
        m_run = definition;
    } else if (m_current && (!wLogDateRange1->isHidden() || !wLogCardholderGroups1->isHidden() || !wLogLocations1->isHidden())) {
        // All three checks come before m_run is replaced, so a refused run leaves the displayed
        // log and its paging as they were.
        if (!wLogCardholderGroups1->isHidden() && !wLogCardholderGroups1->isAnyCardholderGroupSelected()) {
            modMessages::showMsgCardholderGroupNeeded();
            return;
        }
        if (!wLogLocations1->isHidden() && !wLogLocations1->isAnyLocationSelected()) {
            modMessages::showMsgLocationNeeded();
            return;
        }
        if (!wLogDateRange1->isHidden() && !wLogDateRange1->isInputValid()) {
            modCLShare::showMessage(t("The selected date range is invalid.") + QLatin1Char('\n')
                                        + t("The From date needs to be earlier than the To date."),
                                    modCLShare::vbOKOnly | modCLShare::vbExclamation, QString(), false);
            return;
        }
        // The override goes into a copy: the stored definition never takes it.
        auto run = std::make_shared<clsAdminLogDefinition>();
        run->assignObject(*m_current);
        run->setID(m_current->getID());
        if (!wLogDateRange1->isHidden())
            wLogDateRange1->ReadValuesFromUi(&run->getDateChoice());
        if (!wLogCardholderGroups1->isHidden())
            wLogCardholderGroups1->ReadValuesFromUi(&run->getCardSourceChoice());
        if (!wLogLocations1->isHidden())
            wLogLocations1->ReadValuesFromUi(&run->getLocationChoice());
        m_run = run;
    } else {
        // Nothing can be overridden, so the run is the current definition itself and no copy is
        // needed.
        m_run = m_current;
    }
    // Passes on the cardholder of the last showLog, so generating again stays with the same
    // person.
    showLog(m_cardHolderId);
}

void wLogView::showLog(const QString& cardHolderId)
{
    // Cleared before the checks, so an early return leaves an empty area and not the rows of an
    // earlier run.
    updateResultArea(false);
    const auto dbiLog = modApp::getDBILog();
    if (!dbiLog || !m_current || !dbiLog->isLinked())
        return;
    m_cardHolderId = cardHolderId;
    // The cached full result belongs to the former run; if kept, allRows would print or save the
    // wrong log.
    m_allRows.reset();
    loadPage(0);
    lblLastUpdated->setText(t("Last Updated") + QStringLiteral(": ")
                            + QLocale().toString(Clock::currentDateTime(), QLocale::ShortFormat));
    // The label is in no layout, so a new text does not move it by itself.
    placeLastUpdated();
}

// Runs the generation's query for one page: the rows from firstRow on, and one more to tell
// whether a further page exists.
bool wLogView::loadPage(int firstRow)
{
    const auto dbiLog = modApp::getDBILog();
    // m_run is null when showLog is called before any generation for this definition.
    auto* run = m_run ? m_run.get() : m_current.get();
    if (!dbiLog || !run)
        return false;
    AdminStatement statement =
        modAdminQueriesLog::getAdmLogQueryEventLogCommandString(run, m_locationId, m_groupId, m_cardHolderId, m_logType);
    // The placeholders are bound by position, so the two values must be appended last and in this
    // order: limit, then offset.
    statement.text += QStringLiteral(" LIMIT ? OFFSET ?");
    statement.values << kPageSize + 1 << qMax(0, firstRow);
    {
        // The inner scope gives the normal pointer back before the grid is filled.
        WaitCursor wait;
        m_rows = dbiLog->runQuery(statement);
    }
    // A failed query falls back to row 0 with no further page, which turns all three page buttons
    // off in fillGrid.
    m_firstRow = m_rows ? qMax(0, firstRow) : 0;
    // More than kPageSize rows means the extra one arrived. fillGrid passes kPageSize to the model
    // along with the rows, so the extra one is not meant for display.
    m_morePages = m_rows && m_rows->getRecordCount() > kPageSize;
    m_columns = m_rows && m_rows->getAdoRecordset() ? eventLogColumns(m_rows->getAdoRecordset(), run, m_groupId) : nullptr;
    // fillGrid reads m_rows, m_columns, m_firstRow and m_morePages, so all four have to be set by
    // now.
    fillGrid();
    updateResultArea(true);
    // An empty result still counts as success; false means the query gave no recordset at all.
    return m_rows != nullptr;
}

void wLogView::showNextPage()
{
    if (m_morePages)
        loadPage(m_firstRow + kPageSize);
}

void wLogView::showPreviousPage()
{
    if (m_firstRow > 0)
        loadPage(qMax(0, m_firstRow - kPageSize));
}

void wLogView::showFirstPage()
{
    if (m_firstRow > 0)
        loadPage(0);
}

bool wLogView::findNext()
{
    const QString text = txtFind->text();
    if (text.isEmpty() || displayedRowCount() <= 0)
        return false;
    const int startPage = m_firstRow;
    // With no current cell this is -1 and the search begins at row 0; with row 4 current it begins
    // at row 5, so repeated calls walk on from hit to hit.
    const int startRow = wrsLog->currentIndex().isValid() ? wrsLog->currentIndex().row() : -1;
    int from = startRow + 1;
    for (;;) {
        for (int r = from; r < m_gridModel->rowCount(); ++r)
            for (int c = 0; c < m_gridModel->columnCount(); ++c)
                if (!wrsLog->isColumnHidden(c) && m_gridModel->text(r, c).contains(text, Qt::CaseInsensitive)) {
                    wrsLog->setCurrentIndex(m_gridModel->index(r, c));
                    wrsLog->selectRow(r);
                    return true;
                }
        if (!m_morePages)
            break;
        // This swaps the rows in the model, so the search starts again from row 0. A failed load
        // clears m_morePages and thereby ends the loop.
        loadPage(m_firstRow + kPageSize);
        from = 0;
    }
    // Nothing further: the page and the row the search began on come back.
    if (m_firstRow != startPage)
        loadPage(startPage);
    // The row number counts within a page, so it is right only after the starting page has been
    // loaded again.
    if (startRow >= 0)
        wrsLog->selectRow(startRow);
    return false;
}

void wLogView::openRecordAt(int row)
{
    // Rows count within the shown page, which is also what the recordset in m_rows holds.
    if (!m_recordLinks || !m_rows || row < 0 || row >= displayedRowCount())
        return;
    const AdoRecordsetPtr rs = m_rows->getAdoRecordset();
    // Recordset positions count from 1, so grid row 0 is position 1.
    if (!rs || !rs->setAbsolutePosition(row + 1))
        return;
    const int group = rs->value(modAdminDBILog::getEventLogColumnResultName(7)).toInt();
    const QString holder = rs->value(modAdminDBILog::getEventLogColumnResultName(9)).toString();
    // The grid and allRows use this same recordset, so its cursor goes back to the start, after
    // both values have been read.
    rs->moveFirst();
    emit viewRecord(group, holder);
}

std::shared_ptr<clsWDORecordset> wLogView::allRows()
{
    if (displayedRowCount() <= 0)
        return nullptr;
    // The first page with none after it is already the whole log, which saves a second query.
    if (m_firstRow == 0 && !m_morePages)
        return m_rows;
    // Fetched without the page limit and kept until showLog drops it, so printing and then saving
    // costs one query. A null result is not remembered, and the next call tries again.
    if (!m_allRows) {
        const auto dbiLog = modApp::getDBILog();
        auto* run = m_run ? m_run.get() : m_current.get();
        WaitCursor wait;
        m_allRows = dbiLog && run ? dbiLog->getRecordsetForEventLog(run, m_locationId, m_groupId, m_cardHolderId, m_logType)
                                  : nullptr;
    }
    return m_allRows;
}

// A drag resizes or moves a column many times: the layout is written once it rests.
void wLogView::scheduleLayoutSave()
{
    if (m_busy || m_layoutPending)
        return;
    // One timer covers a burst. It starts with the first change and is not restarted: changes at
    // 0, 100 and 250 ms lead to one save at about 300 ms, and a later change starts a new timer.
    m_layoutPending = true;
    QTimer::singleShot(300, this, [this] {
        // A direct call of saveColumnLayout clears the flag, so the timer then has nothing left to
        // do.
        if (m_layoutPending)
            saveColumnLayout();
    });
}

void wLogView::fillGrid()
{
    // Hiding, moving and sizing columns below emits the header's signals; the flag stops them from
    // being saved as if the user had made them.
    BusyLock lock(m_busy);
    const AdoRecordsetPtr rs = m_rows ? m_rows->getAdoRecordset() : nullptr;
    m_gridModel->setRows(rs, kPageSize);
    const QStringList& headers = m_gridModel->columnNames();
    // The header reads as the printed, saved and e-mailed log; a column those leave out is hidden.
    QHash<QString, QString> captions;
    // Attribute lists count from 1, unlike the grid's columns.
    for (int i = 1; m_columns && i <= m_columns->getNumberOfItems(); ++i)
        if (const auto attributes = m_columns->getColumnAttriubtesAtIndex(i))
            captions.insert(attributes->getColumnName(), attributes->getDisplayCaption());
    m_gridModel->setCaptions(captions);
    for (int c = 0; c < headers.size(); ++c) {
        const auto attributes = m_columns ? m_columns->getColumnAttributes(headers.at(c)) : nullptr;
        // A column without attributes stays visible.
        wrsLog->setColumnHidden(c, attributes && !attributes->getIsVisible());
    }
    auto* header = wrsLog->horizontalHeader();
    // Undoes the order of the previous fill. At step v the places before v are already right, so
    // each move brings column v forward without disturbing them. The stored order below then
    // starts from a known state.
    for (int v = 0; v < header->count(); ++v)
        if (header->logicalIndex(v) != v)
            header->moveSection(header->visualIndex(v), v);
    const int pageEnd = m_firstRow + m_gridModel->rowCount();
    // With m_firstRow at 100 and 100 rows in the grid this reads "101 - 200".
    lblPage->setText(m_gridModel->rowCount() > 0 ? QStringLiteral("%1 - %2").arg(m_firstRow + 1).arg(pageEnd) : QString());
    cmdFirstPage->setEnabled(m_firstRow > 0);
    cmdPreviousPage->setEnabled(m_firstRow > 0);
    cmdNextPage->setEnabled(m_morePages);
    // Placed after the page buttons, so that they are switched off for a failed query too.
    if (!rs)
        return;
    // The stored order first: a column the user dragged keeps its place.
    const auto stored = m_current ? m_current->getWDORecordView().getColumnAttributesList() : nullptr;
    // Counts only the stored columns the grid really has. With A, B, C in the grid and C, X, A
    // stored, C goes to place 0, X is skipped and A goes to place 1, which gives C, A, B.
    int place = 0;
    for (int i = 1; stored && i <= stored->getNumberOfItems(); ++i) {
        const auto attributes = stored->getColumnAttriubtesAtIndex(i);
        const int logical = attributes ? int(headers.indexOf(attributes->getColumnName())) : -1;
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), place++);
    }
    // Stored widths (twips) are kept; without any the columns fit their contents.
    if (!stored || !stored->areColWidthsDefined()) {
        modLogGrid::fitColumnsToContents(wrsLog, *m_gridModel);
        return;
    }
    for (int c = 0; c < headers.size(); ++c) {
        const auto attributes = stored->getColumnAttributes(headers.at(c));
        // A negative width stands for none stored, and that column alone is fitted. Otherwise 1500
        // twips become 100 pixels.
        if (attributes && attributes->getFlexGridColumnWidth() >= 0)
            wrsLog->setColumnWidth(c, attributes->getFlexGridColumnWidth() / 15);
        else
            modLogGrid::fitColumnToContents(wrsLog, *m_gridModel, c);
    }
}

bool wLogView::saveColumnLayout()
{
    // Cleared before any check, so a refused save does not block later ones.
    m_layoutPending = false;
    // Built-in logs, the evacuation report and users who may not define logs keep the stored row.
    if (m_evacuation || !m_current || m_current->getID() <= 0 || m_current->getIsBuiltIn() || displayedRowCount() <= 0
        || !modAdminAccRoles::canDefineLogDefinitions())
        return false;
    const auto dbiRes = modApp::getDBIRes();
    // Read afresh from the database, because m_current may differ from the stored row and only its
    // column list is to be changed.
    const auto stored = dbiRes ? dbiRes->getReportDefinition(m_current->getID()) : nullptr;
    if (!stored)
        return false;
    QuendelServerTransaction transaction;
    bool missing = false;
    if (!transaction.BeginTransaction(stored.get(), false, missing))
        return false;
    // Only the widths and the order change: the row as stored, never the run's overrides.
    auto list = stored->getWDORecordView().getColumnAttributesList();
    if (list) {
        clsWDOColumnAttributesList ordered;
        const auto* header = wrsLog->horizontalHeader();
        // Walks the places on screen from left to right, so the new list takes its order from the
        // header.
        for (int v = 0; v < header->count(); ++v) {
            const int c = header->logicalIndex(v);
            const QString name = m_gridModel->columnName(c);
            if (name.isEmpty())
                continue;
            clsWDOColumnAttributes attributes;
            // Starts from the stored attributes, so the caption and the other settings of the
            // column survive; only a column the stored list lacks is made new.
            if (const auto kept = list->getColumnAttributes(name))
                attributes.assignObject(kept.get());
            else {
                attributes.setColumnInfo(name, 0, false);
                attributes.setCaption(name);
            }
            // A hidden column has no width on screen: it keeps the stored one.
            if (!wrsLog->isColumnHidden(c))
                attributes.setFlexGridColumnWidth(wrsLog->columnWidth(c) * 15);
            ordered.add(&attributes);
        }
        // Columns the grid does not show keep their place after the shown ones.
        for (int i = 1; i <= list->getNumberOfItems(); ++i) {
            const auto kept = list->getColumnAttriubtesAtIndex(i);
            if (kept && !ordered.getColumnAttributes(kept->getColumnName()))
                ordered.add(kept.get());
        }
        list->assignObject(&ordered);
    }
    const bool written = transaction.UpdateOnServer(missing);
    // Runs whether or not the update succeeded, so the transaction does not stay open.
    transaction.EndTransaction();
    // fillGrid takes order and widths from m_current on each page, so without this the next page
    // would return to the old layout. After a failed write the old view stays.
    if (written)
        m_current->setWDORecordView(&stored->getWDORecordView());
    return written;
}

// The columns as the grid shows them: in the order the user dragged them into, then any the grid
// does not hold, so print, save and e-mail read as the screen does.
std::shared_ptr<clsWDOColumnAttributesList> wLogView::displayedColumns() const
{
    if (!m_columns)
        return nullptr;
    auto ordered = std::make_shared<clsWDOColumnAttributesList>();
    const auto* header = wrsLog->horizontalHeader();
    for (int v = 0; v < header->count(); ++v)
        if (const auto attributes = m_columns->getColumnAttributes(m_gridModel->columnName(header->logicalIndex(v))))
            if (!ordered->getColumnAttributes(attributes->getColumnName()))
                ordered->add(attributes.get());
    for (int i = 1; i <= m_columns->getNumberOfItems(); ++i) {
        const auto attributes = m_columns->getColumnAttriubtesAtIndex(i);
        if (attributes && !ordered->getColumnAttributes(attributes->getColumnName()))
            ordered->add(attributes.get());
    }
    return ordered;
}

void wLogView::clearLastUpdated()
{
    lblLastUpdated->clear();
    lblLastUpdated->hide();
}

// Right-aligned in the top bar; hidden when the buttons, the gap and the stamp would not fit.
void wLogView::placeLastUpdated()
{
    const QSize size = lblLastUpdated->sizeHint();
    const int width = fraTopBar->width();
    // With buttons 400 wide and a stamp of 150, 400 + 4 + 150 = 554 pixels are needed; a bar of
    // 553 hides the stamp.
    const bool fits = !lblLastUpdated->text().isEmpty()
                      && fraCommandButtons->sizeHint().width() + kGap + size.width() <= width;
    lblLastUpdated->setGeometry(width - size.width(), (fraTopBar->height() - size.height()) / 2, size.width(),
                                size.height());
    lblLastUpdated->setVisible(fits);
}

// Asks relative to the bar, so the answer does not depend on the view itself being on screen.
bool wLogView::isLastUpdatedShown() const { return lblLastUpdated->isVisibleTo(fraTopBar); }

// Counts rows only while the grid page is in front; with the message showing it is 0, which is
// what print, save, find and the layout save go by.
int wLogView::displayedRowCount() const { return stkResult->currentWidget() == wrsLog->parentWidget() ? m_gridModel->rowCount() : 0; }

bool wLogView::getIsPrintEnabled() const { return cmdPrint->isEnabled(); }

QString wLogView::lastUpdatedText() const { return lblLastUpdated->text(); }

QString wLogView::messageText() const { return lblMsg->text(); }

void wLogView::updateResultArea(bool show)
{
    const bool hasRows = show && m_rows && m_rows->getRecordCount() > 0;
    lblMsg->setText(show && !hasRows ? m_noRowsMessage : QString());
    // m_rows is kept here; the methods that use it check displayedRowCount first, which is 0 once
    // the message is in front.
    if (!show)
        m_gridModel->clear();
    stkResult->setCurrentWidget(hasRows ? wrsLog->parentWidget() : static_cast<QWidget*>(lblMsg));
    cmdPrint->setEnabled(hasRows);
    cmdSave->setEnabled(hasRows);
    cmdEmail->setEnabled(hasRows);
    // Emitted last, so a listener that asks getIsPrintEnabled gets the new state.
    emit eveRefreshLogMenu();
}

void wLogView::printDisplayedLog()
{
    // allRows gives the whole log, not just the shown page, and null when no rows are displayed.
    const auto rows = allRows();
    const AdoRecordsetPtr rs = rows ? rows->getAdoRecordset() : nullptr;
    // The placeholder is filled after translation, so a translated text can put the product name
    // where its grammar needs it.
    const QString title = modL10::translate(QStringLiteral("<ST> REPORT - CONFIDENTIAL"))
                              .replace(QStringLiteral("<ST>"), modProductLabel::getProductLabel().toUpper());
    // printReport tells the user when there is nothing to print.
    const auto columns = displayedColumns();
    modReportPrinting::printReport(rs, columns.get(), m_locationId, m_groupId, title, QString());
}

void wLogView::exportDisplayedLog()
{
    // Checked before the file dialog, so the user is not asked for a name when there is nothing to
    // save.
    if (displayedRowCount() <= 0)
        return;
    const QString path = modWDOExport::browseForValidSaveFile(sfkDelimitedText, QStringLiteral("new"));
    if (!path.isEmpty())
        exportDisplayedLogTo(path);
}

bool wLogView::exportDisplayedLogTo(const QString& path)
{
    // Tested again because this method can be called directly with a path.
    if (displayedRowCount() <= 0)
        return false;
    const auto rows = allRows();
    const auto columns = displayedColumns();
    return modReportPrinting::exportAllRecordsToFile(columns.get(), rows.get(), path);
}

bool wLogView::emailDisplayedLog()
{
    // Null when nothing is displayed; it is still passed on, so that emailReport can give its
    // message.
    const auto rows = allRows();
    const QString title = m_current ? m_current->getName() : QString();
    // emailReport says so when e-mail is switched off or there are no rows.
    const auto columns = displayedColumns();
    return modReportEmail::emailReport(rows.get(), columns.get(), title);
}
