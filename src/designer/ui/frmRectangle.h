#pragma once

#include "designer/ui/frmObjectProperties.h"
#include "designer/ui/frmShapeTabs.h"

class wSizes;

// "Rectangle Properties": corner roundness, border, fill, dimensions and print condition. Its two
// unit boxes move together, and a unit chosen in either becomes the workstation's display unit.
class frmRectangle : public frmObjectProperties
{
    Q_OBJECT

public:
    explicit frmRectangle(QWidget* parent = nullptr);

    wSizes* wSizes1_Roundness;
    ShapeTabs tabs;

protected:
    void writeValuesToUI(clsObject& object) override;
    void readValuesFromUI(clsObject& copy) override;
    void savePreferences() override { tabs.savePreferences(); }

private:
    void dimensionsUnitChanged(int unit);
    void roundnessChanged(int unit);
};
