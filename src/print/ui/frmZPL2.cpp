/*
 * Builds the settings dialog, loads a ZPL2Settings object into its controls and writes the
 * controls back. The calling order is setObject, the modal run, then getObject if GetExitStatus
 * answers true. A list's position doubles as the stored code, except for the cutter mode, whose
 * codes start at 1. updateControlStates derives what is shown and enabled from the feed, backfeed,
 * pause and cutter lists; it runs after loading and whenever the user picks from one of these.
 * Construction, loading and a change of unit hold a clsEventLock on the dialog's own event queue.
 */
#include "print/ui/frmZPL2.h"

#include "print/ui/modDialogButtons.h"
#include "base/modApp.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wTextbox.h"
#include "document/ZPL2Settings.h"
#include "document/clsPrinterSettings.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "text/ui/modL10Form.h"
#include "util/modDefaults.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {
using modDialogButtons::makeLabel;

// Adjustments the printer takes reach 120 dots either way: about 600 thousandths of an inch at
// 203 dpi, less at higher resolutions.
constexpr double kAdjustmentLimit = 600;

// The parent owns the list. An empty items argument is fine for lists that get their captions
// later from fillLists.
QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    return list;
}

// The box has no validator, so any text can be typed; wholeNumber sorts out what is usable when
// getObject reads it.
QLineEdit* makeNumber(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty("tag", QStringLiteral("DNT"));
    return box;
}

// A code without a matching item leaves the list blank instead of picking a neighbour. With three
// speeds, 0 to 2 select an item, while 3 or -1 gives position -1.
void select(QComboBox* list, int position) { list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1); }

// The text as a whole number (a fraction rounds half to even); false when it is none.
bool wholeNumber(const QString& text, qint32& value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    // Half to even means 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = NumberUtilities::roundHalfEven(number);
    // The range is tested while the number is still a double, because converting an out-of-range
    // double to qint32 is undefined in C++.
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return false;
    // This is the one place that writes value, so a caller's variable keeps its former content
    // when the answer is false.
    value = qint32(rounded);
    return true;
}
} // namespace

