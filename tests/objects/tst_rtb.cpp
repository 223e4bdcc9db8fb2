#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "base/modApp.h"
#include "objects/clsClipboard.h"
#include "base/modDialogs.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFDatabase.h"
#include "objects/modCompositeText.h"
#include "render/modRTB.h"
#include "platform/RichTextBox.h"
#include "render/modSTF.h"

#include <QtTest>

using namespace modRTB;
using RtfCodec::CharFormat;

namespace {
CharFormat format(const QString& font, double size, bool bold = false, quint32 colour = 0, int charset = 0)
{
    CharFormat f;
    f.fontName = font;
    f.pointSize = size;
    f.bold = bold;
    f.colour = colour;
    f.charset = charset;
    return f;
}

// Rich text of one paragraph of runs.
QString rtfOf(const QList<RtfCodec::Run>& runs, int alignment = 0)
{
    RtfCodec::Paragraph p;
    p.alignment = alignment;
    p.runs = runs;
    // The paragraph mark takes the format of the last run, so the list of runs must not be empty.
    p.markFormat = runs.last().format;
    return RtfCodec::write({p});
}

// Answers the variable-field dialog with a database field of the given name.
class FieldDialog : public infLaunchers
{
public:
    explicit FieldDialog(QString name) : m_name(std::move(name)) {}
    bool showVFDialog(int, clsItemDescList*, std::shared_ptr<clsItemDesc>& descriptor, clsDocument*) override
    {
        // Counts every opening, so a test can tell whether the dialog was asked for at all.
        ++shown;
        // The descriptor is passed by reference: one created here reaches the caller, and an
        // existing one is filled in place.
        if (!descriptor)
            descriptor = std::make_shared<clsItemDesc>();
        clsVFDatabase field;
        field.setFieldName(m_name);
        descriptor->setName(m_name);
        descriptor->setItem(&field);
        return true;
    }
    int shown = 0;

private:
    QString m_name;
};
}

class tst_RTB : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void paragraphs_data();
    void paragraphs();
    void wrappedLines();
    void formatRuns();
    void tagPairsAroundTheSelection_data();
    void tagPairsAroundTheSelection();
    void formats();
    void logicalFonts();
    void variableFields();
};

void tst_RTB::paragraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("empty line between") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("a final paragraph end adds none") << "a\r\n" << QStringList{"a"};
    QTest::newRow("empty box") << "" << QStringList{};
}

void tst_RTB::paragraphs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);
    RichTextBox box;
    box.setTextRTF(text);
    QCOMPARE(getParagraphs(&box), paragraphs);
    // Without a box the result is an empty list, not a crash.
    QCOMPARE(getParagraphs(nullptr), QStringList());
}

void tst_RTB::wrappedLines()
{
    DrawCanvas canvas;
    RichTextBox box;
    box.setTextRTF(QString());
    // Empty text gives one empty line here, whereas getParagraphs gives none.
    QCOMPARE(getWrappedLines(&box, canvas.surface.get(), false, 1000, true), QStringList{QString()});
    box.setTextRTF(rtfOf({{"ab\tcd", format("Courier New", 10)}}));
    box.setText(QStringLiteral("ab\r\ncd"));
    // The width is ample for both, so only the paragraph end breaks the text.
    QCOMPARE(getWrappedLines(&box, canvas.surface.get(), false, 5000, true), (QStringList{"ab", "cd"}));

    // Widths measured as the lines are: "aaa bbb" breaks at the blank, which stands on neither line.
    box.setText(QStringLiteral("aaa bbb ccc"));
    // The font is read from the selection, so a character must be selected before the measuring
    // below.
    selectCharacter(&box, 0);
    const LogFont font = getSelectionLogFont(&box, canvas.surface.get());
    const double aaaBbb = modSTF::getLineWidth(canvas.surface.get(), false, font, 0, 0, 1, QStringLiteral("aaa bbb"));
    const double width = aaaBbb - 20; // "aaa bbb" fits with the 20 units of tolerance, one more letter does not
    QCOMPARE(getWrappedLines(&box, canvas.surface.get(), false, width, true), (QStringList{"aaa bbb", "ccc"}));
    // One unit less and "aaa bbb" exceeds the width plus its tolerance, so the break moves back to
    // the first blank.
    QCOMPARE(getWrappedLines(&box, canvas.surface.get(), false, width - 1, true), (QStringList{"aaa", "bbb", "ccc"}));
    // Without word wrap a line ends just before the character that overflows, which opens the next.
    QCOMPARE(getWrappedLines(&box, canvas.surface.get(), false, width, false), (QStringList{"aaa bbb", " ccc"}));
    // A character wider than the whole width gets an empty line before it and a line of its own.
    box.setText(QStringLiteral("W"));
    // Even with the tolerance of 20 the width stays negative, so not a single character fits. The
    // character is still placed, so the wrapping cannot stall.
    QCOMPARE(getWrappedLines(&box, canvas.surface.get(), false, -100, true), (QStringList{"", "W"}));
}

