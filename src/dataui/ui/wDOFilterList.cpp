/*
 * Shows the stored filters as a list beside a pane with the match condition of the chosen one, and
 * lets users with the right role change them. initializeUI takes the command and the group, reads
 * the user's rights, and has reload fill the list. A selection then goes through onSelectItem,
 * which tells the listeners and fills the pane. The pane and the message label share one half of
 * the widget, so showing one hides the other. New filters go to the resource object, while edits
 * and deletions run inside a server transaction that reports rows gone missing.
 */
#include "dataui/ui/wDOFilterList.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "company/QuendelServerTransaction.h"
#include "controls/ui/wItemDescList.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/schema/clsWDOSchema.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminResFilterRow.h"
#include "tracking/modAdminDBIRes.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// Gives null both for a null item and for an item that holds some other kind of object, so callers
// test the result before using it.
std::shared_ptr<clsWDOFilter> filterOf(const clsItemDesc* item)
{
    return item ? std::dynamic_pointer_cast<clsWDOFilter>(item->getItem()) : nullptr;
}
} // namespace

wDOFilterList::wDOFilterList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wDOFilterList"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    wItemDescList1 = new wItemDescList(this);
    wItemDescList1->setObjectName(QStringLiteral("wItemDescList1"));
    wItemDescList1->setColumnHeaderText(t("Filters"));
    wItemDescList1->setNoItemsPresentText(t("Click New to add a new filter."));
    wItemDescList1->setAddCaption(t("&New"));
    wItemDescList1->setEditCaption(t("&Edit"));
    wItemDescList1->setDeleteCaption(t("&Delete"));
    layout->addWidget(wItemDescList1, 1);
    fraDescription = new QGroupBox(this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    auto* pane = new QVBoxLayout(fraDescription);
    lblFilter = new QLabel(t("Filter:"), fraDescription);
    txtFilterDescription = new QTextEdit(fraDescription);
    txtFilterDescription->setObjectName(QStringLiteral("txtFilterDescription"));
    txtFilterDescription->setReadOnly(true);
    pane->addWidget(lblFilter);
    pane->addWidget(txtFilterDescription, 1);
    layout->addWidget(fraDescription, 1);
    lblErrorMessage = new QLabel(this);
    lblErrorMessage->setObjectName(QStringLiteral("lblErrorMessage"));
    lblErrorMessage->setWordWrap(true);
    lblErrorMessage->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblErrorMessage, 1);
    lblErrorMessage->hide();
    // Has to follow the creation of the pane and the message label, because the setter uses both.
    setwkvShowDescription(false);
    setMinimumSize(195, 207);   // 2925 by 3105 twips

    // The add, edit and delete slots answer through a bool reference, so these connections must
    // stay direct: a queued call would write the answer too late.
    connect(wItemDescList1, &wItemDescList::selectItem, this, &wDOFilterList::onSelectItem);
    connect(wItemDescList1, &wItemDescList::addItem, this, &wDOFilterList::onAddItem);
    connect(wItemDescList1, &wItemDescList::editItem, this, &wDOFilterList::onEditItem);
    connect(wItemDescList1, &wItemDescList::deleteItem, this, &wDOFilterList::onDeleteItem);
    connect(wItemDescList1, &wItemDescList::emptyList, this, &wDOFilterList::showListMessage);
    // Keyboard moves change the current row without a click: they select too.
    if (auto* tree = wItemDescList1->findChild<QTreeWidget*>(QStringLiteral("lsvItemDescs")))
        connect(tree, &QTreeWidget::currentItemChanged, this, [this] {
            // While reload swaps the items, the current row changes without the user's doing; the
            // busy queue keeps that from being announced as a selection.
            if (!m_eventQueue.isBusy())
                onSelectItem(wItemDescList1->getSelectedItem().get());
        });
}

wDOFilterList::~wDOFilterList() = default;

// Turning descriptions off hides the message too. Turning them on shows the pane only; the message
// comes back with the next showListMessage.
void wDOFilterList::setwkvShowDescription(bool show)
{
    m_showDescription = show;
    fraDescription->setVisible(show);
    if (!show)
        lblErrorMessage->setVisible(false);
}

clsItemDescList& wDOFilterList::getFilterList() { return wItemDescList1->getItemDescList(); }

void wDOFilterList::setFilterList(const clsItemDescList* list) { wItemDescList1->setItemDescList(list); }

QList<QWidget*> wDOFilterList::getControls() const
{
    return {wItemDescList1, fraDescription, lblFilter, txtFilterDescription, lblErrorMessage};
}

QString wDOFilterList::descriptionText() const { return txtFilterDescription->toPlainText(); }
QString wDOFilterList::messageText() const { return lblErrorMessage->text(); }
// Asks isHidden rather than isVisible, so the answer is right even while the parent window is not
// yet on screen.
bool wDOFilterList::isMessageShown() const { return !lblErrorMessage->isHidden(); }

// The order matters: the command must be set before a description is built from its schema, and
// the group ID before reload asks for its filters. Since reload mutes selection events, the first
// selection is announced here by hand.
void wDOFilterList::initializeUI(int cardSourceId, std::shared_ptr<clsWDOCommand> command)
{
    m_command = std::move(command);
    const auto user = modApp::getCurrentUser();
    // With no current user the right is false, and the three command buttons are not offered.
    m_mayModify = user && user->getRoles().getAllowModifyStoredFilters();
    wItemDescList1->showCommandButtons(m_mayModify, m_mayModify, m_mayModify);
    m_cardSourceId = cardSourceId;
    reload();
    if (const auto selected = wItemDescList1->getSelectedItem()) {
        showFilterDescription(selected.get());
        emit selectFilter(selected.get());
    } else {
        showListMessage();
    }
}

