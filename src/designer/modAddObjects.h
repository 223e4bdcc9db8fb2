#pragma once

#include "document/clsDocumentWindow.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class clsCollObj;
class clsDocument;
class clsObject;

// Every new design object the user places on a design, and the database-field objects a new
// design starts with. Each adder wraps a new concrete object, shows its property dialog (not for
// lines, rectangles and ellipses) and pastes it into the window's current layer, selected.
namespace modAddObjects {

// The current user's drawing defaults of new lines and shapes.
struct DrawingDefaults {
    int drawPattern = 0;
    double drawWidth = 1;
    quint32 penColor = 0;
    int fillPattern = 0;
    quint32 fillColor = 0xFFFFFF;
};
// Installed by the designer from the user's preferences, answering none when there is no current
// user; without one installed the built-in defaults serve.
void setDrawingDefaultsProvider(std::function<std::optional<DrawingDefaults>()> provider);

bool addLineObject(const DocumentWindowPtr& window);
bool addRectangleObject(const DocumentWindowPtr& window);
bool addEllipseObject(const DocumentWindowPtr& window);
bool addBarcodeObject(const DocumentWindowPtr& window);
bool addBarcode2dObject(const DocumentWindowPtr& window);
bool addTextFieldObject(const DocumentWindowPtr& window);
bool addImageObject(const DocumentWindowPtr& window);
bool addImageObjectFromDefaultSource(const DocumentWindowPtr& window);
bool addImageObjectFromFolder(const DocumentWindowPtr& window);
// A picture file (one dropped on the canvas): false, without a message, when it holds no image.
bool addImageObjectFromFile(const QString& path, const DocumentWindowPtr& window, bool showDialog);
// The card-encoding modules are no layer objects: each command edits the document's own module in
// its dialog; OK marks the document changed (no undo step, as for the other module settings)
// and redraws the window. Nothing without a window or modules.
bool addMagStripeObject(const DocumentWindowPtr& window);
bool addIntegratedChipObject(const DocumentWindowPtr& window);
bool addRFIDObject(const DocumentWindowPtr& window);
bool addObjectToDocument(const std::shared_ptr<clsObject>& object, const DocumentWindowPtr& window, bool showDialog);
// From the window's rubber line or shape while one shows, else the centred half of the page.
void updateObjectBounds(clsObject& object, const clsDocumentWindow& window);

// The centred half of the page box: the box a new object takes without a rubber figure.
void centredHalfOfPage(const clsDocument& document, qint32& left, qint32& top, qint32& width, qint32& height);

bool addTextFieldObjectsToObjectList(clsCollObj* objects, const QStringList& fieldNames, bool append,
                                     bool oneObjectPerField);
void addImageFieldObjectsToObjectList(clsCollObj* objects, const QStringList& fieldNames, bool append);
bool removeObjectsOfType(clsCollObj* objects, int objectType);
// The text fields in a column at the left page edge, the database images at the right, sharing
// the height of the middle half of the page; the list becomes the front side's current layer.
bool placeFieldObjectsOnDocument(clsDocument* document, const clsCollObj* objects);

// The default font that field objects laid out on a new document take.
QString defaultFieldFontName();
int defaultFieldFontSize();

} // namespace modAddObjects
