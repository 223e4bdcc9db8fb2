/*
 * Runs a tool window with two pages, one listing the document's layers and one the objects on the
 * current layer. Mouse and key events arrive mostly through eventFilter, which hands them to a
 * handler per control; the handlers change the document through functions such as those of
 * modLayerManagement and modAlign, and refresh then reads the rows again and refills both tables.
 * refresh also stores the document window in m_window, which the handlers depend on, so it has to
 * run before they can act. Table rows count from 0 while the layer positions given to the document
 * count from 1, so watch for the added or subtracted 1 wherever the two meet.
 */
#include "designer/ui/frmLayers.h"

#include "text/modMessages.h"
#include "text/modProductCaption.h"

#include "designer/modAlign.h"
#include "designer/modEditOperations.h"
#include "designer/modLayerManagement.h"
#include "designer/modLayersWindow.h"
#include "designer/modSelection.h"
#include "designer/modRefreshUIControls.h"
#include "designer/ui/modSetMenuIcons.h"
#include "platform/NumberUtilities.h"
#include "base/modDialogs.h"
#include "document/clsCollLayers.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "objects/clsPrintability.h"
#include "text/modMSGFile.h"
#include "util/modFilePathsCommon.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QCloseEvent>
#include <QLabel>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Pixels per side, shared by the thumbnails asked for, the table's icon size and the smallest row
// height; changing it moves all three together.
constexpr int kLayerPreviewSide = 50;
// The current layer's row: white on blue.
const QColor kSelectionBack(44, 116, 183);
const QColor kSelectionText(Qt::white);

// Packs red into the low byte, then green, then blue, and drops alpha. The selection blue (44,
// 116, 183) becomes 0xB7742C.
quint32 toColour(const QColor& c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; }
} // namespace

// Draws the box from its name instead of loading an image. A name it doesn't know, the empty one
// included, gives a fully transparent 13 by 13 picture, so a cell can be blanked by name.
QPixmap frmLayers::boxPicture(const QString& name)
{
    QPixmap picture(13, 13);
    picture.fill(Qt::transparent);
    const bool hover = name.endsWith(QStringLiteral("_WITH_HOVER"));
    // 11 is the length of "_WITH_HOVER": "BOX_CHECKED_WITH_HOVER" is cut back to "BOX_CHECKED". A
    // change to the suffix needs the same change here.
    const QString kind = hover ? name.chopped(11) : name;
    if (kind != QStringLiteral("BOX_CHECKED") && kind != QStringLiteral("BOX_UNCHECKED")
        && kind != QStringLiteral("BOX_PRINT_CONDITION"))
        return picture;
    QPainter painter(&picture);
    painter.setPen(hover ? QColor(44, 116, 183) : QColor(96, 96, 96));
    painter.setBrush(hover ? QColor(214, 232, 250) : QColor(Qt::white));
    // A one-pixel outline of a 12 by 12 rectangle covers pixels 0 to 12, which just fills the
    // 13-pixel picture. It is drawn before antialiasing is switched on, which keeps the border
    // sharp.
    painter.drawRect(0, 0, 12, 12);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(32, 32, 32), 2));
    if (kind == QStringLiteral("BOX_CHECKED")) {
        painter.drawPolyline(QPolygonF({QPointF(3, 6.5), QPointF(5.5, 9), QPointF(10, 3.5)}));
    } else if (kind == QStringLiteral("BOX_PRINT_CONDITION")) {
        // Printed when the record matches: a check mark over a half-filled box.
        painter.fillRect(QRectF(1, 7, 11, 5), QColor(200, 200, 200));
        // Drawn after the grey fill, which would otherwise cover the lower part of the mark.
        painter.drawPolyline(QPolygonF({QPointF(3, 6.5), QPointF(5.5, 9), QPointF(10, 3.5)}));
    }
    return picture;
}

// The names made here must stay among those boxPicture accepts; anything else would show as an
// empty cell.
QString frmLayers::getVisibleImageForLayer(bool visible, bool hover)
{
    return QString::fromLatin1(visible ? "BOX_CHECKED" : "BOX_UNCHECKED") + (hover ? QStringLiteral("_WITH_HOVER") : QString());
}

// Uses the criterion as an index into the three names, so their order matters: 2 with hover gives
// "BOX_PRINT_CONDITION_WITH_HOVER". A value outside 0 to 2 gives an empty name, which boxPicture
// turns into a transparent picture.
QString frmLayers::getPrintConditionImageForLayer(int printCriteria, bool hover)
{
    const char* names[] = {"BOX_CHECKED", "BOX_UNCHECKED", "BOX_PRINT_CONDITION"};
    if (printCriteria < 0 || printCriteria > 2)
        return QString();
    return QString::fromLatin1(names[printCriteria]) + (hover ? QStringLiteral("_WITH_HOVER") : QString());
}

namespace {
// Stores the name next to the picture drawn from it, so a cell's data tells which state it shows.
void setCellPicture(QTableWidgetItem* item, const QString& name)
{
    item->setData(Qt::UserRole, name);
    item->setData(Qt::DecorationRole, frmLayers::boxPicture(name));
}
} // namespace

// Turns the document's index, counted from 1, into a table row counted from 0. The result is -1
// without a window or layers, so callers test for a negative row before indexing with it.
int frmLayers::currentLayerRow() const
{
    const auto layers = m_window ? m_window->getDocLayers() : nullptr;
    return layers ? layers->getCurrentLayerIndex() - 1 : -1;
}

