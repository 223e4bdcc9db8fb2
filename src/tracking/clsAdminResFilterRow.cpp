/*
 * Lets a shared filter be loaded, saved and locked as a table row by passing the work on to the
 * filter itself or to the database interface from modApp. Server calls return false when that
 * interface is absent.
 */
#include "tracking/clsAdminResFilterRow.h"

#include "base/modApp.h"
#include "tracking/clsAdminDBIRes.h"
#include "data/query/clsWDOFilter.h"

// A null filter is replaced by a new one, so the methods below can use m_filter without checking
// it.
clsAdminResFilterRow::clsAdminResFilterRow(std::shared_ptr<clsWDOFilter> filter)
    : m_filter(filter ? std::move(filter) : std::make_shared<clsWDOFilter>())
{
}

int clsAdminResFilterRow::GetLockRowID() const { return m_filter->getID(); }

WDOColumnValuePairs clsAdminResFilterRow::getColumnValuePairs()
{
    WDOColumnValuePairs pairs;
    for (const auto& pair : m_filter->getColumnValuePairs())
        pairs.addTokenValuePair(pair.first, pair.second);
    return pairs;
}

bool clsAdminResFilterRow::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    return m_filter->loadFromRow(modTableRow::readText(*recordset, QStringLiteral("FilterData")),
                                 modTableRow::readInt(*recordset, QStringLiteral("ID")));
}

bool clsAdminResFilterRow::AddToServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->addFilter(m_filter.get(), m_filter->getCardSourceID());
}

bool clsAdminResFilterRow::UpdateOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->modifyFilter(m_filter.get());
}

bool clsAdminResFilterRow::DeleteFromServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->deleteFilter(m_filter->getID());
}

bool clsAdminResFilterRow::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIRes();
    const auto stored = dbi ? dbi->getFilter(m_filter->getID()) : nullptr;
    if (!stored)
        return false;
    // Copies into the held filter instead of swapping the pointer, so other holders of the same
    // filter see the stored values too.
    m_filter->assignObject(stored.get());
    return true;
}

bool clsAdminResFilterRow::ExistsOnServer()
{
    auto dbi = modApp::getDBIRes();
    return dbi && dbi->doesFilterExist(m_filter->getID());
}
