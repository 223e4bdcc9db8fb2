/*
 * Checks how document windows are numbered, found by file, switched between one and two sides,
 * previewed and redrawn. The open windows are shared static state of modDocumentManagement:
 * numbering, file lookup and refreshing all go through it, so cleanup() closes what a test leaves
 * open. Most tests create their windows through modDocumentManagement or the fixture and then
 * change the document behind them to set up the case. CountingCanvas stands in for the drawing
 * surface where a test needs to see the redraws.
 */
#include "DesignerFixture.h"

#include "common/TestEnvironment.h"
#include "designer/modDocumentRefresh.h"
#include "document/clsPrinterSettings.h"
#include "document/infDocumentCanvas.h"
#include "util/clsMousePointer.h"
#include "document/modDocumentManagement.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace DesignerFixture;

class tst_DocumentWindows : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void cleanup()
    {
        // A window left open would count in the next test, where the first "ID Cards" window is
        // expected to get number 1.
        for (const DocumentWindowPtr& window : modDocumentManagement::getDocumentWindows())
            modDocumentManagement::closeDocumentWindow(window.get());
    }
    void numberedCaptions();
    void pathsAsThisPlatformNamesFiles();
    void singleSidedDropsBackUndoEntries();
    void previewPutsTheDesignBackOnItsSide();
    void refreshAllRedrawsEveryWindowWhole();
};

namespace {
// Counts the whole redraws a window asks of its canvas.
class CountingCanvas : public infDocumentCanvas
{
public:
    std::shared_ptr<infHandleArray> getHandleArray() override { return nullptr; }
    void redrawDocument(const clsUpdateArea* area) override
    {
        // A null area means the whole document. The comparison adds 1 for it and 0 for a partial
        // redraw, so partial ones are not counted.
        wholeRedraws += area == nullptr;
        // Keeps the pointer seen during the latest redraw, since the caller puts the former one
        // back before a test can look.
        pointerWhileDrawing = clsMousePointer::getScreenPointer();
    }
    void repaintOverlay() override {}
    int wholeRedraws = 0;
    int pointerWhileDrawing = 0;
};
}

void tst_DocumentWindows::numberedCaptions()
{
    const auto first = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    QCOMPARE(first->getCaption(), QStringLiteral("ID Cards - 1"));
    const auto second = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    QCOMPARE(second->getCaption(), QStringLiteral("ID Cards - 2"));
    modDocumentManagement::closeDocumentWindow(first.get());
    // The next number is one above the highest in use, so closing window 1 does not free its
    // number: window 2 is still open and gives 3.
    QCOMPARE(modDocumentManagement::getNextDocumentNumber(QStringLiteral("ID Cards")), 3);
    // The base name is matched without regard to case, so "id cards - 4" raises the next number
    // for "ID Cards" to 5. "Labels" has a count of its own.
    second->getDocument()->setCaption(QStringLiteral("id cards - 4"));
    const auto labels = modDocumentManagement::createDocumentWindow(QStringLiteral("Labels"));
    QCOMPARE(labels->getCaption(), QStringLiteral("Labels - 1"));
    QCOMPARE(modDocumentManagement::getNextDocumentNumber(QStringLiteral("ID Cards")), 5);
    labels->getDocument()->setCaption(QStringLiteral("A - B - x"));
    // "A - B - x" does not end in a number, so it does not count for the name "A - B", which
    // starts at 1.
    QCOMPARE(modDocumentManagement::getNextDocumentNumber(QStringLiteral("A - B")), 1);
}

void tst_DocumentWindows::pathsAsThisPlatformNamesFiles()
{
    QTemporaryDir dir;
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement. It has to exist for the link below to lead to a real file.
    QVERIFY(QFile(dir.filePath("Card.rly")).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(dir.filePath("Card.rly"), dir.filePath("link.rly")));
    const auto window = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    window->getDocument()->setFilePath(dir.filePath("Card.rly"));
    // The path with ".." and the link both lead to the same file and find the window. A name that
    // differs only in case does not.
    QCOMPARE(modDocumentManagement::findDocumentWindow(dir.filePath("sub/../Card.rly")), window);
    QCOMPARE(modDocumentManagement::findDocumentWindow(dir.filePath("link.rly")), window);
    QVERIFY(!modDocumentManagement::findDocumentWindow(dir.filePath("card.rly")));

    // Save As: another window's file is refused, the window's own is not, even when both
    // documents carry the same caption.
    const auto other = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    other->getDocument()->setCaption(window->getDocument()->getCaption());
    // The window passed in is the one that is saving and is left out of the search. It is told
    // apart by its pointer, as both captions are equal here.
    QVERIFY(modDocumentManagement::isFileOpenInAnotherWindow(dir.filePath("Card.rly"), other.get()));
    QVERIFY(!modDocumentManagement::isFileOpenInAnotherWindow(dir.filePath("Card.rly"), window.get()));
}

