/*
 * Runs the designer's main frame: it builds the menus, tool bars and property boxes, hosts the
 * document windows in an MDI area and sends user actions to the editing modules. Commands are kept
 * by name in one map, through which buttons, popup entries and state refreshes find them. After an
 * action refreshCommands brings the whole frame in line with the active document. Controls written
 * from code are covered by m_writingValues, which their handlers test so that a refresh is not
 * taken for input. Handlers registered with other modules in the constructor are withdrawn when
 * the frame goes.
 */
#include "designer/ui/frmMain.h"

#include "admin/clsOptionsDesign.h"
#include "base/modColor.h"
#include "admin/clsOptionsGrid.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "app/modCommandLine.h"
#include "app/modMainCommon.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "document/clsPageSettings.h"
#include "text/modProductCaption.h"
#include "base/modProductLabel.h"
#include "designer/modAddObjects.h"
#include "designer/modDocumentRefresh.h"
#include "designer/ui/frmGridProperties.h"
#include "workstation/clsWorkstation.h"
#include "designer/modAlign.h"
#include "designer/modLayerManagement.h"
#include "designer/modProcessEvents.h"
#include "designer/modRefreshMenuBars.h"
#include "designer/modRefreshToolBoxes.h"
#include "controls/ui/wColorControls.h"
#include "controls/ui/wDrawWidth.h"
#include "controls/ui/wFontBoxes.h"
#include "controls/ui/wPatternPickers.h"
#include "controls/ui/wSpinText.h"
#include "util/modMeasurements.h"
#include "util/modDefaults.h"
#include "platform/NumberUtilities.h"
#include "platform/MeasuringUnits.h"
#include "controls/modLengthText.h"
#include "controls/ui/wMeasuringUnit.h"
#include "designer/ui/frmSpacing.h"
#include "designer/modDesignerCommands.h"
#include "designer/modObjectArrangement.h"
#include "designer/modCommandStates.h"
#include "designer/modEditOperations.h"
#include "designer/modKeyCodes.h"
#include "designer/modProcessShortcutKeys.h"
#include "designer/modRefreshUIControls.h"
#include "designer/modSelection.h"
#include "designer/modSetUIVisibility.h"
#include "platform/EditionFeatures.h"
#include "designer/modToolboxImageControl.h"
#include "designer/modZoom.h"
#include "designer/ui/frmLayers.h"
#include "admin/clsOptionsLayers.h"
#include "designer/ui/modCommandStatesUi.h"
#include "designer/ui/modSetMenuIcons.h"
#include "designer/ui/frmOUDoc.h"
#include "designer/ui/frmWelcome.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsEditHistory.h"
#include "document/clsLayer.h"
#include "document/modDocumentManagement.h"
#include "document/modFileOpen.h"
#include "document/modFileSave.h"
#include "document/modRecentFiles.h"
#include "objects/clsClipboard.h"
#include "objects/clsObject.h"
#include "util/modFilePathsCommon.h"
#include "admin/modAdminDBIAcc.h"
#include "admin/clsAdminAccUser.h"
#include "app/clsAppStartup.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "util/modMiscUtilities.h"
#include "base/modCLShare.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cmath>
#include <optional>

namespace {
// The objects of the window's current layer that are selected; the active one first.
ObjectPtr activeObject(const DocumentWindowPtr& window)
{
    if (!window)
        return nullptr;
    const auto design = window->getDocument()->getDesigns()->getCurrentDesign();
    const auto layer = design ? design->getCurrentLayers()->getCurrentLayer() : nullptr;
    if (!layer)
        return nullptr;
    const auto objects = layer->getObjects();
    // The active object counts only while it is selected itself. Failing that, a selection of
    // exactly one object supplies it; with two or more selected and no selected active object the
    // result is null. Selection items are numbered from 1.
    const ObjectPtr active = objects->getActiveObject();
    if (active && active->isSelected())
        return active;
    const auto selection = objects->getSelection();
    return selection->getNumberOfObjects() == 1 ? selection->getObjectItem(1) : nullptr;
}

// The edition's card noun with a capital first letter: "Card", "Badge" or "Label".
QString cardNoun()
{
    QString noun = modProductCaption::getCardName();
    // Indexing the first character needs a text that is not empty.
    if (!noun.isEmpty())
        noun[0] = noun[0].toUpper();
    return noun;
}
}

namespace {
// The shown form of a length: "#0.0#" in the display unit.
QString formatShownLength(double thousandths, int unit)
{
    // Two decimals are written and one trailing zero is dropped, so at least one decimal remains:
    // 1.25 stays, 1.50 becomes 1.5 and 2.00 becomes 2.0 (with the locale's own decimal sign).
    QString text = QLocale().toString(MeasuringUnits::fromThousandths(thousandths, unit), 'f', 2);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

// A box's text as a number in the display unit, two decimals; anything else, empty included, is 0.
double readShownLength(const QString& text)
{
    bool ok = false;
    // The user's locale is tried first. Text it rejects is read once more with a point as the
    // decimal sign, so a number typed that way can still be accepted where the locale uses a
    // comma.
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = text.trimmed().toDouble(&ok);
    // The finite test is needed as well as ok, because the conversions also accept words for
    // infinity and not-a-number.
    if (!ok || !std::isfinite(value))
        return 0;
    // Rounds to the precision that formatShownLength writes, so 12.347 is read as 12.35. The shown
    // and the typed text both pass through here and can therefore be compared directly.
    return std::round(value * 100.0) / 100.0;
}

qint32 wholeThousandths(double value)
{
    return NumberUtilities::toInt32(NumberUtilities::roundHalfEven(value)).value_or(0);
}

// Without workstation options the unit chosen on the bar lasts for the run.
std::optional<int>& unitWithoutWorkstation()
{
    // Returned by reference so that the unit handler can assign to it. It is empty until the user
    // picks a unit while no workstation options exist.
    static std::optional<int> unit;
    return unit;
}

// The single source of the frame's display unit: the workstation's setting, then the unit picked
// during this run, then the default. Everything that formats or reads a length must ask here, or
// the boxes and their captions would disagree.
int displayUnit()
{
    if (const auto workstation = modApp::getWorkstationOptions())
        return workstation->getDisplayUnits();
    return unitWithoutWorkstation().value_or(modDefaults::getDefaultDisplayUnits());
}
} // namespace

// The order of construction matters. createMenus makes the Toolbars submenu that the tool bars add
// themselves to, createToolBars makes the Arrangement bar that createPropertyBar fills, and
// loadDrawingDefaults writes to the style controls. refreshCommands touches all of these, so it is
// called only at the end; the registered handlers that call it run later still.
frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The frame deletes itself once closed, so it must live on the heap. This is also why the
    // handlers registered below hold it in a QPointer and test it before use.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modProductLabel::getDesignerProductLabel());
    resize(1100, 760);
    // Keeps the frame usable: never narrower or lower than its bars need.
    setMinimumSize(200, 333);

    // New lines and shapes take the current user's drawing defaults.
    modAddObjects::setDrawingDefaultsProvider([]() -> std::optional<modAddObjects::DrawingDefaults> {
        // Looked up at each call, so a changed preference or another user takes effect with the
        // next new object. Without drawing options the structure's own initial values are
        // returned, not an empty optional.
        const auto* prefs = modApp::getUserPreferences();
        const auto drawing = prefs ? prefs->getOptionsDrawing() : nullptr;
        if (!drawing)
            return modAddObjects::DrawingDefaults{};
        modAddObjects::DrawingDefaults d;
        d.drawPattern = drawing->getDrawPattern();
        d.drawWidth = drawing->getDrawWidth();
        d.penColor = drawing->getPenColor();
        d.fillPattern = drawing->getfillPattern();
        d.fillColor = drawing->getFillColor();
        return d;
    });

    m_documents = new QMdiArea(this);
    m_documents->setObjectName(QStringLiteral("mdiDocuments"));
    setCentralWidget(m_documents);
    connect(m_documents, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // The MDI area passes null when no sub-window is active. The active document window is
        // then null too, and the commands are refreshed for that state.
        const auto* view = sub ? qobject_cast<frmOUDoc*>(sub->widget()) : nullptr;
        modDocumentManagement::setActiveDocumentWindow(view ? view->getDocumentWindow() : nullptr);
        // The canvas shows the current tool's pointer as it stands now (a layer hidden meanwhile).
        if (view)
            modToolboxImageControl::setToolMousePointer(view->getDocumentWindow(), false);
        // A document window that becomes the active one takes the focus (its canvas), wherever it
        // was in the frame; the same window active again after a dialog keeps where the user was.
        // A new window not shown yet takes it once shown.
        if (view && view != m_focusedView && sub->isVisible()) {
            m_focusedView = view;
            sub->widget()->setFocus();
        }
        refreshCommands();
    });

    createMenus();
    setMenuIcons();
    createToolBars();
    createPropertyBar();
    createToolBox();
    loadDrawingDefaults();

    pbFile = new QProgressBar(this);
    pbFile->setMaximumWidth(200);
    pbFile->setVisible(false);
    statusBar()->addPermanentWidget(pbFile);
    // The listener is held outside the frame, so it keeps a guarded pointer to the bar and does
    // nothing once the bar is gone.
    modDocumentManagement::setFileProgressListener([bar = QPointer<QProgressBar>(pbFile)](const auto& progress) {
        if (!bar)
            return;
        bar->setMaximum(int(progress.maximum));
        bar->setValue(int(progress.value));
        bar->setVisible(progress.visible);
    });
    // Every edit of the canvas ends with this refresh of the commands and the position boxes.
    modRefreshUIControls::setRefreshHandler([frame = QPointer<frmMain>(this)](const DocumentWindowPtr&) {
        if (frame)
            frame->refreshCommands();
    });
    // Enter on the canvas opens the selected object's properties, as the Properties command does.
    modProcessShortcutKeys::setWindowKeyCommand(
        [frame = QPointer<frmMain>(this)](const DocumentWindowPtr& window, int key, int) {
            // Finds the view by the window it shows, not by which view is active, so the key acts
            // on the document it was pressed in. Keys other than Return are ignored here.
            frmOUDoc* view = frame && window ? frame->findDocumentView(window.get()) : nullptr;
            if (view && key == modKeyCodes::kcReturn)
                view->editObjectProperties();
        });
    // A tool chosen anywhere (button, shortcut key) presses its button and refreshes the style controls.
    modToolboxImageControl::setToolListener([frame = QPointer<frmMain>(this)](int toolCode) {
        if (!frame)
            return;
        // setChecked does not emit triggered, so pressing the button from here cannot select the
        // tool a second time and loop back into this listener.
        if (QAction* button = frame->findCommand(modToolboxImageControl::getToolButtonKey(toolCode)))
            button->setChecked(true);
        frame->refreshCommands();
    });
    // A window holding a new document is zoomed to fit and shows the layers window as the
    // workstation's option asks.
    modDocumentManagement::setNewDocumentEnvironment(
        {[frame = QPointer<frmMain>(this)](const DocumentWindowPtr& window) {
             frmOUDoc* view = frame ? frame->findDocumentView(window.get()) : nullptr;
             if (!view)
                 return;
             // The document's zoom follows from the fit, so the zoom box is written afterwards,
             // and only if this window is still the active one; the box always speaks for the
             // active document.
             view->displayFitToScreen();
             if (frame->getActiveDocumentView() == view)
                 frame->writeZoomValue(window->getDocument()->getZoomValue());
         },
         [frame = QPointer<frmMain>(this)](const DocumentWindowPtr&) {
             if (!frame)
                 return;
             const auto workstation = modApp::getWorkstationOptions();
             // Without workstation options the layers window is hidden for a new document.
             frame->showLayersWindow(workstation && workstation->getDialogOptions().getShowLayersDialog());
             frame->refreshCommands();
         }});
    refreshRecentFilesList();
    setUIVisibility();
    refreshCommands();
    m_firstActivationPending = true;
    // A zero delay puts the start-up choice into the event loop, after the constructor has
    // returned and the creator has had the chance to show the frame. firstActivation gives up if
    // the frame is not visible by then.
    QTimer::singleShot(0, this, &frmMain::firstActivation);
}

frmMain::~frmMain()
{
    // The document windows close with the frame; their activation must not refresh a frame being torn down.
    disconnect(m_documents, nullptr, this, nullptr);
    // These registrations live outside the frame and would outlast it. The file progress listener
    // is withdrawn earlier, in closeEvent.
    modAddObjects::setDrawingDefaultsProvider({});
    modRefreshUIControls::setRefreshHandler({});
    modProcessShortcutKeys::setWindowKeyCommand({});
    modToolboxImageControl::setToolListener({});
    modDocumentManagement::setNewDocumentEnvironment({});
}

QAction* frmMain::addCommand(QMenu* menu, const QString& name, const QString& caption, void (frmMain::*handler)(),
                             const QKeySequence& shortcut)
{
    // Wraps the member function and hands it to the overload below, so both forms of command are
    // registered and refreshed in the same way.
    return addCommand(menu, name, caption, [this, handler] { (this->*handler)(); }, shortcut);
}

// Creates a menu entry, registers it under its name and runs the handler followed by
// refreshCommands. Handlers therefore need no refresh of their own when started from a menu,
// though they do when they are also called from elsewhere. Names must be unique: a second command
// of the same name would replace the first in the map, and the states, buttons and popup entries
// would then reach only the later one.
QAction* frmMain::addCommand(QMenu* menu, const QString& name, const QString& caption, std::function<void()> handler,
                             const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        handler();
        refreshCommands();
    });
    m_commands.insert(name, action);
    return action;
}

