/*
 * Runs the windows for cameras, scanners, signature pads and their settings. Apart from the
 * insert-field and folder pickers, which use Qt's ready-made dialogs, each method builds its
 * dialog on the stack, loads the input, normally blocks in a modal loop, and reads the answer
 * before the dialog is destroyed on return. Settings are edited through the dialog and copied to
 * the caller after acceptance. None of the methods touches the window pointers held by the class,
 * so they depend on no order of calls.
 */
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dialogs/ui/modRunDialog.h"

#include "devices/infImageAcquisition.h"
#include "devices/modCaptureImage.h"
#include "devices/ui/frmCaptureImage.h"
#include "devices/ui/frmCaptureCanonEOS.h"
#include "devices/ui/frmCaptureVideo.h"
#include "devices/ui/frmDBImagePathCapture.h"
#include "base/modApp.h"
#include "devices/ui/frmFaceDetectSettings.h"
#include "devices/ui/frmImageEditor.h"
#include "devices/ui/frmTopazAdvancedOptions.h"
#include "devices/ui/frmImageSaveOptions.h"
#include "devices/ui/frmImageCaptureOptions.h"
#include "devices/ui/frmSignaturePadSettings.h"
#include "workstation/clsWorkstation.h"
#include "workstation/ui/frmWorkstationDevices.h"
#include "devices/ui/frmSignatureCapture.h"
#include "devices/ui/frmTopazFP.h"
#include "devices/ui/frmScanner.h"
#include "data/format/clsWDORecordView.h"

#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>

