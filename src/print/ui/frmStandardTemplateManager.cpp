/*
 * Maintains the catalogue of groups, categories and products on three tabs, with the edits going
 * through one clsTemplateDBManager. An edit usually runs in three steps: ask for or collect names,
 * change the catalogue, then refill the lists and combo boxes from it. m_events marks the time
 * when code changes the controls, and the selection and combo handlers do nothing while it is
 * busy. The selection on one tab steers the combo box of the next, whose list is refilled later,
 * when its tab opens; the "tag" property of the combo box remembers which entry the list was last
 * filled for.
 */
#include "print/ui/frmStandardTemplateManager.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "platform/recordset/clsEventLock.h"
#include "print/clsCategoryInfo.h"
#include "print/clsGroupInfo.h"
#include "print/clsTemplateDBManager.h"
#include "print/modMSGTemplate.h"
#include "print/modTemplateTransfer.h"
#include "print/ui/frmLabelProduct.h"
#include "print/ui/modCatalogueBoxes.h"
#include "text/modCommonDialog.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/clsMousePointer.h"
#include "util/modListVBControls.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
// These four texts are matched against the entries shown in the combo boxes to pick a way of
// filling a list, so they have to read exactly like the entries the catalogue manager puts there.
// They stand for views and not for real groups or categories, which is why they are left out as
// destinations for a move or copy.
const QString kAllCategories = QStringLiteral("All Categories");
const QString kUnassignedCategories = QStringLiteral("Unassigned Categories");
const QString kAllProducts = QStringLiteral("All Products");
const QString kUnassignedProducts = QStringLiteral("Unassigned Products");
// Sits at index 0 of both destination boxes and means that nothing is chosen; copyToGroup and
// copyToCategory refuse index 0.
const QString kSelect = QStringLiteral("Select...");
constexpr int kMaxNameLength = 60;

// Takes the procedure name as it stands, without the form's name in front. Exceptions are turned
// into a reported runtime error here, so they do not travel on into Qt's event handling.
void reportBare(const QString& procedure, const std::exception& e)
{
    modCLShare::reportError(procedure, modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
}
// Puts the form's name in front: "addGroup" is reported as "frmStandardTemplateManager.addGroup".
void report(const char* procedure, const std::exception& e)
{
    reportBare(QStringLiteral("frmStandardTemplateManager.") + QLatin1String(procedure), e);
}

// Names that differ just in case count as the same, so "Mail" matches "mail". Some checks further
// down use == instead and do tell the two apart.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QStringList allNames(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// After a refill the first selected item is also the one at the cursor.
void putCursorOnSelection(QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) {
            // The bare Current flag carries no select or clear command, so the cursor moves while
            // a selection of several items stays whole.
            list->setCurrentRow(i, QItemSelectionModel::Current);
            return;
        }
}

// The text of the item that survives a deletion nearest to the current one.
QString survivorText(const QListWidget* list)
{
    // Needs the list as it was before the refill, with the deleted items still shown and selected.
    // The delete methods therefore call it as an argument of the refill, when the catalogue has
    // changed but the list has not.
    QList<bool> selected;
    for (int i = 0; i < list->count(); ++i)
        selected << list->item(i)->isSelected();
    const int next = modListVBControls::getIndexToSelectAfterDelete(list->currentRow(), selected, false);
    // A negative index means that no item survives, and the empty text then asks for no particular
    // item.
    return next >= 0 ? list->item(next)->text() : QString();
}

// Picks the first entry that matches without regard to case, and leaves the box alone when there
// is none. Changing the index fires currentIndexChanged, so callers hold a lock when they don't
// want the matching list refilled at once.
void selectComboText(QComboBox* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i)
        if (same(box->itemText(i), text)) {
            box->setCurrentIndex(i);
            return;
        }
}

// An object without the property gives an empty string.
QString tagOf(const QObject* o) { return o->property("tag").toString(); }
} // namespace

