#pragma once

#include "document/clsDocumentWindow.h"

#include <QHash>
#include <QPointer>
#include <QMainWindow>
#include <QSize>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QProgressBar;
class QSpinBox;
class QToolBar;
class frmLayers;
class frmOUDoc;
class QPushButton;
class wAngleBox;
class wColorLabel;
class wDrawPattern;
class wDrawWidth;
class wFillPattern;
class wFontName;
class wFontSize;
class wMeasuringUnit;
class wSpinText;

// The designer's frame window: its document windows, the menus, the standard and arrangement
// tool bars, the property bar with the zoom box, and the tool box. Every command acts on the
// active document window. Tool-bar and tool-box actions carry their keys ("NEW", "BARCODE 2D") as
// object names, menu actions the names of their menu entries ("FileNew", "ObjectsLine").
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void addDocumentWindow(const DocumentWindowPtr& window);
    // The window on the screen that shows the document window; none.
    frmOUDoc* findDocumentView(const clsDocumentWindow* window) const;
    frmOUDoc* getActiveDocumentView() const;
    DocumentWindowPtr getActiveDocumentWindow() const;
    void refreshRecentFilesList();

    // The zoom box: the zoom it stands for, showing a zoom, and showing and applying one.
    double readZoomValue() const;
    void writeZoomValue(double zoom);
    // The View menu's Grid: shows or hides the active document's grid and keeps the choice as the user's.
    void toggleGrid();
    // Rulers of the active window's document, shown or hidden.
    void toggleRulers();
    // Whether objects printed on the UV panel are drawn: the user's choice.
    static bool showUVObjects();
    void setShowUVObjects(bool show);
    void setZoomValue(double zoom);
    bool increaseZoomLevel();
    bool decreaseZoomLevel();
    // The selection's position and size shown in the property bar.
    void writeValuesToUI();

    // The layers window shown or hidden.
    void showLayersWindow(bool show);
    // Menus, tool bars, tool box and position boxes set for the active window.
    void refreshCommands();
    // The action of a tool-bar or tool-box key, or of a menu entry's name; none.
    QAction* findCommand(const QString& name) const;
    // The tool box and the Properties bar's style controls, for the active window's tool or selection.
    void refreshToolBoxes();
    // One drawing property given to every selected object that takes it, as one undoable step.
    void setObjectProperty(int property, const QVariant& value);
    QWidget* propertiesBar() const { return fraPropertiesBar; }
    // The arrangement band's button of the key runs its command; any other key, or no document, does nothing.
    void tlbProperties_ButtonClick(const QString& key);
    // A colour picked on the canvas: shown in the bar, kept as the user's default and given to the selection.
    void setPenColor(quint32 colour);
    void setFillColor(quint32 colour);
    // The short name of the unit beside the four position and size boxes.
    void setCaptionForMeasuringUnit(int unit);
    // The canvas pop-up for the view's selection: the layers, object or objects variant, each entry
    // in its twin's state. showPopupMenu opens it at a screen point and returns when it closes.
    QMenu* buildPopupMenu(frmOUDoc* view);
    void showPopupMenu(frmOUDoc* view, const QPoint& globalPosition);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter, the number filter, focus in and out of the position and size boxes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void FileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileOpenSample_Click();
    void FileClose_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuPrint_Click();
    void mnuDocumentProperties_Click();
    void mnuPageSetup_Click();
    void showRecordsDialog();
    void mnuHelpGettingStarted_Click();
    void mnuOptions_Click();
    // A help command and topic; says so when no help file is installed.
    void showHelp(int command, int topic);
    void mnuPreviewData_Click();
    void mnuRefreshDocument_Click();
    void cboZooming_Validate();
    void tlbMenuOptions_ButtonClick(const QString& key);
    void tlbToolboxObjects_ButtonClick(const QString& key);
    // A position or size box edited: the active object moved or resized by the typed difference.
    void txtPosition_Validate(QLineEdit* box);
    void wMeasuringUnit1_MeasuringUnitChanged(int unit);

private:
    // After the page size changed (Card Size, or its Undo/Redo): the zoom kept within the window's limits.
    void clipZoomToWindow(bool fit);
    void createMenus();
    void createToolBars();
    void createArrangeMenu(QMenu* edit);
    // Pictures beside the File, Edit (with Arrange), Add and Records entries.
    void setMenuIcons();
    // One entry per layer of the window's side; choosing one moves the selection there.
    void fillLayersMenu(QMenu* menu, const DocumentWindowPtr& window, bool hideCurrentLayer);
    void createToolBox();
    void createPropertyBar();
    void createStyleControls();
    void createArrangementButtons();
    // The user's drawing defaults shown in the bar, once at start.
    void loadDrawingDefaults();
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, void (frmMain::*handler)(),
                        const QKeySequence& shortcut = {});
    QAction* addCommand(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler,
                        const QKeySequence& shortcut = {});
    void refreshToolbarToggles();
    // The layers window goes where the user left it, corrected back inside the frame; the
    // correction is written back so it lasts. Nothing stored: it keeps its first placement.
    void positionLayersWindow();
    void storeLayersPlacement();
    // Shows the commands the running product has.
    void setUIVisibility();
    // The documents named on the command line; true when there were any.
    bool openStartupDocuments();
    // Once, after the frame first shows: the design right, then the start-up choice.
    void firstActivation();

    QMdiArea* m_documents = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuRecentFiles = nullptr;
    QMenu* m_toolbarsMenu = nullptr;
    QMenu* mnuLayersList = nullptr;
    QMenu* m_popup = nullptr;
    QProgressBar* pbFile = nullptr;
    QToolBar* tlbMenuOptions = nullptr;
    QToolBar* tlbProperties = nullptr;
    QToolBar* fraBand = nullptr;
    QToolBar* tlbToolboxObjects = nullptr;
    QComboBox* cboZooming = nullptr;
    QCheckBox* chkDoubleSided = nullptr;
    QCheckBox* chkLiveData = nullptr;
    QCheckBox* chkLayersWindow = nullptr;
    QCheckBox* chkShowUVObjects = nullptr;
    QPointer<frmLayers> m_layers;
    // The document window last made active, which was given the focus then.
    QPointer<const frmOUDoc> m_focusedView;
    QWidget* fraPropertiesBar = nullptr;
    QWidget* fraColors = nullptr;
    wColorLabel* wPenColorLabel = nullptr;
    wColorLabel* wFillColorLabel = nullptr;
    wAngleBox* wAngleBox1 = nullptr;
    QWidget* fraAngle = nullptr;
    wSpinText* wSpinText1 = nullptr;
    wFontName* wFontName1 = nullptr;
    wFontSize* wFontSize1 = nullptr;
    wDrawPattern* wDrawPattern1 = nullptr;
    wFillPattern* wFillPattern1 = nullptr;
    wDrawWidth* wDrawWidth1 = nullptr;
    QPushButton* cmdProperties = nullptr;
    QLineEdit* txtLeftPos = nullptr;
    QLineEdit* txtTopPos = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QList<QLabel*> m_unitCaptions;
    wMeasuringUnit* wMeasuringUnit1 = nullptr;
    QHash<QString, QAction*> m_commands;
    // Set while code writes values into controls, so their handlers do not take them for input.
    bool m_writingValues = false;
    bool m_firstActivationPending = false;
};
