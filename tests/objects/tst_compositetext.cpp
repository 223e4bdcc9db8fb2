/*
 * Checks how field tags of the form <<Name>> are found, replaced by values and removed, in plain
 * text and in rich text. The heart is a comparison: resolveCompositeText must give exactly the
 * rich text that replacedInABox gets by replacing the tags one after another in a rich-text box. A
 * last test reads the resolved text by two routes and expects the same paragraphs, runs and
 * formats from both. Data functions supply the rows, and one set of rows serves both of these
 * tests.
 */
#include "common/TestEnvironment.h"
#include "objects/modCompositeText.h"
#include "platform/RichTextBox.h"
#include "platform/RichTextParagraphs.h"
#include "platform/RtfCodec.h"
#include "render/clsRtfBox.h"
#include "render/modRTF.h"

#include <QtTest>

using namespace modCompositeText;

namespace {
// Rich text of one paragraph per line, each in its own format.
QString rtfLines(const QStringList& lines)
{
    QList<RtfCodec::Paragraph> paragraphs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        RtfCodec::CharFormat f;
        f.fontName = QStringLiteral("Arial");
        // Lines get 10, 12, 14 points and so on, and the first one alone is bold, so a value that
        // took its format from the wrong line would be noticed.
        f.pointSize = 10 + 2 * i;
        f.bold = i == 0;
        RtfCodec::Paragraph p;
        // An empty line becomes a paragraph without runs; its format is then carried by the
        // paragraph mark alone.
        if (!lines.at(i).isEmpty())
            p.runs.append({lines.at(i), f});
        p.markFormat = f;
        paragraphs.append(p);
    }
    return RtfCodec::write(paragraphs);
}

RtfCodec::CharFormat runFormat(double size, bool bold = false, quint32 colour = 0)
{
    RtfCodec::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = size;
    f.bold = bold;
    f.colour = colour;
    return f;
}

// The tags replaced one by one in a rich-text box, each value in the format of its tag's first
// character: what a resolved text must equal, byte for byte.
QString replacedInABox(const QString& rtf, bool discard, const FieldValues& values)
{
    // The box is borrowed from this object, so the object has to stay alive as long as the
    // reference below is used.
    clsRtfBox lease;
    RichTextBox& box = *lease.getRtfBox();
    box.setTextRTF(rtf);
    QString t = box.getText();
    // Tag positions count from 1 and include both ends, while QString counts from 0. In "ab<<c>>"
    // open is 3 and end is 7, so the tag is mid(2, 5).
    int pos = 1, open = 0, end = 0;
    while (pos < t.size() && findNextFieldTag(t, pos, open, end)) {
        const QString name = getFieldNameFromTag(t.mid(open - 1, end - open + 1));
        const auto it = std::find_if(values.cbegin(), values.cend(),
                                     [&](const auto& v) { return v.first.compare(name, Qt::CaseInsensitive) == 0; });
        if (it == values.cend()) {
            // A tag without a value stays in the text, and the search goes on behind it; otherwise
            // the same tag would be found for ever.
            pos = end + 1;
            continue;
        }
        int length = end - open + 1;
        // An empty value takes the following line end along if the tag had the line to itself. As
        // end counts from 1, mid(end, 2) is the text just behind the tag. Before the tag there
        // must be a line end, or at most one character of the whole text: "x<<Middle>>" has open
        // at 2 and still counts. A tag on the last line has no line end behind it, so nothing
        // extra goes.
        if (it->second.isEmpty() && discard && t.mid(end, 2) == QStringLiteral("\r\n")
            && (open <= 2 || t.mid(open - 3, 2) == QStringLiteral("\r\n")))
            length += 2;
        box.setSelStart(open - 1);
        box.setSelLength(length);
        box.setSelText(it->second);
        // The replacement shifts everything behind it, so the text is read anew and the search
        // resumes at the box's caret, not at the old position.
        t = box.getText();
        pos = box.getSelStart() + 1;
    }
    return box.getTextRTF();
}

QString textOf(const QString& rtf)
{
    RichTextBox box;
    box.setTextRTF(rtf);
    return box.getText();
}
}

class tst_CompositeText : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void tags();
    void resolution_data();
    void resolution();
    void valuesKeepTheTagsFormat();
    void removingTags();
    void sameRichTextAsReplacingInABox_data();
    void sameRichTextAsReplacingInABox();
    void resolvedTextFoundReadAsItReads_data();
    void resolvedTextFoundReadAsItReads();
};