// Throws the old cells away and builds each row anew, so no pointer to a cell may be kept across a
// call. The current layer is shown by colouring its cells, and the scroll position is carried over
// the rebuild.
void frmLayers::populateLayers()
{
    // Painting stays off until the last line, which hides the half-built table. An early return
    // added in between would leave the table frozen.
    grdLayerList->setUpdatesEnabled(false);
    const int top = grdLayerList->verticalScrollBar()->value();
    grdLayerList->clearContents();
    const auto layers = modLayersWindow::getLayerRows(m_window);
    grdLayerList->setRowCount(int(layers.size()));
    const auto pictures = modLayersWindow::getLayerThumbnails(m_window, kLayerPreviewSide, toColour(Qt::white),
                                                              toColour(kSelectionBack));
    // Rows are three and a half times as high as the header, but never lower than the thumbnail
    // plus 4: a header of 20 gives 70, one of 14 gives 49 and so is raised to 54.
    const int rowHeight = qRound(grdLayerList->horizontalHeader()->sizeHint().height() * 3.5);
    for (int i = 0; i < layers.size(); ++i) {
        grdLayerList->setRowHeight(i, qMax(rowHeight, kLayerPreviewSide + 4));
        auto* visible = new QTableWidgetItem;
        setCellPicture(visible, getVisibleImageForLayer(layers[i].visible, false));
        auto* name = new QTableWidgetItem(layers[i].name);
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* preview = new QTableWidgetItem;
        // The thumbnails come as a separate list, which may be shorter than the rows; a row past
        // its end simply has no preview.
        if (i < pictures.size())
            preview->setData(Qt::DecorationRole, QPixmap::fromImage(pictures[i]));
        auto* print = new QTableWidgetItem;
        setCellPicture(print, getPrintConditionImageForLayer(layers[i].printCriteria, false));
        const QList<QTableWidgetItem*> cells{visible, name, preview, print};
        for (int c = 0; c < cells.size(); ++c) {
            // The table's own selection is switched off in the constructor, so this colouring is
            // all that marks the current layer.
            cells[c]->setBackground(layers[i].current ? kSelectionBack : QColor(Qt::white));
            cells[c]->setForeground(layers[i].current ? kSelectionText : palette().color(QPalette::WindowText));
            grdLayerList->setItem(i, c, cells[c]);
        }
    }
    // The new cells carry plain pictures, so the remembered hover is dropped with the old ones. If
    // it were kept, the next move over the same cell would look like no change and the highlight
    // would not come back.
    m_hoverRow = m_hoverCol = -1;
    grdLayerList->verticalScrollBar()->setValue(top);
    // The old position is restored first; scrollToItem then moves the view only as far as it must
    // to show the current layer.
    if (const int current = currentLayerRow(); current >= 0 && current < grdLayerList->rowCount())
        grdLayerList->scrollToItem(grdLayerList->item(current, 1));
    grdLayerList->setUpdatesEnabled(true);
}

// Takes a point in viewport coordinates and leaves out a one-pixel rim of the cell, so the border
// between two cells belongs to neither box.
bool frmLayers::isPointInsideColumn(const QPoint& at, int column) const
{
    const int row = grdLayerList->rowAt(at.y());
    // rowAt gives -1 below the last row, which has to be ruled out before an index is made from
    // it.
    if (row < 0 || grdLayerList->columnAt(at.x()) != column)
        return false;
    return grdLayerList->visualRect(grdLayerList->model()->index(row, column)).adjusted(1, 1, -1, -1).contains(at);
}

// Redraws one box from the layer's state as it is now, not from the picture already in the cell.
// Rows or columns of -1 are ignored, so callers can pass a cleared hover without testing it. Any
// column other than 0 is drawn as the print condition, so only 0 and 3 should come in.
void frmLayers::setHoverOnCell(int row, int column, bool hover)
{
    const auto rows = modLayersWindow::getLayerRows(m_window);
    if (row < 0 || column < 0 || row >= rows.size() || !grdLayerList->item(row, column))
        return;
    setCellPicture(grdLayerList->item(row, column), column == 0
                                                        ? getVisibleImageForLayer(rows[row].visible, hover)
                                                        : getPrintConditionImageForLayer(rows[row].printCriteria, hover));
}

// Puts the plain picture back before forgetting the cell; in the other order there would be no
// telling which cell to redraw.
void frmLayers::clearHover()
{
    if (m_hoverRow < 0 || m_hoverCol < 0)
        return;
    setHoverOnCell(m_hoverRow, m_hoverCol, false);
    m_hoverRow = m_hoverCol = -1;
}

// A press on the name or preview makes that layer current at once. A press on either box is only
// remembered, and grdLayerList_MouseUp acts on it if the release comes in the same cell.
void frmLayers::grdLayerList_MouseDown(const QMouseEvent& event)
{
    m_pressedRow = m_pressedCol = -1;
    // A pending name is settled before the row is worked out, because it belongs to the layer that
    // is still current and renaming rebuilds the table.
    endRenameLayer();
    const QPoint at = event.position().toPoint();
    const int row = grdLayerList->rowAt(at.y());
    const int column = grdLayerList->columnAt(at.x());
    if (!m_window || event.button() != Qt::LeftButton || row < 0)
        return;
    if (column == 1 || column == 2) {
        // A press on the layer that is already current stops here, so the selected objects stay
        // selected.
        if (row == currentLayerRow())
            return;
        // The selection is dropped while the old layer is still current; only then does the index
        // move, and the interface is updated last so that it shows both changes.
        modSelection::unselectAll(m_window, false);
        m_window->getDocLayers()->setCurrentLayerIndex(row + 1);
        modRefreshUIControls::refreshUIControls(m_window);
        refresh(m_window);
    } else if (isPointInsideColumn(at, 0) || isPointInsideColumn(at, 3)) {
        m_pressedRow = row;
        m_pressedCol = column;
    }
}

