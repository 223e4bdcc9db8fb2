/*
 * Turns scanned identifiers into check-ins or check-outs and drives the gates over a serial port.
 * Serial bytes and keyboard-wedge text meet in deliverFramedText, which emits them for
 * registration or queues them; processQueue then handles the queue one identifier at a time from
 * the event loop. A successful one sends the gate's opening commands and notes the time, and a
 * periodic call of tmrTurnstileDelay_Timer sends the closing ones. The settings are fetched
 * through a hook at each use, so profile changes take effect without rebuilding this object.
 */
#include "tracking/clsDataCenterDevices.h"

#include "admin/clsAdminAccRoles.h"
#include "admin/clsAdminAccUser.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "platform/Clock.h"
#include "platform/SerialPortModule.h"
#include "platform/TurnstileConfiguration.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsCardSourceList.h"
#include "tracking/modScannedIdPath.h"
#include "tracking/modTurnstileCommands.h"
#include "util/modMiscUtilitiesDevices.h"
#include "workstation/clsWSTaskCheckInOut.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"

#include <QIODevice>
#include <QTimer>

namespace {

// One resolver serves all instances. It stays empty until setPortNameResolver is called, so
// callers test it before use.
clsDataCenterDevices::PortNameResolver& portNameResolver()
{
    static clsDataCenterDevices::PortNameResolver resolver;
    return resolver;
}

clsDataCenterDevices::Hooks defaultHooks()
{
    clsDataCenterDevices::Hooks h;
    h.checkInOutSettings = []() -> clsWSTaskCheckInOut* {
        auto ws = modApp::getWorkstationOptions();
        return ws ? &ws->getWorkstationProfile().getTaskCheckInOut() : nullptr;
    };
    h.mayCheckInOut = []() {
        auto user = modApp::getCurrentUser();
        auto ws = modApp::getWorkstationOptions();
        return user && ws && user->getRoles().getAllowTrackPeople()
               && ws->getWorkstationProfile().getTaskCheckInOut().isAnyCheckInOutTaskEnabled();
    };
    h.hasDataSession = []() {
        auto list = modApp::getCardSources();
        auto group = list ? list->getSelectedCardSource() : nullptr;
        return group && group->getWDOSession();
    };
    // This default never reports an error, so an automatic group selection stands until the
    // identifier has been processed.
    h.watchListErrorsPresent = []() { return false; };
    h.processScannedID = [](const QString& id, bool& isCheckIn) {
        return modScannedIdPath::processScannedID(id, isCheckIn);
    };
    return h;
}

} // namespace

clsDataCenterDevices::clsDataCenterDevices(QObject* parent)
    : QObject(parent), m_hooks(defaultHooks())
{
    // The window starts with the check-out gate's close sequence due, so a gate left open by an
    // earlier run closes.
    m_closePending = true;
    // With a delay of 0 and the current time as start, the first timer call already finds the
    // delay passed and sends the check-out gate's closing commands, if that gate is enabled.
    m_turnstileForCheckIn = false;
    m_delaySeconds = 0;
    m_openedAt = Clock::currentDateTime();
}

clsDataCenterDevices::~clsDataCenterDevices() { closePorts(); }

void clsDataCenterDevices::closePorts()
{
    if (m_scanner)
        m_scanner->close();
    if (m_turnstile)
        m_turnstile->close();
}

QIODevice* clsDataCenterDevices::scannerPort()
{
    if (!m_scanner) {
        // The signal is connected only when the port is created, so closing and reopening it does
        // not deliver the same bytes twice. A failed creation leaves null, and the next call tries
        // again.
        m_scanner = SerialPortModule::newPort();
        if (m_scanner)
            connect(m_scanner.get(), &QIODevice::readyRead, this, &clsDataCenterDevices::onScannerReadyRead);
    }
    return m_scanner.get();
}

QIODevice* clsDataCenterDevices::turnstilePort()
{
    // Both gates share this one port object, so each sequence has to set it up with its own gate's
    // connection. Nothing listens for incoming data here.
    if (!m_turnstile)
        m_turnstile = SerialPortModule::newPort();
    return m_turnstile.get();
}

