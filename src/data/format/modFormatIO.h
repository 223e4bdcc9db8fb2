#pragma once

#include "platform/TaggedTextSerializer.h"

#include <QString>

// Small readers shared by the column formats: an item read without a default leaves its field
// as it was when the key is absent or does not hold a number.
namespace modFormatIO {

inline const QString kCrLf = QStringLiteral("\r\n");

inline TaggedTextSerializer& serializer() { return TaggedTextSerializer::instance(); }

inline void readInt(const QString& text, const QString& key, int& field)
{
    serializer().readInt(text, key, field);
}

inline int readIntOr(const QString& text, const QString& key, int defaultValue)
{
    int value = defaultValue;
    readInt(text, key, value);
    return value;
}

// The first block of the tag including its own tags; empty when absent or empty.
inline QString readTaggedBlock(const QString& text, const QString& tag)
{
    const QString content = serializer().readBlock(text, tag);
    if (content.isEmpty())
        return {};
    return serializer().writeBlock(tag, content);
}

} // namespace modFormatIO
