/*
 * Creates design objects and puts them into a document, either for a tool used in a window or for
 * a list of database fields. The window calls build an object and pass it to addObjectToDocument,
 * which places it, may show its property dialog and pastes it. The field calls fill a collection
 * first; placeFieldObjectsOnDocument then arranges that collection on the page and gives it to the
 * current front layer. Lines, rectangles and ellipses take their pattern, width and colours from
 * one provider shared by the whole program. The magnetic stripe, chip and RFID calls add no object
 * but open a dialog on the document.
 */
#include "designer/modAddObjects.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "designer/modDocumentRefresh.h"
#include "designer/modEditOperations.h"
#include "designer/modToolboxImageControl.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/clsIDModules.h"
#include "document/clsLayer.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/clsCompositeField.h"
#include "objects/clsEllipse.h"
#include "objects/clsImage.h"
#include "objects/clsLine.h"
#include "objects/clsObject.h"
#include "objects/clsRectangle.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFList.h"
#include "objects/modCompositeText.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/NumberUtilities.h"
#include "render/modPictureBox.h"
#include "util/clsArrayList.h"
#include "util/clsItemDescList.h"

namespace modAddObjects {

namespace {
using namespace modDesignObjectTypes;

// Returned by reference so that setDrawingDefaultsProvider can replace the one shared instance,
// which is created on first use.
std::function<std::optional<DrawingDefaults>()>& drawingDefaultsProvider()
{
    static std::function<std::optional<DrawingDefaults>()> provider;
    return provider;
}

void report(const char* procedure, const QString& description)
{
    modCLShare::reportError(QStringLiteral("modAddObjects.%1").arg(QLatin1String(procedure)), modCLShare::kErrRuntime,
                            description);
}

// Straight text takes its size from its text, so callers move such an object and never reshape it.
bool sizeFollowsContent(const clsObject& object)
{
    return object.getProperty(prStraightText).toBool();
}

// addBarcode2dObject sets the same empty name and selected state by hand, because its object comes
// from the factory; keep the two in step.
std::shared_ptr<clsObject> wrap(int type, const infDesignObject& data)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(type, &data);
    object->setObjectName(QString());
    object->setSelected(true);
    return object;
}

// Shape must have both fill and draw properties, which is why the line has a function of its own,
// and type must be the type number that belongs to Shape.
template <class Shape>
bool addShape(const char* procedure, int type, const DocumentWindowPtr& window)
{
    const auto provider = drawingDefaultsProvider();
    // No provider and no defaults are different cases: without a provider the values built into
    // DrawingDefaults are used, while a provider that returns nothing stops the shape without a
    // message.
    const std::optional<DrawingDefaults> defaults = provider ? provider() : std::optional<DrawingDefaults>(DrawingDefaults{});
    if (!defaults)
        return false;
    Shape shape;
    shape.getFillProperties()->setfillPattern(defaults->fillPattern);
    shape.getFillProperties()->setFillColor(defaults->fillColor);
    shape.getDrawProperties()->setDrawPattern(defaults->drawPattern);
    shape.getDrawProperties()->setDrawWidth(defaults->drawWidth);
    shape.getDrawProperties()->setDrawColor(defaults->penColor);
    Q_UNUSED(procedure);
    // Passing true brings up no dialog here, since addObjectToDocument leaves it out for lines,
    // rectangles and ellipses.
    return addObjectToDocument(wrap(type, shape), window, true);
}
}

// An empty function is allowed and brings back the built-in defaults.
void setDrawingDefaultsProvider(std::function<std::optional<DrawingDefaults>()> provider)
{
    drawingDefaultsProvider() = std::move(provider);
}

bool addLineObject(const DocumentWindowPtr& window)
{
    const auto provider = drawingDefaultsProvider();
    const std::optional<DrawingDefaults> defaults = provider ? provider() : std::optional<DrawingDefaults>(DrawingDefaults{});
    if (!defaults) {
        // Unlike the shapes, a line without drawing defaults is a failure the user hears of.
        report("addLineObject", QStringLiteral("There are no drawing defaults for the current user."));
        return false;
    }
    clsLine line;
    line.getDrawProperties()->setDrawPattern(defaults->drawPattern);
    line.getDrawProperties()->setDrawWidth(defaults->drawWidth);
    line.getDrawProperties()->setDrawColor(defaults->penColor);
    return addObjectToDocument(wrap(otLine, line), window, true);
}

