/*
 * Checks rich text from its RTF source to the pixels it leaves on a surface. The helpers rtf() and
 * format() build the source, a RichTextBox holds it, and the rendering functions draw it or
 * measure it. Drawn text is judged by ink(), the rectangle around its pixels, because exact pixels
 * depend on the fonts installed. Many measuring calls take their font from the box's current
 * selection, so a character is selected first. Overflow is not seen in the return value but in a
 * modDrawStatus::Scope opened before drawing.
 */
#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "base/modColor.h"
#include "objects/clsPreciseRect.h"
#include "objects/clsRTFCtrlPts.h"
#include "render/modRTB.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"
#include "base/modDrawStatus.h"
#include "render/modFontRendering.h"
#include "render/modGraphics.h"
#include "render/modMTF.h"
#include "render/modRTF.h"
#include "render/modSTF.h"

#include <QtTest>

namespace {
using RtfCodec::CharFormat;

// The colour is 0x00BBGGRR, as in the drawing functions: 0x0000FF is red and 0xFF0000 is blue.
CharFormat format(double size, quint32 colour = 0, const QString& font = QStringLiteral("Arial"))
{
    CharFormat f;
    f.fontName = font;
    f.pointSize = size;
    f.colour = colour;
    return f;
}

// Each inner list is one paragraph, and all paragraphs get the same alignment. The paragraph mark
// takes the format of the last run, so that it does not add a second format to a paragraph meant
// to have one; an empty paragraph falls back to 10 points.
QString rtf(const QList<QList<RtfCodec::Run>>& paragraphs, int alignment = 0)
{
    QList<RtfCodec::Paragraph> list;
    for (const auto& runs : paragraphs) {
        RtfCodec::Paragraph p;
        p.alignment = alignment;
        p.runs = runs;
        p.markFormat = runs.isEmpty() ? format(10) : runs.last().format;
        list.append(p);
    }
    return RtfCodec::write(list);
}

// The rectangle covered by pixels that are not white (or, given a test, that pass it).
QRect ink(const QImage& image, const std::function<bool(QRgb)>& test = {})
{
    // Uniting with a null rectangle gives the other one, so the first hit starts the area. With no
    // hit the result stays null, and isEmpty() then means that nothing was drawn.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool hit = test ? test(p) : (p & 0xFFFFFF) != 0xFFFFFF;
            if (hit)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

// The limits leave room for smoothed edges, but exclude black, white and the other test colour.
bool reddish(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
bool bluish(QRgb p) { return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100; }

using Points = QList<int>;
Points pointsOf(const clsRTFCtrlPts& c)
{
    return {c.getP1()->getX(), c.getP1()->getY(), c.getP2()->getX(), c.getP2()->getY(),
            c.getP3()->getX(), c.getP3()->getY(), c.getP4()->getX(), c.getP4()->getY()};
}
}

class tst_TextRendering : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void richTextHelpers();
    void alignmentAsABoxWithAllSelectedReadsIt_data();
    void alignmentAsABoxWithAllSelectedReadsIt();
    void linesAndTabs();
    void fontsAndCorners();
    void drawsAtAPointAndTurns();
    void mixedFormatsDrawRunByRun();
    void overflowIsMarkedAndNoted();
    void wysiwygKeepsLineBreaksOnEveryDevice();
    void extents();
    void circularText();
    void tokenBoxes();
};

void tst_TextRendering::richTextHelpers()
{
    // The marker is found in either case and anywhere in the text, but a bare {\rtf with nothing
    // after it is not enough.
    QVERIFY(modRTF::isRtf(QStringLiteral("{\\RTF1\\ansi x}")));
    QVERIFY(modRTF::isRtf(QStringLiteral("plain {\\rtf1\\ in the middle")));
    QVERIFY(!modRTF::isRtf(QStringLiteral("{\\rtf")));
    QCOMPARE(modRTF::getPlainText(QString()), QString());

    QString text = rtf({{{"a", format(10)}, {"b", format(20)}}});
    // The text is changed in place: 10 and 20 points become 15 and 30. The second call works on
    // that result, where 15 * 0.01 = 0.15 would vanish, and shows the smallest size to be 1.
    QVERIFY(modRTF::scaleRtfFontSizes(text, 1.5));
    RichTextBox box;
    box.setTextRTF(text);
    modRTB::selectCharacter(&box, 0);
    QCOMPARE(modRTB::getSelectionFontSize(&box), 15);
    modRTB::selectCharacter(&box, 1);
    QCOMPARE(modRTB::getSelectionFontSize(&box), 30);
    QVERIFY(modRTF::scaleRtfFontSizes(text, 0.01));
    box.setTextRTF(text);
    modRTB::selectAll(&box);
    QCOMPARE(modRTB::getSelectionFontSize(&box), 1);

    const QString centred = rtf({{{"old", format(10)}}}, RtfCodec::alCenter);
    QCOMPARE(modRTF::getRtfAlignment(centred), int(modRTF::haCenter));
    // Replacing the words keeps the alignment: the centred source stays centred.
    QCOMPARE(modRTF::getRtfAlignment(modRTF::replaceRtfText(centred, QStringLiteral("new text"))), int(modRTF::haCenter));
    QCOMPARE(modRTF::getPlainText(modRTF::replaceRtfText(centred, QStringLiteral("new text"))), QStringLiteral("new text"));
    QList<RtfCodec::Paragraph> two = RtfCodec::read(rtf({{{"l", format(10)}}, {{"r", format(10)}}}), format(10));
    two[1].alignment = RtfCodec::alRight;
    // Paragraphs aligned left and right give left. That fits taking the first paragraph's
    // alignment as well as falling back to left for a mixture; this case does not separate the
    // two.
    QCOMPARE(modRTF::getRtfAlignment(modRTF::replaceRtfText(RtfCodec::write(two), QStringLiteral("x"))), int(modRTF::haLeft));

    QString masked = rtf({{{"a", format(10, modColor::getReservedMaskColor())}, {"b", format(10, 0x0000FF)}}});
    // Text in the reserved mask colour would be taken for transparent where that colour is keyed
    // out, so it gets the substitute colour. The red run beside it must stay as it was.
    QVERIFY(modRTF::correctRtfColors(masked));
    box.setTextRTF(masked);
    modRTB::selectCharacter(&box, 0);
    QCOMPARE(modRTB::getSelectionColor(&box), modColor::getReservedSubstituteColor());
    modRTB::selectCharacter(&box, 1);
    QCOMPARE(modRTB::getSelectionColor(&box), quint32(0x0000FF));
}

// The table has no expected value, since the test asks a real RichTextBox for it. lastEnded tells
// whether the last paragraph carries its own mark.
void tst_TextRendering::alignmentAsABoxWithAllSelectedReadsIt_data()
{
    QTest::addColumn<QList<int>>("alignments");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("lastEnded");
    QTest::newRow("one centred") << QList<int>{RtfCodec::alCenter} << QStringList{"a"} << true;
    QTest::newRow("all right") << QList<int>{RtfCodec::alRight, RtfCodec::alRight} << QStringList{"a", "b"} << true;
    QTest::newRow("mixed") << QList<int>{RtfCodec::alCenter, RtfCodec::alRight} << QStringList{"a", "b"} << true;
    QTest::newRow("a last empty paragraph does not count")
        << QList<int>{RtfCodec::alCenter, RtfCodec::alRight} << QStringList{"a", ""} << true;
    QTest::newRow("nor an empty one before an unended end")
        << QList<int>{RtfCodec::alCenter, RtfCodec::alRight, RtfCodec::alLeft} << QStringList{"a", "", ""} << false;
    QTest::newRow("an empty one in the middle does") << QList<int>{RtfCodec::alCenter, RtfCodec::alRight, RtfCodec::alCenter}
                                                     << QStringList{"a", "", "b"} << true;
    QTest::newRow("only an empty one") << QList<int>{RtfCodec::alRight} << QStringList{""} << true;
    QTest::newRow("justified") << QList<int>{RtfCodec::alJustify} << QStringList{"a"} << true;
}

void tst_TextRendering::alignmentAsABoxWithAllSelectedReadsIt()
{
    QFETCH(QList<int>, alignments);
    QFETCH(QStringList, texts);
    QFETCH(bool, lastEnded);
    QList<RtfCodec::Paragraph> paragraphs;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        RtfCodec::Paragraph p;
        p.alignment = alignments.at(i);
        // An empty text gets no run at all, so the paragraph consists of its mark alone.
        if (!texts.at(i).isEmpty())
            p.runs.append({texts.at(i), format(10)});
        p.markFormat = format(10);
        // Every paragraph but the last needs its mark, or it would run into the next; only the
        // last one may go without.
        p.hasMark = lastEnded || i + 1 < texts.size();
        paragraphs.append(p);
    }
    const QString text = RtfCodec::write(paragraphs);
    RichTextBox box;
    box.setTextRTF(text);
    box.setSelStart(0);
    box.setSelLength(box.getTextLength());
    // The box answers with no value when the selected paragraphs disagree, and that counts as
    // left. Justified text also ends as left in the mapping below, which knows only right, centre
    // and left.
    const int expected = box.getSelAlignment().value_or(RtfCodec::alLeft);
    const int asHorizontal = expected == RtfCodec::alRight    ? modRTF::haRight
                             : expected == RtfCodec::alCenter ? modRTF::haCenter
                                                              : modRTF::haLeft;
    QCOMPARE(modRTF::getRtfAlignment(text), asHorizontal);
}

