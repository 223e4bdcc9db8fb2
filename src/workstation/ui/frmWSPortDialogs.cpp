/*
 * Three settings dialogs for devices of the data center: background scanning, turnstile control
 * and batch import of record IDs. Each works the same way: InitializeDialog copies the caller's
 * settings into a member and fills the controls, OK writes the controls back into that member and
 * sets the exit status, and Cancel closes without setting it. The caller takes the edited copy
 * only when GetExitStatus is true. InitializeDialog has to run before the dialog is shown, since
 * the constructors build the controls without any stored values.
 */
#include "workstation/ui/frmWSPortDialogs.h"

#include "base/modCLShare.h"
#include "controls/ui/wSpinText.h"
#include "text/modL10.h"
#include "text/ui/modL10Form.h"
#include "tracking/modTurnstileCommands.h"
#include "util/modMiscUtilities.h"
#include "workstation/ui/wWSCommPortSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Kept as item data of the scanner list and written to the options as the device type, so changing
// it would stop stored options from finding their entry.
constexpr int kScannerOpticon = 1;

// Builds the OK, Cancel and Help row shared by the three dialogs. The two buttons come back
// through the reference parameters so that each dialog can keep them as members. Cancel and Help
// are connected here, but OK is not: each dialog must connect its own handler, or the button does
// nothing.
QHBoxLayout* buttonRow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    ok = new QPushButton(QObject::tr("OK"), dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QObject::tr("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* help = new QPushButton(QObject::tr("Help"), dialog);
    help->setObjectName(QStringLiteral("cmdHelp"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog] { modMiscUtilities::showHelpTopic(0, 0); });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    // The row has no parent yet; the caller must add it to a layout, which then owns it.
    return row;
}

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

frmWSBackgroundScanSettings::frmWSBackgroundScanSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWSBackgroundScanSettings"));
    setWindowTitle(tr("Background Scan Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrapped(tr("The background scan feature will continuously monitor keystrokes and a configured COM port "
                                 "for activity. If a scan occurs, the check in or out event will be processed in the "
                                 "background."),
                              this));
    layout->addWidget(wrapped(tr("The scanner should be configured for keyboard emulation mode. If you are using a serial "
                                 "port based scanner that does not support keyboard emulation, configure it below."),
                              this));
    chkUseCommPort = new QCheckBox(tr("Listen to serial port"), this);
    chkUseCommPort->setObjectName(QStringLiteral("chkUseCommPort"));
    layout->addWidget(chkUseCommPort);
    wWSCommPortSettings1 = new wWSCommPortSettings(this);
    wWSCommPortSettings1->setObjectName(QStringLiteral("wWSCommPortSettings1"));
    wWSCommPortSettings1->setDeviceNameVisible(false);
    layout->addWidget(wWSCommPortSettings1);
    chkScannerSendsHex = new QCheckBox(tr("Convert scanned data from Hexadecimal to ASCII"), this);
    chkScannerSendsHex->setObjectName(QStringLiteral("chkScannerSendsHex"));
    layout->addWidget(chkScannerSendsHex);
    layout->addLayout(buttonRow(this, cmdOK, cmdCancel));
    // toggled fires only when the state changes, so this connection alone does not set the
    // starting state; InitializeDialog does that itself.
    connect(chkUseCommPort, &QCheckBox::toggled, wWSCommPortSettings1, &QWidget::setEnabled);
    connect(cmdOK, &QPushButton::clicked, this, &frmWSBackgroundScanSettings::cmdOK_Click);
    modL10::localizeForm(this);
}

void frmWSBackgroundScanSettings::InitializeDialog(const clsWSTaskCheckInOut& settings)
{
    m_settings.assignObject(&settings);
    chkUseCommPort->setChecked(m_settings.getEnableOptionCommPortAutoRead());
    chkScannerSendsHex->setChecked(m_settings.getDoesScannerSendHexData());
    wWSCommPortSettings1->initializeControl(m_settings.getCommPortSettings());
    // Needed when the stored option is off: the box is already unchecked then, setChecked sends no
    // signal, and the port controls would stay enabled.
    wWSCommPortSettings1->setEnabled(chkUseCommPort->isChecked());
}

// Writes the controls into m_settings first and checks the port afterwards. After a refusal the
// copy already holds the refused input, so only the exit status tells whether it may be used.
void frmWSBackgroundScanSettings::cmdOK_Click()
{
    m_settings.setEnableOptionCommPortAutoRead(chkUseCommPort->isChecked());
    m_settings.setDoesScannerSendHexData(chkScannerSendsHex->isChecked());
    const clsWSCommPortSettings port = wWSCommPortSettings1->getCommSettings();
    m_settings.setCommPortSettings(&port);
    // The port is checked only while listening is switched on. With the box unchecked, incomplete
    // port settings do not keep the dialog from closing, though they are still stored in the copy.
    if (m_settings.getEnableOptionCommPortAutoRead() && !wWSCommPortSettings1->isInputValid())
        return;
    m_exitStatus = true;
    accept();
}

