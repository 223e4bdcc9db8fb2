/*
 * Runs a stored filter against a card source's records and shows the matching rows, with print,
 * save and e-mail acting on what is shown. initializeUI has to supply the card source first,
 * because the filter list and the query both draw on its session. Picking a filter merely
 * remembers it and clears the old rows; the Run Query button then fetches into a copy of the
 * session and hands that copy to the record selector. Output methods read the session back from
 * the selector, so they work on the rows it holds. displayRecords switches between grid and
 * message and sets the buttons to match.
 */
#include "reports/ui/wRecordQuery.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/query/modWDOExport.h"
#include "data/session/clsWDOCommand.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wDOFilterList.h"
#include "dataui/ui/wRecordSelector.h"
#include "platform/recordset/clsEventLock.h"
#include "reports/modReportEmail.h"
#include "reports/modReportPrinting.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/clsItemDesc.h"
#include "util/clsMousePointer.h"

#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wRecordQuery::wRecordQuery(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wRecordQuery"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wDOFilterList1 = new wDOFilterList(this);
    wDOFilterList1->setObjectName(QStringLiteral("wDOFilterList1"));
    wDOFilterList1->setFixedWidth(225);
    layout->addWidget(wDOFilterList1);

    auto* right = new QVBoxLayout;
    auto* topBar = new QHBoxLayout;
    cmdDisplay = new QPushButton(t("&Run Query >>"), this);
    cmdDisplay->setObjectName(QStringLiteral("cmdDisplay"));
    cmdPrint = new QPushButton(t("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdSave = new QPushButton(t("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdEmail = new QPushButton(t("&E-mail"), this);
    cmdEmail->setObjectName(QStringLiteral("cmdEmail"));
    for (QPushButton* b : {cmdDisplay, cmdPrint, cmdSave, cmdEmail})
        topBar->addWidget(b);
    topBar->addStretch(1);
    lblLastUpdated = new QLabel(this);
    lblLastUpdated->setObjectName(QStringLiteral("lblLastUpdated"));
    topBar->addWidget(lblLastUpdated);
    right->addLayout(topBar);

    // Grid and message box share one area, and displayRecords picks which of the two is visible.
    auto* results = new QStackedLayout;
    m_results = results;
    wRecordSelector1 = new wRecordSelector(this);
    wRecordSelector1->setObjectName(QStringLiteral("wRecordSelector1"));
    fraMessage = new QGroupBox(this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    auto* messageLayout = new QVBoxLayout(fraMessage);
    lblMsg = new QLabel(fraMessage);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    messageLayout->addWidget(lblMsg);
    results->addWidget(wRecordSelector1);
    results->addWidget(fraMessage);
    right->addLayout(results, 1);
    layout->addLayout(right, 1);

    connect(cmdDisplay, &QPushButton::clicked, this, &wRecordQuery::showFilteredRecords);
    connect(cmdPrint, &QPushButton::clicked, this, &wRecordQuery::printDisplayedRecords);
    connect(cmdSave, &QPushButton::clicked, this, &wRecordQuery::exportDisplayedRecords);
    connect(cmdEmail, &QPushButton::clicked, this, &wRecordQuery::emailDisplayedRecords);
    connect(wDOFilterList1, &wDOFilterList::selectFilter, this, &wRecordQuery::onSelectFilter);
    connect(wRecordSelector1, &wRecordSelector::viewRecord, this, &wRecordQuery::onViewRecord);
    // The grid is a child widget with its own focus events, so they are watched from here and
    // passed on as eveListFocusChanged.
    wRecordSelector1->grdRecords->installEventFilter(this);
    // Comes last because displayRecords touches the selector, the message label and three of the
    // buttons, which must all exist by then.
    displayRecords(false);
}

wRecordQuery::~wRecordQuery() = default;

// Focus changes are reported but not consumed: the event still goes to the base class, so the grid
// handles it as usual.
bool wRecordQuery::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == wRecordSelector1->grdRecords
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        emit eveListFocusChanged(event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

// cardSource is passed in and out: when the caller's pointer is null, a new source is created and
// stored in it, so both sides then share the same object.
void wRecordQuery::initializeUI(std::shared_ptr<clsAdminResCardSource>& cardSource, int locationId, bool showRecordLinks)
{
    if (!cardSource)
        cardSource = std::make_shared<clsAdminResCardSource>();
    m_cardSource = cardSource;
    m_locationId = locationId;
    m_showRecordLinks = showRecordLinks;
    lblLastUpdated->clear();
    displayRecords(false);
    reloadFilters();
}

void wRecordQuery::ResetUI() { reloadFilters(); }

void wRecordQuery::reloadFilters()
{
    // The list's New and Edit work on this session's command: it is kept, since a command whose
    // session is gone has no connection, and opened, so its columns are known before any query.
    m_groupSession = m_cardSource ? m_cardSource->getWDOSession() : nullptr;
    if (m_groupSession)
        m_groupSession->synchronizeSession(false);
    // Without a card source the list gets ID 0 and a null command.
    wDOFilterList1->initializeUI(m_cardSource ? m_cardSource->getID() : 0,
                                 m_groupSession ? m_groupSession->getCommand() : nullptr);
}

QList<QWidget*> wRecordQuery::getControls() const
{
    return {wDOFilterList1, cmdDisplay, cmdPrint, cmdSave, cmdEmail, lblLastUpdated, wRecordSelector1, fraMessage, lblMsg};
}

void wRecordQuery::onSelectFilter(clsItemDesc* item)
{
    // A selection that arrives while an earlier one is still being handled is dropped here, before
    // it can clear the results or replace the filter.
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    // A null item leaves the previous filter and the displayed rows as they were.
    if (!item)
        return;
    clsMousePointer pointer;
    pointer.showWaitingState();
    lblLastUpdated->clear();
    displayRecords(false);
    // The selection gets its own clsItemDesc with the ID and name copied, so it doesn't depend on
    // the list's item object staying alive. The query is not run here.
    m_selectedFilter = std::make_shared<clsItemDesc>();
    m_selectedFilter->setID(item->getID());
    m_selectedFilter->setName(item->getName());
    if (item->getItem())
        m_selectedFilter->setItem(item->getItem().get());
}

void wRecordQuery::showFilteredRecords()
{
    try {
        // Clearing first means that each early return below leaves a blank message and disabled
        // buttons, not the rows of an earlier query.
        displayRecords(false);
        // The cast gives null when the selected item holds something other than a clsWDOFilter.
        // Only a missing selection ends the run; a null filter is handed on to the choice below.
        const auto filter = m_selectedFilter ? std::dynamic_pointer_cast<clsWDOFilter>(m_selectedFilter->getItem()) : nullptr;
        if (!m_selectedFilter)
            return;
        const auto source = m_cardSource ? m_cardSource->getWDOSession() : nullptr;
        if (!source)
            return;
        // A copy: the group's own session keeps its records and its filter.
        auto copy = std::make_shared<clsWDOSession>();
        copy->assignObject(source.get());
        const auto statement = copy->getCommand() ? copy->getCommand()->getSelectStatement() : nullptr;
        if (const auto choice = statement ? statement->getSelectFilterChoice() : nullptr) {
            choice->setFilterChoice(1);
            choice->setFilterObject(filter.get());
        }
        if (!copy->fetchRecords(true))
            return;
        const auto view = copy->getRecordView();
        // Columns are fitted only when the view has no widths of its own, so stored widths win
        // over automatic ones.
        const bool fit = !view || !view->areColWidthsDefined();
        m_session = copy;
        wRecordSelector1->initializeRecordSelector(m_session, m_showRecordLinks, false, true, false, true, false, fit,
                                                   false);
        // Must follow initializeRecordSelector, since displayRecords asks the selector for its
        // session to see whether there are rows. A query that ran but found none still gets the
        // time stamp below.
        displayRecords(true);
        lblLastUpdated->setText(t("Last Updated") + QStringLiteral(": ")
                                + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wRecordQuery.showFilteredRecords"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        // Passing false leaves the message blank, so a failed query is not presented as one that
        // found no rows.
        displayRecords(false);
    }
}

// Rows appear only if they were requested and exist. For example, true with 20 rows shows the grid
// and enables the buttons; true with 0 rows shows the "no log entries" text; false with 20 rows
// shows a blank message and clears the selector.
void wRecordQuery::displayRecords(bool requested)
{
    const auto session = wRecordSelector1->getWDOSession();
    const bool present = session && session->getRecordset() && session->getRecordset()->containsRecords();
    lblMsg->setText(requested && !present ? t("There are no log entries present for the selected log.") : QString());
    const bool show = requested && present;
    m_resultsShown = show;
    // Both branches are cast to QWidget* because the conditional operator finds no common type for
    // two unrelated widget pointers.
    m_results->setCurrentWidget(show ? static_cast<QWidget*>(wRecordSelector1) : static_cast<QWidget*>(fraMessage));
    cmdPrint->setEnabled(show);
    cmdSave->setEnabled(show);
    cmdEmail->setEnabled(show);
    if (!show)
        wRecordSelector1->clearRecords();
}

// The button's state doubles as the answer here and in the next two getters. Qt also reports a
// button as disabled while its parent is, whereas areResultsShown keeps its own flag.
bool wRecordQuery::getIsPrintEnabled() const { return cmdPrint->isEnabled(); }
bool wRecordQuery::getIsExportEnabled() const { return cmdSave->isEnabled(); }
bool wRecordQuery::getIsEmailEnabled() const { return cmdEmail->isEnabled(); }
QString wRecordQuery::lastUpdatedText() const { return lblLastUpdated->text(); }
QString wRecordQuery::messageText() const { return lblMsg->text(); }
bool wRecordQuery::areResultsShown() const { return m_resultsShown; }

void wRecordQuery::printDisplayedRecords()
{
    const auto session = wRecordSelector1->getWDOSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    const auto view = session ? session->getRecordView() : nullptr;
    // The placeholder is filled after translation, so a translated title has to keep <ST> intact.
    // With a label "Abc" and the untranslated text, the title reads "ABC REPORT - CONFIDENTIAL".
    const QString title = modL10::translate(QStringLiteral("<ST> REPORT - CONFIDENTIAL"))
                              .replace(QStringLiteral("<ST>"), modProductLabel::getProductLabel().toUpper());
    modReportPrinting::printReport(rs ? rs->getAdoRecordset() : nullptr,
                                   view ? view->getColumnAttributesList().get() : nullptr, m_locationId,
                                   m_cardSource ? m_cardSource->getID() : 0, title, QString());
}

bool wRecordQuery::exportDisplayedRecordsTo(const QString& path)
{
    const auto session = wRecordSelector1->getWDOSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    const auto view = session ? session->getRecordView() : nullptr;
    // Without a recordset the result is false and the export is never called; a missing view just
    // passes null column attributes.
    return rs && modReportPrinting::exportAllRecordsToFile(view ? view->getColumnAttributesList().get() : nullptr,
                                                           rs.get(), path);
}

void wRecordQuery::exportDisplayedRecords()
{
    if (!getIsExportEnabled())
        return;
    const QString path = modWDOExport::browseForValidSaveFile(sfkDelimitedText, QStringLiteral("new"));
    // An empty path means no file was chosen, and nothing is written.
    if (!path.isEmpty())
        exportDisplayedRecordsTo(path);
}

void wRecordQuery::emailDisplayedRecords()
{
    const auto session = wRecordSelector1->getWDOSession();
    if (!session)
        return;
    // emailReport says so when e-mail is off on the server; the user's selection travels, or every
    // record when none is selected.
    modReportEmail::emailReport(session.get(), m_selectedFilter ? m_selectedFilter->getName() : QString());
}

void wRecordQuery::onViewRecord(int position)
{
    if (!m_showRecordLinks)
        return;
    const auto session = wRecordSelector1->getWDOSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    if (!rs || !m_cardSource)
        return;
    // The key is read from the recordset's current row, so the cursor has to move to the opened
    // row before the signal's arguments are built.
    rs->setAbsolutePosition(position, false);
    emit eveOpenRecord(m_cardSource->getID(), m_cardSource->getKeyFields().getIDFieldValue(rs.get()));
}
