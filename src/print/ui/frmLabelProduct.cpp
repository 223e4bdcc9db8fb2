/*
 * Edits a product's name and page geometry and, depending on the mode, stores them in the template
 * database. One of the initializeValuesFor methods must run before the dialog is shown: it sets
 * the mode, remembers the old name or category as needed, and loads the controls through fillFrom.
 * On OK, cmdOk_Click works out the mode from the button's caption and runs addProduct,
 * updateProduct or neither. The dialog hides only when that succeeds, after which the caller can
 * take the result from getProductInfo.
 */
#include "print/ui/frmLabelProduct.h"

#include "print/ui/modDialogButtons.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductBuild.h"
#include "document/clsTemplateInfo.h"
#include "print/clsTemplateDBManager.h"
#include "print/modMSGTemplate.h"
#include "print/ui/wPageSetup.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/clsMousePointer.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// These three texts double as mode keys: setMode puts one on the OK button and cmdOk_Click
// compares against them. They must differ from one another and stay the same while the dialog is
// open.
QString addCaption() { return modProductCaption::captionAddProductButton(); }
QString updateCaption() { return modProductCaption::captionUpdateProductButton(); }
QString customizeCaption() { return modProductCaption::captionCustomizeProductButton(); }
} // namespace

frmLabelProduct::frmLabelProduct(QWidget* parent)
    : QDialog(parent), m_templates(std::make_unique<clsTemplateDBManager>())
{
    setObjectName(QStringLiteral("frmLabelProduct"));
    setWindowTitle(tr("Label Product"));
    auto* lblName = new QLabel(tr("Product &Name"));
    txtName = new QLineEdit;
    txtName->setObjectName(QStringLiteral("txtName"));
    lblName->setBuddy(txtName);
    auto* fraProductData = new QGroupBox(tr("Product Data"));
    wPageSetup1 = new wPageSetup;
    wPageSetup1->setObjectName(QStringLiteral("wPageSetup1"));
    (new QVBoxLayout(fraProductData))->addWidget(wPageSetup1);
    cmdCopyDataFrom = new QPushButton(tr("Copy Data F&rom"));
    cmdCopyDataFrom->setObjectName(QStringLiteral("cmdCopyDataFrom"));
    chkAddToCustom = new QCheckBox(tr("Add To C&ustom Templates"));
    chkAddToCustom->setObjectName(QStringLiteral("chkAddToCustom"));
    const modDialogButtons::Buttons okCancelHelp = modDialogButtons::makeOkCancelHelp();
    cmdOk = okCancelHelp.ok;
    cmdCancel = okCancelHelp.cancel;
    cmdHelp = okCancelHelp.help;
    auto* name = new QHBoxLayout;
    name->addWidget(lblName);
    name->addWidget(txtName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopyDataFrom);
    buttons->addWidget(chkAddToCustom);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(fraProductData, 1);
    layout->addLayout(buttons);
    // Stays hidden until setMode selects the customize mode.
    chkAddToCustom->setVisible(false);
    connect(cmdOk, &QPushButton::clicked, this, &frmLabelProduct::cmdOk_Click);
    connect(cmdCopyDataFrom, &QPushButton::clicked, this, &frmLabelProduct::cmdCopyDataFrom_Click);
    modDialogButtons::connectCancelAndHelp(this, cmdCancel, cmdHelp, m_exitStatus);
    modL10::localizeForm(this);
}

frmLabelProduct::~frmLabelProduct() = default;

bool frmLabelProduct::isAddToCustomChecked() const { return chkAddToCustom->isChecked(); }
// Trimmed, so a name made only of blanks counts as empty in cmdOk_Click, and getProductInfo stores
// no outer spaces.
QString frmLabelProduct::getProductName() const { return txtName->text().trimmed(); }
void frmLabelProduct::setMeasuringUnit(int unit) { wPageSetup1->setDisplayUnit(unit); }
int frmLabelProduct::getMeasuringUnit() const { return wPageSetup1->getDisplayUnit(); }

// A null stock stands for a new product: the name becomes "New Template" and the page setup is
// handed the null.
void frmLabelProduct::fillFrom(std::shared_ptr<clsTemplateInfo> stock)
{
    txtName->setText(stock ? stock->getProductName() : QStringLiteral("New Template"));
    wPageSetup1->setTemplateInfo(stock);
    wPageSetup1->ResetUI();
}

// Copying from another product and adding to the custom templates exclude each other: customize
// mode shows only the check box, the other modes only the copy button.
void frmLabelProduct::setMode(const QString& caption)
{
    cmdOk->setText(caption);
    const bool customise = caption == customizeCaption();
    cmdCopyDataFrom->setVisible(!customise);
    chkAddToCustom->setVisible(customise);
}

void frmLabelProduct::initializeValuesForAdd(const QString& categoryName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    // There is no existing record behind an add, so a name left from an earlier use is dropped.
    m_oldProductName.clear();
    m_categoryName = categoryName.trimmed();
    fillFrom(nullptr);
    setMode(addCaption());
    setWindowTitle(modProductCaption::captionAddTemplate());
}

// If the product is not found, the method returns early and the mode, controls and title stay as
// they were.
void frmLabelProduct::initializeValuesForEdit(const QString& productName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    const auto stock = m_templates->getLabelData(productName);
    if (!stock)
        return;
    // Taken from the loaded record rather than the argument, as updateProduct later finds the
    // record to replace by this name.
    m_oldProductName = stock->getProductName();
    setMode(updateCaption());
    fillFrom(stock);
    setWindowTitle(modProductCaption::captionEditItem(m_oldProductName));
}

