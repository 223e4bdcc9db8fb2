/*
 * Edits the capture part of an image's options and puts off the device search until the user opens
 * the list. Until then the list holds one entry: the stored device name, or a translated prompt to
 * click. Opening it emits dropDown, which runs the search and restores the earlier choice if that
 * device is found. getImageOptions builds a new object from the controls, and the dialog around
 * the control adds the buttons and the exit status.
 */
#include "devices/ui/frmImageCaptureOptions.h"

#include "devices/modCaptureImage.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Serves both as the entry shown and as the text compared in selectedDeviceName, so the two agree
// as long as the translation does not change in between.
QString searchEntry() { return modL10::translate(QStringLiteral("[Click to search for devices]")); }
} // namespace

void clsDeviceComboBox::showPopup()
{
    // Emitted before the base call: the connected slot runs at once and fills the list, so the
    // popup opens with the devices in it.
    emit dropDown();
    QComboBox::showPopup();
}

wImageAdvancedOptions::wImageAdvancedOptions(QWidget* parent) : QWidget(parent)
{
    auto* label = new QLabel(QStringLiteral("&Capture Device:"), this);
    cboDeviceList = new clsDeviceComboBox(this);
    label->setBuddy(cboDeviceList);
    chkDisplayDeviceSelectionDialog =
        new QCheckBox(QStringLiteral("&Show capture device selection dialog prior to capture"), this);
    chkShowImageEditor = new QCheckBox(QStringLiteral("&Load image in image editor after capture"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(cboDeviceList, 1);
    layout->addLayout(row);
    layout->addWidget(chkDisplayDeviceSelectionDialog);
    layout->addWidget(chkShowImageEditor);
    connect(cboDeviceList, &clsDeviceComboBox::dropDown, this, &wImageAdvancedOptions::cboDeviceList_DropDown);
}

void wImageAdvancedOptions::initializeControl(const clsDBColumnFormatBinary* options)
{
    // Null keeps the options the control already has.
    if (options)
        m_options.assignObject(options);
    const QString stored = m_options.getDeviceName();
    // A list that already has entries is kept, and the stored name is looked up in it; otherwise a
    // single entry stands in until the search.
    if (cboDeviceList->count() > 0) {
        const int index = cboDeviceList->findText(stored, Qt::MatchFixedString);
        cboDeviceList->setCurrentIndex(index >= 0 ? index : 0);
    } else if (!stored.trimmed().isEmpty()) {
        cboDeviceList->addItem(stored);
        cboDeviceList->setCurrentIndex(0);
    } else {
        cboDeviceList->addItem(searchEntry());
        cboDeviceList->setCurrentIndex(0);
    }
    chkDisplayDeviceSelectionDialog->setChecked(m_options.getShowDeviceSelection());
    chkShowImageEditor->setChecked(m_options.getActionAfterCapture() == 1);
}

QString wImageAdvancedOptions::selectedDeviceName() const
{
    const QString text = cboDeviceList->currentText();
    // The prompt is not a device, so it is returned as an empty name.
    return text == searchEntry() ? QString() : text;
}

std::shared_ptr<clsDBColumnFormatBinary> wImageAdvancedOptions::getImageOptions() const
{
    auto options = std::make_shared<clsDBColumnFormatBinary>();
    options->setDeviceName(selectedDeviceName());
    options->setShowDeviceSelection(chkDisplayDeviceSelectionDialog->isChecked());
    options->setActionAfterCapture(chkShowImageEditor->isChecked() ? 1 : 0);
    // The control does not edit the image attributes, so those of the options it was given are
    // passed on.
    options->setImageAttributes(m_options.getImageAttributes().get());
    return options;
}

QList<QWidget*> wImageAdvancedOptions::getControls() const
{
    return findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void wImageAdvancedOptions::cboDeviceList_DropDown()
{
    // Once loaded, the list is not searched again; the busy test stops a second call while the
    // first is still searching.
    if (m_loaded || m_eventQueue.isBusy())
        return;
    clsEventLock lock(m_eventQueue);
    // Read before clear(), which would lose it.
    const QString remembered = selectedDeviceName();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modCaptureImage::retrieveAcquisitionDevices();
    cboDeviceList->clear();
    cboDeviceList->addItems(modCaptureImage::getAcquisitionDevices());
    QApplication::restoreOverrideCursor();
    m_loaded = true;
    // With no earlier choice the first device is taken. A remembered device that was not found
    // gives -1, which leaves the list without a selection and the device name empty instead of
    // silently switching to another device.
    if (remembered.trimmed().isEmpty())
        cboDeviceList->setCurrentIndex(cboDeviceList->count() > 0 ? 0 : -1);
    else
        cboDeviceList->setCurrentIndex(cboDeviceList->findText(remembered, Qt::MatchFixedString));
}

frmImageCaptureOptions::frmImageCaptureOptions(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Advanced Options"));
    wiaoDataFormat = new wImageAdvancedOptions(this);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    cmdOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wiaoDataFormat);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    // The status is set before accept, so it is true by the time the caller continues; Cancel
    // leaves it unchanged.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    modL10::localizeForm(this);
}

void frmImageCaptureOptions::InitializeDialog(const clsDBColumnFormatBinary* options)
{
    wiaoDataFormat->initializeControl(options);
}