// The first four menus must stay in the order File, Edit, Add, Records, because setMenuIcons finds
// them by position. The names given here are the keys used by the command states, the edition's
// visibility list, the tool bar buttons and the popup menu; renaming one breaks those links
// without a compile error.
void frmMain::createMenus()
{
    // Asks for the active document when a command runs, not when the menu is built. Handlers that
    // capture it thus follow the user from window to window.
    const auto window = [this] { return getActiveDocumentWindow(); };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    addCommand(mnuFile, QStringLiteral("FileNew"), QStringLiteral("&New..."), &frmMain::FileNew_Click, QKeySequence::New);
    addCommand(mnuFile, QStringLiteral("FileOpen"), QStringLiteral("&Open..."), &frmMain::mnuFileOpen_Click,
               QKeySequence::Open);
    addCommand(mnuFile, QStringLiteral("FileOpenSample"), QStringLiteral("Open Samp&le..."),
               &frmMain::mnuFileOpenSample_Click);
    mnuRecentFiles = mnuFile->addMenu(QStringLiteral("Open Recen&t"));
    mnuRecentFiles->menuAction()->setObjectName(QStringLiteral("mnuFileRecent"));
    addCommand(mnuFile, QStringLiteral("FileClose"), QStringLiteral("&Close"), &frmMain::FileClose_Click,
               QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuFile->addSeparator();
    addCommand(mnuFile, QStringLiteral("FileSave"), QStringLiteral("&Save"), &frmMain::mnuFileSave_Click,
               QKeySequence::Save);
    addCommand(mnuFile, QStringLiteral("FileSaveAs"), QStringLiteral("Save &As..."), &frmMain::mnuFileSaveAs_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSepPageSetup"));
    addCommand(mnuFile, QStringLiteral("mnuPageSetup"), cardNoun() + QStringLiteral(" Size..."),
               &frmMain::mnuPageSetup_Click);
    addCommand(mnuFile, QStringLiteral("mnuPrint"), QStringLiteral("&Print..."), &frmMain::mnuPrint_Click,
               QKeySequence::Print);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSepDocumentProperties"));
    addCommand(mnuFile, QStringLiteral("mnuDocumentProperties"), QStringLiteral("Docum&ent Properties"),
               &frmMain::mnuDocumentProperties_Click);
    mnuFile->addSeparator();
    // close() on a frame with WA_DeleteOnClose defers the deletion to the event loop, so the
    // refresh that follows each handler still finds the frame alive.
    addCommand(mnuFile, QStringLiteral("FileExit"), QStringLiteral("E&xit"), [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    // Undoing a Card Size change gives the page its former size: the zoom is kept within the limits.
    const auto undoOrRedo = [this, window](bool undo) {
        const DocumentWindowPtr active = window();
        const auto page = active ? active->getDocument()->getPageSettings() : nullptr;
        // The size is copied out before the step, since the same page settings are read again
        // afterwards. Only a step that changed the page size goes on to the zoom; other steps
        // leave the zoom alone.
        const QSizeF before = page ? QSizeF(page->getDocumentWidth(), page->getDocumentHeight()) : QSizeF();
        modDesignerCommands::undoOrRedo(active, undo);
        if (page && before != QSizeF(page->getDocumentWidth(), page->getDocumentHeight()))
            clipZoomToWindow(false);
    };
    addCommand(edit, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), [undoOrRedo] { undoOrRedo(true); },
               QKeySequence::Undo);
    addCommand(edit, QStringLiteral("EditRedo"), QStringLiteral("&Redo"), [undoOrRedo] { undoOrRedo(false); },
               QKeySequence::Redo);
    edit->addSeparator();
    addCommand(edit, QStringLiteral("EditCut"), QStringLiteral("Cu&t"),
               [window] { modEditOperations::copyToClipboard(window(), true); }, QKeySequence::Cut);
    addCommand(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"),
               [window] { modEditOperations::copyToClipboard(window(), false); }, QKeySequence::Copy);
    addCommand(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"),
               [window] { modEditOperations::pasteFromClipboard(window()); }, QKeySequence::Paste);
    addCommand(edit, QStringLiteral("EditDelete"), QStringLiteral("&Delete"),
               [window] { modEditOperations::deleteSelection(window()); });
    edit->addSeparator();
    addCommand(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"),
               [window] { modSelection::selectAll(window()); }, QKeySequence::SelectAll);
    addCommand(edit, QStringLiteral("EditUnSelectAll"), QStringLiteral("U&nselect All"),
               [window] { modSelection::unselectAll(window(), true); });
    edit->addSeparator();
    addCommand(edit, QStringLiteral("mnuGroup"), QStringLiteral("&Group"),
               [window] { modObjectArrangement::groupSelectedObjects(window()); });
    addCommand(edit, QStringLiteral("mnuUngroup"), QStringLiteral("U&ngroup"),
               [window] { modObjectArrangement::ungroupSelectedObject(window()); });
    edit->addSeparator();
    addCommand(edit, QStringLiteral("EditProperties"), QStringLiteral("Prop&erties..."), [this] {
        // With no document open there is no view and the command does nothing.
        if (frmOUDoc* view = getActiveDocumentView())
            view->editObjectProperties();
    });
    edit->addSeparator();
    createArrangeMenu(edit);
    QAction* lock = addCommand(edit, QStringLiteral("EditLockObjects"), QStringLiteral("Loc&k Objects"), [window] {
        // The stored setting is flipped instead of being taken from the entry's check mark, so the
        // Arrangement bar's lock button gets the same result by triggering this command.
        const DocumentWindowPtr active = window();
        const auto settings = active ? active->getDocument()->getDocumentSettings() : nullptr;
        if (!settings)
            return;
        // Not an undoable step, but the document needs saving.
        settings->setLockObjects(!settings->getLockObjects());
        if (const auto history = active->getDocument()->getDocumentHistory())
            history->markNeedToSave();
    });
    lock->setCheckable(true);

    QMenu* add = menuBar()->addMenu(QStringLiteral("&Add"));
    using namespace modAddObjects;
    addCommand(add, QStringLiteral("ObjectsLine"), QStringLiteral("&Line"), [window] { addLineObject(window()); });
    addCommand(add, QStringLiteral("ObjectsRect"), QStringLiteral("&Rectangle"),
               [window] { addRectangleObject(window()); });
    addCommand(add, QStringLiteral("ObjectsEllipse"), QStringLiteral("&Ellipse"),
               [window] { addEllipseObject(window()); });
    add->addSeparator();
    addCommand(add, QStringLiteral("ObjectsText"), QStringLiteral("&Text..."),
               [window] { addTextFieldObject(window()); });
    addCommand(add, QStringLiteral("ObjectsImage"), QStringLiteral("&Image..."),
               [window] { addImageObject(window()); });
    add->addSeparator();
    addCommand(add, QStringLiteral("ObjectsBarcode"), QStringLiteral("&Barcode..."),
               [window] { addBarcodeObject(window()); });
    addCommand(add, QStringLiteral("ObjectsBarcode2d"), QStringLiteral("2&D Barcode..."),
               [window] { addBarcode2dObject(window()); });
    addCommand(add, QStringLiteral("ObjectsMagStripe"), QStringLiteral("&Magnetic Stripe..."),
               [window] { addMagStripeObject(window()); });
    add->addSeparator()->setObjectName(QStringLiteral("mnuInsertSep3"));
    addCommand(add, QStringLiteral("ObjectsIntegratedChip"), QStringLiteral("&Chip Encoding..."),
               [window] { addIntegratedChipObject(window()); });
    addCommand(add, QStringLiteral("ObjectsRfid"), QStringLiteral("R&FID Encoding..."),
               [window] { addRFIDObject(window()); });

    QMenu* records = menuBar()->addMenu(QStringLiteral("&Records"));
    QAction* preview = addCommand(records, QStringLiteral("mnuPreviewData"),
                                  QStringLiteral("&Preview Record Data on Design"), &frmMain::mnuPreviewData_Click);
    // The mark only displays the state. The handler inverts the stored preview mode, and
    // refreshToolbarToggles then sets the mark from it.
    preview->setCheckable(true);
    records->addSeparator();
    addCommand(records, QStringLiteral("mnuManageRecords"), QStringLiteral("&Manage Records..."),
               &frmMain::showRecordsDialog);
    records->addSeparator();
    addCommand(records, QStringLiteral("mnuNextRecord"), QStringLiteral("&Next Record"),
               [window] { modDesignerCommands::moveToRecord(window(), true); });
    addCommand(records, QStringLiteral("mnuPreviousRecord"), QStringLiteral("Pre&vious Record"),
               [window] { modDesignerCommands::moveToRecord(window(), false); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    addCommand(view, QStringLiteral("mnuFrontSide"), QStringLiteral("&Front Side"),
               [window] { modDesignerCommands::setDesignSide(window(), 0); }, QKeySequence(Qt::CTRL | Qt::Key_F1));
    addCommand(view, QStringLiteral("mnuBackSide"), QStringLiteral("&Back Side"),
               [window] { modDesignerCommands::setDesignSide(window(), 1); }, QKeySequence(Qt::CTRL | Qt::Key_F2));
    view->addSeparator();
    addCommand(view, QStringLiteral("mnuZoomIn"), QStringLiteral("Zoom &In"), [this] { increaseZoomLevel(); });
    addCommand(view, QStringLiteral("mnuZoomOut"), QStringLiteral("Zoom &Out"), [this] { decreaseZoomLevel(); });
    addCommand(view, QStringLiteral("mnuFitToWindow"), QStringLiteral("Fit To &Window"), [this] {
        if (frmOUDoc* doc = getActiveDocumentView()) {
            doc->displayFitToScreen();
            // The fit decides the zoom, so the box is filled from the document afterwards. Writing
            // the box this way does not apply the zoom a second time.
            writeZoomValue(doc->getDocumentWindow()->getDocument()->getZoomValue());
        }
    }, QKeySequence(Qt::Key_F11));
    QAction* uv = addCommand(view, QStringLiteral("mnuShowUVObjects"), QStringLiteral("Show &UV"),
                             [this] { setShowUVObjects(!showUVObjects()); });
    // Here too the mark is display only: the command inverts the stored preference and the refresh
    // writes the mark.
    uv->setCheckable(true);
    QAction* ruler = addCommand(view, QStringLiteral("mnuRuler"), QStringLiteral("&Ruler "), [this] { toggleRulers(); },
                                QKeySequence(Qt::Key_F7));
    ruler->setCheckable(true);
    QAction* grid = addCommand(view, QStringLiteral("mnuGrid"), QStringLiteral("&Grid"), [this] { toggleGrid(); },
                               QKeySequence(Qt::Key_F8));
    grid->setCheckable(true);
    addCommand(view, QStringLiteral("mnuGridProperties"), QStringLiteral("Grid &Properties..."),
               [] { showGridPropertiesDialog(); });
    // The new state is the opposite of what is on screen. A layers window that has not been
    // created yet counts as hidden, so the first use creates it.
    QAction* layers = addCommand(view, QStringLiteral("mnuLayersWindow"), QStringLiteral("La&yers Window..."),
                                 [this] { showLayersWindow(!(m_layers && m_layers->isVisible())); },
                                 QKeySequence(Qt::CTRL | Qt::Key_L));
    layers->setCheckable(true);
    // Left empty here; createToolBars, createPropertyBar and createToolBox each add the show and
    // hide entry of the bars they make.
    m_toolbarsMenu = view->addMenu(QStringLiteral("Toolbars"));
    m_toolbarsMenu->menuAction()->setObjectName(QStringLiteral("ViewToolBars"));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->menuAction()->setObjectName(QStringLiteral("mnuTools"));
    // Neither capturing a picture nor the stock library needs a document.
    addCommand(tools, QStringLiteral("mnuCaptureImage"), QStringLiteral("Capt&ure Image..."),
               [] { modDialogs::captureImageToFile(QString(), 0, QString(), true); }, QKeySequence(Qt::CTRL | Qt::Key_I));
    addCommand(tools, QStringLiteral("mnuViewCustomTemplates"), QStringLiteral("Te&mplate Library..."),
               [] { modDialogs::showCustomTemplateManagerDialog(); });
    tools->addSeparator()->setObjectName(QStringLiteral("sepTools3"));
    addCommand(tools, QStringLiteral("mnuOptions"), QStringLiteral("Optio&ns..."), &frmMain::mnuOptions_Click);

    QMenu* windows = menuBar()->addMenu(QStringLiteral("&Window"));
    addCommand(windows, QStringLiteral("mnuRefreshDocument"), QStringLiteral("&Refresh"),
               &frmMain::mnuRefreshDocument_Click, QKeySequence(Qt::Key_F5));
    windows->addSeparator();
    addCommand(windows, QStringLiteral("WindowCascade"), QStringLiteral("&Cascade"),
               [this] { m_documents->cascadeSubWindows(); });
    addCommand(windows, QStringLiteral("WindowTHorizontal"), QStringLiteral("Tile &Horizontal"),
               [this] { m_documents->tileSubWindows(); });
    addCommand(windows, QStringLiteral("WindowTVertical"), QStringLiteral("Tile &Vertical"),
               [this] { m_documents->tileSubWindows(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    using namespace modMiscUtilities;
    // Makes a handler for a help command with both numbers captured by value. Only the
    // kHelpContext entries carry a topic number; the others pass 0.
    const auto topic = [this](int command, int topic) { return [this, command, topic] { showHelp(command, topic); }; };
    addCommand(help, QStringLiteral("HelpContents"), QStringLiteral("&Contents..."), topic(kHelpContents, 0),
               QKeySequence(Qt::Key_F1));
    addCommand(help, QStringLiteral("HelpIndex"), QStringLiteral("&Index..."), topic(kHelpIndex, 0));
    addCommand(help, QStringLiteral("HelpSearch"), QStringLiteral("&Search..."), topic(kHelpSearch, 0));
    help->addSeparator()->setObjectName(QStringLiteral("sepHelp1"));
    addCommand(help, QStringLiteral("HelpWhatsNew"), QStringLiteral("&What's New..."), topic(kHelpContext, 100));
    addCommand(help, QStringLiteral("HelpGettingStartedGuide"), QStringLiteral("&Getting Started Guide..."),
               &frmMain::mnuHelpGettingStarted_Click);
    addCommand(help, QStringLiteral("HelpExamples"), QStringLiteral("&Examples..."), topic(kHelpContext, 101));
    addCommand(help, QStringLiteral("HelpShortcutKeys"), QStringLiteral("Shortcut &Keys..."), topic(kHelpContext, 102));
    help->addSeparator()->setObjectName(QStringLiteral("sepHelp2"));
    addCommand(help, QStringLiteral("HelpContactUs"), QStringLiteral("Contact &Us..."),
               [] { QDesktopServices::openUrl(QUrl(modProductLabel::getContactAddress())); });
    help->addSeparator()->setObjectName(QStringLiteral("sepHelp3"));
    addCommand(help, QStringLiteral("HelpAbout"), QStringLiteral("About ") + modProductLabel::getProductLabel() + QStringLiteral("..."),
               [] { modDialogs::showAboutDialog(); });
}

void frmMain::mnuOptions_Click()
{
    modDialogs::showOptionsDialog(getActiveDocumentWindow());
    refreshCommands();
}

void frmMain::showHelp(int command, int topic)
{
    // No help file ships on this platform yet: the user is told so rather than left guessing.
    if (!QFileInfo(modFilePathsCommon::getHelpFilePath()).isFile()) {
        modMSGFile::showMsgHelpFileMissing();
        return;
    }
    // The order of the arguments changes here: this method takes the command first, showHelpTopic
    // the topic first. Both are plain integers, so a swap would compile.
    modMiscUtilities::showHelpTopic(topic, command);
}

// Fills the Arrange submenu of the Edit menu, mostly from tables that pair a command name with the
// codes its handler passes on. The names come back in kArrangementButtons, whose buttons trigger
// these same entries, so a name changed here must be changed there too.
void frmMain::createArrangeMenu(QMenu* edit)
{
    const auto window = [this] { return getActiveDocumentWindow(); };
    QMenu* arrange = edit->addMenu(QStringLiteral("A&rrange"));
    arrange->menuAction()->setObjectName(QStringLiteral("mnuArrange"));
    QMenu* order = arrange->addMenu(QStringLiteral("&Order"));
    order->menuAction()->setObjectName(QStringLiteral("EditOrder"));
    const QList<std::tuple<const char*, const char*, int>> orders = {
        {"EditBF", "Bring To &Front", modAlign::ocBringToFront},
        {"EditMoveOneUp", "&Raise", modAlign::ocRaise},
        {"EditMoveOneDown", "&Lower", modAlign::ocLower},
        {"EditSB", "Send To &Back", modAlign::ocSendToBack},
    };
    // The code needs its own name in the capture list (code = code) because a structured binding
    // cannot be captured directly in C++17. The copy also outlives the local table.
    for (const auto& [name, caption, code] : orders)
        addCommand(order, QString::fromLatin1(name), QString::fromLatin1(caption),
                   [window, code = code] { modAlign::changeObjectOrder(window(), code); });
    QMenu* align = arrange->addMenu(QStringLiteral("&Align "));
    align->menuAction()->setObjectName(QStringLiteral("ObjectsAlign"));
    const QList<std::tuple<const char*, const char*, int, int, int>> aligns = {
        {"ObjectsAlignObjLeft", "&Lefts", modAlign::hcLeft, modAlign::vcNone, modAlign::rcActiveObject},
        {"ObjectsAlignObjCentre", "&Centers", modAlign::hcCentre, modAlign::vcNone, modAlign::rcActiveObject},
        {"ObjectsAlignObjRight", "&Rights", modAlign::hcRight, modAlign::vcNone, modAlign::rcActiveObject},
        {"ObjectsAlignObjTop", "&Tops", modAlign::hcNone, modAlign::vcTop, modAlign::rcActiveObject},
        {"ObjectsAlignObjMiddle", "&Middles", modAlign::hcNone, modAlign::vcMiddle, modAlign::rcActiveObject},
        {"ObjectsAlignObjBottom", "&Bottoms", modAlign::hcNone, modAlign::vcBottom, modAlign::rcActiveObject},
        {"ObjectsAlignDocLeft", "L&eft", modAlign::hcLeft, modAlign::vcNone, modAlign::rcPage},
        {"ObjectsAlignDocCentre", "Ce&nter", modAlign::hcCentre, modAlign::vcNone, modAlign::rcPage},
        {"ObjectsAlignDocRight", "R&ight", modAlign::hcRight, modAlign::vcNone, modAlign::rcPage},
        {"ObjectsAlignDocTop", "To&p", modAlign::hcNone, modAlign::vcTop, modAlign::rcPage},
        {"ObjectsAlignDocMiddle", "Mi&ddle", modAlign::hcNone, modAlign::vcMiddle, modAlign::rcPage},
        {"ObjectsAlignDocBottom", "B&ottom", modAlign::hcNone, modAlign::vcBottom, modAlign::rcPage},
    };
    for (int i = 0; i < aligns.size(); ++i) {
        // The first six entries align to the active object and the last six to the page. The
        // separator goes in front of index 6, so an entry added to the first group must move this
        // number.
        if (i == 6)
            align->addSeparator()->setObjectName(QStringLiteral("SEPALIGN"));
        const auto& [name, caption, horizontal, vertical, reference] = aligns.at(i);
        addCommand(align, QString::fromLatin1(name), QString::fromLatin1(caption),
                   [window, h = horizontal, v = vertical, r = reference] { modAlign::alignSelection(window(), h, v, r); });
    }
    QMenu* spacing = arrange->addMenu(QStringLiteral("&Object Spacing"));
    spacing->menuAction()->setObjectName(QStringLiteral("mnuSpacing"));
    addCommand(spacing, QStringLiteral("mnuSpacingHorizontal"), QStringLiteral("&Horizontal..."),
               [window] { showInterspacingDialog(window(), modAlign::soHorizontal); });
    addCommand(spacing, QStringLiteral("mnuSpacingVertical"), QStringLiteral("&Vertical..."),
               [window] { showInterspacingDialog(window(), modAlign::soVertical); });
    QMenu* size = arrange->addMenu(QStringLiteral("Make Same Si&ze"));
    size->menuAction()->setObjectName(QStringLiteral("mnuSize"));
    addCommand(size, QStringLiteral("mnuSizeWidth"), QStringLiteral("&Width"),
               [window] { modAlign::makeSelectionSameSize(window(), modAlign::scWidth); });
    addCommand(size, QStringLiteral("mnuSizeHeight"), QStringLiteral("&Height"),
               [window] { modAlign::makeSelectionSameSize(window(), modAlign::scHeight); });
    addCommand(size, QStringLiteral("mnuSizeBoth"), QStringLiteral("&Both"),
               [window] { modAlign::makeSelectionSameSize(window(), modAlign::scBoth); });
    QMenu* stretch = arrange->addMenu(QStringLiteral("&Stretch To"));
    stretch->menuAction()->setObjectName(QStringLiteral("EditStretch"));
    const QList<std::tuple<const char*, const char*, int>> stretches = {
        {"EditStretchWidth", "&Width", modObjectArrangement::smWidth},
        {"EditStretchHeight", "&Height", modObjectArrangement::smHeight},
        {"EditStretchBoth", "&Both", modObjectArrangement::smBoth},
    };
    for (const auto& [name, caption, mode] : stretches)
        addCommand(stretch, QString::fromLatin1(name), QString::fromLatin1(caption),
                   [window, mode = mode] { modObjectArrangement::stretchSelectedObject(window(), mode); });
    QMenu* symmetric = arrange->addMenu(QStringLiteral("Make S&ymmetric"));
    symmetric->menuAction()->setObjectName(QStringLiteral("mnuSymmetric"));
    addCommand(symmetric, QStringLiteral("mnuSymmetricWidth"), QStringLiteral("Adjust &Width"),
               [window] { modObjectArrangement::makeSelectedObjectSymmetric(window(), false); });
    addCommand(symmetric, QStringLiteral("mnuSymmetricHeight"), QStringLiteral("Adjust &Height"),
               [window] { modObjectArrangement::makeSelectedObjectSymmetric(window(), true); });
    arrange->addSeparator()->setObjectName(QStringLiteral("sepEdit3"));
    mnuLayersList = arrange->addMenu(QStringLiteral("Move to Layer"));
    mnuLayersList->menuAction()->setObjectName(QStringLiteral("mnuMoveToLayer"));
    // A submenu does not pass through addCommand, so its action is registered by hand. That lets
    // findCommand reach it for states and visibility like an ordinary command.
    m_commands.insert(QStringLiteral("mnuMoveToLayer"), mnuLayersList->menuAction());
}

// Rebuilds a menu with one entry for each layer of the window. It serves both the Arrange menu and
// the popup menu. An absent window or layer list leaves the menu empty.
void frmMain::fillLayersMenu(QMenu* menu, const DocumentWindowPtr& window, bool hideCurrentLayer)
{
    menu->clear();
    const auto layers = window ? window->getDocLayers() : nullptr;
    if (!layers)
        return;
    const int current = layers->getCurrentLayerIndex();
    // Layer positions start at 1, and the same number becomes the end of the entry's name and its
    // data: the second layer in the Arrange menu is mnuMoveToLayer_2 with data 2.
    for (int i = 1; i <= layers->getNumberOfLayers(); ++i) {
        QString caption = layers->getLayerItem(i)->getLayerName();
        // A single ampersand would be read as a shortcut mark and vanish from the layer's name.
        caption.replace(u'&', QStringLiteral("&&"));
        QAction* entry = menu->addAction(caption);
        entry->setObjectName(QStringLiteral("%1_%2").arg(menu->menuAction()->objectName()).arg(i));
        entry->setData(i);
        // The current layer's entry is hidden, not left out, so every layer has an entry whose
        // number matches its position.
        entry->setVisible(!(hideCurrentLayer && i == current));
        // The entry keeps the window it was filled for, even if another becomes active, while the
        // current layer is read again at the click. refreshCommands must stay the last call,
        // because it refills the Arrange menu and so removes that menu's running entry.
        connect(entry, &QAction::triggered, this, [this, window, i] {
            const auto layersNow = window->getDocLayers();
            if (layersNow)
                modLayerManagement::moveSelectionToLayer(window, i, layersNow->getCurrentLayerIndex(), false);
            refreshCommands();
        });
    }
}

void frmMain::createToolBars()
{
    tlbMenuOptions = addToolBar(QStringLiteral("Standard"));
    tlbMenuOptions->setObjectName(QStringLiteral("STANDARD TOOLBAR"));
    // Pairs of key and tip, in bar order. A pair without a tip is a separator; if it has a key as
    // well, the separator is registered under it and can be hidden together with the buttons
    // around it.
    const QList<std::pair<QString, QString>> buttons = {
        {QStringLiteral("NEW"), QStringLiteral("New")},
        {QStringLiteral("OPEN SEPARATOR"), QString()},
        {QStringLiteral("OPEN"), QStringLiteral("Open")},
        {QStringLiteral("SAVE"), QStringLiteral("Save")},
        {QStringLiteral("UNDO SEPARATOR"), QString()},
        {QStringLiteral("UNDO"), QStringLiteral("Undo")},
        {QStringLiteral("REDO"), QStringLiteral("Redo")},
        {QString(), QString()},
        {QStringLiteral("CUT"), QStringLiteral("Cut")},
        {QStringLiteral("COPY"), QStringLiteral("Copy")},
        {QStringLiteral("PASTE"), QStringLiteral("Paste")},
        {QStringLiteral("DELETE"), QStringLiteral("Delete")},
        {QStringLiteral("PROPERTIES SEPARATOR"), QString()},
        {QStringLiteral("DATABASE SETUP"), QStringLiteral("Manage Records")},
        {QString(), QString()},
        {QStringLiteral("PAGE SETUP"), cardNoun() + QStringLiteral(" Size")},
        {QStringLiteral("PRINT"), QStringLiteral("Print")},
        {QStringLiteral("DOUBLE SIDED SEPARATOR"), QString()},
        {QStringLiteral("FRONT SIDE"), QStringLiteral("Front Side")},
        {QStringLiteral("BACK SIDE"), QStringLiteral("Back Side")},
        {QString(), QString()},
        {QStringLiteral("DOCUMENT PROPERTIES"), QStringLiteral("Document Properties")},
        {QString(), QString()},
    };
    for (const auto& [key, tip] : buttons) {
        if (tip.isEmpty()) {
            QAction* separator = tlbMenuOptions->addSeparator();
            if (!key.isEmpty()) {
                separator->setObjectName(key);
                m_commands.insert(key, separator);
            }
            continue;
        }
        QAction* action = tlbMenuOptions->addAction(tip);
        action->setObjectName(key);
        action->setToolTip(tip);
        // Unlike a menu command this button does not refresh by itself; tlbMenuOptions_ButtonClick
        // does that at its end.
        connect(action, &QAction::triggered, this, [this, key = key] { tlbMenuOptions_ButtonClick(key); });
        m_commands.insert(key, action);
    }
    chkDoubleSided = new QCheckBox(QStringLiteral("Double Sided"), this);
    chkDoubleSided->setObjectName(QStringLiteral("chkDoubleSided"));
    chkLiveData = new QCheckBox(QStringLiteral("Preview Data"), this);
    chkLiveData->setObjectName(QStringLiteral("chkLiveData"));
    chkLiveData->setToolTip(QStringLiteral("Preview record data on the design"));
    chkShowUVObjects = new QCheckBox(QStringLiteral("Show UV"), this);
    chkShowUVObjects->setObjectName(QStringLiteral("chkShowUVObjects"));
    chkLayersWindow = new QCheckBox(QStringLiteral("Show Layers"), this);
    chkLayersWindow->setObjectName(QStringLiteral("chkLayersWindow"));
    // toggled is also emitted when refreshToolbarToggles sets the box from code, which the flag
    // filters out. Without the test a refresh could show or hide the layers window. The other
    // three check boxes follow the same rule.
    connect(chkLayersWindow, &QCheckBox::toggled, this, [this](bool checked) {
        if (!m_writingValues)
            showLayersWindow(checked);
    });
    // A widget on a tool bar is shown and hidden through its action.
    for (QCheckBox* box : {chkDoubleSided, chkLiveData, chkLayersWindow, chkShowUVObjects})
        m_commands.insert(box->objectName(), tlbMenuOptions->addWidget(box));
    connect(chkShowUVObjects, &QCheckBox::toggled, this, [this](bool checked) {
        if (!m_writingValues)
            setShowUVObjects(checked);
    });
    connect(chkLiveData, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_writingValues)
            return;
        // The preview mode is one setting for the whole designer, so every open document is
        // refreshed, not just the active one. The menu's mark is brought into step afterwards.
        modDesignerCommands::setPreviewData(checked);
        mnuRefreshDocument_Click();
        refreshToolbarToggles();
    });
    connect(chkDoubleSided, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_writingValues)
            return;
        const DocumentWindowPtr window = getActiveDocumentWindow();
        const auto design = window ? window->getDocument()->getDesigns()->getCurrentDesign() : nullptr;
        if (!design)
            return;
        // A design made single-sided is also switched to its front (side 0), so that the back does
        // not stay on display with no second side to belong to. The document is then marked as
        // changed and redrawn.
        design->setDoubleSided(checked);
        if (!checked)
            modDesignerCommands::setDesignSide(window, 0);
        if (const auto history = window->getDocument()->getDocumentHistory())
            history->markChanged();
        modDocumentManagement::refreshDocumentWindow(window);
        refreshCommands();
    });

    // Starts a new row, so the Arrangement bar lies below the Standard bar.
    addToolBarBreak();
    tlbProperties = addToolBar(QStringLiteral("Arrangement"));
    tlbProperties->setObjectName(QStringLiteral("ARRANGEMENT TOOLBAR"));
    // Qt keeps a toggle action's mark in step with its bar, so these entries need no handler and
    // no part in refreshCommands.
    m_toolbarsMenu->addAction(tlbMenuOptions->toggleViewAction());
    tlbMenuOptions->toggleViewAction()->setObjectName(QStringLiteral("mnuToolbarStandard"));
    m_toolbarsMenu->addAction(tlbProperties->toggleViewAction());
    tlbProperties->toggleViewAction()->setObjectName(QStringLiteral("mnuToolbarArrangement"));
}

namespace {
// Ties a button of the Arrangement bar to the menu command it stands for; the button has no action
// of its own.
struct ArrangementButton
{
    // Both the button's object name and the key of its picture in the icon list.
    const char* key;
    const char* toolTip;
    // The name under which the menu command is registered; it must match one given to addCommand
    // exactly.
    const char* command;
    bool separatorAfter;
};
// In bar order, with a separator behind the last button of a group. Adding a button takes one row
// here, provided its command exists in the menus.
const ArrangementButton kArrangementButtons[] = {
    {"BRING TO FRONT", "Bring To Front", "EditBF", false},
    {"RAISE OBJECT", "Raise Object", "EditMoveOneUp", false},
    {"LOWER OBJECT", "Lower Object", "EditMoveOneDown", false},
    {"SEND TO BACK", "Send To Back", "EditSB", true},
    {"ALIGN OBJECT LEFT", "Align Lefts", "ObjectsAlignObjLeft", false},
    {"ALIGN OBJECT CENTER", "Align Centers", "ObjectsAlignObjCentre", false},
    {"ALIGN OBJECT RIGHT", "Align Rights", "ObjectsAlignObjRight", false},
    {"ALIGN OBJECT TOP", "Align Tops", "ObjectsAlignObjTop", false},
    {"ALIGN OBJECT MIDDLE", "Align Middles", "ObjectsAlignObjMiddle", false},
    {"ALIGN OBJECT BOTTOM", "Align Bottoms", "ObjectsAlignObjBottom", true},
    {"ALIGN DOC LEFT", "Align Left", "ObjectsAlignDocLeft", false},
    {"ALIGN DOC CENTER", "Align Center", "ObjectsAlignDocCentre", false},
    {"ALIGN DOC RIGHT", "Align Right", "ObjectsAlignDocRight", false},
    {"ALIGN DOC TOP", "Align Top", "ObjectsAlignDocTop", false},
    {"ALIGN DOC MIDDLE", "Align Middle", "ObjectsAlignDocMiddle", false},
    {"ALIGN DOC BOTTOM", "Align Bottom", "ObjectsAlignDocBottom", true},
    {"STRETCH TO WIDTH", "Stretch To Width", "EditStretchWidth", false},
    {"STRETCH TO HEIGHT", "Stretch To Height", "EditStretchHeight", false},
    {"STRETCH TO BOTH", "Stretch To Both", "EditStretchBoth", true},
    {"GROUP", "Group Objects", "mnuGroup", false},
    {"UNGROUP", "Ungroup Objects", "mnuUngroup", true},
    {"LOCK OBJECTS", "Lock Objects", "EditLockObjects", false},
};
}

// Adds the table's buttons to the Arrangement bar. They are not entered in the command map: they
// carry their key as object name, and findCommand knows only the menu command behind them. A key
// without a picture leaves the button with its text.
void frmMain::createArrangementButtons()
{
    const modSetMenuIcons::ImageList icons = modSetMenuIcons::frameMenuIcons();
    for (const ArrangementButton& button : kArrangementButtons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = tlbProperties->addAction(QString::fromLatin1(button.toolTip));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(button.toolTip));
        if (icons.contains(key))
            action->setIcon(icons.value(key));
        // The lock button shows pressed while the document's objects are locked.
        action->setCheckable(key == QLatin1String("LOCK OBJECTS"));
        connect(action, &QAction::triggered, this, [this, key] { tlbProperties_ButtonClick(key); });
        if (button.separatorAfter)
            tlbProperties->addSeparator();
    }
}

// Looks up the row of the key and triggers its menu command, so the work, the refresh and the
// enabled state are those of the menu entry; triggering a disabled action does nothing. An unknown
// key, or no open document, has no effect.
void frmMain::tlbProperties_ButtonClick(const QString& key)
{
    if (!getActiveDocumentWindow())
        return;
    for (const ArrangementButton& button : kArrangementButtons)
        if (key == QLatin1String(button.key)) {
            if (QAction* command = findCommand(QString::fromLatin1(button.command)))
                command->trigger();
            return;
        }
}

// Sets the pen colour from code: the label, the user's drawing default and the selection, in that
// order. A colour the label already shows ends the call, so neither the default nor the selection
// is touched then.
void frmMain::setPenColor(quint32 colour)
{
    if (wPenColorLabel->BackColor() == colour)
        return;
    // The former value is restored afterwards, not simply cleared, so the method can run inside
    // another block that is writing. In that case setObjectProperty returns at once and only the
    // label and the default change.
    const bool wasWriting = m_writingValues;
    m_writingValues = true;
    wPenColorLabel->setBackColor(colour);
    m_writingValues = wasWriting;
    const auto* prefs = modApp::getUserPreferences();
    if (const auto drawing = prefs ? prefs->getOptionsDrawing() : nullptr)
        drawing->setPenColor(colour);
    setObjectProperty(modRefreshToolBoxes::opPenColor, qint64(colour));
}

// Works as setPenColor does, on the fill label, the fill default and the fill property. The
// writing flag keeps a colour set on the label from coming back to the selection through the
// label's own signal.
void frmMain::setFillColor(quint32 colour)
{
    if (wFillColorLabel->BackColor() == colour)
        return;
    const bool wasWriting = m_writingValues;
    m_writingValues = true;
    wFillColorLabel->setBackColor(colour);
    m_writingValues = wasWriting;
    const auto* prefs = modApp::getUserPreferences();
    if (const auto drawing = prefs ? prefs->getOptionsDrawing() : nullptr)
        drawing->setFillColor(colour);
    setObjectProperty(modRefreshToolBoxes::opFillColor, qint64(colour));
}

// Fills the style controls from the user's drawing options as one guarded block, so that no
// selection is altered by it. Without drawing options the controls keep the values they were
// created with.
void frmMain::loadDrawingDefaults()
{
    const int unit = displayUnit();
    const auto* prefs = modApp::getUserPreferences();
    const auto drawing = prefs ? prefs->getOptionsDrawing() : nullptr;
    if (!drawing)
        return;
    const bool wasWriting = m_writingValues;
    m_writingValues = true;
    wFillColorLabel->setBackColor(modColor::avoidReservedColor(drawing->getFillColor()));
    wPenColorLabel->setBackColor(modColor::avoidReservedColor(drawing->getPenColor()));
    wMeasuringUnit1->setMeasuringUnit(unit);
    setCaptionForMeasuringUnit(unit);
    wFillPattern1->setfillPattern(drawing->getfillPattern());
    wDrawPattern1->setDrawPattern(drawing->getDrawPattern());
    wFontName1->setFontName(drawing->getFontName());
    wFontSize1->setFontSize(drawing->getFontSize());
    // Drawing mode 1 switches the preview of record data on; any other mode leaves the preview as
    // it is.
    if (prefs->getDrawMode() == 1)
        modDesignerCommands::setPreviewData(true);
    m_writingValues = wasWriting;
}

// Puts the position boxes on the Arrangement bar and builds the Properties bar with the zoom box
// and the style controls. It needs the Arrangement bar and the Toolbars submenu to exist already.
void frmMain::createPropertyBar()
{
    createArrangementButtons();
    tlbProperties->addSeparator();
    auto* fraPosition = new QWidget(this);
    fraPosition->setObjectName(QStringLiteral("fraPosition"));
    auto* positionLayout = new QHBoxLayout(fraPosition);
    positionLayout->setContentsMargins(0, 0, 0, 0);
    // Makes one caption, input box and unit label in a row and returns the box. The unit labels
    // are collected in m_unitCaptions so that a change of unit can rewrite all four together.
    const auto addBox = [&](const QString& name, const QString& label, const QString& labelName,
                            const QString& scaleName, const QString& tip) {
        auto* caption = new QLabel(label, fraPosition);
        caption->setObjectName(labelName);
        positionLayout->addWidget(caption);
        auto* box = new QLineEdit(fraPosition);
        box->setObjectName(name);
        box->setToolTip(tip);
        // Six characters is also the limit for text set from code: a longer value is cut on
        // display. writeValuesToUI therefore remembers what the box really holds and not what it
        // was given.
        box->setMaxLength(6);
        box->setFont(QFont(QStringLiteral("Arial")));
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        // The frame's eventFilter then handles Enter, character filtering and the taking and
        // leaving of focus for the box.
        box->installEventFilter(this);
        positionLayout->addWidget(box);
        auto* scale = new QLabel(QStringLiteral("px"), fraPosition);
        scale->setObjectName(scaleName);
        positionLayout->addWidget(scale);
        m_unitCaptions << scale;
        return box;
    };
    txtLeftPos = addBox(QStringLiteral("txtLeftPos"), QStringLiteral("x"), QStringLiteral("lblLeftPos"),
                        QStringLiteral("lblLeftPosScale"), QStringLiteral("Left Of Object"));
    txtTopPos = addBox(QStringLiteral("txtTopPos"), QStringLiteral("y"), QStringLiteral("lblTop"),
                       QStringLiteral("lblTopPosScale"), QStringLiteral("Top Of Object"));
    txtWidth = addBox(QStringLiteral("txtWidth"), QStringLiteral("w"), QStringLiteral("lblWidth"),
                      QStringLiteral("lblWidthPosScale"), QStringLiteral("Width Of Object"));
    txtHeight = addBox(QStringLiteral("txtHeight"), QStringLiteral("h"), QStringLiteral("lblHeight"),
                       QStringLiteral("lblHeightPosScale"), QStringLiteral("Height Of Object"));
    wMeasuringUnit1 = new wMeasuringUnit(fraPosition);
    wMeasuringUnit1->setObjectName(QStringLiteral("wMeasuringUnit1"));
    wMeasuringUnit1->setWkvToolTipText(QStringLiteral("Measuring Scale"));
    positionLayout->addWidget(wMeasuringUnit1);
    // Until the defaults load, the chooser shows the workstation's unit without storing it.
    wMeasuringUnit1->setMeasuringUnit(modDefaults::getDefaultDisplayUnits());
    setCaptionForMeasuringUnit(wMeasuringUnit1->getMeasuringUnit());
    // Connected only after the first unit has been set, so that setting it cannot reach the
    // handler and be stored as the user's choice.
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, &frmMain::wMeasuringUnit1_MeasuringUnitChanged);
    tlbProperties->addWidget(fraPosition);

    fraBand = addToolBar(QStringLiteral("Properties"));
    fraBand->setObjectName(QStringLiteral("PROPERTIES TOOLBAR"));
    cboZooming = new QComboBox(this);
    cboZooming->setObjectName(QStringLiteral("cboZooming"));
    cboZooming->setEditable(true);
    cboZooming->setToolTip(QStringLiteral("Zoom Level"));
    cboZooming->addItems(modZoom::getZoomBoxEntries());
    cboZooming->setCurrentIndex(0);
    // A typed zoom must not join the list: the entries stay fixed, and index 0 remains the one
    // readZoomValue and writeZoomValue treat as fit to window.
    cboZooming->setInsertPolicy(QComboBox::NoInsert);
    fraBand->addWidget(cboZooming);
    // activated answers only to the user's choice and not to setCurrentIndex, so writeZoomValue
    // does not start a validation here. Typed text arrives through returnPressed below.
    connect(cboZooming, &QComboBox::activated, this, [this] { cboZooming_Validate(); });
    connect(cboZooming->lineEdit(), &QLineEdit::returnPressed, this, &frmMain::cboZooming_Validate);
    createStyleControls();
    m_toolbarsMenu->addAction(fraBand->toggleViewAction());
    fraBand->toggleViewAction()->setObjectName(QStringLiteral("mnuToolbarProperties"));
}

// Creates the style controls hidden and without a layout. refreshToolBoxes decides which are shown
// and where, according to the selection or the current tool. All of them must exist before the
// first refresh, since it goes through every one.
void frmMain::createStyleControls()
{
    // The controls sit side by side at the places the refresh gives them; hidden ones take no room.
    fraPropertiesBar = new QWidget(this);
    fraPropertiesBar->setObjectName(QStringLiteral("fraPropertiesBar"));
    fraColors = new QWidget(fraPropertiesBar);
    fraColors->setObjectName(QStringLiteral("fraColors"));
    wPenColorLabel = new wColorLabel(fraColors);
    wPenColorLabel->setObjectName(QStringLiteral("wPenColorLabel"));
    wPenColorLabel->setWkvToolTipText(QStringLiteral("Foreground Color"));
    wPenColorLabel->setGeometry(0, 2, 22, 22);
    wFillColorLabel = new wColorLabel(fraColors);
    wFillColorLabel->setObjectName(QStringLiteral("wFillColorLabel"));
    wFillColorLabel->setWkvToolTipText(QStringLiteral("Background Color"));
    wFillColorLabel->setGeometry(26, 2, 22, 22);
    // The width covers both labels: the second starts at 26 and is 22 wide, which ends at 48.
    // refreshToolBoxes uses this width to place the next control.
    fraColors->resize(48, 26);
    wAngleBox1 = new wAngleBox(fraPropertiesBar);
    wAngleBox1->setObjectName(QStringLiteral("wAngleBox1"));
    fraAngle = new QWidget(fraPropertiesBar);
    fraAngle->setObjectName(QStringLiteral("fraAngle"));
    wSpinText1 = new wSpinText(fraAngle);
    wSpinText1->setObjectName(QStringLiteral("wSpinText1"));
    wSpinText1->initializeValues(0, 360, 5, true);
    wSpinText1->setGeometry(0, 2, 44, 22);
    auto* degrees = new QLabel(QStringLiteral("\u00B0"), fraAngle);
    degrees->setObjectName(QStringLiteral("lblDegree"));
    degrees->setGeometry(46, 2, 8, 22);
    fraAngle->resize(56, 26);
    wFontName1 = new wFontName(fraPropertiesBar);
    wFontName1->setObjectName(QStringLiteral("wFontName1"));
    wFontSize1 = new wFontSize(fraPropertiesBar);
    wFontSize1->setObjectName(QStringLiteral("wFontSize1"));
    wDrawPattern1 = new wDrawPattern(fraPropertiesBar);
    wDrawPattern1->setObjectName(QStringLiteral("wDrawPattern1"));
    wDrawPattern1->setWkvShowText(false);
    wFillPattern1 = new wFillPattern(fraPropertiesBar);
    wFillPattern1->setObjectName(QStringLiteral("wFillPattern1"));
    wFillPattern1->setWkvShowText(false);
    wDrawWidth1 = new wDrawWidth(fraPropertiesBar);
    wDrawWidth1->setObjectName(QStringLiteral("wDrawWidth1"));
    cmdProperties = new QPushButton(QStringLiteral("Properties"), fraPropertiesBar);
    cmdProperties->setObjectName(QStringLiteral("cmdProperties"));
    connect(cmdProperties, &QPushButton::clicked, this, [this] {
        if (frmOUDoc* view = getActiveDocumentView())
            view->editObjectProperties();
    });
    // Each edit becomes the user's drawing default and goes to the selection as one step.
    const auto drawing = [] {
        // Fetched anew at each edit, since the preferences may be absent or replaced. A null
        // result only skips the default; the selection is still changed.
        const auto* prefs = modApp::getUserPreferences();
        return prefs ? prefs->getOptionsDrawing() : nullptr;
    };
    connect(wPenColorLabel, &wColorLabel::colorChanged, this, [this, drawing](quint32 colour) {
        // The default is stored before the selection is looked at, so choosing a colour with
        // nothing selected still counts for the next object drawn. The handlers for pattern, width
        // and font work alike.
        if (const auto d = drawing())
            d->setPenColor(colour);
        setObjectProperty(modRefreshToolBoxes::opPenColor, qint64(colour));
    });
    connect(wFillColorLabel, &wColorLabel::colorChanged, this, [this, drawing](quint32 colour) {
        if (const auto d = drawing())
            d->setFillColor(colour);
        setObjectProperty(modRefreshToolBoxes::opFillColor, qint64(colour));
    });
    connect(wDrawPattern1, &wDrawPattern::drawPatternChanged, this, [this, drawing](int pattern) {
        if (const auto d = drawing())
            d->setDrawPattern(pattern);
        setObjectProperty(modRefreshToolBoxes::opDrawPattern, pattern);
    });
    connect(wFillPattern1, &wFillPattern::fillPatternChanged, this, [this, drawing](int pattern) {
        if (const auto d = drawing())
            d->setfillPattern(pattern);
        setObjectProperty(modRefreshToolBoxes::opFillPattern, pattern);
    });
    connect(wDrawWidth1, &wDrawWidth::drawWidthChanged, this, [this, drawing](double width) {
        if (const auto d = drawing())
            d->setDrawWidth(width);
        setObjectProperty(modRefreshToolBoxes::opDrawWidth, width);
    });
    connect(wFontName1, &wFontName::FontNameChanged, this, [this, drawing](const QString& name) {
        if (const auto d = drawing())
            d->setFontName(name);
        setObjectProperty(modRefreshToolBoxes::opFontName, name);
    });
    connect(wFontSize1, &wFontSize::FontSizeChanged, this, [this, drawing](int size) {
        if (const auto d = drawing())
            d->setFontSize(size);
        setObjectProperty(modRefreshToolBoxes::opFontSize, size);
    });
    // An angle belongs to the object alone, so the two angle controls set the property without
    // storing a default.
    connect(wAngleBox1, &wAngleBox::angleChanged, this,
            [this](double degrees) { setObjectProperty(modRefreshToolBoxes::opAngle, degrees); });
    connect(wSpinText1, &wSpinText::valueChanged, this,
            [this] { setObjectProperty(modRefreshToolBoxes::opAngle, int(wSpinText1->getCurrentValue())); });
    int height = 0;
    // Only direct children are visited: the colour and angle frames count as one control each, and
    // their inner labels keep their fixed places and stay visible with their frame. Each control
    // grows to its size hint if that is larger, and the tallest gives the bar its height.
    for (QWidget* control : fraPropertiesBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->resize(control->sizeHint().expandedTo(control->size()));
        height = std::max(height, control->height());
        control->hide();
    }
    fraPropertiesBar->setFixedHeight(height);
    fraBand->addWidget(fraPropertiesBar);
}

// Applies one style value to the whole selection as one undoable step. It returns early while
// controls are being written from code, which is what keeps a refresh from editing the document,
// and also when there is no document, layer or selection.
void frmMain::setObjectProperty(int property, const QVariant& value)
{
    if (m_writingValues)
        return;
    const DocumentWindowPtr window = getActiveDocumentWindow();
    const auto layer = window ? window->getCurrentLayer() : nullptr;
    const auto selection = window ? window->getSelection() : nullptr;
    if (!layer || !selection)
        return;
    // The copy of the layer must be taken before the property is set: it is the former state that
    // the step is defined with. A copy made later would equal the changed layer and leave nothing
    // to undo.
    auto before = std::make_shared<clsLayer>();
    before->assignObject(layer.get());
    // Nothing changed: no step, nothing redrawn.
    if (!selection->setProperty(property, value))
        return;
    // Records the step from the copy and the changed layer; the selection marks are redrawn after
    // that, and the commands, Undo among them, are refreshed last.
    modEditOperations::defineOperationModifyLayer(window, before.get(), layer.get(), true);
    modProcessEvents::showSelectors(window, true);
    refreshCommands();
}

// Shows the style controls that fit the selection, or the current tool when nothing is selected,
// fills them and places them side by side. It runs at each refreshCommands, so it must write under
// m_writingValues.
void frmMain::refreshToolBoxes()
{
    using namespace modRefreshToolBoxes;
    const DocumentWindowPtr window = getActiveDocumentWindow();
    // The order must match the control indexes of modRefreshToolBoxes (scAngleBox, scDrawWidth and
    // so on), because the state's visibility and the computed places are read by the same index.
    QWidget* const controls[scCount] = {fraColors,     wAngleBox1,    fraAngle,    wFontName1,   wFontSize1,
                                        wDrawPattern1, wFillPattern1, wDrawWidth1, cmdProperties};
    // Without a document the eight style controls are disabled; colours and visibility stay.
    for (int i = scAngleBox; i < scCount; ++i)
        controls[i]->setEnabled(window != nullptr);
    // Leaving here keeps the last colours and the last arrangement on the bar when the final
    // document closes.
    if (!window)
        return;
    const auto selection = window->getSelection();
    const int current = wDrawPattern1->getDrawPattern();
    // A selection with at least one object decides the state; otherwise the current tool does. The
    // pattern now shown is passed along in both cases.
    const StyleState state = selection && selection->getNumberOfObjects() > 0
                                 ? showPropertiesForSelection(*selection, current)
                                 : setToolDefaults(getCurrentToolName(modToolboxImageControl::getToolSelected()), current);
    // The flag is restored to its former value, since this method can be reached while another
    // block is writing.
    const bool wasWriting = m_writingValues;
    m_writingValues = true;
    // Each value comes with a flag that says whether it applies. A control without one keeps its
    // content, so switching tools does not wipe the user's last choice.
    if (state.hasPenColor)
        wPenColorLabel->setBackColor(state.penColor);
    if (state.hasFillColor)
        wFillColorLabel->setBackColor(state.fillColor);
    if (state.hasAngle)
        wAngleBox1->setAngle(state.angle);
    if (state.hasSpinAngle)
        wSpinText1->setCurrentValue(state.spinAngle);
    if (state.hasFontName)
        wFontName1->setFontName(state.fontName);
    if (state.hasFontSize)
        wFontSize1->setFontSize(state.fontSize);
    if (state.hasDrawPattern)
        wDrawPattern1->setDrawPattern(state.drawPattern);
    if (state.hasFillPattern)
        wFillPattern1->setfillPattern(state.fillPattern);
    if (state.hasDrawWidth)
        wDrawWidth1->setDrawWidth(state.drawWidth);
    m_writingValues = wasWriting;
    QList<int> widths, lefts;
    QList<bool> visible;
    // Size and place are collected for all controls, hidden ones included, so that the three lists
    // keep the indexes of the control array.
    for (int i = 0; i < scCount; ++i) {
        controls[i]->setVisible(state.visible[i]);
        widths << controls[i]->width();
        lefts << controls[i]->x();
        visible << state.visible[i];
    }
    // This comes after the general enabling above and may take it back for the line width alone.
    if (state.visible[scDrawWidth])
        wDrawWidth1->setEnabled(state.drawWidthEnabled);
    const QList<int> placed = arrangePropertyControls(widths, visible, lefts);
    int right = 0;
    for (int i = 0; i < scCount; ++i) {
        controls[i]->move(placed.at(i), 0);
        // The right edge of the last visible control becomes the width of the bar: a control
        // placed at 120 and 60 wide gives 180. Hidden ones are moved as well but do not count.
        if (state.visible[i])
            right = placed.at(i) + widths.at(i);
    }
    // With no control visible right stays 0, and the bar keeps a width of one pixel.
    fraPropertiesBar->setFixedWidth(std::max(1, right));
}

// Builds the vertical tool bar on the left. Its buttons form an exclusive group, so pressing one
// releases the others, whether the press comes from the user or from the tool listener in the
// constructor.
void frmMain::createToolBox()
{
    tlbToolboxObjects = new QToolBar(QStringLiteral("Toolbox"), this);
    tlbToolboxObjects->setObjectName(QStringLiteral("tlbToolboxObjects"));
    addToolBar(Qt::LeftToolBarArea, tlbToolboxObjects);
    const QList<std::pair<QString, QString>> tools = {
        {QStringLiteral("POINTER"), QStringLiteral("Pointer")},
        {QStringLiteral("ZOOM"), QStringLiteral("Zoom")},
        {QStringLiteral("LINE"), QStringLiteral("Line")},
        {QStringLiteral("RECTANGLE"), QStringLiteral("Rectangle")},
        {QStringLiteral("ELLIPSE"), QStringLiteral("Ellipse")},
        {QStringLiteral("TEXT"), QStringLiteral("Text")},
        {QStringLiteral("IMAGE"), QStringLiteral("Image")},
        {QStringLiteral("BARCODE"), QStringLiteral("Barcode")},
        {QStringLiteral("BARCODE 2D"), QStringLiteral("2D Barcode")},
        {QStringLiteral("MAGNETIC STRIPE"), QStringLiteral("Magnetic Stripe")},
        {QStringLiteral("INTEGRATED CHIP"), QStringLiteral("Chip Encoding")},
        {QStringLiteral("RFID"), QStringLiteral("RFID")},
    };
    auto* group = new QActionGroup(this);
    for (const auto& [key, tip] : tools) {
        QAction* action = tlbToolboxObjects->addAction(tip);
        action->setObjectName(key);
        action->setToolTip(tip);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, key = key] { tlbToolboxObjects_ButtonClick(key); });
        // Registered under the tool's key, because the tool listener finds the button to press by
        // the key it gets from modToolboxImageControl.
        m_commands.insert(key, action);
    }
    m_toolbarsMenu->addAction(tlbToolboxObjects->toggleViewAction());
    tlbToolboxObjects->toggleViewAction()->setObjectName(QStringLiteral("mnuToolbox"));
}

