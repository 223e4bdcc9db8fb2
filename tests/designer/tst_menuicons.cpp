/*
 * Checks which menu entries end up with pictures: in the main frame's menu bar, in hand-built
 * menus whose image list lacks one picture, and in the context menu for different selections. The
 * init slot installs a new application object and an error log in global modules, and the code
 * under test reports into that log. The tests then compare the pictured entries with expected
 * lists and read the log to see whether a procedure gave up. The log has to be in place before a
 * frame or menu is handled, which the init and cleanup pair ensures.
 */
#include "DesignerFixture.h"

#include "app/clsApp.h"
#include "base/infMessageText.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "common/TestEnvironment.h"
#include "designer/ui/frmMain.h"
#include "designer/ui/frmOUDoc.h"
#include "designer/ui/modSetMenuIcons.h"
#include "document/clsCollObj.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {
// Records the reported errors by procedure name.
class ErrorLog : public infMessageText
{
public:
    // Kept in order of reporting with repeats, so comparing with a one-name list also shows that
    // the error was reported once.
    QStringList procedures;
    QString translate(const QString& text, const QVariantList&) override { return text; }
    void showErrorMessage(const QString& procedureName, int, const QString&) override { procedures << procedureName; }
};

// Turns (object name, caption) pairs into a menu in the given order. A caption of "-" gives a
// separator and its name is ignored. The menu has no parent, so the caller owns it; the tests hold
// it in a unique_ptr.
QMenu* menuOf(const QList<std::pair<const char*, const char*>>& entries)
{
    auto* menu = new QMenu;
    for (const auto& [name, caption] : entries) {
        if (QString::fromLatin1(caption) == u"-") {
            menu->addSeparator();
            continue;
        }
        menu->addAction(QString::fromLatin1(caption))->setObjectName(QString::fromLatin1(name));
    }
    return menu;
}

// The names of the entries that carry a picture.
QStringList withPictures(const QMenu* menu)
{
    QStringList names;
    // Hidden entries are included and menu order is kept. An entry without an object name is
    // listed by its caption.
    for (const QAction* action : menu->actions())
        if (!action->icon().isNull())
            names << (action->objectName().isEmpty() ? action->text() : action->objectName());
    return names;
}

// QIcon has no equality operator, so both are rendered at 13 by 13 and compared by pixels. The
// null check is needed because two missing icons would give two empty images, which compare as
// equal.
bool samePicture(const QIcon& a, const QIcon& b)
{
    return !a.isNull() && a.pixmap(13, 13).toImage() == b.pixmap(13, 13).toImage();
}
}

class tst_MenuIcons : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it constructs the application object, so the folders are set up
    // before other code can ask for them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void frameMenus();
    void missingKeyStopsTheProcedure();
    void recordEditorMenus();
    void popupVariants_data();
    void popupVariants();

private:
    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<ErrorLog> m_errors;
};

// Runs before each test function and before each data row, so errors logged by one run can't show
// up in the next.
void tst_MenuIcons::init()
{
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
    m_errors = std::make_shared<ErrorLog>();
    modCLShare::setMessageText(m_errors);
}

// Also runs after a failed check, which returns early from the test function, so the global
// registrations are undone either way.
void tst_MenuIcons::cleanup()
{
    modCLShare::setMessageText(nullptr);
    modApp::setApp(nullptr);
}

void tst_MenuIcons::frameMenus()
{
    frmMain frame;
    // The menus below are picked by position, so a menu inserted ahead of them shifts the indexes.
    const QList<QAction*> bar = frame.menuBar()->actions();
    QCOMPARE(withPictures(bar.at(0)->menu()),
             (QStringList{"FileNew", "FileOpen", "FileSave", "mnuPageSetup", "mnuPrint", "mnuDocumentProperties"}));
    QCOMPARE(withPictures(bar.at(1)->menu()),
             (QStringList{"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditDelete", "mnuGroup",
                          "mnuUngroup", "EditLockObjects"}));
    QCOMPARE(withPictures(bar.at(2)->menu()).size(), 10); // every object kind and encoding entry of the Add menu
    // A count can't notice swapped pictures, so one entry is also compared with its picture in the
    // image list.
    QVERIFY(samePicture(frame.findCommand(QStringLiteral("ObjectsText"))->icon(),
                        modSetMenuIcons::frameMenuIcons().value(QStringLiteral("TEXT"))));
    QVERIFY(!frame.findCommand(QStringLiteral("EditBF"))->icon().isNull());
    QVERIFY(!frame.findCommand(QStringLiteral("ObjectsAlignDocBottom"))->icon().isNull());
    // The log was installed before the frame was constructed, so errors reported while the menus
    // were being built would be in it too.
    QVERIFY(m_errors->procedures.isEmpty());
}

