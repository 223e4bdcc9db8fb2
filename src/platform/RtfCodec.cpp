/*
 * Turns rich text (RTF) into a list of paragraphs made of formatted runs, and writes such a list
 * back as rich text. Reading first asks isRtf: plain text is split at its line breaks, and rich
 * text goes through a Reader, which walks it once and keeps a stack of format states, one for each
 * open group. Writing needs two passes, because the font and colour tables stand before the text
 * that refers to them by number. Both directions take the code page of a character from its font's
 * charset through codePageOfCharset, so bytes written for a font read back under the same page.
 * Reader and Writer gather state as they go, so each object serves one call.
 */
#include "platform/RtfCodec.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace RtfCodec {

namespace {
// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page leaves a byte unused.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Null for a page without a name here, 1252 among them, which both callers handle before asking.
// On null decodeBytes falls back to Latin-1 and encodeChar answers none.
const char* codecNameOf(int codePage)
{
    switch (codePage) {
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 437: return "IBM437";
    case 10000: return "macintosh";
    case 28591: return "ISO-8859-1";
    default: return nullptr;
    }
}

QString decodeBytes(const QByteArray& bytes, int codePage)
{
    if (codePage == 1252) {
        QString out;
        out.reserve(bytes.size());
        for (const char b : bytes) {
            // Byte 0x80 becomes U+20AC through the table. An unused byte such as 0x81 has 0 there
            // and keeps its own value, as do the bytes from 0xA0 up, where the code page agrees
            // with Latin-1.
            const uchar u = uchar(b);
            out += (u >= 0x80 && u < 0xA0 && kCp1252High[u - 0x80]) ? QChar(kCp1252High[u - 0x80]) : QChar(u);
        }
        return out;
    }
    if (const char* name = codecNameOf(codePage)) {
        QStringDecoder decoder(name);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    // Reached for an unnamed page or one this Qt build has no codec for; each byte still gives one
    // character.
    return QString::fromLatin1(bytes);
}

// The code-page bytes of a character; none when the code page cannot carry it.
std::optional<QByteArray> encodeChar(const QString& character, int codePage)
{
    if (codePage == 1252) {
        const char16_t c = character.at(0).unicode();
        if (character.size() == 1 && c >= 0xA0 && c <= 0xFF)
            return QByteArray(1, char(c));
        // The place in the table gives the byte: U+20AC stands at 0, so it becomes 0x80. The zeros
        // mark unused bytes, and the test for 0 keeps a NUL character from matching them.
        for (int i = 0; i < 32; ++i)
            if (kCp1252High[i] == c && c != 0)
                return QByteArray(1, char(0x80 + i));
        return std::nullopt;
    }
    const char* name = codecNameOf(codePage);
    if (!name)
        return std::nullopt;
    QStringEncoder encoder(name, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    const QByteArray bytes = encoder.encode(character);
    if (encoder.hasError() || decodeBytes(bytes, codePage) != character)
        return std::nullopt;
    return bytes;
}

// In a group of its own: some readers pass over the rest of a word after the stand-in character.
QString unicodeEscape(QChar unit) { return QStringLiteral("{\\u%1?}").arg(qint16(unit.unicode())); }

// Padded to two digits because the reader takes exactly two after \': 0x0A has to be written as
// 0a.
QString hexByte(uchar b) { return QStringLiteral("\\'") + QString::number(b, 16).rightJustified(2, u'0'); }

// ---- reading

struct FontEntry {
    QString name;
    int charset = 0;
};

enum class Destination { Body, FontTable, ColourTable, Skip };

// What a group saves and restores: pushed at an opening brace and taken back at the closing one,
// so a change made inside a group ends with it. The starting values are also those \plain returns
// to, apart from destination, alignment and unicodeSkip.
struct State {
    Destination destination = Destination::Body;
    // -1 means no font chosen, which currentFont resolves to the \deff font.
    int fontIndex = -1;
    int colourIndex = 0;
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = alLeft;
    int unicodeSkip = 1;
};

// Looked up for every control word read: a sorted table searched without making a string.
bool isIgnoredDestination(QStringView word)
{
    static const std::array<QStringView, 31> words = [] {
        std::array<QStringView, 31> w = {
            u"stylesheet", u"info",      u"pict",      u"object",     u"header",    u"footer",
            u"headerl",    u"headerr",   u"headerf",   u"footerl",    u"footerr",   u"footerf",
            u"listtable",  u"listoverridetable",       u"rsidtbl",    u"generator", u"xmlnstbl",
            u"themedata",  u"colorschememapping",      u"datastore",  u"latentstyles",
            u"fldinst",    u"footnote",  u"annotation", u"bkmkstart", u"bkmkend",   u"filetbl",
            u"revtbl",     u"userprops", u"nonshppict", u"shppict"};
        // The list above is not in order, and the binary search needs it sorted by the same
        // comparison it searches with. This runs once, at the first call.
        std::sort(w.begin(), w.end(), [](QStringView a, QStringView b) { return a.compare(b) < 0; });
        return w;
    }();
    return std::binary_search(words.begin(), words.end(), word,
                              [](QStringView a, QStringView b) { return a.compare(b) < 0; });
}

// Reads one text in a single pass. It holds the text by reference, so the string must outlive the
// reader.
class Reader
{
public:
    Reader(const QString& text, const CharFormat& defaults) : m_text(text), m_defaults(defaults) {}

    QList<Paragraph> read()
    {
        m_paragraph = Paragraph();
        const qsizetype n = m_text.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = m_text.at(i);
            if (c == u'{') {
                // Collected bytes are decoded with the current font's code page, so they are
                // flushed before a group opens or closes and the font can change.
                flushBytes();
                m_stack.append(m_state);
                m_pendingIgnorable = false;
                ++i;
            } else if (c == u'}') {
                flushBytes();
                closeGroup();
                ++i;
            } else if (c == u'\\') {
                i = control(i + 1);
            } else if (c == u'\r' || c == u'\n') {
                // Bare line breaks in rich text mean nothing. Collected bytes are not flushed
                // here, so a double-byte character split over two lines still comes together.
                ++i;
            } else {
                flushBytes();
                i = plainText(i);
            }
        }
        flushBytes();
        m_paragraph.alignment = m_state.alignment;
        m_paragraph.markFormat = format();
        // Whatever follows the last \par becomes a paragraph without a mark, even when empty, so
        // the result holds at least one paragraph. "a\par b" gives "a" with a mark and "b"
        // without.
        m_paragraph.hasMark = false;
        m_paragraphs.append(m_paragraph);
        return m_paragraphs;
    }

private:
    void closeGroup()
    {
        if (m_state.destination == Destination::FontTable && m_fontEntry >= 0)
            finishFontEntry();
        // A closing brace too many is passed over and the state stays as it is.
        if (m_stack.isEmpty())
            return;
        m_state = m_stack.takeLast();
    }

    void finishFontEntry()
    {
        FontEntry& entry = m_fonts[m_fontEntry];
        entry.name = entry.name.trimmed();
    }

    // Takes the position just after the backslash and returns the position where reading goes on.
    // At a malformed end this may lie past the text, which ends the loop in read().
    qsizetype control(qsizetype i)
    {
        const qsizetype n = m_text.size();
        if (i >= n)
            return i;
        const QChar c = m_text.at(i);
        if (c == u'\'') {
            bool ok = false;
            const int byte = m_text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok && !skipAfterUnicode())
                m_bytes.append(char(byte));
            return i + 3;
        }
        if (!c.isLetter()) {
            flushBytes();
            // A backslash before a line break ends a paragraph as \par does. Of CR LF only the CR
            // is taken here; read() drops the LF, so the pair makes one paragraph end, not two.
            // Symbols without a case are passed over.
            switch (c.unicode()) {
            case '\\': case '{': case '}': characters(QString(c)); break;
            case '~': characters(QString(QChar(0x00A0))); break;
            case '_': characters(QStringLiteral("-")); break;
            case '*': m_pendingIgnorable = true; break;
            case '\r': case '\n': paragraphEnd(); break;
            default: break;
            }
            return i + 1;
        }
        qsizetype j = i;
        while (j < n && m_text.at(j).isLetter() && m_text.at(j).unicode() < 128)
            ++j;
        const QStringView word = QStringView(m_text).mid(i, j - i);
        std::optional<int> parameter;
        qsizetype k = j;
        // A lone minus or a number too large for int leaves the parameter empty, as if none had
        // been written.
        if (k < n && (m_text.at(k) == u'-' || m_text.at(k).isDigit())) {
            ++k;
            while (k < n && m_text.at(k).isDigit())
                ++k;
            bool ok = false;
            const int value = QStringView(m_text).mid(j, k - j).toInt(&ok);
            if (ok)
                parameter = value;
        }
        // One space ends a control word and belongs to it; a second one is text.
        if (k < n && m_text.at(k) == u' ')
            ++k;
        if (word != QLatin1String("u") || !parameter)
            flushBytes();
        controlWord(word, parameter);
        return k;
    }

    void controlWord(QStringView w, std::optional<int> p)
    {
        // A word without a number counts as 1, so \b turns bold on and \b0 turns it off.
        const int value = p.value_or(1);
        if (m_pendingIgnorable) {
            // An optional destination (\*): this reader knows none of them.
            m_pendingIgnorable = false;
            m_state.destination = Destination::Skip;
            return;
        }
        // Skip is set in the current state only, so it covers this group and the groups nested in
        // it, and the closing brace brings the earlier destination back.
        if (isIgnoredDestination(w))
            m_state.destination = Destination::Skip;
        if (m_state.destination == Destination::Skip)
            return;
        if (w == QLatin1String("fonttbl")) {
            m_state.destination = Destination::FontTable;
            // No entry is open yet, so text before the first \f of the table belongs to no font.
            m_fontEntry = -1;
            return;
        }
        if (w == QLatin1String("colortbl")) {
            m_state.destination = Destination::ColourTable;
            m_red = m_green = m_blue = -1;
            return;
        }
        // Inside the table \f opens an entry instead of choosing a font. A number declared twice
        // starts afresh, and the later entry stands.
        if (m_state.destination == Destination::FontTable) {
            if (w == QLatin1String("f")) {
                if (m_fontEntry >= 0)
                    finishFontEntry();
                m_fontEntry = value;
                m_fonts[value] = FontEntry();
            } else if (w == QLatin1String("fcharset") && m_fontEntry >= 0) {
                m_fonts[m_fontEntry].charset = value;
            }
            return;
        }
        if (m_state.destination == Destination::ColourTable) {
            if (w == QLatin1String("red")) m_red = value;
            else if (w == QLatin1String("green")) m_green = value;
            else if (w == QLatin1String("blue")) m_blue = value;
            return;
        }
        // From here on words act on the document or on the state of the text to come; those not
        // listed have no effect. \fs counts half points, so \fs21 gives 10.5. \pard resets the
        // alignment alone and leaves character formats as they are.
        if (w == QLatin1String("ansicpg")) m_codePage = value;
        else if (w == QLatin1String("deff")) m_defaultFont = value;
        else if (w == QLatin1String("par") || w == QLatin1String("line")) paragraphEnd();
        else if (w == QLatin1String("pard")) m_state.alignment = alLeft;
        else if (w == QLatin1String("ql")) m_state.alignment = alLeft;
        else if (w == QLatin1String("qr")) m_state.alignment = alRight;
        else if (w == QLatin1String("qc")) m_state.alignment = alCenter;
        else if (w == QLatin1String("qj")) m_state.alignment = alJustify;
        else if (w == QLatin1String("plain")) {
            m_state.fontIndex = -1;
            m_state.colourIndex = 0;
            m_state.pointSize = 12;
            m_state.bold = m_state.italic = m_state.underline = false;
        } else if (w == QLatin1String("b")) m_state.bold = value != 0;
        else if (w == QLatin1String("i")) m_state.italic = value != 0;
        else if (w == QLatin1String("ulnone")) m_state.underline = false;
        else if (w == QLatin1String("ul") || w == QLatin1String("uld") || w == QLatin1String("uldb") || w == QLatin1String("ulw") || w == QLatin1String("uldash")) m_state.underline = value != 0;
        else if (w == QLatin1String("fs")) m_state.pointSize = value / 2.0;
        else if (w == QLatin1String("cf")) m_state.colourIndex = value;
        else if (w == QLatin1String("f")) m_state.fontIndex = value;
        else if (w == QLatin1String("tab")) characters(QStringLiteral("\t"));
        else if (w == QLatin1String("uc")) m_state.unicodeSkip = qMax(0, value);
        else if (w == QLatin1String("u") && p) {
            characters(QString(QChar(char16_t(*p < 0 ? *p + 65536 : *p))));
            m_skip = m_state.unicodeSkip;
        } else if (w == QLatin1String("emdash")) characters(QString(QChar(0x2014)));
        else if (w == QLatin1String("endash")) characters(QString(QChar(0x2013)));
        else if (w == QLatin1String("bullet")) characters(QString(QChar(0x2022)));
        else if (w == QLatin1String("lquote")) characters(QString(QChar(0x2018)));
        else if (w == QLatin1String("rquote")) characters(QString(QChar(0x2019)));
        else if (w == QLatin1String("ldblquote")) characters(QString(QChar(0x201C)));
        else if (w == QLatin1String("rdblquote")) characters(QString(QChar(0x201D)));
    }

    // The plain text from i on, up to the next group, control or line break; where it goes.
    // Body text takes one format throughout, so it is added at once; elsewhere each character
    // counts on its own (a stand-in after \u, a table's separators).
    qsizetype plainText(qsizetype i)
    {
        if (m_skip > 0 || m_state.destination != Destination::Body) {
            characters(QString(m_text.at(i)));
            return i + 1;
        }
        const qsizetype n = m_text.size();
        qsizetype j = i + 1;
        while (j < n) {
            const QChar c = m_text.at(j);
            if (c == u'{' || c == u'}' || c == u'\\' || c == u'\r' || c == u'\n')
                break;
            ++j;
        }
        characters(m_text.mid(i, j - i));
        return j;
    }

    // Characters that stand in for a \u escape are passed over.
    bool skipAfterUnicode()
    {
        if (m_skip <= 0)
            return false;
        --m_skip;
        return true;
    }

    // Where all text ends up, sent on by destination: a font name, a colour separator or a run of
    // the current paragraph.
    void characters(const QString& text)
    {
        if (text.size() == 1 && text != QLatin1String("\t") && skipAfterUnicode())
            return;
        if (m_state.destination == Destination::Skip)
            return;
        if (m_state.destination == Destination::FontTable) {
            // The semicolon that ends an entry is not part of the name.
            if (m_fontEntry >= 0 && text != QLatin1String(";"))
                m_fonts[m_fontEntry].name += text;
            return;
        }
        if (m_state.destination == Destination::ColourTable) {
            if (text == QLatin1String(";")) {
                // Red goes in the low byte: \red255\green128\blue0 gives 0x0080FF. An entry
                // without any component is stored as none, since leaving it out would shift the
                // numbers \cf refers to.
                m_colours.append(m_red < 0 && m_green < 0 && m_blue < 0
                                     ? std::optional<quint32>()
                                     : quint32(qMax(0, m_red) | (qMax(0, m_green) << 8) | (qMax(0, m_blue) << 16)));
                m_red = m_green = m_blue = -1;
            }
            return;
        }
        const CharFormat f = format();
        // Text of the same format joins the last run, so neighbouring runs of a paragraph differ
        // in format.
        if (!m_paragraph.runs.isEmpty() && m_paragraph.runs.last().format == f)
            m_paragraph.runs.last().text += text;
        else
            m_paragraph.runs.append({text, f});
    }

    // Decodes the collected bytes under the font now in force. It has to run before a font change,
    // or they would be read in the wrong code page.
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QByteArray bytes = m_bytes;
        m_bytes.clear();
        const int codePage = fontCodePage();
        const QString decoded = decodeBytes(bytes, codePage);
        const int skip = m_skip;
        m_skip = 0;
        characters(decoded);
        m_skip = skip;
    }

