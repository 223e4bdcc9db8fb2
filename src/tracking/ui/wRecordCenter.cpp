#include "tracking/ui/wRecordCenter.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "document/clsDocument.h"
#include "platform/Clock.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsArrayList.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wDBEditor.h"
#include "dataui/ui/wFilterWizard.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsOptionsPGTrack.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wRecordCenter::wRecordCenter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wRecordCenter"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i <= frEditor; ++i) {
        auto* frame = new QWidget(this);
        frame->hide();
        outer->addWidget(frame, 1);
        picFrame << frame;
    }
    auto* f0 = new QVBoxLayout(picFrame[frFilter]);
    lblFilterTitle = new QLabel(caption("Record Center"), picFrame[frFilter]);
    lblFilterDesc = new QLabel(caption("Select records to load."), picFrame[frFilter]);
    wFilterWizard1 = new wFilterWizard(picFrame[frFilter]);
    f0->addWidget(lblFilterTitle);
    f0->addWidget(lblFilterDesc);
    f0->addWidget(wFilterWizard1, 1);
    auto* f1 = new QVBoxLayout(picFrame[frEditor]);
    lblDBEditorTitle = new QLabel(caption("Record Center"), picFrame[frEditor]);
    lblDBEditorDesc = new QLabel(caption("The records found in the database are shown below."), picFrame[frEditor]);
    wDBEditor1 = new wDBEditor(picFrame[frEditor]);
    f1->addWidget(lblDBEditorTitle);
    f1->addWidget(lblDBEditorDesc);
    f1->addWidget(wDBEditor1, 1);

    auto* f = wFilterWizard1;
    connect(f, &wFilterWizard::eveExitWizard, this, [this] { emit eveTaskFinished(-1); });
    connect(f, &wFilterWizard::eveSetNextButton, this,
            [this](bool v, bool e, const QString& c) { emit eveSetNextButton(v, e, c, true); });
    connect(f, &wFilterWizard::eveSetBackButton, this, &wRecordCenter::eveSetBackButton);
    connect(f, &wFilterWizard::eveShowDBEditor, this, &wRecordCenter::showDBEditor);
    connect(f, &wFilterWizard::eveSetTitleAndDescForFrame, this, [this](int page) {
        lblFilterTitle->setText(page == 3 ? QString() : caption("Record Center"));
        lblFilterDesc->setText(page == 0 || page == 1 ? caption("Select the records to load.")
                               : page == 2 ? caption("Configure a filter below. Records that meet the criteria will "
                                                     "be loaded.")
                                           : QString());
    });
    // The rights are the user's as they are when an action starts and when it is written.
    const auto role = [](bool (clsAdminAccRoles::*right)() const) {
        return [right](bool& allowed) {
            const auto user = modApp::getCurrentUser();
            allowed = user && (user->getRoles().*right)();
        };
    };
    connect(wDBEditor1, &wDBEditor::eveGetAllowAdd, this, role(&clsAdminAccRoles::getAllowAdd));
    connect(wDBEditor1, &wDBEditor::eveGetAllowModify, this, role(&clsAdminAccRoles::getAllowModify));
    connect(wDBEditor1, &wDBEditor::eveGetAllowDelete, this, role(&clsAdminAccRoles::getAllowDelete));
    connect(wDBEditor1, &wDBEditor::eveRecordSaved, this, &wRecordCenter::writeSavedRecordRow);
    connect(wDBEditor1, &wDBEditor::eveRecordsToDelete, this, [this](clsWDORecordset* rs, const clsSelectionList& records) {
        const auto cs = getCardSource();
        m_deleteRows = cs && rs ? modAdminDBILog::createPersonLogEntriesForSelection(
                                      cs->getID(), laDelete, lrSuccess, getLocationID(), QString(), rs, &records, nullptr)
                                : nullptr;
    });
    connect(wDBEditor1, &wDBEditor::actionCompleted, this, [this](int action) {
        if (action != wDBEditor::atDeleted)
            return;
        const auto rows = std::move(m_deleteRows);
        const auto log = modApp::getDBILog();
        if (rows && log && !log->addPersonLogEntries(rows.get()))
            modCLShare::reportError(QStringLiteral("wRecordCenter.actionCompleted"), modCLShare::kErrRuntime,
                                    caption("The event log rows could not be written."));
    });
    connect(wDBEditor1, &wDBEditor::eveGetCardSource, this, &wRecordCenter::eveGetCardSource);
    connect(wDBEditor1, &wDBEditor::eveGetLocation, this, &wRecordCenter::eveGetLocation);
    connect(wDBEditor1, &wDBEditor::eveGetImportSettings, this, [this](clsImportSettings*& settings) {
        const auto cs = getCardSource();
        settings = cs ? cs->getImportSettings() : nullptr;
    });
}

