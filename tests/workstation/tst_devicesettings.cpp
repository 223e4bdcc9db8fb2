/*
 * Drives the workstation device dialog by setting its controls and clicking its buttons, with
 * simulators in place of the card scanner and the signature pad. The dialog receives a profile but
 * edits a copy, so tests look at both: the caller's profile must stay as it was, and the copy
 * holds what the dialog took over. init() rebuilds the simulated hardware before each test, and a
 * test can alter the simulator's script while a dialog is open. Further tests cover which tabs
 * show, settings that depend on one another, missing drivers and optional screenshots.
 */
#include "base/modDialogs.h"
#include "devices/clsScanShellSimulator.h"
#include "devices/clsSignaturePadSimulator.h"
#include "devices/modCaptureImage.h"
#include "devices/modScannerScanShell.h"
#include "document/clsPrinterSettings.h"
#include "devices/ui/frmTopazAdvancedOptions.h"
#include "controls/ui/wSpinText.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "workstation/clsWorkstationProfile.h"
#include "workstation/ui/frmWorkstationDevices.h"
#include "workstation/ui/wWSCommPortSettings.h"

#include "common/MessageCapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

class tst_DeviceSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() by name before each test function and again before each data row;
    // printerTabs_data() is matched to printerTabs() by its suffix.
    void init();
    void okWritesOnlyTheCopy();
    void cancelChangesNothing();
    void tabsAndPadFrame();
    void cardScannerTab();
    void printerTabs_data();
    void printerTabs();
    void cardScannerLocations();
    void cardScannerKindsAndTypes();
    void cardScannerWithoutDrivers();
    void topazAdvancedOptions();
    void screenshot();
};

namespace {
// Kept here as well as handed to the scanner module, so that a test can change the script or read
// the recorded calls after the dialog has opened.
std::shared_ptr<clsScanShellSimulator> scanShell;
}

void tst_DeviceSettings::init()
{
    // A card scanner whose library lists two regions.
    scanShell = std::make_shared<clsScanShellSimulator>();
    auto& script = scanShell->script();
    script.model = 4; // ScanShell 1000
    script.regions = {"North America", "Europe"};
    // The lists form a chain: a region leads to its countries, a country to its states. Canada and
    // Spain are given no states.
    script.regionCountries = {{"North America", {"United States", "Canada"}}, {"Europe", {"France", "Spain"}}};
    script.countryStates = {{"United States", {"Ohio", "Texas"}}, {"France", {"Paris"}}};
    modScannerScanShell::setSdk(scanShell);
    modCaptureImage::resetDeviceLists();
    // The factory disregards the number it is passed, so whichever pad is asked for, a simulator
    // is returned.
    modCaptureImage::setSignaturePadFactory([](int) { return std::make_unique<clsSignaturePadSimulator>(true); });
}

void tst_DeviceSettings::okWritesOnlyTheCopy()
{
    clsWorkstationProfile profile;
    profile.getDeviceOptions().setCameraDeviceName("Old Webcam"); // not connected now
    profile.getDeviceOptions().setSignaturePadDeviceName("Touchscreen Signature");
    // The dialog shows this 7 as 1, and Ok writes that 1 into the copy although the box is not
    // touched. The checks on thickness below pin both halves.
    profile.getDeviceOptions().GetSignaturePadOptions().setLineThickness(7);
    // The serialized text serves as a snapshot of the whole profile, so a stray change to an
    // unrelated setting would show up too.
    const QString before = profile.writeObject();

    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabAll);
    // A stored device that is not connected stays chosen.
    QCOMPARE(dialog.cboCameraDevice->currentText(), QStringLiteral("Old Webcam"));
    QCOMPARE(dialog.cboLineThickness->currentText(), QStringLiteral("1"));
    dialog.chkSkipPhotoCapture->setChecked(true);
    // Entries are looked up by text because their order may vary. findText() gives -1 for a
    // missing entry, which would leave the box without a choice.
    dialog.cboSignaturePadDevice->setCurrentIndex(dialog.cboSignaturePadDevice->findText("Topaz Signature Pad"));
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    // The caller's profile is untouched; the copy holds the edits.
    QCOMPARE(profile.writeObject(), before);
    clsWorkstationProfile& copy = dialog.getWorkstationProfile();
    QCOMPARE(copy.getDeviceOptions().getCameraDeviceName(), QStringLiteral("Old Webcam"));
    QCOMPARE(copy.getDeviceOptions().getSignaturePadDeviceName(), QStringLiteral("Topaz Signature Pad"));
    QVERIFY(copy.getTaskRegistration().getEnableOptionSkipPhotoCapture());
    QCOMPARE(copy.getDeviceOptions().GetSignaturePadOptions().getLineThickness(), 1);
}

