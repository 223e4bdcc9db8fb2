#include "DesignerFixture.h"

#include "admin/clsAdminAccUser.h"
#include "admin/clsOptionsGrid.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsOptionsLayers.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "app/clsApp.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modColor.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wMeasuringUnit.h"
#include "designer/ui/frmMain.h"
#include "workstation/clsWorkstation.h"
#include "document/clsLayer.h"
#include "document/modDocumentManagement.h"
#include "designer/modToolboxImageControl.h"
#include "designer/ui/frmOUDoc.h"
#include "designer/ui/frmObjectProperties.h"
#include "designer/ui/frmRectangle.h"
#include "designer/ui/frmShapeTabs.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsEditHistory.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsPrintability.h"
#include "platform/MeasuringUnits.h"
#include "print/ui/wPrintability.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <QMenuBar>

#include <functional>

namespace {
// Opens the real property dialogs and lets a script play the user.
class ScriptedEditors : public infLaunchers
{
public:
    std::function<void(frmObjectProperties&)> script;
    int opened = 0;
    int templateLibraries = 0;
    void showCustomTemplateManagerDialog() override { ++templateLibraries; }
    // Card Size: OK makes the page the given size; none cancels.
    QSizeF newPage;
    bool showPageSettingsDialog(clsDocument& document) override
    {
        if (newPage.isEmpty())
            return false;
        const auto outline = document.getPageSettings()->getTemplateInfo()->getOutlineObject();
        outline->setLabelWidth(newPage.width());
        outline->setLabelHeight(newPage.height());
        return true;
    }
    // The encoding dialogs: which opened, and the tool current while each was open.
    QStringList encodingDialogs;
    bool showMagStripeDialog(clsDocument&) override { return encoding("stripe"); }
    bool showIntegratedChipDialog(clsDocument&) override { return encoding("chip"); }
    bool showRFIDDialog(clsDocument&) override { return encoding("rfid"); }
    bool encoding(const char* name)
    {
        encodingDialogs << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(modToolboxImageControl::getToolSelected());
        return true;
    }
    int recordsDialogs = 0;
    void showDBSetupDialog(const std::shared_ptr<clsDocument>&) override { ++recordsDialogs; }
    bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply) override
    {
        ++opened;
        auto dialog = createObjectPropertiesDialog(editorKind, nullptr);
        if (!dialog)
            return false;
        dialog->setDocument(document);
        dialog->setOriginalObject(std::shared_ptr<clsObject>(std::shared_ptr<void>(), &object));
        dialog->disableApply(disableApply);
        dialog->show();
        if (script)
            script(*dialog);
        return dialog->isAccepted();
    }
};

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }
}

class tst_DesignerFrame : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void propertiesOfAPlacedRectangle_data();
    void propertiesOfAPlacedRectangle();
    void commandsFollowTheWindow();
    void popupMenuFollowsTheSelection();
    void styleControlsFollowToolAndSelection();
    void arrangementButtonsRunTheirCommands();
    void canvasColourGoesToBarDefaultAndSelection();
    void positionBoxesInTheDisplayUnit();
    void colourPickerToolFeedsTheBar();
    void layersWindowPassesKeysToTheCanvas();
    void deleteFromOutsideTheCanvas();
    void layersWindowKeepsItsPlace();
    void cardSizeFitsTheNewPage();
    void onlyTheActiveWindowFollowsTheMouse();
    void gridCommandKeepsTheUsersChoice();
    void newDocumentFitsAndShowsLayersAsAsked();
    void encodingEntriesOpenTheirDialogs();
    void uvAndRulerToggles();
    void helpWithoutAHelpFile();

private:
    bool enabled(const char* name) const
    {
        QAction* action = m_frame->findCommand(QLatin1String(name));
        return action && action->isEnabled();
    }
    void trigger(const char* name)
    {
        QAction* action = m_frame->findCommand(QLatin1String(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }
    int steps() const { return m_window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(); }

    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<ScriptedEditors> m_editors;
    frmMain* m_frame = nullptr;
    frmOUDoc* m_view = nullptr;
    DocumentWindowPtr m_window;
};

void tst_DesignerFrame::init()
{
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
    m_editors = std::make_shared<ScriptedEditors>();
    modDialogs::setLaunchers(m_editors);
    m_frame = new frmMain;
    m_frame->show();
    m_window = DesignerFixture::twoLayerWindow();
    m_frame->addDocumentWindow(m_window);
    QTest::qWait(50);
    m_view = m_frame->getActiveDocumentView();
    QVERIFY(m_view);
}

void tst_DesignerFrame::cleanup()
{
    delete m_frame;
    m_frame = nullptr;
    m_window.reset();
    modDialogs::setLaunchers(nullptr);
    modApp::setApp(nullptr);
}

void tst_DesignerFrame::propertiesOfAPlacedRectangle_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("ok");
    QTest::newRow("double-click, Ok") << "double-click" << true;
    QTest::newRow("Edit > Properties, Ok") << "menu" << true;
    QTest::newRow("Enter, Ok") << "Enter" << true;
    QTest::newRow("double-click, Cancel") << "double-click" << false;
    QTest::newRow("objects page button, Ok") << "objects button" << true;
    QTest::newRow("objects page double-click, Ok") << "objects double-click" << true;
}