// Keeps at most one box highlighted by clearing the old cell before marking the new one.
void frmLayers::grdLayerList_MouseMove(const QMouseEvent& event)
{
    // Moves also arrive with no button down. If the left one is up, the press ended somewhere
    // else, and a later release must not count as a click on the remembered box.
    if (!(event.buttons() & Qt::LeftButton))
        m_pressedRow = m_pressedCol = -1;
    const QPoint at = event.position().toPoint();
    const int row = grdLayerList->rowAt(at.y());
    const int column = grdLayerList->columnAt(at.x());
    const bool inVisible = isPointInsideColumn(at, 0);
    const bool inPrint = isPointInsideColumn(at, 3);
    // Being in the same row and column is not enough to stop here: on the rim of a highlighted box
    // the cell is unchanged but the point is no longer inside it, so the code goes on and removes
    // the highlight.
    if (row == m_hoverRow && column == m_hoverCol && (inPrint || m_hoverCol != 3) && (inVisible || m_hoverCol != 0))
        return;
    setHoverOnCell(m_hoverRow, m_hoverCol, false);
    if (inVisible || inPrint) {
        m_hoverRow = row;
        m_hoverCol = inVisible ? 0 : 3;
        setHoverOnCell(m_hoverRow, m_hoverCol, true);
    } else {
        m_hoverRow = m_hoverCol = -1;
    }
}

// Completes a click begun in grdLayerList_MouseDown. Pressing the visibility box of row 2 and
// letting go on that of row 3 does nothing.
void frmLayers::grdLayerList_MouseUp(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    if (event.button() != Qt::LeftButton || !(isPointInsideColumn(at, 0) || isPointInsideColumn(at, 3)))
        return;
    // Done before the action, since that can open a dialog or rebuild the table while the
    // highlight is still recorded.
    clearHover();
    const int row = grdLayerList->rowAt(at.y());
    const int column = grdLayerList->columnAt(at.x());
    if (row != m_pressedRow || column != m_pressedCol)
        return;
    // The press is used up before the action runs, so it can't be matched a second time.
    m_pressedRow = m_pressedCol = -1;
    if (column == 3)
        editPrintability(row + 1);
    else
        toggleLayerVisibility(row + 1);
}

// No row is passed on: with the left button, the first press of the pair has already made this
// layer current, and beginRenameLayer works on the current one.
void frmLayers::grdLayerList_DblClick(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    if (grdLayerList->rowAt(at.y()) >= 0 && grdLayerList->columnAt(at.x()) == 1)
        beginRenameLayer();
}

// Here row is a layer position counted from 1, as the caller has already added 1. A position
// without a layer is ignored.
void frmLayers::toggleLayerVisibility(int row)
{
    const auto layers = m_window ? m_window->getDocLayers() : nullptr;
    const auto layer = layers ? layers->getLayerItem(row) : nullptr;
    if (!layer)
        return;
    modLayerManagement::setLayerVisibility(m_window, row, !layer->isVisible());
    refresh(m_window);
}

bool frmLayers::isRenamingLayer() const { return txtEditLayer->isVisible(); }

// Lays the edit box over the current layer's name cell and keeps the old name in its "tag"
// property. endRenameLayer compares against that, and Escape restores from it.
void frmLayers::beginRenameLayer()
{
    const int row = currentLayerRow();
    QTableWidgetItem* cell = row >= 0 ? grdLayerList->item(row, 1) : nullptr;
    if (!cell)
        return;
    txtEditLayer->setProperty("tag", cell->text());
    txtEditLayer->setText(cell->text());
    // The rectangle is in viewport coordinates, and the edit box is a child of the viewport, so it
    // can be used as it is.
    const QRect box = grdLayerList->visualItemRect(cell);
    const int height = txtEditLayer->sizeHint().height();
    // Centres the box in the taller row: in a cell 70 high, a box of 22 starts 24 below the top.
    txtEditLayer->setGeometry(box.left(), box.top() + (box.height() - height) / 2, box.width(), height);
    txtEditLayer->show();
    txtEditLayer->setFocus();
    txtEditLayer->selectAll();
}

// Commits the rename, and may be called at any time: it does nothing unless the box is showing.
// Both a press in the table and the loss of focus lead here, so one edit can bring several calls.
void frmLayers::endRenameLayer()
{
    if (!txtEditLayer->isVisible())
        return;
    // Hidden before the name is used. Hiding a box that has the focus sends a FocusOut, which
    // calls this method again; the test above then ends that inner call, and a message or refresh
    // that follows can't start a second rename.
    txtEditLayer->hide();
    // Blanks around the name alone are no change; letter case is.
    if (txtEditLayer->property("tag").toString().trimmed() != txtEditLayer->text().trimmed())
        renameCurrentLayer(txtEditLayer->text());
}

// Compares exactly, letter case included, so "back" is free while a layer is called "Back".
bool frmLayers::doesLayerExist(const QString& name) const
{
    for (const auto& row : modLayersWindow::getLayerRows(m_window))
        if (row.name == name)
            return true;
    return false;
}

