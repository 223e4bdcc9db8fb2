/*
 * Encodes RFID tags, and supplies the object through which card printing reaches the chip, RFID
 * and magnetic stripe encoders. The printer type in the document's settings decides whether RFID
 * data goes to the card encoder or is written as ZPL II commands to the raw printer handle. The
 * steps object is installed while the program's globals are initialised and adds no state of its
 * own.
 */
#include "print/modRFID.h"

#include "base/modCLShare.h"
#include "devices/modIntegratedChip.h"
#include "devices/modQuendelEncoder.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "document/infCardEncodingSteps.h"
#include "print/modThermal.h"
#include "render/clsDrawContext.h"
#include "text/modPrinterKinds.h"

namespace modRFID {

// The data goes into the field unchanged, so it must be free of command prefixes; encodeRFID
// checks this before sending.
QString buildZPL2RFIDCommands(const QString& data)
{
    return QStringLiteral("^RS8\r\n^RFW,A\r\n^FD") + data + QStringLiteral("\r\n^FS\r\n");
}

bool sendZPL2RFIDCommands(clsDrawContext& context, const QString& data)
{
    const QByteArray bytes = modThermal::toAnsi(buildZPL2RFIDCommands(data));
    const qintptr handle = context.getDrawDevice().getHPrinter();
    // The count is compared with the full length, so a partial write is reported as a failure too.
    if (handle == 0 || modThermal::writeRaw(handle, bytes) != bytes.size()) {
        modCLShare::reportError(QStringLiteral("modRFID.sendZPL2RFIDCommands"), 5,
                                QStringLiteral("The RFID commands could not be written to the label printer."));
        return false;
    }
    return true;
}

bool encodeRFID(clsDrawContext& context, const QString& data)
{
    const clsDocument* document = context.getDocument();
    const auto settings = document ? document->getPrinterSettings() : nullptr;
    if (!settings)
        return false;
    const int type = settings->getPrinterType();
    switch (type) {
    case modPrinterKinds::ptZebraCard:
    case modPrinterKinds::ptUltraMagicard: {
        const auto rfid = settings->getRfidEncoderSettings();
        return modQuendelEncoder::encodeRfid(data, settings->getPrinterName(), type, rfid.get(),
                                             settings->GetEncoderMovementPause());
    }
    case modPrinterKinds::ptZPL2:
        // Data such as "12^FS" would end the field early and have its remainder read as commands.
        if (data.contains(QLatin1Char('^')) || data.contains(QLatin1Char('~'))) {
            modCLShare::reportError(QStringLiteral("modRFID.encodeRFID"), 5,
                                    QStringLiteral("The RFID data holds \"^\" or \"~\", which the label printer "
                                                   "takes as a command; the tag was not written."));
            return false;
        }
        return sendZPL2RFIDCommands(context, data);
    default:
        return false;
    }
}

namespace {
class EncodingSteps final : public infCardEncodingSteps
{
public:
    bool encodeChipData(clsDrawContext& context, const clsChipData& chipData, const QString& data,
                        bool lastStep) override
    {
        return modIntegratedChip::encodeChipData(context, chipData, data, lastStep);
    }
    // The modRFID:: qualifier is needed: the bare name would find this method again and recurse
    // without end.
    bool encodeRFID(clsDrawContext& context, const QString& data) override { return modRFID::encodeRFID(context, data); }
    bool encodeMagStripe(clsDrawContext& context, const QString& track1, const QString& track2,
                         const QString& track3) override
    {
        const clsDocument* document = context.getDocument();
        const auto settings = document ? document->getPrinterSettings() : nullptr;
        if (!settings)
            return false;
        return modQuendelEncoder::encodeMagStripe(track1, track2, track3, settings->getPrinterName(),
                                                  settings->getPrinterType(), 0,
                                                  settings->GetEncoderMovementPause());
    }
};

// The flag exists so that its initialiser runs the installation before main, or when the library
// is loaded.
const bool installed = [] {
    installEncodingSteps();
    return true;
}();
} // namespace

void installEncodingSteps()
{
    // Steps that are already in place are kept, whoever installed them.
    if (!modCardEncodingSteps::get())
        modCardEncodingSteps::install(std::make_shared<EncodingSteps>());
}

} // namespace modRFID
