/*
 * Moves operations between an undo and a redo stack as they are taken back or repeated. A new push
 * empties the redo stack, because what lay there was recorded against a state the new edit has
 * replaced. One routine, takeBack, serves both directions with the stacks swapped.
 */
#include "document/clsEditHistory.h"

#include "base/modCLShare.h"
#include "util/modDefaults.h"

void clsEditHistory::pushOperation(const EditOperationPtr& operation)
{
    if (!operation)
        return;
    // The setting is held to 1 to 25: 0 still keeps one undo, and 40 keeps 25.
    const int levels = qBound(1, modDefaults::getDefaultUndoLevels(), 25);
    // One out for one in, so a lowered level shortens the stack only as undos take from it.
    if (m_undo.size() >= levels)
        m_undo.removeLast();
    m_undo.prepend(operation);
    m_redo.clear();
    markNeedToSave();
}

bool clsEditHistory::takeBack(Stack& from, Stack& to, bool undo, const char* procedure)
{
    if (from.isEmpty())
        return false;
    // The operation leaves its stack before it runs, so on failure it is dropped with the rest.
    const EditOperationPtr operation = from.takeFirst();
    markNeedToSave();
    if (!(undo ? operation->undoOperation() : operation->redoOperation())) {
        modCLShare::reportError(QString::fromLatin1(procedure), 0,
                                QStringLiteral("The document no longer matches the edit history, which was cleared."));
        clearHistory();
        return false;
    }
    to.prepend(operation);
    return true;
}

bool clsEditHistory::undoLastOperation() { return takeBack(m_undo, m_redo, true, "undoLastOperation"); }

bool clsEditHistory::redoLastUndo() { return takeBack(m_redo, m_undo, false, "redoLastUndo"); }

void clsEditHistory::clearHistory()
{
    m_undo.clear();
    m_redo.clear();
    markNeedToSave();
}

void clsEditHistory::clearHistoryOfBackLayers()
{
    const auto onBack = [](const EditOperationPtr& operation) { return operation->design_side == 1; };
    m_undo.removeIf(onBack);
    m_redo.removeIf(onBack);
    markNeedToSave();
}

void clsEditHistory::assignObject(const clsEditHistory& other)
{
    const auto copies = [](const Stack& stack) {
        Stack result;
        // Walking from the top and appending keeps position 0 as the top in the copy.
        for (const EditOperationPtr& operation : stack) {
            auto copy = std::make_shared<clsEditOperation>();
            copy->assignObject(*operation);
            result.append(copy);
        }
        return result;
    };
    m_undo = copies(other.m_undo);
    m_redo = copies(other.m_redo);
    // Taken over and not marked, so the copy of a saved history counts as saved.
    m_needToSave = other.m_needToSave;
}
