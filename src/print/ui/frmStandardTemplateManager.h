/*
 * Declares a Qt dialog that edits a three-level catalogue through list boxes, combo boxes and
 * buttons held as plain pointers. Slots take the user's clicks, while separate private methods
 * fill the boxes, set the button states and carry out the edits. The edit methods take names as
 * arguments, apart from the prompting, so they can run without an input box. Selection is passed
 * around as display text, and all the methods share one template manager and one event queue.
 */
#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
// A forward declaration is enough for the unique_ptr member, but the constructor and destructor
// must be defined where this type is complete.
class clsTemplateDBManager;

// "Manage Standard Templates": the whole catalogue, its groups, categories and products and the
// links between them, on three tabs. Every refill runs under the event lock so that the click
// handlers the refill sets off do nothing.
class frmStandardTemplateManager : public QDialog
{
    Q_OBJECT
public:
    // With a null parent Qt owns nothing here, so whoever creates the dialog must also delete it.
    explicit frmStandardTemplateManager(QWidget* parent = nullptr);
    ~frmStandardTemplateManager() override;

    void initializeValues();

    // These pointers have no initializers, so they hold indeterminate values until construction
    // assigns them.
    QTabWidget* sstMasterTable;
    QWidget* fraGroups;
    QWidget* fraCategories;
    QWidget* fraProducts;
    QListWidget* lstGroups;
    QPushButton* cmdAddGroup;
    QPushButton* cmdRenameGroup;
    QPushButton* cmdDeleteGroup;
    QPushButton* cmdDuplicateGroup;
    QComboBox* cboGroups;
    QListWidget* lstCategories;
    QPushButton* cmdAddCategory;
    QPushButton* cmdRenameCategory;
    QPushButton* cmdDeleteCategory;
    QPushButton* cmdDuplicateCategory;
    QPushButton* cmdMoveToGroup;
    QPushButton* cmdCopyToGroup;
    QComboBox* cboMoveToGroup;
    QComboBox* cboCategories;
    QListWidget* lstProducts;
    QPushButton* cmdAddProduct;
    QPushButton* cmdEditProduct;
    QPushButton* cmdDeleteProduct;
    QPushButton* cmdDuplicateProduct;
    QPushButton* cmdImport;
    QPushButton* cmdExport;
    QPushButton* cmdSearch;
    QPushButton* cmdMoveToCategory;
    QPushButton* cmdCopyToCategory;
    QComboBox* cboMoveToCategory;
    QPushButton* cmdHelp;
    QPushButton* cmdClose;

    // The import run on chosen files (the Import button asks for them first); the imported names.
    QStringList importTemplateFiles(const QStringList& files);

private slots:
    // These names don't follow Qt's on_object_signal pattern, so connectSlotsByName won't bind
    // them; each needs an explicit connect.
    void lstGroups_Click();
    void lstCategories_Click();
    void cboGroups_Click();
    void cboCategories_Click();
    void refreshUIForTabs();
    void cmdAddGroup_Click();
    void cmdRenameGroup_Click();
    void cmdDeleteGroup_Click();
    void cmdDuplicateGroup_Click();
    void cmdAddCategory_Click();
    void cmdRenameCategory_Click();
    void cmdDeleteCategory_Click();
    void cmdDuplicateCategory_Click();
    void cmdAddProduct_Click();
    void cmdEditProduct_Click();
    void cmdDeleteProduct_Click();
    void cmdDuplicateProduct_Click();
    void cmdImport_Click();
    void cmdExport_Click();
    void cmdSearch_Click();

private:
    void initializeUI();
    void initializeGroupedCategoryUI();
    void initializeCategorizedProductUI();
    // The box is a QWidget because that is the nearest common base of QListWidget and QComboBox.
    // The two flags sit side by side: swapping true, false for false, true still compiles but asks
    // for the other extra entry.
    void initializeGroupBox(QWidget* box, const QString& toSelect, bool allCategories, bool unassignedCategories);
    void fillCategoryBoxForProperGroup(QListWidget* list, const QString& toSelect, const QString& groupEntry);
    void fillProductBoxForProperCategory(QListWidget* list, const QString& toSelect, const QString& categoryEntry);
    void initializeCategoryBoxWithAllCategories(QWidget* box, const QString& toSelect, bool allProducts,
                                                bool unassignedProducts);
    void fillMoveToCombo(QComboBox* source, QComboBox* target, const QString& text);
    // followCombo: also show the list's current entry in the other tab's combo box.
    void refreshGroupUIButtons(bool followCombo = true);
    void refreshCategoryUIButtons(bool followCombo = true);
    void refreshProductUIButtons();
    void refreshMoveToGroupButtons();
    void refreshMoveToCategoryButtons();
    void refreshMoveToGroupUI();
    void refreshMoveToCategoryUI();
    QString getSelectedGroupName() const;
    QString getSelectedCategoryName() const;
    // Being static, it has no dialog to read from, so the caller supplies both the names and the
    // text to look for.
    static bool isSelectedItemDeleted(const QStringList* names, const QString& text);

    QString askName(const QString& prompt, const QString& title, const QString& defaultText);
    void addGroup(const QString& name);
    bool updateSelectedGroup(const QString& name);
    void renameGroup(const QString& name);
    // Takes no name, unlike the add and rename methods, so its target has to come from the
    // dialog's own state.
    void deleteGroup();
    void duplicateGroup(const QString& name);
    bool checkForGroupUpdate(const QString& existing, const QString& name);
    void addCategory(const QString& name);
    bool updateSelectedCategory(const QString& name);
    void renameCategory(const QString& name);
    void deleteCategory();
    void duplicateCategory(const QString& name);
    bool checkForCategoryUpdate(const QString& existing, const QString& name);
    QString getUniqueCategoryName();
    // Add (0), edit (1) or duplicate (2) through the label product dialog.
    void runProductDialog(int mode);
    void deleteProduct();
    // One method serves two buttons: true moves, false copies.
    void copyToGroup(bool move);
    void copyToCategory(bool move);
    void exportSelectedProducts();

    // Members are destroyed in reverse order, so m_events goes before m_templates. Widgets
    // parented to the dialog outlive both, as the base class destructor deletes them, so nothing
    // they trigger then may use these members.
    std::unique_ptr<clsTemplateDBManager> m_templates;
    clsEventQueue m_events;
};
