#pragma once

#include <QList>
#include <QString>

// One record found by the global search: its group and the values of its ID and information
// fields.
struct GlobalSearchResult {
    QString cardSourceID;
    QString cardSourceName;
    QString idFieldValue;
    QString infoFieldValues[4];
};

// The records the global search found, by group in the order of the offered groups.
class GlobalSearchResultList
{
public:
    void add(const GlobalSearchResult& result) { m_results.append(result); }
    int count() const { return int(m_results.size()); }
    const GlobalSearchResult& at(int index) const { return m_results.at(index); }

private:
    QList<GlobalSearchResult> m_results;
};
