#pragma once

#include <QString>

#include <functional>
#include <optional>

class QImage;
class clsOptionsNDA;

// Files of signed agreements and signatures, named from a path formula whose "<<Field>>" codes
// stand for the record's values.
namespace modAgreementFiles {

// The path the formula gives for a record. The folder is the part of the formula before its first
// code; a value can only name a file inside it: separators and ".." in values are replaced, and
// a result that would still leave the folder (or has no folder) gives the empty text.
QString buildPathInFolder(const QString& formula, const std::function<std::optional<QString>(const QString&)>& valueOf);

// Writes the signed agreement (rich text, with the signature when given) to the path the options'
// formula gives, ".rtf" appended when the path does not end in it. True when written, and true
// with nothing written when the options do not save agreements.
bool saveSignedNDA(const clsOptionsNDA& options, const QString& agreementRtf,
                   const std::function<std::optional<QString>(const QString&)>& valueOf, const QImage& signature,
                   QString* writtenPath = nullptr);

} // namespace modAgreementFiles