// An empty name is dropped silently and a taken one brings a message; in both cases the layer
// keeps its old name.
void frmLayers::renameCurrentLayer(const QString& name)
{
    if (name.isEmpty() || !m_window)
        return;
    if (doesLayerExist(name)) {
        modMessages::showMsgLayerNameExists(name);
        return;
    }
    modLayerManagement::renameLayer(m_window, currentLayerRow() + 1, name);
    modRefreshUIControls::refreshUIControls(m_window);
    refresh(m_window);
}

// Applies the typed opacity, and also serves Enter and the keys that leave the box. The number is
// cut to a whole one and held between 0 and 100: a typed 250 is rewritten as 100 and applied as
// 100.
void frmLayers::txtOpacityVal_LostFocus()
{
    if (!m_window || currentLayerRow() < 0)
        return;
    const double typed = NumberUtilities::readLeadingNumber(txtOpacityVal->text());
    int value = typed > 0 ? int(typed) : 0;
    if (value > 100) {
        value = 100;
        txtOpacityVal->setText(QStringLiteral("100"));
    }
    // The slider holds the value in force, so merely passing through the box changes nothing in
    // the document and leaves no step to undo.
    if (value == sldOpacity->value())
        return;
    m_filling = true;
    sldOpacity->setValue(value);
    m_filling = false;
    applySliderOpacity();
}

// The slider is the source of the value, so it must be set before this is called. Its range of 0
// to 100 is what lets the value fit into a quint8.
void frmLayers::applySliderOpacity()
{
    if (!m_window || currentLayerRow() < 0)
        return;
    modLayerManagement::setLayerOpacity(m_window, currentLayerRow() + 1, quint8(sldOpacity->value()));
}

// Only announces the key; whether the control also gets it depends on what the calling filter
// returns. F1 and keys held with Shift, Ctrl or Alt are not announced, but they clear the hover
// like the rest.
void frmLayers::forwardKeyToFrame(const QKeyEvent& key)
{
    clearHover();
    if (key.key() != Qt::Key_F1 && !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        emit keyForwarded(key.key(), key.modifiers());
}

// Returns true to keep an event from the slider and false to let the slider handle it.
bool frmLayers::sldOpacity_Event(QEvent* event)
{
    // The wheel would move the slider without a step to undo.
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        // After the slider has taken the release: a drag or a click on the groove is one step.
        QTimer::singleShot(0, this, [this] {
            // The text box still shows the value applied last, so comparing it with the slider
            // tells whether the mouse changed anything. With 80 in the box and a release at 60,
            // the box becomes 60 and the layer is set once; a release back at 80 does nothing.
            if (!m_window || isRenamingLayer()
                || NumberUtilities::readLeadingNumber(txtOpacityVal->text()) == sldOpacity->value())
                return;
            txtOpacityVal->setText(QString::number(sldOpacity->value()));
            applySliderOpacity();
        });
        // The slider needs the release itself to end its drag.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Left to the normal handling, so the focus can still move on from the slider.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (!m_window || isRenamingLayer())
        return true;
    // The slider never sees these keys, since they are swallowed below, so the new position is
    // worked out here and kept within its range: Left at 0 stays at 0.
    int value = sldOpacity->value();
    switch (key->key()) {
    case Qt::Key_Left: value = qMax(sldOpacity->minimum(), value - 1); break;
    case Qt::Key_Right: value = qMin(sldOpacity->maximum(), value + 1); break;
    case Qt::Key_Home: value = sldOpacity->minimum(); break;
    case Qt::Key_End: value = sldOpacity->maximum(); break;
    default:
        // Not a slider key: a typed value waiting in the box is applied, and the frame gets the key.
        if (NumberUtilities::readLeadingNumber(txtOpacityVal->text()) != sldOpacity->value())
            txtOpacityVal_LostFocus();
        // Comes after any typed value has been applied, so whatever the frame does with the key
        // finds the opacity up to date.
        forwardKeyToFrame(*key);
        return true;
    }
    m_filling = true;
    sldOpacity->setValue(value);
    m_filling = false;
    txtOpacityVal->setText(QString::number(value));
    // Each press is a step, also one that finds the slider at its end.
    applySliderOpacity();
    return true;
}

// Returns true to swallow the key and false to let the box have it. Digits and the deleting and
// tabbing keys go straight to the box without touching the document.
bool frmLayers::txtOpacityVal_KeyPress(const QKeyEvent& key)
{
    const int code = key.key();
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        txtOpacityVal_LostFocus();
        return true;
    }
    const bool digit = code >= Qt::Key_0 && code <= Qt::Key_9;
    if (digit || code == Qt::Key_Backspace || code == Qt::Key_Delete || code == Qt::Key_Tab || code == Qt::Key_Backtab)
        return false;
    if (code == Qt::Key_Escape) {
        close();
        return true;
    }
    // Any other key: the typed value is applied and the key goes on to the frame; letters are not typed.
    if (!isRenamingLayer()) {
        // The slider shows the value in force, so a difference means something typed is still
        // waiting. It is applied before the key is announced.
        if (NumberUtilities::readLeadingNumber(txtOpacityVal->text()) != sldOpacity->value())
            txtOpacityVal_LostFocus();
        forwardKeyToFrame(key);
    }
    // A key that would type one visible character is swallowed, as "a" is. Arrow keys have no text
    // and control characters aren't printable, so those still reach the box.
    const QString text = key.text();
    return text.size() == 1 && text.at(0).isPrint();
}

