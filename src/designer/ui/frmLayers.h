#pragma once

#include "document/clsDocumentWindow.h"

#include <QPixmap>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QToolBar;

// The layers window: the layers of the active document window's side (name, visibility, opacity,
// add, duplicate, delete, flatten) and the objects of its current layer with their pictures,
// selected in step with the canvas.
class frmLayers : public QWidget
{
    Q_OBJECT
public:
    explicit frmLayers(QWidget* parent = nullptr);

    // Shows the window's layers and objects; none empties the lists.
    void refresh(const DocumentWindowPtr& window);
    // The in-place rename of the current layer: open, and committed (nothing when it is closed).
    bool isRenamingLayer() const;
    void endRenameLayer();
    // The 13-pixel box pictures of the visibility and print cells, by their resource names
    // ("BOX_CHECKED", "BOX_UNCHECKED_WITH_HOVER", ...); an unknown name gives an empty picture.
    static QPixmap boxPicture(const QString& name);
    static QString getVisibleImageForLayer(bool visible, bool hover);
    static QString getPrintConditionImageForLayer(int printCriteria, bool hover);

signals:
    // The user closed the window with its own close button.
    void closedByUser();
    // The objects page asks for the selected object's properties, or for the Edit menu at a point.
    void objectPropertiesRequested();
    void editMenuRequested(const QPoint& globalPosition);
    // A key pressed in the window without Shift, Ctrl or Alt, for the frame to act on.
    void keyForwarded(int qtKey, Qt::KeyboardModifiers modifiers);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The layer commands by their keys ("ADD LAYER", "DELETE", ...); another key does nothing.
    void tlbLayersList_ButtonClick(const QString& key);
    // The objects page's commands by their keys ("OBJECT PROPERTIES", "DELETE", ...).
    void tlbObjects_ButtonClick(const QString& key);
    void cmdHelp_Click();
    // The slider's value as the current layer's opacity: one undoable step.
    void applySliderOpacity();
    // The typed opacity, cut to 100, applied as one step unless the slider shows it already.
    void txtOpacityVal_LostFocus();
    void grdObjects_Click(int row);
    // The print condition of the layer at the position, edited in its dialog: one undoable step on OK.
    void editPrintability(int position);

private:
    void populateLayers();
    void grdLayerList_MouseDown(const QMouseEvent& event);
    void grdLayerList_MouseMove(const QMouseEvent& event);
    void grdLayerList_MouseUp(const QMouseEvent& event);
    void grdLayerList_DblClick(const QMouseEvent& event);
    // Inside the visibility (0) or print (3) cell of a layer row, one pixel in from its edges.
    bool isPointInsideColumn(const QPoint& at, int column) const;
    // The slider's own keys and mouse: Left, Right, Home and End each make a step, a drag one step
    // on release; other keys apply a typed value first and go on to the frame.
    bool sldOpacity_Event(QEvent* event);
    bool txtOpacityVal_KeyPress(const QKeyEvent& key);
    void forwardKeyToFrame(const QKeyEvent& key);
    void setHoverOnCell(int row, int column, bool hover);
    void clearHover();
    void toggleLayerVisibility(int row);
    void beginRenameLayer();
    void renameCurrentLayer(const QString& name);
    bool doesLayerExist(const QString& name) const;
    int currentLayerRow() const;

    DocumentWindowPtr m_window;
    QTabWidget* tabLayers = nullptr;
    QTableWidget* grdLayerList = nullptr;
    QLineEdit* txtEditLayer = nullptr;
    QLineEdit* txtOpacityVal = nullptr;
    // Rows and columns of the grid (row 0 the top layer); -1 for none.
    int m_pressedRow = -1;
    int m_pressedCol = -1;
    int m_hoverRow = -1;
    int m_hoverCol = -1;
    QSlider* sldOpacity = nullptr;
    QToolBar* tlbLayersList = nullptr;
    QAction* cmdAddLayer = nullptr;
    QAction* cmdDuplicateLayer = nullptr;
    QAction* cmdDeleteLayer = nullptr;
    QAction* cmdFlattenLayer = nullptr;
    QAction* cmdRaiseLayer = nullptr;
    QAction* cmdLowerLayer = nullptr;
    QPushButton* cmdLayerPrintCondition = nullptr;
    QPushButton* cmdHelpLayers = nullptr;
    QTableWidget* grdObjects = nullptr;
    QLabel* lblLayerName = nullptr;
    QLabel* lblObjectMessage = nullptr;
    QToolBar* tlbObjects = nullptr;
    QAction* cmdObjectProperties = nullptr;
    QAction* cmdDeleteObject = nullptr;
    QAction* cmdRaiseObject = nullptr;
    QAction* cmdLowerObject = nullptr;
    QPushButton* cmdHelpObjects = nullptr;
    // Set while the lists are filled from code, so their handlers do not take it for input.
    bool m_filling = false;
};
