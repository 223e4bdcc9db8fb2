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
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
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
    void layerCellsClickHoverAndRename();
    void printConditionOfALayer();
    void raiseAndLowerTheSelectedObject();
    void raiseAndLowerTheCurrentLayer();
    void layerThumbnailsShowTheWholeCard();
    void toolBarsAndHelp();
    void layerCommandsFromTheToolBar();
    void opacitySlider();
};

namespace {
QTableWidget* grid(frmLayers& form) { return form.findChild<QTableWidget*>(QStringLiteral("grdLayerList")); }
QPoint centre(QTableWidget* grid, int row, int column)
{
    return grid->visualRect(grid->model()->index(row, column)).center();
}
void clickCell(frmLayers& form, int row, int column)
{
    QTableWidget* g = grid(form);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, row, column));
}
// A double-click on the name opens the rename box; Enter commits what is typed.
void rename(frmLayers& form, int row, const QString& name)
{
    QTableWidget* g = grid(form);
    clickCell(form, row, 1);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, row, 1));
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("txtEditLayer"));
    QVERIFY(box->isVisible());
    box->setText(name);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!box->isVisible());
}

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
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(grid(form)->rowCount(), 2);
    QCOMPARE(form.findChild<QTableWidget*>(QStringLiteral("grdObjects"))->rowCount(), 2);
    rename(form, 0, QStringLiteral("Names"));
    QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), QStringLiteral("Names"));
    clickCell(form, 1, 0);
    QVERIFY(!window->getDocLayers()->getLayerItem(2)->isVisible());
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 2);
    // Another layer's name is refused with its message; the same name in other letter case is not.
    {
        MessageCapture messages;
        const QString back = window->getDocLayers()->getLayerItem(2)->getLayerName();
        rename(form, 0, back);
        QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), QStringLiteral("Names"));
        QCOMPARE(messages.count(QStringLiteral("A layer named '") + back + QStringLiteral("' already exists.")), 1);
        QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 2);
        rename(form, 0, back.toUpper());
        QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), back.toUpper());
        QCOMPARE(messages.prompts.size(), 1);
    }
    // The back layer chosen: its one object listed.
    clickCell(form, 1, 1);
    QCOMPARE(form.findChild<QTableWidget*>(QStringLiteral("grdObjects"))->rowCount(), 1);
}

