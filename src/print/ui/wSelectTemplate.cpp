/*
 * Lets the user choose a label stock by category and product, and shows its sizes and a preview.
 * Data runs one way: the category decides what the product box holds, the product name finds the
 * stock, and the stock is written into m_stock, from which the size lines and the preview are
 * made. The boxes signal changes made by code as well as by the user, so they are filled under a
 * lock on m_events. The click handlers return at once while it is held, and the filling code then
 * makes the selection itself.
 */
#include "print/ui/wSelectTemplate.h"

#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsObject.h"
#include "platform/MeasuringUnits.h"
#include "platform/recordset/clsEventLock.h"
#include "print/clsOptionsTemplates.h"
#include "print/clsTemplateDBManager.h"
#include "print/modMSGTemplate.h"
#include "print/ui/frmLabelProduct.h"
#include "print/ui/modCatalogueBoxes.h"
#include "base/modDialogs.h"
#include "print/ui/wTemplatePreview.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/clsMousePointer.h"
#include "util/modDefaults.h"
#include "util/modMeasurements.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// Used by the catch blocks here, so that an exception becomes a reported error and does not travel
// on into Qt's event loop, which does not support exceptions passing through it.
void report(const char* procedure, const std::exception& e)
{
    modCLShare::reportError(QString::fromLatin1(procedure), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
}

// A length in the unit, two decimals at most and no trailing zeros: 3000 in inches reads 3.
QString sizeText(double thousandths, int unit)
{
    const double v = MeasuringUnits::fromThousandths(thousandths, unit);
    // Rounds by printing two decimals, then parses the text and prints it again in the shortest
    // form: 1500 in inches gives 1.5, then "1.50", then "1.5".
    return QString::number(QString::number(v, 'f', 2).toDouble(), 'g', 12);
}
} // namespace

