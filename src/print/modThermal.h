#pragma once

#include <QtGlobal>

#include "platform/Picture.h"

class clsDrawContext;
class clsRectangle;
class clsStraightTextProperties;
class infTextLayout;

// Hands design objects to the raw command writers of thermal label printers (EPL2, ZPL2).
namespace modThermal {

// The rectangle's edges, line width, fill pattern and fill colour for the context's thermal
// printer; false when nothing was sent.
bool writeRectangle(clsDrawContext* context, const clsRectangle& rectangle, qint32 xMin, qint32 yMin, qint32 xMax,
                    qint32 yMax, double lineWidth, int fillPattern, quint32 fillColour);

// One line as a raw command of the context's thermal printer; false when nothing was sent.
bool drawThermalLine(clsDrawContext* context, qint32 x1, qint32 y1, qint32 x2, qint32 y2, qint32 lineWidth);
// A picture placed in the rectangle (document units); false when nothing was sent.
bool printPicture(clsDrawContext* context, const PicturePtr& picture, qint32 x, qint32 y, qint32 width, qint32 height,
                  bool keepAspect);
// A text object's text as a graphic placed at left, top; false when nothing was sent.
bool printTextObject(clsDrawContext* context, infTextLayout* layout, const QString& textRTF, qint32 left, qint32 top,
                     qint32 width, qint32 height);

} // namespace modThermal