// Loads the source as for an edit, then switches to add mode so that OK creates a second product.
// The name box still holds the source's name, which proceedToAddNewProduct turns down as already
// present until the user changes it.
void frmLabelProduct::initializeValuesForDuplication(const QString& productName, const QString& categoryName)
{
    initializeValuesForEdit(productName);
    m_categoryName = categoryName.trimmed();
    setMode(addCaption());
    setWindowTitle(modProductCaption::captionDuplicateItem(productName));
}

void frmLabelProduct::initializeValuesForCustomize(const std::shared_ptr<clsTemplateInfo>& stock)
{
    if (!stock)
        return;
    clsMousePointer pointer;
    pointer.showWaitingState();
    m_oldProductName = stock->getProductName();
    // If the user ticks the check box and the product is new, addProduct files it under this
    // category.
    m_categoryName = modProductBuild::getCustomDocumentKindName();
    setMode(customizeCaption());
    setWindowTitle(modProductCaption::captionCustomizeItem(m_oldProductName));
    // The page setup works on a separate object, so the caller's stock is not the one being
    // edited.
    auto copy = std::make_shared<clsTemplateInfo>();
    copy->assignObject(stock.get());
    fillFrom(copy);
}

// Builds a new object on each call from the page setup and the name box. On an exception it
// returns an empty object instead of a half-filled one, so callers get no null.
std::shared_ptr<clsTemplateInfo> frmLabelProduct::getProductInfo() const
{
    auto stock = std::make_shared<clsTemplateInfo>();
    try {
        stock->assignObject(wPageSetup1->getTemplateInfo().get());
        stock->setProductName(getProductName());
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("frmLabelProduct.getProductInfo"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return std::make_shared<clsTemplateInfo>();
    }
    return stock;
}

void frmLabelProduct::cmdCopyDataFrom_Click()
{
    QString name;
    if (!modDialogs::showTemplateListDialog(name))
        return;
    // This replaces the name as well as the geometry. m_oldProductName is left alone, so an update
    // still goes to the product first opened.
    fillFrom(m_templates->getLabelData(name));
}

// Returns false so that a failed check can move the focus to the name and leave in one statement.
bool frmLabelProduct::refuse()
{
    txtName->setFocus();
    return false;
}

bool frmLabelProduct::proceedToAddNewProduct()
{
    const QString name = getProductName();
    if (clsTemplateDBManager::isReservedWord(name)) {
        modMSGTemplate::showMsgCannotAddReservedWord(name);
        return refuse();
    }
    if (m_templates->isProductPresent(name)) {
        modMSGTemplate::showMsgProductExists();
        return refuse();
    }
    return true;
}

// The product is stored first and put in its category second. A failure in the second step only
// brings a message and still returns true, because the product already exists by then.
bool frmLabelProduct::addProduct()
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    if (!proceedToAddNewProduct())
        return false;
    const auto stock = getProductInfo();
    if (!m_templates->addProduct(stock.get()))
        return refuse();
    // These two list names are not used as a category to file under; the user is told that the
    // product is unassigned. An empty category skips both branches without a message.
    if (m_categoryName == clsTemplateDBManager::kUnassignedProducts || m_categoryName == clsTemplateDBManager::kAllProducts)
        modMSGTemplate::showMsgProductAddedUnassigned();
    else if (!m_categoryName.isEmpty() && !m_templates->addProductInCategory(m_categoryName, stock->getProductName()))
        modMSGTemplate::showMsgProductAddedCategoryFailed(stock->getProductName(), m_categoryName);
    return true;
}

bool frmLabelProduct::updateProduct()
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    const QString name = getProductName();
    if (clsTemplateDBManager::isReservedWord(name)) {
        modMSGTemplate::showMsgReservedProductName(name);
        return refuse();
    }
    if (!m_templates->isProductPresent(m_oldProductName)) {
        modMSGTemplate::showMsgProductNameNotFound();
        return refuse();
    }
    // An unchanged name skips this check, since the product would otherwise clash with itself.
    // Renaming "A" to "B" is refused if "B" is already present.
    if (name != m_oldProductName && m_templates->isProductPresent(name)) {
        modMSGTemplate::showMsgChangedProductNameExists();
        return refuse();
    }
    const auto stock = getProductInfo();
    if (!m_templates->updateProduct(stock.get(), m_oldProductName))
        return refuse();
    return true;
}

void frmLabelProduct::cmdOk_Click()
{
    if (getProductName().isEmpty()) {
        modMSGTemplate::showMsgEnterProductName();
        txtName->setFocus();
        return;
    }
    // Stays true when customizing without the check box: nothing is stored, the dialog closes as
    // accepted, and the caller uses getProductInfo.
    bool ok = true;
    const QString mode = cmdOk->text();
    if (mode == addCaption()) {
        ok = addProduct();
    } else if (mode == updateCaption()) {
        ok = updateProduct();
    } else if (mode == customizeCaption() && chkAddToCustom->isChecked()) {
        // A name already present needs the user's consent to overwrite. Declining returns to the
        // open dialog with nothing stored.
        if (m_templates->isProductPresent(getProductName())) {
            if (!modMSGTemplate::showMsgOverwriteCustomProduct(getProductName()))
                return;
            ok = updateProduct();
        } else {
            ok = addProduct();
        }
    }
    // A refusal keeps the dialog open with the entries intact for another try.
    if (!ok)
        return;
    m_exitStatus = true;
    hide();
}
