/*
 * Edits how a text is laid out: in a box, straight, or along a circle. Each style has its own
 * frame, and showStyleProperties shows the one that matches the style list. WriteValuesToUi loads
 * a text object under a lock on m_eventQueue, so the handlers for style, rotation and stretch stay
 * quiet, and ReadValuesFromUi copies the controls back into a text object. Stretching depends on
 * both style and rotation, so changes of either end in updateWidthScaling.
 */
#include "controls/ui/wTextTransformation.h"

#include "base/clsPropertyBag.h"

#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "controls/ui/wPatternPickers.h"
#include "controls/ui/wAngle.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "objects/clsCircularTextProperties.h"
#include "objects/clsStraightTextProperties.h"
#include "objects/clsText.h"
#include "objects/clsTextBoxProperties.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {
// List index to text style code and back: box, straight, circular.
constexpr int kStyleOfIndex[] = {2, 0, 1};

// Drops the sign and rounds halves to the even side: -90 gives 90 and 22.5 gives 22. An angle that
// toInt32 cannot convert becomes 0.
int wholeAngle(double angle)
{
    return NumberUtilities::toInt32(NumberUtilities::roundHalfEven(std::fabs(angle))).value_or(0);
}

wAngle* angleSpinner(QWidget* parent)
{
    auto* spinner = new wAngle(parent);
    spinner->setWkvShowText(true);
    // Keeps a layout from squeezing the spinner below the size it starts with.
    spinner->setMinimumSize(spinner->size());
    return spinner;
}
}