frmZPL2::frmZPL2(QWidget* parent) : QDialog(parent), m_eventQueue(std::make_unique<clsEventQueue>())
{
    // The lock object lives until the constructor returns, so it spans the creation of the
    // controls, the connections and the filling of the lists.
    clsEventLock lock(*m_eventQueue);
    setObjectName(QStringLiteral("frmZPL2"));
    setWindowTitle(tr("Zebra ZPL2 Printer Settings"));

    auto* calibration = new QGroupBox(tr("Calibration"), this);
    calibration->setObjectName(QStringLiteral("fraCalibration"));
    wtfTopAdjustment = new wTextbox(calibration);
    wtfTopAdjustment->setObjectName(QStringLiteral("wtfTopAdjustment"));
    wtfTopAdjustment->setProperty("tag", QStringLiteral("DNT"));
    wtfTearOffAdjustment = new wTextbox(calibration);
    wtfTearOffAdjustment->setObjectName(QStringLiteral("wtfTearOffAdjustment"));
    wtfTearOffAdjustment->setProperty("tag", QStringLiteral("DNT"));
    // Negative adjustments move the label back, as the printer allows.
    for (wTextbox* box : {wtfTopAdjustment, wtfTearOffAdjustment}) {
        // Both boxes get their limits here, before setObject loads a value into them.
        box->setMinValue(-kAdjustmentLimit);
        box->setMaxValue(kAdjustmentLimit);
    }
    wMeasuringUnit1 = new wMeasuringUnit(calibration);
    wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    // This caption is kept in a member because updateControlStates disables it together with its
    // box; the caption of the top adjustment stays as it is and needs none. Among the captions
    // made in this constructor each mnemonic letter occurs once. Keep it so, since Qt treats a
    // shared letter as ambiguous and no longer goes straight to one control.
    lblTearOffAdjustment = makeLabel(calibration, "lblTearOffAdjustment", tr("Tear &Off Adjustment"), wtfTearOffAdjustment);
    auto* calibrationGrid = new QGridLayout(calibration);
    calibrationGrid->addWidget(makeLabel(calibration, "lblTopAdjustment", tr("&Top Adjustment"), wtfTopAdjustment), 0, 0);
    calibrationGrid->addWidget(wtfTopAdjustment, 0, 1);
    calibrationGrid->addWidget(lblTearOffAdjustment, 1, 0);
    calibrationGrid->addWidget(wtfTearOffAdjustment, 1, 1);
    calibrationGrid->addWidget(wMeasuringUnit1, 2, 1);

    const QStringList speeds{tr("Slow"), tr("Medium"), tr("Fast")};
    auto* speed = new QGroupBox(tr("Speed Settings"), this);
    speed->setObjectName(QStringLiteral("fraSpeedSettings"));
    cboPrintSpeed = makeList(speed, "cboPrintSpeed", speeds);
    cboSlewSpeed = makeList(speed, "cboSlewSpeed", speeds);
    cboBackfeedSpeed = makeList(speed, "cboBackfeedSpeed", speeds);
    auto* speedGrid = new QGridLayout(speed);
    speedGrid->addWidget(makeLabel(speed, "lblPrintSpeed", tr("Pr&int"), cboPrintSpeed), 0, 0);
    speedGrid->addWidget(cboPrintSpeed, 0, 1);
    speedGrid->addWidget(makeLabel(speed, "lblSlewSpeed", tr("&Slew"), cboSlewSpeed), 1, 0);
    speedGrid->addWidget(cboSlewSpeed, 1, 1);
    speedGrid->addWidget(makeLabel(speed, "lblBackfeedSpeed", tr("&Backfeed"), cboBackfeedSpeed), 2, 0);
    speedGrid->addWidget(cboBackfeedSpeed, 2, 1);

    auto* media = new QGroupBox(tr("Media Settings"), this);
    media->setObjectName(QStringLiteral("fraMediaSettings"));
    // The media lists start empty, as do those of the label options below; fillLists supplies
    // their items at the end of the constructor.
    cboPageMode = makeList(media, "cboPageMode", {});
    cboPrintMode = makeList(media, "cboPrintMode", {});
    auto* mediaGrid = new QGridLayout(media);
    mediaGrid->addWidget(makeLabel(media, "lblPageMode", tr("&Page Mode"), cboPageMode), 0, 0);
    mediaGrid->addWidget(cboPageMode, 0, 1);
    mediaGrid->addWidget(makeLabel(media, "lblPrintMode", tr("Print &Mode"), cboPrintMode), 1, 0);
    mediaGrid->addWidget(cboPrintMode, 1, 1);

    auto* options = new QGroupBox(tr("Label Options"), this);
    options->setObjectName(QStringLiteral("fraLabelOptions"));
    cboPrintDarkness = makeList(options, "cboPrintDarkness", {});
    cboPrintOrientation = makeList(options, "cboPrintOrientation", {});
    cboFeedMode = makeList(options, "cboFeedMode", {});
    cboPauseMode = makeList(options, "cboPauseMode", {});
    cboCutterMode = makeList(options, "cboCutterMode", {});
    cboBackfeedMode = makeList(options, "cboBackfeedMode", {});
    txtPauseInterval = makeNumber(options, "txtPauseInterval");
    txtCutterInterval = makeNumber(options, "txtCutterInterval");
    txtBackfeedPercentage = makeNumber(options, "txtBackfeedPercentage");
    chkPauseAfterCut = new QCheckBox(tr("Pa&use After Cut"), options);
    chkPauseAfterCut->setObjectName(QStringLiteral("chkPauseAfterCut"));
    // These captions are members because updateControlStates hides, disables or re-targets them as
    // the modes change.
    lblPause = makeLabel(options, "lblPause", tr("Paus&e"), cboPauseMode);
    lblCutter = makeLabel(options, "lblCutter", tr("&Cut"), cboCutterMode);
    // The pause interval is just the first buddy; updateControlStates moves it to the cutter
    // interval when the feed mode is Cut.
    lblInterval = makeLabel(options, "lblInterval", tr("Inter&val"), txtPauseInterval);
    lblPercentage = new QLabel(QStringLiteral("%"), options);
    lblPercentage->setObjectName(QStringLiteral("lblPercentage"));
    lblPercentage->setProperty("tag", QStringLiteral("DNT"));
    auto* grid = new QGridLayout(options);
    grid->addWidget(makeLabel(options, "lblPrintDarkness", tr("Print &Darkness"), cboPrintDarkness), 0, 0);
    grid->addWidget(cboPrintDarkness, 0, 1);
    grid->addWidget(makeLabel(options, "lblPrintOrientation", tr("Directio&n"), cboPrintOrientation), 1, 0);
    grid->addWidget(cboPrintOrientation, 1, 1);
    grid->addWidget(makeLabel(options, "lblFeedMode", tr("&Feed Mode"), cboFeedMode), 2, 0);
    grid->addWidget(cboFeedMode, 2, 1);
    // The Pause row and the Cut row share one place; lblInterval serves the row shown.
    grid->addWidget(lblPause, 3, 0);
    grid->addWidget(lblCutter, 3, 0);
    grid->addWidget(cboPauseMode, 3, 1);
    grid->addWidget(cboCutterMode, 3, 1);
    grid->addWidget(lblInterval, 3, 2);
    grid->addWidget(txtPauseInterval, 3, 3);
    grid->addWidget(txtCutterInterval, 3, 3);
    // The check box has a row of its own and stays visible in all feed modes; it is merely
    // disabled when nothing is cut.
    grid->addWidget(chkPauseAfterCut, 4, 1);
    grid->addWidget(makeLabel(options, "lblBackfeedMode", tr("Bac&kfeed"), cboBackfeedMode), 5, 0);
    grid->addWidget(cboBackfeedMode, 5, 1);
    grid->addWidget(txtBackfeedPercentage, 5, 3);
    grid->addWidget(lblPercentage, 5, 4);

    const modDialogButtons::Buttons okCancelHelp = modDialogButtons::makeOkCancelHelp(this);
    cmdOk = okCancelHelp.ok;
    cmdCancel = okCancelHelp.cancel;
    cmdHelp = okCancelHelp.help;
    auto* buttons = modDialogButtons::makeButtonRow(okCancelHelp);
    // The inner layouts are created without a parent and get one through addLayout; the outer one
    // is installed on the dialog by its constructor argument.
    auto* left = new QVBoxLayout;
    left->addWidget(calibration);
    left->addWidget(speed);
    left->addWidget(media);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(options);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // These are the four lists updateControlStates reads. QComboBox emits activated for a choice
    // by the user, not for setCurrentIndex, so loading values does not run the slot halfway with
    // some lists still unset.
    for (QComboBox* list : {cboFeedMode, cboBackfeedMode, cboPauseMode, cboCutterMode})
        connect(list, qOverload<int>(&QComboBox::activated), this, &frmZPL2::updateControlStates);
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, &frmZPL2::wMeasuringUnit1_MeasuringUnitChanged);
    connect(cmdOk, &QPushButton::clicked, this, &frmZPL2::cmdOk_Click);
    // m_exitStatus goes in by reference and is written later, when Cancel is clicked. That works
    // because it is a member of the same dialog whose life bounds the connection.
    modDialogButtons::connectCancelAndHelp(this, cmdCancel, cmdHelp, m_exitStatus);

    // The lists must exist before they are filled, and the form is localized last, when its
    // controls and items are complete.
    fillLists();
    modL10::localizeForm(this);
}

