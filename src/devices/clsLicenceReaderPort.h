#pragma once

#include "platform/ComPortSettings.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QIODevice;

// A licence reader on a serial port: the bytes of one swipe or barcode arrive in bursts and the
// text itself holds line ends, so a message is complete when the port has been quiet a moment.
class clsLicenceReaderPort : public QObject
{
    Q_OBJECT
public:
    explicit clsLicenceReaderPort(QObject* parent = nullptr);
    ~clsLicenceReaderPort() override;
    // False with the port's reason when it cannot be opened.
    bool open(const ComPortSettings& settings, QString* error = nullptr);
    void close();
    bool isOpen() const;
    // How long the port must be quiet to end a message (milliseconds).
    void setQuietTime(int ms) { m_quiet.setInterval(ms); }
    // Longer messages are dropped: no licence holds this much.
    static constexpr int kMaxMessage = 64 * 1024;

signals:
    void licenceDataReceived(const QString& data);

private:
    void readBytes();
    void finishMessage();

    // Made on the first open, so the serial library loads only when a reader is used.
    std::unique_ptr<QIODevice> m_port;
    QTimer m_quiet;
    QByteArray m_buffer;
    bool m_overflow = false;
};
