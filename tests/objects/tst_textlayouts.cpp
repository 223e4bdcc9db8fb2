/*
 * Checks the geometry of text layouts: rounding of precise rectangles, stored corner points, and
 * straight, circular and box layouts with their resizing. The layout tests feed a small RTF text
 * or a bounding box to computeCoordinates and then read boxes, corners and offsets, which depend
 * on that call. Expected sizes come from measuring the same text with modFontRendering, so the
 * checks do not hard-code font metrics. Angles and alignments are changed on one object in
 * sequence, so a later check builds on the state left by the earlier ones.
 */
#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "objects/clsCircularTextProperties.h"
#include "objects/clsPreciseRect.h"
#include "objects/clsRTFCtrlPts.h"
#include "objects/clsStraightTextProperties.h"
#include "objects/clsTextBoxProperties.h"
#include "render/modRTB.h"
#include "platform/NumberUtilities.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"
#include "platform/TaggedTextSerializer.h"
#include "render/modFontRendering.h"

#include <QtTest>

namespace {
using Box = QList<int>;
Box boxOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }
Box pointOf(const PointPtr& p) { return {p->getX(), p->getY()}; }

// The paragraph mark gets the same format as the run, so the whole text has one font size for
// sizeOf to read back.
QString textOf(double size)
{
    RtfCodec::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = size;
    RtfCodec::Paragraph p;
    p.runs = {{QStringLiteral("Badge text"), f}};
    p.markFormat = f;
    return RtfCodec::write({p});
}

// The size is read from the selection, so the whole text must be selected first.
int sizeOf(const QString& rtf)
{
    RichTextBox box;
    box.setTextRTF(rtf);
    modRTB::selectAll(&box);
    return modRTB::getSelectionFontSize(&box);
}
}

class tst_TextLayouts : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the folders are in place
    // before a test starts.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void preciseRectangles();
    void cornerPoints();
    void straightLayout();
    void straightResizeScalesTheFonts();
    void circularLayout();
    void boxLayout();
    void boxFitting();
};

void tst_TextLayouts::preciseRectangles()
{
    clsPreciseRect r;
    QCOMPARE(r.getRight(), 0.0);
    QCOMPARE(r.getBottom(), 0.0);
    // The four values are rounded separately, with halves going to the even neighbour: 2.5 to 2,
    // 3.5 to 4, 10.5 to 10 and 0.5 to 0.
    r.setBounds(2.5, 3.5, 10.5, 0.5);
    QCOMPARE(boxOf(r.getBoundingBox()), (Box{2, 4, 10, 0}));
}

void tst_TextLayouts::cornerPoints()
{
    clsRTFCtrlPts corners;
    corners.setP1(1, 2);
    corners.setP2(3, 4);
    corners.setP3(5, 6);
    corners.setP4(7, 8);
    clsRTFCtrlPts back;
    back.readObject(corners.writeObject());
    QCOMPARE(pointOf(back.getP4()), (Box{7, 8}));
    QVERIFY(corners.writeObject().contains(QStringLiteral("clsPoint")));

    clsRTFCtrlPts copy;
    copy.assignObject(&corners);
    copy.getP1()->setX(99);
    QCOMPARE(corners.getP1()->getX(), 1); // separate points

    // Stored data with three points does not fit an object of four corners: the reader keeps its
    // four points and its first corner stays at 0, 0 instead of taking 1, 1.
    clsControlPoints three;
    three.addPoint(1, 1);
    three.addPoint(2, 2);
    three.addPoint(3, 3);
    clsRTFCtrlPts fresh;
    fresh.readObject(three.writeObject());
    QCOMPARE(fresh.getPts()->getNumberOfPoints(), 4);
    QCOMPARE(pointOf(fresh.getP1()), (Box{0, 0}));
}

