/*
 * Matches the field tags of a text against database columns and puts the current record's values
 * in their place. Tag handling is left to modCompositeText; the methods here add the lookup in a
 * session's or recordset's columns. The value functions share getDBFieldTagValue, which hands back
 * the tag itself for an unknown column. mergePathInFolder relies on that to tell a missing field
 * from an empty one.
 */
#include "objects/modDBRTF.h"

#include "data/core/clsWDORecordset.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "objects/clsVFDatabase.h"
#include "objects/modCompositeText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace modDBRTF {

QStringList getDBFieldNames(const QString& text) { return modCompositeText::getFieldNames(text); }
bool containsDBFieldTags(const QString& text) { return !getDBFieldNames(text).isEmpty(); }

bool containsNamedDBFieldTag(const QString& text, const QString& fieldName)
{
    // The comparison is exact, including case, unlike the name matching used when a composite text
    // is resolved.
    return getDBFieldNames(text).contains(fieldName);
}

bool containsBinaryDBField(const QString& text, const clsWDOSession* session)
{
    // Without a session or its column list no name can be matched, so the answer is false.
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    if (!columns)
        return false;
    // Binary columns only: a text column may name a picture file and combines with other text.
    const auto binary = columns->getBinaryColumnList();
    for (const QString& name : getDBFieldNames(text))
        if (binary && binary->doesColumnExist(name))
            return true;
    return false;
}

bool isSingleDBFieldTag(const QString& text)
{
    const QString plain = modCompositeText::toPlainText(text);
    int open = 0, end = 0;
    // Both ends must coincide with the text's: "<<a>>" gives open 1 and end 5 with size 5, while a
    // trailing blank makes the size 6 and the answer false.
    return modCompositeText::findNextFieldTag(plain, 1, open, end) && open == 1 && end == plain.size();
}

bool isTextLinkedWithSession(const QString& text, const clsWDOSession* session)
{
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    if (!columns)
        return false;
    for (const QString& name : getDBFieldNames(text))
        if (columns->doesColumnExist(name))
            return true;
    return false;
}

QString getShortDisplayText(const QString& text)
{
    const QString plain = modCompositeText::toPlainText(text);
    // Eleven characters become 8 plus "..", and a text of exactly 10 is shown whole, so the result
    // never exceeds 10.
    return plain.size() > 10 ? plain.left(8) + QStringLiteral("..") : plain;
}

QString toPlainText(const QString& text) { return modCompositeText::toPlainText(text); }

QStringList getDBFieldTagNames(const QString& text) { return modCompositeText::getFieldNames(text); }

bool containsDBFieldName(const QString& text, const QString& name)
{
    return getDBFieldTagNames(text).contains(name, Qt::CaseSensitive);
}

bool isBinaryDBFieldTag(const QString& text, clsWDORecordset* recordset)
{
    // Each link may be missing (recordset, command, column list, name, column), and a gap anywhere
    // gives false.
    const clsWDOCommand* command = recordset ? recordset->getActiveCommand() : nullptr;
    const auto columns = command ? command->getWDOXColumnList() : nullptr;
    const QString name = modCompositeText::getFieldNameFromTag(toPlainText(text));
    const auto column = columns && !name.isEmpty() ? columns->getColumn(name) : nullptr;
    return column && column->isBinary();
}

QString getDBFieldTagValue(clsWDORecordset* recordset, const QString& tag)
{
    if (!recordset)
        return {};
    const QString name = modCompositeText::getFieldNameFromTag(tag);
    if (!recordset->doesFieldExist(name))
        return tag;
    return clsVFDatabase::valueText(recordset->getFieldValue(name));
}

QString replaceDBFieldTags(const QString& text, clsWDORecordset* recordset)
{
    QString p = toPlainText(text);
    int pos = 1;
    int open = 0, end = 0;
    while (pos < p.size() && modCompositeText::findNextFieldTag(p, pos, open, end)) {
        const QString value = getDBFieldTagValue(recordset, p.mid(open - 1, end - open + 1));
        p = p.left(open - 1) + value + p.mid(end);
        // Skips the inserted value. In "x<<a>>y" with the value "12", open is 2, the text becomes
        // "x12y" and pos is 4, the "y". An unknown tag is replaced by itself and skipped the same
        // way, which lets the loop end.
        pos = open + int(value.size());
    }
    return p;
}

QString mergePathInFolder(const QString& formula, clsWDORecordset* recordset, const QString& folder, QString* error)
{
    // Stores the reason only when the caller passed a place for it, and gives the empty path. On
    // success error is left as it was.
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QString();
    };
    if (folder.trimmed().isEmpty() || !QDir::isAbsolutePath(folder))
        return fail(QStringLiteral("No folder is set for these files."));
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:\\x00-\\x1f\\x7f]"));
    QString p = toPlainText(formula);
    int pos = 1;
    int open = 0, end = 0;
    while (pos < p.size() && modCompositeText::findNextFieldTag(p, pos, open, end)) {
        const QString tag = p.mid(open - 1, end - open + 1);
        // Without a recordset each tag becomes empty text and is not reported as a missing field.
        QString value = recordset ? getDBFieldTagValue(recordset, tag) : QString();
        if (value == tag)
            return fail(QStringLiteral("The record has no field \"%1\".").arg(modCompositeText::getFieldNameFromTag(tag)));
        // A value is one component of a file name: it can neither climb out of the folder nor start a new one.
        value.replace(unsafe, QStringLiteral("_"));
        // Comes after the separators are replaced: the value "../x" first turns into ".._x" and
        // then into "__x". Single dots, as in "a.bmp", stay.
        value.replace(QStringLiteral(".."), QStringLiteral("_"));
        p = p.left(open - 1) + value + p.mid(end);
        pos = open + int(value.size());
    }
    // Folder and path get the same cleaned spelling with forward slashes, since the check below
    // compares plain text.
    const QString root = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    QString path = QDir::fromNativeSeparators(p);
    // A relative formula is placed below the folder; an absolute one is kept and must pass the
    // same check.
    if (!QDir::isAbsolutePath(path))
        path = root + u'/' + path;
    path = QDir::cleanPath(path);
    // The added slash makes the match end at a folder boundary, so "/data/pics2/a.bmp" does not
    // count as inside "/data/pics". ".." parts written in the formula itself were already resolved
    // by cleanPath, so a path that climbs out fails here.
    if (!path.startsWith(root + u'/') || QFileInfo(path).fileName().isEmpty())
        return fail(QStringLiteral("The file path \"%1\" does not lie inside the folder \"%2\".").arg(path, root));
    return path;
}

} // namespace modDBRTF
