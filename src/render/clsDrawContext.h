#pragma once

#include "base/modDrawStatus.h"
#include "platform/DesignContext.h"
#include "platform/DrawAttributes.h"
#include "render/clsDrawDevice.h"
#include "render/clsPrintContext.h"
#include "render/infDrawDocumentReader.h"
#include "text/modPrinterKinds.h"

#include <QList>

#include <memory>

class clsDataSet;
class clsDocument;
class clsWDORecordset;

// The context of one drawing, handed to every object's draw: the document drawn, the draw device,
// what the drawing is for (design view or printing with record values), the records being drawn,
// the panel being drawn, the side and whether its background draws, and whether ultraviolet
// objects show on screen. It names the document only for the drawing's length.
class clsDrawContext
{
public:
    enum DrawMode : int { dmDesign = 0, dmPrint = 1 };

    // The reader of every draw context; a later installation replaces it.
    static void installDocumentReader(std::shared_ptr<infDrawDocumentReader> reader);

    // Sets the context up for one drawing. In draw mode 1 no records means the document session's
    // recordset, which is handed back through records.
    void batchInitialize(const clsDocument* document, int drawMode, int deviceType,
                         std::shared_ptr<DrawSurface> deviceObject, int designSide, bool drawBackground,
                         std::shared_ptr<clsWDORecordset>& records, bool showUVObjects);
    // A full copy: the same document, device, data set and settings.
    void assignObject(const clsDrawContext& other) { *this = other; }
    const clsDocument* getDocument() const { return m_document; }
    void setDocument(const clsDocument* document) { m_document = document; }
    DesignContext& getDesignContext() { return m_designContext; }
    const DesignContext& getDesignContext() const { return m_designContext; }
    void setDesignContext(const DesignContext& context) { m_designContext = context; }
    clsDrawDevice& getDrawDevice() { return m_device; }
    void setDrawDevice(const clsDrawDevice& device) { m_device.assignObject(device); }
    clsPrintContext& getPrintContext() { return m_printContext; }
    const clsPrintContext& getPrintContext() const { return m_printContext; }
    void setPrintContext(const clsPrintContext& context) { m_printContext.assignObject(context); }
    void setDrawAttributes(const DrawAttributes& attributes) { m_attributes = attributes; }
    const clsDrawDevice& getDrawDevice() const { return m_device; }
    int getDrawMode() const { return m_drawMode; }
    void setDrawMode(int mode) { m_drawMode = mode; }
    std::shared_ptr<clsDataSet> getDataSet() const { return m_dataSet; }
    void setDataSet(std::shared_ptr<clsDataSet> dataSet) { m_dataSet = std::move(dataSet); }
    bool getShowUVObjects() const { return m_showUVObjects; }
    void setShowUVObjects(bool value) { m_showUVObjects = value; }
    bool getRequestUserInput() const { return m_requestUserInput; }
    void setRequestUserInput(bool value) { m_requestUserInput = value; }
    DrawAttributes& getDrawAttributes() { return m_attributes; }
    const DrawAttributes& getDrawAttributes() const { return m_attributes; }
    // The printer type of the document's printer settings.
    void setPrinterType(int type) { m_printerType = type; }
    int getPrinterType() const { return m_printerType; }
    // Printing (draw mode 1) on a printer device whose type is a thermal label printer.
    bool isThermalPrinter() const
    {
        return m_drawMode == dmPrint && m_device.getDeviceType() == clsDrawDevice::dtPrinter
            && modPrinterKinds::isThermalPrinterType(m_printerType);
    }

    // Sequence units of serial and fill-in fields.
    enum SequenceUnit : int { suRecords = 0, suLabels = 1, suCopiesOfRecord = 2 };
    // The position of the label being printed in a serial or fill-in sequence counted in unit.
    int getSequencePos(int unit) const;

    // Steps of the drawings made with this context that failed (a picture or text that could not
    // be drawn, a surface that could not be had): the card they belong to is not whole.
    void addDrawFailures(const QList<modDrawStatus::Failure>& failures) { m_failures += failures; }
    bool hasDrawFailures() const { return !m_failures.isEmpty(); }
    QList<modDrawStatus::Failure> getDrawFailures() const { return m_failures; }
    void clearDrawFailures() { m_failures.clear(); }

private:
    const clsDocument* m_document = nullptr;
    DesignContext m_designContext;
    clsDrawDevice m_device;
    int m_drawMode = dmDesign;
    std::shared_ptr<clsDataSet> m_dataSet;
    bool m_showUVObjects = true;
    bool m_requestUserInput = false;
    DrawAttributes m_attributes;
    clsPrintContext m_printContext;
    int m_printerType = 0;
    QList<modDrawStatus::Failure> m_failures;
};
