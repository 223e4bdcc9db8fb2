#include "print/ui/wPageSetup.h"

#include "base/modApp.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

wPageSetup::wPageSetup(QWidget* parent) : QWidget(parent), m_stock(std::make_shared<clsTemplateInfo>())
{
    setObjectName(QStringLiteral("wPageSetup"));
    lblLabelShape = new QLabel(tr("&Shape"));
    cboLabelShape = new QComboBox;
    cboLabelShape->setObjectName(QStringLiteral("cboLabelShape"));
    cboLabelShape->addItems({tr("Rectangle"), tr("Ellipse")});
    lblLabelShape->setBuddy(cboLabelShape);
    const auto box = [](const char* name) {
        auto* b = new wTextbox;
        b->setObjectName(QLatin1String(name));
        return b;
    };
    txt_labelwidth = box("txt_labelwidth");
    txt_labelheight = box("txt_labelheight");
    txt_LabelRDW = box("txt_LabelRDW");
    txt_LabelRDH = box("txt_LabelRDH");
    lblLabelRDW = new QLabel(tr("Corner W&idth"));
    lblLabelRDH = new QLabel(tr("Corner H&eight"));
    wMeasuringUnit1 = new wMeasuringUnit;
    wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    auto* fraArrangeOnSheet = new QGroupBox;
    chkLabelsOnSheet = new QCheckBox(tr("Arrange on a sheet"));
    chkLabelsOnSheet->setObjectName(QStringLiteral("chkLabelsOnSheet"));
    cmdConfigureLabelsOnSheet = new QPushButton(tr("Configure"));
    cmdConfigureLabelsOnSheet->setObjectName(QStringLiteral("cmdConfigureLabelsOnSheet"));
    auto* sheet = new QHBoxLayout(fraArrangeOnSheet);
    sheet->addWidget(chkLabelsOnSheet);
    sheet->addWidget(cmdConfigureLabelsOnSheet);
    wHyperLabel_SelectTemplate = new wHyperLabel;
    wHyperLabel_SelectTemplate->setWkvText(tr("Select template..."));
    wHyperLabel_SelectTemplate->setObjectName(QStringLiteral("wHyperLabel_SelectTemplate"));
    wTemplatePreview1 = new wTemplatePreview;
    wTemplatePreview1->setObjectName(QStringLiteral("wTemplatePreview1"));

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(lblLabelShape, row, 0);
    grid->addWidget(cboLabelShape, row++, 1);
    grid->addWidget(new QLabel(tr("&Width")), row, 0);
    grid->addWidget(txt_labelwidth, row++, 1);
    grid->addWidget(new QLabel(tr("&Height")), row, 0);
    grid->addWidget(txt_labelheight, row++, 1);
    grid->addWidget(lblLabelRDW, row, 0);
    grid->addWidget(txt_LabelRDW, row++, 1);
    grid->addWidget(lblLabelRDH, row, 0);
    grid->addWidget(txt_LabelRDH, row++, 1);
    grid->addWidget(wMeasuringUnit1, row++, 1);
    grid->addWidget(fraArrangeOnSheet, row++, 0, 1, 2);
    grid->addWidget(wHyperLabel_SelectTemplate, row++, 0, 1, 2);
    grid->addWidget(wTemplatePreview1, 0, 2, row, 1);
    grid->setColumnStretch(2, 1);

    connect(cboLabelShape, &QComboBox::currentIndexChanged, this, &wPageSetup::cboLabelShape_Click);
    connect(chkLabelsOnSheet, &QCheckBox::toggled, this, &wPageSetup::chkLabelsOnSheet_Click);
    connect(cmdConfigureLabelsOnSheet, &QPushButton::clicked, this, &wPageSetup::cmdConfigureLabelsOnSheet_Click);
    connect(wHyperLabel_SelectTemplate, &wHyperLabel::Clicked, this, &wPageSetup::selectTemplateClicked);
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        // The refill sets the box itself: only the user's pick counts.
        if (m_events.isBusy() || unit == m_displayUnit)
            return;
        m_displayUnit = unit;
        updateControls();
    });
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
    edit(txt_LabelRDW, [](clsObject& o, double v) { o.setLabelRDW(NumberUtilities::roundToInt32(v)); });
    edit(txt_LabelRDH, [](clsObject& o, double v) { o.setLabelRDH(NumberUtilities::roundToInt32(v)); });
}

wPageSetup::~wPageSetup() = default;

void wPageSetup::setTemplateInfo(std::shared_ptr<clsTemplateInfo>& stock)
{
    if (!stock)
        stock = std::make_shared<clsTemplateInfo>();
    m_stock->assignObject(stock.get());
}

void wPageSetup::updateControls()
{
    {
        clsEventLock lock(m_events);
        wMeasuringUnit1->setMeasuringUnit(m_displayUnit);
        for (wTextbox* b : {txt_labelwidth, txt_labelheight, txt_LabelRDW, txt_LabelRDH})
            b->setDisplayUnit(m_displayUnit);
        if (const auto outline = m_stock->getOutlineObject()) {
            const bool ellipse = outline->getLabelShapeType() == clsObject::lsEllipse;
            cboLabelShape->setCurrentIndex(ellipse ? 1 : 0);
            showCornerControls(!ellipse);
            txt_labelwidth->setValue(outline->getLabelWidth());
            txt_labelheight->setValue(outline->getLabelHeight());
            txt_LabelRDW->setValue(outline->getLabelRDW());
            txt_LabelRDH->setValue(outline->getLabelRDH());
        }
        wHyperLabel_SelectTemplate->setVisible(m_selectTemplateVisible);
        chkLabelsOnSheet->setChecked(m_stock->isLabelArrangedOnPage());
        cmdConfigureLabelsOnSheet->setEnabled(chkLabelsOnSheet->isChecked());
    }
    refreshPreview();
}

void wPageSetup::showCornerControls(bool show)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblLabelRDW, lblLabelRDH, txt_LabelRDW, txt_LabelRDH})
        w->setVisible(show);
}

void wPageSetup::refreshPreview() { wTemplatePreview1->previewLabelLayout(m_stock); }

void wPageSetup::ResetUI()
{
    updateControls();
    // The card-designer edition has no shape choice.
    const auto features = modApp::getEditionFeatures();
    const bool cardDesigner = features && features->getProductCode() == 0;
    lblLabelShape->setVisible(!cardDesigner);
    cboLabelShape->setVisible(!cardDesigner);
}

void wPageSetup::cboLabelShape_Click()
{
    const auto outline = m_stock->getOutlineObject();
    if (m_events.isBusy() || !outline)
        return;
    const bool ellipse = cboLabelShape->currentIndex() == 1;
    outline->setLabelShapeType(ellipse ? clsObject::lsEllipse : 1);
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
    if (chkLabelsOnSheet->isChecked())
        return;
    const auto outline = m_stock->getOutlineObject();
    if (!outline)
        return;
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

void wPageSetup::cmdConfigureLabelsOnSheet_Click()
{
    // The launcher copies the arranged sheet into our stock only on OK.
    if (modDialogs::showSheetArrangementDialog(m_stock.get(), m_displayUnit))
        ResetUI();
}