// Builds the three tabs from small factory lambdas, then connects the signals, and hands the
// finished form to localizeForm at the end. No catalogue data is loaded here; that waits for
// initializeValues.
frmStandardTemplateManager::frmStandardTemplateManager(QWidget* parent)
    : QDialog(parent), m_templates(std::make_unique<clsTemplateDBManager>())
{
    setObjectName(QStringLiteral("frmStandardTemplateManager"));
    setWindowTitle(tr("Manage Standard Templates"));
    // The factories make widgets without a parent; the layouts and the tab widget take ownership
    // when the widgets are added to them.
    const auto button = [](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    const auto list = [](const char* name, const QString& tip) {
        auto* l = new QListWidget;
        l->setObjectName(QLatin1String(name));
        // Several items can be selected at once, so the code has to keep the selection apart from
        // the current item: deletions work on the selection, renaming on the current item.
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setToolTip(tip);
        return l;
    };
    const auto combo = [](const char* name, const QString& tip) {
        auto* c = new QComboBox;
        c->setObjectName(QLatin1String(name));
        c->setEditable(false);
        c->setToolTip(tip);
        return c;
    };
    const auto frame = [](const char* name) {
        auto* f = new QGroupBox;
        f->setObjectName(QLatin1String(name));
        f->setProperty("tag", QStringLiteral("DNT"));
        return f;
    };
    // The stretch at the end keeps the buttons together at the top of the column.
    const auto column = [](std::initializer_list<QPushButton*> buttons) {
        auto* l = new QVBoxLayout;
        for (QPushButton* b : buttons)
            l->addWidget(b);
        l->addStretch();
        return l;
    };

    fraGroups = frame("fraGroups");
    lstGroups = list("lstGroups", tr("Select a group from the list of groups"));
    cmdAddGroup = button(tr("&Add"), "cmdAddGroup");
    cmdRenameGroup = button(tr("&Rename"), "cmdRenameGroup");
    cmdDeleteGroup = button(tr("&Delete"), "cmdDeleteGroup");
    cmdDuplicateGroup = button(tr("D&uplicate"), "cmdDuplicateGroup");
    auto* groupsLayout = new QHBoxLayout(fraGroups);
    groupsLayout->addWidget(lstGroups, 1);
    groupsLayout->addLayout(column({cmdAddGroup, cmdRenameGroup, cmdDeleteGroup, cmdDuplicateGroup}));

    fraCategories = frame("fraCategories");
    auto* lblGroupCategories = new QLabel(tr("Group:"));
    lblGroupCategories->setObjectName(QStringLiteral("lblGroupCategories"));
    cboGroups = combo("cboGroups", QString());
    // A starting value: initializeGroupedCategoryUI replaces it with the entry the category list
    // was filled for, and from then on refreshUIForTabs compares it with the text of the box. The
    // tag of cboCategories works the same way.
    cboGroups->setProperty("tag", QStringLiteral("DNT"));
    lstCategories = list("lstCategories", tr("Select a category from the list of categories"));
    cmdAddCategory = button(tr("&Add"), "cmdAddCategory");
    cmdRenameCategory = button(tr("&Rename"), "cmdRenameCategory");
    cmdDeleteCategory = button(tr("&Delete"), "cmdDeleteCategory");
    cmdDuplicateCategory = button(tr("D&uplicate"), "cmdDuplicateCategory");
    auto* fraMoveToGroup = frame("fraMoveToGroup");
    cmdMoveToGroup = button(tr("&Move To >"), "cmdMoveToGroup");
    cmdCopyToGroup = button(tr("&Copy To >"), "cmdCopyToGroup");
    cboMoveToGroup = combo("cboMoveToGroup", tr("Move or copy selected categories to this group"));
    auto* moveGroup = new QGridLayout(fraMoveToGroup);
    moveGroup->addWidget(cmdMoveToGroup, 0, 0);
    moveGroup->addWidget(cmdCopyToGroup, 1, 0);
    moveGroup->addWidget(cboMoveToGroup, 0, 1);
    auto* categoriesLayout = new QGridLayout(fraCategories);
    categoriesLayout->addWidget(lblGroupCategories, 0, 0);
    categoriesLayout->addWidget(cboGroups, 0, 1);
    categoriesLayout->addWidget(lstCategories, 1, 0, 1, 2);
    categoriesLayout->addLayout(column({cmdAddCategory, cmdRenameCategory, cmdDeleteCategory, cmdDuplicateCategory}),
                                1, 2);
    categoriesLayout->addWidget(fraMoveToGroup, 2, 0, 1, 3);

    fraProducts = frame("fraProducts");
    auto* lblCategoryProducts = new QLabel(tr("Category:"));
    lblCategoryProducts->setObjectName(QStringLiteral("lblCategoryProducts"));
    cboCategories = combo("cboCategories", QString());
    cboCategories->setProperty("tag", QStringLiteral("DNT"));
    lstProducts = list("lstProducts", tr("Select a product from the list of products"));
    cmdAddProduct = button(tr("&Add"), "cmdAddProduct");
    cmdEditProduct = button(tr("&Edit"), "cmdEditProduct");
    cmdDeleteProduct = button(tr("&Delete"), "cmdDeleteProduct");
    cmdDuplicateProduct = button(tr("D&uplicate"), "cmdDuplicateProduct");
    cmdImport = button(tr("&Import"), "cmdImport");
    cmdExport = button(tr("E&xport"), "cmdExport");
    cmdSearch = button(tr("Sea&rch"), "cmdSearch");
    auto* fraMoveToCategory = frame("fraMoveToCategory");
    cmdMoveToCategory = button(tr("&Move To >"), "cmdMoveToCategory");
    cmdCopyToCategory = button(tr("&Copy To >"), "cmdCopyToCategory");
    cboMoveToCategory = combo("cboMoveToCategory", tr("Move or copy selected products to this category"));
    auto* moveCategory = new QGridLayout(fraMoveToCategory);
    moveCategory->addWidget(cmdMoveToCategory, 0, 0);
    moveCategory->addWidget(cmdCopyToCategory, 1, 0);
    moveCategory->addWidget(cboMoveToCategory, 0, 1);
    auto* productsLayout = new QGridLayout(fraProducts);
    productsLayout->addWidget(lblCategoryProducts, 0, 0);
    productsLayout->addWidget(cboCategories, 0, 1);
    productsLayout->addWidget(lstProducts, 1, 0, 1, 2);
    productsLayout->addLayout(column({cmdAddProduct, cmdEditProduct, cmdDeleteProduct, cmdDuplicateProduct, cmdImport,
                                      cmdExport, cmdSearch}),
                              1, 2);
    productsLayout->addWidget(fraMoveToCategory, 2, 0, 1, 3);

    sstMasterTable = new QTabWidget;
    sstMasterTable->setObjectName(QStringLiteral("sstMasterTable"));
    // refreshUIForTabs goes by tab index, with 1 for categories and 2 for products, so a change of
    // this order has to be made there as well.
    sstMasterTable->addTab(fraGroups, tr("&Groups"));
    sstMasterTable->addTab(fraCategories, tr("Ca&tegories"));
    sstMasterTable->addTab(fraProducts, tr("&Products"));
    cmdHelp = button(tr("Help"), "cmdHelp");
    cmdClose = button(tr("Close"), "cmdClose");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdHelp);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sstMasterTable, 1);
    layout->addLayout(bottom);
    resize(560, 440);

    // Wires a list to its two actions, passed as member function pointers. A changed selection
    // refreshes the buttons, and a double click does what the Rename or Edit button does, provided
    // that exactly one item is selected. Both keep still while code is refilling the lists.
    const auto onList = [this](QListWidget* l, void (frmStandardTemplateManager::*refresh)(),
                               void (frmStandardTemplateManager::*edit)()) {
        connect(l, &QListWidget::itemSelectionChanged, this, [this, refresh] {
            if (!m_events.isBusy())
                (this->*refresh)();
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l, edit] {
            if (!m_events.isBusy() && l->selectedItems().size() == 1)
                (this->*edit)();
        });
    };
    onList(lstGroups, &frmStandardTemplateManager::lstGroups_Click, &frmStandardTemplateManager::cmdRenameGroup_Click);
    onList(lstCategories, &frmStandardTemplateManager::lstCategories_Click,
           &frmStandardTemplateManager::cmdRenameCategory_Click);
    onList(lstProducts, &frmStandardTemplateManager::refreshProductUIButtons,
           &frmStandardTemplateManager::cmdEditProduct_Click);
    // currentIndexChanged also fires when code sets the index, unlike activated, which answers to
    // the user alone. That is why the two combo handlers begin by asking m_events.
    connect(cboGroups, &QComboBox::currentIndexChanged, this, &frmStandardTemplateManager::cboGroups_Click);
    connect(cboCategories, &QComboBox::currentIndexChanged, this, &frmStandardTemplateManager::cboCategories_Click);
    connect(sstMasterTable, &QTabWidget::currentChanged, this, &frmStandardTemplateManager::refreshUIForTabs);
    connect(cmdAddGroup, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdAddGroup_Click);
    connect(cmdRenameGroup, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdRenameGroup_Click);
    connect(cmdDeleteGroup, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdDeleteGroup_Click);
    connect(cmdDuplicateGroup, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdDuplicateGroup_Click);
    connect(cmdAddCategory, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdAddCategory_Click);
    connect(cmdRenameCategory, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdRenameCategory_Click);
    connect(cmdDeleteCategory, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdDeleteCategory_Click);
    connect(cmdDuplicateCategory, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdDuplicateCategory_Click);
    connect(cmdAddProduct, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdAddProduct_Click);
    connect(cmdEditProduct, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdEditProduct_Click);
    connect(cmdDeleteProduct, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdDeleteProduct_Click);
    connect(cmdDuplicateProduct, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdDuplicateProduct_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdImport_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdExport_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmStandardTemplateManager::cmdSearch_Click);
    connect(cmdMoveToGroup, &QPushButton::clicked, this, [this] { copyToGroup(true); });
    connect(cmdCopyToGroup, &QPushButton::clicked, this, [this] { copyToGroup(false); });
    connect(cmdMoveToCategory, &QPushButton::clicked, this, [this] { copyToCategory(true); });
    connect(cmdCopyToCategory, &QPushButton::clicked, this, [this] { copyToCategory(false); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    modL10::localizeForm(this);
}

// Defined here, where clsTemplateDBManager is a complete type, as deleting the object held by
// m_templates requires.
frmStandardTemplateManager::~frmStandardTemplateManager() = default;

void frmStandardTemplateManager::lstGroups_Click() { refreshGroupUIButtons(); }
void frmStandardTemplateManager::lstCategories_Click() { refreshCategoryUIButtons(); }

// The entry point for callers once the dialog exists. A missing catalogue is announced if there is
// a template database, but the lists are set up in either case. An exception from the check ends
// here without a report; initializeUI reports its own.
void frmStandardTemplateManager::initializeValues()
{
    try {
        if (!m_templates->isCatalogueAvailable() && m_templates->getTemplateDB())
            modMSGTemplate::showMsgCatalogueMissing(m_templates->getCatalogueFilePath());
        clsEventLock lock(m_events);
        initializeUI();
    } catch (const std::exception&) {
    }
}

// Fills both halves of the form and then sets the buttons. The methods called here take locks of
// their own on m_events, so the code counts on locks that nest: the handlers have to stay quiet
// until the outermost lock is gone.
void frmStandardTemplateManager::initializeUI()
{
    try {
        clsMousePointer pointer;
        pointer.showWaitingState();
        clsEventLock lock(m_events);
        initializeGroupedCategoryUI();
        initializeCategorizedProductUI();
        // Finds nothing to refill after a normal start, because the two calls above have just set
        // both tags to the entries shown.
        refreshUIForTabs();
        // The buttons follow the rules from the start, so an empty list opens with them off; the
        // combo boxes keep their first entries.
        refreshGroupUIButtons(false);
        refreshCategoryUIButtons(false);
        refreshProductUIButtons();
    } catch (const std::exception& e) {
        report("initializeUI", e);
    }
}

// Loads the groups tab and the categories tab. The combo box has to be filled before the category
// list, since its current entry decides which categories the list shows.
void frmStandardTemplateManager::initializeGroupedCategoryUI()
{
    try {
        clsEventLock lock(m_events);
        // The list takes real groups alone, as its items can be renamed and deleted; the combo box
        // below also gets the two entries that stand for views.
        initializeGroupBox(lstGroups, QString(), false, false);
        initializeGroupBox(cboGroups, QString(), true, true);
        fillCategoryBoxForProperGroup(lstCategories, QString(), cboGroups->currentText());
        // Records that the category list now matches this entry, so opening the tab does not load
        // it again.
        cboGroups->setProperty("tag", cboGroups->currentText());
        refreshMoveToGroupUI();
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("initializeGroupedCategoryUI"), e);
    }
}

