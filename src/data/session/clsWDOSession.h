/*
 * Declares the object through which the record helpers and list fillers reach a database: they ask
 * it for the recordset, record view or schema instead of opening these themselves. A caller gives
 * it an address, calls synchronizeSession and then asks for what it needs, as
 * getTablesForCategoryEntries does. The main parts are held by shared_ptr, so a caller may keep
 * one beyond the call that returned it. Many operations answer with a bool, while m_error holds a
 * text that peekErrorMessage returns.
 */
#pragma once

#include "data/core/WDOEvent.h"
#include "platform/recordset/clsEventQueue.h"
#include "util/clsTokenValuePairList.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

// The parts are only declared by name, which is enough for shared_ptr members and raw pointers. A
// source file that calls into a part must include that part's own header, as
// modMiscUtilitiesRecords.cpp does for the recordset and the record view.
class TaggedTextView;

class clsWDOAddress;
class clsWDOConnection;
class clsWDOCommand;
class clsWDORecordset;
class clsWDORecordView;
class clsWDOAutoUpdates;
class clsWDOOptions;
class clsWDOSchema;
class clsWDOXCatalog;
class clsWDOXColumnList;
class clsWDOFilter;
class clsWDOQuantity;
class clsSelectionList;

// The handle on one record database: address, connection, command, recordset, record view and
// automatic field updates, wired to one another and brought up to date in a fixed order.
class clsWDOSession
{
public:
    // Column name and value pairs to match, in order.
    using ColumnValueList = clsTokenValuePairList;

    clsWDOSession();
    ~clsWDOSession();
    // A member-wise copy would leave two sessions holding the same parts, so that a change made
    // through one would show in the other.
    clsWDOSession(const clsWDOSession&) = delete;
    clsWDOSession& operator=(const clsWDOSession&) = delete;

    void setAddress(const clsWDOAddress* wdo_address_);
    // The caller receives a shared_ptr of its own. If the session later puts another part in this
    // place, the caller still holds the old one, so fetch the part again after such a change.
    std::shared_ptr<clsWDOAddress> getAddress() const { return m_address; }
    void setConnection(const clsWDOConnection* wdo_connection_);
    std::shared_ptr<clsWDOConnection> getConnection() const { return m_connection; }
    // A plain pointer without ownership. It can be null, so test it before use, and don't take it
    // as a reason for the schema to outlive the session.
    clsWDOSchema* getSchema() const;
    std::shared_ptr<clsWDOXCatalog> getCatalog() const;
    // The shared_ptr parameter lets the session hold the caller's own object. The set methods take
    // a pointer to const instead, which carries no ownership.
    void pointToCommand(const std::shared_ptr<clsWDOCommand>& wdo_command_);
    void setCommand(const clsWDOCommand* wdo_command_);
    std::shared_ptr<clsWDOCommand> getCommand() const { return m_command; }
    void pointToRecordset(const std::shared_ptr<clsWDORecordset>& wdo_recordset_);
    void setRecordset(const clsWDORecordset* wdo_recordset_);
    std::shared_ptr<clsWDORecordset> getRecordset() const { return m_recordset; }
    void setRecordView(const clsWDORecordView* wdo_record_view_);
    std::shared_ptr<clsWDORecordView> getRecordView() const { return m_recordView; }
    void setAutoUpdates(const clsWDOAutoUpdates* wdo_auto_updates_);
    std::shared_ptr<clsWDOAutoUpdates> getAutoUpdates() const { return m_autoUpdates; }
    void setWDOOptions(const clsWDOOptions* wdo_options_);
    // No field of the session holds the options, so unlike the getters above this one can't simply
    // return a member.
    std::shared_ptr<clsWDOOptions> getWDOOptions() const;
    bool renameTable(const QString& old_table_name_, const QString& new_table_name_);
    bool renameColumn(const QString& table_name_, const QString& old_column_name_, const QString& new_column_name_,
                      bool for_server_company_type_);
    bool isFilterOn() const;
    bool isSameAs(const clsWDOSession* wdo_session_) const;
    bool clearFilter();
    bool isLinked() { return isConnected(); }
    bool isConnected();
    bool executeCommand(int command_type_, const QString& command_string_, const QStringList* prm_names_,
                        const QVariantList* prm_values_, bool is_row_returning_,
                        std::shared_ptr<clsWDORecordset>* wdo_recordset_);
    bool resetConnection();
    // One transaction on the session's connection: several action queries kept or undone whole.
    bool beginTransaction();
    bool commitTransaction();
    bool rollbackTransaction();
    void setPrintSelection(const clsSelectionList* print_selection_);
    clsSelectionList* getPrintSelection() const;
    std::shared_ptr<clsWDOQuantity> getDBQuantity() const { return m_quantity; }
    // Leaves the text in place, so asking twice gives the same answer while the session does not
    // change it.
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    QString getSaveTag() const { return QStringLiteral("WDOSession"); }
    void assignObject(const clsWDOSession* wdo_session_);
    void readObject(const QString& buffer_);
    void readObject(const TaggedTextView& text);
    QString writeObject() const;
    bool synchronizeForAdd();
    bool fetchRecords(bool skip_binary_);
    bool synchronizeSession(bool reopen_connection_);
    bool updateRecordView(const clsWDORecordView* record_view_);
    bool synchronizeDBQuantity();
    int getLastAutoNumberAddedToTable(const QString& table_name_);
    std::shared_ptr<clsWDOSession> getWDOSessionForFilter(const clsWDOFilter* wdo_filter_, bool fetch_recordset_);
    bool isReadOnly() const;
    // With identical_, text values match character for character, as identifiers do.
    bool findMatchingRecord(const ColumnValueList* col_values_list_, bool find_exact_match_,
                            bool show_multiple_matches_, bool allow_multiple_selection_,
                            bool& match_selection_cancelled_, bool& found_multiple_matches_,
                            bool identical_ = false);
    std::shared_ptr<clsWDOXColumnList> getWDOXColumnList() const;

    // The text is passed by reference; a handler that needs it after returning should make a copy.
    WDOEvent<const QString&> eveError;

private:
    void wireParts();
    bool hasNamedQueries();
    bool executeNamedQuery(const QString& name, const QStringList* prm_names_, const QVariantList* prm_values_,
                           bool is_row_returning_, std::shared_ptr<clsWDORecordset>* wdo_recordset_);
    void wireRecordset();
    void keepError(const QString& text);

    std::shared_ptr<clsWDOAddress> m_address;
    std::shared_ptr<clsWDOConnection> m_connection;
    std::shared_ptr<clsWDOCommand> m_command;
    std::shared_ptr<clsWDORecordset> m_recordset;
    std::shared_ptr<clsWDORecordView> m_recordView;
    std::shared_ptr<clsWDOAutoUpdates> m_autoUpdates;
    std::shared_ptr<clsWDOQuantity> m_quantity;
    clsEventQueue m_busy;
    QString m_error;
    // Members are destroyed in reverse order of declaration, so both subscriptions go before the
    // recordset and the connection are released. Keep them below the parts.
    WDOSubscription m_connectionError;
    WDOSubscription m_recordsetError;
};
