#pragma once

class clsDocument;
class clsWDORecordset;
class clsWDOQuantity;

// The counting rules of a print job: labels, sheets, the cells each sheet fills and the label and
// record each cell shows. Only four flags are cached; every count is read afresh from the
// document, so a change of copies, start cell, sheet or selection acts at the next call.
class clsPrintController
{
public:
    bool isInitialized() const { return m_document != nullptr; }
    // Copies the document reference and the flags as they stand.
    void assignObject(const clsPrintController& other) { *this = other; }
    // After setDocument: pulling from the database needs a linked document and records.
    void setRecordset(const clsWDORecordset* records);
    void setDocument(const clsDocument* document);
    const clsDocument* getDocument() const { return m_document; }
    bool isPullingFromDB() const { return m_pullingFromDB; }
    bool isLinkedWithDB() const { return m_linkedWithDB; }
    bool isSerialized() const { return m_serialized; }
    bool isPrompted() const { return m_prompted; }

    int getTotalLabelsToPrint() const;
    // 0 or less for a page outside the job.
    int getLabelsToPrintOnPage(int page) const;
    void getCellsToPrintOnPage(int page, int& startCell, int& endCell) const;
    int getTotalPagesToPrint() const;
    int getLabelNumber(int page, int cell) const;
    // The record position shown in that cell; 0 when none.
    int getRecordNumber(int page, int cell) const;
    bool isLastPageFull() const;

    int getLabelsPerPage() const;
    int getStartCell() const;
    int getCopies() const;

private:
    int getSelectedRecordCount() const;
    clsWDOQuantity* getDBQuantity() const;
    bool quantityApplies() const;

    const clsDocument* m_document = nullptr;
    bool m_pullingFromDB = false;
    bool m_linkedWithDB = false;
    bool m_serialized = false;
    bool m_prompted = false;
};
