/*
 * Drives the designer's spacing, grid and object group dialogs through their own buttons and
 * checks what reaches the document, the undo history and the user's preferences. A modal dialog
 * blocks the test, so a zero timer is set beforehand and does the clicking from inside the
 * dialog's event loop. The member edit test installs a launcher that resizes a member at once
 * instead of showing its dialog. Launchers and the application object are process-wide, so a test
 * that sets them takes them out again at its end.
 */
#include "DesignerFixture.h"

#include "admin/clsAdminAccUser.h"
#include "admin/clsOptionsGrid.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "workstation/clsWorkstation.h"

#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wSize.h"
#include "designer/modPropertyEditor.h"
#include "designer/ui/frmObjectGroup.h"
#include "designer/ui/frmGridProperties.h"
#include "designer/ui/frmSpacing.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsDocumentSettings.h"
#include "document/modDocumentManagement.h"
#include "objects/clsObjectGroup.h"
#include "platform/MeasuringUnits.h"
#include "base/modDialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace DesignerFixture;

namespace {
// Clicks the named button of the modal dialog once it is shown.
void clickWhenShown(const QString& button)
{
    // Must be queued before the call that opens the dialog: that call blocks, and its event loop
    // is what fires the timer. Without a modal widget or a button of that name nothing is clicked.
    QTimer::singleShot(0, [button] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            if (auto* b = dialog->findChild<QPushButton*>(button))
                b->click();
    });
}

// The real group dialog; a member's dialog is played by making the member 150×100.
class GroupLaunchers : public clsWindowLaunchers
{
public:
    // Counts the played member dialogs; the group's own dialog is left out.
    int memberDialogs = 0;
    bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply) override
    {
        // The group dialog has to be the real one, since the tests work its tree and buttons.
        // Other kinds fall through to the played edit.
        if (editorKind == infDesignObject::peObjectGroup)
            return clsWindowLaunchers::showObjectPropertyEditor(editorKind, object, document, disableApply);
        ++memberDialogs;
        // The corner is read first and handed back, so the member keeps its place and grows to the
        // right: B at x 300 still starts at 300.
        const auto box = object.getBoundingBox();
        object.reshape(box->getXMin(), box->getYMin(), 150, 100);
        return true;
    }
};

// Once the group dialog is shown: the node with the given key chosen and opened with the key,
// then the named button clicked.
void openNodeThenClick(const QString& key, Qt::Key press, const QString& button)
{
    // Queued ahead of the blocking call, for the same reason as in clickWhenShown.
    QTimer::singleShot(0, [key, press, button] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        auto* tree = dialog->findChild<QTreeWidget*>("tviewObjectGroup");
        // A key is the names along the path run together, so B inside Inner is "object
        // groupInnerB". If no node matches, the current item stays as it was and receives the key
        // press.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                tree->setCurrentItem(*it);
        // The key acts on the current item, hence the choice above. keyClick delivers it before
        // returning, so the tree has had it when the button's turn comes.
        QTest::keyClick(tree, press);
        if (button == QStringLiteral("cmdCancel"))
            static_cast<QDialog*>(dialog)->reject(); // Cancel is hidden: Esc and the close box
        else if (auto* b = dialog->findChild<QPushButton*>(button))
            b->click();
    });
}

// Layer 2 holds one group "G1": rectangle "A" at (0,0) 100×100 and a group "Inner" with
// rectangle "B" at (300,0) 100×100.
ObjectPtr groupInWindow(const DocumentWindowPtr& window)
{
    // Built from the inside out: Inner has its rectangle before it goes into G1, and G1 has both
    // members before it goes into the window.
    ObjectPtr inner = clsObject::createDesignObject(modDesignObjectTypes::otObjectGroup);
    inner->setObjectName(QStringLiteral("Inner"));
    dynamic_cast<clsObjectGroup*>(inner->getObjectData().get())
        ->addObject(box(modDesignObjectTypes::otRectangle, QStringLiteral("B"), 300, 0, 100, 100).get());
    inner->setProperty(modDesignObjectTypes::prPropertiesApplied, QString());
    ObjectPtr group = clsObject::createDesignObject(modDesignObjectTypes::otObjectGroup);
    group->setObjectName(QStringLiteral("G1"));
    auto* members = dynamic_cast<clsObjectGroup*>(group->getObjectData().get());
    members->addObject(box(modDesignObjectTypes::otRectangle, QStringLiteral("A"), 0, 0, 100, 100).get());
    members->addObject(inner.get());
    group->setProperty(modDesignObjectTypes::prPropertiesApplied, QString());
    window->getCurrentObjects()->addObject(group);
    // Comes after the group is in, so the saved state includes it. The member test then expects no
    // backward step until an edit is confirmed with Ok.
    window->getDocument()->getDocumentHistory()->markSaved();
    return group;
}
}

