/*
 * Checks the RTF reader and writer, and the text box built on them, by passing text through and
 * reading it back. Tests mostly build paragraphs, write them as RTF, load that into a box, select
 * a range and ask for its text or format. Positions count the plain text, in which a paragraph
 * break is two characters, CR and LF. A format getter answers with an empty optional when the
 * selection mixes values. The box hands back the RTF it was given until something is changed, so a
 * test of its own writing has to make a change first.
 */
#include "common/TestEnvironment.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using RtfCodec::CharFormat;
using RtfCodec::Paragraph;

namespace {
// Colours keep red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue. Charset 204 is
// Cyrillic.
CharFormat format(const QString& font, double size, bool bold = false, bool italic = false, bool underline = false,
                  quint32 colour = 0, int charset = 0)
{
    CharFormat f;
    f.fontName = font;
    f.pointSize = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    f.colour = colour;
    f.charset = charset;
    return f;
}

// The paragraph mark takes the last run's format, or Arial 10 in an empty paragraph. Without a
// mark the paragraph is a fragment that ends in mid-line, as needed for inserting into a line.
Paragraph paragraph(int alignment, const QList<RtfCodec::Run>& runs, bool hasMark = true)
{
    Paragraph p;
    p.alignment = alignment;
    p.runs = runs;
    p.markFormat = runs.isEmpty() ? format("Arial", 10) : runs.last().format;
    p.hasMark = hasMark;
    return p;
}

// The paragraphs' runs and alignments as text that reads across, for comparing.
QString describe(const QList<Paragraph>& paragraphs)
{
    QStringList out;
    for (const Paragraph& p : paragraphs) {
        // A centred run "x" in bold red Arial 10 reads [2]{Arial/0/10/b/0000ff:x}. The mark's
        // format and hasMark are left out, so a difference in those goes unnoticed.
        QString line = QStringLiteral("[%1]").arg(p.alignment);
        for (const auto& r : p.runs)
            line += QStringLiteral("{%1/%2/%3/%4%5%6/%7:%8}")
                        .arg(r.format.fontName)
                        .arg(r.format.charset)
                        .arg(r.format.pointSize)
                        .arg(r.format.bold ? "b" : "")
                        .arg(r.format.italic ? "i" : "")
                        .arg(r.format.underline ? "u" : "")
                        .arg(r.format.colour, 6, 16, QChar(u'0'))
                        .arg(r.text);
        out += line;
    }
    return out.join(u'|');
}

// Makes texts comparable when only the words matter: blanks at the ends go, and each run of
// blanks, tabs or no-break spaces becomes one space.
QString simplified(QString text)
{
    text.replace(QChar(0x00A0), u' ');
    text.replace(u'\t', u' ');
    return text.simplified();
}

using Paragraphs = QList<Paragraph>;
}

// Test columns keep their values in a QVariant, which needs the type known to Qt's meta-type
// system. The macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Paragraphs)

class tst_RichTextBox : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain() before it creates the application object, so the folders are
    // already redirected when that starts.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void roundTrip_data();
    void roundTrip();
    void readsWhatOthersWrite();
    void standInsAfterUnicodeInPlainText_data();
    void standInsAfterUnicodeInPlainText();
    void plainTextPositionsCountCrAndLf();
    void selectionFormats();
    void editingKeepsFormats();
    void selectionAsRichText();
    void unchangedTextComesBackAsGiven();
    void resetBoxIsEmptyUntilGivenText();
};

void tst_RichTextBox::roundTrip_data()
{
    QTest::addColumn<Paragraphs>("paragraphs");
    const CharFormat arial = format("Arial", 10);
    // RTF counts font sizes in half points, so 8.5 is a value that whole points would lose.
    QTest::newRow("fonts and sizes") << Paragraphs{paragraph(0, {{"Arial ", arial}, {"Times", format("Times New Roman", 14)},
                                                                  {" Courier", format("Courier New", 8.5)}})};
    QTest::newRow("bold, italic, underline") << Paragraphs{paragraph(
        0, {{"b", format("Arial", 10, true)}, {"i", format("Arial", 10, false, true)}, {"u", format("Arial", 10, false, false, true)},
            {"all", format("Arial", 10, true, true, true)}, {"none", arial}})};
    QTest::newRow("colours") << Paragraphs{paragraph(0, {{"red", format("Arial", 10, false, false, false, 0x0000FF)},
                                                          {"green", format("Arial", 10, false, false, false, 0x00FF00)},
                                                          {"black", arial}})};
    // Alignment is 0 left, 1 right, 2 centre, 3 justified. The paragraph without runs checks that
    // an empty line survives between others.
    QTest::newRow("alignment and paragraphs")
        << Paragraphs{paragraph(2, {{"centre", arial}}), paragraph(1, {{"right", arial}}), paragraph(0, {}),
                      paragraph(3, {{"justified", arial}})};
    // Braces and backslash are RTF syntax; unescaped, "\d" would read as a control word and vanish
    // from the text.
    QTest::newRow("tabs and specials") << Paragraphs{paragraph(0, {{"a\tb {c} \\d\t", arial}})};
    QTest::newRow("code-page bytes") << Paragraphs{paragraph(0, {{QString::fromUtf8("Café €5 Straße"), arial}})};
    QTest::newRow("unicode escapes") << Paragraphs{paragraph(
        0, {{QString::fromUtf8("Привет "), format("Arial", 10, false, false, false, 0, 204)},
            {QString::fromUtf8("日本 ωx 😀"), arial}})};
}

