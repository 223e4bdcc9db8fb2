#pragma once

#include <QImage>
#include <QString>

#include <memory>

class clsFontSymbol;
class infDefaultsSource;

// The initial values of new design objects, controls, dialogs and views. Each comes from the
// current user's preferences (or the workstation's options) and falls back to a fixed value when
// that source is missing; a few are fixed. Colours are 0x00BBGGRR; "kept off the reserved mask
// colour" means passed through modColor::avoidReservedColor at the time of the call.
namespace modDefaults {

// Serial-number systems: the positions in the number-system list of the serial-number options.
enum NumberSystem : int {
    nsDecimal = 0, nsAlphabetic = 1, nsAlphabeticLower = 2, nsBinary = 3, nsOctal = 4,
    nsHexadecimal = 5, nsHexadecimalLower = 6, nsAlphaNumBase36 = 7, nsAlphaNumBase36Lower = 8,
};

// The items of the preferences and workstation options that defaults are read from.
enum DefaultItem : int {
    diFontName, diFontSize, diPenColor, diFillPattern, diFillColor, diDrawPattern, diDrawWidth, diDrawMode,
    diSymbology, diEan13Extension, diBarcodeFontName, diBarcodeFontSize, diBarRatio, diBarWidth, diBarWidthOption,
    diGridStyle, diGridColor, diGridSize, diGridVisibility,
    diRecordsPerPage, diMatchCriteria, diSpoolEachPage,
    diUndoLevels, diDisplayUnits, diSaveAsDPI,
};
// Where the defaults are read from; the installed source, or a neutral one.
void setDefaultsSource(std::shared_ptr<infDefaultsSource> source);
infDefaultsSource& getDefaultsSource();

// Drawing defaults (fallbacks: the first screen font, 10 points, black pen and font, white fill).
QString getDefaultFontName();
std::unique_ptr<clsFontSymbol> getDefaultSymbolFont();
int getDefaultFontSize();
quint32 getDefaultFontColor();   // the pen colour
int getDefaultTextStyle();       // 2 text box (0 straight, 1 circular)
bool getDefaultFitToBox();
int getDefaultFillPattern();
quint32 getDefaultFillColor();
quint32 getDefaultPenColor();
int getDefaultDrawPattern();
double getDefaultDrawWidth();
double getDefaultAngle();
int getDefaultDrawMode();

// Barcode defaults (fallbacks: Code 39, bar ratio 3.0, bar width 10.0).
int getDefaultSymbology();
int getDefaultEan13Extension();
QString getDefaultBarcodeFontName();
int getDefaultBarcodeFontSize();
int getDefaultCodeSet();
double getDefaultBarRatio();
double getDefaultBarWidth();
int getDefaultBarWidthOption();
double getDefaultBarReduction();

// Design grid (fallbacks: dots, light grey, 100 thousandths, shown).
int getDefaultGridStyle();
quint32 getDefaultGridColor();
int getDefaultGridSize();
bool getDefaultGridVisibility();

// Database, printing and workstation defaults.
int getDefaultRecordsPerPage();
int getDefaultMatchCriteria();
bool getDefaultSpoolEachPage();
int getDefaultUndoLevels();
int getDefaultDisplayUnits();
int getDefaultSaveAsDPI();

// The value after which serial numbers of a number system restart counting, and their start
// value; empty text for a code outside the systems.
QString getSerialNumberMaxValue(int numberSystem);
QString getSerialNumberStartValue(int numberSystem);

// The starting picture of the image editor; a null image when the program ships none.
QImage getSamplePicture();

} // namespace modDefaults
