/*
 * Edits one ellipse object as a full ellipse, an arc or a pie, with its other pages handled by the
 * shared ShapeTabs helper. writeValuesToUI loads the object into the controls, and
 * readValuesFromUI stores them in the copy it is given. The three option buttons decide what is
 * visible and what gets stored, and refreshUI brings the page in line with them. The signal
 * handlers skip that refresh while m_eventQueue is busy, so code that fills the controls calls
 * refreshUI itself.
 */
#include "designer/ui/frmEllipse.h"

#include "base/modApp.h"
#include "controls/ui/wArcSpan.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wSpinText.h"
#include "objects/clsEllipse.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "workstation/clsWorkstation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

frmEllipse::frmEllipse(QWidget* parent)
    : frmObjectProperties(modDesignObjectTypes::otEllipse, QStringLiteral("Ellipse Properties"), parent)
{
    // Held until the constructor returns, so ticking the default option below doesn't run
    // refreshUI while the form is still being built.
    clsEventLock lock(m_eventQueue);
    setObjectName(QStringLiteral("frmEllipse"));
    QWidget* shape = addTab(QStringLiteral("Sha&pe"));
    auto* grid = new QGridLayout(shape);
    auto* options = new QHBoxLayout;
    optEllipse = new QRadioButton(QStringLiteral("&Ellipse"), shape);
    optArc = new QRadioButton(QStringLiteral("A&rc"), shape);
    optPie = new QRadioButton(QStringLiteral("P&ie"), shape);
    optEllipse->setObjectName(QStringLiteral("optEllipse"));
    optArc->setObjectName(QStringLiteral("optArc"));
    optPie->setObjectName(QStringLiteral("optPie"));
    options->addWidget(optEllipse);
    options->addWidget(optArc);
    options->addWidget(optPie);
    grid->addLayout(options, 0, 0, 1, 3);
    const QString radiusTip = QStringLiteral("Inside radius of the sector (for pie, specify 0)");
    lblInsideRadius = new QLabel(QStringLiteral("Inside &Radius:"), shape);
    lblInsideRadius->setObjectName(QStringLiteral("lblInsideRadius"));
    lblInsideRadius->setToolTip(radiusTip);
    wSpinTextInnerRadius = new wSpinText(shape);
    wSpinTextInnerRadius->setObjectName(QStringLiteral("wSpinTextInnerRadius"));
    wSpinTextInnerRadius->setWkvToolTipText(radiusTip);
    wSpinTextInnerRadius->initializeValues(0, 100, 5, false);
    lblInsideRadius->setBuddy(wSpinTextInnerRadius);
    lblInsideRadiusPercent = new QLabel(QStringLiteral("%"), shape);
    lblInsideRadiusPercent->setProperty("Tag", QStringLiteral("DNT"));
    grid->addWidget(lblInsideRadius, 1, 0);
    grid->addWidget(wSpinTextInnerRadius, 1, 1);
    grid->addWidget(lblInsideRadiusPercent, 1, 2);
    lblStartAngle = new QLabel(QStringLiteral("&Start Angle:"), shape);
    lblStartAngle->setObjectName(QStringLiteral("lblStartAngle"));
    lblEndAngle = new QLabel(QStringLiteral("E&nd Angle:"), shape);
    lblEndAngle->setObjectName(QStringLiteral("lblEndAngle"));
    wArcSpan1 = new wArcSpan(shape);
    wArcSpan1->setObjectName(QStringLiteral("wArcSpan1"));
    // The buddies are the two fields inside wArcSpan1, so each label's shortcut key lands on its
    // own angle.
    lblStartAngle->setBuddy(wArcSpan1->wstArcStart);
    lblEndAngle->setBuddy(wArcSpan1->wstArcEnd);
    grid->addWidget(lblStartAngle, 2, 0);
    grid->addWidget(lblEndAngle, 3, 0);
    // Spans rows 2 and 3 so that it stands beside both angle labels.
    grid->addWidget(wArcSpan1, 2, 1, 2, 2);
    // The empty row 4 takes the spare height and keeps the controls together at the top.
    grid->setRowStretch(4, 1);
    tabs.build([this](const QString& caption) { return addTab(caption); }, QStringLiteral(" Print &Condition"));
    for (QRadioButton* option : {optEllipse, optArc, optPie})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing another option toggles two buttons, the old one off and the new one on.
            // Reacting only to the one switched on gives a single refresh, after the new choice is
            // set.
            if (on && !m_eventQueue.isBusy())
                refreshUI();
        });
    connect(wSpinTextInnerRadius, &wSpinText::valueChanged, this, [this] {
        if (!m_eventQueue.isBusy())
            refreshUI();
    });
    optEllipse->setChecked(true);
    finishLoading();
}