// The key is the action's object name, given when the toolbar is built; a name changed in only one
// of the two places ends in the last branch and does nothing.
void frmLayers::tlbLayersList_ButtonClick(const QString& key)
{
    // A rename in progress is committed first, so the command works on a layer that already has
    // its new name.
    endRenameLayer();
    if (!m_window)
        return;
    // Read after the rename, as a position counted from 1; it is 0 when no layer is current.
    const int current = currentLayerRow() + 1;
    // The count keeps the last layer from being deleted and asks for a second one before
    // flattening, whatever the state of the buttons.
    const int count = int(modLayersWindow::getLayerRows(m_window).size());
    if (key == u"RAISE LAYER")
        modAlign::raiseLayer(m_window);
    else if (key == u"LOWER LAYER")
        modAlign::lowerLayer(m_window);
    else if (key == u"DELETE" && count > 1)
        modLayerManagement::deleteLayer(m_window, current);
    else if (key == u"ADD LAYER")
        modLayerManagement::addLayer(m_window, true);
    else if (key == u"DUPLICATE LAYER")
        modLayerManagement::duplicateLayer(m_window, current);
    else if (key == u"FLATTEN LAYER" && count >= 2)
        modLayerManagement::flattenLayer(m_window, current);
    else
        return;
    refresh(m_window);
}

// "DELETE" means the selected objects here, while in the layer toolbar the same key means the
// layer.
void frmLayers::tlbObjects_ButtonClick(const QString& key)
{
    if (!m_window)
        return;
    // Nothing has changed yet when the signal goes out, so there is no refresh on this path.
    if (key == u"OBJECT PROPERTIES") {
        emit objectPropertiesRequested();
        return;
    }
    if (key == u"DELETE")
        modEditOperations::deleteSelection(m_window);
    else if (key == u"RAISE OBJECT")
        modAlign::changeObjectOrder(m_window, modAlign::ocRaise);
    else if (key == u"LOWER OBJECT")
        modAlign::changeObjectOrder(m_window, modAlign::ocLower);
    else
        return;
    refresh(m_window);
}

void frmLayers::cmdHelp_Click()
{
    // No help file ships on this platform yet: the user is told so rather than left guessing.
    if (!QFileInfo(modFilePathsCommon::getHelpFilePath()).isFile()) {
        modMSGFile::showMsgHelpFileMissing();
        return;
    }
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}

// Catches Escape when the key reaches the window itself rather than being taken by the filter on a
// control. During a rename the key is left alone so that it can cancel the edit.
void frmLayers::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !isRenamingLayer()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Central entry for events of the watched controls: returning true ends the event here, while
// falling through to the base class lets the control handle it too. The order of the blocks
// matters, because a key can first be announced to the frame and then meet the block for its own
// control.
bool frmLayers::eventFilter(QObject* watched, QEvent* event)
{
    // Events arrive while the window is still being built.
    if (!grdLayerList || !txtEditLayer || !grdObjects)
        return QWidget::eventFilter(watched, event);
    // Mouse events go to a table's viewport, not to the table. Presses, moves, releases and
    // double-clicks are all consumed, so the layer table does no mouse handling of its own.
    if (watched == grdLayerList->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Taking the focus makes the box that had it lose it, so a pending name or typed
            // opacity is applied to the layer that is still current, before the press can choose
            // another.
            grdLayerList->setFocus();
            grdLayerList_MouseDown(*static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove: grdLayerList_MouseMove(*static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseButtonRelease: grdLayerList_MouseUp(*static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseButtonDblClick: grdLayerList_DblClick(*static_cast<QMouseEvent*>(event)); return true;
        case QEvent::Leave: clearHover(); break;
        default: break;
        }
    }
    // The window sees every key before its controls, whichever has the focus: Escape closes it,
    // others go on to the frame first. The rename box and the opacity controls pass keys themselves.
    if (event->type() == QEvent::KeyPress && watched != txtEditLayer && watched != txtOpacityVal
        && watched != sldOpacity && !isRenamingLayer()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // There is no return after this: the control with the focus still gets the key.
        forwardKeyToFrame(*key);
    }
    if (watched == grdLayerList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Same rule as for the toolbar button: the only layer stays. The key is swallowed even
        // then.
        if (m_window && modLayersWindow::getLayerRows(m_window).size() > 1) {
            modLayerManagement::deleteLayer(m_window, currentLayerRow() + 1);
            refresh(m_window);
        }
        return true;
    }
    if (watched == grdObjects && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        modEditOperations::deleteSelection(m_window);
        refresh(m_window);
        return true;
    }
    if (watched == txtEditLayer) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                // The old name is put back before the box is hidden, as hiding it sends a
                // FocusOut; the edit is then hidden and unchanged, and nothing is renamed.
                txtEditLayer->setText(txtEditLayer->property("tag").toString());
                txtEditLayer->hide();
                grdLayerList->setFocus();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The name is committed before the focus moves to the table, so the FocusOut that
                // may follow finds the box already hidden.
                endRenameLayer();
                grdLayerList->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            endRenameLayer();
        }
    }
    // On FocusIn the text is selected one turn of the event loop later; done at once, the mouse
    // press that gave the focus would set the cursor and undo the selection.
    if (watched == txtOpacityVal) {
        if (event->type() == QEvent::KeyPress)
            return txtOpacityVal_KeyPress(*static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut)
            txtOpacityVal_LostFocus();
        else if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, txtOpacityVal, &QLineEdit::selectAll);
    }
    if (watched == sldOpacity)
        return sldOpacity_Event(event);
    if (watched == grdObjects->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // rowAt is negative in the blank space below the last object, where a double-click asks
        // for nothing.
        if (mouse->button() == Qt::LeftButton && grdObjects->rowAt(mouse->position().toPoint().y()) >= 0) {
            emit objectPropertiesRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}


void frmLayers::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // If the close is refused the window stays open, and closedByUser must not be sent.
    if (!event->isAccepted())
        return;
    // Hidden first, so the frame's toggles read the window as closed.
    hide();
    emit closedByUser();
}

