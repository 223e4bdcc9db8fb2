#pragma once

#include "platform/BlockInfoParser.h"
#include "platform/Picture.h"

#include <QString>
#include <QStringList>

#include <memory>

class clsBoundingBox;

// Helpers over tagged text as a whole: named blocks (sections that carry their name and length,
// so a reader steps over sections without parsing them), one tagged block with its tags, every
// item of a tag, renamed tags, undone escapes, and pictures stored under a tag.
namespace modBufferIO {

// Error number of stored data that contradicts itself (a length that runs past the data).
constexpr int kErrDamagedData = 321;

// "BlockName", "BlockSize" (characters of the content) and "Block" (the content unchanged).
QString writeBlock(const QString& name, const QString& content);
// The content of the first named block of that name (exact, case-sensitive); empty when there is
// none. A size that does not end at its block's closing tag is reported and reads as no block.
QString readBlock(const QString& buffer, const QString& name);
bool isBlockPresent(const QString& buffer, const QString& name);

// The first item of the tag as a block with its own tags; empty when absent or empty.
QString readTaggedBlock(const QString& buffer, const QString& tagName);
// The raw text between the tags of every top-level item of the tag, in order.
QStringList ReadSectionsBetween(const QString& buffer, const QString& tagName);
// Every opening and closing tag of the old name, in any case, becomes one of the new name.
QString renameTag(const QString& buffer, const QString& oldName, const QString& newName);
QString unescapeXml(const QString& text);

// Older releases marked items "<#name#>" ... "<##name##>"; every such marker of the old name, in
// any case, becomes the opening or closing tag of the new name.
QString renameR5Tag(const QString& buffer, const QString& oldName, const QString& newName);
// The box of an older release's bounds between the tags of the name: "height|width|x|y", each
// rounded to a whole number. None (after an error report) when fewer than four parts are there.
std::shared_ptr<clsBoundingBox> ReadR5BoundsBetween(const QString& buffer, const QString& tagName);
// An older release's line ends between the tags of the name: "a|c|b|d", each rounded to a whole
// number. False (after an error report) when fewer than four numbers are there; values stored
// before the failure stay.
bool ReadR5LineBetween(const QString& buffer, const QString& tagName, qint32& a, qint32& b, qint32& c, qint32& d);

// The current section name of an older block name (exact, with case); the empty name for others.
QString mapOldSectionName(const QString& oldName);
// An older block-indexed document as current named blocks: the "HEAD" block becomes the header
// (with the old snapshot where a "SNAPSHOT" block stood) and older printer settings are written
// again in the current form. False, and empty text, when the text's block index cannot be read.
bool convertOldDocumentFormat(const QString& oldText, QString& converted);
// The same for blocks already located.
QString convertOldDocumentFormat(const QString& oldText, const QList<clsBlockInfo>& blocks);

// A value that older files stored enciphered: one enciphered by this installation's cipher is
// deciphered; any other is taken as it stands.
QString readDecipheredString(const QString& buffer, const QString& key);

// An older release's line geometry between the tags of the name, "a|c|b|d": the four parts as
// they stand, into a, c, b and d. False (after an error report) when fewer than four are there.
bool ReadR5LineBetween(const QString& buffer, const QString& tagName, qint32& a, qint32& b, qint32& c, qint32& d);

// The picture as a picture payload between the tags of the name, then CR LF.
QString writePicture(const QString& tagName, const PicturePtr& picture);
// The picture of the payload under the tag (the whole buffer when the tag is absent); none when
// the payload holds none.
PicturePtr readPicture(const QString& buffer, const QString& tagName);

} // namespace modBufferIO
