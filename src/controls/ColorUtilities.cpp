/*
 * Converts colour values to and from hexadecimal digits, hue-saturation-value and channel
 * fractions, and ink fractions to channel fractions. Functions that take a colour value first send
 * it through plainColor, so their byte shifts see real channels and not a system colour reference.
 */
#include "controls/ColorUtilities.h"

#include "base/modColor.h"
#include "render/modColorGraphics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ColorUtilities {

namespace {
// Clamps first, so a result slightly outside 0 to 1 cannot spill into the neighbouring byte.
// Halves round away from zero: 0.3 gives 76.5 and so 77, where rgbToColor gives 76.
quint32 channel(double fraction) { return quint32(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0)); }
} // namespace

QString colorToHex(quint32 colour)
{
    const quint32 c = plainColor(colour);
    return QStringLiteral("%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool isHexDigits(const QString& text)
{
    // Characters beyond ASCII are tested as 0, which is no digit and keeps the argument within the
    // range isxdigit accepts. An empty text gives true.
    for (QChar c : text)
        if (!std::isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0))
            return false;
    return true;
}

quint32 hexToColor(const QString& digits)
{
    qsizetype n = 0;
    // Stops at the first other character or after six digits. "12G4" reads as 0x12, which is blue
    // 0x12 and so the value 0x120000; "#FF0000" has no leading digit and gives 0.
    while (n < digits.size() && n < 6 && isHexDigits(digits.mid(n, 1)))
        ++n;
    const quint32 rgb = n ? digits.left(n).toUInt(nullptr, 16) : 0;
    // rgb is 0xRRGGBB; the colour value holds red in its low byte.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

quint32 hsvToColor(double hue, double saturation, double value)
{
    double r = 0, g = 0, b = 0;
    modColorGraphics::hsvToRgb(hue, saturation, value, r, g, b);
    return channel(r) | (channel(g) << 8) | (channel(b) << 16);
}

void colorToHsv(quint32 colour, double& hue, double& saturation, double& value)
{
    const quint32 c = plainColor(colour);
    modColorGraphics::rgbToHsv((c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0, hue,
                               saturation, value);
}

void colorToRgb(quint32 colour, double& red, double& green, double& blue)
{
    const quint32 c = plainColor(colour);
    red = (c & 0xFF) / 255.0;
    green = ((c >> 8) & 0xFF) / 255.0;
    blue = ((c >> 16) & 0xFF) / 255.0;
}

void cmykToRgb(double cyan, double magenta, double yellow, double black, double& red, double& green, double& blue)
{
    // The sum is capped so that a channel never falls below 0: cyan 0.7 with black 0.5 makes 1.2,
    // capped to 1, so red is 0.
    red = 1 - std::min(1.0, cyan + black);
    green = 1 - std::min(1.0, magenta + black);
    blue = 1 - std::min(1.0, yellow + black);
}

quint32 rgbToColor(double red, double green, double blue)
{
    // nearbyint follows the current rounding mode, which is half to even unless the program
    // changes it.
    const auto even = [](double fraction) {
        return quint32(std::nearbyint(std::clamp(fraction, 0.0, 1.0) * 255.0));
    };
    return even(red) | (even(green) << 8) | (even(blue) << 16);
}

quint32 plainColor(quint32 colour)
{
    if (!(colour & 0x80000000u))
        return colour & 0xFFFFFFu;
    // The low byte selects the system colour, and an index not listed gives black. 0x8000000D
    // becomes 0xD77800, which colorToHex writes as "0078D7".
    switch (colour & 0xFF) {
    case 0x0F: return modColor::getButtonFaceColor();
    case 0x05: return 0xFFFFFF;
    case 0x0D: return 0xD77800;
    case 0x11: return 0x808080;
    default: return 0;
    }
}

} // namespace ColorUtilities
