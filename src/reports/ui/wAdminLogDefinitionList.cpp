/*
 * Shows the log definitions of a group in an item list, with an optional description box, and
 * handles selecting, adding, editing and deleting them. The definitions live in m_definitions, the
 * list holds entries with the same IDs, and definitionOf leads from an entry back to its
 * definition. initializeUI sets the captions and the context, then ResetUI loads the list, sets
 * the buttons and announces the selected log. While m_busy is held, selection handling is switched
 * off, so that rebuilding the list does not look like a choice by the user. The add, edit and
 * delete handlers answer the list through their accepted flag.
 */
#include "reports/ui/wAdminLogDefinitionList.h"

#include "admin/modAdminAccRoles.h"
#include "base/clsPropertyBag.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "company/QuendelServerTransaction.h"
#include "controls/ui/wItemDescList.h"
#include "platform/recordset/clsEventLock.h"
#include "reports/ui/modReportsUi.h"
#include "text/modL10.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminDBIRes.h"
#include "tracking/clsAdminLogDefinition.h"
#include "tracking/clsPGKeyFields.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"
#include "util/clsMousePointer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QTreeWidget>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
// Pixels at 15 twips each: 2925 / 15 = 195 and 3105 / 15 = 207.
constexpr int kMinWidth = 195;    // 2925 twips
constexpr int kMinHeight = 207;   // 3105 twips
} // namespace

wAdminLogDefinitionList::wAdminLogDefinitionList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wAdminLogDefinitionList"));
    wItemDescList1 = new wItemDescList(this);
    wItemDescList1->setObjectName(QStringLiteral("wItemDescList1"));
    fraDescription = new QGroupBox(this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    lblDescription = new QLabel(fraDescription);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* description = new QVBoxLayout(fraDescription);
    description->setContentsMargins(10, 20, 10, 10);   // 150 and 300 twips
    description->addWidget(lblDescription);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);   // 150 twips
    layout->addWidget(wItemDescList1, 1);
    layout->addWidget(fraDescription, 1);
    fraDescription->setVisible(m_showDescription);
    setMinimumSize(kMinWidth, kMinHeight);

    connect(wItemDescList1, &wItemDescList::selectItem, this, &wAdminLogDefinitionList::onSelectItem);
    connect(wItemDescList1, &wItemDescList::addItem, this, &wAdminLogDefinitionList::onAddItem);
    connect(wItemDescList1, &wItemDescList::editItem, this, &wAdminLogDefinitionList::onEditItem);
    connect(wItemDescList1, &wItemDescList::deleteItem, this, &wAdminLogDefinitionList::onDeleteItem);
    // When the list runs empty there is no entry to select, so the description box is cleared
    // through the null case.
    connect(wItemDescList1, &wItemDescList::emptyList, this, [this] { showSelectedDescription(nullptr); });
    // Keyboard moves change the current row without a click: they select too.
    if (auto* tree = wItemDescList1->findChild<QTreeWidget*>(QStringLiteral("lsvItemDescs")))
        connect(tree, &QTreeWidget::currentItemChanged, this, [this] {
            // The current row also changes while reloadEntries rebuilds the list; the check
            // ignores those changes.
            if (!m_busy.isBusy())
                onSelectItem(wItemDescList1->getSelectedItem().get());
        });
}

void wAdminLogDefinitionList::setwkvShowDescription(bool show)
{
    m_showDescription = show;
    fraDescription->setVisible(show);
    emit propertyChanged(QStringLiteral("wkvShowDescription"));
}

// Kept apart from setFont so that readProperties can apply a stored font without emitting
// propertyChanged.
void wAdminLogDefinitionList::applyFont(const QFont& font)
{
    QWidget::setFont(font);
    wItemDescList1->setFont(font);
    lblDescription->setFont(font);
}

void wAdminLogDefinitionList::setFont(const QFont& font)
{
    applyFont(font);
    emit propertyChanged(QStringLiteral("Font"));
}

