#pragma once

#include "data/format/clsDBColumnFormatBinary.h"
#include "platform/recordset/clsEventQueue.h"

#include <QComboBox>
#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;

// The device list of the capture options: it asks for its drop-down so the devices are searched
// only when the user opens it.
class clsDeviceComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
signals:
    void dropDown();
};

// The capture part of an image's options: the device, whether the device selection is shown
// first, and whether the captured image opens in the image editor.
class wImageAdvancedOptions : public QWidget
{
    Q_OBJECT
public:
    explicit wImageAdvancedOptions(QWidget* parent = nullptr);
    void initializeControl(const clsDBColumnFormatBinary* options);
    // New options with the control's choices; every other setting keeps the class's default.
    std::shared_ptr<clsDBColumnFormatBinary> getImageOptions() const;
    QList<QWidget*> getControls() const;
    // Searches the devices once, when the list is first opened.
    void cboDeviceList_DropDown();
    bool isDeviceListLoaded() const { return m_loaded; }

    clsDeviceComboBox* cboDeviceList = nullptr;
    QCheckBox* chkDisplayDeviceSelectionDialog = nullptr;
    QCheckBox* chkShowImageEditor = nullptr;

private:
    QString selectedDeviceName() const;

    clsDBColumnFormatBinary m_options;
    bool m_loaded = false;
    clsEventQueue m_eventQueue;
};

// "Advanced Options": hosts the capture options.
class frmImageCaptureOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmImageCaptureOptions(QWidget* parent = nullptr);
    void InitializeDialog(const clsDBColumnFormatBinary* options);
    bool GetExitStatus() const { return m_exitStatus; }
    std::shared_ptr<clsDBColumnFormatBinary> getImageOptions() const { return wiaoDataFormat->getImageOptions(); }

    wImageAdvancedOptions* wiaoDataFormat = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    bool m_exitStatus = false;
};
