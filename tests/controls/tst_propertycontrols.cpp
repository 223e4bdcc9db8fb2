/*
 * Exercises the colour conversions, the linked RGB, HSV, CMYK and hex boxes, the integer spin box,
 * and the angle control with its preview geometry. A slot whose name ends in _data fills a table,
 * and Qt Test then runs the slot of the same name without the suffix once per row, where QFETCH
 * reads the columns by name. The widget tests change child line edits through simulated keys,
 * setText() or a paste, then compare box texts and getters. Signal spies tell the two kinds of
 * change apart: setting a value from code is expected to stay silent, while an edit in a box is
 * expected to signal.
 */
#include "controls/ColorUtilities.h"
#include "controls/modAnglePreview.h"
#include "controls/ui/wAngle.h"
#include "controls/ui/wColorBoxes.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wSpinText.h"
#include "render/modColorGraphics.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {
// Collects the box texts in array order, so that a whole group can be compared with one literal
// list and a failure names the differing index.
QStringList texts(QLineEdit* const* boxes, int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << boxes[i]->text();
    return result;
}
}

// Qt Test finds the tests through the private slots, so a new test must be declared there, and its
// _data partner must match its name exactly. Widgets are local to each test, so no widget state
// passes from one to the next.
class tst_PropertyControls : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void colorBoxesShowOneColour();
    void colorBoxesEdits_data();
    void colorBoxesEdits();
    void colorBoxesKeys();
    void spinBoxSetUp_data();
    void spinBoxSetUp();
    void spinBoxSkipsZero();
    void anglePreview_data();
    void anglePreview();
    void angleSpinner();
};

void tst_PropertyControls::conversions_data()
{
    // hue (degrees), saturation, value from Python's colorsys.rgb_to_hsv; cyan, magenta, yellow and
    // black from ImageMagick's "-colorspace CMYK" (which divides the first three by 1 - black).
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");
    QTest::addColumn<QList<double>>("magick");
    // The row name is in red, green, blue order, but the number holds red in the low byte, so
    // 123456 becomes 0x563412. Its channels are 18, 52 and 86: value is 86/255 = 0.337, saturation
    // (86 - 18)/86 = 0.791, and hue 60 * (4 + (18 - 52)/68) = 210.
    QTest::newRow("123456") << 0x563412u << 210.0 << 0.7906976744 << 0.3372549020 << QList<double>{0.790692, 0.395346, 0, 0.662745};
    QTest::newRow("FF8000") << 0x0080FFu << 30.117647059 << 1.0 << 1.0 << QList<double>{0, 0.498039, 1, 0};
    QTest::newRow("66CC66") << 0x66CC66u << 120.0 << 0.5 << 0.8 << QList<double>{0.500008, 0, 0.500008, 0.2};
    // A grey has no hue; rgbToHsv() is expected to report 0 for it here, whereas QColor reports
    // -1.
    QTest::newRow("808080") << 0x808080u << 0.0 << 0.0 << 0.5019607843 << QList<double>{0, 0, 0, 0.498039};
    QTest::newRow("FFFFFF") << 0xFFFFFFu << 0.0 << 0.0 << 1.0 << QList<double>{0, 0, 0, 0};
    QTest::newRow("C0BCB4") << 0xB4BCC0u << 40.0 << 0.0625 << 0.7529411765 << QList<double>{0, 0.0208286, 0.062501, 0.247059};
    QTest::newRow("3399FF") << 0xFF9933u << 210.0 << 0.8 << 1.0 << QList<double>{0.8, 0.4, 0, 0};
}

