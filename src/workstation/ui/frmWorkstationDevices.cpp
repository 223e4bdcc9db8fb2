/*
 * Lets the user edit the printers, camera, signature pad, fingerprint reader and card scanner of
 * one workstation profile. The constructor builds all tabs; InitializeDialog must follow, since it
 * fills m_profile, the device lists and the controls, and decides which tabs show. Ok checks the
 * input, writes the controls back into m_profile and sets m_exitStatus. Region and country choices
 * are the exception: they go into the held scanner at once, because the dependent lists are
 * rebuilt from it. m_eventQueue silences the scanner type, region and country handlers while code
 * changes those boxes.
 */
#include "workstation/ui/frmWorkstationDevices.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "devices/SignaturePadSettings.h"
#include "devices/modCaptureImage.h"
#include "devices/modScanner.h"
#include "devices/modScannerScanShell.h"
#include "document/clsPageSettings.h"
#include "document/clsPrinterSettings.h"
#include "document/infScanner.h"
#include "platform/EditionFeatures.h"
#include "platform/recordset/clsEventLock.h"
#include "print/ui/wPrinterSettings.h"
#include "text/modMessages.h"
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
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Word wrap lets a long hint run over several lines instead of making the dialog as wide as its
// text.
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
    // MatchFixedString ignores case, so a stored "usb cam" selects a listed "USB Cam", and Ok then
    // passes on the list's spelling. An empty name adds no entry and falls through to entry 0,
    // which is why the lists start with their general choice.
    int i = box->findText(shown, Qt::MatchFixedString);
    if (i < 0 && !shown.isEmpty()) {
        box->addItem(shown);
        // addItem appends, so the new entry is the last one: in a list of three it gets index 3,
        // and the count is then 4.
        i = box->count() - 1;
    }
    box->setCurrentIndex(i >= 0 ? i : 0);
}

// Guards against stored positions the list does not have. With the four button styles, 3 is kept,
// while 4 or -1 selects entry 0.
void selectPosition(QComboBox* box, int position) { box->setCurrentIndex(position >= 0 && position < box->count() ? position : 0); }

// A location list filled from the scanner's choices, the first selected; the held value is then
// selected when the list has it (ignoring case).
void fillLocationList(QComboBox* box, const std::optional<QStringList>& items, const QString& held)
{
    // Clearing and refilling change the current index and so emit currentIndexChanged. The caller
    // must hold the event lock, or the region and country handlers would run on half-filled lists.
    box->clear();
    // Without a list the box stays empty and its current text is empty too; the caller then
    // compares that empty text with the held value.
    if (items)
        box->addItems(*items);
    if (box->count() > 0)
        box->setCurrentIndex(0);
    // A held value the list lacks is not added, unlike in selectDevice: the first choice stays
    // selected, and the caller writes that choice back to the held scanner.
    const int i = box->findText(held, Qt::MatchFixedString);
    if (i >= 0)
        box->setCurrentIndex(i);
}

// Placeholder for the location boxes until the real lists arrive. The device lists take their own
// first entry from modProductCaption instead.
QString autoDetect() { return QStringLiteral("Auto-Detect"); }
} // namespace

// Builds the tabs in a fixed order. The addTab calls settle each tab's index, and
// InitializeDialog, arrangeTabs and validateSettings address the tabs by the tab constants used as
// indexes, so moving or inserting a tab here means changing those constants as well.
frmWorkstationDevices::frmWorkstationDevices(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Workstation Device Settings"));
    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(printerTab(0), QStringLiteral("Default Printer"));
    SSTab1->addTab(cameraTab(), QStringLiteral("Camera / Webcam"));
    SSTab1->addTab(signatureTab(), QStringLiteral("Signature Pad"));
    SSTab1->addTab(fingerprintTab(), QStringLiteral("Fingerprint Reader"));
    SSTab1->addTab(printerTab(1), QStringLiteral("Tardy Slip Printer"));
    SSTab1->addTab(scannerTab(), QStringLiteral("Card Scanner"));
    SSTab1->addTab(printerTab(2), QStringLiteral("Report Printer"));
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
    // Comes last, when every tab, button and "tag" property is in place; a widget created after
    // this call would not be part of the form it is given.
    modL10::localizeForm(this);
}