void tst_DesignerFrame::propertiesOfAPlacedRectangle()
{
    QFETCH(QString, road);
    QFETCH(bool, ok);
    trigger("ObjectsRect");
    const auto selection = m_window->getSelection();
    QCOMPARE(selection->getNumberOfObjects(), 1);
    const ObjectPtr rectangle = selection->getObjectItem(1);
    QCOMPARE(rectangle->getObjectType(), int(modDesignObjectTypes::otRectangle));
    auto before = std::make_shared<clsObject>();
    QVERIFY(before->assignObject(rectangle.get()));
    const int stepsBefore = steps();
    const int criteria = rectangle->getPrintability()->getPrintCriteria();

    m_editors->script = [ok](frmObjectProperties& dialog) {
        click(static_cast<frmRectangle&>(dialog).tabs.wPrintability1->optDoNotPrint);
        click(ok ? dialog.cmdOk : dialog.cmdCancel);
    };
    if (road == u"double-click") {
        // A click selects; the second click of a double-click arrives as a double-click event.
        const auto box = rectangle->getBoundingBox();
        const QPoint centre = m_view->toPixels(box->getX() + box->getWidth() / 2.0, box->getY() + box->getHeight() / 2.0);
        QWidget* canvas = m_view->canvas();
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centre);
        QMouseEvent twice(QEvent::MouseButtonDblClick, centre, canvas->mapToGlobal(centre), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &twice);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre);
    } else if (road == u"Enter") {
        QTest::keyClick(m_view->canvas(), Qt::Key_Return);
    } else if (road.startsWith(u"objects")) {
        // The layers window's objects page: the rectangle is the front-most row.
        trigger("mnuLayersWindow");
        auto* layers = m_frame->findChild<QWidget*>(QStringLiteral("frmLayers"));
        QVERIFY(layers);
        auto* properties = layers->findChild<QAbstractButton*>(QStringLiteral("OBJECT PROPERTIES"));
        QVERIFY(properties && properties->isEnabled());
        if (road == u"objects button") {
            properties->click();
        } else {
            auto* grid = layers->findChild<QTableWidget*>(QStringLiteral("grdObjects"));
            const QPoint row = grid->visualItemRect(grid->item(0, 1)).center();
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row);
        }
    } else {
        trigger("EditProperties");
    }
    QCOMPARE(m_editors->opened, 1);
    QCOMPARE(selection->getNumberOfObjects(), 1);
    if (!ok) {
        QCOMPARE(steps(), stepsBefore);
        QVERIFY(rectangle->isSameAs(before.get()));
        return;
    }
    QVERIFY(rectangle->getPrintability()->getPrintCriteria() != criteria);
    QCOMPARE(steps(), stepsBefore + 1);
    // The frame's Undo is enabled for the dialog's step, and one undo puts the rectangle back.
    trigger("EditUndo");
    QCOMPARE(steps(), stepsBefore);
    const ObjectPtr restored = m_window->getCurrentObjects()->getObjectItem(1);
    QVERIFY(restored->isSameAs(before.get()));
}

void tst_DesignerFrame::commandsFollowTheWindow()
{
    // Nothing selected, nothing done: no undo, nothing to copy or paste, no object's properties.
    for (const char* name : {"EditUndo", "UNDO", "EditCopy", "EditPaste", "PASTE", "EditProperties", "EditRedo"})
        QVERIFY2(!enabled(name), name);
    QVERIFY(enabled("EditSelectAll"));

    const ObjectPtr r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    const auto box = r1->getBoundingBox();
    QTest::mouseClick(m_view->canvas(), Qt::LeftButton, {},
                      m_view->toPixels(box->getX() + box->getWidth() / 2.0, box->getY() + box->getHeight() / 2.0));
    QCOMPARE(m_window->getSelection()->getNumberOfObjects(), 1);
    QVERIFY(m_frame->findChild<QLineEdit*>(QStringLiteral("txtWidth"))->isEnabled());
    for (const char* name : {"EditCopy", "COPY", "EditProperties", "EditDelete"})
        QVERIFY2(enabled(name), name);
    QVERIFY(!enabled("EditPaste"));

    trigger("EditCopy");
    QVERIFY(enabled("EditPaste"));
    QVERIFY(enabled("PASTE"));
    trigger("EditPaste");
    QVERIFY(enabled("EditUndo"));
    QVERIFY(enabled("UNDO"));
    trigger("UNDO");
    QVERIFY(enabled("EditRedo"));
    QVERIFY(!enabled("EditUndo"));

    // Both objects selected: one object's properties and position no longer apply.
    trigger("EditSelectAll");
    QVERIFY(!enabled("EditProperties"));
    QVERIFY(!m_frame->findChild<QLineEdit*>(QStringLiteral("txtLeftPos"))->isEnabled());
    QVERIFY(!m_frame->findChild<QLineEdit*>(QStringLiteral("txtWidth"))->isEnabled());

    // The layers window names the document it shows.
    m_frame->showLayersWindow(true);
    QCOMPARE(m_frame->findChild<QWidget*>(QStringLiteral("frmLayers"))->windowTitle(),
             QStringLiteral("Layers of ") + m_window->getCaption());

    // The Tools menu opens the template library.
    QAction* library = m_frame->findCommand(QStringLiteral("mnuViewCustomTemplates"));
    QVERIFY(library && library->isVisible());
    QCOMPARE(library->text(), QStringLiteral("Te&mplate Library..."));
    QAction* tools = nullptr;
    for (QAction* top : m_frame->menuBar()->actions())
        tools = top->objectName() == u"mnuTools" ? top : tools;
    QVERIFY(tools && tools->menu()->actions().contains(library));
    QCOMPARE(tools->text(), QStringLiteral("&Tools"));
    trigger("mnuViewCustomTemplates");
    QCOMPARE(m_editors->templateLibraries, 1);
}

