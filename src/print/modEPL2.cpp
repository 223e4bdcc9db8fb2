/*
 * Turns label jobs into EPL2 command lines and raster graphics. A job sends writeJobHeader first,
 * then for a page writePageStart, the object writers bundled by makeWriter, and writePageEnd,
 * which prints what the objects placed in the printer's image buffer. The build functions only
 * form text, while the write functions convert lengths to dots and send bytes through modThermal.
 * Text, images, DataMatrix symbols and boxes with a fill pattern other than 1 end up in
 * writePicture. Data for the other barcodes has its tags resolved and goes through quoteData
 * before it enters a command.
 */
#include "print/modEPL2.h"

#include "base/modCLShare.h"
#include "base/modDrawStatus.h"
#include "document/EPL2Settings.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcode.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/clsRectangle.h"
#include "objects/infThermalWriter.h"
#include "platform/BarcodeEncoder.h"
#include "print/modThermal.h"
#include "print/modThermalText.h"
#include "render/clsDrawContext.h"
#include "util/modFilePathsCommon.h"

#include <limits>

namespace modEPL2 {

using modThermal::toDots;
using modThermalText::num;

namespace {
const QString kEnd = QStringLiteral("\r\n");

qintptr handleOf(const clsDrawContext& context) { return context.getDrawDevice().getHPrinter(); }

bool send(clsDrawContext& context, const QString& what, const QByteArray& bytes)
{
    return modThermal::sendObject(context, QStringLiteral("modEPL2.write"), what, bytes);
}

// dpi × length as a 32-bit product, then dots; false when the product does not fit.
bool settingDots(int dpi, qint32 length, qint32& dots)
{
    // The product is formed in 64 bits so that it can be tested before it is narrowed. At 203 dpi
    // the largest length that passes is 10578737, with the product 2147483611; one more is refused
    // and dots keeps the caller's value.
    const qint64 product = qint64(dpi) * length;
    if (product > std::numeric_limits<qint32>::max() || product < std::numeric_limits<qint32>::min())
        return false;
    dots = qint32(modThermal::roundHalfEven(double(product) / 1000.0));
    return true;
}
} // namespace

std::shared_ptr<infThermalWriter> makeWriter()
{
    // The list is positional: the functions must stay in the order line, box, image, text,
    // barcode, 2-D barcode.
    return modThermal::makeLanguageWriter({writeLine, writeBox, writeImage, writeText, writeBarcode, writeBarcode2d});
}

// ---- job and page

QString buildOptionsCommand(const EPL2Settings& settings)
{
    // The cutter and print mode parts bring their own comma, and one left at the end is chopped.
    // Cutter option 1 with print mode 0 gives OC1,D and with tap to print as well OC1,D,L. If only
    // the O is left, nothing was chosen and no command is sent.
    QString text = QStringLiteral("O");
    switch (settings.getCutterOption()) {
    case 1: text += QStringLiteral("C1,"); break;
    case 2: text += QStringLiteral("Cb,"); break;
    case 3: text += QStringLiteral("C") + num(settings.getCutterInterval()) + QStringLiteral(","); break;
    default: break;
    }
    if (settings.getPrintMode() == 0)
        text += QStringLiteral("D,");
    if (settings.getTapToPrint())
        text += QStringLiteral("L");
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text == QLatin1String("O") ? QString() : text + kEnd;
}

QString buildFormLengthCommand(int pageMode, qint32 height, qint32 gapHeight, qint32 gapOffset, qint32 markHeight,
                               qint32 markOffset, qint32 extraFeed)
{
    // An offset follows the number before it without a comma, so its sign is what separates the
    // two: gap 24 with offset 5 gives 24+5, with offset -5 it gives 24-5. A gap offset of 0 is
    // left out below, whereas a mark offset of 0 goes as +0.
    const QString gapOffsetText = gapOffset > 0 ? QStringLiteral("+") + num(gapOffset) : num(gapOffset);
    const QString markOffsetText = markOffset < 0 ? num(markOffset) : QStringLiteral("+") + num(markOffset);
    switch (pageMode) {
    case 0:
    case 1:
        return QStringLiteral("Q") + num(height) + QStringLiteral(",") + num(gapHeight)
             + (gapOffset != 0 ? gapOffsetText : QString()) + kEnd;
    case 2: return QStringLiteral("Q") + num(height) + QStringLiteral(",B") + num(markHeight) + markOffsetText + kEnd;
    // A gap of 0 stands for continuous media, so the extra feed takes the place of the label
    // height, which is not sent in this mode.
    case 3: return QStringLiteral("Q") + num(extraFeed) + QStringLiteral(",0") + kEnd;
    default: return kEnd;
    }
}

QString buildLabelWidthCommand(qint32 width) { return QStringLiteral("q") + num(width) + kEnd; }

QString buildSpeedCommand(int speed)
{
    static const char* const codes[] = {"S0", "S3", "S6"};
    // An index outside 0 to 2 sends a bare line end, which sets no speed; buildDensityCommand
    // treats its index the same way.
    return (speed >= 0 && speed <= 2 ? QString::fromLatin1(codes[speed]) : QString()) + kEnd;
}

QString buildDensityCommand(int darkness)
{
    static const char* const codes[] = {"D0", "D7", "D15"};
    return (darkness >= 0 && darkness <= 2 ? QString::fromLatin1(codes[darkness]) : QString()) + kEnd;
}

QString buildPrintDirectionCommand(int orientation)
{
    return (orientation == 0 ? QStringLiteral("ZT") : QStringLiteral("ZB")) + kEnd;
}

QString buildTopOfFormBackupCommand(bool backup) { return backup ? QStringLiteral("JF") + kEnd : QString(); }

QString buildCutPositionCommand(const EPL2Settings& settings, int dpi)
{
    if (settings.getCutterOption() == 0)
        return {};
    const qint32 c = settings.getCutPosition();
    // The position in dots is rounded first, then a tenth of the setting is taken off and the
    // result rounded again. At 203 dpi a position of 1000 gives 203 less 100, so the line is f103.
    const double d = modThermal::roundHalfEven(double(dpi) * c / 1000.0);
    const qint32 v = qint32(modThermal::roundHalfEven(d - c / 10.0));
    return QStringLiteral("f") + num(v) + kEnd;
}

QString buildJobHeader(const EPL2Settings& settings, double pageWidth, double pageHeight, int dpi, bool* ok)
{
    qint32 gapHeight = 0, gapOffset = 0, markHeight = 0, markOffset = 0, extraFeed = 0;
    // The chain stops at the first length that does not fit and leaves the later ones at 0, so the
    // values may be used only when all five passed. An empty result marks the failure even when ok
    // is null, because a good header holds at least its line ends.
    const bool fits = settingDots(dpi, settings.getGapHeight(), gapHeight)
                   && settingDots(dpi, settings.getGapOffset(), gapOffset)
                   && settingDots(dpi, settings.getMarkHeight(), markHeight)
                   && settingDots(dpi, settings.getMarkOffset(), markOffset)
                   && settingDots(dpi, settings.getExtraFeed(), extraFeed);
    if (ok)
        *ok = fits;
    if (!fits)
        return {};
    // The line end in front makes the first command start on a line of its own, whatever the
    // printer received before.
    return kEnd + buildOptionsCommand(settings)
         + buildFormLengthCommand(settings.getPageMode(), toDots(dpi, pageHeight), gapHeight, gapOffset, markHeight,
                                  markOffset, extraFeed)
         + buildLabelWidthCommand(toDots(dpi, pageWidth)) + buildSpeedCommand(settings.getPrintSpeed())
         + buildDensityCommand(settings.getPrintDarkness()) + buildPrintDirectionCommand(settings.getPrintOrientation())
         + buildTopOfFormBackupCommand(settings.getTopOfFormBackup()) + buildCutPositionCommand(settings, dpi);
}

bool writeJobHeader(clsDrawContext& context, qintptr handle)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    const auto settings = document->getPrinterSettings()->getAdvancedPrinterSettingsEPL2();
    const auto page = document->getPageSettings();
    bool ok = false;
    const QString header = buildJobHeader(*settings, page->getPageWidth(), page->getPageHeight(),
                                          modThermal::getPrinterDPI(context), &ok);
    // Nothing has been written yet, so a refused header leaves no half of a setup in the printer.
    if (!ok) {
        modCLShare::reportError(QStringLiteral("modEPL2.writeJobHeader"), 6,
                                QStringLiteral("A label length of the EPL2 settings is too large for the printer."));
        return false;
    }
    const QByteArray bytes = modThermal::toAnsi(header);
    // A short write counts as a failure, here and for the page start and end.
    return modThermal::writeRaw(handle, bytes) == bytes.size();
}

