/*
 * Shows the products of the custom category in a list with a preview, and runs the add, edit,
 * duplicate, delete, import and export actions on them. The constructor leaves the list empty, so
 * initializeValues has to be called before use. Actions that change products go through one
 * pattern: do the work, refill the list from m_templates with a product to select, then refresh
 * preview and buttons. While a clsEventLock on m_events is held, lstProducts_Click ignores
 * selection changes, so code that refills the list must make those refreshes itself.
 */
#include "print/ui/frmCustomTemplateManager.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductBuild.h"
#include "document/clsTemplateInfo.h"
#include "platform/recordset/clsEventLock.h"
#include "print/clsTemplateDBManager.h"
#include "print/modMSGTemplate.h"
#include "print/modTemplateTransfer.h"
#include "print/ui/frmLabelProduct.h"
#include "print/ui/modCatalogueBoxes.h"
#include "print/ui/wTemplatePreview.h"
#include "text/modCommonDialog.h"
#include "text/modMSGFile.h"
#include "text/ui/modL10Form.h"
#include "util/clsMousePointer.h"
#include "util/modListVBControls.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// Puts the form's name before the procedure, as in "frmCustomTemplateManager.deleteProducts", and
// reads the exception text as UTF-8.
void report(const char* procedure, const std::exception& e)
{
    modCLShare::reportError(QStringLiteral("frmCustomTemplateManager.") + QLatin1String(procedure),
                            modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
}
} // namespace

frmCustomTemplateManager::frmCustomTemplateManager(QWidget* parent)
    : QDialog(parent), m_templates(std::make_unique<clsTemplateDBManager>())
{
    setObjectName(QStringLiteral("frmCustomTemplateManager"));
    setWindowTitle(tr("Manage Custom Templates"));
    // The widgets are created without a parent. Adding them to the layouts gives them one, and
    // through it the dialog becomes their owner.
    auto* fraProducts = new QGroupBox(tr("&Product List"));
    fraProducts->setObjectName(QStringLiteral("fraProducts"));
    lstProducts = new QListWidget;
    lstProducts->setObjectName(QStringLiteral("lstProducts"));
    lstProducts->setProperty("tag", QStringLiteral("DNT"));
    // Several products can be selected for Delete and Export. The current item is separate from
    // the selection: the preview follows the former, the buttons the latter.
    lstProducts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* fraPreview = new QGroupBox(tr("Preview"));
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    wTemplatePreview1 = new wTemplatePreview;
    wTemplatePreview1->setObjectName(QStringLiteral("wTemplatePreview1"));
    (new QVBoxLayout(fraPreview))->addWidget(wTemplatePreview1);
    const auto button = [](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmdAddProduct = button(tr("&Add"), "cmdAddProduct");
    cmdEditProduct = button(tr("&Edit"), "cmdEditProduct");
    cmdDuplicateProduct = button(tr("D&uplicate"), "cmdDuplicateProduct");
    cmdDeleteProduct = button(tr("&Delete"), "cmdDeleteProduct");
    cmdImport = button(tr("&Import"), "cmdImport");
    cmdExport = button(tr("E&xport"), "cmdExport");
    cmdClose = button(tr("Close"), "cmdClose");
    cmdHelp = button(tr("Help"), "cmdHelp");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdAddProduct, cmdEditProduct, cmdDuplicateProduct, cmdDeleteProduct, cmdImport, cmdExport})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* grid = new QGridLayout(fraProducts);
    grid->addWidget(lstProducts, 0, 0);
    grid->addLayout(buttons, 0, 1);
    grid->addWidget(fraPreview, 0, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    bottom->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraProducts, 1);
    layout->addLayout(bottom);
    resize(720, 400);

    // This signal also fires for changes made by code, not just by the user, which is why the slot
    // checks m_events.
    connect(lstProducts, &QListWidget::itemSelectionChanged, this, &frmCustomTemplateManager::lstProducts_Click);
    connect(cmdDeleteProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdDeleteProduct_Click);
    connect(cmdAddProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdAddProduct_Click);
    connect(cmdEditProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdEditProduct_Click);
    connect(cmdDuplicateProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdDuplicateProduct_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdImport_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdExport_Click);
    // Hiding a dialog run with exec also ends its event loop. There is no exit status to set,
    // since each action has taken effect by itself already.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    modL10::localizeForm(this);
}

frmCustomTemplateManager::~frmCustomTemplateManager() = default;

