#include "workstation/ui/frmWorkstationDevices.h"

#include "base/modDialogs.h"
#include "devices/SignaturePadSettings.h"
#include "devices/modCaptureImage.h"
#include "document/infScanner.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "workstation/ui/wWSCommPortSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QLabel* note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Shows the stored name; a device that is not connected now stays listed, so that Ok keeps it
// unless the user picks another.
void selectDevice(QComboBox* box, const QString& shown)
{
    int i = box->findText(shown, Qt::MatchFixedString);
    if (i < 0 && !shown.isEmpty()) {
        box->addItem(shown);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i >= 0 ? i : 0);
}

void selectPosition(QComboBox* box, int position) { box->setCurrentIndex(position >= 0 && position < box->count() ? position : 0); }
} // namespace

frmWorkstationDevices::frmWorkstationDevices(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Workstation Device Settings"));
    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(cameraTab(), QStringLiteral("Camera / Webcam"));
    SSTab1->addTab(signatureTab(), QStringLiteral("Signature Pad"));
    SSTab1->addTab(fingerprintTab(), QStringLiteral("Fingerprint Reader"));
    SSTab1->addTab(scannerTab(), QStringLiteral("Card Scanner"));
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmWorkstationDevices::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWorkstationDevices::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmWorkstationDevices::cmdHelp_Click);
    modL10::localizeForm(this);
}

QWidget* frmWorkstationDevices::cameraTab()
{
    auto* tab = new QWidget(this);
    cboCameraDevice = new QComboBox(tab);
    cboCameraDevice->setProperty("tag", QStringLiteral("DNT"));
    chkAllowBrowseForPhotoFile = new QCheckBox(QStringLiteral("Allow users to &browse for photo files on disk"), tab);
    chkSkipPhotoCapture = new QCheckBox(QStringLiteral("&Allow users to skip photo acquisition"), tab);
    chkAutoCropFace = new QCheckBox(QStringLiteral("Automatically crop photos around face"), tab);
    cmdConfigureFaceDetect = new QPushButton(QStringLiteral("Configure"), tab);
    chkAllowManualPhotoCrop = new QCheckBox(QStringLiteral("Allow users to manually crop and enhance photos"), tab);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(note(QStringLiteral("Select a camera or webcam to use at this workstation."), tab));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ca&mera:"), cboCameraDevice);
    layout->addLayout(form);
    layout->addWidget(chkAllowBrowseForPhotoFile);
    layout->addWidget(chkSkipPhotoCapture);
    auto* crop = new QHBoxLayout;
    crop->addWidget(chkAutoCropFace);
    crop->addWidget(cmdConfigureFaceDetect);
    crop->addStretch();
    layout->addLayout(crop);
    layout->addWidget(chkAllowManualPhotoCrop);
    layout->addStretch();
    connect(chkAutoCropFace, &QCheckBox::clicked, this, &frmWorkstationDevices::chkAutoCropFace_Click);
    connect(cmdConfigureFaceDetect, &QPushButton::clicked, this, &frmWorkstationDevices::cmdConfigureFaceDetect_Click);
    return tab;
}

