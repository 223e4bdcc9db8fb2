/*
 * Opens serial ports from settings, sends raw bytes to printers and builds the encoder command for
 * an encrypted card track. sytronEmpiEncode is the full path: getSytronEmpiEncryptedData checks
 * and encrypts the track, getSytronEmpiCommand wraps the result and sendBinaryData delivers it.
 * Empty encrypted data ends that path early as a success, while a command that cannot be built is
 * reported and fails.
 */
#include "util/modMiscUtilitiesDevices.h"

#include "base/modCLShare.h"
#include "platform/RawPrinter.h"
#include "platform/SerialPortModule.h"
#include "platform/SytronEmpi.h"
#include "util/modBasicFileOperations.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSysInfo>
#include <QTimer>

namespace modMiscUtilities {
namespace {

const QByteArray kSytronHeader = QByteArray::fromHex("1B00026D324B0C");
// The command is built in a buffer of this size; its last byte is not sent.
constexpr int kSytronCommandSize = 19;
// An encryption result equal to this text counts as no data. The comparison is made in upper case,
// so the letters here must stay upper case.
const QString kNoData = QStringLiteral("00CCCCCCCCCCCCCCCCCCCCCC");

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

QString getParityLetter(int parityCode)
{
    // The parity code is the index, so the order of the letters is fixed.
    static const char* const letters[] = {"N", "E", "O", "S", "M"};
    return parityCode >= 0 && parityCode <= 4 ? QString::fromLatin1(letters[parityCode]) : QString();
}

double getStopBitsValue(int stopBitsCode)
{
    switch (stopBitsCode) {
    case 0: return 1.0;
    case 1: return 1.5;
    case 2: return 2.0;
    default: return 0.0;
    }
}

QString getCommPortSettingsText(const ComPortSettings& settings)
{
    return QStringLiteral("%1,%2, %3, %4")
        .arg(settings.baudRate)
        .arg(getParityLetter(settings.parity))
        .arg(settings.dataBits)
        .arg(QString::number(getStopBitsValue(settings.stopBits), 'g', 3));
}

// Only a refused setting is reported here; after another failure the caller gets false and no
// message from this function.
bool InitializeCommPort(QIODevice* port, const ComPortSettings* settings, bool keepOpen)
{
    if (!port || !settings)
        return false;
    int code = 0;
    QString reason;
    const SerialPortModule::OpenResult opened = SerialPortModule::openPort(port, *settings, &code, &reason);
    if (opened == SerialPortModule::orSettingRefused)
        modCLShare::reportError(QStringLiteral("modMiscUtilities.InitializeCommPort"), code, reason);
    if (opened != SerialPortModule::orOpened)
        return false;
    if (!keepOpen)
        port->close();
    return true;
}

QString getSytronEmpiEncryptedData(const QString& track, int printerType)
{
    // Exactly one bar means that split gives two parts, which makes parts.at(1) valid below.
    if (track.count(u'|') != 1)
        return {};
    const QStringList parts = track.split(u'|');
    if (parts.at(0).isEmpty() || parts.at(1).isEmpty() || !isNumber(parts.at(0)) || !isNumber(parts.at(1)))
        return {};
    unsigned char buffer[13] = {};
    if (SytronEmpi::encrypt(parts.at(0).toInt(), parts.at(1).toInt(), buffer) != 0)
        return {};
    // Of the 13 bytes only the first 12 are used; they become 24 hexadecimal or 96 binary digits.
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), 12);
    const QString hex = QString::fromLatin1(bytes.toHex()).toUpper();
    if (hex == kNoData)
        return {};
    if (printerType == sptUltraMagicard) {
        QString bits;
        for (char b : bytes)
            bits += QStringLiteral("%1").arg(uchar(b), 8, 2, QLatin1Char('0'));
        return bits;
    }
    // The HID card printer takes the digits as they are.
    return hex;
}

std::optional<QByteArray> getSytronEmpiCommand(const QString& encryptedData)
{
    const QByteArray data = QByteArray::fromHex(encryptedData.toLatin1());
    // fromHex would take an odd number of digits by assuming a leading zero, so that is refused
    // here. The 7 header bytes leave room for 12, so 24 digits just fit; shorter data is filled up
    // with zero bytes.
    if (encryptedData.size() % 2 != 0 || kSytronHeader.size() + data.size() > kSytronCommandSize)
        return std::nullopt;
    QByteArray command = kSytronHeader + data;
    command.append(kSytronCommandSize - command.size(), '\0');
    return command;
}

bool sytronEmpiEncode(const QString& track, const QString& printerName, int printerType)
{
    const QString data = getSytronEmpiEncryptedData(track, printerType);
    if (data.isEmpty())
        return true;
    const std::optional<QByteArray> command = getSytronEmpiCommand(data);
    if (!command) {
        modCLShare::reportError(QStringLiteral("sytronEmpiEncode"), modCLShare::kErrRuntime,
                                QStringLiteral("The encrypted track does not fit the encoder command."));
        return false;
    }
    return sendBinaryData(*command, printerName, QString());
}

// The printer must exist even when the bytes go to a file, so an unknown printer name stops the
// file output too.
bool sendBinaryData(const QByteArray& bytes, const QString& printerName, const QString& outputFile)
{
    if (!RawPrinter::printerExists(printerName))
        return false;
    if (!outputFile.isEmpty())
        return modBasicFileOperations::replaceFile(outputFile, bytes);
    if (!RawPrinter::sendRawJob(printerName, QStringLiteral("Quendel"), bytes)) {
        modCLShare::reportError(QStringLiteral("sendBinaryData"), modCLShare::kErrRuntime,
                                QStringLiteral("The printer %1 refused the job.").arg(printerName));
        return false;
    }
    return true;
}

// Other events run inside this call, so the caller's own slots can be entered again before it
// returns. Zero or a negative time returns without serving events.
void Wait(int milliseconds)
{
    // A monotonic deadline: the wait ends on time whatever the tick count does meanwhile.
    const QDeadlineTimer deadline(qMax(0, milliseconds));
    QEventLoop loop;
    QTimer::singleShot(qMax(0, milliseconds), &loop, &QEventLoop::quit);
    while (!deadline.hasExpired())
        loop.exec();
}

int getScaledCount(int padKind, int value)
{
    // The lower limit comes before the scaling, so a value of 0 gives 2 for kind 0 and 10 for kind
    // 1.
    const int atLeastOne = qMax(1, value);
    switch (padKind) {
    case 0: return atLeastOne * 2;
    case 1: return atLeastOne * 10;
    default: return atLeastOne;
    }
}

QString getComputerName() { return QSysInfo::machineHostName(); }

} // namespace modMiscUtilities