void tst_RTB::formatRuns()
{
    RichTextBox box;
    // The positions are a 0, b 1, tab 2, c 3, d 4, X 5 and Y 6, with bold from 5 on.
    box.setTextRTF(rtfOf({{"ab\tcd", format("Arial", 10)}, {"XY", format("Arial", 10, true)}}));
    // The arguments are the first and last positions allowed, both included.
    QVERIFY(selectFormatRun(&box, 0, 6));
    QCOMPARE(box.getSelStart(), 0);
    QCOMPARE(box.getSelLength(), 3); // up to and with the tab
    QVERIFY(selectFormatRun(&box, 3, 6));
    QCOMPARE(box.getSelLength(), 2); // "cd": the bold X breaks the run
    // Y has the same format as X, but the last position is 5, so the run stops there.
    QVERIFY(selectFormatRun(&box, 5, 5));
    QCOMPARE(box.getSelLength(), 1); // never beyond last
    // A first position beyond the last is an empty range: nothing is selected and the result is
    // false.
    QVERIFY(!selectFormatRun(&box, 4, 3));
    QCOMPARE(box.getSelStart(), 5); // left as it was
}

void tst_RTB::tagPairsAroundTheSelection_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("widened");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("newLength");
    // "ab<<x>>cd<<y>>"
    QTest::newRow("caret between the two <") << 3 << 0 << true << 2 << 5;
    QTest::newRow("caret just before <<") << 2 << 0 << false << 2 << 0;
    QTest::newRow("caret just after >>") << 7 << 0 << false << 7 << 0;
    QTest::newRow("caret in the name") << 4 << 0 << true << 2 << 5;
    // The selection covers 5 to 10, cutting into both tags. It grows to the start of the first at
    // 2 and the end of the second at 13, which is 12 characters.
    QTest::newRow("from one tag into the next") << 5 << 6 << true << 2 << 12;
}

void tst_RTB::tagPairsAroundTheSelection()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, widened);
    QFETCH(int, newStart);
    QFETCH(int, newLength);
    RichTextBox box;
    box.setTextRTF(QStringLiteral("ab<<x>>cd<<y>>"));
    setSelection(&box, start, length);
    // The result says whether the selection was widened. A caret at the outer edge of a tag is not
    // in it, so nothing changes.
    QCOMPARE(selectTagPairAroundSelection(&box, QStringLiteral("<<"), QStringLiteral(">>")), widened);
    QCOMPARE(box.getSelStart(), newStart);
    QCOMPARE(box.getSelLength(), newLength);
}

void tst_RTB::formats()
{
    RichTextBox box;
    box.setTextRTF(rtfOf({{"ab", format("Arial", 10)},
                          {QString::fromUtf8("цd"), format("Arial", 14, true, 0x0000FF, 204)}}, RtfCodec::alCenter));
    selectAll(&box);
    QVERIFY(isSelectionMixedFormat(&box));
    QVERIFY(isSelectionCharsetMixed(&box));
    // A size of 0 means that the selection has more than one size.
    QCOMPARE(getSelectionFontSize(&box), 0);
    QCOMPARE(getSelectionAlignment(&box), 2);
    QVERIFY(!isTextLeftAligned(&box));
    setSelection(&box, 2, 2);
    QVERIFY(!isSelectionMixedFormat(&box));
    QCOMPARE(getSelectionCharset(&box), 204);
    QCOMPARE(getSelectionColor(&box), quint32(0x0000FF));
    QVERIFY(isSelectionBold(&box));
    QVERIFY(hasCharacterEscapes(&box));
    QCOMPARE(getSelectedText(&box), QString::fromUtf8("цd"));
    selectCharacter(&box, 2);
    QCOMPARE(getSelectedCharacter(&box), QString::fromUtf8("ц"));

    // The whole text takes the format of its first character (its character sets stay); the
    // selection is put back.
    setSelection(&box, 0, 4);
    applyStartFormatToSelection(&box);
    QCOMPARE(box.getSelLength(), 4);
    QCOMPARE(getSelectionFontSize(&box), 10);
    // The value is absent when bold and plain text are mixed, so has_value shows that the whole
    // selection is plain.
    QVERIFY(!isSelectionBold(&box) && box.getSelBold().has_value());
    QCOMPARE(getSelectionColor(&box), quint32(0));

    RichTextBox mixed;
    mixed.setTextRTF(rtfOf({{"ab", format("Arial", 10)}, {"cd", format("Arial", 20)}}));
    setSelection(&mixed, 1, 0);
    // The whole text is examined although only a caret is set at 1, and the caret must be back in
    // place afterwards.
    QVERIFY(isTextMixedFormat(&mixed));
    QCOMPARE(mixed.getSelStart(), 1);
    removeMixedFormatting(&mixed);
    QCOMPARE(mixed.getText(), QStringLiteral("abcd"));
    QVERIFY(!isTextMixedFormat(&mixed));
    // The position counts from 1: the backslash and "fcharset" take 9 characters, so the digits
    // start at 10. Reading stops at the blank.
    QCOMPARE(readNumberAt(QStringLiteral("\\fcharset204 x"), 10), 204);
}

