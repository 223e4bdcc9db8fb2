/*
 * Writes a label as ZPL II command text and sends it to the printer's raw job. The build functions
 * only compose text, while the write functions turn document lengths into dots and send the result
 * through modThermal. writeJobHeader sets the printer up; for each page writePageStart opens a
 * stored format, the object writers fill it, and writePageEnd closes, prints and deletes it, so
 * this order must hold. Text and images become bitmap fields, lines and barcodes native commands,
 * and boxes either of the two. makeWriter bundles the object writers for the caller.
 */
#include "print/modZPL2.h"

#include "base/modCLShare.h"
#include "base/modDrawStatus.h"
#include "document/ZPL2Settings.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcode.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/clsRectangle.h"
#include "objects/infThermalWriter.h"
#include "print/modEPL2.h"
#include "print/modThermal.h"
#include "print/modThermalText.h"
#include "render/clsDrawContext.h"

#include <limits>

namespace modZPL2 {

using modThermal::toDots;
using modThermalText::num;

namespace {
const QString kEnd = QStringLiteral("\r\n");
// Name of the stored format in the printer's memory. writePageStart stores under it and
// buildPageEnd recalls and deletes it, so all three must use the same name.
const QString kFormat = QStringLiteral("KV2_FMT.ZPL");

qintptr handleOf(const clsDrawContext& context) { return context.getDrawDevice().getHPrinter(); }

bool send(clsDrawContext& context, const QString& what, const QByteArray& bytes)
{
    return modThermal::sendObject(context, QStringLiteral("modZPL2.write"), what, bytes);
}

// adjustment × dpi as a 32-bit product, then dots, limited to what the printer takes.
qint32 adjustmentDots(qint32 adjustment, int dpi)
{
    // The product is formed in 64 bits and held to the 32-bit range before it is divided, so large
    // settings cannot wrap around. At 203 dpi an adjustment of 100 gives 20.3, so 20 dots; 1000
    // gives 203, which is cut to 120.
    const qint64 product = std::clamp<qint64>(qint64(adjustment) * dpi, std::numeric_limits<qint32>::min(),
                                              std::numeric_limits<qint32>::max());
    return std::clamp(qint32(modThermal::roundHalfEven(double(product) / 1000.0)), -120, 120);
}

QString yesNo(bool value) { return value ? QStringLiteral("Y") : QStringLiteral("N"); }
} // namespace

// The functions are handed over by position, so their order here matters: line, box, image, text,
// barcode, 2D barcode.
std::shared_ptr<infThermalWriter> makeWriter()
{
    return modThermal::makeLanguageWriter({writeLine, writeBox, writeImage, writeText, writeBarcode, writeBarcode2d});
}

// ---- set-up

QString buildMediaTypeCommand(int printMode) { return printMode == 0 ? QStringLiteral("^MTD") : QStringLiteral("^MTT"); }

// Gives the bare number, since buildJobHeader puts three of these behind one ^PR. A setting
// outside 0 to 2 gives an empty string, and the commas around it keep the other speeds in their
// places.
QString buildSpeedValue(int speed)
{
    static const char* const values[] = {"2", "6", "12"};
    return speed >= 0 && speed <= 2 ? QString::fromLatin1(values[speed]) : QString();
}

QString buildDarknessCommand(int darkness)
{
    static const char* const values[] = {"^MD-30", "^MD0", "^MD30"};
    return darkness >= 0 && darkness <= 2 ? QString::fromLatin1(values[darkness]) : QString();
}

QString buildPrintDirectionCommand(int orientation)
{
    return orientation == 0 ? QStringLiteral("^POI") : QStringLiteral("^PON");
}

// Continuous media (mode 2) has no gap or mark that shows where a label ends, so only there the
// length in dots is sent along. Modes other than 1 and 2 fall back to tracking gaps.
QString buildMediaTrackingCommand(int pageMode, qint32 labelLength)
{
    if (pageMode == 1)
        return QStringLiteral("^MNM");
    if (pageMode == 2)
        return QStringLiteral("^MNN^LL") + num(labelLength);
    return QStringLiteral("^MNW");
}

QString buildPrintModeCommand(int feedMode)
{
    static const char* const values[] = {"^MMT,Y", "^MMP,Y", "^MMR,Y", "^MMC,Y"};
    return feedMode >= 0 && feedMode <= 3 ? QString::fromLatin1(values[feedMode]) : QString();
}

QString buildLabelTopCommand(qint32 adjustment, int dpi)
{
    return adjustment == 0 ? QString() : QStringLiteral("^LT") + num(adjustmentDots(adjustment, dpi));
}

QString buildTearOffCommand(int feedMode, qint32 adjustment, int dpi)
{
    if (feedMode != 0 || adjustment == 0)
        return {};
    return QStringLiteral("~TA") + num(adjustmentDots(adjustment, dpi));
}

QString buildBackfeedCommand(int backfeedMode, qint32 percentage)
{
    switch (backfeedMode) {
    case 0: return QStringLiteral("^JSN");
    case 1: return QStringLiteral("^JSO");
    case 2: return QStringLiteral("^JSB");
    case 3: return QStringLiteral("^JSA");
    case 4: return QStringLiteral("^JS") + num(std::clamp(percentage, 10, 90));
    default: return {};
    }
}

// The second ^PQ value is the number of labels between two cuts in feed mode 3 and between two
// pauses otherwise. Five copies with cutter mode 3, interval 2 and no pause after the cut give
// ^PQ5,2,0,Y. A mode without a case leaves the value empty, but its comma stays, so the later
// values keep their places.
QString buildPrintQuantityCommand(const ZPL2Settings& settings, int copies)
{
    const QString q = num(copies);
    QString p;
    if (settings.getFeedMode() == 3) {
        switch (settings.getCutterMode()) {
        case 1: p = QStringLiteral("1"); break;
        case 2: p = q; break;
        case 3: p = num(settings.getCutterInterval()); break;
        default: break;
        }
        // The last value tells the printer to cut without stopping: Y suppresses the pause, so it
        // is the reverse of the setting.
        return QStringLiteral("^PQ") + q + QStringLiteral(",") + p + QStringLiteral(",0,")
             + (settings.getPauseAfterCut() ? QStringLiteral("N") : QStringLiteral("Y"));
    }
    switch (settings.getPauseMode()) {
    case 0: p = QStringLiteral("0"); break;
    case 1: p = QStringLiteral("1"); break;
    case 2: p = q; break;
    case 3: p = num(settings.getPauseInterval()); break;
    default: break;
    }
    return QStringLiteral("^PQ") + q + QStringLiteral(",") + p + QStringLiteral(",0,N");
}

QString buildJobHeader(const ZPL2Settings& settings, double pageWidth, double pageHeight, int dpi)
{
    const qint32 width = toDots(dpi, pageWidth);
    const qint32 length = toDots(dpi, pageHeight);
    return QStringLiteral("^XA") + kEnd + QStringLiteral("^MCY") + kEnd + QStringLiteral("^XZ") + kEnd
         + QStringLiteral("^XA") + kEnd + buildMediaTypeCommand(settings.getPrintMode()) + QStringLiteral("^PW")
         + num(width) + QStringLiteral("^LH0,0") + kEnd + QStringLiteral("^PR")
         + buildSpeedValue(settings.getPrintSpeed()) + QStringLiteral(",") + buildSpeedValue(settings.getSlewSpeed())
         + QStringLiteral(",") + buildSpeedValue(settings.getBackfeedSpeed())
         + buildDarknessCommand(settings.getPrintDarkness())
         + buildPrintDirectionCommand(settings.getPrintOrientation())
         + buildMediaTrackingCommand(settings.getPageMode(), length) + buildPrintModeCommand(settings.getFeedMode())
         + buildLabelTopCommand(settings.getTopAdjustment(), dpi)
         + buildTearOffCommand(settings.getFeedMode(), settings.getTearOffAdjustment(), dpi)
         + buildBackfeedCommand(settings.getBackfeedMode(), settings.getBackfeedPercentage()) + kEnd
         + QStringLiteral("^XZ") + kEnd;
}

// Closes the format writePageStart opened, recalls it with the quantity so that it is printed, and
// deletes it in a format of its own. The deletion comes last, since the recall needs the stored
// format; the name is then free for the next page.
QString buildPageEnd(const ZPL2Settings& settings, int copies)
{
    return QStringLiteral("^XZ") + kEnd + QStringLiteral("^XA") + kEnd + QStringLiteral("^XFR:") + kFormat + kEnd
         + buildPrintQuantityCommand(settings, copies) + kEnd + QStringLiteral("^XZ") + kEnd + QStringLiteral("^XA")
         + kEnd + QStringLiteral("^IDR:") + kFormat + kEnd + QStringLiteral("^XZ") + kEnd;
}

bool writeJobHeader(clsDrawContext& context, qintptr handle)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    const auto settings = document->getPrinterSettings()->getAdvancedPrinterSettingsZPL2();
    const auto page = document->getPageSettings();
    const QByteArray bytes = modThermal::toAnsi(
        buildJobHeader(*settings, page->getPageWidth(), page->getPageHeight(), modThermal::getPrinterDPI(context)));
    return modThermal::writeRaw(handle, bytes) == bytes.size();
}

