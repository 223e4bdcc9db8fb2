#pragma once

// Page arithmetic over a count of items shown a page at a time. Pages are counted from 1; with no
// items there is still one (empty) page.
class PageNavigator
{
public:
    void setTotalItems(int count)
    {
        m_totalItems = count > 0 ? count : 0;
        m_currentPage = 1;
    }
    void setItemsPerPage(int count)
    {
        m_itemsPerPage = count > 0 ? count : 1;
        m_currentPage = 1;
    }
    int getTotalPages() const
    {
        const int pages = (m_totalItems + m_itemsPerPage - 1) / m_itemsPerPage;
        return pages > 0 ? pages : 1;
    }
    int getCurrentPage() const { return m_currentPage; }
    bool isFirstPage() const { return m_currentPage <= 1; }
    bool isLastPage() const { return m_currentPage >= getTotalPages(); }
    // Moves when the page lies in 1..total and is not the page shown.
    void goToPage(int page, bool& moved)
    {
        moved = page >= 1 && page <= getTotalPages() && page != m_currentPage;
        if (moved)
            m_currentPage = page;
    }
    void goToPreviousPage(bool& moved) { goToPage(m_currentPage - 1, moved); }
    void goToNextPage(bool& moved) { goToPage(m_currentPage + 1, moved); }

private:
    int m_totalItems = 0;
    int m_itemsPerPage = 1;
    int m_currentPage = 1;
};
