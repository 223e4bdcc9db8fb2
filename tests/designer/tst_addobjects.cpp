/*
 * Checks how objects get onto a card: by menu command, mouse click, dropped picture, or from a
 * list of database field names. Before each test a fresh window is made, and scripted dialogs and
 * drawing defaults are installed in the modules that the add functions consult. A test then calls
 * an add function and looks at the current layer, the dialog counters, the selected tool and the
 * saved state of the history. Refused or cancelled additions matter as much as successful ones,
 * since they must leave layer and history untouched.
 */
#include "base/infLaunchers.h"
#include "base/modDialogs.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "designer/modAddObjects.h"
#include "designer/modProcessEvents.h"
#include "designer/modToolboxImageControl.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsChipData.h"
#include "document/clsEditHistory.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsMagStripe.h"
#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "document/clsLayer.h"
#include "objects/clsCompositeField.h"
#include "objects/clsImage.h"
#include "objects/clsLine.h"
#include "objects/clsObject.h"
#include "objects/clsTextField.h"
#include "objects/modDesignObjectTypes.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
// Answers every property dialog as the test says, counting how often one opened.
class DialogAnswer : public infLaunchers
{
public:
    // One switch for all four dialogs below; a test may flip it between calls.
    bool accept = true;
    int shown = 0;
    // Leaves the object as it is, so what a test finds on the layer comes from the add function
    // and not from the dialog.
    bool showObjectPropertyEditor(int, clsObject&, clsDocument*, bool disableApply) override
    {
        ++shown;
        lastDisableApply = disableApply;
        return accept;
    }
    // Holds the flag of the latest call only.
    bool lastDisableApply = false;
    // The encoding dialogs: each records its name and, when accepted, changes the module as OK would.
    QStringList encodingDialogs;
    // On cancel the module is not touched, so the document can still count as saved afterwards.
    // The name is recorded either way.
    bool showMagStripeDialog(clsDocument& document) override
    {
        encodingDialogs << QStringLiteral("stripe");
        if (accept)
            document.getIDModules()->getMagStripe()->setCoercivity(0);
        return accept;
    }
    // Switching encoding on is what later makes isAnyChipEncodingEnabled() answer true.
    bool showIntegratedChipDialog(clsDocument& document) override
    {
        encodingDialogs << QStringLiteral("chip");
        if (accept)
            document.getIDModules()->getIntegratedChip()->getChipData()->setEncodeChip(true);
        return accept;
    }
    bool showRFIDDialog(clsDocument& document) override
    {
        encodingDialogs << QStringLiteral("rfid");
        if (accept)
            document.getIDModules()->getRFIDChip()->getRFIDData()->setRFIDEnabled(true);
        return accept;
    }
};

// Follows the current design, side and layer, which is where the add functions are expected to put
// a new object. The list is fetched anew on each call, so a test need not hold it from before the
// addition.
std::shared_ptr<clsCollObj> layerObjects(const DocumentWindowPtr& window)
{
    return window->getDocument()->getDesigns()->getCurrentDesign()->getCurrentLayers()->getCurrentLayer()->getObjects();
}

// Order is x, y, width, height. As a list, the four compare in one step, and mid() can pick out
// just the position.
QList<int> bounds(const clsObject& object)
{
    const auto box = object.getBoundingBox();
    return {box->getX(), box->getY(), box->getWidth(), box->getHeight()};
}

// Gives an empty string when the object holds something other than a text field, so a loop over a
// mixed layer can call it on a picture without checking the type first.
QString compositeText(const ObjectPtr& object)
{
    const auto field = std::dynamic_pointer_cast<clsTextField>(object->getObjectData());
    return field ? field->getCompositeField()->getCompositeText() : QString();
}
}

