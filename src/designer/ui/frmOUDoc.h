#pragma once

#include "document/clsDocumentWindow.h"
#include "document/infDocumentCanvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

class DrawSurface;
class frmOUDocHandles;

// A document window of the designer: the canvas picDoc shows the current side of the document's
// current design at the document's zoom, drawn through the render layer into a backing picture that
// is redrawn whole or only where an update area says; the rulers picRuler and picRulerV run along
// it. The canvas hands its mouse and key events to the designer's canvas procedures and paints
// their overlays (ghost outline, rubber figures, marquee, handles, highlight) over the picture.
class frmOUDoc : public QWidget, public infDocumentCanvas
{
    Q_OBJECT
public:
    explicit frmOUDoc(DocumentWindowPtr window, QWidget* parent = nullptr);
    ~frmOUDoc() override;

    DocumentWindowPtr getDocumentWindow() const { return m_window; }
    // The caption follows the document's file name; the canvas is laid out and drawn again.
    void refreshDocument();

    // Canvas units: document units to canvas pixels and back.
    QPoint toPixels(double x, double y) const;
    QPointF toDocument(const QPointF& pixels) const;
    double pixelsPerUnit() const;
    QWidget* canvas() const { return m_canvas; }
    // The backing picture of the canvas as last drawn (overlays not included).
    QImage backingImage() const;

    // infDocumentCanvas
    std::shared_ptr<infHandleArray> getHandleArray() override;
    void redrawDocument(const clsUpdateArea* area) override;
    void repaintOverlay() override;
    void arrangeCanvas() override { refreshDocument(); }
    void applyCursor() override;

    // Laid out for the view area and the rulers' visibility.
    void arrangeUI();

    // The zoom: the page's size, the zoom at which the whole page fits the window (a whole number,
    // at least 1), the limits, and a redraw at a zoom (nothing when unchanged and not forced).
    double getPageWidth() const;
    double getPageHeight() const;
    int getFitToScreenZoom() const;
    double clipZoomValue(double zoom) const;
    void redisplayCanvas(double zoom, bool force);
    void forceRefresh();
    bool displayFitToScreen();

    // The property dialog of the single selected object, recorded as one undoable step; with
    // nothing selected the document's properties; with several selected nothing.
    void editObjectProperties();
    // A key another window passes on (the layers window): pressed and released on the canvas.
    void processForwardedKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // The window's caption from its document's.
    void refreshCaption();
    // The canvas pop-up menu at a screen point (right button or the context-menu key).
    void showPopupMenu(const QPoint& globalPosition);
    // The "Document Properties" dialog for the window's document; true when it was accepted.
    bool showDocumentProperties();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Picture files dropped on the window become images.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class frmOUDocHandles;
    void paintCanvas(QPaintEvent* event);
    void paintRuler(QWidget* ruler, bool horizontal);
    void paintRulerArea();
    // The colour picker: the canvas's colour at the point to the frame's pen (left) or fill colour.
    void pickColour(const QPointF& position, int button);
    void canvasMousePress(QMouseEvent* event);
    void canvasMouseMove(QMouseEvent* event);
    void canvasMouseRelease(QMouseEvent* event);
    void canvasKey(QKeyEvent* event, bool down);
    void drawGrid(QPainter& painter);
    // The label shape in the canvas's pixels (and its outline), built again only when the scale or
    // the stock changed.
    const QRegion& labelRegion();
    int handleAt(const QPointF& pixels) const;

    DocumentWindowPtr m_window;
    QWidget* m_canvas = nullptr;
    QWidget* m_rulerH = nullptr;
    QWidget* m_rulerV = nullptr;
    std::shared_ptr<DrawSurface> m_surface;
    QRegion m_labelRegion;
    QRegion m_labelOutline;
    QRectF m_labelScale;
    QSize m_labelPixels;
    QString m_labelStock;
    std::shared_ptr<frmOUDocHandles> m_handles;
    int m_heldButton = 0;
    // A press the hidden current layer refused, answered with a message on its release.
    int m_refusedButton = 0;
    // Where the mouse last was on the canvas, in its pixels: the rulers' marker lines.
    QPoint m_mouseMarker{-1, -1};
};
