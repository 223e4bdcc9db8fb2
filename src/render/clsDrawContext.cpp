/*
 * Prepares the state for drawing a document and answers questions about its data. What it needs to
 * know of the document's database link, session, copies and printer type comes through one
 * installed reader shared by all contexts. Without a reader, a document counts as not linked and
 * has no session.
 */
#include "render/clsDrawContext.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOQuantity.h"
#include "data/session/clsWDOSession.h"
#include "render/clsDataSet.h"
#include "render/modDrawDocument.h"
#include "util/clsSelectionList.h"

namespace {
// A static inside the function is created at first use, so a reader can be installed at any point
// of the program's start. It is null until then, and callers test for that.
std::shared_ptr<infDrawDocumentReader>& installedReader()
{
    static std::shared_ptr<infDrawDocumentReader> reader;
    return reader;
}
}

void clsDrawContext::installDocumentReader(std::shared_ptr<infDrawDocumentReader> reader)
{
    installedReader() = std::move(reader);
}

// Keeps the document by pointer, so it must outlive its use here. The records argument works both
// ways: when printing without records, the session's recordset is fetched and handed back to the
// caller through it.
void clsDrawContext::batchInitialize(const clsDocument* document, int drawMode, int deviceType,
                                     std::shared_ptr<DrawSurface> deviceObject, int designSide, bool drawBackground,
                                     std::shared_ptr<clsWDORecordset>& records, bool showUVObjects)
{
    if (!document) {
        modCLShare::reportError(QStringLiteral("clsDrawContext.batchInitialize"), 91,
                                QStringLiteral("Object variable not set"));
        return;
    }
    m_document = document;
    m_drawMode = drawMode;
    m_device.setDeviceObject(deviceType, std::move(deviceObject));
    m_designContext.setDesignSide(designSide);
    m_designContext.setDrawBackground(drawBackground);
    m_showUVObjects = showUVObjects;
    m_attributes = DrawAttributes();
    const auto& reader = installedReader();
    if (drawMode == dmPrint && !records && reader) {
        if (const auto session = reader->getWDOSession(*document))
            records = session->getRecordset();
    }
    m_dataSet = std::make_shared<clsDataSet>();
    m_dataSet->setRecords(records);
    m_printerType = reader ? reader->getPrinterType(*document) : 0;
}

bool modDrawDocument::isLinkedWithDB(const clsDrawContext& context)
{
    const auto& reader = installedReader();
    return context.getDocument() && reader && reader->isLinkedWithDB(*context.getDocument());
}

std::shared_ptr<clsWDOSession> modDrawDocument::getWDOSession(const clsDrawContext& context)
{
    const auto& reader = installedReader();
    return context.getDocument() && reader ? reader->getWDOSession(*context.getDocument()) : nullptr;
}

// Gives the position to number by: the running label, the record's place in the print selection,
// or the copy within the record. Documents without a database link and other units use the running
// label.
int clsDrawContext::getSequencePos(int unit) const
{
    const int label = m_printContext.getLabelCounter().getCurrent();
    const auto& reader = installedReader();
    if (!m_document || !reader || !reader->isLinkedWithDB(*m_document)
        || (unit != suRecords && unit != suCopiesOfRecord))
        return label;
    const auto records = m_dataSet ? m_dataSet->getRecords() : nullptr;
    const auto session = reader->getWDOSession(*m_document);
    const clsSelectionList* selection = session ? session->getPrintSelection() : nullptr;
    const int index = records && selection ? selection->getIndex(records->getAbsolutePosition()) : 0;
    if (unit == suRecords)
        return index;
    const auto quantity = session ? session->getDBQuantity() : nullptr;
    // Records have their own quantities, so those of the records before are subtracted: at label 5
    // of the second record, with getQuantityUpto(1) giving 2, this is copy 3. The first record
    // subtracts nothing.
    if (quantity && quantity->getApplyToPrinting())
        return label - (index - 1 < 1 ? 0 : quantity->getQuantityUpto(index - 1));
    // Each record has the same number of copies: with 3 copies, label 5 of the second record is 5
    // - 1 * 3, copy 2.
    return label - (index - 1) * reader->getCopies(*m_document);
}