bool addRectangleObject(const DocumentWindowPtr& window)
{
    return addShape<clsRectangle>("addRectangleObject", otRectangle, window);
}

bool addEllipseObject(const DocumentWindowPtr& window)
{
    return addShape<clsEllipse>("addEllipseObject", otEllipse, window);
}

bool addBarcodeObject(const DocumentWindowPtr& window)
{
    clsBarcode barcode;
    const bool added = addObjectToDocument(wrap(otBarcode, barcode), window, true);
    // The pointer tool comes back whether or not the barcode was added. The line, rectangle and
    // ellipse functions make no such call.
    modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
    return added;
}

bool addBarcode2dObject(const DocumentWindowPtr& window)
{
    // Two-dimensional symbols come through the class factory: without their class nothing is added.
    const ObjectPtr created = clsObject::createDesignObject(otBarcode2d);
    bool added = false;
    if (created && created->getObjectData()) {
        created->setObjectName(QString());
        created->setSelected(true);
        added = addObjectToDocument(created, window, true);
    } else {
        report("addBarcode2dObject", QStringLiteral("Two-dimensional barcodes are not available."));
    }
    modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
    return added;
}

bool addTextFieldObject(const DocumentWindowPtr& window)
{
    clsTextField text;
    const bool added = addObjectToDocument(wrap(otTextField, text), window, true);
    modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
    return added;
}

bool addImageObject(const DocumentWindowPtr& window)
{
    const bool added = addImageObjectFromDefaultSource(window);
    modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
    return added;
}

bool addImageObjectFromDefaultSource(const DocumentWindowPtr& window)
{
    return addImageObjectFromFolder(window);
}

// addImageObject and addImageObjectFromDefaultSource both end here. The image gets no picture or
// path before its property dialog opens.
bool addImageObjectFromFolder(const DocumentWindowPtr& window)
{
    clsImage image;
    return addObjectToDocument(wrap(otImage, image), window, true);
}

bool addImageObjectFromFile(const QString& path, const DocumentWindowPtr& window, bool showDialog)
{
    // Loaded before anything is created, so a file without a usable picture adds nothing. The
    // caller learns of it only through the false result.
    const PicturePtr picture = modPictureBox::loadPictureFromFile(path);
    if (!modPictureBox::hasImage(picture))
        return false;
    clsImage image;
    image.setOriginalImage(picture);
    image.setOriginalPath(path);
    return addObjectToDocument(wrap(otImage, image), window, showDialog);
}

namespace {
// Shared by the three card modules. The document and its modules are checked before the dialog
// opens, and the window is redrawn only when the dialog function returns true.
bool editCardModule(const DocumentWindowPtr& window, bool (*launch)(clsDocument*))
{
    const std::shared_ptr<clsDocument> document = window ? window->getDocument() : nullptr;
    if (!document || !document->getIDModules() || !launch(document.get()))
        return false;
    modDocumentRefresh::redrawUpdateArea(window, true);
    return true;
}
} // namespace

bool addMagStripeObject(const DocumentWindowPtr& window)
{
    return editCardModule(window, &modDialogs::showMagStripeDialog);
}

bool addIntegratedChipObject(const DocumentWindowPtr& window)
{
    return editCardModule(window, &modDialogs::showIntegratedChipDialog);
}

bool addRFIDObject(const DocumentWindowPtr& window) { return editCardModule(window, &modDialogs::showRFIDDialog); }

bool addObjectToDocument(const std::shared_ptr<clsObject>& object, const DocumentWindowPtr& window, bool showDialog)
{
    if (!object || !window) {
        report("addObjectToDocument", QStringLiteral("Object variable not set"));
        return false;
    }
    const std::shared_ptr<clsDocument> document = window->getDocument();
    // Placed before the dialog opens, so the dialog already works on an object with its final
    // position and size.
    updateObjectBounds(*object, *window);
    const int type = object->getObjectType();
    bool accepted = true;
    if (type != otLine && type != otRectangle && type != otEllipse && showDialog)
        accepted = object->showPropertyEditor(document.get(), true);
    // A refused dialog pastes nothing and gives the pointer tool back, so the next click does not
    // start another object.
    if (!accepted) {
        modToolboxImageControl::selectTool(window, modToolboxImageControl::tcPointer);
        return false;
    }
    const auto layer = window->getCurrentLayer();
    // Success is judged by the layer's object count around the paste: 4 before and 5 after is
    // true, 4 and 4 is false. Without a current layer the paste is still called, but the result is
    // false.
    const int before = layer ? layer->getObjects()->getNumberOfObjects() : 0;
    modEditOperations::pasteToDocument(window, {object});
    return layer && layer->getObjects()->getNumberOfObjects() > before;
}

