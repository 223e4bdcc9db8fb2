/*
 * Checks the resolution limits and the pixel size of a saved image from one table of page sizes,
 * given in thousandths of an inch.
 */
#include "designer/modSaveDPI.h"

#include <QtTest>

class tst_SaveDPI : public QObject
{
    Q_OBJECT

private slots:
    void limitsAndSize_data();
    void limitsAndSize();
};

void tst_SaveDPI::limitsAndSize_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("clipped");
    QTest::addColumn<QSize>("pixels");
    // 4096 / 3.375 = 1213.6 gives the maximum of 1214. At 300 the sides are 1012.5 and 637.5
    // pixels, expected as 1012 and 638, so an exact half goes to the even number. The later rows
    // show the limits: a request of 10 is raised to 50, and the maximum never drops below 72.
    QTest::newRow("card: 4096 over 3.375 inches") << 3375.0 << 2125.0 << 1214 << 300 << 300 << QSize(1012, 638);
    QTest::newRow("card asked too much") << 3375.0 << 2125.0 << 1214 << 5000 << 1214 << QSize(4097, 2580);
    QTest::newRow("one inch square, before a document") << 1000.0 << 1000.0 << 4096 << 10 << 50 << QSize(50, 50);
    QTest::newRow("a poster never below 72") << 100000.0 << 50000.0 << 72 << 600 << 72 << QSize(7200, 3600);
    QTest::newRow("no page side") << 0.0 << 0.0 << 72 << 72 << 72 << QSize(0, 0);
}

void tst_SaveDPI::limitsAndSize()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, maximum);
    QFETCH(int, asked);
    QFETCH(int, clipped);
    QFETCH(QSize, pixels);
    QCOMPARE(modSaveDPI::getMaximumResolution(width, height), maximum);
    QCOMPARE(modSaveDPI::clipResolution(asked, width, height), clipped);
    QCOMPARE(modSaveDPI::getImageSize(width, height, clipped), pixels);
}

QTEST_GUILESS_MAIN(tst_SaveDPI)
#include "tst_savedpi.moc"
