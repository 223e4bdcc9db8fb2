// The label cell selector offscreen: a press on a cell and a drag raise the run, a move without a
// press raises nothing.
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "print/ui/wPageCellSelector.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

class tst_cellselectorwidget : public QObject
{
    Q_OBJECT
private slots:
    void pressAndDrag();
};

void tst_cellselectorwidget::pressAndDrag()
{
    wPageCellSelector selector;
    QSignalSpy spy(&selector, &wPageCellSelector::cellsSelected);
    // Before it has page settings a press raises nothing.
    QTest::mousePress(selector.imgPagePreview, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(spy.count(), 0);
    // Ends the early press, so that the move further down really comes without one.
    QTest::mouseRelease(selector.imgPagePreview, Qt::LeftButton, {}, QPoint(1, 1));

    auto page = std::make_shared<clsPageSettings>();
    clsTemplateInfo stock;
    stock.assignObject(page->getTemplateInfo().get());
    // Three columns of 2000 and ten rows of 1000 fill the page exactly, so with margins and gaps
    // at 0 each point falls in a cell.
    stock.setPageWidth(6000);
    stock.setPageHeight(10000);
    stock.setRows(10);
    stock.setColumns(3);
    stock.setLeftMargin(0);
    stock.setTopMargin(0);
    stock.setRowSeparation(0);
    stock.setColumnSeparation(0);
    stock.setPageOrientation(1);
    page->setTemplateInfo(&stock);
    page->setDocumentDimensions(2000, 1000);
    selector.setPageSettings(page);
    // A 60 x 100 picture: each cell is 20 x 10.
    selector.imgPagePreview->setFixedSize(60, 100);
    // One pixel is 100 page units: (30, 25) is (3000, 2500), column 2 of row 3, and 2 * 3 + 2 = 8.
    QCOMPARE(selector.getCellAtPoint(30, 25), 8);

    QTest::mouseMove(selector.imgPagePreview, QPoint(30, 25));
    QCOMPARE(spy.count(), 0);
    QTest::mousePress(selector.imgPagePreview, Qt::LeftButton, {}, QPoint(50, 25)); // cell 9
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last(), (QList<QVariant>{9, 9}));
    // Built by hand to carry the left button as held, with no button as its cause, as a move
    // during a drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 15), selector.imgPagePreview->mapToGlobal(QPointF(30, 15)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(selector.imgPagePreview, &move); // cell 5
    // The drag went backwards from 9, and the signal still gives the smaller cell first.
    QCOMPARE(spy.last(), (QList<QVariant>{5, 9}));
    QTest::mouseRelease(selector.imgPagePreview, Qt::LeftButton, {}, QPoint(30, 15));
    const int raised = spy.count();
    // The same event still claims a held button, so this shows that the release ended the drag,
    // whatever the event says.
    QApplication::sendEvent(selector.imgPagePreview, &move);
    QCOMPARE(spy.count(), raised);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_cellselectorwidget)
#include "tst_cellselectorwidget.moc"
