/*
 * Lets the user edit the page size, margins, label counts, gaps and orientation of a stock
 * description while a picture of the sheet follows along. Initialize fills a private copy,
 * showSheetValues pushes that copy into the controls, and the change handlers write single edits
 * back into it and redraw the picture. m_eventQueue keeps the two directions apart: while it is
 * busy, the handlers ignore changes that the code itself makes. Neither button touches the copy,
 * so a caller checks GetExitStatus before using getTemplateInfo.
 */
#include "print/ui/frmSheetArrangement.h"

#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "document/clsTemplateInfo.h"
#include "platform/recordset/clsEventLock.h"
#include "print/ui/wTemplatePreview.h"
#include "text/ui/modL10Form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

frmSheetArrangement::frmSheetArrangement(QWidget* parent)
    : QDialog(parent)
    , m_templateInfo(std::make_shared<clsTemplateInfo>())
{
    setObjectName(QStringLiteral("frmSheetArrangement"));
    setWindowTitle(QStringLiteral("Sheet Arrangment"));
    auto* layout = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    // Adds one captioned line to the grid. The counter is captured by reference so that the next
    // call lands one row lower, and the buddy link lets the & key of a caption move the focus to
    // its control.
    const auto addRow = [&](const QString& caption, QWidget* control) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    // The length boxes share one setup and one handler; the box passes itself along so that
    // lengthChanged can tell which field it stands for. The signal is connected after setValues,
    // so the setup cannot reach the handler.
    const auto length = [this] {
        auto* box = new wTextbox(this);
        box->setValues(0, 1000000, 10, 0, true);
        connect(box, &wTextbox::Change, this, [this, box] { lengthChanged(box); });
        return box;
    };
    txt_pagewidth = length();
    txt_pageheight = length();
    txt_leftmargin = length();
    txt_topmargin = length();
    wSpinText_Columns = new wSpinText(this);
    wSpinText_Rows = new wSpinText(this);
    txt_colSeparation = length();
    txt_rowSeparation = length();
    cboPageOrientation = new QComboBox(this);
    // The order matters: the stock counts orientations from 1, so index 0 (Portrait) stands for 1
    // and index 1 (Landscape) for 2.
    cboPageOrientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    addRow(QStringLiteral("Page &Width"), txt_pagewidth);
    addRow(QStringLiteral("Page &Height"), txt_pageheight);
    addRow(QStringLiteral("Le&ft Margin"), txt_leftmargin);
    addRow(QStringLiteral("&Top Margin"), txt_topmargin);
    addRow(QStringLiteral("Labels &Across"), wSpinText_Columns);
    addRow(QStringLiteral("Labels &Down"), wSpinText_Rows);
    addRow(QStringLiteral("Hor&izontal Separation"), txt_colSeparation);
    addRow(QStringLiteral("&Vertical Separation"), txt_rowSeparation);
    addRow(QStringLiteral("Page &Orientation"), cboPageOrientation);

    auto* right = new QVBoxLayout;
    wMeasuringUnit1 = new wMeasuringUnit(this);
    fraPagePreview = new QFrame(this);
    fraPagePreview->setFrameShape(QFrame::Box);
    fraPagePreview->setFixedSize(240, 240);
    wTemplatePreview1 = new wTemplatePreview(fraPagePreview);
    wTemplatePreview1->setObjectName(QStringLiteral("wTemplatePreview1"));
    (new QVBoxLayout(fraPagePreview))->addWidget(wTemplatePreview1);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    right->addWidget(wMeasuringUnit1);
    right->addWidget(fraPagePreview);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    layout->addLayout(right);

    connect(wSpinText_Columns, &wSpinText::valueChanged, this, &frmSheetArrangement::countChanged);
    connect(wSpinText_Rows, &wSpinText::valueChanged, this, &frmSheetArrangement::countChanged);
    connect(cboPageOrientation, &QComboBox::activated, this, &frmSheetArrangement::orientationClicked);
    // A new unit changes how the lengths are shown; the lengths in the copy stay as they are.
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        m_displayUnit = unit;
        showSheetValues();
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    modL10::localizeForm(this);
}

frmSheetArrangement::~frmSheetArrangement() = default;