namespace {
// The shown entries of a menu by caption, "-" for separators.
QStringList shownCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

QAction* entry(const QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}
}

void tst_DesignerFrame::popupMenuFollowsTheSelection()
{
    QMenu* layers = m_frame->buildPopupMenu(m_view);
    QCOMPARE(shownCaptions(layers),
             (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Zoom &In", "Zoom &Out", "-",
                          "&Add", "-", "S&elect All", "U&nselect All", "-", "Loc&k Objects", "-", "Show Layers", "-",
                          "Docum&ent Properties", "-", "&Manage Records"}));
    QVERIFY(!entry(layers, "Cu&t")->isEnabled());
    QVERIFY(entry(layers, "S&elect All")->isEnabled());
    // The Add submenu's Magnetic Stripe follows its menu twin, which this edition shows.
    QVERIFY(m_frame->findCommand(QStringLiteral("ObjectsMagStripe"))->isVisible());
    QVERIFY(entry(entry(layers, "&Add")->menu(), "&Magnetic Stripe...")->isVisible());
    // Lock Objects through the pop-up checks its twin and the next pop-up's entry.
    entry(layers, "Loc&k Objects")->trigger();
    QVERIFY(m_window->getDocument()->getDocumentSettings()->getLockObjects());
    QVERIFY(entry(m_frame->buildPopupMenu(m_view), "Loc&k Objects")->isChecked());
    entry(m_frame->buildPopupMenu(m_view), "Loc&k Objects")->trigger();

    // One object: Order and Properties offered; sending the front rectangle back is one step.
    trigger("EditSelectAll");
    m_window->getCurrentObjects()->unselectSelection();
    const ObjectPtr r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    r1->setSelected(true);
    m_window->getCurrentObjects()->setActiveObject(r1);
    m_frame->refreshCommands();
    QMenu* object = m_frame->buildPopupMenu(m_view);
    QVERIFY(entry(object, "Prop&erties...")->isVisible());
    QVERIFY(!entry(object, "&Group")->isVisible());
    QMenu* order = entry(object, "Order")->menu();
    QVERIFY(order && entry(object, "Order")->isVisible());
    const int before = steps();
    const int position = m_window->getCurrentObjects()->getActiveObjectIndex();
    QVERIFY(entry(order, "Send To &Back")->isEnabled());
    entry(order, "Send To &Back")->trigger();
    QCOMPARE(steps(), before + 1);
    QVERIFY(m_window->getCurrentObjects()->getActiveObjectIndex() != position);
    QCOMPARE(m_window->getCurrentObjects()->getActiveObjectIndex(), m_window->getCurrentObjects()->getNumberOfObjects());
    // Move To Layer lists the other layer only.
    QMenu* moveTo = entry(object, "Move To Layer")->menu();
    QCOMPARE(shownCaptions(moveTo).size(), 1);

    // Two objects: Group in, Order and Properties out; Lefts aligns them as one step.
    trigger("EditSelectAll");
    QMenu* objects = m_frame->buildPopupMenu(m_view);
    QVERIFY(!entry(objects, "Order")->isVisible());
    QVERIFY(!entry(objects, "Prop&erties...")->isVisible());
    QVERIFY(entry(objects, "&Group")->isVisible() && entry(objects, "&Group")->isEnabled());
    QVERIFY(entry(objects, "&Object Spacing")->isVisible());
    QMenu* align = entry(objects, "&Align")->menu();
    entry(align, "&Lefts")->trigger();
    QCOMPARE(steps(), before + 2);
    const ObjectPtr e1 = DesignerFixture::objectNamed(m_window, QStringLiteral("E1"));
    QCOMPARE(e1->getBoundingBox()->getX(), r1->getBoundingBox()->getX());

    // Stretch To and Make Symmetric of the object pop-up reach their commands: one step each.
    m_window->getCurrentObjects()->unselectSelection();
    r1->setSelected(true);
    m_window->getCurrentObjects()->setActiveObject(r1);
    m_frame->refreshCommands();
    object = m_frame->buildPopupMenu(m_view);
    QMenu* square = entry(object, "Make S&ymmetric")->menu();
    QVERIFY(square && entry(square, "Adjust &Height")->isEnabled());
    entry(square, "Adjust &Height")->trigger();
    QCOMPARE(r1->getBoundingBox()->getHeight(), r1->getBoundingBox()->getWidth());
    QMenu* stretch = entry(object, "&Stretch To")->menu();
    QVERIFY(stretch && entry(stretch, "&Both")->isEnabled());
    entry(stretch, "&Both")->trigger();
    QCOMPARE(steps(), before + 4);

    // A right click on the canvas opens it.
    QString opened;
    QTimer::singleShot(200, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    QTest::mouseClick(m_view->canvas(), Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(opened, QStringLiteral("popupMenus"));

    // Kept where RALLYON_SCREENSHOTS points (run under xvfb-run to see them): the frame and the pop-up.
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        m_frame->grab().save(QDir(folder).filePath(QStringLiteral("frmMain.png")));
        QMenu* shown = m_frame->buildPopupMenu(m_view);
        shown->popup(m_frame->mapToGlobal(QPoint(200, 200)));
        QTest::qWait(100);
        shown->grab().save(QDir(folder).filePath(QStringLiteral("popupMenus.png")));
        shown->close();
    }
}