void tst_DeviceSettings::cancelChangesNothing()
{
    clsWorkstationProfile profile;
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabCamera);
    // Taken after opening rather than before, since opening can already adjust the copy, for
    // example when a stored region is not in the scanner's list.
    const QString copyBefore = dialog.getWorkstationProfile().writeObject();
    // The box is inverted instead of set to a fixed state, so it is a real edit whatever the
    // default is.
    dialog.chkAllowBrowseForPhotoFile->setChecked(!dialog.chkAllowBrowseForPhotoFile->isChecked());
    dialog.cmdCancel->click();
    QVERIFY(!dialog.GetExitStatus());
    QCOMPARE(dialog.getWorkstationProfile().writeObject(), copyBefore);
}

void tst_DeviceSettings::tabsAndPadFrame()
{
    clsWorkstationProfile profile;
    profile.getDeviceOptions().GetSignaturePadOptions().setDisplayNDAOnPad(false);
    // A contradictory pair on purpose: idle text is on while the agreement is not shown on the
    // pad. The dialog clears and disables the idle text box, and Ok then stores the option as off.
    profile.getDeviceOptions().GetSignaturePadOptions().setDisplayIdleText(true);
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabSignaturePad);
    // isVisible() is false for the children of a window that is not shown, so the checks below
    // need this. Tests that skip show() ask isVisibleTo() instead.
    dialog.show();
    QVERIFY(!dialog.SSTab1->isTabVisible(frmWorkstationDevices::tabCamera));
    QVERIFY(dialog.SSTab1->isTabVisible(frmWorkstationDevices::tabSignaturePad));
    QCOMPARE(dialog.SSTab1->currentIndex(), int(frmWorkstationDevices::tabSignaturePad));
    // Idle text needs the agreement on the pad.
    QVERIFY(!dialog.chkSigPadStandbyMessage->isChecked());
    QVERIFY(!dialog.chkSigPadStandbyMessage->isEnabled());
    // Auto Detect: the frame without the style options; touch screen: no frame; the ink pad: button styles.
    QVERIFY(dialog.fraSignaturePadSettings->isVisible());
    QVERIFY(!dialog.fraSigPadStyleOptions->isVisible());
    dialog.cboSignaturePadDevice->setCurrentIndex(dialog.cboSignaturePadDevice->findText("Touchscreen Signature"));
    QVERIFY(!dialog.fraSignaturePadSettings->isVisible());
    dialog.cboSignaturePadDevice->setCurrentIndex(dialog.cboSignaturePadDevice->findText("Topaz Signature Pad"));
    QVERIFY(dialog.fraSigPadStyleOptions->isVisible());
    // The style frame shows for this pad, yet the button style box stays hidden.
    QVERIFY(!dialog.cboButtonStyle->isVisible());
    dialog.cmdOK->click();
    QVERIFY(!dialog.getWorkstationProfile().getDeviceOptions().GetSignaturePadOptions().getDisplayIdleText());
}

