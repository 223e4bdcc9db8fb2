#pragma once

#include <QString>

// Software-update helpers.
namespace modProductUpdate {
// Each dotted piece as four digits, filled on the right with zeros to at least 12 characters.
QString toComparableVersion(const QString& versionText);
} // namespace modProductUpdate
