/*
 * Encodes the chip of one card by the method its chip data names, and tells the caller whether the
 * card may go on. encodeChipData hands the work to the encoder component, to a command drawn on
 * the print device, or to an outside program. The component gets the record set and the printer
 * settings but not the data text, while the other two ways get the data text.
 */
#include "devices/modIntegratedChip.h"

#include "base/modDialogs.h"
#include "document/clsChipData.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "document/modMagStripe.h"
#include "devices/modQuendelEncoder.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"
#include "text/modProductCaption.h"
#include "text/modPrinterKinds.h"

namespace modIntegratedChip {

QString buildPassthroughCommand(int chipType, const QString& data)
{
    const QString marker = chipType == clsChipData::ctContact ? QStringLiteral("~?4") : QStringLiteral("~?5");
    return marker + data + QStringLiteral("\r\n");
}

bool encodeChipData(clsDrawContext& context, const clsChipData& chipData, const QString& data, bool lastStep)
{
    const auto dataSet = context.getDataSet();
    const auto records = dataSet ? dataSet->getRecords() : nullptr;
    // A default settings object stands in when there is no document or it has no printer settings,
    // so the branches below need no null check.
    clsPrinterSettings settings;
    if (const clsDocument* document = context.getDocument())
        if (const auto own = document->getPrinterSettings())
            settings.assignObject(*own);
    const int type = settings.getPrinterType();
    switch (chipData.getEncodingMethod()) {
    case clsChipData::emEncoder:
        return modQuendelEncoder::encodeChip(chipData.getQuendelEncoderSettings(), &settings, false, lastStep,
                                             records.get());
    // With any other printer type nothing is sent and the card still goes on.
    case clsChipData::emPassthrough:
        if (type == modPrinterKinds::ptDNPCard)
            modMagStripe::sendRTBCmd(context.getDrawDevice().getDeviceObject().get(),
                                     buildPassthroughCommand(chipData.getChipType(), data));
        return true;
    case clsChipData::emExternal: {
        // The data is one argument of its own: no shell sees it, so it cannot add arguments or commands.
        const QString title = modProductCaption::captionEncodingChip();
        // Starting at -1 makes a launch that returns true without setting the code count as a
        // failure.
        int exitCode = -1;
        if (!modDialogs::showLaunchProgram(chipData.getEncoder(), {data}, title, title,
                                           modProductCaption::captionEncodingChipWait(),
                                           exitCode))
            return false;
        // An encoder that reports an error has not encoded the chip.
        return exitCode == 0;
    }
    default:
        return false;
    }
}

bool isQuendelEncoderConfigured(const clsChipData& chipData)
{
    return modQuendelEncoder::validateSettings(chipData.getQuendelEncoderSettings());
}

} // namespace modIntegratedChip