// The pointer is taken by reference because a null one is replaced by a new description that the
// caller then holds too. Later edits go to m_templateInfo and leave the caller's object alone.
void frmSheetArrangement::Initialize(std::shared_ptr<clsTemplateInfo>& templateInfo, int displayUnit)
{
    if (!templateInfo)
        templateInfo = std::make_shared<clsTemplateInfo>();
    m_templateInfo->assignObject(templateInfo.get());
    m_displayUnit = displayUnit;
    showSheetValues();
}

void frmSheetArrangement::showSheetValues()
{
    {
        // Without the lock, setting the rows box could fire countChanged, which stores both
        // counts: for a stock of 10 rows and 3 columns, the old number in the columns box would
        // overwrite the 3 before it is read below.
        clsEventLock lock(m_eventQueue);
        // The handler of MeasuringUnitChanged calls this method again without asking the queue, so
        // a unit that already matches is not set a second time.
        if (wMeasuringUnit1->getMeasuringUnit() != m_displayUnit)
            wMeasuringUnit1->setMeasuringUnit(m_displayUnit);
        for (wTextbox* box : {txt_pagewidth, txt_pageheight, txt_leftmargin, txt_topmargin, txt_colSeparation,
                              txt_rowSeparation})
            box->setDisplayUnit(m_displayUnit);
        txt_pagewidth->setValue(m_templateInfo->getPageWidth());
        txt_pageheight->setValue(m_templateInfo->getPageHeight());
        txt_leftmargin->setValue(m_templateInfo->getLeftMargin());
        txt_topmargin->setValue(m_templateInfo->getTopMargin());
        cboPageOrientation->setCurrentIndex(m_templateInfo->getPageOrientation() - 1);
        wSpinText_Rows->initializeValues(1, 999, 1, false);
        wSpinText_Columns->initializeValues(1, 999, 1, false);
        wSpinText_Rows->setCurrentValue(m_templateInfo->getRows());
        wSpinText_Columns->setCurrentValue(m_templateInfo->getColumns());
        txt_rowSeparation->setValue(m_templateInfo->getRowSeparation());
        txt_colSeparation->setValue(m_templateInfo->getColumnSeparation());
    }
    // One redraw after the block, in place of one for each control that was set.
    refreshLayoutPreview();
}

void frmSheetArrangement::refreshLayoutPreview() { wTemplatePreview1->previewLabelLayout(m_templateInfo); }

// The picture takes the room the laid-out frame gives it, known only once the window shows.
void frmSheetArrangement::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    refreshLayoutPreview();
}

// Finds the field by comparing pointers. Page size and margins are rounded to whole numbers, while
// the gaps are passed on with their fraction: 100.5 becomes 101 as a page width but stays 100.5 as
// a column separation.
void frmSheetArrangement::lengthChanged(wTextbox* box)
{
    if (m_eventQueue.isBusy())
        return;
    const double value = box->getValue();
    if (box == txt_pagewidth)
        m_templateInfo->setPageWidth(qRound(value));
    else if (box == txt_pageheight)
        m_templateInfo->setPageHeight(qRound(value));
    else if (box == txt_leftmargin)
        m_templateInfo->setLeftMargin(qRound(value));
    else if (box == txt_topmargin)
        m_templateInfo->setTopMargin(qRound(value));
    else if (box == txt_colSeparation)
        m_templateInfo->setColumnSeparation(value);
    else if (box == txt_rowSeparation)
        m_templateInfo->setRowSeparation(value);
    refreshLayoutPreview();
}

void frmSheetArrangement::countChanged()
{
    if (m_eventQueue.isBusy())
        return;
    // Both counts are stored whichever box changed, so one handler serves the two.
    m_templateInfo->setColumns(wSpinText_Columns->getCurrentValue());
    m_templateInfo->setRows(wSpinText_Rows->getCurrentValue());
    refreshLayoutPreview();
}

void frmSheetArrangement::orientationClicked()
{
    if (m_eventQueue.isBusy() || cboPageOrientation->currentIndex() < 0)
        return;
    const int chosen = cboPageOrientation->currentIndex() + 1;
    // Picking the orientation already in force must stop here, or the swap below would turn the
    // layout a second time.
    if (chosen == m_templateInfo->getPageOrientation())
        return;
    m_templateInfo->swapPageLayout();
    m_templateInfo->setPageOrientation(chosen);
    // The swap changes values that the boxes still show in their old form, so the whole form is
    // read again from the copy.
    showSheetValues();
}
