/*
 * Walks the user through three pages, from label size to printer to paper, and turns the answers
 * into a one-column page layout. initializeValuesForContinuousFeed has to run before Finish, since
 * it creates and fills m_stock, the object Finish writes to. Entering the last page rebuilds the
 * paper list from the typed size and the chosen printer, and the paper height divided by the label
 * height gives the rows. Callers read the outcome through GetExitStatus, getProductInfo,
 * getMeasuringUnit and getPrinterName after the dialog has closed.
 */
#include "print/ui/frmContinuousFeed.h"

#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wTextbox.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsObject.h"
#include "platform/NumberUtilities.h"
#include "print/modWPD.h"
#include "text/modMessages.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modListVBControlsWindows.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A dynamic property is stored on the widget under its name, so code that reads it needs no
// knowledge of the widget's class.
void keepText(QWidget* w) { w->setProperty("tag", QStringLiteral("DNT")); }
} // namespace

frmContinuousFeed::frmContinuousFeed(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmContinuousFeed"));
    setWindowTitle(QStringLiteral("Continuous Feed Wizard"));
    auto* layout = new QVBoxLayout(this);
    // Pages count from 0, but the captions and the lblStep names count from 1: page 0 yields
    // fraWizard0 and lblStep1. Each call also registers its box in fraWizard, which showPage
    // walks. An empty text adds no label; page 2 uses this because it places lblStep3 inside
    // fraPaper, to be hidden along with it.
    const auto step = [&](int page, const QString& caption, const QString& text) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(QStringLiteral("fraWizard%1").arg(page));
        keepText(frame);
        auto* box = new QVBoxLayout(frame);
        if (!text.isEmpty()) {
            auto* lbl = new QLabel(text, frame);
            lbl->setObjectName(QStringLiteral("lblStep%1").arg(page + 1));
            lbl->setWordWrap(true);
            box->addWidget(lbl);
        }
        layout->addWidget(frame);
        fraWizard[page] = frame;
        return box;
    };
    // The buddy makes the & shortcut of the caption move the focus to the control. The label
    // starts as a child of the dialog and moves to the widget that carries the grid.
    const auto captioned = [this](QGridLayout* grid, int row, const QString& caption, QWidget* control) {
        auto* lbl = new QLabel(caption, this);
        lbl->setBuddy(control);
        grid->addWidget(lbl, row, 0);
        grid->addWidget(control, row, 1);
        return lbl;
    };

    auto* page0 = step(0, QStringLiteral("Step 1"),
                       QStringLiteral("This wizard will help you determine the optimal page settings to use with "
                                      "your label sheets."));
    auto* sizes = new QGridLayout;
    wtxtLabelWidth = new wTextbox(this);
    wtxtLabelWidth->setObjectName(QStringLiteral("wtxtLabelWidth"));
    wtxtLabelHeight = new wTextbox(this);
    wtxtLabelHeight->setObjectName(QStringLiteral("wtxtLabelHeight"));
    wmuUnits = new wMeasuringUnit(this);
    wmuUnits->setObjectName(QStringLiteral("wmuUnits"));
    captioned(sizes, 0, QStringLiteral("Label &Width"), wtxtLabelWidth);
    captioned(sizes, 1, QStringLiteral("Label &Height"), wtxtLabelHeight);
    sizes->addWidget(wmuUnits, 2, 1);
    // Adding the grid to the page makes its widgets children of the group box, so showPage hides
    // them together with the box.
    page0->addLayout(sizes);

    auto* page1 = step(1, QStringLiteral("Step 2"), QStringLiteral("Select the Printer Name from the list below."));
    auto* printers = new QGridLayout;
    cboPrinterName = new QComboBox(this);
    cboPrinterName->setObjectName(QStringLiteral("cboPrinterName"));
    keepText(cboPrinterName);
    captioned(printers, 0, QStringLiteral("&Printer Name"), cboPrinterName);
    page1->addLayout(printers);

    auto* page2 = step(2, QStringLiteral("Step 3"), QString());
    // Holds the normal content of the last page in one widget, so that fillPaperList can swap it
    // for lblNoPaperMatch with one hide and one show.
    fraPaper = new QWidget(this);
    fraPaper->setObjectName(QStringLiteral("fraPaper"));
    auto* paper = new QGridLayout(fraPaper);
    auto* lblStep3 = new QLabel(QStringLiteral("Select a paper size from the list below. The number of labels per "
                                               "page will be adjusted to fit the selected paper size."),
                                fraPaper);
    lblStep3->setObjectName(QStringLiteral("lblStep3"));
    lblStep3->setWordWrap(true);
    paper->addWidget(lblStep3, 0, 0, 1, 2);
    cboPaperSize = new QComboBox(fraPaper);
    cboPaperSize->setObjectName(QStringLiteral("cboPaperSize"));
    keepText(cboPaperSize);
    captioned(paper, 1, QStringLiteral("&Paper Size"), cboPaperSize);
    lblLabelsDownValue = new QLabel(QStringLiteral("0"), fraPaper);
    lblLabelsDownValue->setObjectName(QStringLiteral("lblLabelsDownValue"));
    keepText(lblLabelsDownValue);
    captioned(paper, 2, QStringLiteral("&Labels Down"), lblLabelsDownValue);
    page2->addWidget(fraPaper);
    lblNoPaperMatch = new QLabel(QStringLiteral("The default printer does not support a  paper size appropriate for "
                                                "continuous labels of the specified size."),
                                 this);
    lblNoPaperMatch->setObjectName(QStringLiteral("lblNoPaperMatch"));
    lblNoPaperMatch->setWordWrap(true);
    // A child hidden explicitly stays hidden when its parent is shown, so opening the last page
    // does not reveal this message by itself.
    lblNoPaperMatch->hide();
    page2->addWidget(lblNoPaperMatch);

    const auto button = [this](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a QDialog are auto-default, and the focused one would take the Enter
        // key. With that off, Enter goes to the button the page handlers name with setDefault.
        b->setAutoDefault(false);
        return b;
    };
    cmdBack = button(QStringLiteral("<< &Back"), "cmdBack");
    cmdNext = button(QStringLiteral("&Next >>"), "cmdNext");
    cmdFinish = button(QStringLiteral("&Finish"), "cmdFinish");
    cmdCancel = button(QStringLiteral("Cancel"), "cmdCancel");
    cmdHelp = button(QStringLiteral("Help"), "cmdHelp");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdBack, cmdNext, cmdFinish, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, &frmContinuousFeed::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmContinuousFeed::cmdBack_Click);
    connect(cmdFinish, &QPushButton::clicked, this, &frmContinuousFeed::cmdFinish_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmContinuousFeed::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this),
                                        modMiscUtilities::kHelpContext);
    });
    // Width and height follow the one unit selector together, so they are not shown in different
    // units.
    connect(wmuUnits, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        wtxtLabelWidth->setDisplayUnit(unit);
        wtxtLabelHeight->setDisplayUnit(unit);
    });
    // The activated signal fires for a choice by the user, not for setCurrentIndex in code. That
    // is why fillPaperList calls showLabelsDown itself.
    connect(cboPaperSize, &QComboBox::activated, this, &frmContinuousFeed::showLabelsDown);

    // Load: the first page, and the printers with the one to offer first selected.
    cboPrinterName->addItems(modWPD::wpdGetPrinterNames());
    modListVBControls::selectItemByText(cboPrinterName, modWPD::wpdGetDefaultPrinterName());
    // If the search leaves nothing selected, the first printer is offered. An empty list stays
    // without a selection, and cmdNext_Click deals with that.
    if (cboPrinterName->currentIndex() < 0 && cboPrinterName->count() > 0)
        cboPrinterName->setCurrentIndex(0);
    // All three boxes must be in fraWizard by now, because showPage dereferences each entry.
    showPage(0);
    cmdNext->setDefault(true);
    modL10::localizeForm(this);
}

