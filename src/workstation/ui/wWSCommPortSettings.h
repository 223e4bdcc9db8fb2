#pragma once

#include "platform/ComPortSettings.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class clsWSCommPortSettings;

// The line settings of one serial port: which port, and its speed, parity, data bits and stop
// bits; it can check that the chosen port opens. The device box names the device behind the port
// where it is not the system's own (hosts that keep no device name hide it).
class wWSCommPortSettings : public QWidget
{
    Q_OBJECT
public:
    explicit wWSCommPortSettings(QWidget* parent = nullptr);

    // Shows the settings: an entry of each list by its value, the first entry for a value not listed.
    void initializeControl(const clsWSCommPortSettings& settings);
    // A new settings object from the five lists (0 for a list without a selection).
    clsWSCommPortSettings getCommSettings() const;
    // Opens and closes the chosen port; when it does not open, "Background Scan Connection Error".
    bool isInputValid() const;
    QList<QWidget*> getControls() const;
    void setDeviceNameVisible(bool visible);

    // The same as settings of a device, the device name included.
    void setSettings(const ComPortSettings& settings);
    ComPortSettings getSettings() const;

    QComboBox* cboCOMPorts = nullptr;
    QLineEdit* txtPortName = nullptr;
    QComboBox* cboBaudRate = nullptr;
    QComboBox* cboParity = nullptr;
    QComboBox* cboDataBits = nullptr;
    QComboBox* cboStopBits = nullptr;

private:
    void fillLists();

    clsEventQueue m_busy;
    QLabel* m_deviceLabel = nullptr;
};
