/*
 * Shows one document window on screen: the design is rendered into an off-screen DrawSurface,
 * which is then copied to a child canvas with the temporary marks (highlight, drag outlines,
 * rubber shapes, handles) painted over it. Document units, thousandths of an inch, become pixels
 * through the zoom and the view area, and the canvas, rulers, grid and hit tests share that
 * mapping. Input reaches the canvas through an event filter, is converted back to document units
 * and goes on to modProcessEvents, apart from colour picking and pop-ups, which are handled here.
 * After a zoom or page change the layout must be redone before drawing, as refreshDocument does.
 */
#include "designer/ui/frmOUDoc.h"

#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "designer/ui/frmMain.h"

#include "designer/modAddObjects.h"
#include "designer/modDesignerCommands.h"
#include "designer/modZoom.h"

#include "base/clsUpdateArea.h"
#include "designer/modKeyCodes.h"
#include "designer/modProcessEvents.h"
#include "designer/modPropertyEditor.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modRulers.h"
#include "designer/modSelection.h"
#include "designer/modToolboxImageControl.h"
#include "designer/ui/frmDocumentProperties.h"
#include "designer/ui/modCanvasCursors.h"
#include "base/modColor.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/modDocumentManagement.h"
#include "objects/clsLine.h"
#include "objects/infHandleArray.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "util/modMeasurements.h"
#include "render/clsDrawContext.h"
#include "text/modMessages.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {
// The rulers are 25 pixels thick (375 twips), 3 pixels in from the window's edges; the band they
// stand in is that thickness and both gaps less the band's own inner edge line.
constexpr int kRulerSize = 25;
constexpr int kRulerGap = 3;
// 25 + 2 * 3 - 1 = 30 pixels. A ruler covers pixels 3 to 27 of the band, the dark inner edge line
// is pixel 29, and the canvas starts at pixel 30.
constexpr int kRulerBand = kRulerSize + 2 * kRulerGap - 1;
// Together with the 1000 units of an inch this fixes the scale: at 100 % zoom an inch of the
// design takes 96 pixels.
constexpr double kScreenDpi = 96.0;
// Handles keep this size on the screen at any zoom, so their size in document units shrinks as the
// zoom grows.
constexpr int kHandlePixels = 7;
const QColor kDeskColour(0xC0, 0xC0, 0xC0);
// How far the label's shadow lies right of and below it, in document units.
constexpr double kShadowOffset = 100;
// The rulers' lines that follow the mouse.
const QColor kMarkerColour(0x00, 0x00, 0xC0);

// Qt's keys as the canvas procedures number them.
int keyCodeOf(int qtKey)
{
    // Built once, on the first call. Return and the keypad's Enter share one code, so the canvas
    // procedures cannot tell them apart.
    static const QMap<int, int> table{
        {Qt::Key_Backspace, modKeyCodes::kcBack}, {Qt::Key_Tab, modKeyCodes::kcTab},
        {Qt::Key_Return, modKeyCodes::kcReturn}, {Qt::Key_Enter, modKeyCodes::kcReturn},
        {Qt::Key_Shift, modKeyCodes::kcShift}, {Qt::Key_Control, modKeyCodes::kcControl},
        {Qt::Key_Alt, modKeyCodes::kcMenu}, {Qt::Key_Escape, modKeyCodes::kcEscape},
        {Qt::Key_Space, modKeyCodes::kcSpace}, {Qt::Key_PageUp, modKeyCodes::kcPageUp},
        {Qt::Key_PageDown, modKeyCodes::kcPageDown}, {Qt::Key_End, modKeyCodes::kcEnd},
        {Qt::Key_Home, modKeyCodes::kcHome}, {Qt::Key_Left, modKeyCodes::kcLeft}, {Qt::Key_Up, modKeyCodes::kcUp},
        {Qt::Key_Right, modKeyCodes::kcRight}, {Qt::Key_Down, modKeyCodes::kcDown},
        {Qt::Key_Insert, modKeyCodes::kcInsert}, {Qt::Key_Delete, modKeyCodes::kcDelete},
        {Qt::Key_Menu, modKeyCodes::kcApps}, {Qt::Key_Plus, modKeyCodes::kcAdd},
        {Qt::Key_Minus, modKeyCodes::kcSubtract},
    };
    // Letters and digits are mapped by their distance from the first of their run, which needs the
    // modKeyCodes numbers from kcA and from kc0 to be consecutive, as Qt's are.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return modKeyCodes::kcA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return modKeyCodes::kc0 + (qtKey - Qt::Key_0);
    // 0 stands for a key the canvas does not know; canvasKey drops it.
    return table.value(qtKey, 0);
}

int shiftMaskOf(Qt::KeyboardModifiers modifiers)
{
    // The flags are combined, so Ctrl+Shift gives smCtrl | smShift. Other modifiers, such as the
    // keypad flag, are left out.
    return (modifiers & Qt::ShiftModifier ? modProcessEvents::smShift : 0)
         | (modifiers & Qt::ControlModifier ? modProcessEvents::smCtrl : 0)
         | (modifiers & Qt::AltModifier ? modProcessEvents::smAlt : 0);
}

int buttonOf(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        return modProcessEvents::mbLeft;
    if (button == Qt::RightButton)
        return modProcessEvents::mbRight;
    // The middle and extra buttons give 0, the same value that m_heldButton and m_refusedButton
    // use for no button, so callers test for 0 before comparing.
    return 0;
}

// Press, drag and release with this tool stay inside this class: pickColour does the work and
// modProcessEvents never sees the gesture.
constexpr int kColorPickerTool = 7;

// Corners and edge centres clockwise from the top left; a line's two ends resize both ways.
Qt::CursorShape handleCursor(int handle)
{
    // Opposite handles share a cursor because they resize along the same axis: 1 (top left) and 5
    // (bottom right) both lie on the falling diagonal.
    switch (handle) {
    case 1:
    case 5: return Qt::SizeFDiagCursor;
    case 3:
    case 7: return Qt::SizeBDiagCursor;
    case 2:
    case 6: return Qt::SizeVerCursor;
    case 4:
    case 8: return Qt::SizeHorCursor;
    default: return Qt::SizeAllCursor;
    }
}

}

// The selection handles as images on the canvas, in document units, painted over the picture.
class frmOUDocHandles : public infHandleArray
{
public:
    // The form is kept as a plain pointer, since the form itself owns this array through a shared
    // pointer. The sizes below are read from the form's zoom, so they can be asked for only while
    // the form exists.
    explicit frmOUDocHandles(frmOUDoc* form) : m_form(form) {}

    struct Handle {
        QImage picture;
        int cursor = 0;
        bool visible = false;
        double left = 0;
        double top = 0;
    };

    int loadElement() override
    {
        // Numbering starts at 1, which leaves 0 free to mean no handle in handleAt. The next
        // number follows the highest one present: with 1, 2 and 3 loaded, removing 1 makes the
        // next one 4, while removing 3 makes it 3 again.
        const int index = m_handles.isEmpty() ? 1 : m_handles.lastKey() + 1;
        m_handles.insert(index, Handle{});
        return index;
    }
    void unloadElement(int index) override { m_handles.remove(index); }
    void unloadAll() { m_handles.clear(); }
    // An index not loaded yet gets an entry here, invisible until setVisible; setVisible and
    // moveTo ignore such an index instead.
    void setPicture(int index, const QImage& picture) override { m_handles[index].picture = picture; }
    void setCursor(int index, int cursorCode) override { m_handles[index].cursor = cursorCode; }
    void setVisible(int index, bool visible) override
    {
        if (m_handles.contains(index))
            m_handles[index].visible = visible;
    }
    // The fixed pixel size turned back into document units: at 100 % zoom 7 / 0.096 is about 73
    // units, at 200 % about 36. Callers that centre a handle on a corner must ask again after a
    // zoom change.
    double getWidth(int) const override { return kHandlePixels / m_form->pixelsPerUnit(); }
    double getHeight(int) const override { return kHandlePixels / m_form->pixelsPerUnit(); }
    void moveTo(int index, double left, double top) override
    {
        if (!m_handles.contains(index))
            return;
        m_handles[index].left = left;
        m_handles[index].top = top;
    }
    // Read by handleAt and paintCanvas. The map is ordered by index, so both go through the
    // handles from the lowest number up.
    const QMap<int, Handle>& handles() const { return m_handles; }

private:
    frmOUDoc* m_form;
    QMap<int, Handle> m_handles;
};

// The child widgets must exist before refreshDocument runs at the end, because arrangeUI places
// them and redrawDocument updates the canvas. The rulers' visibility is taken over first, since
// the layout depends on it.
frmOUDoc::frmOUDoc(DocumentWindowPtr window, QWidget* parent)
    : QWidget(parent), m_window(std::move(window)), m_handles(std::make_shared<frmOUDocHandles>(this))
{
    setObjectName(QStringLiteral("frmOUDoc"));
    // Closing the widget deletes it, which runs the destructor and takes this form off the
    // document window.
    setAttribute(Qt::WA_DeleteOnClose);
    // The rulers show as the document was saved.
    if (const auto document = m_window ? m_window->getDocument() : nullptr)
        if (const auto settings = document->getDocumentSettings())
            m_window->setRulersVisible(settings->getRulerSettings().getRulerVisibility());
    setMinimumSize(240, 160);
    auto palette = this->palette();
    palette.setColor(QPalette::Window, kDeskColour.darker(115));
    setPalette(palette);
    setAutoFillBackground(true);
    m_canvas = new QWidget(this);
    m_canvas->setObjectName(QStringLiteral("picDoc"));
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and the hover highlight, the
    // handle cursors and the ruler markers would stand still.
    m_canvas->setMouseTracking(true);
    // The canvas and both rulers are plain QWidgets without painting of their own; eventFilter
    // does it for them.
    m_canvas->installEventFilter(this);
    // The window's focus is its canvas's: the keys a user presses in a document go to the design.
    setFocusProxy(m_canvas);
    m_rulerH = new QWidget(this);
    m_rulerH->setObjectName(QStringLiteral("picRuler"));
    m_rulerH->installEventFilter(this);
    m_rulerV = new QWidget(this);
    m_rulerV->setObjectName(QStringLiteral("picRulerV"));
    m_rulerV->installEventFilter(this);
    m_window->setCanvas(this);
    setAcceptDrops(true);
    refreshDocument();
}

frmOUDoc::~frmOUDoc()
{
    // The document window may have been given another canvas in the meantime; that registration
    // must survive the end of this one.
    if (m_window->getCanvas() == this)
        m_window->setCanvas(nullptr);
}

void frmOUDoc::refreshCaption()
{
    setWindowTitle(m_window->getCaption() + (m_window->getDocument()->isDamaged() ? QStringLiteral(" *") : QString()));
}

void frmOUDoc::refreshDocument()
{
    // The order matters: arrangeUI creates the surface and sets its scale for the current zoom and
    // view, and the redraw then fills it. Drawing first would use the old size and scale.
    refreshCaption();
    arrangeUI();
    redrawDocument(nullptr);
}