bool writePageStart(qintptr handle)
{
    // GK with an asterisk deletes the graphics stored in the printer and N clears the image
    // buffer, so that nothing of the previous label shows on this one. Both must go out before the
    // page's objects, since N would wipe what they drew.
    const QByteArray bytes = QByteArrayLiteral("GK\"*\"\r\nN\r\n");
    return modThermal::writeRaw(handle, bytes) == bytes.size();
}

bool writePageEnd(clsDrawContext& context)
{
    // P prints the image buffer, so it has to follow the last object of the page. The printer
    // repeats the label by itself: 3 duplicates give P3 and the objects are sent once.
    const QByteArray bytes =
        modThermal::toAnsi(QStringLiteral("P") + num(context.getPrintContext().getNumDuplicateCopies()) + kEnd);
    return modThermal::writeRaw(handleOf(context), bytes) == bytes.size();
}

// The count is passed on unchanged, as the number after P lets the printer make the duplicates.
int getDeviceCopies(int duplicateCopies) { return duplicateCopies; }

// ---- objects

bool writePicture(clsDrawContext& context, const QImage& picture, double x, double y, double width, double height,
                  bool dither)
{
    const modThermal::PictureDots dots = modThermal::getPictureDots(context, picture, x, y, width, height, dither);
    // Stop before any header goes out: after a GW line the printer takes the bytes that follow as
    // graphics, up to the announced size.
    if (dots.bits.isEmpty())
        return false;
    // The third number is the row width in bytes, not dots; together with the height it tells the
    // printer where the raster ends. The bits are appended after toAnsi so that no text conversion
    // alters them.
    QByteArray command = modThermal::toAnsi(
        QStringLiteral("GW%1,%2,%3,%4,").arg(dots.x).arg(dots.y).arg(modThermal::bytesPerRow(dots.width)).arg(dots.height));
    command += dots.bits;
    command += "\r\n";
    return send(context, QStringLiteral("picture"), command);
}