// Slot 0 the card or badge printer, 1 the tardy-slip printer, 2 the report printer.
QWidget* frmWorkstationDevices::printerTab(int slot)
{
    // Builds one printer page. The description starts empty because its text is set in
    // InitializeDialog, and the check box goes into chkSelectPrinter under the slot number that
    // loading and saving use as well.
    auto* tab = new QWidget(this);
    auto* description = note(QString(), tab);
    chkSelectPrinter[slot] = new QCheckBox(QStringLiteral("&Display print dialog before printing"), tab);
    auto* panel = new wPrinterSettings(tab);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(description);
    layout->addWidget(chkSelectPrinter[slot]);
    layout->addWidget(panel);
    layout->addStretch();
    // Stores the label and panel in the members that belong to the slot, so that the rest of the
    // class can name them directly. Any slot other than 0 and 1 is handled as the report printer.
    switch (slot) {
    case 0:
        lblPrinterDesc = description;
        wPrinterSettingsCard = panel;
        panel->setObjectName(QStringLiteral("wPrinterSettingsCard"));
        break;
    case 1:
        lblPrinterBDesc = description;
        wPrinterSettingsLabel = panel;
        panel->setObjectName(QStringLiteral("wPrinterSettingsLabel"));
        break;
    default:
        lblNDAPrinterDesc = description;
        wPrinterSettings_NDA = panel;
        panel->setObjectName(QStringLiteral("wPrinterSettings_NDA"));
        // Reports never ask for the print dialog here.
        chkSelectPrinter[slot]->hide();
        // The box still exists so that chkSelectPrinter has an entry for each slot: loading sets
        // it to false, the user cannot change it, and saving writes that false to the report
        // printer settings.
        chkSelectPrinter[slot]->setEnabled(false);
        break;
    }
    return tab;
}

// Builds the camera page. The device list is left empty here and filled in fillDeviceLists, since
// the devices are looked up for each InitializeDialog call and not at construction.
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
    // clicked fires for the user's clicks but not for setChecked, so loadSettingsIntoControls has
    // to set the enabled state of the Configure button itself.
    connect(chkAutoCropFace, &QCheckBox::clicked, this, &frmWorkstationDevices::chkAutoCropFace_Click);
    connect(cmdConfigureFaceDetect, &QPushButton::clicked, this, &frmWorkstationDevices::cmdConfigureFaceDetect_Click);
    return tab;
}

// Builds the signature page. The pad settings form one frame with the style options as a second
// frame inside it, so that arrangeSignaturePadFrame can hide the inner one alone or both together.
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
    // Each entry carries its thickness as item data, because position and value differ by one:
    // thickness 3 sits at index 2. Loading and saving go by the data, not by the index.
    for (int i = 1; i <= 5; ++i)
        cboLineThickness->addItem(QString::number(i), i);
    cboImageSize = new QComboBox(fraSigPadStyleOptions);
    // The position itself is the stored value here, as it is for button style and image quality:
    // Small is 0, Medium 1, Large 2. Reordering the texts or inserting one would change what
    // existing profiles mean.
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
    // This also fires while fillDeviceLists refills the box. The handler takes no lock because it
    // only sets visibility, and loading arranges the frame once more at the end.
    connect(cboSignaturePadDevice, &QComboBox::currentIndexChanged, this, &frmWorkstationDevices::cboSignaturePadDevice_Click);
    connect(ChkNdaOnSigPad, &QCheckBox::clicked, this, &frmWorkstationDevices::ChkNdaOnSigPad_Click);
    // clicked rather than toggled matters here: refreshIdleTextControls may itself uncheck this
    // box, and with toggled that would call it again from within.
    connect(chkSigPadStandbyMessage, &QCheckBox::clicked, this, [this] { refreshIdleTextControls(); });
    connect(cmdTopazAdvancedOptions, &QPushButton::clicked, this, &frmWorkstationDevices::cmdTopazAdvancedOptions_Click);
    return tab;
}

// Builds the fingerprint page. No signals are connected because none of its controls depends on
// another; their values are simply read on Ok.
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

