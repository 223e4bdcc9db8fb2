#pragma once

#include <QString>

#include <optional>

// Everything symbology-specific of a linear barcode, over libzint: libzint gives the modules of a
// symbol; this class derives what the barcode classes ask of it (refined data, check characters,
// readable text, module counts, the bar pattern with its element kinds, add-on and thermal data).
// The settings text is the barcode's own tagged text; it alone carries the options. A result that
// cannot be had (data that cannot be encoded, an unknown code or mode) is none.
class BarcodeEncoder
{
public:
    enum Mode : int {
        emCheckDigit = 0, emRefinedData = 1, emReadableText = 2, emModuleCount = 3, emBarPattern = 4, emDigits = 5,
        emThermalData = 6, emAddOnDigits = 7, emUccSeparator = 8, emUpcEShortDigits = 9
    };
    enum Symbology : int {
        bcUpcA = 0, bcPostnet = 1, bcEan13 = 2, bcIsbn = 3, bcIssn = 4, bcCode39 = 5, bcSupplement5 = 6,
        bcSupplement2 = 7, bcCode128 = 8, bcStandard2Of5 = 9, bcInterleaved2Of5 = 10, bcCodabar = 11, bcUcc128 = 12,
        bcUpcE = 13, bcCode39FullAscii = 14, bcCode93 = 15, bcMsi = 16, bcEan8 = 17, bcCode93FullAscii = 18,
        bcAustraliaPost = 19, bcRoyalMail = 20
    };
    // Check-digit methods of Code 39 and Codabar.
    enum CheckDigitMethod : int { cdMod43 = 0, cdMod11 = 1, cdUccMod10 = 2, cdMsiMod10 = 3, cdUnisonMod10 = 4, cdMod16 = 5, cdMod10 = 6 };

    // emUccSeparator asks of a UCC/EAN-128 element, its application identifier and ")" in front of
    // its value, whether a field separator must follow it: "True" for identifiers of variable
    // length, "False" for those of predefined length.
    // The tables path is accepted for the callers' sake; every table is built in.
    std::optional<QString> encode(int mode, int symbology, const QString& data, const QString& settings,
                                  const QString& tablesPath = QString()) const;

    // While one lives on this thread, each answer and each libzint symbol is worked out once and
    // kept: a drawing asks the same questions several times (checking, fitting, laying out). Scopes
    // may nest; what was kept goes when the outermost one ends.
    class ReuseScope
    {
    public:
        ReuseScope();
        ~ReuseScope();
        ReuseScope(const ReuseScope&) = delete;
        ReuseScope& operator=(const ReuseScope&) = delete;
    };

    // A wide-to-narrow ratio as a fraction whose denominator follows the first decimal digit:
    // 1, 3, 7, 9 give tenths; 2, 4, 6, 8 fifths; 5 halves; 0 whole numbers.
    static void ratioAsFraction(double ratio, int& numerator, int& denominator);
};