void tst_TextRendering::linesAndTabs()
{
    DrawCanvas canvas;
    DrawSurface* device = canvas.surface.get();
    RichTextBox box;
    box.setTextRTF(rtf({{{"A", format(10)}}}));
    modRTB::selectCharacter(&box, 0);
    const LogFont font = modRTB::getSelectionLogFont(&box, device);
    const double a = modSTF::getLineWidth(device, false, font, 0, 0, 1, QStringLiteral("A"));
    const double b = modSTF::getLineWidth(device, false, font, 0, 0, 1, QStringLiteral("B"));
    // The tab checks rely on this: A must end before the first stop at 500, or the B after the tab
    // would start at a later one.
    QVERIFY(a > 0 && a < 500);
    QCOMPARE(modSTF::getLineWidth(device, false, font, 0, 0, 1, QStringLiteral("A\tB")), 500 + b);
    QCOMPARE(modSTF::getLineWidth(device, false, font, 0, 0, 1, QStringLiteral("\tB")), 500 + b);
    // Carriage return and line feed take no width. The two tabs reach the stops at 500 and 1000,
    // and B follows.
    QCOMPARE(modSTF::getLineWidth(device, false, font, 0, 0, 1, QStringLiteral("\r\t\n\tB")), 1000 + b);
    QCOMPARE(modSTF::getLineWidth(device, false, font, 500, 0, 1, QStringLiteral("\tB")), 500 + b); // on a stop: a full 500
    // The fifth argument, 10, widens the line by 20, twice its value.
    QCOMPARE(modSTF::getLineWidth(device, false, font, 0, 10, 1, QStringLiteral("AB")),
             modSTF::getLineWidth(device, false, font, 0, 0, 1, QStringLiteral("AB")) + 20);
    // An empty text has no height of its own, so it must get the height of the sample gM;
    // otherwise empty lines would collapse.
    QCOMPARE(modSTF::getTextHeight(device, false, font, QString()),
             modSTF::getTextHeight(device, false, font, QStringLiteral("gM")));
    QCOMPARE(modSTF::getAlignmentOffset(1000, 400, 0), 0);
    QCOMPARE(modSTF::getAlignmentOffset(1000, 400, 1), 600);
    // Centring gives (1001 - 400) / 2 = 300.5 and becomes 300. The text wider than its area gives
    // -300.5 and becomes -300; rounding down would give -301. The unknown alignment 7 is treated
    // as left.
    QCOMPARE(modSTF::getAlignmentOffset(1001, 400, 2), 300);
    QCOMPARE(modSTF::getAlignmentOffset(400, 1001, 2), -300);
    QCOMPARE(modSTF::getAlignmentOffset(1000, 400, 7), 0);
    // An empty text gives no pieces at all, not one empty piece. Otherwise there is one piece more
    // than there are tabs, so tabs at either end leave empty pieces.
    QCOMPARE(modSTF::splitAtTabs(QString()), QStringList());
    QCOMPARE(modSTF::splitAtTabs(QStringLiteral("\ta\t")), (QStringList{"", "a", ""}));
}

