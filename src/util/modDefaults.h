#pragma once

#include <QString>

// Defaults of new design objects. They come from the current user's drawing options; while
// users carry no drawing options, every user gets the program's own defaults below.
namespace modDefaults {

int getDefaultDrawPattern();     // 0 solid
double getDefaultDrawWidth();    // 1.0 thousandth of an inch
quint32 getDefaultPenColor();    // black, kept off the reserved mask colour
int getDefaultFillPattern();     // 0 solid
quint32 getDefaultFillColor();   // white, kept off the reserved mask colour
QString getDefaultFontName();    // the first screen font
int getDefaultFontSize();        // whole points
quint32 getDefaultFontColor();   // the pen colour

} // namespace modDefaults
