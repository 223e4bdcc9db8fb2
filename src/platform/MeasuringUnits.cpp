/*
 * Converts lengths between units by way of thousandths of an inch, and maps positions and lengths
 * on a surface to pixels. Unit conversions multiply by the source factor and divide by the target
 * factor; surface conversions leave the scaling to DrawSurface and only round and clamp here.
 * Functions taking a surface accept null. A caller that needs the thousandths scale for a while
 * sets it, keeps the returned SavedScale and hands that to restoreScale afterwards.
 */
#include "platform/MeasuringUnits.h"

#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"

#include <iterator>
#include <limits>

namespace MeasuringUnits {

namespace {
// Pixel coordinates of a surface stay far inside 32 bits; a value beyond them is clamped.
qint32 toPixelInt(double value)
{
    // NaN has no 32-bit form either; it fails the value < 0 test and so becomes the largest
    // integer, as plus infinity does.
    return NumberUtilities::toInt32(value).value_or(value < 0 ? std::numeric_limits<qint32>::min()
                                                              : std::numeric_limits<qint32>::max());
}

// Thousandths of an inch per unit.
double perUnit(int unit)
{
    // Thousandths have no case of their own and share the default factor 1.0 with unknown codes,
    // which therefore convert unscaled and without an error.
    switch (unit) {
    case muInches: return 1000.0;
    case muCentimeters: return 1000.0 / 2.54;
    case muMillimeters: return 1000.0 / 25.4;
    case muPoints: return 1000.0 / 72.0;
    case muPicas: return 1000.0 / 6.0;
    case muCiceros: return 12.0 * 0.376065 * 1000.0 / 25.4; // twelve Didot points
    case muDidots: return 0.376065 * 1000.0 / 25.4;
    // Screen pixels, by the horizontal resolution: at 96 dots per inch one pixel is about 10.42
    // thousandths.
    case muPixels: return 1000.0 / DrawSurface::screenDotsPerInchX();
    case muMeters: return 1000.0 / 0.0254;
    case muTwips: return 1000.0 / 1440.0;
    case muHiMetric: return 1000.0 / 2540.0;
    default: return 1.0;
    }
}
}

qint32 xToPixels(const DrawSurface* surface, double x) { return surface ? toPixelInt(surface->toPixelX(x)) : 0; }
qint32 yToPixels(const DrawSurface* surface, double y) { return surface ? toPixelInt(surface->toPixelY(y)) : 0; }

qint32 widthToPixels(const DrawSurface* surface, double width)
{
    return surface ? toPixelInt(surface->toPixelWidth(width)) : 0;
}

qint32 heightToPixels(const DrawSurface* surface, double height)
{
    return surface ? toPixelInt(surface->toPixelHeight(height)) : 0;
}

qint32 horizontalLengthToDeviceUnits(const DrawSurface* surface, double length) { return widthToPixels(surface, length); }
qint32 verticalLengthToDeviceUnits(const DrawSurface* surface, double length) { return heightToPixels(surface, length); }

double pixelsToHorizontalLength(const DrawSurface* surface, double pixels)
{
    return surface ? surface->fromPixelWidth(pixels) : 0;
}

double pixelsToVerticalLength(const DrawSurface* surface, double pixels)
{
    return surface ? surface->fromPixelHeight(pixels) : 0;
}

double getFontScale(const DrawSurface* surface)
{
    // Guards both divisions below; a zero scale height or a resolution not above zero leaves fonts
    // unscaled.
    if (!surface || surface->scaleHeight() == 0 || surface->dotsPerInchY() <= 0)
        return 1.0;
    // Pixels per inch of the surface's scale against the resolution that font heights are made
    // for: a zoomed canvas enlarges its fonts, a page at its own resolution does not.
    const double pixelsPerInch = 1000.0 * surface->pixelHeight() / surface->scaleHeight();
    // A scale 2000 high over 384 pixels gives 192 pixels per inch; at 96 dots per inch the factor
    // is 2.
    return pixelsPerInch / surface->dotsPerInchY();
}

double toThousandths(int sourceUnit, double value) { return value * perUnit(sourceUnit); }
double fromThousandths(double value, int targetUnit) { return value / perUnit(targetUnit); }

double convertUnits(int sourceUnit, double value, int targetUnit)
{
    // 2.54 centimetres become 1000 thousandths and then 72 points.
    return fromThousandths(toThousandths(sourceUnit, value), targetUnit);
}

double thousandthsToScreenPixels(double thousandths) { return thousandths * DrawSurface::screenDotsPerInchX() / 1000.0; }
double screenPixelsToThousandths(double pixels) { return pixels * 1000.0 / DrawSurface::screenDotsPerInchX(); }

SavedScale setThousandthsScale(DrawSurface* surface)
{
    if (!surface)
        return {};
    // The old scale must be read before the next call replaces it.
    const SavedScale saved{surface->scaleLeft(), surface->scaleTop(), surface->scaleWidth(), surface->scaleHeight()};
    surface->setThousandthsScale();
    return saved;
}

void restoreScale(DrawSurface* surface, const SavedScale& saved)
{
    if (surface)
        surface->setScale(saved.left, saved.top, saved.width, saved.height);
}

namespace {
// The unit code is the index into kUnitTexts, so a new unit needs its row at the position of its
// code.
struct UnitText {
    const char* name;
    const char* abbreviation;
};
// By unit code.
constexpr UnitText kUnitTexts[] = {
    {"mils", "mil"},     {"inches", "in"},   {"centimeters", "cm"}, {"millimeters", "mm"},
    {"points", "pt"},    {"picas", "pc"},    {"ciceros", "cc"},     {"didots", "dd"},
    {"pixels", "px"},    {"meters", "m"},    {"twips", "twip"},     {"HiMetric", "HiMetric"},
};
} // namespace

QString getUnitName(int unit)
{
    return unit >= 0 && unit < int(std::size(kUnitTexts)) ? QString::fromLatin1(kUnitTexts[unit].name) : QString();
}

QString getUnitAbbreviation(int unit)
{
    return unit >= 0 && unit < int(std::size(kUnitTexts)) ? QString::fromLatin1(kUnitTexts[unit].abbreviation) : QString();
}

} // namespace MeasuringUnits