frmZPL2::~frmZPL2() = default;

// The order of the items is part of the data: setObject and getObject use positions as codes, so
// moving or inserting an item changes the meaning of stored settings. Translating a caption is
// harmless, since no code compares the texts.
void frmZPL2::fillLists()
{
    const auto fill = [](QComboBox* list, const QStringList& items) {
        // Clearing first keeps the speed lists, which already got their captions from makeList,
        // from holding them twice.
        list->clear();
        list->addItems(items);
    };
    const QStringList speeds{tr("Slow"), tr("Medium"), tr("Fast")};
    fill(cboPrintMode, {tr("Direct Thermal"), tr("Thermal Transfer")});
    fill(cboPageMode, {tr("Non Continuous [Web Sensing]"), tr("Non Continuous [Mark Sensing]"), tr("Continuous")});
    fill(cboPrintSpeed, speeds);
    fill(cboSlewSpeed, speeds);
    fill(cboBackfeedSpeed, speeds);
    fill(cboPrintDarkness, {tr("Light"), tr("Medium"), tr("Dark")});
    fill(cboPrintOrientation, {tr("Top First"), tr("Bottom First")});
    // updateControlStates tests position 0 (Tear Off) and position 3 (Cut) by number, so these two
    // have to stay where they are.
    fill(cboFeedMode, {tr("Tear Off"), tr("Peel Off"), tr("Rewind"), tr("Cut")});
    // Position 3, After Interval, is the one that enables the pause interval.
    fill(cboPauseMode, {tr("No Pause"), tr("After Label"), tr("After Print Job"), tr("After Interval")});
    // Cutter codes start at 1: the item at position p has code p + 1.
    fill(cboCutterMode, {tr("After Each Label"), tr("After Print Job"), tr("After Interval")});
    // Position 4, Percentage, is the one that enables the percentage box.
    fill(cboBackfeedMode, {tr("Normal"), tr("No Backfeed"), tr("Before Printing"), tr("After Printing"), tr("Percentage")});
}

