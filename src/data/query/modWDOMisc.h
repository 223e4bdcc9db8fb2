#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

struct AdoColumnInfo;
class clsDBColumnFormatBinary;
class clsWDOFilter;
class clsWDOFilterCriteria;
class clsWDORecordset;
class clsWDORecordView;
class clsWDOSession;
class clsWDOXColumn;
class clsWDOXColumnList;

// Free procedures of the data-object layer: the database lookup with its pick list, the
// record-selection prompt, filter helpers for code, and helpers about single columns and values.
namespace modWDOMisc {

// Column name and value text, in order, as the host lookup fills them.
using NameValueList = QList<QPair<QString, QString>>;

// Finds the records whose columns hold the lookup values (each pair one parenthesised comparison,
// joined by AND) and leaves that filter in the session's select statement. Several matches with
// refuseSeveralMatches set severalMatchesFound; otherwise the user picks from a list of the
// columns to show (also for a single match when confirmSingleMatch), whose layout is kept per card
// source. The recordset on the chosen record, or none. The prompt may replace the session. More
// than maxMatches records (when above 0) count as several matches and are never listed.
std::shared_ptr<clsWDORecordset> executeDatabaseLookup(std::shared_ptr<clsWDOSession>& session,
                                                       const NameValueList* lookupValues,
                                                       const QStringList* columnsToShow, int cardSourceID,
                                                       bool confirmSingleMatch, bool refuseSeveralMatches,
                                                       bool strictMatching, bool& severalMatchesFound,
                                                       bool& lookupCancelled, int maxMatches = 0);
// The lookup filter; none without session or values, and none when a pair names a column the
// session lacks or one of a type that cannot be compared (a lookup then finds nobody).
std::shared_ptr<clsWDOFilter> builFilterForDBLookup(clsWDOSession* session, const NameValueList* lookupValues,
                                                    bool strictMatching);
// "Matches" (strict) or "Contains" for text, "On" for dates, "=" for numbers, the yes/no
// comparison for booleans; -1 for a column the session lacks or of another type.
int getCompareMethodForDBLookup(const QString& columnName, clsWDOSession* session, bool strictMatching);
// The pick list shows exactly the columns to show, in the layout kept for the card source.
void adjustRecordViewForDatabaseLookup(clsWDORecordView* recordView, const QStringList* columnsToShow,
                                       int cardSourceID, const clsWDOXColumnList* columnList);
// Takes the single match (after the user confirms it when asked) or lets the user choose among
// several; no record says so. True when a record was accepted.
bool retrieveLDAPData(std::shared_ptr<clsWDOSession>& session, bool confirmSingleMatch, bool& lookupCancelled);
// The record-selection prompt over the session's records: true when the user confirmed a choice
// that is not empty, the recordset then standing on the first chosen record.
bool selectRecords(std::shared_ptr<clsWDOSession>& session, bool allowMultipleSelection, bool& lookupCancelled);
// A criterion comparing a column with a value of the given type; the codes are not checked.
std::shared_ptr<clsWDOFilterCriteria> newFilterCriteria(const QString& begParenthesis, const QString& columnName,
                                                        const QString& value, int valueType, int compareMethod,
                                                        int logicalOperation, const QString& endParenthesis);
// "END", "AND", "OR"; empty for any other code.
QString getLogicalOperationString(int logicalOperation);

// The distinct values of a column of the session's linked table, ascending (a null as one empty
// value); none when the column is unknown (no query runs) or the query fails. The session itself
// is not changed.
std::optional<QVariantList> getDistinctColumnValues(clsWDOSession* session, const QString& columnName);
// Today's date, the date and time, or the time as text, by an ADO date type; empty for others.
QVariant getCurrentDateTimeForType(int adoType);
// A column descriptor of a catalogue column; an unsupported type becomes -1.
std::shared_ptr<clsWDOXColumn> getWDOXColumnFromADOXColumn(const AdoColumnInfo* column);
// The picture a field tag ("<<Photo>>") names in the current record: from a picture column, or
// from the image file whose path a text column holds (offering the missing-image dialog when
// asked). A null image when there is none.
QImage getPictureForTaggedField(clsWDORecordset* recordset, const QString& taggedText,
                                const clsDBColumnFormatBinary* imageOptions, bool requestUserInput,
                                bool saveImageToPath);
// No column name is reserved.
QVariant isReservedColumnName(const QString& columnName);

// Whether the session can serve records now (it exists and reaches its data source); otherwise
// false with the message to show ("Unable to connect to the database", already translated).
bool checkSessionForUse(clsWDOSession* session, QString& message);

// Why the session cannot serve columns of a kind (0 text, 1 picture); empty when it can.
QString getImageColumnsProblemMessage(clsWDOSession* session, int columnKind);

} // namespace modWDOMisc
