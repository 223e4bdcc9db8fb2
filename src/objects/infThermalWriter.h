#pragma once

#include "platform/Picture.h"

#include <QString>

class clsBarcode;
class clsBarcode2d;
class clsDrawContext;
class clsRectangle;
class infTextLayout;

// Writes design objects as the raw commands of one thermal label printer language. A design
// object printing to a thermal label printer hands its output to the writer of the context's
// printer type (modThermalWriters) instead of drawing it. Positions and sizes are in document
// units; each call is false when nothing was sent.
class infThermalWriter
{
public:
    virtual ~infThermalWriter() = default;

    // The rectangle's edges, line width, fill pattern and fill colour.
    virtual bool writeRectangle(clsDrawContext& context, const clsRectangle& rectangle, qint32 xMin, qint32 yMin,
                                qint32 xMax, qint32 yMax, double lineWidth, int fillPattern, quint32 fillColour) = 0;
    // One line.
    virtual bool writeLine(clsDrawContext& context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth) = 0;
    // A picture placed in the rectangle.
    virtual bool writePicture(clsDrawContext& context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width,
                              qint32 height, bool keepAspect) = 0;
    // A text object's text as a graphic placed at left, top.
    virtual bool writeText(clsDrawContext& context, infTextLayout* layout, const QString& textRTF, qint32 left,
                           qint32 top, qint32 width, qint32 height) = 0;
    // A linear barcode as the printer's own barcode command, from its symbology, data, settings
    // and the box fitted for this drawing. A writer without barcode commands sends nothing.
    virtual bool writeBarcode(clsDrawContext& context, clsBarcode& barcode)
    {
        Q_UNUSED(context);
        Q_UNUSED(barcode);
        return false;
    }
    // A two-dimensional barcode (PDF417, DataMatrix, QR Code) as the printer's own command. data
    // is exactly what the drawn symbol encodes for this record (enciphered, or a binary column's
    // bytes one character each, when the barcode asks for it), never the clear text; the box is
    // fitted to it. A writer without the command sends nothing.
    virtual bool writeBarcode2d(clsDrawContext& context, clsBarcode2d& barcode, const QString& data)
    {
        Q_UNUSED(context);
        Q_UNUSED(barcode);
        Q_UNUSED(data);
        return false;
    }
};