// At 100 % zoom this is 96 / 1000 = 0.096 pixels per unit, at 200 % it is 0.192. It is worked out
// afresh on each call, so a new zoom takes effect at once here, while the surface keeps its scale
// until arrangeUI runs.
double frmOUDoc::pixelsPerUnit() const { return m_window->getDocument()->getZoomValue() / 100.0 * kScreenDpi / 1000.0; }

QPoint frmOUDoc::toPixels(double x, double y) const
{
    // Positions count from the view's top left corner. With the view starting at 500 and 100 %
    // zoom, unit 1500 lands on pixel (1500 - 500) * 0.096 = 96.
    const clsBoundingBox view = m_window->getViewArea();
    return {int(std::lround((x - view.getX()) * pixelsPerUnit())), int(std::lround((y - view.getY()) * pixelsPerUnit()))};
}

QPointF frmOUDoc::toDocument(const QPointF& pixels) const
{
    // The inverse of toPixels, but left unrounded: a pixel covers about ten units at 100 % zoom,
    // so callers that need whole units round for themselves.
    const clsBoundingBox view = m_window->getViewArea();
    return {view.getX() + pixels.x() / pixelsPerUnit(), view.getY() + pixels.y() / pixelsPerUnit()};
}

void frmOUDoc::arrangeUI()
{
    const clsBoundingBox view = m_window->getViewArea();
    // A view 4000 units wide is 384 pixels at 100 % zoom. The lower limit of 1 keeps the surface
    // from having no pixels when a tiny view is zoomed far out.
    const int width = qMax(1, int(std::lround(view.getWidth() * pixelsPerUnit())));
    const int height = qMax(1, int(std::lround(view.getHeight() * pixelsPerUnit())));
    const int band = m_window->getRulersVisible() ? kRulerBand : 0;
    m_rulerH->setVisible(band > 0);
    m_rulerV->setVisible(band > 0);
    // Each ruler starts level with the canvas and has its length, so a canvas x is also the
    // horizontal ruler's x, and likewise for y. The tick marks and mouse markers rely on this.
    m_rulerH->setGeometry(band, kRulerGap, width, kRulerSize);
    m_rulerV->setGeometry(kRulerGap, band, kRulerSize, height);
    m_canvas->setGeometry(band, band, width, height);
    setMinimumSize(width + band, height + band);
    update();
    // A surface is replaced only when its pixel size changes. A new one holds nothing but the desk
    // grey, so a redraw of the whole view has to follow.
    if (!m_surface || m_surface->pixelWidth() != width || m_surface->pixelHeight() != height) {
        m_surface = std::make_shared<DrawSurface>(width, height, kScreenDpi, kScreenDpi);
        m_surface->backColor = 0xC0C0C0;
        m_surface->clear();
    }
    // Set even when the surface is kept, because the view's origin can change while its pixel size
    // stays the same.
    m_surface->setScale(view.getX(), view.getY(), view.getWidth(), view.getHeight());
}

QImage frmOUDoc::backingImage() const { return m_surface ? m_surface->image() : QImage(); }

std::shared_ptr<infHandleArray> frmOUDoc::getHandleArray() { return m_handles; }

// Renders the part of the design inside the area into the surface, or the whole view when the area
// is null, then asks the canvas to repaint those pixels. The stages run from back to front and
// each sets its own clip region, replacing the one before.
void frmOUDoc::redrawDocument(const clsUpdateArea* area)
{
    if (!m_surface)
        return;
    const clsDocument& document = *m_window->getDocument();
    const clsBoundingBox view = m_window->getViewArea();
    // A copy is clipped to the view, so the caller's area stays as it was.
    auto clipped = std::make_shared<clsUpdateArea>();
    if (area)
        clipped->assignObject(*area);
    else
        clipped->addTile(view);
    clipped->clipArea(view);
    const QRegion region = clipped->getClipWin32RegionInPixels(m_surface.get());
    // An area wholly outside the view ends here, before any painter is opened.
    if (region.isEmpty())
        return;
    QPainter* dc = m_surface->painter();
    if (!dc)
        return;
    const QRect all(0, 0, m_surface->pixelWidth(), m_surface->pixelHeight());
    // Back to front: the surround (the desk hatched with a diagonal cross), the label's shadow 0.1
    // inch right and down, the label's white face. Each pixel is painted once, by what shows there.
    const QRegion& label = labelRegion();
    // At 100 % zoom 100 units are 9.6 pixels, so the shadow lies 10 pixels off.
    const int offset = int(std::lround(kShadowOffset * pixelsPerUnit()));
    const QRegion face = region.intersected(label);
    const QRegion shadow = region.intersected(label.translated(offset, offset)).subtracted(label);
    const QRegion surround = region.subtracted(face).subtracted(shadow);
    if (!surround.isEmpty()) {
        dc->setClipRegion(surround, Qt::ReplaceClip);
        dc->fillRect(all, kDeskColour);
        dc->fillRect(all, QBrush(DrawSurface::toQColor(modColor::getLightInterfaceColor()), Qt::DiagCrossPattern));
    }
    if (!shadow.isEmpty()) {
        dc->setClipRegion(shadow, Qt::ReplaceClip);
        dc->fillRect(all, DrawSurface::toQColor(modColor::getInterfaceColor()));
    }
    dc->setClipRegion(face, Qt::ReplaceClip);
    dc->fillRect(all, Qt::white);
    clsDrawContext context;
    // The record-data preview merges the current record as printing does.
    std::shared_ptr<clsWDORecordset> records = modDesignerCommands::getPreviewRecords(m_window);
    // With preview records the design is drawn in print mode, otherwise in design mode. Both the
    // background and the objects below use this one choice, so they always agree.
    const int mode = records ? clsDrawContext::dmPrint : clsDrawContext::dmDesign;
    const auto* preferences = modApp::getUserPreferences();
    // Without user preferences the UV objects are drawn.
    const bool showUV = !preferences || preferences->getShowUVObjects();
    const auto layers = m_window->getDocLayers();
    // An update that touches only the desk or the shadow needs neither background nor grid, so
    // this stage is skipped.
    if (layers && !face.isEmpty()) {
        // The side's background and the grid lie on the label face only.
        context.batchInitialize(&document, mode, clsDrawDevice::dtPictureBox, m_surface, m_window->getDesignSide(),
                                true, records, showUV);
        // The clip is set after batchInitialize and again after DrawBackground, so neither of them
        // can leave the background or the grid painting outside the label face.
        if (QPainter* painter = m_surface->painter())
            painter->setClipRegion(face, Qt::ReplaceClip);
        layers->DrawBackground(context, nullptr);
        if (QPainter* painter = m_surface->painter()) {
            painter->setClipRegion(face, Qt::ReplaceClip);
            drawGrid(*painter);
        }
    }
    // The objects are clipped to the update area only: what reaches past the label stays visible.
    context.batchInitialize(&document, mode, clsDrawDevice::dtPictureBox, m_surface, m_window->getDesignSide(), false,
                            records, showUV);
    if (QPainter* painter = m_surface->painter())
        painter->setClipRegion(region, Qt::ReplaceClip);
    m_window->getDocument()->translucentDraw(context, clipped);
    // The outline comes after the objects, so an object reaching over the label's edge does not
    // hide it. m_labelOutline is current because labelRegion was called earlier in this redraw.
    if (QPainter* painter = m_surface->painter()) {
        // The label's outline: the visible label shape's border one pixel wide.
        painter->setClipRegion(region.intersected(m_labelOutline), Qt::ReplaceClip);
        painter->fillRect(all, DrawSurface::toQColor(modColor::getDarkInterfaceColor()));
    }
    // Painting on the surface ends before the canvas is told to repaint, as paintCanvas reads the
    // surface's image. Surface and canvas pixels match one to one, so the same region serves for
    // both.
    m_surface->endPainting();
    m_canvas->update(region);
}

