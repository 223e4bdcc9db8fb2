#include "workstation/ui/wWSCommPortSettings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

wWSCommPortSettings::wWSCommPortSettings(QWidget* parent) : QWidget(parent)
{
    txtPortNumber = new QSpinBox(this);
    txtPortNumber->setRange(1, 256);
    txtPortNumber->setPrefix(QStringLiteral("COM"));
    txtPortName = new QLineEdit(this);
    txtPortName->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    cboBaudRate = new QComboBox(this);
    for (int rate : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        cboBaudRate->addItem(QString::number(rate), rate);
    cboParity = new QComboBox(this);
    const char* const parities[] = {"None", "Even", "Odd", "Space", "Mark"};
    for (int i = 0; i < 5; ++i)
        cboParity->addItem(QString::fromLatin1(parities[i]), i);
    cboDataBits = new QComboBox(this);
    for (int bits : {5, 6, 7, 8})
        cboDataBits->addItem(QString::number(bits), bits);
    cboStopBits = new QComboBox(this);
    const char* const stops[] = {"1", "1.5", "2"};
    for (int i = 0; i < 3; ++i)
        cboStopBits->addItem(QString::fromLatin1(stops[i]), i);
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("&Port:"), txtPortNumber);
    form->addRow(QStringLiteral("&Device:"), txtPortName);
    form->addRow(QStringLiteral("&Baud Rate:"), cboBaudRate);
    form->addRow(QStringLiteral("P&arity:"), cboParity);
    form->addRow(QStringLiteral("Data B&its:"), cboDataBits);
    form->addRow(QStringLiteral("&Stop Bits:"), cboStopBits);
}

namespace {
void selectData(QComboBox* box, int value)
{
    const int i = box->findData(value);
    box->setCurrentIndex(i >= 0 ? i : 0);
}
} // namespace

void wWSCommPortSettings::setSettings(const ComPortSettings& s)
{
    txtPortNumber->setValue(s.portNumber);
    txtPortName->setText(s.portName);
    selectData(cboBaudRate, s.baudRate);
    if (cboBaudRate->currentData().toInt() != s.baudRate && s.baudRate > 0) {
        cboBaudRate->addItem(QString::number(s.baudRate), s.baudRate);
        selectData(cboBaudRate, s.baudRate);
    }
    selectData(cboParity, s.parity);
    selectData(cboDataBits, s.dataBits);
    selectData(cboStopBits, s.stopBits);
}

ComPortSettings wWSCommPortSettings::getSettings() const
{
    ComPortSettings s;
    s.portNumber = txtPortNumber->value();
    s.portName = txtPortName->text().trimmed();
    s.baudRate = cboBaudRate->currentData().toInt();
    s.parity = cboParity->currentData().toInt();
    s.dataBits = cboDataBits->currentData().toInt();
    s.stopBits = cboStopBits->currentData().toInt();
    return s;
}
