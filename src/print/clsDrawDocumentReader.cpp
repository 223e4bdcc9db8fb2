#include "print/clsDrawDocumentReader.h"

#include "document/clsDocument.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"

namespace {
const bool installed = [] {
    clsDrawContext::installDocumentReader(std::make_shared<clsDrawDocumentReader>());
    return true;
}();
}

std::shared_ptr<clsWDOSession> clsDrawDocumentReader::getWDOSession(const clsDocument& document) const
{
    return document.getWDOSession();
}

bool clsDrawDocumentReader::isLinkedWithDB(const clsDocument& document) const { return document.isLinkedWithDB(); }

int clsDrawDocumentReader::getPrinterType(const clsDocument& document) const
{
    return document.getPrinterSettings()->getPrinterType();
}

int clsDrawDocumentReader::getCopies(const clsDocument& document) const
{
    return document.getPrintOptions()->getCopies();
}