void tst_DesignerFrame::styleControlsFollowToolAndSelection()
{
    QWidget* bar = m_frame->propertiesBar();
    const auto shown = [bar] {
        QStringList names;
        QList<QWidget*> controls = bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        std::sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        for (QWidget* control : controls)
            if (!control->isHidden())
                names << control->objectName();
        return names;
    };
    // The rectangle tool: colours, line and fill patterns and width, packed from the left.
    trigger("RECTANGLE");
    QVERIFY(m_frame->findCommand(QStringLiteral("RECTANGLE"))->isChecked());
    QCOMPARE(shown(), (QStringList{"fraColors", "wDrawPattern1", "wFillPattern1", "wDrawWidth1"}));
    QCOMPARE(bar->findChild<QWidget*>(QStringLiteral("fraColors"))->x(), 0);
    QCOMPARE(bar->findChild<QWidget*>(QStringLiteral("wDrawPattern1"))->x(),
             bar->findChild<QWidget*>(QStringLiteral("fraColors"))->width() + 6);
    trigger("POINTER");
    QVERIFY(shown().isEmpty());

    // One rectangle selected, then both objects: the Properties button only for one.
    const ObjectPtr r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    const auto box = r1->getBoundingBox();
    QTest::mouseClick(m_view->canvas(), Qt::LeftButton, {},
                      m_view->toPixels(box->getX() + box->getWidth() / 2.0, box->getY() + box->getHeight() / 2.0));
    QCOMPARE(shown(), (QStringList{"fraColors", "wDrawPattern1", "wFillPattern1", "wDrawWidth1", "cmdProperties"}));
    // A line pattern picked in the bar reaches the rectangle as one step that Undo takes back.
    const int pattern = r1->getProperty(2).toInt();
    const int before = steps();
    auto* patterns = bar->findChild<QWidget*>(QStringLiteral("wDrawPattern1"))->findChild<QComboBox*>();
    patterns->setFocus();
    QTest::keyClick(patterns, Qt::Key_Down);
    QVERIFY(r1->getProperty(2).toInt() != pattern);
    QCOMPARE(steps(), before + 1);
    trigger("EditUndo");
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getProperty(2).toInt(), pattern);

    trigger("EditSelectAll");
    QVERIFY(!shown().contains(QStringLiteral("cmdProperties")));

    // Without a document the tool box and the style controls are disabled.
    m_frame->findChild<QMdiArea*>()->closeAllSubWindows();
    QTest::qWait(20);
    m_frame->refreshCommands();
    QVERIFY(!m_frame->findCommand(QStringLiteral("RECTANGLE"))->isEnabled());
    QVERIFY(!bar->findChild<QWidget*>(QStringLiteral("wDrawPattern1"))->isEnabled());
    QVERIFY(!bar->findChild<QWidget*>(QStringLiteral("cmdProperties"))->isEnabled());
}

// Each arrangement button runs its Edit command; keys compare exactly.
void tst_DesignerFrame::arrangementButtonsRunTheirCommands()
{
    QAction* button = m_frame->findChild<QAction*>(QStringLiteral("ALIGN OBJECT LEFT"));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Align Lefts"));
    trigger("EditSelectAll");
    m_frame->refreshCommands();
    QVERIFY(button->isEnabled());
    const auto left = [this](const char* name) {
        return DesignerFixture::objectNamed(m_window, QString::fromLatin1(name))->getBoundingBox()->getX();
    };
    QVERIFY(left("E1") != left("R1"));
    const int before = steps();
    m_frame->tlbProperties_ButtonClick(QStringLiteral("align object left"));
    QCOMPARE(steps(), before);
    button->trigger();
    QCOMPARE(left("E1"), left("R1"));
    QCOMPARE(steps(), before + 1);
    trigger("EditUndo");
    QVERIFY(left("E1") != left("R1"));
}

