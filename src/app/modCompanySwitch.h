#pragma once

#include <QString>

class clsCompanyAddress;

// Moving the program from one company database to another, and the login after one is opened.
namespace modCompanySwitch {

// Runs the program on the address: checks it, opens it, logs in, and falls back to the previous
// company database when that fails. configureRequested: the user asked to configure the connection.
bool switchCompanyDatabase(const clsCompanyAddress& address, bool offerConfigure, bool& configureRequested,
                           bool checkSetupRole);
bool openCompanyDatabase(const clsCompanyAddress& address, QString& errorText);
bool loginToCompany();

} // namespace modCompanySwitch