// Builds the scanner page with one frame for each scanner type, all placed in the same layout.
// arrangeScannerFrames shows the one that fits the chosen type; the type list and the skip option
// lie outside the frames and stay visible.
QWidget* frmWorkstationDevices::scannerTab()
{
    auto* tab = new QWidget(this);
    cboScannerType = new QComboBox(tab);
    cboScannerType->setProperty("tag", QStringLiteral("DNT"));
    chkAllowSkipDocumentScan = new QCheckBox(QStringLiteral("Allow users to skip card scanning step"), tab);

    fraScanShell = new QWidget(tab);
    auto* detected = new QGroupBox(QStringLiteral("Detected Card Scanner"), fraScanShell);
    detected->setObjectName(QStringLiteral("fraDetectedDevice"));
    lblDetectedDeviceName = new QLabel(detected);
    lblDetectedDeviceName->setProperty("tag", QStringLiteral("DNT"));
    cmdCalibrateScanner = new QPushButton(QStringLiteral("Calibrate &Scanner"), detected);
    auto* detectedLayout = new QHBoxLayout(detected);
    detectedLayout->addWidget(lblDetectedDeviceName, 1);
    detectedLayout->addWidget(cmdCalibrateScanner);
    chkScanIDs = new QCheckBox(QStringLiteral("Scan driver's licenses and ID cards"), fraScanShell);
    chkScanPassport = new QCheckBox(QStringLiteral("Scan passports"), fraScanShell);
    chkScanBusinessCards = new QCheckBox(QStringLiteral("Scan business cards"), fraScanShell);
    chkDisplayRegionSelection = new QCheckBox(QStringLiteral("Display region options on scan step"), fraScanShell);
    lblRegion = new QLabel(QStringLiteral("&Region:"), fraScanShell);
    lblCountry = new QLabel(QStringLiteral("&Country:"), fraScanShell);
    lblState = new QLabel(QStringLiteral("&State:"), fraScanShell);
    cboRegion = new QComboBox(fraScanShell);
    cboCountry = new QComboBox(fraScanShell);
    cboState = new QComboBox(fraScanShell);
    // Until the lists are filled each shows the one unselected choice.
    for (QComboBox* box : {cboRegion, cboCountry, cboState}) {
        box->setProperty("tag", QStringLiteral("DNT"));
        box->addItem(autoDetect());
        // Adding the first item to an empty box selects it, so the selection is taken back here.
        // No handler runs, since the boxes are connected only at the end of this method.
        box->setCurrentIndex(-1);
    }
    // The labels are members because refreshScannerControls disables them along with their boxes.
    // Passing a ready-made label to addRow sets no buddy, unlike passing a text, so the shortcut
    // keys need these calls.
    lblRegion->setBuddy(cboRegion);
    lblCountry->setBuddy(cboCountry);
    lblState->setBuddy(cboState);
    chkAutoFeed = new QCheckBox(QStringLiteral("Enable &auto-feed"), fraScanShell);
    auto* places = new QFormLayout;
    places->addRow(lblRegion, cboRegion);
    places->addRow(lblCountry, cboCountry);
    places->addRow(lblState, cboState);
    auto* scanShellLayout = new QVBoxLayout(fraScanShell);
    scanShellLayout->setContentsMargins(0, 0, 0, 0);
    scanShellLayout->addWidget(detected);
    scanShellLayout->addWidget(chkScanIDs);
    scanShellLayout->addWidget(chkScanPassport);
    scanShellLayout->addWidget(chkScanBusinessCards);
    scanShellLayout->addWidget(chkDisplayRegionSelection);
    scanShellLayout->addLayout(places);
    scanShellLayout->addWidget(chkAutoFeed);

    framagStripScanner = new QWidget(tab);
    chkUseCOMPort = new QCheckBox(QStringLiteral("Scanner is connected to COM Port"), framagStripScanner);
    wWSCommPortSettings1 = new wWSCommPortSettings(framagStripScanner);
    auto* serialLayout = new QVBoxLayout(framagStripScanner);
    serialLayout->setContentsMargins(0, 0, 0, 0);
    serialLayout->addWidget(note(QStringLiteral("Data can be read from a US or Canadian, government issued, driver's license "
                                                "or ID card using a compatible PDF417 barcode or magnetic stripe scanner."),
                                 framagStripScanner));
    serialLayout->addWidget(chkUseCOMPort);
    serialLayout->addWidget(wWSCommPortSettings1);

    fraAssureTec = new QWidget(tab);
    chkDisplayRiskFactor = new QCheckBox(QStringLiteral("Display the scanned document's risk factor"), fraAssureTec);
    auto* assureLayout = new QVBoxLayout(fraAssureTec);
    assureLayout->setContentsMargins(0, 0, 0, 0);
    assureLayout->addWidget(chkDisplayRiskFactor);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(note(QStringLiteral("Configure the card scanner used at this workstation."), tab));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Scanner type:"), cboScannerType);
    layout->addLayout(form);
    layout->addWidget(fraScanShell);
    layout->addWidget(framagStripScanner);
    layout->addWidget(fraAssureTec);
    layout->addWidget(chkAllowSkipDocumentScan);
    layout->addStretch();
    connect(cboScannerType, &QComboBox::currentIndexChanged, this, &frmWorkstationDevices::cboScannerType_Click);
    connect(cboRegion, &QComboBox::currentIndexChanged, this, &frmWorkstationDevices::cboRegion_Click);
    connect(cboCountry, &QComboBox::currentIndexChanged, this, &frmWorkstationDevices::cboCountry_Click);
    // toggled also fires for setChecked, so loading a profile updates the dependent controls even
    // under the event lock. The same holds for the COM port box.
    connect(chkScanIDs, &QCheckBox::toggled, this, &frmWorkstationDevices::chkScanIDs_Click);
    connect(chkUseCOMPort, &QCheckBox::toggled, this, &frmWorkstationDevices::chkUseCOMPort_Click);
    connect(cmdCalibrateScanner, &QPushButton::clicked, this, &frmWorkstationDevices::cmdCalibrateScanner_Click);
    return tab;
}