// The counterpart for the products tab: cboCategories is filled first, its current entry selects
// the products, and the tag records the entry used.
void frmStandardTemplateManager::initializeCategorizedProductUI()
{
    try {
        clsEventLock lock(m_events);
        initializeCategoryBoxWithAllCategories(cboCategories, QString(), true, true);
        fillProductBoxForProperCategory(lstProducts, QString(), cboCategories->currentText());
        cboCategories->setProperty("tag", cboCategories->currentText());
        refreshMoveToCategoryUI();
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("initializeCategorizedProductUI"), e);
    }
}

// Fills a list or a combo box through one path: a small adapter around the widget lets the
// catalogue manager write to both kinds. A widget of another type, or a null pointer, is passed
// over without a message. For a list, the cursor is then moved to the selected item, since the
// name getters read the item at the cursor.
void frmStandardTemplateManager::initializeGroupBox(QWidget* box, const QString& toSelect, bool allCategories,
                                                    bool unassignedCategories)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    clsEventLock lock(m_events);
    if (auto* l = qobject_cast<QListWidget*>(box)) {
        l->clearSelection();
        wListCatalogueBox b(l);
        m_templates->fillBoxWithGroups(&b, toSelect, allCategories, unassignedCategories);
        putCursorOnSelection(l);
    } else if (auto* c = qobject_cast<QComboBox*>(box)) {
        wComboCatalogueBox b(c);
        m_templates->fillBoxWithGroups(&b, toSelect, allCategories, unassignedCategories);
    }
}

// Works like initializeGroupBox, but with the categories of the whole catalogue, whatever group
// they belong to. The two flags ask for the extra entries of the product view, which the combo box
// on the products tab wants and the category list does not.
void frmStandardTemplateManager::initializeCategoryBoxWithAllCategories(QWidget* box, const QString& toSelect,
                                                                        bool allProducts, bool unassignedProducts)
{
    clsEventLock lock(m_events);
    if (auto* l = qobject_cast<QListWidget*>(box)) {
        l->clearSelection();
        wListCatalogueBox b(l);
        m_templates->fillBoxWithAllCategories(&b, toSelect, allProducts, unassignedProducts);
        putCursorOnSelection(l);
    } else if (auto* c = qobject_cast<QComboBox*>(box)) {
        wComboCatalogueBox b(c);
        m_templates->fillBoxWithAllCategories(&b, toSelect, allProducts, unassignedProducts);
    }
}

// Chooses the query by the text of the group entry: the whole catalogue, the categories without a
// group, or those of one named group. The comparison ignores case. toSelect names the item to
// select after the refill; an empty text asks for none.
void frmStandardTemplateManager::fillCategoryBoxForProperGroup(QListWidget* list, const QString& toSelect,
                                                               const QString& groupEntry)
{
    try {
        clsEventLock lock(m_events);
        if (same(groupEntry, kAllCategories)) {
            initializeCategoryBoxWithAllCategories(list, toSelect, false, false);
            return;
        }
        list->clearSelection();
        wListCatalogueBox b(list);
        if (same(groupEntry, kUnassignedCategories))
            m_templates->fillBoxWithUnassignedCategories(&b, toSelect);
        else
            m_templates->fillBoxWithCategoriesInGroup(groupEntry, &b, toSelect, false);
        putCursorOnSelection(list);
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("fillCategoryBoxForProperGroup"), e);
    }
}

// The product version of the same choice, going by the category entry. Callers that add, import or
// delete products use toSelect to put the selection on the new product or on a surviving
// neighbour.
void frmStandardTemplateManager::fillProductBoxForProperCategory(QListWidget* list, const QString& toSelect,
                                                                 const QString& categoryEntry)
{
    try {
        clsEventLock lock(m_events);
        list->clearSelection();
        wListCatalogueBox b(list);
        if (same(categoryEntry, kAllProducts))
            m_templates->fillBoxWithAllProducts(&b, toSelect);
        else if (same(categoryEntry, kUnassignedProducts))
            m_templates->fillBoxWithUnassignedProducts(&b, toSelect);
        else
            m_templates->fillBoxWithProductsInCategory(categoryEntry, &b, toSelect);
        putCursorOnSelection(list);
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("fillProductBoxForProperCategory"), e);
    }
}