bool writeLine(clsDrawContext& context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth)
{
    const int dpi = modThermal::getPrinterDPI(context);
    // A coordinate that comes out negative goes as 0, which can change the slope of a slanting
    // line that starts off the label. The thickness below is at least 1 dot, so that a hairline is
    // still drawn.
    const auto dot = [dpi](qint32 v) { return std::max(0, toDots(dpi, v)); };
    const QString text = QStringLiteral("LS%1,%2,%3,%4,%5")
                             .arg(dot(x1))
                             .arg(dot(y1))
                             .arg(std::max(1, toDots(dpi, lineWidth)))
                             .arg(dot(x2))
                             .arg(dot(y2))
                       + kEnd;
    return send(context, QStringLiteral("line"), modThermal::toAnsi(text));
}

bool writeBox(clsDrawContext& context, const clsRectangle& rectangle, qint32 left, qint32 top, qint32 right,
              qint32 bottom, qint32 outlineWidth, int fillPattern, quint32 fillColour)
{
    // The X command draws a frame and no filling, so only pattern 1 can use it, and the fill
    // colour plays no part there. The other patterns are sent as a picture through writePicture.
    if (fillPattern != 1) {
        return modThermal::writeBoxAsPicture(context, writePicture, QStringLiteral("modEPL2.writeBoxAsPicture"),
                                             rectangle, left, top, right, bottom, fillColour);
    }
    const int dpi = modThermal::getPrinterDPI(context);
    const auto dot = [dpi](qint32 v) { return std::max(0, toDots(dpi, v)); };
    // X takes two opposite corners, so right and bottom go as positions and not as a width and
    // height.
    const QString text = QStringLiteral("X%1,%2,%3,%4,%5")
                             .arg(dot(left))
                             .arg(dot(top))
                             .arg(std::max(1, toDots(dpi, outlineWidth)))
                             .arg(dot(right))
                             .arg(dot(bottom))
                       + kEnd;
    return send(context, QStringLiteral("rectangle"), modThermal::toAnsi(text));
}

bool writeText(clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top,
               qint32 width, qint32 height)
{
    // No EPL2 font command is used; writePicture is handed over as the function that sends the
    // drawn text.
    return modThermal::writeTextAsPicture(context, writePicture, QStringLiteral("modEPL2.writeText"), layout, textRTF,
                                          left, top, width, height);
}

