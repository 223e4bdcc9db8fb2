#pragma once

#include "designer/ui/frmObjectProperties.h"
#include "designer/ui/frmShapeTabs.h"

class QLabel;
class QRadioButton;
class wArcSpan;
class wSpinText;

// "Ellipse Properties": a full ellipse, an open arc or a pie (a ring sector with an inside
// radius), its border, fill, dimensions and print condition.
class frmEllipse : public frmObjectProperties
{
    Q_OBJECT

public:
    explicit frmEllipse(QWidget* parent = nullptr);

    QRadioButton* optEllipse;
    QRadioButton* optArc;
    QRadioButton* optPie;
    QLabel* lblInsideRadius;
    wSpinText* wSpinTextInnerRadius;
    QLabel* lblInsideRadiusPercent;
    QLabel* lblStartAngle;
    wArcSpan* wArcSpan1;
    QLabel* lblEndAngle;
    ShapeTabs tabs;

    // Shows the Shape tab's controls for the chosen option and the inner radius to preview.
    void refreshUI();

protected:
    void writeValuesToUI(clsObject& object) override;
    void readValuesFromUI(clsObject& copy) override;
    void savePreferences() override { tabs.savePreferences(); }
};