void wAdminLogDefinitionList::readProperties(const clsPropertyBag& bag)
{
    applyFont(modReportsUi::readFontProperty(bag, this));
}

void wAdminLogDefinitionList::writeProperties(clsPropertyBag& bag) const
{
    modReportsUi::writeFontProperty(bag, this);
}

void wAdminLogDefinitionList::initializeUI(int currentGroupId, int currentLocationId, int displayMode, int logType,
                                           bool cardSourceSpecific)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    wItemDescList1->setColumnHeaderText(displayMode == 1 ? t("Logs") : t("Custom Logs"));
    wItemDescList1->setNoItemsPresentText(t("Click New to add a new log."));
    wItemDescList1->setAddCaption(t("New..."));
    wItemDescList1->setEditCaption(t("Edit..."));
    wItemDescList1->setDeleteCaption(t("Delete"));
    if (auto* add = wItemDescList1->findChild<QWidget*>(QStringLiteral("cmdAdd")))
        add->setToolTip(t("Add Custom Log"));
    if (auto* edit = wItemDescList1->findChild<QWidget*>(QStringLiteral("cmdEdit")))
        edit->setToolTip(t("Edit Custom Log"));
    if (auto* del = wItemDescList1->findChild<QWidget*>(QStringLiteral("cmdDelete")))
        del->setToolTip(t("Delete Custom Log"));
    wItemDescList1->setBaseName(t("Log"));
    // The captions above are set even without a log database; the context is then not stored and
    // no definitions are loaded.
    if (!modApp::getDBILog())
        return;
    // These must be set before ResetUI, because reloadEntries asks for the definitions of
    // m_groupId.
    m_groupId = currentGroupId;
    m_locationId = currentLocationId;
    m_displayMode = displayMode;
    m_logType = logType;
    m_cardSourceSpecific = cardSourceSpecific;
    ResetUI();
}

// Changes the context alone. The entries on screen stay until the next reload, while a log added
// from now on already gets the new group and location.
void wAdminLogDefinitionList::updateData(int currentGroupId, int currentLocationId)
{
    m_groupId = currentGroupId;
    m_locationId = currentLocationId;
}

clsItemDescList& wAdminLogDefinitionList::getLogList() { return wItemDescList1->getItemDescList(); }

int wAdminLogDefinitionList::count() const { return wItemDescList1->getItemDescList().getNumberOfItemDescs(); }

// Reads the definitions again; the item list keeps the selected position.
void wAdminLogDefinitionList::reloadEntries()
{
    // Held to the end of the function, so the list changes below, including the fallback
    // selection, do not reach selectLog or the description box.
    clsEventLock lock(m_busy);
    m_definitions.clear();
    clsItemDescList entries;
    const auto dbiRes = modApp::getDBIRes();
    const auto list = dbiRes ? dbiRes->getReportDefinitionsForCardSourceID(m_groupId, true) : nullptr;
    // The list counts from 1. A missing database or result skips the loop and leaves an empty
    // list.
    for (int i = 1; list && i <= list->getNumberOfItems(); ++i)
        if (auto definition = list->getItemAs<clsAdminLogDefinition>(i)) {
            // Both collections are filled together and matched by ID later, so the item list may
            // order its entries differently.
            m_definitions << definition;
            entries.addItem(definition->getName(), nullptr, definition->getID());
        }
    wItemDescList1->setItemDescList(&entries);
    // If no entry is selected after the rebuild, the first definition is taken.
    if (!wItemDescList1->getSelectedItem() && !m_definitions.isEmpty())
        wItemDescList1->setSelectedFromID(m_definitions.first()->getID());
}

void wAdminLogDefinitionList::ResetUI()
{
    reloadEntries();
    setCommandButtons();
    // The reload suppressed selection handling, so the selection is announced here, once the lock
    // is gone. With an empty list nothing is emitted.
    if (const auto selected = getSelectedDefinition())
        emit selectLog(selected);
}