// Loads a profile and shows the tab asked for. m_profile and m_tab come first because filling the
// scanner type list already triggers a handler that reads them. The lists must be filled before
// the settings are loaded, since a stored value is selected by searching them, and the scanner
// library is prepared before its model name and locations are read.
void frmWorkstationDevices::InitializeDialog(const clsWorkstationProfile& profile, int tab)
{
    m_profile.assignObject(&profile);
    m_tab = tab;
    const QString printerDescription = modL10::translate(QStringLiteral("Configure settings for this workstation printer."));
    lblPrinterDesc->setText(printerDescription);
    lblPrinterBDesc->setText(printerDescription);
    lblNDAPrinterDesc->setText(modL10::translate(
        QStringLiteral("Configure the printer that will be used to print reports and other documents at this workstation.")));
    SSTab1->setTabText(tabDefaultPrinter, modProductCaption::captionWorkstationPrinterName(0).toString());
    SSTab1->setTabText(tabTardySlipPrinter, modProductCaption::captionWorkstationPrinterName(1).toString());
    fillDeviceLists();
    prepareScanShellForTab();
    arrangeTabs(tab);
    loadSettingsIntoControls();
    // A value outside the tab range, which cannot be a page, leaves the current tab as it is.
    if (tab >= 0 && tab < SSTab1->count())
        SSTab1->setCurrentIndex(tab);
}

// Each tab shows for the tab asked for and the product: the three printers open together.
void frmWorkstationDevices::arrangeTabs(int tab)
{
    // Without an edition the product is -1 and labelProduct is false, so a missing edition does
    // not hide the camera, signature and fingerprint tabs.
    const auto edition = modApp::getEditionFeatures();
    const int product = edition ? edition->getProductCode() : -1;
    const bool labelProduct = edition && edition->isLabelDesigner();
    // Asking for any one of the printer tabs opens the group, and the product then narrows it. For
    // example, a request for the report printer shows the report tab alone when the product is
    // pcOrbisk; with pcQuillary it shows all three.
    const bool printers = tab == tabAll || tab == tabDefaultPrinter || tab == tabTardySlipPrinter || tab == tabReportPrinter;
    SSTab1->setTabVisible(tabDefaultPrinter, printers && product != pcOrbisk);
    // These tabs open singly or with tabAll, but for a label designer edition they stay hidden
    // even when asked for by number.
    for (int device : {tabCamera, tabSignaturePad, tabFingerprint})
        SSTab1->setTabVisible(device, (tab == tabAll || tab == device) && !labelProduct);
    SSTab1->setTabVisible(tabTardySlipPrinter, printers && product == pcQuillary);
    SSTab1->setTabVisible(tabCardScanner, tab == tabAll || tab == tabCardScanner);
    SSTab1->setTabVisible(tabReportPrinter, printers);
}

void frmWorkstationDevices::fillDeviceLists()
{
    // Must stay ahead of the three device getters below, whose results go into the lists.
    modCaptureImage::retrieveAcquisitionDevices();
    cboCameraDevice->clear();
    // The fixed captions go in front of the detected devices because selectDevice falls back to
    // entry 0. The camera list has two of them, so its first real device is at index 2; in the
    // other two lists it is at index 1.
    cboCameraDevice->addItems(QStringList{modProductCaption::captionAskUser(), modProductCaption::captionNotAvailable()}
                              + modCaptureImage::getCameraDevices());
    cboSignaturePadDevice->clear();
    cboSignaturePadDevice->addItems(QStringList{modProductCaption::captionAutoDetect()}
                                    + modCaptureImage::getSignatureDevices());
    cboFingerprintReaderDevice->clear();
    cboFingerprintReaderDevice->addItems(QStringList{modProductCaption::captionAutoDetect()}
                                         + modCaptureImage::getFingerprintDevices());
    cboScannerType->clear();
    // The type travels as item data, so the texts can be translated or reordered without affecting
    // which type is loaded or saved.
    cboScannerType->addItem(QStringLiteral("ScanShell / SnapShell"), int(infScanner::stScanShell));
    cboScannerType->addItem(modL10::translate(QStringLiteral("2D Barcode / Magnetic Stripe")), int(infScanner::stGenericCom));
    cboScannerType->addItem(QStringLiteral("AssureTec Scanner"), int(infScanner::stAssureTec));
}