bool clsWindowLaunchers::showSignatureCaptureDialog(const QString& deviceName, const QString& filePath, int padKind)
{
    // activeWindow() is null when no window of the application has the focus; the dialog then
    // simply opens without a parent.
    frmSignatureCapture dialog(QApplication::activeWindow());
    // The path goes first here, the reverse of this method's own parameter order. Both are
    // strings, so swapping them would still compile.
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
    // The emptiness test comes first, so setAcquisitionDevice is never called with an empty name,
    // and found is then false.
    const bool found = !deviceName.isEmpty() && dialog.setAcquisitionDevice(deviceName);
    // Skipping the window needs both conditions. With a device that is found and askUser false,
    // the picture is taken directly; with a name that is not found, the window opens even though
    // askUser is false, so the user can still act.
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

bool clsWindowLaunchers::showFaceDetectSettingsDialog(clsFaceDetectSettings& settings)
{
    frmFaceDetectSettings dialog(QApplication::activeWindow());
    dialog.InitializeDialog(settings);
    // The lambda delays reading the settings until the helper calls it; an address passed directly
    // would be worked out before the dialog had run. It points into the dialog, so it must not be
    // kept beyond this return.
    return execAndCopyBack(dialog, settings, [&]() -> decltype(auto) { return &dialog.getFaceDetectSettings(); });
}

bool clsWindowLaunchers::showScannerDialog(infScanner* scanner, clsWDORecordView* recordView)
{
    frmScanner dialog(QApplication::activeWindow());
    // The dialog receives a bare pointer that owns nothing, so the record view has to keep its
    // column list alive until exec() returns.
    dialog.setData(scanner, recordView ? recordView->getColumnAttributesList().get() : nullptr);
    dialog.exec();
    return dialog.GetExitStatus();
}

bool clsWindowLaunchers::showWorkstationDevicesDialog(clsWorkstationProfile& profile, int tab)
{
    frmWorkstationDevices dialog(QApplication::activeWindow());
    dialog.InitializeDialog(profile, tab);
    return execAndCopyBack(dialog, profile, [&]() -> decltype(auto) { return &dialog.getWorkstationProfile(); });
}

bool clsWindowLaunchers::showSignaturePadSettingsDialog(const QString& deviceName)
{
    const auto workstation = modApp::getWorkstationOptions();
    frmSignaturePadSettings dialog(QApplication::activeWindow());
    // Without workstation options the dialog still opens, just with no settings object given to
    // it.
    if (workstation)
        dialog.setSettings(&workstation->getWorkstationProfile().getDeviceOptions().GetSignaturePadOptions());
    dialog.setDeviceName(deviceName);
    // Comes after both setters, so the settings and device name are already in place when the
    // interface is prepared.
    dialog.initializeUI();
    dialog.exec();
    return dialog.GetExitStatus();
}

bool clsWindowLaunchers::showCaptureCanonEOSDialog(const QString& filePath)
{
    frmCaptureCanonEOS dialog(QApplication::activeWindow());
    dialog.InitializeDialog(filePath);
    dialog.exec();
    return dialog.GetExitStatus();
}

QImage clsWindowLaunchers::showImageEditorDialog(const QImage& picture, clsImageAttributes* attributes, bool& changed)
{
    frmImageEditor dialog(QApplication::activeWindow());
    // A named, modifiable copy for the dialog. QImage shares its pixels until one side writes, so
    // this is cheap and the caller's picture stays as it was.
    QImage incoming = picture;
    dialog.InitializeDialog(incoming, attributes);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return {};
    // attributes may be null, in which case only the image is returned. Equal attributes are not
    // assigned and leave changed alone, so opening the editor and accepting without altering them
    // does not mark them as changed.
    if (attributes && !attributes->isSameAs(dialog.getImageAttributes())) {
        attributes->assignObject(dialog.getImageAttributes());
        changed = true;
    }
    return dialog.getFinalImage();
}

bool clsWindowLaunchers::showImageCaptureOptionsDialog(std::shared_ptr<clsDBColumnFormatBinary>& options)
{
    frmImageCaptureOptions dialog(QApplication::activeWindow());
    dialog.InitializeDialog(options.get());
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    options = dialog.getImageOptions();
    return true;
}

QString clsWindowLaunchers::showInsertDBFieldDialog(clsDocument* document, bool showDataSourceLink,
                                                    bool& dataSourceChanged)
{
    // The least form of the insert-field dialog: a choice among the text columns; the data-source
    // link comes with the data-source windows.
    Q_UNUSED(showDataSourceLink);
    // Set before the early return, so the caller gets a defined value even when no list can be
    // shown.
    dataSourceChanged = false;
    QStringList names;
    // Each link may be missing: no document, session, column list or text columns. Any gap leaves
    // names empty, and the method returns without opening a window.
    if (document)
        if (const auto session = document->getWDOSession())
            if (const auto columns = session->getWDOXColumnList())
                if (const auto text = columns->getTextColumnList())
                    names = text->getColumnNames();
    if (names.isEmpty())
        return {};
    bool ok = false;
    // Starts on the first name, index 0; the false makes the box non-editable, so the answer is
    // one of the listed columns. ok tells acceptance from cancelling.
    const QString chosen = QInputDialog::getItem(QApplication::activeWindow(), QStringLiteral("Insert Database Field"),
                                                 QStringLiteral("Database Field:"), names, 0, false, &ok);
    return ok && !chosen.isEmpty() ? QStringLiteral("<<") + chosen + QStringLiteral(">>") : QString();
}

QString clsWindowLaunchers::browseForFolder(const QString& title, const QString& startFolder)
{
    // Qt returns an empty string when the user cancels, so callers must test for that before using
    // the path.
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, startFolder);
}

bool clsWindowLaunchers::showImageSaveOptionsDialog(clsOptionsPGImageCapture& options, int imageKind,
                                                    clsPGKeyFields& keyFields, int keyFieldCode,
                                                    const std::shared_ptr<clsDocument>& document)
{
    frmImageSaveOptions dialog(QApplication::activeWindow());
    dialog.InitializeDialog(&options, imageKind, &keyFields, keyFieldCode, document);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    // Both copies are made while the dialog still exists, and only past the status check, so the
    // two objects are updated as a pair.
    options.assignObject(&dialog.getImageCaptureOptions());
    keyFields.assignObject(&dialog.getKeyFields());
    return true;
}

bool clsWindowLaunchers::showTopazAdvancedOptionsDialog(SignaturePadSettings& settings)
{
    frmTopazAdvancedOptions dialog(QApplication::activeWindow());
    dialog.InitializeDialog(&settings);
    return execAndCopyBack(dialog, settings, [&]() -> decltype(auto) { return &dialog.GetSignaturePadOptions(); });
}
