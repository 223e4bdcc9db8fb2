#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// Image path formulas: literal text, folder paths and "<<column>>" tags filled from a record.
// A filled-in path never leads out of the formula's folder.
namespace modImagePath {

// The value of a column of the current record; none when the record has no such column.
using ColumnValue = std::function<std::optional<QString>(const QString& columnName)>;

struct Evaluation {
    bool ok = false;
    QString path;  // the file the formula names (absolute)
    QString error; // why there is none
};

// Fills the tags from left to right: a column the record lacks keeps its tag as written, and an
// inserted value is never searched for tags again. A value holding a path separator, ".." or a
// control character is refused, and so is a result outside the formula's folder (the folder of
// the text before the first tag; baseFolder when that text names none). "\" in the formula's own
// text separates folders as "/" does.
Evaluation evaluateFormula(const QString& formula, const ColumnValue& columnValue, const QString& baseFolder);
// The tags filled in as above, without the checks on the result (for showing a formula).
QString replaceFieldTags(const QString& formula, const ColumnValue& columnValue);
bool containsFieldTags(const QString& formula);
// The tag that encloses a position of a formula (a character of the tag before it and one after):
// a field tag "<<...>>" first, else a special-character tag "[[...]]". Its start and end (one past
// its last character); none when the position lies outside every tag.
std::optional<std::pair<int, int>> findTagAround(const QString& formula, int position);

// Image files: the stored format codes (0 BMP, 2 JPEG, 13 PNG, 18 TIFF, -1 by the file's
// extension) and the JPEG quality flags (128 best to 2048 worst) in one table.
QByteArray formatForCode(int formatCode, const QString& path);
int qualityForFlags(int flags);
// The file-type codes of a path formula's options (0 BMP, 1 JPEG, 2 PNG, 3 TIFF) as format codes.
int formatCodeForFileType(int fileType);
QString extensionForFileType(int fileType);
// Writes the picture; false with the reason when it could not.
bool saveImage(const QImage& picture, const QString& path, int formatCode, int jpegFlags, QString* error = nullptr);

} // namespace modImagePath
