/*
 * Keeps formatted text in a QTextDocument and converts between it, RTF and the codec's paragraph
 * lists. The selection is held as positions in a plain text where a paragraph end counts as two
 * characters, CR LF, and is translated to document positions for each operation. Text given as RTF
 * is only remembered; ensureLoaded reads it, or empties the document, when the content is first
 * needed. Edits change the document and then mark what was derived from the earlier content as out
 * of date. Loaded texts pass through a process-wide cache of parsed paragraphs.
 */
#include "platform/RichTextBox.h"
#include "platform/RichTextParagraphs.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QHash>

#include <functional>

using RtfCodec::CharFormat;
using RtfCodec::Paragraph;

// A half-open range of document positions, in which a paragraph end counts as one; m_selStart and
// m_selLength count it as two, so the two kinds must not be mixed. selectionSpan makes one from
// the other.
struct RichTextBox::Span {
    int from = 0;
    int to = 0;
};

namespace {
// The charset travels through the document as a user property, so that fromQt can give back the
// one toQt was given.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;

// Red is the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue. Bits above the 24th are
// ignored.
QColor toColour(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
// The reverse of toColour; alpha is dropped. Red 1, green 2, blue 3 gives 0x030201.
quint32 fromColour(const QColor& c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }

// Values that are off are set too, not left out: fromQt takes a missing property from the
// defaults, so a plain run in a box with bold defaults would otherwise come back bold.
QTextCharFormat toQt(const CharFormat& f)
{
    QTextCharFormat q;
    q.setFontFamilies(QStringList{f.fontName});
    q.setFontPointSize(f.pointSize);
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setForeground(toColour(f.colour));
    q.setProperty(kCharsetProperty, f.charset);
    return q;
}

// Starts from the defaults and replaces only what q carries, so a missing property means "as the
// box", not "off". An empty family name also falls back to the default font.
CharFormat fromQt(const QTextCharFormat& q, const CharFormat& defaults)
{
    CharFormat f = defaults;
    const QString family = q.fontFamilies().toStringList().value(0);
    if (!family.isEmpty())
        f.fontName = family;
    if (q.hasProperty(QTextFormat::FontPointSize))
        f.pointSize = q.fontPointSize();
    // Any weight from DemiBold up counts as bold, and toQt turns it into plain Bold; Medium reads
    // as not bold.
    if (q.hasProperty(QTextFormat::FontWeight))
        f.bold = q.fontWeight() >= QFont::DemiBold;
    if (q.hasProperty(QTextFormat::FontItalic))
        f.italic = q.fontItalic();
    if (q.hasProperty(QTextFormat::TextUnderlineStyle) || q.hasProperty(QTextFormat::FontUnderline))
        f.underline = q.fontUnderline();
    if (q.hasProperty(QTextFormat::ForegroundBrush))
        f.colour = fromColour(q.foreground().color());
    if (q.hasProperty(kCharsetProperty))
        f.charset = q.intProperty(kCharsetProperty);
    return f;
}

Qt::Alignment toQtAlignment(int alignment)
{
    switch (alignment) {
    case RtfCodec::alRight: return Qt::AlignRight;
    case RtfCodec::alCenter: return Qt::AlignHCenter;
    case RtfCodec::alJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// The flags are tested one by one because the value may carry vertical flags as well. Whatever has
// none of the three is left, so an unknown number sent through toQtAlignment and back becomes
// alLeft.
int fromQtAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return RtfCodec::alRight;
    if (alignment & Qt::AlignHCenter)
        return RtfCodec::alCenter;
    if (alignment & Qt::AlignJustify)
        return RtfCodec::alJustify;
    return RtfCodec::alLeft;
}

QTextBlockFormat blockFormatOf(int alignment)
{
    QTextBlockFormat f;
    f.setAlignment(toQtAlignment(alignment));
    return f;
}

// Plain text with its line breaks made one kind.
QStringList linesOf(const QString& text)
{
    QString normalised = text;
    // The pairs go first; replacing CR before them would turn each CR LF into two breaks.
    // "a\r\nb\rc" gives the three lines a, b and c.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    // An empty text still gives one empty line, so callers get at least one entry.
    return normalised.split(u'\n');
}
}

RtfCodec::CharFormat RichTextBox::getStandardFormat()
{
    CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = 10;
    return f;
}

RichTextBox::RichTextBox() : m_defaults(getStandardFormat()), m_document(std::make_unique<QTextDocument>())
{
    // With undo off, loads and edits record no history in the document.
    m_document->setUndoRedoEnabled(false);
}

RichTextBox::~RichTextBox() = default;

// ---- loading and the plain text

namespace {
// A text and the defaults it is read in, compared field by field: no key text is built to ask.
struct ReadKey {
    QString text;
    CharFormat defaults;
    bool operator==(const ReadKey&) const = default;
};

// Equal keys must hash alike, so only fields that operator== compares may go in here. Leaving one
// out costs collisions but never a wrong match.
size_t qHash(const ReadKey& k, size_t seed = 0)
{
    const CharFormat& d = k.defaults;
    return qHashMulti(seed, k.text, d.fontName, d.charset, d.pointSize, d.colour, d.bold, d.italic, d.underline);
}

// Texts are loaded again and again while a card is drawn (measured, laid out, drawn): what a text
// reads as is kept for the texts met last.
QHash<ReadKey, QList<Paragraph>>& readings()
{
    static QHash<ReadKey, QList<Paragraph>> kept;
    return kept;
}

void keepReading(ReadKey key, const QList<Paragraph>& paragraphs)
{
    QHash<ReadKey, QList<Paragraph>>& cache = readings();
    // At 64 entries the whole cache is emptied instead of dropping the oldest, which saves keeping
    // an order of use. Texts of 65536 characters or more are not kept.
    if (cache.size() >= 64)
        cache.clear();
    if (key.text.size() < 65536)
        cache.insert(std::move(key), paragraphs);
}

// Whether RtfCodec::write gives the paragraphs a text that reads back as exactly them: plain ASCII
// text and font names, sizes in half points, 24-bit colours, every paragraph ended, and a mark in
// the format of the paragraph's last run (the writer does not write it there).
bool readsBackAsWritten(const QList<Paragraph>& paragraphs)
{
    const auto plain = [](const QString& text, bool fontName) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            // A font name is held to more than the text is: in an RTF font table ';' ends the
            // name, and the backslash and braces are syntax.
            if ((u < 0x20 && u != u'\t') || u > 0x7E || (fontName && (u == u';' || u == u'\t' || u == u'\\' || u == u'{' || u == u'}')))
                return false;
        }
        return true;
    };
    const auto written = [&plain](const CharFormat& f) {
        // RTF gives sizes in half points: 10.5 doubles to 21 and passes, 10.25 doubles to 20.5 and
        // is refused. Blanks around a font name are refused as well.
        return !f.fontName.isEmpty() && f.fontName == f.fontName.trimmed() && plain(f.fontName, true)
            && f.pointSize * 2 == double(qRound(f.pointSize * 2)) && f.colour <= 0xFFFFFF;
    };
    if (paragraphs.isEmpty())
        return false;
    for (const Paragraph& p : paragraphs) {
        if (!p.hasMark || !written(p.markFormat) || (!p.runs.isEmpty() && !(p.markFormat == p.runs.last().format)))
            return false;
        // An empty run has no text it could be read back from, so a list holding one is refused.
        for (const RtfCodec::Run& r : p.runs)
            if (r.text.isEmpty() || !written(r.format) || !plain(r.text, false))
                return false;
    }
    return true;
}
}