void tst_DocumentWindows::singleSidedDropsBackUndoEntries()
{
    const DocumentWindowPtr window = twoLayerWindow();
    modDocumentManagement::setDoubleSided(window, true);
    QCOMPARE(window->getDocument()->getPrinterSettings()->getPrintSide(), 2);
    const auto design = window->getCurrentDesign();
    // Starts from the back so that going single-sided has to move the design to the front, which
    // is checked below.
    design->setDesignSide(clsDesign::dsBack);
    auto back = std::make_shared<clsEditOperation>();
    back->design_side = 1;
    // Keeps the default design_side, which counts as the front; only the operation marked 1 is to
    // be dropped.
    auto front = std::make_shared<clsEditOperation>();
    const auto history = window->getDocument()->getDocumentHistory();
    history->pushOperation(front);
    history->pushOperation(back);
    modDocumentManagement::setDoubleSided(window, false);
    // Compares pointers: the very operation pushed for the front remains and the one for the back
    // is gone.
    QCOMPARE(history->getBackwardHistory(), clsEditHistory::Stack{front});
    QCOMPARE(window->getDocument()->getPrinterSettings()->getPrintSide(), 0);
    QCOMPARE(design->getDesignSide(), int(clsDesign::dsFront));
    QVERIFY(history->needToSave());
}

void tst_DocumentWindows::previewPutsTheDesignBackOnItsSide()
{
    const DocumentWindowPtr window = twoLayerWindow();
    clsDocument& document = *window->getDocument();
    const auto design = window->getCurrentDesign();
    design->setDoubleSided(true);
    // The low byte is red in this colour order, so 0x0000FF is expected as Qt::red in the preview.
    design->getBackLayers()->setBackgroundColor(0x0000FF);
    design->getBackLayers()->setApplyBackgroundColor(true);
    int width = 0;
    int height = 0;
    // Side 1 is the back, while the design stands on the front. The red centre pixel shows that
    // the back was drawn, and the side is unchanged afterwards. width and height receive the size
    // of the image.
    const QImage back = modDocumentRefresh::generateDocumentPreview(document, 1, nullptr, 200, 200, 0x808080, false,
                                                                    width, height, 0);
    QCOMPARE(design->getDesignSide(), int(clsDesign::dsFront));
    QCOMPARE(back.size(), QSize(width, height));
    QCOMPARE(width, 200);
    QCOMPARE(QColor(back.pixel(width / 2, height / 2)), QColor(Qt::red));
    // A failing preview also leaves the side as it was.
    design->setDesignSide(clsDesign::dsBack);
    // A size of 0 by 0 yields a null image. The front is asked for while the design is on the
    // back, so a switch that was not undone would show.
    QVERIFY(modDocumentRefresh::generateDocumentPreview(document, 0, nullptr, 0, 0, 0, false, width, height, 0).isNull());
    QCOMPARE(design->getDesignSide(), int(clsDesign::dsBack));
}

void tst_DocumentWindows::refreshAllRedrawsEveryWindowWhole()
{
    const auto first = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    const auto second = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    CountingCanvas one;
    CountingCanvas two;
    first->setCanvas(&one);
    second->setCanvas(&two);
    // Set to something other than the default, so that a restored pointer can be told from one
    // that was merely reset.
    clsMousePointer::setScreenPointer(clsMousePointer::mpCross);
    modDocumentRefresh::refreshAllDocumentWindows();
    QCOMPARE(one.wholeRedraws, 1);
    QCOMPARE(two.wholeRedraws, 1);
    // The hourglass while drawing, the former pointer afterwards.
    QCOMPARE(one.pointerWhileDrawing, int(clsMousePointer::mpHourglass));
    QCOMPARE(clsMousePointer::getScreenPointer(), int(clsMousePointer::mpCross));
    // The screen pointer is global, so it goes back to the default. The canvases are locals while
    // the windows stay open until cleanup(), so they must be detached before this function
    // returns.
    clsMousePointer::setScreenPointer(clsMousePointer::mpDefault);
    first->setCanvas(nullptr);
    second->setCanvas(nullptr);
}

QTEST_GUILESS_MAIN(tst_DocumentWindows)
#include "tst_windowmanagement.moc"