// Works on a copy, so the document's own page box is not scaled. A page of 1000 by 600 at 0,0
// gives a box of 500 by 300 at 250,150.
void centredHalfOfPage(const clsDocument& document, qint32& left, qint32& top, qint32& width, qint32& height)
{
    clsBoundingBox box;
    if (const BoundingBoxPtr page = document.getBoundingBox())
        box.assignObject(page.get());
    box.scaleCentered(clsBoundingBox::smDivide, 2);
    left = box.getX();
    top = box.getY();
    width = box.getWidth();
    height = box.getHeight();
}

void updateObjectBounds(clsObject& object, const clsDocumentWindow& window)
{
    const int type = object.getObjectType();
    qint32 left = 0, top = 0, width = 0, height = 0;
    // A line keeps its two end points as drawn, because a box would lose its direction. A line
    // without a visible rubber line goes on to the box rules below.
    if (window.rubberLineVisible && type == otLine) {
        if (const auto line = std::dynamic_pointer_cast<clsLine>(object.getObjectData())) {
            line->setX1(window.rubberLineStart.x());
            line->setX2(window.rubberLineEnd.x());
            line->setY1(window.rubberLineStart.y());
            line->setY2(window.rubberLineEnd.y());
        }
        return;
    }
    if (window.rubberShapeVisible) {
        // A click without a drag still gives a shape that can be seen and grabbed.
        const qint32 least = (type == otRectangle || type == otEllipse) ? 100 : 500;
        const clsBoundingBox& shape = window.rubberShape;
        left = shape.getX();
        top = shape.getY();
        // Each side is raised on its own: a barcode dragged to 300 by 800 becomes 500 by 800, and
        // a rectangle from a plain click becomes 100 by 100.
        width = qMax(shape.getWidth(), least);
        height = qMax(shape.getHeight(), least);
    } else {
        // With nothing drawn, the object takes the middle of the page. The window must have a
        // document here.
        centredHalfOfPage(*window.getDocument(), left, top, width, height);
    }
    // For straight text only the corner counts; the width and height worked out above are dropped.
    if (sizeFollowsContent(object))
        object.move(left, top);
    else
        object.reshape(left, top, width, height);
}

bool removeObjectsOfType(clsCollObj* objects, int objectType)
{
    if (!objects)
        return false;
    int i = 1;
    while (i <= objects->getNumberOfObjects()) {
        const ObjectPtr object = objects->getObjectItem(i);
        // After a removal the index stays, because the next object moves into the freed position.
        // With two matches at 1 and 2, position 1 is removed twice. A failed removal ends the
        // loop, and what was removed before it stays removed.
        if (object && object->getObjectType() == objectType) {
            if (!objects->removeObject(i))
                return false;
        } else {
            ++i;
        }
    }
    return true;
}

bool addTextFieldObjectsToObjectList(clsCollObj* objects, const QStringList& fieldNames, bool append,
                                     bool oneObjectPerField)
{
    if (!objects)
        return false;
    // Runs before the check for names, so a call with no names and append off still clears the old
    // text fields and then returns false.
    if (!append && !removeObjectsOfType(objects, otTextField))
        return false;
    if (fieldNames.isEmpty())
        return false;
    // Completes one text field by writing the same text to its composite field and its text
    // properties, then adds it to the collection. addObject takes a non-const reference, hence the
    // local pointer.
    auto finish = [objects](const ObjectPtr& object, const QString& text) {
        const auto field = std::dynamic_pointer_cast<clsTextField>(object->getObjectData());
        if (!field)
            return false;
        field->getCompositeField()->setCompositeText(text);
        field->getTextProperties()->setTextRTF(text);
        ObjectPtr added = object;
        return objects->addObject(added);
    };
    ObjectPtr current;
    QString text;
    // In the shared case one object gathers all names and is added only after the loop, so a
    // failure on the way adds nothing. With one object per field, those finished earlier stay in
    // the collection.
    if (!oneObjectPerField)
        current = clsObject::createDesignObject(otTextField);
    for (const QString& name : fieldNames) {
        if (name.isEmpty())
            continue;
        if (oneObjectPerField) {
            current = clsObject::createDesignObject(otTextField);
            text.clear();
        } else if (!text.isEmpty()) {
            // The break goes between names only: two names give first tag, line break, second tag.
            text += QStringLiteral("\r\n");
        }
        text += modCompositeText::makeFieldTag(name);
        const auto field = current ? std::dynamic_pointer_cast<clsTextField>(current->getObjectData()) : nullptr;
        if (!field) {
            report("addTextFieldObjectsToObjectList", QStringLiteral("A text field could not be created."));
            return false;
        }
        clsVFDatabase variable;
        variable.setFieldName(name);
        // Entered under the same name as the tag in the text, which ties the two together.
        field->getCompositeField()->getVFList()->getVariableFieldDescList()->addItem(name, &variable, 0);
        if (oneObjectPerField && !finish(current, text))
            return false;
    }
    if (!oneObjectPerField && !finish(current, text))
        return false;
    return true;
}