// Stores the paragraphs a text was written from, so that a later read finds them without parsing.
// They must equal what parsing would give, or the answer would depend on whether the text was
// still in the cache.
void RichTextParagraphs::keepWritten(const QString& text, const CharFormat& defaults, const QList<Paragraph>& paragraphs)
{
    if (readsBackAsWritten(paragraphs))
        keepReading({text, defaults}, paragraphs);
}

QList<Paragraph> RichTextParagraphs::read(const QString& text, const CharFormat& defaults)
{
    QHash<ReadKey, QList<Paragraph>>& cache = readings();
    ReadKey key{text, defaults};
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();
    QList<Paragraph> paragraphs = RtfCodec::read(text, defaults);
    // Rich text ends its last paragraph with \par too; that mark is the document's own end.
    if (RtfCodec::isRtf(text) && paragraphs.size() > 1 && paragraphs.last().runs.isEmpty()
        && !paragraphs.last().hasMark)
        paragraphs.removeLast();
    // Kept after the trailing paragraph is removed, so a cached answer and a fresh one are the
    // same.
    keepReading(std::move(key), paragraphs);
    return paragraphs;
}

// Gives the paragraphs the form they would have after load and paragraphsOf, without building a
// document. Returns false when a run holds a character that would break a paragraph there.
bool RichTextParagraphs::toHeldForm(QList<Paragraph>& paragraphs, const CharFormat& defaults)
{
    const auto breaksParagraph = [](const QString& text) {
        for (const QChar c : text)
            if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
                return true;
        return false;
    };
    // Every run is checked before anything is changed, so a false result leaves the list as it was
    // given.
    for (const Paragraph& p : std::as_const(paragraphs))
        for (const RtfCodec::Run& r : p.runs)
            if (breaksParagraph(r.text))
                return false;
    // An empty document still has its one paragraph, in the box's own format.
    if (paragraphs.isEmpty())
        paragraphs.append(Paragraph{RtfCodec::alLeft, {}, defaults, true});
    // A text's runs and paragraph marks share a few formats, and the same texts come again record
    // after record: the form a document gives a format is kept for the formats met last.
    struct Held {
        CharFormat given, defaults, held;
    };
    // A ring of 16 entries: once it is full, the next new format overwrites slot 0, the one after
    // it slot 1, and so on. The defaults are part of the match because they fill in what a format
    // lacks.
    static QList<Held> known;
    static qsizetype next = 0;
    const auto held = [&defaults](const CharFormat& f) {
        for (const Held& h : std::as_const(known))
            if (h.given == f && h.defaults == defaults)
                return h.held;
        const CharFormat result = fromQt(toQt(f), defaults);
        if (known.size() < 16)
            known.append({f, defaults, result});
        else
            known[next++ % 16] = {f, defaults, result};
        return result;
    };
    for (Paragraph& p : paragraphs) {
        // The trip through Qt's flags turns an unknown alignment into left, as a document would.
        p.alignment = fromQtAlignment(toQtAlignment(p.alignment));
        p.markFormat = held(p.markFormat);
        // paragraphsOf gives every paragraph of a whole document a mark, so the held form has one
        // too.
        p.hasMark = true;
        QList<RtfCodec::Run> runs;
        for (const RtfCodec::Run& r : std::as_const(p.runs)) {
            if (r.text.isEmpty())
                continue;
            const CharFormat f = held(r.format);
            // Formats that differed as given can be equal once held, so neighbours are compared
            // after the conversion: "ab" and "cd" in one held format become the single run "abcd".
            if (!runs.isEmpty() && runs.last().format == f)
                runs.last().text += r.text;
            else
                runs.append({r.text, f});
        }
        p.runs = std::move(runs);
    }
    return true;
}