void tst_TextRendering::fontsAndCorners()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    DrawSurface screen(10, 10, 96, 96);
    DrawSurface printer(10, 10, 300, 300);
    // 10 points are 10 / 72 inch: 13.3 pixels at 96 dots per inch and 41.7 at 300, rounded to 13
    // and 42. A negative lfHeight asks for the height of the characters without internal leading.
    QCOMPARE(modFontRendering::getLogFontFromFont(font, &screen).lfHeight, -13);
    QCOMPARE(modFontRendering::getLogFontFromFont(font, &printer).lfHeight, -42);

    clsPreciseRect rect;
    rect.setBounds(0, 0, 1001, 501); // right 1000, bottom 500
    clsRTFCtrlPts corners;
    corners.rotateTextControlPoints(rect, 90);
    // The corners turn about the centre (500, 250). The top left lies 500 left of it and 250
    // above; after a quarter turn to the left it lies 250 left and 500 below, at (250, 750). The
    // others follow in the order top right, bottom right, bottom left.
    QCOMPARE(pointsOf(corners), (Points{250, 750, 250, -250, 750, -250, 750, 750}));
    clsRTFCtrlPts again;
    // 450 degrees are one full turn and 90, so the corners must agree.
    again.rotateTextControlPoints(rect, 450);
    QCOMPARE(pointsOf(again), pointsOf(corners));
    clsRTFCtrlPts half, whole;
    // Angles are rounded to whole degrees before turning, so 45.5 and 46 give the same corners.
    half.rotateTextControlPoints(rect, 45.5);
    whole.rotateTextControlPoints(rect, 46);
    QCOMPARE(pointsOf(half), pointsOf(whole));
}

