#pragma once

#include <memory>

class clsCompanyAddress;

// Finding and opening the company database.
namespace modFileCompany {
std::shared_ptr<clsCompanyAddress> getCompanyAddress();
void saveCompanyAddress(const clsCompanyAddress& address);
bool rectifySampleCompaniesPath();
// Opens the company database at the address, logs the user in and loads the server and
// client data. changeRequested: the user asked to choose another company database.
bool openCompanyDatabase(const clsCompanyAddress& address, bool mayChangeConnection, bool& changeRequested);
}
