#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Reader and writer of the Rich Text Format subset that stored designs use: the font table with
// character sets, the colour table, bold, italic, underline, font size and colour, paragraph
// alignment, paragraph ends, tabs, and characters written as code-page bytes (\'xx) or Unicode
// escapes (\uN). Anything else the reader meets (other destinations, pictures, styles) is passed
// over; the writer writes the subset only.
namespace RtfCodec {

// Paragraph alignment codes of the rich-text box.
enum Alignment : int { alLeft = 0, alRight = 1, alCenter = 2, alJustify = 3 };

struct CharFormat {
    QString fontName;
    int charset = 0;        // \fcharset of the font entry: 0 ANSI, 2 symbol, 204 Cyrillic ...
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    quint32 colour = 0;     // 0x00BBGGRR
    bool operator==(const CharFormat&) const = default;
};

struct Run {
    QString text;
    CharFormat format;
};

struct Paragraph {
    int alignment = alLeft;
    QList<Run> runs;
    CharFormat markFormat;  // the format at the paragraph's end, which an empty paragraph shows
    bool hasMark = true;    // ended by \par
};

// True when the text is rich text: its lower-case form holds "{\rtf1\" or starts with "{\rtf".
bool isRtf(const QString& text);

// The paragraphs of rich text; formats not given take the defaults (the default font name and
// charset 0, 12 points). Plain text becomes paragraphs split at line breaks, in the defaults.
QList<Paragraph> read(const QString& text, const CharFormat& defaults);

// Rich text of the paragraphs; \par follows each paragraph that has its mark.
QString write(const QList<Paragraph>& paragraphs);
// The font table that write gives the paragraphs: font name and character set, in table order.
QList<QPair<QString, int>> fontTableOf(const QList<Paragraph>& paragraphs);

// Plain text written as rich text: specials escaped, characters beyond ASCII as \uN escapes.
QString toRtfText(const QString& text);

// The code page a \fcharset value stands for (1252 for 0 and the unknown ones).
int codePageOfCharset(int charset);

} // namespace RtfCodec