void tst_PropertyControls::conversions()
{
    QFETCH(quint32, colour);
    QFETCH(double, hue);
    QFETCH(double, saturation);
    QFETCH(double, value);
    QFETCH(QList<double>, magick);
    double r = 0, g = 0, b = 0, h = 0, s = 0, v = 0;
    ColorUtilities::colorToRgb(colour, r, g, b);
    modColorGraphics::rgbToHsv(r, g, b, h, s, v);
    QVERIFY(qAbs(h - hue) < 1e-6);
    QVERIFY(qAbs(s - saturation) < 1e-6);
    QVERIFY(qAbs(v - value) < 1e-6);
    // The boxes' CMYK is the undivided form: ImageMagick's channel times (1 - black).
    double c = 0, m = 0, y = 0, k = 0;
    modColorGraphics::rgbToCmyk(r, g, b, c, m, y, k);
    // The tolerance is wider than for HSV because the reference figures are themselves inexact:
    // 0.500008 stands where the exact share is 0.5.
    QVERIFY(qAbs(k - magick[3]) < 1e-4);
    QVERIFY(qAbs(c - magick[0] * (1 - magick[3])) < 1e-4);
    QVERIFY(qAbs(m - magick[1] * (1 - magick[3])) < 1e-4);
    QVERIFY(qAbs(y - magick[2] * (1 - magick[3])) < 1e-4);
    // And back, through CMYK and through HSV.
    double r2 = 0, g2 = 0, b2 = 0;
    // The undivided form is passed straight back, so black is subtracted along with each ink. For
    // 66CC66 red is 1 - 0.4 - 0.2 = 0.4, which is 102 again.
    ColorUtilities::cmykToRgb(c, m, y, k, r2, g2, b2);
    // The comparison is exact: the round trip must land on the same byte in all three channels.
    QCOMPARE(ColorUtilities::rgbToColor(r2, g2, b2), colour);
    modColorGraphics::hsvToRgb(h, s, v, r2, g2, b2);
    QCOMPARE(ColorUtilities::rgbToColor(r2, g2, b2), colour);
    // Cross-checks the table against Qt. hsvHue() is a whole number, so 30.12 is compared as 30.
    // The last shift needs no mask because the top byte is zero in these rows.
    QCOMPARE(QColor::fromRgb(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16).hsvHue(), s == 0 ? -1 : int(std::lround(hue)));
}

void tst_PropertyControls::colorBoxesShowOneColour()
{
    wColorBoxes boxes;
    QSignalSpy changes(&boxes, &wColorBoxes::colorChanged);
    boxes.setColor(120, 0.5, 0.8);
    // Value 0.8 gives 204 for the largest channel, and 0.8 * (1 - 0.5) = 0.4 gives 102 for the
    // other two. In CMYK, black is 20 and cyan is 0.8 - 0.4 = 40 percent.
    QCOMPARE(texts(boxes.txtRGB, 3), (QStringList{"102", "204", "102"}));
    QCOMPARE(texts(boxes.txtHSV, 3), (QStringList{"120", "50", "80"}));
    QCOMPARE(texts(boxes.txtCMYK, 4), (QStringList{"40", "0", "40", "20"}));
    QCOMPARE(boxes.wHexBox1->getColor(), 0x66CC66u);
    // Ties go to the even number.
    boxes.setColor(0, 0.125, 1);
    // 0.125 is 12.5 percent, which rounding half up would show as 13. The 37.5 below goes up to
    // 38, so plain truncation would fail as well.
    QCOMPARE(boxes.txtHSV[1]->text(), QStringLiteral("12"));
    boxes.setColor(0, 0.375, 1);
    QCOMPARE(boxes.txtHSV[1]->text(), QStringLiteral("38"));
    QCOMPARE(changes.count(), 0);
}

