/*
 * Builds the label setup panel and keeps its controls and one privately held stock in step. A host
 * fills the stock through setTemplateInfo, sets unit, printer and link visibility through plain
 * setters, then calls ResetUI, since none of those calls touches the controls. From there data
 * runs both ways: updateControls loads the stock into the controls while m_events is held busy,
 * and the change handlers write the user's edits into the stock's outline object and refresh the
 * preview. The two dialogs work on the same stock, and a successful return leads back through
 * ResetUI.
 */
#include "print/ui/wPageSetup.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "controls/ui/wHyperLabel.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wTextbox.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsObject.h"
#include "platform/EditionFeatures.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "print/ui/wTemplatePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <exception>
#include <utility>

namespace {
// Pixels of the twips layout (15 twips a pixel): 6840 by 4125 in all, rows 465 apart.
constexpr int kWidth = 6840 / 15;
constexpr int kHeight = 4125 / 15;
// A row takes 465 / 15 = 31 pixels and its controls are 27 high, which leaves a gap of 4 between
// rows.
constexpr int kRowPitch = 465 / 15;
constexpr int kRowHeight = kRowPitch - 4;
constexpr int kFirstRowTop = 8;
constexpr int kLeft = 8;
constexpr int kCaptionWidth = 100;
constexpr int kBoxWidth = 150;
} // namespace

