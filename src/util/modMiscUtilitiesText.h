#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The text share of modMiscUtilities: special-character tags turned into character codes for the
// label-printer languages and the two-dimensional barcodes, the human-readable text format of a
// barcode, comma-separated lists and any value as text.
namespace modMiscUtilities {

// The value as text; empty text for no value or a value without a text form.
QString variantToText(const QVariant& value);

// The text with its special-character tags ("[[GS]]") replaced, as character codes separated by
// one blank: UTF-16 codes in upper-case hexadecimal with at least two digits, or the codes of the
// Windows-1252 code page in decimal ("?" for a character outside it).
QString textToAsciiHexString(const QString& text);
QString textToAsciiString(const QString& text);
// The characters of blank-separated decimal codes; a part that is not a number adds nothing.
QString asciiCodesToText(const QString& codes);
// The text with every known special-character tag replaced by its character.
QString replaceSpecialTags(const QString& text);

// The barcode's human-readable text: "?" takes the next data character, "^" skips one, a
// backslash makes the next format character literal, others are copied; data left over is
// appended. Empty data gives empty text.
QString getTextForFormat(const QString& format, const QString& data);

// The parts of a comma-separated text, untrimmed, after the text is trimmed and its trailing
// commas dropped; empty text gives an empty list.
QStringList csvToCollection(const QString& text);

} // namespace modMiscUtilities