// A colour picked on the canvas: once shown, stored as the default and applied as one step; the
// same colour again changes nothing, not even the default.
void tst_DesignerFrame::canvasColourGoesToBarDefaultAndSelection()
{
    auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    modApp::getCurrentUser()->setPreferences(preferences.get());
    auto cleanupUser = qScopeGuard([] { modApp::getCurrentUser()->setPreferences(nullptr); });
    const ObjectPtr r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    const auto box = r1->getBoundingBox();
    QTest::mouseClick(m_view->canvas(), Qt::LeftButton, {},
                      m_view->toPixels(box->getX() + box->getWidth() / 2.0, box->getY() + box->getHeight() / 2.0));
    const quint32 red = 0x0000FF;
    const int before = steps();
    m_frame->setPenColor(red);
    QCOMPARE(m_frame->propertiesBar()->findChild<wColorLabel*>(QStringLiteral("wPenColorLabel"))->BackColor(), red);
    QCOMPARE(preferences->getOptionsDrawing()->getPenColor(), red);
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getProperty(0).toUInt(), red);
    QCOMPARE(steps(), before + 1);

    preferences->getOptionsDrawing()->setPenColor(0x00FF00);
    m_frame->setPenColor(red);
    QCOMPARE(preferences->getOptionsDrawing()->getPenColor(), quint32(0x00FF00));
    QCOMPARE(steps(), before + 1);

    // Fill goes to the fill colour, leaving the line as it is.
    m_frame->setFillColor(0x123456);
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getProperty(1).toUInt(), quint32(0x123456));
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getProperty(0).toUInt(), red);
    QCOMPARE(steps(), before + 2);
}

// The position boxes show the display unit; a typed value moves the object by the difference from
// what was shown, Enter applies it, and the unit chooser stores the workstation's unit only with a
// document open.
void tst_DesignerFrame::positionBoxesInTheDisplayUnit()
{
    const auto workstation = modApp::getWorkstationOptions();
    QVERIFY(workstation);
    const int unitBefore = workstation->getDisplayUnits();
    auto restoreUnit = qScopeGuard([&] { workstation->setDisplayUnits(unitBefore); });
    workstation->setDisplayUnits(MeasuringUnits::muInches);
    const ObjectPtr r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    r1->move(1234 - r1->getBoundingBox()->getX(), 0);
    m_window->getCurrentObjects()->unselectSelection();
    r1->setSelected(true);
    m_window->getCurrentObjects()->setActiveObject(r1);
    m_frame->writeValuesToUI();
    auto* left = m_frame->findChild<QLineEdit*>(QStringLiteral("txtLeftPos"));
    auto* width = m_frame->findChild<QLineEdit*>(QStringLiteral("txtWidth"));
    QCOMPARE(left->text(), QLocale().toString(1.23, 'f', 2));
    QCOMPARE(width->text(), QLocale().toString(0.2, 'f', 1));
    QCOMPARE(m_frame->findChild<QLabel*>(QStringLiteral("lblLeftPosScale"))->text(), QStringLiteral("in"));

    // Letters never reach a box; Enter applies the typed value at once, relative to the shown one.
    const int before = steps();
    left->clear();
    QTest::keyClicks(left, QStringLiteral("x2"));
    QCOMPARE(left->text(), QStringLiteral("2"));
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(r1->getBoundingBox()->getX(), 2004);
    QCOMPARE(steps(), before + 1);
    QCOMPARE(left->text(), QLocale().toString(2.0, 'f', 1));

    // The same value in another form records nothing and keeps what was typed.
    left->setText(QLocale().toString(2.0, 'f', 3));
    QTest::keyClick(left, Qt::Key_Enter);
    QCOMPARE(steps(), before + 1);
    QCOMPARE(left->text(), QLocale().toString(2.0, 'f', 3));

    // A size is set as typed; the object keeps its height.
    width->setText(QLocale().toString(0.5, 'f', 1));
    QTest::keyClick(width, Qt::Key_Return);
    QCOMPARE(r1->getBoundingBox()->getWidth(), 500);
    QCOMPARE(r1->getBoundingBox()->getHeight(), 100);
    QCOMPARE(steps(), before + 2);
    m_frame->findCommand(QStringLiteral("EditUndo"))->trigger();
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getWidth(), 200);

    // Millimetres chosen with a document open: stored, and the boxes follow.
    auto* units = m_frame->findChild<wMeasuringUnit*>(QStringLiteral("wMeasuringUnit1"));
    QCOMPARE(units->getMeasuringUnit(), int(MeasuringUnits::muInches));
    units->setMeasuringUnit(MeasuringUnits::muMillimeters);
    QCOMPARE(workstation->getDisplayUnits(), int(MeasuringUnits::muMillimeters));
    QCOMPARE(width->text(), QLocale().toString(5.08, 'f', 2));
    QCOMPARE(m_frame->findChild<QLabel*>(QStringLiteral("lblHeightPosScale"))->text(), QStringLiteral("mm"));

    // Without a document window only the captions change.
    m_frame->findChild<QMdiArea*>()->closeAllSubWindows();
    QTest::qWait(20);
    QVERIFY(!m_frame->getActiveDocumentWindow());
    units->setMeasuringUnit(MeasuringUnits::muCentimeters);
    QCOMPARE(workstation->getDisplayUnits(), int(MeasuringUnits::muMillimeters));
    QCOMPARE(m_frame->findChild<QLabel*>(QStringLiteral("lblTopPosScale"))->text(), QStringLiteral("cm"));
}

