#pragma once

#include "platform/TaggedTextSerializer.h"

#include <QString>

// What the column formats share when they write and read their blocks.
namespace modFormatIO {

inline const QString kCrLf = QStringLiteral("\r\n");

inline TaggedTextSerializer& serializer() { return TaggedTextSerializer::instance(); }

} // namespace modFormatIO