// An unknown name gives null and adds nothing to the map. Most callers test the result, since a
// command may be absent.
QAction* frmMain::findCommand(const QString& name) const { return m_commands.value(name); }

// Builds the context menu for a view. The entries depend on how many objects are selected, and
// most of them mirror a command of the main menus, their twin, from which they take their state
// and to which they pass the click. The frame owns the result, which remains valid until the next
// build.
QMenu* frmMain::buildPopupMenu(frmOUDoc* view)
{
    // Removes the menu of the former call, so that at most one popup exists. Nothing may hold on
    // to its entries beyond this point.
    delete m_popup;
    m_popup = new QMenu(QStringLiteral("PopUpMenu"), this);
    m_popup->setObjectName(QStringLiteral("popupMenus"));
    const DocumentWindowPtr window = view ? view->getDocumentWindow() : nullptr;
    const auto selection = window ? window->getSelection() : nullptr;
    const auto variant = modRefreshMenuBars::popupVariantFor(selection ? selection->getNumberOfObjects() : 0);
    // Reports the twin's present state. An unknown name returns the value with its initial
    // contents, and the preparation decides what to do with it. States are therefore only as fresh
    // as the last refreshCommands.
    const auto lookup = [this](const QString& twin) {
        modRefreshMenuBars::TwinStateValue value;
        if (const QAction* action = findCommand(twin)) {
            value.found = true;
            value.enabled = action->isEnabled();
            value.checked = action->isChecked();
            value.shown = action->isVisible();
        }
        return value;
    };
    const auto states = modRefreshMenuBars::preparePopupMenu(variant, lookup, m_layers && m_layers->isVisible());
    const auto& entries = modRefreshMenuBars::getPopupEntries();
    // Entries with a sub-index are added to the submenu made most recently, so a submenu's own
    // entry has to come before its children in the list.
    QMenu* submenu = nullptr;
    for (const auto& state : states) {
        const auto& entry = entries.at(state.index);
        QMenu* target = state.subIndex < 0 ? m_popup : submenu;
        // A child that appears before any submenu has been made is skipped.
        if (!target)
            continue;
        QAction* action = nullptr;
        if (state.caption == u"-") {
            action = target->addSeparator();
        } else if (state.subIndex < 0 && !entry.submenu.isEmpty()) {
            submenu = target->addMenu(state.caption);
            submenu->setObjectName(entry.submenu);
            action = submenu->menuAction();
            // The layers depend on the document, so this submenu is filled from the window and not
            // from the fixed entries.
            if (entry.submenu == u"mnuPopupLayersList")
                fillLayersMenu(submenu, window, true);
        } else {
            action = target->addAction(state.caption);
            action->setProperty("twin", state.twin);
            // The click is passed to the twin, which brings the handler and the refresh with it.
            // An entry without a twin is still shown but does nothing.
            if (QAction* twin = findCommand(state.twin))
                connect(action, &QAction::triggered, twin, &QAction::trigger);
        }
        // Top entries are named by their index, such as popupMenuItem_3; children take the
        // submenu's name and their sub-index.
        action->setObjectName(state.subIndex < 0 ? QStringLiteral("popupMenuItem_%1").arg(state.index)
                                                 : QStringLiteral("%1_%2").arg(entry.submenu).arg(state.subIndex));
        // Hidden entries are still created, so the icon routine called below meets the complete
        // menu whatever is shown.
        action->setVisible(state.visible);
        action->setEnabled(state.enabled);
        if (state.checkable) {
            action->setCheckable(true);
            action->setChecked(state.checked);
        }
    }
    // The pictures go on while every entry exists; the hidden ones keep theirs for nothing.
    const auto icons = modSetMenuIcons::frameMenuIcons();
    if (variant == modRefreshMenuBars::pvObject)
        modSetMenuIcons::setObjectPopupMenuIcons(m_popup, icons);
    else if (variant == modRefreshMenuBars::pvObjects)
        modSetMenuIcons::setObjectsPopupMenuIcons(m_popup, icons);
    else
        modSetMenuIcons::setLayersPopupMenuIcons(m_popup, icons);
    return m_popup;
}