// From here until the ^XZ of buildPageEnd the printer stores what it receives instead of printing
// it, so each object written between the two becomes part of the stored format.
bool writePageStart(qintptr handle)
{
    const QByteArray bytes = modThermal::toAnsi(QStringLiteral("^XA") + kEnd + QStringLiteral("^DFR:") + kFormat + kEnd);
    return modThermal::writeRaw(handle, bytes) == bytes.size();
}

bool writePageEnd(clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    const auto settings = document->getPrinterSettings()->getAdvancedPrinterSettingsZPL2();
    const QByteArray bytes =
        modThermal::toAnsi(buildPageEnd(*settings, context.getPrintContext().getNumDuplicateCopies()));
    return modThermal::writeRaw(handleOf(context), bytes) == bytes.size();
}

bool writeJobEnd(qintptr) { return true; }

int getDeviceCopies(int duplicateCopies) { return duplicateCopies; }

// ---- graphic fields

QByteArray buildGraphicField(qint32 x, qint32 y, const QByteArray& bits, int bytesPerRow)
{
    static const char hex[] = "0123456789ABCDEF";
    const qsizetype n = bits.size();
    // An empty bitmap or a row width below 1 gives an empty result, which also keeps the divisions
    // by bytesPerRow valid.
    if (n < 1 || bytesPerRow < 1)
        return {};
    // %3 stands twice and one arg() fills both, as the bytes sent and the bytes of the field are
    // the same number here. Six bytes with 2 per row give ^GFA,6,6,2, and three lines of four
    // digits.
    QByteArray out = QStringLiteral("^FO%1,%2^GFA,%3,%3,%4,").arg(x).arg(y).arg(n).arg(bytesPerRow).toLatin1();
    out.reserve(out.size() + n * 2 + (n / bytesPerRow + 1) * 2 + 2);
    for (qsizetype i = 0; i < n; ++i) {
        if (i % bytesPerRow == 0)
            out += "\r\n";
        // The bits arrive with 1 for white, whereas a set bit prints black in ^GF, so each byte is
        // inverted: F0 goes out as 0F.
        const uchar b = uchar(~uchar(bits[i]));
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    out += "\r\n";
    return out;
}

// Text, images and the boxes that writeBox does not draw itself hand this function to modThermal
// as their picture writer. A picture that yields no dots is a failure, and nothing is sent.
bool writePicture(clsDrawContext& context, const QImage& picture, double x, double y, double width, double height,
                  bool dither)
{
    const modThermal::PictureDots dots = modThermal::getPictureDots(context, picture, x, y, width, height, dither);
    if (dots.bits.isEmpty())
        return false;
    return send(context, QStringLiteral("picture"), buildGraphicField(dots.x, dots.y, dots.bits, modThermal::bytesPerRow(dots.width)));
}

QString buildLineField(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 T)
{
    // A graphic box cannot have a negative size: a slant that falls on one dot row or column once
    // in dots goes from its smaller end.
    if (X1 == X2 || Y1 == Y2)
        return QStringLiteral("^FO%1,%2^GB%3,%4,%5^FS")
                   .arg(std::min(X1, X2))
                   .arg(std::min(Y1, Y2))
                   .arg(std::abs(X2 - X1))
                   .arg(std::abs(Y2 - Y1))
                   .arg(T)
             + kEnd;
    // Expects Y1 above Y2, as writeLine orders the ends, so the height is positive. A line that
    // runs down to the left is placed by its left edge: (100,20) to (40,80) gives ^FO40,20, a
    // width and height of 60 and the letter R.
    qint32 w = X2 - X1;
    const qint32 h = Y2 - Y1;
    qint32 x = X1;
    QString orientation = QStringLiteral("L");
    if (w < 0) {
        w = -w;
        x = X1 - w;
        orientation = QStringLiteral("R");
    }
    return QStringLiteral("^FO%1,%2^GD%3,%4,%5,B,").arg(x).arg(Y1).arg(w).arg(h).arg(T) + orientation
         + QStringLiteral("^FS") + kEnd;
}

// Orders the ends before converting to dots: a level line from left to right, a slanted or upright
// one from top to bottom. A slant swaps both coordinates together, since swapping y alone would
// mirror the line.
bool writeLine(clsDrawContext& context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth)
{
    if (x1 != x2 && y1 == y2) {
        if (x2 < x1)
            std::swap(x1, x2);
    } else if (x1 != x2) {
        if (y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
    } else if (y2 < y1) {
        std::swap(y1, y2);
    }
    const int dpi = modThermal::getPrinterDPI(context);
    const auto dot = [dpi](qint32 v) { return std::max(0, toDots(dpi, v)); };
    const QString field = buildLineField(dot(x1), dot(y1), dot(x2), dot(y2), std::max(1, toDots(dpi, lineWidth)));
    return send(context, QStringLiteral("line"), modThermal::toAnsi(field));
}

bool writeBox(clsDrawContext& context, const clsRectangle& rectangle, qint32 left, qint32 top, qint32 right,
              qint32 bottom, qint32 outlineWidth, int fillPattern, quint32 fillColour)
{
    if (fillPattern != 1) {
        return modThermal::writeBoxAsPicture(context, writePicture, QStringLiteral("modZPL2.writeBoxAsPicture"),
                                             rectangle, left, top, right, bottom, fillColour);
    }
    const int dpi = modThermal::getPrinterDPI(context);
    const auto dot = [dpi](qint32 v) { return std::max(0, toDots(dpi, v)); };
    // The edges are converted first and the size is their difference, so boxes that share an edge
    // in the document share the same dot column or row.
    const qint32 L = dot(left), T = dot(top), R = dot(right), B = dot(bottom);
    const QString field = QStringLiteral("^FO%1,%2^GB%3,%4,%5,B,0^FS")
                              .arg(L)
                              .arg(T)
                              .arg(R - L)
                              .arg(B - T)
                              .arg(std::max(1, toDots(dpi, outlineWidth)))
                        + kEnd;
    return send(context, QStringLiteral("rectangle"), modThermal::toAnsi(field));
}

bool writeText(clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top,
               qint32 width, qint32 height)
{
    return modThermal::writeTextAsPicture(context, writePicture, QStringLiteral("modZPL2.writeText"), layout, textRTF,
                                          left, top, width, height);
}

bool writeImage(clsDrawContext& context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                bool keepAspect)
{
    return modThermal::writeImageAsPicture(context, writePicture, QStringLiteral("modZPL2.writeImage"), picture, x,
                                           y, width, height, keepAspect);
}

// ---- barcodes

bool isSymbologySupported(int symbology) { return symbology >= 0 && symbology <= 18; }

// Angles are sorted into quarter turns, so 100 counts as 90 and a negative angle as 0. The
// document turns anticlockwise and the printer clockwise, which is why 90 gives B and 270 gives R.
QString getRotationLetter(double angle)
{
    if (angle >= 270)
        return QStringLiteral("R");
    if (angle >= 180)
        return QStringLiteral("I");
    if (angle >= 90)
        return QStringLiteral("B");
    return QStringLiteral("N");
}

QString insertUccSeparators(const QString& data, bool* ok, const SeparatorQuestion& needsSeparator)
{
    // The encoder's answer counts only when it is exactly "True".
    const SeparatorQuestion exact = [&needsSeparator](const QString& piece) -> std::optional<bool> {
        if (needsSeparator)
            return needsSeparator(piece);
        return modEPL2::askEncoderForSeparator(piece, true);
    };
    return modEPL2::insertUccSeparators(data, ok, exact);
}

QString mapCode128Characters(const QString& data)
{
    QString d = data;
    // This comes first, because the replacements below bring in > characters of their own, which
    // must not be replaced again.
    d.replace(QLatin1Char('>'), QLatin1String("><"));
    // The lower-case letters a to i are data like any other letter: as ">3" to ">;" the printer
    // would read them as function and code-set characters.
    static const std::pair<char16_t, const char*> map[] = {{30, ">0"}, {94, ">="}, {95, ">1"}, {96, ">2"}};
    for (const auto& [code, replacement] : map)
        d.replace(QChar(code), QLatin1String(replacement));
    return d;
}

// Turns the function tags into the printer's > codes and puts the start character of the code set
// in front. It has to run after mapCode128Characters, which would otherwise rewrite the > of these
// codes. FNC4 is >7 in set 1 but >6 in set 2, since its code differs between them.
void applyCode128CodeSet(int codeSet, QString& data)
{
    switch (codeSet) {
    case 1:
        data.replace(QLatin1String("[[FNC1]]"), QLatin1String(">8"));
        data.replace(QLatin1String("[[FNC2]]"), QLatin1String(">3"));
        data.replace(QLatin1String("[[FNC3]]"), QLatin1String(">2"));
        data.replace(QLatin1String("[[FNC4]]"), QLatin1String(">7"));
        data.prepend(QLatin1String(">9"));
        break;
    case 2:
        data.replace(QLatin1String("[[DEL]]"), QLatin1String(">1"));
        data.replace(QLatin1String("[[FNC1]]"), QLatin1String(">8"));
        data.replace(QLatin1String("[[FNC2]]"), QLatin1String(">3"));
        data.replace(QLatin1String("[[FNC3]]"), QLatin1String(">2"));
        data.replace(QLatin1String("[[FNC4]]"), QLatin1String(">6"));
        data.prepend(QLatin1String(">:"));
        break;
    case 3:
        for (const char* tag : {"[[FNC1]]", "[[FNC2]]", "[[FNC3]]", "[[FNC4]]"})
            data.remove(QLatin1String(tag));
        data.prepend(QLatin1String(">;"));
        break;
    default: break;
    }
}

// Brings the field value into the form the symbology's command expects. ok may be null; it starts
// as true and only insertUccSeparators can turn it false. The order matters: function tags are
// handled while they are still text, resolveTags then turns tags into characters, and separators
// are placed in the resolved data.
QString prepareBarcodeData(const clsBarcode& barcode, const QString& value, bool* ok)
{
    if (ok)
        *ok = true;
    QString d = barcode.getRefinedData(value);
    d.replace(QLatin1String("[[CR]][[LF]]"), QLatin1String("[[CR]]"));
    switch (barcode.getSymbology()) {
    case clsBarcode::bcCode128:
    case clsBarcode::bcUcc128:
        d = mapCode128Characters(d);
        applyCode128CodeSet(barcode.getBarcodeObject()->getCode128CodeSet(), d);
        break;
    case clsBarcode::bcUpcE: d.remove(0, 1); break;
    case clsBarcode::bcCode39FullAscii: d = barcode.getThermalRefinedData(d); break;
    case clsBarcode::bcCode93FullAscii:
        d = barcode.getThermalRefinedData(d);
        // The printer's Code 93 takes each of the four shift characters as a single sign, so ($)
        // becomes & and (+) becomes ).
        d.replace(QLatin1String("($)"), QLatin1String("&"));
        d.replace(QLatin1String("(%)"), QLatin1String("'"));
        d.replace(QLatin1String("(/)"), QLatin1String("("));
        d.replace(QLatin1String("(+)"), QLatin1String(")"));
        break;
    default: break;
    }
    d = modThermalText::resolveTags(d);
    if (barcode.getSymbology() == clsBarcode::bcUcc128)
        d = insertUccSeparators(d, ok);
    return d;
}

// Cuts the add-on off the end and leaves the main digits in data; each length is the main length
// plus 2 or 5. An EAN-13 value of 1234512 with a two-digit add-on is filled with zeros to
// 00000001234512 and splits into 000000012345 and 12. Without an add-on data stays as it is.
QString splitAddOnData(int symbology, int addOnType, QString& data)
{
    if (addOnType != 1 && addOnType != 2)
        return {};
    int length = 0, mainLength = 0;
    switch (symbology) {
    case clsBarcode::bcUpcA: length = addOnType == 1 ? 13 : 16; mainLength = 11; break;
    // 12 main digits and the add-on: never sharing digits.
    case clsBarcode::bcEan13: length = addOnType == 1 ? 14 : 17; mainLength = 12; break;
    case clsBarcode::bcUpcE: length = addOnType == 1 ? 12 : 15; mainLength = 10; break;
    case clsBarcode::bcEan8: length = addOnType == 1 ? 9 : 12; mainLength = 7; break;
    default: return {};
    }
    if (data.size() < length)
        data = data.rightJustified(length, QLatin1Char('0'));
    const QString addOn = data.right(addOnType == 1 ? 2 : 5);
    data = data.left(mainLength);
    return addOn;
}

// Takes a leading and a trailing letter A to D out of the data, in upper or lower case: b123d
// gives 123 with B and D. A missing letter becomes A. With one letter alone it is the start, and
// the stop keeps its default.
void takeCodabarStartStop(QString& data, QString& start, QString& stop)
{
    static const QString letters = QStringLiteral("ABCD");
    start = QStringLiteral("A");
    stop = QStringLiteral("A");
    if (!data.isEmpty() && letters.contains(data.front().toUpper())) {
        start = data.front().toUpper();
        data.remove(0, 1);
    }
    if (!data.isEmpty() && letters.contains(data.back().toUpper())) {
        stop = data.back().toUpper();
        data.chop(1);
    }
}

// x and y come in as the corner of the whole symbol and go out as the corner of the main part.
// Unturned, a main part of 190 dots at (100,50) puts the add-on at (290,77); with 30 dots of text
// above, both move down, to y 80 and 107.
QString placeBarcode(double angle, qint32& x, qint32& y, qint32 mainLength, qint32 addOnLength, bool readable,
                     int placement, qint32 textHeight, qint32& addOnX, qint32& addOnY)
{
    const QString letter = getRotationLetter(angle);
    const qint32 X = x, Y = y;
    bool shift = false;
    bool alongX = false;
    if (letter == QLatin1String("R")) {
        addOnX = X;
        addOnY = Y + mainLength;
        shift = placement == 1;
        alongX = true;
    } else if (letter == QLatin1String("I")) {
        x = X + addOnLength;
        addOnX = X;
        addOnY = Y;
        shift = placement == 1;
    } else if (letter == QLatin1String("B")) {
        y = Y + addOnLength;
        addOnX = X + 27;
        addOnY = Y;
        shift = placement == 0;
        alongX = true;
    } else {
        addOnX = X + mainLength;
        addOnY = Y + 27;
        shift = placement == 0;
    }
    // Room is needed only when the text falls on the side of the field's origin: above the bars
    // for N and B, below them for R and I.
    if (readable && shift) {
        if (alongX) {
            x += textHeight;
            addOnX += textHeight;
        } else {
            y += textHeight;
            addOnY += textHeight;
        }
    }
    return letter;
}

QString escapeFieldData(const QString& data, QString& prefix)
{
    prefix.clear();
    if (!data.contains(QLatin1Char('^')) && !data.contains(QLatin1Char('~')) && !data.contains(QLatin1Char('\r'))
        && !data.contains(QLatin1Char('\n')))
        return data;
    prefix = QStringLiteral("^FH\\");
    QString out;
    for (const QChar c : data) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\5C"); break;
        case '^': out += QLatin1String("\\5E"); break;
        case '~': out += QLatin1String("\\7E"); break;
        case '\r': out += QLatin1String("\\0D"); break;
        case '\n': out += QLatin1String("\\0A"); break;
        default: out += c; break;
        }
    }
    return out;
}