// The colour picker: a left press takes the canvas's colour at the point as the pen colour, a right
// press as the fill colour, both going to the selection.
void tst_DesignerFrame::colourPickerToolFeedsTheBar()
{
    // A solid red rectangle to pick from.
    ObjectPtr r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    r1->setSelected(true);
    m_window->getCurrentObjects()->setActiveObject(r1);
    m_frame->setObjectProperty(3, 0);
    m_frame->setFillColor(0x0000FF);
    modToolboxImageControl::selectTool(m_window, 7);
    auto restoreTool = qScopeGuard([this] { modToolboxImageControl::selectTool(m_window, modToolboxImageControl::tcPointer); });
    r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    r1->setSelected(true);
    m_window->getCurrentObjects()->setActiveObject(r1);
    const auto box = r1->getBoundingBox();
    const QPoint inside =
        m_view->toPixels(box->getX() + box->getWidth() / 2.0, box->getY() + box->getHeight() / 2.0);
    const QColor shown = m_view->canvas()->grab(QRect(inside, QSize(1, 1))).toImage().pixelColor(0, 0);
    QCOMPARE(shown, QColor(Qt::red));
    const int before = steps();
    QTest::mouseClick(m_view->canvas(), Qt::LeftButton, {}, inside);
    auto* bar = m_frame->propertiesBar();
    QCOMPARE(bar->findChild<wColorLabel*>(QStringLiteral("wPenColorLabel"))->BackColor(), quint32(0x0000FF));
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getProperty(0).toUInt(), quint32(0x0000FF));
    QCOMPARE(steps(), before + 1);
    // The right button takes the fill colour; no pop-up menu opens.
    QTest::mouseClick(m_view->canvas(), Qt::RightButton, {}, m_view->toPixels(20, 20));
    const QColor blank = m_view->canvas()->grab(QRect(m_view->toPixels(20, 20), QSize(1, 1))).toImage().pixelColor(0, 0);
    const quint32 expected =
        modColor::avoidReservedColor(quint32(blank.red()) | quint32(blank.green()) << 8 | quint32(blank.blue()) << 16);
    QCOMPARE(bar->findChild<wColorLabel*>(QStringLiteral("wFillColorLabel"))->BackColor(), expected);
    QVERIFY(expected != 0x0000FF);
    QVERIFY(!QApplication::activePopupWidget());
}

// A key pressed in the layers window acts on the canvas as if typed there; with Shift, Ctrl or Alt
// held it is not passed on, and Escape closes the window.
void tst_DesignerFrame::layersWindowPassesKeysToTheCanvas()
{
    const ObjectPtr r1 = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    const auto box = r1->getBoundingBox();
    QTest::mouseClick(m_view->canvas(), Qt::LeftButton, {},
                      m_view->toPixels(box->getX() + box->getWidth() / 2.0, box->getY() + box->getHeight() / 2.0));
    QCOMPARE(m_window->getSelection()->getNumberOfObjects(), 1);
    m_frame->showLayersWindow(true);
    auto* layers = m_frame->findChild<QWidget*>(QStringLiteral("frmLayers"));
    auto* grid = layers->findChild<QTableWidget*>(QStringLiteral("grdLayerList"));
    const int x = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getX();
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getX(), x);
    QTest::keyClick(grid, Qt::Key_Right);
    QVERIFY(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getX() > x);
    QTest::keyClick(grid, Qt::Key_Escape);
    QVERIFY(!layers->isVisible());
}

// Delete deletes the selection wherever the user's focus is: an active document window gives its
// canvas the focus, and every control of the layers window passes the key on; on the objects page
// that is the whole deletion, on the layer list the layer goes too.
void tst_DesignerFrame::deleteFromOutsideTheCanvas()
{
    const LayersPtr layers = DesignerFixture::frontLayers(*m_window->getDocument());
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QTRY_COMPARE(QApplication::focusWidget(), m_view->canvas());
    trigger("EditSelectAll");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(m_window->getCurrentObjects()->getNumberOfObjects(), 0);
    trigger("EditUndo");
    QCOMPARE(m_window->getCurrentObjects()->getNumberOfObjects(), 2);

    m_frame->showLayersWindow(true);
    auto* window = m_frame->findChild<QWidget*>(QStringLiteral("frmLayers"));
    QVERIFY(window);
    auto* tabs = window->findChild<QTabBar*>();
    auto* objects = window->findChild<QTableWidget*>(QStringLiteral("grdObjects"));
    const struct {
        QWidget* control;
        int objectsLeft;
    } cases[] = {{tabs, 0}, {objects, 0}, {window->findChild<QPushButton*>(QStringLiteral("cmdHelpLayers")), 0}};
    for (const auto& c : cases) {
        QVERIFY(c.control);
        trigger("EditSelectAll");
        const int before = steps();
        QTest::keyClick(c.control, Qt::Key_Delete);
        QCOMPARE(m_window->getCurrentObjects()->getNumberOfObjects(), c.objectsLeft);
        QCOMPARE(steps(), before + 1);
        QCOMPARE(layers->getNumberOfLayers(), 2);
        trigger("EditUndo");
    }
}

