#pragma once

#include "document/clsDocumentWindow.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;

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

signals:
    // The user closed the window with its own close button.
    void closedByUser();
    // The objects page asks for the selected object's properties, or for the Edit menu at a point.
    void objectPropertiesRequested();
    void editMenuRequested(const QPoint& globalPosition);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void lstLayers_ItemChanged(QListWidgetItem* item);
    void lstLayers_CurrentRowChanged(int row);
    void sldOpacity_Change(int value);
    void grdObjects_Click(int row);
    // The print condition of the layer at the position, edited in its dialog: one undoable step on OK.
    void editPrintability(int position);

private:
    DocumentWindowPtr m_window;
    QTabWidget* tabLayers = nullptr;
    QListWidget* lstLayers = nullptr;
    QSlider* sldOpacity = nullptr;
    QPushButton* cmdAddLayer = nullptr;
    QPushButton* cmdDuplicateLayer = nullptr;
    QPushButton* cmdDeleteLayer = nullptr;
    QPushButton* cmdFlattenLayer = nullptr;
    QPushButton* cmdRaiseLayer = nullptr;
    QPushButton* cmdLowerLayer = nullptr;
    QPushButton* cmdLayerPrintCondition = nullptr;
    QTableWidget* grdObjects = nullptr;
    QLabel* lblLayerName = nullptr;
    QLabel* lblObjectMessage = nullptr;
    QPushButton* cmdObjectProperties = nullptr;
    QPushButton* cmdDeleteObject = nullptr;
    QPushButton* cmdRaiseObject = nullptr;
    QPushButton* cmdLowerObject = nullptr;
    // Set while the lists are filled from code, so their handlers do not take it for input.
    bool m_filling = false;
};