// Returns the label's shape in surface pixels and refreshes m_labelOutline with it. The surface
// must exist and be scaled. The reference points to a member, which a later call may rebuild.
const QRegion& frmOUDoc::labelRegion()
{
    // Building the label shape and its outline in pixels is costly; they change only with the scale
    // or the stock.
    const auto page = m_window->getDocument()->getPageSettings();
    // The stock written out as text serves as part of the cache key, so a change in anything it
    // writes leads to a rebuild.
    const QString stock = page->getTemplateInfo()->writeObject();
    const QRectF scale(m_surface->scaleLeft(), m_surface->scaleTop(), m_surface->scaleWidth(), m_surface->scaleHeight());
    const QSize pixels(m_surface->pixelWidth(), m_surface->pixelHeight());
    if (scale != m_labelScale || pixels != m_labelPixels || stock != m_labelStock) {
        m_labelRegion = page->getClipWin32RegionInPixels(m_surface.get());
        const QRegion visible = m_labelRegion.intersected(QRect(QPoint(0, 0), pixels));
        // A pixel is inner when its left, right, upper and lower neighbours all belong to the
        // label too; the rest form the outline. A 10 by 6 pixel label has 8 * 4 = 32 inner pixels
        // and an outline of 28. The shape is cut to the surface first, so a label running off the
        // canvas is outlined along the canvas edge.
        const QRegion inner = visible.intersected(visible.translated(1, 0))
                                  .intersected(visible.translated(-1, 0))
                                  .intersected(visible.translated(0, 1))
                                  .intersected(visible.translated(0, -1));
        m_labelOutline = visible.subtracted(inner);
        m_labelScale = scale;
        m_labelPixels = pixels;
        m_labelStock = stock;
    }
    return m_labelRegion;
}

// Draws dots for style 1 and lines for style 2, onto whatever clip the caller has set. A step of
// 52 units at 100 % zoom is 4.99 pixels and draws nothing, while 53 gives 5.09 and does. The test
// for a step of 0 or less also keeps the loops below from running forever.
void frmOUDoc::drawGrid(QPainter& painter)
{
    const clsGridSettings& grid = m_window->getGridSettings();
    const qint32 size = grid.getGridSize();
    const int style = grid.getGridStyle();
    // Positions closer than 5 pixels would only grey the card.
    if (!grid.getGridVisibility() || size <= 0 || size * pixelsPerUnit() < 5 || (style != 1 && style != 2))
        return;
    painter.save();
    const QColor colour = DrawSurface::toQColor(grid.getGridColor());
    // A pen of width 0 stays one pixel wide whatever the painter's scale.
    painter.setPen(QPen(colour, 0));
    // Grid positions are the last unit of each step from the document origin: G-1, 2G-1, ...
    const clsBoundingBox view = m_window->getViewArea();
    const qint64 right = view.getX() + view.getWidth();
    const qint64 bottom = view.getY() + view.getHeight();
    // The loops count from the document origin, not from the view, so that the grid stays fixed to
    // the design when the view moves; positions before the view are passed over here.
    const auto within = [](qint64 v, qint64 low, qint64 high) { return v >= low && v <= high; };
    if (style == 1) {
        for (qint64 y = size - 1; y <= bottom - 2; y += size)
            for (qint64 x = size - 1; x <= right - 1 - size; x += size)
                if (within(y, view.getYMin(), view.getYMax()) && within(x, view.getXMin(), view.getXMax()))
                    painter.drawPoint(toPixels(x, y));
    } else {
        // With a step of 100 and a right edge at 1000 the lines stand at 99, 199, up to 899; 999
        // is past the limit of 998.
        for (qint64 x = size - 1; x <= right - 2; x += size)
            if (within(x, view.getXMin(), view.getXMax()))
                painter.drawLine(toPixels(x, view.getYMin()), toPixels(x, view.getYMax()));
        for (qint64 y = size - 1; y <= bottom - 2; y += size)
            if (within(y, view.getYMin(), view.getYMax()))
                painter.drawLine(toPixels(view.getXMin(), y), toPixels(view.getXMax(), y));
    }
    painter.restore();
}