// The stock is created in the initializer list and the pointer is not replaced afterwards, so the
// handlers can use m_stock without a null check. Its outline object has no such guarantee and is
// tested at each use.
wPageSetup::wPageSetup(QWidget* parent) : QWidget(parent), m_stock(std::make_shared<clsTemplateInfo>())
{
    setObjectName(QStringLiteral("wPageSetup"));
    lblLabelShape = new QLabel(tr("&Shape"));
    cboLabelShape = new QComboBox;
    cboLabelShape->setObjectName(QStringLiteral("cboLabelShape"));
    cboLabelShape->addItems({tr("Rectangle"), tr("Ellipse")});
    lblLabelShape->setBuddy(cboLabelShape);
    // The boxes are made without a parent; the setParent loop further down hands them to this
    // widget, which then owns and deletes them.
    const auto box = [](const char* name) {
        auto* b = new wTextbox;
        b->setObjectName(QLatin1String(name));
        return b;
    };
    txt_labelwidth = box("txt_labelwidth");
    txt_labelheight = box("txt_labelheight");
    txt_LabelRDW = box("txt_LabelRDW");
    txt_LabelRDH = box("txt_LabelRDH");
    lblLabelWidth = new QLabel(tr("&Width"), this);
    lblLabelHeight = new QLabel(tr("&Height"), this);
    lblLabelRDW = new QLabel(tr("Corner W&idth"), this);
    lblLabelRDH = new QLabel(tr("Corner H&eight"), this);
    wMeasuringUnit1 = new wMeasuringUnit(this);
    wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    fraArrangeOnSheet = new QGroupBox(this);
    fraArrangeOnSheet->setObjectName(QStringLiteral("fraArrangeOnSheet"));
    chkLabelsOnSheet = new QCheckBox(tr("Arrange on a sheet"));
    chkLabelsOnSheet->setObjectName(QStringLiteral("chkLabelsOnSheet"));
    cmdConfigureLabelsOnSheet = new QPushButton(tr("Configure"));
    cmdConfigureLabelsOnSheet->setObjectName(QStringLiteral("cmdConfigureLabelsOnSheet"));
    auto* sheet = new QHBoxLayout(fraArrangeOnSheet);
    sheet->addWidget(chkLabelsOnSheet);
    sheet->addWidget(cmdConfigureLabelsOnSheet);
    wHyperLabel_ContinuousFeed = new wHyperLabel(this);
    wHyperLabel_ContinuousFeed->setWkvText(tr("Setup continuous feed labels..."));
    wHyperLabel_ContinuousFeed->setObjectName(QStringLiteral("wHyperLabel_ContinuousFeed"));
    wHyperLabel_SelectTemplate = new wHyperLabel(this);
    wHyperLabel_SelectTemplate->setWkvText(tr("Select template..."));
    wHyperLabel_SelectTemplate->setObjectName(QStringLiteral("wHyperLabel_SelectTemplate"));
    auto* fraPagePreview = new QFrame(this);
    fraPagePreview->setObjectName(QStringLiteral("fraPagePreview"));
    wTemplatePreview1 = new wTemplatePreview(fraPagePreview);
    wTemplatePreview1->setObjectName(QStringLiteral("wTemplatePreview1"));

    // Fixed places: the rows of the left column move in ResetUI, the rest stays.
    for (QWidget* w : std::initializer_list<QWidget*>{lblLabelShape, cboLabelShape, lblLabelWidth, txt_labelwidth,
                                                      lblLabelHeight, txt_labelheight, lblLabelRDW, txt_LabelRDW,
                                                      lblLabelRDH, txt_LabelRDH})
        w->setParent(this);
    // All five captions start stacked on the first row, and so do their boxes below. Here x, width
    // and height count; ResetUI changes just the top of the rows in use.
    for (QLabel* l : {lblLabelShape, lblLabelWidth, lblLabelHeight, lblLabelRDW, lblLabelRDH})
        l->setGeometry(kLeft, kFirstRowTop, kCaptionWidth, kRowHeight);
    for (QWidget* b : std::initializer_list<QWidget*>{cboLabelShape, txt_labelwidth, txt_labelheight, txt_LabelRDW,
                                                      txt_LabelRDH})
        b->setGeometry(kLeft + kCaptionWidth, kFirstRowTop, kBoxWidth, kRowHeight);
    lblLabelWidth->setBuddy(txt_labelwidth);
    lblLabelHeight->setBuddy(txt_labelheight);
    lblLabelRDW->setBuddy(txt_LabelRDW);
    lblLabelRDH->setBuddy(txt_LabelRDH);
    fraArrangeOnSheet->setGeometry(kLeft, kFirstRowTop, kCaptionWidth + kBoxWidth, 2 * kRowHeight);
    // The right column starts at 8 + 100 + 150 + 8 = 266 and is 456 - 266 - 8 = 182 pixels wide.
    const int right = kLeft + kCaptionWidth + kBoxWidth + kLeft;
    const int rightWidth = kWidth - right - kLeft;
    wMeasuringUnit1->setGeometry(right, kFirstRowTop, rightWidth, kRowHeight);
    fraPagePreview->setGeometry(right, kFirstRowTop + kRowPitch, rightWidth, 5 * kRowPitch - 6);
    wTemplatePreview1->setGeometry(fraPagePreview->rect());
    wHyperLabel_ContinuousFeed->move(right, kFirstRowTop + 6 * kRowPitch);
    wHyperLabel_SelectTemplate->move(right, kFirstRowTop + 7 * kRowPitch);
    setFixedSize(kWidth, kHeight);

    // The signals are connected after the shape list is filled, because adding the first item to
    // an empty combo box changes its index from -1 to 0 and would already run the handler.
    connect(cboLabelShape, &QComboBox::currentIndexChanged, this, &wPageSetup::cboLabelShape_Click);
    connect(chkLabelsOnSheet, &QCheckBox::toggled, this, &wPageSetup::chkLabelsOnSheet_Click);
    connect(cmdConfigureLabelsOnSheet, &QPushButton::clicked, this, &wPageSetup::cmdConfigureLabelsOnSheet_Click);
    connect(wHyperLabel_SelectTemplate, &wHyperLabel::Clicked, this, &wPageSetup::selectTemplateClicked);
    connect(wHyperLabel_ContinuousFeed, &wHyperLabel::Clicked, this, &wPageSetup::wHyperLabel_ContinuousFeed_Clicked);
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        // The refill sets the box itself: only the user's pick counts.
        if (m_events.isBusy() || unit == m_displayUnit)
            return;
        // The new unit must be stored before updateControls, which passes m_displayUnit to each
        // box and loads the sizes again from the outline.
        m_displayUnit = unit;
        updateControls();
    });
    // Connects one box to one setter of the outline. The outline is looked up at each change
    // instead of being captured, so the edit reaches whichever outline the stock holds at that
    // moment. Changes made while updateControls fills the boxes are dropped by the busy test.
    const auto edit = [this](wTextbox* source, auto apply) {
        connect(source, &wTextbox::Change, this, [this, source, apply] {
            const auto outline = m_stock->getOutlineObject();
            if (m_events.isBusy() || !outline)
                return;
            apply(*outline, source->getValue());
            refreshPreview();
        });
    };
    edit(txt_labelwidth, [](clsObject& o, double v) { o.setLabelWidth(v); });
    edit(txt_labelheight, [](clsObject& o, double v) { o.setLabelHeight(v); });
    // Corner sizes are rounded to whole numbers before they are stored, while width and height are
    // handed on as the box gives them.
    edit(txt_LabelRDW, [](clsObject& o, double v) { o.setLabelRDW(NumberUtilities::roundToInt32(v)); });
    edit(txt_LabelRDH, [](clsObject& o, double v) { o.setLabelRDH(NumberUtilities::roundToInt32(v)); });
}

