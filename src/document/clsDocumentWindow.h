#pragma once

#include <QString>

#include <memory>

class clsDocument;

// What a document window of the designer holds: its document and whether that is new (never
// saved to a file). The window on the screen shows it through the dialog launchers.
class clsDocumentWindow
{
public:
    clsDocumentWindow();

    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    // The window's document copies the given one.
    void assignDocumentData(const clsDocument& document);
    bool isNewDocument() const { return m_newDocument; }
    void setNewDocument(bool value) { m_newDocument = value; }
    // The file name of the document's path, or "Untitled" while it has none.
    QString getCaption() const;

private:
    std::shared_ptr<clsDocument> m_document;
    bool m_newDocument = true;
};

using DocumentWindowPtr = std::shared_ptr<clsDocumentWindow>;
