#pragma once

#include "platform/ComPortSettings.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QSpinBox;

// The serial port of a device: which port, and its speed, parity, data bits and stop bits.
// The least the card-scanner tab needs; the workstation's port dialogs come later.
class wWSCommPortSettings : public QWidget
{
    Q_OBJECT
public:
    explicit wWSCommPortSettings(QWidget* parent = nullptr);
    void setSettings(const ComPortSettings& settings);
    ComPortSettings getSettings() const;

    QSpinBox* txtPortNumber = nullptr;
    QLineEdit* txtPortName = nullptr;
    QComboBox* cboBaudRate = nullptr;
    QComboBox* cboParity = nullptr;
    QComboBox* cboDataBits = nullptr;
    QComboBox* cboStopBits = nullptr;
};
