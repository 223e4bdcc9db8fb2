#include "text/modPrinterKinds.h"

#include "text/modProductCaption.h"

#include <algorithm>

namespace modPrinterKinds {

namespace {
constexpr unsigned kEncodes = pcChipEncoding | pcMagStripeEncoding;
constexpr unsigned kRFIDPerCard = pcRFIDEncoding | pcJobPerCardForRFID;
}

const QList<PrinterKind>& getPrinterKinds()
{
    static const QList<PrinterKind> kinds{
        {ptZebraCard, kEncodes | kRFIDPerCard | pcUVPanel},
        {ptHIDCard, kEncodes | pcUVPanel},
        {ptUltraMagicard, kEncodes | kRFIDPerCard},
        {ptDatacard, kEncodes | pcUVPanel},
        {ptMaticaCard, kEncodes},
        {ptGenericCard, kEncodes},
        {ptEPL2, pcThermal},
        {ptZPL2, pcThermal | pcRFIDEncoding},
        {ptJavelinCard, kEncodes},
        {ptNiscaCard, kEncodes},
        {ptEDISecureCard, kEncodes | pcUVPanel},
        {ptDNPCard, kEncodes | pcUVPanel},
        {ptIDPCard, kEncodes},
        {ptToppan, kEncodes | pcUVPanel},
        {ptEDISecureOldCard, kEncodes | pcUVPanel},
    };
    return kinds;
}

unsigned getCapabilities(int printerType)
{
    const auto& kinds = getPrinterKinds();
    const auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const PrinterKind& k) { return k.code == printerType; });
    return kind == kinds.end() ? pcNone : kind->capabilities;
}

bool hasCapability(int printerType, Capability capability) { return (getCapabilities(printerType) & capability) != 0; }

QString getCaption(int printerType) { return modProductCaption::captionPrinterTypeName(printerType); }

} // namespace modPrinterKinds