QWidget* frmWorkstationDevices::signatureTab()
{
    auto* tab = new QWidget(this);
    cboSignaturePadDevice = new QComboBox(tab);
    cboSignaturePadDevice->setProperty("tag", QStringLiteral("DNT"));
    chkSkipSignatureCapture = new QCheckBox(QStringLiteral("&Allow users to skip signature acquisition"), tab);
    chkAllowModifySignature = new QCheckBox(QStringLiteral("Allow users to manually crop and enhance signatures"), tab);
    fraSignaturePadSettings = new QGroupBox(QStringLiteral("Signature Pad Settings"), tab);
    ChkNdaOnSigPad = new QCheckBox(QStringLiteral("Display NDA on signature pad*"), fraSignaturePadSettings);
    chkSigPadStandbyMessage = new QCheckBox(QStringLiteral("Display text when signature pad is idle*"), fraSignaturePadSettings);
    txtSigPadStandbyMessage = new QLineEdit(fraSignaturePadSettings);
    cmdTopazAdvancedOptions = new QPushButton(QStringLiteral("Advanced Options"), fraSignaturePadSettings);
    fraSigPadStyleOptions = new QGroupBox(fraSignaturePadSettings);
    cboLineThickness = new QComboBox(fraSigPadStyleOptions);
    cboLineThickness->setProperty("tag", QStringLiteral("DNT"));
    for (int i = 1; i <= 5; ++i)
        cboLineThickness->addItem(QString::number(i), i);
    cboImageSize = new QComboBox(fraSigPadStyleOptions);
    cboImageSize->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    cboButtonStyle = new QComboBox(fraSigPadStyleOptions);
    cboButtonStyle->addItems({QStringLiteral("Ok"), QStringLiteral("Ok + Clear"), QStringLiteral("Ok + Cancel"),
                              QStringLiteral("Ok + Clear + Cancel")});
    cboImageQuality = new QComboBox(fraSigPadStyleOptions);
    cboImageQuality->addItems({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")});
    auto* style = new QFormLayout(fraSigPadStyleOptions);
    style->addRow(QStringLiteral("Line &Thickness:"), cboLineThickness);
    style->addRow(QStringLiteral("Image Si&ze:"), cboImageSize);
    style->addRow(QStringLiteral("&Button Style:"), cboButtonStyle);
    style->addRow(QStringLiteral("Image &Quality:"), cboImageQuality);
    auto* pad = new QVBoxLayout(fraSignaturePadSettings);
    pad->addWidget(ChkNdaOnSigPad);
    pad->addWidget(chkSigPadStandbyMessage);
    pad->addWidget(txtSigPadStandbyMessage);
    pad->addWidget(cmdTopazAdvancedOptions, 0, Qt::AlignRight);
    pad->addWidget(fraSigPadStyleOptions);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(note(QStringLiteral("Select a signature pad to use at this workstation."), tab));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Signature Pad:"), cboSignaturePadDevice);
    layout->addLayout(form);
    layout->addWidget(chkSkipSignatureCapture);
    layout->addWidget(chkAllowModifySignature);
    layout->addWidget(fraSignaturePadSettings);
    layout->addWidget(note(QStringLiteral("* Requires compatible Topaz signature pad"), tab));
    layout->addStretch();
    connect(cboSignaturePadDevice, &QComboBox::currentIndexChanged, this, &frmWorkstationDevices::cboSignaturePadDevice_Click);
    connect(ChkNdaOnSigPad, &QCheckBox::clicked, this, &frmWorkstationDevices::ChkNdaOnSigPad_Click);
    connect(chkSigPadStandbyMessage, &QCheckBox::clicked, this, [this] { refreshIdleTextControls(); });
    connect(cmdTopazAdvancedOptions, &QPushButton::clicked, this, &frmWorkstationDevices::cmdTopazAdvancedOptions_Click);
    return tab;
}

QWidget* frmWorkstationDevices::fingerprintTab()
{
    auto* tab = new QWidget(this);
    cboFingerprintReaderDevice = new QComboBox(tab);
    cboFingerprintReaderDevice->setProperty("tag", QStringLiteral("DNT"));
    chkSkipFingerprintCapture = new QCheckBox(QStringLiteral("&Allow users to skip fingerprint acquisition"), tab);
    chkAllowModifyFingerprint = new QCheckBox(QStringLiteral("Allow users to manually crop and enhance fingerprints"), tab);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(note(QStringLiteral("Select a fingerprint reader to use at this workstation."), tab));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Fingerprint Reader:"), cboFingerprintReaderDevice);
    layout->addLayout(form);
    layout->addWidget(chkSkipFingerprintCapture);
    layout->addWidget(chkAllowModifyFingerprint);
    layout->addStretch();
    return tab;
}

QWidget* frmWorkstationDevices::scannerTab()
{
    auto* tab = new QWidget(this);
    cboScannerType = new QComboBox(tab);
    cboScannerType->setProperty("tag", QStringLiteral("DNT"));
    cboScannerType->addItem(QStringLiteral("ScanShell / SnapShell"), int(infScanner::stScanShell));
    cboScannerType->addItem(modL10::translate(QStringLiteral("2D Barcode / Magnetic Stripe")), int(infScanner::stGenericCom));
    cboScannerType->addItem(QStringLiteral("AssureTec Scanner"), int(infScanner::stAssureTec));
    chkAllowSkipDocumentScan = new QCheckBox(QStringLiteral("Allow users to skip card scanning step"), tab);
    fraScannerKinds = new QStackedWidget(tab);
    auto* scanShell = note(QStringLiteral("The card scanner's document and region choices come with its driver."), tab);
    auto* serial = new QWidget(tab);
    chkUseCOMPort = new QCheckBox(QStringLiteral("Scanner is connected to COM Port"), serial);
    wWSCommPortSettings1 = new wWSCommPortSettings(serial);
    auto* serialLayout = new QVBoxLayout(serial);
    serialLayout->addWidget(note(QStringLiteral("Data can be read from a US or Canadian, government issued, driver's license "
                                                "or ID card using a compatible PDF417 barcode or magnetic stripe scanner."),
                                 serial));
    serialLayout->addWidget(chkUseCOMPort);
    serialLayout->addWidget(wWSCommPortSettings1);
    auto* assure = new QWidget(tab);
    chkDisplayRiskFactor = new QCheckBox(QStringLiteral("Display the scanned document's risk factor"), assure);
    (new QVBoxLayout(assure))->addWidget(chkDisplayRiskFactor);
    fraScannerKinds->addWidget(scanShell);
    fraScannerKinds->addWidget(serial);
    fraScannerKinds->addWidget(assure);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(note(QStringLiteral("Configure the card scanner used at this workstation."), tab));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Scanner type:"), cboScannerType);
    layout->addLayout(form);
    layout->addWidget(chkAllowSkipDocumentScan);
    layout->addWidget(fraScannerKinds);
    layout->addStretch();
    connect(cboScannerType, &QComboBox::currentIndexChanged, this, &frmWorkstationDevices::cboScannerType_Click);
    connect(chkUseCOMPort, &QCheckBox::toggled, wWSCommPortSettings1, &QWidget::setEnabled);
    return tab;
}

void frmWorkstationDevices::InitializeDialog(const clsWorkstationProfile& profile, int tab)
{
    m_profile.assignObject(&profile);
    m_tab = tab;
    fillDeviceLists();
    // Tabs by the opening one: each device alone, or all of them.
    const QList<int> tabs{tabCamera, tabSignaturePad, tabFingerprint, tabCardScanner};
    for (int i = 0; i < tabs.size(); ++i)
        SSTab1->setTabVisible(i, tab == tabAll || tab == tabs[i]);
    loadSettingsIntoControls();
    if (tabs.contains(tab))
        SSTab1->setCurrentIndex(tabs.indexOf(tab));
}

void frmWorkstationDevices::fillDeviceLists()
{
    modCaptureImage::retrieveAcquisitionDevices();
    cboCameraDevice->clear();
    cboCameraDevice->addItems(QStringList{modProductCaption::captionAskUser(), modProductCaption::captionNotAvailable()}
                              + modCaptureImage::getCameraDevices());
    cboSignaturePadDevice->clear();
    cboSignaturePadDevice->addItems(QStringList{modProductCaption::captionAutoDetect()}
                                    + modCaptureImage::getSignatureDevices());
    cboFingerprintReaderDevice->clear();
    cboFingerprintReaderDevice->addItems(QStringList{modProductCaption::captionAutoDetect()}
                                         + modCaptureImage::getFingerprintDevices());
}

void frmWorkstationDevices::loadSettingsIntoControls()
{
    m_loading = true;
    clsWorkstationDevices& devices = m_profile.getDeviceOptions();
    clsWSTaskRegistration& registration = m_profile.getTaskRegistration();
    selectDevice(cboCameraDevice, clsWorkstationDevices::shownName(devices.getCameraDeviceName()));
    chkAllowBrowseForPhotoFile->setChecked(registration.getEnableOptionBrowseForPhotoFile());
    chkSkipPhotoCapture->setChecked(registration.getEnableOptionSkipPhotoCapture());
    chkAutoCropFace->setChecked(registration.getFaceDetectSettings().getEnabled());
    chkAllowManualPhotoCrop->setChecked(registration.getOptionActionAfterPhotoCapture() == 1);
    selectDevice(cboSignaturePadDevice, clsWorkstationDevices::shownName(devices.getSignaturePadDeviceName()));
    chkSkipSignatureCapture->setChecked(registration.getEnableOptionSkipSignatureCapture());
    chkAllowModifySignature->setChecked(registration.getEnableOptionModifySignature());
    selectDevice(cboFingerprintReaderDevice, clsWorkstationDevices::shownName(devices.getFingerprintReaderDeviceName()));
    chkSkipFingerprintCapture->setChecked(registration.getEnableOptionSkipFingerprintCapture());
    chkAllowModifyFingerprint->setChecked(registration.getEnableOptionModifyFingerprint());

    const SignaturePadSettings& pad = devices.GetSignaturePadOptions();
    ChkNdaOnSigPad->setChecked(pad.getDisplayNDAOnPad());
    chkSigPadStandbyMessage->setChecked(pad.getDisplayIdleText());
    txtSigPadStandbyMessage->setText(pad.getIdleText());
    const int thickness = cboLineThickness->findData(pad.getLineThickness());
    cboLineThickness->setCurrentIndex(thickness >= 0 ? thickness : 0);
    selectPosition(cboImageSize, pad.getImageSize());
    selectPosition(cboImageQuality, pad.getImageQuality());
    selectPosition(cboButtonStyle, pad.getButtonStyle());
    refreshIdleTextControls();

    chkAllowSkipDocumentScan->setChecked(registration.getEnableOptionSkipDocumentScan());
    const int type = cboScannerType->findData(devices.getScannerType());
    cboScannerType->setCurrentIndex(type >= 0 ? type : 0);
    if (const auto scanner = devices.getScanner()) {
        chkUseCOMPort->setChecked(scanner->getUseComPort());
        if (const ComPortSettings* port = scanner->getComSettings())
            wWSCommPortSettings1->setSettings(*port);
        chkDisplayRiskFactor->setChecked(scanner->GetDisplayRiskFactor());
    }
    wWSCommPortSettings1->setEnabled(chkUseCOMPort->isChecked());
    fraScannerKinds->setCurrentIndex(cboScannerType->currentIndex());
    m_loading = false;
    arrangeSignaturePadFrame();
    cmdConfigureFaceDetect->setEnabled(chkAutoCropFace->isChecked());
}

void frmWorkstationDevices::arrangeSignaturePadFrame()
{
    const QString device = cboSignaturePadDevice->currentText();
    const bool topaz = modCaptureImage::isTopazSignaturePad(device);
    const bool interlink = modCaptureImage::isInterlinkDevice(device);
    const bool automatic = device.compare(modProductCaption::captionAutoDetect(), Qt::CaseInsensitive) == 0;
    fraSigPadStyleOptions->setVisible(topaz || interlink);
    fraSignaturePadSettings->setVisible(topaz || interlink || automatic);
    cboButtonStyle->setVisible(interlink);
    if (auto* form = qobject_cast<QFormLayout*>(fraSigPadStyleOptions->layout()))
        if (QWidget* label = form->labelForField(cboButtonStyle))
            label->setVisible(interlink);
}

void frmWorkstationDevices::refreshIdleTextControls()
{
    if (!ChkNdaOnSigPad->isChecked())
        chkSigPadStandbyMessage->setChecked(false);
    chkSigPadStandbyMessage->setEnabled(ChkNdaOnSigPad->isChecked());
    txtSigPadStandbyMessage->setEnabled(chkSigPadStandbyMessage->isChecked());
    cmdTopazAdvancedOptions->setEnabled(ChkNdaOnSigPad->isChecked());
}

void frmWorkstationDevices::ChkNdaOnSigPad_Click() { refreshIdleTextControls(); }
void frmWorkstationDevices::cboSignaturePadDevice_Click() { arrangeSignaturePadFrame(); }
void frmWorkstationDevices::chkAutoCropFace_Click() { cmdConfigureFaceDetect->setEnabled(chkAutoCropFace->isChecked()); }

void frmWorkstationDevices::cboScannerType_Click()
{
    fraScannerKinds->setCurrentIndex(std::max(0, cboScannerType->currentIndex()));
}

void frmWorkstationDevices::cmdConfigureFaceDetect_Click()
{
    modDialogs::showFaceDetectSettingsDialog(m_profile.getTaskRegistration().getFaceDetectSettings());
}

void frmWorkstationDevices::cmdTopazAdvancedOptions_Click()
{
    // Its Ok changes the copy's pad settings at once; they leave the dialog only with its own Ok.
    modDialogs::showTopazAdvancedOptionsDialog(m_profile.getDeviceOptions().GetSignaturePadOptions());
}

void frmWorkstationDevices::saveControlsIntoSettings()
{
    clsWorkstationDevices& devices = m_profile.getDeviceOptions();
    clsWSTaskRegistration& registration = m_profile.getTaskRegistration();
    devices.setCameraDeviceName(cboCameraDevice->currentText());
    registration.setEnableOptionBrowseForPhotoFile(chkAllowBrowseForPhotoFile->isChecked());
    registration.getFaceDetectSettings().setEnabled(chkAutoCropFace->isChecked());
    registration.setEnableOptionSkipPhotoCapture(chkSkipPhotoCapture->isChecked());
    devices.setSignaturePadDeviceName(cboSignaturePadDevice->currentText());
    registration.setEnableOptionSkipSignatureCapture(chkSkipSignatureCapture->isChecked());
    registration.setEnableOptionModifySignature(chkAllowModifySignature->isChecked());
    devices.setFingerprintReaderDeviceName(cboFingerprintReaderDevice->currentText());
    registration.setEnableOptionSkipFingerprintCapture(chkSkipFingerprintCapture->isChecked());
    registration.setEnableOptionModifyFingerprint(chkAllowModifyFingerprint->isChecked());
    registration.setOptionActionAfterPhotoCapture(chkAllowManualPhotoCrop->isChecked() ? 1 : 0);
    registration.setEnableOptionSkipDocumentScan(chkAllowSkipDocumentScan->isChecked());

    SignaturePadSettings& pad = devices.GetSignaturePadOptions();
    pad.setDisplayNDAOnPad(ChkNdaOnSigPad->isChecked());
    pad.setDisplayIdleText(chkSigPadStandbyMessage->isChecked());
    pad.setIdleText(txtSigPadStandbyMessage->text().trimmed());
    if (cboLineThickness->currentIndex() >= 0)
        pad.setLineThickness(cboLineThickness->currentData().toInt());
    pad.setImageSize(cboImageSize->currentIndex());
    pad.setImageQuality(cboImageQuality->currentIndex());
    pad.setButtonStyle(cboButtonStyle->currentIndex());

    // A new type starts from that kind's defaults.
    devices.setScannerType(cboScannerType->currentData().toInt());
    if (const auto scanner = devices.getScanner()) {
        scanner->setUseComPort(chkUseCOMPort->isChecked());
        const ComPortSettings port = wWSCommPortSettings1->getSettings();
        scanner->setComSettings(&port);
        scanner->SetDisplayRiskFactor(chkDisplayRiskFactor->isChecked());
    }
}

void frmWorkstationDevices::cmdOK_Click()
{
    saveControlsIntoSettings();
    m_exitStatus = true;
    done(QDialog::Accepted);
}

void frmWorkstationDevices::cmdCancel_Click() { done(QDialog::Rejected); }
void frmWorkstationDevices::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }
