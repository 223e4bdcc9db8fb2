/*
 * Tests the object that wraps one concrete design object, such as a rectangle or a group, chosen
 * by a type code. The wrapper answers some calls itself, for example those for print panel and
 * combine mode, and leaves others to the concrete object, which is absent when its class is not
 * built. The tests go through the type codes, the conditions for drawing, outlines and cutouts,
 * moving objects back into reach, older saved text and the property dialog. Small helpers build
 * the rectangles and groups they share.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "base/modDialogs.h"
#include "text/clsReadReport.h"
#include "objects/clsObject.h"
#include "objects/clsObjectGroup.h"
#include "objects/clsRectangle.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "util/clsArrayList.h"

#include "common/UnbuiltDesignClass.h"

#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kUntouched = 0x123456; // a fill colour no drawing here sets

// The type has to be set first, because that creates the rectangle which the later steps work on.
// The fill is red so that drawing leaves a colour other than kUntouched behind.
ObjectPtr rectangleObject(int x, int y, int width, int height, int panel = 1)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(otRectangle, nullptr);
    object->reshape(x, y, width, height);
    object->getPrintability()->setPrintPanel(panel);
    std::dynamic_pointer_cast<clsRectangle>(object->getObjectData())->getFillProperties()->setFillColor(kRed);
    return object;
}

// The group gets bare pointers, while callers pass temporary objects and read the members later,
// so the group has to keep the members on its own.
ObjectPtr groupOf(const QList<ObjectPtr>& members)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(otObjectGroup, nullptr);
    const auto group = std::dynamic_pointer_cast<clsObjectGroup>(object->getObjectData());
    for (const ObjectPtr& m : members)
        group->addObject(m.get());
    return object;
}

// Takes the place of the dialogs and records what showPropertyEditor passes on. The kind starts at
// -1 to tell that no call has come yet.
struct Launchers : infLaunchers {
    int editorKind = -1;
    clsObject* object = nullptr;
    bool disableApply = false;
    bool showObjectPropertyEditor(int kind, clsObject& o, clsDocument*, bool disable) override
    {
        editorKind = kind;
        object = &o;
        disableApply = disable;
        return true;
    }
};
}

class tst_Object : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void typeCodes_data();
    void typeCodes();
    void neutralAnswersWithoutAConcreteObject();
    void drawGate_data();
    void drawGate();
    void printPanelAndCombineMode();
    void labelOutline();
    void keepingObjectsReachable();
    void olderObjectKinds_data();
    void olderObjectKinds();
    void objectsOfType();
    void concreteClassesNotBuiltAreKept();
    void ghostOutlineAndPropertyDialog();
};

void tst_Object::typeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("saveTag");
    QTest::newRow("0 line") << 0 << 0 << "clsLine" << "Line";
    QTest::newRow("1 rectangle") << 1 << 1 << "clsRectangle" << "Rectangle";
    QTest::newRow("2 ellipse") << 2 << 2 << "clsEllipse" << "Ellipse";
    QTest::newRow("3 rectangle, second code") << 3 << 3 << "clsRectangle" << "Rectangle";
    QTest::newRow("4 image") << 4 << 4 << "clsImage" << "ImageObject";
    // Six older text codes all become 25, so code 8 yields a text field and is reported as 25 from
    // then on.
    for (int older : {5, 6, 8, 10, 12, 13})
        QTest::newRow(qPrintable(QStringLiteral("%1 older text reads as 25").arg(older))) << older << 25 << "clsTextField" << "TextField";
    QTest::newRow("7 barcode") << 7 << 7 << "clsBarcode" << "Barcode";
    QTest::newRow("9 database image") << 9 << 9 << "clsImage" << "ImageObject";
    QTest::newRow("11 group") << 11 << 11 << "clsObjectGroup" << "ObjectGroup";
    QTest::newRow("15 prompted image") << 15 << 15 << "clsImage" << "ImageObject";
    QTest::newRow("16 2D barcode") << 16 << 16 << "clsBarcode2d" << "Barcode2d";
    QTest::newRow("25 text field") << 25 << 25 << "clsTextField" << "TextField";
    // Codes without a class are stored as given, but the concrete object stays: after 99 the type
    // reads 99 while the rectangle is still there.
    for (int none : {14, 17, 24, 99, -1})
        QTest::newRow(qPrintable(QStringLiteral("%1 keeps the object held").arg(none))) << none << none << "" << "";
}

void tst_Object::typeCodes()
{
    QFETCH(int, code);
    QFETCH(int, stored);
    QFETCH(QString, className);
    QFETCH(QString, saveTag);
    QCOMPARE(getConcreteClassName(code), className);
    QCOMPARE(getConcreteSaveTag(code), saveTag);
    clsObject object;
    // Starting with a rectangle gives something to compare with, both for codes that replace it
    // and for codes that leave it alone. Code 1 replaces it too, by another rectangle.
    object.setObjectData(otRectangle, nullptr);
    const DesignObjectPtr before = object.getObjectData();
    object.setObjectData(code, nullptr);
    QCOMPARE(object.getObjectType(), stored);
    if (className.isEmpty()) {
        QCOMPARE(object.getObjectData(), before);
        return;
    }
    QVERIFY(object.getObjectData() != before); // a fresh concrete object, or none while its class is not built
    if (const DesignObjectPtr data = object.getObjectData()) {
        QCOMPARE(data->getClassName(), className);
        QCOMPARE(data->getSaveTag(), saveTag);
    }
}

void tst_Object::neutralAnswersWithoutAConcreteObject()
{
    // Has to exist before the type is set; the rectangle further down is built normally while it
    // is still in scope.
    const UnbuiltDesignClass unbuilt;
    clsObject object;
    object.setObjectData(otBarcode2d, nullptr); // its class is not in this build
    QVERIFY(!object.getObjectData());
    QCOMPARE(object.getObjectIdentifier(), QStringLiteral("object"));
    QVERIFY(!object.getBoundingBox());
    QVERIFY(!object.isResizable());
    QVERIFY(!object.setProperty(prLinePattern, 3));
    QVERIFY(!object.getProperty(prLinePattern).isValid());
    QVERIFY(!object.isPropertyEditable(prLinePattern));
    // The print panel belongs to the wrapper, so it stays editable and keeps its starting value of
    // 1 with no concrete object.
    QVERIFY(object.isPropertyEditable(prPrintPanel));
    QCOMPARE(object.getProperty(prPrintPanel).toInt(), 1);
    QCOMPARE(object.getObjectsOfType(otTextField)->getNumberOfItems(), 0);
    // Having nothing to load counts as success, having nothing to show does not.
    QVERIFY(object.loadSelectors(nullptr, true, true));
    QVERIFY(!object.showSelectors(true));
    QCOMPARE(object.getLabelWidth(), clsObject::getDefaultStockWidth());
    QCOMPARE(object.getLabelShapeType(), -1);
    QVERIFY(!object.showPropertyEditor(nullptr, false));

    const ObjectPtr rectangle = rectangleObject(0, 0, 10, 10);
    QVERIFY(!rectangle->getProperty(prAngle).isValid());
    QVERIFY(!rectangle->isPropertyEditable(prAngle));
    // Each call hands out a box of its own: moving the first to 500 changes neither the object nor
    // the second.
    const auto first = rectangle->getBoundingBox();
    const auto second = rectangle->getBoundingBox();
    QVERIFY(first != second);
    first->setX(500);
    QCOMPARE(rectangle->getBoundingBox()->getX(), 0);
    QCOMPARE(second->getX(), 0);
}

// Panel 3 holds the UV objects. A current panel of 0 lets panels 1 and 3 through alike, while 2
// stops an object on panel 1 unless all panels are drawn. Criteria 1 means never and 0 always.
void tst_Object::drawGate_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("drawMode");
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("objectPanel");
    QTest::addColumn<int>("currentPanel");
    QTest::addColumn<bool>("drawAll");
    QTest::addColumn<bool>("showUV");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("drawn");
    const int box = clsDrawDevice::dtPictureBox;
    const int printer = clsDrawDevice::dtPrinter;
    QTest::newRow("plain") << box << 0 << 0 << 1 << 0 << false << true << 100 << false << true;
    QTest::newRow("UV object, UV hidden on screen") << box << 0 << 0 << 3 << 0 << false << false << 100 << false << false;
    QTest::newRow("UV object, UV shown on screen") << box << 0 << 0 << 3 << 0 << false << true << 100 << false << true;
    QTest::newRow("UV object on the printer") << printer << 0 << 0 << 3 << 0 << false << false << 100 << false << true;
    // The criteria count in draw mode 1 but not in mode 0, where the design view row draws with
    // the same setting.
    QTest::newRow("printing, criteria never") << box << 1 << 1 << 1 << 0 << false << true << 100 << false << false;
    QTest::newRow("printing, criteria always") << box << 1 << 0 << 1 << 0 << false << true << 100 << false << true;
    QTest::newRow("design view, criteria never") << box << 0 << 1 << 1 << 0 << false << true << 100 << false << true;
    QTest::newRow("wholly outside the device") << box << 0 << 0 << 1 << 0 << false << true << 2000 << false << false;
    // The device's last unit is 1999, so a left edge there still overlaps and one at 2000 does
    // not.
    QTest::newRow("overlapping the device by one unit") << box << 0 << 0 << 1 << 0 << false << true << 1999 << false << true;
    QTest::newRow("panel 2 skips panel 1") << box << 0 << 0 << 1 << 2 << false << true << 100 << false << false;
    QTest::newRow("panel 2 draws panel 2") << box << 0 << 0 << 2 << 2 << false << true << 100 << false << true;
    QTest::newRow("draw-all draws every panel") << box << 0 << 0 << 1 << 2 << true << true << 100 << false << true;
    // The group itself has panel 1 in both grouped rows and the current panel is 2, so the outcome
    // depends on the member's panel alone.
    QTest::newRow("group passes, its panel-1 member does not") << box << 0 << 0 << 1 << 2 << false << true << 100 << true << false;
    QTest::newRow("group passes, its panel-2 member draws") << box << 0 << 0 << 2 << 2 << false << true << 100 << true << true;
}

// No pixels are compared: the surface starts with a fill colour that no drawing sets, and a
// changed colour afterwards proves that something was drawn.
void tst_Object::drawGate()
{
    QFETCH(int, deviceType);
    QFETCH(int, drawMode);
    QFETCH(int, criteria);
    QFETCH(int, objectPanel);
    QFETCH(int, currentPanel);
    QFETCH(bool, drawAll);
    QFETCH(bool, showUV);
    QFETCH(int, x);
    QFETCH(bool, grouped);
    QFETCH(bool, drawn);
    auto surface = std::make_shared<DrawSurface>(200, 200, 100, 100); // scale 0 to 1999 both ways
    surface->fillColor = kUntouched; // the primitives set it when they draw
    clsDrawContext context;
    context.getDrawDevice().setDeviceObject(deviceType, surface);
    context.setDrawMode(drawMode);
    context.setShowUVObjects(showUV);
    context.getDrawAttributes().setCurrentPrintPanel(currentPanel);
    context.getDrawAttributes().setDrawAllPanels(drawAll);
    ObjectPtr object = rectangleObject(x, 100, 500, 500, objectPanel);
    object->getPrintability()->setPrintCriteria(criteria);
    if (grouped) {
        object = groupOf({object});
        object->getPrintability()->setPrintPanel(1); // the group's own panel is not asked
    }
    object->draw(context);
    QCOMPARE(surface->fillColor != kUntouched, drawn);
}

void tst_Object::printPanelAndCombineMode()
{
    const ObjectPtr object = rectangleObject(0, 0, 10, 10);
    // True means that the value changed: 1 to 2 does, 2 to 2 does not.
    QVERIFY(object->setProperty(prPrintPanel, 2));
    QVERIFY(!object->setProperty(prPrintPanel, 2));
    QVERIFY(object->isObjectOnPanel(2));
    // Panel 0 is taken as 1, which still is a change from 2.
    QVERIFY(object->setProperty(prPrintPanel, 0));
    QCOMPARE(object->getProperty(prPrintPanel).toInt(), 1);

    const ObjectPtr group = groupOf({rectangleObject(0, 0, 10, 10), rectangleObject(20, 0, 10, 10)});
    // A group passes the panel on to its members, which are counted from 1.
    QVERIFY(group->setProperty(prPrintPanel, 3));
    const auto members = std::dynamic_pointer_cast<clsObjectGroup>(group->getObjectData());
    QVERIFY(members->getObjectItem(1)->isObjectOnPanel(3));
    QVERIFY(members->getObjectItem(2)->isObjectOnPanel(3));

    // Zero and negative modes fall back to 5, the mode a label outline also starts with; 4 is kept
    // as given.
    for (int mode : {0, -3}) {
        object->setCombineMode(mode);
        QCOMPARE(object->getCombineMode(), 5);
    }
    object->setCombineMode(4);
    QCOMPARE(object->getCombineMode(), 4);
}

void tst_Object::labelOutline()
{
    clsObject outline;
    outline.initializeForOutline(clsObject::lsRectangle);
    QCOMPARE(outline.getObjectType(), int(otRectangle));
    QCOMPARE(outline.getLabelWidth(), clsObject::getDefaultStockWidth());
    QCOMPARE(outline.getLabelHeight(), clsObject::getDefaultStockHeight());
    QCOMPARE(outline.getCombineMode(), 5);
    // Positions are rounded to whole units, halves to the even one: 10.5 gives 10 and 11.5 gives
    // 12.
    outline.setLabelXPos(10.5);
    outline.setLabelYpos(11.5);
    QCOMPARE(outline.getLabelXPos(), 10.0);
    QCOMPARE(outline.getLabelYpos(), 12.0);
    outline.setLabelRDW(40);
    outline.setLabelRDH(30);
    const DesignObjectPtr before = outline.getObjectData();
    outline.setLabelShapeType(clsObject::lsRectangle);
    QCOMPARE(outline.getObjectData(), before); // already a rectangle: nothing happens
    outline.setLabelShapeType(1);
    QVERIFY(outline.getObjectData() != before); // a new rectangle with the same bounds, corners lost
    QCOMPARE(outline.getLabelXPos(), 10.0);
    QCOMPARE(outline.getLabelWidth(), clsObject::getDefaultStockWidth());
    QCOMPARE(outline.getLabelRDW(), 0);

    clsObject cutout;
    // Unlike an outline, a cutout starts with no width and with combine mode 4.
    cutout.initializeForCutout(clsObject::lsRectangle);
    QCOMPARE(cutout.getLabelWidth(), 0.0);
    QCOMPARE(cutout.getCombineMode(), 4);

    const ObjectPtr group = groupOf({rectangleObject(0, 0, 10, 10)});
    QCOMPARE(group->getLabelShapeType(), 0);
    QCOMPARE(group->getLabelRDW(), 100);
    // For a group this value is fixed: it still reads 100 after 5 is set.
    group->setLabelRDW(5);
    QCOMPARE(group->getLabelRDW(), 100);
    clsObject line;
    QCOMPARE(line.getLabelShapeType(), -1);
}

void tst_Object::keepingObjectsReachable()
{
    // The design covers 0 to 999. An object beyond it at x 1200 is moved just far enough to share
    // one unit, so its left edge lands on 999.
    const clsBoundingBox design(0, 0, 1000, 1000);
    ObjectPtr right = rectangleObject(1200, 100, 300, 10);
    right->confineTo(design);
    QCOMPARE(right->getBoundingBox()->getXMin(), 999); // overlaps by one unit
    ObjectPtr overlapping = rectangleObject(500, 100, 1000, 10);
    overlapping->confineTo(design);
    QCOMPARE(overlapping->getBoundingBox()->getXMin(), 500);
    // It covers y -500 to -201 and moves down by 201, until its last unit is on 0.
    ObjectPtr above = rectangleObject(100, -500, 10, 300);
    above->confineTo(design);
    QCOMPARE(above->getBoundingBox()->getYMax(), 0);

    ObjectPtr far = rectangleObject(5000, 5000, 10, 10);
    far->repositionToViewArea(design);
    QCOMPARE(far->getBoundingBox()->getXMin(), 0);
    QCOMPARE(far->getBoundingBox()->getYMin(), 0);

    MessageCapture messages;
    // The last unit would be at 2147483642 + 9, which is 4 past the largest 32-bit value; the
    // overflow is reported once.
    ObjectPtr huge = rectangleObject(std::numeric_limits<qint32>::max() - 5, 0, 10, 10);
    huge->confineTo(design);
    QCOMPARE(messages.count("Object.confineTo"), 1);
}

// Older text names the kind with a word whose letter case does not matter, and a second marker can
// refine it: Shape with Sstyle 2 becomes the ellipse, code 2, with 0 the rectangle, code 1, and
// with 1 the line, code 0.
void tst_Object::olderObjectKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("shape with Sstyle 2") << "<#OBJTYPE#>Shape<##OBJTYPE##><#Sstyle#>2<##Sstyle##>" << 2;
    QTest::newRow("shape with Sstyle 0") << "<#OBJTYPE#>shape<##OBJTYPE##><#SSTYLE#>0<##SSTYLE##>" << 1;
    QTest::newRow("shape with another Sstyle") << "<#OBJTYPE#>Shape<##OBJTYPE##><#Sstyle#>1<##Sstyle##>" << 0;
    QTest::newRow("text with DBF True") << "<#OBJTYPE#>TEXT<##OBJTYPE##><#DBF#>True<##DBF##>" << 25;
    QTest::newRow("image with FLAGBARCODE") << "<#OBJTYPE#>image<##OBJTYPE##><#FLAGBARCODE#>TRUE<##FLAGBARCODE##>" << 7;
    QTest::newRow("plain image") << "<#OBJTYPE#>image<##OBJTYPE##>" << 4;
    QTest::newRow("gradient") << "<#OBJTYPE#>grad<##OBJTYPE##>" << 1;
    QTest::newRow("any other word") << "<#OBJTYPE#>sticker<##OBJTYPE##>" << 0;
    QTest::newRow("older type code marker") << "<#OBTYP#>11<##OBTYP##>" << 11;
    // With no type in the text the object ends up with code 0, the line, like an unknown word.
    QTest::newRow("current form without a type") << "<Object>\r\n<ObjectName>x</ObjectName>\r\n</Object>" << 0;
}

void tst_Object::olderObjectKinds()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    clsObject object;
    object.readObject(text);
    QCOMPARE(object.getObjectType(), type);
}

void tst_Object::objectsOfType()
{
    // The search goes down into inner groups: one rectangle lies in the outer group and one in the
    // inner, which makes 2.
    const ObjectPtr inner = groupOf({rectangleObject(0, 0, 10, 10)});
    const ObjectPtr outer = groupOf({rectangleObject(20, 0, 10, 10), inner});
    const auto found = outer->getObjectsOfType(otRectangle);
    QCOMPARE(found->getNumberOfItems(), 2);
    // A group answers for its members only, so no group is ever in the answer.
    QCOMPARE(outer->getObjectsOfType(otObjectGroup)->getNumberOfItems(), 0);
    QCOMPARE(outer->getObjectsOfType(otBarcode)->getNumberOfItems(), 0);
}

void tst_Object::concreteClassesNotBuiltAreKept()
{
    const auto& s = TaggedTextSerializer::instance();
    // The text holds angle brackets of its own, which must come back unharmed from a format that
    // marks its fields with them.
    const QString barcode = s.writeBlock("Barcode2d", s.writeString("BarcodeText", "Hello <<Name>>"));
    const QString text = s.writeBlock("Object", s.writeValue("ObjectType", 16) + s.writeString("ObjectName", "Barcode 1")
                                                    + s.writeValue("CombineMode", 5) + barcode
                                                    + clsPrintability().writeObject() + "\r\n");
    // Declared outside the inner block, because the prompt is counted after the report has gone
    // out of scope.
    MessageCapture messages;
    const UnbuiltDesignClass unbuilt;
    clsObject object;
    {
        // One report spans both reads: the class is named once in it, and a single prompt follows
        // when the block ends.
        clsReadReport report;
        object.readObject(text);
        clsObject again;
        again.readObject(text);
        QCOMPARE(report.getUnknownClassNames(), QStringList{"clsBarcode2d"});
        QVERIFY(!report.isDamaged()); // kept as it was read
        QVERIFY(messages.prompts.isEmpty());
    }
    QCOMPARE(messages.prompts.size(), 1);
    QCOMPARE(object.getObjectType(), 16);
    QCOMPARE(object.getObjectName(), QStringLiteral("Barcode 1"));
    // The block of the absent class is written back unchanged, so saving loses nothing of it.
    QCOMPARE(object.writeObject(), text);
}

void tst_Object::ghostOutlineAndPropertyDialog()
{
    DrawSurface canvas(200, 200, 100, 100);
    const ObjectPtr object = rectangleObject(100, 100, 500, 500);
    object->showGhostImageOnScreen(&canvas, 10, 10, 10, 10);
    QCOMPARE(canvas.ghostOutlines().size(), 1);
    object->showGhostImageOnScreen(&canvas, 20, 20, 20, 20);
    QCOMPARE(canvas.ghostOutlines().size(), 2);
    object->showGhostImageOnScreen(&canvas, 10, 10, 10, 10); // the same outline again takes it away
    QCOMPARE(canvas.ghostOutlines().size(), 1);
    QCOMPARE(object->getBoundingBox()->getX(), 100);

    auto launchers = std::make_shared<Launchers>();
    modDialogs::setLaunchers(launchers);
    // The launchers have to be in place before this call. It hands over the object itself, not a
    // copy, and passes its second argument on as disableApply.
    QVERIFY(object->showPropertyEditor(nullptr, true));
    QCOMPARE(launchers->editorKind, int(infDesignObject::peRectangle));
    QCOMPARE(launchers->object, object.get());
    QVERIFY(launchers->disableApply);
    modDialogs::setLaunchers(nullptr);
}

QTEST_MAIN(tst_Object)
#include "tst_object.moc"
