#pragma once

#include "base/infPersistentObject.h"
#include "platform/BlockInfoParser.h"
#include "platform/Picture.h"
#include "platform/TaggedTextView.h"
#include "util/modStoredText.h"

#include <QString>
#include <QStringList>

#include <memory>

class clsCompositeField;

// Helpers over tagged text as a whole: named blocks (sections that carry their name and length,
// so a reader steps over sections without parsing them), every item of a tag, renamed tags,
// undone escapes, and the older document format. One tagged block and the items of older
// releases are modStoredText's; pictures stored under a tag are clsPictureData's.
namespace modBufferIO {

// Error number of stored data that contradicts itself (a length that runs past the data).
constexpr int kErrDamagedData = modStoredText::kErrDamagedData;

// "BlockName", "BlockSize" (characters of the content) and "Block" (the content unchanged).
QString writeBlock(const QString& name, const QString& content);
// writeBlock(name, section.writeObject()) appended to out, the section written in place.
void appendBlock(QString& out, const QString& name, const infPersistentObject& section);
// The content of the first named block of that name (exact, case-sensitive); empty when there is
// none. A size that does not end at its block's closing tag is reported and reads as no block.
QString readBlock(const QString& buffer, const QString& name);
// The same as a view of the buffer's text.
TaggedTextView readBlock(const TaggedTextView& buffer, const QString& name);
bool isBlockPresent(const QString& buffer, const QString& name);

// The raw text between the tags of every top-level item of the tag, in order.
QStringList ReadSectionsBetween(const QString& buffer, const QString& tagName);
// Every opening and closing tag of the old name, in any case, becomes one of the new name.
QString renameTag(const QString& buffer, const QString& oldName, const QString& newName);
QString unescapeXml(const QString& text);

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

// The data of an older document's "VariableData" block into the field: with "DataSource" 1 its
// "DBText" with one database field per tag, otherwise its "FixedInputData" as plain text.
void readVariableData(const QString& buffer, clsCompositeField& field);

} // namespace modBufferIO
