/*
 * Lets the user edit an EPL2Settings object: setObject loads it into the controls and getObject
 * writes the controls back. The index of a list entry is itself the stored code, so the order of
 * the entries in fillLists is part of the data. Page mode and cutter option decide which of the
 * other fields are visible or enabled, both after loading and when the user picks an entry. OK
 * just records the outcome and hides the form; the values stay in the controls until getObject is
 * called.
 */
#include "print/ui/frmEPL2.h"

#include "print/ui/modDialogButtons.h"
#include "base/modApp.h"
#include "controls/ui/wFilteredText.h"
#include "controls/ui/wTextbox.h"
#include "document/EPL2Settings.h"
#include "document/clsPrinterSettings.h"
#include "platform/NumberUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "text/ui/modL10Form.h"
#include "util/modDefaults.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "workstation/clsWorkstation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using modDialogButtons::makeLabel;

QComboBox* makeList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

// Clearing first means that filling a list again does not double its entries.
void fill(QComboBox* list, const QStringList& entries)
{
    list->clear();
    list->addItems(entries);
}

// The entry of the code, or no selection for a code without an entry.
void select(QComboBox* list, int code) { list->setCurrentIndex(code >= 0 && code < list->count() ? code : -1); }

// The boxes deliver double values while the settings take whole numbers, so 12.4 is stored as 12
// and 12.6 as 13.
qint32 whole(double value) { return qint32(NumberUtilities::roundHalfEven(value)); }

// Without workstation options the program-wide default unit applies.
int displayUnit()
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? workstation->getDisplayUnits() : modDefaults::getDefaultDisplayUnits();
}
} // namespace