void frmWorkstationDevices::loadSettingsIntoControls()
{
    // Under the lock the scanner type, region and country handlers return at once, so the values
    // set below are not taken for user choices. fillScannerLocationLists takes a second lock on
    // the same queue during this call, so the locks have to nest.
    clsEventLock lock(m_eventQueue);
    clsWorkstationDevices& devices = m_profile.getDeviceOptions();
    clsWSTaskRegistration& registration = m_profile.getTaskRegistration();
    chkSelectPrinter[0]->setChecked(devices.getPrinter1Settings().getShowDialogBeforePrint());
    chkSelectPrinter[1]->setChecked(devices.getPrinter2Settings().getShowDialogBeforePrint());
    chkSelectPrinter[2]->setChecked(false);
    // All three printer panels are given this same page settings object, not one each.
    const auto page = std::make_shared<clsPageSettings>();
    wPrinterSettingsCard->initializeData(&devices.getPrinter1Settings(), page, false, true, true);
    wPrinterSettings_NDA->initializeData(&devices.getReportPrinterSettings(), page, true, false);
    wPrinterSettingsLabel->initializeData(&devices.getPrinter2Settings(), page, false, true);
    selectDevice(cboCameraDevice, clsWorkstationDevices::shownName(devices.getCameraDeviceName()));
    chkAllowBrowseForPhotoFile->setChecked(registration.getEnableOptionBrowseForPhotoFile());
    chkSkipPhotoCapture->setChecked(registration.getEnableOptionSkipPhotoCapture());
    chkAutoCropFace->setChecked(registration.getFaceDetectSettings().getEnabled());
    // The box stands for the value 1 of a numeric option. Any other value shows as unchecked, and
    // Ok writes 1 or 0.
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
    // A thickness outside 1 to 5 is not found and shows as the first entry: a stored 7 appears as
    // 1, and Ok then stores 1.
    const int thickness = cboLineThickness->findData(pad.getLineThickness());
    cboLineThickness->setCurrentIndex(thickness >= 0 ? thickness : 0);
    selectPosition(cboImageSize, pad.getImageSize());
    selectPosition(cboImageQuality, pad.getImageQuality());
    selectPosition(cboButtonStyle, pad.getButtonStyle());
    // Needed because setChecked does not emit clicked; without it the idle text controls would
    // keep the enabled state of the previous profile. The face detection button at the end of this
    // method is set for the same reason.
    refreshIdleTextControls();

    chkAllowSkipDocumentScan->setChecked(registration.getEnableOptionSkipDocumentScan());
    loadScannerSettings();
    // Called even though the device box has a handler, since currentIndexChanged stays silent when
    // the stored device is the entry already selected.
    arrangeSignaturePadFrame();
    refreshScannerControls();
    cmdConfigureFaceDetect->setEnabled(chkAutoCropFace->isChecked());
}

// Chooses the pad options by the kind of device. A Topaz pad shows both frames without the button
// style, an Interlink device shows both with it, automatic detection shows the outer frame alone,
// and any other device shows neither.
void frmWorkstationDevices::arrangeSignaturePadFrame()
{
    const QString device = cboSignaturePadDevice->currentText();
    const bool topaz = modCaptureImage::isTopazSignaturePad(device);
    const bool interlink = modCaptureImage::isInterlinkDevice(device);
    // Automatic detection is recognized by its caption, so this has to be the same caption
    // function that fillDeviceLists used for the entry.
    const bool automatic = device.compare(modProductCaption::captionAutoDetect(), Qt::CaseInsensitive) == 0;
    fraSigPadStyleOptions->setVisible(topaz || interlink);
    fraSignaturePadSettings->setVisible(topaz || interlink || automatic);
    cboButtonStyle->setVisible(interlink);
    // addRow created this label from a text and no member holds it, so it is looked up through the
    // layout. Hiding the box alone would leave its label standing in the form.
    if (auto* form = qobject_cast<QFormLayout*>(fraSigPadStyleOptions->layout()))
        if (QWidget* label = form->labelForField(cboButtonStyle))
            label->setVisible(interlink);
}

