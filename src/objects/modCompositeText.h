#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class RichTextBox;
class clsCompositeField;
class clsDocument;

// Field tags "<<" name ">>" inside a composite text, rich or plain: make and read them, find and
// list them, remove them, and resolve a composite text by putting each field's value where its
// tag stood. Positions are 1-based in the plain text; a tag runs from its "<<" to the last
// character of its ">>".
namespace modCompositeText {

// Field names and their values; names are compared without regard to case.
using FieldValues = QList<QPair<QString, QString>>;

QString getFieldOpenTag();
QString getFieldCloseTag();
QString makeFieldTag(const QString& name);
QString getFieldNameFromTag(const QString& tag);
// True when a tag begins at or after start: the position of its "<<" and of the last ">" of its ">>".
bool findNextFieldTag(const QString& text, int start, int& openPos, int& endPos);
QString toPlainText(const QString& text);
// The names of the tags in text order (repeats kept, empty names left out).
QStringList getFieldNames(const QString& compositeText);
// Every tag replaced by its value: rich text in, rich text out (each value in its tag's format);
// plain in, plain out. A value always goes in as plain text: its characters are shown as they
// are and can neither restyle the text nor end it. With discardBlankLines, a line of rich text
// that held only a field whose value is empty goes away. A tag whose name has no value stays.
QString resolveCompositeText(const QString& compositeText, bool discardBlankLines, const FieldValues& values);
QString resolvePlainCompositeText(const QString& text, const FieldValues& values);
QString removeFieldTags(const QString& compositeText);
QString removePlainFieldTags(const QString& text);
// Widens the box's selection to the whole tags it touches; true when it widened.
bool selectFieldTagAroundSelection(RichTextBox* box);

// A new variable field chosen in its dialog goes into the composite field's list (and the
// program's clipboard); its tag replaces the box's selection.
void insertVFItem(RichTextBox* box, clsCompositeField* compositeField, clsDocument* document, int fieldType);
// Edits the variable field whose whole tag is selected.
void modifyVFItem(RichTextBox* box, clsCompositeField* compositeField, clsDocument* document);

} // namespace modCompositeText
