// One refresh of every designer command after a selection change, on a card of 200 objects in ten
// layers: the command-state model and the procedure that sets the frame's commands by name, against
// setting the same states on held actions, computed directly from the selection.
#include "designer/modCommandStates.h"
#include "designer/ui/modCommandStatesUi.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentWindow.h"
#include "document/clsEditHistory.h"
#include "document/clsLayer.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {
using namespace modCommandStates;

// Both benchmarks share one card, so they work on the same objects and the same actions. The frame
// is the parent of each action and check box and deletes them with itself; the two hashes only
// point to them.
struct Card
{
    DocumentWindowPtr window = std::make_shared<clsDocumentWindow>();
    QMainWindow frame;
    QHash<QString, QAction*> actions;
    QHash<QString, QCheckBox*> boxes;
    // Counts selection changes and is not reset between benchmarks, so a later run goes on from
    // the object where the earlier one stopped.
    int next = 0;

    Card()
    {
        const auto layers = window->getDocument()->getDesigns()->getDesign(1)->getFrontLayers();
        for (int layer = 0; layer < 10; ++layer) {
            // The first pass fills the layer the document already has, so nine added layers make
            // ten.
            if (layer > 0)
                layers->addLayer(std::make_shared<clsLayer>());
            const auto objects = layers->getLayerItem(1)->getObjects();
            for (int i = 0; i < 20; ++i) {
                ObjectPtr object = clsObject::createDesignObject(i % 2 ? modDesignObjectTypes::otRectangle : modDesignObjectTypes::otEllipse);
                // Objects start 100 apart but are 300 wide, so neighbours overlap: object 5 of
                // pass 3 spans 500 to 800 across and 300 to 500 down, and is named O3-5.
                object->reshape(100 * i, 100 * layer, 300, 200);
                object->setObjectName(QStringLiteral("O%1-%2").arg(layer).arg(i));
                objects->addObject(object);
            }
        }
        // changeSelection takes its objects from the current layer, so this choice fixes which
        // objects the benchmarks step through.
        layers->setCurrentLayer(layers->getLayerItem(1));
        Situation open;
        open.hasWindow = true;
        // The names come from the model itself, once with a window open and once without, so a
        // command reported in just one of the two cases still gets its action. A name found in
        // both would otherwise make two actions, of which the hash would keep only the later.
        QStringList names = computeStates(open).keys() + computeStates(Situation{}).keys();
        names.removeDuplicates();
        for (const QString& name : names) {
            if (name.startsWith(u"chk")) {
                auto* box = new QCheckBox(name, &frame);
                box->setObjectName(name);
                boxes.insert(name, box);
                continue;
            }
            auto* action = new QAction(name, &frame);
            action->setObjectName(name);
            // setChecked has no effect on an action that is not checkable, so this decides which
            // commands can carry a check mark: mnuGrid by its prefix, FRONT SIDE by the word in
            // it, EditCut not at all.
            action->setCheckable(name.contains(u"SIDE") || name.startsWith(u"mnu") || name == u"LOCK OBJECTS");
            actions.insert(name, action);
        }
    }

    // Selects the next object of the current layer alone.
    void changeSelection()
    {
        const auto objects = window->getCurrentObjects();
        // Clearing first leaves exactly one object selected after each call, so the counts
        // BM_RefreshDirect tests do not grow from pass to pass.
        objects->unselectSelection();
        // Items are numbered from 1. With 20 objects, a count of 19 gives item 20 and a count of
        // 20 gives item 1 again. The layer must not be empty, or the remainder would divide by
        // zero.
        const ObjectPtr object = objects->getObjectItem(1 + next++ % objects->getNumberOfObjects());
        object->setSelected(true);
        // The active object is set apart from the selected mark because BM_RefreshDirect reads
        // both: the selection for its size, the active object for its place in the stack and its
        // type.
        objects->setActiveObject(object);
    }
};

Card& card()
{
    // Built at the first call, which comes from a running benchmark and so after main has made the
    // QApplication that the frame and boxes need.
    static Card instance;
    return instance;
}

void BM_RefreshByName(benchmark::State& state)
{
    Card& c = card();
    for (auto _ : state) {
        // The selection change is timed here and in BM_RefreshDirect alike, so it adds the same
        // work to both results.
        c.changeSelection();
        modCommandStatesUi::applyCommandStates(&c.frame, computeStates(situationOf(c.window, 1, 0)));
    }
}

void set(const QHash<QString, QAction*>& actions, std::initializer_list<const char*> names, bool enabled)
{
    // A name with no action in the hash yields null and is skipped, so the lists passed in may
    // name commands the model does not report.
    for (const char* name : names)
        if (QAction* action = actions.value(QLatin1String(name)))
            action->setEnabled(enabled);
}

