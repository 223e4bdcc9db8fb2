/*
 * Checks the pool that lends out drawing surfaces, rich-text boxes, timers and sockets. An item
 * goes from lent to free and is lent again, and its tag shows which state it is in. The pool is
 * shared by the whole process, so it is unloaded before each test; the exact counts expected here
 * depend on that.
 */
#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "base/modColor.h"
#include "platform/DrawSurface.h"
#include "platform/RichTextBox.h"
#include "render/modScratchPicBoxes.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsQuendelServerUserPrefs.h"

#include <QTcpSocket>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

// The scratch controls lent out on demand: pictures, rich-text boxes, timers and sockets.
class tst_ScratchControls : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // QtTest runs init before every test function and cleanupTestCase once after the last one.
    void init() { modScratchPicBoxes::unload(); }
    void cleanupTestCase() { modScratchPicBoxes::unload(); }

    void loadsOnFirstUseAndUnloads()
    {
        QVERIFY(!modScratchPicBoxes::isLoaded());
        // Allocating loads the pool by itself; no call to load() is needed first.
        auto box = modScratchPicBoxes::allocatePicTmp(100, 100, 0);
        QVERIFY(modScratchPicBoxes::isLoaded());
        modScratchPicBoxes::unload();
        QVERIFY(!modScratchPicBoxes::isLoaded());
        // A box of the unloaded pool is no box of the pool that loads again.
        MessageCapture messages;
        // The shared pointer keeps the surface alive after unloading, but the new pool does not
        // know it: freeing answers false and reports IS79. Reallocating answers false as well,
        // without a second prompt.
        QVERIFY(!modScratchPicBoxes::freePicTmp(box));
        QCOMPARE(messages.count("IS79"), 1);
        QVERIFY(!modScratchPicBoxes::reallocatePicTmp(box, 1, 1, 0));
        QCOMPARE(messages.prompts.size(), 1);
    }

    void freedPictureIsLentAgainPrepared()
    {
        MessageCapture messages;
        auto first = modScratchPicBoxes::allocatePicTmp(2000, 1000, 0x0000FF);
        QCOMPARE(first->image().pixel(0, 0), qRgb(255, 0, 0));
        // Settings are changed on purpose, so that the checks below show they are put back before
        // the surface is lent again.
        first->drawWidth = 9;
        first->foreColor = 0x00FF00;
        first->currentX = 300;
        const DrawSurface* raw = first.get();
        // Freeing clears the reference passed in, so a second one is needed to look at the tag. It
        // also keeps the surface alive, which makes the later comparison with the raw address
        // meaningful.
        auto held = first;
        QVERIFY(modScratchPicBoxes::freePicTmp(first));
        QVERIFY(!first);
        QCOMPARE(held->tag, QStringLiteral("FREE"));
        QVERIFY(!modScratchPicBoxes::freePicTmp(first)); // the reference is already cleared

        auto again = modScratchPicBoxes::allocatePicTmp(500, 250, 0x00FF00);
        // The free surface is reused instead of a new one being made, and gets the new size, the
        // new background and default drawing settings. A reference kept past the free, such as
        // held, now points at the next borrower's surface.
        QCOMPARE(again.get(), raw);
        QCOMPARE(again->scaleWidth(), 500.0);
        QCOMPARE(again->scaleHeight(), 250.0);
        QCOMPARE(again->image().pixel(1, 1), qRgb(0, 255, 0));
        QCOMPARE(again->drawWidth, 1);
        QCOMPARE(again->foreColor, modColor::avoidReservedColor(0));
        QCOMPARE(again->currentX, 0.0);
        // A size of 0 by 0 is accepted, while a null surface is refused quietly.
        QVERIFY(modScratchPicBoxes::resizePicTmp(again, 0, 0));
        QVERIFY(!modScratchPicBoxes::resizePicTmp(nullptr, 1, 1));
        std::shared_ptr<DrawSurface> none;
        QVERIFY(!modScratchPicBoxes::reallocatePicTmp(none, 1, 1, 0));
        QVERIFY(messages.prompts.isEmpty());
    }

    void resetAndClearThePictures()
    {
        auto a = modScratchPicBoxes::allocatePicTmp(100, 100, 0);
        auto b = modScratchPicBoxes::allocatePicTmp(100, 100, 0);
        QCOMPARE(modScratchPicBoxes::getNumberOfPictureBoxes(), 2);
        // Both surfaces are still referenced here. Resetting does not wait for their holders: the
        // tags turn to FREE, and clearing shrinks the surfaces to no pixels with the mask colour
        // behind.
        modScratchPicBoxes::resetPictureBoxes();
        modScratchPicBoxes::clearPictureBoxes();
        QCOMPARE(a->tag, QStringLiteral("FREE"));
        QCOMPARE(b->pixelWidth(), 0);
        QCOMPARE(b->backColor, modColor::getReservedMaskColor());
        // A free box given to reallocate becomes lent.
        QVERIFY(modScratchPicBoxes::reallocatePicTmp(a, 10, 10, 0));
        QCOMPARE(a->tag, QStringLiteral("ALLOCATED"));
        // a has been taken again, so b is the only free surface left and must be the one lent.
        QCOMPARE(modScratchPicBoxes::allocatePicTmp(1, 1, 0), b);
    }

    void richTextBoxes()
    {
        auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
        preferences->getOptionsDrawing()->setFontName(QStringLiteral("Liberation Serif"));
        preferences->getOptionsDrawing()->setFontSize(14);
        // The pen colour has blue in its high byte, hence the blue255 expected in the RTF below.
        preferences->getOptionsDrawing()->setPenColor(0xFF0000);
        auto app = std::make_shared<clsApp>();
        modApp::setApp(app);
        // Preferences are a logged-in user's.
        modApp::getCurrentUser()->setUserID(1);
        modApp::getCurrentUser()->setPreferences(preferences.get());
        // The preferences are read while loading. The application object is removed right after,
        // so the default RTF checked next can only come from what the pool kept.
        modScratchPicBoxes::load();
        modApp::setApp(nullptr);

        const QString rtf = modScratchPicBoxes::getDefaultRTF();
        QVERIFY(rtf.contains(QStringLiteral("Liberation Serif")));
        // RTF counts font sizes in half points, so 14 points are written as fs28.
        QVERIFY(rtf.contains(QStringLiteral("\\fs28")));
        QVERIFY(rtf.contains(QStringLiteral("\\red0\\green0\\blue255")));

        QList<std::shared_ptr<RichTextBox>> boxes;
        // None is freed in between, so each call has to add a box, and the pool ends with exactly
        // seven.
        for (int i = 0; i < 7; ++i)
            boxes << modScratchPicBoxes::allocateRtfTmp(0x00FFFF);
        QCOMPARE(modScratchPicBoxes::getNumberOfRichTextBoxes(), 7);
        auto box = boxes.first();
        QCOMPARE(box->backColor, quint32(0x00FFFF));
        QCOMPARE(box->textRTF, rtf);
        // Typing into the empty box must pick up the default format, not just show it in the
        // stored RTF.
        QTextCursor typing(box->document());
        typing.insertText(QStringLiteral("Visitor"));
        QCOMPARE(box->document()->toPlainText(), QStringLiteral("Visitor"));
        QCOMPARE(box->document()->defaultFont().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QTextCursor(box->document()).charFormat().foreground().color(), QColor(0, 0, 255));
        box->selStart = 3;

        // Reallocating empties the box and moves the selection to the start, but keeps the
        // background, for which the call has no argument.
        QVERIFY(modScratchPicBoxes::reallocateRtfTmp(box));
        QCOMPARE(box->document()->toPlainText(), QString());
        QCOMPARE(box->selStart, 0);
        QCOMPARE(box->backColor, quint32(0x00FFFF));

        auto foreign = std::make_shared<RichTextBox>();
        MessageCapture messages;
        // A box that the pool never lent is refused without a message, whereas a stale picture is
        // reported.
        QVERIFY(!modScratchPicBoxes::freeRtfTmp(foreign));
        QVERIFY(!modScratchPicBoxes::reallocateRtfTmp(foreign));
        QVERIFY(messages.prompts.isEmpty());

        const RichTextBox* third = boxes.at(2).get();
        // The list element itself has to be passed, since the call clears it; at() would give only
        // a constant reference.
        QVERIFY(modScratchPicBoxes::freeRtfTmp(boxes[2]));
        QVERIFY(!boxes.at(2));
        QCOMPARE(modScratchPicBoxes::allocateRtfTmp(0).get(), third);

        modScratchPicBoxes::resetRichTextBoxes();
        modScratchPicBoxes::clearRichTextBoxes();
        QCOMPARE(box->tag, QStringLiteral("FREE"));
        QCOMPARE(box->backColor, modColor::getReservedMaskColor());
        QVERIFY(!box->redraw);
    }

    void timers()
    {
        auto first = modScratchPicBoxes::getAFreeTimer();
        auto second = modScratchPicBoxes::getAFreeTimer();
        QVERIFY(first && second && first != second);
        QCOMPARE(modScratchPicBoxes::getNumberOfTimers(), 2);
        QCOMPARE(modScratchPicBoxes::getTimerTag(first), QStringLiteral("ALLOCATED"));
        first->setInterval(500);
        first->start();
        // Resetting stops the timer, sets its interval to 0 and frees it. The pointer stays valid,
        // and the next request returns the same timer, so a holder must stop using it after the
        // reset.
        modScratchPicBoxes::resetTimer(first);
        QVERIFY(!first->isActive());
        QCOMPARE(first->interval(), 0);
        QCOMPARE(modScratchPicBoxes::getTimerTag(first), QStringLiteral("FREE"));
        QCOMPARE(modScratchPicBoxes::getAFreeTimer(), first);
        // All lent: each call adds one.
        modScratchPicBoxes::getAFreeTimer();
        QCOMPARE(modScratchPicBoxes::getNumberOfTimers(), 3);
        modScratchPicBoxes::resetTimer(nullptr);
    }

    void sockets()
    {
        QTcpSocket* smtp = modScratchPicBoxes::getWinsockSMTP();
        QVERIFY(smtp);
        // The SMTP socket is a single one handed out on every call, unlike the timers, and the TCP
        // socket is separate from it.
        QCOMPARE(modScratchPicBoxes::getWinsockSMTP(), smtp);
        QVERIFY(modScratchPicBoxes::getWinsockTCP() != smtp);
    }
};

QTEST_MAIN(tst_ScratchControls)
#include "tst_scratchcontrols.moc"