void tst_TextLayouts::straightLayout()
{
    const QString text = textOf(12);
    qint32 w = 0, h = 0;
    QVERIFY(modFontRendering::computeRichTextExtent(text, false, 0, 1.0, w, h));
    clsStraightTextProperties straight;
    QVERIFY(straight.computeCoordinates(text, clsBoundingBox()));
    // The corners turn about a centre that lies on a half unit for an even length: within one unit.
    const BoundingBoxPtr level = straight.getBoundingBox();
    QVERIFY(qAbs(level->getWidth() - w) <= 1 && qAbs(level->getHeight() - h) <= 1);
    QCOMPARE(pointOf(straight.getRTFCtrlPts()->getP1()), (Box{0, 0}));

    // A quarter turn makes the long side vertical, and the box is still moved back to start at 0,
    // 0.
    straight.setAngle(90);
    QVERIFY(straight.computeCoordinates(text, clsBoundingBox()));
    const BoundingBoxPtr turned = straight.getBoundingBox();
    QVERIFY(turned->getHeight() > turned->getWidth());
    QCOMPARE(turned->getX(), 0);
    QCOMPARE(turned->getY(), 0);
    // 450 is 360 + 90, so it must give the box of the 90-degree layout.
    straight.setAngle(450);
    QVERIFY(straight.computeCoordinates(text, clsBoundingBox()));
    QCOMPARE(boxOf(straight.getBoundingBox()), boxOf(turned));

    straight.setAngle(0);
    straight.computeCoordinates(text, clsBoundingBox());
    straight.setHAlign(2);
    QCOMPARE(pointOf(straight.getRefPoint()), pointOf(straight.getRTFCtrlPts()->getP2()));
    straight.setHAlign(3); // no range is enforced: grid point 4
    QCOMPARE(straight.getRefPoint()->getX(), 0);
    straight.setVAlign(3);
    QCOMPARE(pointOf(straight.getRefPoint()), (Box{0, 0}));

    // A context that was given no device must make draw return false.
    clsDrawContext noDevice;
    QVERIFY(!straight.draw(noDevice, text, 0, 0));

    const auto& s = TaggedTextSerializer::instance();
    clsStraightTextProperties read;
    // Both values are set away from what a new object holds, so the read shows which one an absent
    // entry resets and which one it leaves.
    read.allowWidthScaling(true);
    read.setWidthScaling(1.7);
    read.readObject(s.writeValue(QStringLiteral("Angle"), 30.0));
    QVERIFY(!read.isWidthScalingAllowed()); // absent reads as false
    QCOMPARE(read.getWidthScaling(), 1.7);  // absent leaves it
    QCOMPARE(read.getAngle(), 30.0);
}

// modify takes the changes in position and size and rewrites the RTF passed to it, so the new font
// size is read from the text and not from the layout.
void tst_TextLayouts::straightResizeScalesTheFonts()
{
    QString text = textOf(10);
    clsStraightTextProperties straight;
    straight.computeCoordinates(text, clsBoundingBox());
    const BoundingBoxPtr before = straight.getBoundingBox();
    // Adding the full height doubles it, so 10 points become 20. Width scaling was not allowed
    // here and stays at 1.
    QVERIFY(straight.modify(0, 0, 0, before->getHeight(), text)); // twice as high
    QCOMPARE(sizeOf(text), 20);
    QCOMPARE(straight.getWidthScaling(), 1.0);

    text = textOf(10);
    clsStraightTextProperties stretching;
    stretching.allowWidthScaling(true);
    stretching.computeCoordinates(text, clsBoundingBox());
    const BoundingBoxPtr natural = stretching.getBoundingBox();
    // Half the width is added and the height is kept: the font stays at 10 points and the width
    // factor becomes 1 + 1/2. The tolerance covers the integer division of an odd width.
    QVERIFY(stretching.modify(0, 0, natural->getWidth() / 2, 0, text)); // wider only
    QCOMPARE(sizeOf(text), 10);
    QVERIFY(qAbs(stretching.getWidthScaling() - 1.5) < 0.01);

    // At a slanted angle a resize sets the width factor back to 1, even though it was 1.5 before.
    stretching.setAngle(30);
    QVERIFY(stretching.modify(0, 0, 100, 100, text));
    QCOMPARE(stretching.getWidthScaling(), 1.0);
}

