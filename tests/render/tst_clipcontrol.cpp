/*
 * Checks that a clip control narrows the clip of a surface's painter, and that the clip found at
 * the start returns when restoreClipRegion is called or the control is destroyed. Each test makes
 * its own white canvas and looks either at the painter's clip region or at the pixels that a black
 * fill manages to reach. Controls can be nested, and the inner one has to end before the outer for
 * the clips to come back in order.
 */
#include "common/TestEnvironment.h"
#include "platform/DrawSurface.h"
#include "render/clsClipControl.h"
#include "render/modClipRegion.h"

#include <QPainter>
#include <QtTest>

namespace {
// A white picture box of 100 by 100 pixels at 100 dots per inch.
std::unique_ptr<DrawSurface> canvas()
{
    auto surface = std::make_unique<DrawSurface>(100, 100, 100, 100);
    // backColor has to be set before clear(), which fills the surface with it.
    surface->backColor = 0xFFFFFF;
    surface->clear();
    return surface;
}

// Fills the whole surface black through whatever clip is in force, and reads which pixels took it.
QImage paintThrough(DrawSurface& surface)
{
    surface.painter()->fillRect(QRect(0, 0, 100, 100), Qt::black);
    return surface.image();
}

bool isBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
}

class tst_ClipControl : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void clipsToTheRegionAndRestores();
    void nestedClipsIntersectAndComeBack();
    void secondSetStartsFromTheClipBeforeTheFirst();
    void refusesWhatItCannotClipTo();
    void endingTheControlRestores();
    void shiftsTheClip();
    void regionHelpers();
};

void tst_ClipControl::clipsToTheRegionAndRestores()
{
    auto surface = canvas();
    clsClipControl clip;
    QVERIFY(clip.setClipRegion(surface.get(), clsClipControl::ctDeviceContext, QRegion(10, 10, 20, 20),
                               clsClipControl::cmAnd));
    QImage image = paintThrough(*surface);
    // The region covers pixels 10 to 29 in both directions, so 29 is the last one painted and 30
    // the first left white.
    QVERIFY(isBlack(image, 10, 10));
    QVERIFY(isBlack(image, 29, 29));
    QVERIFY(!isBlack(image, 30, 30));
    QVERIFY(!isBlack(image, 9, 10));
    clip.restoreClipRegion();
    // There was no clip at the start, so restoring turns clipping off and does not leave a clip of
    // the full surface.
    QVERIFY(!surface->painter()->hasClipping());
    QVERIFY(isBlack(paintThrough(*surface), 90, 90));
}

void tst_ClipControl::nestedClipsIntersectAndComeBack()
{
    auto surface = canvas();
    QPainter* dc = surface->painter();
    dc->setClipRegion(QRegion(0, 0, 50, 50));
    {
        clsClipControl inner;
        QVERIFY(inner.setClipRegion(surface.get(), 0, QRegion(25, 25, 50, 50), clsClipControl::cmAnd));
        // Pixels 0 to 49 and 25 to 74 share 25 to 49, a square of 25.
        QCOMPARE(surface->painter()->clipRegion(), QRegion(25, 25, 25, 25));
        clsClipControl same;
        // A clip equal to the one in force changes nothing, and restoring it changes nothing either.
        QVERIFY(same.setClipRegion(surface.get(), 0, QRegion(25, 25, 25, 25), clsClipControl::cmAnd));
        same.restoreClipRegion();
        QCOMPARE(surface->painter()->clipRegion(), QRegion(25, 25, 25, 25));
    }
    QCOMPARE(surface->painter()->clipRegion(), QRegion(0, 0, 50, 50));
}

void tst_ClipControl::secondSetStartsFromTheClipBeforeTheFirst()
{
    auto surface = canvas();
    surface->painter()->setClipRegion(QRegion(0, 0, 60, 60));
    clsClipControl clip;
    clip.setClipRegion(surface.get(), 0, QRegion(0, 0, 20, 20), clsClipControl::cmAnd);
    clip.setClipRegion(surface.get(), 0, QRegion(40, 40, 40, 40), clsClipControl::cmAnd);
    // Starting again from 60 by 60, the overlap with 40 to 79 is 40 to 59. Had the second call
    // started from the first call's 20 by 20 clip, nothing would be left.
    QCOMPARE(surface->painter()->clipRegion(), QRegion(40, 40, 20, 20));
    clip.restoreClipRegion();
    QCOMPARE(surface->painter()->clipRegion(), QRegion(0, 0, 60, 60));
}

void tst_ClipControl::refusesWhatItCannotClipTo()
{
    auto surface = canvas();
    clsClipControl clip;
    // A missing surface and an empty region both give false, and the control stays inactive with
    // the painter untouched.
    QVERIFY(!clip.setClipRegion(nullptr, 0, QRegion(0, 0, 10, 10), clsClipControl::cmAnd));
    QVERIFY(!clip.setClipRegion(surface.get(), 0, QRegion(), clsClipControl::cmAnd));
    QVERIFY(!clip.isActive());
    QVERIFY(!surface->painter()->hasClipping());
    clip.moveDeviceClipRegion(100, 100); // idle: nothing happens
    QVERIFY(!surface->painter()->hasClipping());
}

void tst_ClipControl::endingTheControlRestores()
{
    auto surface = canvas();
    {
        clsClipControl clip;
        clip.setClipRegion(surface.get(), 0, QRegion(0, 0, 5, 5), clsClipControl::cmCopy);
        QVERIFY(surface->painter()->hasClipping());
    }
    QVERIFY(!surface->painter()->hasClipping());
}

void tst_ClipControl::shiftsTheClip()
{
    auto surface = canvas();
    clsClipControl clip;
    clip.setClipRegion(surface.get(), 0, QRegion(0, 0, 10, 10), clsClipControl::cmAnd);
    clip.moveDeviceClipRegion(100, 200); // 10 and 20 pixels at 100 dots per inch
    QCOMPARE(surface->painter()->clipRegion(), QRegion(10, 20, 10, 10));
    // Unlike the device shift, this one moves by pixels on this surface: -10 and -20 undo the 100
    // and 200 thousandths above.
    clip.moveLogicalClipRegion(-10, -20);
    QCOMPARE(surface->painter()->clipRegion(), QRegion(0, 0, 10, 10));
}

void tst_ClipControl::regionHelpers()
{
    auto surface = canvas();
    QVERIFY(modClipRegion::getCurrentClipRegion(surface->painter()).isEmpty());
    surface->painter()->setClipRegion(QRegion(1, 2, 3, 4));
    QRegion kept = modClipRegion::getCurrentClipRegion(surface->painter());
    QCOMPARE(kept, QRegion(1, 2, 3, 4));
    modClipRegion::deleteRegion(kept);
    QVERIFY(kept.isEmpty());
    // The position is dropped and each side grows by one: 30 by 20 at (50, 60) becomes 31 by 21 at
    // the origin.
    QCOMPARE(modClipRegion::getWindowRegion(QRect(50, 60, 30, 20)), QRegion(0, 0, 31, 21));
}

QTEST_MAIN(tst_ClipControl)
#include "tst_clipcontrol.moc"
