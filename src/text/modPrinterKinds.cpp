/*
 * Ties two questions about printers to one integer type code: what a kind of printer can do, and
 * which kind a driver name belongs to. Capability queries search a fixed table of codes and bit
 * masks, and a code without a row has no capabilities. Detection runs a list of name tests in a
 * fixed order and returns the code of the first one that holds. The tests overlap, so that order
 * is part of the result. Apart from constant tables built on first use there is no state.
 */
#include "text/modPrinterKinds.h"

#include "text/modProductCaption.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace modPrinterKinds {

namespace {
// Every card printer row in the table carries these two bits, and neither thermal row does.
constexpr unsigned kEncodes = pcChipEncoding | pcMagStripeEncoding;
// Printers that encode RFID and also need a print job of their own for each card. ZPL2 thermal
// printers encode RFID without that limit, so their row names pcRFIDEncoding alone.
constexpr unsigned kRFIDPerCard = pcRFIDEncoding | pcJobPerCardForRFID;
}

// The reference is to a list that lives until the program ends, so callers may keep it or
// iterators into it.
const QList<PrinterKind>& getPrinterKinds()
{
    // Codes 8, 9 and -1 have no row on purpose and so come out with no capabilities. The masks are
    // plain sums of bits: the Zebra card row is 2 + 4 + 8 + 16 + 32 = 62.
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

// Searches the table by code and not by position, because the codes have gaps: ptJavelinCard is 10
// but stands in the ninth row.
unsigned getCapabilities(int printerType)
{
    const auto& kinds = getPrinterKinds();
    const auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const PrinterKind& k) { return k.code == printerType; });
    // Reaching the end means an unknown code, which is an ordinary answer here and not an error.
    return kind == kinds.end() ? pcNone : kind->capabilities;
}

// A mask of several bits would answer true when any one of them is present, and pcNone answers
// false for every printer.
bool hasCapability(int printerType, Capability capability) { return (getCapabilities(printerType) & capability) != 0; }

namespace {
// The name must already be in lower case and the texts must be written in lower case, as the
// comparison respects case.
bool containsAny(const QString& lower, std::initializer_list<const char*> texts)
{
    return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return lower.contains(QLatin1String(t)); });
}
// Compares whole names, so a driver name with anything added before or after a listed text does
// not match.
bool isAny(const QString& lower, std::initializer_list<const char*> texts)
{
    return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return lower == QLatin1String(t); });
}
// Each text must be exactly as long as the given length, because the cut head is compared as a
// whole. A name shorter than that length cannot match.
bool startsWithAny(const QString& lower, int length, std::initializer_list<const char*> texts)
{
    const QString head = lower.left(length);
    return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return head == QLatin1String(t); });
}
} // namespace

// Three strengths of test are joined: words found anywhere, complete names, and three-letter
// prefixes. "DTC1250e" becomes "dtc1250e", whose head "dtc" matches.
bool isHidRurizDriver(const QString& driverName)
{
    const QString n = driverName.toLower();
    return containsAny(n, {"ruriz", "cardjet"})
           || isAny(n, {"c11_c16 card printer", "c25 card printer", "m11 card printer", "pro-lx card printer",
                        "pro card printer", "color id card ii", "4225 card printer", "4250 card printer",
                        "c10 card printer", "c15 card printer", "m10 card printer", "uno card printer",
                        "pro-l card printer", "quatro card printer"})
           || startsWithAny(n, 3, {"dtc", "hdp"});
}

// Either word is enough anywhere in the name, so this test also takes names that merely contain
// "ultra".
bool isUltraMagicardDriver(const QString& driverName) { return containsAny(driverName.toLower(), {"magicard", "ultra"}); }
bool isDatacardDriver(const QString& driverName) { return driverName.toLower() == QLatin1String("smartdriver"); }
bool isMaticaDriver(const QString& driverName) { return driverName.toLower() == QLatin1String("matica chica"); }
bool isEvolisDriver(const QString& driverName) { return driverName.toLower().contains(QLatin1String("evolis")); }

