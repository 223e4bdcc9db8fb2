#pragma once

#include <memory>

class clsDocument;
class clsWDOSession;

// What a draw context reads of the document it draws. Drawing knows no document class: the print
// area installs the reader when the library loads; without one a document reads as unlinked,
// without a session and with printer type 0.
class infDrawDocumentReader
{
public:
    virtual ~infDrawDocumentReader() = default;

    virtual std::shared_ptr<clsWDOSession> getWDOSession(const clsDocument& document) const = 0;
    virtual bool isLinkedWithDB(const clsDocument& document) const = 0;
    // The printer type of the document's printer settings.
    virtual int getPrinterType(const clsDocument& document) const = 0;
    // The copies of each label of the document's print options.
    virtual int getCopies(const clsDocument& document) const = 0;
};
