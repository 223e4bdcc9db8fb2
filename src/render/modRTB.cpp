/*
 * Reads, measures and changes the text of a rich-text box by moving its selection and using the
 * properties found there. The selection is therefore state shared by nearly all of these
 * functions, and the order of calls matters. Splitting into paragraphs or wrapped lines leaves the
 * last piece selected, while the functions that test or unify formats put the caller's selection
 * back. Wrapping takes one font from the selection it finds and lets modSTF measure the growing
 * line.
 */
#include "render/modRTB.h"

#include "base/modCLShare.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/TaggedTextSerializer.h"
#include "render/modSTF.h"

namespace modRTB {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// Thousandths of an inch by which a line may exceed the width before it is wrapped.
constexpr double kFitTolerance = 20;

bool isBreakCharacter(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
}

// ---- selection

bool setSelection(RichTextBox* box, int start, int length)
{
    if (!box || start < 0 || length < 0)
        return false;
    box->setSelStart(start);
    box->setSelLength(length);
    return true;
}

bool selectCharacter(RichTextBox* box, int position) { return setSelection(box, position, 1); }

bool selectAll(RichTextBox* box) { return box && setSelection(box, 0, box->getTextLength()); }

bool selectFormatRun(RichTextBox* box, int start, int last)
{
    if (!box || start < 0 || start > last)
        return false;
    const QString text = box->getText();
    selectCharacter(box, start);
    int k = start;
    // The selection grows by one character per turn and the box is asked each time whether it is
    // still uniform, since formats can be read through the selection alone.
    for (;;) {
        if (isSelectionMixedFormat(box)) {
            // If the run starts at 5 and the mix appears once k is 8, the length becomes 3 and
            // characters 5 to 7 stay selected.
            setSelection(box, start, k - start); // the character that broke the format is dropped
            return true;
        }
        if (k + 1 > last)
            return true;
        // This is the last character already selected, so a tab, CR or LF belongs to the run it
        // ends. After a CR, the LF starts the next run.
        const QChar c = k < text.size() ? text.at(k) : QChar();
        if (c == u'\t' || c == u'\r' || c == u'\n')
            return true;
        ++k;
        setSelection(box, start, k - start + 1);
    }
}

bool findTagPairAroundSelection(RichTextBox* box, const QString& openMarker, const QString& closeMarker, int& start,
                                int& end)
{
    if (!box || openMarker.isEmpty() || closeMarker.isEmpty())
        return false;
    const auto& serializer = TaggedTextSerializer::instance();
    const QString text = box->getText();
    const int s = box->getSelStart();
    const int e = s + box->getSelLength();
    const int lo = int(openMarker.size());
    const int lc = int(closeMarker.size());
    // The bounds are set before the search, so the caller gets the plain selection back even when
    // the result is false.
    start = s;
    end = e;
    bool found = false;
    int o = 0, c = 0;
    // An open marker that begins before the selection's start, closed at or after it.
    const int before = int(text.left(s + lo - 1).lastIndexOf(openMarker));
    // The serializer counts from 1, hence before + 1. Its closing position c plus lc - 1 is the
    // last character counted from 1, which equals the exclusive end counted from 0. A pair that
    // closes at or before the selection's start is passed over.
    if (before >= 0 && serializer.findTagPair(text, before + 1, openMarker, closeMarker, o, c) && c > 0
        && c + lc - 1 > s) {
        start = o - 1;
        found = true;
        // The end moves outwards only; a pair that closes inside the selection widens just the
        // start.
        if (c + lc - 1 >= e)
            end = c + lc - 1;
    }
    // With the end still in place, a pair may open inside the selection and close beyond it. The
    // start needs no change here, because a marker opening before it was tried above.
    if (end == e) {
        const int inside = int(text.left(end + lo - 1).lastIndexOf(openMarker));
        if (inside >= 0 && serializer.findTagPair(text, inside + 1, openMarker, closeMarker, o, c) && c > 0
            && c + lc - 1 > end) {
            found = true;
            end = c + lc - 1;
        }
    }
    return found;
}

bool selectTagPairAroundSelection(RichTextBox* box, const QString& openMarker, const QString& closeMarker)
{
    int start = 0, end = 0;
    if (!findTagPairAroundSelection(box, openMarker, closeMarker, start, end))
        return false;
    return setSelection(box, start, end - start);
}

// ---- text

// The box keeps its text in Unicode, so the selected text is exact as it stands: no character
// escapes need decoding (decoding them through the ANSI code page would turn letters of other
// code pages into wrong ones).
QString getSelectedText(RichTextBox* box) { return box ? box->getSelText() : QString(); }
QString getSelectedCharacter(RichTextBox* box) { return box ? box->getSelText() : QString(); }

bool isSelectedTextEmpty(RichTextBox* box) { return !box || box->getSelText().trimmed().isEmpty(); }

// Position 3 in "ab12c" gives 12. No digits, a position outside the text or a number too large for
// 32 bits gives 0. The limit of 128 keeps out digits of other scripts, which isDigit accepts too.
qint32 readNumberAt(const QString& text, int position)
{
    int i = position - 1;
    QString digits;
    while (i >= 0 && i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        digits += text.at(i++);
    bool ok = false;
    const qint32 value = digits.toInt(&ok);
    return ok ? value : 0;
}

QStringList getParagraphs(RichTextBox* box)
{
    QStringList paragraphs;
    if (!box)
        return paragraphs;
    const QString s = box->getText();
    const int n = int(s.size());
    int start = 1;
    for (;;) {
        // Here p is the CR's position counted from 1, or 0 when none is left. In "ab", CR, LF,
        // "cd" it is 3: two characters are selected from 0 and the next paragraph starts at 5.
        const int p = int(s.indexOf(kCrLf, start - 1)) + 1;
        if (!(p > 0 && p < n))
            break;
        setSelection(box, start - 1, p - start);
        paragraphs.append(getSelectedText(box));
        start = p + 2;
    }
    // A CR LF at the very end puts start past n, so it adds no empty paragraph; an empty text
    // gives an empty list.
    if (start <= n) {
        setSelection(box, start - 1, n - start + 1);
        paragraphs.append(getSelectedText(box));
    }
    return paragraphs;
}

// Positions are counted from 1 in here and reduced by one for the box. An empty text gives one
// empty line, unlike getParagraphs.
QStringList getWrappedLines(RichTextBox* box, DrawSurface* device, bool wysiwyg, double width, bool wordWrap)
{
    QStringList lines;
    if (!box)
        return lines;
    const QString s = box->getText();
    if (s.isEmpty())
        return {QString()};
    // The font is read once, before the loop moves the selection, so the caller must first select
    // the character whose font is to measure the whole text.
    const LogFont font = getSelectionLogFont(box, device);
    const int n = int(s.size());
    int lineStart = 1;
    int lastBreak = 1;
    for (int i = 1; i <= n; ++i) {
        const QChar c = s.at(i - 1);
        // The break is noted before measuring, so a blank that itself overflows can end the line.
        if (isBreakCharacter(c))
            lastBreak = i;
        // The whole line so far is measured anew at each character, because a tab's width depends
        // on where it begins.
        const double measured =
            modSTF::getLineWidth(device, wysiwyg, font, 0, 0.0, 1.0, s.mid(lineStart - 1, i - lineStart + 1));
        if (measured <= width + kFitTolerance && c != u'\r')
            continue;
        // A break on the line's first character does not count, as it would give an empty line. If
        // "ab cd" overflows at position 5, the break at 3 selects "ab" and the next line starts at
        // 4. Without a usable break, the overflowing character starts the next line.
        const bool atBreak = wordWrap && lastBreak > lineStart;
        setSelection(box, lineStart - 1, atBreak ? lastBreak - lineStart : i - lineStart);
        lines.append(getSelectedText(box));
        if (c == u'\r') {
            lineStart = i + 2;
            lastBreak = i + 2;
            ++i; // the LF belongs to no line
        } else if (atBreak) {
            lineStart = lastBreak + 1;
            // Setting the break equal to the line's start marks that no break has been found on
            // the new line.
            lastBreak = lineStart;
        } else {
            lineStart = i;
            lastBreak = i;
        }
    }
    // The rest of the text has not overflowed and becomes the last line; after a closing CR LF
    // nothing is left.
    if (lineStart >= 1 && lineStart <= n) {
        setSelection(box, lineStart - 1, n - lineStart + 1);
        lines.append(getSelectedText(box));
    }
    return lines;
}

// ---- format

qint32 getSelectionFontSize(RichTextBox* box)
{
    const std::optional<double> size = box ? box->getSelFontSize() : std::nullopt;
    return size ? NumberUtilities::toInt32(*size).value_or(0) : 0;
}

// A property without a value, as when the selection mixes formats, reads as false or 0 in these
// getters; isSelectionMixedFormat tells the two cases apart.
bool isSelectionBold(RichTextBox* box) { return box && box->getSelBold().value_or(false); }
bool isSelectionItalic(RichTextBox* box) { return box && box->getSelItalic().value_or(false); }
bool isSelectionUnderlined(RichTextBox* box) { return box && box->getSelUnderline().value_or(false); }
quint32 getSelectionColor(RichTextBox* box) { return box ? box->getSelColor().value_or(0) : 0; }
int getSelectionAlignment(RichTextBox* box) { return box ? box->getSelAlignment().value_or(0) : 0; }

int getSelectionCharset(RichTextBox* box)
{
    if (!box)
        return 0;
    const QList<int> charsets = box->getSelFontTableCharsets();
    return charsets.isEmpty() ? box->getFontCharset() : charsets.last();
}

bool isSelectionCharsetMixed(RichTextBox* box)
{
    if (!box)
        return false;
    const QList<int> charsets = box->getSelFontTableCharsets();
    // The last two entries decide: charsets 0, 0, 204 count as mixed, 204, 0, 0 do not.
    return charsets.size() >= 2 && charsets.at(charsets.size() - 1) != charsets.at(charsets.size() - 2);
}

bool hasCharacterEscapes(RichTextBox* box)
{
    if (!box)
        return false;
    const QString r = box->getSelRTF();
    if (r.contains(QStringLiteral("\\'")))
        return true;
    const qsizetype u = r.lastIndexOf(QStringLiteral("\\u"));
    return u >= 0 && u + 2 < r.size() && r.at(u + 2).isDigit();
}

bool isSelectionMixedFormat(RichTextBox* box)
{
    if (!box)
        return false;
    const RichTextBox::SelectionFormats f = box->getSelFormats();
    // The box gives no value for a property that varies within the selection. Alignment is not
    // part of this test.
    if (!f.bold || !f.italic || !f.underline || !f.colour || !f.fontName || !f.size)
        return true;
    const QList<int>& charsets = f.fontTableCharsets;
    return charsets.size() >= 2 && charsets.at(charsets.size() - 1) != charsets.at(charsets.size() - 2);
}

SelectionFormat getSelectionFormat(RichTextBox* box)
{
    SelectionFormat f;
    if (!box)
        return f;
    f.Bold = box->getSelBold().value_or(false);
    f.Color = box->getSelColor().value_or(0);
    f.Italic = box->getSelItalic().value_or(false);
    f.FontName = box->getSelFontName().value_or(QString());
    f.FontSize = box->getSelFontSize().value_or(0);
    f.Underline = box->getSelUnderline().value_or(false);
    return f;
}

void setSelectionFormat(RichTextBox* box, const SelectionFormat& format)
{
    if (!box)
        return;
    box->setSelBold(format.Bold);
    box->setSelColor(format.Color);
    // An empty name or a size of 0, as getSelectionFormat returns for a mixed selection, leaves
    // the box's own values. The other properties are written in any case, so a mixed bold turns
    // off.
    if (!format.FontName.isEmpty())
        box->setSelFontName(format.FontName);
    if (format.FontSize > 0)
        box->setSelFontSize(format.FontSize);
    box->setSelItalic(format.Italic);
    box->setSelUnderline(format.Underline);
}

void applyStartFormatToSelection(RichTextBox* box)
{
    if (!box)
        return;
    const int start = box->getSelStart();
    const int length = box->getSelLength();
    // The first character must be selected alone to give definite values; the full selection is
    // then restored, since the format is written to whatever is selected.
    selectCharacter(box, start);
    const SelectionFormat first = getSelectionFormat(box);
    setSelection(box, start, length);
    if (isSelectionMixedFormat(box))
        setSelectionFormat(box, first);
}

bool isTextMixedFormat(RichTextBox* box)
{
    if (!box)
        return false;
    const int start = box->getSelStart();
    const int length = box->getSelLength();
    selectAll(box);
    const bool mixed = isSelectionMixedFormat(box);
    setSelection(box, start, length);
    return mixed;
}

bool isTextLeftAligned(RichTextBox* box)
{
    if (!selectAll(box))
        return false;
    const std::optional<int> alignment = box->getSelAlignment();
    // Mixed alignment counts as not left here, whereas getSelectionAlignment would report it as 0.
    return alignment && *alignment == 0;
}

void removeMixedFormatting(RichTextBox* box)
{
    if (!box)
        return;
    const int start = box->getSelStart();
    const int length = box->getSelLength();
    selectAll(box);
    if (isSelectionMixedFormat(box)) {
        // The text is saved before the rich text is cleared. Clearing drops the formats, and the
        // text set again has its old length, so the saved selection still fits.
        const QString text = box->getText();
        box->setTextRTF(QString());
        box->setText(text);
    }
    setSelection(box, start, length);
}

LogFont getSelectionLogFont(RichTextBox* box, const DrawSurface* device)
{
    LogFont lf;
    if (!box || !device)
        return lf;
    // The selection's formats read in one pass, as each getSelection... procedure reads them.
    const RichTextBox::SelectionFormats formats = box->getSelFormats();
    // The size is made whole before it is scaled: 10.5 points get the height of 10.
    const double points = formats.size ? NumberUtilities::toInt32(*formats.size).value_or(0) : 0;
    // A negative height in a logical font means character height without internal leading. At 96
    // dots per inch, 12 points give -16. The minimum of 1 avoids height 0, which would ask for a
    // default size.
    lf.lfHeight = -NumberUtilities::toInt32(qMax(1.0, points * device->dotsPerInchY() / 72.0)).value_or(1);
    lf.lfWeight = formats.bold.value_or(false) ? 700 : 400;
    lf.lfItalic = formats.italic.value_or(false) ? 1 : 0;
    lf.lfUnderline = formats.underline.value_or(false) ? 1 : 0;
    // This is the choice getSelectionCharset makes, taken from the formats already read.
    const int charset = formats.fontTableCharsets.isEmpty() ? box->getFontCharset() : formats.fontTableCharsets.last();
    lf.lfCharSet = quint8(charset & 0xFF);
    lf.lfOutPrecision = 4;
    lf.lfClipPrecision = 16;
    lf.lfFaceName = formats.fontName.value_or(QString());
    return lf;
}

} // namespace modRTB
