#pragma once

#include <QString>
#include <QtGlobal>

class DrawSurface;

// The one unit converter: thousandths of an inch (the document unit), device pixels, screen
// pixels, twips and HiMetric. Positions and lengths on a surface go through the surface's scale;
// every pixel result is rounded half to even.
namespace MeasuringUnits {

enum UnitCode : int {
    muThousandths = 0, muInches = 1, muCentimeters = 2, muMillimeters = 3, muPoints = 4, muPicas = 5,
    muCiceros = 6, muDidots = 7, muPixels = 8, muMeters = 9, muTwips = 10, muHiMetric = 11,
};

// The full name and the short caption of a unit, in English; empty text for an unknown code.
QString getUnitName(int unit);
QString getUnitAbbreviation(int unit);

qint32 xToPixels(const DrawSurface* surface, double x);
qint32 yToPixels(const DrawSurface* surface, double y);
qint32 widthToPixels(const DrawSurface* surface, double width);
qint32 heightToPixels(const DrawSurface* surface, double height);
qint32 horizontalLengthToDeviceUnits(const DrawSurface* surface, double length);
qint32 verticalLengthToDeviceUnits(const DrawSurface* surface, double length);
double pixelsToHorizontalLength(const DrawSurface* surface, double pixels);
double pixelsToVerticalLength(const DrawSurface* surface, double pixels);
// The factor by which fonts drawn on the surface come out enlarged: the pixels per inch of its
// scale (taken as thousandths of an inch) against its resolution; 1 when the scale is thousandths.
double getFontScale(const DrawSurface* surface);

double convertUnits(int sourceUnit, double value, int targetUnit);
double fromThousandths(double value, int targetUnit);
double toThousandths(int sourceUnit, double value);
double thousandthsToScreenPixels(double thousandths);
double screenPixelsToThousandths(double pixels);

struct SavedScale {
    double left = 0, top = 0, width = 1, height = 1;
};
SavedScale setThousandthsScale(DrawSurface* surface);
void restoreScale(DrawSurface* surface, const SavedScale& saved);

} // namespace MeasuringUnits