frmEPL2::frmEPL2(QWidget* parent) : QDialog(parent), m_eventQueue(std::make_unique<clsEventQueue>())
{
    // Held until the constructor returns, so the two list slots do nothing while the form is being
    // built.
    clsEventLock lock(*m_eventQueue);
    setObjectName(QStringLiteral("frmEPL2"));
    setWindowTitle(tr("Zebra / Eltron EPL2 Printer Settings"));

    auto* media = new QGroupBox(tr("Media Settings"), this);
    media->setObjectName(QStringLiteral("fraMediaSettings"));
    cboPageModes = makeList(media, "cboPageModes");
    cboPrintModes = makeList(media, "cboPrintModes");
    auto* mediaGrid = new QGridLayout(media);
    mediaGrid->addWidget(makeLabel(media, "lblPageMode", tr("&Page Mode"), cboPageModes), 0, 0);
    mediaGrid->addWidget(cboPageModes, 0, 1);
    mediaGrid->addWidget(makeLabel(media, "Label1", tr("Print &Mode"), cboPrintModes), 1, 0);
    mediaGrid->addWidget(cboPrintModes, 1, 1);

    auto* performance = new QGroupBox(tr("Performance"), this);
    performance->setObjectName(QStringLiteral("fraPerformance"));
    cboPrintSpeed = makeList(performance, "cboPrintSpeed");
    cboPrintDarkness = makeList(performance, "cboPrintDarkness");
    auto* performanceGrid = new QGridLayout(performance);
    performanceGrid->addWidget(makeLabel(performance, "lblPrintSpeed", tr("Print &Speed"), cboPrintSpeed), 0, 0);
    performanceGrid->addWidget(cboPrintSpeed, 0, 1);
    performanceGrid->addWidget(makeLabel(performance, "lblPrintDarkness", tr("Print &Darkness"), cboPrintDarkness), 1, 0);
    performanceGrid->addWidget(cboPrintDarkness, 1, 1);

    auto* options = new QGroupBox(tr("Label Options"), this);
    options->setObjectName(QStringLiteral("fraLabelOptions"));
    auto* grid = new QGridLayout(options);
    // Range, unit and value are not set here; loadControlsFromObject supplies them with the
    // settings.
    const auto box = [options](const char* name) {
        auto* b = new wTextbox(options);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    wtfGapHeight = box("wtfGapHeight");
    wtfGapOffset = box("wtfGapOffset");
    wtfMarkHeight = box("wtfMarkHeight");
    wtfMarkOffset = box("wtfMarkOffset");
    wtfExtraFeed = box("wtfExtraFeed");
    wtfCutPosition = box("wtfCutPosition");
    cboCutterOptions = makeList(options, "cboCutterOptions");
    wftCutterInterval = new wFilteredText(options);
    wftCutterInterval->setObjectName(QStringLiteral("wftCutterInterval"));
    cboPrintOrientations = makeList(options, "cboPrintOrientations");
    cboTapToPrint = makeList(options, "cboTapToPrint");
    cboTopOfFormBackup = makeList(options, "cboTopOfFormBackup");
    // The labels of rows that can disappear are kept as members, because updatePageModeControls
    // and updateCutterControls must hide a label together with its box. Labels of rows that stay
    // are created directly in the table below.
    lblGapHeight = makeLabel(options, "lblGapHeight", tr("Gap &Height"), wtfGapHeight);
    lblGapOffset = makeLabel(options, "lblGapOffset", tr("Gap &Offset"), wtfGapOffset);
    lblMarkHeight = makeLabel(options, "lblMarkHeight", tr("Mark &Height"), wtfMarkHeight);
    lblMarkOffset = makeLabel(options, "lblMarkOffset", tr("Mark &Offset"), wtfMarkOffset);
    lblExtraFeed = makeLabel(options, "lblExtraFeed", tr("&Extra Feed"), wtfExtraFeed);
    lblCutterInterval = makeLabel(options, "lblCutterInterval", tr("Inter&val"), wftCutterInterval);
    lblCutPosition = makeLabel(options, "lblCutPosition", tr("C&ut Position"), wtfCutPosition);
    int row = 0;
    // The order of this table is the order of the rows on screen. Gap, mark and feed fields each
    // have a row of their own although they are not shown together; the grid gives no height to a
    // row whose widgets are hidden.
    for (auto [label, control] : std::initializer_list<std::pair<QLabel*, QWidget*>>{
             {lblGapHeight, wtfGapHeight},
             {lblGapOffset, wtfGapOffset},
             {lblMarkHeight, wtfMarkHeight},
             {lblMarkOffset, wtfMarkOffset},
             {lblExtraFeed, wtfExtraFeed},
             {makeLabel(options, "lblLabelCutterOptions", tr("&Cutter"), cboCutterOptions), cboCutterOptions},
             {lblCutterInterval, wftCutterInterval},
             {lblCutPosition, wtfCutPosition},
             {makeLabel(options, "lblPrintOrientation", tr("Directio&n"), cboPrintOrientations), cboPrintOrientations},
             {makeLabel(options, "lblTapToPrint", tr("&Tap To Print"), cboTapToPrint), cboTapToPrint},
             {makeLabel(options, "lblTopOfFormBackup", tr("Top Of Form &Backup"), cboTopOfFormBackup),
              cboTopOfFormBackup}}) {
        grid->addWidget(label, row, 0);
        // The row advances only after the control is placed, so label and control share it.
        grid->addWidget(control, row++, 1);
    }

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("fraSeparator"));
    separator->setFrameShape(QFrame::HLine);
    const modDialogButtons::Buttons okCancelHelp = modDialogButtons::makeOkCancelHelp(this);
    cmdOk = okCancelHelp.ok;
    cmdCancel = okCancelHelp.cancel;
    cmdHelp = okCancelHelp.help;
    auto* buttons = modDialogButtons::makeButtonRow(okCancelHelp);
    auto* left = new QVBoxLayout;
    left->addWidget(media);
    left->addWidget(performance);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(options);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(separator);
    layout->addLayout(buttons);

    // These signals fire when the user picks an entry, not when code sets the index, so loading
    // has to update the dependent fields itself.
    connect(cboPageModes, qOverload<int>(&QComboBox::activated), this, &frmEPL2::cboPageModes_Click);
    connect(cboCutterOptions, qOverload<int>(&QComboBox::activated), this, &frmEPL2::cboCutterOptions_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmEPL2::cmdOk_Click);
    // Cancel and Help get their behaviour from the shared helper; OK alone has a slot in this
    // class.
    modDialogButtons::connectCancelAndHelp(this, cmdCancel, cmdHelp, m_exitStatus);

    // The entries must exist before setObject is called, because select finds no valid index in an
    // empty list and would leave nothing selected.
    fillLists();
    modL10::localizeForm(this);
}

