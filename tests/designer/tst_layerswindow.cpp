#include "DesignerFixture.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/modLayersWindow.h"
#include "base/infLaunchers.h"
#include "base/modDialogs.h"
#include "designer/ui/frmLayers.h"
#include "objects/clsPrintability.h"
#include "document/clsCollLayers.h"
#include "document/clsEditHistory.h"
#include "document/clsLayer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class tst_LayersWindow : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void rowsOfLayersAndObjects();
    void clickingRowsSelects();
    void renameAndHideFromTheList();
    void printConditionOfALayer();
    void raiseAndLowerTheSelectedObject();
    void raiseAndLowerTheCurrentLayer();
    void layerThumbnailsShowTheWholeCard();
};

namespace {
// The print-condition dialog answers "do not print" on OK, or cancels.
class PrintConditionAnswer : public infLaunchers
{
public:
    bool ok = true;
    QString title;
    QString noun;
    bool showPrintabilityDialog(const QString& dialogTitle, const QString& kind, clsWDOSession*,
                                clsPrintability& printability) override
    {
        title = dialogTitle;
        noun = kind;
        printability.setPrintCriteria(1);
        return ok;
    }
};
} // namespace

void tst_LayersWindow::rowsOfLayersAndObjects()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    const auto layers = modLayersWindow::getLayerRows(window);
    QCOMPARE(layers.size(), 2);
    QVERIFY(layers[0].current);
    QVERIFY(!layers[1].current);
    const auto objects = modLayersWindow::getObjectRows(window);
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects[0].name, QStringLiteral("R1"));
    QCOMPARE(objects[1].name, QStringLiteral("E1"));
    QCOMPARE(objects[0].thumbnail.size(), QSize(50, 20));
    QVERIFY(!objects[0].identifier.isEmpty());
    QVERIFY(modLayersWindow::getObjectRows(nullptr).isEmpty());
}

void tst_LayersWindow::clickingRowsSelects()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    modLayersWindow::selectObjectRow(window, 2, false);
    auto rows = modLayersWindow::getObjectRows(window);
    QVERIFY(!rows[0].selected && rows[1].selected);
    QCOMPARE(modLayersWindow::getActiveObjectRow(window), 2);
    modLayersWindow::selectObjectRow(window, 1, true);
    rows = modLayersWindow::getObjectRows(window);
    QVERIFY(rows[0].selected && rows[1].selected);
    modLayersWindow::selectObjectRow(window, 0, false);
    rows = modLayersWindow::getObjectRows(window);
    QVERIFY(!rows[0].selected && !rows[1].selected);
}

void tst_LayersWindow::renameAndHideFromTheList()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frmLayers form;
    form.refresh(window);
    auto* list = form.findChild<QListWidget*>(QStringLiteral("lstLayers"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(form.findChild<QTableWidget*>(QStringLiteral("grdObjects"))->rowCount(), 2);
    list->item(0)->setText(QStringLiteral("Names"));
    QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), QStringLiteral("Names"));
    list = form.findChild<QListWidget*>(QStringLiteral("lstLayers"));
    list->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!window->getDocLayers()->getLayerItem(2)->isVisible());
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 2);
    // Another layer's name is refused with its message; the same name in other letter case is not.
    {
        MessageCapture messages;
        const QString back = window->getDocLayers()->getLayerItem(2)->getLayerName();
        form.findChild<QListWidget*>(QStringLiteral("lstLayers"))->item(0)->setText(back);
        QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), QStringLiteral("Names"));
        QCOMPARE(messages.count(QStringLiteral("A layer named '") + back + QStringLiteral("' already exists.")), 1);
        QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 2);
        form.findChild<QListWidget*>(QStringLiteral("lstLayers"))->item(0)->setText(back.toUpper());
        QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), back.toUpper());
        QCOMPARE(messages.prompts.size(), 1);
    }
    // The back layer chosen: its one object listed.
    form.findChild<QListWidget*>(QStringLiteral("lstLayers"))->setCurrentRow(1);
    QCOMPARE(form.findChild<QTableWidget*>(QStringLiteral("grdObjects"))->rowCount(), 1);
}

void tst_LayersWindow::printConditionOfALayer()
{
    auto answer = std::make_shared<PrintConditionAnswer>();
    modDialogs::setLaunchers(answer);
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frmLayers form;
    form.refresh(window);
    const auto layer = window->getDocLayers()->getLayerItem(1);
    const int before = layer->getPrintability()->getPrintCriteria();
    auto* button = form.findChild<QPushButton*>(QStringLiteral("cmdLayerPrintCondition"));
    for (const bool ok : {false, true}) {
        answer->ok = ok;
        button->click();
        QCOMPARE(answer->title, QStringLiteral("Print Condition - [") + layer->getLayerName() + QStringLiteral("]"));
        QCOMPARE(answer->noun, QStringLiteral("layer"));
        QCOMPARE(layer->getPrintability()->getPrintCriteria(), ok ? 1 : before);
        QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), ok ? 1 : 0);
    }
    modDialogs::setLaunchers(nullptr);
}