wPageSetup::~wPageSetup() = default;

void wPageSetup::setTemplateInfo(std::shared_ptr<clsTemplateInfo>& stock)
{
    // The parameter is a reference, so a caller that passes an empty pointer gets the new stock in
    // its own variable.
    if (!stock)
        stock = std::make_shared<clsTemplateInfo>();
    // The contents are assigned into the existing object, so pointers given out earlier by
    // getTemplateInfo still refer to the stock being edited. The controls don't follow until
    // ResetUI runs.
    m_stock->assignObject(stock.get());
}

// Loads the controls from the stock. It shows or hides the corner fields but moves no rows; that
// is left to ResetUI, which calls this first.
void wPageSetup::updateControls()
{
    {
        // While the lock lives, the handlers of the size boxes, the shape list and the unit
        // selector return early. Without it, filling one box would write to the outline and redraw
        // the preview in the middle of the refill.
        clsEventLock lock(m_events);
        wMeasuringUnit1->setMeasuringUnit(m_displayUnit);
        for (wTextbox* b : {txt_labelwidth, txt_labelheight, txt_LabelRDW, txt_LabelRDH})
            b->setDisplayUnit(m_displayUnit);
        // A stock without an outline leaves the shape and the four boxes showing what they had.
        if (const auto outline = m_stock->getOutlineObject()) {
            // Any shape type other than lsEllipse is shown as the first entry, the rectangle.
            const bool ellipse = outline->getLabelShapeType() == clsObject::lsEllipse;
            cboLabelShape->setCurrentIndex(ellipse ? 1 : 0);
            showCornerControls(!ellipse);
            txt_labelwidth->setValue(outline->getLabelWidth());
            txt_labelheight->setValue(outline->getLabelHeight());
            txt_LabelRDW->setValue(outline->getLabelRDW());
            txt_LabelRDH->setValue(outline->getLabelRDH());
        }
        wHyperLabel_ContinuousFeed->setVisible(true);
        wHyperLabel_SelectTemplate->setVisible(m_selectTemplateVisible);
        chkLabelsOnSheet->setChecked(m_stock->isLabelArrangedOnPage());
        // The button is set here as well as in the toggle handler, because setChecked sends no
        // signal when the tick already has the wanted state.
        cmdConfigureLabelsOnSheet->setEnabled(chkLabelsOnSheet->isChecked());
    }
    // The preview is drawn once, after the lock's block has ended and all controls are filled.
    refreshPreview();
}

void wPageSetup::showCornerControls(bool show)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblLabelRDW, lblLabelRDH, txt_LabelRDW, txt_LabelRDH})
        w->setVisible(show);
}

void wPageSetup::refreshPreview() { wTemplatePreview1->previewLabelLayout(m_stock); }

// The preview learns its room only when it first shows.
void wPageSetup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshPreview();
}