// The layers window returns where the user left it, pulled back inside the frame when it would
// open beyond it; the correction is kept in the user's preferences.
void tst_DesignerFrame::layersWindowKeepsItsPlace()
{
    auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    modApp::getCurrentUser()->setPreferences(preferences.get());
    auto cleanupUser = qScopeGuard([] { modApp::getCurrentUser()->setPreferences(nullptr); });
    m_frame->resize(1000, 700);
    const auto options = preferences->getOptionsLayers();
    options->setPlacement(1500, 900, 6000, 5400);

    m_frame->showLayersWindow(true);
    auto* layers = m_frame->findChild<QWidget*>(QStringLiteral("frmLayers"));
    QVERIFY(layers && layers->isVisible());
    const QPoint frameAt = m_frame->frameGeometry().topLeft();
    QCOMPARE(layers->frameGeometry().topLeft() - frameAt, QPoint((1500 + 60) / 15, (900 + 750) / 15));
    QCOMPARE(layers->size(), QSize(400, 360));

    // Moved by the user and closed: the new place is stored, relative to the frame.
    layers->move(frameAt + QPoint(300, 200));
    m_frame->showLayersWindow(false);
    QCOMPARE(options->getLeft(), 300 * 15 - 60);
    QCOMPARE(options->getTop(), 200 * 15 - 750);

    // Beyond the frame on the right and above it: pulled back, and the correction kept.
    options->setPlacement(999999, -400, 6000, 5400);
    m_frame->showLayersWindow(true);
    QCOMPARE(options->getLeft(), m_frame->frameGeometry().width() * 15 - 6000 - 60);
    QCOMPARE(options->getTop(), 0);
    QVERIFY(m_frame->frameGeometry().contains(layers->frameGeometry().topLeft()));

    // Closed with its own button: stored the same way, and the toggles follow.
    layers->close();
    QVERIFY(!m_frame->findCommand(QStringLiteral("mnuLayersWindow"))->isChecked());
    clsQuendelServerUserPrefs read;
    read.readObject(preferences->writeObject());
    QCOMPARE(read.getOptionsLayers()->getLeft(), options->getLeft());
    QCOMPARE(read.getOptionsLayers()->getHeight(), 5400);
}

void tst_DesignerFrame::cardSizeFitsTheNewPage()
{
    const auto document = m_window->getDocument();
    const auto page = document->getPageSettings();
    const QSizeF before(page->getDocumentWidth(), page->getDocumentHeight());
    const double zoom = document->getZoomValue();
    // Cancelled: nothing changes.
    trigger("mnuPageSetup");
    QCOMPARE(document->getZoomValue(), zoom);
    QCOMPARE(steps(), 0);
    // A page four times as large: the designs follow and the page is fitted to the window again.
    m_editors->newPage = before * 4;
    m_frame->findCommand(QStringLiteral("PAGE SETUP"))->trigger();
    QCOMPARE(page->getDocumentWidth(), before.width() * 4);
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getX(), 400);
    QCOMPARE(steps(), 1);
    QVERIFY(document->getZoomValue() < zoom);
    QCOMPARE(document->getZoomValue(), double(m_view->getFitToScreenZoom()));
    // Undo gives the page back, its zoom within the window's limits.
    trigger("EditUndo");
    QCOMPARE(page->getDocumentWidth(), before.width());
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getX(), 100);
    QCOMPARE(m_view->clipZoomValue(document->getZoomValue()), document->getZoomValue());
    // Manage Records opens the Records dialog from the menu and the tool bar.
    trigger("mnuManageRecords");
    m_frame->findCommand(QStringLiteral("DATABASE SETUP"))->trigger();
    QCOMPARE(m_editors->recordsDialogs, 2);
}

void tst_DesignerFrame::onlyTheActiveWindowFollowsTheMouse()
{
    modToolboxImageControl::selectTool(nullptr, modToolboxImageControl::tcPointer);
    auto* documents = m_frame->findChild<QMdiArea*>(QStringLiteral("mdiDocuments"));
    QMdiSubWindow* first = documents->activeSubWindow();
    QVERIFY(first);
    const DocumentWindowPtr other = DesignerFixture::twoLayerWindow();
    m_frame->addDocumentWindow(other);
    QVERIFY(m_frame->getActiveDocumentView() != m_view);

    const auto box = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox();
    const QPoint overR1 = m_view->toPixels(box->getX() + box->getWidth() / 2.0, box->getY() + box->getHeight() / 2.0);
    const auto hover = [this, overR1] {
        QMouseEvent move(QEvent::MouseMove, overR1, m_view->canvas()->mapToGlobal(overR1), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->canvas(), &move);
    };
    // A window behind the active one does not highlight what the mouse passes over.
    hover();
    QVERIFY(m_window->highlightName.isEmpty());

    // Its current layer hidden meanwhile: activating the window shows the refusing pointer at once.
    m_window->getCurrentLayer()->setVisible(false);
    documents->setActiveSubWindow(first);
    QCOMPARE(m_frame->getActiveDocumentView(), m_view);
    QCOMPARE(m_window->cursorName, QStringLiteral("PROHIBIT"));
    m_window->getCurrentLayer()->setVisible(true);
    hover();
    QCOMPARE(m_window->highlightName, QStringLiteral("R1"));
}

void tst_DesignerFrame::gridCommandKeepsTheUsersChoice()
{
    auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    modApp::getCurrentUser()->setPreferences(preferences.get());
    auto cleanupUser = qScopeGuard([] { modApp::getCurrentUser()->setPreferences(nullptr); });
    const auto userGrid = modApp::getUserPreferences()->getOptionsGrid();
    QAction* grid = m_frame->findCommand(QStringLiteral("mnuGrid"));
    QVERIFY(grid);
    QCOMPARE(grid->shortcut(), QKeySequence(Qt::Key_F8));
    const bool shown = m_window->getGridSettings().getGridVisibility();
    QCOMPARE(grid->isChecked(), shown);
    for (const bool expected : {!shown, shown}) {
        trigger("mnuGrid");
        QCOMPARE(m_window->getGridSettings().getGridVisibility(), expected);
        QCOMPARE(userGrid->getGridVisibility(), expected);
        QCOMPARE(grid->isChecked(), expected);
    }
}