// Does the work that setTextRTF and resetDocument put off: m_pending stands for a text to load,
// m_blank for a document to empty. It must run before m_document is read or changed, or the old
// content would be used.
void RichTextBox::ensureLoaded() const
{
    if (!m_pending) {
        if (m_blank)
            emptyDocument();
        return;
    }
    m_pending = false;
    if (m_blank) {
        // The text given replaces whatever the document holds: of the emptying only its
        // default font remains to be set.
        if (m_document->defaultFont() != m_blank->font) {
            m_document->setDefaultFont(m_blank->font);
            // A new default font rules out the shortcut below, so the text is loaded again under
            // it.
            m_pristine = false;
        }
        m_blank.reset();
    }
    // The document already holds this text as it was read: nothing to read again.
    if (m_pristine && m_documentSource == m_pendingRtf && m_documentDefaults == m_defaults) {
        m_pendingRtf.clear();
        return;
    }
    load(RichTextParagraphs::read(m_pendingRtf, m_defaults));
    // The source and defaults are noted so that giving the same text again costs nothing. The note
    // counts only while m_pristine holds, which edits, document() and emptying the document end.
    m_documentSource = m_pendingRtf;
    m_documentDefaults = m_defaults;
    m_pristine = true;
    m_pendingRtf.clear();
}

void RichTextBox::load(const QList<Paragraph>& paragraphs) const
{
    m_document->clear();
    QTextCursor c(m_document.get());
    c.beginEditBlock();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs.at(i);
        // A cleared document already has one block. The first paragraph takes that one over;
        // inserting a block for it would leave an empty paragraph in front.
        if (i == 0) {
            c.setBlockFormat(blockFormatOf(p.alignment));
            c.setBlockCharFormat(toQt(p.markFormat));
        } else {
            c.insertBlock(blockFormatOf(p.alignment), toQt(p.markFormat));
        }
        for (const RtfCodec::Run& r : p.runs)
            c.insertText(r.text, toQt(r.format));
    }
    // With no paragraphs the single block still needs the box's format, which text typed there
    // will take.
    if (paragraphs.isEmpty())
        c.setBlockCharFormat(toQt(m_defaults));
    c.endEditBlock();
    m_textStale = true;
}

