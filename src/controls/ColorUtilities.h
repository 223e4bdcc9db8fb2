#pragma once

#include <QString>
#include <QtGlobal>

// Conversions of the colour boxes: colour values 0x00BBGGRR, the six hexadecimal digits red first,
// and hue (degrees), saturation and value (0 to 1).
namespace ColorUtilities {

// Six upper-case digits, red first, of the plain part of the value.
QString colorToHex(quint32 colour);
// The colour of up to six digits, red first; a text that is not all hexadecimal digits reads up to
// the first other character, fewer digits count as the high digits missing ("FF" is blue 0xFF).
quint32 hexToColor(const QString& digits);
bool isHexDigits(const QString& text);
quint32 hsvToColor(double hue, double saturation, double value);
void colorToHsv(quint32 colour, double& hue, double& saturation, double& value);
// Red, green and blue in 0 to 1 of the plain part of a value.
void colorToRgb(quint32 colour, double& red, double& green, double& blue);
// The inverse of modColorGraphics::rgbToCmyk: red = 1 - min(1, cyan + black), and so on.
void cmykToRgb(double cyan, double magenta, double yellow, double black, double& red, double& green, double& blue);
// The colour value of channels in 0 to 1, each times 255 rounded half to even.
quint32 rgbToColor(double red, double green, double blue);
// The plain value of a system colour reference (top bit set); a plain value unchanged.
quint32 plainColor(quint32 colour);

} // namespace ColorUtilities
