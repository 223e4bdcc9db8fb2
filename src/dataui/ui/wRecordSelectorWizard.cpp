/*
 * Leads the user through an optional filter page and then a record list, showing one of the two at
 * a time. The host's Next and Back clicks go to the filter wizard while m_step is stFilter; when
 * that wizard asks for the records, openRecordList applies its filter to the session and fills the
 * list. initializeControl has to run first, as it decides whether there is a filter page, and
 * ResetUI then opens the first page. Next on the list, Back on a list without a filter page and
 * the filter wizard's exit all end in eveTaskFinished(-1), so the value does not tell them apart.
 */
#include "dataui/ui/wRecordSelectorWizard.h"

#include "data/core/clsWDORecordset.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wFilterWizard.h"
#include "dataui/ui/wRecordSelector.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wRecordSelectorWizard::wRecordSelectorWizard(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    lblTitle = new QLabel(this);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblInstructions = new QLabel(this);
    lblInstructions->setWordWrap(true);
    wFilterWizard1 = new wFilterWizard(this);
    wRecordSelector1 = new wRecordSelector(this);
    wFilterWizard1->hide();
    wRecordSelector1->hide();
    outer->addWidget(lblTitle);
    outer->addWidget(lblInstructions);
    outer->addWidget(wFilterWizard1, 1);
    outer->addWidget(wRecordSelector1, 1);

    auto* f = wFilterWizard1;
    connect(f, &wFilterWizard::eveSetNextButton, this, &wRecordSelectorWizard::eveSetNextButton);
    connect(f, &wFilterWizard::eveSetBackButton, this, &wRecordSelectorWizard::eveSetBackButton);
    connect(f, &wFilterWizard::eveSetTitleAndDescForFrame, this, &wRecordSelectorWizard::setTitle);
    connect(f, &wFilterWizard::eveExitWizard, this, [this] { emit eveTaskFinished(-1); });
    connect(f, &wFilterWizard::eveShowDBEditor, this, &wRecordSelectorWizard::openRecordList);
    auto* r = wRecordSelector1;
    connect(r, &wRecordSelector::eveGetColumnVisibility, this, &wRecordSelectorWizard::eveGetColumnVisibility);
    connect(r, &wRecordSelector::selectionChanged, this, [this](clsSelectionList& selection) {
        // Next is enabled only while at least one record is selected.
        emit eveSetNextButton(true, selection.getNumberOfItems() > 0, caption("Next >>"));
        emit eveSelectionChanged(selection);
    });
    // The signal carries a position from 1 and the grid takes a row from 0: position 5 selects row
    // 4.
    connect(r, &wRecordSelector::viewRecord, this, [this](int position) {
        // A double-click makes that record the only selection.
        wRecordSelector1->selectRow(position - 1);
    });
    connect(r, &wRecordSelector::eveRefresh, this, &wRecordSelectorWizard::openRecordList);
}

void wRecordSelectorWizard::initializeControl(int& cardSourceID, const std::shared_ptr<clsWDOSession>& session,
                                              bool& allowMultipleSelection, bool suppressFilterWizardSetting,
                                              int purpose, bool showRecordLinks, bool forceFilterStep,
                                              bool showRefreshButton)
{
    (void)showRecordLinks;
    m_session = session;
    // Linked, on no rows: the columns are known and nothing is read before the user chose.
    if (session && !session->isLinked())
        session->synchronizeForAdd();
    m_allowMultiple = allowMultipleSelection;
    m_purpose = purpose;
    m_showRefresh = showRefreshButton;
    // Asked for after the linking above, because the filter setting is read from the recordset's
    // options.
    const auto rs = session ? session->getRecordset() : nullptr;
    const bool setting = rs && rs->getRecordsetOptions() && rs->getRecordsetOptions()->getEnableRecordFilterWizard();
    // Forcing wins over both other inputs: with the setting off or suppressed, forceFilterStep
    // still gives a filter page. A setting that is on but suppressed, and not forced, leads
    // straight to the list.
    m_filterStep = (setting && !suppressFilterWizardSetting) || forceFilterStep;
    if (m_filterStep)
        wFilterWizard1->initializeControl(cardSourceID, session.get(), false);
}

