#pragma once

#include "document/clsEditOperation.h"

#include <QList>

// The undo and redo history of a document, kept in memory only, and the document's need-to-save
// flag. Position 0 of each stack is its top. The undo stack is held to the workstation's undo
// levels, read at every push.
class clsEditHistory
{
public:
    using Stack = QList<EditOperationPtr>;

    // Drops the oldest operation when the stack is full, empties the redo stack, marks the need to save.
    void pushOperation(const EditOperationPtr& operation);
    // The top operation undone and moved to the redo stack. When it cannot be undone (what stands in
    // the document is not what it recorded) the document is left as it is, the failure is reported
    // and the whole history is cleared: the operations below it no longer fit the document. False
    // then, and when there is nothing to undo.
    bool undoLastOperation();
    bool redoLastUndo();
    void clearHistory();
    // Drops every operation recorded on a back side.
    void clearHistoryOfBackLayers();
    // The copies share their kept states with the other's operations.
    void assignObject(const clsEditHistory& other);
    int getBackwardHistoryCount() const { return int(m_undo.size()); }
    int getForwardHistoryCount() const { return int(m_redo.size()); }
    const Stack& getBackwardHistory() const { return m_undo; }
    const Stack& getForwardHistory() const { return m_redo; }
    // The code Undo (Redo) would undo (redo); 0 when there is none.
    int getPreviousOperationType() const { return m_undo.isEmpty() ? 0 : m_undo.first()->getOperationType(); }
    int getNextOperationType() const { return m_redo.isEmpty() ? 0 : m_redo.first()->getOperationType(); }

    void markNeedToSave() { m_needToSave = true; }
    void markSaved() { m_needToSave = false; }
    bool needToSave() const { return m_needToSave; }
    // Earlier names of the same flag.
    void markChanged() { markNeedToSave(); }
    bool isSaved() const { return !m_needToSave; }

private:
    bool takeBack(Stack& from, Stack& to, bool undo, const char* procedure);

    Stack m_undo;
    Stack m_redo;
    bool m_needToSave = false;
};