int wRecordCenter::getLocationID()
{
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    return location ? location->getID() : 0;
}

// The row of a saved new record or edit, for the record the recordset stands on after the save.
void wRecordCenter::writeSavedRecordRow(int recordAction, bool saved)
{
    const auto cs = getCardSource();
    const auto log = modApp::getDBILog();
    const auto session = wDBEditor1->getWDOSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    if (!saved || !cs || !log || !rs)
        return;
    const int action = recordAction == wDBEditor::raNew ? laAdd : laEdit;
    const auto row = modAdminDBILog::createPersonLogEntry(cs.get(), action, lrSuccess, getLocationID(), QString(), rs.get(),
                                                          Clock::currentDateTime(), modVACheckInOut::kLogSessionID);
    if (!row || !log->addPersonLogEntry(row.get()))
        modCLShare::reportError(QStringLiteral("wRecordCenter.writeSavedRecordRow"), modCLShare::kErrRuntime,
                                caption("The event log row could not be written."));
}

std::shared_ptr<clsAdminResCardSource> wRecordCenter::getCardSource()
{
    std::shared_ptr<clsAdminResCardSource> cs;
    emit eveGetCardSource(cs);
    return cs;
}

std::shared_ptr<clsWDOSession> wRecordCenter::getDataSession()
{
    return m_session.get(getCardSource(), true);
}

void wRecordCenter::Initialize()
{
    const auto cs = getCardSource();
    if (cs)
        initializeControl(cs->getID(), cs->getIncludeBadgeDesign(), cs->getTrackOptions().getScanLicense());
}

void wRecordCenter::initializeControl(int cardSourceID, bool includeBadgeDesign, bool scanLicense)
{
    // Kept for the editor's card preview, and for its card scanning, which its least form does not offer.
    m_includeBadgeDesign = includeBadgeDesign;
    m_scanLicense = scanLicense;
    clsEventLock lock(m_queue);
    const auto session = getDataSession();
    wFilterWizard1->initializeControl(cardSourceID, session.get(), true);
}

void wRecordCenter::ResetUI()
{
    clsEventLock lock(m_queue);
    for (QWidget* frame : picFrame)
        frame->hide();
    // The filter step always comes first: at scale, opening the task reads no records.
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
    if (const auto cs = getCardSource()) {
        int id = cs->getID();
        wFilterWizard1->initializeControl(id, getDataSession().get(), true);
    }
    showFrame(frFilter);
    wFilterWizard1->ResetUI();
}

void wRecordCenter::showFrame(int frame)
{
    picFrame[m_frame]->hide();
    m_frame = frame;
    picFrame[frame]->show();
}

void wRecordCenter::showDBEditor()
{
    const auto session = getDataSession();
    if (!session)
        return;
    wFilterWizard1->applyToSession(*session);
    // The card preview draws the group's design for the record the editor's session stands on.
    std::shared_ptr<clsDocument> document;
    const auto cs = getCardSource();
    if (m_includeBadgeDesign && cs && cs->getDocument()) {
        document = std::make_shared<clsDocument>();
        document->assignObject(cs->getDocument().get());
        document->pointToWDOSession(session);
    }
    wDBEditor1->initializeDBEditor(session, wDBEditor::raBrowse, document, document != nullptr);
    showFrame(frEditor);
    emit eveSetBackButton(true, true, modProductCaption::captionBackButton());
    emit eveSetNextButton(true, true, modProductCaption::captionDoneButton(), true);
    emit eveSetMainMenuButton(true, true, modProductCaption::captionMainMenu());
}

bool wRecordCenter::isFirstFrameOfTaskActive() const
{
    return m_frame == frFilter && wFilterWizard1->getIsFirstFrame();
}

void wRecordCenter::NextButtonClicked()
{
    if (m_queue.isBusy())
        return;
    if (m_frame == frFilter) {
        wFilterWizard1->NextButtonClicked();
        return;
    }
    if (wDBEditor1->executePendingAction())
        emit eveTaskFinished(-1);
}

void wRecordCenter::BackButtonClicked()
{
    if (m_queue.isBusy())
        return;
    if (m_frame == frFilter) {
        wFilterWizard1->BackButtonClicked();
        return;
    }
    if (!wDBEditor1->executePendingAction())
        return;
    showFrame(frFilter);
    wFilterWizard1->ResetUI();
}