void RichTextBox::rebuildText() const
{
    ensureLoaded();
    if (!m_textStale)
        return;
    m_text.clear();
    m_blockTextStarts.clear();
    for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next()) {
        if (b != m_document->begin())
            m_text += QStringLiteral("\r\n");
        m_blockTextStarts.append(int(m_text.size()));
        m_text += b.text();
    }
    m_textStale = false;
}

// For edits that change characters. The caret format goes too, since it belonged to the caret
// before the edit.
void RichTextBox::touched()
{
    m_textStale = true;
    modified();
    m_caretFormat.reset();
}

// For edits that change formats only: the plain text and its block starts stay valid. getTextRTF
// then writes the text anew, and giving the same source again really reloads it.
void RichTextBox::modified()
{
    m_unchanged = false;
    m_pristine = false;
}

// Turns a position in the plain text into one in the document. With "ab\r\nc" position 2 stays 2,
// while 3, on the LF, and 4, on the c, both become 3.
int RichTextBox::toDocument(int textPosition) const
{
    rebuildText();
    // upper_bound finds the first block starting after the position; the block before that one
    // contains it. The qMax keeps a position before the first start in block 0.
    const auto it = std::upper_bound(m_blockTextStarts.cbegin(), m_blockTextStarts.cend(), textPosition);
    const int blockNumber = int(qMax<qsizetype>(0, std::distance(m_blockTextStarts.cbegin(), it) - 1));
    const QTextBlock block = m_document->findBlockByNumber(blockNumber);
    const int local = textPosition - m_blockTextStarts.value(blockNumber);
    // A block's length includes its separator, so one less is its number of characters.
    const int length = block.length() - 1;
    // A position on the LF of a paragraph end lies after the block's separator.
    return block.position() + (local <= length ? qMax(0, local) : length + 1);
}

// Selecting only the CR LF of "ab\r\nc", start 2 and length 2, gives the span 2 to 3: the one
// separator.
RichTextBox::Span RichTextBox::selectionSpan() const
{
    return {toDocument(m_selStart), toDocument(m_selStart + m_selLength)};
}

QString RichTextBox::getText() const
{
    rebuildText();
    return m_text;
}

int RichTextBox::getTextLength() const
{
    rebuildText();
    return int(m_text.size());
}

QString RichTextBox::getTextRTF() const
{
    // RTF that nobody has edited goes back exactly as it came, without loading the document or
    // passing through the writer.
    if (m_unchanged)
        return m_unchangedRtf;
    ensureLoaded();
    return RtfCodec::write(paragraphsOf(0, m_document->characterCount() - 1, true));
}

// Only remembers the text, so a text replaced before anyone reads the box is never parsed. Plain
// text is accepted too, but it is not kept as unchanged, and getTextRTF writes RTF for it.
void RichTextBox::setTextRTF(const QString& rtf)
{
    m_pendingRtf = rtf;
    m_pending = true;
    m_unchanged = RtfCodec::isRtf(rtf);
    // A copy apart from m_pendingRtf, which ensureLoaded clears.
    m_unchangedRtf = m_unchanged ? rtf : QString();
    m_textStale = true;
    m_caretFormat.reset();
    m_selStart = 0;
    m_selLength = 0;
}

// Selects everything and replaces it through setSelText, so the new text takes the format of the
// first old character. The caret ends at the start.
void RichTextBox::setText(const QString& text)
{
    ensureLoaded();
    m_selStart = 0;
    m_selLength = getTextLength();
    setSelText(text);
    m_selStart = 0;
    m_selLength = 0;
}

// ---- the selection

void RichTextBox::setSelStart(int start)
{
    // The start needs no text to be bounded by (nor the document brought up to date).
    m_selStart = start <= 0 ? 0 : qBound(0, start, getTextLength());
    // Moving the start drops the length, so a caller sets the start first and the length after it.
    m_selLength = 0;
    m_caretFormat.reset();
}

void RichTextBox::setSelLength(int length)
{
    // Cut to what follows the start: with 10 characters and start 8, a length of 5 becomes 2. A
    // length of 0 needs no loading.
    m_selLength = length <= 0 ? 0 : qBound(0, length, getTextLength() - m_selStart);
    m_caretFormat.reset();
}