QString build2dData(const QString& value)
{
    const QStringList codes =
        modMiscUtilities::textToAsciiHexString(value).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString out;
    for (int i = 0; i < codes.size(); ++i) {
        const QString& code = codes[i];
        if (code == QLatin1String("0A") && i > 0 && codes[i - 1] == QLatin1String("0D"))
            continue;
        out += QLatin1Char('\\') + code;
        if (code == QLatin1String("5C"))
            out += QLatin1String("\\5C");
    }
    return out;
}

namespace {
// Each command has its own order of values: Code 39, for instance, has the check digit before the
// height. data changes for Codabar only, whose start and stop letters move into the command. A
// symbology without a case gives an empty string, so one added to isSymbologySupported needs a
// case here.
QString buildSymbologyCommand(const clsBarcode& barcode, QString& data, const QString& o, qint32 h)
{
    const auto hr = barcode.getBarcodeProperties()->getHRTextProperties();
    const QString f = yesNo(hr->isTextDisplayed());
    const QString g = yesNo(hr->getTextPlacement() == 0);
    const QString e = yesNo(barcode.isCheckDigitIncluded());
    const QString c = yesNo(hr->getShowCheckdigit());
    const QString H = num(h);
    const QString c1 = QStringLiteral(",");
    switch (barcode.getSymbology()) {
    case clsBarcode::bcUpcA: return QStringLiteral("^BU") + o + c1 + H + c1 + f + c1 + g + c1 + c;
    case clsBarcode::bcPostnet: return QStringLiteral("^BZ") + o + c1 + H + c1 + f + c1 + g;
    case clsBarcode::bcEan13:
    case clsBarcode::bcIsbn:
    case clsBarcode::bcIssn: return QStringLiteral("^BE") + o + c1 + H + c1 + f + c1 + g;
    case clsBarcode::bcCode39:
    case clsBarcode::bcCode39FullAscii: return QStringLiteral("^B3") + o + c1 + e + c1 + H + c1 + f + c1 + g;
    case clsBarcode::bcSupplement5:
    case clsBarcode::bcSupplement2: return QStringLiteral("^BS") + o + c1 + H + c1 + f + c1 + g;
    case clsBarcode::bcCode128:
    case clsBarcode::bcUcc128: return QStringLiteral("^BC") + o + c1 + H + c1 + f + c1 + g + QStringLiteral(",N,N");
    case clsBarcode::bcStandard2Of5: return QStringLiteral("^BJ") + o + c1 + H + c1 + f + c1 + g;
    case clsBarcode::bcInterleaved2Of5: return QStringLiteral("^B2") + o + c1 + H + c1 + f + c1 + g + c1 + e;
    case clsBarcode::bcCodabar: {
        QString start, stop;
        takeCodabarStartStop(data, start, stop);
        return QStringLiteral("^BK") + o + QStringLiteral(",N,") + H + c1 + f + c1 + g + c1 + start + c1 + stop;
    }
    case clsBarcode::bcUpcE: return QStringLiteral("^B9") + o + c1 + H + c1 + f + c1 + g + c1 + c;
    case clsBarcode::bcCode93:
    case clsBarcode::bcCode93FullAscii: return QStringLiteral("^BA") + o + c1 + H + c1 + f + c1 + g + c1 + c;
    case clsBarcode::bcMsi: return QStringLiteral("^BM") + o + QStringLiteral(",B,") + H + c1 + f + c1 + g + QStringLiteral(",N");
    case clsBarcode::bcEan8: return QStringLiteral("^B8") + o + c1 + H + c1 + f + c1 + g;
    default: return {};
    }
}

// False when the bar count cannot be had.
bool computeBarcodeGeometry(const clsDrawContext& context, clsBarcode& barcode, const QString& data, bool readable,
                            BarcodeGeometry& g)
{
    const auto properties = barcode.getBarcodeProperties();
    const int dpi = modThermal::getPrinterDPI(context);
    g.barHeight = std::clamp(toDots(dpi, barcode.getHeight()), 1, 32000);
    g.x = std::max(0, toDots(dpi, barcode.getLeft()));
    g.y = std::max(0, toDots(dpi, barcode.getTop()));
    g.textHeight = readable ? 30 : 0;
    if (readable)
        g.barHeight = std::max(0, g.barHeight - 30);
    g.addOnHeight = g.barHeight - 27;
    const qint32 bars = barcode.getTotalBarsInOriginalData(data);
    if (bars <= 0)
        return false;
    int numerator = 1, denominator = 1;
    modBarcode::getBarRatioAsFraction(properties->getBarRatio(), numerator, denominator);
    // bars counts in parts of a narrow bar, denominator parts to each. A width of 2000 with 400
    // parts and a denominator of 2 gives 2000 / 400 * 2 = 10 thousandths of an inch for a narrow
    // bar; less than 1 is raised to 1.
    const double narrow = std::max(1.0, modThermal::roundHalfEven(double(barcode.getWidth()) / bars * denominator));
    g.moduleWidth = std::clamp(toDots(dpi, narrow), 1, 10);
    // Computed back from the module in whole dots, not from the width wanted, so it matches the
    // printed bars: 2 dots, 400 parts and a denominator of 2 give 400 dots.
    const qint32 length = qint32(modThermal::roundHalfEven(double(g.moduleWidth) * bars / denominator));
    g.ratio = QString::number(std::clamp(properties->getBarRatio(), 2.0, 3.0), 'f', 1);
    const int addOn = properties->getEan13Ext();
    if (addOn == 1 || addOn == 2) {
        // The add-on is switched off just for counting the main bars, and the setting is put back
        // at once, as writeBarcode reads it again for splitAddOnData. The add-on's length is what
        // remains of the whole.
        properties->setEan13Ext(3);
        const qint32 mainBars = barcode.getTotalBarsInOriginalData(QString());
        properties->setEan13Ext(addOn);
        g.mainLength = qint32(modThermal::roundHalfEven(double(g.moduleWidth) * mainBars / denominator));
        g.addOnLength = length - g.mainLength;
    } else {
        g.mainLength = length;
        g.addOnLength = 0;
    }
    return true;
}
} // namespace

