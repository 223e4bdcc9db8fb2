/*
 * Exercises the GDI-like drawing calls on a QPainter and judges them by the returned bool, the
 * rectangle of pixels that are no longer white, and the messages raised. A test hands a lambda to
 * drawn, which calls it with a painter on a fresh white picture, and ink then measures that
 * picture. Input that cannot be drawn has to answer false and leave the picture white. The text
 * tests compare one call with another and do not rely on a font's exact widths.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "render/modGDI.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <functional>

using namespace modGDI;

namespace {
constexpr quint32 kRed = 0x0000FF; // 0x00BBGGRR

QImage white(int width = 200, int height = 100)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The rectangle covered by pixels that are not white.
QRect ink(const QImage& image)
{
    // Starts as a null rectangle and grows by one pixel at a time. When nothing was painted it
    // stays equal to QRect(), which the tables use to mean no ink.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                r |= QRect(x, y, 1, 1);
    return r;
}

// What a call draws on a fresh picture, and what it answered.
QImage drawn(const std::function<bool(QPainter*)>& call, bool* answer = nullptr)
{
    QImage image = white();
    QPainter painter(&image);
    const bool result = call(&painter);
    // The painter must let go of the image before it is returned and read.
    painter.end();
    if (answer)
        *answer = result;
    return image;
}

LogFont arial(int pixels)
{
    LogFont font;
    // By the GDI convention a negative height gives the size of the characters themselves, a
    // positive one that of the whole line cell.
    font.lfHeight = -pixels;
    font.lfWeight = 400;
    font.lfFaceName = QStringLiteral("Arial");
    return font;
}
}

class tst_GDI : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void lines_data();
    void lines();
    void regionFills_data();
    void regionFills();
    void nothingIsDrawnWithoutAnActiveDevice();
    void gradientInput_data();
    void gradientInput();
    void textExtentAndMetrics();
    void justifiedText();
    void textWithCharacterWidths();
};

void tst_GDI::lines_data()
{
    QTest::addColumn<int>("drawStyle");
    QTest::addColumn<int>("endCap");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QRect>("covered"); // empty: nothing drawn
    // A 10-pixel line from (50, 50) to (150, 50).
    QTest::newRow("square ends reach half the width past both points")
        << 0 << int(ecSquare) << true << QRect(45, 45, 110, 10);
    // Width 10 around y = 50 covers rows 45 to 54. Square ends add 5 pixels on each side, 100 + 2
    // * 5 = 110, and flat ones add none.
    QTest::newRow("flat ends stop at the points") << 0 << int(ecFlat) << true << QRect(50, 45, 100, 10);
    // A null pen is valid and answers true although it paints nothing; the three rows below it are
    // refused with false.
    QTest::newRow("null pen draws nothing") << 5 << int(ecFlat) << true << QRect();
    QTest::newRow("draw style past inside frame") << 7 << int(ecFlat) << false << QRect();
    QTest::newRow("negative draw style") << -1 << int(ecFlat) << false << QRect();
    QTest::newRow("no such end cap") << 0 << 0x300 << false << QRect();
}

void tst_GDI::lines()
{
    QFETCH(int, drawStyle);
    QFETCH(int, endCap);
    QFETCH(bool, answer);
    QFETCH(QRect, covered);
    MessageCapture messages;
    bool result = false;
    const QImage image = drawn([&](QPainter* dc) { return gdiDrawLine(dc, 50, 50, 150, 50, drawStyle, 10, kRed, endCap); },
                               &result);
    QCOMPARE(result, answer);
    QCOMPARE(ink(image), covered);
    QVERIFY(messages.prompts.isEmpty());
}

void tst_GDI::regionFills_data()
{
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("hatched");
    QTest::addColumn<int>("hatchStyle");
    QTest::addColumn<bool>("answer");
    // 99 is no hatch style, but without hatching the number does not matter.
    QTest::newRow("solid fill") << false << false << 99 << true;
    QTest::newRow("cross-hatched fill") << false << true << 4 << true;
    QTest::newRow("fill with no such hatch") << false << true << 6 << false;
    QTest::newRow("fill with a negative hatch") << false << true << -1 << false;
    QTest::newRow("solid frame") << true << false << 0 << true;
    QTest::newRow("frame with no such hatch") << true << true << 6 << false;
}

// The answer says whether the region was filled: a brush that cannot be made fills nothing.
void tst_GDI::regionFills()
{
    QFETCH(bool, frame);
    QFETCH(bool, hatched);
    QFETCH(int, hatchStyle);
    QFETCH(bool, answer);
    const QRegion region(20, 20, 60, 40);
    bool result = false;
    const QImage image = drawn(
        [&](QPainter* dc) {
            return frame ? gdiFrameRegion(dc, region, hatched, hatchStyle, kRed, 3, 3)
                         : gdiFillRegion(dc, region, hatched, hatchStyle, kRed);
        },
        &result);
    QCOMPARE(result, answer);
    QCOMPARE(ink(image).isEmpty(), !answer);
    // A frame is held to the region's bounds as well, so its 3 pixels must go inwards.
    if (answer)
        QVERIFY(region.boundingRect().contains(ink(image)));
}

void tst_GDI::nothingIsDrawnWithoutAnActiveDevice()
{
    // A painter that was never begun on a device is inactive. The calls have to answer false for
    // it, as gdiEllipse does for a null one.
    QPainter idle;
    QVERIFY(!gdiFillRegion(&idle, QRegion(0, 0, 5, 5), false, 0, kRed));
    QVERIFY(!gdiFrameRegion(&idle, QRegion(0, 0, 5, 5), false, 0, kRed, 1, 1));
    QVERIFY(!gdiDrawLine(&idle, 0, 0, 5, 5, 0, 1, kRed, ecFlat));
    QVERIFY(!gdiRectangle(&idle, 0, 0, 5, 5));
    QVERIFY(!gdiEllipse(nullptr, 0, 0, 5, 5));
    QVERIFY(!drawJustifiedText(&idle, arial(12), 0, 0, taLeft, taTop, QStringLiteral("a"), 0, 0, 1, bmTransparent, 0, 0));
}

void tst_GDI::gradientInput_data()
{
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("lastIndex"); // the last mesh's second vertex; -1 for no mesh
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("reported");
    QTest::newRow("horizontal") << 2 << 1 << int(gfRectHorizontal) << true << "";
    QTest::newRow("vertical") << 2 << 1 << int(gfRectVertical) << true << "";
    QTest::newRow("triangle mode with rectangles") << 2 << 1 << 2 << false << "";
    QTest::newRow("mesh names a missing vertex") << 2 << 2 << int(gfRectHorizontal) << false << "";
    // An empty vertex or mesh list is reported under the function's name, while a wrong mode or
    // index is answered with false alone.
    QTest::newRow("no vertices") << 0 << 1 << int(gfRectHorizontal) << false << "gdiGradientFillRect";
    QTest::newRow("no meshes") << 2 << -1 << int(gfRectHorizontal) << false << "gdiGradientFillRect";
}

void tst_GDI::gradientInput()
{
    QFETCH(int, vertices);
    QFETCH(int, lastIndex);
    QFETCH(int, mode);
    QFETCH(bool, answer);
    QFETCH(QString, reported);
    MessageCapture messages;
    QList<GradientVertex> corners;
    if (vertices > 0)
        corners = {{10, 10, 0xFF00, 0, 0, 0}, {110, 60, 0, 0, 0xFF00, 0}};
    QList<QPair<int, int>> meshes;
    // With two vertices the first mesh is good, and only the second can name a missing one. As the
    // picture must then stay white, the indexes have to be checked before any mesh is painted.
    if (lastIndex >= 0)
        meshes = {{0, 1}, {0, lastIndex}};
    bool result = false;
    const QImage image = drawn([&](QPainter* dc) { return gdiGradientFillRect(dc, corners, meshes, mode); }, &result);
    QCOMPARE(result, answer);
    // From (10, 10) to (110, 60) with the far edges left out gives 100 by 50 pixels.
    QCOMPARE(ink(image), answer ? QRect(10, 10, 100, 50) : QRect());
    QCOMPARE(messages.prompts.size(), reported.isEmpty() ? 0 : 1);
    if (!reported.isEmpty())
        QCOMPARE(messages.count(reported), 1);

    // The triangles answer the same way.
    messages.prompts.clear();
    QVERIFY(!gdiGradientFillTri(nullptr, {}, {{0, 1, 2}}));
    QCOMPARE(messages.count(QStringLiteral("gdiGradientFillTri")), 1);
    const QList<GradientVertex> three{{0, 0, 0, 0, 0, 0}, {50, 0, 0, 0, 0, 0}, {0, 50, 0, 0, 0, 0}};
    // Three corners have the indexes 0 to 2, so a mesh naming 3 is refused. The answer that
    // matters arrives in result; the picture itself is not examined further.
    QVERIFY(!drawn([&](QPainter* dc) { return gdiGradientFillTri(dc, three, {{0, 1, 3}}); }, &result).isNull());
    QVERIFY(!result);
}

// An empty text has the line height of "gM" and no width; the metrics carry the font's styles.
void tst_GDI::textExtentAndMetrics()
{
    QImage image = white();
    QPainter dc(&image);
    LogFont font = arial(20);
    font.lfItalic = 1;
    font.lfUnderline = 1;
    font.lfCharSet = 0;
    font.lfPitchAndFamily = 34;
    const QSizeF empty = getScaledTextExtent(&dc, font, 1.0, QString());
    const QSizeF gm = getScaledTextExtent(&dc, font, 1.0, QStringLiteral("gM"));
    QCOMPARE(empty.width(), 0.0);
    QVERIFY(gm.width() > 0);
    QCOMPARE(empty.height(), gm.height());
    QCOMPARE(getScaledTextExtent(&dc, font, 2.0, QStringLiteral("gM")).width(), 2 * gm.width());
    const TextMetrics metrics = getFontTextMetrics(&dc, font);
    // The extent is fractional and the metric whole, hence the rounding; at a scale of 1.0 both
    // describe the same line height.
    QCOMPARE(metrics.tmHeight, qRound(gm.height()));
    QCOMPARE(int(metrics.tmItalic), 1);
    QCOMPARE(int(metrics.tmUnderlined), 1);
    QCOMPARE(int(metrics.tmStruckOut), 0);
    QCOMPARE(int(metrics.tmPitchAndFamily), 34);
}

// The justification extra is spread over the spaces: the text ends that much further right, and
// its first word stays where it was.
void tst_GDI::justifiedText()
{
    const QString text = QStringLiteral("ab cd ef");
    const auto draw = [&](double extra) {
        return ink(drawn([&](QPainter* dc) {
            return drawJustifiedText(dc, arial(16), 10, 30, taLeft, taTop, text, 0, 0, 1.0, bmTransparent, 0, extra);
        }));
    };
    const QRect plain = draw(0);
    // The text has two spaces, so 30 extra pixels widen each by 15 and move the last word by the
    // full 30.
    const QRect spread = draw(30);
    QVERIFY(!plain.isEmpty());
    QCOMPARE(spread.left(), plain.left());
    QVERIFY(qAbs(spread.right() - plain.right() - 30) <= 1);
}

// One advance per UTF-16 unit: a character outside the basic plane takes both of its advances,
// and too few advances draw nothing.
void tst_GDI::textWithCharacterWidths()
{
    // These four UTF-8 bytes become two UTF-16 units, a surrogate pair, so this one character uses
    // two advances.
    const QString pair = QString::fromUtf8("\xF0\x9D\x90\x80"); // a letter outside the basic plane
    const auto lastInk = [&](const QString& text, const QList<double>& advances, bool* answer = nullptr) {
        return ink(drawn(
            [&](QPainter* dc) {
                return drawTextWithCharacterWidths(dc, arial(16), 10, 30, taLeft, taTop, text, 0, 1.0, bmTransparent,
                                                   0, advances);
            },
            answer));
    };
    // The bar after the pair stands where the advances put it: 10 + 20 + 30.
    const QRect bar = lastInk(QStringLiteral("|"), {5});
    const QRect after = lastInk(pair + u'|', {20, 30, 5});
    QVERIFY(!bar.isEmpty());
    // Alone the bar starts at 10, after the pair at 60, so its right edge moves by 50. Only right
    // edges are compared, because the pair may leave ink of its own further left.
    QCOMPARE(after.right(), bar.right() + 50);
    // Starts as true, so that false can come only from the call.
    bool answer = true;
    QVERIFY(lastInk(QStringLiteral("abc"), {8, 8}, &answer).isEmpty());
    QVERIFY(!answer);
}

QTEST_MAIN(tst_GDI)
#include "tst_gdi.moc"
