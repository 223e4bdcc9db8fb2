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
    // Detection without a printer.
    ptNoPrinter = 8,
    ptWindowsCompatible = 9,
    ptJavelinCard = 10,
    ptNiscaCard = 11,
    ptEDISecureCard = 12,
    ptDNPCard = 13,
    ptIDPCard = 14,
    ptToppan = 15,
    ptEDISecureOldCard = 16,
    // A driver name that no family test recognises.
    ptUnrecognised = -1,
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

// The printer family of a driver name (a queue's make-and-model), the first family test that holds
// in the order below; ptUnrecognised when none does (an empty name included).
int detectPrinterType(const QString& driverName);
bool isHidRurizDriver(const QString& driverName);
bool isUltraMagicardDriver(const QString& driverName);
bool isDatacardDriver(const QString& driverName);
bool isMaticaDriver(const QString& driverName);
bool isEvolisDriver(const QString& driverName);
bool isZPL2ThermalDriver(const QString& driverName);
bool isEPL2ThermalDriver(const QString& driverName);
bool isZebraEltronCardDriver(const QString& driverName);
bool isNiscaDriver(const QString& driverName);
bool isJavelinDriver(const QString& driverName);
bool isEdiSecureDriver(const QString& driverName);
bool isDnpDriver(const QString& driverName);
bool isIdpDriver(const QString& driverName);
bool isToppanDriver(const QString& driverName);

inline bool isThermalPrinterType(int printerType) { return hasCapability(printerType, pcThermal); }
inline bool supportsChipEncoding(int printerType) { return hasCapability(printerType, pcChipEncoding); }
inline bool supportsMagStripeEncoding(int printerType) { return hasCapability(printerType, pcMagStripeEncoding); }
inline bool supportsRFIDEncoding(int printerType) { return hasCapability(printerType, pcRFIDEncoding); }
inline bool requiresJobPerCardForRFID(int printerType) { return hasCapability(printerType, pcJobPerCardForRFID); }
inline bool supportsUVPanel(int printerType) { return hasCapability(printerType, pcUVPanel); }

} // namespace modPrinterKinds
