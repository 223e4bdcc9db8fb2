#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// The agreement's rich text: its "<<Field>>" merge codes filled with record values, and the signed
// agreement written as an RTF file with the signature picture below the text.
namespace RtfSignatureWriter {

// Replaces each "<<Name>>" code by the value that valueOf gives for Name, written as RTF text
// (backslash and braces escaped, characters beyond ASCII as \uN), so that a value can never
// change the document's structure. A code for which valueOf gives none stays as it is.
QString mergeFields(const QString& rtf, const std::function<std::optional<QString>(const QString&)>& valueOf);

// The rich text with the picture appended as a last paragraph (PNG data); the text unchanged
// when the picture is null.
QString withSignature(const QString& rtf, const QImage& signature);

// Writes the rich text with the picture to the file; false when the file cannot be written.
bool writeFile(const QString& path, const QString& rtf, const QImage& signature);

} // namespace RtfSignatureWriter