void tst_TextLayouts::circularLayout()
{
    clsCircularTextProperties arc;
    arc.setSymmetric(false);
    // A radius is half of the size less one: (201 - 1) / 2 = 100 and (101 - 1) / 2 = 50.
    QVERIFY(arc.computeCoordinates(QString(), clsBoundingBox(0, 0, 201, 101)));
    QCOMPARE(arc.getRx(), 100.0);
    QCOMPARE(arc.getRy(), 50.0);
    QCOMPARE(boxOf(arc.getBoundingBox()), (Box{0, 0, 201, 101}));
    QCOMPARE(pointOf(arc.getRefPoint()), (Box{100, 50}));
    // An even size gives a half radius, (200 - 1) / 2 = 99.5, which must be kept as it is: 2 *
    // 99.5 + 1 gives back the width of 200. Only the reference point is rounded to whole units.
    arc.computeCoordinates(QString(), clsBoundingBox(0, 0, 200, 100));
    QCOMPARE(arc.getRx(), 99.5);
    QCOMPARE(boxOf(arc.getBoundingBox()), (Box{0, 0, 200, 100}));
    QCOMPARE(pointOf(arc.getRefPoint()), (Box{100, 50}));
    QString text;
    // A resize by nothing must not let the box drift through rounding of the half radii.
    QVERIFY(arc.modify(0, 0, 0, 0, text));
    QCOMPARE(boxOf(arc.getBoundingBox()), (Box{0, 0, 200, 100}));

    clsCircularTextProperties circle;
    // A new object is symmetric, so the height of 100 gives way to the one radius: 2 * 100 + 1 =
    // 201 both ways.
    circle.computeCoordinates(QString(), clsBoundingBox(0, 0, 200, 100));
    QCOMPARE(circle.getRx(), 100.0); // 99.5 to the even 100
    QCOMPARE(boxOf(circle.getBoundingBox()), (Box{0, 0, 201, 201}));
    // Setting the radius updates the box without another computeCoordinates: 2 * 10 + 1 = 21.
    circle.setRx(10);
    QCOMPARE(circle.getBoundingBox()->getWidth(), 21);

    clsCircularTextProperties read;
    read.setSymmetric(false);
    read.setDirection(0);
    // An absent symmetry flag reads as true, whereas an absent direction leaves the value set
    // before.
    read.readObject(QString());
    QVERIFY(read.getSymmetric());
    QCOMPARE(read.getDirection(), 0);
}

void tst_TextLayouts::boxLayout()
{
    clsTextBoxProperties box;
    box.computeCoordinates(QString(), clsBoundingBox(0, 0, 1000, 400));
    // The corner where the text starts moves round the box with the quarter turns; 45 degrees uses
    // the corner of 0 degrees.
    const QList<QPair<double, Box>> starts = {{0, {0, 0}}, {90, {0, 400}}, {180, {1000, 400}}, {270, {1000, 0}}, {45, {0, 0}}};
    for (const auto& [angle, start] : starts) {
        box.setAngle(angle);
        QCOMPARE(pointOf(box.getStartPoint()), start);
    }
    box.setAngle(90);
    QCOMPARE(box.getLineLength(), 400);
    QCOMPARE(box.getCrossLength(), 1000);
    box.setAngle(45);
    QCOMPARE(box.getLineLength(), 400);

    const QString text = textOf(12);
    qint32 w = 0, h = 0;
    modFontRendering::computeRichTextExtent(text, false, 0, 1.0, w, h);
    box.setVAlign(2);
    // Alignment 2 moves the text by all the free space across its lines. That is 400 - h for
    // horizontal lines and 1000 - h for vertical ones, with a negative sign at 180 and 270
    // degrees.
    const QList<QPair<double, QPoint>> offsets = {{0, {0, 400 - h}}, {90, {1000 - h, 0}}, {180, {0, -(400 - h)}},
                                                  {270, {-(1000 - h), 0}}};
    for (const auto& [angle, offset] : offsets) {
        box.setAngle(angle);
        QCOMPARE(box.getVerticalOffset(text), offset);
    }
    box.setAngle(0);
    box.setVAlign(1);
    // Alignment 1 takes half the free space, halves going to even: 325 units left would give 162.
    QCOMPARE(box.getVerticalOffset(text).y(), qint32(NumberUtilities::roundHalfEven((400 - h) / 2.0)));
    box.computeCoordinates(QString(), clsBoundingBox(0, 0, 1000, h / 2));
    QCOMPARE(box.getVerticalOffset(text), QPoint()); // taller than the box: no offset

    clsTextBoxProperties read;
    read.readObject(QString());
    QVERIFY(!read.getWordWrap());
    QVERIFY(!read.getFitToBox());
}

void tst_TextLayouts::boxFitting()
{
    QString text = textOf(20);
    qint32 w = 0, h = 0;
    modFontRendering::computeRichTextExtent(text, false, 0, 1.0, w, h);
    clsTextBoxProperties box;
    box.computeCoordinates(QString(), clsBoundingBox(0, 0, w / 2, 1000));
    box.fitToBox(text);
    // The size shrinks by box width over text width plus a tenth: for w = 200 it is 20 * 100 / 220
    // = 9.09, so 9 points.
    QCOMPARE(sizeOf(text), qint32(NumberUtilities::roundHalfEven(20.0 * (w / 2) / (w * 1.1))));
    QString wide = textOf(20);
    // With room to spare the RTF must come back unchanged: fitting does not enlarge the text.
    box.computeCoordinates(QString(), clsBoundingBox(0, 0, w * 2, 1000));
    box.fitToBox(wide);
    QCOMPARE(wide, textOf(20));
}

QTEST_MAIN(tst_TextLayouts)
#include "tst_textlayouts.moc"
