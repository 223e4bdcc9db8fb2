#pragma once

#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoField.h"
#include "platform/recordset/AdoTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class AdoCommand;

// A static client-side recordset: rows and column metadata held in memory, positions
// 1-based, bookmarks stable for the life of the rows, Find, Filter and Sort evaluated on the
// rows held, and AddNew / Update / Delete written back to the base table by its key columns
// with bound parameters. A recordset without an active connection (fabricated or detached)
// keeps every change in memory.
class AdoRecordset
{
public:
    AdoRecordset();
    ~AdoRecordset();
    AdoRecordset(const AdoRecordset&) = delete;
    AdoRecordset& operator=(const AdoRecordset&) = delete;

    void setCursorLocation(int location);
    int cursorLocation() const;
    void setCursorType(int cursorType);
    int cursorType() const;
    void setLockType(int lockType);
    int lockType() const;

    // Opens the rows of an SQL text (options adCmdText) or of a whole table (adCmdTable,
    // adCmdTableDirect) on the connection. Values are bound to "?" placeholders in order. A text
    // that holds SQL a user typed runs through AdoGuardedSql, on a requery too.
    bool open(const QString& source, const AdoConnectionPtr& connection, int cursorType = Ado::adOpenStatic,
              int lockType = Ado::adLockOptimistic, int options = Ado::adCmdText,
              const QVariantList& values = {}, bool userText = false);
    // Opens the rows of a command (its text, type, parameters and connection).
    bool open(AdoCommand& command, int cursorType = Ado::adOpenStatic, int lockType = Ado::adLockOptimistic);
    // A fabricated recordset: append the fields first, then open it without a source.
    bool appendField(const AdoFieldInfo& info);
    bool openFabricated();
    bool close();
    int state() const;
    bool isOpen() const;

    AdoConnectionPtr activeConnection() const;
    // A recordset given no connection is detached: its rows stay, its writes stay in memory.
    void setActiveConnection(const AdoConnectionPtr& connection);
    // The table that writes go to; found from the source when it names one table.
    void setUpdateTable(const QString& tableName);
    QString updateTable() const;
    QString source() const;

    // Cursor.
    bool isBOF() const;
    bool isEOF() const;
    int recordCount() const;
    int absolutePosition() const;        // 1-based; Ado::adPosBOF / adPosEOF / adPosUnknown
    bool setAbsolutePosition(int position);
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool move(int numRecords, int start = Ado::adBookmarkCurrent);
    QVariant bookmark() const;           // an integer; Empty when on no row
    bool setBookmark(const QVariant& bookmark);
    bool supports(int cursorOptions) const;
    bool isCurrentDeleted() const;

    // ADO criteria: "[Name] = 'O''Brien'", "[Start] >= #2014-05-01#", "[Name] LIKE '*mit*'",
    // "[ID] = 42", "[X] IS NULL". Find tests one criterion from the current row (or start)
    // and stands on the first match, or at EOF / BOF when there is none.
    bool find(const QString& criteria, int skipRecords = 0, int searchDirection = Ado::adSearchForward,
              const QVariant& start = QVariant());
    // Filter: criteria joined by AND / OR, with parentheses; empty text removes the filter.
    bool setFilter(const QString& filter);
    QString filter() const;
    // Sort: "Name ASC, [Start Date] DESC"; empty text restores the order of the source. Like a new
    // filter, a new order stands on its first row.
    bool setSort(const QString& sort);
    QString sort() const;
    // Re-reads the current row (or every row) from the data source.
    bool resync(int affectRecords = Ado::adAffectCurrent, int resyncValues = Ado::adResyncAllValues);
    // Runs the source again; the position returns to the first row.
    bool requery();

    // Fields.
    int fieldCount() const;
    AdoField field(int index) const;
    AdoField field(const QString& name) const;   // case-insensitive; invalid when absent
    int fieldIndex(const QString& name) const;   // -1 when absent
    QList<AdoFieldInfo> fieldInfos() const;
    QVariant value(const QString& name) const;
    QVariant value(int index) const;

    // Editing.
    int editMode() const;
    bool isUpdatable() const;
    bool addNew();
    bool update();
    bool cancelUpdate();
    bool deleteCurrent(int affectRecords = Ado::adAffectCurrent);

    QString errorDescription() const;
    void clearError();

private:
    std::shared_ptr<AdoRecordsetState> m_state;
};

using AdoRecordsetPtr = std::shared_ptr<AdoRecordset>;
