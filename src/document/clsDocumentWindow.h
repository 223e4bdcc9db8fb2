#pragma once

#include "base/clsBoundingBox.h"
#include "document/clsGridSettings.h"

#include <QPoint>
#include <QString>

#include <memory>

class clsCollLayers;
class clsCollObj;
class clsDesign;
class clsDocument;
class clsLayer;
class infDocumentCanvas;

// What a document window of the designer holds: its document, whether that is new (never saved
// to a file), and the canvas state that the editing procedures read and write (view area, drag,
// ghost outline, rubber figures, marquee, keyboard point, confinement, grid). The window on the
// screen shows it through the dialog launchers and draws it through its canvas.
class clsDocumentWindow
{
public:
    enum DragState : int { dsNone = 0, dsMoving = 1, dsResizing = 2 };
    enum ShapeKind : int { skRectangle = 0, skEllipse = 2 };

    clsDocumentWindow();

    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    std::shared_ptr<clsDocument> getDocumentData() const { return m_document; }
    // The window's document copies the given one.
    void assignDocumentData(const clsDocument& document);
    bool isNewDocument() const { return m_newDocument; }
    void setNewDocument(bool value) { m_newDocument = value; }
    // The window's own caption when it has one ("ID Cards - 3"), else the file name of the
    // document's path, else "Untitled".
    QString getCaption() const;
    void setCaption(const QString& caption) { m_caption = caption; }

    // ---- the document parts being edited: current design, its side, the side's current layer
    std::shared_ptr<clsDesign> getCurrentDesign() const;
    int getCurrentDesignIndex() const;
    int getDesignSide() const;
    std::shared_ptr<clsCollLayers> getDocLayers() const;
    std::shared_ptr<clsLayer> getCurrentLayer() const;
    int getCurrentLayerIndex() const;
    std::shared_ptr<clsCollObj> getCurrentObjects() const;
    // The selected objects of the current layer; none without a layer.
    std::shared_ptr<clsCollObj> getSelection() const;
    int getSelectionCount() const;
    double getDocWidth() const;
    double getDocHeight() const;

    // ---- the canvas
    void setCanvas(infDocumentCanvas* canvas) { m_canvas = canvas; }
    infDocumentCanvas* getCanvas() const { return m_canvas; }
    // The part of the document the canvas shows, in document units; the whole page until set.
    clsBoundingBox getViewArea() const;
    void setViewArea(const clsBoundingBox& area) { m_viewArea = area; m_viewAreaSet = true; }
    // Where objects may still lie: the page centre plus and minus 25000 each way.
    clsBoundingBox getMaxViewArea() const;

    // ---- drag of the pointer tool; setting none also resets the cursor points
    int getDragState() const { return m_dragState; }
    void setDragState(int state);
    QPoint cursorStart;
    QPoint cursorEnd;
    int dragHandle = 0;
    bool keyPressed = false;
    // Left, top, right, bottom (inclusive) that a keyboard point may reach.
    clsBoundingBox confinement;
    QPoint keyboardPoint;

    // ---- overlays
    // The selection's outlines with their edges moved by the offsets (left, top, right, bottom).
    bool ghostVisible = false;
    qint32 ghostOffsets[4] = {0, 0, 0, 0};
    // The rubber line of the line tool and the rubber outline of the rectangle, ellipse and zoom tools.
    bool rubberLineVisible = false;
    QPoint rubberLineStart;
    QPoint rubberLineEnd;
    bool rubberShapeVisible = false;
    int rubberShapeKind = skRectangle;
    clsBoundingBox rubberShape;
    // The marquee (area selection) rectangle and the points that span it.
    bool marqueeVisible = false;
    QPoint areaStart;
    QPoint areaEnd;
    // The name of the object under the pointer shown with a highlight frame; empty for none.
    QString highlightName;
    // The canvas's pointer: empty for the standard arrow, else the name of a cursor picture
    // ("LINE", "ZOOMP", "PROHIBIT" ...).
    QString cursorName;

    // The document's design grid.
    clsGridSettings& getGridSettings();
    bool getRulersVisible() const { return m_rulersVisible; }
    void setRulersVisible(bool visible) { m_rulersVisible = visible; }

private:
    std::shared_ptr<clsDocument> m_document;
    bool m_newDocument = true;
    QString m_caption;
    infDocumentCanvas* m_canvas = nullptr;
    clsBoundingBox m_viewArea;
    bool m_viewAreaSet = false;
    int m_dragState = dsNone;
    bool m_rulersVisible = true;
};

using DocumentWindowPtr = std::shared_ptr<clsDocumentWindow>;