void tst_DeviceSettings::cardScannerTab()
{
    clsWorkstationProfile profile;
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabCardScanner);
    // The types are found by the number stored with the entry, not by its caption; 1 is the
    // licence reader and 0 the card scanner.
    dialog.cboScannerType->setCurrentIndex(dialog.cboScannerType->findData(1));
    dialog.chkUseCOMPort->setChecked(true);
    dialog.wWSCommPortSettings1->txtPortName->setText("/dev/ttyUSB3");
    dialog.wWSCommPortSettings1->cboBaudRate->setCurrentIndex(dialog.wWSCommPortSettings1->cboBaudRate->findData(19200));
    dialog.cmdOK->click();
    clsWorkstationDevices& devices = dialog.getWorkstationProfile().getDeviceOptions();
    QCOMPARE(devices.getScannerType(), 1);
    // The scanner is fetched after Ok, because choosing another type puts a different scanner in
    // place of the one held before.
    const auto scanner = devices.getScanner();
    QVERIFY(scanner->getUseComPort());
    QCOMPARE(scanner->getComSettings()->portName, QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(scanner->getComSettings()->baudRate, 19200);
    // Stored and read back.
    clsWorkstationDevices read;
    // Writing and reading back in memory shows that the port settings are part of the stored text
    // and do not live in the dialog's copy alone.
    read.readObject(devices.writeObject());
    QCOMPARE(read.getScanner()->getComSettings()->baudRate, 19200);
}

void tst_DeviceSettings::topazAdvancedOptions()
{
    // The advanced button opens its window through these launchers. They are shared by the whole
    // program, hence the reset to null at the end.
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
    // Clicking the advanced button does not return until the options window is closed, so the
    // answer has to be queued beforehand. The zero timer fires inside that window's own event
    // loop, finds the visible window among the top-level widgets, enters the tolerance and presses
    // Ok or Cancel.
    const auto answer = [](int tolerance, bool ok) {
        QTimer::singleShot(0, [tolerance, ok] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* options = qobject_cast<frmTopazAdvancedOptions*>(top); options && options->isVisible()) {
                    options->wSpinTopzRefresh->setCurrentValue(tolerance);
                    (ok ? options->cmdOk : options->cmdCancel)->click();
                }
        });
    };
    clsWorkstationProfile profile;
    SignaturePadSettings& stored = profile.getDeviceOptions().GetSignaturePadOptions();
    stored.setDisplayNDAOnPad(true);
    stored.setLineThickness(3);
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabSignaturePad);
    // A reference into the dialog's copy, not a snapshot: the comparisons below see changes as
    // soon as they are made, without Ok on the main dialog.
    const SignaturePadSettings& pad = dialog.getWorkstationProfile().getDeviceOptions().GetSignaturePadOptions();

    // Cancel changes nothing; Ok changes only the tolerance, in the copy at once.
    QVERIFY(dialog.cmdTopazAdvancedOptions->isEnabled());
    answer(10, false);
    dialog.cmdTopazAdvancedOptions->click();
    // The spin box was set to 10 before Cancel, so the 25 proves that the entry was thrown away.
    QCOMPARE(pad.getLineTolerance(), 25);
    answer(10, true);
    dialog.cmdTopazAdvancedOptions->click();
    QCOMPARE(pad.getLineTolerance(), 10);
    QCOMPARE(pad.getLineThickness(), 3);
    QCOMPARE(stored.getLineTolerance(), 25);

    // Without the agreement on the pad the button is off.
    dialog.ChkNdaOnSigPad->click();
    QVERIFY(!dialog.cmdTopazAdvancedOptions->isEnabled());
    dialog.cmdOK->click();
    // Turning the agreement off disables the button but must not reset the tolerance when Ok
    // stores the pad settings.
    QCOMPARE(pad.getLineTolerance(), 10);
    modDialogs::setLaunchers(nullptr);
}