// Builds the controls and their connections only; both tables start without rows and no document
// is known until refresh is called.
frmLayers::frmLayers(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmLayers"));
    setWindowTitle(QStringLiteral("Layers"));
    // Never smaller than 4600 by 5100 twips, the room the two pages need.
    setMinimumSize(307, 340);
    resize(348, 363);
    auto* layout = new QVBoxLayout(this);
    tabLayers = new QTabWidget(this);
    tabLayers->setObjectName(QStringLiteral("tabLayers"));
    layout->addWidget(tabLayers);

    auto* layersPage = new QWidget;
    auto* layersLayout = new QVBoxLayout(layersPage);
    auto* opacity = new QHBoxLayout;
    auto* lblOpacity = new QLabel(QStringLiteral("Op&acity:"));
    lblOpacity->setObjectName(QStringLiteral("lblOpacity"));
    lblOpacity->setToolTip(QStringLiteral("Use slider or text box to specify the opacity level of the current layer"));
    opacity->addWidget(lblOpacity);
    sldOpacity = new QSlider(Qt::Horizontal);
    sldOpacity->setObjectName(QStringLiteral("sldOpacity"));
    // applySliderOpacity and the clamp in txtOpacityVal_LostFocus both count on these limits.
    sldOpacity->setRange(0, 100);
    sldOpacity->setSingleStep(1);
    sldOpacity->setPageStep(5);
    sldOpacity->setToolTip(QStringLiteral("Opacity level of the current layer"));
    lblOpacity->setBuddy(sldOpacity);
    opacity->addWidget(sldOpacity, 1);
    txtOpacityVal = new QLineEdit(QStringLiteral("100"));
    txtOpacityVal->setObjectName(QStringLiteral("txtOpacityVal"));
    txtOpacityVal->setToolTip(QStringLiteral("Enter an opacity value between 0 (completely transparent) and 100 (opaque)"));
    // Three characters hold "100" but also "999", so the limit of 100 still has to be applied when
    // the text is read.
    txtOpacityVal->setMaxLength(3);
    txtOpacityVal->setFixedWidth(txtOpacityVal->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    txtOpacityVal->installEventFilter(this);
    opacity->addWidget(txtOpacityVal);
    opacity->addWidget(new QLabel(QStringLiteral("%")));
    layersLayout->addLayout(opacity);

    // Row per layer, the top layer first: visibility, name, the layer on the whole card, print condition.
    grdLayerList = new QTableWidget(0, 4);
    grdLayerList->setObjectName(QStringLiteral("grdLayerList"));
    grdLayerList->setHorizontalHeaderLabels({modProductCaption::captionLayerVisibleColumn(), modProductCaption::captionLayerColumn(),
                                             modProductCaption::captionPreview(),
                                             modProductCaption::captionPrintColumn()});
    grdLayerList->verticalHeader()->setVisible(false);
    // The cells can't be edited in place: renaming uses txtEditLayer, which is laid over the cell,
    // and the boxes are pictures changed by the mouse handlers.
    grdLayerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLayerList->setSelectionMode(QAbstractItemView::NoSelection);
    grdLayerList->setFocusPolicy(Qt::StrongFocus);
    grdLayerList->setIconSize(QSize(kLayerPreviewSide, kLayerPreviewSide));
    grdLayerList->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdLayerList->setColumnWidth(0, 60);
    grdLayerList->setColumnWidth(2, 93);
    grdLayerList->setColumnWidth(3, 60);
    grdLayerList->viewport()->setCursor(Qt::PointingHandCursor);
    // Without tracking, moves would arrive only while a button is down and the boxes would not
    // light up under the pointer.
    grdLayerList->viewport()->setMouseTracking(true);
    // The viewport gets the mouse events and the table the keys, so both need the filter.
    grdLayerList->viewport()->installEventFilter(this);
    grdLayerList->installEventFilter(this);
    layersLayout->addWidget(grdLayerList);
    // Made a child of the viewport so that it shares coordinates with the cell rectangles used in
    // beginRenameLayer.
    txtEditLayer = new QLineEdit(grdLayerList->viewport());
    txtEditLayer->setObjectName(QStringLiteral("txtEditLayer"));
    txtEditLayer->hide();
    txtEditLayer->installEventFilter(this);
    // Each command's picture comes from the window's image list under the command's key.
    const modSetMenuIcons::ImageList imlTlb = modSetMenuIcons::layersWindowIcons();
    const auto toolBar = [&](const char* name) {
        auto* bar = new QToolBar;
        bar->setObjectName(QLatin1String(name));
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return bar;
    };
    // One key serves three purposes: it finds the picture, names the action and is what the click
    // handler compares. The button made for the action gets the same name.
    const auto command = [&](QToolBar* bar, const char* key, const QString& tip) {
        const QString name = QLatin1String(key);
        QAction* action = bar->addAction(imlTlb.value(name), tip);
        action->setObjectName(name);
        action->setToolTip(tip);
        bar->widgetForAction(action)->setObjectName(name);
        return action;
    };
    const auto helpButton = [](const char* name) {
        auto* help = new QPushButton(QStringLiteral("Help"));
        help->setObjectName(QLatin1String(name));
        return help;
    };
    tlbLayersList = toolBar("tlbLayersList");
    cmdAddLayer = command(tlbLayersList, "ADD LAYER", QStringLiteral("Add New Layer"));
    cmdDeleteLayer = command(tlbLayersList, "DELETE", QStringLiteral("Delete Layer"));
    cmdRaiseLayer = command(tlbLayersList, "RAISE LAYER", QStringLiteral("Raise Layer"));
    cmdLowerLayer = command(tlbLayersList, "LOWER LAYER", QStringLiteral("Lower Layer"));
    cmdFlattenLayer = command(tlbLayersList, "FLATTEN LAYER", QStringLiteral("Flatten Layer"));
    cmdDuplicateLayer = command(tlbLayersList, "DUPLICATE LAYER", QStringLiteral("Duplicate Layer"));
    cmdHelpLayers = helpButton("cmdHelpLayers");
    auto* layerCommands = new QHBoxLayout;
    layerCommands->addWidget(tlbLayersList);
    layerCommands->addStretch();
    cmdLayerPrintCondition = new QPushButton(modProductCaption::captionPrintCondition(QStringLiteral("...")));
    cmdLayerPrintCondition->setObjectName(QStringLiteral("cmdLayerPrintCondition"));
    layerCommands->addWidget(cmdLayerPrintCondition);
    layerCommands->addWidget(cmdHelpLayers);
    layersLayout->addLayout(layerCommands);
    tabLayers->addTab(layersPage, QStringLiteral("&Layers"));

    auto* objectsPage = new QWidget;
    objectsPage->setObjectName(QStringLiteral("fraObjects"));
    auto* objectsLayout = new QVBoxLayout(objectsPage);
    lblLayerName = new QLabel;
    lblLayerName->setObjectName(QStringLiteral("lblLayerName"));
    objectsLayout->addWidget(lblLayerName);
    grdObjects = new QTableWidget(0, 3);
    grdObjects->setObjectName(QStringLiteral("grdObjects"));
    grdObjects->setHorizontalHeaderLabels({modProductCaption::captionPreview(), modProductCaption::captionObjectColumn(), QString()});
    // The hidden third column carries the object's name; refresh fills it along with the visible
    // ones.
    grdObjects->setColumnHidden(2, true);
    grdObjects->setColumnWidth(0, 70);
    grdObjects->horizontalHeader()->setStretchLastSection(true);
    grdObjects->verticalHeader()->setVisible(false);
    grdObjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdObjects->setSelectionMode(QAbstractItemView::NoSelection);
    grdObjects->setToolTip(QStringLiteral("Double click to edit"));
    objectsLayout->addWidget(grdObjects);
    lblObjectMessage = new QLabel;
    lblObjectMessage->setObjectName(QStringLiteral("lblObjectMessage"));
    lblObjectMessage->setAlignment(Qt::AlignCenter);
    objectsLayout->addWidget(lblObjectMessage);
    tlbObjects = toolBar("tlbObjects");
    cmdObjectProperties = command(tlbObjects, "OBJECT PROPERTIES", QStringLiteral("Object Properties"));
    cmdDeleteObject = command(tlbObjects, "DELETE", QStringLiteral("Delete"));
    cmdRaiseObject = command(tlbObjects, "RAISE OBJECT", QStringLiteral("Raise object"));
    cmdLowerObject = command(tlbObjects, "LOWER OBJECT", QStringLiteral("Lower object"));
    cmdHelpObjects = helpButton("cmdHelpObjects");
    auto* objectButtons = new QHBoxLayout;
    objectButtons->addWidget(tlbObjects);
    objectButtons->addStretch();
    objectButtons->addWidget(cmdHelpObjects);
    objectsLayout->addLayout(objectButtons);
    tabLayers->addTab(objectsPage, QStringLiteral("&Objects"));

    sldOpacity->installEventFilter(this);
    connect(grdObjects, &QTableWidget::cellClicked, this, [this](int row, int) { grdObjects_Click(row); });
    // The click before a double-click selects the row's object and rebuilds the rows, so the view's
    // own double-click signal never comes: the viewport's event is taken instead.
    grdObjects->viewport()->installEventFilter(this);
    grdObjects->installEventFilter(this);
    grdObjects->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view the requested point is relative to the viewport, so the viewport has to
    // do the conversion to screen coordinates.
    connect(grdObjects, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit editMenuRequested(grdObjects->viewport()->mapToGlobal(at)); });
    connect(tlbLayersList, &QToolBar::actionTriggered, this,
            [this](QAction* action) { tlbLayersList_ButtonClick(action->objectName()); });
    connect(tlbObjects, &QToolBar::actionTriggered, this,
            [this](QAction* action) { tlbObjects_ButtonClick(action->objectName()); });
    // Without a current layer this passes 0, which editPrintability turns away.
    connect(cmdLayerPrintCondition, &QPushButton::clicked, this, [this] { editPrintability(currentLayerRow() + 1); });
    connect(cmdHelpLayers, &QPushButton::clicked, this, &frmLayers::cmdHelp_Click);
    connect(cmdHelpObjects, &QPushButton::clicked, this, &frmLayers::cmdHelp_Click);
    // Every control's keys pass through the window first (its key preview).
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

// Brings the whole window in line with the document, and is what the handlers call after a change.
// A null window is allowed: the layer commands are then disabled and the message about missing
// objects stays hidden.
void frmLayers::refresh(const DocumentWindowPtr& window)
{
    m_window = window;
    if (window)
        setWindowTitle(modProductCaption::captionLayersOf(window->getCaption()));
    m_filling = true;
    // Hidden without committing, because the cell under the box is about to be replaced; text
    // still in it is dropped. Callers that want it kept must call endRenameLayer first.
    if (isRenamingLayer())
        txtEditLayer->hide();
    populateLayers();
    const auto layers = modLayersWindow::getLayerRows(window);
    const int current = currentLayerRow();
    // Without a current layer the slider and box keep their last values, and the slider is
    // disabled further down.
    if (current >= 0) {
        sldOpacity->setValue(layers[current].opacity);
        txtOpacityVal->setText(QString::number(layers[current].opacity));
    }
    // Only a first setting for Delete and Flatten: the lines below narrow both, so they have to
    // come later.
    for (QAction* b : {cmdAddLayer, cmdDuplicateLayer, cmdFlattenLayer, cmdDeleteLayer})
        b->setEnabled(window != nullptr);
    cmdLayerPrintCondition->setEnabled(current >= 0);
    cmdDeleteLayer->setEnabled(layers.size() > 1);
    // Layer 1 is the top: the current one goes up unless it is first, down unless it is last.
    cmdRaiseLayer->setEnabled(current > 0);
    // With three layers, row 0 can go down but not up, row 1 both ways, and row 2 only up.
    cmdLowerLayer->setEnabled(current >= 0 && current < layers.size() - 1);
    // Flattening merges the layer into the one behind it: there is none behind the last.
    cmdFlattenLayer->setEnabled(current >= 0 && current < layers.size() - 1);
    sldOpacity->setEnabled(current >= 0);

    const auto rows = modLayersWindow::getObjectRows(window);
    // Rows beyond the new count go away here; in those that remain, setItem replaces and frees the
    // old cells.
    grdObjects->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        auto* preview = new QTableWidgetItem;
        preview->setData(Qt::DecorationRole, QPixmap::fromImage(rows[i].thumbnail));
        grdObjects->setItem(i, 0, preview);
        auto* kind = new QTableWidgetItem(rows[i].identifier);
        QFont bold = kind->font();
        bold.setBold(true);
        kind->setFont(bold);
        const QPalette palette = QApplication::palette();
        // As with the layers, the table's own selection is off, so the selected objects are shown
        // by colours taken from the application's palette.
        kind->setBackground(rows[i].selected ? palette.highlight() : palette.base());
        kind->setForeground(rows[i].selected ? palette.highlightedText() : palette.text());
        grdObjects->setItem(i, 1, kind);
        grdObjects->setItem(i, 2, new QTableWidgetItem(rows[i].name));
        grdObjects->setRowHeight(i, 30);
    }
    const QString layerName = current >= 0 ? layers[current].name : QString();
    lblLayerName->setText(QStringLiteral("Layer: %1").arg(layerName));
    const bool empty = rows.isEmpty();
    // The table and its toolbar give way to the message when the layer holds no objects, and come
    // back when there are some.
    grdObjects->setVisible(!empty);
    tlbObjects->setVisible(!empty);
    cmdRaiseObject->setEnabled(modLayersWindow::canRaiseObject(window));
    cmdLowerObject->setEnabled(modLayersWindow::canLowerObject(window));
    lblObjectMessage->setVisible(empty && window);
    lblObjectMessage->setText(empty ? modLayersWindow::getNoObjectsMessage(layerName) : QString());
    bool anySelected = false;
    for (const auto& row : rows)
        anySelected = anySelected || row.selected;
    cmdDeleteObject->setEnabled(anySelected);
    // Properties need exactly one selected object, while Delete is content with one or more.
    cmdObjectProperties->setEnabled(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.selected; }) == 1);
    m_filling = false;
}