class tst_AddObjects : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application object, which is why it is static
    // and public and not a test slot.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row of a
    // data-driven one, so rows do not share a window.
    void init();
    void cleanup();
    void boundsOfANewObject_data();
    void boundsOfANewObject();
    void shapesTakeTheDrawingDefaults();
    void withoutDrawingDefaultsNothingIsAdded();
    void dialogDecidesWhetherAnObjectIsAdded();
    void droppedPictureNeedsNoDialog();
    void toolClickPlacesTheObject();
    void textFieldsForAListOfFields();
    void listBuildersReplaceTheirOwnKind();
    void fieldLayoutOnACard_data();
    void fieldLayoutOnACard();
    void emptyListLeavesTheLayer();
    void encodingCommandsEditTheModules();

private:
    // Shared with modDialogs, so changes a test makes here reach the dialogs already installed.
    std::shared_ptr<DialogAnswer> m_dialogs;
    DocumentWindowPtr m_window;
};

// Pen and fill get different colours so that a mix-up of the two would show in
// shapesTakeTheDrawingDefaults.
void tst_AddObjects::init()
{
    m_dialogs = std::make_shared<DialogAnswer>();
    modDialogs::setLaunchers(m_dialogs);
    modAddObjects::setDrawingDefaultsProvider([] {
        modAddObjects::DrawingDefaults d;
        d.drawWidth = 20;
        d.penColor = 0x0000FF;
        d.fillColor = 0x00FF00;
        return std::optional<modAddObjects::DrawingDefaults>(d);
    });
    m_window = std::make_shared<clsDocumentWindow>();
}

// Launchers and provider are held by the modules, not by this object, so they would otherwise
// outlast the test that set them.
void tst_AddObjects::cleanup()
{
    modDialogs::setLaunchers(nullptr);
    modAddObjects::setDrawingDefaultsProvider({});
}

// When rubber is false the box is empty and the bounds come from the page alone; when true, box is
// the rectangle dragged with the mouse.
void tst_AddObjects::boundsOfANewObject_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("rubber");
    QTest::addColumn<QList<int>>("box");
    QTest::addColumn<QList<int>>("expected");
    // The figures fit a page of 3375 by 2125. Half of it is 1687 by 1062 after dropping the
    // fractions; the left edge is (3375 - 1687) / 2 = 844, and the top is (2125 - 1062) / 2 =
    // 531.5, which rounds to the even 532.
    QTest::newRow("menu rectangle: centred half, 531.5 to even") << int(otRectangle) << false << QList<int>{}
                                                                 << QList<int>{844, 532, 1687, 1062};
    // Only the side that is too small grows: 60 becomes 100 while 300 stays, and the corner does
    // not move.
    QTest::newRow("narrow drag widened to 100") << int(otRectangle) << true << QList<int>{10, 20, 60, 300}
                                                << QList<int>{10, 20, 100, 300};
    // A click without a drag is a rubber shape of no size, so both sides come from the minimum.
    QTest::newRow("barcode click gets 500 by 500") << int(otBarcode) << true << QList<int>{700, 400, 0, 0}
                                                   << QList<int>{700, 400, 500, 500};
    // The two sides are judged apart: the width of 800 is kept, the height of 60 rises to 500.
    QTest::newRow("text takes at least 500 by 500") << int(otTextField) << true << QList<int>{10, 20, 800, 60}
                                                    << QList<int>{10, 20, 800, 500};
}

void tst_AddObjects::boundsOfANewObject()
{
    QFETCH(int, type);
    QFETCH(bool, rubber);
    QFETCH(QList<int>, box);
    QFETCH(QList<int>, expected);
    const auto object = clsObject::createDesignObject(type);
    m_window->rubberShapeVisible = rubber;
    // The menu row has an empty box, and indexing that would run past the end of the list.
    if (rubber)
        m_window->rubberShape.setBounds(box[0], box[1], box[2], box[3]);
    // The object is never added to the layer; only the calculation of its bounds is under test.
    modAddObjects::updateObjectBounds(*object, *m_window);
    QCOMPARE(bounds(*object), expected);
}