void tst_CompositeText::tags()
{
    QCOMPARE(makeFieldTag(QStringLiteral("Last Name")), QStringLiteral("<<Last Name>>"));
    QCOMPARE(getFieldNameFromTag(makeFieldTag(QStringLiteral("Last Name"))), QStringLiteral("Last Name"));
    // Repeated names are listed again, in the order of the text, and the empty tag <<>>
    // contributes no name.
    QCOMPARE(getFieldNames(QStringLiteral("<<a>> and <<b>>, <<a>><<>>")), (QStringList{"a", "b", "a"}));
    QCOMPARE(getFieldNames(rtfLines({"<<First>>", "x <<Last>>"})), (QStringList{"First", "Last"}));
    QCOMPARE(getFieldNames(QStringLiteral("no << tag")), QStringList());
    int open = 0, end = 0;
    QVERIFY(findNextFieldTag(QStringLiteral("ab<<c>>"), 1, open, end));
    QCOMPARE(open, 3);
    QCOMPARE(end, 7);
    // An opening without its closing signs is no tag at all.
    QVERIFY(!findNextFieldTag(QStringLiteral("ab<<c"), 1, open, end));
}

// The expected text is that of the rich-text case. Values are looked up by tag name, and a name
// missing from the list differs from one with an empty value: the first leaves the tag, the second
// removes it.
void tst_CompositeText::resolution_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("discard");
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<QString>("text");
    const FieldValues names = {{"First", "Ann"}, {"Last", "Lee"}};
    QTest::newRow("two fields") << QStringList{"<<First>> <<Last>>"} << false << names << "Ann Lee";
    QTest::newRow("names without regard to case") << QStringList{"<<first>>"} << false << names << "Ann";
    QTest::newRow("a tag without a value stays") << QStringList{"<<First>> <<Middle>>"} << false << names
                                                 << "Ann <<Middle>>";
    QTest::newRow("empty value, blank lines discarded")
        << QStringList{"first line", "<<Middle>>", "last line"} << true << FieldValues{{"Middle", ""}}
        << "first line\r\nlast line";
    QTest::newRow("empty value, blank lines kept")
        << QStringList{"first line", "<<Middle>>", "last line"} << false << FieldValues{{"Middle", ""}}
        << "first line\r\n\r\nlast line";
    // One character before the tag still counts as the start of the line here, so the line end
    // goes with the tag and "x" and "last" run together.
    QTest::newRow("empty value on the first line, one character before")
        << QStringList{"x<<Middle>>", "last"} << true << FieldValues{{"Middle", ""}} << "xlast";
    // There is no line end behind the tag to remove, and the one before it belongs to the previous
    // line, so "first\r\n" remains.
    QTest::newRow("empty value on the last line keeps its line end")
        << QStringList{"first", "<<Middle>>"} << true << FieldValues{{"Middle", ""}} << "first\r\n";
    QTest::newRow("rich-text specials go in as text")
        << QStringList{"Name: <<First>>!"} << false
        << FieldValues{{"First", "{\\rtf1\\ansi {\\fonttbl{\\f0 X;}}\\b\\fs99 Evil}\\par } \\"}}
        << "Name: {\\rtf1\\ansi {\\fonttbl{\\f0 X;}}\\b\\fs99 Evil}\\par } \\!";
    QTest::newRow("non-Latin letters") << QStringList{"<<First>> <<Last>>"} << false
                                       << FieldValues{{"First", QString::fromUtf8("Иван")},
                                                      {"Last", QString::fromUtf8("山田 Ωmega")}}
                                       << QString::fromUtf8("Иван 山田 Ωmega");
    // Last has a value, yet the <<Last>> brought in by First stays as it is: text that was
    // inserted is not searched again.
    QTest::newRow("a value holding tags is not resolved again")
        << QStringList{"<<First>>"} << false << FieldValues{{"First", "<<Last>>"}, {"Last", "Lee"}} << "<<Last>>";
    // The first tag opens at the first two of the three signs, so its name is "<First", which has
    // no value. The second one lacks a closing sign.
    QTest::newRow("an unclosed tag stays") << QStringList{"<<<First>> and <<Last> x"} << false << names
                                           << "<<<First>> and <<Last> x";
    QTest::newRow("tags side by side") << QStringList{"<<Last>><<First>>>"} << false << names << "LeeAnn>";
}

void tst_CompositeText::resolution()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, discard);
    QFETCH(FieldValues, values);
    QFETCH(QString, text);
    const QString resolved = resolveCompositeText(rtfLines(lines), discard, values);
    QVERIFY(modRTF::isRtf(resolved));
    QCOMPARE(textOf(resolved), text);
    // Plain text ignores the discard flag: a line that held only an empty field stays.
    const QString plain = resolveCompositeText(lines.join(QStringLiteral("\r\n")), true, values);
    // The plain call passes true for the flag in every row. Rows that expect discarded lines
    // describe the rich-text result alone and so are left out of this comparison.
    if (!discard)
        QCOMPARE(plain, text);
}