bool clsDataCenterDevices::isScannerPortOpen() const { return m_scanner && m_scanner->isOpen(); }

void clsDataCenterDevices::setHooks(const Hooks& hooks)
{
    const Hooks d = defaultHooks();
    // The new hooks replace the old set as a whole; a hook left empty goes back to its default,
    // not to its earlier value. The fill-in matters because processScannedCardholderID calls its
    // hooks without testing them. An empty hostBusy may stay empty.
    m_hooks = hooks;
    if (!m_hooks.checkInOutSettings)
        m_hooks.checkInOutSettings = d.checkInOutSettings;
    if (!m_hooks.mayCheckInOut)
        m_hooks.mayCheckInOut = d.mayCheckInOut;
    if (!m_hooks.hasDataSession)
        m_hooks.hasDataSession = d.hasDataSession;
    if (!m_hooks.watchListErrorsPresent)
        m_hooks.watchListErrorsPresent = d.watchListErrorsPresent;
    if (!m_hooks.processScannedID)
        m_hooks.processScannedID = d.processScannedID;
}

void clsDataCenterDevices::setPortNameResolver(PortNameResolver resolver)
{
    portNameResolver() = std::move(resolver);
}

ComPortSettings clsDataCenterDevices::portSettingsOf(int portNumber, int baudRate, int parity, int dataBits, int stopBits)
{
    ComPortSettings s;
    s.portNumber = portNumber;
    s.baudRate = baudRate;
    s.parity = parity;
    s.dataBits = dataBits;
    s.stopBits = stopBits;
    if (portNameResolver())
        s.portName = portNameResolver()(portNumber);
    return s;
}

clsWSTaskCheckInOut* clsDataCenterDevices::settings() const
{
    return m_hooks.checkInOutSettings ? m_hooks.checkInOutSettings() : nullptr;
}

void clsDataCenterDevices::configureCommPorts(bool enable, bool registrationCapture)
{
    // Ports, partial frame and capture mode are reset before the early return, so a call with
    // enable false also stops scanning. Identifiers already queued stay queued.
    closePorts();
    m_buffer.clear();
    m_inFrame = false;
    m_registrationCapture = registrationCapture;
    clsWSTaskCheckInOut* s = settings();
    if (!enable || !s)
        return;
    if (s->getEnableOptionCommPortAutoRead() && s->getEnableOptionAutoReadBarcode() && !registrationCapture) {
        const clsWSCommPortSettings& p = s->getCommPortSettings();
        const ComPortSettings port = portSettingsOf(p.getPortNumber(), p.getBaudRate(), p.getParity(),
                                                    p.getDataBits(), p.getStopBits());
        if (!modMiscUtilities::InitializeCommPort(scannerPort(), &port, true))
            modMessages::showMsgBackgroundScanConnectionError(p.getPortNumber());
    }
    for (const bool checkIn : {true, false}) {
        const bool driven = checkIn ? s->getEnableCheckInTurnstile() : s->getEnableCheckOutTurnstile();
        if (!driven)
            continue;
        TurnstileConfiguration& gate = checkIn ? s->getCheckInTurnstileSettings() : s->getCheckOutTurnstileSettings();
        ComPortSettings port = gate.getSerialPortConfiguration();
        // A name stored in the settings wins; the number is resolved only without one. The change
        // is made to a copy, so the profile keeps its own values.
        if (port.portName.isEmpty() && portNameResolver())
            port.portName = portNameResolver()(port.portNumber);
        if (!modMiscUtilities::InitializeCommPort(turnstilePort(), &port, false))
            modMessages::showMsgBackgroundScanConnectionError(port.portNumber);
        if (m_turnstile)
            m_turnstile->close();
    }
}

void clsDataCenterDevices::onScannerReadyRead()
{
    if (m_scanner)
        receiveScannerBytes(m_scanner->readAll());
}