frmContinuousFeed::~frmContinuousFeed() = default;

void frmContinuousFeed::initializeValuesForContinuousFeed(std::shared_ptr<clsTemplateInfo>& stock, int unit,
                                                          const QString& printerName)
{
    // Two objects are involved: the caller's variable is filled if it was null, and m_stock then
    // takes over its content. Finish changes only m_stock, so the caller has to fetch the result
    // with getProductInfo.
    if (!stock)
        stock = std::make_shared<clsTemplateInfo>();
    // An existing m_stock is reused by a repeated call; after Cancel it is null and gets created
    // again here.
    if (!m_stock)
        m_stock = std::make_shared<clsTemplateInfo>();
    m_stock->assignObject(stock.get());
    wmuUnits->setMeasuringUnit(unit);
    // The boxes receive the unit directly, so this does not depend on wmuUnits signalling the
    // change.
    wtxtLabelWidth->setDisplayUnit(unit);
    wtxtLabelHeight->setDisplayUnit(unit);
    // A stock without an outline leaves the size boxes with the values they already had.
    if (const auto outline = m_stock->getOutlineObject()) {
        wtxtLabelHeight->setValue(outline->getLabelHeight());
        wtxtLabelWidth->setValue(outline->getLabelWidth());
    }
    modListVBControls::selectItemByText(cboPrinterName, printerName);
    // Prepares m_printer for the printer handed in. fillPaperList selects again by the text in the
    // list, so a different choice made on the second page still takes effect.
    modWPD::wpdSelectPrinter(m_printer, printerName);
}