void tst_CompositeText::valuesKeepTheTagsFormat()
{
    const QString resolved = resolveCompositeText(rtfLines({"<<First>>", "<<Last>>"}), false,
                                                  {{"First", "Ann"}, {"Last", QString::fromUtf8("Ли")}});
    RichTextBox box;
    box.setTextRTF(resolved);
    // The resolved text is "Ann\r\nЛи": the first value takes positions 0 to 2, the line end 3 and
    // 4, and the second value starts at 5.
    box.setSelStart(0);
    box.setSelLength(3);
    // The fallback is the opposite of the expected value, so a selection without one definite
    // format fails the test instead of passing by accident.
    QCOMPARE(box.getSelBold().value_or(false), true);
    QCOMPARE(box.getSelFontSize().value_or(0), 10.0);
    box.setSelStart(5);
    box.setSelLength(2);
    QCOMPARE(box.getSelFontSize().value_or(0), 12.0);
    QCOMPARE(box.getSelBold().value_or(true), false);
}

void tst_CompositeText::removingTags()
{
    QCOMPARE(removePlainFieldTags(QStringLiteral("a<<b>>c<<d>>")), QStringLiteral("ac"));
    // Removing tags never discards lines: the second line held nothing but a tag, and its line end
    // stays.
    QCOMPARE(textOf(removeFieldTags(rtfLines({"Dear <<First>>,", "<<Last>>"}))), QStringLiteral("Dear ,\r\n"));
    QCOMPARE(resolvePlainCompositeText(QString(), {}), QString());
    const QString noTags = rtfLines({"plain"});
    QCOMPARE(textOf(resolveCompositeText(noTags, true, {})), QStringLiteral("plain"));
}

void tst_CompositeText::sameRichTextAsReplacingInABox_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<bool>("discard");
    QTest::addColumn<FieldValues>("values");
    const FieldValues names = {{"First", "Ann"}, {"Last", "Lee"}};
    // Builds a paragraph whose mark takes the format of its last run. The mark is set before the
    // runs are moved away, since afterwards there would be no last run to read.
    const auto paragraph = [](QList<RtfCodec::Run> runs, int alignment = RtfCodec::alLeft) {
        RtfCodec::Paragraph p;
        p.alignment = alignment;
        p.markFormat = runs.isEmpty() ? runFormat(9) : runs.last().format;
        p.runs = std::move(runs);
        return p;
    };
    // The tag <<First>> begins in the bold 10-point run and ends in the 12-point one, so its value
    // must come out bold at 10 points. The second paragraph adds neighbouring runs of equal format
    // and a tag that no row gives a value.
    const QString mixed = RtfCodec::write(
        {paragraph({{"Dear <<Fi", runFormat(10, true)}, {"rst>> <<Last>>", runFormat(12, false, 0x0000FF)}}, RtfCodec::alCenter),
         paragraph({{"<<Last>>", runFormat(14)}, {", ", runFormat(14)}, {"<<Unknown>> <<First>>", runFormat(8, true)}},
                   RtfCodec::alRight)});
    QTest::newRow("a tag across two formats, runs of one format") << mixed << false << names;
    QTest::newRow("values holding a tag and rich-text control words")
        << mixed << false << FieldValues{{"First", "<<Last>>"}, {"Last", "{\\b x}\\par \u00e9"}};
    QTest::newRow("a value of two lines") << mixed << false << FieldValues{{"First", "Ann\r\nMarie"}, {"Last", "Lee"}};
    QTest::newRow("empty values, lines kept") << rtfLines({"a", "<<First>>", "<<Last>>b"}) << false
                                              << FieldValues{{"First", ""}, {"Last", ""}};
    // The second line vanishes with its line end. The third has a b behind its tag and keeps its
    // own, and the last has none to lose, which leaves "a\r\nb\r\n".
    QTest::newRow("empty values, blank lines discarded") << rtfLines({"a", "<<First>>", "<<Last>>b", "<<First>>"}) << true
                                                         << FieldValues{{"First", ""}, {"Last", ""}};
    // The tag spans two paragraphs, so the line end is part of its name and the value has to be
    // listed under "First\r\n".
    QTest::newRow("a tag reaching over a paragraph end") << rtfLines({"x <<First", ">> y"}) << false
                                                        << FieldValues{{"First\r\n", "Ann"}};
    QTest::newRow("no tag with a value") << mixed << false << FieldValues{{"Other", "x"}};
    QTest::newRow("centred paragraphs, the last one empty")
        << RtfCodec::write({paragraph({{"<<First>>", runFormat(11)}}, RtfCodec::alCenter),
                            paragraph({{"<<Last>>", runFormat(11)}}, RtfCodec::alRight)})
        << false << FieldValues{{"First", "Ann"}, {"Last", ""}};
    QTest::newRow("an empty paragraph among them")
        << RtfCodec::write({paragraph({{"<<First>>", runFormat(11)}}), paragraph({}), paragraph({{"<<Last>>!", runFormat(11)}})})
        << false << names;
}