void tst_TextRendering::drawsAtAPointAndTurns()
{
    DrawCanvas flat;
    RichTextBox box;
    box.setTextRTF(rtf({{{"Hello", format(20)}}}));
    QVERIFY(modFontRendering::drawTextAt(flat.surface.get(), false, 200, 200, &box, 0, 0, 1.0));
    const QRect level = ink(flat.image());
    QVERIFY(!level.isEmpty());
    // The text starts at 200, which is pixel 20; the few pixels allowed beyond it are the blank
    // space that a letter has on its left.
    QVERIFY(level.left() >= 20 && level.left() <= 24);
    QVERIFY(level.width() > level.height());

    DrawCanvas turned;
    QVERIFY(modFontRendering::drawTextAt(turned.surface.get(), false, 200, 1800, &box, 90, 0, 1.0));
    const QRect up = ink(turned.image());
    QVERIFY(up.height() > up.width()); // reads bottom to top from the origin
    // Turned by 90 degrees, the text runs upward from its origin at pixel (20, 180), so no ink may
    // lie below that or to its left.
    QVERIFY(up.bottom() <= 180 && up.left() >= 20);

    DrawCanvas wide;
    QVERIFY(modFontRendering::drawTextAt(wide.surface.get(), false, 200, 200, &box, 0, 0, 2.0));
    // At scale 2 the text should be about twice as wide. Only one and a half times is asked for,
    // because letter widths do not grow in exact proportion.
    QVERIFY(ink(wide.image()).width() > level.width() * 3 / 2);
}

