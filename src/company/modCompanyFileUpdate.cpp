/*
 * Decides whether this program can work with a company database. The tables are checked first and
 * the two version numbers after them; the first check that fails settles the answer. updateNeeded
 * is only ever raised to true here, so the caller sets it to false beforehand.
 */
#include "company/modCompanyFileUpdate.h"

#include "company/clsAdminDB.h"
#include "company/clsAdminDBIPrd.h"
#include "data/schema/clsWDOSchema.h"
#include "data/session/clsWDOSession.h"

#include <QStringList>

namespace modCompanyFileUpdate {

namespace {

// Stops at the first table that is absent; one is enough to call for an update.
bool areTablesMissing(clsWDOSchema& schema)
{
    static const char* const newer[] = {"logAttendance", "resFilter", "resReportDefinition", "prdServerConfiguration",
                                        "prdWorkstationProfiles", "dataLock", "serverProperties"};
    for (const char* table : newer)
        if (!schema.doesTableExist(QLatin1String(table)))
            return true;
    return false;
}

// Gives 0 for a property that is empty or not a number, which the caller takes as "no version".
int readVersion(clsAdminDBIPrd& dbi, const QString& name)
{
    bool ok = false;
    const int version = dbi.getServerProperty(name).trimmed().toInt(&ok);
    return ok ? version : 0;
}

// With kSchemaVersion 102, minimum 100 and current 105 pass. Minimum 90 and current 101 ask for an
// update. Minimum 103 and current 104 fail with updateNeeded untouched, as the database is too new
// for this program.
bool checkDatabaseVersion(clsAdminDB& database, bool& updateNeeded)
{
    auto dbi = database.getDBIPrd();
    const int minimum = dbi ? readVersion(*dbi, QStringLiteral("MinCompatibleVersion")) : 0;
    const int current = dbi ? readVersion(*dbi, QStringLiteral("CurrentVersion")) : 0;
    if (minimum == 0 || current == 0) {
        updateNeeded = true;
        return false;
    }
    if (minimum <= kSchemaVersion && current >= kSchemaVersion)
        return true;
    if (current < kSchemaVersion)
        updateNeeded = true;
    return false;
}

} // namespace

// Without a session or schema the answer is false and updateNeeded stays as the caller set it.
bool isDatabaseUpToDate(clsAdminDB& database, bool& updateNeeded)
{
    const auto session = database.getWDOSession();
    clsWDOSchema* schema = session ? session->getSchema() : nullptr;
    if (!schema)
        return false;
    if (areTablesMissing(*schema)) {
        updateNeeded = true;
        return false;
    }
    return checkDatabaseVersion(database, updateNeeded);
}

} // namespace modCompanyFileUpdate