// Gives the File, Edit, Add and Records menus their pictures by position in the menu bar. It
// relies on the order in createMenus: a menu inserted before one of these four would receive the
// wrong set.
void frmMain::setMenuIcons()
{
    const QList<QAction*> bar = menuBar()->actions();
    // A position past the end gives null instead of reading outside the list.
    const auto menuAt = [&bar](int position) { return position < bar.size() ? bar.at(position)->menu() : nullptr; };
    const auto icons = modSetMenuIcons::frameMenuIcons();
    modSetMenuIcons::setFileMenuIcons(menuAt(0), icons);
    modSetMenuIcons::setEditMenuIcons(menuAt(1), icons);
    modSetMenuIcons::SetAddMenuIcons(menuAt(2), icons);
    modSetMenuIcons::setRecordsMenuIcons(menuAt(3), icons);
}

void frmMain::showPopupMenu(frmOUDoc* view, const QPoint& globalPosition)
{
    QMenu* menu = buildPopupMenu(view);
    // Blocks until the menu is closed; a chosen entry's command has run by the time it returns.
    menu->exec(globalPosition);
}

// Shows or hides commands and widgets as the edition's feature list says. Without features
// everything stays as it was built.
void frmMain::setUIVisibility()
{
    const auto features = modApp::getEditionFeatures();
    if (!features)
        return;
    for (const auto& entry : modSetUIVisibility::getUIVisibility(*features)) {
        // The command map is asked first, and this matters for the check boxes on the Standard
        // bar: their names lead to the bar's action, and a widget on a tool bar is hidden only
        // through that. Next come widgets by object name, and last the actions that are not in the
        // map, such as named separators and submenus.
        if (QAction* action = findCommand(entry.name))
            action->setVisible(entry.visible);
        else if (auto* widget = findChild<QWidget*>(entry.name))
            widget->setVisible(entry.visible);
        else if (auto* action = findChild<QAction*>(entry.name))
            action->setVisible(entry.visible);
    }
}