    int fontCodePage() const
    {
        const FontEntry font = currentFont();
        const int charset = font.charset;
        // Charsets 0 and 1 name no page of their own, so the document's \ansicpg decides: under
        // 1251 byte 0xC0 is U+0410, under 1252 it is U+00C0.
        if (charset == 0 || charset == 1)
            return m_codePage;
        return codePageOfCharset(charset);
    }

    FontEntry currentFont() const
    {
        // The font chosen by \f comes first, then the one \deff names. If the table lacks that
        // number, the caller's default supplies both name and charset.
        const int index = m_state.fontIndex >= 0 ? m_state.fontIndex : m_defaultFont;
        const auto it = m_fonts.constFind(index);
        if (it == m_fonts.constEnd())
            return {m_defaults.fontName, m_defaults.charset};
        return it.value();
    }

    CharFormat format() const
    {
        CharFormat f;
        const FontEntry font = currentFont();
        // An entry with an empty name borrows the default name but keeps its own charset.
        f.fontName = font.name.isEmpty() ? m_defaults.fontName : font.name;
        f.charset = font.charset;
        // The size comes from the state, not from the defaults: rich text that sets no \fs reads
        // as 12 points.
        f.pointSize = m_state.pointSize;
        f.bold = m_state.bold;
        f.italic = m_state.italic;
        f.underline = m_state.underline;
        // An entry without a colour and a number outside the table both give 0, black.
        f.colour = m_colours.value(m_state.colourIndex).value_or(0);
        return f;
    }