// Repaints what lies over the picture without rendering the design again, which is enough when
// handles, rubber shapes or the highlight change. A change to the design itself needs
// redrawDocument.
void frmOUDoc::repaintOverlay()
{
    m_canvas->update();
    m_rulerH->update();
    m_rulerV->update();
}

// Returning true keeps the event from the widget, so its default handling does not run. For key
// presses this also stops Qt from moving the focus on Tab, which thus reaches the canvas
// procedures. Other kinds of event go on to the widget as usual.
bool frmOUDoc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_rulerH || watched == m_rulerV) {
        if (event->type() == QEvent::Paint) {
            paintRuler(static_cast<QWidget*>(watched), watched == m_rulerH);
            return true;
        }
        return false;
    }
    if (watched != m_canvas)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: paintCanvas(static_cast<QPaintEvent*>(event)); return true;
    case QEvent::MouseButtonPress: canvasMousePress(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseMove: canvasMouseMove(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: canvasMouseRelease(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonDblClick:
        // The first click already selected; the second opens the dialog instead of pressing again.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && modToolboxImageControl::getToolSelected() == modToolboxImageControl::tcPointer)
            editObjectProperties();
        // Qt sends a double click in place of the second press, so m_heldButton stays 0 and the
        // release that follows does nothing.
        return true;
    case QEvent::KeyPress: canvasKey(static_cast<QKeyEvent*>(event), true); return true;
    case QEvent::KeyRelease: canvasKey(static_cast<QKeyEvent*>(event), false); return true;
    default: return false;
    }
}

// Gives the number of the visible handle under the pixel, or 0. The target is wider than the
// picture: a handle drawn at (100, 50) takes hits from 99 to 108 across and 49 to 58 down. Where
// handles overlap, the lowest number wins.
int frmOUDoc::handleAt(const QPointF& pixels) const
{
    for (auto it = m_handles->handles().cbegin(); it != m_handles->handles().cend(); ++it) {
        if (!it->visible)
            continue;
        const QPoint topLeft = toPixels(it->left, it->top);
        if (QRect(topLeft, QSize(kHandlePixels + 1, kHandlePixels + 1)).adjusted(-1, -1, 1, 1).contains(pixels.toPoint()))
            return it.key();
    }
    return 0;
}

// Starts a gesture and records its button: m_heldButton when the press is accepted,
// m_refusedButton when the layer cannot be edited. Moves and the release check these, so a press
// that was ignored leads to no half-finished action. The right button counts only for the zoom and
// colour-picker tools; with other tools its pop-up waits for the release.
void frmOUDoc::canvasMousePress(QMouseEvent* event)
{
    m_canvas->setFocus();
    const int button = buttonOf(event->button());
    const int tool = modToolboxImageControl::getToolSelected();
    if (!(button == modProcessEvents::mbLeft
          || (button == modProcessEvents::mbRight
              && (tool == modToolboxImageControl::tcZoom || tool == kColorPickerTool))))
        return;
    if (tool == kColorPickerTool) {
        m_heldButton = button;
        pickColour(event->position(), button);
        return;
    }
    if (!modToolboxImageControl::canEditCurrentLayer(m_window, tool)) {
        // The release tells why nothing happens.
        m_refusedButton = button;
        return;
    }
    m_heldButton = button;
    if (tool == modToolboxImageControl::tcPointer && button == modProcessEvents::mbLeft) {
        // Handles are tested before objects, since they lie over them; a press on one starts a
        // resize and must not also reach processMouseDown as a click on the design.
        if (const int handle = handleAt(event->position())) {
            modProcessEvents::beginHandleDrag(m_window, handle);
            return;
        }
    } else if (tool != modToolboxImageControl::tcPointer) {
        modSelection::unselectAll(m_window, false);
    }
    const QPointF at = toDocument(event->position());
    modProcessEvents::processMouseDown(m_window, button, shiftMaskOf(event->modifiers()), at.x(), at.y(), tool);
}

void frmOUDoc::canvasMouseMove(QMouseEvent* event)
{
    // Inside the frame only its active document window follows the mouse; a window behind it
    // neither highlights nor moves its ruler markers.
    if (const auto* frame = qobject_cast<frmMain*>(window()); frame && frame->getActiveDocumentView() != this)
        return;
    // The rulers' marker lines follow the mouse.
    if (m_window->getRulersVisible() && event->position().toPoint() != m_mouseMarker) {
        // Kept in canvas pixels, which paintRuler can use directly. Moves within the same pixel
        // cause no repaint.
        m_mouseMarker = event->position().toPoint();
        m_rulerH->update();
        m_rulerV->update();
    }
    const QPointF at = toDocument(event->position());
    const int tool = modToolboxImageControl::getToolSelected();
    // Dragging with the colour picker goes on picking, so the chosen colour follows the mouse
    // until the button is let go.
    if (event->buttons() != Qt::NoButton && m_heldButton && tool == kColorPickerTool) {
        pickColour(event->position(), m_heldButton);
        return;
    }
    if (event->buttons() != Qt::NoButton && m_heldButton) {
        // A drag is passed on only while the current layer is visible. Either way the hover code
        // below is skipped, so cursor and highlight do not change during a drag.
        const auto layer = m_window->getCurrentLayer();
        if (layer && layer->isVisible())
            modProcessEvents::processMouseMove(m_window, m_heldButton, shiftMaskOf(event->modifiers()), at.x(), at.y(),
                                               tool);
        return;
    }
    // Over a handle of a single selected object the pointer tool shows which way it resizes.
    const int handle = tool == modToolboxImageControl::tcPointer ? handleAt(event->position()) : 0;
    const auto selection = m_window->getSelection();
    // A line's handles show the all-ways cursor whatever their number, as each end can move
    // freely.
    if (handle && selection && selection->getNumberOfObjects() == 1)
        m_canvas->setCursor(selection->getObjectItem(1)->getObjectType() == modDesignObjectTypes::otLine
                                ? Qt::SizeAllCursor
                                : handleCursor(handle));
    else
        applyCursor();
    // The first object in collection order that contains the point is taken; items count from 1.
    // With another tool, or off the canvas, nothing is hovered and an existing highlight is
    // removed.
    ObjectPtr hovered;
    const auto objects = m_window->getCurrentObjects();
    if (objects && tool == modToolboxImageControl::tcPointer && m_canvas->rect().contains(event->position().toPoint()))
        for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
            if (objects->getObjectItem(i)->isPointOnObject(qint32(std::lround(at.x())), qint32(std::lround(at.y())))) {
                hovered = objects->getObjectItem(i);
                break;
            }
    const QString name = hovered ? hovered->getObjectName() : QString();
    // The name identifies the highlighted object, and paintCanvas looks it up by that name.
    // Comparing names means the canvas repaints only when the mouse passes to another object, not
    // on each move.
    if (objects && name != m_window->highlightName) {
        objects->unHighlightObject();
        if (hovered)
            hovered->setHightlighted(true);
        m_window->highlightName = name;
        m_canvas->update();
    }
}

void frmOUDoc::applyCursor() { m_canvas->setCursor(modCanvasCursors::cursorFor(m_window->cursorName)); }

void frmOUDoc::showPopupMenu(const QPoint& globalPosition)
{
    // Not while the zoom or colour-picker tool is chosen, nor over a hidden layer.
    const int tool = modToolboxImageControl::getToolSelected();
    if (tool == modToolboxImageControl::tcZoom || tool == kColorPickerTool)
        return;
    const auto layer = m_window->getCurrentLayer();
    if (!layer || !layer->isVisible())
        return;
    if (auto* frame = qobject_cast<frmMain*>(window()))
        frame->showPopupMenu(this, globalPosition);
}

void frmOUDoc::pickColour(const QPointF& position, int button)
{
    const QPoint at = position.toPoint();
    auto* frame = qobject_cast<frmMain*>(window());
    if (!frame || !m_canvas->rect().contains(at))
        return;
    // The colour is read from the canvas as painted, so grid, handles and outlines can be picked
    // as well as the design.
    const QColor shown = m_canvas->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
    // Red goes in the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 255 +
    // 128 * 256 = 33023.
    const quint32 colour = modColor::avoidReservedColor(quint32(shown.red()) | quint32(shown.green()) << 8
                                                        | quint32(shown.blue()) << 16);
    if (button == modProcessEvents::mbLeft)
        frame->setPenColor(colour);
    else
        frame->setFillColor(colour);
}

// Ends what the press began. The cases are tested in order: colour picker, right-click pop-up,
// refused press, accepted press. A right release with any tool but zoom and the colour picker
// opens the pop-up and goes no further.
void frmOUDoc::canvasMouseRelease(QMouseEvent* event)
{
    if (modToolboxImageControl::getToolSelected() == kColorPickerTool) {
        if (buttonOf(event->button()) == m_heldButton)
            m_heldButton = 0;
        return;
    }
    if (event->button() == Qt::RightButton && modToolboxImageControl::getToolSelected() != modToolboxImageControl::tcZoom
        && m_canvas->rect().contains(event->position().toPoint())) {
        showPopupMenu(event->globalPosition().toPoint());
        return;
    }
    const int button = buttonOf(event->button());
    const int tool = modToolboxImageControl::getToolSelected();
    if (button && button == m_refusedButton) {
        // Cleared before the message, so one refused press is reported once.
        m_refusedButton = 0;
        modMessages::showMsgLayerHidden(tool);
        modToolboxImageControl::setToolMousePointer(m_window, true);
        return;
    }
    if (!button || button != m_heldButton)
        return;
    // Cleared before the layer is tested again, so the gesture is over even if the layer became
    // uneditable while the button was down.
    m_heldButton = 0;
    if (!modToolboxImageControl::canEditCurrentLayer(m_window, tool))
        return;
    const QPointF at = toDocument(event->position());
    modProcessEvents::processMouseUp(m_window, button, shiftMaskOf(event->modifiers()), at.x(), at.y(), tool);
}

// With nothing selected the document's own properties open, and with several objects selected
// nothing happens. After a single object was edited, the handles and the controls are refreshed,
// as its position or size may have changed.
void frmOUDoc::editObjectProperties()
{
    const auto selection = m_window->getSelection();
    const int selected = selection ? selection->getNumberOfObjects() : 0;
    if (selected == 0) {
        showDocumentProperties();
        return;
    }
    if (selected > 1)
        return;
    modPropertyEditor::editObjectProperties(m_window, selection->getObjectItem(1));
    modProcessEvents::showSelectors(m_window, true);
    modRefreshUIControls::refreshUIControls(m_window);
}

// The dialog is filled from the document and writes back to it only when its exit status is true.
// Returns whether that happened; on false neither the document nor its window is touched.
bool frmOUDoc::showDocumentProperties()
{
    frmDocumentProperties dialog(window());
    dialog.setDocument(m_window->getDocument().get());
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    dialog.getDocument(m_window->getDocument().get());
    modDocumentManagement::refreshDocumentWindow(m_window);
    return true;
}

void frmOUDoc::canvasKey(QKeyEvent* event, bool down)
{
    // An auto-repeated key sends a release before each press; only the last release ends the key.
    if (!down && event->isAutoRepeat())
        return;
    const int key = keyCodeOf(event->key());
    if (key == 0)
        return;
    // The menu key acts on release, with the pop-up at the middle of the canvas because there is
    // no mouse position to go by. Its press is still passed on like that of other keys.
    if (key == modKeyCodes::kcApps && !down) {
        showPopupMenu(m_canvas->mapToGlobal(m_canvas->rect().center()));
        return;
    }
    modProcessEvents::processCanvasKey(m_window, down, key, shiftMaskOf(event->modifiers()));
}

// Plays a whole keystroke, press and release, straight into canvasKey, so it works without the
// canvas having the focus. The events are not marked as auto-repeat, so the release is not
// dropped.
void frmOUDoc::processForwardedKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
    canvasKey(&press, true);
    canvasKey(&release, false);
}

