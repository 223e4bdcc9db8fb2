#pragma once

#include "platform/PrintCounter.h"

#include <any>

// The running position of a print job: page, label and cell counters, the copies of the current
// page the printer makes itself, and the job's arithmetic. The held counters are never replaced,
// so references handed out stay valid; setters copy into them. The job's arithmetic (its counting
// rules) belongs to the print area: the context holds it as a value of the print area's type,
// copied with the context, and does not look inside.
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
    // The job's counting rules of type T, made on first use.
    template <class T>
    T& getJobRules()
    {
        if (!std::any_cast<T>(&m_jobRules))
            m_jobRules = T();
        return *std::any_cast<T>(&m_jobRules);
    }
    template <class T>
    const T& getJobRules() const
    {
        static const T none;
        const T* rules = std::any_cast<T>(&m_jobRules);
        return rules ? *rules : none;
    }

private:
    int m_duplicateCopies = 0;
    PrintCounter m_pageCounter;
    PrintCounter m_labelCounter;
    PrintCounter m_cellCounter;
    std::any m_jobRules;
};