// Keeps a chain of dependence: the idle text needs its check box, and that box needs the NDA box.
// The uncheck comes first because the text field's state is read from the result. It is lasting:
// ticking the NDA box again does not bring the idle tick back, though the typed text remains.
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

// The card scanner's library is prepared once per opening, when the tab may show its lists.
void frmWorkstationDevices::prepareScanShellForTab()
{
    // Goes by the stored scanner type, as the type list does not show the profile's value yet at
    // this point of InitializeDialog.
    if (m_tab != tabAll && m_tab != tabCardScanner)
        return;
    if (m_profile.getDeviceOptions().getScannerType() != infScanner::stScanShell
        || modScannerScanShell::isScanShellInitialized() || m_scanShellPreparationTried)
        return;
    // Set before the call and whatever its outcome, so that it records the attempt and not the
    // success; a library that fails to start is not tried again by fillScannerLocationLists.
    m_scanShellPreparationTried = true;
    modScannerScanShell::prepareScanShell();
}

// Returns the type picked in the list, which can differ from the type in m_profile until Ok. With
// nothing selected the result is 0.
int frmWorkstationDevices::chosenScannerType() const
{
    return cboScannerType->currentIndex() >= 0 ? cboScannerType->currentData().toInt() : 0;
}

void frmWorkstationDevices::loadScannerSettings()
{
    clsWorkstationDevices& devices = m_profile.getDeviceOptions();
    // A stored type that is not in the list shows the first entry, ScanShell, and Ok then stores
    // that type.
    const int type = cboScannerType->findData(devices.getScannerType());
    cboScannerType->setCurrentIndex(type >= 0 ? type : 0);
    lblDetectedDeviceName->setText(modScannerScanShell::getScannerModelName());
    // Without a scanner object the check boxes keep the state they have, and the COM port panel
    // gets default settings. The panel gets defaults too when the scanner has no port settings.
    const auto scanner = devices.getScanner();
    if (scanner) {
        chkScanIDs->setChecked(scanner->getAllowScanIDCards());
        chkDisplayRegionSelection->setChecked(scanner->getAllowRegionAdjustments());
        chkScanPassport->setChecked(scanner->getAllowScanPassports());
        chkScanBusinessCards->setChecked(scanner->getAllowScanBusinessCards());
        chkAutoFeed->setChecked(scanner->getAutoFeed());
        chkUseCOMPort->setChecked(scanner->getUseComPort());
        chkDisplayRiskFactor->setChecked(scanner->GetDisplayRiskFactor());
    }
    const ComPortSettings* port = scanner ? scanner->getComSettings() : nullptr;
    wWSCommPortSettings1->setSettings(port ? *port : ComPortSettings());
    // Called here for every type, so the location lists are ready even when another frame is
    // showing, provided the library is initialized. arrangeScannerFrames calls it again for
    // ScanShell; by then the held values already match the lists.
    fillScannerLocationLists();
    arrangeScannerFrames();
}

// Rebuilds region, country and state from the top down. The held scanner supplies the stored
// choices, while a fresh ScanShell scanner, lists, only supplies the entries. If the user moves to
// a region whose list lacks the held country, the first country of the new list is selected and
// written to the held scanner, and the states are then filled for that country.
void frmWorkstationDevices::fillScannerLocationLists()
{
    if (m_tab != tabAll && m_tab != tabCardScanner)
        return;
    if (!modScannerScanShell::isScanShellInitialized()) {
        // Covers the user picking ScanShell in the list when the stored type was another one, so
        // that the library was not prepared on opening. The chosen type counts here, not the
        // stored one.
        if (!m_scanShellPreparationTried) {
            if (chosenScannerType() != infScanner::stScanShell)
                return;
            m_scanShellPreparationTried = true;
            modScannerScanShell::prepareScanShell();
        }
        // Asked again because the attempt may have failed. The boxes then keep what they had, at
        // first the unselected placeholder, and m_locationListsFilled stays as it was.
        if (!modScannerScanShell::isScanShellInitialized())
            return;
    }
    const auto held = m_profile.getDeviceOptions().getScanner();
    const auto lists = modScanner::newScannerForType(infScanner::stScanShell);
    if (!held || !lists)
        return;
    // Without the lock, clearing cboRegion would start cboRegion_Click in the middle of the
    // refill, which would store an empty region and call this method again.
    clsEventLock lock(m_eventQueue);
    fillLocationList(cboRegion, lists->getRegions(), held->getRegion());
    // The comparison is exact although the search ignored case, so a held "europe" becomes the
    // list's "Europe". An empty list gives an empty text, and that is stored as well.
    if (cboRegion->currentText() != held->getRegion())
        held->setRegion(cboRegion->currentText());
    // Each level is set on lists before the entries of the next one are requested; asking for the
    // countries earlier would leave them without the region just selected.
    lists->setRegion(cboRegion->currentText());
    fillLocationList(cboCountry, lists->getCountries(), held->getCountry());
    if (cboCountry->currentText() != held->getCountry())
        held->setCountry(cboCountry->currentText());
    lists->setCountry(cboCountry->currentText());
    fillLocationList(cboState, lists->getStates(), held->getState());
    if (cboState->currentText() != held->getState())
        held->setState(cboState->currentText());
    // Set only when all three boxes have been through a fill, as saveScannerSettings relies on
    // their texts from then on.
    m_locationListsFilled = true;
}

