#pragma once

#include <QString>

class RfidEncoderConfig;
class clsPrinterSettings;
class clsWDORecordset;

// The bridge to the card printer maker's encoder component (infCardEncoder): the chip of a card,
// the stripe on printer type 15, an RFID tag on printer types 0 and 2, and the component's own
// configuration. The card's record goes out as record XML; the column updates of the reply are
// written back into it. A failing component shows "Encoder Error / Not Installed".
namespace modQuendelEncoder {

// True when encoded, or when the user chose to go on after the component's error.
bool encodeChip(const QString& settings, const clsPrinterSettings* printerSettings, bool standAlone, bool lastStep,
                clsWDORecordset* records);
bool encodeMagStripe(const QString& track1, const QString& track2, const QString& track3, const QString& printerName,
                     int printerType, qintptr deviceHandle, int encoderPause);
bool encodeRfid(const QString& data, const QString& printerName, int printerType,
                const RfidEncoderConfig* rfidSettings, int encoderPause);
// True when the user accepted; settings then holds the new text.
bool configureEncoder(QString& settings, clsWDORecordset* records, bool secondEncoder, bool firstEncoderReady);
// The reply's result code (-1 for an empty reply, one that is not XML, or one without
// "commandresult" or "resultcode"), its error message, and its column updates written back.
int parseCommandResult(const QString& reply, clsWDORecordset* records, QString& errorMessage);
bool askContinueAfterError(const QString& errorMessage, bool standAlone, bool lastStep);
// Whether the component accepts the settings; false without a component.
bool validateSettings(const QString& settings);

} // namespace modQuendelEncoder