// Listing, adding, duplicating and importing take the category from here, so they work on the same
// one.
QString frmCustomTemplateManager::getCustomCategoryName() const { return modProductBuild::getCustomDocumentKindName(); }

void frmCustomTemplateManager::initializeValues()
{
    // The message needs both conditions: a template database that is there and a catalogue that is
    // not. Without the template database this message is not shown.
    if (!m_templates->isCatalogueAvailable() && m_templates->getTemplateDB())
        modMSGTemplate::showMsgCatalogueMissing(m_templates->getCatalogueFilePath());
    fillBoxWithCustomProducts(QString());
    // Needed because the fill runs under a lock, so lstProducts_Click has not drawn a preview.
    previewProductAtCursor();
}

void frmCustomTemplateManager::fillBoxWithCustomProducts(const QString& productToSelect)
{
    try {
        clsMousePointer pointer;
        pointer.showWaitingState();
        // Clearing and refilling change the selection, and each change would otherwise load and
        // draw a preview. Callers such as runProductDialog already hold a lock on the same queue,
        // so locks must be able to nest.
        clsEventLock lock(m_events);
        lstProducts->clearSelection();
        // The adapter lets the template manager fill the list without knowing about QListWidget.
        wListCatalogueBox box(lstProducts);
        m_templates->fillBoxWithProductsInCategory(getCustomCategoryName(), &box, productToSelect);
        // The selected product is also the one at the cursor.
        for (int i = 0; i < lstProducts->count(); ++i)
            if (lstProducts->item(i)->isSelected()) {
                // The Current flag includes neither Select nor Clear, so the cursor moves while
                // the selection stays as it is. The loop stops at the first selected row.
                lstProducts->setCurrentRow(i, QItemSelectionModel::Current);
                break;
            }
    } catch (const std::exception& e) {
        // The error ends here, so callers carry on with whatever the list holds by then.
        report("fillBoxWithCustomProducts", e);
    }
}

// Uses the item at the cursor, not the selection. Without an item, or without data for its name,
// the preview keeps what it showed.
void frmCustomTemplateManager::previewProductAtCursor()
{
    auto* current = lstProducts->currentItem();
    std::shared_ptr<clsTemplateInfo> stock = current ? m_templates->getLabelData(current->text()) : nullptr;
    if (stock)
        wTemplatePreview1->previewLabelLayout(stock);
}

// With three products selected, Delete and Export are enabled and Edit and Duplicate are not, as
// those two work on a single product. Add and Import need no selection and are left alone.
void frmCustomTemplateManager::applyButtonRules()
{
    const int n = lstProducts->count();
    const int s = int(lstProducts->selectedItems().size());
    cmdEditProduct->setEnabled(n > 0 && s == 1);
    cmdDuplicateProduct->setEnabled(n > 0 && s == 1);
    cmdDeleteProduct->setEnabled(n > 0 && s >= 1);
    cmdExport->setEnabled(n > 0 && s >= 1);
}

QStringList frmCustomTemplateManager::selectedNames() const
{
    return modCatalogueBoxes::selectedNames(lstProducts);
}

void frmCustomTemplateManager::lstProducts_Click()
{
    // Busy means that a method of this class is refilling the list and will refresh the preview
    // itself.
    if (m_events.isBusy() || !lstProducts->currentItem())
        return;
    try {
        previewProductAtCursor();
        applyButtonRules();
    } catch (const std::exception& e) {
        report("lstProducts_Click", e);
    }
}

void frmCustomTemplateManager::cmdAddProduct_Click() { runProductDialog(0); }
void frmCustomTemplateManager::cmdEditProduct_Click() { runProductDialog(1); }
void frmCustomTemplateManager::cmdDuplicateProduct_Click() { runProductDialog(2); }