frmWSTurnstileControlSettings::frmWSTurnstileControlSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWSTurnstileControlSettings"));
    setWindowTitle(tr("Turnstile Control Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrapped(tr("The software can send a series of commands to a relay switch or device to open and close "
                                 "a turnstile, flap barrier or other entry control gate."),
                              this));
    auto* commands = new QGroupBox(tr("Command Settings"), this);
    auto* commandLayout = new QVBoxLayout(commands);
    commandLayout->addWidget(wrapped(tr("Enter comma-separated lists of commands to be sent to the relay or control device "
                                        "to open and close the gate. Example: 255, 1, 1"),
                                     commands));
    auto* form = new QFormLayout;
    txtOpenCommand = new QLineEdit(commands);
    txtOpenCommand->setObjectName(QStringLiteral("txtOpenCommand"));
    txtCloseCommand = new QLineEdit(commands);
    txtCloseCommand->setObjectName(QStringLiteral("txtCloseCommand"));
    wSpinDelay = new wSpinText(commands);
    wSpinDelay->setObjectName(QStringLiteral("wSpinDelay"));
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(wSpinDelay);
    delayRow->addWidget(new QLabel(tr("Seconds"), commands));
    delayRow->addStretch(1);
    form->addRow(tr("Open command sequence:"), txtOpenCommand);
    form->addRow(tr("Close command sequence:"), txtCloseCommand);
    form->addRow(tr("Delay between open and close:"), delayRow);
    commandLayout->addLayout(form);
    layout->addWidget(commands);
    auto* connection = new QGroupBox(tr("Connection Settings"), this);
    auto* connectionLayout = new QVBoxLayout(connection);
    // The same port control as in the background scan dialog, but here its device name is not
    // hidden.
    ComConfigurationControl = new wWSCommPortSettings(connection);
    ComConfigurationControl->setObjectName(QStringLiteral("ComConfigurationControl"));
    connectionLayout->addWidget(ComConfigurationControl);
    layout->addWidget(connection);
    layout->addLayout(buttonRow(this, cmdOK, cmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, &frmWSTurnstileControlSettings::cmdOK_Click);
    modL10::localizeForm(this);
}

void frmWSTurnstileControlSettings::InitializeDialog(const TurnstileConfiguration& configuration)
{
    m_configuration.assignObject(configuration);
    // The spin box is set up before the stored delay goes in, so the delay is shown in a box that
    // already has its limits.
    wSpinDelay->initializeValues(0, 60, 1, true);
    txtOpenCommand->setText(m_configuration.getOpeningCommands());
    wSpinDelay->setCurrentValue(m_configuration.getDelay());
    txtCloseCommand->setText(m_configuration.getClosingCommands());
    ComConfigurationControl->setSettings(m_configuration.getSerialPortConfiguration());
}

// Checks both command sequences and then the port before writing anything, so a refused OK leaves
// m_configuration as it was. The first problem found ends the run with the dialog still open.
void frmWSTurnstileControlSettings::cmdOK_Click()
{
    // A number the gate cannot be sent (outside 0 to 255) would fail at every check-in: refused here.
    for (QLineEdit* box : {txtOpenCommand, txtCloseCommand}) {
        // Declared inside the loop so that each box starts with an empty text and the message
        // shows only its own error. A sequence such as "255, 1, 1" passes, while "255, 1, 256" is
        // refused for its last number.
        QString error;
        if (!modTurnstileCommands::validateTurnstileCommands(box->text(), &error)) {
            modCLShare::showMessage(
                modL10::translate(QStringLiteral("Each number of a command sequence must lie within 0 to 255.")) +
                    QStringLiteral("\r\n\r\n") + error,
                modCLShare::vbOKOnly | modCLShare::vbExclamation,
                modL10::translate(QStringLiteral("Turnstile Control Settings")), false);
            // The focus goes to the box that failed, since the message itself does not say whether
            // the opening or the closing sequence is meant.
            box->setFocus();
            return;
        }
    }
    if (!ComConfigurationControl->isInputValid())
        return;
    m_configuration.setOpeningCommands(txtOpenCommand->text());
    m_configuration.setDelay(wSpinDelay->getCurrentValue());
    m_configuration.setClosingCommands(txtCloseCommand->text());
    // The getter returns a reference into m_configuration, so this assignment changes the copy
    // itself; there is no separate setter call.
    m_configuration.getSerialPortConfiguration() = ComConfigurationControl->getSettings();
    m_exitStatus = true;
    accept();
}

