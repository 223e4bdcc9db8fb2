#pragma once

#include "company/clsAdminDBInterface.h"

#include <QDateTime>

#include <memory>

class clsQuendelServerConfiguration;

// The product-tables interface of the company database: the one server-configuration row and the
// named server properties (the schema version among them). The workstation profiles' rows are
// persisted through its table interface by modWorkstationProfiles.
class clsAdminDBIPrd : public clsAdminDBInterface
{
public:
    // The stored configuration; a database that has none gets a default one stored first.
    std::shared_ptr<clsQuendelServerConfiguration> getQuendelServerConfiguration();
    QDateTime getServerConfigurationSaveDate();
    // Inserts only while the table has no row.
    bool AddQuendelServerConfiguration(clsQuendelServerConfiguration* configuration);
    bool isQuendelServerConfigurationPresent();
    // Writes over the first row; false, writing nothing, on an empty table.
    bool modifyQuendelServerConfiguration(clsQuendelServerConfiguration* configuration);
    QString getServerProperty(const QString& name);
    bool setServerProperty(const QString& name, const QString& value);
    QString getGlobalPrdContents();
    // Adds a row; false when the name is taken (names are unique), so of two adding at once one wins.
    bool addServerProperty(const QString& name, const QString& value, bool showError = true);

private:
    bool updateServerProperty(const QString& name, const QString& value);
};
