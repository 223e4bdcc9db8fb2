/*
 * Answers what a new object, control or dialog starts with by asking one installed source for an
 * item and using a built-in value when the source has none. Nothing read is cached, so a newly
 * installed source takes effect at the next call. A few getters return constants and never ask.
 * The serial-number functions at the end depend only on the number system passed in.
 */
#include "util/modDefaults.h"
#include "base/modColor.h"
#include "platform/clsFontSymbol.h"
#include "util/infDefaultsSource.h"


#include <QFontDatabase>
#include <QGuiApplication>

#include <cmath>

namespace modDefaults {

namespace {
// The default font size of the helper library's constants.
constexpr int kDefaultFontSize = 10;

QString firstScreenFont()
{
    // QFontDatabase needs a QGuiApplication. The cast gives null both before an application object
    // exists and in a console program, and the fixed name is used then.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QStringList families = QFontDatabase::families();
        if (!families.isEmpty())
            return families.first();
    }
    return QStringLiteral("Arial");
}

std::shared_ptr<infDefaultsSource>& sourceRef()
{
    // A static inside the function is built at its first use, so a source can be installed even
    // while globals elsewhere are still being initialised.
    static std::shared_ptr<infDefaultsSource> source;
    return source;
}

// The item's value as the source holds it, or the fallback when the source has none.
template <class Value>
Value fromSource(DefaultItem item, Value fallback)
{
    // Value is deduced from the fallback, so the fallback's type also decides the conversion: 1.0
    // reads a double, 1 an int. A valid variant that cannot be converted gives Value's default,
    // such as 0, and not the fallback.
    const QVariant value = getDefaultsSource().readItem(item);
    return value.isValid() ? value.value<Value>() : fallback;
}
} // namespace

void setDefaultsSource(std::shared_ptr<infDefaultsSource> source) { sourceRef() = std::move(source); }

infDefaultsSource& getDefaultsSource()
{
    static infDefaultsSource neutral;
    // With no source set, or after a null one was set, callers get the neutral object, so they
    // need no null check. The reference must not be kept across setDefaultsSource, which can
    // release the object behind it.
    return sourceRef() ? *sourceRef() : neutral;
}

QString getDefaultFontName()
{
    return fromSource(diFontName, firstScreenFont());
}

std::unique_ptr<clsFontSymbol> getDefaultSymbolFont()
{
    auto symbol = std::make_unique<clsFontSymbol>();
    if (const clsFontSymbol* stored = getDefaultsSource().getFontSymbol()) {
        symbol->assignObject(stored);
    } else {
        symbol->setFontName(getDefaultFontName());
        // One character with code 0: a string of length 1, not an empty one.
        symbol->setSymbol(QString(QChar(0)));
    }
    return symbol;
}

int getDefaultFontSize()
{
    return fromSource(diFontSize, kDefaultFontSize);
}

quint32 getDefaultFontColor()
{
    return fromSource(diPenColor, modColor::avoidReservedColor(0x000000));
}

int getDefaultTextStyle() { return 2; }
bool getDefaultFitToBox() { return true; }

int getDefaultFillPattern()
{
    return fromSource(diFillPattern, 0);
}

quint32 getDefaultFillColor()
{
    return fromSource(diFillColor, modColor::avoidReservedColor(0xFFFFFF));
}

quint32 getDefaultPenColor()
{
    return fromSource(diPenColor, modColor::avoidReservedColor(0x000000));
}

int getDefaultDrawPattern()
{
    return fromSource(diDrawPattern, 0);
}

double getDefaultDrawWidth()
{
    return fromSource(diDrawWidth, 1.0);
}

double getDefaultAngle() { return 0.0; }

int getDefaultDrawMode()
{
    return fromSource(diDrawMode, 0);
}

int getDefaultSymbology()
{
    return fromSource(diSymbology, 5);
}

int getDefaultEan13Extension()
{
    return fromSource(diEan13Extension, 0);
}

QString getDefaultBarcodeFontName()
{
    // The fallback is the screen font and not getDefaultFontName, so a preferred drawing font does
    // not carry over to barcodes.
    return fromSource(diBarcodeFontName, firstScreenFont());
}

int getDefaultBarcodeFontSize()
{
    return fromSource(diBarcodeFontSize, kDefaultFontSize);
}

int getDefaultCodeSet() { return 0; }

double getDefaultBarRatio()
{
    return fromSource(diBarRatio, 3.0);
}

double getDefaultBarWidth()
{
    return fromSource(diBarWidth, 10.0);
}

int getDefaultBarWidthOption()
{
    return fromSource(diBarWidthOption, 0);
}

double getDefaultBarReduction() { return 0.0; }

int getDefaultGridStyle()
{
    return fromSource(diGridStyle, 1);
}

quint32 getDefaultGridColor()
{
    // The filter stands outside fromSource, so a stored colour goes through it as well as the
    // fallback.
    return modColor::avoidReservedColor(fromSource(diGridColor, quint32(0xC0C0C0)));
}

int getDefaultGridSize()
{
    // Halves go to the even neighbour.
    const QVariant size = getDefaultsSource().readItem(diGridSize);
    // Under the default rounding mode 12.5 becomes 12 and 13.5 becomes 14.
    return size.isValid() ? int(std::nearbyint(size.toDouble())) : 100;
}

bool getDefaultGridVisibility()
{
    return fromSource(diGridVisibility, true);
}

int getDefaultRecordsPerPage()
{
    return fromSource(diRecordsPerPage, 100);
}

int getDefaultMatchCriteria()
{
    return fromSource(diMatchCriteria, 0);
}

bool getDefaultSpoolEachPage()
{
    return fromSource(diSpoolEachPage, false);
}

int getDefaultUndoLevels()
{
    return fromSource(diUndoLevels, 10);
}

int getDefaultDisplayUnits()
{
    return fromSource(diDisplayUnits, 1);
}

int getDefaultSaveAsDPI()
{
    return fromSource(diSaveAsDPI, 72);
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
    // The letter-only systems have no digits and start at A or a; base 36 has digits as well, so
    // it starts at 1 like the numeric systems.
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