bool writeImage(clsDrawContext& context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                bool keepAspect)
{
    return modThermal::writeImageAsPicture(context, writePicture, QStringLiteral("modEPL2.writeImage"), picture, x,
                                           y, width, height, keepAspect);
}

// ---- barcodes

bool isSymbologySupported(int symbology) { return symbology >= 0 && symbology <= 18 && symbology != 9; }

QString getBarcodeTypeCode(int symbology, bool checkDigit, int codeSet, int addOnType)
{
    // The add-on type picks the suffix: 0 for none, 1 for the two-digit and 2 for the five-digit
    // supplement, so EAN-13 with type 2 becomes E35. Any other type gives an empty code, which
    // writeBarcode takes as not printable.
    const auto withAddOn = [addOnType](const char* base) -> QString {
        if (addOnType < 0 || addOnType > 2)
            return {};
        static const char* const suffix[] = {"0", "2", "5"};
        return QString::fromLatin1(base) + QLatin1String(suffix[addOnType]);
    };
    switch (symbology) {
    case clsBarcode::bcUpcA: return withAddOn("UA");
    case clsBarcode::bcPostnet: return QStringLiteral("P");
    case clsBarcode::bcEan13:
    case clsBarcode::bcIsbn:
    case clsBarcode::bcIssn: return withAddOn("E3");
    case clsBarcode::bcCode39:
    case clsBarcode::bcCode39FullAscii: return checkDigit ? QStringLiteral("3C") : QStringLiteral("3");
    case clsBarcode::bcCode128: {
        static const char* const sets[] = {"1", "1A", "1B", "1C"};
        return codeSet >= 0 && codeSet <= 3 ? QString::fromLatin1(sets[codeSet]) : QString();
    }
    case clsBarcode::bcInterleaved2Of5: return checkDigit ? QStringLiteral("2C") : QStringLiteral("2");
    case clsBarcode::bcCodabar: return QStringLiteral("K");
    case clsBarcode::bcUcc128: return QStringLiteral("1E");
    case clsBarcode::bcUpcE: return withAddOn("UE");
    case clsBarcode::bcCode93:
    case clsBarcode::bcCode93FullAscii: return QStringLiteral("9");
    case clsBarcode::bcMsi: return QStringLiteral("L");
    case clsBarcode::bcEan8: return withAddOn("E8");
    default: return {};
    }
}

void getNarrowBarLimits(int symbology, int& smallest, int& largest)
{
    // The limits are in dots. A number without a case here gets 0 and 0, which makes the narrow
    // bar in writeBarcode 0 and leaves the wide bar at its minimum of 2.
    switch (symbology) {
    case 0: case 2: case 3: case 4: case 6: case 7: case 13: case 17:
        smallest = 2;
        largest = 4;
        break;
    case 5: case 8: case 10: case 11: case 12: case 14: case 15: case 18:
        smallest = 1;
        largest = 10;
        break;
    default:
        smallest = 0;
        largest = 0;
        break;
    }
}

int getBarcodeRotation(double angle, qint32& x, qint32& y, qint32 width, qint32 height)
{
    // The tests run from the largest angle down, so 200 counts as 180 and anything below 90 as 0.
    // Width and height are those of the unturned barcode, and the start point moves to the corner
    // where the turned one begins. With x 100, y 50, width 300 and height 80, 270 degrees gives
    // rotation 1 at 180,50 and 90 degrees gives rotation 3 at 100,350.
    if (angle >= 270) {
        x += height;
        return 1;
    }
    if (angle >= 180) {
        x += width;
        y += height;
        return 2;
    }
    if (angle >= 90) {
        y += width;
        return 3;
    }
    return 0;
}

int getBarcode2dRotation(double angle, qint32& x, qint32& y, qint32& width, qint32& height)
{
    // The start point must be moved with the sizes of the unturned symbol, so the exchange comes
    // after this call.
    const int rotation = getBarcodeRotation(angle, x, y, width, height);
    if (rotation == 1 || rotation == 3)
        std::swap(width, height);
    return rotation;
}

