#pragma once

#include <QString>

// The field tag "<<" name ">>" of variable fields.
namespace modTaggedField {

// The text between the tag's "<<" and the ">>" after it.
QString stripFieldTag(const QString& tag);
QString wrapFieldTag(const QString& fieldName);

// Special tags "[[" name "]]" in a text box, positions from 0 between characters. A position lies
// in a tag when it is after the tag's first character and before its last: the tag's whole extent
// goes to start and end (end after the last character).
bool isCaretInSpecialTag(const QString& text, int caret, int& start, int& end);
// The selection from start to end (either order) widened so no tag is cut: an end inside a tag
// moves to that tag's outer edge. Answers whether anything moved.
bool selectSpecialTag(const QString& text, int& selectionStart, int& selectionEnd);

} // namespace modTaggedField
