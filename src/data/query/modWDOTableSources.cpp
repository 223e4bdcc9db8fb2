/*
 * Decides which table names of the sample and company databases are shown, and which name stands
 * in for a hidden one. The running product is mapped to one family of sample tables, and a listed
 * sample table is visible only when it belongs to that family. System tables are hidden in those
 * two databases, names on no list are visible, and other data sources are not filtered except for
 * blank names. The prefix functions add and cut a category caption before a table name.
 */
#include "data/query/modWDOTableSources.h"

#include "base/modApp.h"
#include "data/kinds/modWDODBTypes.h"
#include "platform/EditionFeatures.h"
#include "text/modProductCaption.h"

#include <QStringList>

namespace modWDOTableSources {

namespace {
// Names are compared with letter case, here and in the lists below, so "accuser" would not count
// as a system table.
const QStringList kSystemTables = {
    QStringLiteral("accFunctionalGroup"), QStringLiteral("accFunctionalGroupMembership"), QStringLiteral("accUser"),
    QStringLiteral("defAction"), QStringLiteral("defResult"), QStringLiteral("dataLock"),
    QStringLiteral("logAttendance"), QStringLiteral("logPerson"), QStringLiteral("prdBlock"),
    QStringLiteral("prdServerConfiguration"), QStringLiteral("serverProperties"),
    QStringLiteral("prdWorkstationProfiles"), QStringLiteral("resCardSource"), QStringLiteral("resFilter"),
    QStringLiteral("resLocation"), QStringLiteral("resReportDefinition")};
// "IDCardBasic" is also in the ID card list and "Inventory" also in the label list. A name alone
// therefore does not tell its family, and visibility has to ask for the edition's family first.
const QStringList kAssetTables = {QStringLiteral("Assets"), QStringLiteral("Documents"), QStringLiteral("Equipment"),
                                  QStringLiteral("HardwareAsset"), QStringLiteral("Inventory"),
                                  QStringLiteral("Software"), QStringLiteral("Tools"), QStringLiteral("Vehicle"),
                                  QStringLiteral("IDCardBasic")};
const QStringList kIDCardTables = {
    QStringLiteral("IDCardAdvanced"), QStringLiteral("IDCardBasic"), QStringLiteral("IDCardClubMember"),
    QStringLiteral("IDCardContractor"), QStringLiteral("IDCardEmployee"), QStringLiteral("IDCardGovernment"),
    QStringLiteral("IDCardHealthcareMember"), QStringLiteral("IDCardK12Student"),
    QStringLiteral("IDCardUniversityStudent"), QStringLiteral("Intro"), QStringLiteral("Cardholders")};
const QStringList kLabelTables = {QStringLiteral("Address"), QStringLiteral("Candle"), QStringLiteral("Hardware"),
                                  QStringLiteral("Inventory"), QStringLiteral("Product")};

int productCode()
{
    const auto features = modApp::getEditionFeatures();
    // Without edition features the product counts as pcRallyon, which leads to the People family
    // and the "Attendee" table.
    return features ? features->getProductCode() : pcRallyon;
}

QStringList peopleTables()
{
    switch (productCode()) {
    case pcVestiva: return {QStringLiteral("Visitor"), QStringLiteral("WatchList")};
    case pcQuillary: return {QStringLiteral("Student")};
    case pcRallyon: return {QStringLiteral("Attendee")};
    case pcClockra: return {QStringLiteral("Contractor"), QStringLiteral("Employee")};
    case pcGuildon: return {QStringLiteral("Member")};
    default: return {};
    }
}

// Picks the one table to fall back on where a product has several: "Contractor" for pcClockra, and
// "Visitor" for pcVestiva through the default branch.
QString peopleDefault()
{
    switch (productCode()) {
    case pcQuillary: return QStringLiteral("Student");
    case pcRallyon: return QStringLiteral("Attendee");
    case pcClockra: return QStringLiteral("Contractor");
    case pcGuildon: return QStringLiteral("Member");
    default: return QStringLiteral("Visitor");
    }
}

enum Family { None, People, Assets, IDCards, Labels };

// The first match wins, so a people product stays in People even when check-out tracking is on. ID
// cards and labels need both the product and its parent to match. None means that no listed sample
// table is shown.
Family editionFamily()
{
    const int code = productCode();
    const int parent = modApp::getParentProduct();
    const bool tracksPeople = code == pcVestiva || code == pcQuillary || code == pcRallyon || code == pcClockra
                              || code == pcGuildon;
    if (tracksPeople || parent == pcVestiva)
        return People;
    if (modApp::isCheckOutTracking() || parent == pcHoldara)
        return Assets;
    if (code == pcCardyne && parent == pcCardyne)
        return IDCards;
    if (code == pcStickora && parent == pcStickora)
        return Labels;
    return None;
}

bool isBlank(const QString& name) { return name.trimmed().isEmpty(); }
} // namespace

QString captionTableTypePlural(int category) { return modProductCaption::captionTableTypePlural(category); }

QString captionTableTypeName(int category) { return modProductCaption::captionTableTypeName(category); }

QString addTableTypePrefix(const QString& tableName, int category)
{
    return captionTableTypeName(category) + QStringLiteral(": ") + tableName;
}

QString removeTableTypePrefix(const QString& text, int category)
{
    // Cuts by length and does not compare the text, so it must carry the prefix of this same
    // category. With the caption "View" the prefix has 6 characters, and "View: Sales" gives
    // "Sales".
    return text.mid((captionTableTypeName(category) + QStringLiteral(": ")).size());
}

QList<QPair<QString, int>> getTableTypeCategories()
{
    QList<QPair<QString, int>> entries;
    // The order of this list is the order of the entries in the box.
    for (int category : {tcatAll, tcatTables, tcatViews, tcatCustomJoins})
        entries.append({captionTableTypePlural(category), category});
    return entries;
}

bool isSystemTable(const QString& name) { return kSystemTables.contains(name); }
// Unlike the fixed lists, the answer depends on the running product: "Student" is true only under
// pcQuillary.
bool isPeopleSampleTable(const QString& name) { return !isBlank(name) && peopleTables().contains(name); }
bool isAssetSampleTable(const QString& name) { return kAssetTables.contains(name); }
bool isIDCardSampleTable(const QString& name) { return kIDCardTables.contains(name); }
bool isLabelSampleTable(const QString& name) { return kLabelTables.contains(name); }
bool isCardholdersTable(const QString& name) { return name == u"Cardholders"; }

bool isTableVisible(const QString& name, int kind)
{
    if (isBlank(name))
        return false;
    // Other data sources hold the user's own tables, so a table there that happens to be called
    // "Inventory" must not be hidden.
    if (kind != dskSampleDatabase && kind != dskCompanyDatabase)
        return true;
    const bool listed = isSystemTable(name) || isPeopleSampleTable(name) || isAssetSampleTable(name)
                        || isIDCardSampleTable(name) || isLabelSampleTable(name) || isCardholdersTable(name);
    if (!listed)
        return true;
    // System tables leave before the family is asked, so no edition can show them.
    if (isSystemTable(name))
        return false;
    // "Inventory" is visible in the Assets and Labels families and hidden in the others.
    switch (editionFamily()) {
    case People: return isPeopleSampleTable(name);
    case Assets: return isAssetSampleTable(name);
    case IDCards: return isIDCardSampleTable(name);
    case Labels: return isLabelSampleTable(name);
    default: return false;
    }
}

QString getVisibleTableName(const QString& name, int kind)
{
    // For other data sources the name comes back unchanged, even when it is blank. In the sample
    // and company databases a blank name counts as not visible and gets the family's default.
    if ((kind != dskSampleDatabase && kind != dskCompanyDatabase) || isTableVisible(name, kind))
        return name;
    // In an ID card edition "Vehicle" is hidden, so "IDCardAdvanced" is returned. Without a family
    // the result is empty, and callers must be ready for that.
    switch (editionFamily()) {
    case People: return peopleDefault();
    case Assets: return QStringLiteral("Assets");
    case IDCards: return QStringLiteral("IDCardAdvanced");
    case Labels: return QStringLiteral("Address");
    default: return {};
    }
}

// The user's database options belong to the preferences of the logged-in user, which are
// not part of this build yet: without them there is no saved linked table.
QString getDefaultLinkedTableName() { return {}; }
void setDefaultLinkedTableName(const QString&) {}

} // namespace modWDOTableSources