std::shared_ptr<clsAdminLogDefinition> wAdminLogDefinitionList::definitionOf(const clsItemDesc* entry) const
{
    if (!entry)
        return nullptr;
    // Matches by ID because names can be edited. The result shares ownership, so a definition in
    // use survives a reload that clears m_definitions.
    for (const auto& definition : m_definitions)
        if (definition->getID() == entry->getID())
            return definition;
    return nullptr;
}

std::shared_ptr<clsAdminLogDefinition> wAdminLogDefinitionList::getSelectedDefinition() const
{
    // The item returned by getSelectedItem lives until the end of this statement, long enough for
    // the lookup by raw pointer.
    return definitionOf(wItemDescList1->getSelectedItem().get());
}

bool wAdminLogDefinitionList::getIsSelectedLogBuiltIn() const
{
    const auto definition = getSelectedDefinition();
    // With nothing selected the answer is false, the same as for a custom log.
    return definition && definition->getIsBuiltIn();
}

bool wAdminLogDefinitionList::selectLogDefinitionByName(const QString& name)
{
    {
        // The lock covers the list's own selection change and must end before onSelectItem, which
        // returns at once while m_busy is held. The selection is thus handled exactly once, by the
        // explicit call. An unknown name returns false without raising any signal.
        clsEventLock lock(m_busy);
        if (!wItemDescList1->setSelectedFromName(name))
            return false;
    }
    onSelectItem(wItemDescList1->getSelectedItem().get());
    return true;
}

QList<QWidget*> wAdminLogDefinitionList::getControls() const
{
    QList<QWidget*> controls {wItemDescList1, fraDescription, lblDescription};
    controls << wItemDescList1->getControls();
    return controls;
}

void wAdminLogDefinitionList::createNewLogDefinition() { wItemDescList1->createItem(); }
void wAdminLogDefinitionList::editSelectedLogDefinition() { wItemDescList1->editSelectedItem(); }
void wAdminLogDefinitionList::deleteSelectedLogDefinition() { wItemDescList1->deleteSelectedItem(); }

void wAdminLogDefinitionList::setCommandButtons()
{
    const bool mayDefine = modAdminAccRoles::canDefineLogDefinitions();
    const bool builtIn = getIsSelectedLogBuiltIn();
    // New needs the right to define logs; Edit and Delete also need a log that is not built in. A
    // user with the right who selects a built-in log gets true, false, false.
    wItemDescList1->showCommandButtons(mayDefine, mayDefine && !builtIn, mayDefine && !builtIn);
}

void wAdminLogDefinitionList::showSelectedDescription(const clsItemDesc* entry)
{
    if (!entry) {
        fraDescription->setTitle(QString());
        lblDescription->clear();
        return;
    }
    fraDescription->setTitle(entry->getName());
    const auto definition = definitionOf(entry);
    // An entry without a matching definition still shows its name, with an empty description.
    lblDescription->setText(definition ? definition->getDescription() : QString());
}

void wAdminLogDefinitionList::onSelectItem(clsItemDesc* entry)
{
    if (!entry || m_busy.isBusy())
        return;
    // Mode 1 reports the chosen log to the listeners; the other modes show its description
    // instead.
    if (m_displayMode == 1) {
        if (const auto definition = definitionOf(entry))
            emit selectLog(definition);
    } else {
        showSelectedDescription(entry);
    }
    // The buttons are set before the signal, so a listener that refreshes its menu finds them
    // matching the new selection.
    setCommandButtons();
    emit eveRefreshMenu();
}

void wAdminLogDefinitionList::onAddItem(clsItemDesc& entry, bool& accepted)
{
    // Returning without touching accepted leaves the caller's value in place; it is set to true
    // below once the dialog has succeeded.
    if (!modAdminAccRoles::canDefineLogDefinitions())
        return;
    auto definition = std::make_shared<clsAdminLogDefinition>();
    // The new definition carries the name, log type and group into the dialog, which then
    // completes it.
    definition->setName(entry.getName());
    definition->setLogType(m_logType);
    definition->setCardSourceID(m_groupId);
    const auto keyFields = askKeyFields();
    bool missing = false;
    if (!modDialogs::showLogDefinitionDialog(*definition, m_locationId, &getLogList(), m_cardSourceSpecific, keyFields.get(),
                                             true, missing))
        return;
    // The ID is taken over after the dialog has saved the definition. Without it definitionOf
    // could not find the definition for this entry.
    entry.setID(definition->getID());
    entry.setName(definition->getName());
    m_definitions << definition;
    lblDescription->setText(definition->getDescription());
    accepted = true;
    m_setupChanged = true;
    setCommandButtons();
}

