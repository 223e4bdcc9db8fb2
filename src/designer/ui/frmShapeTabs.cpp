/*
 * Builds the four tabs shared by the shape dialogs and moves values between their panels and a
 * shape. The control pointers are null until build has run, so write, read and savePreferences may
 * be called only after it. Line, fill and bounds belong to the shape, while the print condition
 * belongs to the object that holds it, which is why both are passed in.
 */
#include "designer/ui/frmShapeTabs.h"

#include "print/ui/wPrintability.h"
#include "controls/ui/wPropertyPanels.h"
#include "controls/ui/wSize.h"
#include "document/clsDocument.h"
#include "objects/clsBoxedShape.h"
#include "objects/clsObject.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

void ShapeTabs::buildTabs(QWidget* border, QWidget* fill, QWidget* dimensions, QWidget* condition)
{
    auto* borderLayout = new QVBoxLayout(border);
    wDrawProperties1 = new wDrawProperties(border);
    wDrawProperties1->setObjectName(QStringLiteral("wDrawProperties1"));
    borderLayout->addWidget(wDrawProperties1);
    borderLayout->addStretch();
    auto* fillLayout = new QVBoxLayout(fill);
    wFillProperties1 = new wFillProperties(fill);
    wFillProperties1->setObjectName(QStringLiteral("wFillProperties1"));
    fillLayout->addWidget(wFillProperties1);
    fillLayout->addStretch();
    auto* dimensionsLayout = new QVBoxLayout(dimensions);
    wDimensions1 = new wDimensions(dimensions);
    wDimensions1->setObjectName(QStringLiteral("wDimensions1"));
    wDimensions1->setShowLockWH(false);
    dimensionsLayout->addWidget(wDimensions1);
    dimensionsLayout->addStretch();
    auto* conditionLayout = new QVBoxLayout(condition);
    wPrintability1 = new wPrintability(condition);
    wPrintability1->setObjectName(QStringLiteral("wPrintability1"));
    conditionLayout->addWidget(wPrintability1);
}

void ShapeTabs::write(const clsBoxedShape& shape, clsObject& object, clsDocument* document, int unit)
{
    // A shape without line, fill or box leaves the matching panel as it was.
    if (const auto line = shape.getDrawProperties())
        wDrawProperties1->WriteValuesToUi(*line);
    if (const auto fill = shape.getFillProperties())
        wFillProperties1->WriteValuesToUi(*fill);
    if (const auto box = shape.getBoundingBox())
        wDimensions1->setValues(unit, *box);
    // The condition panel is set up in every case; without a document it gets no session.
    wPrintability1->initializePrintability(document ? document->getWDOSession().get() : nullptr, object.getPrintability().get());
}

void ShapeTabs::read(clsBoxedShape& shape, clsObject& object)
{
    // The shape's own line and fill objects are filled in place, so nothing is set back, and none
    // is created for a shape that lacks one.
    if (const auto line = shape.getDrawProperties())
        wDrawProperties1->ReadValuesFromUi(*line);
    if (const auto fill = shape.getFillProperties())
        wFillProperties1->ReadValuesFromUi(*fill);
    // The panel's minimum corner becomes left and top, and its extent becomes width and height: a
    // box from 100 to 350 across gives left 100 and width 250.
    const clsBoundingBox& bounds = wDimensions1->getBounds();
    shape.setLeft(bounds.getXMin());
    shape.setTop(bounds.getYMin());
    shape.setWidth(bounds.getWidth());
    shape.setHeight(bounds.getHeight());
    object.setPrintability(wPrintability1->getPrintability());
}

void ShapeTabs::savePreferences()
{
    wFillProperties1->savePreferences();
    wDrawProperties1->savePreferences();
}