void clsDataCenterDevices::receiveScannerBytes(const QByteArray& bytes)
{
    // The frame state outlives the call because a serial read may end anywhere: STX and "12" in
    // one read, then "34" and ETX in the next, give "1234".
    for (const char c : bytes) {
        if (c == kSTX) {
            // An STX inside an open frame discards what was collected and starts over.
            m_buffer.clear();
            m_inFrame = true;
        } else if (c == kETX) {
            // The frame ends here; what follows up to the next STX is noise.
            if (m_inFrame)
                deliverFramedText(QString::fromLatin1(m_buffer));
            m_buffer.clear();
            m_inFrame = false;
        } else if (m_inFrame) {
            m_buffer.append(c);
            // The 1001st byte drops the whole frame, and the rest is ignored until the next STX,
            // so no shortened identifier is delivered.
            if (m_buffer.size() > kMaxIdentifierLength) {
                m_buffer.clear();
                m_inFrame = false;
            }
        }
    }
}

void clsDataCenterDevices::receiveFramedData(const QString& data)
{
    // The length is checked before decoding: 1000 characters pass, 1001 are dropped.
    if (data.size() > kMaxIdentifierLength)
        return;
    deliverFramedText(data);
}

void clsDataCenterDevices::deliverFramedText(const QString& text)
{
    const QString decoded = decodeScannerData(text);
    if (m_registrationCapture)
        emit eveRegistrationData(decoded);
    else
        enqueueIdentifier(decoded);
}

QString clsDataCenterDevices::decodeScannerData(const QString& text) const
{
    if (text.isEmpty())
        return {};
    const clsWSTaskCheckInOut* s = settings();
    // Registration receives the text exactly as scanned, even when the profile asks for
    // hexadecimal decoding.
    if (m_registrationCapture || !s || !s->getDoesScannerSendHexData())
        return text;
    // With hexadecimal data "31320033" becomes "12", a NUL and "3", and removing the NUL leaves
    // "123".
    QString decoded = QString::fromLatin1(QByteArray::fromHex(text.toLatin1()));
    decoded.remove(QChar(0));
    return decoded;
}

void clsDataCenterDevices::enqueueIdentifier(const QString& id)
{
    m_queue.append(id);
    // Processing starts from the event loop, not inside the caller. While a run is active no timer
    // is needed, since its loop also takes identifiers appended meanwhile. Surplus timers find an
    // empty queue and do nothing.
    if (!m_processing)
        QTimer::singleShot(0, this, &clsDataCenterDevices::processQueue);
}

void clsDataCenterDevices::processQueue()
{
    // An event loop run during processing, for example by a message box, can fire another timer;
    // this keeps it from starting a second identifier inside the first.
    if (m_processing)
        return;
    if (m_hooks.hostBusy && m_hooks.hostBusy()) {
        // The retry repeats only while something waits, so an empty queue ends the polling.
        if (!m_queue.isEmpty())
            QTimer::singleShot(kBusyRetryMs, this, &clsDataCenterDevices::processQueue);
        return;
    }
    m_processing = true;
    while (!m_queue.isEmpty()) {
        const QString id = m_queue.takeFirst();
        processScannedCardholderID(id);
    }
    m_processing = false;
}

bool clsDataCenterDevices::processScannedCardholderID(const QString& cardholderId)
{
    // Rights and connection are checked before the group selection is touched, so a refusal has
    // nothing to undo. Refused and blank identifiers leave the queue without
    // eveBackgroundCheckInDone being emitted.
    if (!m_hooks.mayCheckInOut()) {
        modCLShare::writeLogLine(QStringLiteral("Background check-in refused: the user or workstation may not check people in or out."), 1);
        return false;
    }
    if (!m_hooks.hasDataSession()) {
        modCLShare::showMessage(modProductCaption::captionUnableConnectDatabase(), modCLShare::vbOKOnly, QString(), false);
        return false;
    }
    const QString id = cardholderId.trimmed();
    if (id.isEmpty())
        return false;
    auto list = modApp::getCardSources();
    // When the automatically chosen group reports a watch-list error, the earlier group is
    // restored first, and the identifier is processed with that one.
    if (list && list->autoSelectCardSource(id) && m_hooks.watchListErrorsPresent())
        list->revertToPreAutoSelectCardSource();
    bool isCheckIn = true;
    const bool done = m_hooks.processScannedID(id, isCheckIn);
    if (done)
        openTurnstile(isCheckIn);
    // Runs after success and failure alike, so the user's own group is current again before
    // listeners hear of the result. If the selection was already undone above, nothing is pending.
    if (list)
        list->revertToPreAutoSelectCardSource();
    emit eveBackgroundCheckInDone(id, done, isCheckIn);
    return done;
}

