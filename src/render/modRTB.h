#pragma once

#include "platform/LogFont.h"

#include <QString>
#include <QStringList>

class DrawSurface;
class RichTextBox;

// Every operation that the text objects, the text renderers and the composite-text editors
// perform on a rich-text box, through its properties only. Positions are 0-based selection
// positions; the plain text is indexed from 1 where the operations say so. An absent box gives
// the neutral result.
namespace modRTB {

// One character format, read and written as a whole.
struct SelectionFormat {
    bool Bold = false;
    quint32 Color = 0;
    bool Italic = false;
    QString FontName;
    double FontSize = 0;
    bool Underline = false;
};

bool setSelection(RichTextBox* box, int start, int length);
bool selectCharacter(RichTextBox* box, int position);
bool selectAll(RichTextBox* box);
// Selects the run of one format that begins at start, up to last; a run ends after a tab, CR or LF.
bool selectFormatRun(RichTextBox* box, int start, int last);
// The selection's bounds widened to the tag pairs that enclose its start or end (0-based, end
// exclusive); true when anything was widened.
bool findTagPairAroundSelection(RichTextBox* box, const QString& openMarker, const QString& closeMarker, int& start,
                                int& end);
bool selectTagPairAroundSelection(RichTextBox* box, const QString& openMarker, const QString& closeMarker);

QString getSelectedText(RichTextBox* box);
QString getSelectedCharacter(RichTextBox* box);
// The lines of the box's text that fit the width (thousandths of an inch) on the surface, broken
// at blanks, tabs and paragraph ends with word wrap on, else at the character that overflows.
QStringList getWrappedLines(RichTextBox* box, DrawSurface* device, bool wysiwyg, double width, bool wordWrap);
QStringList getParagraphs(RichTextBox* box);
bool isSelectedTextEmpty(RichTextBox* box);
// The whole number spelled by the digits from a 1-based position.
qint32 readNumberAt(const QString& text, int position);

// Whole points, 0 when the selection mixes sizes.
qint32 getSelectionFontSize(RichTextBox* box);
bool isSelectionBold(RichTextBox* box);
bool isSelectionItalic(RichTextBox* box);
bool isSelectionUnderlined(RichTextBox* box);
quint32 getSelectionColor(RichTextBox* box);
// 0 left, 1 right, 2 centre; 0 when mixed.
int getSelectionAlignment(RichTextBox* box);
int getSelectionCharset(RichTextBox* box);
SelectionFormat getSelectionFormat(RichTextBox* box);
void setSelectionFormat(RichTextBox* box, const SelectionFormat& format);
// A selection of several formats takes the format of its first character.
void applyStartFormatToSelection(RichTextBox* box);
bool isSelectionMixedFormat(RichTextBox* box);
bool isSelectionCharsetMixed(RichTextBox* box);
bool hasCharacterEscapes(RichTextBox* box);
bool isTextMixedFormat(RichTextBox* box);
// Selects the whole text; true when all of it is left-aligned.
bool isTextLeftAligned(RichTextBox* box);
// A text of several formats loses them all (its text stays).
void removeMixedFormatting(RichTextBox* box);
// The logical font of the selection on the surface.
LogFont getSelectionLogFont(RichTextBox* box, const DrawSurface* device);

} // namespace modRTB
