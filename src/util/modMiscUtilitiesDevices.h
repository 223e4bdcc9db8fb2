#pragma once

#include "platform/ComPortSettings.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// The device share of modMiscUtilities: serial ports, the encrypted magnetic-stripe track of one
// card printer, raw bytes to a printer, a wait that keeps the windows alive, signature-pad
// settings and the computer's name.
namespace modMiscUtilities {

// Printer types of a document's printer settings that the encrypted track knows.
enum SytronPrinterType : int { sptHIDCardPrinter = 1, sptUltraMagicard = 2 };

// Sets the serial port (one made by platform/SerialPortModule, or a QSerialPort) up from the
// settings and opens it: true when it opened. Without keepOpen the port is closed again (the call
// only proves the settings work).
bool InitializeCommPort(QIODevice* port, const ComPortSettings* settings, bool keepOpen);
QString getParityLetter(int parityCode);
double getStopBitsValue(int stopBitsCode);
// "9600,N, 8, 1": baud rate, parity letter, data bits, stop bits.
QString getCommPortSettingsText(const ComPortSettings& settings);

// The track "first|second" (both numbers) encrypted for the printer type: upper-case hexadecimal,
// 96 binary digits for the Ultra Magicard; empty text when the track is not of that form or the
// encryption gives nothing.
QString getSytronEmpiEncryptedData(const QString& track, int printerType);
// The encoder command around the encrypted data: 7 header bytes and the data's bytes; none when
// the data does not fit the command's 19 bytes.
std::optional<QByteArray> getSytronEmpiCommand(const QString& encryptedData);
// Sends the encrypted track to the printer; true when there was nothing to send.
bool sytronEmpiEncode(const QString& track, const QString& printerName, int printerType);
// Sends the bytes as one raw job ("Quendel") to the printer, or into the output file when one is
// named; false when the printer cannot be opened.
bool sendBinaryData(const QByteArray& bytes, const QString& printerName, const QString& outputFile);

// Returns after the time has passed, the windows served meanwhile.
void Wait(int milliseconds);
// A signature-pad setting for the pad kind (0 doubles, 1 multiplies by 10), at least 1 first.
int getScaledCount(int padKind, int value);
QString getComputerName();

} // namespace modMiscUtilities