// Takes the pointer by reference so that a caller who passes an empty one gets back the object
// created here and can hand it to getObject.
void frmZPL2::setObject(std::shared_ptr<ZPL2Settings>& settings)
{
    clsEventLock lock(*m_eventQueue);
    if (!settings)
        settings = std::make_shared<ZPL2Settings>();
    select(cboPrintMode, settings->getPrintMode());
    select(cboPageMode, settings->getPageMode());
    select(cboPrintSpeed, settings->getPrintSpeed());
    select(cboSlewSpeed, settings->getSlewSpeed());
    select(cboBackfeedSpeed, settings->getBackfeedSpeed());
    select(cboPrintDarkness, settings->getPrintDarkness());
    select(cboPrintOrientation, settings->getPrintOrientation());
    select(cboFeedMode, settings->getFeedMode());
    select(cboPauseMode, settings->getPauseMode());
    // Cutter code 1 selects position 0 and code 3 position 2; a code of 0 becomes -1, which select
    // shows as blank.
    select(cboCutterMode, settings->getCutterMode() - 1);
    select(cboBackfeedMode, settings->getBackfeedMode());
    chkPauseAfterCut->setChecked(settings->getPauseAfterCut());
    txtPauseInterval->setText(QString::number(settings->getPauseInterval()));
    txtCutterInterval->setText(QString::number(settings->getCutterInterval()));
    txtBackfeedPercentage->setText(QString::number(settings->getBackfeedPercentage()));
    wtfTopAdjustment->setValue(settings->getTopAdjustment());
    wtfTearOffAdjustment->setValue(settings->getTearOffAdjustment());
    const auto workstation = modApp::getWorkstationOptions();
    // Without workstation options the default display unit is used.
    wMeasuringUnit1->setMeasuringUnit(workstation ? workstation->getDisplayUnits() : modDefaults::getDefaultDisplayUnits());
    // The boxes are given the unit directly, so they match the selector whether or not setting it
    // emitted MeasuringUnitChanged.
    wtfTopAdjustment->setDisplayUnit(wMeasuringUnit1->getMeasuringUnit());
    wtfTearOffAdjustment->setDisplayUnit(wMeasuringUnit1->getMeasuringUnit());
    // The selections above were made by code and emit no activated signal, so the states are
    // worked out here, once all the lists are set.
    updateControlStates();
}