void tst_MenuIcons::missingKeyStopsTheProcedure()
{
    // A File menu of the full shape, with "PAGE SETUP" missing from the image list.
    std::unique_ptr<QMenu> file(menuOf({{"FileNew", "&New..."}, {"FileOpen", "&Open..."}, {"FileOpenSample", "Open Samp&le..."},
                                        {"mnuFileRecent", "Open Recen&t"}, {"FileClose", "&Close"}, {"", "-"},
                                        {"FileSave", "&Save"}, {"FileSaveAs", "Save &As..."}, {"", "-"},
                                        {"mnuPageSetup", "Card Size..."}, {"mnuPrint", "&Print..."}, {"", "-"},
                                        {"mnuDocumentProperties", "Docum&ent Properties"}}));
    // This is a local copy, so removing a key affects just the call below.
    auto icons = modSetMenuIcons::frameMenuIcons();
    icons.remove(QStringLiteral("PAGE SETUP"));
    modSetMenuIcons::setFileMenuIcons(file.get(), icons);
    // mnuPrint is expected to have its picture although it stands below mnuPageSetup, while
    // mnuDocumentProperties has none. The result depends on the order in which pictures are
    // assigned, not on the order of the menu.
    QCOMPARE(withPictures(file.get()), (QStringList{"FileNew", "FileOpen", "FileSave", "mnuPrint"}));
    QCOMPARE(m_errors->procedures, QStringList{"setFileMenuIcons"});
}

void tst_MenuIcons::recordEditorMenus()
{
    // The record editor's menu bar: File, View, Records; "FIRST" missing passes silently.
    std::unique_ptr<QMenu> file(menuOf({{"mnuDataSource", "&Database source..."}, {"mnuPrint", "&Print"}}));
    std::unique_ptr<QMenu> view(menuOf({{"mnuSingleRecordView", "&Single Record View"},
                                        {"mnuSpreadsheetView", "S&preadsheet View"}, {"", "-"},
                                        {"mnuFirst", "&First Record"}, {"mnuPrevious", "&Previous Record"},
                                        {"mnuNext", "&Next Record"}, {"mnuLast", "&Last Record"}}));
    std::unique_ptr<QMenu> records(menuOf({{"mnuAdd", "&Add"}, {"", "-"}, {"mnuSelectFilter", "Select Filt&er..."}}));
    auto icons = modSetMenuIcons::recordEditorMenuIcons();
    icons.remove(QStringLiteral("FIRST"));
    modSetMenuIcons::setRecordEditorFileMenuIcons(file.get(), icons);
    modSetMenuIcons::setRecordEditorViewMenuIcons(view.get(), icons);
    modSetMenuIcons::setRecordEditorRecordsMenuIcons(records.get(), icons);
    QCOMPARE(withPictures(file.get()), (QStringList{"mnuDataSource", "mnuPrint"}));
    // Unlike the File menu with its missing key, just mnuFirst stays bare here; the entries after
    // it still get their pictures.
    QCOMPARE(withPictures(view.get()),
             (QStringList{"mnuSingleRecordView", "mnuSpreadsheetView", "mnuPrevious", "mnuNext", "mnuLast"}));
    QCOMPARE(withPictures(records.get()), QStringList{"mnuSelectFilter"});
    QVERIFY(m_errors->procedures.isEmpty());
}

void tst_MenuIcons::popupVariants_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("pictured"); // shown entries with pictures, by caption
    // These six are expected whatever is selected. The selection decides the rest: locking and
    // document properties for none, ungrouping for one, grouping for two.
    const QStringList edit{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "&Delete"};
    QTest::newRow("nothing") << 0 << edit + QStringList{"Loc&k Objects", "Docum&ent Properties"};
    QTest::newRow("one object") << 1 << edit + QStringList{"U&ngroup"};
    QTest::newRow("two objects") << 2 << edit + QStringList{"&Group"};
}

void tst_MenuIcons::popupVariants()
{
    QFETCH(int, selected);
    QFETCH(QStringList, pictured);
    frmMain frame;
    DocumentWindowPtr window = DesignerFixture::twoLayerWindow();
    frame.addDocumentWindow(window);
    frmOUDoc* view = frame.getActiveDocumentView();
    const auto objects = window->getCurrentObjects();
    // Item numbers start at 1, and a count of 0 skips the loop. The last object selected ends up
    // as the active one. This has to happen before the popup is built, as its entries depend on
    // the selection.
    for (int i = 1; i <= selected; ++i) {
        objects->getObjectItem(i)->setSelected(true);
        objects->setActiveObject(objects->getObjectItem(i));
    }
    QMenu* popup = frame.buildPopupMenu(view);
    QStringList shown;
    // Entries that don't suit the selection may be present but hidden, so visibility is checked
    // here, which withPictures doesn't do.
    for (const QAction* action : popup->actions())
        if (action->isVisible() && !action->icon().isNull())
            shown << action->text();
    QCOMPARE(shown, pictured);
    const auto icons = modSetMenuIcons::frameMenuIcons();
    for (const QAction* action : popup->actions()) {
        if (!action->isVisible() || !action->menu())
            continue;
        const QMenu* sub = action->menu();
        // actions() counts separators as well. The order submenu needs a picture on each action,
        // the align submenu on all but one: with 7 actions, 6 pictures.
        if (sub->objectName() == u"alignSubMenu" || sub->objectName() == u"orderSubMenu")
            QCOMPARE(withPictures(sub).size(), sub->actions().size() - (sub->objectName() == u"alignSubMenu" ? 1 : 0));
        if (sub->objectName() == u"addSubMenu") {
            for (const QAction* entry : sub->actions())
                if (entry->text() == u"&Text...")
                    QVERIFY(samePicture(entry->icon(), icons.value(QStringLiteral("TEXT"))));
        }
    }
    QVERIFY(m_errors->procedures.isEmpty());
}

// Creates a QApplication, which the widgets in these tests need. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_MenuIcons)
#include "tst_menuicons.moc"
