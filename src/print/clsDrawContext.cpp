#include "print/clsDrawContext.h"

#include "base/modCLShare.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "objects/clsDataSet.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOQuantity.h"
#include "print/clsPrintOptions.h"
#include "print/clsPrinterSettings.h"
#include "util/clsSelectionList.h"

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
    if (drawMode == dmPrint && !records) {
        if (const auto session = document->getWDOSession())
            records = session->getRecordset();
    }
    m_dataSet = std::make_shared<clsDataSet>();
    m_dataSet->setRecords(records);
    m_printerType = document->getPrinterSettings()->getPrinterType();
}

int clsDrawContext::getSequencePos(int unit) const
{
    const int label = m_printContext.getLabelCounter().getCurrent();
    if (!m_document || !m_document->isLinkedWithDB() || (unit != suRecords && unit != suCopiesOfRecord))
        return label;
    const auto records = m_dataSet ? m_dataSet->getRecords() : nullptr;
    const auto session = m_document->getWDOSession();
    const clsSelectionList* selection = session ? session->getPrintSelection() : nullptr;
    const int index = records && selection ? selection->getIndex(records->getAbsolutePosition()) : 0;
    if (unit == suRecords)
        return index;
    const auto quantity = session ? session->getDBQuantity() : nullptr;
    if (quantity && quantity->getApplyToPrinting())
        return label - (index - 1 < 1 ? 0 : quantity->getQuantityUpto(index - 1));
    return label - (index - 1) * m_document->getPrintOptions()->getCopies();
}