void tst_TextRendering::mixedFormatsDrawRunByRun()
{
    DrawCanvas canvas;
    RichTextBox box;
    box.setTextRTF(rtf({{{"Red ", format(16, 0x0000FF)}, {"Blue", format(24, 0xFF0000, QStringLiteral("Times New Roman"))}}}));
    QVERIFY(modRTB::isTextMixedFormat(&box));
    QVERIFY(modFontRendering::drawTextAt(canvas.surface.get(), false, 100, 100, &box, 0, 0, 1.0));
    const QImage image = canvas.image();
    const QRect red = ink(image, reddish);
    const QRect blue = ink(image, bluish);
    QVERIFY(!red.isEmpty() && !blue.isEmpty());
    QVERIFY(red.right() < blue.left());
    // One baseline: the tall run reaches higher, both end near it.
    QVERIFY(blue.top() < red.top());
    // Neither word has letters reaching below the baseline, so the bottom of the ink shows where
    // the baseline is.
    QVERIFY(qAbs(blue.bottom() - red.bottom()) <= 2);

    // Paragraphs each of one format but different from each other go paragraph by paragraph.
    DrawCanvas lines;
    RichTextBox two;
    two.setTextRTF(rtf({{{"Red", format(16, 0x0000FF)}}, {{"Blue", format(16, 0xFF0000)}}}));
    QVERIFY(modRTB::isTextMixedFormat(&two));
    QVERIFY(modFontRendering::drawTextInBox(lines.surface.get(), false, 100, 100, 1500, 1500, &two, 0, 0, 1.0, true));
    QVERIFY(ink(lines.image(), reddish).bottom() < ink(lines.image(), bluish).top());
}

void tst_TextRendering::overflowIsMarkedAndNoted()
{
    DrawCanvas canvas;
    RichTextBox box;
    // A line of 40 points is over 500 thousandths high and the box only 100, so not even one line
    // fits. The text is black, so red pixels can only belong to the mark.
    box.setTextRTF(rtf({{{"Too tall for its box", format(40)}}}));
    modDrawStatus::Scope drawing;
    QVERIFY(modFontRendering::drawTextInBox(canvas.surface.get(), false, 100, 100, 1500, 100, &box, 0, 0, 1.0, true));
    QVERIFY(drawing.failed());
    QVERIFY(!ink(canvas.image(), reddish).isEmpty()); // the red mark

    // Lines below the box are dropped, and that too is noted.
    DrawCanvas lines;
    RichTextBox several;
    several.setTextRTF(rtf({{{"one two three four five six seven", format(12)}}}));
    modDrawStatus::Scope dropped;
    // The words wrap into several lines at a width of 600, and a height of 250 has room for the
    // first only. Drawing still answers true without a red mark, so the scope is the one sign of
    // the lost lines.
    QVERIFY(modFontRendering::drawTextInBox(lines.surface.get(), false, 100, 100, 600, 250, &several, 0, 0, 1.0, true));
    QVERIFY(dropped.failed());
    QVERIFY(ink(lines.image(), reddish).isEmpty());
}

void tst_TextRendering::wysiwygKeepsLineBreaksOnEveryDevice()
{
    DrawSurface screen(200, 200, 96, 96);
    DrawSurface printer(200, 200, 300, 300);
    RichTextBox box;
    box.setTextRTF(rtf({{{"The quick brown fox jumps over the lazy dog again and again", format(11)}}}));
    modRTB::selectCharacter(&box, 0);
    const QStringList onScreen = modRTB::getWrappedLines(&box, &screen, true, 1500, true);
    // The first character is selected again before each call, so that both devices wrap from the
    // same selection and font.
    modRTB::selectCharacter(&box, 0);
    const QStringList onPaper = modRTB::getWrappedLines(&box, &printer, true, 1500, true);
    // Without this check the comparison could pass on a text that never wrapped.
    QVERIFY(onScreen.size() > 1);
    QCOMPARE(onPaper, onScreen);
    modRTB::selectCharacter(&box, 0);
    const LogFont screenFont = modRTB::getSelectionLogFont(&box, &screen);
    const LogFont paperFont = modRTB::getSelectionLogFont(&box, &printer);
    // Equal breaks rest on equal widths: a line must measure the same on both devices, although
    // their fonts differ in pixel height.
    QCOMPARE(modSTF::measureString(&printer, true, paperFont, 0, 1, onScreen.first()).width(),
             modSTF::measureString(&screen, true, screenFont, 0, 1, onScreen.first()).width());
}

