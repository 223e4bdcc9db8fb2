#pragma once

#include "platform/ComPortSettings.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

class clsWSTaskCheckInOut;
class TurnstileConfiguration;

// The data center's serial devices and background check-in: the scanner port whose identifiers
// come framed by STX and ETX, the identifiers a keyboard-wedge scanner delivers the same way, the
// check-in or check-out of each identifier without a task screen, and the turnstile that opens
// after a successful one and closes its delay later.
class clsDataCenterDevices : public QObject
{
    Q_OBJECT
public:
    static constexpr char kSTX = 2;
    static constexpr char kETX = 3;
    // Longer framed text is no identifier: the frame is dropped.
    static constexpr int kMaxIdentifierLength = 1000;

    // What the background check-in needs of its host and of the check-in engine. Each answer has
    // a default that reads the running program.
    struct Hooks {
        // The workstation profile's check-in/out settings; none stops everything here.
        std::function<clsWSTaskCheckInOut*()> checkInOutSettings;
        // Whether the logged-in user and the profile may check people in or out at all.
        std::function<bool()> mayCheckInOut;
        // The selected group has a data session (its record database can be reached).
        std::function<bool()> hasDataSession;
        // After an automatic group selection: the group now selected reports a watch-list error.
        std::function<bool()> watchListErrorsPresent;
        // The check-in or check-out itself; isCheckIn tells which was attempted.
        std::function<bool(const QString& id, bool& isCheckIn)> processScannedID;
        // The host window is busy (a task switching, a message of its own): queued identifiers
        // wait until it is not, rather than running inside its work. None: never busy.
        std::function<bool()> hostBusy;
    };
    // How long queued identifiers wait before the host is asked again whether it is busy.
    static constexpr int kBusyRetryMs = 100;

    explicit clsDataCenterDevices(QObject* parent = nullptr);
    ~clsDataCenterDevices() override;

    void setHooks(const Hooks& hooks);
    // The device behind a port number; tests and unusual machines name their own.
    using PortNameResolver = std::function<QString(int portNumber)>;
    static void setPortNameResolver(PortNameResolver resolver);
    static ComPortSettings portSettingsOf(int portNumber, int baudRate, int parity, int dataBits, int stopBits);

    // Closes both ports; with enable opens the background-scan port the settings ask for and tests
    // the turnstile ports (they stay closed between sequences). registrationCapture: the
    // registration screen takes the scanner's data, so the background-scan port stays closed.
    void configureCommPorts(bool enable, bool registrationCapture);
    bool isScannerPortOpen() const;

    // Serial bytes of the scanner, framed: STX starts an identifier, ETX ends it, and bytes
    // outside a frame are dropped.
    void receiveScannerBytes(const QByteArray& bytes);
    // Text a keyboard-wedge scanner delivered between STX and ETX.
    void receiveFramedData(const QString& data);
    // Hexadecimal scanner data decoded when the profile asks for it; NULs dropped.
    QString decodeScannerData(const QString& text) const;

    // Queues the identifier for a background check-in: identifiers that arrive while one is
    // being processed wait their turn, none is dropped and none runs inside another.
    void enqueueIdentifier(const QString& id);
    int pendingIdentifiers() const { return int(m_queue.size()); }
    // The background check-in or check-out of one identifier; true when it succeeded.
    bool processScannedCardholderID(const QString& id);

    // Sends the gate's open sequence and schedules its close sequence.
    void openTurnstile(bool isCheckIn);
    // Sends the close sequence when its delay has passed (by the program's clock). Called every
    // second by the window's timer.
    void tmrTurnstileDelay_Timer();
    bool isTurnstileClosePending() const { return m_closePending; }
    bool sendTurnstileCommands(const QStringList& items, const ComPortSettings& connection);

signals:
    // The registration screen asked for the scanner's data: framed text goes there instead.
    void eveRegistrationData(const QString& data);
    // One background check-in or check-out finished.
    void eveBackgroundCheckInDone(const QString& id, bool succeeded, bool isCheckIn);

private:
    void onScannerReadyRead();
    void deliverFramedText(const QString& text);
    void processQueue();
    clsWSTaskCheckInOut* settings() const;
    void sendDelayedCommands();
    // The ports are made on first use: a data center that drives no serial device loads no serial library.
    QIODevice* scannerPort();
    QIODevice* turnstilePort();
    void closePorts();

    Hooks m_hooks;
    std::unique_ptr<QIODevice> m_scanner;
    std::unique_ptr<QIODevice> m_turnstile;
    QByteArray m_buffer;
    bool m_inFrame = false;
    bool m_registrationCapture = false;
    QStringList m_queue;
    bool m_processing = false;
    bool m_turnstileForCheckIn = false;
    bool m_closePending = false;
    int m_delaySeconds = 0;
    QDateTime m_openedAt;
};
