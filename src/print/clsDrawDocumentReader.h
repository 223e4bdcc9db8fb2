#pragma once

#include "render/clsDrawContext.h"

// What every draw context reads of its document: the session, the link with a database, the
// printer type of its printer settings and the copies of its print options. Installed when the
// library loads.
class clsDrawDocumentReader : public infDrawDocumentReader
{
public:
    std::shared_ptr<clsWDOSession> getWDOSession(const clsDocument& document) const override;
    bool isLinkedWithDB(const clsDocument& document) const override;
    int getPrinterType(const clsDocument& document) const override;
    int getCopies(const clsDocument& document) const override;
};