// Makes one image for each non-empty name. With append off and no names it simply clears the old
// database images. If an image cannot be created, the error is reported and those already added
// stay.
void addImageFieldObjectsToObjectList(clsCollObj* objects, const QStringList& fieldNames, bool append)
{
    if (!objects)
        return;
    if (!append && !removeObjectsOfType(objects, otDatabaseImage))
        return;
    for (const QString& name : fieldNames) {
        if (name.isEmpty())
            continue;
        ObjectPtr object = clsObject::createDesignObject(otDatabaseImage);
        const auto image = object ? std::dynamic_pointer_cast<clsImage>(object->getObjectData()) : nullptr;
        if (!image) {
            report("addImageFieldObjectsToObjectList", QStringLiteral("An image could not be created."));
            return;
        }
        image->setDBText(modCompositeText::makeFieldTag(name));
        objects->addObject(object);
    }
}

QString defaultFieldFontName() { return QStringLiteral("Arial"); }
int defaultFieldFontSize() { return 12; }

// Puts text fields in a column at the left edge and images in one at the right, each half a page
// wide, with the first object of each at the largest y. It relies on getObjectsOfType giving the
// objects themselves: const covers the collection only, and its objects are changed in place even
// if the call later returns false.
bool placeFieldObjectsOnDocument(clsDocument* document, const clsCollObj* objects)
{
    if (!document || !objects || objects->getNumberOfObjects() == 0)
        return false;
    qint32 left = 0, top = 0, width = 0, height = 0;
    centredHalfOfPage(*document, left, top, width, height);
    const auto texts = objects->getObjectsOfType(otTextField);
    const auto images = objects->getObjectsOfType(otDatabaseImage);
    const int nT = texts->getNumberOfItems();
    const int nI = images->getNumberOfItems();
    // The count check avoids dividing by zero when one of the two kinds is absent.
    const qint32 hT = nT > 0 ? NumberUtilities::roundToInt32(double(height) / nT) : 0;
    const qint32 hI = nI > 0 ? NumberUtilities::roundToInt32(double(height) / nI) : 0;
    for (int i = 1; i <= nT; ++i) {
        const auto object = texts->getItemAs<clsObject>(i);
        if (!object)
            return false;
        // With top 150, height 300 and three fields, the step is 100 and the y values are 350, 250
        // and 150. A box is at least 150 high, but the step stays as computed.
        const qint32 y = top + (nT - i) * hT;
        if (sizeFollowsContent(*object))
            object->move(0, y);
        else
            object->reshape(0, y, width, qMax<qint32>(hT, 150));
        // Replaces whatever font the object had, so all placed fields look alike.
        object->setProperty(prFontSize, defaultFieldFontSize());
        object->setProperty(prFontName, defaultFieldFontName());
    }
    const BoundingBoxPtr page = document->getBoundingBox();
    const qint32 pageWidth = page ? page->getWidth() : 0;
    for (int i = 1; i <= nI; ++i) {
        const auto object = images->getItemAs<clsObject>(i);
        if (!object)
            return false;
        // Counted from the right edge: on a page 1000 wide the images start at 500, where the text
        // column ends.
        object->reshape(pageWidth - width, top + (nI - i) * hI, width, hI);
    }
    const auto design = document->getDesigns()->getCurrentDesign();
    const auto layer = design ? design->getFrontLayers()->getCurrentLayer() : nullptr;
    if (!layer)
        return false;
    // The whole collection goes to the layer, including objects of other types, which keep the
    // positions they came with.
    layer->setObjects(objects);
    // The layer is filled directly and not through pasteToDocument, so the change has to be marked
    // here.
    if (const auto history = document->getDocumentHistory())
        history->markChanged();
    return true;
}

} // namespace modAddObjects