    void paragraphEnd()
    {
        // A backslash before a line break can also come up inside a table or a skipped group,
        // where it must not end a paragraph.
        if (m_state.destination != Destination::Body)
            return;
        // The alignment in force at the paragraph's end counts for all of it, wherever its word
        // stood. It carries over to the next paragraph until another alignment word or \pard.
        m_paragraph.alignment = m_state.alignment;
        m_paragraph.markFormat = format();
        m_paragraph.hasMark = true;
        m_paragraphs.append(m_paragraph);
        m_paragraph = Paragraph();
    }

    const QString& m_text;
    CharFormat m_defaults;
    State m_state;
    QList<State> m_stack;
    bool m_pendingIgnorable = false;
    QHash<int, FontEntry> m_fonts;
    int m_fontEntry = -1;
    int m_defaultFont = 0;
    int m_codePage = 1252;
    QList<std::optional<quint32>> m_colours;
    // -1 marks a component not given since the last semicolon.
    int m_red = -1, m_green = -1, m_blue = -1;
    QByteArray m_bytes;
    int m_skip = 0;
    Paragraph m_paragraph;
    QList<Paragraph> m_paragraphs;
};

// Gives one paragraph for each line, all but the last with a mark. Empty text gives a single
// paragraph without runs, and a trailing line break leaves an empty last paragraph.
QList<Paragraph> plainParagraphs(const QString& text, const CharFormat& defaults)
{
    QString normalised = text;
    // CR LF has to go first; otherwise the next step would turn each pair into two line breaks.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(u'\r', u'\n');
    const QStringList lines = normalised.split(u'\n');
    QList<Paragraph> paragraphs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Paragraph p;
        p.markFormat = defaults;
        p.hasMark = i + 1 < lines.size();
        if (!lines.at(i).isEmpty())
            p.runs.append({lines.at(i), defaults});
        paragraphs.append(p);
    }
    return paragraphs;
}