// Rebuilds a destination box from the entries of the box that shows the source. With "All
// Categories", "Unassigned Categories", A, B and C in the source, B shown and "c" as the text, the
// target gets "Select...", A and C, and C at index 2 is chosen. Callers pass the target's own
// currentText(), which is a copy and so survives the clear().
void frmStandardTemplateManager::fillMoveToCombo(QComboBox* source, QComboBox* target, const QString& text)
{
    try {
        clsEventLock lock(m_events);
        target->clear();
        target->addItem(kSelect);
        int current = 0;
        const QString shown = source->currentText();
        for (int i = 0; i < source->count(); ++i) {
            const QString entry = source->itemText(i);
            // The entry on show is left out because moving or copying items to where they already
            // are makes no sense as a choice.
            if (entry == shown || entry == kUnassignedProducts || entry == kUnassignedCategories ||
                entry == kAllProducts || entry == kAllCategories)
                continue;
            target->addItem(entry);
            // While current is 0 no match has been found, so the first match wins. If the wanted
            // entry is gone, the box falls back to "Select...".
            if (current == 0 && same(entry, text))
                current = target->count() - 1;
        }
        target->setCurrentIndex(current);
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("fillMoveToCombo"), e);
    }
}

// Does the refill that was put off earlier. Suppose the user selects group B in the list:
// refreshGroupUIButtons moves cboGroups to B under a lock, so its handler does nothing and the tag
// still says A. When the categories tab opens, B and A differ and the list is loaded. If they
// agree, the list and its selection stay untouched.
void frmStandardTemplateManager::refreshUIForTabs()
{
    try {
        const int tab = sstMasterTable->currentIndex();
        if (tab == 1 && tagOf(cboGroups) != cboGroups->currentText())
            cboGroups_Click();
        else if (tab == 2 && tagOf(cboCategories) != cboCategories->currentText())
            cboCategories_Click();
    } catch (const std::exception& e) {
        report("refreshUIForTabs", e);
    }
}

// Brings the category list, its buttons and the destination box in line with the chosen group. The
// order counts: the buttons depend on the selection in the refilled list. The busy check keeps
// refills made by code from loading the same list twice.
void frmStandardTemplateManager::cboGroups_Click()
{
    if (m_events.isBusy())
        return;
    try {
        fillCategoryBoxForProperGroup(lstCategories, QString(), cboGroups->currentText());
        refreshCategoryUIButtons();
        refreshMoveToGroupUI();
        // Written after the refill, so the tag names an entry whose categories have been asked
        // for.
        cboGroups->setProperty("tag", cboGroups->currentText());
    } catch (const std::exception& e) {
        report("cboGroups_Click", e);
    }
}

// The same sequence for products: list, buttons, destination box, then the tag.
void frmStandardTemplateManager::cboCategories_Click()
{
    if (m_events.isBusy())
        return;
    try {
        fillProductBoxForProperCategory(lstProducts, QString(), cboCategories->currentText());
        refreshProductUIButtons();
        refreshMoveToCategoryUI();
        cboCategories->setProperty("tag", cboCategories->currentText());
    } catch (const std::exception& e) {
        report("cboCategories_Click", e);
    }
}

namespace {
// What the buttons need to know about a list: whether something is selected, and whether it is
// exactly one item.
struct ListState {
    bool any;
    bool one;
};
ListState listState(QListWidget* list)
{
    // Gives a filled list a current item if it has none, because the name getters and the link to
    // the combo box read it. NoUpdate leaves the selection alone, so a list can have a current
    // item and still report that nothing is selected.
    if (list->count() > 0 && !list->currentItem())
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    const auto n = list->selectedItems().size();
    return {list->count() > 0 && n >= 1, list->count() > 0 && n == 1};
}
} // namespace

// Deleting works on one or more groups, while renaming and duplicating need exactly one. With
// followCombo, cboGroups also moves to the group at the cursor, ready for the categories tab.
void frmStandardTemplateManager::refreshGroupUIButtons(bool followCombo)
{
    try {
        // Keeps cboGroups_Click from running when the box is moved below; the category list is
        // refilled when its tab opens.
        clsEventLock lock(m_events);
        const ListState s = listState(lstGroups);
        cmdDeleteGroup->setEnabled(s.any);
        cmdRenameGroup->setEnabled(s.one);
        cmdDuplicateGroup->setEnabled(s.one);
        if (followCombo && lstGroups->currentItem())
            selectComboText(cboGroups, lstGroups->currentItem()->text());
    } catch (const std::exception& e) {
        report("refreshGroupUIButtons", e);
    }
}

// The same rules for categories, with cboCategories following the category at the cursor, so that
// the products tab later opens on it.
void frmStandardTemplateManager::refreshCategoryUIButtons(bool followCombo)
{
    try {
        clsEventLock lock(m_events);
        const ListState s = listState(lstCategories);
        cmdDeleteCategory->setEnabled(s.any);
        cmdRenameCategory->setEnabled(s.one);
        cmdDuplicateCategory->setEnabled(s.one);
        if (followCombo && lstCategories->currentItem())
            selectComboText(cboCategories, lstCategories->currentItem()->text());
    } catch (const std::exception& e) {
        report("refreshCategoryUIButtons", e);
    }
}

// Export goes with Delete, as both take several products; editing and duplicating need exactly
// one. There is no combo box to move here, since products are the last level.
void frmStandardTemplateManager::refreshProductUIButtons()
{
    try {
        clsEventLock lock(m_events);
        const ListState s = listState(lstProducts);
        cmdDeleteProduct->setEnabled(s.any);
        cmdExport->setEnabled(s.any);
        cmdEditProduct->setEnabled(s.one);
        cmdDuplicateProduct->setEnabled(s.one);
    } catch (const std::exception& e) {
        report("refreshProductUIButtons", e);
    }
}

// Moving and copying need a selection and a source to take it from. "All Categories" is not such a
// source, but "Unassigned Categories" is accepted, which lets loose categories be put into a
// group.
void frmStandardTemplateManager::refreshMoveToGroupButtons()
{
    try {
        const bool on = !lstCategories->selectedItems().isEmpty() && !same(cboGroups->currentText(), kAllCategories);
        cmdMoveToGroup->setEnabled(on);
        cmdCopyToGroup->setEnabled(on);
        cboMoveToGroup->setEnabled(on);
    } catch (const std::exception& e) {
        report("refreshMoveToGroupButtons", e);
    }
}

// The same rule for products: a selection is needed, and "All Products" does not count as a
// source.
void frmStandardTemplateManager::refreshMoveToCategoryButtons()
{
    try {
        const bool on = !lstProducts->selectedItems().isEmpty() && !same(cboCategories->currentText(), kAllProducts);
        cmdMoveToCategory->setEnabled(on);
        cmdCopyToCategory->setEnabled(on);
        cboMoveToCategory->setEnabled(on);
    } catch (const std::exception& e) {
        report("refreshMoveToCategoryButtons", e);
    }
}

void frmStandardTemplateManager::refreshMoveToGroupUI()
{
    refreshMoveToGroupButtons();
    fillMoveToCombo(cboGroups, cboMoveToGroup, cboMoveToGroup->currentText());
}

void frmStandardTemplateManager::refreshMoveToCategoryUI()
{
    refreshMoveToCategoryButtons();
    fillMoveToCombo(cboCategories, cboMoveToCategory, cboMoveToCategory->currentText());
}

