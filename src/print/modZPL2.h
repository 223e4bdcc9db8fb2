#pragma once

#include "platform/Picture.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ZPL2Settings;
class clsBarcode;
class clsBarcode2d;
class clsDrawContext;
class clsRectangle;
class infTextLayout;
class infThermalWriter;

// The ZPL II command stream of printer type 7: the job header (a format holding ^MCY, then the
// set-up format from the document's ZPL2 settings and page size), each page as the stored format
// "R:KV2_FMT.ZPL" that the page end recalls with its print quantity and deletes, and the fields of
// the drawn objects (^GB, ^GD, ^GFA graphics and the barcode fields). Lengths come in thousandths
// of an inch and go out as dots of the printer's resolution; every line ends with CR LF.
namespace modZPL2 {

std::shared_ptr<infThermalWriter> makeWriter();

// ---- job and page
bool writeJobHeader(clsDrawContext& context, qintptr handle);
bool writePageStart(qintptr handle);
bool writePageEnd(clsDrawContext& context);
bool writeJobEnd(qintptr handle);
int getDeviceCopies(int duplicateCopies);
QString buildJobHeader(const ZPL2Settings& settings, double pageWidth, double pageHeight, int dpi);
QString buildPageEnd(const ZPL2Settings& settings, int copies);

QString buildMediaTypeCommand(int printMode);
QString buildSpeedValue(int speed);
QString buildDarknessCommand(int darkness);
QString buildPrintDirectionCommand(int orientation);
QString buildMediaTrackingCommand(int pageMode, qint32 labelLength);
QString buildPrintModeCommand(int feedMode);
QString buildLabelTopCommand(qint32 adjustment, int dpi);
QString buildTearOffCommand(int feedMode, qint32 adjustment, int dpi);
QString buildBackfeedCommand(int backfeedMode, qint32 percentage);
QString buildPrintQuantityCommand(const ZPL2Settings& settings, int copies);

// ---- graphic fields (the context's open job; false when nothing was sent)
bool writePicture(clsDrawContext& context, const QImage& picture, double x, double y, double width, double height,
                  bool dither = false);
bool writeLine(clsDrawContext& context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth);
bool writeBox(clsDrawContext& context, const clsRectangle& rectangle, qint32 left, qint32 top, qint32 right,
              qint32 bottom, qint32 outlineWidth, int fillPattern, quint32 fillColour);
bool writeText(clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top,
               qint32 width, qint32 height);
bool writeImage(clsDrawContext& context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                bool keepAspect);
// The ^GFA field of a bitmap of picture bits (bytes per row given) at X, Y dots.
QByteArray buildGraphicField(qint32 x, qint32 y, const QByteArray& bits, int bytesPerRow);
QString buildLineField(qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 thickness);

// ---- barcodes
bool writeBarcode(clsDrawContext& context, clsBarcode& barcode);
// A 2-D barcode with the data its symbol encodes: PDF417 as ^B7, DataMatrix as ^BX, QR Code not
// at all.
bool writeBarcode2d(clsDrawContext& context, clsBarcode2d& barcode, const QString& data);
bool writePdf417(clsDrawContext& context, clsBarcode2d& barcode, const QString& data);
bool writeDataMatrix(clsDrawContext& context, clsBarcode2d& barcode, const QString& data);
bool isSymbologySupported(int symbology);
QString getRotationLetter(double angle);
using SeparatorQuestion = std::function<std::optional<bool>(const QString& piece)>;
// As the EPL2 writer's, with the separator only where the encoder answers exactly "True".
QString insertUccSeparators(const QString& data, bool* ok, const SeparatorQuestion& needsSeparator = {});
QString prepareBarcodeData(const clsBarcode& barcode, const QString& value, bool* ok);
// Code 128 characters that the printer reads as its own escapes, as those escapes.
QString mapCode128Characters(const QString& data);
void applyCode128CodeSet(int codeSet, QString& data);
// The add-on part of UPC/EAN data (removed from data); empty when the barcode has no add-on split.
QString splitAddOnData(int symbology, int addOnType, QString& data);
// Codabar start and stop characters taken from the data (upper case), "A" where it has none.
void takeCodabarStartStop(QString& data, QString& start, QString& stop);

struct BarcodeGeometry {
    qint32 x = 0, y = 0;
    qint32 barHeight = 0;
    qint32 textHeight = 0;
    qint32 moduleWidth = 1;
    QString ratio;
    qint32 mainLength = 0;
    qint32 addOnLength = 0;
    qint32 addOnHeight = 0;
};
// The rotation letter; the origins of the main symbol and of the add-on, in dots.
QString placeBarcode(double angle, qint32& x, qint32& y, qint32 mainLength, qint32 addOnLength, bool readable,
                     int placement, qint32 textHeight, qint32& addOnX, qint32& addOnY);
// The ^FD data as sent: field data that holds "^", "~" or a line end goes through ^FH escapes, so
// that no value can end the field or start a command. The prefix is "^FH\" or empty.
QString escapeFieldData(const QString& data, QString& prefix);
// 2-D data as ^FH escapes: every character as "\" and its hexadecimal code, a backslash doubled,
// CR LF sent as CR alone.
QString build2dData(const QString& value);

} // namespace modZPL2
