#pragma once

#include <QString>

#include <memory>

class clsChipData;
class clsDrawContext;

// The encoding steps a card's ID modules hand on while the card prints: the chip through the card
// encoder, a pass-through command or an outside program; the RFID tag by printer type; the stripe
// of printer type 15 through the card encoder. The print area installs them; each answers whether
// the card may go on.
class infCardEncodingSteps
{
public:
    virtual ~infCardEncodingSteps() = default;
    virtual bool encodeChipData(clsDrawContext& context, const clsChipData& chipData, const QString& data,
                                bool lastStep) = 0;
    virtual bool encodeRFID(clsDrawContext& context, const QString& data) = 0;
    virtual bool encodeMagStripe(clsDrawContext& context, const QString& track1, const QString& track2,
                                 const QString& track3) = 0;
};

namespace modCardEncodingSteps {
void install(std::shared_ptr<infCardEncodingSteps> steps);
// None until installed.
infCardEncodingSteps* get();
} // namespace modCardEncodingSteps