void tst_PropertyControls::colorBoxesEdits_data()
{
    // group: 0 RGB, 1 HSV, 2 CMYK; the box typed into and what is typed.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QStringList>("rgb");
    QTest::addColumn<QStringList>("hsv");
    QTest::addColumn<QStringList>("cmyk");
    // The text passes through 3 and 30 before 300 is cut to 255. Clearing the box adds one change,
    // so four signals are expected, and the cut must not add a fifth.
    QTest::newRow("red above 255") << 0 << 0 << "300" << "255" << QStringList{"255", "0", "0"} << QStringList{"0", "100", "100"}
                                   << QStringList{"0", "100", "100", "0"};
    QTest::newRow("hue above 360") << 1 << 0 << "400" << "360" << QStringList{"255", "0", "0"} << QStringList{"360", "100", "100"}
                                   << QStringList{"0", "100", "100", "0"};
    // The emptied box stays empty instead of being refilled with 0, while the other groups are
    // computed as if it held 0.
    QTest::newRow("empty box counts as 0") << 0 << 0 << "" << "" << QStringList{"", "0", "0"} << QStringList{"0", "0", "0"}
                                           << QStringList{"0", "0", "0", "100"};
    // Half black gives 127.5 per channel, shown as 128, yet the value box still shows 50 rather
    // than a figure worked back from 128.
    QTest::newRow("grey") << 2 << 3 << "50" << "50" << QStringList{"128", "128", "128"} << QStringList{"0", "0", "50"}
                          << QStringList{"0", "0", "0", "50"};
    QTest::newRow("cyan") << 2 << 0 << "40" << "40" << QStringList{"153", "255", "255"} << QStringList{"180", "40", "100"}
                          << QStringList{"40", "0", "0", "0"};
}

void tst_PropertyControls::colorBoxesEdits()
{
    QFETCH(int, group);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, boxText);
    QFETCH(QStringList, rgb);
    QFETCH(QStringList, hsv);
    QFETCH(QStringList, cmyk);
    wColorBoxes boxes;
    // Start from black (or from white for the CMYK rows, where the other boxes are 0).
    boxes.setColor(0, 0, group == 2 ? 1 : 0);
    QLineEdit* box = group == 0 ? boxes.txtRGB[index] : group == 1 ? boxes.txtHSV[index] : boxes.txtCMYK[index];
    // With saturation and value at 0 a new hue would leave the colour black, so both are raised
    // first. This happens before the spy exists, which keeps these edits out of the signal count.
    if (group == 1)
        for (int i = 1; i < 3; ++i)
            boxes.txtHSV[i]->setText(QStringLiteral("100"));
    QSignalSpy changes(&boxes, &wColorBoxes::colorChanged);
    // Selecting and deleting empties the box in one text change; typing then adds one per key.
    box->selectAll();
    box->del();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), boxText);
    QCOMPARE(texts(boxes.txtRGB, 3), rgb);
    QCOMPARE(texts(boxes.txtHSV, 3), hsv);
    QCOMPARE(texts(boxes.txtCMYK, 4), cmyk);
    // One event per change of the box's text.
    QCOMPARE(changes.count(), qMax(1, int(typed.size()) + 1));
}

void tst_PropertyControls::colorBoxesKeys()
{
    wColorBoxes boxes;
    QSignalSpy changes(&boxes, &wColorBoxes::colorChanged);
    QLineEdit* green = boxes.txtRGB[1];
    green->selectAll();
    // The minus sign and the letter are refused at the keyboard, and 7 replaces the selected text.
    QTest::keyClicks(green, QStringLiteral("-x7"));
    QCOMPARE(green->text(), QStringLiteral("7"));
    // Pasted text is read from its leading number.
    QApplication::clipboard()->setText(QStringLiteral("12ab"));
    green->selectAll();
    green->paste();
    QCOMPARE(green->text(), QStringLiteral("12ab"));
    // Green is the middle byte. The box keeps the letters, but the colour uses 12.
    QCOMPARE(boxes.wHexBox1->getColor() >> 8 & 0xFF, 12u);
    // Black: the stored hue is -1, the box shows 0.
    boxes.txtRGB[0]->setText(QStringLiteral("0"));
    boxes.txtRGB[1]->setText(QStringLiteral("0"));
    boxes.txtRGB[2]->setText(QStringLiteral("0"));
    double h = 0, s = 0, v = 0;
    boxes.getColor(h, s, v);
    QCOMPARE(h, -1.0);
    QCOMPARE(texts(boxes.txtHSV, 3), (QStringList{"0", "0", "0"}));
    QCOMPARE(boxes.txtCMYK[3]->text(), QStringLiteral("100"));
    // The signal's first argument is the hue, and it carries the stored -1 rather than the 0 on
    // display.
    QCOMPARE(changes.last().at(0).toDouble(), -1.0);
    // A hex edit raises one event.
    const int before = changes.count();
    auto* hex = boxes.wHexBox1->findChild<QLineEdit*>();
    hex->selectAll();
    // insert() replaces the selection in a single text change, where typing six digits would make
    // several. The RGB boxes refreshed as a result must not signal on their own.
    hex->insert(QStringLiteral("3399FF"));
    QCOMPARE(changes.count(), before + 1);
    QCOMPARE(texts(boxes.txtRGB, 3), (QStringList{"51", "153", "255"}));
}

