#pragma once

// A running count of a print job (pages, labels, cells): first, last, total and current value.
class PrintCounter
{
public:
    void initialize(int first, int last, int total)
    {
        m_first = first;
        m_last = last;
        m_total = total;
    }
    int getFirst() const { return m_first; }
    int getLast() const { return m_last; }
    int getTotal() const { return m_total; }
    int getCurrent() const { return m_current; }
    void setCurrent(int value) { m_current = value; }
    void copyFrom(const PrintCounter& other) { *this = other; }

private:
    int m_first = 0;
    int m_last = 0;
    int m_total = 0;
    int m_current = 0;
};
