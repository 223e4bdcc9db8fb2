/*
 * Draws a linear barcode by asking the encoder for refined data, a bar pattern and readable text,
 * then handing bars and text to modBarcode. There are separate layouts for standard codes, postal
 * codes, the EAN and UPC family and stand-alone add-ons. Each works out the module width and start
 * position, draws the bars first and then places the text over the same modules. A failing encoder
 * or drawing step ends the layout with false, and bars already painted by then stay on the device.
 */
#include "objects/barcode/modBarcodeRendering.h"

#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcode.h"
#include "objects/barcode/modBarcodeAttributes.h"
#include "platform/BarcodeEncoder.h"
#include "util/modMiscUtilitiesText.h"

namespace modBarcodeRendering {

namespace {
using Enc = BarcodeEncoder;

// A count from the encoder as a whole number above 0; none for anything else.
std::optional<qint32> positiveCount(const std::optional<QString>& text)
{
    // Passes a failed encoding on, so an encode call can be nested directly in this one.
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint32 n = text->trimmed().toInt(&ok);
    // Text such as "0", "-3" or "abc" gives none, which lets callers divide by the result.
    return ok && n > 0 ? std::optional<qint32>(n) : std::nullopt;
}

// The mask applies only when the symbology supports one and the barcode has it switched on.
QString masked(int code, const clsHRTextProperties& hrText, const QString& text)
{
    if (modBarcodeAttributes::isTextFormatAvailable(code) && hrText.getApplyTextFormat())
        return modMiscUtilities::getTextForFormat(hrText.getTextFormat(), text);
    return text;
}

// Anything other than 1 counts as top and gives bottom.
int oppositePlacement(int placement) { return placement == 1 ? 0 : 1; }
}

std::optional<QString> encode(int mode, int code, const QString& data, const QString& settings)
{
    // Every call uses a new encoder, so nothing carries over from one mode to the next and the
    // settings must be passed each time.
    return BarcodeEncoder().encode(mode, code, data, settings);
}

// ---- standard layout

std::optional<QString> encoderText(int code, const QString& refined, const clsBarcode&, const QString& settings)
{
    return encode(Enc::emReadableText, code, refined, settings);
}

std::optional<QString> codabarText(int code, const QString& refined, const clsBarcode& barcode, const QString& settings)
{
    auto text = encode(Enc::emReadableText, code, refined, settings);
    // Drops the first and last characters when start and stop are to stay hidden: A123B becomes
    // 123.
    if (text && !barcode.getBarcodeProperties()->getHRTextProperties()->getShowStartStopBit())
        *text = text->mid(1, text->size() - 2);
    return text;
}

std::optional<QString> refinedText(int, const QString& refined, const clsBarcode&, const QString&) { return refined; }

// Adds the check digit before the start and stop text, so that it stands inside them: ABC with
// check 7 and start text * becomes *ABC7*.
std::optional<QString> textWithCheck(int code, const QString& refined, const clsBarcode& barcode, const QString& settings)
{
    const auto hrText = barcode.getBarcodeProperties()->getHRTextProperties();
    QString text = refined;
    if (barcode.isCheckDigitIncluded() && hrText->getShowCheckdigit()) {
        const auto check = encode(Enc::emCheckDigit, code, refined, settings);
        // Without its check digit the line would be incomplete, so the whole text fails.
        if (!check)
            return std::nullopt;
        text += *check;
    }
    if (hrText->getShowStartStopBit()) {
        // The Full ASCII variants read the start text from the row of their base symbology.
        const int family = code == Enc::bcCode93 || code == Enc::bcCode93FullAscii ? Enc::bcCode93 : Enc::bcCode39;
        const QString start = modBarcodeAttributes::getStartBitPattern(family);
        text = start + text + start;
    }
    return text;
}

// Applies the text mask itself, because the check digit has to stay outside it. renderStandard
// therefore skips its own masking for this code.
std::optional<QString> uccText(int code, const QString& refined, const clsBarcode& barcode, const QString& settings)
{
    const auto hrText = barcode.getBarcodeProperties()->getHRTextProperties();
    QString check;
    if (barcode.isCheckDigitIncluded() && hrText->getShowCheckdigit()) {
        const auto c = encode(Enc::emCheckDigit, code, refined, settings);
        if (!c)
            return std::nullopt;
        check = *c;
    }
    // The mask sees the data without the parentheses of its application identifiers.
    if (modBarcodeAttributes::isTextFormatAvailable(code) && hrText->getApplyTextFormat()) {
        // For (01)123 the mask receives 01123. Without a mask the parentheses remain in the text.
        QString bare = refined;
        bare.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        return modMiscUtilities::getTextForFormat(hrText->getTextFormat(), bare) + check;
    }
    return refined + check;
}

bool renderStandard(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code,
                    TextOfRefined textOf)
{
    const auto properties = barcode.getBarcodeProperties();
    const auto hrText = properties ? properties->getHRTextProperties() : nullptr;
    if (!hrText)
        return true;
    const qint32 th = hrText->computeTextHeight();
    const QString settings = barcode.getEncoderSettings();
    // Bars and text below are both derived from this result, so unusable data stops here, before
    // anything is drawn.
    const auto refined = encode(Enc::emRefinedData, code, data, settings);
    if (!refined || refined->isEmpty())
        return false;
    // Stops Codabar data of fewer than four refined characters before any bar is drawn.
    if (code == Enc::bcCodabar && refined->size() < 4)
        return false;
    // Interleaved 2 of 5 takes its pattern from the data as given, while its text still comes from
    // the refined data.
    const auto pattern = encode(Enc::emBarPattern, code, code == Enc::bcInterleaved2Of5 ? data : *refined, settings);
    if (!pattern || pattern->isEmpty())
        return false;
    const qint32 w = barcode.getWidth();
    const qint32 h = barcode.getHeight();
    const qint32 n = qint32(pattern->size());
    // Modules are whole units: width 1000 over 95 elements gives m 10 and leaves 50, so the bars
    // start at 25. If the box is narrower than the pattern, m stays 1 and the bars overhang: width
    // 80 leaves -15 and starts at -7.
    const qint32 m = std::max<qint32>(1, w / n);
    const qint32 leftover = w - n * m;
    qint32 top = 0, bottom = h;
    // Keeps the bars out of the band where drawHumanReadableText will put the text. Without text
    // they take the full height.
    if (hrText->isTextDisplayed()) {
        if (hrText->getTextPlacement() == 1)
            bottom = h - th;
        else
            top = th;
    }
    if (!modBarcode::drawBarPattern(device, x, y, w, h, *pattern, leftover / 2, m, bottom, top, properties.get()))
        return false;
    if (!hrText->isTextDisplayed())
        return true;
    // textOf is the symbology's own way to build its line; it is called only when text is shown
    // and the bars are already drawn.
    auto text = textOf(code, *refined, barcode, settings);
    if (!text)
        return false;
    // uccText has already applied the mask, and a second pass would format the check digit too.
    if (code != Enc::bcUcc128)
        *text = masked(code, *hrText, *text);
    return modBarcode::drawHumanReadableText(device, x, y, w, h, hrText->getTextAlignment(), hrText->getTextPlacement(),
                                             (w - m * n) / 2, m * n, *text, properties.get());
}

// ---- postal layout

bool renderPostal(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code)
{
    const auto properties = barcode.getBarcodeProperties();
    const auto hrText = properties ? properties->getHRTextProperties() : nullptr;
    if (!hrText)
        return false;
    const bool postnet = code == Enc::bcPostnet;
    const QString settings = barcode.getEncoderSettings();
    const auto refined = encode(Enc::emRefinedData, code, data, settings);
    if (!refined || refined->isEmpty())
        return false;
    const auto pattern = encode(Enc::emBarPattern, code, *refined, settings);
    if (!pattern || pattern->isEmpty())
        return false;
    const qint32 w = barcode.getWidth();
    const qint32 h = barcode.getHeight();
    // Postal bars have fixed sizes and do not stretch with the box: 20 wide and 125 high for
    // Postnet, 21 and 200 for the others. They start at the left edge of the box.
    if (!modBarcode::drawBarPattern(device, x, y, w, h, *pattern, 0, postnet ? 20 : 21, postnet ? 125 : 200, 0,
                                    properties.get()))
        return false;
    if (!hrText->isTextDisplayed())
        return true;
    // Royal Mail shows the encoder's readable text, the other postal codes their digits.
    const auto text = encode(code == Enc::bcRoyalMail ? Enc::emReadableText : Enc::emDigits, code, *refined, settings);
    const auto bars = positiveCount(encode(Enc::emModuleCount, code, data, settings));
    if (!text || !bars)
        return false;
    // One advance per bar, less the gap after the last one. 52 Postnet bars give 45 * 52 - 25 =
    // 2315, and 67 four-state bars give 42 * 67 - 21 = 2793. The pitches must match the advances
    // in drawBarPattern.
    const qint32 span = postnet ? 45 * *bars - 25 : 42 * *bars - 21;
    // The placement set in the barcode's text properties is not used here. The text is centred on
    // the box, so it lines up with the bars when the box is exactly as wide as the span.
    const int placement = postnet ? 1 : modBarcodeAttributes::getDefaultTextPlacement(code);
    return modBarcode::drawHumanReadableText(device, x, y, w, h, hrText->getTextAlignment(), placement, (w - span) / 2,
                                             span, masked(code, *hrText, *text), properties.get());
}

// ---- EAN and UPC

namespace {
// A group of digits set over the modules that encode it. Modules are counted from the left edge of
// the whole symbol, including the space for a leading digit.
struct DigitSegment {
    int from;   // first character
    int length; // characters, -1 to the end
    int firstModule;
    int modules;
};

// Groups for the extended style, at 7 modules a digit. For EAN-13 the leading digit takes modules
// 0 to 6 and the guard 7 to 9, so six digits start at 10 and fill 42. The centre guard takes 5,
// and the second six start at 57. UPC-A sets its first and last digits outside the bars, so its
// inner groups have five digits and the first starts at 17.
QList<DigitSegment> extendedSegments(int code)
{
    switch (code) {
    case Enc::bcUpcA: return {{0, 1, 0, 7}, {1, 5, 17, 35}, {6, 5, 57, 35}, {11, 1, 102, 7}};
    case Enc::bcUpcE: return {{0, 1, 0, 7}, {1, 6, 10, 42}, {7, 1, 58, 7}};
    case Enc::bcEan8: return {{0, 4, 3, 28}, {4, -1, 36, 28}};
    default: return {{0, 1, 0, 7}, {1, 6, 10, 42}, {7, -1, 57, 42}};
    }
}

// Width of the main bars without an add-on: EAN-13 has 3 + 42 + 5 + 42 + 3 = 95, EAN-8 has 3 + 28
// + 5 + 28 + 3 = 67 and UPC-E has 3 + 42 + 6 = 51.
qint32 mainModules(int code)
{
    switch (code) {
    case Enc::bcUpcE: return 51;
    case Enc::bcEan8: return 67;
    default: return 95;
    }
}

// The module at which the main bars end. The extended style moves them 7 modules right for the
// leading digit, except for EAN-8, which has none outside its bars.
qint32 mainEnd(int code, bool extended)
{
    switch (code) {
    case Enc::bcUpcE: return extended ? 58 : 51;
    case Enc::bcEan8: return 67;
    default: return extended ? 102 : 95;
    }
}

// Digits and add-on digits of a symbol whose bars were drawn with module c over n modules.
bool renderEanDigits(DrawSurface* device, qint32 x, qint32 y, qint32 c, qint32 n, const clsBarcode& barcode,
                     const QString& refined, int code, const QString& settings)
{
    const auto properties = barcode.getBarcodeProperties();
    const auto hrText = properties ? properties->getHRTextProperties() : nullptr;
    // With the text switched off there is nothing to write, and that counts as success.
    if (!hrText || !hrText->isTextDisplayed())
        return true;
    const qint32 w = barcode.getWidth();
    const qint32 h = barcode.getHeight();
    const auto digitsOrNone = encode(Enc::emDigits, code, refined, settings);
    auto addOn = encode(Enc::emAddOnDigits, code, refined, settings);
    if (!digitsOrNone || !addOn)
        return false;
    QString digits = *digitsOrNone;
    const int extension = properties->getEan13Ext();
    // Only the add-on digits pass through this mask; the main digits stay as encoded.
    if (extension != 0 && properties->getEan13ExtApplyFormat())
        *addOn = modMiscUtilities::getTextForFormat(properties->getEan13ExtFormat(), *addOn);
    qint32 x0 = (w - c * n) / 2;
    if (code == Enc::bcUpcE) {
        // Short digits and check digit are both taken from the full digits, so both must be
        // fetched before digits is overwritten.
        const auto shortDigits = encode(Enc::emUpcEShortDigits, code, digits, settings);
        const auto check = encode(Enc::emCheckDigit, code, digits, settings);
        if (!shortDigits || !check)
            return false;
        digits = *shortDigits + *check;
        const auto count = positiveCount(encode(Enc::emModuleCount, code, digits, settings));
        if (!count)
            return false;
        // The module count now belongs to the shortened digits, so the left edge has to be worked
        // out again. The module width c stays as the bars were drawn.
        n = *count;
        x0 = (w - n * c) / 2;
    }
    const bool extended = hrText->getTextStyle() == clsHRTextProperties::tsExtended;
    const int placement = hrText->getTextPlacement();
    // The extended style ignores the chosen alignment: each group is justified so that its digits
    // stand at their own modules. A group left empty by too few digits makes drawTextJustified
    // fail, and with it the whole symbol.
    if (extended) {
        for (const DigitSegment& segment : extendedSegments(code)) {
            const QString part = digits.mid(segment.from, segment.length);
            if (!modBarcode::drawHumanReadableText(device, x, y, w, h, clsHRTextProperties::taJustified, placement,
                                                   x0 + c * segment.firstModule, c * segment.modules, part,
                                                   properties.get()))
                return false;
        }
    } else {
        // With an add-on the text keeps to the main bars; the full count would spread it over the
        // add-on as well.
        const qint32 span = extension != 0 ? c * mainModules(code) : c * n;
        if (!modBarcode::drawHumanReadableText(device, x, y, w, h, hrText->getTextAlignment(), placement, x0, span,
                                               digits, properties.get()))
            return false;
    }
    if (extension == 0)
        return true;
    // The add-on's own width: 4 + 7 + 2 + 7 = 20 modules for two digits, 4 + 5 * 7 + 4 * 2 = 47
    // for five.
    const qint32 addOnModules = extension == 1 ? 20 : 47;
    // ISBN and ISSN put their add-on digits beside the title line.
    qint32 shift = 0;
    // Asks the barcode for its symbology because code is EAN-13 here for books too. With placement
    // 1 and text height 150 the title fills 0 to 150, so the digits move down to 150 and the
    // shortened add-on bars begin at 300.
    if (barcode.getSymbology() == Enc::bcIsbn || barcode.getSymbology() == Enc::bcIssn)
        shift = placement != 0 ? hrText->computeTextHeight() : -hrText->computeTextHeight();
    // The add-on starts 8 modules after the main bars. In extended EAN-13 with c 10 that is x0 +
    // 10 * (102 + 8) = x0 + 1100.
    return modBarcode::drawHumanReadableText(device, x, y, w, h, hrText->getTextAlignment(),
                                             oppositePlacement(placement), x0 + c * (mainEnd(code, extended) + 8),
                                             c * addOnModules, *addOn, properties.get(), shift);
}
}

bool renderEan13Text(DrawSurface* device, qint32 x, qint32 y, qint32 c, qint32 n, const clsBarcode& barcode,
                     const QString& refined)
{
    // For callers that have drawn the bars themselves: c and n must be the module width and count
    // they used, or the digits miss their bars.
    return renderEanDigits(device, x, y, c, n, barcode, refined, Enc::bcEan13, barcode.getEncoderSettings());
}

bool renderEanFamily(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code)
{
    const auto properties = barcode.getBarcodeProperties();
    const auto hrText = properties ? properties->getHRTextProperties() : nullptr;
    if (!hrText)
        return true;
    const qint32 th = hrText->computeTextHeight();
    const QString settings = barcode.getEncoderSettings();
    const auto refined = encode(Enc::emRefinedData, code, data, settings);
    if (!refined || refined->isEmpty())
        return false;
    const auto pattern = encode(Enc::emBarPattern, code, *refined, settings);
    const auto n = positiveCount(encode(Enc::emModuleCount, code, data, settings));
    if (!pattern || pattern->isEmpty() || !n)
        return false;
    const qint32 w = barcode.getWidth();
    const qint32 h = barcode.getHeight();
    const qint32 c = std::max<qint32>(1, w / *n);
    const qint32 x0 = (w - c * *n) / 2;
    const bool extended = hrText->getTextStyle() == clsHRTextProperties::tsExtended;
    const bool book = code == Enc::bcIsbn || code == Enc::bcIssn;
    // The extended style leaves 7 modules free on the left for the leading digit, matching the
    // offsets in extendedSegments and mainEnd.
    const qint32 start = x0 + (extended && code != Enc::bcEan8 ? 7 * c : 0);
    qint32 top = 0, bottom = h;
    if (hrText->isTextDisplayed()) {
        // ISBN and ISSN carry two lines, digits in one band and the title in the other, so the
        // bars lose a text height at both ends: height 1000 and text height 150 leave 150 to 850.
        if (book) {
            top = th;
            bottom = h - th;
        } else if (hrText->getTextPlacement() == 1) {
            bottom = h - th;
        } else {
            top = th;
        }
    }
    if (!modBarcode::drawBarPattern(device, x, y, w, h, *pattern, start, c, bottom, top, properties.get()))
        return false;
    if (!book)
        return renderEanDigits(device, x, y, c, *n, barcode, *refined, code, settings);
    if (!hrText->isTextDisplayed())
        return true;
    // The digits of a book code are laid out as EAN-13, while its bars and title use the book's
    // own code.
    if (!renderEanDigits(device, x, y, c, *n, barcode, *refined, Enc::bcEan13, settings))
        return false;
    const auto title = encode(Enc::emReadableText, code, data, settings);
    // Counted with empty data, so the title's position does not depend on the data of this
    // barcode.
    const auto f = positiveCount(encode(Enc::emModuleCount, code, QString(), settings));
    if (!title || !f)
        return false;
    // The title moves right by the same 7 modules as the bars in the extended style.
    const qint32 titleStart = (w - *f * c) / 2 + (extended ? 7 * c : 0);
    return modBarcode::drawHumanReadableText(device, x, y, w, h, hrText->getTextAlignment(),
                                             oppositePlacement(hrText->getTextPlacement()), titleStart,
                                             c * modBarcodeAttributes::getTotalBarsInBarcodeNotExtended(code), *title,
                                             properties.get());
}

bool renderAddOn(DrawSurface* device, qint32 x, qint32 y, const QString& data, const clsBarcode& barcode, int code)
{
    const auto properties = barcode.getBarcodeProperties();
    const auto hrText = properties ? properties->getHRTextProperties() : nullptr;
    if (!hrText)
        return true;
    // The module count comes from the attribute table here, not from the encoder, so the table
    // must be built before an add-on is drawn.
    const qint32 n = modBarcodeAttributes::getTotalBarsInBarcode(code);
    const QString settings = barcode.getEncoderSettings();
    const auto refined = encode(Enc::emRefinedData, code, data, settings);
    // A missing table row gives 0, which has to be refused before the width is divided by it.
    if (!refined || refined->isEmpty() || n <= 0)
        return false;
    const auto pattern = encode(Enc::emBarPattern, code, *refined, settings);
    if (!pattern)
        return false;
    const qint32 w = barcode.getWidth();
    const qint32 h = barcode.getHeight();
    const qint32 th = hrText->computeTextHeight();
    const qint32 c = std::max<qint32>(1, w / n);
    const qint32 x0 = (w - c * n) / 2;
    qint32 top = 0, bottom = h;
    if (hrText->isTextDisplayed()) {
        if (hrText->getTextPlacement() == 1)
            bottom = h - th;
        else
            top = th;
    }
    if (!modBarcode::drawBarPattern(device, x, y, w, h, *pattern, x0, c, bottom, top, properties.get()))
        return false;
    if (!hrText->isTextDisplayed())
        return true;
    // The five-digit add-on shows the encoder's readable text, the other one its refined data.
    auto text = code == Enc::bcSupplement5 ? encode(Enc::emReadableText, code, *refined, settings) : refined;
    if (!text)
        return false;
    if (hrText->getApplyTextFormat())
        *text = modMiscUtilities::getTextForFormat(hrText->getTextFormat(), *text);
    return modBarcode::drawHumanReadableText(device, x, y, w, h, hrText->getTextAlignment(), hrText->getTextPlacement(),
                                             x0, c * n, *text, properties.get());
}

} // namespace modBarcodeRendering