frmEPL2::~frmEPL2() = default;

// Add new entries at the end only: the position is what gets stored. Choosing "Medium" speed, for
// example, stores 1, and an entry inserted before it would change the meaning of saved settings.
void frmEPL2::fillLists()
{
    fill(cboPrintSpeed, {tr("Slow"), tr("Medium"), tr("Fast")});
    fill(cboPrintDarkness, {tr("Light"), tr("Medium"), tr("Dark")});
    // updateCutterControls relies on two of these positions: 0 for no cutting and 3 for cutting
    // after an interval.
    fill(cboCutterOptions, {tr("Disabled"), tr("After Each Label"), tr("After Print Job"), tr("After Interval")});
    // updatePageModeControls relies on this order: 0 and 1 use the gap fields, 2 the mark fields
    // and 3 the extra feed.
    fill(cboPageModes, {tr("Labels With Gaps"), tr("Labels With Notches"), tr("Labels With Marks"),
                        tr("Continuous Labels")});
    fill(cboPrintModes, {tr("Direct Thermal"), tr("Thermal Transfer")});
    fill(cboPrintOrientations, {tr("Top First"), tr("Bottom First")});
    // For this list and the next, 0 and 1 stand for false and true when loading and saving.
    fill(cboTapToPrint, {tr("Disabled"), tr("Enabled")});
    fill(cboTopOfFormBackup, {tr("Disabled"), tr("Enabled")});
}

// A null pointer is replaced in the caller's own variable, so the caller then holds an object that
// can be passed to getObject.
void frmEPL2::setObject(std::shared_ptr<EPL2Settings>& settings)
{
    if (!settings)
        settings = std::make_shared<EPL2Settings>();
    loadControlsFromObject(*settings);
}

// Writes into the object given, and does nothing for null.
void frmEPL2::getObject(const std::shared_ptr<EPL2Settings>& settings) const
{
    if (settings)
        saveControlsToObject(*settings);
}

void frmEPL2::loadControlsFromObject(const EPL2Settings& settings)
{
    // Keeps the list slots quiet while the controls are only partly loaded.
    clsEventLock lock(*m_eventQueue);
    // Read once per load, so the measurement boxes share one unit.
    const int unit = displayUnit();
    select(cboPrintSpeed, settings.getPrintSpeed());
    select(cboPrintDarkness, settings.getPrintDarkness());
    select(cboPrintModes, settings.getPrintMode());
    select(cboPageModes, settings.getPageMode());
    // The limits go in before the value, so the box already has its range and unit when the number
    // arrives. Both offsets may be negative, from -2000 to 2000, while the heights start at 0.
    const auto set = [unit](wTextbox* box, double minimum, double maximum, double step, qint32 value) {
        box->setValues(minimum, maximum, step, unit, true);
        box->setValue(value);
    };
    set(wtfGapHeight, 0, 10000, 1, settings.getGapHeight());
    set(wtfGapOffset, -2000, 2000, 1, settings.getGapOffset());
    set(wtfMarkHeight, 0, 10000, 1, settings.getMarkHeight());
    set(wtfMarkOffset, -2000, 2000, 1, settings.getMarkOffset());
    set(wtfExtraFeed, 0, 150000, 10, settings.getExtraFeed());
    select(cboCutterOptions, settings.getCutterOption());
    wftCutterInterval->setWkvFilterType(1);
    // At most five characters, so 99999 is the largest interval that can be typed.
    wftCutterInterval->setWkvMaxLength(5);
    wftCutterInterval->setText(QString::number(settings.getCutterInterval()));
    set(wtfCutPosition, 350, 650, 10, settings.getCutPosition());
    select(cboPrintOrientations, settings.getPrintOrientation());
    cboTapToPrint->setCurrentIndex(settings.getTapToPrint() ? 1 : 0);
    cboTopOfFormBackup->setCurrentIndex(settings.getTopOfFormBackup() ? 1 : 0);
    // Setting the indexes above does not fire the activated signal, so the dependent fields are
    // brought into line here. This has to come after both lists have their selection.
    updatePageModeControls();
    updateCutterControls();
}

