#pragma once

#include "platform/Picture.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <memory>

class EPL2Settings;
class clsBarcode;
class clsBarcode2d;
class clsDrawContext;
class clsRectangle;
class infTextLayout;
class infThermalWriter;

// The EPL2 command stream of printer type 6: the job header from the document's EPL2 settings and
// label size, the page start and end with the copy count, and the commands of the drawn objects
// (LS lines, X boxes, B barcodes, b PDF417 and GW graphics for everything else). Lengths come in
// thousandths of an inch and go out as dots of the printer's resolution. Every command line ends
// with CR LF.
namespace modEPL2 {

// The writer the design objects hand their output to.
std::shared_ptr<infThermalWriter> makeWriter();

// ---- job and page
bool writeJobHeader(clsDrawContext& context, qintptr handle);
bool writePageStart(qintptr handle);
bool writePageEnd(clsDrawContext& context);
int getDeviceCopies(int duplicateCopies);
// The header text for these settings, a label of this size (thousandths) and resolution; false
// in ok when a length does not fit the printer's numbers.
QString buildJobHeader(const EPL2Settings& settings, double pageWidth, double pageHeight, int dpi, bool* ok);

QString buildOptionsCommand(const EPL2Settings& settings);
QString buildFormLengthCommand(int pageMode, qint32 height, qint32 gapHeight, qint32 gapOffset, qint32 markHeight,
                               qint32 markOffset, qint32 extraFeed);
QString buildLabelWidthCommand(qint32 width);
QString buildSpeedCommand(int speed);
QString buildDensityCommand(int darkness);
QString buildPrintDirectionCommand(int orientation);
QString buildTopOfFormBackupCommand(bool backup);
QString buildCutPositionCommand(const EPL2Settings& settings, int dpi);

// ---- objects (the context's open job; false when nothing was sent)
bool writePicture(clsDrawContext& context, const QImage& picture, double x, double y, double width, double height,
                  bool dither = false);
bool writeLine(clsDrawContext& context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth);
bool writeBox(clsDrawContext& context, const clsRectangle& rectangle, qint32 left, qint32 top, qint32 right,
              qint32 bottom, qint32 outlineWidth, int fillPattern, quint32 fillColour);
bool writeText(clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top,
               qint32 width, qint32 height);
bool writeImage(clsDrawContext& context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                bool keepAspect);
bool writeBarcode(clsDrawContext& context, clsBarcode& barcode);
// A 2-D barcode with the data its symbol encodes: PDF417 as b, DataMatrix drawn and sent as GW,
// QR Code not at all (EPL2 has no command for it).
bool writeBarcode2d(clsDrawContext& context, clsBarcode2d& barcode, const QString& data);
bool writePdf417(clsDrawContext& context, clsBarcode2d& barcode, const QString& data);
bool writeDataMatrixAsPicture(clsDrawContext& context, clsBarcode2d& barcode);

// ---- barcode rules
bool isSymbologySupported(int symbology);
QString getBarcodeTypeCode(int symbology, bool checkDigit, int codeSet, int addOnType);
void getNarrowBarLimits(int symbology, int& smallest, int& largest);
// The rotation 0 to 3 of the angle; x and y move to the start point the rotation needs.
int getBarcodeRotation(double angle, qint32& x, qint32& y, qint32 width, qint32 height);
// As above, and width and height exchanged at 90 and 270 degrees.
int getBarcode2dRotation(double angle, qint32& x, qint32& y, qint32& width, qint32& height);
// Whether a UCC/EAN-128 piece (an application identifier with its value) needs a field separator
// after it; none when the question cannot be answered.
using SeparatorQuestion = std::function<std::optional<bool>(const QString& piece)>;
// The encoder's answer (operation mode 8 of the barcode encoder): "True" or "False" in any case,
// or with exact only "True" for a separator; none when the encoder gives no answer.
std::optional<bool> askEncoderForSeparator(const QString& piece, bool exact = false);
// The data without the identifiers' parentheses, with character 6 after every piece but the last
// that needs a separator; false in ok when a question failed.
QString insertUccSeparators(const QString& data, bool* ok, const SeparatorQuestion& needsSeparator = {});
// The data to send for the field value; false in ok when it cannot be sent.
QString prepareBarcodeData(const clsBarcode& barcode, const QString& value, bool* ok);
// The data as the text between the command's double quotes: a quote goes as backslash and quote,
// a trailing backslash is doubled so that it cannot take the closing quote; false in ok for data
// that no quoted field can carry (a line end).
QString quoteData(const QString& data, bool doubleBackslashes, bool* ok);

} // namespace modEPL2
