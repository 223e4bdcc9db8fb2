/*
 * Checks grouping and ungrouping on a two-layer document, calling the arrange functions directly
 * with no form. One test groups the whole selection, splits the group again and undoes both steps,
 * comparing the designs with a snapshot taken beforehand. The other makes sure that a selection
 * which cannot be grouped or ungrouped leaves the objects and the undo history as they were.
 */
#include "DesignerFixture.h"
#include "common/TestEnvironment.h"
#include "designer/modArrangeObjects.h"
#include "document/clsCollObj.h"
#include "document/clsEditHistory.h"
#include "objects/clsPrintability.h"

#include <QtTest>

using namespace DesignerFixture;

class tst_ArrangeObjects : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void groupAndUngroupAreOneStepEach();
    void selectionsThatDoNotFit();
};

void tst_ArrangeObjects::groupAndUngroupAreOneStepEach()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    // E1 gets a panel of its own, so the check on the group's panel can tell which member supplied
    // it.
    objectNamed(window, QStringLiteral("E1"))->getPrintability()->setPrintPanel(clsPrintability::ppUltraviolet);
    for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
        objects->getObjectItem(i)->setSelected(true);
    // Taken after the panel change, so the two undos must lead back to a document where E1 is
    // already ultraviolet.
    const auto before = snapshot(*window->getDocument());
    QVERIFY(modArrangeObjects::groupSelectedObjects(window));
    QCOMPARE(objects->getNumberOfObjects(), 1);
    const ObjectPtr group = objects->getObjectItem(1);
    QCOMPARE(group->getObjectType(), int(modDesignObjectTypes::otObjectGroup));
    QCOMPARE(objects->getActiveObject(), group);
    // The frontmost member (R1) gives its panel.
    QCOMPARE(group->getPrintability()->getPrintPanel(), int(clsPrintability::ppColour));
    const auto history = window->getDocument()->getDocumentHistory();
    QCOMPARE(history->getBackwardHistoryCount(), 1);

    QVERIFY(modArrangeObjects::ungroupSelectedObject(window));
    QCOMPARE(objects->getNumberOfObjects(), 2);
    QVERIFY(objects->getObjectItem(1)->isSelected() && objects->getObjectItem(2)->isSelected());
    QCOMPARE(objects->getActiveObjectIndex(), 1);
    QCOMPARE(history->getBackwardHistoryCount(), 2);
    // The first undo takes back the ungrouping, the second the grouping.
    QVERIFY(history->undoLastOperation());
    QVERIFY(history->undoLastOperation());
    QCOMPARE(objects->getNumberOfObjects(), 2);
    QVERIFY(objectNamed(window, QStringLiteral("R1")) && objectNamed(window, QStringLiteral("E1")));
    QVERIFY(window->getDocument()->getDesigns()->isSameAs(before->getDesigns().get()));
}

void tst_ArrangeObjects::selectionsThatDoNotFit()
{
    const DocumentWindowPtr window = twoLayerWindow();
    const auto objects = window->getCurrentObjects();
    objects->getObjectItem(1)->setSelected(true);
    // A single object is too few to group, and as it is no group it cannot be split either.
    objects->setActiveObject(objects->getObjectItem(1));
    QVERIFY(!modArrangeObjects::groupSelectedObjects(window));
    QVERIFY(!modArrangeObjects::ungroupSelectedObject(window));
    QCOMPARE(window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 0);
    QCOMPARE(objects->getNumberOfObjects(), 2);
}

QTEST_MAIN(tst_ArrangeObjects)
#include "tst_arrangeobjects.moc"