// The mode is 0 for add, 1 for edit and 2 for duplicate. It also indexes the names used in error
// reports, so a new mode needs an entry there too.
void frmCustomTemplateManager::runProductDialog(int mode)
{
    static const char* const names[] = {"addProduct", "editProduct", "duplicateProduct"};
    try {
        const QStringList chosen = selectedNames();
        // Edit and duplicate need a product; adding starts from the category alone.
        if (mode != 0 && chosen.isEmpty())
            return;
        frmLabelProduct dialog(this);
        if (mode == 0)
            dialog.initializeValuesForAdd(getCustomCategoryName());
        else if (mode == 1)
            dialog.initializeValuesForEdit(chosen.first());
        else
            dialog.initializeValuesForDuplication(chosen.first(), getCustomCategoryName());
        dialog.exec();
        if (dialog.GetExitStatus()) {
            // Held beyond the fill, which takes its own lock, so that the preview is drawn once,
            // by the call below.
            clsEventLock lock(m_events);
            // The name comes from the dialog, not from the earlier selection, since an added or
            // duplicated product was not in the list before.
            fillBoxWithCustomProducts(dialog.getProductName());
            previewProductAtCursor();
        }
    } catch (const std::exception& e) {
        report(names[mode], e);
    }
    // Reached after a cancelled dialog and after a reported error as well, so the focus returns to
    // the list and the buttons match its selection.
    lstProducts->setFocus();
    applyButtonRules();
}

void frmCustomTemplateManager::cmdDeleteProduct_Click()
{
    deleteProducts();
    lstProducts->setFocus();
    applyButtonRules();
}

void frmCustomTemplateManager::deleteProducts()
{
    try {
        const QStringList names = selectedNames();
        // The empty test comes first, so the user is not asked to confirm deleting nothing.
        if (names.isEmpty() || !modMSGTemplate::showMsgConfirmDeleteCustomProducts())
            return;
        {
            // The block ends the life of this pointer object before the fill below creates its
            // own.
            clsMousePointer pointer;
            pointer.showWaitingState();
            for (const QString& name : names)
                m_templates->deleteProduct(name);
        }
        // The widget still shows the deleted rows as selected at this point. The row to go to next
        // is worked out from that old state, so this has to happen before the list is refilled.
        clsEventLock lock(m_events);
        QList<bool> selected;
        for (int i = 0; i < lstProducts->count(); ++i)
            selected << lstProducts->item(i)->isSelected();
        // With four rows of which the middle two were deleted, the flags passed are false, true,
        // true, false.
        const int next = modListVBControls::getIndexToSelectAfterDelete(lstProducts->currentRow(), selected, false);
        // The index counts the old rows and would point elsewhere after the refill, so the name is
        // carried over instead. A negative index means that no row is left to select.
        const QString chosen = next >= 0 ? lstProducts->item(next)->text() : QString();
        fillBoxWithCustomProducts(chosen);
        previewProductAtCursor();
    } catch (const std::exception& e) {
        report("deleteProducts", e);
    }
}

void frmCustomTemplateManager::cmdExport_Click()
{
    exportSelectedProducts();
    // Exporting changes neither the list nor the selection, so the button rules need no new pass
    // here.
    lstProducts->setFocus();
}

void frmCustomTemplateManager::exportSelectedProducts()
{
    try {
        modTemplateTransfer::exportChosenProducts(*m_templates, selectedNames());
    } catch (const std::exception& e) {
        report("exportSelectedProducts", e);
    }
}

void frmCustomTemplateManager::cmdImport_Click()
{
    try {
        const auto files = modCommonDialog::browseForTemplatesToImport(QString(), qintptr(winId()));
        // A browse that returns no value and one that returns an empty list both end without an
        // import.
        if (files && !files->isEmpty())
            importTemplateFiles(*files);
    } catch (const std::exception& e) {
        report("cmdImport_Click", e);
    }
    lstProducts->setFocus();
    applyButtonRules();
}

// Kept apart from the file selection so that it can run on given paths. For that reason it catches
// its own errors and sets the buttons itself.
void frmCustomTemplateManager::importTemplateFiles(const QStringList& files)
{
    try {
        const auto result = modTemplateTransfer::importTemplateFiles(*m_templates, files, getCustomCategoryName());
        // One run can yield both rejected and imported files. The rejected ones are named first,
        // even when nothing was imported.
        if (!result.invalid.isEmpty())
            modMSGFile::showMsgInvalidTemplateFiles(result.invalid.join(QStringLiteral("\r\n")));
        if (result.imported.isEmpty())
            return;
        // Covers the rest of the method, so that selecting the imported products below does not
        // load a preview for each change.
        clsEventLock lock(m_events);
        fillBoxWithCustomProducts(result.imported.first());
        modMSGTemplate::showMsgProductsImported(result.imported);
        // The fill selected just the first imported product; this extends the selection to the
        // whole batch. It has to follow the fill, because the new names are not in the list before
        // it.
        modCatalogueBoxes::selectNamed(lstProducts, result.imported);
        applyButtonRules();
    } catch (const std::exception& e) {
        report("importTemplateFiles", e);
    }
}