void tst_DeviceSettings::screenshot()
{
    // RALLYON_SCREENSHOT=<folder>: the dialog's signature and card-scanner tabs as pictures.
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOT");
    // Without the variable the test is skipped, not failed, so ordinary runs write no files.
    if (folder.isEmpty())
        QSKIP("set RALLYON_SCREENSHOT to a folder to keep pictures of the dialog");
    clsWorkstationProfile profile;
    profile.getDeviceOptions().setSignaturePadDeviceName("Topaz Signature Pad");
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabAll);
    dialog.show();
    // The window has to be on screen before it is grabbed, so that its layout is settled.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.SSTab1->setCurrentIndex(frmWorkstationDevices::tabSignaturePad);
    // save() returns false when it cannot write, for instance if the folder does not exist, and
    // the test then fails.
    QVERIFY(dialog.grab().save(folder + "/device-settings-signature.png"));
    dialog.SSTab1->setCurrentIndex(frmWorkstationDevices::tabCardScanner);
    QVERIFY(dialog.grab().save(folder + "/device-settings-card-scanner.png"));
    dialog.cboScannerType->setCurrentIndex(1);
    dialog.chkUseCOMPort->setChecked(true);
    QVERIFY(dialog.grab().save(folder + "/device-settings-licence-reader.png"));
    dialog.SSTab1->setCurrentIndex(frmWorkstationDevices::tabReportPrinter);
    QVERIFY(dialog.grab().save(folder + "/device-settings-report-printer.png"));
}

void tst_DeviceSettings::printerTabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("visible");
    // The value -1 opens all tabs, yet tab 4 is missing even then. Tabs 0 and 6 show together
    // whichever of the two is asked for.
    QTest::newRow("all") << -1 << QList<int>{0, 1, 2, 3, 5, 6};
    QTest::newRow("report printer") << 6 << QList<int>{0, 6};
    QTest::newRow("default printer") << 0 << QList<int>{0, 6};
    QTest::newRow("camera") << 1 << QList<int>{1};
    QTest::newRow("card scanner") << 5 << QList<int>{5};
}

// The printers open together; Ok writes every setting, whichever tabs showed.
void tst_DeviceSettings::printerTabs()
{
    QFETCH(int, tab);
    QFETCH(QList<int>, visible);
    clsWorkstationProfile profile;
    profile.getDeviceOptions().getPrinter1Settings().setShowDialogBeforePrint(true);
    // This goes in as true and is expected back as false after Ok, in all rows, including those
    // where the printer tabs are hidden.
    profile.getDeviceOptions().getReportPrinterSettings().setShowDialogBeforePrint(true);
    profile.getDeviceOptions().setCameraDeviceName("Ask User");
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, tab);
    QList<int> shown;
    for (int i = 0; i < dialog.SSTab1->count(); ++i)
        if (dialog.SSTab1->isTabVisible(i))
            shown << i;
    QCOMPARE(shown, visible);
    // With -1 no particular tab is asked for, so none is demanded as the current one.
    if (tab >= 0)
        QCOMPARE(dialog.SSTab1->currentIndex(), tab);
    QCOMPARE(dialog.SSTab1->tabText(0), QStringLiteral("Default Printer"));
    QCOMPARE(dialog.SSTab1->tabText(4), QStringLiteral("Tardy Slip Printer"));
    QVERIFY(dialog.chkSelectPrinter[0]->isChecked());
    QVERIFY(!dialog.chkSelectPrinter[2]->isChecked());
    QVERIFY(!dialog.chkSelectPrinter[2]->isVisibleTo(&dialog));
    // Ticked in code even when the tab is hidden, as in the camera row; the second printer's
    // setting must still reach the copy.
    dialog.chkSelectPrinter[1]->setChecked(true);
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    clsWorkstationDevices& devices = dialog.getWorkstationProfile().getDeviceOptions();
    QVERIFY(devices.getPrinter1Settings().getShowDialogBeforePrint());
    QVERIFY(devices.getPrinter2Settings().getShowDialogBeforePrint());
    QVERIFY(!devices.getReportPrinterSettings().getShowDialogBeforePrint());
    // The camera name must survive rows in which its tab was not shown, since Ok writes all
    // settings.
    QCOMPARE(clsWorkstationDevices::shownName(devices.getCameraDeviceName()), QStringLiteral("Ask User"));
}