// Shows the radius controls for a pie only and the angle controls for an arc or a pie. Uses
// nothing but the controls, so it can run after any change.
void frmEllipse::refreshUI()
{
    // Pie is what remains when neither other option is ticked, matching the last branch in
    // writeValuesToUI.
    const bool pie = !optEllipse->isChecked() && !optArc->isChecked();
    const bool angles = !optEllipse->isChecked();
    for (QWidget* control : {static_cast<QWidget*>(lblInsideRadius), static_cast<QWidget*>(wSpinTextInnerRadius),
                             static_cast<QWidget*>(lblInsideRadiusPercent)})
        control->setVisible(pie);
    for (QWidget* control : {static_cast<QWidget*>(lblStartAngle), static_cast<QWidget*>(lblEndAngle), static_cast<QWidget*>(wArcSpan1)})
        control->setVisible(angles);
    // The preview uses the typed radius for a pie and 100 otherwise, the same rule
    // readValuesFromUI stores by. A pie at 40 previews 40; switching to Arc previews 100 while the
    // spin box keeps 40.
    wArcSpan1->setInnerRadius(pie ? wSpinTextInnerRadius->getCurrentValue() : 100);
}

void frmEllipse::writeValuesToUI(clsObject& object)
{
    // Object data of another kind makes the cast null, and the form is left untouched.
    const auto ellipse = std::dynamic_pointer_cast<clsEllipse>(object.getObjectData());
    if (!ellipse)
        return;
    wArcSpan1->setArcSpan(ellipse->getArcStartAngle(), ellipse->getArcEndAngle());
    // The stored percentage may have a fraction while the box takes whole numbers. Ties go to the
    // even number, so 42.5 shows 42 and 43.5 shows 44; a value that doesn't convert to 32 bits
    // shows 0.
    wSpinTextInnerRadius->setCurrentValue(
        NumberUtilities::toInt32(NumberUtilities::roundHalfEven(ellipse->getInnerRadiusPercentage())).value_or(0));
    if (ellipse->isEllipse())
        optEllipse->setChecked(true);
    else if (ellipse->isArc())
        optArc->setChecked(true);
    else
        optPie->setChecked(true);
    // Called directly because setChecked sends no signal when the option was already ticked, and
    // the handlers skip their work while events are locked. It comes after the radius is set
    // because the preview reads it.
    refreshUI();
    const auto workstation = modApp::getWorkstationOptions();
    tabs.write(*ellipse, object, getDocument(), workstation ? workstation->getDisplayUnits() : 1);
}

void frmEllipse::readValuesFromUI(clsObject& copy)
{
    const auto ellipse = std::dynamic_pointer_cast<clsEllipse>(copy.getObjectData());
    if (!ellipse)
        return;
    // A full turn is the starting value passed to getArcSpan.
    int start = 0;
    int end = 360;
    wArcSpan1->getArcSpan(start, end);
    // The hidden angle fields may still hold an earlier arc, so a full ellipse overrides them. A
    // pie from 30 to 90 with radius 40, switched to Ellipse, is stored as 0 to 360 with radius
    // 100.
    if (optEllipse->isChecked()) {
        start = 0;
        end = 360;
    }
    ellipse->setArcStartAngle(start);
    ellipse->setArcEndAngle(end);
    ellipse->setInnerRadiusPercentage(optPie->isChecked() ? wSpinTextInnerRadius->getCurrentValue() : 100);
    tabs.read(*ellipse, copy);
    // The unit picked on the dimensions page becomes the workstation's display unit, which
    // writeValuesToUI uses next time.
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(tabs.wDimensions1->getMeasuringUnit());
}
