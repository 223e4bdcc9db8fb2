/*
 * Compares pictures from buildDecoratedPicture with stored images pixel by pixel, and checks the
 * rounding in imagePosition, the input that yields no picture and the rule for which screens show
 * one. The tested functions are called directly with plain values and the slots share no state, so
 * their order does not matter. Each slot ending in _data supplies the rows for the slot of the
 * same name.
 */
#include "tracking/modWindowBackground.h"

#include <QImage>
#include <QtTest>

using namespace modWindowBackground;

// The data center's background picture by position mode, against pictures ImageMagick made
// (fixtures/background/make.sh), and which screens show it.
class tst_WindowBackground : public QObject
{
    Q_OBJECT
private slots:
    void modesMatchTheFixtures_data();
    void modesMatchTheFixtures();
    void positionsRoundHalvesToEven();
    void noImageOrUnknownMode();
    void whichScreensShowIt_data();
    void whichScreensShowIt();
};

namespace {
QImage fixture(const QString& name)
{
    // Source and expected images are brought to one format, so differences in how the files store
    // colour do not count. A missing file gives a null image.
    return QImage(QStringLiteral(RALLYON_TEST_FIXTURES "/background/") + name).convertToFormat(QImage::Format_RGB32);
}
} // namespace

void tst_WindowBackground::modesMatchTheFixtures_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("expected");
    for (int mode = 0; mode <= 10; ++mode)
        QTest::addRow("mode %d", mode) << mode << "image.png" << QStringLiteral("mode%1.png").arg(mode);
    // The area is 250 by 120, so this row covers an image that does not fit into it.
    QTest::newRow("centre, image larger than the area") << 6 << "large.png" << "centre-large.png";
}

void tst_WindowBackground::modesMatchTheFixtures()
{
    QFETCH(int, mode);
    QFETCH(QString, image);
    QFETCH(QString, expected);
    const QImage picture = buildDecoratedPicture(QSize(250, 120), fixture(image), mode, QColor(0x33, 0x66, 0x99));
    const QImage want = fixture(expected);
    // Without this check a missing fixture and a null result would have the same size, and the
    // loops would compare nothing.
    QVERIFY(!want.isNull());
    QCOMPARE(picture.size(), want.size());
    // No tolerance is allowed. The first differing pixel ends the test and is reported with both
    // colours in hex.
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (picture.pixel(x, y) != want.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 instead of %4")
                                     .arg(x).arg(y).arg(picture.pixel(x, y), 0, 16).arg(want.pixel(x, y), 0, 16)));
}

void tst_WindowBackground::positionsRoundHalvesToEven()
{
    // Half of 251 - 50 is 100.5, which goes to 100, and half of 121 - 30 is 45.5, which goes to
    // 46. Always rounding up would give 101 for x, and cutting off would give 45 for y.
    QCOMPARE(imagePosition(QSize(251, 121), QSize(50, 30), pmCentre), QPoint(100, 46));
    QCOMPARE(imagePosition(QSize(253, 123), QSize(50, 30), pmCentre), QPoint(102, 46));
    // The image is ten larger each way, so the offset would be -10, but it is held at 0.
    QCOMPARE(imagePosition(QSize(40, 20), QSize(50, 30), pmBottomRight), QPoint(0, 0));
}

void tst_WindowBackground::noImageOrUnknownMode()
{
    const QImage image = fixture(QStringLiteral("image.png"));
    // 11 and -1 lie just outside the modes 0 to 10 that have fixtures. The third call pairs a
    // valid mode with a null image.
    QVERIFY(buildDecoratedPicture(QSize(250, 120), image, 11, Qt::white).isNull());
    QVERIFY(buildDecoratedPicture(QSize(250, 120), image, -1, Qt::white).isNull());
    QVERIFY(buildDecoratedPicture(QSize(250, 120), QImage(), 6, Qt::white).isNull());
}

void tst_WindowBackground::whichScreensShowIt_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("defaultTask");
    QTest::addColumn<bool>("firstStep");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("shown");
    QTest::newRow("main menu by default") << 0 << 0 << false << false << true;
    QTest::newRow("a task when the menu is the default") << 3 << 0 << true << false << false;
    // This row and the next differ in firstStep alone: being the default task is not enough, the
    // task must also be at its first step.
    QTest::newRow("first step of the default task") << 3 << 3 << true << false << true;
    QTest::newRow("later step of the default task") << 3 << 3 << false << false << false;
    QTest::newRow("main menu when a task is the default") << 0 << 3 << false << false << false;
    // The "all" flag wins even though task 5 is neither the default nor at its first step.
    QTest::newRow("everywhere") << 5 << 0 << false << true << true;
}

void tst_WindowBackground::whichScreensShowIt()
{
    QFETCH(int, current);
    QFETCH(int, defaultTask);
    QFETCH(bool, firstStep);
    QFETCH(bool, all);
    QFETCH(bool, shown);
    QCOMPARE(isDecoratedPictureShown(current, defaultTask, firstStep, all), shown);
}

QTEST_MAIN(tst_WindowBackground)
#include "tst_windowbackground.moc"