// Hides all frames first, so at most one is visible whichever was shown before. For ScanShell the
// locations are filled before the frame appears.
void frmWorkstationDevices::arrangeScannerFrames()
{
    framagStripScanner->hide();
    fraScanShell->hide();
    fraAssureTec->hide();
    switch (chosenScannerType()) {
    case infScanner::stScanShell:
        fillScannerLocationLists();
        fraScanShell->show();
        break;
    case infScanner::stGenericCom: framagStripScanner->show(); break;
    case infScanner::stAssureTec: fraAssureTec->show(); break;
    default: break;
    }
}

// Region, country and state matter only when ID cards are scanned, so their labels and boxes
// follow that one check box. The COM port panel likewise follows its own box.
void frmWorkstationDevices::refreshScannerControls()
{
    const bool ids = chkScanIDs->isChecked();
    // The element type is spelled out because the list mixes check boxes, labels and combo boxes,
    // from which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{chkDisplayRegionSelection, lblRegion, cboRegion, lblCountry,
                                                      cboCountry, lblState, cboState})
        w->setEnabled(ids);
    wWSCommPortSettings1->setEnabled(chkUseCOMPort->isChecked());
}

void frmWorkstationDevices::cboScannerType_Click()
{
    if (!m_eventQueue.isBusy())
        arrangeScannerFrames();
}

// Stores the region before the refill, because fillScannerLocationLists selects whatever the held
// scanner has; in the other order the old region would be selected again and the user's choice
// lost.
void frmWorkstationDevices::cboRegion_Click()
{
    if (m_eventQueue.isBusy())
        return;
    if (const auto held = m_profile.getDeviceOptions().getScanner())
        held->setRegion(cboRegion->currentText());
    fillScannerLocationLists();
}

// Works like the region handler one level lower. The region list is rebuilt too, but the held
// region has not changed and is therefore selected again.
void frmWorkstationDevices::cboCountry_Click()
{
    if (m_eventQueue.isBusy())
        return;
    if (const auto held = m_profile.getDeviceOptions().getScanner())
        held->setCountry(cboCountry->currentText());
    fillScannerLocationLists();
}

void frmWorkstationDevices::chkScanIDs_Click() { refreshScannerControls(); }
void frmWorkstationDevices::chkUseCOMPort_Click() { refreshScannerControls(); }

// The held scanner is the stored type's: a type chosen in the list counts only after Ok.
void frmWorkstationDevices::cmdCalibrateScanner_Click()
{
    if (const auto held = m_profile.getDeviceOptions().getScanner())
        held->calibrate();
}

// Requires at least one document kind for a ScanShell scanner. The check applies only while the
// scanner tab is visible: a dialog opened for the camera alone must not be refused over a page the
// user cannot reach. On failure that page is brought to the front.
bool frmWorkstationDevices::validateSettings()
{
    if (SSTab1->isTabVisible(tabCardScanner) && chosenScannerType() == infScanner::stScanShell
        && !chkScanIDs->isChecked() && !chkScanBusinessCards->isChecked() && !chkScanPassport->isChecked()) {
        modMessages::showMsgSelectDocumentType();
        SSTab1->setCurrentIndex(tabCardScanner);
        return false;
    }
    return true;
}

