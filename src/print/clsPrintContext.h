#pragma once

#include "platform/PrintCounter.h"
#include "print/clsPrintController.h"

// The running position of a print job: page, label and cell counters, the copies of the current
// page the printer makes itself, and the job's arithmetic. The held counters and controller are
// never replaced, so references handed out stay valid; setters copy into them.
class clsPrintContext
{
public:
    void assignObject(const clsPrintContext& other) { *this = other; }
    int getNumDuplicateCopies() const { return m_duplicateCopies; }
    void setNumDuplicateCopies(int copies) { m_duplicateCopies = copies; }
    PrintCounter& getPageCounter() { return m_pageCounter; }
    PrintCounter& getLabelCounter() { return m_labelCounter; }
    PrintCounter& getCellCounter() { return m_cellCounter; }
    const PrintCounter& getPageCounter() const { return m_pageCounter; }
    const PrintCounter& getLabelCounter() const { return m_labelCounter; }
    const PrintCounter& getCellCounter() const { return m_cellCounter; }
    void setPageCounter(const PrintCounter& counter) { m_pageCounter.copyFrom(counter); }
    void setLabelCounter(const PrintCounter& counter) { m_labelCounter.copyFrom(counter); }
    void setCellCounter(const PrintCounter& counter) { m_cellCounter.copyFrom(counter); }
    clsPrintController& getPrintController() { return m_controller; }
    const clsPrintController& getPrintController() const { return m_controller; }
    void setPrintController(const clsPrintController& controller) { m_controller.assignObject(controller); }

private:
    int m_duplicateCopies = 0;
    PrintCounter m_pageCounter;
    PrintCounter m_labelCounter;
    PrintCounter m_cellCounter;
    clsPrintController m_controller;
};