void tst_PropertyControls::spinBoxSetUp_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("storedStep");
    QTest::addColumn<QString>("text");
    // The bounds are swapped to 1 and 10, and the step of 100 is cut to the width of the range, 10
    // - 1 = 9. The box starts at the minimum.
    QTest::newRow("bounds reversed, step beyond the range") << 10 << 1 << 100 << 1 << 10 << 9 << "1";
    // The range has width 0, but the step is held at 1 or more, so it does not drop to 0.
    QTest::newRow("equal bounds") << 5 << 5 << 3 << 5 << 5 << 1 << "5";
    QTest::newRow("step 0") << 0 << 100 << 0 << 0 << 100 << 1 << "0";
}

void tst_PropertyControls::spinBoxSetUp()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, step);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, storedStep);
    QFETCH(QString, text);
    wSpinText box;
    box.initializeValues(first, second, step, false);
    QSignalSpy changes(&box, &wSpinText::valueChanged);
    QCOMPARE(box.getMinValue(), minimum);
    QCOMPARE(box.getMaxValue(), maximum);
    QCOMPARE(box.getStepValue(), storedStep);
    QCOMPARE(box.findChild<QLineEdit*>()->text(), text);
    // A value beyond the range shows the bound; an emptied box shows it again.
    box.setCurrentValue(maximum + 50);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(box.getCurrentValue(), maximum);
    box.findChild<QLineEdit*>()->clear();
    // The getter is called before the text is read, so the test accepts a text restored either on
    // clearing or by the getter.
    QCOMPARE(box.getCurrentValue(), maximum);
    QCOMPARE(box.findChild<QLineEdit*>()->text(), QString::number(maximum));
}

void tst_PropertyControls::spinBoxSkipsZero()
{
    wSpinText box;
    // The last argument turns on skipping of zero within a range that spans it.
    box.initializeValues(-50, 50, 1, false, true);
    box.setCurrentValue(7);
    auto* text = box.findChild<QLineEdit*>();
    box.setCurrentValue(-1);
    box.setCurrentValue(7);
    text->setText(QStringLiteral("-1"));
    // One step up from -1 would be 0, so the box has to go on to 1.
    QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(box.getCurrentValue(), 1);
    text->setText(QStringLiteral("0"));
    // Zero is refused and the value falls back to 7, the one last given to setCurrentValue(), not
    // to the 1 reached by the arrow key.
    QCOMPARE(box.getCurrentValue(), 7);
}

void tst_PropertyControls::anglePreview_data()
{
    // A 30 x 28 pixel preview: centre (15, 14), radius 14 (13.5 to the even neighbour).
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<double>("arcStart");
    QTest::addColumn<double>("arcEnd");
    // Screen y grows downwards, so the sine is subtracted: x = 15 + 14 * cos 30 = 27.1, shown as
    // 27, and y = 14 - 14 * sin 30 = 7.
    QTest::newRow("30 counterclockwise") << 30 << 0 << QPoint(27, 7) << 0.0 << 30.0;
    QTest::newRow("90 up") << 90 << 0 << QPoint(15, 0) << 0.0 << 90.0;
    // Direction 1 mirrors the ray to the other side of the reference line, and the arc then runs
    // from 360 - 90 = 270 up to 360, keeping start below end.
    QTest::newRow("90 clockwise points down") << 90 << 1 << QPoint(15, 28) << 270.0 << 360.0;
    QTest::newRow("450 is 90") << 450 << 0 << QPoint(15, 0) << 0.0 << 90.0;
    QTest::newRow("-90 is 270") << -90 << 0 << QPoint(15, 28) << 0.0 << 270.0;
}