// Reads the item at the cursor and not the selection. The two can differ in a list with several
// selected items, and the result is empty when the list has no current item.
QString frmStandardTemplateManager::getSelectedGroupName() const
{
    return lstGroups->currentItem() ? lstGroups->currentItem()->text() : QString();
}

QString frmStandardTemplateManager::getSelectedCategoryName() const
{
    return lstCategories->currentItem() ? lstCategories->currentItem()->text() : QString();
}

// Tells a delete method whether the entry shown in a combo box is among the deleted names,
// ignoring case. A null list counts as nothing deleted.
bool frmStandardTemplateManager::isSelectedItemDeleted(const QStringList* names, const QString& text)
{
    return names && names->contains(text, Qt::CaseInsensitive);
}

// Catalogue edits.

QString frmStandardTemplateManager::askName(const QString& prompt, const QString& title, const QString& defaultText)
{
    // Cuts first and trims afterwards: of 70 typed characters 60 are kept, and if the 60th is a
    // space the result has 59. Input made of blanks ends up empty, which the callers treat as no
    // name given.
    return modMessages::askForText(prompt, title, defaultText, true).left(kMaxNameLength).trimmed();
}

// Decides whether a copy of the group may be stored under the new name. A refusal by one of the
// three tests brings its own message, so the caller just has to stop. An exception is reported and
// counts as a refusal.
bool frmStandardTemplateManager::checkForGroupUpdate(const QString& existing, const QString& name)
{
    try {
        if (clsTemplateDBManager::isReservedWord(name)) {
            modMSGTemplate::showMsgReservedGroupName(name);
            return false;
        }
        if (!m_templates->isGroupPresent(existing)) {
            modMSGTemplate::showMsgGroupNameNotFound();
            return false;
        }
        if (name != existing && m_templates->isGroupPresent(name)) {
            modMSGTemplate::showMsgChangedGroupNameExists();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("checkForGroupUpdate"), e);
        return false;
    }
}

// The category version of these tests. It serves both renaming and duplicating, where existing is
// the category renamed or copied.
bool frmStandardTemplateManager::checkForCategoryUpdate(const QString& existing, const QString& name)
{
    try {
        if (clsTemplateDBManager::isReservedWord(name)) {
            modMSGTemplate::showMsgReservedCategoryName(name);
            return false;
        }
        if (!m_templates->isCategoryPresent(existing)) {
            modMSGTemplate::showMsgCategoryNameNotFound();
            return false;
        }
        if (name != existing && m_templates->isCategoryPresent(name)) {
            modMSGTemplate::showMsgChangedCategoryNameExists();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("checkForCategoryUpdate"), e);
        return false;
    }
}

// Suggests a name that is not yet in the group list. The new group is also a possible destination,
// so the move box is rebuilt, with its present choice kept if it is still there. The buttons are
// refreshed even after a refusal or an exception.
void frmStandardTemplateManager::cmdAddGroup_Click()
{
    try {
        const QString name = askName(QStringLiteral("Specify a group name:"), QStringLiteral("Add Group"),
                                     modListVBControls::getUniqueNameForNewListItem(allNames(lstGroups),
                                                                                    QStringLiteral("Group")));
        if (!name.isEmpty()) {
            addGroup(name);
            fillMoveToCombo(cboGroups, cboMoveToGroup, cboMoveToGroup->currentText());
        }
    } catch (const std::exception& e) {
        report("cmdAddGroup_Click", e);
    }
    refreshGroupUIButtons();
}

// Stores a new, empty group. The name has to pass the reserved word and duplicate tests first, and
// the controls are refilled only after the catalogue has accepted the group.
void frmStandardTemplateManager::addGroup(const QString& name)
{
    try {
        if (name.isEmpty())
            return;
        if (clsTemplateDBManager::isReservedWord(name)) {
            modMSGTemplate::showMsgReservedGroupName(name);
            return;
        }
        if (m_templates->isGroupPresent(name)) {
            modMSGTemplate::showMsgGroupExists();
            return;
        }
        clsGroupInfo group;
        group.setName(name);
        if (!m_templates->addGroup(&group))
            return;
        clsEventLock lock(m_events);
        // The list selects the new group, while the combo box keeps the entry it was showing.
        initializeGroupBox(lstGroups, name, false, false);
        initializeGroupBox(cboGroups, cboGroups->currentText(), true, true);
    } catch (const std::exception& e) {
        report("addGroup", e);
    }
}

// Changes the catalogue first, through updateSelectedGroup, and then lets renameGroup bring the
// controls up to date. If the catalogue refuses, the controls are left as they were, apart from
// the button refresh.
void frmStandardTemplateManager::cmdRenameGroup_Click()
{
    try {
        const QString current = getSelectedGroupName();
        const QString name = askName(QStringLiteral("Enter a new name for the group:") + QLatin1Char('\n') +
                                         QLatin1Char('\'') + current + QLatin1Char('\''),
                                     QStringLiteral("Rename Group"), current);
        if (!name.isEmpty() && updateSelectedGroup(name)) {
            // Asked before the destination box is rebuilt, because the old name is then gone from
            // it. If "Mail" was the destination and becomes "Post", the rebuilt box has "Post"
            // chosen and does not fall back to "Select...".
            const bool wasTarget = same(cboMoveToGroup->currentText(), current);
            renameGroup(name);
            fillMoveToCombo(cboGroups, cboMoveToGroup, wasTarget ? name : cboMoveToGroup->currentText());
        }
    } catch (const std::exception& e) {
        report("cmdRenameGroup_Click", e);
    }
    refreshGroupUIButtons();
}

bool frmStandardTemplateManager::updateSelectedGroup(const QString& name)
{
    try {
        const QString current = getSelectedGroupName();
        // The comparison ignores case, so changing "mail" to "Mail" counts as no change and
        // nothing is stored.
        if (name.isEmpty() || same(name, current))
            return false;
        const auto group = m_templates->getGroupData(current);
        if (!group)
            return false;
        group->setName(name);
        // The record already carries the new name, so the old one is passed along to find the
        // entry to change.
        return m_templates->updateGroup(group.get(), current);
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("updateSelectedGroup"), e);
        return false;
    }
}

// Touches the controls alone; the catalogue has the new name by now.
void frmStandardTemplateManager::renameGroup(const QString& name)
{
    try {
        if (lstGroups->count() == 0)
            return;
        clsEventLock lock(m_events);
        if (!lstGroups->currentItem())
            lstGroups->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // Has to be worked out before the refills, while the list still shows the old name. If the
        // combo box was on the renamed group, it is put on the new name, otherwise it keeps its
        // entry.
        const bool shown = same(getSelectedGroupName(), cboGroups->currentText());
        initializeGroupBox(cboGroups, shown ? name : cboGroups->currentText(), true, true);
        initializeGroupBox(lstGroups, name, false, false);
        refreshGroupUIButtons();
    } catch (const std::exception& e) {
        report("renameGroup", e);
    }
}