void tst_LayersWindow::raiseAndLowerTheSelectedObject()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frmLayers form;
    form.refresh(window);
    auto* raise = form.findChild<QPushButton*>(QStringLiteral("RAISE OBJECT"));
    auto* lower = form.findChild<QPushButton*>(QStringLiteral("LOWER OBJECT"));
    // Nothing selected, then both selected: neither offered.
    QVERIFY(!raise->isEnabled() && !lower->isEnabled());
    modLayersWindow::selectObjectRow(window, 1, false);
    modLayersWindow::selectObjectRow(window, 2, true);
    form.refresh(window);
    QVERIFY(!raise->isEnabled() && !lower->isEnabled());
    // The back-most one alone: it can only go up; raised, it is front-most and can only go down.
    modLayersWindow::selectObjectRow(window, 2, false);
    form.refresh(window);
    QVERIFY(raise->isEnabled() && !lower->isEnabled());
    raise->click();
    QCOMPARE(modLayersWindow::getObjectRows(window)[0].name, QStringLiteral("E1"));
    QVERIFY(!raise->isEnabled() && lower->isEnabled());
    lower->click();
    QCOMPARE(modLayersWindow::getObjectRows(window)[0].name, QStringLiteral("R1"));
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 2);
}

void tst_LayersWindow::raiseAndLowerTheCurrentLayer()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frmLayers form;
    form.refresh(window);
    auto* raise = form.findChild<QPushButton*>(QStringLiteral("RAISE LAYER"));
    auto* lower = form.findChild<QPushButton*>(QStringLiteral("LOWER LAYER"));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("lstLayers"));
    const QString top = list->item(0)->text();
    const QString back = list->item(1)->text();
    // The top layer current: it can only go down.
    list->setCurrentRow(0);
    form.refresh(window);
    QVERIFY(!raise->isEnabled() && lower->isEnabled());
    lower->click();
    QCOMPARE(list->item(0)->text(), back);
    QCOMPARE(list->item(1)->text(), top);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(raise->isEnabled() && !lower->isEnabled());
    // Nothing lies behind the last layer to flatten it into.
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("cmdFlattenLayer"))->isEnabled());
    raise->click();
    QVERIFY(form.findChild<QPushButton*>(QStringLiteral("cmdFlattenLayer"))->isEnabled());
    QCOMPARE(list->item(0)->text(), top);
    QCOMPARE(list->currentRow(), 0);
    // Each move one step that undo takes back.
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 2);
}

void tst_LayersWindow::layerThumbnailsShowTheWholeCard()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    // The back layer gets an outline large enough to show at this size.
    ObjectPtr outline = DesignerFixture::box(modDesignObjectTypes::otEllipse, QStringLiteral("E2"), 600, 400, 300, 200);
    window->getDocLayers()->getLayerItem(2)->getObjects()->addObject(outline);
    const auto drawnOn = [](const QImage& picture, const QColor& background) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) != background)
                    return true;
        return false;
    };
    // Colours as the document keeps them: red in the low byte.
    const auto pictures = modLayersWindow::getLayerThumbnails(window, 50, 0xFFFFFF, 0xFF0000);
    QCOMPARE(pictures.size(), 2);
    // The card keeps its proportions: its longer side fills the square.
    const double width = window->getDocWidth();
    const double height = window->getDocHeight();
    QCOMPARE(qMax(pictures[0].width(), pictures[0].height()), 50);
    QVERIFY(qAbs(pictures[0].width() * height - pictures[0].height() * width) <= qMax(width, height));
    // The current layer's picture is on the selection colour; each shows its own objects.
    QCOMPARE(pictures[0].pixelColor(0, 0), QColor(0, 0, 255));
    QCOMPARE(pictures[1].pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(drawnOn(pictures[0], QColor(0, 0, 255)));
    QVERIFY(drawnOn(pictures[1], QColor(Qt::white)));
    // A hidden layer is drawn all the same.
    window->getDocLayers()->getLayerItem(2)->setVisible(false);
    QCOMPARE(modLayersWindow::getLayerThumbnails(window, 50, 0xFFFFFF, 0xFF0000).value(1), pictures[1]);
    QVERIFY(modLayersWindow::getLayerThumbnails(nullptr, 50, 0, 0).isEmpty());
}

QTEST_MAIN(tst_LayersWindow)
#include "tst_layerswindow.moc"