// ---- writing

class Writer
{
public:
    QString write(const QList<Paragraph>& paragraphs)
    {
        collectAll(paragraphs);
        QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            out += QLatin1String("{\\f") + QString::number(i) + QLatin1String("\\fnil\\fcharset")
                + QString::number(m_fonts.at(i).second) + u' ' + escapeFontName(m_fonts.at(i).first) + QLatin1String(";}");
        // The lone semicolon makes entry 0 an empty one, so the real colours start at 1.
        out += QStringLiteral("}\r\n{\\colortbl ;");
        for (const quint32 c : std::as_const(m_colours))
            out += QLatin1String("\\red") + QString::number(c & 0xFF) + QLatin1String("\\green")
                + QString::number((c >> 8) & 0xFF) + QLatin1String("\\blue") + QString::number((c >> 16) & 0xFF) + u';';
        out += QStringLiteral("}\r\n\\viewkind4\\uc1");
        for (const Paragraph& p : paragraphs) {
            // Alignment would carry over from the paragraph before, so each starts from \pard, and
            // left needs no word of its own.
            out += QStringLiteral("\\pard");
            switch (p.alignment) {
            case alRight: out += QStringLiteral("\\qr"); break;
            case alCenter: out += QStringLiteral("\\qc"); break;
            case alJustify: out += QStringLiteral("\\qj"); break;
            default: break;
            }
            for (const Run& r : p.runs) {
                out += changesTo(r.format);
                // This space ends the control word before it, or text starting with a digit would
                // run into its number. It is written for every run, so neighbouring runs of a
                // paragraph must differ in format: with no control word before it, the space would
                // read back as text.
                out += u' ';
                out += escapeText(r.text, r.format.charset);
            }
            if (p.runs.isEmpty())
                out += changesTo(p.markFormat);
            if (p.hasMark)
                out += QStringLiteral("\\par\r\n");
        }
        out += u'}';
        return out;
    }

