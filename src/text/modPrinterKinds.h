#pragma once

#include <QList>
#include <QString>

// The kinds of printer that a document's printer settings name by their stored type code, with
// what each can do. A code the table does not hold is a Windows compatible printer that can do
// none of it.
namespace modPrinterKinds {

// The stored printer-type codes.
enum PrinterType : int {
    ptZebraCard = 0,
    ptHIDCard = 1,
    ptUltraMagicard = 2,
    ptDatacard = 3,
    ptMaticaCard = 4,
    ptGenericCard = 5,
    ptEPL2 = 6,
    ptZPL2 = 7,
    ptJavelinCard = 10,
    ptNiscaCard = 11,
    ptEDISecureCard = 12,
    ptDNPCard = 13,
    ptIDPCard = 14,
    ptToppan = 15,
    ptEDISecureOldCard = 16,
};

// What a kind of printer can do, as bits.
enum Capability : unsigned {
    pcNone = 0,
    // A thermal label printer: its output goes out as commands of its printer language.
    pcThermal = 1u << 0,
    pcChipEncoding = 1u << 1,
    pcMagStripeEncoding = 1u << 2,
    pcRFIDEncoding = 1u << 3,
    // RFID encoding takes one print job per card.
    pcJobPerCardForRFID = 1u << 4,
    pcUVPanel = 1u << 5,
};

struct PrinterKind {
    int code = 0;
    unsigned capabilities = pcNone;
};

// Every kind the table holds, in code order.
const QList<PrinterKind>& getPrinterKinds();
// The capabilities of the printer type; none for a code the table does not hold.
unsigned getCapabilities(int printerType);
bool hasCapability(int printerType, Capability capability);
// The translated name of the printer type.
QString getCaption(int printerType);

inline bool isThermalPrinterType(int printerType) { return hasCapability(printerType, pcThermal); }
inline bool supportsChipEncoding(int printerType) { return hasCapability(printerType, pcChipEncoding); }
inline bool supportsMagStripeEncoding(int printerType) { return hasCapability(printerType, pcMagStripeEncoding); }
inline bool supportsRFIDEncoding(int printerType) { return hasCapability(printerType, pcRFIDEncoding); }
inline bool requiresJobPerCardForRFID(int printerType) { return hasCapability(printerType, pcJobPerCardForRFID); }
inline bool supportsUVPanel(int printerType) { return hasCapability(printerType, pcUVPanel); }

} // namespace modPrinterKinds