void tst_AddObjects::shapesTakeTheDrawingDefaults()
{
    // A click with the line tool: both ends on the click point.
    m_window->rubberLineVisible = true;
    m_window->rubberLineStart = QPoint(1000, 800);
    m_window->rubberLineEnd = QPoint(1000, 800);
    QVERIFY(modAddObjects::addLineObject(m_window));
    // The add functions are called directly here, without mouse events, so the test puts the
    // rubber line away itself before going on to the rectangle.
    m_window->rubberLineVisible = false;
    QVERIFY(modAddObjects::addRectangleObject(m_window));
    const auto objects = layerObjects(m_window);
    QCOMPARE(objects->getNumberOfObjects(), 2);
    // The newest at the front, alone selected and active; no dialog for shapes.
    const ObjectPtr rectangle = objects->getObjectItem(1);
    QCOMPARE(rectangle->getObjectType(), int(otRectangle));
    QVERIFY(rectangle->isSelected());
    QVERIFY(!objects->getObjectItem(2)->isSelected());
    QCOMPARE(objects->getActiveObject(), rectangle);
    QCOMPARE(rectangle->getProperty(prFillColor).toUInt(), 0x00FF00u);
    QCOMPARE(rectangle->getProperty(prLineColor).toUInt(), 0x0000FFu);
    const auto drawn = std::dynamic_pointer_cast<clsLine>(objects->getObjectItem(2)->getObjectData());
    // QVERIFY leaves the test function on failure, so a failed cast is not dereferenced on the
    // next line.
    QVERIFY(drawn);
    // A line has no minimum size, unlike the boxes in boundsOfANewObject: a click gives a line of
    // zero length at 1000, 800.
    QCOMPARE(QList<int>({drawn->getX1(), drawn->getY1(), drawn->getX2(), drawn->getY2()}), QList<int>({1000, 800, 1000, 800}));
    QCOMPARE(m_dialogs->shown, 0);
    QVERIFY(!m_window->getDocument()->getDocumentHistory()->isSaved());
    QCOMPARE(modToolboxImageControl::getToolSelected(), int(modToolboxImageControl::tcPointer));
}

// An empty optional from the provider means there is nothing to draw with. The add functions must
// then return false and leave both layer and history as they were.
void tst_AddObjects::withoutDrawingDefaultsNothingIsAdded()
{
    MessageCapture messages;
    modAddObjects::setDrawingDefaultsProvider([] { return std::optional<modAddObjects::DrawingDefaults>(); });
    QVERIFY(!modAddObjects::addRectangleObject(m_window));
    QVERIFY(!modAddObjects::addEllipseObject(m_window));
    // Placed before the line call, so the demand for silence covers the rectangle and the ellipse
    // only.
    QVERIFY(messages.prompts.isEmpty());
    QVERIFY(!modAddObjects::addLineObject(m_window));
    QCOMPARE(layerObjects(m_window)->getNumberOfObjects(), 0);
    QVERIFY(m_window->getDocument()->getDocumentHistory()->isSaved());
}

void tst_AddObjects::dialogDecidesWhetherAnObjectIsAdded()
{
    // A tool other than the pointer is chosen first, so that the check for the pointer after the
    // cancelled dialog proves something.
    modToolboxImageControl::selectTool(m_window, modToolboxImageControl::tcBarcode);
    m_dialogs->accept = false;
    QVERIFY(!modAddObjects::addBarcodeObject(m_window));
    QCOMPARE(m_dialogs->shown, 1);
    QVERIFY(m_dialogs->lastDisableApply);
    // Cancelling must leave no trace: no object on the layer and no unsaved change.
    QCOMPARE(layerObjects(m_window)->getNumberOfObjects(), 0);
    QVERIFY(m_window->getDocument()->getDocumentHistory()->isSaved());
    QCOMPARE(modToolboxImageControl::getToolSelected(), int(modToolboxImageControl::tcPointer));

    // Goes on with the same window, so the count of 2 below also shows that the cancelled barcode
    // did not turn up later.
    m_dialogs->accept = true;
    QVERIFY(modAddObjects::addTextFieldObject(m_window));
    QVERIFY(modAddObjects::addBarcodeObject(m_window));
    const auto objects = layerObjects(m_window);
    QCOMPARE(objects->getNumberOfObjects(), 2);
    QCOMPARE(objects->getObjectItem(1)->getObjectType(), int(otBarcode));
    QCOMPARE(objects->getObjectItem(2)->getObjectType(), int(otTextField));
    // Both names are made by the program, and two new objects must not end up with the same one.
    QVERIFY(objects->getObjectItem(1)->getObjectName() != objects->getObjectItem(2)->getObjectName());
}