    void collectAll(const QList<Paragraph>& paragraphs)
    {
        for (const Paragraph& p : paragraphs) {
            for (const Run& r : p.runs)
                collect(r.format);
            // The mark's format is written only for a paragraph without text.
            if (p.runs.isEmpty())
                collect(p.markFormat);
        }
    }
    QList<QPair<QString, int>> fonts() const { return m_fonts; }

private:
    // A format's place in these lists is its number in the written tables, in order of first use.
    // Fonts go by name and charset together, so one name with two charsets takes two entries.
    void collect(const CharFormat& f)
    {
        const QPair<QString, int> font(f.fontName, f.charset);
        if (!m_fonts.contains(font))
            m_fonts.append(font);
        if (!m_colours.contains(f.colour))
            m_colours.append(f.colour);
    }

    // Gives only the control words that lead from the last written format to this one. The first
    // call writes font, size and colour in full, and styles only if on, since a reader starts with
    // them off. Arial 10 points gives \f0\fs20\cf1, and the same in bold then adds just \b.
    // collectAll must have seen the format, or its font and colour are not found.
    QString changesTo(const CharFormat& f)
    {
        QString out;
        const bool first = !m_current.has_value();
        const CharFormat old = m_current.value_or(CharFormat());
        const int font = int(m_fonts.indexOf(QPair<QString, int>(f.fontName, f.charset)));
        const int colour = int(m_colours.indexOf(f.colour)) + 1;
        if (first || old.fontName != f.fontName || old.charset != f.charset)
            out += QLatin1String("\\f") + QString::number(font);
        // Sizes are rounded to half points: 10.25 is written as \fs21 and reads back as 10.5.
        if (first || old.pointSize != f.pointSize)
            out += QLatin1String("\\fs") + QString::number(qRound(f.pointSize * 2));
        if (first || old.colour != f.colour)
            out += QLatin1String("\\cf") + QString::number(colour);
        if ((first && f.bold) || (!first && old.bold != f.bold))
            out += f.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0");
        if ((first && f.italic) || (!first && old.italic != f.italic))
            out += f.italic ? QStringLiteral("\\i") : QStringLiteral("\\i0");
        if ((first && f.underline) || (!first && old.underline != f.underline))
            out += f.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
        m_current = f;
        return out;
    }

