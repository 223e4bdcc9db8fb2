#pragma once

#include <QtGlobal>

class clsDrawContext;
class clsRectangle;

// Hands design objects to the raw command writers of thermal label printers (EPL2, ZPL2).
namespace modThermal {

// The rectangle's edges, line width, fill pattern and fill colour for the context's thermal
// printer; false when nothing was sent.
bool writeRectangle(clsDrawContext* context, const clsRectangle& rectangle, qint32 xMin, qint32 yMin, qint32 xMax,
                    qint32 yMax, double lineWidth, int fillPattern, quint32 fillColour);

} // namespace modThermal