// Builds the controls without parents; the layouts hand them to their containers, which then own
// them. m_stock exists from the start, so the size lines and the preview need no null check on it.
// The boxes stay empty until initializeUI or selectCategory fills them.
wSelectTemplate::wSelectTemplate(QWidget* parent)
    : QWidget(parent),
      m_stock(std::make_shared<clsTemplateInfo>()),
      m_templates(std::make_unique<clsTemplateDBManager>())
{
    setObjectName(QStringLiteral("wSelectTemplate"));
    lblCategory = new QLabel(tr("Product Type"));
    lblCategory->setObjectName(QStringLiteral("lblCategory"));
    cboCategory = new QComboBox;
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    lblProduct = new QLabel(tr("Product Name"));
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    cboProduct = new QComboBox;
    cboProduct->setObjectName(QStringLiteral("cboProduct"));
    cmdFind = new QPushButton(tr("F&ind Template..."));
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdPageSetup = new QPushButton(tr("Page Set&up"));
    cmdPageSetup->setObjectName(QStringLiteral("cmdPageSetup"));
    fraLabelSize = new QGroupBox;
    fraLabelSize->setObjectName(QStringLiteral("fraLabelSize"));
    fraLabelSize->setProperty("tag", QStringLiteral("DNT"));
    lblLabelSizeAll = new QLabel(QStringLiteral("3.0 in x 1.5 in"));
    lblLabelSizeAll->setObjectName(QStringLiteral("lblLabelSizeAll"));
    lblLabelSizeAll->setProperty("tag", QStringLiteral("DNT"));
    lblPageSizeAll = new QLabel(QStringLiteral("8.5 in x 11.0 in"));
    lblPageSizeAll->setObjectName(QStringLiteral("lblPageSizeAll"));
    lblPageSizeAll->setProperty("tag", QStringLiteral("DNT"));
    auto* sizes = new QVBoxLayout(fraLabelSize);
    sizes->addWidget(lblLabelSizeAll);
    sizes->addWidget(lblPageSizeAll);
    fraDocPreview = new QGroupBox(tr("Preview"));
    fraDocPreview->setObjectName(QStringLiteral("fraDocPreview"));
    wTemplatePreview1 = new wTemplatePreview;
    wTemplatePreview1->setObjectName(QStringLiteral("wTemplatePreview1"));
    auto* previewLayout = new QVBoxLayout(fraDocPreview);
    previewLayout->addWidget(wTemplatePreview1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblCategory, 0, 0);
    grid->addWidget(cboCategory, 0, 1);
    grid->addWidget(lblProduct, 1, 0);
    grid->addWidget(cboProduct, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFind);
    buttons->addWidget(cmdPageSetup);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    grid->addWidget(fraLabelSize, 3, 0, 1, 2);
    grid->addWidget(fraDocPreview, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    // At least 6780 by 3330 twips.
    setMinimumSize(452, 222);

    // currentIndexChanged also fires when code fills or clears a box, which is why both box
    // handlers test m_events and the index first.
    connect(cboCategory, &QComboBox::currentIndexChanged, this, &wSelectTemplate::cboCategory_Click);
    connect(cboProduct, &QComboBox::currentIndexChanged, this, &wSelectTemplate::cboProduct_Click);
    connect(cmdFind, &QPushButton::clicked, this, &wSelectTemplate::cmdFind_Click);
    connect(cmdPageSetup, &QPushButton::clicked, this, &wSelectTemplate::cmdPageSetup_Click);
    // Comes last, when the layouts have made every control a descendant of this widget.
    modL10::localizeForm(this);
}

wSelectTemplate::~wSelectTemplate() = default;

QList<QWidget*> wSelectTemplate::getControls() const
{
    return {lblCategory, cboCategory, lblProduct, cboProduct, cmdFind, cmdPageSetup, fraLabelSize, lblLabelSizeAll,
            lblPageSizeAll, fraDocPreview, wTemplatePreview1};
}

// Shares the caller's object instead of copying it, so a later choice writes into that object. A
// null pointer keeps the present stock. The size lines and the preview are not redrawn here, and
// initializeUI replaces the object with a new one.
void wSelectTemplate::setTemplateInfo(const std::shared_ptr<clsTemplateInfo>& stock)
{
    if (stock)
        m_stock = stock;
}

// Starts the chooser from the category and product in the user's preferences, or from the defaults
// of clsOptionsTemplates when there are no preferences or they hold no template options.
void wSelectTemplate::initializeUI()
{
    clsEventLock lock(m_events);
    lblProduct->setText(modProductCaption::captionEntityFormat());
    lblCategory->setText(modProductCaption::captionEntityCategory());
    const clsOptionsTemplates defaults;
    m_categoryName = defaults.getCategoryName();
    m_productName = defaults.getProductName();
    if (auto* preferences = modApp::getUserPreferences()) {
        if (const auto options = preferences->getOptionsTemplates()) {
            m_categoryName = options->getCategoryName();
            m_productName = options->getProductName();
        }
    }
    // A new object, not a reset of the old one: a pointer taken from getTemplateInfo before this
    // call no longer follows the choices made here.
    m_stock = std::make_shared<clsTemplateInfo>();
    // The unit has to be known before initializeCategoryUI runs, because that call ends by writing
    // the size lines in it.
    m_measuringUnit = modDefaults::getDefaultDisplayUnits();
    showCatalogueMissingOnce();
    initializeCategoryUI(m_categoryName, m_productName);
}

void wSelectTemplate::showCatalogueMissingOnce()
{
    // Without the application's databases (a window shown on its own) there is nothing to say.
    if (m_missingShown || !m_templates->getTemplateDB() || m_templates->isCatalogueAvailable())
        return;
    // Set before the message is shown, so that a further call finds it set and the message appears
    // once for this widget.
    m_missingShown = true;
    modMSGTemplate::showMsgCatalogueMissing(m_templates->getCatalogueFilePath());
}

// Fills both boxes and selects the product. The lock silences the box handlers, so the steps they
// would take are made here in the same order: categories, products of the category, then the
// stock.
void wSelectTemplate::initializeCategoryUI(const QString& category, const QString& product)
{
    clsEventLock lock(m_events);
    try {
        setEnabled(true);
        wComboCatalogueBox categories(cboCategory);
        m_templates->fillBoxWithCategoriesInGroup(modProductBuild::getDocumentKindName(), &categories, category, true);
        // Reads the category back from the box, since the selection there is what the user sees,
        // whatever name was asked for.
        fillProductBox(cboCategory->currentText(), product);
        selectProduct(cboCategory->currentText(), cboProduct->currentText());
    } catch (const std::exception& e) {
        report("wSelectTemplate.initializeCategoryUI", e);
    }
}

// Fills the product box with the products of one category, or with those of the whole document
// kind when the category is kAllProducts in upper or lower case. The category must be the current
// text of the category box, as both callers pass it, because the query for a single category reads
// the box.
void wSelectTemplate::fillProductBox(const QString& category, const QString& product)
{
    clsEventLock lock(m_events);
    try {
        wComboCatalogueBox products(cboProduct);
        if (category.compare(clsTemplateDBManager::kAllProducts, Qt::CaseInsensitive) != 0)
            m_templates->fillBoxWithProductsInCategory(cboCategory->currentText(), &products, product);
        else
            m_templates->fillBoxWithProductsInGroup(modProductBuild::getDocumentKindName(), &products, product);
    } catch (const std::exception& e) {
        report("wSelectTemplate.fillProductBox", e);
    }
}

// Records both names for the getters, then looks the stock up by product name alone; the category
// takes no part in the lookup.
void wSelectTemplate::selectProduct(const QString& category, const QString& product)
{
    m_categoryName = category;
    m_productName = product;
    updateTemplateInfo(m_templates->getLabelData(product));
}

// Writes the stock into the object m_stock already points to, so hosts that hold the pointer see
// the new choice. Without a stock, for example when the lookup found none, the values of a new
// clsTemplateInfo are used.
void wSelectTemplate::updateTemplateInfo(const std::shared_ptr<clsTemplateInfo>& stock)
{
    try {
        const auto chosen = stock ? stock : std::make_shared<clsTemplateInfo>();
        m_stock->assignObject(chosen.get());
        showTemplateSizes(m_measuringUnit);
        wTemplatePreview1->previewLabelLayout(m_stock);
    } catch (const std::exception& e) {
        report("wSelectTemplate1.updateTemplateInfo", e);
    }
}

void wSelectTemplate::showTemplateSizes(int unit)
{
    const QString abbreviation = modMeasurements::getMeasuringUnitAbbreviation(unit);
    const auto outline = m_stock->getOutlineObject();
    const double labelWidth = outline ? outline->getLabelWidth() : 0;
    const double labelHeight = outline ? outline->getLabelHeight() : 0;
    const auto line = [&](const QString& word, double w, double h) {
        return modCLShare::translate(word) + QStringLiteral(": ") + sizeText(w, unit) + QLatin1Char(' ') + abbreviation
               + QStringLiteral(" x ") + sizeText(h, unit) + QLatin1Char(' ') + abbreviation;
    };
    lblLabelSizeAll->setText(line(QStringLiteral("Label"), labelWidth, labelHeight));
    lblPageSizeAll->setText(line(QStringLiteral("Page"), m_stock->getPageWidth(), m_stock->getPageHeight()));
}

void wSelectTemplate::showCategoryBox(bool show)
{
    lblCategory->setVisible(show);
    cboCategory->setVisible(show);
}

// Refills both boxes for the category and passes the last product name along as the one to select.
void wSelectTemplate::selectCategory(const QString& categoryName)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    clsEventLock lock(m_events);
    try {
        m_categoryName = categoryName;
        initializeCategoryUI(categoryName, m_productName);
    } catch (const std::exception& e) {
        report("wSelectTemplate1.selectCategory", e);
    }
}