void tst_TextRendering::extents()
{
    DrawCanvas canvas;
    RichTextBox single;
    single.setTextRTF(rtf({{{"ab", format(12)}}, {{"cdef", format(12)}}}));
    qint32 w = 0, h = 0;
    QVERIFY(modFontRendering::computeTextExtent(canvas.surface.get(), false, &single, 0, 1.0, w, h));
    modRTB::selectCharacter(&single, 0);
    const LogFont font = modRTB::getSelectionLogFont(&single, canvas.surface.get());
    const TextMetrics tm = modSTF::getTextMetrics(canvas.surface.get(), font);
    // Two paragraphs make two lines, each as high as the font with its external leading. The width
    // is that of the longer line, not a sum.
    QCOMPARE(h, 2 * (tm.tmHeight + tm.tmExternalLeading));
    QCOMPARE(double(w), modSTF::getLineWidth(canvas.surface.get(), false, font, 0, 0, 1, QStringLiteral("cdef")));

    RichTextBox mixed;
    mixed.setTextRTF(rtf({{{"ab", format(12)}, {"cd", format(12, 0x0000FF)}}}));
    QVERIFY(modFontRendering::computeTextExtent(canvas.surface.get(), false, &mixed, 0, 1.0, w, h));
    QCOMPARE(h, 1 + tm.tmHeight + tm.tmExternalLeading); // one unit more than its lines

    RichTextBox empty;
    empty.setTextRTF(QString());
    // w and h still hold the values of the mixed text, so the zero height shows that the call
    // writes them even for an empty box. The width is the 7 passed in, with no text added to it.
    QVERIFY(modSTF::computeTextExtent(canvas.surface.get(), false, &empty, 7, 1.0, w, h));
    QCOMPARE(h, 0);
    QCOMPARE(w, 7);
}

void tst_TextRendering::circularText()
{
    DrawCanvas canvas(400, 400);
    RichTextBox box;
    box.setTextRTF(rtf({{{"AROUND THE RING", format(14)}}}));
    QVERIFY(modFontRendering::drawCircularText(canvas.surface.get(), false, &box, 2000, 2000, 1500, 1500, 180, true, 0));
    const QRect arch = ink(canvas.image());
    QVERIFY(!arch.isEmpty());
    // The ring has its centre at pixel 200 and a radius of 150, so its top is at row 50. Keeping
    // the ink above row 200 shows that the whole text stays on the upper half.
    QVERIFY(arch.top() >= 40 && arch.top() < 80);  // clockwise: along the top, inside the ring
    QVERIFY(arch.bottom() < 200);

    // A line taller than the radius draws the overflow mark at the ellipse's top left.
    DrawCanvas small(400, 400);
    modDrawStatus::Scope drawing;
    // A line of 14 points is about 200 high and the radius is 100. The mark is expected at 2000 -
    // 100 = 1900, which is pixel 190.
    QVERIFY(modFontRendering::drawCircularText(small.surface.get(), false, &box, 2000, 2000, 100, 100, 0, false, 0));
    QVERIFY(drawing.failed());
    const QRect mark = ink(small.image(), reddish);
    QVERIFY(!mark.isEmpty());
    QVERIFY(qAbs(mark.left() - 190) <= 3);
}

void tst_TextRendering::tokenBoxes()
{
    DrawCanvas canvas;
    const clsBoundingBox box(200, 200, 600, 1400);
    modGraphics::wkvDrawTokenBox(canvas.surface.get(), box, 90, QStringLiteral("<<Photo>>"), 0, true);
    const QImage image = canvas.image();
    QCOMPARE(image.pixel(30, 100), qRgb(128, 255, 128)); // the highlight
    // The text inside the outline.
    const QRect text = ink(image.copy(22, 22, 56, 136), [](QRgb p) { return qGreen(p) < 100; }).translated(22, 22);
    QVERIFY(!text.isEmpty());
    QVERIFY(text.height() > text.width()); // turned with the box
    // The box's middle is at pixel (50, 90); 6 pixels are allowed because ink is seldom centred
    // exactly in its line.
    QVERIFY(qAbs((text.top() + text.bottom()) / 2 - 90) <= 6); // centred in the box's height
    QVERIFY(qAbs((text.left() + text.right()) / 2 - 50) <= 6);
}

QTEST_MAIN(tst_TextRendering)
#include "tst_textrendering.moc"
