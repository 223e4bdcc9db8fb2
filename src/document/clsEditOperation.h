#pragma once

#include <QList>
#include <QString>

#include <memory>

class clsCollDesigns;
class clsCollLayers;
class clsCollObj;
class clsDocument;
class clsLayer;
class clsObject;
class clsPageSettings;
class clsUpdateArea;

// One undoable change of a document in the designer, recorded after the change was made with
// whole copies of what it touched. Layers and objects are found again by position; before an undo
// or redo touches anything it checks that what stands there is what was recorded, and refuses
// (changing nothing) when it is not.
class clsEditOperation
{
public:
    enum OperationType : int {
        otNone = 0, otAddLayer = 1, otDeleteLayer = 2, otModifyLayer = 3, otRepositionLayer = 4, otAddObject = 5,
        otDeleteObject = 6, otModifyObject = 7, otRepositionObject = 8, otRescaleDocument = 9, otChained = 10,
    };
    using OperationList = QList<std::shared_ptr<clsEditOperation>>;

    int operation_type = otNone;
    std::shared_ptr<clsDocument> document_data;
    int design_index = 0;
    int design_side = 0;
    int layers_old_position = 0;
    int layers_new_position = 0;
    int objects_old_position = 0;
    int objects_new_position = 0;
    std::shared_ptr<clsLayer> layers_old_state;
    std::shared_ptr<clsLayer> layers_new_state;
    std::shared_ptr<clsObject> objects_old_state;
    std::shared_ptr<clsObject> objects_new_state;
    std::shared_ptr<clsPageSettings> page_settings_old_state;
    std::shared_ptr<clsPageSettings> page_settings_new_state;
    std::shared_ptr<clsCollDesigns> designs_old_state;
    std::shared_ptr<clsCollDesigns> designs_new_state;
    std::shared_ptr<OperationList> operations_list;
    // The name of the layer or object a reposition moved: what must stand at its position.
    QString moved_name;

    clsEditOperation() { initializeObject(); }

    int getOperationType() const { return operation_type; }
    void defineOperationAddLayer(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                 const clsLayer* layer, int newPosition);
    void defineOperationDeleteLayer(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                    const clsLayer* layer, int oldPosition);
    void defineOperationModifyLayer(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                    const clsLayer* before, const clsLayer* after, int position);
    // The layer now at the new position is the one moved.
    void defineOperationRepositionLayer(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                        int oldPosition, int newPosition);
    // The object was added at the front (position 1) of the layer.
    void defineOperationAddObject(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                  int layerPosition, const clsObject* object);
    void defineOperationDeleteObject(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                     int layerPosition, const clsObject* object, int oldObjectPosition);
    void defineOperationModifyObject(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                     int layerPosition, const clsObject* before, const clsObject* after,
                                     int objectPosition);
    void defineOperationRepositionObject(const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                                         int layerPosition, int oldObjectPosition, int newObjectPosition);
    void defineOperationRescaleDocument(const std::shared_ptr<clsDocument>& document, const clsPageSettings* before,
                                        const clsPageSettings* after, const clsCollDesigns* designsBefore,
                                        const clsCollDesigns* designsAfter);
    // Members are shared, not copied; none gives an empty chain.
    void defineOperationChained(const OperationList* operations = nullptr);
    // Only a chain takes members.
    void addChainedOperation(const std::shared_ptr<clsEditOperation>& operation);

    // What to redraw right after the operation was recorded (document in its after-state).
    std::shared_ptr<clsUpdateArea> getUpdatedArea(double documentWidth, double documentHeight) const;

    // False, with the document unchanged, when what stands at the recorded place is not what the
    // operation recorded or a step cannot be made.
    bool undoOperation();
    bool redoOperation();

    // Shares the kept states, the document and the member list with the other.
    void assignObject(const clsEditOperation& other) { *this = other; }
    void initializeObject();

private:
    std::shared_ptr<clsCollLayers> recordedLayers() const;
    std::shared_ptr<clsCollObj> recordedObjects() const;
    bool removeLayerIfSame(int position, const clsLayer* expected);
    bool insertLayerCopy(int position, const clsLayer* state);
    bool assignLayerIfSame(int position, const clsLayer* expected, const clsLayer* state);
    bool moveLayer(int from, int to);
    bool removeObjectIfSame(int position, const clsObject* expected);
    bool insertObjectCopy(int position, const clsObject* state);
    bool assignObjectIfSame(int position, const clsObject* expected, const clsObject* state);
    bool moveObject(int from, int to);
    bool rescaleIfSame(const clsPageSettings* expectedSettings, const clsCollDesigns* expectedDesigns,
                       const clsPageSettings* settings, const clsCollDesigns* designs);
    bool runChain(bool undo);
    void defineScalars(int type, const std::shared_ptr<clsDocument>& document, int designIndex, int side,
                       int layerOld, int layerNew, int objectOld, int objectNew);
};

using EditOperationPtr = std::shared_ptr<clsEditOperation>;