void tst_DesignerFrame::newDocumentFitsAndShowsLayersAsAsked()
{
    auto& options = modApp::getWorkstationOptions()->getDialogOptions();
    const auto layers = [this] { return m_frame->findChild<QWidget*>(QStringLiteral("frmLayers")); };
    const auto document = m_window->getDocument();
    for (const bool showLayers : {true, false}) {
        options.setShowLayersDialog(showLayers);
        document->setZoomValue(m_view->getFitToScreenZoom() / 2.0);
        m_window->setNewDocument(false);
        modDocumentManagement::setEnviornmentForNewDocument(m_window);
        QVERIFY(m_window->isNewDocument());
        QCOMPARE(document->getZoomValue(), double(m_view->getFitToScreenZoom()));
        QCOMPARE(layers() && layers()->isVisible(), showLayers);
        QCOMPARE(m_frame->findCommand(QStringLiteral("mnuLayersWindow"))->isChecked(), showLayers);
    }
    options.setShowLayersDialog(false);
}

void tst_DesignerFrame::encodingEntriesOpenTheirDialogs()
{
    for (const char* name : {"ObjectsMagStripe", "ObjectsIntegratedChip", "ObjectsRfid"})
        trigger(name);
    // A tool-box button makes its tool current only while its dialog is open.
    for (const char* key : {"MAGNETIC STRIPE", "INTEGRATED CHIP", "RFID"})
        m_frame->findCommand(QLatin1String(key))->trigger();
    QCOMPARE(m_editors->encodingDialogs, (QStringList{"stripe 1", "chip 1", "rfid 1", "stripe 17", "chip 18", "rfid 19"}));
    QCOMPARE(modToolboxImageControl::getToolSelected(), int(modToolboxImageControl::tcPointer));
    QVERIFY(m_window->getDocument()->getDocumentHistory()->needToSave());
    QCOMPARE(steps(), 0);
}

void tst_DesignerFrame::uvAndRulerToggles()
{
    auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    modApp::getCurrentUser()->setPreferences(preferences.get());
    auto cleanupUser = qScopeGuard([] { modApp::getCurrentUser()->setPreferences(nullptr); });
    auto* uvBox = m_frame->findChild<QCheckBox*>(QStringLiteral("chkShowUVObjects"));
    QAction* uv = m_frame->findCommand(QStringLiteral("mnuShowUVObjects"));
    QVERIFY(uvBox && uv);
    const bool shown = modApp::getUserPreferences()->getShowUVObjects();
    // The menu entry and the check box change the user's choice and follow each other.
    trigger("mnuShowUVObjects");
    QCOMPARE(modApp::getUserPreferences()->getShowUVObjects(), !shown);
    QCOMPARE(uvBox->isChecked(), !shown);
    uvBox->click();
    QCOMPARE(modApp::getUserPreferences()->getShowUVObjects(), shown);
    QCOMPARE(uv->isChecked(), shown);

    // The rulers are the document's: saved with it, and the canvas moves into their room.
    QAction* ruler = m_frame->findCommand(QStringLiteral("mnuRuler"));
    QCOMPARE(ruler->shortcut(), QKeySequence(Qt::Key_F7));
    auto* rulerBar = m_view->findChild<QWidget*>(QStringLiteral("picRuler"));
    auto* canvas = m_view->findChild<QWidget*>(QStringLiteral("picDoc"));
    QVERIFY(ruler->isChecked() && rulerBar->isVisible());
    const int top = canvas->y();
    for (const bool expected : {false, true}) {
        trigger("mnuRuler");
        QCOMPARE(m_window->getDocument()->getDocumentSettings()->getRulerSettings().getRulerVisibility(), expected);
        QCOMPARE(rulerBar->isVisible(), expected);
        QCOMPARE(ruler->isChecked(), expected);
        QCOMPARE(canvas->y() == top, expected);
    }
}

void tst_DesignerFrame::helpWithoutAHelpFile()
{
    QStringList prompts;
    modCLShare::setMessageAnswerer([&prompts](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbOK);
    });
    auto restore = qScopeGuard([] { modCLShare::setMessageAnswerer({}); });
    // What's New shows only in editions with a getting-started guide.
    for (const char* entry : {"HelpContents", "HelpIndex", "HelpSearch", "HelpExamples", "HelpShortcutKeys"})
        trigger(entry);
    QCOMPARE(prompts.size(), 5);
    QVERIFY2(prompts.first().startsWith(QStringLiteral("No help file is installed")), qPrintable(prompts.first()));
    QCOMPARE(m_frame->findCommand(QStringLiteral("HelpContents"))->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(m_frame->findCommand(QStringLiteral("HelpAbout"))->text().startsWith(QStringLiteral("About ")));
}

QTEST_MAIN(tst_DesignerFrame)
#include "tst_designerframe.moc"
