#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The card encoder of a card printer: contact chip, RFID tag and magnetic stripe of the card in
// the printer. Each call encodes the card now in the encoder and answers false with a reason when
// it could not.
class infCardEncoder
{
public:
    virtual ~infCardEncoder() = default;
    // Whether the encoder accepts the chip's encoder settings (checked before a job).
    virtual bool isChipEncoderConfigured(const QString& chipSettings) = 0;
    virtual bool encodeChip(const QString& data, QString& error) = 0;
    virtual bool encodeRFID(const QString& data, QString& error) = 0;
    // Three tracks; an empty track is not written.
    virtual bool encodeMagStripe(const QStringList& tracks, QString& error) = 0;
};

// The encoder in use: none until the program or a test installs one.
namespace modCardEncoder {
void setEncoder(std::shared_ptr<infCardEncoder> encoder);
std::shared_ptr<infCardEncoder> getEncoder();
} // namespace modCardEncoder