frmBatchCheckInOutSettings::frmBatchCheckInOutSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBatchCheckInOutSettings"));
    setWindowTitle(tr("Data Import Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrapped(tr("Multiple record IDs can be loaded from a file or compatible barcode scanner. Configure the "
                                 "options below."),
                              this));
    chkLoadScansFromFile = new QCheckBox(tr("Allow data to be loaded from file"), this);
    chkLoadScansFromFile->setObjectName(QStringLiteral("chkLoadScansFromFile"));
    layout->addWidget(chkLoadScansFromFile);
    auto* device = new QWidget(this);
    device->setObjectName(QStringLiteral("fraLoadFromDevice"));
    auto* deviceLayout = new QFormLayout(device);
    deviceLayout->setContentsMargins(0, 0, 0, 0);
    chkLoadScansFromDevice = new QCheckBox(tr("Allow data to be loaded from barcode scanner"), device);
    chkLoadScansFromDevice->setObjectName(QStringLiteral("chkLoadScansFromDevice"));
    deviceLayout->addRow(chkLoadScansFromDevice);
    cboBarcodeScanner = new QComboBox(device);
    cboBarcodeScanner->setObjectName(QStringLiteral("cboBarcodeScanner"));
    cboComPort = new QComboBox(device);
    cboComPort->setObjectName(QStringLiteral("cboComPort"));
    // Both captions are members so that refreshEnabling can grey them out together with their
    // boxes.
    m_scannerLabel = new QLabel(tr("Barcode Scanner:"), device);
    m_portLabel = new QLabel(tr("COM Port:"), device);
    deviceLayout->addRow(m_scannerLabel, cboBarcodeScanner);
    deviceLayout->addRow(m_portLabel, cboComPort);
    layout->addWidget(device);
    layout->addLayout(buttonRow(this, cmdOK, cmdCancel));
    connect(chkLoadScansFromDevice, &QCheckBox::toggled, this, &frmBatchCheckInOutSettings::refreshEnabling);
    // There is nothing to validate here, since the values come from check boxes and fixed lists.
    // The scanner and port are stored even when loading from the device is switched off, so the
    // choice is still there when it is switched on again.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_options.setAllowLoadScansFromFile(chkLoadScansFromFile->isChecked());
        m_options.setAllowLoadScansFromDevice(chkLoadScansFromDevice->isChecked());
        // An empty list has the current index -1 and no data to read; 0 is stored then, a number
        // that no entry of either list uses.
        m_options.setScanDeviceType(cboBarcodeScanner->currentIndex() >= 0 ? cboBarcodeScanner->currentData().toInt() : 0);
        m_options.setCOMPort(cboComPort->currentIndex() >= 0 ? cboComPort->currentData().toInt() : 0);
        m_exitStatus = true;
        accept();
    });
    modL10::localizeForm(this);
}

void frmBatchCheckInOutSettings::InitializeDialog(const clsOptionsBatchCheckInOut& options)
{
    m_options.assignObject(&options);
    // Both lists are emptied first, so that a second call does not add their entries twice.
    cboBarcodeScanner->clear();
    cboBarcodeScanner->addItem(QStringLiteral("Opticon 2001"), kScannerOpticon);
    cboComPort->clear();
    // The port number is kept as item data because it differs from the row: COM1 sits in row 0 and
    // COM5 in row 4. Reading the row instead of the data would store a port one too low.
    for (int port = 1; port <= 32; ++port)
        cboComPort->addItem(QStringLiteral("COM%1").arg(port), port);
    chkLoadScansFromFile->setChecked(m_options.getAllowLoadScansFromFile());
    chkLoadScansFromDevice->setChecked(m_options.getAllowLoadScansFromDevice());
    // findData gives -1 for a value the list does not hold, and the first entry is taken instead.
    // A stored port of 0 or 40, for example, shows as COM1, and OK then stores 1.
    const int scanner = cboBarcodeScanner->findData(m_options.getScanDeviceType());
    cboBarcodeScanner->setCurrentIndex(scanner >= 0 ? scanner : 0);
    const int port = cboComPort->findData(m_options.getCOMPort());
    cboComPort->setCurrentIndex(port >= 0 ? port : 0);
    // Called directly because setChecked sends no signal when the box already has the stored
    // state, as on a new dialog with the option off.
    refreshEnabling();
}

void frmBatchCheckInOutSettings::refreshEnabling()
{
    const bool on = chkLoadScansFromDevice->isChecked();
    // The list type is spelled out because labels and combo boxes are different pointer types,
    // from which the compiler cannot deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*> {m_scannerLabel, cboBarcodeScanner, m_portLabel, cboComPort})
        w->setEnabled(on);
}
