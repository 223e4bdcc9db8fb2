#include "dataui/ui/wDBEditor.h"

#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modAttendanceDialogs.h"
#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsImportSettings.h"
#include "data/query/modWDO.h"
#include "data/query/modWDOExport.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wDocumentPreview.h"
#include "dataui/ui/wRecordData.h"
#include "dataui/ui/wRecordSelector.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsMousePointer.h"
#include "util/clsTokenValuePairList.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

void listAll(wRecordSelector* list, const std::shared_ptr<clsWDOSession>& session)
{
    auto s = session;
    list->initializeRecordSelector(s, false, true, true, false, false, true, true, false, false);
}
} // namespace

wDBEditor::wDBEditor(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    wRecordSelector1 = new wRecordSelector(this);
    outer->addWidget(wRecordSelector1, 3);
    auto* side = new QVBoxLayout;
    wDocumentPreview1 = new wDocumentPreview(this);
    wDocumentPreview1->setMinimumHeight(120);
    wDocumentPreview1->hide();
    side->addWidget(wDocumentPreview1, 1);
    wRecordData1 = new wRecordData(this);
    side->addWidget(wRecordData1, 1);
    auto* buttons = new QHBoxLayout;
    cmdAdd = new QPushButton(caption("&New"), this);
    cmdEdit = new QPushButton(caption("Edit"), this);
    cmdDelete = new QPushButton(caption("&Delete"), this);
    cmdMore = new QPushButton(caption("More"), this);
    cmdSave = new QPushButton(caption("Save"), this);
    cmdCancel = new QPushButton(caption("Cancel"), this);
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdMore, cmdSave, cmdCancel})
        buttons->addWidget(b);
    side->addLayout(buttons);
    outer->addLayout(side, 2);

    mnuMore = new QMenu(this);
    mnuViewTimeAndAttendance = mnuMore->addAction(caption("View &Attendance..."), this,
                                                  &wDBEditor::mnuViewTimeAndAttendance_Click);
    mnuMore->addSeparator();
    mnuMore->addAction(caption("&Export..."), this, &wDBEditor::executeExport);
    mnuMore->addAction(caption("&Import Records..."), this, &wDBEditor::executeImport);

    connect(wRecordData1, &wRecordData::eveGetWDOSession, this, [this](auto& session) { session = m_session; });
    connect(wRecordData1, &wRecordData::eveRecordSaved, this,
            [this](int action, bool saved, bool) { emit eveRecordSaved(action, saved); });
    connect(wRecordSelector1, &wRecordSelector::selectionChanged, this, [this](clsSelectionList&) { showSelected(); });
    connect(wRecordSelector1, &wRecordSelector::viewRecord, this, [this](int) { showSelected(); });
    connect(cmdAdd, &QPushButton::clicked, this, &wDBEditor::executeAdd);
    connect(cmdEdit, &QPushButton::clicked, this, &wDBEditor::executeModify);
    connect(cmdDelete, &QPushButton::clicked, this, &wDBEditor::executeDelete);
    connect(mnuMore, &QMenu::aboutToShow, this, &wDBEditor::refreshMoreMenu);
    connect(cmdMore, &QPushButton::clicked, this, [this] { mnuMore->popup(cmdMore->mapToGlobal(QPoint(0, cmdMore->height()))); });
    connect(cmdSave, &QPushButton::clicked, this, &wDBEditor::executeSave);
    connect(cmdCancel, &QPushButton::clicked, this, &wDBEditor::executeCancel);
    setRecordAction(raBrowse);
}

void wDBEditor::initializeDBEditor(const std::shared_ptr<clsWDOSession>& session, int recordAction,
                                   const std::shared_ptr<clsDocument>& document, bool showCardPreview)
{
    clsEventLock lock(m_queue);
    m_session = session;
    m_document = showCardPreview ? document : nullptr;
    wDocumentPreview1->setVisible(m_document != nullptr);
    if (m_document)
        wDocumentPreview1->initializeData(m_document);
    else
        wDocumentPreview1->destroyData();
    if (!session)
        return;
    listAll(wRecordSelector1, session);
    wRecordData1->initializeControl(wRecordData::raView);
    setRecordAction(recordAction == raEdit ? raEdit : raBrowse);
}

bool wDBEditor::allowed(void (wDBEditor::*ask)(bool&))
{
    bool yes = false;
    emit(this->*ask)(yes);
    return yes;
}

bool wDBEditor::stopWhenReadOnly()
{
    if (!m_session || !m_session->isReadOnly())
        return false;
    modMessages::showMsgLinkedDatabaseReadOnly();
    return true;
}

