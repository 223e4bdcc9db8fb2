#pragma once

#include <QString>

// The special characters that texts name between "[[" and "]]" for label printers and
// two-dimensional barcodes: the ASCII control characters by their standard names ("[[GS]]",
// "[[CR]]", "[[ESC]]", "[[DEL]]"), names compared ignoring case.
namespace SpecialCharacterTable {
// The character code of a name; -1 for a name the table does not hold.
int getCharacterCode(const QString& name);
// Whether the table holds the code, and its name ("GS") and description ("Group Separator");
// empty texts for a code it does not hold.
bool isSpecialChar(int code);
QString getCharacterName(int code);
QString getCharacterDescription(int code);
}
