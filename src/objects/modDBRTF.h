#pragma once

#include <QString>
#include <QStringList>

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

} // namespace modDBRTF
