#pragma once

#include <QString>

class clsOptionsImagePath;
class clsWDOSession;

// The record share of modMiscUtilities: where the image file of a record lives when a column
// keeps its image as a path.
namespace modMiscUtilities {

// True when the session's record view enters the column as an image path.
bool isImagePathColumn(const QString& columnName, clsWDOSession* session);

// The path of the current record's image file for an image-path column: the column's stored path
// with its "<<field>>" tags filled from the record when it has tags, else the field's own value.
// Without a stored path of its own the column takes the one the image-capture options generate
// (captureImagePath: the capture options' image-path options when they save images to files under
// a generated path; none otherwise). The compression method of the options used is written back.
// Empty text without a session.
QString getImagePathForRecord(const QString& fieldName, clsWDOSession* session,
                              const clsOptionsImagePath* captureImagePath, int& compressionMethod);

// The text with every "<<field>>" tag replaced by that field's value in the session's current
// record (empty for a field it does not know); the values are not searched for tags again.
QString replaceFieldTags(const QString& text, clsWDOSession* session);
bool containsFieldTags(const QString& text);

} // namespace modMiscUtilities