clsSelectionList wDBEditor::getRecordsForAction() const
{
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    if (!rs || (rs->getRecordCount() <= 0 && m_recordAction != raNew))
        return clsSelectionList();
    return wRecordSelector1->getSelectedRecords();
}

void wDBEditor::setRecordAction(int action)
{
    m_recordAction = action;
    wRecordData1->reconfigureUIForRecordAction(action == raBrowse ? wRecordData::raView
                                               : action == raNew  ? wRecordData::raNew
                                                                  : wRecordData::raEdit);
    const bool browsing = action == raBrowse;
    wRecordSelector1->setEnabled(browsing);
    refreshButtons();
}

// Buttons follow the rights as the host answers them now; each action asks again when it runs.
void wDBEditor::refreshButtons()
{
    const bool browsing = m_recordAction == raBrowse;
    const bool writable = !m_session || !m_session->isReadOnly();
    const bool chosen = getRecordsForAction().getNumberOfItems() > 0;
    cmdAdd->setVisible(browsing && writable && allowed(&wDBEditor::eveGetAllowAdd));
    cmdEdit->setVisible(browsing && writable && allowed(&wDBEditor::eveGetAllowModify));
    cmdEdit->setEnabled(chosen);
    cmdDelete->setVisible(browsing && writable && allowed(&wDBEditor::eveGetAllowDelete));
    cmdDelete->setEnabled(chosen);
    cmdMore->setVisible(browsing);
    cmdSave->setVisible(!browsing);
    cmdCancel->setVisible(!browsing);
    refreshMoreMenu();
}

void wDBEditor::refreshMoreMenu()
{
    std::shared_ptr<clsAdminResCardSource> cardSource;
    emit eveGetCardSource(cardSource);
    // A person's attendance needs a signed-in user and a group to track; it is one person's.
    mnuViewTimeAndAttendance->setVisible(cardSource && modApp::getCurrentUser());
    mnuViewTimeAndAttendance->setEnabled(getRecordsForAction().getNumberOfItems() == 1);
}

void wDBEditor::mnuViewTimeAndAttendance_Click()
{
    std::shared_ptr<clsAdminResCardSource> cardSource;
    emit eveGetCardSource(cardSource);
    std::shared_ptr<clsAdminResLocation> location;
    emit eveGetLocation(location);
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    const clsSelectionList selection = getRecordsForAction();
    if (!cardSource || !rs || selection.getNumberOfItems() != 1
        || !rs->setAbsolutePosition(selection.getFirstSelectedItem(), false))
        return;
    const auto& keys = cardSource->getKeyFields();
    const QString id = keys.getIDFieldValue(rs.get());
    // The person's name: the values of the report fields 1 and 2.
    const QString name = (keys.getKeyFieldValue(kfReportField1, rs.get()) + QLatin1Char(' ')
                          + keys.getKeyFieldValue(kfReportField1 + 1, rs.get())).trimmed();
    const auto captions = modAdminDBIRes::getReportFieldCaptions(cardSource->getID(), true);
    modDialogs::showAttendanceReportDialog(cardSource->getID(), id, location ? location->getID() : 0, true, name,
                                           captions.get());
}

void wDBEditor::showSelected()
{
    if (m_recordAction != raBrowse)
        return;
    const clsSelectionList selection = wRecordSelector1->getSelectedRecords();
    if (selection.getNumberOfItems() > 0) {
        wRecordData1->setCurrentRecordPosition(selection.getFirstSelectedItem());
        if (m_document)
            wDocumentPreview1->refreshDocumentPreview();
    }
    refreshButtons();
}

void wDBEditor::refreshRecordList(int selectRow)
{
    listAll(wRecordSelector1, m_session);
    if (selectRow > 0 && selectRow <= wRecordSelector1->rowCount())
        wRecordSelector1->selectRow(selectRow - 1);
    else
        refreshButtons();
}

void wDBEditor::executeAdd()
{
    if (m_queue.isBusy() || !m_session || stopWhenReadOnly() || !allowed(&wDBEditor::eveGetAllowAdd))
        return;
    clsMousePointer pointer;
    pointer.showWaitingState();
    wRecordData1->initializeControl(wRecordData::raNew);
    setRecordAction(raNew);
    wRecordData1->setFocusToFirstControl();
}