QString RichTextBox::getSelText() const
{
    rebuildText();
    return m_text.mid(m_selStart, m_selLength);
}

// Reads the document positions from..to as paragraphs; with wholeDocument every block from the
// first one on is taken. The document must be loaded already.
QList<Paragraph> RichTextBox::paragraphsOf(int from, int to, bool wholeDocument) const
{
    QList<Paragraph> paragraphs;
    QTextBlock block = m_document->findBlock(from);
    // The block holding the start is taken even when the range is empty, which the caret case
    // below relies on. A block that begins at the end of the range is left out.
    for (; block.isValid() && (wholeDocument || paragraphs.isEmpty() || block.position() < to); block = block.next()) {
        Paragraph p;
        p.alignment = fromQtAlignment(block.blockFormat().alignment());
        p.markFormat = fromQt(block.charFormat(), m_defaults);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(fragment.position(), from);
            const int end = qMin(fragment.position() + fragment.length(), to);
            if (end <= start)
                continue;
            const QString text = fragment.text().mid(start - fragment.position(), end - start);
            const CharFormat f = fromQt(fragment.charFormat(), m_defaults);
            // Fragments can differ in properties CharFormat does not have; those that look the
            // same here become one run.
            if (!p.runs.isEmpty() && p.runs.last().format == f)
                p.runs.last().text += text;
            else
                p.runs.append({text, f});
        }
        // The separator is a block's last position. For the blocks "ab" and "c" it is 2, so the
        // range 0 to 2 has no mark and 0 to 3 has one. The last block has no following block, so
        // its end counts only for the whole document.
        const int separator = block.position() + block.length() - 1;
        p.hasMark = wholeDocument || (block.next().isValid() && separator >= from && separator < to);
        paragraphs.append(p);
    }
    if (!wholeDocument && paragraphs.size() == 1 && paragraphs.first().runs.isEmpty() && from == to) {
        // A caret: no text, but the format typing would take.
        QTextCursor c(m_document.get());
        c.setPosition(from);
        paragraphs.first().markFormat = fromQt(m_caretFormat ? *m_caretFormat : c.charFormat(), m_defaults);
        paragraphs.first().hasMark = false;
    }
    return paragraphs;
}

QString RichTextBox::getSelRTF() const
{
    ensureLoaded();
    const Span s = selectionSpan();
    return RtfCodec::write(paragraphsOf(s.from, s.to, false));
}

QList<int> RichTextBox::getSelFontTableCharsets() const { return getSelFormats().fontTableCharsets; }

// Breaks are made only between paragraphs, so three paragraphs add two. The first one's text joins
// the paragraph at the position, and text after the position ends up behind the last one's.
void RichTextBox::insertParagraphs(const QList<Paragraph>& paragraphs, int position, bool lastHasNoBreak)
{
    Q_UNUSED(lastHasNoBreak);
    QTextCursor c(m_document.get());
    c.setPosition(position);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs.at(i);
        // A single paragraph is inserted as inline text and leaves the alignment of its
        // surroundings; with more, the first sets the alignment of the paragraph it joins.
        if (i > 0)
            c.insertBlock(blockFormatOf(p.alignment), toQt(p.markFormat));
        else if (paragraphs.size() > 1)
            c.setBlockFormat(blockFormatOf(p.alignment));
        for (const RtfCodec::Run& r : p.runs)
            c.insertText(r.text, toQt(r.format));
    }
}

void RichTextBox::setSelRTF(const QString& rtf)
{
    ensureLoaded();
    const Span s = selectionSpan();
    // Read straight from the codec: RichTextParagraphs::read would drop a trailing empty
    // paragraph, which here makes a paragraph break.
    QList<Paragraph> paragraphs = RtfCodec::read(rtf, m_defaults);
    QTextCursor c(m_document.get());
    c.setPosition(s.from);
    c.setPosition(s.to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    insertParagraphs(paragraphs, s.from, true);
    int inserted = 0;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        for (const RtfCodec::Run& r : paragraphs.at(i).runs)
            inserted += int(r.text.size());
        // Counted in plain text positions, where a break is two: "ab" and "c" come to 5.
        if (i > 0)
            inserted += 2;
    }
    const int start = m_selStart;
    touched();
    // touched must come first: getTextLength then rebuilds the text and bounds the caret by its
    // new length.
    m_selStart = qMin(start + inserted, getTextLength());
    m_selLength = 0;
}

