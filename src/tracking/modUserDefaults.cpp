/*
 * Answers modDefaults' requests for default values from the current user's preferences and the
 * workstation's options, and builds or stores a database address. A request arrives as an item
 * number in readItem, which picks a getter and runs it through one of two templates that look the
 * options up afresh. Nothing is cached, so a changed preference shows at the next request. The
 * source registers itself during static initialization, before any explicit call into this module.
 */
#include "tracking/modUserDefaults.h"

#include "base/modApp.h"
#include "data/core/clsWDOAddress.h"
#include "platform/BarcodeOptions.h"
#include "platform/PrinterOptions.h"
#include "platform/clsFontSymbol.h"
#include "admin/clsOptionsDatabase.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsOptionsGrid.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "util/infDefaultsSource.h"
#include "util/modDefaults.h"
#include "workstation/clsWorkstation.h"

namespace {

using namespace modDefaults;

// The value read from an option group of the current user's preferences; none without
// preferences or without the group.
using Prefs = clsQuendelServerUserPrefs;

// Takes two member pointers: the first fetches the option group from the preferences, the second
// reads one value from that group. Both types are deduced, so a new item needs only one more case
// line in readItem.
template <class Group, class Value>
QVariant fromPreferences(std::shared_ptr<Group> (Prefs::*group)() const, Value (Group::*read)() const)
{
    const auto preferences = modApp::getUserPreferences();
    if (!preferences)
        return {};
    const auto options = ((*preferences).*group)();
    // An invalid QVariant means that there is no value here, which differs from a valid one
    // holding 0 or an empty text.
    return options ? QVariant::fromValue(((*options).*read)()) : QVariant();
}

// The value read from the workstation's options; none without them.
template <class Value>
QVariant fromWorkstation(Value (clsWorkstation::*read)() const)
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? QVariant::fromValue(((*workstation).*read)()) : QVariant();
}

// Holds no data of its own, so one shared instance can serve the whole program; each answer
// depends only on the item number and the options in force at that moment.
class PreferenceDefaults final : public infDefaultsSource
{
public:
    QVariant readItem(int item) const override
    {
        switch (item) {
        case diFontName: return fromPreferences(&Prefs::getOptionsDrawing, &clsOptionsDesign::getFontName);
        case diFontSize: return fromPreferences(&Prefs::getOptionsDrawing, &clsOptionsDesign::getFontSize);
        case diPenColor: return fromPreferences(&Prefs::getOptionsDrawing, &clsOptionsDesign::getPenColor);
        case diFillPattern: return fromPreferences(&Prefs::getOptionsDrawing, &clsOptionsDesign::getfillPattern);
        case diFillColor: return fromPreferences(&Prefs::getOptionsDrawing, &clsOptionsDesign::getFillColor);
        case diDrawPattern: return fromPreferences(&Prefs::getOptionsDrawing, &clsOptionsDesign::getDrawPattern);
        case diDrawWidth: return fromPreferences(&Prefs::getOptionsDrawing, &clsOptionsDesign::getDrawWidth);
        // The draw mode sits on the preferences themselves and not in an option group, so the
        // template does not fit and the null test is written out.
        case diDrawMode: {
            const auto preferences = modApp::getUserPreferences();
            return preferences ? QVariant(preferences->getDrawMode()) : QVariant();
        }
        case diSymbology: return fromPreferences(&Prefs::getOptionsBarcode, &BarcodeOptions::getSymbology);
        case diEan13Extension: return fromPreferences(&Prefs::getOptionsBarcode, &BarcodeOptions::getEan13Extension);
        case diBarcodeFontName: return fromPreferences(&Prefs::getOptionsBarcode, &BarcodeOptions::getFontName);
        case diBarcodeFontSize: return fromPreferences(&Prefs::getOptionsBarcode, &BarcodeOptions::getFontSize);
        case diBarRatio: return fromPreferences(&Prefs::getOptionsBarcode, &BarcodeOptions::getBarRatio);
        case diBarWidth: return fromPreferences(&Prefs::getOptionsBarcode, &BarcodeOptions::getBarWidth);
        case diBarWidthOption: return fromPreferences(&Prefs::getOptionsBarcode, &BarcodeOptions::getBarWidthOption);
        case diGridStyle: return fromPreferences(&Prefs::getOptionsGrid, &clsOptionsGrid::getGridStyle);
        case diGridColor: return fromPreferences(&Prefs::getOptionsGrid, &clsOptionsGrid::getGridColor);
        case diGridSize: return fromPreferences(&Prefs::getOptionsGrid, &clsOptionsGrid::getGridSize);
        case diGridVisibility: return fromPreferences(&Prefs::getOptionsGrid, &clsOptionsGrid::getGridVisibility);
        case diRecordsPerPage: return fromPreferences(&Prefs::getOptionsDatabase, &clsOptionsDatabase::getRecordsPerPage);
        case diMatchCriteria: return fromPreferences(&Prefs::getOptionsDatabase, &clsOptionsDatabase::getMatchCriteria);
        case diSpoolEachPage: return fromPreferences(&Prefs::getOptionsPrinter, &PrinterOptions::getSpoolEachPage);
        case diUndoLevels: return fromWorkstation(&clsWorkstation::getUndoRedoLevel);
        case diDisplayUnits: return fromWorkstation(&clsWorkstation::getDisplayUnits);
        case diSaveAsDPI: return fromWorkstation(&clsWorkstation::getSaveAsDPI);
        // An item without a case gives the same invalid QVariant as missing preferences, so the
        // caller cannot tell the two apart.
        default: return {};
        }
    }

    // The result is a bare pointer that the caller does not own and must not delete; it is null
    // without preferences.
    const clsFontSymbol* getFontSymbol() const override
    {
        const auto preferences = modApp::getUserPreferences();
        return preferences ? preferences->getFontSymbol().get() : nullptr;
    }
};

// The comma expression calls setDefaultsSource for its effect and then yields true, so that
// initializing this constant performs the registration. The constant itself is not read, hence
// maybe_unused; removing it would remove the registration too.
[[maybe_unused]] const bool defaultsSourceInstalled = (setDefaultsSource(std::make_shared<PreferenceDefaults>()), true);

} // namespace

namespace modUserDefaults {

// The caller owns the result, and each call builds a separate object, so changing one does not
// affect the next.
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
    // Both levels are tested because preferences can exist without database options.
    if (preferences && preferences->getOptionsDatabase())
        preferences->getOptionsDatabase()->setWDOAddress(address);
}

} // namespace modUserDefaults
