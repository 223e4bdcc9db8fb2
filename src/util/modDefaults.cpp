#include "util/modDefaults.h"

#include "base/modApp.h"
#include "data/core/clsWDOAddress.h"
#include "base/modColor.h"
#include "platform/BarcodeOptions.h"
#include "platform/PrinterOptions.h"
#include "platform/clsFontSymbol.h"
#include "admin/clsOptionsDatabase.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsOptionsGrid.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "workstation/clsWorkstation.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>

namespace modDefaults {

namespace {
// The default font size of the helper library's constants.
constexpr int kDefaultFontSize = 10;

QString firstScreenFont()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QStringList families = QFontDatabase::families();
        if (!families.isEmpty())
            return families.first();
    }
    return QStringLiteral("Arial");
}

// The value read from an option group of the current user's preferences, or the fallback when
// there are no preferences or no such group.
template <class Group, class Value, class Read>
Value fromPreferences(std::shared_ptr<Group> (clsQuendelServerUserPrefs::*group)() const, Read read, Value fallback)
{
    const auto preferences = modApp::getUserPreferences();
    if (!preferences)
        return fallback;
    const auto options = ((*preferences).*group)();
    return options ? Value(read(*options)) : fallback;
}

template <class Value, class Read>
Value fromWorkstation(Read read, Value fallback)
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? Value(read(*workstation)) : fallback;
}

using Prefs = clsQuendelServerUserPrefs;
} // namespace

QString getDefaultFontName()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getFontName(); },
                           firstScreenFont());
}

std::unique_ptr<clsFontSymbol> getDefaultSymbolFont()
{
    auto symbol = std::make_unique<clsFontSymbol>();
    const auto preferences = modApp::getUserPreferences();
    if (preferences && preferences->getFontSymbol()) {
        symbol->assignObject(preferences->getFontSymbol().get());
    } else {
        symbol->setFontName(getDefaultFontName());
        symbol->setSymbol(QString(QChar(0)));
    }
    return symbol;
}

int getDefaultFontSize()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getFontSize(); },
                           kDefaultFontSize);
}

quint32 getDefaultFontColor()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getPenColor(); },
                           modColor::avoidReservedColor(0x000000));
}

int getDefaultTextStyle() { return 2; }
bool getDefaultFitToBox() { return true; }

int getDefaultFillPattern()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getfillPattern(); }, 0);
}

quint32 getDefaultFillColor()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getFillColor(); },
                           modColor::avoidReservedColor(0xFFFFFF));
}

quint32 getDefaultPenColor()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getPenColor(); },
                           modColor::avoidReservedColor(0x000000));
}

int getDefaultDrawPattern()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getDrawPattern(); }, 0);
}

double getDefaultDrawWidth()
{
    return fromPreferences(&Prefs::getOptionsDrawing, [](const clsOptionsDesign& o) { return o.getDrawWidth(); }, 1.0);
}

double getDefaultAngle() { return 0.0; }

int getDefaultDrawMode()
{
    const auto preferences = modApp::getUserPreferences();
    return preferences ? preferences->getDrawMode() : 0;
}

int getDefaultSymbology()
{
    return fromPreferences(&Prefs::getOptionsBarcode, [](const BarcodeOptions& o) { return o.getSymbology(); }, 5);
}

int getDefaultEan13Extension()
{
    return fromPreferences(&Prefs::getOptionsBarcode, [](const BarcodeOptions& o) { return o.getEan13Extension(); }, 0);
}

QString getDefaultBarcodeFontName()
{
    return fromPreferences(&Prefs::getOptionsBarcode, [](const BarcodeOptions& o) { return o.getFontName(); },
                           firstScreenFont());
}

int getDefaultBarcodeFontSize()
{
    return fromPreferences(&Prefs::getOptionsBarcode, [](const BarcodeOptions& o) { return o.getFontSize(); },
                           kDefaultFontSize);
}

int getDefaultCodeSet() { return 0; }

double getDefaultBarRatio()
{
    return fromPreferences(&Prefs::getOptionsBarcode, [](const BarcodeOptions& o) { return o.getBarRatio(); }, 3.0);
}

