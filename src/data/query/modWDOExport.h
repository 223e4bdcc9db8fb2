#pragma once

#include <QString>

class clsWDOColumnAttributesList;
class clsWDORecordset;

// The file kinds of the save-as dialog that the record exports use.
enum SaveFileKind : int {
    sfkDelimitedText = 4, // CSV (comma delimited) or text (tab delimited)
    sfkTextFile = 6,
};

// Records written as delimited text.
namespace modWDOExport {

// The save-as dialog ("Save As...") for the file kind, offering the suggested name in the working
// directory; asked again while the chosen path is not valid. The path with the kind's extension,
// or empty when the user cancels.
QString browseForValidSaveFile(int fileKind, const QString& suggestedFileName);

// The selected records of the recordset as delimited text: a caption line of the visible columns
// when asked, then one line per selected record in recordset order; nulls empty, binary values
// "Binary Data", text enclosed in the qualifier (inner ones doubled) when one is given; lines
// ended by CR LF. A text starting with = + - or @ gets a leading apostrophe (no formula runs when
// a spreadsheet opens the file); without a qualifier tabs, line breaks and the separator inside a
// value become blanks, so no value splits its row. Nothing to write says so and gives empty text.
QString writeSelectedRecordsToBuffer(const clsWDOColumnAttributesList* columns, clsWDORecordset* recordset,
                                     const QString& separator, const QString& textQualifier, bool captionLine);
// The same text as the whole of a file, written when it is not empty.
bool writeSelectedRecordsToFile(const clsWDOColumnAttributesList* columns, clsWDORecordset* recordset,
                                const QString& filePath, const QString& separator, const QString& textQualifier,
                                bool captionLine);

// One value as a cell of such a text, by the same rules.
QString delimitedCell(const QString& text, bool isText, const QString& separator, const QString& textQualifier);

} // namespace modWDOExport
