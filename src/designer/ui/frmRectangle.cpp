/*
 * Supplies the rectangle's part of the shared property dialog: a corner roundness tab followed by
 * the common shape tabs. The base class has writeValuesToUI fill the controls from an object and
 * readValuesFromUI collect them into its working copy. The two unit handlers keep the roundness
 * and dimensions boxes in the same unit and store that unit in the workstation options at once,
 * without waiting for OK. They hold the base's event queue busy meanwhile, so that neither sets
 * off the other.
 */
#include "designer/ui/frmRectangle.h"

#include "base/modApp.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wSizes.h"
#include "objects/clsObject.h"
#include "objects/clsRectangle.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "workstation/clsWorkstation.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. A value that toInt32 cannot
// convert becomes 0.
qint32 whole(double value) { return NumberUtilities::toInt32(NumberUtilities::roundHalfEven(value)).value_or(0); }

int displayUnit()
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? workstation->getDisplayUnits() : 1;
}
}

frmRectangle::frmRectangle(QWidget* parent)
    : frmObjectProperties(modDesignObjectTypes::otRectangle, QStringLiteral("Rectangle Properties"), parent)
{
    setObjectName(QStringLiteral("frmRectangle"));
    QWidget* roundness = addTab(QStringLiteral("Roundn&ess"));
    auto* grid = new QGridLayout(roundness);
    wSizes1_Roundness = new wSizes(roundness);
    wSizes1_Roundness->setObjectName(QStringLiteral("wSizes1_Roundness"));
    auto* lblRDW = new QLabel(QStringLiteral("Corner Width:"), roundness);
    lblRDW->setObjectName(QStringLiteral("lblRDW"));
    auto* label1 = new QLabel(QStringLiteral("Corner Height:"), roundness);
    label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(lblRDW, 0, 0);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(wSizes1_Roundness, 0, 1, 2, 1);
    grid->setRowStretch(2, 1);
    tabs.build([this](const QString& caption) { return addTab(caption); }, QStringLiteral(" Print &Condition"));
    connect(tabs.wDimensions1, &wDimensions::eveMeasuringUnitChanged, this, &frmRectangle::dimensionsUnitChanged);
    // The signal also carries the two sizes, but only the unit matters here; a change of size
    // alone ends at the unit test in roundnessChanged.
    connect(wSizes1_Roundness, &wSizes::valuesChanged, this, [this](int unit, double, double) { roundnessChanged(unit); });
    // Comes last because the base class needs the tabs and their controls in place.
    finishLoading();
}

void frmRectangle::writeValuesToUI(clsObject& object)
{
    const auto rectangle = std::dynamic_pointer_cast<clsRectangle>(object.getObjectData());
    if (!rectangle)
        return;
    // Read once and passed to both boxes, so they start out in the same unit.
    const int unit = displayUnit();
    wSizes1_Roundness->setValues(unit, rectangle->getRDW(), rectangle->getRDH());
    tabs.write(*rectangle, object, getDocument(), unit);
}

void frmRectangle::readValuesFromUI(clsObject& copy)
{
    const auto rectangle = std::dynamic_pointer_cast<clsRectangle>(copy.getObjectData());
    if (!rectangle)
        return;
    rectangle->setRDW(whole(wSizes1_Roundness->getWidth()));
    rectangle->setRDH(whole(wSizes1_Roundness->getHeight()));
    tabs.read(*rectangle, copy);
}

void frmRectangle::dimensionsUnitChanged(int unit)
{
    if (m_eventQueue.isBusy() || unit == displayUnit())
        return;
    // Held until the method returns, so a signal sent by the roundness box while its unit changes
    // is dropped by the busy test in roundnessChanged.
    clsEventLock lock(m_eventQueue);
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(unit);
    wSizes1_Roundness->setDisplayUnit(unit);
}

void frmRectangle::roundnessChanged(int unit)
{
    if (m_eventQueue.isBusy() || unit == displayUnit())
        return;
    clsEventLock lock(m_eventQueue);
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(unit);
    // The mirror of dimensionsUnitChanged: here the dimensions box follows, and the lock above
    // silences its handler.
    tabs.wDimensions1->setMeasuringUnit(unit);
}