// Copies the rendered picture and paints the temporary marks over it, handles last so that nothing
// covers them. The marks never enter the surface, which is why removing one takes only a repaint.
void frmOUDoc::paintCanvas(QPaintEvent* event)
{
    QPainter painter(m_canvas);
    painter.setClipRegion(event->region());
    if (m_surface)
        painter.drawImage(QPoint(0, 0), m_surface->image());
    const auto objects = m_window->getCurrentObjects();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // The four offsets shift the left, top, right and bottom edges separately, or the two ends of
    // a line. {10, 0, 10, 0} moves a box 10 units to the right; {0, 0, 10, 0} only widens it by
    // 10.
    const auto outline = [&](const clsObject& object, const qint32 offsets[4]) {
        if (object.getObjectType() == modDesignObjectTypes::otLine) {
            if (auto* line = dynamic_cast<const clsLine*>(object.getObjectData().get()))
                painter.drawLine(toPixels(line->getX1() + offsets[0], line->getY1() + offsets[1]),
                                 toPixels(line->getX2() + offsets[2], line->getY2() + offsets[3]));
            return;
        }
        const BoundingBoxPtr box = object.getBoundingBox();
        if (box)
            painter.drawRect(QRect(toPixels(box->getXMin() + offsets[0], box->getYMin() + offsets[1]),
                                   toPixels(box->getXMax() + offsets[2], box->getYMax() + offsets[3])));
    };
    // The hover outline gives way while an object is being dragged, so that only the ghost outline
    // shows.
    if (objects && !m_window->highlightName.isEmpty() && !m_window->ghostVisible) {
        painter.setPen(QPen(QColor(0, 120, 215), 0, Qt::DotLine));
        const qint32 none[4] = {0, 0, 0, 0};
        for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
            if (objects->getObjectItem(i)->getObjectName() == m_window->highlightName)
                outline(*objects->getObjectItem(i), none);
    }
    if (objects && m_window->ghostVisible) {
        painter.setPen(QPen(Qt::blue, 0, Qt::DashLine));
        for (int i = 1; i <= objects->getNumberOfObjects(); ++i)
            if (objects->getObjectItem(i)->isSelected())
                outline(*objects->getObjectItem(i), m_window->ghostOffsets);
    }
    painter.setPen(QPen(Qt::black, 0));
    if (m_window->rubberLineVisible)
        painter.drawLine(toPixels(m_window->rubberLineStart.x(), m_window->rubberLineStart.y()),
                         toPixels(m_window->rubberLineEnd.x(), m_window->rubberLineEnd.y()));
    // The rubber shape and the marquee share these coordinates, given in document units; the two
    // flags decide which is drawn.
    const clsBoundingBox& shape = m_window->rubberShape;
    const QRect shapeRect(toPixels(shape.getX(), shape.getY()),
                          toPixels(shape.getX() + shape.getWidth(), shape.getY() + shape.getHeight()));
    if (m_window->rubberShapeVisible) {
        if (m_window->rubberShapeKind == clsDocumentWindow::skEllipse)
            painter.drawEllipse(shapeRect);
        else
            painter.drawRect(shapeRect);
    }
    if (m_window->marqueeVisible) {
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(shapeRect);
    }
    for (const auto& handle : m_handles->handles()) {
        if (!handle.visible)
            continue;
        const QPoint at = toPixels(handle.left, handle.top);
        if (!handle.picture.isNull())
            painter.drawImage(QRect(at, QSize(kHandlePixels, kHandlePixels)), handle.picture);
        else
            painter.fillRect(QRect(at, QSize(kHandlePixels, kHandlePixels)), Qt::black);
    }
}