void RichTextBox::setSelText(const QString& text)
{
    ensureLoaded();
    const Span s = selectionSpan();
    QTextCursor c(m_document.get());
    QTextCharFormat format;
    // A format chosen at the caret beforehand wins over the one found in the document.
    if (s.from == s.to && m_caretFormat) {
        format = *m_caretFormat;
    } else {
        // The first selected character's format (for a caret, the format typing takes there).
        c.setPosition(s.from);
        // A cursor inside a paragraph reports the format of the character before it, so it steps
        // over the first selected one. At a paragraph's end it stays, or it would land in the next
        // paragraph. This has to be read before the removal below deletes that character.
        if (s.from < s.to && c.block().length() > 1 && c.positionInBlock() < c.block().length() - 1)
            c.setPosition(s.from + 1);
        format = c.charFormat();
    }
    c.setPosition(s.from);
    c.setPosition(s.to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    const QStringList lines = linesOf(text);
    int inserted = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // The new paragraph copies the current one's block format, so the alignment carries
            // on.
            c.insertBlock(c.blockFormat(), format);
            inserted += 2;
        }
        c.insertText(lines.at(i), format);
        inserted += int(lines.at(i).size());
    }
    const int start = m_selStart;
    touched();
    m_selStart = qMin(start + inserted, getTextLength());
    m_selLength = 0;
}

// ---- character formats

template <class Value, class Read>
std::optional<Value> RichTextBox::uniform(Read read) const
{
    // Compares one value over the selected fragments and gives up with nullopt at the first that
    // differs. The template serves the single-value getters below.
    ensureLoaded();
    const Span s = selectionSpan();
    std::optional<Value> found;
    bool any = false;
    if (s.from < s.to) {
        for (QTextBlock block = m_document->findBlock(s.from); block.isValid() && block.position() < s.to;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Fragments that only touch the selection do not count: for 3 to 5, one covering 0
                // to 3 is skipped and one covering 2 to 4 is read.
                if (fragment.position() + fragment.length() <= s.from || fragment.position() >= s.to)
                    continue;
                // Compared after fromQt, so a missing property equals the same value set
                // explicitly.
                const Value v = read(fromQt(fragment.charFormat(), m_defaults));
                if (any && !(v == *found))
                    return std::nullopt;
                found = v;
                any = true;
            }
        }
    }
    if (!any) {
        // No character selected (a caret, or paragraph ends only): the format typing would take.
        QTextCursor c(m_document.get());
        c.setPosition(s.from);
        // At the start of a paragraph with text the character after the caret decides, since the
        // one before it belongs to another paragraph.
        if (c.block().length() > 1 && c.positionInBlock() == 0)
            c.setPosition(s.from + 1);
        found = read(fromQt(m_caretFormat ? *m_caretFormat : c.charFormat(), m_defaults));
    }
    return found;
}

// Merges the properties set in modifier and leaves the others, so a selection with mixed fonts
// keeps them when it is made bold. With a caret, the change is held in m_caretFormat for the next
// setSelText.
void RichTextBox::applyCharFormat(const QTextCharFormat& modifier)
{
    ensureLoaded();
    const Span s = selectionSpan();
    if (s.from == s.to) {
        QTextCursor c(m_document.get());
        c.setPosition(s.from);
        // Building on an earlier caret format lets settings add up: bold and then italic gives
        // both.
        QTextCharFormat caret = m_caretFormat ? *m_caretFormat : c.charFormat();
        caret.merge(modifier);
        // An empty paragraph has only its separator, hence length 1. Its own format is changed as
        // well, so the choice outlasts m_caretFormat.
        if (c.block().length() == 1)
            c.mergeBlockCharFormat(modifier);
        modified();
        const int start = m_selStart;
        m_caretFormat = caret;
        m_selStart = start;
        return;
    }
    QTextCursor c(m_document.get());
    c.setPosition(s.from);
    c.setPosition(s.to, QTextCursor::KeepAnchor);
    c.mergeCharFormat(modifier);
    modified();
    // A whole empty paragraph takes the format too.
    for (QTextBlock block = m_document->findBlock(s.from); block.isValid() && block.position() <= s.to;
         block = block.next()) {
        // The end is included, so an empty paragraph the selection stops at is changed too.
        if (block.length() == 1 && block.position() >= s.from) {
            QTextCursor b(block);
            b.mergeBlockCharFormat(modifier);
        }
    }
}