void tst_PropertyControls::anglePreview()
{
    QFETCH(int, angle);
    QFETCH(int, direction);
    QFETCH(QPoint, end);
    QFETCH(double, arcStart);
    QFETCH(double, arcEnd);
    const auto g = modAnglePreview::compute(30, 28, angle, direction);
    QCOMPARE(g.centre, QPoint(15, 14));
    QCOMPARE(g.radius, 14);
    // The reference ray lies at 0 degrees, so it ends at 15 + 14 = 29 on the centre's height
    // whatever the angle or direction.
    QCOMPARE(g.referenceEnd, QPoint(29, 14));
    QCOMPARE(g.angleEnd, end);
    // QCOMPARE compares doubles with a relative tolerance, which vanishes at 0, so an arc start of
    // 0.0 has to be met exactly.
    QCOMPARE(g.arcStart, arcStart);
    QCOMPARE(g.arcEnd, arcEnd);
    QCOMPARE(g.arcRadius, 4);
}

void tst_PropertyControls::angleSpinner()
{
    QWidget window;
    // The window owns the control and deletes it when the test ends.
    auto* angle = new wAngle(&window);
    window.show();
    QSignalSpy changed(angle, &wAngle::valueChanged);
    QCOMPARE(angle->getCurrentValue(), 30);
    QCOMPARE(angle->getAngleDirection(), 0);
    angle->setCurrentValue(90);
    QCOMPARE(changed.count(), 0);
    auto* box = angle->findChild<QLineEdit*>();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    // An arrow key moves the angle by 5 degrees and, unlike the setter above, raises the signal.
    QCOMPARE(angle->getCurrentValue(), 95);
    QCOMPARE(changed.count(), 1);
    // Wrapping at the ends.
    angle->setCurrentValue(360);
    QTest::keyClick(box, Qt::Key_Up);
    // 360 counts as 0, so the step up gives 5, and the step down from 0 gives 355.
    QCOMPARE(angle->getCurrentValue(), 5);
    angle->setCurrentValue(0);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(angle->getCurrentValue(), 355);

    // The ray is drawn: at 90 degrees counterclockwise straight up from the centre.
    angle->setCurrentValue(90);
    const QImage up = angle->previewImage();
    // The corner pixel lies away from the ray and serves as the background sample.
    const QColor background = up.pixelColor(0, 0);
    QVERIFY(up.pixelColor(15, 3) != background);
    // The point below the centre must stay blank here; after the direction is reversed the same
    // point must be covered by the ray.
    QCOMPARE(up.pixelColor(15, 25), background);
    angle->setAngleDirection(1);
    const QImage down = angle->previewImage();
    QVERIFY(down.pixelColor(15, 25) != background);
    // The sample text appears only when asked.
    angle->setCurrentValue(0);
    angle->setAngleDirection(0);
    // Angle and direction are fixed before this image is taken, so a difference in the next one
    // can come only from the text setting.
    const QImage plain = angle->previewImage();
    angle->setWkvShowText(true);
    QVERIFY(angle->previewImage() != plain);

    angle->setEnabled(false);
    // isHidden() reports whether the preview itself was hidden, so the result does not depend on
    // the window being on screen.
    QVERIFY(angle->findChild<QWidget*>(QStringLiteral("picPreview"))->isHidden());
    angle->setEnabled(true);
    QVERIFY(!angle->findChild<QWidget*>(QStringLiteral("picPreview"))->isHidden());
}

// Supplies main() with the application object that widgets and the clipboard need. The moc output
// is included below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_PropertyControls)
#include "tst_propertycontrols.moc"