void wDBEditor::executeModify()
{
    if (m_queue.isBusy() || getRecordsForAction().getNumberOfItems() == 0 || stopWhenReadOnly()
        || !allowed(&wDBEditor::eveGetAllowModify))
        return;
    wRecordData1->setCurrentRecordPosition(getRecordsForAction().getFirstSelectedItem());
    setRecordAction(raEdit);
    wRecordData1->setFocusToFirstControl();
}

void wDBEditor::executeCancel()
{
    if (m_recordAction == raBrowse)
        return;
    const bool adding = m_recordAction == raNew;
    setRecordAction(raBrowse);
    if (adding)
        wRecordData1->initializeControl(wRecordData::raView);
    showSelected();
}

bool wDBEditor::executeSave()
{
    if (m_recordAction == raBrowse)
        return true;
    const int action = m_recordAction;
    // The right is asked again: it may have been taken away while the form was open.
    if (!allowed(action == raNew ? &wDBEditor::eveGetAllowAdd : &wDBEditor::eveGetAllowModify)) {
        executeCancel();
        return false;
    }
    const bool saved = wRecordData1->executeSave(nullptr, false, false, QString());
    if (!saved)
        return false;
    // The list shows the saved values, the saved record selected.
    const int position = wRecordData1->getCurrentRecordPosition();
    setRecordAction(raBrowse);
    wRecordData1->initializeControl(wRecordData::raView);
    refreshRecordList(position);
    emit actionCompleted(action == raNew ? atAdded : atEdited);
    return true;
}

void wDBEditor::executeDelete()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session)
        return;
    const clsSelectionList records = getRecordsForAction();
    if (records.getNumberOfItems() == 0 || stopWhenReadOnly())
        return;
    const auto rs = m_session->getRecordset();
    if (!rs || rs->getRecordCount() <= 0) {
        modMSGDB::showMsgTableHasNoRecords();
        return;
    }
    // The right is the user's as it is when the delete is asked for.
    if (!allowed(&wDBEditor::eveGetAllowDelete) || !modMSGDB::askDeleteRecords(records.getRangeList()))
        return;
    clsEventLock lock(m_queue);
    clsMousePointer pointer;
    pointer.showWaitingState();
    emit eveRecordsToDelete(rs.get(), records);
    const bool deleted = rs->deleteRecords(&records);
    if (deleted)
        emit actionCompleted(atDeleted);
    else if (!rs->peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(rs->readErrorMessage());
    wRecordData1->initializeControl(wRecordData::raView);
    refreshRecordList(qMin(records.getFirstSelectedItem(), rs->getRecordCount()));
}

bool wDBEditor::executePendingAction()
{
    if (m_recordAction == raBrowse || !m_session)
        return true;
    if (modMSGDB::askSaveCurrentRecord())
        return executeSave();
    executeCancel();
    return true;
}

bool wDBEditor::executeExport()
{
    const auto rs = m_session ? m_session->getRecordset() : nullptr;
    const auto view = m_session ? m_session->getRecordView() : nullptr;
    if (!rs || !view || getRecordsForAction().getNumberOfItems() == 0)
        return false;
    const QString path = modWDOExport::browseForValidSaveFile(sfkDelimitedText, QStringLiteral("new"));
    if (path.isEmpty())
        return false;
    // The list's selection is the recordset's: the export writes exactly the chosen records.
    const clsSelectionList records = getRecordsForAction();
    m_session->setPrintSelection(&records);
    const bool csv = QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    return modWDOExport::writeSelectedRecordsToFile(view->getColumnAttributesList().get(), rs.get(), path,
                                                   csv ? QStringLiteral(",") : QStringLiteral("\t"),
                                                   csv ? QStringLiteral("\"") : QString(), true);
}

bool wDBEditor::executeImport()
{
    if (m_queue.isBusy() || m_recordAction != raBrowse || !m_session || stopWhenReadOnly()
        || !allowed(&wDBEditor::eveGetAllowAdd))
        return false;
    clsImportSettings* settings = nullptr;
    emit eveGetImportSettings(settings);
    const auto rs = m_session->getRecordset();
    if (!settings || !rs)
        return false;
    if (!settings->getWDOSession()) {
        modCLShare::showMessage(caption("No import source is set up for these records."),
                                modCLShare::vbOKOnly | modCLShare::vbExclamation, caption("Import Records"), false);
        return false;
    }
    bool settingsChanged = false;
    const bool imported = modWDO::importRecords(rs.get(), settings, m_session->getRecordView().get(), settingsChanged);
    if (imported) {
        rs->requeryRecordset();
        wRecordData1->initializeControl(wRecordData::raView);
        refreshRecordList(rs->getRecordCount());
    }
    return imported;
}