// Gathers in one pass what the single getters would each walk the selection for, together with the
// charsets of the fonts met. A field without a value means the selection mixes values.
RichTextBox::SelectionFormats RichTextBox::getSelFormats() const
{
    ensureLoaded();
    const Span s = selectionSpan();
    SelectionFormats result;
    bool any = false;
    QList<QPair<QString, int>> fonts;
    const auto take = [&](const CharFormat& f) {
        if (!any) {
            result.colour = f.colour;
            result.fontName = f.fontName;
            result.size = f.pointSize;
            result.bold = f.bold;
            result.italic = f.italic;
            result.underline = f.underline;
            any = true;
        } else {
            // A field once reset stays empty, because only a field with a value is compared.
            // Colours 1, 2, 1 end as mixed; the third does not bring the first back.
            if (result.colour && *result.colour != f.colour) result.colour.reset();
            if (result.fontName && *result.fontName != f.fontName) result.fontName.reset();
            if (result.size && *result.size != f.pointSize) result.size.reset();
            if (result.bold && *result.bold != f.bold) result.bold.reset();
            if (result.italic && *result.italic != f.italic) result.italic.reset();
            if (result.underline && *result.underline != f.underline) result.underline.reset();
        }
    };
    // Fonts are told apart by name and charset together, so two fonts sharing a charset list it
    // twice, in the order they are met.
    const auto note = [&fonts](const CharFormat& f) {
        const QPair<QString, int> font(f.fontName, f.charset);
        if (!fonts.contains(font))
            fonts.append(font);
    };
    if (s.from < s.to) {
        for (QTextBlock block = m_document->findBlock(s.from); block.isValid() && block.position() < s.to;
             block = block.next()) {
            bool runs = false;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.position() + fragment.length() <= s.from || fragment.position() >= s.to)
                    continue;
                const CharFormat f = fromQt(fragment.charFormat(), m_defaults);
                take(f);
                note(f);
                runs = true;
            }
            // A paragraph without text shows in the selection's rich text by its mark's format.
            if (!runs)
                note(fromQt(block.charFormat(), m_defaults));
        }
    }
    if (!any) {
        QTextCursor c(m_document.get());
        c.setPosition(s.from);
        if (c.block().length() > 1 && c.positionInBlock() == 0)
            c.setPosition(s.from + 1);
        const CharFormat f = fromQt(m_caretFormat ? *m_caretFormat : c.charFormat(), m_defaults);
        take(f);
        // When only paragraph ends are selected, their marks were noted above already; a caret has
        // noted nothing yet.
        if (s.from == s.to)
            note(f);
    }
    for (const auto& font : std::as_const(fonts))
        result.fontTableCharsets.append(font.second);
    return result;
}

// Like the five getters after it, gives nullopt when the selection mixes values, and for a caret
// the value typing would take.
std::optional<quint32> RichTextBox::getSelColor() const
{
    return uniform<quint32>([](const CharFormat& f) { return f.colour; });
}
std::optional<QString> RichTextBox::getSelFontName() const
{
    return uniform<QString>([](const CharFormat& f) { return f.fontName; });
}
std::optional<double> RichTextBox::getSelFontSize() const
{
    return uniform<double>([](const CharFormat& f) { return f.pointSize; });
}
std::optional<bool> RichTextBox::getSelBold() const
{
    return uniform<bool>([](const CharFormat& f) { return f.bold; });
}
std::optional<bool> RichTextBox::getSelItalic() const
{
    return uniform<bool>([](const CharFormat& f) { return f.italic; });
}
std::optional<bool> RichTextBox::getSelUnderline() const
{
    return uniform<bool>([](const CharFormat& f) { return f.underline; });
}

// Each of these setters fills in just its own property, because applyCharFormat merges everything
// the modifier carries.
void RichTextBox::setSelColor(quint32 colour)
{
    QTextCharFormat m;
    m.setForeground(toColour(colour));
    applyCharFormat(m);
}

void RichTextBox::setSelFontName(const QString& name)
{
    QTextCharFormat m;
    // The charset is not part of the modifier, so each run keeps the one it had.
    m.setFontFamilies(QStringList{name});
    applyCharFormat(m);
}

void RichTextBox::setSelFontSize(double points)
{
    QTextCharFormat m;
    m.setFontPointSize(points);
    applyCharFormat(m);
}

void RichTextBox::setSelBold(bool value)
{
    QTextCharFormat m;
    // Switching off sets Normal explicitly; a modifier without a weight would leave bold text
    // bold.
    m.setFontWeight(value ? QFont::Bold : QFont::Normal);
    applyCharFormat(m);
}

