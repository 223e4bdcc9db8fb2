/*
 * Reads and writes the one configuration row, the named properties and the compressed global text
 * of the company database. The methods take their statements from modAdminQueriesPrd, or
 * column/value pairs from the configuration object, and hand them to the inherited table
 * interface. Nothing read is kept here, so each call queries again. Reading the configuration can
 * also write, because an empty table is filled with a default row on the way.
 */
#include "company/clsAdminDBIPrd.h"

#include "company/clsQuendelServerConfiguration.h"
#include "company/modAdminQueriesPrd.h"
#include "document/modCompressedString.h"

using namespace modAdminQueriesPrd;

std::shared_ptr<clsQuendelServerConfiguration> clsAdminDBIPrd::getQuendelServerConfiguration()
{
    if (!isConnected())
        return nullptr;
    const auto rows = runQuery(getAdmPrdQueryServerConfigurationCommandString());
    if (!rows)
        return nullptr;
    auto configuration = std::make_shared<clsQuendelServerConfiguration>();
    // A stored row that fails to load gives null instead of a default, so existing settings are
    // not replaced by fresh ones.
    if (rows->isPointingToValidRecord())
        return configuration->loadFromRS(rows.get(), true) ? configuration : nullptr;
    // The table was empty. The default object is inserted and returned with its new ID; when the
    // insert fails, or a row has turned up since the query, the caller gets null.
    return AddQuendelServerConfiguration(configuration.get()) ? configuration : nullptr;
}

QDateTime clsAdminDBIPrd::getServerConfigurationSaveDate()
{
    // This goes through the full load, so asking for the date on an empty table stores the default
    // configuration first. Without a configuration the result is an invalid QDateTime.
    const auto configuration = getQuendelServerConfiguration();
    return configuration ? configuration->getSaveDate() : QDateTime();
}

bool clsAdminDBIPrd::isQuendelServerConfigurationPresent()
{
    if (!isConnected())
        return false;
    const auto rows = runQuery(getAdmPrdQueryServerConfigurationCommandString());
    // False covers a failed query as well as an empty table.
    return rows && rows->containsRecords();
}

bool clsAdminDBIPrd::AddQuendelServerConfiguration(clsQuendelServerConfiguration* configuration)
{
    if (!configuration || !isConnected() || isQuendelServerConfigurationPresent())
        return false;
    int newId = 0;
    if (!insertRow(QStringLiteral("prdServerConfiguration"), configuration->getColumnValuePairs(), newId))
        return false;
    // The ID is set only after the insert has succeeded, so a failed add leaves the caller's
    // object as it was.
    configuration->setID(newId);
    return true;
}

bool clsAdminDBIPrd::modifyQuendelServerConfiguration(clsQuendelServerConfiguration* configuration)
{
    if (!configuration || !isConnected())
        return false;
    const auto rows = runQuery(getAdmPrdQueryServerConfigurationCommandString());
    if (!rows || !rows->containsRecords())
        return false;
    // The held configuration may not know the row's ID: the first row is the configuration.
    return updateRow(QStringLiteral("prdServerConfiguration"), modTableRow::readInt(*rows, QStringLiteral("ID")),
                     configuration->getColumnValuePairs());
}

QString clsAdminDBIPrd::getServerProperty(const QString& name)
{
    if (name.isEmpty())
        return QString();
    // runQuery gives null without a database, so no connection test is needed here. An unknown
    // name and a failed query both end as empty text.
    const auto rows = runQuery(getAdmPrdQueryServerPropertyCommandString(name));
    return rows && rows->containsRecords() ? modTableRow::readText(*rows, QStringLiteral("Value")) : QString();
}

bool clsAdminDBIPrd::setServerProperty(const QString& name, const QString& value)
{
    if (name.isEmpty())
        return false;
    return getServerProperty(name).isEmpty() ? addServerProperty(name, value) : updateServerProperty(name, value);
}

bool clsAdminDBIPrd::addServerProperty(const QString& name, const QString& value, bool showError)
{
    if (name.isEmpty() || !isConnected())
        return false;
    // Passing showError as false lets a caller treat a name that is already taken as a normal
    // outcome, without a message to the user.
    return runStatement(getAdmPrdQueryAddServerPropertyCommandString(name, value), showError);
}

bool clsAdminDBIPrd::updateServerProperty(const QString& name, const QString& value)
{
    if (name.isEmpty() || !isConnected())
        return false;
    return runStatement(getAdmPrdQueryUpdateServerPropertyCommandString(name, value));
}

QString clsAdminDBIPrd::getGlobalPrdContents()
{
    if (!isConnected())
        return QString();
    const auto rows = runQuery(getAdmPrdQueryGlobalContentsCommandString());
    if (!rows || !rows->isPointingToValidRecord())
        return QString();
    // The Blob column holds compressed bytes, so they must pass through decompressBuffer before
    // they are usable as text.
    return modCompressedString::decompressBuffer(modTableRow::readBytes(*rows, QStringLiteral("Blob")));
}