// The names ending in "-z" contain shorter EPL2 names: "LP2844-Z" holds both "lp2844-z" and
// "lp2844". Only asking this test first gives such a printer the ZPL2 code.
bool isZPL2ThermalDriver(const QString& driverName)
{
    return containsAny(driverName.toLower(),
                       {"90xiiii", "96xiiii", "105sl", "170pax", "110pax", "110xiiii", "140xiiii", "170xiiii",
                        "220xiiii", "z4m", "z6m", "da402", "t402", "r110xiiii", "r2844-z", "r4m", "r110xi",
                        "r170xi", "r-140", "r402", "lp2824-z", "lp2844-z", "lp3844-z", "s400", "s600", "pa403",
                        "pt403"});
}

// Alone this also answers true for the "-Z" models of the ZPL2 list, so a true result settles the
// family only after the ZPL2 test has failed.
bool isEPL2ThermalDriver(const QString& driverName)
{
    return containsAny(driverName.toLower(),
                       {"lp2443", "lp2722", "lp2742", "lp2824", "lp2684", "lp2844", "tlp2722", "tlp2824", "tlp2742",
                        "tlp3742", "2746", "2746e", "tlp2684", "ht-146", "tlp2844", "tlp3842"});
}

// The brand words also occur in names of thermal printers, so "Zebra LP2844" passes here as well
// as in the EPL2 test. The model numbers count only at the start of the name.
bool isZebraEltronCardDriver(const QString& driverName)
{
    const QString n = driverName.toLower();
    return containsAny(n, {"eltron", "zebra"})
           || startsWithAny(n, 4, {"p110", "p120", "p205", "p210", "p220", "p310", "p320", "p420", "p520", "p620",
                                   "p630", "p640", "p720"});
}

bool isNiscaDriver(const QString& driverName) { return driverName.toLower().contains(QLatin1String("nisca")); }

bool isJavelinDriver(const QString& driverName)
{
    const QString n = driverName.toLower();
    return n.contains(QLatin1String("javelin"))
           || startsWithAny(n, 4, {"j110", "j120", "j205", "j210", "j220", "j310", "j320", "j420", "j520", "j620",
                                   "j630", "j640", "j720"});
}

// A name such as "EDIsecure CX-330" passes here through "edisecure" and would pass the DNP test
// through "cx-".
bool isEdiSecureDriver(const QString& driverName)
{
    return containsAny(driverName.toLower(), {"edisecure", "digid", "dii idx", "dis dcp", "vds cx"});
}

bool isDnpDriver(const QString& driverName) { return containsAny(driverName.toLower(), {"dnp", "cx-"}); }
// These two families are told by their upper-case name only.
bool isIdpDriver(const QString& driverName) { return driverName.contains(QLatin1String("IDP")); }
bool isToppanDriver(const QString& driverName) { return driverName.contains(QLatin1String("TOPPAN")); }

// The result may be 0 for a Zebra card printer, so compare it with ptUnrecognised and do not treat
// it as a yes or no. ptEDISecureOldCard is never returned, as no test leads to it.
int detectPrinterType(const QString& driverName)
{
    // The order decides where texts overlap: ZPL2 before EPL2, both thermal tests before the
    // card test, EDISecure before DNP.
    static const std::initializer_list<std::pair<bool (*)(const QString&), int>> tests{
        {isHidRurizDriver, ptHIDCard},     {isUltraMagicardDriver, ptUltraMagicard},
        {isDatacardDriver, ptDatacard},    {isMaticaDriver, ptMaticaCard},
        {isEvolisDriver, ptGenericCard},   {isZPL2ThermalDriver, ptZPL2},
        {isEPL2ThermalDriver, ptEPL2},     {isZebraEltronCardDriver, ptZebraCard},
        {isNiscaDriver, ptNiscaCard},      {isJavelinDriver, ptJavelinCard},
        {isEdiSecureDriver, ptEDISecureCard}, {isDnpDriver, ptDNPCard},
        {isIdpDriver, ptIDPCard},          {isToppanDriver, ptToppan},
    };
    // Stops at the first test that holds, so later families are not even asked.
    for (const auto& [test, code] : tests) {
        if (test(driverName))
            return code;
    }
    return ptUnrecognised;
}

// The names live in the caption table and not beside the capabilities, so a new printer type needs
// a row in both places. Without a caption row it shows as a Windows compatible printer.
QString getCaption(int printerType) { return modProductCaption::captionPrinterTypeName(printerType); }

} // namespace modPrinterKinds
