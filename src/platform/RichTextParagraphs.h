#pragma once

#include "platform/RtfCodec.h"

// The paragraphs a rich-text box holds, worked on without a box: far quicker than loading a
// document for code that only reads them or replaces parts of their runs.
namespace RichTextParagraphs {

// The paragraphs that RichTextBox::setTextRTF reads from the text, as its document gets them.
QList<RtfCodec::Paragraph> read(const QString& text, const RtfCodec::CharFormat& defaults);
// Paragraphs given the form RichTextBox::getTextRTF writes them in after its document held them:
// formats as the document keeps them, runs of one format joined, empty runs left out, every
// paragraph ended. False, and nothing changed, when a run holds a character the document takes
// for a paragraph break: only a document can say what such text becomes.
bool toHeldForm(QList<RtfCodec::Paragraph>& paragraphs, const RtfCodec::CharFormat& defaults);
// The text RtfCodec::write gave the paragraphs, kept as already read: whoever reads that text next
// (the box that measures and draws it) finds its paragraphs without reading it again. Kept only
// where the text is known to read back as exactly these paragraphs.
void keepWritten(const QString& text, const RtfCodec::CharFormat& defaults, const QList<RtfCodec::Paragraph>& paragraphs);

} // namespace RichTextParagraphs
