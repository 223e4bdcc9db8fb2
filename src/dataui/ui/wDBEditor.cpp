#include "dataui/ui/wDBEditor.h"

#include "base/modCLShare.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/wRecordData.h"
#include "dataui/ui/wRecordSelector.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "util/clsSelectionList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

wDBEditor::wDBEditor(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    wRecordSelector1 = new wRecordSelector(this);
    outer->addWidget(wRecordSelector1, 3);
    auto* side = new QVBoxLayout;
    wRecordData1 = new wRecordData(this);
    side->addWidget(wRecordData1, 1);
    auto* buttons = new QHBoxLayout;
    cmdEdit = new QPushButton(caption("Edit"), this);
    cmdSave = new QPushButton(caption("Save"), this);
    cmdCancel = new QPushButton(caption("Cancel"), this);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    side->addLayout(buttons);
    outer->addLayout(side, 2);
    connect(wRecordData1, &wRecordData::eveGetWDOSession, this, [this](auto& session) { session = m_session; });
    connect(wRecordSelector1, &wRecordSelector::selectionChanged, this, [this](clsSelectionList&) { showSelected(); });
    connect(wRecordSelector1, &wRecordSelector::viewRecord, this, [this](int) { showSelected(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        if (m_queue.isBusy() || wRecordSelector1->getSelectedRecords().getNumberOfItems() == 0 || !mayModify())
            return;
        setRecordAction(raEdit);
    });
    connect(cmdSave, &QPushButton::clicked, this, &wDBEditor::save);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        setRecordAction(raBrowse);
        showSelected();
    });
    setRecordAction(raBrowse);
}

void wDBEditor::initializeDBEditor(const std::shared_ptr<clsWDOSession>& session, int recordAction)
{
    clsEventLock lock(m_queue);
    m_session = session;
    if (!session)
        return;
    auto s = session;
    wRecordSelector1->initializeRecordSelector(s, false, true, true, false, false, true, true, false, false);
    wRecordData1->initializeControl(wRecordData::raView);
    setRecordAction(recordAction == raEdit ? raEdit : raBrowse);
}

bool wDBEditor::mayModify()
{
    bool allowed = false;
    emit eveGetAllowModify(allowed);
    return allowed;
}

void wDBEditor::setRecordAction(int action)
{
    m_recordAction = action;
    wRecordData1->reconfigureUIForRecordAction(action == raEdit ? wRecordData::raEdit : wRecordData::raView);
    const bool editing = action == raEdit;
    cmdEdit->setVisible(!editing);
    cmdSave->setVisible(editing);
    cmdCancel->setVisible(editing);
    wRecordSelector1->setEnabled(!editing);
}

void wDBEditor::showSelected()
{
    if (m_recordAction == raEdit)
        return;
    const clsSelectionList selection = wRecordSelector1->getSelectedRecords();
    if (selection.getNumberOfItems() > 0)
        wRecordData1->setCurrentRecordPosition(selection.getFirstSelectedItem());
}

bool wDBEditor::save()
{
    if (m_recordAction != raEdit)
        return true;
    // The right is asked again: it may have been taken away while the form was open.
    if (!mayModify()) {
        setRecordAction(raBrowse);
        showSelected();
        return false;
    }
    const bool saved = wRecordData1->executeSave(nullptr, false, false, QString());
    emit eveRecordSaved(saved);
    if (saved) {
        // The list shows the saved values.
        const int position = wRecordData1->getCurrentRecordPosition();
        auto s = m_session;
        wRecordSelector1->initializeRecordSelector(s, false, true, true, false, false, true, true, false, false);
        setRecordAction(raBrowse);
        wRecordSelector1->selectRow(position - 1);
    }
    return saved;
}

bool wDBEditor::executePendingAction()
{
    if (m_recordAction != raEdit || !m_session)
        return true;
    const int answer = modCLShare::showMessage(caption("Do you want to save the current record?"),
                                               modCLShare::vbYesNo | modCLShare::vbQuestion, caption("Save Record"), false);
    if (answer == modCLShare::vbYes)
        return save();
    setRecordAction(raBrowse);
    showSelected();
    return true;
}