// Without a filter page the list is the first frame and, by getIsLastFrame, the last one too.
bool wRecordSelectorWizard::getIsFirstFrame() const
{
    return m_filterStep ? m_step == stFilter && wFilterWizard1->getIsFirstFrame() : m_step == stRecordList;
}

clsSelectionList wRecordSelectorWizard::getSelectedRecords() const
{
    return m_step == stRecordList ? wRecordSelector1->getSelectedRecords() : clsSelectionList();
}

void wRecordSelectorWizard::ResetUI()
{
    if (m_filterStep) {
        emit eveSetMainMenuButton(true, true, caption("Main Menu"));
        showFilterStep();
        wFilterWizard1->ResetUI();
    } else {
        openRecordList();
    }
}

void wRecordSelectorWizard::showFilterStep()
{
    m_step = stFilter;
    wRecordSelector1->hide();
    wFilterWizard1->show();
}

// The texts set here are only proposals: the host gets both by reference and may replace them
// before they are shown. The filter wizard sends its own page numbers, and the record list uses 3.
void wRecordSelectorWizard::setTitle(int page)
{
    QString title = m_purpose == puPrint ? caption("Print Records") : caption("Select Record");
    QString description = m_purpose == puPrint ? caption("Select the records to be printed.") : QString();
    emit eveGetTitleAndDescForFrame(page, title, description);
    lblTitle->setText(title);
    lblInstructions->setText(description);
}

void wRecordSelectorWizard::openRecordList()
{
    if (m_queue.isBusy() || !m_session)
        return;
    // Held until the method returns. This method and both button methods turn back while the queue
    // is busy, so a click handled during loading cannot start a second load.
    clsEventLock lock(m_queue);
    // The filter chosen, or every record when there is no filter step.
    if (m_filterStep) {
        wFilterWizard1->applyToSession(*m_session);
    } else {
        // What an earlier task left behind, its filter and its selection list, is dropped first.
        // The choice must be in the select statement before fetchRecords, or the fetch would still
        // run with the previous one.
        clsWDOSelectFilterChoice all;
        m_session->clearFilter();
        m_session->synchronizeSession(false);
        if (m_session->getRecordset())
            m_session->getRecordset()->getSelectionList().clear();
        m_session->getCommand()->getSelectStatement()->setSelectFilterChoice(&all);
        m_session->fetchRecords(true);
    }
    // Set before the signals below, so a host that calls getIsLastFrame or getSelectedRecords from
    // a handler already gets the list's answer.
    m_step = stRecordList;
    wFilterWizard1->hide();
    // The selector takes the pointer by non-const reference; a copy keeps m_session out of its
    // reach.
    auto session = m_session;
    // Range label, find box and column fitting are on and cell adjustment is off, so
    // eveGetAdjustedCellValue is not sent for this list.
    wRecordSelector1->initializeRecordSelector(session, false, true, true, false, true, m_allowMultiple, true, false,
                                               m_showRefresh);
    wRecordSelector1->show();
    setTitle(3);
    emit eveSetBackButton(true, true, caption("<< Back"));
    // The fresh list sends no selection signal of its own, so the host is told the state of Next
    // here.
    emit eveSetNextButton(true, wRecordSelector1->getSelectedRecords().getNumberOfItems() > 0, caption("Next >>"));
    emit eveSetMainMenuButton(true, true, caption("Main Menu"));
}

void wRecordSelectorWizard::NextButtonClicked()
{
    if (m_queue.isBusy())
        return;
    if (m_step == stRecordList) {
        emit eveTaskFinished(-1);
        return;
    }
    wFilterWizard1->NextButtonClicked();
}

void wRecordSelectorWizard::BackButtonClicked()
{
    if (m_queue.isBusy())
        return;
    if (m_step == stRecordList) {
        if (!m_filterStep) {
            emit eveTaskFinished(-1);
            return;
        }
        // With a filter page, Back returns to it and resets it, just as ResetUI does.
        showFilterStep();
        wFilterWizard1->ResetUI();
        return;
    }
    wFilterWizard1->BackButtonClicked();
}