void clsDataCenterDevices::openTurnstile(bool isCheckIn)
{
    clsWSTaskCheckInOut* s = settings();
    if (!s)
        return;
    if (isCheckIn) {
        m_turnstileForCheckIn = true;
        if (!s->getEnableCheckInTurnstile())
            return;
    } else {
        if (!s->getEnableCheckOutTurnstile())
            return;
        m_turnstileForCheckIn = false;
    }
    const TurnstileConfiguration& gate = isCheckIn ? s->getCheckInTurnstileSettings() : s->getCheckOutTurnstileSettings();
    // The close is scheduled only after the opening commands went out; a failure here leaves the
    // closing state untouched.
    if (!sendTurnstileCommands(modTurnstileCommands::parseTurnstileCommands(gate.getOpeningCommands()),
                               gate.getSerialPortConfiguration()))
        return;
    if (gate.getDelay() < 1)
        return;
    // Opening the same gate again restarts the wait: with a delay of 5, openings at 10:00:00 and
    // 10:00:03 lead to one close at 10:00:08.
    m_delaySeconds = gate.getDelay();
    m_openedAt = Clock::currentDateTime();
    m_closePending = true;
}

void clsDataCenterDevices::tmrTurnstileDelay_Timer()
{
    if (!m_closePending)
        return;
    if (m_openedAt.secsTo(Clock::currentDateTime()) < m_delaySeconds)
        return;
    // Cleared before sending, so each scheduled close is attempted once and a failed one is not
    // repeated at every tick.
    m_closePending = false;
    sendDelayedCommands();
}

void clsDataCenterDevices::sendDelayedCommands()
{
    clsWSTaskCheckInOut* s = settings();
    if (!s)
        return;
    // The settings are read again: a gate switched off meanwhile gets nothing.
    if (m_turnstileForCheckIn ? !s->getEnableCheckInTurnstile() : !s->getEnableCheckOutTurnstile())
        return;
    const TurnstileConfiguration& gate = m_turnstileForCheckIn ? s->getCheckInTurnstileSettings()
                                                               : s->getCheckOutTurnstileSettings();
    sendTurnstileCommands(modTurnstileCommands::parseTurnstileCommands(gate.getClosingCommands()),
                          gate.getSerialPortConfiguration());
}

bool clsDataCenterDevices::sendTurnstileCommands(const QStringList& items, const ComPortSettings& connection)
{
    bool ok = false;
    // All items are encoded before the port is opened, so one invalid item stops the whole
    // sequence, not just its remainder.
    const QByteArray bytes = modTurnstileCommands::encodeTurnstileCommands(items, &ok);
    if (!ok) {
        modCLShare::reportError(QStringLiteral("frmDataCenter.sendTurnstileCommdands"), modCLShare::kErrRuntime,
                                QStringLiteral("A command is not a character code from 0 to 255; nothing was sent."));
        return false;
    }
    ComPortSettings port = connection;
    if (port.portName.isEmpty() && portNameResolver())
        port.portName = portNameResolver()(port.portNumber);
    QIODevice* gatePort = turnstilePort();
    if (!modMiscUtilities::InitializeCommPort(gatePort, &port, true)) {
        // The port may be null when none could be created, hence the test before closing.
        if (gatePort)
            gatePort->close();
        return false;
    }
    // An empty command list still opens the port and counts as success, so openTurnstile goes on
    // to schedule the close.
    if (!bytes.isEmpty()) {
        gatePort->write(bytes);
        // Blocks for up to 1000 ms so that buffered bytes can leave before the port is closed.
        gatePort->waitForBytesWritten(1000);
    }
    gatePort->close();
    return true;
}