wTextTransformation::wTextTransformation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wTextTransformation"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QFormLayout;
    cboTextStyle = new QComboBox(this);
    cboTextStyle->setObjectName(QStringLiteral("cboTextStyle"));
    cboTextStyle->addItems({QStringLiteral("Text Box"), QStringLiteral("Flexible Text"), QStringLiteral("Circular Text")});
    top->addRow(QStringLiteral("&Style:"), cboTextStyle);
    layout->addLayout(top);

    // In a box.
    fraProperties[0] = new QWidget(this);
    auto* boxLayout = new QFormLayout(fraProperties[0]);
    wAngleBox1 = new wAngleBox(fraProperties[0]);
    wAngleBox1->setObjectName(QStringLiteral("wAngleBox1"));
    boxLayout->addRow(QStringLiteral("&Text Direction"), wAngleBox1);
    chkWordWrap = new QCheckBox(QStringLiteral("&Word Wrap"), fraProperties[0]);
    chkWordWrap->setObjectName(QStringLiteral("chkWordWrap"));
    boxLayout->addRow(chkWordWrap);
    chkFitToBox = new QCheckBox(QStringLiteral("Auto &Reduce Font Size"), fraProperties[0]);
    chkFitToBox->setObjectName(QStringLiteral("chkFitToBox"));
    boxLayout->addRow(chkFitToBox);

    // Straight.
    fraProperties[1] = new QWidget(this);
    auto* straightLayout = new QFormLayout(fraProperties[1]);
    wAngle1 = angleSpinner(fraProperties[1]);
    wAngle1->setObjectName(QStringLiteral("wAngle1"));
    straightLayout->addRow(QStringLiteral("&Rotation"), wAngle1);
    wTextbox_Spacing1 = new wTextbox(fraProperties[1]);
    wTextbox_Spacing1->setObjectName(QStringLiteral("wTextbox_Spacing1"));
    wTextbox_Spacing1->setWkvToolTipText(QStringLiteral("Inter-Character Spacing"));
    straightLayout->addRow(QStringLiteral("S&pacing"), wTextbox_Spacing1);
    chkScaleWidth = new QCheckBox(QStringLiteral("Stretc&h"), fraProperties[1]);
    chkScaleWidth->setObjectName(QStringLiteral("chkScaleWidth"));
    chkScaleWidth->setProperty("Tag", QStringLiteral("NR"));
    wTextbox_WidthScaling = new wTextbox(fraProperties[1]);
    wTextbox_WidthScaling->setObjectName(QStringLiteral("wTextbox_WidthScaling"));
    wTextbox_WidthScaling->setWkvToolTipText(QStringLiteral("Font Width Scaling"));
    wTextbox_WidthScaling->setValues(0.1, 10, 0.1, 0, false);
    straightLayout->addRow(chkScaleWidth, wTextbox_WidthScaling);

    // Along a circle.
    fraProperties[2] = new QWidget(this);
    auto* circleLayout = new QFormLayout(fraProperties[2]);
    cboDirection = new QComboBox(fraProperties[2]);
    cboDirection->setObjectName(QStringLiteral("cboDirection"));
    cboDirection->addItems({QStringLiteral("Counterclockwise"), QStringLiteral("Clockwise")});
    // Must be connected after addItems: the first item added to an empty list becomes current and
    // raises this signal, and wAngle2 is not created until further down. An index of -1 means no
    // selection and leaves the direction as it is.
    connect(cboDirection, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            wAngle2->setAngleDirection(index);
    });
    circleLayout->addRow(QStringLiteral("&Text Direction:"), cboDirection);
    wAngle2 = angleSpinner(fraProperties[2]);
    wAngle2->setObjectName(QStringLiteral("wAngle2"));
    wAngle2->setWkvToolTipText(QStringLiteral("Specify rotation angle for the text"));
    circleLayout->addRow(QStringLiteral("Start &Angle:"), wAngle2);
    wTextbox_Spacing2 = new wTextbox(fraProperties[2]);
    wTextbox_Spacing2->setObjectName(QStringLiteral("wTextbox_Spacing2"));
    wTextbox_Spacing2->setWkvToolTipText(QStringLiteral("Inter-Character Spacing"));
    circleLayout->addRow(QStringLiteral("S&pacing:"), wTextbox_Spacing2);
    chkSymmetric = new QCheckBox(QStringLiteral("&Perfect Circle"), fraProperties[2]);
    chkSymmetric->setObjectName(QStringLiteral("chkSymmetric"));
    chkSymmetric->setToolTip(QStringLiteral("Draw text along a perfect circle"));
    circleLayout->addRow(chkSymmetric);

    for (QWidget* frame : fraProperties) {
        frame->setProperty("Tag", QStringLiteral("DNT"));
        layout->addWidget(frame);
    }
    // Takes up the spare height, so the visible frame stays at the top whichever style is shown.
    layout->addStretch();
    for (wTextbox* spacing : {wTextbox_Spacing1, wTextbox_Spacing2})
        spacing->setValues(-1000, 1000, 1, 0, false);

    // The frame is switched before the signal goes out, so receivers find the controls of the new
    // style already showing. While WriteValuesToUi holds the lock neither step runs; it calls
    // showStyleProperties itself.
    connect(cboTextStyle, &QComboBox::currentIndexChanged, this, [this] {
        if (m_eventQueue.isBusy())
            return;
        showStyleProperties(getSelectedTextStyle());
        emit textStyleChanged(getSelectedTextStyle());
    });
    connect(wAngle1, &wAngle::valueChanged, this, [this] {
        if (!m_eventQueue.isBusy())
            updateWidthScaling(getSelectedTextStyle() == clsText::tsStraight);
    });
    // updateWidthScaling may clear this check box and so raise toggled again. The nested call
    // finds it already clear, so the chain ends there.
    connect(chkScaleWidth, &QCheckBox::toggled, this, [this] {
        if (!m_eventQueue.isBusy())
            updateWidthScaling(getSelectedTextStyle() == clsText::tsStraight);
    });
    selectTextStyle(clsText::tsBox);
    // Needed although the style was just selected: the list already stands at its first entry, so
    // selecting it raises no change and the other two frames would stay visible.
    showStyleProperties(clsText::tsBox);
}

void wTextTransformation::setWkvShowFitToBox(bool show)
{
    // Remembered here because the check box also reads as not visible whenever its frame is hidden
    // by another style.
    m_showFitToBox = show;
    chkFitToBox->setVisible(show);
}

int wTextTransformation::getSelectedTextStyle() const
{
    const int index = cboTextStyle->currentIndex();
    // Without a selection the index is -1 and the result is 0, the code for straight text.
    return index >= 0 && index < 3 ? kStyleOfIndex[index] : 0;
}

void wTextTransformation::selectTextStyle(int style)
{
    // Any style other than box and straight selects the circular entry.
    cboTextStyle->setCurrentIndex(style == clsText::tsBox ? 0 : style == clsText::tsStraight ? 1 : 2);
}

void wTextTransformation::showStyleProperties(int style)
{
    fraProperties[1]->setVisible(style == clsText::tsStraight);
    fraProperties[0]->setVisible(style == clsText::tsBox);
    fraProperties[2]->setVisible(style == clsText::tsCircular);
    // For a style other than straight this also resets the stretch, so choosing another style and
    // coming back leaves it unticked with a scaling of 1.
    updateWidthScaling(style == clsText::tsStraight);
}