void tst_RTB::logicalFonts()
{
    RichTextBox box;
    box.setTextRTF(rtfOf({{"a", format("Arial", 12)}, {"b", format("Arial", 14)}}));
    DrawSurface screen(10, 10, 96, 96);
    DrawSurface printer(10, 10, 300, 300);
    selectCharacter(&box, 0);
    // The height is points times dots per inch over 72, negative as Windows has it for character
    // height: 12 * 96 / 72 = 16, and at 300 dots 12 * 300 / 72 = 50.
    QCOMPARE(getSelectionLogFont(&box, &screen).lfHeight, -16);
    QCOMPARE(getSelectionLogFont(&box, &printer).lfHeight, -50);
    QCOMPARE(getSelectionLogFont(&box, &screen).lfFaceName, QStringLiteral("Arial"));
    selectAll(&box);
    QCOMPARE(getSelectionLogFont(&box, &screen).lfHeight, -1); // an undetermined size
    // Without a box the font stays empty, with height 0, which differs from the -1 of a mixed
    // size.
    QCOMPARE(getSelectionLogFont(nullptr, &screen).lfHeight, 0);
}

void tst_RTB::variableFields()
{
    auto dialog = std::make_shared<FieldDialog>(QStringLiteral("FirstName"));
    modDialogs::setLaunchers(dialog);
    clsCompositeField composite;
    RichTextBox box;
    box.setTextRTF(QStringLiteral("Hello !"));
    // Position 6 is just before the exclamation mark, so the tag goes in the middle of the text.
    setSelection(&box, 6, 0);
    modCompositeText::insertVFItem(&box, &composite, nullptr, 1);
    QCOMPARE(box.getText(), QStringLiteral("Hello <<FirstName>>!"));
    QCOMPARE(box.getSelLength(), 0);
    QCOMPARE(composite.getVFList()->getNumberOfFields(), 1);
    const auto clipboard = modApp::getClipboard();
    // There may be no clipboard; then the count is unused and the comparison below is skipped.
    const int copied = clipboard ? clipboard->getCopiedVFDescs()->getNumberOfItemDescs() : 0;

    // A name already in the list: the list and the clipboard stay, the tag still goes in.
    setSelection(&box, 0, 0);
    modCompositeText::insertVFItem(&box, &composite, nullptr, 1);
    QCOMPARE(box.getText(), QStringLiteral("<<FirstName>>Hello <<FirstName>>!"));
    QCOMPARE(composite.getVFList()->getNumberOfFields(), 1);
    if (clipboard)
        QCOMPARE(clipboard->getCopiedVFDescs()->getNumberOfItemDescs(), copied);

    // Modifying needs exactly one whole tag selected.
    setSelection(&box, 0, 14);
    modCompositeText::modifyVFItem(&box, &composite, nullptr);
    // The two openings come from the two insertions; a name already in the list opens the dialog
    // too.
    QCOMPARE(dialog->shown, 2);
    setSelection(&box, 0, 13);
    modCompositeText::modifyVFItem(&box, &composite, nullptr);
    QCOMPARE(dialog->shown, 3);
    // The launcher is shared by the whole application, so it is taken out to keep it from
    // answering dialogs elsewhere.
    modDialogs::setLaunchers(nullptr);
}

QTEST_MAIN(tst_RTB)
#include "tst_rtb.moc"