// The visibility and print cells react to a press and release on the same cell and show a hover
// look under the pointer; blanks around a name, Escape and an empty name rename nothing.
void tst_LayersWindow::layerCellsClickHoverAndRename()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frmLayers form;
    form.refresh(window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTableWidget* g = grid(form);
    const auto picture = [g](int row, int column) { return g->item(row, column)->data(Qt::UserRole).toString(); };
    QCOMPARE(picture(0, 0), QStringLiteral("BOX_CHECKED"));
    QCOMPARE(picture(0, 3), QStringLiteral("BOX_CHECKED"));
    // The current layer's row is white on blue.
    QCOMPARE(g->item(0, 1)->background().color(), QColor(44, 116, 183));
    QCOMPARE(g->item(1, 1)->background().color(), QColor(Qt::white));

    QTest::mouseMove(g->viewport(), centre(g, 1, 0));
    QCOMPARE(picture(1, 0), QStringLiteral("BOX_CHECKED_WITH_HOVER"));
    QTest::mouseMove(g->viewport(), centre(g, 1, 3));
    QCOMPARE(picture(1, 0), QStringLiteral("BOX_CHECKED"));
    QCOMPARE(picture(1, 3), QStringLiteral("BOX_CHECKED_WITH_HOVER"));
    QTest::mouseMove(g->viewport(), centre(g, 1, 1));
    QCOMPARE(picture(1, 3), QStringLiteral("BOX_CHECKED"));

    // Pressed on one visibility cell and released on another: nothing changes.
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, centre(g, 0, 0));
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, centre(g, 1, 0));
    QVERIFY(window->getDocLayers()->getLayerItem(1)->isVisible());
    QVERIFY(window->getDocLayers()->getLayerItem(2)->isVisible());
    // A click on a layer that is not current hides it all the same; its picture follows.
    clickCell(form, 1, 0);
    QVERIFY(!window->getDocLayers()->getLayerItem(2)->isVisible());
    QCOMPARE(picture(1, 0), QStringLiteral("BOX_UNCHECKED"));
    QCOMPARE(window->getDocLayers()->getCurrentLayerIndex(), 1);

    const QString name = window->getDocLayers()->getLayerItem(1)->getLayerName();
    const int steps = window->getDocument()->getDocumentHistory()->getBackwardHistoryCount();
    for (const QString& typed : {QStringLiteral("  ") + name + QStringLiteral(" "), QString()}) {
        rename(form, 0, typed);
        QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), name);
    }
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), steps);
    // Escape closes the box only, and the window stays open.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, 0, 1));
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("txtEditLayer"));
    QVERIFY(box->isVisible());
    box->setText(QStringLiteral("Other"));
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->isVisible());
    QVERIFY(form.isVisible());
    QCOMPARE(window->getDocLayers()->getLayerItem(1)->getLayerName(), name);
    // The opacity box: above 100 is cut to 100; a new value is one step.
    auto* opacity = form.findChild<QLineEdit*>(QStringLiteral("txtOpacityVal"));
    opacity->setText(QStringLiteral("40"));
    QTest::keyClick(opacity, Qt::Key_Return);
    QCOMPARE(int(window->getDocLayers()->getLayerItem(1)->getOpacity()), 40);
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), steps + 1);
    opacity->setText(QStringLiteral("150"));
    QTest::keyClick(opacity, Qt::Key_Return);
    QCOMPARE(opacity->text(), QStringLiteral("100"));
    QCOMPARE(int(window->getDocLayers()->getLayerItem(1)->getOpacity()), 100);
    QTest::keyClick(opacity, Qt::Key_Return);
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), steps + 2);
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
    auto* raise = form.findChild<QAbstractButton*>(QStringLiteral("RAISE OBJECT"));
    auto* lower = form.findChild<QAbstractButton*>(QStringLiteral("LOWER OBJECT"));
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
    auto* raise = form.findChild<QAbstractButton*>(QStringLiteral("RAISE LAYER"));
    auto* lower = form.findChild<QAbstractButton*>(QStringLiteral("LOWER LAYER"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTableWidget* list = grid(form);
    const QString top = list->item(0, 1)->text();
    const QString back = list->item(1, 1)->text();
    const auto currentRow = [&window] { return window->getDocLayers()->getCurrentLayerIndex() - 1; };
    // The top layer current: it can only go down.
    clickCell(form, 0, 1);
    form.refresh(window);
    QVERIFY(!raise->isEnabled() && lower->isEnabled());
    lower->click();
    QCOMPARE(list->item(0, 1)->text(), back);
    QCOMPARE(list->item(1, 1)->text(), top);
    QCOMPARE(currentRow(), 1);
    QVERIFY(raise->isEnabled() && !lower->isEnabled());
    // Nothing lies behind the last layer to flatten it into.
    QVERIFY(!form.findChild<QAbstractButton*>(QStringLiteral("FLATTEN LAYER"))->isEnabled());
    raise->click();
    QVERIFY(form.findChild<QAbstractButton*>(QStringLiteral("FLATTEN LAYER"))->isEnabled());
    QCOMPARE(list->item(0, 1)->text(), top);
    QCOMPARE(currentRow(), 0);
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

// Both pages carry their commands as pictured tool-bar buttons under their keys, and a Help button
// that says so when no help file is installed; the window keeps its least size.
void tst_LayersWindow::toolBarsAndHelp()
{
    frmLayers form;
    form.refresh(DesignerFixture::twoLayerWindow());
    const QList<std::pair<const char*, QStringList>> bars{
        {"tlbLayersList", {"ADD LAYER", "DELETE", "RAISE LAYER", "LOWER LAYER", "FLATTEN LAYER", "DUPLICATE LAYER"}},
        {"tlbObjects", {"OBJECT PROPERTIES", "DELETE", "RAISE OBJECT", "LOWER OBJECT"}}};
    for (const auto& [name, keys] : bars) {
        auto* bar = form.findChild<QToolBar*>(QLatin1String(name));
        QVERIFY(bar);
        QStringList shown;
        for (QAction* action : bar->actions()) {
            shown << action->objectName();
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
            QVERIFY(!action->toolTip().isEmpty());
        }
        QCOMPARE(shown, keys);
    }
    MessageCapture messages;
    for (const char* help : {"cmdHelpLayers", "cmdHelpObjects"})
        form.findChild<QPushButton*>(QLatin1String(help))->click();
    QCOMPARE(messages.count(QStringLiteral("No help file is installed")), 2);
    form.resize(100, 100);
    QVERIFY(form.width() >= 307 && form.height() >= 340);
}

void tst_LayersWindow::layerCommandsFromTheToolBar()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frmLayers form;
    form.refresh(window);
    const auto layers = window->getDocLayers();
    auto* bar = form.findChild<QToolBar*>(QStringLiteral("tlbLayersList"));
    const auto action = [bar](const char* key) {
        for (QAction* a : bar->actions())
            if (a->objectName() == QLatin1String(key))
                return a;
        return static_cast<QAction*>(nullptr);
    };
    const auto press = [&action](const char* key) { action(key)->trigger(); };
    const QString name = layers->getLayerItem(1)->getLayerName();
    press("DUPLICATE LAYER");
    QCOMPARE(layers->getNumberOfLayers(), 3);
    QCOMPARE(layers->getLayerItem(1)->getLayerName(), name + QStringLiteral(" - Copy"));
    press("ADD LAYER");
    QCOMPARE(layers->getNumberOfLayers(), 4);
    // Deleted down to two layers, the top one flattened into the other: its objects move there.
    while (layers->getNumberOfLayers() > 2)
        press("DELETE");
    int total = 0;
    for (int i = 1; i <= 2; ++i)
        total += layers->getLayerItem(i)->getObjects()->getNumberOfObjects();
    layers->setCurrentLayerIndex(1);
    form.refresh(window);
    press("FLATTEN LAYER");
    QCOMPARE(layers->getNumberOfLayers(), 1);
    QCOMPARE(layers->getLayerItem(1)->getObjects()->getNumberOfObjects(), total);
    // With one layer left, none of these does anything.
    const int objects = layers->getLayerItem(1)->getObjects()->getNumberOfObjects();
    const int steps = window->getDocument()->getDocumentHistory()->getBackwardHistoryCount();
    for (const char* key : {"DELETE", "FLATTEN LAYER", "RAISE LAYER", "LOWER LAYER"}) {
        QVERIFY2(!action(key)->isEnabled(), key);
        press(key);
    }
    QVERIFY(action("ADD LAYER")->isEnabled() && action("DUPLICATE LAYER")->isEnabled());
    QCOMPARE(layers->getNumberOfLayers(), 1);
    QCOMPARE(layers->getLayerItem(1)->getObjects()->getNumberOfObjects(), objects);
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), steps);
}

