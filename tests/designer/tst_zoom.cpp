/*
 * Checks the zoom arithmetic as three tables: the limits and steps for a page size, the zoom that
 * fits a page into the window, and the text of the zoom box in both directions. Zooms are
 * percentages, and the functions take what they need as arguments, so the rows do not depend on
 * each other.
 */
#include "designer/modZoom.h"

#include <QtTest>

class tst_Zoom : public QObject
{
    Q_OBJECT

private slots:
    void limitsAndSteps_data();
    void limitsAndSteps();
    void fitToScreen_data();
    void fitToScreen();
    void zoomBoxText_data();
    void zoomBoxText();
};

void tst_Zoom::limitsAndSteps_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expected");
    // For the card, 1000 / 2125 = 0.4706 on the shorter side matches the minimum, and 6400000 /
    // 3375 = 1896.296 on the longer side the maximum. QCOMPARE allows only a tiny relative
    // difference for doubles, so the results must really be rounded to three decimals.
    QTest::newRow("card minimum") << 3375.0 << 2125.0 << "min" << 0.0 << 0.471;
    QTest::newRow("card maximum") << 3375.0 << 2125.0 << "max" << 0.0 << 1896.296;
    QTest::newRow("card clips 0.3 up") << 3375.0 << 2125.0 << "clip" << 0.3 << 0.471;
    QTest::newRow("card clips 2500 down") << 3375.0 << 2125.0 << "clip" << 2500.0 << 1896.296;
    QTest::newRow("card keeps 150") << 3375.0 << 2125.0 << "clip" << 150.0 << 150.0;
    QTest::newRow("no document minimum") << 0.0 << 0.0 << "min" << 0.0 << 10.0;
    QTest::newRow("no document maximum") << 0.0 << 0.0 << "max" << 0.0 << 64000.0;
    // One step in multiplies by 1.25 and one step out divides by it, so the two undo each other
    // away from the limits.
    QTest::newRow("zoom in from 100") << 3375.0 << 2125.0 << "in" << 100.0 << 125.0;
    QTest::newRow("zoom out from 100") << 3375.0 << 2125.0 << "out" << 100.0 << 80.0;
    QTest::newRow("zoom in at the maximum stays") << 3375.0 << 2125.0 << "in" << 1896.296 << 1896.296;
}

void tst_Zoom::limitsAndSteps()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, operation);
    QFETCH(double, zoom);
    QFETCH(double, expected);
    double result = 0;
    // The rows for "min" and "max" ignore the zoom column. A word other than the three tested here
    // falls through to a step, which goes outwards unless it is "in".
    if (operation == u"min")
        result = modZoom::getMinZoomValue(width, height);
    else if (operation == u"max")
        result = modZoom::getMaxZoomValue(width, height);
    else if (operation == u"clip")
        result = modZoom::clipZoomValue(zoom, width, height);
    else
        result = modZoom::stepZoom(zoom, operation == u"in", width, height);
    QCOMPARE(result, expected);
}

void tst_Zoom::fitToScreen_data()
{
    QTest::addColumn<double>("designWidth");
    QTest::addColumn<double>("designHeight");
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<double>("pageHeight");
    QTest::addColumn<int>("expected");
    // The smaller ratio decides and a tenth is left free: 3000 / 2125 is 141.2 percent, and 90
    // percent of that is 127. In the next row 4000 / 11000 gives 32.7, rounded to 33.
    QTest::newRow("card in a wide window: height decides") << 8000.0 << 3000.0 << 3375.0 << 2125.0 << 127;
    QTest::newRow("page larger than the window") << 5000.0 << 4000.0 << 8500.0 << 11000.0 << 33;
    QTest::newRow("huge page never below 1") << 100.0 << 100.0 << 1000000.0 << 1000000.0 << 1;
    // A side of 0 cannot be divided by, so the result is the lowest value, 1.
    QTest::newRow("no page side gives 1") << 5000.0 << 4000.0 << 0.0 << 2125.0 << 1;
}

void tst_Zoom::fitToScreen()
{
    QFETCH(double, designWidth);
    QFETCH(double, designHeight);
    QFETCH(double, pageWidth);
    QFETCH(double, pageHeight);
    QFETCH(int, expected);
    QCOMPARE(modZoom::getFitToScreenZoom(designWidth, designHeight, pageWidth, pageHeight), expected);
}

void tst_Zoom::zoomBoxText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("read");
    QTest::addColumn<QString>("shown");
    // The fit zoom of these rows is 90.
    QTest::newRow("typed 150") << "150" << 150.0 << "150%";
    QTest::newRow("with per cent sign") << "125%" << 125.0 << "125%";
    QTest::newRow("decimals rounded to three") << "156.25%" << 156.25 << "156.25%";
    QTest::newRow("leading blanks and trailing text") << "  80 percent" << 80.0 << "80%";
    QTest::newRow("not a number means fit") << "big" << 90.0 << "Fit to Window";
    QTest::newRow("zero means fit") << "0" << 90.0 << "Fit to Window";
    QTest::newRow("the fit entry") << "Fit to Window" << 90.0 << "Fit to Window";
    QTest::newRow("typed fit zoom shows the fit entry") << "90" << 90.0 << "Fit to Window";
}

void tst_Zoom::zoomBoxText()
{
    QFETCH(QString, typed);
    QFETCH(double, read);
    QFETCH(QString, shown);
    // Goes both ways with a fit zoom of 90: the typed text is read, then the number read is turned
    // back into text. A zoom equal to the fit zoom is shown as the fit entry, so typing "90" does
    // not come back as "90%".
    const double zoom = modZoom::readZoomText(typed, 90);
    QCOMPARE(zoom, read);
    QCOMPARE(modZoom::zoomText(zoom, 90), shown);
}

QTEST_GUILESS_MAIN(tst_Zoom)
#include "tst_zoom.moc"