// Prepares and measures the data, splits off the add-on, places both parts and sends one or two
// fields. Measuring comes before the split, as the full length includes the add-on. An unsupported
// symbology or data that cannot be separated is reported and answered with true; false means
// unsizable data or a failed send.
bool writeBarcode(clsDrawContext& context, clsBarcode& barcode)
{
    const int symbology = barcode.getSymbology();
    if (!isSymbologySupported(symbology)) {
        modCLShare::writeLogLine(
            QStringLiteral("modZPL2.writeBarcode: the %1 barcode has no ZPL II command; it is not printed.")
                .arg(barcode.getBarcodeIdentifier()),
            1);
        return true;
    }
    const QString value = barcode.getCompositeField()->getFieldValue(context);
    bool ok = true;
    QString data = prepareBarcodeData(barcode, value, &ok);
    if (!ok) {
        modCLShare::reportError(QStringLiteral("modZPL2.writeBarcode"), 5,
                                QStringLiteral("The field separators of the UCC/EAN-128 data \"%1\" cannot be placed; "
                                               "the barcode is not printed.")
                                    .arg(value));
        return true;
    }
    const auto properties = barcode.getBarcodeProperties();
    const auto hr = properties->getHRTextProperties();
    const bool readable = hr->isTextDisplayed();
    BarcodeGeometry g;
    if (!computeBarcodeGeometry(context, barcode, data, readable, g)) {
        modDrawStatus::noteFailure(QStringLiteral("modZPL2.writeBarcode"), 0,
                                   QStringLiteral("The barcode data cannot be sized for the label printer."));
        return false;
    }
    const QString addOn = splitAddOnData(symbology, properties->getEan13Ext(), data);
    const QString module = QStringLiteral("^BY") + num(g.moduleWidth) + QStringLiteral(",") + g.ratio;
    qint32 x = g.x, y = g.y, addOnX = 0, addOnY = 0;
    const QString o = placeBarcode(properties->getAngle(), x, y, g.mainLength, g.addOnLength, readable,
                                   hr->getTextPlacement(), g.textHeight, addOnX, addOnY);
    // This must come before the escaping, since it may take the Codabar letters out of data.
    const QString command = buildSymbologyCommand(barcode, data, o, g.barHeight);
    QString prefix;
    const QString fieldData = escapeFieldData(data, prefix);
    // The data is joined after arg() has run, so a %1 in the data is not taken for a place to
    // fill.
    const QString main = QStringLiteral("^FO%1,%2").arg(x).arg(y) + module + command + prefix + QStringLiteral("^FD")
                       + fieldData + QStringLiteral("^FS") + kEnd;
    if (!send(context, QStringLiteral("barcode"), modThermal::toAnsi(main)))
        return false;
    if (addOn.isEmpty())
        return true;
    // The add-on's text goes to the opposite side of the main text: above when that is below.
    const QString addOnCommand = QStringLiteral("^BS") + o + QStringLiteral(",") + num(g.addOnHeight)
                               + QStringLiteral(",") + yesNo(readable) + QStringLiteral(",")
                               + yesNo(hr->getTextPlacement() != 0);
    const QString addOnData = escapeFieldData(addOn, prefix);
    const QString second = QStringLiteral("^FO%1,%2").arg(addOnX).arg(addOnY) + module + addOnCommand + prefix
                         + QStringLiteral("^FD") + addOnData + QStringLiteral("^FS") + kEnd;
    return send(context, QStringLiteral("barcode add-on"), modThermal::toAnsi(second));
}

