#pragma once

#include <QString>

class RichTextBox;

// Small operations on rich text held as a string: recognise it, its plain text, its text replaced
// keeping its format, its font sizes scaled, its colours kept off the reserved mask colour, its
// alignment, and a tab typed into a rich-text box.
namespace modRTF {

enum HAlignment : int { haLeft = 0, haCenter = 1, haRight = 2 };

// True when the lower-case text holds "{\rtf1\".
bool isRtf(const QString& text);
// The plain text of rich text (paragraphs separated by CR LF); other text unchanged.
QString getPlainText(const QString& text);
// Rich text holding the new text in the format of the old text's first character and with the
// old paragraph alignment (left when the paragraphs differ).
QString replaceRtfText(const QString& rtf, const QString& text);
// Every font size times the factor, in whole points and never below 1; true when scaled.
bool scaleRtfFontSizes(QString& rtf, double factor);
// Every character colour kept off the reserved mask colour; true when done.
bool correctRtfColors(QString& rtf);
// 0 left (also for mixed alignments), 1 centre, 2 right.
int getRtfAlignment(const QString& rtf);
// Replaces the box's selection with one tab, the caret after it.
void insertTab(RichTextBox* box);

} // namespace modRTF