// This getter and getPrinterName read the widgets, so they still answer after Cancel, when
// getProductInfo returns null.
int frmContinuousFeed::getMeasuringUnit() const { return wmuUnits->getMeasuringUnit(); }

QString frmContinuousFeed::getPrinterName() const { return cboPrinterName->currentText(); }

// Page 0 offers Next, page 1 offers Back and Next, and page 2 offers Back and Finish. The default
// button and the focus are left to the callers.
void frmContinuousFeed::showPage(int page)
{
    m_page = page;
    for (int i = 0; i < int(fraWizard.size()); ++i)
        fraWizard[i]->setVisible(i == page);
    cmdBack->setVisible(page > 0);
    cmdNext->setVisible(page < 2);
    cmdFinish->setVisible(page == 2);
}

void frmContinuousFeed::cmdNext_Click()
{
    if (m_page >= 2)
        return;
    // The page is switched first, so the tests below see the new m_page.
    showPage(m_page + 1);
    // Without a printer the paper page could offer nothing, so the wizard ends on reaching page 1,
    // with the exit status false.
    if (m_page == 1 && cboPrinterName->count() == 0) {
        modMessages::showMsgNoPrintersInstalled();
        m_exitStatus = false;
        reject();
        return;
    }
    if (m_page != 2)
        return;
    // Filled on each arrival at the last page, since the user may have gone back and changed the
    // size or the printer.
    fillPaperList();
    // fillPaperList disables Finish when no paper fits. Back then becomes the default, so Enter
    // leads to where the entries can be changed.
    QPushButton* next = cmdFinish->isEnabled() ? cmdFinish : cmdBack;
    next->setDefault(true);
    next->setFocus();
}

void frmContinuousFeed::cmdBack_Click()
{
    if (m_page <= 0)
        return;
    // Next takes the default role back from Finish or Back, as either may have held it on the last
    // page.
    showPage(m_page - 1);
    cmdNext->setDefault(true);
    // Back has just been hidden on the first page, so the focus needs a visible button.
    if (m_page == 0)
        cmdNext->setFocus();
}