class tst_CanvasDialogs : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this static hook before it creates the QApplication, so the folders are set
    // up before application code runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void spacingIsOneUndoStep();
    void gridApplyAndRefusedSize();
    void gridOkKeepsUserDefaultsAndWorkstationUnit();
    void objectGroupMemberEditIsOneUndoStep();
    void objectGroupTreeAndFixedButtons();
};

void tst_CanvasDialogs::spacingIsOneUndoStep()
{
    frmSpacing dialog;
    // 1 gives the vertical form; the calls below pass 0 and are checked on the x axis.
    dialog.initializeUI(1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Vertical Spacing"));
    QCOMPARE(dialog.getSpacing(), 100.0);

    const DocumentWindowPtr window = twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    // The dialog call is given the window and no objects, so the selection is made first.
    objects->selectAll();
    clickWhenShown(QStringLiteral("cmdOK"));
    showInterspacingDialog(window, 0);
    // The dialog is confirmed untouched, so its default of 100 applies. It is the difference of
    // the two edges: a right edge at 99 would put the next left edge at 199.
    QCOMPARE(objectNamed(window, "E1")->getBoundingBox()->getXMin() - objectNamed(window, "R1")->getBoundingBox()->getXMax(),
             100);
    const auto history = window->getDocument()->getDocumentHistory();
    QCOMPARE(history->getBackwardHistoryCount(), 1);
    // The second run is cancelled, so the count must stay at the one step from the first.
    clickWhenShown(QStringLiteral("cmdCancel"));
    showInterspacingDialog(window, 0);
    QCOMPARE(history->getBackwardHistoryCount(), 1);
}

void tst_CanvasDialogs::gridApplyAndRefusedSize()
{
    MessageCapture messages;
    const DocumentWindowPtr window = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    frmGridProperties dialog;
    clsGridSettings settings;
    settings.setGridSize(250);
    settings.setGridStyle(2);
    settings.setGridVisibility(true);
    settings.setGridColor(0x00FF00);
    dialog.setUIData(settings, MeasuringUnits::muThousandths);
    // Read back before any click, to show that filling the controls and reading them loses
    // nothing.
    QVERIFY(dialog.getGridSettings().isSameAs(settings));
    dialog.findChild<QPushButton*>("cmdApply")->click();
    // The dialog was not handed the window, yet Apply must reach its grid.
    QVERIFY(window->getGridSettings().isSameAs(settings));

    dialog.findChild<wSize*>("wSize1")->setValues(MeasuringUnits::muThousandths, 0);
    // Shown so that isVisible means something: on a dialog that was not shown it would be false
    // whether or not Ok was refused.
    dialog.show();
    dialog.findChild<QPushButton*>("cmdOk")->click();
    QVERIFY(!dialog.GetExitStatus());
    QVERIFY(dialog.isVisible());
    // A size of 0 is refused with exactly one message, and the dialog stays open without an exit
    // status.
    QCOMPARE(messages.count(QStringLiteral("grid size")), 1);
    modDocumentManagement::closeDocumentWindow(window.get());
}

void tst_CanvasDialogs::gridOkKeepsUserDefaultsAndWorkstationUnit()
{
    // Without a user a new grid is dots of light grey every 0.1 inch, shown.
    const clsGridSettings plain;
    QCOMPARE(plain.getGridStyle(), 1);
    QCOMPARE(plain.getGridColor(), quint32(0xC0C0C0));
    QVERIFY(plain.getGridVisibility());
    QCOMPARE(plain.getGridSize(), 100);
    // From here on there is a user, so grid settings built below start from that user's defaults
    // and not from the built-in values checked above.
    const auto app = std::make_shared<clsApp>();
    modApp::setApp(app);
    modApp::getCurrentUser()->setUserID(1);
    clsQuendelServerUserPrefs preferences;
    modApp::getCurrentUser()->setPreferences(&preferences);
    const DocumentWindowPtr window = modDocumentManagement::createDocumentWindow(QStringLiteral("ID Cards"));
    frmGridProperties dialog;
    clsGridSettings settings;
    settings.setGridStyle(2);
    dialog.setUIData(settings, MeasuringUnits::muThousandths);
    // Apply takes the unit for the workstation but keeps the user's defaults as they were.
    dialog.findChild<wSize*>("wSize1")->setValues(MeasuringUnits::muMillimeters, 100.4);
    dialog.findChild<QPushButton*>("cmdApply")->click();
    QCOMPARE(modApp::getWorkstationOptions()->getDisplayUnits(), int(MeasuringUnits::muMillimeters));
    const auto grid = modApp::getUserPreferences()->getOptionsGrid();
    // The dialog holds style 2, but the default must still read 1 after Apply. The same pointer
    // reads 2 once Ok is clicked.
    QCOMPARE(grid->getGridStyle(), 1);
    dialog.show();
    dialog.findChild<QPushButton*>("cmdOk")->click();
    QVERIFY(dialog.GetExitStatus());
    // The default keeps its fraction and is not converted to millimetres, while the document's
    // grid holds whole numbers: 100.4 there is 100.
    QCOMPARE(grid->getGridSize(), 100.4);
    QCOMPARE(grid->getGridStyle(), 2);
    QCOMPARE(window->getGridSettings().getGridSize(), 100);
    // A new document's grid starts from the user's defaults, the size rounded.
    grid->setGridSize(150.5);
    grid->setGridVisibility(false);
    const clsGridSettings fresh;
    // 150.5 gives 150, not 151, so the half is not rounded up.
    QCOMPARE(fresh.getGridSize(), 150);
    QCOMPARE(fresh.getGridStyle(), 2);
    QVERIFY(!fresh.getGridVisibility());
    modDocumentManagement::closeDocumentWindow(window.get());
    // Taken out while app and preferences are still in scope, so later code cannot reach these
    // locals through modApp.
    modApp::setApp(nullptr);
}

void tst_CanvasDialogs::objectGroupMemberEditIsOneUndoStep()
{
    auto launchers = std::make_shared<GroupLaunchers>();
    modDialogs::setLaunchers(launchers);
    const DocumentWindowPtr window = twoLayerWindow();
    const ObjectPtr group = groupInWindow(window);
    // Taken with the group already in place, so both the cancelled edits and the undo are compared
    // with the same state.
    const auto before = snapshot(*window->getDocument());
    const auto history = window->getDocument()->getDocumentHistory();

    // A group's node opens nothing; Cancel leaves document and history as they were.
    openNodeThenClick(QStringLiteral("object groupInner"), Qt::Key_Return, QStringLiteral("cmdCancel"));
    QVERIFY(!modPropertyEditor::editObjectProperties(window, group));
    // Return on Inner must not ask for a dialog, so the counter has not moved.
    QCOMPARE(launchers->memberDialogs, 0);
    // A member changed, then Cancel: the member is put back and nothing is recorded.
    openNodeThenClick(QStringLiteral("object groupInnerB"), Qt::Key_Space, QStringLiteral("cmdCancel"));
    QVERIFY(!modPropertyEditor::editObjectProperties(window, group));
    // Exactly one dialog was played, so the unchanged document below shows a resize put back and
    // not an edit that did not happen.
    QCOMPARE(launchers->memberDialogs, 1);
    QVERIFY(window->getDocument()->isSameAs(before.get()));
    QCOMPARE(history->getBackwardHistoryCount(), 0);

    // The nested member widened through its own dialog, then Ok: the group refits, one step.
    openNodeThenClick(QStringLiteral("object groupInnerB"), Qt::Key_Return, QStringLiteral("cmdOK"));
    QVERIFY(modPropertyEditor::editObjectProperties(window, group));
    // Edges are inclusive: B starts at 300 and is now 150 wide, so it ends at 300 + 150 - 1 = 449.
    // At its first width of 100 it ended at 399.
    QCOMPARE(group->getBoundingBox()->getXMax(), 449);
    QVERIFY(!window->getDocument()->isSameAs(before.get()));
    QCOMPARE(history->getBackwardHistoryCount(), 1);
    // One undo has to restore both the member's width and the group's box.
    QVERIFY(history->undoLastOperation());
    QVERIFY(window->getDocument()->isSameAs(before.get()));
    modDialogs::setLaunchers(nullptr);
}

void tst_CanvasDialogs::objectGroupTreeAndFixedButtons()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const ObjectPtr group = groupInWindow(window);
    frmObjectGroup dialog;
    dialog.setOriginalObject(group);
    // Both calls pass false, which asks for neither restriction, yet Apply must be disabled and
    // Cancel hidden: this dialog fixes them whatever it is told.
    dialog.disableApply(false);
    dialog.hideCancel(false);
    QVERIFY(!dialog.cmdApply->isEnabled());
    // isHidden is asked because the dialog is not shown here; isVisible would be false for its
    // buttons in any case.
    QVERIFY(dialog.cmdCancel->isHidden());
    QTreeWidgetItem* root = dialog.tviewObjectGroup->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("object group"));
    QCOMPARE(root->childCount(), 2);
    QCOMPARE(root->child(1)->text(0), QStringLiteral("Inner"));
    QCOMPARE(root->child(1)->child(0)->text(0), QStringLiteral("B"));
    const auto* members = dynamic_cast<const clsObjectGroup*>(group->getObjectData().get());
    // The first argument is the path so far and the last the key sought, so A is found under
    // "object group" + "A".
    QCOMPARE(frmObjectGroup::findMatchingObject("object group", members, "object groupA")->getObjectName(),
             QStringLiteral("A"));
    // The root's own key names no member and gives null.
    QVERIFY(!frmObjectGroup::findMatchingObject("object group", members, "object group"));
    // Matching is case-sensitive: "innerb" does not find "InnerB".
    QVERIFY(!frmObjectGroup::findMatchingObject("object group", members, "object groupinnerb"));
}

QTEST_MAIN(tst_CanvasDialogs)
#include "tst_canvasdialogs.moc"