// Rebuilds the destination box after the deletion, so that a deleted group can no longer be chosen
// there.
void frmStandardTemplateManager::cmdDeleteGroup_Click()
{
    deleteGroup();
    fillMoveToCombo(cboGroups, cboMoveToGroup, cboMoveToGroup->currentText());
    refreshGroupUIButtons();
}

// Collects the selected names as plain text before anything changes, because the list is refilled
// at the end. No selection, or a no to the question, leaves catalogue and controls untouched.
void frmStandardTemplateManager::deleteGroup()
{
    try {
        const QStringList names = modCatalogueBoxes::selectedNames(lstGroups);
        if (names.isEmpty() || !modMSGTemplate::showMsgConfirmDeleteGroups())
            return;
        {
            clsMousePointer pointer;
            pointer.showWaitingState();
            for (const QString& name : names)
                m_templates->deleteGroup(name);
        }
        clsEventLock lock(m_events);
        // If the group on show was deleted, the categories tab goes back to "All Categories", list
        // and combo box together. Otherwise the combo box is refilled with the same entry chosen.
        if (isSelectedItemDeleted(&names, cboGroups->currentText())) {
            fillCategoryBoxForProperGroup(lstCategories, QString(), kAllCategories);
            initializeGroupBox(cboGroups, kAllCategories, true, true);
        } else {
            initializeGroupBox(cboGroups, cboGroups->currentText(), true, true);
        }
        // The argument is worked out while the list still holds the deleted items, so the item
        // next to them can be found and then selected in the new list.
        initializeGroupBox(lstGroups, survivorText(lstGroups), false, false);
    } catch (const std::exception& e) {
        report("deleteGroup", e);
    }
}

// The copy has one source, so the request is dropped unless exactly one group is selected. The
// suggested name is made the same way as for a new group.
void frmStandardTemplateManager::cmdDuplicateGroup_Click()
{
    try {
        if (lstGroups->selectedItems().size() != 1)
            return;
        const QString name = askName(QStringLiteral("Specify a group name for the duplicate:"),
                                     QStringLiteral("Duplicate Group"),
                                     modListVBControls::getUniqueNameForNewListItem(allNames(lstGroups),
                                                                                    QStringLiteral("Group")));
        if (!name.isEmpty()) {
            duplicateGroup(name);
            fillMoveToCombo(cboGroups, cboMoveToGroup, cboMoveToGroup->currentText());
        }
    } catch (const std::exception& e) {
        report("cmdDuplicateGroup_Click", e);
    }
    refreshGroupUIButtons();
}

// Copies a group together with its list of categories. The source's record gets the new name and
// is added as a new group, and the categories loaded into lstCategories are then handed over for
// it. A source with Letters and Cards thus gives a new group with the same two.
void frmStandardTemplateManager::duplicateGroup(const QString& name)
{
    try {
        if (lstGroups->count() == 0)
            return;
        if (!lstGroups->currentItem())
            lstGroups->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        const QString source = getSelectedGroupName();
        clsEventLock lock(m_events);
        // The category list is borrowed as the working list of the copy and shown again afterwards.
        {
            lstCategories->clearSelection();
            wListCatalogueBox b(lstCategories);
            m_templates->fillBoxWithCategoriesInGroup(source, &b, QString(), false);
        }
        // The paths that stop early have to call this too, or the categories tab would go on
        // showing the categories of the source group. It reads cboGroups when it is called, so
        // after the refill below it follows the refilled box.
        const auto restore = [this] {
            fillCategoryBoxForProperGroup(lstCategories, QString(), cboGroups->currentText());
        };
        if (!checkForGroupUpdate(source, name)) {
            restore();
            return;
        }
        const auto group = m_templates->getGroupData(source);
        if (!group) {
            restore();
            return;
        }
        group->setName(name);
        wListCatalogueBox working(lstCategories);
        // The group has to exist before categories can be tied to its name; the || skips the
        // second call if the first one fails.
        if (!m_templates->addGroup(group.get()) ||
            !m_templates->updateGroupCategoriesForGroupName(group->getName(), &working)) {
            restore();
            return;
        }
        initializeGroupBox(lstGroups, name, false, false);
        initializeGroupBox(cboGroups, cboGroups->currentText(), true, true);
        restore();
    } catch (const std::exception& e) {
        report("duplicateGroup", e);
    }
}

// The list may show the categories of just one group, so a name that is free there can still be
// taken elsewhere. The catalogue is therefore asked as well: if the suggestion, Category1 and
// Category2 are taken, the loop stops at Category3. After an exception the suggestion is empty.
QString frmStandardTemplateManager::getUniqueCategoryName()
{
    try {
        const QString base = QStringLiteral("Category");
        QString name = modListVBControls::getUniqueNameForNewListItem(allNames(lstCategories), base);
        for (int n = 1; m_templates->isCategoryPresent(name); ++n)
            name = base + QString::number(n);
        return name;
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("getUniqueCategoryName"), e);
        return {};
    }
}

void frmStandardTemplateManager::cmdAddCategory_Click()
{
    try {
        const QString name =
            askName(QStringLiteral("Specify a category:"), QStringLiteral("Add Category"), getUniqueCategoryName());
        if (!name.isEmpty()) {
            addCategory(name);
            refreshMoveToGroupUI();
        }
    } catch (const std::exception& e) {
        report("cmdAddCategory_Click", e);
    }
    refreshCategoryUIButtons();
}

// Stores a new category and, if a real group is on show, puts it into that group. It then appears
// in the list the user is looking at, and cboCategories is refilled so that the products tab knows
// it too.
void frmStandardTemplateManager::addCategory(const QString& name)
{
    try {
        if (name.isEmpty())
            return;
        if (clsTemplateDBManager::isReservedWord(name)) {
            modMSGTemplate::showMsgReservedCategoryName(name);
            return;
        }
        if (m_templates->isCategoryPresent(name)) {
            modMSGTemplate::showMsgCategoryExists();
            return;
        }
        clsCategoryInfo category;
        category.setName(name);
        if (!m_templates->addCategory(&category))
            return;
        const QString group = cboGroups->currentText();
        // The two view entries are no groups that a category could be added to, so under them the
        // new category stays without one.
        if (group != kAllCategories && group != kUnassignedCategories && !m_templates->addCategoryInGroup(group, name))
            return;
        clsEventLock lock(m_events);
        fillCategoryBoxForProperGroup(lstCategories, name, group);
        initializeCategoryBoxWithAllCategories(cboCategories, cboCategories->currentText(), true, true);
    } catch (const std::exception& e) {
        report("addCategory", e);
    }
}

// Follows the same two steps as renaming a group: catalogue first, controls second. The
// destination box concerned is the one on the products tab, since products are moved into
// categories.
void frmStandardTemplateManager::cmdRenameCategory_Click()
{
    try {
        const QString current = getSelectedCategoryName();
        const QString name = askName(QStringLiteral("Enter a new name for the category:") + QLatin1Char('\n') +
                                         QLatin1Char('\'') + current + QLatin1Char('\''),
                                     QStringLiteral("Rename Category"), current);
        if (!name.isEmpty() && updateSelectedCategory(name)) {
            const bool wasTarget = same(cboMoveToCategory->currentText(), current);
            renameCategory(name);
            fillMoveToCombo(cboCategories, cboMoveToCategory, wasTarget ? name : cboMoveToCategory->currentText());
        }
    } catch (const std::exception& e) {
        report("cmdRenameCategory_Click", e);
    }
    refreshCategoryUIButtons();
}