void frmOUDoc::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Only the band behind the rulers is painted here. The canvas and the rulers are child
    // widgets, which get their own paint events.
    if (m_window->getRulersVisible())
        paintRulerArea();
}

// The band behind the rulers: a light outer line, the interface colour, and a dark inner edge.
void frmOUDoc::paintRulerArea()
{
    QPainter painter(this);
    const QColor light = DrawSurface::toQColor(modColor::getLighterInterfaceColor());
    const QColor base = DrawSurface::toQColor(modColor::getInterfaceColor());
    const QColor dark = DrawSurface::toQColor(modColor::getDarkestInterfaceColor());
    const int w = width();
    const int h = height();
    painter.fillRect(QRect(0, 0, w, 1), light);
    painter.fillRect(QRect(0, 0, 1, h), light);
    painter.fillRect(QRect(1, 1, w - 1, kRulerBand - 1), base);
    painter.fillRect(QRect(1, 1, kRulerBand - 1, h - 1), base);
    // Drawn after the fills, which cover the same pixels: with a band of 30 the dark lines lie at
    // pixel 29, right beside the canvas.
    painter.fillRect(QRect(kRulerBand - 1, kRulerBand - 1, w - kRulerBand + 1, 1), dark);
    painter.fillRect(QRect(kRulerBand - 1, kRulerBand - 1, 1, h - kRulerBand + 1), dark);
}