// Region, country and state come from the card scanner's library and follow one another.
void tst_DeviceSettings::cardScannerLocations()
{
    clsWorkstationProfile profile;
    // An unlisted region falls back to the first one, North America, and its first country, United
    // States. Texas belongs to that country, so the stored state is found again and kept.
    profile.getDeviceOptions().getScanner()->setRegion("Atlantis"); // not listed
    profile.getDeviceOptions().getScanner()->setState("Texas");
    // Has to exist before the dialog opens in order to catch prompts raised while it initializes.
    MessageCapture messages;
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabCardScanner);
    QVERIFY(messages.prompts.isEmpty());
    QVERIFY(dialog.fraScanShell->isVisibleTo(&dialog));
    QVERIFY(!dialog.framagStripScanner->isVisibleTo(&dialog));
    QCOMPARE(dialog.lblDetectedDeviceName->text(), QStringLiteral("ScanShell 1000"));
    QCOMPARE(dialog.cboRegion->currentText(), QStringLiteral("North America"));
    const auto held = dialog.getWorkstationProfile().getDeviceOptions().getScanner();
    // The replacement region is already in the dialog's copy at this point, before Ok has been
    // pressed.
    QCOMPARE(held->getRegion(), QStringLiteral("North America"));
    QCOMPARE(dialog.cboCountry->currentText(), QStringLiteral("United States"));
    // Three entries: "Auto-Detect" followed by Ohio and Texas.
    QCOMPARE(dialog.cboState->count(), 3);
    QCOMPARE(dialog.cboState->currentText(), QStringLiteral("Texas"));

    // Another region: its first country and that country's first state.
    dialog.cboRegion->setCurrentIndex(dialog.cboRegion->findText("Europe"));
    QCOMPARE(dialog.cboCountry->currentText(), QStringLiteral("France"));
    // Texas is not carried over to France; the choice returns to "Auto-Detect" at the top of the
    // list.
    QCOMPARE(dialog.cboState->currentText(), QStringLiteral("Auto-Detect"));
    dialog.cboState->setCurrentIndex(dialog.cboState->findText("Paris"));
    // The ID-card choice governs the place controls; their values are still saved.
    dialog.chkScanIDs->setChecked(false);
    QVERIFY(!dialog.cboRegion->isEnabled() && !dialog.chkDisplayRegionSelection->isEnabled());
    dialog.chkAutoFeed->setChecked(false);
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    const auto saved = dialog.getWorkstationProfile().getDeviceOptions().getScanner();
    QCOMPARE(saved->getRegion(), QStringLiteral("Europe"));
    QCOMPARE(saved->getCountry(), QStringLiteral("France"));
    QCOMPARE(saved->getState(), QStringLiteral("Paris"));
    QVERIFY(!saved->getAllowScanIDCards());
    QVERIFY(!saved->getAutoFeed());
    // The caller's profile keeps what it had until the launcher copies back.
    QCOMPARE(profile.getDeviceOptions().getScanner()->getRegion(), QStringLiteral("Atlantis"));
}