std::optional<bool> askEncoderForSeparator(const QString& piece, bool exact)
{
    const auto answer = BarcodeEncoder().encode(BarcodeEncoder::emUccSeparator, clsBarcode::bcUcc128, piece, QString(),
                                                modFilePathsCommon::getBarcodeTablesFilePath());
    if (!answer)
        return std::nullopt;
    // Here an answer such as true in small letters means no separator; without exact it means one
    // is needed, and an answer that is neither word counts as none.
    if (exact)
        return *answer == QLatin1String("True");
    if (answer->compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (answer->compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString insertUccSeparators(const QString& data, bool* ok, const SeparatorQuestion& needsSeparator)
{
    if (ok)
        *ok = true;
    // Every opening parenthesis starts a piece. (10)ABC(21)7 splits into 10)ABC and 21)7, and the
    // result is 10ABC217, with character 6 before 217 if the first piece needs a separator. Empty
    // data gives an empty result with ok true.
    const QStringList pieces = data.split(QLatin1Char('('), Qt::SkipEmptyParts);
    QString out;
    for (int i = 0; i < pieces.size(); ++i) {
        out += QString(pieces[i]).remove(QLatin1Char(')'));
        if (i + 1 == pieces.size())
            break;
        // The question gets the piece with its closing parenthesis still in place, which marks
        // where the identifier ends and the value begins. An empty needsSeparator leaves the
        // answer to the encoder.
        const std::optional<bool> needed =
            needsSeparator ? needsSeparator(pieces[i]) : askEncoderForSeparator(pieces[i]);
        if (!needed) {
            if (ok)
                *ok = false;
            return {};
        }
        if (*needed)
            out += QChar(6);
    }
    return out;
}

QString prepareBarcodeData(const clsBarcode& barcode, const QString& value, bool* ok)
{
    if (ok)
        *ok = true;
    QString d = barcode.getRefinedData(value);
    // Up to resolveTags the tags are plain text, so the steps that look for them by name must run
    // before it. Here a CR LF pair shrinks to the CR alone.
    d.replace(QLatin1String("[[CR]][[LF]]"), QLatin1String("[[CR]]"));
    const int symbology = barcode.getSymbology();
    if (symbology == clsBarcode::bcCode128 || symbology == clsBarcode::bcUcc128) {
        for (const char* tag : {"[[FNC1]]", "[[FNC2]]", "[[FNC3]]", "[[FNC4]]"})
            d.remove(QLatin1String(tag));
    } else if (symbology == clsBarcode::bcUpcE || symbology == clsBarcode::bcCode39FullAscii
               || symbology == clsBarcode::bcCode93FullAscii) {
        d = barcode.getThermalRefinedData(d);
    }
    d = modThermalText::resolveTags(d);
    // Only this step can turn ok false. It comes last, so character 6 is put into data whose tags
    // are already resolved.
    if (symbology == clsBarcode::bcUcc128)
        d = insertUccSeparators(d, ok);
    return d;
}

QString quoteData(const QString& data, bool doubleBackslashes, bool* ok)
{
    // The text is built even when ok turns false, so a caller has to check ok before using the
    // result.
    if (ok)
        *ok = !data.contains(QLatin1Char('\r')) && !data.contains(QLatin1Char('\n'));
    QString out;
    out.reserve(data.size() + 8);
    for (int i = 0; i < data.size(); ++i) {
        const QChar c = data[i];
        if (c == QLatin1Char('"')) {
            out += QLatin1String("\\\"");
        } else if (c == QLatin1Char('\\')) {
            // Doubled where the printer would read it as an escape: in a run that ends before a
            // quote or at the end of the data, where it would take the closing quote.
            int j = i;
            while (j < data.size() && data[j] == QLatin1Char('\\'))
                ++j;
            const bool escapes = doubleBackslashes || j == data.size() || data[j] == QLatin1Char('"');
            out += escapes ? QLatin1String("\\\\") : QLatin1String("\\");
        } else {
            out += c;
        }
    }
    return out;
}

bool writeBarcode(clsDrawContext& context, clsBarcode& barcode)
{
    const int symbology = barcode.getSymbology();
    if (!isSymbologySupported(symbology)) {
        modCLShare::writeLogLine(
            QStringLiteral("modEPL2.writeBarcode: the %1 barcode has no EPL2 command; it is not printed.")
                .arg(barcode.getBarcodeIdentifier()),
            1);
        // True means here that the barcode has been dealt with, not that it was sent. The later
        // cases that are logged or reported answer the same way; false is left for data that
        // cannot be sized and for a failed send.
        return true;
    }
    const QString value = barcode.getCompositeField()->getFieldValue(context);
    bool ok = true;
    const QString data = prepareBarcodeData(barcode, value, &ok);
    if (!ok) {
        modCLShare::reportError(QStringLiteral("modEPL2.writeBarcode"), 5,
                                QStringLiteral("The field separators of the UCC/EAN-128 data \"%1\" cannot be placed; "
                                               "the barcode is not printed.")
                                    .arg(value));
        return true;
    }
    const auto properties = barcode.getBarcodeProperties();
    // Only Code 128 has a code set to choose; the 0 for the others is not looked at by
    // getBarcodeTypeCode.
    const int codeSet = symbology == clsBarcode::bcCode128 ? barcode.getBarcodeObject()->getCode128CodeSet() : 0;
    const QString type =
        getBarcodeTypeCode(symbology, barcode.isCheckDigitIncluded(), codeSet, properties->getEan13Ext());
    // The stand-alone supplements (and an unknown add-on or code set) have no EPL2 type: a B
    // command without one would not print the data.
    if (type.isEmpty()) {
        modCLShare::writeLogLine(
            QStringLiteral("modEPL2.writeBarcode: the %1 barcode has no EPL2 barcode type; it is not printed.")
                .arg(barcode.getBarcodeIdentifier()),
            1);
        return true;
    }
    const int dpi = modThermal::getPrinterDPI(context);
    const qint32 H = std::max(0, toDots(dpi, barcode.getHeight()));
    const qint32 W = std::max(0, toDots(dpi, barcode.getWidth()));
    qint32 X = std::max(0, toDots(dpi, barcode.getLeft()));
    qint32 Y = std::max(0, toDots(dpi, barcode.getTop()));
    // X and Y are changed by this call and must not go into the command before it. H is still the
    // full height, including the room for the readable text.
    const int rotation = getBarcodeRotation(properties->getAngle(), X, Y, W, H);
    const bool readable = properties->getHRTextProperties()->isTextDisplayed();
    // The printer adds the readable text below the bars, so 30 dots are kept free for it. A height
    // of 203 leaves bars of 173, and one under 30 leaves 0.
    const qint32 barHeight = readable ? std::max(0, H - 30) : H;
    const qint32 bars = barcode.getTotalBarsInOriginalData(value);
    // The count is the divisor below, so zero has to be caught here.
    if (bars <= 0) {
        modDrawStatus::noteFailure(QStringLiteral("modEPL2.writeBarcode"), 0,
                                   QStringLiteral("The barcode data cannot be sized for the label printer."));
        return false;
    }
    int numerator = 1, denominator = 1;
    modBarcode::getBarRatioAsFraction(properties->getBarRatio(), numerator, denominator);
    // The width is shared out over the bars and scaled by the ratio's denominator: a width of 2000
    // with 400 bars and denominator 2 gives 10 thousandths. The result never drops below 1.
    const double narrowThousandths =
        std::max(1.0, modThermal::roundHalfEven(double(barcode.getWidth()) / bars * denominator));
    int smallest = 0, largest = 0;
    getNarrowBarLimits(symbology, smallest, largest);
    // The printer takes whole dots within the limits of the symbology, so the printed barcode can
    // be narrower or wider than its design. The wide bar is derived from the limited value to keep
    // the ratio: narrow 2 with ratio 2.5 gives wide 5.
    const qint32 narrow = std::min(std::max(toDots(dpi, narrowThousandths), smallest), largest);
    const qint32 wide =
        std::min(30, std::max(2, qint32(modThermal::roundHalfEven(narrow * properties->getBarRatio()))));
    const QString quoted = quoteData(data, false, &ok);
    if (!ok) {
        modCLShare::reportError(QStringLiteral("modEPL2.writeBarcode"), 5,
                                QStringLiteral("The barcode data holds a line end, which an EPL2 barcode cannot "
                                               "carry; the barcode is not printed."));
        return true;
    }
    // The data is joined on after the arg calls, because a percent sign with a digit in it would
    // otherwise be taken for a placeholder. writePdf417 does the same.
    const QString text = QStringLiteral("B%1,%2,%3,").arg(X).arg(Y).arg(rotation) + type
                       + QStringLiteral(",%1,%2,%3,").arg(narrow).arg(wide).arg(barHeight)
                       + (readable ? QStringLiteral("B") : QStringLiteral("N")) + QStringLiteral(",\"") + quoted
                       + QStringLiteral("\"") + kEnd;
    return send(context, QStringLiteral("barcode"), modThermal::toAnsi(text));
}

bool writeBarcode2d(clsDrawContext& context, clsBarcode2d& barcode, const QString& data)
{
    switch (barcode.getCodeType()) {
    case clsBarcode2d::ctPdf417: return writePdf417(context, barcode, data);
    // The data argument is not used for DataMatrix, as the symbol is drawn from the barcode object
    // itself.
    case clsBarcode2d::ctDataMatrix: return writeDataMatrixAsPicture(context, barcode);
    default:
        modCLShare::writeLogLine(QStringLiteral("modEPL2.writeBarcode2d: EPL2 has no QR Code command; it is not printed."), 1);
        return true;
    }
}

bool writePdf417(clsDrawContext& context, clsBarcode2d& barcode, const QString& data)
{
    // The cast gives null for an object of another type; the error level and compaction parts are
    // then left out.
    const auto* pdf = dynamic_cast<const clsBarcode2dPdf417*>(barcode.getBarcodeObject());
    const int dpi = modThermal::getPrinterDPI(context);
    qint32 X = std::max(0, toDots(dpi, barcode.getLeft()));
    qint32 Y = std::max(0, toDots(dpi, barcode.getTop()));
    qint32 W = toDots(dpi, barcode.getWidth());
    qint32 H = toDots(dpi, barcode.getHeight());
    const qint32 M = toDots(dpi, barcode.getModuleWidth());
    // This moves X and Y and exchanges W and H at 90 and 270 degrees, so the command text must be
    // built after it.
    const int rotation = getBarcode2dRotation(barcode.getAngle(), X, Y, W, H);
    bool ok = true;
    // In contrast to writeBarcode, every backslash is doubled here, wherever it stands in the
    // data.
    const QString quoted = quoteData(modThermalText::resolveTags(data), true, &ok);
    if (!ok) {
        modCLShare::reportError(QStringLiteral("modEPL2.writePdf417"), 5,
                                QStringLiteral("The PDF417 data holds a line end, which an EPL2 command cannot carry; "
                                               "the barcode is not printed."));
        return true;
    }
    QString text = QStringLiteral("b%1,%2,P,%3,%4,").arg(X).arg(Y).arg(W).arg(H);
    // The parts with a letter in front are optional in the b command, so a setting left on
    // automatic is shown by leaving its part out.
    if (pdf && pdf->getEccLevelOption() != 0)
        text += QStringLiteral("s%1,").arg(pdf->getEccLevel());
    if (pdf && pdf->getDataCompactionFormat() == 1)
        text += QStringLiteral("c1,");
    // The row height is given in modules and goes out in dots: a module of 2 dots and a height of
    // 3 modules give x2,y6.
    text += QStringLiteral("x%1,y%2,").arg(M).arg(M * barcode.getRowHeightInModules());
    if (barcode.getNumOfDataCodewordColsOption() == 1)
        text += QStringLiteral("l%1,").arg(barcode.getNumOfDataCodewordCols());
    if (rotation != 0)
        text += QStringLiteral("o%1,").arg(rotation);
    text += QStringLiteral("\"") + quoted + QStringLiteral("\"") + kEnd;
    return send(context, QStringLiteral("PDF417 barcode"), modThermal::toAnsi(text));
}

bool writeDataMatrixAsPicture(clsDrawContext& context, clsBarcode2d& barcode)
{
    const QImage picture = modThermal::renderBarcode2d(context, barcode);
    if (picture.isNull()) {
        modDrawStatus::noteFailure(QStringLiteral("modEPL2.writeDataMatrixAsPicture"), 0,
                                   QStringLiteral("The DataMatrix barcode was not sent to the label printer."));
        return false;
    }
    // Position and size stay in thousandths here, since writePicture converts them to dots;
    // dithering is left off, which keeps the module edges sharp.
    return writePicture(context, picture, barcode.getLeft(), barcode.getTop(), barcode.getWidth(), barcode.getHeight());
}

} // namespace modEPL2