void wAdminLogDefinitionList::onEditItem(clsItemDesc& entry, bool& accepted)
{
    // The right and the built-in flag are tested here too, not just when the buttons are set. An
    // entry without a positive ID has no stored definition to edit.
    if (!modAdminAccRoles::canDefineLogDefinitions() || entry.getID() <= 0)
        return;
    const auto definition = definitionOf(&entry);
    if (!definition || definition->getIsBuiltIn())
        return;
    const auto keyFields = askKeyFields();
    bool missing = false;
    // The dialog edits the object held in m_definitions, so after a success just the list entry
    // and the description need updating.
    if (modDialogs::showLogDefinitionDialog(*definition, m_locationId, &getLogList(), m_cardSourceSpecific, keyFields.get(),
                                            false, missing)) {
        entry.setID(definition->getID());
        entry.setName(definition->getName());
        lblDescription->setText(definition->getDescription());
        m_setupChanged = true;
        accepted = true;
        setCommandButtons();
        emit modifiedLog(definition);
    } else if (missing) {
        // The row no longer exists on the server, so the list is read again instead of keeping a
        // stale entry.
        reloadEntries();
    }
}

std::shared_ptr<clsPGKeyFields> wAdminLogDefinitionList::askKeyFields()
{
    auto keyFields = std::make_shared<clsPGKeyFields>();
    // A connected slot fills the object during the emit, so the connection has to be direct. With
    // no slot the fields stay as constructed.
    emit eveGetKeyFields(keyFields);
    return keyFields;
}

void wAdminLogDefinitionList::onDeleteItem(clsItemDesc& entry, bool& accepted)
{
    if (!modAdminAccRoles::canDefineLogDefinitions() || entry.getID() <= 0)
        return;
    const auto definition = definitionOf(&entry);
    // An entry with no definition behind it is accepted for removal without a question or a server
    // call.
    if (!definition) {
        accepted = true;
        return;
    }
    const int answer = modCLShare::showMessage(
        modL10::translate(QStringLiteral("Are you sure you would like to delete the custom log '<ST>'?"))
            .replace(QStringLiteral("<ST>"), entry.getName()),
        modCLShare::vbYesNo | modCLShare::vbQuestion | modCLShare::vbDefaultButton2, t("Delete Custom Log?"), false);
    if (answer != modCLShare::vbYes)
        return;
    QuendelServerTransaction transaction;
    bool missing = false;
    if (transaction.BeginTransaction(definition.get(), false, missing)) {
        // accepted follows the server's answer, and the transaction is ended whether or not the
        // delete worked. The definition leaves m_definitions only after a success, so a failed
        // delete keeps list and definitions in step.
        accepted = transaction.DeleteFromServer(missing);
        transaction.EndTransaction();
        if (accepted)
            m_definitions.removeAll(definition);
        m_setupChanged = true;
        setCommandButtons();
    }
    // A row another workstation removed disappears with the reload.
    if (missing) {
        // The reload already rebuilds the list without the row, so the list must not remove the
        // entry a second time.
        accepted = false;
        reloadEntries();
    }
}

void wAdminLogDefinitionList::resizeEvent(QResizeEvent* event)
{
    // Qt places the children through the layout and not through this handler, so returning early
    // does not stop them from following the new size. The lock below also keeps selection handling
    // off during the base call.
    if (m_busy.isBusy())
        return;
    clsEventLock lock(m_busy);
    QWidget::resizeEvent(event);
}
