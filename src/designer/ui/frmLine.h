#pragma once

#include "designer/ui/frmObjectProperties.h"

class QLabel;
class wDrawProperties;
class wMeasuringUnit;
class wPrintability;
class wTextbox;

// "Line Properties": pattern, width and colour of a line, its two end points in a unit of the
// user's choice, and its print condition.
class frmLine : public frmObjectProperties
{
    Q_OBJECT

public:
    explicit frmLine(QWidget* parent = nullptr);

    wDrawProperties* wDrawProperties1;
    wTextbox* wX1Box;
    wTextbox* wY1Box;
    wTextbox* wX2Box;
    wTextbox* wY2Box;
    wMeasuringUnit* wMeasuringUnit1;
    wPrintability* wPrintability1;

protected:
    void writeValuesToUI(clsObject& object) override;
    void readValuesFromUI(clsObject& copy) override;
    void savePreferences() override;

private:
    void wMeasuringUnit1_MeasuringUnitChanged(int unit);
};
