#include "print/clsDrawContext.h"

#include "app/modCLShare.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "objects/clsDataSet.h"
#include "print/clsPrinterSettings.h"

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