void tst_RichTextBox::roundTrip()
{
    QFETCH(Paragraphs, paragraphs);
    const QString rtf = RtfCodec::write(paragraphs);
    QVERIFY(RtfCodec::isRtf(rtf));
    Paragraphs back = RtfCodec::read(rtf, format("Arial", 10));
    // Text after the last \par is a paragraph of its own, here empty; it is not one of those
    // written.
    QVERIFY(!back.isEmpty() && back.last().runs.isEmpty());
    back.removeLast(); // the document's own end after the last \par
    QCOMPARE(describe(back), describe(paragraphs));

    // Through the box: its text and its rich text written again read the same.
    RichTextBox box;
    box.setTextRTF(rtf);
    QStringList lines;
    for (const Paragraph& p : paragraphs) {
        QString line;
        for (const auto& r : p.runs)
            line += r.text;
        lines += line;
    }
    // The break after the last paragraph is not part of the text: the alignment row gives
    // "centre", "right", an empty line and "justified" with three breaks between them.
    QCOMPARE(box.getText(), lines.join(QStringLiteral("\r\n")));
    box.setSelStart(0);
    box.setSelLength(box.getTextLength());
    box.setSelAlignment(box.getSelAlignment().value_or(0)); // a change, so the box writes its own rich text
    Paragraphs again = RtfCodec::read(box.getTextRTF(), format("Arial", 10));
    again.removeLast();
    // Alignments are stripped from both sides because the change above may have altered them:
    // where paragraphs differ, getSelAlignment() is empty and 0 is set on all of them.
    QCOMPARE(describe(again).remove(QRegularExpression(QStringLiteral("\\[\\d\\]"))),
             describe(paragraphs).remove(QRegularExpression(QStringLiteral("\\[\\d\\]"))));

    // An independent reader sees the same text.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    // Skips only the rest of this row; the checks above have already counted.
    if (unrtf.isEmpty())
        QSKIP("unrtf is not installed");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("text.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Latin-1 loses nothing only as long as write() puts characters above U+00FF into escapes.
    file.write(rtf.toLatin1());
    file.close();
    QProcess process;
    process.start(unrtf, {QStringLiteral("--html"), file.fileName()});
    QVERIFY(process.waitForFinished(30000));
    QTextDocument html;
    html.setHtml(QString::fromUtf8(process.readAllStandardOutput()));
    QStringList read = html.toPlainText().split(u'\n');
    // Blank lines are dropped on both sides, as the way through HTML need not keep empty
    // paragraphs.
    read.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    QStringList expected = lines;
    expected.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    QCOMPARE(simplified(read.join(u' ')), simplified(expected.join(u' ')));
}

void tst_RichTextBox::readsWhatOthersWrite()
{
    // Destinations it does not know, \plain, \ansicpg bytes in a Cyrillic font, \u with its
    // stand-in character, and a font table without groups.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl\\f0\\fswiss Arial;\\f1\\fnil\\fcharset204 Tahoma;}"
        "{\\*\\generator Other 1.0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title secret}}"
        "{\\colortbl ;\\red0\\green0\\blue255;}\\pard\\f1\\fs24\\'cf\\'f0\\'e8 \\plain\\fs20 x\\u8364\\'80y"
        "{\\*\\unknown skipped}{\\cf1 blue}\\par}");
    RichTextBox box;
    box.setTextRTF(rtf);
    QCOMPARE(box.getText(), QString::fromUtf8("При x€yblue"));
    box.setSelStart(0);
    box.setSelLength(3);
    QCOMPARE(box.getSelFontName().value_or(QString()), QStringLiteral("Tahoma"));
    QCOMPARE(box.getSelFontSize().value_or(0), 12.0);
    QCOMPARE(box.getSelFontTableCharsets(), QList<int>{204});
    // "При x€y" takes positions 0 to 6, so "blue" starts at 7. Entry 0 of the colour table is the
    // empty default, which makes \cf1 the blue one.
    box.setSelStart(7);
    box.setSelLength(4);
    QCOMPARE(box.getSelColor().value_or(0), quint32(0xFF0000));
}

