#pragma once

#include <QString>

#include <memory>

class RfidEncoderConfig;

// The card printer maker's encoder component: it encodes the chip, a stripe (printer type 15) and
// an RFID tag (printer types 0 and 2) of the card in the printer, ends a card's encoding, shows its
// own configuration for a settings text and validates one. It takes the card's record as record
// XML and answers in command-result XML. An operation answers false when the component itself
// failed (not installed, not reachable); what it did with the card is in its reply.
class infCardEncoder
{
public:
    virtual ~infCardEncoder() = default;
    virtual bool encodeCard(const QString& settings, const QString& printerName, qintptr deviceHandle,
                            int printerType, bool standAlone, const QString& recordXml, QString& reply,
                            int encoderPause) = 0;
    virtual bool endEncoding(const QString& settings, const QString& printerName, qintptr deviceHandle,
                             int printerType, QString& reply) = 0;
    virtual bool encodeMagneticStripe(const QString& track1, const QString& track2, const QString& track3,
                                      const QString& printerName, int printerType, qintptr deviceHandle,
                                      QString& reply, int encoderPause) = 0;
    virtual bool encodeRfidTag(const QString& data, const QString& printerName, int printerType, int tagKind,
                               const RfidEncoderConfig* rfidSettings, int reserved, QString& reply,
                               int encoderPause) = 0;
    // The component's own settings screen; settings holds the new text when accepted.
    virtual bool showConfiguration(QString& settings, const QString& recordXml, bool secondEncoder,
                                   bool firstEncoderReady, bool& accepted) = 0;
    virtual bool validateSettings(const QString& settings) = 0;
};

// The component in use: none until the program or a test installs one (then every operation fails
// as "not installed").
namespace modCardEncoder {
void setEncoder(std::shared_ptr<infCardEncoder> encoder);
std::shared_ptr<infCardEncoder> getEncoder();
} // namespace modCardEncoder