void tst_AddObjects::droppedPictureNeedsNoDialog()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("photo.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));
    // The name ends in .png but the content is plain text, so the refusal has to come from reading
    // the file and not from its extension.
    const QString notAPicture = dir.filePath(QStringLiteral("notes.png"));
    QFile file(notAPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing writes the buffered text to disk before the add function opens the file.
    file.close();

    // The bad file goes first; the single object counted below then shows that the failed attempt
    // left nothing behind.
    QVERIFY(!modAddObjects::addImageObjectFromFile(notAPicture, m_window, false));
    QVERIFY(modAddObjects::addImageObjectFromFile(picture, m_window, false));
    QCOMPARE(m_dialogs->shown, 0);
    const auto objects = layerObjects(m_window);
    QCOMPARE(objects->getNumberOfObjects(), 1);
    QCOMPARE(objects->getObjectItem(1)->getObjectType(), int(otImage));
    // The centred half of the page; the picture keeps its own proportions inside it.
    QCOMPARE(bounds(*objects->getObjectItem(1)).mid(0, 3), QList<int>({844, 532, 1687}));
    const auto kept = std::dynamic_pointer_cast<clsImage>(objects->getObjectItem(1)->getObjectData());
    QCOMPARE(kept->getOriginalPath(), picture);
}

void tst_AddObjects::toolClickPlacesTheObject()
{
    // A click with the barcode tool: the dialog opens, a 500 by 500 barcode lands at the click.
    modToolboxImageControl::selectTool(m_window, modToolboxImageControl::tcBarcode);
    // Press and release fall on the same point, which gives the same shape of no size as the
    // barcode row in boundsOfANewObject_data.
    modProcessEvents::processMouseDown(m_window, 1, 0, 1200, 700, modToolboxImageControl::tcBarcode);
    modProcessEvents::processMouseUp(m_window, 1, 0, 1200, 700, modToolboxImageControl::tcBarcode);
    QCOMPARE(m_dialogs->shown, 1);
    const auto objects = layerObjects(m_window);
    QCOMPARE(objects->getNumberOfObjects(), 1);
    // Only the position is compared here; the 500 by 500 size is covered by boundsOfANewObject.
    QCOMPARE(bounds(*objects->getObjectItem(1)).mid(0, 2), QList<int>({1200, 700}));
    // A rubber shape left visible would hand its bounds to the next object added from a menu.
    QVERIFY(!m_window->rubberShapeVisible);
    QCOMPARE(modToolboxImageControl::getToolSelected(), int(modToolboxImageControl::tcPointer));
    // Press, dialog and release together make one history step, not several.
    QCOMPARE(m_window->getDocument()->getDocumentHistory()->getBackwardHistoryCount(), 1);
}

void tst_AddObjects::textFieldsForAListOfFields()
{
    clsCollObj perField;
    // The last argument chooses between one object per name (true) and one object for all names
    // (false). The blank name is skipped, so three names give two objects.
    QVERIFY(modAddObjects::addTextFieldObjectsToObjectList(&perField, {"Name", "", "City"}, false, true));
    QCOMPARE(perField.getNumberOfObjects(), 2);
    // Each new object goes to the front: the last name ends at index 1.
    QCOMPARE(compositeText(perField.getObjectItem(1)), QStringLiteral("<<City>>"));
    QCOMPARE(compositeText(perField.getObjectItem(2)), QStringLiteral("<<Name>>"));
    QVERIFY(perField.getObjectItem(1)->containsDBField(QStringLiteral("City")));

    clsCollObj together;
    QVERIFY(modAddObjects::addTextFieldObjectsToObjectList(&together, {"Name", "", "City"}, false, false));
    QCOMPARE(together.getNumberOfObjects(), 1);
    // In a single object the fields follow the order of the list, one per line, and the blank name
    // leaves no empty line between them.
    QCOMPARE(compositeText(together.getObjectItem(1)), QStringLiteral("<<Name>>\r\n<<City>>"));
    QVERIFY(together.getObjectItem(1)->containsDBField(QStringLiteral("Name")));
    // A missing list and an empty set of names are both refused with false.
    QVERIFY(!modAddObjects::addTextFieldObjectsToObjectList(nullptr, {"Name"}, false, true));
    QVERIFY(!modAddObjects::addTextFieldObjectsToObjectList(&together, {}, true, true));
}

// Each builder clears out objects of its own type before adding and leaves the other type alone.
// Texts go from A and B to C, pictures from Photo to Logo and Sign, so 1 + 2 = 3 objects remain;
// plain adding would give 6.
void tst_AddObjects::listBuildersReplaceTheirOwnKind()
{
    clsCollObj objects;
    modAddObjects::addTextFieldObjectsToObjectList(&objects, {"A", "B"}, false, true);
    modAddObjects::addImageFieldObjectsToObjectList(&objects, {"Photo"}, false);
    modAddObjects::addTextFieldObjectsToObjectList(&objects, {"C"}, false, true);
    modAddObjects::addImageFieldObjectsToObjectList(&objects, {"Logo", "Sign"}, false);
    QCOMPARE(objects.getNumberOfObjects(), 3);
    QCOMPARE(objects.getObjectsOfType(otTextField)->getNumberOfItems(), 1);
    QCOMPARE(compositeText(objects.getObjectsOfType(otTextField)->getItemAs<clsObject>(1)), QStringLiteral("<<C>>"));
    const auto images = objects.getObjectsOfType(otDatabaseImage);
    QCOMPARE(images->getNumberOfItems(), 2);
    // Sign was added last and so comes first among the pictures.
    QCOMPARE(std::dynamic_pointer_cast<clsImage>(images->getItemAs<clsObject>(1)->getObjectData())->getDBText(),
             QStringLiteral("<<Sign>>"));
}

void tst_AddObjects::fieldLayoutOnACard_data()
{
    QTest::addColumn<int>("texts");
    QTest::addColumn<QList<QList<int>>>("boxes");
    // The middle half is 1062 high. Divided by four that is 265.5, rounded to 266, so the tops are
    // 532, 798, 1064 and 1330.
    QTest::newRow("four fields share the middle half")
        << 4 << QList<QList<int>>{{0, 532, 1687, 266}, {0, 798, 1687, 266}, {0, 1064, 1687, 266}, {0, 1330, 1687, 266}};
    // 1062 / 8 is 132.75, so rows start 133 apart (532, then 665), but a field is never less than
    // 150 high and each overlaps the next by 17. Only the first two rows are listed, and only
    // those are checked.
    QTest::newRow("eight fields overlap at 150 high")
        << 8 << QList<QList<int>>{{0, 532, 1687, 150}, {0, 665, 1687, 150}};
}

void tst_AddObjects::fieldLayoutOnACard()
{
    QFETCH(int, texts);
    QFETCH(QList<QList<int>>, boxes);
    clsDocument document;
    auto objects = std::make_shared<clsCollObj>();
    QStringList names;
    for (int i = 1; i <= texts; ++i)
        names << QStringLiteral("F%1").arg(i);
    modAddObjects::addTextFieldObjectsToObjectList(objects.get(), names, false, true);
    modAddObjects::addImageFieldObjectsToObjectList(objects.get(), {"Photo"}, false);
    QVERIFY(modAddObjects::placeFieldObjectsOnDocument(&document, objects.get()));
    const auto layer = document.getDesigns()->getCurrentDesign()->getFrontLayers()->getCurrentLayer()->getObjects();
    // The fields plus the one picture.
    QCOMPARE(layer->getNumberOfObjects(), texts + 1);
    // The fields in the order they were added, from the top row down.
    for (int i = 0; i < boxes.size(); ++i) {
        // Declared inside the loop so it starts empty for each field; a field that is missing then
        // fails the check below instead of passing with the previous one.
        ObjectPtr field;
        for (int j = 1; j <= layer->getNumberOfObjects(); ++j)
            if (compositeText(layer->getObjectItem(j)) == QStringLiteral("<<F%1>>").arg(i + 1))
                field = layer->getObjectItem(j);
        QVERIFY(field);
        QCOMPARE(bounds(*field), boxes[i]);
        QCOMPARE(field->getProperty(7).toString(), modAddObjects::defaultFieldFontName());
    }
    const auto photo = layer->getObjectsOfType(otDatabaseImage)->getItemAs<clsObject>(1);
    // The picture takes the right half, 1688 to 3375, at the full height of the band that the text
    // fields divide among themselves.
    QCOMPARE(bounds(*photo), QList<int>({1688, 532, 1687, 1062}));
    QVERIFY(!document.getDocumentHistory()->isSaved());
}

// With nothing to place, or no document to place it on, the call returns false, and the document
// must not be marked as changed.
void tst_AddObjects::emptyListLeavesTheLayer()
{
    clsDocument document;
    clsCollObj empty;
    QVERIFY(!modAddObjects::placeFieldObjectsOnDocument(&document, &empty));
    QVERIFY(!modAddObjects::placeFieldObjectsOnDocument(nullptr, &empty));
    QVERIFY(document.getDocumentHistory()->isSaved());
}

// Stripe, chip and RFID are the document's own modules, not layer objects: a command edits the
// module in its dialog and OK leaves the layer alone but the document needing a save.
void tst_AddObjects::encodingCommandsEditTheModules()
{
    // Without a window there is no document to edit, so the command must give up before any dialog
    // opens, as the empty list shows.
    QVERIFY(!modAddObjects::addMagStripeObject(nullptr));
    QVERIFY(m_dialogs->encodingDialogs.isEmpty());

    m_dialogs->accept = false;
    QVERIFY(!modAddObjects::addMagStripeObject(m_window));
    QVERIFY(m_window->getDocument()->getDocumentHistory()->isSaved());

    m_dialogs->accept = true;
    QVERIFY(modAddObjects::addMagStripeObject(m_window));
    QVERIFY(modAddObjects::addIntegratedChipObject(m_window));
    QVERIFY(modAddObjects::addRFIDObject(m_window));
    // Stripe appears twice because the cancelled dialog was recorded too.
    QCOMPARE(m_dialogs->encodingDialogs, (QStringList{"stripe", "stripe", "chip", "rfid"}));
    const auto modules = m_window->getDocument()->getIDModules();
    QCOMPARE(modules->getMagStripe()->getCoercivity(), 0);
    QVERIFY(modules->isAnyChipEncodingEnabled());
    QVERIFY(modules->isRFIDEnabled());
    QVERIFY(m_window->getDocument()->getDocumentHistory()->needToSave());
    QCOMPARE(layerObjects(m_window)->getNumberOfObjects(), 0);
    // The encoding dialogs keep their own list, so this counter proves that no object property
    // editor opened along the way.
    QCOMPARE(m_dialogs->shown, 0);
}

// The Q_OBJECT class is defined in this source file and not in a header, so its moc output has to
// be included after the class, here at the end.
QTEST_MAIN(tst_AddObjects)
#include "tst_addobjects.moc"
