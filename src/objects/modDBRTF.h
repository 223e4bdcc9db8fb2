#pragma once

#include <QString>
#include <QStringList>

class clsWDORecordset;
class clsWDOSession;

// What the field tags of a text (rich or plain) say about the database: which columns it names.
namespace modDBRTF {

bool containsDBFieldTags(const QString& text);
bool containsNamedDBFieldTag(const QString& text, const QString& fieldName);
// True when a tag names a binary (picture) column of the session.
bool containsBinaryDBField(const QString& text, const clsWDOSession* session);
// True when the whole plain text is exactly one field tag.
bool isSingleDBFieldTag(const QString& text);
bool isTextLinkedWithSession(const QString& text, const clsWDOSession* session);
QStringList getDBFieldNames(const QString& text);
// The plain text, cut to its first 8 characters and ".." when longer than 10.
QString getShortDisplayText(const QString& text);
QString toPlainText(const QString& text);
// The names of the tags, repeats kept, empty names left out.
QStringList getDBFieldTagNames(const QString& text);
// Case counts.
bool containsDBFieldName(const QString& text, const QString& name);
// True when the first tag of the plain text names a binary column of the recordset's command.
bool isBinaryDBFieldTag(const QString& text, clsWDORecordset* recordset);
// The text of the tagged column in the current record; the tag itself when the recordset has no
// such column; empty without a recordset.
QString getDBFieldTagValue(clsWDORecordset* recordset, const QString& tag);
// The plain text with every tag replaced by its value; a value is never scanned for tags.
QString replaceDBFieldTags(const QString& text, clsWDORecordset* recordset);
// A file path from a formula (a folder, tags, an extension) for the current record, inside the
// folder: every value loses path separators, "..", drive colons and control characters, and a
// result outside the folder (or naming the folder itself) is refused with the reason in error
// and the empty text. Nothing is read or written.
QString mergePathInFolder(const QString& formula, clsWDORecordset* recordset, const QString& folder, QString* error);

} // namespace modDBRTF
