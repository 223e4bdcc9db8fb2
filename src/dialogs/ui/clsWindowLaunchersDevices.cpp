#include "dialogs/ui/clsWindowLaunchers.h"

#include "devices/ui/frmCaptureImage.h"
#include "devices/ui/frmCaptureVideo.h"
#include "devices/ui/frmDBImagePathCapture.h"
#include "devices/ui/frmSignatureCapture.h"
#include "devices/ui/frmTopazFP.h"

#include <QApplication>

bool clsWindowLaunchers::showSignatureCaptureDialog(const QString& deviceName, const QString& filePath, int padKind)
{
    frmSignatureCapture dialog(QApplication::activeWindow());
    dialog.InitializeDialog(filePath, deviceName, padKind);
    dialog.exec();
    return dialog.GetExitStatus();
}

bool clsWindowLaunchers::showFingerprintCaptureDialog(const QString& filePath, bool optical)
{
    frmTopazFP dialog(QApplication::activeWindow());
    dialog.InitializeDialog(filePath, optical);
    dialog.exec();
    return dialog.getIsFingerprintScanned();
}

bool clsWindowLaunchers::showCaptureVideoDialog(const QString& deviceName, const QString& filePath)
{
    frmCaptureVideo dialog(QApplication::activeWindow());
    dialog.setDriverName(deviceName);
    dialog.setFileName(filePath);
    dialog.exec();
    return dialog.GetExitStatus();
}

QImage clsWindowLaunchers::showCaptureImageDialog(const QString& deviceName, bool askUser)
{
    frmCaptureImage dialog(QApplication::activeWindow());
    const bool found = !deviceName.isEmpty() && dialog.setAcquisitionDevice(deviceName);
    if (found && !askUser)
        dialog.directAcquisition();
    else
        dialog.exec();
    return dialog.getAcquiredImage();
}

bool clsWindowLaunchers::showDBImagePathCaptureDialog(const QString& imagePath, const clsDBColumnFormatBinary* format)
{
    frmDBImagePathCapture dialog(QApplication::activeWindow());
    dialog.InitializeDialog(imagePath, format);
    dialog.exec();
    return dialog.GetExitStatus();
}