void tst_RichTextBox::standInsAfterUnicodeInPlainText_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("one stand-in, text after it") << QStringLiteral("{\\rtf1\\ansi a\\u8364?bc\\par}") << QStringLiteral("a€bc");
    QTest::newRow("two stand-ins by \\uc2") << QStringLiteral("{\\rtf1\\ansi\\uc2 a\\u8364??bc\\par}") << QStringLiteral("a€bc");
    QTest::newRow("stand-ins of \\uc0 none") << QStringLiteral("{\\rtf1\\ansi\\uc0 a\\u8364?bc\\par}") << QStringLiteral("a€?bc");
    // A semicolon has a meaning inside the font table but is an ordinary character in the text.
    QTest::newRow("font name beside text") << QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times New;Roman;}}\\f0 x;y\\par}") << QStringLiteral("x;y");
}

void tst_RichTextBox::standInsAfterUnicodeInPlainText()
{
    QFETCH(QString, rtf);
    QFETCH(QString, text);
    RichTextBox box;
    box.setTextRTF(rtf);
    QCOMPARE(box.getText(), text);
}

void tst_RichTextBox::plainTextPositionsCountCrAndLf()
{
    RichTextBox box;
    // A string that is not RTF is taken as plain text. Its length is 11: five characters and three
    // breaks of two each.
    box.setTextRTF(QStringLiteral("ab\r\ncd\r\n\r\ne"));
    QCOMPARE(box.getText(), QStringLiteral("ab\r\ncd\r\n\r\ne"));
    QCOMPARE(box.getTextLength(), 11);
    box.setSelStart(4);
    box.setSelLength(2);
    QCOMPARE(box.getSelText(), QStringLiteral("cd"));
    box.setSelStart(2);
    box.setSelLength(4); // CR, LF, c, d
    box.setSelText(QStringLiteral("X"));
    QCOMPARE(box.getText(), QStringLiteral("abX\r\n\r\ne"));
    // The caret lands behind the inserted text: start 2 plus one character.
    QCOMPARE(box.getSelStart(), 3);
    QCOMPARE(box.getSelLength(), 0);
    box.setSelLength(99);
    // The text is now 8 characters long, so from position 3 only 5 remain of the 99 asked for.
    QCOMPARE(box.getSelLength(), 5); // up to the end
    box.setText(QStringLiteral("one\ntwo"));
    QCOMPARE(box.getText(), QStringLiteral("one\r\ntwo"));
}

void tst_RichTextBox::selectionFormats()
{
    RichTextBox box;
    box.setTextRTF(RtfCodec::write({paragraph(2, {{"ab", format("Arial", 10)}, {"cd", format("Arial", 14, true)}}),
                                    paragraph(0, {{"ef", format("Arial", 10)}})}));
    box.setSelStart(0);
    box.setSelLength(2);
    QCOMPARE(box.getSelFontSize().value_or(0), 10.0);
    // The fallback is the opposite of the expected value, so an undetermined answer fails as well.
    QCOMPARE(box.getSelBold().value_or(true), false);
    box.setSelLength(3);
    QVERIFY(!box.getSelFontSize()); // mixed sizes are undetermined
    QVERIFY(!box.getSelBold());
    QCOMPARE(box.getSelFontName().value_or(QString()), QStringLiteral("Arial"));
    QCOMPARE(box.getSelAlignment().value_or(-1), 2);
    // The text is "ab", "cd", a break at 4 and 5, then "ef" from 6. Seven characters reach the e,
    // and with it the second paragraph's alignment.
    box.setSelLength(7);
    QVERIFY(!box.getSelAlignment()); // the paragraphs differ
    box.setSelStart(8);
    QCOMPARE(box.getSelAlignment().value_or(-1), 0);
    box.setSelStart(0); // a caret takes the format of the text after it at a paragraph start
    QCOMPARE(box.getSelFontSize().value_or(0), 10.0);
}

void tst_RichTextBox::editingKeepsFormats()
{
    RichTextBox box;
    box.setTextRTF(RtfCodec::write({paragraph(0, {{"<<Name>>", format("Times New Roman", 20, true, false, false, 0x0000FF)},
                                                  {" rest", format("Arial", 10)}})}));
    box.setSelStart(0);
    box.setSelLength(8);
    // Plain text goes in literally: these 14 characters look like RTF but must not be parsed. They
    // take the format of the placeholder they replace.
    box.setSelText(QStringLiteral("Ann {\\b1} \\par"));
    QCOMPARE(box.getText(), QStringLiteral("Ann {\\b1} \\par rest"));
    box.setSelStart(0);
    box.setSelLength(14);
    QCOMPARE(box.getSelFontName().value_or(QString()), QStringLiteral("Times New Roman"));
    QCOMPARE(box.getSelBold().value_or(false), true);
    QCOMPARE(box.getSelColor().value_or(0), quint32(0x0000FF));
    box.setSelFontSize(12);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStart(0);
    box.setSelLength(box.getTextLength());
    // The first 14 characters now have size 12 and " rest" still has 10.
    QVERIFY(!box.getSelFontSize());
    box.setSelFontSize(9);
    QCOMPARE(box.getSelFontSize().value_or(0), 9.0);

    // A format set on a caret is what the next typing takes.
    box.setSelStart(0);
    box.setSelBold(false);
    // Without the format set on the caret, the x would be bold like the text that follows it.
    box.setSelText(QStringLiteral("x"));
    box.setSelStart(0);
    box.setSelLength(1);
    QCOMPARE(box.getSelBold().value_or(true), false);
}