void frmEPL2::saveControlsToObject(EPL2Settings& settings) const
{
    settings.setPrintSpeed(cboPrintSpeed->currentIndex());
    settings.setPrintDarkness(cboPrintDarkness->currentIndex());
    settings.setPrintMode(cboPrintModes->currentIndex());
    settings.setPageMode(cboPageModes->currentIndex());
    // Fields hidden by the current page mode are saved as well, so gap values are kept while the
    // mode is set to marks and are there again on switching back.
    settings.setGapHeight(whole(wtfGapHeight->getValue()));
    settings.setGapOffset(whole(wtfGapOffset->getValue()));
    settings.setMarkHeight(whole(wtfMarkHeight->getValue()));
    settings.setMarkOffset(whole(wtfMarkOffset->getValue()));
    bool ok = false;
    const int interval = wftCutterInterval->getText().toInt(&ok);
    // An empty or unreadable text leaves the interval in the settings as it was.
    if (ok)
        settings.setCutterInterval(interval);
    settings.setCutPosition(whole(wtfCutPosition->getValue()));
    settings.setExtraFeed(whole(wtfExtraFeed->getValue()));
    settings.setPrintOrientation(cboPrintOrientations->currentIndex());
    settings.setCutterOption(cboCutterOptions->currentIndex());
    // Loading sets the index to 0 or 1, so anything but 0 counts as enabled.
    settings.setTapToPrint(cboTapToPrint->currentIndex() != 0);
    settings.setTopOfFormBackup(cboTopOfFormBackup->currentIndex() != 0);
}

void frmEPL2::updatePageModeControls()
{
    const int mode = cboPageModes->currentIndex();
    // With no mode selected, which happens for a code without an entry, the fields stay as they
    // are.
    if (mode < 0)
        return;
    // Gaps and notches share the same two fields. Mode 2 hides these, shows the mark fields and
    // hides the extra feed; mode 3 leaves just the extra feed visible.
    const bool gaps = mode == 0 || mode == 1;
    // The casts give the boxes and labels the common type that a braced list in a loop needs.
    for (QWidget* w : {static_cast<QWidget*>(wtfGapHeight), static_cast<QWidget*>(lblGapHeight),
                       static_cast<QWidget*>(wtfGapOffset), static_cast<QWidget*>(lblGapOffset)})
        w->setVisible(gaps);
    for (QWidget* w : {static_cast<QWidget*>(wtfMarkHeight), static_cast<QWidget*>(lblMarkHeight),
                       static_cast<QWidget*>(wtfMarkOffset), static_cast<QWidget*>(lblMarkOffset)})
        w->setVisible(mode == 2);
    wtfExtraFeed->setVisible(mode == 3);
    lblExtraFeed->setVisible(mode == 3);
}

void frmEPL2::updateCutterControls()
{
    const int cutter = cboCutterOptions->currentIndex();
    if (cutter < 0)
        return;
    // The interval matters only for cutting after a number of labels, so it is hidden otherwise.
    lblCutterInterval->setVisible(cutter == 3);
    wftCutterInterval->setVisible(cutter == 3);
    // The cut position stays visible but cannot be edited when the cutter is disabled; options 1
    // to 3 all allow it.
    wtfCutPosition->setEnabled(cutter != 0);
}

void frmEPL2::cboPageModes_Click()
{
    // The slots act only when no load or construction is in progress, as those end with the same
    // updates or with a later load.
    if (!m_eventQueue->isBusy())
        updatePageModeControls();
}

void frmEPL2::cboCutterOptions_Click()
{
    if (!m_eventQueue->isBusy())
        updateCutterControls();
}

void frmEPL2::cmdOk_Click()
{
    // Set before hiding, because hiding ends a dialog run with exec and the status is read after
    // that. No value is copied here.
    m_exitStatus = true;
    hide();
}

// The template argument picks the form to run, and the result of the shared runner is passed on
// unchanged.
bool showEPL2SettingsDialog(clsPrinterSettings& settings)
{
    return modDialogButtons::runSettingsDialog<frmEPL2>(settings.getAdvancedPrinterSettingsEPL2());
}