double getDefaultBarWidth()
{
    return fromPreferences(&Prefs::getOptionsBarcode, [](const BarcodeOptions& o) { return o.getBarWidth(); }, 10.0);
}

int getDefaultBarWidthOption()
{
    return fromPreferences(&Prefs::getOptionsBarcode, [](const BarcodeOptions& o) { return o.getBarWidthOption(); }, 0);
}

double getDefaultBarReduction() { return 0.0; }

int getDefaultGridStyle()
{
    return fromPreferences(&Prefs::getOptionsGrid, [](const clsOptionsGrid& o) { return o.getGridStyle(); }, 1);
}

quint32 getDefaultGridColor()
{
    return modColor::avoidReservedColor(
        fromPreferences(&Prefs::getOptionsGrid, [](const clsOptionsGrid& o) { return o.getGridColor(); }, quint32(0xC0C0C0)));
}

int getDefaultGridSize()
{
    // Halves go to the even neighbour.
    return fromPreferences(&Prefs::getOptionsGrid,
                           [](const clsOptionsGrid& o) { return int(std::nearbyint(o.getGridSize())); }, 100);
}

bool getDefaultGridVisibility()
{
    return fromPreferences(&Prefs::getOptionsGrid, [](const clsOptionsGrid& o) { return o.getGridVisibility(); }, true);
}

int getDefaultRecordsPerPage()
{
    return fromPreferences(&Prefs::getOptionsDatabase, [](const clsOptionsDatabase& o) { return o.getRecordsPerPage(); },
                           100);
}

int getDefaultMatchCriteria()
{
    return fromPreferences(&Prefs::getOptionsDatabase, [](const clsOptionsDatabase& o) { return o.getMatchCriteria(); },
                           0);
}

bool getDefaultSpoolEachPage()
{
    return fromPreferences(&Prefs::getOptionsPrinter, [](const PrinterOptions& o) { return o.getSpoolEachPage(); },
                           false);
}

int getDefaultUndoLevels()
{
    return fromWorkstation([](const clsWorkstation& w) { return w.getUndoRedoLevel(); }, 10);
}

int getDefaultDisplayUnits()
{
    return fromWorkstation([](const clsWorkstation& w) { return w.getDisplayUnits(); }, 1);
}

int getDefaultSaveAsDPI()
{
    return fromWorkstation([](const clsWorkstation& w) { return w.getSaveAsDPI(); }, 72);
}

std::unique_ptr<clsWDOAddress> getDefaultDatabaseAddress()
{
    auto address = std::make_unique<clsWDOAddress>();
    address->setDBType(dskSampleDatabase);
    address->setConnectionSettings(clsWDOAddress::getSampleDatabasePath());
    return address;
}

void setDefaultDatabaseAddress(const clsWDOAddress* address)
{
    const auto preferences = modApp::getUserPreferences();
    if (preferences && preferences->getOptionsDatabase())
        preferences->getOptionsDatabase()->setWDOAddress(address);
}

QString getSerialNumberMaxValue(int numberSystem)
{
    const QString letters = QStringLiteral("ZZZZZZZZZZZZZZZ");
    const QString hex = QStringLiteral("FFFFFFFFFFFFFFF");
    switch (numberSystem) {
    case nsDecimal: return QStringLiteral("1000000000000000");
    case nsAlphabetic: case nsAlphaNumBase36: return letters;
    case nsAlphabeticLower: case nsAlphaNumBase36Lower: return letters.toLower();
    case nsBinary: return QStringLiteral("111111111111111");
    case nsOctal: return QStringLiteral("777777777777777");
    case nsHexadecimal: return hex;
    case nsHexadecimalLower: return hex.toLower();
    default: return {};
    }
}

QString getSerialNumberStartValue(int numberSystem)
{
    switch (numberSystem) {
    case nsAlphabetic: return QStringLiteral("A");
    case nsAlphabeticLower: return QStringLiteral("a");
    case nsDecimal: case nsBinary: case nsOctal: case nsHexadecimal: case nsHexadecimalLower:
    case nsAlphaNumBase36: case nsAlphaNumBase36Lower:
        return QStringLiteral("1");
    default: return {};
    }
}

QImage getSamplePicture() { return QImage(QStringLiteral(":/SAMPLE_PICTURE")); }

} // namespace modDefaults