bool writeBarcode2d(clsDrawContext& context, clsBarcode2d& barcode, const QString& data)
{
    switch (barcode.getCodeType()) {
    case clsBarcode2d::ctPdf417: return writePdf417(context, barcode, data);
    case clsBarcode2d::ctDataMatrix: return writeDataMatrix(context, barcode, data);
    default:
        modCLShare::writeLogLine(QStringLiteral("modZPL2.writeBarcode2d: QR Code is not sent to ZPL II printers."), 1);
        return true;
    }
}

bool writePdf417(clsDrawContext& context, clsBarcode2d& barcode, const QString& data)
{
    // If the barcode object is of another type the cast gives null, and the field is written with
    // error level 0 and not truncated.
    const auto* pdf = dynamic_cast<const clsBarcode2dPdf417*>(barcode.getBarcodeObject());
    const int dpi = modThermal::getPrinterDPI(context);
    const qint32 X = std::max(0, toDots(dpi, barcode.getLeft()));
    const qint32 Y = std::max(0, toDots(dpi, barcode.getTop()));
    const qint32 M = std::clamp(toDots(dpi, barcode.getModuleWidth()), 1, 10);
    const qint32 rowHeight = std::clamp(M * barcode.getRowHeightInModules(), 1, 32000);
    // The number of rows is left empty, so the printer finds it from the data and the columns.
    // Each literal has its own arg() calls, which is why the numbering starts again at %1.
    const QString field = QStringLiteral("^FO%1,%2^BY%3^B7").arg(X).arg(Y).arg(M) + getRotationLetter(barcode.getAngle())
                        + QStringLiteral(",%1,%2,%3,,").arg(rowHeight).arg(pdf ? pdf->getEccLevel() : 0).arg(barcode.getNumOfDataCodewordCols())
                        + ((pdf && pdf->isTruncated()) ? QStringLiteral("Y") : QStringLiteral("N"))
                        + QStringLiteral("^FH\\^FD") + build2dData(data) + QStringLiteral("^FS") + kEnd;
    return send(context, QStringLiteral("PDF417 barcode"), modThermal::toAnsi(field));
}

bool writeDataMatrix(clsDrawContext& context, clsBarcode2d& barcode, const QString& data)
{
    const int dpi = modThermal::getPrinterDPI(context);
    const qint32 X = std::max(0, toDots(dpi, barcode.getLeft()));
    const qint32 Y = std::max(0, toDots(dpi, barcode.getTop()));
    const qint32 M = std::clamp(toDots(dpi, barcode.getModuleWidth()), 1, 10);
    // 200 asks for the ECC 200 kind of DataMatrix. The module size in dots stands where PDF417 has
    // its row height.
    const QString field = QStringLiteral("^FO%1,%2^BX").arg(X).arg(Y) + getRotationLetter(barcode.getAngle())
                        + QStringLiteral(",%1,200,%2,%3,6").arg(M).arg(barcode.getNumOfDataCodewordCols()).arg(barcode.getNumOfDataCodewordRows())
                        + QStringLiteral("^FH\\^FD") + build2dData(data) + QStringLiteral("^FS") + kEnd;
    return send(context, QStringLiteral("DataMatrix barcode"), modThermal::toAnsi(field));
}

} // namespace modZPL2
