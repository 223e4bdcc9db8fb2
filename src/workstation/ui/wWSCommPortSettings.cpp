/*
 * Edits the parameters of one serial port in five lists and a device name box. Each list entry
 * carries its value as item data, and the code selects and reads by that data, not by the visible
 * text. initializeControl and getCommSettings exchange the five values as one settings type;
 * setSettings and getSettings do the same for ComPortSettings and add the device name.
 * isInputValid tries the values now shown on the real port.
 */
#include "workstation/ui/wWSCommPortSettings.h"

#include "platform/SerialPortModule.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"
#include "tracking/clsDataCenterDevices.h"
#include "util/modMiscUtilitiesDevices.h"
#include "workstation/clsWSCommPortSettings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
void selectData(QComboBox* box, int value)
{
    // findData gives -1 for a value not in the list. A baud rate of 14400 loaded through
    // initializeControl thus shows 1200, the first entry, and is read back as 1200. An empty list
    // gets no selection.
    const int i = box->findData(value);
    box->setCurrentIndex(i >= 0 ? i : (box->count() > 0 ? 0 : -1));
}

// For parity and stop bits 0 is also the value of the first entry, so there it does not tell
// "nothing selected" from "None" or "1".
int dataOf(const QComboBox* box) { return box->currentIndex() >= 0 ? box->currentData().toInt() : 0; }
} // namespace

wWSCommPortSettings::wWSCommPortSettings(QWidget* parent) : QWidget(parent)
{
    const auto list = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    cboCOMPorts = list("cboCOMPorts");
    txtPortName = new QLineEdit(this);
    txtPortName->setObjectName(QStringLiteral("txtPortName"));
    txtPortName->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    cboBaudRate = list("cboBaudRate");
    cboParity = list("cboParity");
    cboDataBits = list("cboDataBits");
    cboStopBits = list("cboStopBits");
    fillLists();
    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("COM Port:"), cboCOMPorts);
    m_deviceLabel = new QLabel(tr("Device:"), this);
    form->addRow(m_deviceLabel, txtPortName);
    form->addRow(tr("Baud Rate:"), cboBaudRate);
    form->addRow(tr("Parity:"), cboParity);
    form->addRow(tr("Data Bits:"), cboDataBits);
    form->addRow(tr("Stop Bits:"), cboStopBits);
}

void wWSCommPortSettings::fillLists()
{
    // Each list is cleared first because initializeControl fills them again on every call; without
    // this the entries would double.
    cboCOMPorts->clear();
    for (int port = 1; port <= 32; ++port)
        cboCOMPorts->addItem(QStringLiteral("COM%1").arg(port), port);
    cboBaudRate->clear();
    for (int rate : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        cboBaudRate->addItem(QString::number(rate), rate);
    cboParity->clear();
    const QStringList parities = {tr("None"), tr("Even"), tr("Odd"), tr("Space"), tr("Mark")};
    // The position is the stored value: None 0, Even 1, Odd 2, Space 3, Mark 4. Reordering the
    // names would change the meaning of stored settings; translating them does not.
    for (int i = 0; i < parities.size(); ++i)
        cboParity->addItem(parities.at(i), i);
    cboDataBits->clear();
    for (int bits : {4, 5, 6, 7, 8})
        cboDataBits->addItem(QString::number(bits), bits);
    cboStopBits->clear();
    const char* const stops[] = {"1", "1.5", "2"};
    // The position is stored here too, not the number shown: "1" is 0, "1.5" is 1 and "2" is 2.
    for (int i = 0; i < 3; ++i)
        cboStopBits->addItem(QString::fromLatin1(stops[i]), i);
}

void wWSCommPortSettings::setDeviceNameVisible(bool visible)
{
    m_deviceLabel->setVisible(visible);
    txtPortName->setVisible(visible);
}

QList<QWidget*> wWSCommPortSettings::getControls() const
{
    return {cboCOMPorts, txtPortName, cboBaudRate, cboParity, cboDataBits, cboStopBits};
}

void wWSCommPortSettings::initializeControl(const clsWSCommPortSettings& settings)
{
    clsEventLock lock(m_busy);
    // Refilling also drops entries that setSettings added, so port 40 shows as COM1 here. The
    // device name box is left as it was.
    fillLists();
    selectData(cboCOMPorts, settings.getPortNumber());
    selectData(cboBaudRate, settings.getBaudRate());
    selectData(cboParity, settings.getParity());
    selectData(cboDataBits, settings.getDataBits());
    selectData(cboStopBits, settings.getStopBits());
}

clsWSCommPortSettings wWSCommPortSettings::getCommSettings() const
{
    clsWSCommPortSettings s;
    s.setPortNumber(dataOf(cboCOMPorts));
    s.setBaudRate(dataOf(cboBaudRate));
    s.setParity(dataOf(cboParity));
    s.setDataBits(dataOf(cboDataBits));
    s.setStopBits(dataOf(cboStopBits));
    return s;
}

bool wWSCommPortSettings::isInputValid() const
{
    ComPortSettings port = clsDataCenterDevices::portSettingsOf(dataOf(cboCOMPorts), dataOf(cboBaudRate),
                                                                dataOf(cboParity), dataOf(cboDataBits), dataOf(cboStopBits));
    // isHidden looks at the box's own state, so a typed name counts even while the whole panel is
    // not on screen. A hidden or blank box leaves the port name as portSettingsOf set it.
    if (!txtPortName->isHidden() && !txtPortName->text().trimmed().isEmpty())
        port.portName = txtPortName->text().trimmed();
    const std::unique_ptr<QIODevice> serial = SerialPortModule::newPort();
    const bool opened = modMiscUtilities::InitializeCommPort(serial.get(), &port, false);
    // The port was opened only as a test. It is closed whatever the result, so that the check does
    // not keep it occupied.
    if (serial && serial->isOpen())
        serial->close();
    if (!opened)
        modMessages::showMsgBackgroundScanConnectionError(port.portNumber);
    return opened;
}

void wWSCommPortSettings::setSettings(const ComPortSettings& s)
{
    clsEventLock lock(m_busy);
    // A port outside 1 to 32 gets its own entry before the selection; otherwise 40 would fall back
    // to COM1. Zero and negative numbers are not added and show the first entry.
    if (cboCOMPorts->findData(s.portNumber) < 0 && s.portNumber > 0)
        cboCOMPorts->addItem(QStringLiteral("COM%1").arg(s.portNumber), s.portNumber);
    selectData(cboCOMPorts, s.portNumber);
    txtPortName->setText(s.portName);
    // An unlisted rate such as 14400 is appended after 115200. Parity, data bits and stop bits get
    // no extra entries, so unknown values there show the first one.
    if (cboBaudRate->findData(s.baudRate) < 0 && s.baudRate > 0)
        cboBaudRate->addItem(QString::number(s.baudRate), s.baudRate);
    selectData(cboBaudRate, s.baudRate);
    selectData(cboParity, s.parity);
    selectData(cboDataBits, s.dataBits);
    selectData(cboStopBits, s.stopBits);
}

ComPortSettings wWSCommPortSettings::getSettings() const
{
    ComPortSettings s;
    s.portNumber = dataOf(cboCOMPorts);
    // The name is returned even while its box is hidden, unlike in isInputValid.
    s.portName = txtPortName->text().trimmed();
    s.baudRate = dataOf(cboBaudRate);
    s.parity = dataOf(cboParity);
    s.dataBits = dataOf(cboDataBits);
    s.stopBits = dataOf(cboStopBits);
    return s;
}
