#pragma once

// The undo and redo history of a document window; never saved. Until editing is built it only
// knows whether the document changed since it was last saved.
class clsEditHistory
{
public:
    void assignObject(const clsEditHistory& other) { m_saved = other.m_saved; }
    void markSaved() { m_saved = true; }
    void markChanged() { m_saved = false; }
    bool isSaved() const { return m_saved; }

private:
    bool m_saved = true;
};