// Copies the controls into the settings, including those hidden or disabled at the moment. A pause
// interval entered earlier is thus kept while the feed mode is Cut.
void frmZPL2::getObject(const std::shared_ptr<ZPL2Settings>& settings) const
{
    if (!settings)
        return;
    settings->setPrintMode(cboPrintMode->currentIndex());
    settings->setPageMode(cboPageMode->currentIndex());
    settings->setPrintSpeed(cboPrintSpeed->currentIndex());
    settings->setSlewSpeed(cboSlewSpeed->currentIndex());
    settings->setBackfeedSpeed(cboBackfeedSpeed->currentIndex());
    settings->setPrintDarkness(cboPrintDarkness->currentIndex());
    settings->setPrintOrientation(cboPrintOrientation->currentIndex());
    settings->setFeedMode(cboFeedMode->currentIndex());
    settings->setPauseMode(cboPauseMode->currentIndex());
    // The reverse of the shift in setObject: position 2, After Interval, is stored as 3.
    settings->setCutterMode(cboCutterMode->currentIndex() + 1);
    settings->setBackfeedMode(cboBackfeedMode->currentIndex());
    settings->setPauseAfterCut(chkPauseAfterCut->isChecked());
    // The three numbers are stored if they can be read; otherwise the setting keeps its former
    // value. Typing "abc" as the pause interval, for instance, leaves the old interval in place
    // without a message.
    qint32 value = 0;
    if (wholeNumber(txtPauseInterval->text(), value))
        settings->setPauseInterval(value);
    if (wholeNumber(txtCutterInterval->text(), value))
        settings->setCutterInterval(value);
    if (wholeNumber(txtBackfeedPercentage->text(), value))
        settings->setBackfeedPercentage(value);
    // The boxes give fractional values while the settings hold whole numbers, so 12.5 is stored as
    // 12 and 13.5 as 14.
    settings->setTopAdjustment(qint32(NumberUtilities::roundHalfEven(wtfTopAdjustment->getValue())));
    settings->setTearOffAdjustment(qint32(NumberUtilities::roundHalfEven(wtfTearOffAdjustment->getValue())));
}

// Works from the current positions alone, so it can be run at any time and repeated without harm.
// A blank feed mode (-1) shows the pause row and disables the tear off adjustment.
void frmZPL2::updateControlStates()
{
    const int feed = cboFeedMode->currentIndex();
    wtfTearOffAdjustment->setEnabled(feed == 0);
    lblTearOffAdjustment->setEnabled(feed == 0);
    const bool percentage = cboBackfeedMode->currentIndex() == 4;
    txtBackfeedPercentage->setEnabled(percentage);
    lblPercentage->setEnabled(percentage);
    // The Pause and Cut controls lie in the same grid cells, so the two groups are switched with
    // opposite values; showing both would draw one over the other.
    const bool cut = feed == 3;
    lblCutter->setVisible(cut);
    cboCutterMode->setVisible(cut);
    txtCutterInterval->setVisible(cut);
    lblPause->setVisible(!cut);
    cboPauseMode->setVisible(!cut);
    txtPauseInterval->setVisible(!cut);
    chkPauseAfterCut->setEnabled(cut);
    // The interval counts only for the row shown. Feed mode 3 with cutter position 2 enables the
    // cutter interval; feed mode 0 with pause position 2 leaves the pause interval disabled,
    // whatever the hidden cutter list holds.
    const bool interval = cut ? cboCutterMode->currentIndex() == 2 : cboPauseMode->currentIndex() == 3;
    (cut ? txtCutterInterval : txtPauseInterval)->setEnabled(interval);
    lblInterval->setEnabled(interval);
    // The mnemonic has to lead to the box that is visible.
    lblInterval->setBuddy(cut ? txtCutterInterval : txtPauseInterval);
}

void frmZPL2::wMeasuringUnit1_MeasuringUnitChanged(int unit)
{
    clsEventLock lock(*m_eventQueue);
    wtfTopAdjustment->setDisplayUnit(unit);
    wtfTearOffAdjustment->setDisplayUnit(unit);
}

void frmZPL2::cmdOk_Click()
{
    // The status is set before hiding, because hiding a modal QDialog ends exec, after which
    // runSettingsDialog reads it. Closing the dialog by its frame or with Escape does not come
    // here, so the status stays false.
    m_exitStatus = true;
    hide();
}

// Blocks until the dialog closes. getObject writes through the shared pointer passed here, so an
// accepted change reaches the settings object itself and not a copy.
bool showZPL2SettingsDialog(clsPrinterSettings& settings)
{
    return modDialogButtons::runSettingsDialog<frmZPL2>(settings.getAdvancedPrinterSettingsZPL2());
}
