#pragma once

#include "admin/clsAdminLogChoiceCardSource.h"

#include "tracking/GlobalSearchResult.h"

#include <QVariant>

#include <functional>
#include <memory>

class clsAdminResCardSource;
class clsArrayList;
class clsPGKeyFields;
class clsWDOFilter;
class clsWDOFilterCriteria;
class clsWDORecordset;
class clsWDOXColumnList;

// The workstation's view of the cardholder groups: every group the running product may show, the
// groups offered at this workstation, and the current group every task screen works with. It
// chooses a group from a scanned identifier (and undoes that), and notices groups that another
// workstation changed in a shared company database.
class clsCardSourceList
{
public:
    using GroupPtr = std::shared_ptr<clsAdminResCardSource>;

    // Copies both lists into new group objects and the pending automatic selection.
    void assignObject(const clsCardSourceList& other);
    std::shared_ptr<clsArrayList> getCardSourceList() const { return m_cardSources; }
    std::shared_ptr<clsArrayList> getWorkstationCardSourceList() const { return m_workstationCardSources; }
    int getPreAutoSelectID() const { return m_preAutoSelectId; }
    int getNumberOfSources() const;
    int getNumberOfWorkstationCards() const;

    // Loads the groups, builds the workstation list and makes the remembered (or first offered)
    // group current.
    bool loadCardSources();

    int getCardSourceIndex(int id) const;
    GroupPtr getCardSourceFromID(int id) const;
    GroupPtr getWSCardSourceFromID(int id) const;
    // The first group of exactly this name.
    GroupPtr GetCardSource(const QString& name) const;
    bool replaceCardSource(int id, const GroupPtr& copy);

    int getSelectedCardSourceID() const;
    GroupPtr getSelectedCardSource() const { return m_selected; }
    bool selectCardSourceFromID(int id);
    bool selectCardSource(const QString& name);

    // The first offered group whose auto-select rule accepts the identifier becomes current; the
    // group current before is remembered until revertToPreAutoSelectCardSource.
    bool autoSelectCardSource(const QString& identifier);
    bool autoSelectCardSourceByName(const QString& name);
    // Empty when nothing was pending or nothing had to change; else whether the re-selection worked.
    QVariant revertToPreAutoSelectCardSource();

    bool refreshCurrentCardSource(bool& modified);
    bool refreshCardSource(GroupPtr& group, bool loadDocument, bool& modified);
    bool IsWorkstationListOutOfDate() const { return isListOutOfDate(m_workstationCardSources.get()); }
    bool refreshWorkstationCardSources(bool& modified);
    bool IsCardSourcesListOutOfDate() const { return isListOutOfDate(m_cardSources.get()); }
    bool refreshCardSourceList(bool& modified);
    bool getLatestCopyOfCardSource(GroupPtr& group, bool loadDocument);

    // Searches the value in the ID and information fields of every offered group (of the chosen
    // ones, when the choice is not every group); none when the value is empty, no group is offered
    // or the user cancelled.
    std::shared_ptr<GlobalSearchResultList> searchCardSources(const QString& value, bool exactMatch, bool& cancelled,
                                                              const clsAdminLogChoiceCardSource& groupsToSearch);
    // Shows the search's progress once per group; false when the user cancelled. Headless, the
    // search runs to its end.
    using SearchProgress = std::function<bool(int position, int total, const QString& caption)>;
    static void setSearchProgress(SearchProgress progress);

    // Writes the current group back to the company database.
    void saveCurrentCardSource();
    bool GenerateWorkstationCardSourceList();
    void synchronizeDocumentForIndex(int position);
    // The IDs of the workstation list (or of every group), optionally only the user's groups;
    // none when that list is absent.
    std::shared_ptr<QList<int>> getCardSourceIDs(bool workstationIDs, bool onlyUsersGroups) const;
    std::shared_ptr<clsArrayList> getCardsAvailableForUser() const;

    // The groups this workstation offers and the group it had current. Kept here until the
    // workstation options and profile carry them.
    clsAdminLogChoiceCardSource& getWorkstationChoice() { return m_workstationChoice; }
    int getCurrentCardsourceID() const { return m_currentCardSourceId; }
    void setCurrentCardsourceID(int id) { m_currentCardSourceId = id; }

private:
    bool isListOutOfDate(const clsArrayList* list) const;
    bool refreshSubList(const clsArrayList* list, bool& modified, bool& reload);
    static bool isCompanyFileBased();
    static GroupPtr groupAt(const clsArrayList* list, int position);
    static std::shared_ptr<clsWDOFilter> buildSearchFilter(const QString& value, const clsWDOXColumnList* columns,
                                                           const clsPGKeyFields* keyFields, bool exactMatch);
    static std::shared_ptr<clsWDOFilterCriteria> buildSearchCriteria(const QString& value, const clsWDOXColumnList* columns,
                                                                     const QString& columnName, bool exact);
    static void AddRecordsToGlobalResultsList(clsWDORecordset* recordset, GlobalSearchResultList& results,
                                              const clsAdminResCardSource& group);
    static GlobalSearchResult createGlobalSearchResult(clsWDORecordset* recordset, const clsAdminResCardSource& group);

    std::shared_ptr<clsArrayList> m_cardSources;
    GroupPtr m_selected;
    std::shared_ptr<clsArrayList> m_workstationCardSources;
    int m_preAutoSelectId = 0;
    int m_totalCardSourceCount = 0;
    clsAdminLogChoiceCardSource m_workstationChoice;
    int m_currentCardSourceId = 0;
};