bool frmMain::openStartupDocuments()
{
    QStringList& paths = modCommandLine::startupDocuments();
    // The list is copied and emptied before the first document is opened, so a second call finds
    // nothing and no document opens twice.
    const QStringList named = paths;
    paths.clear();
    for (const QString& path : named)
        modFileOpen::openFile(path);
    refreshRecentFilesList();
    // Tells whether documents were named, not whether they could be opened. A name that fails to
    // open therefore still keeps the wizard and the welcome dialog away.
    return !named.isEmpty();
}

void frmMain::firstActivation()
{
    // A frame closed before it was first shown makes no start-up choice.
    if (!m_firstActivationPending || !isVisible())
        return;
    // Cleared before any dialog runs its own event loop, so that the start-up choice cannot be
    // entered again from there.
    m_firstActivationPending = false;
    // No command can start while the start-up choice runs.
    setEnabled(false);
    try {
        modToolboxImageControl::selectTool(getActiveDocumentWindow(), 1);
        // Where user accounts are in use, only a user with the design right gets the designer.
        if (modAdminDBIAcc::isUserAccountsSetupDone() && !modAdminDBIAcc::canDesign()) {
            const auto user = modApp::getCurrentUser();
            modMessages::showMsgDesignInterfaceInaccessible(user ? user->getUserName() : QString());
            // The message has been answered by now; the frame is enabled again and closed, and the
            // return skips the rest of the start.
            setEnabled(true);
            close();
            return;
        }
        // Only one start is chosen, in this order: documents from the command line, the new
        // document wizard, the welcome dialog. If none applies the frame stays empty.
        const auto startup = modApp::getAppStartup();
        const auto workstation = modApp::getWorkstationOptions();
        if (openStartupDocuments()) {
            // The documents named on the command line are the start.
        } else if (startup && startup->getStartNewDocWizard()) {
            FileNew_Click();
        } else if (workstation && workstation->getDialogOptions().getShowWelcomeDialog()) {
            modDialogs::showWelcomeDialog(true);
            refreshRecentFilesList();
        }
    } catch (const std::exception& e) {
        // The error is reported and the method goes on, so the frame is enabled again below and
        // does not stay locked after a failed start.
        modCLShare::reportError(QStringLiteral("frmMain.firstActivation"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
    setEnabled(true);
    // A document opened while the frame was shut took no focus: its canvas gets it now.
    if (frmOUDoc* view = getActiveDocumentView())
        view->setFocus();
}

// Places a document window in the MDI area and makes it the active one. The sub-window owns the
// view from here on. The fit to window follows a moment later, once the sizes are settled.
void frmMain::addDocumentWindow(const DocumentWindowPtr& window)
{
    auto* view = new frmOUDoc(window);
    QMdiSubWindow* sub = m_documents->addSubWindow(view);
    sub->resize(720, 520);
    sub->show();
    m_documents->setActiveSubWindow(sub);
    // The activation may not take effect at once, and then the focus is left to the activation
    // handler. If it did, the view is noted as focused here, so that handler does not move the
    // focus a second time.
    if (m_documents->activeSubWindow() == sub) {
        m_focusedView = view;
        view->setFocus();
    }
    // Set directly, so that the refresh below and the calling code see the new document without
    // waiting for the activation signal.
    modDocumentManagement::setActiveDocumentWindow(window);
    // Delayed until the event loop has laid the window out, since a fit needs the real size. The
    // view is the context object, so if the window is closed before then the call is dropped, and
    // with it the use of sub, which holds the view.
    QTimer::singleShot(0, view, [this, view, sub] {
        view->displayFitToScreen();
        sub->adjustSize();
        // The zoom box belongs to the active document, and another may have become active in the
        // meantime.
        if (getActiveDocumentView() == view)
            writeZoomValue(view->getDocumentWindow()->getDocument()->getZoomValue());
        refreshCommands();
    });
    refreshCommands();
}

// Compares window identity, not documents, and returns null for a window that has no view in this
// frame, a null pointer included.
frmOUDoc* frmMain::findDocumentView(const clsDocumentWindow* window) const
{
    for (QMdiSubWindow* sub : m_documents->subWindowList()) {
        auto* view = qobject_cast<frmOUDoc*>(sub->widget());
        if (view && view->getDocumentWindow().get() == window)
            return view;
    }
    return nullptr;
}

frmOUDoc* frmMain::getActiveDocumentView() const
{
    // The MDI area reports no active sub-window while another top-level window, such as the layers
    // window, has the focus. The current sub-window is used then, so that commands given from
    // there still reach the document.
    QMdiSubWindow* sub = m_documents->activeSubWindow();
    if (!sub && !m_documents->subWindowList().isEmpty())
        sub = m_documents->currentSubWindow();
    return sub ? qobject_cast<frmOUDoc*>(sub->widget()) : nullptr;
}

DocumentWindowPtr frmMain::getActiveDocumentWindow() const
{
    // Null whenever no document is open; callers must test for it.
    const frmOUDoc* view = getActiveDocumentView();
    return view ? view->getDocumentWindow() : nullptr;
}

// Rebuilds the submenu of recent documents and disables it when the list is empty. It is called
// after each action that may have opened or saved a file.
void frmMain::refreshRecentFilesList()
{
    mnuRecentFiles->clear();
    const QStringList files = modRecentFiles::getRecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // The path is shown as text: an ampersand in it is doubled so it is not read as a shortcut.
        QString caption = path;
        caption.replace(u'&', QStringLiteral("&&"));
        // Entries show a number from 1 as their shortcut: the first reads "1" and the path. The
        // path is inserted last, so percent signs in it are not taken for place markers. In the
        // handler the refresh must come last, because it clears the menu and with it the running
        // entry.
        QAction* entry = mnuRecentFiles->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption), this, [this, path] {
            modFileOpen::openRecentDocument(path);
            refreshRecentFilesList();
        });
        // Object names count from 0 while the captions count from 1: the entry captioned 1 is
        // mnuFilesRecent0.
        entry->setObjectName(QStringLiteral("mnuFilesRecent%1").arg(i));
    }
    mnuRecentFiles->setEnabled(!files.isEmpty());
}