void tst_DeviceSettings::cardScannerKindsAndTypes()
{
    clsWorkstationProfile profile;
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabAll);
    // Starting on the camera tab makes the later check meaningful: the refused Ok itself has to
    // bring the scanner tab forward.
    dialog.SSTab1->setCurrentIndex(frmWorkstationDevices::tabCamera);
    // No document kind for the card scanner: Ok is refused on the scanner's tab.
    dialog.chkScanIDs->setChecked(false);
    dialog.chkScanPassport->setChecked(false);
    dialog.chkScanBusinessCards->setChecked(false);
    {
        MessageCapture messages;
        dialog.cmdOK->click();
        // The refusal leaves the dialog open and unaccepted, so the user can correct the choice
        // and press Ok again, as happens below.
        QVERIFY(!dialog.GetExitStatus());
        QCOMPARE(messages.count("At least one document type needs to be selected"), 1);
        QCOMPARE(dialog.SSTab1->currentIndex(), int(frmWorkstationDevices::tabCardScanner));
    }
    // The licence reader chosen: calibration still reaches the held card scanner, and the kinds
    // no longer matter.
    dialog.cboScannerType->setCurrentIndex(dialog.cboScannerType->findData(1));
    QVERIFY(dialog.framagStripScanner->isVisibleTo(&dialog));
    // Set through the shared script while the dialog is open, so that the next calibration has
    // something to prompt about.
    scanShell->script().calibrationNeeded = 1;
    {
        MessageCapture messages;
        dialog.cmdCalibrateScanner->click();
        QVERIFY(!messages.prompts.isEmpty());
    }
    dialog.chkUseCOMPort->setChecked(true);
    dialog.cmdOK->click();
    // All three document kinds are still off, but that rule applies to the card scanner; with the
    // licence reader chosen Ok goes through.
    QVERIFY(dialog.GetExitStatus());
    clsWorkstationDevices& devices = dialog.getWorkstationProfile().getDeviceOptions();
    QCOMPARE(devices.getScannerType(), 1);
    QVERIFY(devices.getScanner()->getUseComPort());
    QVERIFY(!devices.getScannerSettingsText().contains("Region"));

    // Back to the card scanner in a new opening: the first places of the lists, stored on Ok.
    frmWorkstationDevices again;
    again.InitializeDialog(dialog.getWorkstationProfile(), frmWorkstationDevices::tabCardScanner);
    // Forgets the calls made through the first dialog, so that the check below sees those of this
    // opening alone.
    scanShell->script().calls.clear();
    again.cboScannerType->setCurrentIndex(again.cboScannerType->findData(0));
    again.cmdCalibrateScanner->click();
    // The mirror image of the first dialog: the card scanner is chosen in the list, but the
    // licence reader is still the one held, so calibration does not reach the card scanner's
    // library.
    QVERIFY(!scanShell->script().calls.contains("calibrate"));
    QCOMPARE(again.cboRegion->currentText(), QStringLiteral("North America"));
    // The licence reader kept no document kinds.
    QVERIFY(!again.chkScanIDs->isChecked());
    // Needed for Ok to succeed, since the card scanner requires at least one document kind.
    again.chkScanIDs->setChecked(true);
    again.cmdOK->click();
    const auto scanner = again.getWorkstationProfile().getDeviceOptions().getScanner();
    QCOMPARE(scanner->getType(), 0);
    QCOMPARE(scanner->getRegion(), QStringLiteral("North America"));
    QCOMPARE(scanner->getCountry(), QStringLiteral("United States"));
    QCOMPARE(scanner->getState(), QStringLiteral("Auto-Detect"));
}

void tst_DeviceSettings::cardScannerWithoutDrivers()
{
    // Stands for a workstation without the scanner's library. init() installs the simulator again
    // before the next test.
    modScannerScanShell::setSdk(nullptr);
    clsWorkstationProfile profile;
    profile.getDeviceOptions().getScanner()->setState("Ohio");
    MessageCapture messages;
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabCardScanner);
    QCOMPARE(messages.count("do not appear to be installed"), 1);
    for (QComboBox* box : {dialog.cboRegion, dialog.cboCountry, dialog.cboState}) {
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("Auto-Detect"));
        // The single entry is offered but not chosen; an index of -1 is what lets Ok leave the
        // stored place untouched.
        QCOMPARE(box->currentIndex(), -1);
    }
    dialog.cmdOK->click();
    // The count is still one, so Ok does not repeat the warning given on opening.
    QCOMPARE(messages.count("do not appear to be installed"), 1);
    // With no state chosen in the box, the stored "Ohio" has to survive Ok instead of becoming
    // "Auto-Detect".
    QCOMPARE(dialog.getWorkstationProfile().getDeviceOptions().getScanner()->getState(), QStringLiteral("Ohio"));
}

// The dialogs are widgets and need a full application object, so the variant without a GUI would
// not do here.
QTEST_MAIN(tst_DeviceSettings)
#include "tst_devicesettings.moc"