// Refills the controls, then packs the rows in use from the top without gaps. Call it after any
// change to the stock, the unit or the shape, since the set of rows depends on them.
void wPageSetup::ResetUI()
{
    updateControls();
    // The card-designer edition has no shape choice: its width row takes the shape row's place.
    const auto features = modApp::getEditionFeatures();
    // Without edition features the ordinary layout with the shape row is used.
    const bool cardDesigner = features && features->getProductCode() == pcCardyne;
    lblLabelShape->setVisible(!cardDesigner);
    cboLabelShape->setVisible(!cardDesigner);
    QList<std::pair<QWidget*, QWidget*>> rows;
    if (!cardDesigner)
        rows.append({lblLabelShape, cboLabelShape});
    rows.append({lblLabelWidth, txt_labelwidth});
    rows.append({lblLabelHeight, txt_labelheight});
    // Index 1 is the ellipse, which has no corners, so its corner rows take no space. The index is
    // current because updateControls has just set it.
    if (cardDesigner || cboLabelShape->currentIndex() != 1) {
        rows.append({lblLabelRDW, txt_LabelRDW});
        rows.append({lblLabelRDH, txt_LabelRDH});
    }
    int top = kFirstRowTop;
    // For a rectangle the five rows land at 8, 39, 70, 101 and 132, and the sheet group at 163. An
    // ellipse uses three rows, so the group moves up to 101.
    for (const auto& [caption, box] : rows) {
        caption->move(caption->x(), top);
        box->move(box->x(), top);
        top += kRowPitch;
    }
    fraArrangeOnSheet->move(fraArrangeOnSheet->x(), top);
}

void wPageSetup::cboLabelShape_Click()
{
    const auto outline = m_stock->getOutlineObject();
    if (m_events.isBusy() || !outline)
        return;
    const bool ellipse = cboLabelShape->currentIndex() == 1;
    // The list has two entries, so everything but index 1 stores shape type 1.
    outline->setLabelShapeType(ellipse ? clsObject::lsEllipse : 1);
    // The corner sizes must be taken from the boxes before ResetUI, which overwrites the boxes
    // with the outline's values.
    if (!ellipse) {
        outline->setLabelRDW(NumberUtilities::roundToInt32(txt_LabelRDW->getValue()));
        outline->setLabelRDH(NumberUtilities::roundToInt32(txt_LabelRDH->getValue()));
    }
    showCornerControls(!ellipse);
    ResetUI();
}

void wPageSetup::chkLabelsOnSheet_Click()
{
    cmdConfigureLabelsOnSheet->setEnabled(chkLabelsOnSheet->isChecked());
    // Ticking the box just enables the button; the arrangement itself comes from the dialog behind
    // it.
    if (chkLabelsOnSheet->isChecked())
        return;
    const auto outline = m_stock->getOutlineObject();
    if (!outline)
        return;
    // Unticking turns the sheet into a page of exactly one label: the page takes the label's size,
    // with one row, one column, no margins and no gaps.
    m_stock->setPageHeight(outline->getLabelHeight());
    m_stock->setPageWidth(outline->getLabelWidth());
    m_stock->setTopMargin(0);
    m_stock->setLeftMargin(0);
    m_stock->setRows(1);
    m_stock->setColumns(1);
    m_stock->setColumnSeparation(0);
    m_stock->setRowSeparation(0);
    m_stock->setPageOrientation(1);
}

void wPageSetup::wHyperLabel_ContinuousFeed_Clicked()
{
    try {
        // The dialog works on copies of unit and printer, so a cancelled dialog or an exception
        // leaves both members as they were.
        int unit = m_displayUnit;
        QString printer = m_printerName;
        // The launcher copies the wizard's stock into ours only on Finish.
        if (!modDialogs::showContinuousFeedDialog(m_stock, unit, printer))
            return;
        m_displayUnit = unit;
        m_printerName = printer;
        ResetUI();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wPageSetup.wHyperLabel_ContinuousFeed_Clicked"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

// On success the whole panel is loaded again, so the sheet tick, the sizes and the preview show
// what the dialog stored.
void wPageSetup::cmdConfigureLabelsOnSheet_Click()
{
    // The launcher copies the arranged sheet into our stock only on OK.
    if (modDialogs::showSheetArrangementDialog(m_stock.get(), m_displayUnit))
        ResetUI();
}