// Brings everything the frame shows in line with the active document: command states, toggles, the
// layer menu, the style controls, the position boxes, the view's caption and the layers window.
// The general states come first, because the lines after them narrow single commands and would
// otherwise be overwritten. It is called very often, also with no document open, so every step has
// to cope with a null window.
void frmMain::refreshCommands()
{
    const DocumentWindowPtr window = getActiveDocumentWindow();
    const bool open = window != nullptr;
    const auto clipboard = modApp::getClipboard();
    // Collects the facts on which the states depend. What only the frame knows, such as the
    // visible layers window, is added below before the states are computed.
    auto situation = modCommandStates::situationOf(window, int(m_documents->subWindowList().size()),
                                                   clipboard ? int(clipboard->getCopiedObjects().size()) : 0);
    situation.previewData = modDesignerCommands::getPreviewData();
    situation.showLayersWindow = m_layers && m_layers->isVisible();
    situation.showUV = showUVObjects();
    situation.rulersShown = window && window->getRulersVisible();
    modCommandStatesUi::applyCommandStates(this, modCommandStates::computeStates(situation));
    // Offered only while the build holds the two-dimensional barcode's class.
    if (QAction* action = findCommand(QStringLiteral("ObjectsBarcode2d")))
        action->setEnabled(open && clsObject::createDesignObject(16)->getObjectData() != nullptr);
    // Moving between records needs both a linked database and the preview switched on; with either
    // one missing the two commands are disabled.
    const bool linked = open && window->getDocument()->isLinkedWithDB();
    for (const QString& name : {QStringLiteral("mnuNextRecord"), QStringLiteral("mnuPreviousRecord")})
        if (QAction* action = findCommand(name))
            action->setEnabled(linked && modDesignerCommands::getPreviewData());
    for (QAction* action : tlbToolboxObjects->actions())
        action->setEnabled(open);
    refreshToolbarToggles();
    // Refilled each time, since layers may have been added, renamed or made current by the last
    // command.
    fillLayersMenu(mnuLayersList, window, true);
    refreshToolBoxes();
    writeValuesToUI();
    if (frmOUDoc* view = getActiveDocumentView())
        view->refreshCaption();
    // A hidden layers window is not kept up to date; showLayersWindow refreshes it when it is
    // opened again.
    if (m_layers && m_layers->isVisible())
        m_layers->refresh(window);
}