// Takes a position counted from 1; 0, a missing layer or no window ends it without a dialog.
void frmLayers::editPrintability(int position)
{
    const auto layers = m_window ? m_window->getDocLayers() : nullptr;
    const auto layer = layers && position > 0 ? layers->getLayerItem(position) : nullptr;
    if (!layer)
        return;
    // The dialog works on this local copy, so cancelling leaves the layer as it was. A layer with
    // no print condition yet starts from a default one.
    clsPrintability printability;
    if (layer->getPrintability())
        printability.assignObject(*layer->getPrintability());
    const QString title = modProductCaption::captionPrintCondition(QStringLiteral(" - [") + layer->getLayerName() + u']');
    if (!modDialogs::showPrintabilityDialog(title, modProductCaption::captionLayerWord(),
                                            m_window->getDocument()->getWDOSession().get(), printability))
        return;
    modLayerManagement::setLayerPrintability(m_window, position, &printability);
    refresh(m_window);
}

// The click signal carries no modifiers, so they are asked of the application. Shift and Ctrl do
// the same thing here, and Shift does not select a range. The refresh rebuilds the rows, so the
// colours follow the new selection.
void frmLayers::grdObjects_Click(int row)
{
    const bool toggle = QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    modLayersWindow::selectObjectRow(m_window, row + 1, toggle);
    refresh(m_window);
}