bool frmStandardTemplateManager::updateSelectedCategory(const QString& name)
{
    try {
        const QString current = getSelectedCategoryName();
        // The order spares the user a message: an empty or unchanged name ends quietly, and
        // checkForCategoryUpdate is asked only about a real change.
        if (name.isEmpty() || same(name, current) || !checkForCategoryUpdate(current, name))
            return false;
        const auto category = m_templates->getCategoryData(current);
        if (!category)
            return false;
        category->setName(name);
        return m_templates->updateCategory(category.get(), current);
    } catch (const std::exception& e) {
        reportBare(QStringLiteral("updateSelectedCategory"), e);
        return false;
    }
}

void frmStandardTemplateManager::renameCategory(const QString& name)
{
    try {
        clsEventLock lock(m_events);
        // Read while the list still holds the old name, so that cboCategories can move along to
        // the new one if it was showing this category.
        const bool shown = same(getSelectedCategoryName(), cboCategories->currentText());
        initializeCategoryBoxWithAllCategories(cboCategories, shown ? name : cboCategories->currentText(), true, true);
        fillCategoryBoxForProperGroup(lstCategories, name, cboGroups->currentText());
    } catch (const std::exception& e) {
        report("renameCategory", e);
    }
}

void frmStandardTemplateManager::cmdDeleteCategory_Click()
{
    deleteCategory();
    refreshMoveToGroupUI();
    refreshCategoryUIButtons();
}

// Deletes the selected categories after one question and then repairs both tabs that show them:
// the combo box and possibly the list of products, and the category list itself.
void frmStandardTemplateManager::deleteCategory()
{
    try {
        const QStringList names = modCatalogueBoxes::selectedNames(lstCategories);
        if (names.isEmpty() || !modMSGTemplate::showMsgConfirmDeleteCategories())
            return;
        {
            clsMousePointer pointer;
            pointer.showWaitingState();
            for (const QString& name : names)
                m_templates->deleteCategory(name);
        }
        clsEventLock lock(m_events);
        if (isSelectedItemDeleted(&names, cboCategories->currentText())) {
            fillProductBoxForProperCategory(lstProducts, QString(), kAllProducts);
            initializeCategoryBoxWithAllCategories(cboCategories, kAllProducts, true, true);
            // The product list has just been filled to match this entry, so the tag is brought up
            // to date and opening the products tab needs no second load on its account.
            cboCategories->setProperty("tag", cboCategories->currentText());
        } else {
            initializeCategoryBoxWithAllCategories(cboCategories, cboCategories->currentText(), true, true);
        }
        fillCategoryBoxForProperGroup(lstCategories, survivorText(lstCategories), cboGroups->currentText());
    } catch (const std::exception& e) {
        report("deleteCategory", e);
    }
}

void frmStandardTemplateManager::cmdDuplicateCategory_Click()
{
    try {
        if (lstCategories->selectedItems().size() != 1)
            return;
        const QString name = askName(QStringLiteral("Specify a category name for the duplicate:"),
                                     QStringLiteral("Duplicate Category"), getUniqueCategoryName());
        if (!name.isEmpty()) {
            duplicateCategory(name);
            fillMoveToCombo(cboCategories, cboMoveToCategory, cboMoveToCategory->currentText());
        }
    } catch (const std::exception& e) {
        report("cmdDuplicateCategory_Click", e);
    }
    refreshCategoryUIButtons();
}

// Works like duplicateGroup one level down: the product list is borrowed to hold the source's
// products, these are assigned to the copy, and the list is shown again as it was filled before.
void frmStandardTemplateManager::duplicateCategory(const QString& name)
{
    try {
        if (lstCategories->count() == 0)
            return;
        if (!lstCategories->currentItem())
            lstCategories->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        const QString source = getSelectedCategoryName();
        clsEventLock lock(m_events);
        {
            lstProducts->clearSelection();
            wListCatalogueBox b(lstProducts);
            m_templates->fillBoxWithProductsInCategory(source, &b, QString());
        }
        const auto restore = [this] {
            fillProductBoxForProperCategory(lstProducts, QString(), cboCategories->currentText());
        };
        // The same test as for renaming: the source must still exist and the new name must be free
        // and not reserved.
        if (!checkForCategoryUpdate(source, name)) {
            restore();
            return;
        }
        const auto category = m_templates->getCategoryData(source);
        if (!category) {
            restore();
            return;
        }
        category->setName(name);
        wListCatalogueBox working(lstProducts);
        const QString group = cboGroups->currentText();
        // Three steps in a fixed order, with || ending the chain at the first failure: add the
        // category, give it the products in the borrowed list, and put it into the group on show.
        // The last step is left out when one of the two view entries is shown.
        if (!m_templates->addCategory(category.get()) ||
            !m_templates->updateCategorizedProductsForCategory(name, &working) ||
            (group != kAllCategories && group != kUnassignedCategories &&
             !m_templates->addCategoryInGroup(group, name))) {
            restore();
            return;
        }
        fillCategoryBoxForProperGroup(lstCategories, name, group);
        initializeCategoryBoxWithAllCategories(cboCategories, cboCategories->currentText(), true, true);
        restore();
    } catch (const std::exception& e) {
        report("duplicateCategory", e);
    }
}

void frmStandardTemplateManager::cmdAddProduct_Click()
{
    runProductDialog(0);
    refreshMoveToCategoryUI();
    refreshProductUIButtons();
}

// Needs no refresh of its own, because runProductDialog refreshes the buttons itself in mode 1.
void frmStandardTemplateManager::cmdEditProduct_Click() { runProductDialog(1); }

void frmStandardTemplateManager::cmdDuplicateProduct_Click()
{
    runProductDialog(2);
    refreshMoveToCategoryUI();
    refreshProductUIButtons();
}

// One path for three dialogs: mode 0 adds, 1 edits and 2 duplicates. The mode is also the index
// into the names used for error reports, so the two have to stay in step. Editing and duplicating
// work on the first selected product and do nothing without a selection.
void frmStandardTemplateManager::runProductDialog(int mode)
{
    static const char* const names[] = {"addProduct", "editProduct", "duplicateProduct"};
    try {
        const QStringList chosen = modCatalogueBoxes::selectedNames(lstProducts);
        if (mode != 0 && chosen.isEmpty())
            return;
        const QString shown = cboCategories->currentText();
        // "All Products" is a view and no category, so the dialog gets an empty text for it.
        const QString category = same(shown, kAllProducts) ? QString() : shown;
        frmLabelProduct dialog(this);
        if (mode == 0)
            dialog.initializeValuesForAdd(category);
        else if (mode == 1)
            dialog.initializeValuesForEdit(chosen.first());
        else
            dialog.initializeValuesForDuplication(chosen.first(), category);
        dialog.exec();
        // The list is loaded again only if the dialog was confirmed. The name is taken from the
        // dialog because the user may have changed it there, and the product is then selected
        // under that name.
        if (dialog.GetExitStatus()) {
            clsEventLock lock(m_events);
            fillProductBoxForProperCategory(lstProducts, dialog.getProductName(), shown);
        }
        if (mode == 1)
            refreshProductUIButtons();
    } catch (const std::exception& e) {
        report(names[mode], e);
    }
}