void frmMain::toggleGrid()
{
    const DocumentWindowPtr window = getActiveDocumentWindow();
    if (!window)
        return;
    // The check mark follows the document's grid, so the opposite of either is the same choice.
    clsGridSettings settings = window->getGridSettings();
    // Settings is a local copy, so the change reaches the document only through setGridSettings
    // below.
    const bool show = !settings.getGridVisibility();
    settings.setGridVisibility(show);
    window->getDocument()->getDocumentSettings()->setGridSettings(&settings);
    // The user's choice is also the grid of the next new document.
    if (const auto* preferences = modApp::getUserPreferences())
        if (const auto grid = preferences->getOptionsGrid())
            grid->setGridVisibility(show);
    modDocumentRefresh::redrawUpdateArea(window, true);
    refreshCommands();
}

bool frmMain::showUVObjects()
{
    // Without user preferences the UV objects count as shown.
    const auto* preferences = modApp::getUserPreferences();
    return !preferences || preferences->getShowUVObjects();
}

// Stores the choice in the user's preferences and redraws every open document, as the choice is
// not tied to one of them. The check box and the menu mark follow in the refresh.
void frmMain::setShowUVObjects(bool show)
{
    // The user's choice, kept without a document; every open window draws by it.
    if (auto* preferences = modApp::getUserPreferences())
        preferences->setShowUVObjects(show);
    for (QMdiSubWindow* sub : m_documents->subWindowList())
        if (auto* view = qobject_cast<frmOUDoc*>(sub->widget()))
            modDocumentRefresh::redrawUpdateArea(view->getDocumentWindow(), true);
    refreshCommands();
}

void frmMain::toggleRulers()
{
    frmOUDoc* view = getActiveDocumentView();
    if (!view)
        return;
    const DocumentWindowPtr window = view->getDocumentWindow();
    // The rulers belong to the document: they are saved with it and other documents keep theirs.
    RulerSettings& rulers = window->getDocument()->getDocumentSettings()->getRulerSettings();
    // The visible state of the window decides, and the opposite is written to the document's
    // settings and to the window, so the two agree afterwards.
    const bool show = !window->getRulersVisible();
    rulers.setRulerVisibility(show);
    window->setRulersVisible(show);
    // Room for the rulers is given or taken back before the refresh sets the menu mark.
    view->arrangeUI();
    refreshCommands();
}

// Shows or hides the layers window, creating it on first use. Calling it with the state it already
// has is allowed: the placement is stored or restored only on a real change.
void frmMain::showLayersWindow(bool show)
{
    if (show && !m_layers) {
        m_layers = new frmLayers(this);
        // A first place near the frame's upper right corner, 320 pixels in from the right edge and
        // 120 down. A stored placement replaces it before the window is shown.
        m_layers->move(mapToGlobal(QPoint(width() - 320, 120)));
        connect(m_layers, &frmLayers::objectPropertiesRequested, this, [this] {
            if (frmOUDoc* view = getActiveDocumentView())
                view->editObjectProperties();
        });
        connect(m_layers, &frmLayers::editMenuRequested, this, [this](const QPoint& at) {
            // Found by the object name that createMenus gives the Edit menu.
            if (auto* edit = findChild<QMenu*>(QStringLiteral("mnuEdit")))
                edit->popup(at);
        });
        // Passed on as the canvas's own keys, straight to the active document window.
        connect(m_layers, &frmLayers::keyForwarded, this, [this](int key, Qt::KeyboardModifiers modifiers) {
            if (frmOUDoc* view = getActiveDocumentView())
                view->processForwardedKey(key, modifiers);
        });
        connect(m_layers, &frmLayers::closedByUser, this, [this] {
            // The user's own close button does not pass through this method, so the placement is
            // stored here as well, and the check box and menu mark are cleared.
            storeLayersPlacement();
            refreshToolbarToggles();
        });
    }
    if (m_layers) {
        // Read before anything changes. Placing the window only when it goes from hidden to shown
        // keeps a repeated call from moving it away from where the user dragged it.
        const bool wasVisible = m_layers->isVisible();
        if (!show && wasVisible)
            storeLayersPlacement();
        if (show && !wasVisible)
            positionLayersWindow();
        m_layers->setVisible(show);
        if (show)
            m_layers->refresh(getActiveDocumentWindow());
    }
    // Sets the check box and the menu mark. The writing flag set in there stops the check box's
    // signal from leading back into this method.
    refreshToolbarToggles();
}

namespace {
// A twip is 1/1440 inch, so at 96 pixels to the inch one pixel has 15. The placement is stored in
// twips while Qt works in pixels.
constexpr int kTwipsPerPixel = 15;
// The stored placement leaves out the frame's border (left) and title and menu (top).
constexpr int kLayersLeftOffset = 60;
// 750 twips are 50 pixels, and the left offset of 60 is 4 pixels. storeLayersPlacement subtracts
// both offsets and positionLayersWindow adds them again, so a changed value shifts placements
// stored before.
constexpr int kLayersTopOffset = 750;
} // namespace

// Moves the layers window to its stored place relative to the frame. Without preferences or a
// stored placement it stays where it is. A place beyond the frame's present size is pulled back
// inside.
void frmMain::positionLayersWindow()
{
    clsQuendelServerUserPrefs* prefs = modApp::getUserPreferences();
    const auto options = prefs ? prefs->getOptionsLayers() : nullptr;
    if (!m_layers || !options || !options->isStored())
        return;
    const QRect frame = frameGeometry();
    int left = options->getLeft();
    int top = options->getTop();
    // Tested in case the frame is now smaller than when the place was stored. For a frame 1100
    // pixels wide, or 16500 twips, a stored left of 20000 with a width of 4500 becomes 16500 -
    // 4500 - 60 = 11940.
    if (left > width() * kTwipsPerPixel)
        left = frame.width() * kTwipsPerPixel - options->getWidth() - kLayersLeftOffset;
    if (top > height() * kTwipsPerPixel)
        top = frame.height() * kTwipsPerPixel - options->getHeight() - kLayersTopOffset;
    // A negative place, stored or produced by a window larger than the frame, becomes 0. The
    // corrected values are written back to the options, so they are what is stored from now on.
    left = std::max(left, 0);
    top = std::max(top, 0);
    options->setLeft(left);
    options->setTop(top);
    m_layers->resize(options->getWidth() / kTwipsPerPixel, options->getHeight() / kTwipsPerPixel);
    // Back to pixels with the offset added: a left of 11940 gives (11940 + 60) / 15 = 800 pixels
    // from the frame's left edge.
    m_layers->move(frame.left() + (left + kLayersLeftOffset) / kTwipsPerPixel,
                   frame.top() + (top + kLayersTopOffset) / kTwipsPerPixel);
}

// The counterpart of positionLayersWindow, called while the window's geometry still stands, before
// or right at its closing. The place is relative to the frame, so the layers window follows a
// frame that opens elsewhere.
void frmMain::storeLayersPlacement()
{
    clsQuendelServerUserPrefs* prefs = modApp::getUserPreferences();
    const auto options = prefs ? prefs->getOptionsLayers() : nullptr;
    if (!m_layers || !options)
        return;
    const QRect frame = frameGeometry();
    const QRect layers = m_layers->frameGeometry();
    // The position is that of the outer frame and the size that of the inside, matching what move
    // and resize expect on the way back. A window 800 pixels from the frame's left is stored as
    // 800 * 15 - 60 = 11940.
    options->setPlacement((layers.left() - frame.left()) * kTwipsPerPixel - kLayersLeftOffset,
                          (layers.top() - frame.top()) * kTwipsPerPixel - kLayersTopOffset,
                          m_layers->width() * kTwipsPerPixel, m_layers->height() * kTwipsPerPixel);
}

// Sets the check boxes and their twins in the menus from the real state. The writing flag ends as
// false, whatever it was before, so a block that is itself writing controls must not rely on the
// flag after calling this.
void frmMain::refreshToolbarToggles()
{
    m_writingValues = true;
    chkLayersWindow->setChecked(m_layers && m_layers->isVisible());
    if (QAction* layers = findCommand(QStringLiteral("mnuLayersWindow")))
        layers->setChecked(m_layers && m_layers->isVisible());
    const DocumentWindowPtr window = getActiveDocumentWindow();
    const auto design = window ? window->getDocument()->getDesigns()->getCurrentDesign() : nullptr;
    // Double-sidedness belongs to the design; without one the box is cleared and disabled.
    chkDoubleSided->setEnabled(design != nullptr);
    chkDoubleSided->setChecked(design && design->getDoubleSided());
    chkLiveData->setChecked(modDesignerCommands::getPreviewData());
    chkShowUVObjects->setChecked(showUVObjects());
    if (QAction* uv = findCommand(QStringLiteral("mnuShowUVObjects")))
        uv->setChecked(showUVObjects());
    if (QAction* preview = findCommand(QStringLiteral("mnuPreviewData")))
        preview->setChecked(modDesignerCommands::getPreviewData());
    if (design) {
        // setChecked has no effect on an action that is not checkable, so that is set first. The
        // two buttons show side 0 and side 1; without a design they keep their last state.
        if (QAction* front = findCommand(QStringLiteral("FRONT SIDE")))
            front->setCheckable(true), front->setChecked(design->getDesignSide() == 0);
        if (QAction* back = findCommand(QStringLiteral("BACK SIDE")))
            back->setCheckable(true), back->setChecked(design->getDesignSide() == 1);
    }
    m_writingValues = false;
}


void frmMain::writeValuesToUI()
{
    // Leaves at once when a write is already going on, so the flag can simply be cleared at the
    // end.
    if (m_writingValues)
        return;
    m_writingValues = true;
    const ObjectPtr object = activeObject(getActiveDocumentWindow());
    const BoundingBoxPtr box = object ? object->getBoundingBox() : nullptr;
    // The boxes apply to one selected object; an object that cannot be resized keeps its size.
    const DocumentWindowPtr window = getActiveDocumentWindow();
    const auto selection = window ? window->getSelection() : nullptr;
    // One object with a bounding box is required. The values themselves are shown whenever there
    // is a box, so an active object within a larger selection is displayed but cannot be edited
    // here.
    const bool one = box && selection && selection->getNumberOfObjects() == 1;
    const QList<QLineEdit*> boxes{txtLeftPos, txtTopPos, txtWidth, txtHeight};
    for (QLineEdit* field : boxes)
        field->setEnabled(one);
    // The position stays open to edits; only width and height are locked.
    if (one && !object->isResizable()) {
        txtWidth->setEnabled(false);
        txtHeight->setEnabled(false);
    }
    const int unit = displayUnit();
    // The unit may have been changed elsewhere (a dialog, the wizard): the chooser follows it.
    if (wMeasuringUnit1->getMeasuringUnit() != unit)
        wMeasuringUnit1->setMeasuringUnit(unit);
    setCaptionForMeasuringUnit(unit);
    const QList<double> values = box ? QList<double>{double(box->getX()), double(box->getY()), double(box->getWidth()),
                                                     double(box->getHeight())}
                                     : QList<double>{};
    // The order of values must match that of the boxes: left, top, width, height. Without a
    // bounding box all four are emptied.
    for (int i = 0; i < boxes.size(); ++i) {
        // The tag holds the shown value: an edit is measured against it.
        const QString text = box ? formatShownLength(values.at(i), unit) : QString();
        boxes.at(i)->setText(text);
        // What the box holds, so a text cut at its length is never taken for an edit.
        boxes.at(i)->setProperty("tag", boxes.at(i)->text());
    }
    m_writingValues = false;
}

void frmMain::setCaptionForMeasuringUnit(int unit)
{
    const QString caption = modMeasurements::getMeasuringUnitAbbreviation(unit);
    for (QLabel* label : std::as_const(m_unitCaptions))
        label->setText(caption);
}

// Handles the unit chooser on the bar. The captions change even with no document open, but the
// unit is stored only when there is a view to show it.
void frmMain::wMeasuringUnit1_MeasuringUnitChanged(int unit)
{
    setCaptionForMeasuringUnit(unit);
    frmOUDoc* view = getActiveDocumentView();
    if (!view)
        return;
    // Nothing to store when the unit is already in force, as when writeValuesToUI has merely
    // brought the chooser into step.
    if (displayUnit() == unit)
        return;
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(unit);
    else
        unitWithoutWorkstation() = unit;
    // The boxes are rewritten from the object in the new unit, along with the texts they are
    // compared against, so the conversion is not taken for an edit.
    writeValuesToUI();
    view->update();
    // The parts of the view are repainted one by one as well, so that any of them drawn in the
    // display unit shows the new one.
    for (QWidget* child : view->findChildren<QWidget*>())
        child->update();
}

