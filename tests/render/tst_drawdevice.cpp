/*
 * Checks who holds a drawing surface and for how long: a device that finds or keeps one, and
 * clsPictureBox and clsRtfBox objects that borrow boxes from shared pools. A lease starts when
 * such an object is constructed and ends when it is freed or destroyed, and the box can then go to
 * a later holder. The picture box pool outlasts a single test, so counts and indexes are compared
 * with values read at run time. MessageCapture shows whether anything was reported to the user.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "platform/DrawSurface.h"
#include "platform/RichTextBox.h"
#include "render/clsDrawDevice.h"
#include "render/clsPictureBox.h"
#include "render/clsRtfBox.h"
#include "base/modDrawStatus.h"
#include "render/modScratchPicBoxes.h"

#include <QtTest>

#include <vector>

class tst_DrawDevice : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void deviceObjects();
    void pictureBoxLeases();
    void leasesEndWithTheirHolder();
    void reallocationKeepsDrawProperties();
    void richTextBoxLeases();
};

void tst_DrawDevice::deviceObjects()
{
    clsDrawDevice device;
    QCOMPARE(device.getDeviceType(), int(clsDrawDevice::dtPictureBox));
    QVERIFY(!device.getDeviceObject());
    QCOMPARE(device.getHPrinter(), qintptr(0));

    auto printer = std::make_shared<DrawSurface>(100, 100);
    DrawSurface::setCurrentPrinter(printer);
    device.setDeviceType(clsDrawDevice::dtPrinter);
    // The device was given a type but no object, so it answers with the current printer; once that
    // is cleared, the same device has nothing to return.
    QCOMPARE(device.getDeviceObject(), printer);
    device.setHPrinter(42);
    clsDrawDevice copy;
    copy.assignObject(device);
    QCOMPARE(copy.getDeviceType(), int(clsDrawDevice::dtPrinter));
    QCOMPARE(copy.getHPrinter(), qintptr(42));
    DrawSurface::setCurrentPrinter(nullptr);
    QCOMPARE(copy.getDeviceObject(), printer); // the copy holds the printer it was given
    QVERIFY(!device.getDeviceObject());

    auto picture = std::make_shared<DrawSurface>(10, 10);
    device.setDeviceObject(clsDrawDevice::dtPictureBox, picture);
    QCOMPARE(device.getDeviceObject(), picture);
}

void tst_DrawDevice::pictureBoxLeases()
{
    MessageCapture messages;
    // The pool makes a new box whenever none is free: an eleventh lease gets one as well.
    std::vector<std::unique_ptr<clsPictureBox>> leases;
    for (int i = 0; i < 11; ++i) {
        leases.push_back(std::make_unique<clsPictureBox>());
        QVERIFY(leases.back()->getPicBox());
        QCOMPARE(leases.back()->getPicBox()->tag, QStringLiteral("ALLOCATED"));
    }
    QVERIFY(messages.prompts.isEmpty());

    // The pool grows: an eleventh lease gets a box of its own, without a message.
    clsPictureBox eleventh;
    // Eleven leases are still held in the vector, so this one makes twelve in use at once.
    QVERIFY(eleventh.getPicBox());
    QVERIFY(eleventh.reallocatePicBox(100, 100, 0));
    QVERIFY(eleventh.freePicBox());
    QVERIFY(!eleventh.freePicBox());
    QVERIFY(messages.prompts.isEmpty());

    // A surface that cannot be made is a reported failure and the allocation message, never an empty box.
    {
        modDrawStatus::Scope drawing;
        // 1e9 thousandths are a million inches to a side, more than a surface can have. The open
        // Scope collects the failure by procedure name, and the user message comes in addition to
        // it.
        QVERIFY(!modScratchPicBoxes::allocatePicTmp(1e9, 1e9, 0));
        QVERIFY(drawing.failed());
        QCOMPARE(drawing.failures().first().procedure, QStringLiteral("allocatePicTmp"));
    }
    QCOMPARE(messages.count("IS80"), 1);
    // Cleared so that the next isEmpty() check sees only messages raised after this point.
    messages.prompts.clear();

    const int index = leases.at(3)->getPicBox()->index;
    QVERIFY(leases.at(3)->freePicBox());
    QVERIFY(!leases.at(3)->freePicBox()); // a second free does nothing and says nothing
    // The box given back by eleventh is free as well. It was lent later than this one, so the
    // match below depends on the lowest index winning.
    clsPictureBox again;
    QCOMPARE(again.getPicBox()->index, index); // the lowest free index
    QVERIFY(messages.prompts.isEmpty());

    auto foreign = std::make_shared<DrawSurface>(10, 10);
    QVERIFY(!modScratchPicBoxes::freePicTmp(foreign));
    QVERIFY(foreign);
    QCOMPARE(messages.count("IS79"), 1);
}

void tst_DrawDevice::leasesEndWithTheirHolder()
{
    MessageCapture messages;
    // -1 means not measured yet. The first round sets the mark, since earlier tests may already
    // have made boxes, and the later rounds must match it.
    int boxes = -1;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<clsPictureBox>> leases;
        for (int i = 0; i < 10; ++i)
            leases.push_back(std::make_unique<clsPictureBox>());
        // Boxes given back are lent again: the pool does not grow from round to round.
        if (boxes < 0)
            boxes = modScratchPicBoxes::getNumberOfPictureBoxes();
        QCOMPARE(modScratchPicBoxes::getNumberOfPictureBoxes(), boxes);
    }
    QVERIFY(messages.prompts.isEmpty());
}

void tst_DrawDevice::reallocationKeepsDrawProperties()
{
    clsPictureBox lease;
    const auto box = lease.getPicBox();
    box->drawWidth = 7;
    QVERIFY(lease.reallocatePicBox(1000, 500, 0x00FF00));
    // box was fetched before the reallocation, so these checks also show that the lease resizes
    // the same surface object and does not swap in another.
    QCOMPARE(box->drawWidth, 7);
    QCOMPARE(box->scaleWidth(), 1000.0);
    QCOMPARE(box->scaleHeight(), 500.0);
    QCOMPARE(box->image().pixel(0, 0), qRgb(0, 255, 0));
    // 1000 thousandths are one inch, so the width in pixels equals the screen's dots per inch.
    QCOMPARE(box->pixelWidth(), qRound(DrawSurface::screenDotsPerInchX()));
}

void tst_DrawDevice::richTextBoxLeases()
{
    MessageCapture messages;
    std::vector<std::unique_ptr<clsRtfBox>> leases;
    for (int i = 0; i < 7; ++i) {
        leases.push_back(std::make_unique<clsRtfBox>());
        QVERIFY(leases.back()->getRtfBox());
    }
    clsRtfBox seventh;
    QVERIFY(seventh.getRtfBox());
    QVERIFY(messages.prompts.isEmpty());

    const auto box = leases.front()->getRtfBox();
    box->setTextRTF("{\\rtf1 changed}");
    box->setSelStart(5);
    // Ending the lease puts the box back in the pool. The pointer kept in box lets the test
    // recognise it when next receives it, by then with default text and no selection.
    leases.front().reset();
    clsRtfBox next;
    QCOMPARE(next.getRtfBox(), box);
    QCOMPARE(box->getTextRTF(), modScratchPicBoxes::getDefaultRTF());
    QCOMPARE(box->getSelStart(), 0);
    QCOMPARE(box->getSelLength(), 0);
    QVERIFY(box->getTextRTF().startsWith("{\\rtf1"));
}

QTEST_MAIN(tst_DrawDevice)
#include "tst_drawdevice.moc"