void BM_RefreshDirect(benchmark::State& state)
{
    Card& c = card();
    for (auto _ : state) {
        c.changeSelection();
        const auto objects = c.window->getCurrentObjects();
        const auto selection = objects->getSelection();
        const int n = selection->getNumberOfObjects();
        const bool one = n == 1;
        const auto history = c.window->getDocument()->getDocumentHistory();
        // Testing for a single selection first keeps the calls after it from running when nothing
        // is selected; item 1 of the selection is then sure to exist.
        const bool front = one && objects->isActiveObjectAtFront();
        const bool back = one && objects->isActiveObjectAtBack();
        const bool stretch = one && selection->getObjectItem(1)->isResizable();
        const auto& a = c.actions;
        set(a, {"EditUndo", "UNDO"}, history->getBackwardHistoryCount() > 0);
        set(a, {"EditRedo", "REDO"}, history->getForwardHistoryCount() > 0);
        set(a, {"EditCut", "EditCopy", "EditDelete", "EditUnSelectAll", "CUT", "COPY", "DELETE", "ObjectsAlignDocLeft",
                "ObjectsAlignDocCentre", "ObjectsAlignDocRight", "ObjectsAlignDocTop", "ObjectsAlignDocMiddle",
                "ObjectsAlignDocBottom", "ALIGN DOC LEFT", "ALIGN DOC CENTER", "ALIGN DOC RIGHT", "ALIGN DOC TOP",
                "ALIGN DOC MIDDLE", "ALIGN DOC BOTTOM"},
            n > 0);
        set(a, {"ObjectsAlignObjLeft", "ObjectsAlignObjCentre", "ObjectsAlignObjRight", "ObjectsAlignObjTop",
                "ObjectsAlignObjMiddle", "ObjectsAlignObjBottom", "ALIGN OBJECT LEFT", "ALIGN OBJECT CENTER",
                "ALIGN OBJECT RIGHT", "ALIGN OBJECT TOP", "ALIGN OBJECT MIDDLE", "ALIGN OBJECT BOTTOM", "mnuSpacingHorizontal",
                "mnuSpacingVertical", "mnuSizeWidth", "mnuSizeHeight", "mnuSizeBoth", "mnuGroup", "GROUP"},
            n > 1);
        set(a, {"EditProperties"}, one);
        set(a, {"EditBF", "EditMoveOneUp", "BRING TO FRONT", "RAISE OBJECT"}, one && !front);
        set(a, {"EditSB", "EditMoveOneDown", "SEND TO BACK", "LOWER OBJECT"}, one && !back);
        set(a, {"EditStretchWidth", "EditStretchHeight", "EditStretchBoth", "mnuSymmetricWidth", "mnuSymmetricHeight",
                "STRETCH TO WIDTH", "STRETCH TO HEIGHT", "STRETCH TO BOTH"},
            stretch);
        set(a, {"mnuUngroup", "UNGROUP"}, one && objects->getActiveObject()->getObjectType() == 11);
        set(a, {"EditPaste", "PASTE"}, false);
        set(a, {"EditSelectAll"}, objects->getNumberOfObjects() > 0);
        set(a, {"mnuMoveToLayer"}, c.window->getDocLayers()->getNumberOfLayers() > 1);
        // What the document does not change with the selection.
        for (const char* name :
             {"FileNew", "FileOpen", "FileOpenSample", "mnuFileRecent", "FileClose", "FileSave", "FileSaveAs", "mnuPageSetup",
              "mnuPrint", "mnuDocumentProperties", "EditLockObjects", "ObjectsLine", "ObjectsRect", "ObjectsEllipse",
              "ObjectsText", "ObjectsImage", "ObjectsBarcode", "ObjectsBarcode2d", "ObjectsMagStripe",
              "ObjectsIntegratedChip", "mnuManageRecords", "mnuPreviewData", "mnuZoomIn", "mnuZoomOut", "mnuFitToWindow",
              "mnuShowUVObjects", "mnuRuler", "mnuGrid", "mnuLayersWindow", "mnuGridProperties", "mnuRefreshDocument",
              "WindowCascade", "WindowTHorizontal", "WindowTVertical", "NEW", "OPEN", "SAVE", "DATABASE SETUP",
              "PAGE SETUP", "PRINT", "DOCUMENT PROPERTIES", "LOCK OBJECTS"})
            if (QAction* action = a.value(QLatin1String(name))) {
                // These values do not depend on the selection, so after the first pass the calls
                // repeat a state that is already set, yet their lookups still count in the time.
                action->setEnabled(true);
                if (action->isCheckable())
                    action->setChecked(false);
            }
        for (const char* name : {"FRONT SIDE", "BACK SIDE", "mnuFrontSide", "mnuBackSide"})
            if (QAction* action = a.value(QLatin1String(name))) {
                action->setEnabled(false);
                action->setChecked(false);
            }
        for (QCheckBox* box : c.boxes) {
            // setChecked would emit toggled on a change; the blocker silences this one box until
            // the end of its pass through the loop.
            const QSignalBlocker quiet(box);
            box->setEnabled(true);
            box->setChecked(false);
        }
    }
}

// The list must hold at least one value, since the result of min_element is read without a test
// for the end.
double smallest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// The library computes statistics only over two or more repetitions, and none are set here, so
// "min" appears only when the repetitions flag is given on the command line.
BENCHMARK(BM_RefreshByName)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", smallest);
BENCHMARK(BM_RefreshDirect)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", smallest);
}

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed;
    // offscreen lets the widgets exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
