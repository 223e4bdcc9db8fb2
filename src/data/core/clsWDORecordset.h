#pragma once

#include "data/core/WDOEvent.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "platform/recordset/AdoRecordset.h"
#include "platform/recordset/clsEventQueue.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class clsWDOCommand;
class clsWDOQuantity;
class clsWDOFilter;
class clsWDOXColumnList;
class clsItemDescList;
struct WDOSelectColumnChoice;
struct WDOSelectFilterChoice;

// Column names and the values to write or match, in order.
using WDOColumnValuePairs = clsTokenValuePairList;

// The data layer's set of current rows: opened from its active command with its options,
// reopened only when something that matters changed, optionally without the binary columns
// (read later for one row at a time), positioned, read and written, searched and filtered.
// Row positions and the print selection are 1-based.
class clsWDORecordset
{
public:
    clsWDORecordset();
    ~clsWDORecordset();
    clsWDORecordset(const clsWDORecordset&) = delete;
    clsWDORecordset& operator=(const clsWDORecordset&) = delete;

    // Parts and state.
    void setRecordsetOptions(const clsWDORecordsetOptions* recordset_options_);
    clsWDORecordsetOptions* getRecordsetOptions() const { return m_options.get(); }
    void setSelectionList(const clsSelectionList* selection_list_);
    clsSelectionList& getSelectionList() { return m_selection; }
    void setWDOQuantity(const clsWDOQuantity* quantity_);
    clsWDOQuantity* getWDOQuantity() const { return m_quantity.get(); }
    bool synchronizeWDOQuantity();
    void setOpenedOnCommand(const clsWDOCommand* command_);
    clsWDOCommand* getOpenedOnCommand() const { return m_openedOnCommand.get(); }
    void setOpenedOnOptions(const clsWDORecordsetOptions* recordset_options_);
    clsWDORecordsetOptions* getOpenedOnOptions() const { return m_openedOnOptions.get(); }
    void setAdoRecordset(const AdoRecordsetPtr& ado_recordset_) { m_ado = ado_recordset_; }
    AdoRecordsetPtr getAdoRecordset() const { return m_ado; }
    void setActiveCommand(clsWDOCommand* command_);
    clsWDOCommand* getActiveCommand() const { return m_activeCommand; }
    bool getBinarySkipped() const { return m_binarySkipped; }

    // Opening, cursor and navigation.
    bool synchronizeRecordset(bool skip_binary_);
    bool isRecordsetOpen() const;
    bool reOpenRecordset();
    bool closeRecordset();
    void cancelRecordsetUpdate();
    bool containsRecords() const;
    bool setFilter(const QString& filter_);
    bool isRecordsetUpdatable() const;
    bool isBOF() const;
    bool isEOF() const;
    bool isPointingToValidRecord() const;
    bool moveToFirstRecord();
    bool moveToLastRecord();
    bool moveToPreviousRecord();
    bool moveToNextRecord();
    bool moveToRecord(int position_);
    bool supportsResync() const;
    bool resyncCurrentRow();
    bool requeryRecordset();
    int getRecordCount() const;
    bool setAbsolutePosition(int position_, bool resync_);
    int getAbsolutePosition() const;
    std::shared_ptr<clsWDOXColumnList> getFetchableWDOXColumnList();
    std::shared_ptr<clsWDOXColumnList> getFetchedWDOXColumnList();
    std::unique_ptr<clsWDORecordset> getDisconnectedEmptyRow();
    std::unique_ptr<clsWDORecordset> fetchBlankRow(bool skip_binary_);
    // The columns of a blank row of the statement, known without fetching one again while the
    // connection's table descriptions hold.
    std::shared_ptr<clsWDOXColumnList> getBlankRowColumnList();
    // The same for the active command's statement text, when the caller has it.
    std::shared_ptr<clsWDOXColumnList> getBlankRowColumnList(const QString& statement);
    std::unique_ptr<clsWDORecordset> fetchRowsForMatchingFilter(const WDOSelectColumnChoice* column_choice_,
                                                               const WDOSelectFilterChoice* filter_choice_,
                                                               bool skip_binary_);
    int getRecordCountAtSource();
    bool isRecordsetInSyncWithSource();

    // Field values and record writes.
    bool executeActionAddNew();
    bool executeActionUpdate();
    bool deleteRecord();
    bool addRecord(const WDOColumnValuePairs* pairs_, const clsItemDescList* binary_formatting_list_);
    bool editRecord(int position_, const WDOColumnValuePairs* pairs_, const clsItemDescList* binary_formatting_list_);
    bool editMultipleRecords(const clsSelectionList* selection_, const WDOColumnValuePairs* pairs_,
                             const clsItemDescList* binary_formatting_list_);
    bool deleteRecords(const clsSelectionList* selection_);
    void setFieldValue(const QString& field_name_, QVariant& value_);
    QVariant getFieldValue(const QString& field_name_);
    std::unique_ptr<clsWDORecordset> getAllColumnsForCurrentRow();
    std::unique_ptr<clsWDORecordset> getUnfetchedColumnsForCurrentRow(const QStringList& column_names_);
    std::unique_ptr<clsWDORecordset> getAdditionalColumnsForCurrentRow(const WDOSelectColumnChoice* column_choice_);
    std::shared_ptr<clsWDOFilter> getFilterForCurrentRow();
    AdoField getADOField(const QString& field_name_);
    AdoField getFetchedADOField(const QString& field_name_) const;
    void setFetchedFieldValue(const QString& field_name_, QVariant& value_);
    QVariant getFetchedFieldValue(const QString& field_name_) const;
    QVariant getFetchedFieldValueByPos(int index_) const;
    QString getAutoNumberField() const;
    int getLastAutoNumberAdded() const;
    bool doesFieldExist(const QString& field_name_) const;
    bool updateRecordEntries(const WDOColumnValuePairs* pairs_, const clsItemDescList* binary_formatting_list_);
    // Adds amount_ to a numeric column of the record at the position in one UPDATE at the source
    // ("column = column + amount", the record named by its key), so that two workstations changing
    // it at once both count; the row is read again afterwards. False, with the error text, when the
    // record source is no table with a key or the row is gone.
    bool addToFieldAtSource(int position_, const QString& field_name_, qint64 amount_);

