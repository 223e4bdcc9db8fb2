#pragma once

class clsAdminDB;

// The schema version of the company database. This program is of schema version 102: it opens a
// database whose "MinCompatibleVersion" is at most 102 and whose "CurrentVersion" is at least 102.
namespace modCompanyFileUpdate {

constexpr int kSchemaVersion = 102;

// True when the database is current; otherwise updateNeeded tells whether an upgrade could bring
// it to this version (false: it needs a newer program, or has no schema).
bool isDatabaseUpToDate(clsAdminDB& database, bool& updateNeeded);

} // namespace modCompanyFileUpdate
