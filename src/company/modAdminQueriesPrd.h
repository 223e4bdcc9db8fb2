#pragma once

#include "company/clsAdminSQL.h"

// The statements of the product tables: the server configuration, the server properties, the
// workstation profiles and the global row of the older prdBlock.
namespace modAdminQueriesPrd {
AdminStatement getAdmPrdQueryServerConfigurationCommandString();
AdminStatement getAdmPrdQueryServerPropertyCommandString(const QString& name);
AdminStatement getAdmPrdQueryAddServerPropertyCommandString(const QString& name, const QString& value);
AdminStatement getAdmPrdQueryUpdateServerPropertyCommandString(const QString& name, const QString& value);
AdminStatement getAdmPrdQueryAllProfilesCommandString();
AdminStatement getAdmPrdQueryProfileByIdCommandString(int id);
AdminStatement getAdmPrdQueryDeleteProfileCommandString(int id);
AdminStatement getAdmPrdQueryGlobalContentsCommandString();
} // namespace modAdminQueriesPrd