void tst_RichTextBox::selectionAsRichText()
{
    RichTextBox box;
    box.setTextRTF(RtfCodec::write({paragraph(0, {{"Latin ", format("Arial", 10)},
                                                  {QString::fromUtf8("Кириллица"), format("Arial", 10, false, false, false, 0, 204)}})}));
    box.setSelStart(0);
    box.setSelLength(3);
    QCOMPARE(box.getSelFontTableCharsets(), QList<int>{0});
    // "Latin " is 6 characters, so 9 take in three Cyrillic letters, and the charset of their font
    // joins the list.
    box.setSelLength(9);
    QCOMPARE(box.getSelFontTableCharsets(), (QList<int>{0, 204}));
    const QString part = box.getSelRTF();
    QVERIFY(part.contains(QStringLiteral("\\fcharset204")));
    RichTextBox other;
    other.setTextRTF(part);
    QCOMPARE(other.getText(), QString::fromUtf8("Latin Кир"));

    other.setSelStart(6);
    // The fragment has no paragraph mark, so it goes into the line without breaking it, and the
    // caret moves from 6 to 8.
    other.setSelRTF(RtfCodec::write({paragraph(0, {{"in", format("Courier New", 8)}}, false)}));
    QCOMPARE(other.getText(), QString::fromUtf8("Latin inКир"));
    QCOMPARE(other.getSelStart(), 8);
}

void tst_RichTextBox::unchangedTextComesBackAsGiven()
{
    const QString rtf = QStringLiteral("{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0\\fs20 same\\par}");
    RichTextBox box;
    box.setTextRTF(rtf);
    box.setSelStart(0);
    box.setSelLength(4);
    QCOMPARE(box.getSelFontSize().value_or(0), 10.0);
    QCOMPARE(box.getTextRTF(), rtf);
    // The size is 10 already, yet setting it counts as a change, and from then on the box writes
    // its own RTF. Selecting and reading formats, as above, does not.
    box.setSelFontSize(10);
    QVERIFY(box.getTextRTF() != rtf);
    QCOMPARE(RtfCodec::read(box.getTextRTF(), format("Arial", 10)).first().runs.first().text, QStringLiteral("same"));
}

void tst_RichTextBox::resetBoxIsEmptyUntilGivenText()
{
    const QString rtf = RtfCodec::write({paragraph(0, {{"held", format("Arial", 10, true)}})});
    RichTextBox box;
    box.setTextRTF(rtf);
    QCOMPARE(box.getText(), QStringLiteral("held"));

    // Emptied: typing takes the reset's font and colour.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(12);
    box.resetDocument(courier, QColor(255, 0, 0));
    QCOMPARE(box.getText(), QString());
    box.setSelText(QStringLiteral("x"));
    box.setSelStart(0);
    box.setSelLength(1);
    QCOMPARE(box.getSelFontName().value_or(QString()), QStringLiteral("Courier New"));
    QCOMPARE(box.getSelFontSize().value_or(0), 12.0);
    // QColor's red of 255 comes back in the lowest byte.
    QCOMPARE(box.getSelColor().value_or(0), quint32(0x0000FF));

    // Given the same text again, edited or not in between, it reads as given.
    for (const bool edit : {false, true}) {
        box.setTextRTF(rtf);
        QCOMPARE(box.getText(), QStringLiteral("held"));
        if (edit) {
            box.setSelStart(0);
            box.setSelLength(4);
            box.setSelText(QStringLiteral("changed"));
        }
        box.resetDocument(courier, QColor(0, 0, 0));
        // The string equals the one loaded before the reset. A box that skipped loading for an
        // equal string would stay empty here, so the reset has to forget what was given.
        box.setTextRTF(rtf);
        box.setSelStart(0);
        box.setSelLength(box.getTextLength());
        QCOMPARE(box.getText(), QStringLiteral("held"));
        // Bold comes from the RTF, not from the font that the reset set.
        QCOMPARE(box.getSelBold().value_or(false), true);
    }
}

// A full application object is needed because QTextDocument works with fonts.
QTEST_MAIN(tst_RichTextBox)
#include "tst_richtextbox.moc"
