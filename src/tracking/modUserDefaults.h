#pragma once

#include <memory>

class clsWDOAddress;

// The defaults that the current user's preferences and this workstation's options give: the
// module installs them as the source of modDefaults when the library loads, and keeps the
// database address of the user's database options.
namespace modUserDefaults {

// A new address of the sample database.
std::unique_ptr<clsWDOAddress> getDefaultDatabaseAddress();
// Stored in the user's database options; nothing is stored without them.
void setDefaultDatabaseAddress(const clsWDOAddress* address);

} // namespace modUserDefaults