    static QString escapeFontName(const QString& name)
    {
        QString out = escapeText(name, 0);
        // A semicolon would end the table entry in the middle of the name.
        out.remove(u';');
        return out;
    }

    static QString escapeText(const QString& text, int charset)
    {
        // Charsets 0 and 1 give 1252, the page named in the header write() puts out, which is the
        // one a reader uses for them.
        const int codePage = codePageOfCharset(charset);
        QString out;
        out.reserve(text.size() + 8);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += u'\\';
                out += c;
            } else if (u == '\t') {
                // The space keeps a following letter from becoming part of the word.
                out += QStringLiteral("\\tab ");
            } else if (u < 0x20) {
                // Other control characters are dropped, line breaks included: a paragraph ends
                // through hasMark, not through a break in a run's text.
                continue;
            } else if (u < 0x80) {
                out += c;
            } else {
                QString character(c);
                if (c.isHighSurrogate() && i + 1 < text.size())
                    character += text.at(i + 1);
                const std::optional<QByteArray> bytes = character.size() == 1 ? encodeChar(character, codePage)
                                                                              : std::nullopt;
                if (bytes) {
                    // Every byte is written in hex, because the second byte of a double-byte
                    // character can be 0x5C, which would read as a backslash.
                    for (const char b : *bytes)
                        out += hexByte(uchar(b));
                } else {
                    for (const QChar unit : character)
                        out += unicodeEscape(unit);
                }
                // Steps over the second half of a surrogate pair; the loop itself steps over the
                // first.
                i += character.size() - 1;
            }
        }
        return out;
    }

    QList<QPair<QString, int>> m_fonts;
    QList<quint32> m_colours;
    std::optional<CharFormat> m_current;
};
}

