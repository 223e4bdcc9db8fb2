/*
 * Builds a three-tab properties dialog for a clsLine and carries its values both ways between the
 * object and the controls. The constructor creates every control, writeValuesToUI fills them from
 * an object, and readValuesFromUI puts them into the copy it is handed. The drawing properties and
 * the print condition are delegated to their own panels. The four coordinates share one display
 * unit, and a change of that unit reaches the boxes and the workstation's options at once.
 */
#include "designer/ui/frmLine.h"

#include "base/modApp.h"
#include "controls/ui/wMeasuringUnit.h"
#include "print/ui/wPrintability.h"
#include "controls/ui/wPropertyPanels.h"
#include "controls/ui/wTextbox.h"
#include "document/clsDocument.h"
#include "objects/clsLine.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/NumberUtilities.h"
#include "workstation/clsWorkstation.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// End points stay within 50 inches of the origin.
constexpr double kCoordinateLimit = 50000;

// Rounds to a whole coordinate, ties going to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A
// value that does not fit 32 bits becomes 0, which the limit on the boxes keeps out of reach.
qint32 whole(double value) { return NumberUtilities::toInt32(NumberUtilities::roundHalfEven(value)).value_or(0); }
}

frmLine::frmLine(QWidget* parent) : frmObjectProperties(modDesignObjectTypes::otLine, QStringLiteral("Line Properties"), parent)
{
    setObjectName(QStringLiteral("frmLine"));
    auto* general = new QVBoxLayout(addTab(QStringLiteral("&General")));
    wDrawProperties1 = new wDrawProperties;
    wDrawProperties1->setObjectName(QStringLiteral("wDrawProperties1"));
    general->addWidget(wDrawProperties1);
    general->addStretch();

    QWidget* dimensions = addTab(QStringLiteral("Di&mensions"));
    auto* grid = new QGridLayout(dimensions);
    const char* const captions[] = {"X1:", "Y1:", "X2:", "Y2:"};
    // Runs parallel to the captions, so both must keep the same order. The caption without its
    // colon also names the controls: "X1:" gives lblX1 and wX1Box.
    wTextbox** boxes[] = {&wX1Box, &wY1Box, &wX2Box, &wY2Box};
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(QString::fromLatin1(captions[row]), dimensions);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(captions[row]).chopped(1));
        if (row < 3)
            label->setProperty("Tag", QStringLiteral("DNT"));
        auto* box = new wTextbox(dimensions);
        box->setObjectName(QStringLiteral("w%1Box").arg(QString::fromLatin1(captions[row]).chopped(1)));
        box->setMinValue(-kCoordinateLimit);
        box->setMaxValue(kCoordinateLimit);
        label->setBuddy(box);
        *boxes[row] = box;
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    }
    wMeasuringUnit1 = new wMeasuringUnit(dimensions);
    wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    grid->addWidget(wMeasuringUnit1, 0, 2);
    // Row 4 holds nothing and takes the spare height, so the four rows stay together at the top.
    grid->setRowStretch(4, 1);
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, &frmLine::wMeasuringUnit1_MeasuringUnitChanged);

    auto* condition = new QVBoxLayout(addTab(QStringLiteral("Print &Condition")));
    wPrintability1 = new wPrintability;
    wPrintability1->setObjectName(QStringLiteral("wPrintability1"));
    condition->addWidget(wPrintability1);
    finishLoading();
}

void frmLine::writeValuesToUI(clsObject& object)
{
    // An object whose data is not a line leaves the controls as they were.
    const auto line = std::dynamic_pointer_cast<clsLine>(object.getObjectData());
    if (!line)
        return;
    if (const auto properties = line->getDrawProperties())
        wDrawProperties1->WriteValuesToUi(*properties);
    wX1Box->setValue(line->getX1());
    wY1Box->setValue(line->getY1());
    wX2Box->setValue(line->getX2());
    wY2Box->setValue(line->getY2());
    const auto workstation = modApp::getWorkstationOptions();
    // Without workstation options the boxes and the unit chooser start in unit 1.
    const int unit = workstation ? workstation->getDisplayUnits() : 1;
    wMeasuringUnit1->setMeasuringUnit(unit);
    for (wTextbox* box : {wX1Box, wY1Box, wX2Box, wY2Box})
        box->setDisplayUnit(unit);
    wPrintability1->initializePrintability(getDocument() ? getDocument()->getWDOSession().get() : nullptr,
                                           object.getPrintability().get());
}

void frmLine::readValuesFromUI(clsObject& copy)
{
    const auto line = std::dynamic_pointer_cast<clsLine>(copy.getObjectData());
    if (!line)
        return;
    if (const auto properties = line->getDrawProperties())
        wDrawProperties1->ReadValuesFromUi(*properties);
    line->setX1(whole(wX1Box->getValue()));
    line->setY1(whole(wY1Box->getValue()));
    line->setX2(whole(wX2Box->getValue()));
    line->setY2(whole(wY2Box->getValue()));
    copy.setPrintability(wPrintability1->getPrintability());
}

void frmLine::savePreferences() { wDrawProperties1->savePreferences(); }

void frmLine::wMeasuringUnit1_MeasuringUnitChanged(int unit)
{
    // Only the display unit of the boxes changes here; the line itself is written in
    // readValuesFromUI.
    for (wTextbox* box : {wX1Box, wY1Box, wX2Box, wY2Box})
        box->setDisplayUnit(unit);
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(unit);
}
