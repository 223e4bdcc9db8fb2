#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class clsPropertyBag;
class QCheckBox;
class QComboBox;
class QLabel;
class clsText;
class wAngle;
class wAngleBox;
class wSpinText;
class wTextbox;

// How a text is laid out: in a box (quarter turns, word wrap, fit to box), straight (rotation,
// spacing, stretch) or along a circle (direction, start angle, spacing, perfect circle). Only the
// chosen style's settings show; all three sets are read back.
class wTextTransformation : public QWidget
{
    Q_OBJECT

public:
    explicit wTextTransformation(QWidget* parent = nullptr);

    bool wkvShowFitToBox() const { return m_showFitToBox; }
    void setWkvShowFitToBox(bool show);
    void WriteValuesToUi(const clsText& text);
    void ReadValuesFromUi(clsText& text);
    // The chosen style and the fit-to-box choice become the user's preferences.
    void savePreferences();
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    int getSelectedTextStyle() const;

    QComboBox* cboTextStyle;
    QWidget* fraProperties[3];
    wAngle* wAngle1;
    wTextbox* wTextbox_Spacing1;
    QCheckBox* chkScaleWidth;
    wTextbox* wTextbox_WidthScaling;
    QComboBox* cboDirection;
    wAngle* wAngle2;
    wTextbox* wTextbox_Spacing2;
    QCheckBox* chkSymmetric;
    wAngleBox* wAngleBox1;
    QCheckBox* chkWordWrap;
    QCheckBox* chkFitToBox;

signals:
    void textStyleChanged(int style);

private:
    void selectTextStyle(int style);
    void showStyleProperties(int style);
    void updateWidthScaling(bool allowed);

    bool m_showFitToBox = true;
    clsEventQueue m_eventQueue;
};
