#include "base/modDialogs.h"
#include "devices/clsSignaturePadSimulator.h"
#include "devices/modCaptureImage.h"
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
    void init();
    void okWritesOnlyTheCopy();
    void cancelChangesNothing();
    void tabsAndPadFrame();
    void cardScannerTab();
    void topazAdvancedOptions();
    void screenshot();
};

void tst_DeviceSettings::init()
{
    modCaptureImage::resetDeviceLists();
    modCaptureImage::setSignaturePadFactory([](int) { return std::make_unique<clsSignaturePadSimulator>(true); });
}

void tst_DeviceSettings::okWritesOnlyTheCopy()
{
    clsWorkstationProfile profile;
    profile.getDeviceOptions().setCameraDeviceName("Old Webcam"); // not connected now
    profile.getDeviceOptions().setSignaturePadDeviceName("Touchscreen Signature");
    profile.getDeviceOptions().GetSignaturePadOptions().setLineThickness(7);
    const QString before = profile.writeObject();

    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabAll);
    // A stored device that is not connected stays chosen.
    QCOMPARE(dialog.cboCameraDevice->currentText(), QStringLiteral("Old Webcam"));
    QCOMPARE(dialog.cboLineThickness->currentText(), QStringLiteral("1"));
    dialog.chkSkipPhotoCapture->setChecked(true);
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
    const QString copyBefore = dialog.getWorkstationProfile().writeObject();
    dialog.chkAllowBrowseForPhotoFile->setChecked(!dialog.chkAllowBrowseForPhotoFile->isChecked());
    dialog.cmdCancel->click();
    QVERIFY(!dialog.GetExitStatus());
    QCOMPARE(dialog.getWorkstationProfile().writeObject(), copyBefore);
}

void tst_DeviceSettings::tabsAndPadFrame()
{
    clsWorkstationProfile profile;
    profile.getDeviceOptions().GetSignaturePadOptions().setDisplayNDAOnPad(false);
    profile.getDeviceOptions().GetSignaturePadOptions().setDisplayIdleText(true);
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabSignaturePad);
    dialog.show();
    QVERIFY(!dialog.SSTab1->isTabVisible(0));
    QVERIFY(dialog.SSTab1->isTabVisible(1));
    QCOMPARE(dialog.SSTab1->currentIndex(), 1);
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
    QVERIFY(!dialog.cboButtonStyle->isVisible());
    dialog.cmdOK->click();
    QVERIFY(!dialog.getWorkstationProfile().getDeviceOptions().GetSignaturePadOptions().getDisplayIdleText());
}

void tst_DeviceSettings::cardScannerTab()
{
    clsWorkstationProfile profile;
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabCardScanner);
    dialog.cboScannerType->setCurrentIndex(dialog.cboScannerType->findData(1));
    dialog.chkUseCOMPort->setChecked(true);
    dialog.wWSCommPortSettings1->txtPortName->setText("/dev/ttyUSB3");
    dialog.wWSCommPortSettings1->cboBaudRate->setCurrentIndex(dialog.wWSCommPortSettings1->cboBaudRate->findData(19200));
    dialog.cmdOK->click();
    clsWorkstationDevices& devices = dialog.getWorkstationProfile().getDeviceOptions();
    QCOMPARE(devices.getScannerType(), 1);
    const auto scanner = devices.getScanner();
    QVERIFY(scanner->getUseComPort());
    QCOMPARE(scanner->getComSettings()->portName, QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(scanner->getComSettings()->baudRate, 19200);
    // Stored and read back.
    clsWorkstationDevices read;
    read.readObject(devices.writeObject());
    QCOMPARE(read.getScanner()->getComSettings()->baudRate, 19200);
}

void tst_DeviceSettings::topazAdvancedOptions()
{
    modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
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
    const SignaturePadSettings& pad = dialog.getWorkstationProfile().getDeviceOptions().GetSignaturePadOptions();

    // Cancel changes nothing; Ok changes only the tolerance, in the copy at once.
    QVERIFY(dialog.cmdTopazAdvancedOptions->isEnabled());
    answer(10, false);
    dialog.cmdTopazAdvancedOptions->click();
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
    QCOMPARE(pad.getLineTolerance(), 10);
    modDialogs::setLaunchers(nullptr);
}

void tst_DeviceSettings::screenshot()
{
    // RALLYON_SCREENSHOT=<folder>: the dialog's signature and card-scanner tabs as pictures.
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOT");
    if (folder.isEmpty())
        QSKIP("set RALLYON_SCREENSHOT to a folder to keep pictures of the dialog");
    clsWorkstationProfile profile;
    profile.getDeviceOptions().setSignaturePadDeviceName("Topaz Signature Pad");
    frmWorkstationDevices dialog;
    dialog.InitializeDialog(profile, frmWorkstationDevices::tabAll);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.SSTab1->setCurrentIndex(1);
    QVERIFY(dialog.grab().save(folder + "/device-settings-signature.png"));
    dialog.SSTab1->setCurrentIndex(3);
    dialog.cboScannerType->setCurrentIndex(1);
    dialog.chkUseCOMPort->setChecked(true);
    QVERIFY(dialog.grab().save(folder + "/device-settings-card-scanner.png"));
}

QTEST_MAIN(tst_DeviceSettings)
#include "tst_devicesettings.moc"
