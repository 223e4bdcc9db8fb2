#pragma once

#include "data/core/clsWDOAddress.h"

#include <memory>

// A user's choices about record databases: the default data source of new documents, records per
// page and the find matching. Only what the defaults read and write so far.
class clsOptionsDatabase
{
public:
    clsOptionsDatabase() : m_address(std::make_shared<clsWDOAddress>()) {}

    int getRecordsPerPage() const { return m_recordsPerPage; }
    void setRecordsPerPage(int records) { m_recordsPerPage = records; }
    int getMatchCriteria() const { return m_matchCriteria; }
    void setMatchCriteria(int criteria) { m_matchCriteria = criteria; }
    QString getMatchLookIn() const { return m_matchLookIn; }
    void setMatchLookIn(const QString& columnName) { m_matchLookIn = columnName; }
    bool getMatchCase() const { return m_matchCase; }
    void setMatchCase(bool matchCase) { m_matchCase = matchCase; }
    // The options' own address takes kind, settings and login of the given one; none given
    // counts as a new empty address.
    void setWDOAddress(const clsWDOAddress* address)
    {
        const clsWDOAddress empty;
        m_address->assignObject(address ? address : &empty);
    }
    std::shared_ptr<clsWDOAddress> getWDOAddress() const { return m_address; }

private:
    std::shared_ptr<clsWDOAddress> m_address;
    int m_recordsPerPage = 100;
    int m_matchCriteria = 0;
    QString m_matchLookIn;
    bool m_matchCase = false;
};
