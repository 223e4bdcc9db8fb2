#pragma once

#include <QString>

#include <memory>

class clsBoundingBox;

// Helpers over stored tagged text that design objects and the documents holding them share: one
// tagged item as a block with its tags, and the items of older releases (their tag markers, their
// bounds and their line geometry).
namespace modStoredText {

// Error number of stored data that contradicts itself (a length that runs past the data).
constexpr int kErrDamagedData = 321;

// The first item of the tag as a block with its own tags; empty when absent or empty.
QString readTaggedBlock(const QString& buffer, const QString& tagName);

// Older releases marked items "<#name#>" ... "<##name##>"; every such marker of the old name, in
// any case, becomes the opening or closing tag of the new name.
QString renameR5Tag(const QString& buffer, const QString& oldName, const QString& newName);
// The box of an older release's bounds between the tags of the name: "height|width|x|y", each
// rounded to a whole number. None (after an error report) when fewer than four parts are there.
std::shared_ptr<clsBoundingBox> ReadR5BoundsBetween(const QString& buffer, const QString& tagName);
// An older release's line geometry between the tags of the name, "a|c|b|d": the four parts as
// they stand, into a, c, b and d. False (after an error report) when fewer than four are there;
// values stored before the failure stay.
bool ReadR5LineBetween(const QString& buffer, const QString& tagName, qint32& a, qint32& b, qint32& c, qint32& d);

} // namespace modStoredText
