/*
 * Wraps the record selector wizard as a print task and passes its button and page signals to the
 * host, with Print as the caption of the last step. Initialize must run first: it clears what an
 * earlier run left in the session and starts the wizard. The host then sends its Back and Next
 * clicks here; on the last page Next prints the selected records and, on success, reports the task
 * as finished. Card source, location and kiosk flag are asked from the host through signals each
 * time.
 */
#include "tracking/ui/wRecordPrint.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wRecordSelectorWizard.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modRecordPrint.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/modTaskCodes.h"

#include <QVBoxLayout>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wRecordPrint::wRecordPrint(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wRecordPrint"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    picFrame0 = new QWidget(this);
    outer->addWidget(picFrame0);
    auto* f = new QVBoxLayout(picFrame0);
    f->setContentsMargins(0, 0, 0, 0);
    wRecordSelectorWizard1 = new wRecordSelectorWizard(picFrame0);
    f->addWidget(wRecordSelectorWizard1);

    auto* w = wRecordSelectorWizard1;
    // Connected signal to signal, so the host hears the wizard's own finish as if it came from
    // here.
    connect(w, &wRecordSelectorWizard::eveTaskFinished, this, &wRecordPrint::eveTaskFinished);
    connect(w, &wRecordSelectorWizard::eveSetNextButton, this, [this](bool visible, bool enabled, const QString& text) {
        // On the last page the wizard's own text gives way to Print, because there Next starts the
        // job.
        emit eveSetNextButton(visible, enabled, wRecordSelectorWizard1->getIsLastFrame() ? caption("Print") : text, true);
    });
    connect(w, &wRecordSelectorWizard::eveSetBackButton, this, [this](bool visible, bool enabled, const QString& text) {
        const auto ws = modApp::getWorkstationOptions();
        const bool defaultTask = ws && ws->getWorkstationProfile().getDefaultTask() == tcPrint;
        // When printing is the workstation's default task, Back is hidden on the first page; on
        // later pages it follows the wizard.
        emit eveSetBackButton(visible && !(wRecordSelectorWizard1->getIsFirstFrame() && defaultTask), enabled, text);
    });
    connect(w, &wRecordSelectorWizard::eveSetMainMenuButton, this, &wRecordPrint::eveSetMainMenuButton);
    connect(w, &wRecordSelectorWizard::eveSelectionChanged, this, [this](clsSelectionList& selection) {
        // An empty selection disables the button, so a job cannot be started from it without
        // records.
        emit eveSetNextButton(true, selection.getNumberOfItems() > 0, caption("Print"), true);
    });
    connect(w, &wRecordSelectorWizard::eveGetTitleAndDescForFrame, this,
            [](int page, QString& title, QString& description) {
                title = modProductCaption::captionPrintRecords(page);
                description = modProductCaption::captionPrintRecordsInstructions(page);
            });
    connect(w, &wRecordSelectorWizard::eveGetColumnVisibility, this, [this](const QString& column, bool& visible) {
        // Columns are visible unless the host is in kiosk mode and the card source limits its
        // kiosk fields.
        visible = true;
        bool kiosk = false;
        emit eveGetIsKioskMode(kiosk);
        const auto cs = getCardSource();
        if (kiosk && cs && cs->getLimitKioskFields())
            visible = cs->getKioskFields().contains(column);
    });
}

std::shared_ptr<clsAdminResCardSource> wRecordPrint::getCardSource()
{
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsWDOSession> wRecordPrint::getDataSession()
{
    // Looked up with the current card source on each call, so a change of card source at the host
    // takes effect here.
    return m_session.get(getCardSource(), false);
}

void wRecordPrint::Initialize()
{
    clsEventLock lock(m_queue);
    const auto cs = getCardSource();
    const auto session = getDataSession();
    if (!cs || !session)
        return;
    // Selection and filter belong to the session and survive the last run. They are cleared before
    // the wizard starts, or it would open with the old choice.
    if (auto* selection = session->getPrintSelection())
        selection->clear();
    session->clearFilter();
    int id = cs->getID();
    bool multiple = true;
    // The filter step always comes first: opening the task reads no records until the user chose.
    wRecordSelectorWizard1->initializeControl(id, session, multiple, false, wRecordSelectorWizard::puPrint, false,
                                              true, true);
    wRecordSelectorWizard1->show();
    wRecordSelectorWizard1->ResetUI();
}

bool wRecordPrint::isFirstFrameOfTaskActive() const { return wRecordSelectorWizard1->getIsFirstFrame(); }

void wRecordPrint::BackButtonClicked()
{
    // A click during a running job is dropped, not queued.
    if (m_queue.isBusy())
        return;
    wRecordSelectorWizard1->BackButtonClicked();
}

void wRecordPrint::NextButtonClicked()
{
    if (m_queue.isBusy())
        return;
    // Before the last page Next just moves the wizard on; printing starts from the last page
    // alone.
    if (!wRecordSelectorWizard1->getIsLastFrame()) {
        wRecordSelectorWizard1->NextButtonClicked();
        return;
    }
    bool printed = false;
    {
        // The inner block ends the lock before eveTaskFinished is raised, so the host's slot finds
        // the queue free again.
        clsEventLock lock(m_queue);
        printed = printSelectedRecords();
    }
    // After a failed or refused job the wizard stays on its last page with the selection in place.
    if (printed)
        emit eveTaskFinished(-1);
}

bool wRecordPrint::printSelectedRecords()
{
    // The right is asked when the job runs, not only when the task's button was shown.
    const auto user = modApp::getCurrentUser();
    // No current user counts as no right to print.
    if (!user || !user->getRoles().getAllowPrint())
        return false;
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    // Without a location the job gets 0 as its ID. The temporary card source pointer lives until
    // the call returns.
    return modRecordPrint::printSelectedRecords(getCardSource().get(), getDataSession(),
                                                wRecordSelectorWizard1->getSelectedRecords(),
                                                location ? location->getID() : 0);
}
