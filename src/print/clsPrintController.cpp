#include "print/clsPrintController.h"

#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOQuantity.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPrintOptions.h"
#include "util/clsSelectionList.h"

#include <algorithm>
#include <limits>

namespace {
// Counts past the 32-bit range abandon the computation with what was reached.
bool fits(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}
} // namespace

void clsPrintController::setRecordset(const clsWDORecordset* records)
{
    m_pullingFromDB = false;
    m_pullingFromDB = records && m_linkedWithDB && records->getRecordCount() > 0;
}

void clsPrintController::setDocument(const clsDocument* document)
{
    m_document = document;
    if (!document)
        return;
    m_linkedWithDB = document->isLinkedWithDB();
    m_serialized = document->isSerialized();
    m_prompted = document->requiresPrompting();
}

int clsPrintController::getLabelsPerPage() const
{
    const int perPage = m_document && m_document->getPageSettings() ? m_document->getPageSettings()->getLabelsPerPage() : 0;
    return std::max(1, perPage);
}

int clsPrintController::getStartCell() const
{
    const int start = m_document ? m_document->getPrintOptions()->getStartPrintingAt() : 1;
    return std::max(1, std::min(start, getLabelsPerPage()));
}

int clsPrintController::getCopies() const
{
    return std::max(1, m_document ? m_document->getPrintOptions()->getCopies() : 1);
}

int clsPrintController::getSelectedRecordCount() const
{
    if (!m_document)
        return 0;
    const auto session = m_document->getWDOSession();
    const clsSelectionList* selection = session ? session->getPrintSelection() : nullptr;
    return selection ? selection->getNumberOfItems() : 0;
}

clsWDOQuantity* clsPrintController::getDBQuantity() const
{
    if (!m_document)
        return nullptr;
    const auto session = m_document->getWDOSession();
    return session ? session->getDBQuantity().get() : nullptr;
}

bool clsPrintController::quantityApplies() const
{
    const clsWDOQuantity* quantity = getDBQuantity();
    return quantity && quantity->getApplyToPrinting();
}

int clsPrintController::getTotalLabelsToPrint() const
{
    if (!m_linkedWithDB)
        return getCopies();
    if (quantityApplies())
        return getDBQuantity()->getTotalQuantity();
    const qint64 total = qint64(getSelectedRecordCount()) * getCopies();
    return fits(total) ? int(total) : 0;
}

int clsPrintController::getLabelsToPrintOnPage(int page) const
{
    if (page < 1)
        return 0;
    const qint64 perPage = getLabelsPerPage();
    const qint64 start = getStartCell();
    const qint64 total = getTotalLabelsToPrint();
    const qint64 labels = page == 1 ? std::min(perPage - start + 1, total)
                                    : std::min(perPage, total - qint64(page - 1) * perPage + start - 1);
    return fits(labels) ? int(labels) : 0;
}

void clsPrintController::getCellsToPrintOnPage(int page, int& startCell, int& endCell) const
{
    startCell = page == 1 ? getStartCell() : 1;
    endCell = startCell + getLabelsToPrintOnPage(page) - 1;
}

int clsPrintController::getTotalPagesToPrint() const
{
    const qint64 pages = (qint64(getTotalLabelsToPrint()) + getStartCell() + getLabelsPerPage() - 2) / getLabelsPerPage();
    return fits(pages) ? std::max(1, int(pages)) : 1;
}

int clsPrintController::getLabelNumber(int page, int cell) const
{
    const qint64 number = qint64(std::max(page, 1) - 1) * getLabelsPerPage() + std::max(cell, 1) - getStartCell() + 1;
    return fits(number) ? int(number) : 0;
}

int clsPrintController::getRecordNumber(int page, int cell) const
{
    if (!m_linkedWithDB)
        return 1;
    const int label = getLabelNumber(page, cell);
    const int index = quantityApplies() ? getDBQuantity()->getRecordIndex(label) : (label - 1) / getCopies() + 1;
    const auto session = m_document->getWDOSession();
    const clsSelectionList* selection = session ? session->getPrintSelection() : nullptr;
    if (!selection || index < 1 || index > selection->getNumberOfItems())
        return 0;
    return selection->getItem(index);
}

bool clsPrintController::isLastPageFull() const
{
    return getLabelsToPrintOnPage(getTotalPagesToPrint()) == getLabelsPerPage();
}