void frmWorkstationDevices::saveScannerSettings()
{
    clsWorkstationDevices& devices = m_profile.getDeviceOptions();
    // A new type starts from that kind's defaults; the tab's values then carry over where it keeps them.
    devices.setScannerType(chosenScannerType());
    // Fetched only after the type is set, so that the values below go into the scanner of the new
    // type. Without a scanner object for that type, the type alone is stored.
    const auto scanner = devices.getScanner();
    if (!scanner)
        return;
    scanner->setAllowScanIDCards(chkScanIDs->isChecked());
    scanner->setAllowRegionAdjustments(chkDisplayRegionSelection->isChecked());
    // Until the lists have been filled the boxes have no selection and their text is empty; saving
    // it would wipe the stored region, country and state.
    if (modScannerScanShell::isScanShellInitialized() && m_locationListsFilled) {
        scanner->setRegion(cboRegion->currentText());
        scanner->setCountry(cboCountry->currentText());
        scanner->setState(cboState->currentText());
    }
    scanner->setAllowScanPassports(chkScanPassport->isChecked());
    scanner->setAllowScanBusinessCards(chkScanBusinessCards->isChecked());
    scanner->setAutoFeed(chkAutoFeed->isChecked());
    scanner->SetDisplayRiskFactor(chkDisplayRiskFactor->isChecked());
    scanner->setUseComPort(chkUseCOMPort->isChecked());
    // A named local, because setComSettings takes an address; the object lives until this method
    // returns.
    const ComPortSettings port = wWSCommPortSettings1->getSettings();
    scanner->setComSettings(&port);
}

// Hands over the face settings held in m_profile, not the state of the check box. On Ok the check
// box decides the enabled flag, whatever that flag was before.
void frmWorkstationDevices::cmdConfigureFaceDetect_Click()
{
    modDialogs::showFaceDetectSettingsDialog(m_profile.getTaskRegistration().getFaceDetectSettings());
}

void frmWorkstationDevices::cmdTopazAdvancedOptions_Click()
{
    // Its Ok changes the copy's pad settings at once; they leave the dialog only with its own Ok.
    modDialogs::showTopazAdvancedOptionsDialog(m_profile.getDeviceOptions().GetSignaturePadOptions());
}

// Writes every control into m_profile, hidden tabs included, since loadSettingsIntoControls filled
// those too and they simply return their loaded values. A new control therefore needs a line in
// both methods.
void frmWorkstationDevices::saveControlsIntoSettings()
{
    clsWorkstationDevices& devices = m_profile.getDeviceOptions();
    clsWSTaskRegistration& registration = m_profile.getTaskRegistration();
    devices.setPrinter1Settings(&wPrinterSettingsCard->getPrinterSettings());
    // Must follow the line above, which sets the printer settings as a whole from the panel; set
    // earlier, the flag from the check box would be replaced with them. The other two printers
    // keep the same order.
    devices.getPrinter1Settings().setShowDialogBeforePrint(chkSelectPrinter[0]->isChecked());
    devices.setPrinter2Settings(&wPrinterSettingsLabel->getPrinterSettings());
    devices.getPrinter2Settings().setShowDialogBeforePrint(chkSelectPrinter[1]->isChecked());
    // Passes the text as shown, which may be one of the fixed captions rather than a device name.
    // Loading goes the other way through shownName.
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

    // The pad is changed field by field and not replaced, so values set in the Topaz options
    // dialog and not shown on this tab survive.
    SignaturePadSettings& pad = devices.GetSignaturePadOptions();
    pad.setDisplayNDAOnPad(ChkNdaOnSigPad->isChecked());
    pad.setDisplayIdleText(chkSigPadStandbyMessage->isChecked());
    pad.setIdleText(txtSigPadStandbyMessage->text().trimmed());
    // With no selection the item data would convert to 0, which is not among the thicknesses 1 to
    // 5, so the stored value is left alone.
    if (cboLineThickness->currentIndex() >= 0)
        pad.setLineThickness(cboLineThickness->currentData().toInt());
    pad.setImageSize(cboImageSize->currentIndex());
    pad.setImageQuality(cboImageQuality->currentIndex());
    pad.setButtonStyle(cboButtonStyle->currentIndex());

    devices.setReportPrinterSettings(&wPrinterSettings_NDA->getPrinterSettings());
    devices.getReportPrinterSettings().setShowDialogBeforePrint(chkSelectPrinter[2]->isChecked());
    saveScannerSettings();
}

// Validation comes first, so a refused Ok leaves the dialog open without copying the controls.
// m_exitStatus is set before done, because done closes the dialog and the caller may look at the
// status straight afterwards.
void frmWorkstationDevices::cmdOK_Click()
{
    if (!validateSettings())
        return;
    saveControlsIntoSettings();
    m_exitStatus = true;
    done(QDialog::Accepted);
}

// Rolls nothing back: region or country choices and pad options accepted earlier may already be in
// m_profile. m_exitStatus is not set here, so a caller has to go by it, or by the Rejected result,
// before using the profile.
void frmWorkstationDevices::cmdCancel_Click() { done(QDialog::Rejected); }
void frmWorkstationDevices::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }
