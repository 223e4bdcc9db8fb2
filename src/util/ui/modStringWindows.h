#pragma once

#include "util/modString.h"

class QLineEdit;

namespace modString {
// Removes from the box's text every character that is not allowed; the selection stays where it
// was. A text with nothing to remove is left alone.
void filterTextBoxCharacters(const QString& allowedCharacters, QLineEdit* box);
}