void frmContinuousFeed::fillPaperList()
{
    // Read before the list is cleared, so that the paper chosen on an earlier visit can be
    // selected again if it is still offered.
    const QString remembered = cboPaperSize->currentText();
    cboPaperSize->clear();
    // The papers must be those of the printer named: one that cannot print offers none.
    if (!modWPD::wpdSelectPrinter(m_printer, cboPrinterName->currentText()))
        m_printer.clear();
    // The two lists run in parallel: names[i] belongs to numbers[i].
    QList<int> numbers;
    QStringList names;
    if (!modWPD::getContinuousPaperSizes(m_printer, wtxtLabelWidth->getValue(), wtxtLabelHeight->getValue(), numbers,
                                         names)) {
        fraPaper->hide();
        lblNoPaperMatch->show();
        cmdFinish->setEnabled(false);
        return;
    }
    // The paper number travels as item data, where selectedPaperSize picks it up.
    // QStringList::value gives an empty text if there are fewer names than numbers, where an index
    // would be out of range.
    for (int i = 0; i < numbers.size(); ++i)
        cboPaperSize->addItem(names.value(i).trimmed(), numbers[i]);
    fraPaper->show();
    lblNoPaperMatch->hide();
    cmdFinish->setEnabled(true);
    if (!remembered.isEmpty())
        modListVBControls::selectItemByText(cboPaperSize, remembered);
    if (cboPaperSize->currentIndex() < 0)
        cboPaperSize->setCurrentIndex(0);
    showLabelsDown();
}

// Both sizes are zeroed first because showLabelsDown and cmdFinish_Click do not look at the
// result. With no paper selected, the item data is invalid and they work with 0 by 0.
bool frmContinuousFeed::selectedPaperSize(double& width, double& height) const
{
    width = 0;
    height = 0;
    const QVariant number = cboPaperSize->currentData();
    return number.isValid() && modWPD::getPaperSize(m_printer, number.toInt(), width, height);
}

// Both heights are rounded before the integer division, which drops the remainder. A paper of
// 1100.3 and a label of 299.8 become 1100 and 300, giving 3 rows; a label taller than the paper
// gives 0.
bool frmContinuousFeed::labelsDown(double paperHeight, int& rows) const
{
    const qint64 label = qint64(NumberUtilities::roundHalfEven(wtxtLabelHeight->getValue()));
    // Prevents a division by zero, for instance for a height of 0.3. The caller's rows stays
    // untouched.
    if (label == 0)
        return false;
    rows = int(qint64(NumberUtilities::roundHalfEven(paperHeight)) / label);
    return true;
}

void frmContinuousFeed::showLabelsDown()
{
    double width = 0;
    double height = 0;
    selectedPaperSize(width, height);
    int rows = 0;
    // If the label height rounds to 0, the number shown last stays in place.
    if (labelsDown(height, rows))
        lblLabelsDownValue->setText(QString::number(rows));
}

void frmContinuousFeed::cmdFinish_Click()
{
    double width = 0;
    double height = 0;
    selectedPaperSize(width, height);
    // Labels follow one another without gaps, which is what labelsDown assumes when it divides the
    // full paper height.
    m_stock->setLeftMargin(0);
    m_stock->setTopMargin(0);
    m_stock->setRowSeparation(0);
    m_stock->setColumnSeparation(0);
    m_stock->setColumns(1);
    m_stock->setPageWidth(width);
    m_stock->setPageHeight(height);
    int rows = 0;
    // If the label height rounds to 0, the stock keeps the row count it came with.
    if (labelsDown(height, rows))
        m_stock->setRows(rows);
    if (const auto outline = m_stock->getOutlineObject()) {
        outline->setLabelWidth(wtxtLabelWidth->getValue());
        outline->setLabelHeight(wtxtLabelHeight->getValue());
    }
    m_stock->setPageOrientation(1);
    // Set before accept, which announces the end of the dialog, so anything reacting to that
    // already reads the right status.
    m_exitStatus = true;
    accept();
}

void frmContinuousFeed::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
    // From here getProductInfo returns null, so a dialog used again needs
    // initializeValuesForContinuousFeed first.
    m_stock.reset();
}