// An index below 0 means the box has no selection, as after clearing. fillProductBox holds the
// lock while it works, so the product box's own handler stays silent and the product must be
// selected here.
void wSelectTemplate::cboCategory_Click()
{
    if (m_events.isBusy() || cboCategory->currentIndex() < 0)
        return;
    fillProductBox(cboCategory->currentText(), m_productName);
    selectProduct(cboCategory->currentText(), cboProduct->currentText());
}

void wSelectTemplate::cboProduct_Click()
{
    if (m_events.isBusy() || cboProduct->currentIndex() < 0)
        return;
    selectProduct(cboCategory->currentText(), cboProduct->currentText());
}

void wSelectTemplate::cmdFind_Click()
{
    try {
        // The dialog works on copies, so cancelling it leaves the recorded names as they were.
        QString product = m_productName;
        QString category = m_categoryName;
        if (!modDialogs::showSearchTemplateDialog(product, category, false))
            return;
        m_productName = product;
        m_categoryName = category;
        initializeCategoryUI(category, product);
    } catch (const std::exception& e) {
        report("wSelectTemplate.cmdFind_Click", e);
    }
}

void wSelectTemplate::cmdPageSetup_Click()
{
    try {
        frmLabelProduct dialog(this);
        dialog.setMeasuringUnit(m_measuringUnit);
        dialog.initializeValuesForCustomize(m_stock);
        dialog.exec();
        if (!dialog.GetExitStatus())
            return;
        // Taken over before the stock is shown, because both branches below write the size lines
        // in this unit.
        m_measuringUnit = dialog.getMeasuringUnit();
        // A stock added to the custom ones is selected through the catalogue, which also moves
        // both boxes to it. Otherwise the edited stock is applied directly, and the boxes and
        // recorded names stay unchanged.
        if (dialog.isAddToCustomChecked()) {
            clsEventLock lock(m_events);
            initializeCategoryUI(modProductBuild::getCustomDocumentKindName(), dialog.getProductName());
        } else {
            updateTemplateInfo(dialog.getProductInfo());
        }
    } catch (const std::exception& e) {
        report("wSelectTemplate1.cmdPageSetup_Click", e);
    }
}
