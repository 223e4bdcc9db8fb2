/*
 * Drives the designer window and the snapshot control with real card files and judges the result
 * by the pixels they show. Each test writes a card with a large red box into a temporary folder,
 * opens it through the code under test, grabs the picture and looks for pure red. The window
 * launchers must be installed before a test runs, since the designer is reached through them.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/modDocumentManagement.h"
#include "designer/ui/frmMain.h"
#include "designer/ui/frmOUDoc.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/modFileOpen.h"
#include "document/modFileSave.h"
#include "document/ui/wDocumentSnapshot.h"
#include "objects/modDesignObjectTypes.h"

#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
// A card whose front is mostly one red rectangle.
QString writeRedCard(const QString& path)
{
    clsDocument document;
    ObjectPtr box = std::make_shared<clsObject>();
    box->setObjectData(otRectangle, nullptr);
    box->reshape(200, 200, 2975, 1725);
    // Colours are numbers with red in the lowest byte, so 0x0000FF is red, the same colour that
    // holdsRed looks for.
    box->setProperty(prFillColor, 0x0000FF);
    box->setProperty(prLineColor, 0x0000FF);
    box->setProperty(prFillPattern, 0);
    // Positions count from 1: this is the first layer of the front.
    document.getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->addObject(box);
    modFileOpen::writeDocumentToFile(path, document);
    return path;
}

bool holdsRed(const QImage& image)
{
    // Every fourth pixel in both directions is enough for a large box and keeps the scan short.
    // The match is exact, so a blended edge does not count, and an empty image gives false.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixelColor(x, y) == QColor(Qt::red))
                return true;
    return false;
}
}

class tst_DocumentWindows : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Installed once for all tests; the cast to clsWindowLaunchers in
    // designerShowsAnOpenedDocument relies on this exact type.
    void initTestCase() { modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>()); }
    void cleanupTestCase() { modDialogs::setLaunchers(nullptr); }
    void designerShowsAnOpenedDocument();
    void snapshotControl();

private:
    // Shared by both tests, which therefore use different file names. The folder goes when the
    // test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_DocumentWindows::designerShowsAnOpenedDocument()
{
    // Created first so that it covers everything up to the check that no prompt appeared.
    MessageCapture messages;
    auto& launchers = static_cast<clsWindowLaunchers&>(modDialogs::getLaunchers());
    QVERIFY(launchers.showDesignerWindow());
    auto* designer = qobject_cast<frmMain*>(launchers.getDesignerWindow());
    QVERIFY(designer);
    const QString file = writeRedCard(m_dir.filePath(QStringLiteral("red.wkv")));
    const DocumentWindowPtr window = modFileOpen::openFile(file);
    QVERIFY(window);
    frmOUDoc* view = designer->findDocumentView(window.get());
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), QStringLiteral("red.wkv"));
    view->resize(400, 300);
    QVERIFY(holdsRed(view->grab().toImage()));
    designer->refreshRecentFilesList();
    const auto menus = designer->findChildren<QMenu*>();
    bool listed = false;
    // The path is compared at the end of the text, which leaves room for anything a menu entry
    // puts before it.
    for (const QMenu* menu : menus)
        for (const QAction* action : menu->actions())
            listed = listed || action->text().endsWith(file);
    QVERIFY(listed);
    QVERIFY(modFileSave::fileSaveRoutine(window, modFileSave::smSave)); // saved before: no dialog
    QVERIFY(messages.prompts.isEmpty());
    launchers.getDesignerWindow()->hide();
}

void tst_DocumentWindows::snapshotControl()
{
    wDocumentSnapshot control;
    control.resize(300, 200);
    // A child widget counts as visible only when its parents are shown, so without this the
    // isVisible check on the preview would fail.
    control.show();
    const QString file = writeRedCard(m_dir.filePath(QStringLiteral("snap.wkv")));
    control.setSnapshotFromFile(file);
    auto* preview = control.findChild<QLabel*>(QStringLiteral("imgPreview"));
    QVERIFY(preview && preview->isVisible());
    // The picture is fitted inside a margin of 18 pixels in all: at most 282 by 182 here.
    QVERIFY(preview->width() <= 300 - 18 && preview->height() <= 200 - 18);
    QVERIFY(holdsRed(preview->pixmap().toImage()));
    control.clearSnapshot();
    QVERIFY(!preview->isVisible());
    // A null document is accepted and leaves no snapshot behind.
    control.setSnapshotFromDocument(nullptr);
    QVERIFY(!control.getSnapshot());
}

QTEST_MAIN(tst_DocumentWindows)
#include "tst_documentwindows.moc"