void tst_CompositeText::sameRichTextAsReplacingInABox()
{
    QFETCH(QString, rtf);
    QFETCH(bool, discard);
    QFETCH(FieldValues, values);
    const QString resolved = resolveCompositeText(rtf, discard, values);
    QCOMPARE(resolved, replacedInABox(rtf, discard, values));
    // The alignment kept with the resolved text is the one a box reads from it.
    RichTextBox box;
    box.setTextRTF(resolved);
    box.setSelStart(0);
    box.setSelLength(box.getTextLength());
    // If the box reports no single alignment for the whole selection, left is taken, and
    // getRtfAlignment has to agree with that.
    const int read = box.getSelAlignment().value_or(RtfCodec::alLeft);
    QCOMPARE(modRTF::getRtfAlignment(resolved), read == RtfCodec::alRight    ? int(modRTF::haRight)
                                                : read == RtfCodec::alCenter ? int(modRTF::haCenter)
                                                                             : int(modRTF::haLeft));
}

void tst_CompositeText::resolvedTextFoundReadAsItReads_data()
{
    sameRichTextAsReplacingInABox_data();
    const FieldValues names = {{"First", "Ann"}, {"Last", "Lee"}};
    RtfCodec::Paragraph p;
    p.runs = {{"x <<Fi", runFormat(10, true)}, {"rst>>", runFormat(12)}};
    p.markFormat = runFormat(12);
    // The 12-point format belongs to "rst>>", the part of the tag that disappears. The value takes
    // the bold 10 points of the opening part, so 12 points survives in the paragraph mark alone.
    QTest::newRow("the paragraph's last format replaced away") << RtfCodec::write({p}) << false << names;
    QTest::newRow("values beyond ASCII, a tab and a control character")
        << rtfLines({"<<First>>\t<<Last>>"}) << false << FieldValues{{"First", "Zo\u00eb\x01"}, {"Last", "\u5c71\t\\{x}"}};
}

// Whoever reads a resolved text next finds the paragraphs that reading the text gives, whether
// the resolving kept them or not.
void tst_CompositeText::resolvedTextFoundReadAsItReads()
{
    QFETCH(QString, rtf);
    QFETCH(bool, discard);
    QFETCH(FieldValues, values);
    // The default format is copied from a temporary box, and both readers get the same one, so
    // text without a format of its own cannot differ between them.
    const RtfCodec::CharFormat defaults = clsRtfBox().getRtfBox()->getDefaultFormat();
    const QString resolved = resolveCompositeText(rtf, discard, values);
    const QList<RtfCodec::Paragraph> found = RichTextParagraphs::read(resolved, defaults);
    QList<RtfCodec::Paragraph> read = RtfCodec::read(resolved, defaults);
    // Reading the text in full can end with an empty paragraph that has no mark of its own. It is
    // dropped before comparing, unless it is the sole paragraph.
    if (read.size() > 1 && read.last().runs.isEmpty() && !read.last().hasMark)
        read.removeLast();
    // QCOMPARE leaves the function on failure, so the loop below cannot index past the end of the
    // shorter list; the comparison of run counts does the same for the inner loop.
    QCOMPARE(found.size(), read.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        QCOMPARE(found.at(i).alignment, read.at(i).alignment);
        QCOMPARE(found.at(i).hasMark, read.at(i).hasMark);
        QVERIFY(found.at(i).markFormat == read.at(i).markFormat);
        QCOMPARE(found.at(i).runs.size(), read.at(i).runs.size());
        for (qsizetype r = 0; r < read.at(i).runs.size(); ++r) {
            QCOMPARE(found.at(i).runs.at(r).text, read.at(i).runs.at(r).text);
            QVERIFY(found.at(i).runs.at(r).format == read.at(i).runs.at(r).format);
        }
    }
}

QTEST_MAIN(tst_CompositeText)
#include "tst_compositetext.moc"