bool isRtf(const QString& text)
{
    // What the writer and the box write starts so: no search through the text for it.
    if (text.startsWith(QLatin1String("{\\rtf1\\")))
        return true;
    // The marker may stand anywhere, in any case. Text in front of it does not stop the whole from
    // being read as rich text.
    if (text.contains(QStringLiteral("{\\rtf1\\"), Qt::CaseInsensitive))
        return true;
    // Also takes a start without a version number, after at most 11 characters of white space,
    // since the marker's five must fit into the 16 looked at.
    const QString start = text.left(16).trimmed();
    return start.startsWith(QStringLiteral("{\\rtf"), Qt::CaseInsensitive);
}

QList<Paragraph> read(const QString& text, const CharFormat& defaults)
{
    if (!isRtf(text))
        return plainParagraphs(text, defaults);
    Reader reader(text, defaults);
    return reader.read();
}

QString write(const QList<Paragraph>& paragraphs)
{
    Writer writer;
    return writer.write(paragraphs);
}

QList<QPair<QString, int>> fontTableOf(const QList<Paragraph>& paragraphs)
{
    Writer writer;
    // Gathers fonts in the same way as write(), so the order matches the table that write() would
    // put out.
    writer.collectAll(paragraphs);
    return writer.fonts();
}

QString toRtfText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += u'\\';
            out += c;
        } else if (u == '\t') {
            out += QStringLiteral("\\tab ");
        } else if (u == '\n') {
            out += QStringLiteral("\\par ");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += c;
        } else {
            out += unicodeEscape(c);
        }
    }
    return out;
}

int codePageOfCharset(int charset)
{
    // Each page returned here, apart from 1252, needs its name in codecNameOf; without one its
    // bytes would be read as Latin-1. Charset 2 goes to ISO-8859-1, where each byte keeps its
    // number as the character code. Charsets not listed take 1252.
    switch (charset) {
    case 2: return 28591;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 1252;
    }
}

} // namespace RtfCodec
