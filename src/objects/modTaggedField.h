#pragma once

#include <QString>

// The field tag "<<" name ">>" of variable fields.
namespace modTaggedField {

// The text between the tag's "<<" and the ">>" after it.
QString stripFieldTag(const QString& tag);
QString wrapFieldTag(const QString& fieldName);

} // namespace modTaggedField