void RichTextBox::setSelItalic(bool value)
{
    QTextCharFormat m;
    m.setFontItalic(value);
    applyCharFormat(m);
}

void RichTextBox::setSelUnderline(bool value)
{
    QTextCharFormat m;
    m.setFontUnderline(value);
    applyCharFormat(m);
}

// ---- paragraph alignment

std::optional<int> RichTextBox::getSelAlignment() const
{
    // Walks blocks, not fragments, since alignment belongs to the paragraph and empty ones count
    // too. The first block is taken in any case, so a caret gets an answer.
    ensureLoaded();
    const Span s = selectionSpan();
    std::optional<int> found;
    for (QTextBlock block = m_document->findBlock(s.from); block.isValid(); block = block.next()) {
        // A paragraph that begins where the selection ends is not part of it: for "ab\r\n" out of
        // "ab\r\nc" only the first one counts.
        if (found && block.position() >= s.to)
            break;
        const int a = fromQtAlignment(block.blockFormat().alignment());
        if (found && *found != a)
            return std::nullopt;
        found = a;
    }
    return found.value_or(RtfCodec::alLeft);
}

// Part of a paragraph, or a caret in it, is enough to align all of it. Only formats change, so the
// plain text and the caret format stay valid.
void RichTextBox::setSelAlignment(int alignment)
{
    ensureLoaded();
    const Span s = selectionSpan();
    QTextCursor c(m_document.get());
    c.setPosition(s.from);
    c.setPosition(s.to, QTextCursor::KeepAnchor);
    QTextBlockFormat f;
    f.setAlignment(toQtAlignment(alignment));
    c.mergeBlockFormat(f);
    modified();
}

// Sets new defaults and asks for an empty document, but leaves the emptying to ensureLoaded. If
// setTextRTF follows before the content is needed, the document is not emptied separately.
void RichTextBox::resetDocument(const QFont& font, const QColor& textColor)
{
    RtfCodec::CharFormat format = getStandardFormat();
    format.fontName = font.family();
    // Qt reports -1 for a font sized in pixels; the standard 10 points then stay.
    if (font.pointSizeF() > 0)
        format.pointSize = font.pointSizeF();
    format.bold = font.bold();
    format.italic = font.italic();
    format.underline = font.underline();
    format.colour = quint32(textColor.red()) | quint32(textColor.green()) << 8 | quint32(textColor.blue()) << 16;
    m_defaults = format;
    // The text stays as given (the rich text a lent box starts with holds no characters); the
    // document starts empty in the new defaults.
    m_pending = false;
    m_pendingRtf.clear();
    m_caretFormat.reset();
    m_selStart = 0;
    m_selLength = 0;
    m_blank = Blank{font, textColor};
    m_textStale = true;
}

void RichTextBox::emptyDocument() const
{
    // Copied first, because the reset destroys the stored one. From here on the emptying counts as
    // done.
    const Blank blank = *m_blank;
    m_blank.reset();
    m_document->clear();
    m_document->setDefaultFont(blank.font);
    // The empty block's format is the one text typed into it takes.
    QTextCharFormat typed;
    typed.setFont(blank.font);
    typed.setForeground(blank.textColor);
    QTextCursor cursor(m_document.get());
    cursor.setBlockCharFormat(typed);
    cursor.setCharFormat(typed);
    m_pristine = false;
    m_textStale = true;
}

// Lends the document, which the box still owns. The marks are dropped at this call, not when the
// caller edits, so after the box has been read again a further edit needs a new call to be
// noticed.
QTextDocument* RichTextBox::document()
{
    ensureLoaded();
    // The caller may change the text behind the box's back.
    m_pristine = false;
    m_textStale = true;
    m_unchanged = false;
    return m_document.get();
}

// Carries the name, size and styles of the defaults; the colour comes from defaultTextColor, and a
// QFont has no place for the charset.
QFont RichTextBox::defaultFont() const
{
    QFont font(m_defaults.fontName);
    font.setPointSizeF(m_defaults.pointSize);
    font.setBold(m_defaults.bold);
    font.setItalic(m_defaults.italic);
    font.setUnderline(m_defaults.underline);
    return font;
}

QColor RichTextBox::defaultTextColor() const
{
    return QColor(int(m_defaults.colour & 0xFF), int(m_defaults.colour >> 8 & 0xFF), int(m_defaults.colour >> 16 & 0xFF));
}