// With straight text, angles such as 0, 90 and 180 leave no remainder and keep the stretch
// available, while 45 switches it off. The scaling box is open only while the tick is set.
void wTextTransformation::updateWidthScaling(bool allowed)
{
    // Stretching is offered only for straight text turned by whole quarter turns.
    if (allowed && wAngle1->getCurrentValue() % 90 == 0) {
        chkScaleWidth->setEnabled(true);
        wTextbox_WidthScaling->setEnabled(chkScaleWidth->isChecked());
        return;
    }
    chkScaleWidth->setEnabled(false);
    // Clearing the tick and setting the scaling to 1 keeps ReadValuesFromUi from storing a stretch
    // that the current angle or style does not offer.
    chkScaleWidth->setChecked(false);
    wTextbox_WidthScaling->setEnabled(false);
    wTextbox_WidthScaling->setValue(1);
}

void wTextTransformation::WriteValuesToUi(const clsText& text)
{
    // Held to the end of the method, so the handlers do not react to a half-loaded text. A
    // property group the text does not return leaves its controls as they were.
    clsEventLock lock(m_eventQueue);
    selectTextStyle(text.getTextStyle());
    if (const auto straight = text.getStraightTextProperties()) {
        wAngle1->setCurrentValue(wholeAngle(straight->getAngle()));
        wAngle1->setAngleDirection(0);
        wTextbox_Spacing1->setValue(straight->getSpacing());
        wTextbox_WidthScaling->setValue(straight->getWidthScaling());
        chkScaleWidth->setChecked(straight->isWidthScalingAllowed());
    }
    if (const auto circular = text.getCircularTextProperties()) {
        cboDirection->setCurrentIndex(circular->getDirection() == 1 ? 1 : 0);
        wAngle2->setCurrentValue(wholeAngle(circular->getAngle()));
        // Set directly as well, because the direction list raises no change when it already stands
        // at the right entry.
        wAngle2->setAngleDirection(circular->getDirection());
        wTextbox_Spacing2->setValue(circular->getSpacing());
        chkSymmetric->setChecked(circular->getSymmetric());
    }
    if (const auto box = text.getTextBoxProperties()) {
        wAngleBox1->setAngle(box->getAngle());
        chkWordWrap->setChecked(box->getWordWrap());
        chkFitToBox->setChecked(box->getFitToBox());
    }
    // Has to come last, since it judges the stretch by the angle and tick loaded above. A straight
    // text at 30 degrees with a scaling of 1.5 ends up unticked with a scaling of 1.
    showStyleProperties(text.getTextStyle());
}

void wTextTransformation::ReadValuesFromUi(clsText& text)
{
    // The style is set before the property groups are fetched. Each group the text returns is then
    // written, even if its frame is hidden.
    text.setTextStyle(getSelectedTextStyle());
    if (const auto straight = text.getStraightTextProperties()) {
        straight->setAngle(wAngle1->getCurrentValue());
        straight->setSpacing(wTextbox_Spacing1->getValue());
        straight->setWidthScaling(wTextbox_WidthScaling->getValue());
        straight->allowWidthScaling(chkScaleWidth->isChecked());
    }
    if (const auto circular = text.getCircularTextProperties()) {
        circular->setDirection(cboDirection->currentIndex() == 1 ? 1 : 0);
        circular->setAngle(wAngle2->getCurrentValue());
        circular->setSpacing(wTextbox_Spacing2->getValue());
        circular->setSymmetric(chkSymmetric->isChecked());
    }
    if (const auto box = text.getTextBoxProperties()) {
        box->setAngle(wAngleBox1->getAngle());
        box->setWordWrap(chkWordWrap->isChecked());
        box->setFitToBox(chkFitToBox->isChecked());
    }
}

void wTextTransformation::savePreferences()
{
    // Without a preferences object nothing is saved.
    clsQuendelServerUserPrefs* preferences = modApp::getUserPreferences();
    if (!preferences)
        return;
    preferences->setTextStyle(getSelectedTextStyle());
    // Saved for each style, also when the frame with this check box is hidden.
    preferences->setFitToBox(chkFitToBox->isChecked());
}

QList<QWidget*> wTextTransformation::getControls() const
{
    return {cboTextStyle,  wAngle1,      wTextbox_Spacing1, chkScaleWidth, wTextbox_WidthScaling, cboDirection, wAngle2,
            wTextbox_Spacing2, chkSymmetric, wAngleBox1,        chkWordWrap,   chkFitToBox};
}

void wTextTransformation::readProperties(const clsPropertyBag& bag)
{
    setWkvShowFitToBox(bag.readProperty(QStringLiteral("wkvShowFitToBox"), true).toBool());
}

void wTextTransformation::writeProperties(clsPropertyBag& bag) const
{
    // Uses the remembered flag and the same default of true as readProperties.
    bag.writeProperty(QStringLiteral("wkvShowFitToBox"), m_showFitToBox, true);
}
