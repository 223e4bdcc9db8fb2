#pragma once

#include <QDialog>
#include <QImage>

class QComboBox;
class QPushButton;

// "Capture Image": the user picks a device and captures from it; the device of a successful
// capture becomes the workstation's default.
class frmCaptureImage : public QDialog
{
    Q_OBJECT
public:
    explicit frmCaptureImage(QWidget* parent = nullptr);
    // Selects the device by name, ignoring case; false when it is not listed.
    bool setAcquisitionDevice(const QString& name);
    // Captures from the selected device without keeping it as the default.
    bool directAcquisition();
    QImage getAcquiredImage() const { return m_image; }
    QString getDeviceName() const { return m_deviceName; }

    QComboBox* cboDeviceList = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdCapture_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    bool captureFromDialog();

    QString m_deviceName;
    QImage m_image;
};