// Paints either ruler. Tick positions go through toPixels like the design itself, so the marks
// line up with the canvas at any zoom and scroll position.
void frmOUDoc::paintRuler(QWidget* ruler, bool horizontal)
{
    QPainter painter(ruler);
    painter.fillRect(ruler->rect(), QColor(0xF0, 0xF0, 0xF0));
    painter.setPen(Qt::black);
    const clsBoundingBox view = m_window->getViewArea();
    const double from = horizontal ? view.getXMin() : view.getYMin();
    const double to = horizontal ? view.getXMax() : view.getYMax();
    const auto ticks = modRulers::getRulerTicks(modRulers::getMeasuringUnit(), m_window->getDocument()->getZoomValue(),
                                                from, to);
    const int depth = horizontal ? ruler->height() : ruler->width();
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (const modRulers::Tick& tick : ticks) {
        const QPoint at = horizontal ? toPixels(tick.position, 0) : toPixels(0, tick.position);
        // With a ruler 25 pixels deep, level 0 ticks run its full depth, level 1 ticks are 12
        // pixels long and the others 6. They grow from the edge next to the canvas.
        const int length = tick.level == 0 ? depth : tick.level == 1 ? depth / 2 : depth / 4;
        if (horizontal) {
            painter.drawLine(at.x(), depth - length, at.x(), depth);
            if (!tick.label.isEmpty())
                painter.drawText(at.x() + 2, 9, tick.label);
        } else {
            painter.drawLine(depth - length, at.y(), depth, at.y());
            if (!tick.label.isEmpty())
                painter.drawText(1, at.y() + 10, tick.label);
        }
    }
    if (horizontal) {
        const QString unit = modMeasurements::getMeasuringUnitName(modRulers::getMeasuringUnit());
        painter.drawText(QRect(0, 0, ruler->width() - 2, 10), Qt::AlignRight | Qt::AlignTop, unit);
    }
    painter.drawLine(horizontal ? QLine(0, depth - 1, ruler->width(), depth - 1) : QLine(depth - 1, 0, depth - 1, ruler->height()));
    // The mouse marker comes last, to stay visible over ticks and labels.
    painter.setPen(kMarkerColour);
    if (horizontal)
        painter.drawLine(m_mouseMarker.x(), 0, m_mouseMarker.x(), depth);
    else
        painter.drawLine(0, m_mouseMarker.y(), depth, m_mouseMarker.y());
}

double frmOUDoc::getPageWidth() const { return m_window->getDocument()->getPageSettings()->getDocumentWidth(); }
double frmOUDoc::getPageHeight() const { return m_window->getDocument()->getPageSettings()->getDocumentHeight(); }

int frmOUDoc::getFitToScreenZoom() const
{
    // The room of the window on the screen, within what the frame can show of it, in thousandths
    // of an inch, rulers taken off.
    QSize room = size();
    if (const QWidget* frame = parentWidget()) {
        room = frame->size();
        if (const QWidget* area = frame->parentWidget())
            room = room.boundedTo(area->size());
    }
    const int band = m_window->getRulersVisible() ? kRulerBand : 0;
    // The free pixels as document units at 100 % zoom: 990 pixels less a 30 pixel band leave 960,
    // which is 10000 units. The lower limit of 1 keeps the room positive when the window is
    // smaller than the band.
    const double designWidth = qMax(1, room.width() - band) * 1000.0 / kScreenDpi;
    const double designHeight = qMax(1, room.height() - band) * 1000.0 / kScreenDpi;
    return modZoom::getFitToScreenZoom(designWidth, designHeight, getPageWidth(), getPageHeight());
}

double frmOUDoc::clipZoomValue(double zoom) const { return modZoom::clipZoomValue(zoom, getPageWidth(), getPageHeight()); }

// Sets the zoom and rebuilds layout and picture. An unchanged zoom does nothing unless forced. The
// value is used as given, so callers wanting it within limits put it through clipZoomValue first.
void frmOUDoc::redisplayCanvas(double zoom, bool force)
{
    clsDocument& document = *m_window->getDocument();
    if (zoom == document.getZoomValue() && !force)
        return;
    // The zoom must be stored before the refresh, because pixelsPerUnit reads it from the
    // document.
    document.setZoomValue(zoom);
    refreshDocument();
}

void frmOUDoc::forceRefresh() { redisplayCanvas(m_window->getDocument()->getZoomValue(), true); }

bool frmOUDoc::displayFitToScreen()
{
    // Forced, since the picture is to be rebuilt even when the fitting zoom equals the present
    // one.
    redisplayCanvas(getFitToScreenZoom(), true);
    return true;
}

void frmOUDoc::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only after the drag was accepted here. Whether the links are local files
    // is looked at on the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmOUDoc::dropEvent(QDropEvent* event)
{
    bool added = false;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            added = modAddObjects::addImageObjectFromFile(url.toLocalFile(), m_window, false) || added;
    if (added)
        event->acceptProposedAction();
}

void frmOUDoc::closeEvent(QCloseEvent* event)
{
    // The close is always accepted, and Qt then deletes the widget. The form holds m_window as a
    // shared pointer, so the destructor can still use it after this call.
    modDocumentManagement::closeDocumentWindow(m_window.get());
    event->accept();
}