void frmStandardTemplateManager::cmdDeleteProduct_Click()
{
    deleteProduct();
    refreshMoveToCategoryUI();
    refreshProductUIButtons();
}

// Asks once for the whole selection, deletes product by product, and refills the list under the
// same category. No combo box lists products, so nothing else needs repair here.
void frmStandardTemplateManager::deleteProduct()
{
    try {
        const QStringList names = modCatalogueBoxes::selectedNames(lstProducts);
        if (names.isEmpty() || !modMSGTemplate::showMsgConfirmDeleteProducts())
            return;
        {
            clsMousePointer pointer;
            pointer.showWaitingState();
            for (const QString& name : names)
                m_templates->deleteProduct(name);
        }
        clsEventLock lock(m_events);
        fillProductBoxForProperCategory(lstProducts, survivorText(lstProducts), cboCategories->currentText());
    } catch (const std::exception& e) {
        report("deleteProduct", e);
    }
}

// Serves both buttons; move is passed on to the catalogue manager to tell the two actions apart.
// The adapter hands over lstCategories with its selection, so the list must not be refilled before
// the call.
void frmStandardTemplateManager::copyToGroup(bool move)
{
    if (m_events.isBusy())
        return;
    try {
        // Index 0 is "Select..." and -1 an empty box; both mean that no destination has been
        // chosen, and the focus goes to the box where it can be.
        if (cboMoveToGroup->currentIndex() <= 0) {
            modMSGTemplate::showMsgNoDestinationGroup();
            cboMoveToGroup->setFocus();
            return;
        }
        const QString target = cboMoveToGroup->currentText();
        if (modMSGTemplate::showMsgConfirmMoveCategoriesToGroup(target)) {
            clsEventLock lock(m_events);
            wListCatalogueBox box(lstCategories);
            m_templates->copySelectedCategoriesToGroup(target, cboGroups->currentText(), &box, move);
            // Loads the shown group again, since a move can take categories out of it. No item is
            // asked to be selected, which is why the buttons are refreshed below.
            fillCategoryBoxForProperGroup(lstCategories, QString(), cboGroups->currentText());
        }
    } catch (const std::exception& e) {
        report(move ? "cmdMoveToGroup_Click" : "cmdCopyToGroup_Click", e);
    }
    refreshCategoryUIButtons();
    refreshMoveToGroupButtons();
}

// The same course for products and categories, ending with a rebuild of the destination box in
// addition to its buttons.
void frmStandardTemplateManager::copyToCategory(bool move)
{
    if (m_events.isBusy())
        return;
    try {
        if (cboMoveToCategory->currentIndex() <= 0) {
            modMSGTemplate::showMsgNoDestinationCategory();
            cboMoveToCategory->setFocus();
            return;
        }
        const QString target = cboMoveToCategory->currentText();
        if (modMSGTemplate::showMsgConfirmMoveProductsToCategory(target)) {
            clsEventLock lock(m_events);
            wListCatalogueBox box(lstProducts);
            m_templates->copySelectedProductsToCategory(target, cboCategories->currentText(), &box, move);
            fillProductBoxForProperCategory(lstProducts, QString(), cboCategories->currentText());
        }
    } catch (const std::exception& e) {
        report(move ? "cmdMoveToCategory_Click" : "cmdCopyToCategory_Click", e);
    }
    refreshProductUIButtons();
    refreshMoveToCategoryUI();
}

// Import, export and search.

void frmStandardTemplateManager::cmdImport_Click()
{
    try {
        const auto files = modCommonDialog::browseForTemplatesToImport(QString(), qintptr(winId()));
        // A missing result and an empty list of files both mean that there is nothing to import.
        if (files && !files->isEmpty())
            importTemplateFiles(*files);
    } catch (const std::exception& e) {
        report("cmdImport_Click", e);
    }
}

// Imports into the category on show, or without one under "All Products", and returns the names of
// the imported products. Files that could not be used are listed in one message and do not hold
// back the others. If nothing was imported, the list and its selection stay as they are.
QStringList frmStandardTemplateManager::importTemplateFiles(const QStringList& files)
{
    try {
        const QString shown = cboCategories->currentText();
        const auto result = modTemplateTransfer::importTemplateFiles(*m_templates, files,
                                                                     same(shown, kAllProducts) ? QString() : shown);
        if (!result.invalid.isEmpty())
            modMSGFile::showMsgInvalidTemplateFiles(result.invalid.join(QStringLiteral("\r\n")));
        if (result.imported.isEmpty())
            return {};
        {
            clsEventLock lock(m_events);
            // The refill can select just one name, so the first product is selected here and
            // selectNamed adds the whole set once the message has been shown.
            fillProductBoxForProperCategory(lstProducts, result.imported.first(), shown);
            modMSGTemplate::showMsgProductsImported(result.imported);
            modCatalogueBoxes::selectNamed(lstProducts, result.imported);
        }
        refreshProductUIButtons();
        refreshMoveToCategoryUI();
        return result.imported;
    } catch (const std::exception& e) {
        report("importTemplateFiles", e);
        return {};
    }
}

void frmStandardTemplateManager::cmdExport_Click() { exportSelectedProducts(); }

void frmStandardTemplateManager::exportSelectedProducts()
{
    try {
        modTemplateTransfer::exportChosenProducts(*m_templates, modCatalogueBoxes::selectedNames(lstProducts));
    } catch (const std::exception& e) {
        report("exportSelectedProducts", e);
    }
}

// Lets the user look up a product and then shows it selected in its category. The lock stays in
// force while the search dialog is open and until the controls are set.
void frmStandardTemplateManager::cmdSearch_Click()
{
    try {
        clsEventLock lock(m_events);
        QString product;
        QString category;
        if (modDialogs::showSearchTemplateDialog(product, category, true)) {
            // If the category found is already on show, the list is kept and just its selection
            // and cursor move.
            if (same(cboCategories->currentText(), category)) {
                lstProducts->clearSelection();
                for (int i = 0; i < lstProducts->count(); ++i)
                    if (same(lstProducts->item(i)->text(), product)) {
                        lstProducts->item(i)->setSelected(true);
                        lstProducts->setCurrentRow(i, QItemSelectionModel::Current);
                        break;
                    }
            } else {
                // The lock silences cboCategories_Click, so the two lines below do its work by
                // hand: fill the list and set the tag. The fill reads the box again and does not
                // use the category found, so list and box agree even if no entry matched.
                selectComboText(cboCategories, category);
                fillProductBoxForProperCategory(lstProducts, product, cboCategories->currentText());
                cboCategories->setProperty("tag", cboCategories->currentText());
            }
        }
    } catch (const std::exception&) {
    }
    refreshProductUIButtons();
    refreshMoveToCategoryUI();
}