    // Matching, filters and selected rows.
    bool moveToMatchingRecord(const QString& field_name_, const QString& value_, int search_direction_,
                              int start_position_, bool loose_match_, bool resync_on_failure_);
    QString getFieldValueForRecordGrid(int ado_type_, const QString& field_name_) const;
    QString getDelimitedFieldValue(const QString& delimiter_, int ado_type_, const QString& field_name_) const;
    bool readQuantities(QList<int>& quantities_, const QString& quantity_column_);
    std::unique_ptr<clsWDORecordset> fetchRowsForMatchingColValues(const WDOSelectColumnChoice* column_choice_,
                                                                  const WDOColumnValuePairs* pairs_, bool exact_match_,
                                                                  bool identical_ = false);
    std::unique_ptr<QStringList> getValuesOfSpecifiedFetchedFieldForSelectedRows(const QString& field_name_);
    bool doesFilterApplyToCurrentRow(const clsWDOFilter* filter_) { return doesFilterApplyToCurrentRow(filter_, nullptr); }
    // The same; when the test cannot be carried out (no current record, a column the source does
    // not have, the query fails) the answer is false and failure_ receives why.
    bool doesFilterApplyToCurrentRow(const clsWDOFilter* filter_, QString* failure_);

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    void assignObject(const clsWDORecordset* recordset_);
    bool isSameAs(const clsWDORecordset* recordset_) const;
    bool isSimilarAs(const clsWDORecordset* recordset_) const { return isSameAs(recordset_); }
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("Recordset"); }

    WDOEvent<> eveFree;
    WDOEvent<> eveRecordsetOptionsChanged;
    WDOEvent<const QString&> eveError;

private:
    bool moveOneRecord(bool forward);
    // Open and updatable; raises the error that says which is missing.
    bool canWriteRecords();
    void raiseError(const QString& text);
    void setErrorMessage(const QString& text) { m_error = text; }
    bool openOnActiveCommand(bool skipBinary);
    bool openOnCommand(clsWDOCommand* command, bool skipBinary);
    bool synchronizeSelectionList();
    bool isActiveCommandChanged() const;
    bool areRecordsetOptionsChanged() const;
    QStringList getRowKeyColumnNames();
    QVariant getColumnValueForFilterCriteria(const QString& columnName) const;
    bool containsUnfetchedField(const QStringList& names) const;
    QStringList getUnfetchedFieldNames(const QStringList& names) const;
    bool isPlainLocalDay(const QDate& date) const;
    void binaryFormatForColumn(const QString& column, const clsItemDescList* list, int& format, int& compression) const;
    std::unique_ptr<clsWDORecordset> secondRecordsetFor(const WDOColumnValuePairs* pairs);
    struct MatchPlan;
    // The rows of a lookup by a plan kept from an earlier one: the values bound, the statement run.
    std::unique_ptr<clsWDORecordset> fetchRowsByPlan(const MatchPlan& plan, const WDOSelectFilterChoice& choice,
                                                     const QVariantList& values);

    std::unique_ptr<clsWDORecordsetOptions> m_options;
    clsSelectionList m_selection;
    std::unique_ptr<clsWDOQuantity> m_quantity;
    std::unique_ptr<clsWDOCommand> m_openedOnCommand;
    std::unique_ptr<clsWDORecordsetOptions> m_openedOnOptions;
    bool m_binarySkipped = false;
    AdoRecordsetPtr m_ado;
    clsWDOCommand* m_activeCommand = nullptr;
    WDOSubscription m_commandFree;
    WDOSubscription m_commandDestroying;
    QString m_error;
    clsEventQueue m_busy;
    std::unique_ptr<clsWDORecordset> m_cachedFullRow;
    int m_cachedPosition = 0;
    std::shared_ptr<clsWDOXColumnList> m_cachedFetchedColumns;
    // Whether each day read so far has one UTC offset throughout (by Julian day).
    mutable QHash<qint64, bool> m_plainLocalDays;
    // The command a skipped-binary open ran on (a copy with the binary columns left out).
    std::unique_ptr<clsWDOCommand> m_skipCommand;
    // The command of a derived recordset, which it owns.
    std::unique_ptr<clsWDOCommand> m_ownedCommand;
    // The command of a recordset fetched by a kept lookup plan, which the plan shares.
    std::shared_ptr<clsWDOCommand> m_planCommand;
};
