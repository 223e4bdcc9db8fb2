#pragma once

#include "company/clsAdminDBInterface.h"
#include "company/modAdminQueriesRes.h"

#include <QDateTime>
#include <QList>
#include <QVariantList>

#include <memory>
#include <optional>

class clsAdminResCardSource;
class clsAdminResLocation;
class clsAdminResVisibility;
class clsAdminLogDefinition;
class clsArrayList;
class clsWDOFilter;

// A group ID (decimal text) with a text of that group.
using CardSourceTextList = QList<QPair<QString, QString>>;

// The resource interface of the company database: cardholder groups (resCardSource), locations
// (resLocation), report definitions (resReportDefinition) and stored filters (resFilter).
class clsAdminDBIRes : public clsAdminDBInterface
{
public:
    // Stores the built-in log definitions once, when the company database holds none of them.
    bool verifyContents() override;

    // Cardholder groups.
    std::shared_ptr<clsArrayList> getAllVisibleCardSources(bool readBinaryColumns);
    int getTotalCardSourceCount();
    std::shared_ptr<clsArrayList> getAllCardSources(bool readBinaryColumns);
    std::shared_ptr<CardSourceTextList> getAllCardSourceContents();
    std::shared_ptr<CardSourceTextList> getAllCardSourceFilters();
    std::shared_ptr<clsAdminResCardSource> getCardSourceFromID(int id, bool readBinaryColumns);
    std::shared_ptr<clsAdminResCardSource> getCardSourceFromName(const QString& name, bool readBinaryColumns);
    std::shared_ptr<clsArrayList> getCardSourcesFromIDList(const QVariantList* ids, bool readBinaryColumns);
    std::shared_ptr<clsArrayList> getCardSourcesForSelectedIDs(const CardSourceIdRanges* ids, bool readBinaryColumns);
    bool addCardSource(clsAdminResCardSource* group);
    bool modifyCardSource(clsAdminResCardSource* group);
    bool deleteCardSource(int id);
    bool isCardSourcePresent(const QString& name);
    bool doesCardSourceExist(int id);
    // True when the group's row was saved at another moment than the group held here;
    // rowMissing is set when the row has gone.
    bool IsCardSourceOutOfDate(const clsAdminResCardSource* group, bool& rowMissing);
    QDateTime getLastUpdatedOnForCardSource(int id, bool& rowMissing);
    bool saveVisibilityForCardSource(int id, const clsAdminResVisibility* visibility);

    // Locations.
    std::shared_ptr<clsArrayList> getAllLocations();
    std::shared_ptr<clsAdminResLocation> getLocationFromID(int id);
    std::shared_ptr<clsAdminResLocation> getLocationFromName(const QString& name);
    bool addLocation(clsAdminResLocation* location);
    bool modifyLocation(clsAdminResLocation* location);
    bool deleteLocation(int id);
    bool isLocationPresent(const QString& name);
    bool doesLocationExist(int id);

    // Report definitions.
    std::shared_ptr<clsArrayList> getReportDefinitionsForCardSourceID(int cardSourceId, bool withCommonRows);
    std::shared_ptr<clsAdminLogDefinition> getReportDefinition(int id);
    std::shared_ptr<clsAdminLogDefinition> getEvacuationReportDefinition();
    bool addReportDefinition(clsAdminLogDefinition* definition);
    bool modifyReportDefinition(clsAdminLogDefinition* definition);
    bool deleteReportDefinition(int id);
    bool doesReportDefinitionExist(int id);

    // Stored filters.
    std::shared_ptr<clsWDOFilter> getFilter(int id);
    std::shared_ptr<clsArrayList> getFiltersForCardSourceID(int cardSourceId, bool withCommonRows);
    bool addFilter(clsWDOFilter* filter, int cardSourceId);
    bool modifyFilter(clsWDOFilter* filter);
    bool deleteFilter(int id);
    bool doesFilterExist(int id);

private:
    std::shared_ptr<CardSourceIdRanges> getVisibilityForAllCardSources();
    std::shared_ptr<clsArrayList> readCardSources(const AdminStatement& statement, bool readBinaryColumns);
    template <class T>
    std::shared_ptr<clsArrayList> readRows(const AdminStatement& statement);
    template <class T>
    std::shared_ptr<T> readFirstRow(const AdminStatement& statement);
    // Whether the query gives any row; none when it cannot be run.
    std::optional<bool> anyRow(const AdminStatement& statement);
    bool deleteRow(int id, const AdminStatement& statement);
    bool rowOfTableExists(const QString& table, int id);
    static QString getFilterListFromDesign(const QString& text);
};
