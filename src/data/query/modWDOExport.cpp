/*
 * Writes the selected records of a recordset as delimited text, into a string or a file, and asks
 * for the path to save under. writeSelectedRecordsToBuffer walks the recordset and sends captions
 * and values through cellText, which delimitedCell also offers to other callers for single values.
 * writeSelectedRecordsToFile stores the same text as UTF-8. The recordset's current position moves
 * during the walk and is set back afterwards.
 */
#include "data/query/modWDOExport.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modCommonDialog.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "util/modBasicFileOperations.h"

#include <QDir>
#include <QFileInfo>

namespace modWDOExport {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Accepts a path with a nonblank file name that is not an existing directory and whose parent
// directory exists. The file itself need not exist.
bool isValidSavePath(const QString& path)
{
    const QFileInfo info(path);
    return !info.fileName().trimmed().isEmpty() && !info.isDir() && info.absoluteDir().exists();
}

QString withExtension(const QString& path, const QString& extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

QString quoted(const QString& text, const QString& qualifier)
{
    if (qualifier.isEmpty())
        return text;
    // With a double quote as qualifier, a"b becomes "a""b", so a reader can tell an inner quote
    // from the closing one.
    return qualifier + QString(text).replace(qualifier, qualifier + qualifier) + qualifier;
}

// A value as a cell: a spreadsheet would run a text starting with = + - or @ as a formula, so it
// gets a leading apostrophe; without a qualifier a tab or line break would split the row, so
// they become blanks.
QString cellText(const QString& text, bool isText, const QString& separator, const QString& qualifier)
{
    QString out = text;
    // This happens before quoting, so the apostrophe ends up inside the qualifier. Values not
    // marked as text are left alone, which keeps a number such as -5 a number.
    if (isText && !out.isEmpty() && QStringLiteral("=+-@").contains(out.at(0)))
        out.prepend(QLatin1Char('\''));
    if (qualifier.isEmpty()) {
        for (QChar c : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')})
            out.replace(c, QLatin1Char(' '));
        // A tab separator has already been replaced by the loop above; this line handles others
        // such as the comma, turning a,b into a b.
        if (separator.size() == 1 && separator != QStringLiteral(" "))
            out.replace(separator, QStringLiteral(" "));
    }
    return quoted(out, qualifier);
}

} // namespace

QString delimitedCell(const QString& text, bool isText, const QString& separator, const QString& textQualifier)
{
    return cellText(text, isText, separator, textQualifier);
}

// The dialog returns on cancel with an empty path, or repeats after a message until the path
// passes isValidSavePath. A file kind other than sfkDelimitedText is treated as plain text.
QString browseForValidSaveFile(int fileKind, const QString& suggestedFileName)
{
    QString filter;
    QString extension;
    if (fileKind == sfkDelimitedText) {
        filter = QStringLiteral("CSV (Comma delimited) (*.csv)|*.csv|Text (Tab delimited) (*.txt)|*.txt|");
        extension = QStringLiteral(".csv");
    } else {
        filter = QStringLiteral("Text File (*.txt)|*.txt|");
        extension = QStringLiteral(".txt");
    }
    QString path;
    while (true) {
        path = modCommonDialog::browseForSaveFile(QStringLiteral("Save As..."), QString(), filter, suggestedFileName,
                                                  extension);
        if (path.isEmpty())
            return {};
        if (isValidSavePath(path))
            break;
        modMSGFile::showMsgInvalidFilePath(path);
    }
    // Delimited text has two permitted extensions, so a chosen .txt must not become .txt.csv.
    // Other names get the default: list becomes list.csv.
    if (fileKind == sfkDelimitedText && path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return path;
    return withExtension(path, extension);
}

QString writeSelectedRecordsToBuffer(const clsWDOColumnAttributesList* columns, clsWDORecordset* recordset,
                                     const QString& separator, const QString& textQualifier, bool captionLine)
{
    // The user is told here that there is nothing to write, so callers can simply stop on an empty
    // result.
    if (!columns || !recordset || columns->getNumberOfItems() == 0 || !recordset->isRecordsetOpen()
        || !recordset->containsRecords()) {
        modMessages::showMsgNoLogEntriesPresent();
        return {};
    }
    QList<std::shared_ptr<clsWDOColumnAttributes>> visible;
    // The column list counts from 1. Gathering the visible columns once gives the caption line and
    // the record lines the same columns in the same order.
    for (int i = 1; i <= columns->getNumberOfItems(); ++i)
        if (const auto column = columns->getColumnAttriubtesAtIndex(i); column && column->getIsVisible())
            visible << column;
    QStringList lines;
    if (captionLine) {
        QStringList captions;
        // Captions are written without a qualifier, so cellText turns a separator inside one into
        // a blank and the caption count stays equal to the column count.
        for (const auto& column : visible)
            captions << cellText(column->getCaption().isEmpty() ? column->getColumnName() : column->getCaption(), true,
                                 separator, QString());
        lines << captions.join(separator);
    }
    const clsSelectionList& selection = recordset->getSelectionList();
    // Remembered because reading the fields below requires moving the recordset to each selected
    // record.
    const int current = recordset->getAbsolutePosition();
    for (int position = 1; position <= recordset->getRecordCount(); ++position) {
        if (!selection.isSelected(position) || !recordset->setAbsolutePosition(position, false))
            continue;
        QStringList values;
        for (const auto& column : visible) {
            const int type = column->getColumnType();
            const QString text = recordset->getFieldValueForRecordGrid(type, column->getColumnName());
            // Text and binary columns are enclosed, others are not. Binary columns are not passed
            // as text, so they are exempt from the apostrophe rule.
            const bool enclose = AdoTypeUtilities::isTextType(type) || AdoTypeUtilities::isBinaryType(type);
            values << cellText(text, AdoTypeUtilities::isTextType(type), separator, enclose ? textQualifier : QString());
        }
        lines << values.join(separator);
    }
    // Positions count from 1; without a current record at the start there is nothing to go back
    // to.
    if (current > 0)
        recordset->setAbsolutePosition(current, false);
    // Line ends stand between the lines, with none after the last. If no record is selected, the
    // result is the caption line or an empty text.
    return lines.join(kLineEnd);
}

bool writeSelectedRecordsToFile(const clsWDOColumnAttributesList* columns, clsWDORecordset* recordset,
                                const QString& filePath, const QString& separator, const QString& textQualifier,
                                bool captionLine)
{
    const QString text = writeSelectedRecordsToBuffer(columns, recordset, separator, textQualifier, captionLine);
    // An empty text returns false before the file is touched, so an existing file keeps its
    // contents.
    return !text.isEmpty() && modBasicFileOperations::replaceFile(filePath, text.toUtf8());
}

} // namespace modWDOExport
