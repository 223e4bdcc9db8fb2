/*
 * Searches the template database by up to six criteria and lets the user pick one product from the
 * results. Ticking a box enables its entry, and applySearchRule decides whether Search is
 * available. cmdSearch_Click turns the entries into search texts, has m_templates fill the list,
 * and selects the first row through chooseRow, which also serves clicks on the list. chooseRow
 * stores the category and product names that the caller reads once GetExitStatus is true.
 */
#include "print/ui/frmSearchTemplate.h"

#include "print/ui/modDialogButtons.h"
#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "document/clsTemplateInfo.h"
#include "platform/MeasuringUnits.h"
#include "platform/recordset/clsEventLock.h"
#include "print/clsTemplateDBManager.h"
#include "print/ui/modCatalogueBoxes.h"
#include "print/ui/wTemplatePreview.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

frmSearchTemplate::frmSearchTemplate(QWidget* parent)
    : QDialog(parent), m_templates(std::make_unique<clsTemplateDBManager>())
{
    setObjectName(QStringLiteral("frmSearchTemplate"));
    setWindowTitle(tr("Find Template"));
    auto* fraMatchCriteria = new QGroupBox(tr("Match Criteria"));
    fraMatchCriteria->setObjectName(QStringLiteral("fraMatchCriteria"));
    // These captions come from modProductCaption instead of being written here, so all six boxes
    // are made and tagged the same way.
    const auto check = [](const QString& caption, const char* name) {
        auto* box = new QCheckBox(caption);
        box->setObjectName(QLatin1String(name));
        box->setProperty("tag", QStringLiteral("DNT"));
        return box;
    };
    chkProductName = check(modProductCaption::captionEntityFormat(), "chkProductName");
    chkCategory = check(modProductCaption::captionEntityCategory(), "chkCategory");
    chkLabelWidth = check(modProductCaption::captionEntityWidth(), "chkLabelWidth");
    chkLabelHeight = check(modProductCaption::captionEntityHeight(), "chkLabelHeight");
    chkLabelsAcross = check(modProductCaption::captionEntityAcross(), "chkLabelsAcross");
    chkLabelsDown = check(modProductCaption::captionEntityDown(), "chkLabelsDown");
    txtProductName = new QLineEdit;
    txtProductName->setObjectName(QStringLiteral("txtProductName"));
    txtCategoryName = new QLineEdit;
    txtCategoryName->setObjectName(QStringLiteral("txtCategoryName"));
    wLabelWidth = new wTextbox;
    wLabelWidth->setObjectName(QStringLiteral("wLabelWidth"));
    wLabelHeight = new wTextbox;
    wLabelHeight->setObjectName(QStringLiteral("wLabelHeight"));
    wLabelsAcross = new wSpinText;
    wLabelsAcross->setObjectName(QStringLiteral("wLabelsAcross"));
    wLabelsDown = new wSpinText;
    wLabelsDown->setObjectName(QStringLiteral("wLabelsDown"));
    wLabelScale = new wMeasuringUnit;
    wLabelScale->setObjectName(QStringLiteral("wLabelScale"));
    cmdSearch = new QPushButton(tr("&Search"));
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    QFont bold = cmdSearch->font();
    bold.setBold(true);
    cmdSearch->setFont(bold);
    cmdSearch->setDefault(true);

    auto* criteria = new QGridLayout(fraMatchCriteria);
    // Pairs each box with its entry; the position in the list is also the grid row, on which the
    // fixed rows of the unit selector and the Search button below depend.
    const QList<QPair<QCheckBox*, QWidget*>> rows{{chkProductName, txtProductName}, {chkCategory, txtCategoryName},
                                                  {chkLabelWidth, wLabelWidth},     {chkLabelHeight, wLabelHeight},
                                                  {chkLabelsAcross, wLabelsAcross}, {chkLabelsDown, wLabelsDown}};
    for (int i = 0; i < rows.size(); ++i) {
        auto* equal = new QLabel(QStringLiteral("="));
        equal->setProperty("tag", QStringLiteral("DNT"));
        criteria->addWidget(rows.at(i).first, i, 0);
        criteria->addWidget(equal, i, 1);
        criteria->addWidget(rows.at(i).second, i, 2);
        QCheckBox* box = rows.at(i).first;
        QWidget* entry = rows.at(i).second;
        // Entries start disabled to match their unticked boxes. From here on only the toggled
        // signal changes that.
        entry->setEnabled(false);
        equal->setEnabled(false);
        connect(box, &QCheckBox::toggled, this, [this, entry, equal](bool on) {
            entry->setEnabled(on);
            equal->setEnabled(on);
            applySearchRule();
        });
    }
    // Row 2 is label width, so the unit selector stands beside the sizes it applies to; row 5 is
    // labels down.
    criteria->addWidget(wLabelScale, 2, 3);
    criteria->addWidget(cmdSearch, 5, 3);

    lsvProductMap = new QTreeWidget;
    lsvProductMap->setObjectName(QStringLiteral("lsvProductMap"));
    lsvProductMap->setProperty("tag", QStringLiteral("DNT"));
    lsvProductMap->setRootIsDecorated(false);
    // Column 0 is the category and column 1 the product. chooseRow reads the columns by these
    // numbers.
    lsvProductMap->setHeaderLabels({chkCategory->text(), chkProductName->text()});
    // Rows keep the order in which the search adds them until a header is clicked. Sorting then
    // stays switched on for later searches too.
    lsvProductMap->setSortingEnabled(false);
    lsvProductMap->header()->setSectionsClickable(true);
    lblFinalResult = new QLabel;
    lblFinalResult->setObjectName(QStringLiteral("lblFinalResult"));
    lblFinalResult->setProperty("tag", QStringLiteral("DNT"));
    auto* fraPreview = new QGroupBox(tr("Preview"));
    wTemplatePreview1 = new wTemplatePreview;
    wTemplatePreview1->setObjectName(QStringLiteral("wTemplatePreview1"));
    (new QVBoxLayout(fraPreview))->addWidget(wTemplatePreview1);
    cmdOK = new QPushButton(tr("Ok"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(tr("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(tr("Help"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));

    auto* results = new QVBoxLayout;
    results->addWidget(new QLabel(tr("Search Results:")));
    results->addWidget(lsvProductMap, 1);
    results->addWidget(lblFinalResult);
    auto* middle = new QHBoxLayout;
    middle->addLayout(results, 1);
    middle->addWidget(fraPreview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraMatchCriteria);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    resize(640, 560);

    m_exitStatus = false;
    // There is no product to return until a search has found one.
    cmdOK->setEnabled(false);
    wLabelWidth->setDisplayUnit(1);
    wLabelHeight->setDisplayUnit(1);
    wLabelsAcross->initializeValues(1, 500, 1, true);
    wLabelsDown->initializeValues(1, 500, 1, true);
    // Sends toggled to the handler connected above, which enables the product name entry. It must
    // come after those connections, or the box would be ticked with its entry still disabled.
    chkProductName->setChecked(true);
    // The product name is ticked but still empty, so Search starts disabled.
    applySearchRule();

    connect(txtProductName, &QLineEdit::textChanged, this, &frmSearchTemplate::applySearchRule);
    connect(txtCategoryName, &QLineEdit::textChanged, this, &frmSearchTemplate::applySearchRule);
    // One selector drives both sizes, so width and height are shown in the same unit.
    connect(wLabelScale, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        wLabelWidth->setDisplayUnit(unit);
        wLabelHeight->setDisplayUnit(unit);
    });
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearchTemplate::cmdSearch_Click);
    connect(lsvProductMap, &QTreeWidget::itemClicked, this, &frmSearchTemplate::lsvProductMap_ItemClick);
    connect(lsvProductMap->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        const bool flip = lsvProductMap->isSortingEnabled() && lsvProductMap->sortColumn() == column
                          && lsvProductMap->header()->sortIndicatorOrder() == Qt::AscendingOrder;
        lsvProductMap->setSortingEnabled(true);
        lsvProductMap->sortByColumn(column, flip ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    // Works as a shortcut for Ok and obeys the same condition. The first click of the pair has
    // already passed through lsvProductMap_ItemClick.
    connect(lsvProductMap, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!cmdOK->isEnabled())
            return;
        m_exitStatus = true;
        hide();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        hide();
    });
    modDialogButtons::connectCancelAndHelp(this, cmdCancel, cmdHelp, m_exitStatus);
    modL10::localizeForm(this);
    // A disabled entry cannot take the focus, so this relies on chkProductName having been ticked
    // above.
    txtProductName->setFocus();
}

// Defined here because the header only declares clsTemplateDBManager, and the unique_ptr needs the
// complete type to delete it.
frmSearchTemplate::~frmSearchTemplate() = default;

// Runs on every tick and on every change of the two texts. A ticked text criterion counts only
// with text in it, while a ticked size or count is enough by itself.
void frmSearchTemplate::applySearchRule()
{
    cmdSearch->setEnabled((chkProductName->isChecked() && !txtProductName->text().isEmpty())
                          || (chkCategory->isChecked() && !txtCategoryName->text().isEmpty()) || chkLabelWidth->isChecked()
                          || chkLabelHeight->isChecked() || chkLabelsAcross->isChecked() || chkLabelsDown->isChecked());
}

// Stricter than applySearchRule about the counts: with just labels across ticked and its value 0,
// Search is enabled but this returns false. A ticked width or height counts whatever its value.
bool frmSearchTemplate::isAnyCriteriaSpecified()
{
    return (chkLabelsAcross->isChecked() && wLabelsAcross->getCurrentValue() != 0)
           || (chkLabelsDown->isChecked() && wLabelsDown->getCurrentValue() != 0)
           || (chkCategory->isChecked() && !txtCategoryName->text().isEmpty())
           || (chkProductName->isChecked() && !txtProductName->text().isEmpty()) || chkLabelHeight->isChecked()
           || chkLabelWidth->isChecked();
}

void frmSearchTemplate::cmdSearch_Click()
{
    if (!isAnyCriteriaSpecified()) {
        lsvProductMap->clear();
        return;
    }
    // Held until the method returns by any path. lsvProductMap_ItemClick checks the same queue and
    // ignores clicks while it is busy.
    clsEventLock lock(m_events);
    try {
        // Passed in place of a value for each criterion that is not ticked.
        const QString wild = QStringLiteral("%");
        const auto inches = [](double thousandths) {
            // Fifteen significant digits hide binary rounding, so 0.30000000000000004 becomes
            // "0.3", and 4.5 stays "4.5" without trailing zeros. QString::number writes a decimal
            // point whatever the user's locale.
            return QString::number(MeasuringUnits::fromThousandths(thousandths, MeasuringUnits::muInches), 'g', 15);
        };
        const QString product = chkProductName->isChecked() ? clsTemplateDBManager::getSearchPattern(txtProductName->text()) : wild;
        const QString category = chkCategory->isChecked() ? clsTemplateDBManager::getSearchPattern(txtCategoryName->text()) : wild;
        const QString width = chkLabelWidth->isChecked() ? inches(wLabelWidth->getValue()) : wild;
        const QString height = chkLabelHeight->isChecked() ? inches(wLabelHeight->getValue()) : wild;
        const QString across = chkLabelsAcross->isChecked() ? QString::number(wLabelsAcross->getCurrentValue()) : wild;
        const QString down = chkLabelsDown->isChecked() ? QString::number(wLabelsDown->getCurrentValue()) : wild;
        // Adapter through which the database manager fills the tree without handling the widget
        // itself.
        wTreeCatalogueListView view(lsvProductMap);
        // Down is passed before across, the reverse of the order in which they are built above.
        // All of these are strings, so the compiler would not notice a swap.
        m_templates->fillListViewForSelectedCriteria(&view, product, category, width, height, down, across,
                                                     modProductBuild::getDocumentKindName(), m_listUnassigned);
        if (lsvProductMap->topLevelItemCount() == 0) {
            // Keeps a product chosen in an earlier search from being confirmed after one that
            // found nothing.
            cmdOK->setEnabled(false);
        } else {
            // Selects the first match, so that there is a stored product and a preview by the time
            // Ok becomes available.
            chooseRow(0);
            lsvProductMap->setFocus();
            cmdOK->setEnabled(true);
        }
        lblFinalResult->setText(modProductCaption::captionMatchesFound(lsvProductMap->topLevelItemCount()));
    } catch (const std::exception& e) {
        // Failures are reported here because an exception must not leave a slot and pass through
        // Qt's event loop.
        modCLShare::reportError(QStringLiteral("frmSearchTemplate.cmdSearch_Click"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

// Makes a row current, stores its names and previews its product. Setting the current item does
// not send itemClicked, so this does not call itself again.
void frmSearchTemplate::chooseRow(int row)
{
    // Gives null for a row out of range, -1 included; the earlier choice and preview then stay as
    // they were.
    auto* item = lsvProductMap->topLevelItem(row);
    if (!item)
        return;
    lsvProductMap->setCurrentItem(item);
    setCategoryName(item->text(0));
    setProductName(item->text(1));
    // Looked up by the product name stored just above, so setProductName has to come first.
    auto stock = m_templates->getLabelData(m_productName);
    wTemplatePreview1->previewLabelLayout(stock);
}

void frmSearchTemplate::lsvProductMap_ItemClick()
{
    if (m_events.isBusy())
        return;
    // Without a current item the index is -1, and chooseRow does nothing.
    chooseRow(lsvProductMap->indexOfTopLevelItem(lsvProductMap->currentItem()));
}