void wDOFilterList::reload()
{
    clsEventLock lock(m_eventQueue);
    const auto dbi = modApp::getDBIRes();
    const auto filters = dbi ? dbi->getFiltersForCardSourceID(m_cardSourceId, true) : nullptr;
    const auto list = modAdminDBIRes::convertResObjectArrayListToItemDescList(filters.get());
    // Stands in when no list comes back, so that rows of an earlier group do not stay on show.
    clsItemDescList empty;
    wItemDescList1->setItemDescList(list ? list.get() : &empty);
}

// A null item leaves the pane as it is. Filter options 1 and 2 have a condition to show; another
// option, or an item without a filter, gets the "no filter set" text.
void wDOFilterList::showFilterDescription(const clsItemDesc* item)
{
    if (!item)
        return;
    const auto filter = filterOf(item);
    QString text;
    if (!filter || (filter->getFilterOption() != 1 && filter->getFilterOption() != 2)) {
        text = modMSGDB::getMsgNoFilterSet();
    } else {
        // Without a command or an active schema the condition is built with null literals.
        clsWDOSchema* schema = m_command ? m_command->getActiveSchema() : nullptr;
        text = filter->getMatchCondition(schema ? schema->getLiterals() : nullptr, false);
    }
    txtFilterDescription->setPlainText(text);
    lblErrorMessage->hide();
    fraDescription->setVisible(m_showDescription);
}

// Takes the place of the description when nothing is selected: one text asks for a selection, the
// other says the list is empty. It is visible only while descriptions are turned on.
void wDOFilterList::showListMessage()
{
    lblErrorMessage->setText(wItemDescList1->containsItems() ? modMSGDB::getMsgSelectFilterToView()
                                                             : modMSGDB::getMsgNoFiltersInList());
    fraDescription->hide();
    lblErrorMessage->setVisible(m_showDescription);
}

void wDOFilterList::onSelectItem(clsItemDesc* item)
{
    if (!item) {
        showListMessage();
        return;
    }
    // Listeners hear of the selection before the text is built. The closing signal is sent even
    // when the pane is kept hidden.
    emit selectFilter(item);
    showFilterDescription(item);
    emit filterDescriptionShown();
}

// Does nothing when there is no command, no statement or no filter choice object.
void wDOFilterList::markFilterChoice()
{
    const auto statement = m_command ? m_command->getSelectStatement() : nullptr;
    if (const auto choice = statement ? statement->getSelectFilterChoice() : nullptr)
        choice->setFilterChoice(1);
}

void wDOFilterList::onAddItem(clsItemDesc& item, bool& accepted)
{
    // Refusal is the starting answer, so each early return below means that no row is added.
    accepted = false;
    if (!m_mayModify)
        return;
    auto filter = std::make_shared<clsWDOFilter>();
    // The group's own command: its connection checks the condition and lists the columns.
    if (!m_command || !modDialogs::showFilterDialog(*m_command, *filter, false, true))
        return;
    markFilterChoice();
    if (const auto dbi = modApp::getDBIRes())
        dbi->addFilter(filter.get(), m_cardSourceId);
    // Read after addFilter, so the item carries the ID the filter has once it has been handed over
    // for storing.
    item.setID(filter->getID());
    item.setName(filter->getName());
    item.setItem(filter.get());
    accepted = true;
}

void wDOFilterList::onEditItem(clsItemDesc& item, bool& accepted)
{
    accepted = false;
    const auto stored = filterOf(&item);
    if (!m_mayModify || !stored)
        return;
    // The dialog works on a copy, so cancelling it leaves the listed filter unchanged.
    auto copy = std::make_shared<clsWDOFilter>();
    copy->assignObject(stored.get());
    // Declared before the transaction, which is given its address, so that it is destroyed after
    // it.
    clsAdminResFilterRow row(copy);
    QuendelServerTransaction transaction;
    bool missing = false;
    // If the transaction cannot begin, the list is read again and the dialog does not open.
    if (!transaction.BeginTransaction(&row, false, missing)) {
        reload();
        return;
    }
    // A cancelled dialog must still end the transaction, though nothing is sent to the server.
    if (!m_command || !modDialogs::showFilterDialog(*m_command, *copy, false, true)) {
        transaction.EndTransaction();
        return;
    }
    markFilterChoice();
    accepted = transaction.SyncWithServer(missing);
    transaction.EndTransaction();
    // The row went missing meanwhile: the list is rebuilt and the edit refused, without touching
    // the item again.
    if (missing) {
        reload();
        accepted = false;
        return;
    }
    item.setID(copy->getID());
    item.setName(copy->getName());
    item.setItem(copy.get());
    emit modifiedFilter(&item);
}

void wDOFilterList::onDeleteItem(clsItemDesc& item, bool& accepted)
{
    accepted = false;
    if (!m_mayModify || !modMSGDB::showMsgConfirmDeleteFilter(item.getName()))
        return;
    const auto stored = filterOf(&item);
    // An item without a filter has nothing to delete on the server, so only its row goes.
    if (!stored) {
        accepted = true;
        return;
    }
    clsAdminResFilterRow row(stored);
    QuendelServerTransaction transaction;
    bool missing = false;
    // Reloads only when the row is missing; after another failure the list stays as it was.
    if (!transaction.BeginTransaction(&row, false, missing)) {
        if (missing)
            reload();
        return;
    }
    accepted = transaction.DeleteFromServer(missing);
    transaction.EndTransaction();
    // The rebuilt list already reflects the loss, so the answer is no and the caller has no row
    // left to remove.
    if (missing) {
        reload();
        accepted = false;
    }
}
