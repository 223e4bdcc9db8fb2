#pragma once

#include <QString>

// What a password that guards the built-in Administrator account must at least be.
namespace modPasswordRule {

constexpr int kMinimumLength = 8;

// At least kMinimumLength characters once blanks at either end are set aside: " ", "a" or a tab
// never guard the account.
bool isSoundAdministratorPassword(const QString& password);

} // namespace modPasswordRule