// Left, Right, Home and End are one step each (also at the end of the range), a drag one step on
// release; other keys move nothing, apply a typed value and go on to the frame.
void tst_LayersWindow::opacitySlider()
{
    const DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frmLayers form;
    form.refresh(window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* slider = form.findChild<QSlider*>(QStringLiteral("sldOpacity"));
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("txtOpacityVal"));
    const auto layer = window->getDocLayers()->getLayerItem(1);
    const auto history = window->getDocument()->getDocumentHistory();
    QSignalSpy forwarded(&form, &frmLayers::keyForwarded);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(int(layer->getOpacity()), 97);
    QCOMPARE(box->text(), QStringLiteral("97"));
    QCOMPARE(history->getBackwardHistoryCount(), 3);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(slider, key);
    QCOMPARE(slider->value(), 97);
    QCOMPARE(history->getBackwardHistoryCount(), 3);
    QCOMPARE(forwarded.count(), 4);
    QTest::keyClick(slider, Qt::Key_Home);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(int(layer->getOpacity()), 0);
    QCOMPARE(history->getBackwardHistoryCount(), 5);
    // A drag moves the slider many times and is applied once, when the button comes up.
    for (int value : {10, 25, 40})
        slider->setValue(value);
    QCOMPARE(history->getBackwardHistoryCount(), 5);
    QTest::mouseRelease(slider, Qt::LeftButton);
    QTRY_COMPARE(int(layer->getOpacity()), 40);
    QCOMPARE(box->text(), QStringLiteral("40"));
    QCOMPARE(history->getBackwardHistoryCount(), 6);
    // A letter in the box is not typed: the waiting value is applied and the key goes to the frame.
    box->setText(QStringLiteral("55"));
    QTest::keyClick(box, Qt::Key_A);
    QCOMPARE(box->text(), QStringLiteral("55"));
    QCOMPARE(int(layer->getOpacity()), 55);
    QCOMPARE(forwarded.count(), 5);
    QCOMPARE(forwarded.last().at(0).toInt(), int(Qt::Key_A));
}

QTEST_MAIN(tst_LayersWindow)
#include "tst_layerswindow.moc"
