/*
 * Fills a list with the capture devices found, takes one picture from the chosen device and keeps
 * it in memory for the caller. The button and directAcquisition share captureFromDialog, which
 * lets the device write a temporary bmp and reads that back into m_image. The button goes further:
 * it stores the device as the workstation's default and closes the dialog. After a failed capture
 * the dialog stays open, so the user can pick another device.
 */
#include "devices/ui/frmCaptureImage.h"

#include "base/modApp.h"
#include "devices/modCaptureImage.h"
#include "devices/modCaptureFiles.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "workstation/clsWorkstation.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmCaptureImage::frmCaptureImage(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Capture Image"));
    auto* lblDevice = new QLabel(QStringLiteral("Capture &Device:"), this);
    cboDeviceList = new QComboBox(this);
    lblDevice->setBuddy(cboDeviceList);
    auto* lblHint = new QLabel(QStringLiteral("Please select a capture device and click on 'Start Capture'."), this);
    cmdCapture = new QPushButton(QStringLiteral("Start Capture"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdCapture);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHint);
    auto* row = new QHBoxLayout;
    row->addWidget(lblDevice);
    row->addWidget(cboDeviceList, 1);
    layout->addLayout(row);
    layout->addLayout(buttons);
    connect(cmdCapture, &QPushButton::clicked, this, &frmCaptureImage::cmdCapture_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCaptureImage::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCaptureImage::cmdHelp_Click);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The search has to come first, since the list is filled from modCaptureImage just below.
    modCaptureImage::retrieveAcquisitionDevices();
    const auto workstation = modApp::getWorkstationOptions();
    m_deviceName = workstation ? workstation->getDefaultAcquisitionDevice() : QString();
    cboDeviceList->addItems(modCaptureImage::getAcquisitionDevices());
    // A default that is no longer connected gives -1 and falls back to the first device; on an
    // empty list index 0 selects nothing.
    const int index = cboDeviceList->findText(m_deviceName, Qt::MatchFixedString);
    cboDeviceList->setCurrentIndex(index >= 0 ? index : 0);
    cmdCapture->setEnabled(cboDeviceList->count() > 0);
    modL10::localizeForm(this);
    QApplication::restoreOverrideCursor();
}

bool frmCaptureImage::setAcquisitionDevice(const QString& name)
{
    // Kept even when the name is not listed, so getDeviceName can differ from the selection until
    // a capture succeeds.
    m_deviceName = name;
    const int index = cboDeviceList->findText(name, Qt::MatchFixedString);
    // An unlisted name leaves the present selection alone; the first device is taken when nothing
    // is selected.
    if (index >= 0)
        cboDeviceList->setCurrentIndex(index);
    else if (cboDeviceList->currentIndex() < 0 && cboDeviceList->count() > 0)
        cboDeviceList->setCurrentIndex(0);
    return index >= 0;
}

bool frmCaptureImage::captureFromDialog()
{
    const QString device = cboDeviceList->currentText();
    modCaptureFiles::clsTempCaptureFile file(QStringLiteral("bmp"));
    bool captured = false;
    if (file.isValid() && modCaptureImage::captureImageFromDevice(device, file.path())) {
        QImageReader reader(file.path());
        // Applies the orientation stored with the picture, if there is one.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // Image and device name change together and after a full decode, so a failed attempt keeps
        // the earlier result.
        if (!image.isNull()) {
            m_image = image;
            m_deviceName = device;
            captured = true;
        }
    }
    return captured;
}

bool frmCaptureImage::directAcquisition() { return captureFromDialog(); }

void frmCaptureImage::cmdCapture_Click()
{
    if (!captureFromDialog())
        return;
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDefaultAcquisitionDevice(m_deviceName);
    done(QDialog::Accepted);
}

void frmCaptureImage::cmdCancel_Click()
{
    // Drops a picture taken earlier by directAcquisition, so a cancelled dialog returns a null
    // image.
    m_image = QImage();
    done(QDialog::Rejected);
}

void frmCaptureImage::cmdHelp_Click() { modMiscUtilities::showHelpTopic(0, 0); }