// Watches the four position boxes; events of other objects go straight to the base class.
// Returning true swallows the event, so the box never sees it.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !(box == txtLeftPos || box == txtTopPos || box == txtWidth || box == txtHeight))
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter applies the value and is consumed. The remembered text is updated with the
            // step, so leaving the box afterwards finds no difference and makes no second one.
            txtPosition_Validate(box);
            return true;
        }
        // Only what a decimal number is typed with reaches the box; editing keys pass.
        const QString text = key->text();
        // Only single printable characters are tested. Arrow keys, Backspace and Ctrl combinations
        // bring no printable text, so they pass through.
        if (text.size() == 1 && text.at(0).isPrint() && !modLengthText::isNumberCharacter(text.at(0), true))
            return true;
        break;
    }
    case QEvent::FocusIn:
        // Delayed so that the selection is made after the mouse press that brought the focus,
        // which would otherwise set the cursor and undo it.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut:
        txtPosition_Validate(box);
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Applies an edited position box to the object as a move or a resize. The box that called decides
// which; nothing happens without an object or when the number is unchanged.
void frmMain::txtPosition_Validate(QLineEdit* box)
{
    if (m_writingValues)
        return;
    const DocumentWindowPtr window = getActiveDocumentWindow();
    const ObjectPtr object = activeObject(window);
    if (!object)
        return;
    const int unit = displayUnit();
    // Old and new text are read by the same function, so a different spelling of the same number,
    // such as 1.5 and 1.50, is no edit. An empty or unreadable text counts as 0.
    const double before = MeasuringUnits::toThousandths(unit, readShownLength(box->property("tag").toString()));
    // In inches, an object at 1234 thousandths shows 1.23. Typing 1.33 gives 1330 - 1230 = 100,
    // and the object moves to 1334, keeping its hidden 4. A size, by contrast, takes the typed
    // value as a whole, while the other dimension is passed on from the object.
    const double after = MeasuringUnits::toThousandths(unit, readShownLength(box->text()));
    if (before == after)
        return;
    // Moves go by the typed difference, so what the display rounded away stays with the object.
    if (box == txtLeftPos)
        modEditOperations::moveObject(window, object, wholeThousandths(after - before), 0);
    else if (box == txtTopPos)
        modEditOperations::moveObject(window, object, 0, wholeThousandths(after - before));
    else if (box == txtWidth)
        modEditOperations::resizeObject(window, object, wholeThousandths(after), wholeThousandths(object->getLabelHeight()));
    else
        modEditOperations::resizeObject(window, object, wholeThousandths(object->getLabelWidth()), wholeThousandths(after));
    // Makes the applied text the new basis of comparison, so the same edit is not applied twice.
    box->setProperty("tag", box->text());
    // Undo and the other commands follow the new step; the boxes show the object's new box.
    refreshCommands();
}

// ---- zoom

double frmMain::readZoomValue() const
{
    // Without a view the fit is 0, and the box is still readable.
    const frmOUDoc* view = getActiveDocumentView();
    const double fit = view ? view->getFitToScreenZoom() : 0;
    // Index 0 alone is not enough: the box is editable, and the index can stay while the user
    // types. The text must still be that of the first entry to mean fit to window.
    if (cboZooming->currentIndex() == 0 && cboZooming->currentText() == cboZooming->itemText(0))
        return fit;
    return modZoom::readZoomText(cboZooming->currentText(), fit);
}

// Only displays a zoom; the canvas is not touched. A value whose text is that of the first entry
// selects that entry, which readZoomValue later reads as the fit. Other values go in as free text,
// as they need not be in the list.
void frmMain::writeZoomValue(double zoom)
{
    const frmOUDoc* view = getActiveDocumentView();
    const double fit = view ? view->getFitToScreenZoom() : 0;
    const bool wasWriting = m_writingValues;
    m_writingValues = true;
    const QString text = modZoom::zoomText(zoom, fit);
    if (text == cboZooming->itemText(0))
        cboZooming->setCurrentIndex(0);
    else
        cboZooming->setEditText(text);
    m_writingValues = wasWriting;
}

// Changes the zoom by way of the box: the value is written there and then applied as if the user
// had typed it. A value the box already shows leaves the canvas alone.
void frmMain::setZoomValue(double zoom)
{
    if (readZoomValue() == zoom)
        return;
    writeZoomValue(zoom);
    cboZooming_Validate();
}

// Applies what the zoom box says to the active view, then writes the zoom really used back into
// the box. It serves a chosen entry, typed text and the zoom commands alike.
void frmMain::cboZooming_Validate()
{
    if (m_writingValues)
        return;
    frmOUDoc* view = getActiveDocumentView();
    if (!view)
        return;
    const double fit = view->getFitToScreenZoom();
    double zoom = readZoomValue();
    // A zoom of 0 cannot be drawn and is treated as fit to window, as is a value equal to the fit.
    if (zoom == fit || zoom == 0) {
        view->displayFitToScreen();
        zoom = fit;
    } else {
        // A typed zoom beyond the limits is cut to them first, and the cut value is what the box
        // shows afterwards.
        zoom = view->clipZoomValue(zoom);
        view->redisplayCanvas(zoom, false);
    }
    // The document window takes the size of its canvas; the frame scrolls a larger one.
    if (QMdiSubWindow* sub = m_documents->activeSubWindow())
        sub->adjustSize();
    writeZoomValue(zoom);
    // Zoom In and Zoom Out follow the new zoom's distance from the limits.
    refreshCommands();
}

// Steps from the zoom the box shows, using the page's size, and clips the result to the limits.
// True means that a document was open, not that the zoom changed: at the limit the step may come
// to nothing.
bool frmMain::increaseZoomLevel()
{
    frmOUDoc* view = getActiveDocumentView();
    if (!view)
        return false;
    setZoomValue(view->clipZoomValue(modZoom::stepZoom(readZoomValue(), true, view->getPageWidth(), view->getPageHeight())));
    return true;
}

// The step downwards, with the same limits and the same meaning of the result as
// increaseZoomLevel.
bool frmMain::decreaseZoomLevel()
{
    frmOUDoc* view = getActiveDocumentView();
    if (!view)
        return false;
    setZoomValue(view->clipZoomValue(modZoom::stepZoom(readZoomValue(), false, view->getPageWidth(), view->getPageHeight())));
    return true;
}

// ---- commands

void frmMain::FileNew_Click()
{
    // The welcome dialog is opened at its new document page and runs modally, so the recent files
    // are read again only after it is closed.
    frmWelcome welcome(this);
    welcome.InitializeDialog(frmWelcome::spNewDocument);
    welcome.exec();
    refreshRecentFilesList();
}

void frmMain::mnuFileOpen_Click()
{
    modFileOpen::openExistingDocument(QString(), QStringLiteral("Open Document..."));
    refreshRecentFilesList();
}

void frmMain::mnuFileOpenSample_Click()
{
    modFileOpen::openExistingDocument(modFilePathsCommon::getSampleDesignsFolder(), QStringLiteral("Open Sample Document..."));
    refreshRecentFilesList();
}

void frmMain::FileClose_Click()
{
    if (QMdiSubWindow* sub = m_documents->activeSubWindow())
        sub->close();
}

void frmMain::mnuFileSave_Click()
{
    modFileSave::fileSaveRoutine(getActiveDocumentWindow(), modFileSave::smSave);
    refreshRecentFilesList();
}

void frmMain::mnuFileSaveAs_Click()
{
    if (const auto window = getActiveDocumentWindow())
        modFileSave::fileSaveRoutine(window, modFileSave::smSaveAs);
    refreshRecentFilesList();
}

void frmMain::mnuDocumentProperties_Click()
{
    if (frmOUDoc* view = getActiveDocumentView())
        view->showDocumentProperties();
}

void frmMain::mnuPageSetup_Click()
{
    const DocumentWindowPtr window = getActiveDocumentWindow();
    if (!window)
        return;
    // A changed page makes the former zoom meaningless, so the view is fitted anew. A false result
    // leaves the zoom as it is.
    if (modDialogs::showPageSetupDialog(window->getDocument()))
        clipZoomToWindow(true);
}

// Keeps the zoom within the limits after the page size has changed. With fit the view is then
// fitted to the window, as after the page setup dialog; without it the user's zoom is kept as far
// as the limits allow, as after an undo.
void frmMain::clipZoomToWindow(bool fit)
{
    frmOUDoc* view = getActiveDocumentView();
    if (!view)
        return;
    const double zoom = view->clipZoomValue(readZoomValue());
    writeZoomValue(zoom);
    if (fit) {
        view->displayFitToScreen();
        // The fit has set its own zoom, which replaces the clipped value written to the box just
        // before.
        writeZoomValue(view->getDocumentWindow()->getDocument()->getZoomValue());
    } else {
        view->redisplayCanvas(zoom, true);
    }
}

void frmMain::showRecordsDialog()
{
    const DocumentWindowPtr window = getActiveDocumentWindow();
    if (!window)
        return;
    // The dialog can change the link to the database. The commands that depend on it are therefore
    // refreshed here, which also covers the tool bar button, and the view is redrawn.
    modDialogs::showDBSetupDialog(window->getDocument());
    refreshCommands();
    if (frmOUDoc* view = getActiveDocumentView())
        view->forceRefresh();
}

void frmMain::mnuPrint_Click() { modDesignerCommands::printDocument(getActiveDocumentWindow()); }

void frmMain::mnuHelpGettingStarted_Click() { modFileOpen::openGettingStartedGuide(); }

void frmMain::mnuPreviewData_Click()
{
    // Inverts the stored mode. The preview check box arrives at the same result by a handler of
    // its own, which takes the box's state instead.
    modDesignerCommands::setPreviewData(!modDesignerCommands::getPreviewData());
    mnuRefreshDocument_Click();
}

// Refreshes every open document and not only the active one, because the preview mode that calls
// for it applies to all of them.
void frmMain::mnuRefreshDocument_Click()
{
    for (QMdiSubWindow* sub : m_documents->subWindowList())
        if (auto* view = qobject_cast<frmOUDoc*>(sub->widget()))
            view->refreshDocument();
}

// Runs a Standard bar button by its key; an unknown key only refreshes. Undo and Redo trigger the
// menu commands instead of calling the module, because the handler there also adjusts the zoom
// after a page size change. Both names must stay registered, as the result of the lookup is used
// without a test.
void frmMain::tlbMenuOptions_ButtonClick(const QString& key)
{
    const DocumentWindowPtr window = getActiveDocumentWindow();
    if (key == u"NEW")
        FileNew_Click();
    else if (key == u"OPEN")
        mnuFileOpen_Click();
    else if (key == u"SAVE")
        mnuFileSave_Click();
    else if (key == u"UNDO" || key == u"REDO")
        findCommand(key == u"UNDO" ? QStringLiteral("EditUndo") : QStringLiteral("EditRedo"))->trigger();
    else if (key == u"CUT" || key == u"COPY")
        modEditOperations::copyToClipboard(window, key == u"CUT");
    else if (key == u"PASTE")
        modEditOperations::pasteFromClipboard(window);
    else if (key == u"DELETE")
        modEditOperations::deleteSelection(window);
    else if (key == u"PAGE SETUP")
        mnuPageSetup_Click();
    else if (key == u"PRINT")
        mnuPrint_Click();
    else if (key == u"DATABASE SETUP")
        showRecordsDialog();
    else if (key == u"FRONT SIDE")
        modDesignerCommands::setDesignSide(window, 0);
    else if (key == u"BACK SIDE")
        modDesignerCommands::setDesignSide(window, 1);
    else if (key == u"DOCUMENT PROPERTIES")
        mnuDocumentProperties_Click();
    // Most branches call their module directly, without the refresh that a menu command brings, so
    // it is done here for all.
    refreshCommands();
}

// Selects the tool of a toolbox button. The drawing tools stay current until another is chosen,
// while the three encoding tools run their dialog at once and hand back to the pointer.
void frmMain::tlbToolboxObjects_ButtonClick(const QString& key)
{
    if (!getActiveDocumentWindow())
        return;
    static const QHash<QString, int> codes = {
        {QStringLiteral("POINTER"), modToolboxImageControl::tcPointer},   {QStringLiteral("ZOOM"), modToolboxImageControl::tcZoom},
        {QStringLiteral("LINE"), modToolboxImageControl::tcLine},         {QStringLiteral("RECTANGLE"), modToolboxImageControl::tcRectangle},
        {QStringLiteral("ELLIPSE"), modToolboxImageControl::tcEllipse},   {QStringLiteral("TEXT"), modToolboxImageControl::tcText},
        {QStringLiteral("IMAGE"), modToolboxImageControl::tcImage},       {QStringLiteral("BARCODE"), modToolboxImageControl::tcBarcode},
        {QStringLiteral("BARCODE 2D"), modToolboxImageControl::tcBarcode2D},
    };
    // Keys outside this table belong to the encoding tools and are handled below.
    if (codes.contains(key))
        modToolboxImageControl::selectTool(getActiveDocumentWindow(), codes.value(key));
    // The encoding tools are current only while their dialog is open.
    static const QHash<QString, std::pair<int, bool (*)(const DocumentWindowPtr&)>> encoding = {
        {QStringLiteral("MAGNETIC STRIPE"), {modToolboxImageControl::tcMagneticStripe, &modAddObjects::addMagStripeObject}},
        {QStringLiteral("INTEGRATED CHIP"), {modToolboxImageControl::tcIntegratedChip, &modAddObjects::addIntegratedChipObject}},
        {QStringLiteral("RFID"), {modToolboxImageControl::tcRFID, &modAddObjects::addRFIDObject}},
    };
    if (!encoding.contains(key))
        return;
    const auto [code, edit] = encoding.value(key);
    // The tool is current while the dialog is open, then the pointer is selected whatever the
    // dialog returned. Each selection reaches the tool listener, which presses the matching
    // button.
    modToolboxImageControl::selectTool(getActiveDocumentWindow(), code);
    edit(getActiveDocumentWindow());
    modToolboxImageControl::selectTool(getActiveDocumentWindow(), modToolboxImageControl::tcPointer);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Withdrawn first, so that no progress is reported to the bar while the application shuts
    // down.
    modDocumentManagement::setFileProgressListener({});
    // The close is always accepted here. The application's exit routine is then called with the
    // frame's object name.
    event->accept();
    modMainCommon::exitApplication(objectName(), true);
}
