/*
 * Measures a password after trimming: "abcdefg " counts 7 and fails, "abcdefgh" passes.
 */
#include "company/modPasswordRule.h"

namespace modPasswordRule {

bool isSoundAdministratorPassword(const QString& password) { return password.trimmed().size() >= kMinimumLength; }

} // namespace modPasswordRule
