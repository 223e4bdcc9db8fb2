/*
 * Runs a database lookup from name and value pairs, and helps with building filters, listing
 * distinct column values, loading tagged pictures and checking sessions. A lookup turns the pairs
 * into a filter, fetches the matching records, narrows the record view to the requested columns,
 * then takes the single match or prompts the user. The session travels through that chain as a
 * reference to a shared pointer because the prompt may replace it, so it is tested again
 * afterwards. Missing input is answered with a neutral result such as a null pointer, an empty
 * optional or cmNone.
 */
#include "data/query/modWDOMisc.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsFieldValue.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDORecordView.h"
#include "data/kinds/HelperUtilities.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/modWDODialogs.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modMSGDB.h"
#include "util/clsMousePointer.h"
#include "util/modBasicFileOperations.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <exception>

namespace modWDOMisc {

namespace {

// Key under which the pick list's column layout is kept. adjustRecordViewForDatabaseLookup reads
// with it and executeDatabaseLookup saves with it, so both must use the same text or the user's
// layout is lost.
const QString kLookupSubTag = QStringLiteral("Lookup");

void reportFailure(const QString& procedureName, const std::exception& e)
{
    modCLShare::reportError(QStringLiteral("modWDOMisc.") + procedureName, modCLShare::kErrRuntime,
                            QString::fromUtf8(e.what()));
}

// Field tags of plain text: "<<" name ">>". Rich text reaches here as its plain text.
const QRegularExpression& fieldTagPattern()
{
    // The lazy quantifier ends a tag at the nearest closing pair, so "<<First>> <<Last>>" gives
    // the two tags First and Last, not one long one. At least one character must stand between the
    // pairs, so "<<>>" alone is no tag.
    static const QRegularExpression pattern(QStringLiteral("<<(.+?)>>"));
    return pattern;
}

bool containsDBFieldTags(const QString& text) { return fieldTagPattern().match(text).hasMatch(); }

QString firstTaggedFieldName(const QString& text) { return fieldTagPattern().match(text).captured(1); }

// Decides by the first tag alone. The column is sought in the active command's list if there is a
// command, otherwise in the fetched list. An unknown column or a missing list counts as not
// binary, which sends getPictureForTaggedField down its path-text branch.
bool isTaggedFieldBinary(const QString& text, clsWDORecordset* recordset)
{
    const clsWDOCommand* command = recordset->getActiveCommand();
    const auto columns = command ? command->getWDOXColumnList() : recordset->getFetchedWDOXColumnList();
    const auto column = columns ? columns->getColumn(firstTaggedFieldName(text)) : nullptr;
    return column && AdoTypeUtilities::isBinaryType(column->getColumnType());
}

// Copies the text between the tags and puts the record's value in place of each tag. For
// "img/<<ID>>.png" with ID 7 the match spans 4 to 10, so the result grows from "img/" to "img/7"
// and the final mid(10) adds ".png". A null or empty value adds nothing, but its tag still
// disappears.
QString replaceDBFieldTags(const QString& text, clsWDORecordset* recordset)
{
    QString result;
    qsizetype from = 0;
    auto it = fieldTagPattern().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        const QVariant value = recordset->getFieldValue(match.captured(1));
        if (!Ado::isNullVariant(value) && !Ado::isEmptyValue(value))
            result += value.toString();
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

// The time as the regional long format writes it, without a time-zone name.
QString longTimeText(const QTime& time)
{
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::LongFormat);
    // In Qt time formats t stands for the time zone. It is removed with the blanks around it, so
    // "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return locale.toString(time, format.trimmed());
}

} // namespace

// ---- the database lookup

int getCompareMethodForDBLookup(const QString& columnName, clsWDOSession* session, bool strictMatching)
{
    if (!session)
        return cmNone;
    const auto columns = session->getWDOXColumnList();
    const auto column = columns ? columns->getColumn(columnName) : nullptr;
    if (!column)
        return cmNone;
    // The column type picks the comparison, and strictMatching matters for text only. A type
    // outside these groups, such as a binary one, ends at cmNone, which makes
    // builFilterForDBLookup refuse the whole lookup.
    const int type = column->getColumnType();
    if (AdoTypeUtilities::isTextType(type))
        return strictMatching ? cmMatches : cmContains;
    if (AdoTypeUtilities::isDateType(type))
        return cmOn;
    if (AdoTypeUtilities::isNumericType(type))
        return cmEqual;
    if (AdoTypeUtilities::isBooleanType(type))
        return cmBoolEqual;
    return cmNone;
}

// Builds one criterion per pair, so Name=Smith and City=Rome on text columns with loose matching
// become (Name contains Smith) AND (City contains Rome). Null and empty input differ: null values
// give no filter, which stops executeDatabaseLookup before it fetches, while an empty list gives a
// filter set to foNone.
std::shared_ptr<clsWDOFilter> builFilterForDBLookup(clsWDOSession* session, const NameValueList* lookupValues,
                                                    bool strictMatching)
{
    if (!session || !lookupValues)
        return nullptr;
    clsWDOFilterCriteriaList list;
    for (const auto& [name, value] : *lookupValues) {
        const int method = getCompareMethodForDBLookup(name, session, strictMatching);
        // A pair that cannot be compared would widen the lookup to people it does not name.
        if (method == cmNone)
            return nullptr;
        const auto criterion = newFilterCriteria(QStringLiteral("("), name, value, vtText, method, loAnd,
                                                 QStringLiteral(")"));
        list.addFilterCriteria(criterion.get());
    }
    auto filter = std::make_shared<clsWDOFilter>();
    if (list.getNumberOfFilterCriteria() == 0) {
        filter->setFilterOption(clsWDOFilter::foNone);
        return filter;
    }
    // Every criterion was made with loAnd, so the last one would announce a successor that does
    // not exist; loEnd closes the chain. Positions in this list count from one, which makes the
    // count the last position.
    list.getFilterCriteria(list.getNumberOfFilterCriteria())->setLogicalOperation(loEnd);
    filter->setFilterCriteriaList(&list);
    filter->setFilterOption(clsWDOFilter::foCriteriaList);
    return filter;
}

void adjustRecordViewForDatabaseLookup(clsWDORecordView* recordView, const QStringList* columnsToShow,
                                       int cardSourceID, const clsWDOXColumnList* columnList)
{
    if (!recordView || !columnsToShow)
        return;
    const auto attributes = recordView->getColumnAttributesList();
    // The stored layout is loaded before visibility is set, so columns shown or hidden in an
    // earlier lookup do not outweigh columnsToShow. Hiding all columns first leaves just the
    // listed ones visible.
    attributes->synchronizeWorkstationAttributes(cardSourceID, columnList, kLookupSubTag);
    attributes->setVisibilityForAllColumns(false);
    for (const QString& name : *columnsToShow) {
        if (name.isEmpty())
            continue;
        if (const auto column = recordView->getColumnAttributes(name))
            column->setIsVisible(true);
    }
}

bool selectRecords(std::shared_ptr<clsWDOSession>& session, bool allowMultipleSelection, bool& lookupCancelled)
{
    if (!session)
        return false;
    if (!modWDODialogs::showWDORecordSelectionDialogForLookup(session, allowMultipleSelection, lookupCancelled))
        return false;
    // The dialog received the pointer by reference and may have replaced or cleared it, so the
    // recordset is read only now. A confirmed dialog with nothing selected still counts as no
    // choice.
    const auto recordset = session ? session->getRecordset() : nullptr;
    if (!recordset || recordset->getSelectionList().getNumberOfItems() < 1)
        return false;
    return recordset->setAbsolutePosition(recordset->getSelectionList().getFirstSelectedItem(), false);
}

bool retrieveLDAPData(std::shared_ptr<clsWDOSession>& session, bool confirmSingleMatch, bool& lookupCancelled)
{
    if (!session)
        return false;
    const int count = session->getRecordset()->getRecordCount();
    if (count <= 0) {
        modMessages::showMsgDirectoryLookupNoRecords();
        return false;
    }
    if (count == 1 && !confirmSingleMatch)
        return true;
    return selectRecords(session, false, lookupCancelled);
}

std::shared_ptr<clsWDORecordset> executeDatabaseLookup(std::shared_ptr<clsWDOSession>& session,
                                                       const NameValueList* lookupValues,
                                                       const QStringList* columnsToShow, int cardSourceID,
                                                       bool confirmSingleMatch, bool refuseSeveralMatches,
                                                       bool strictMatching, bool& severalMatchesFound,
                                                       bool& lookupCancelled, int maxMatches)
{
    // A null session also yields a null filter, so the test below covers the session calls further
    // down as well.
    const auto filter = builFilterForDBLookup(session.get(), lookupValues, strictMatching);
    if (!filter)
        return nullptr;
    clsMousePointer pointer;
    pointer.showWaitingState();
    clsWDOSelectFilterChoice choice;
    choice.setFilterObject(filter.get());
    choice.setFilterChoice(fcFilter);
    session->getCommand()->getSelectStatement()->setSelectFilterChoice(&choice);
    if (!session->fetchRecords(true) || !session->getRecordset()->containsRecords())
        return nullptr;
    const int count = session->getRecordset()->getRecordCount();
    // With maxMatches 50, a result of 50 records goes on and one of 51 does not; 0 switches the
    // limit off. The flag is set here but never cleared, so the caller must pass it in as false to
    // read it reliably.
    if ((count > 1 && refuseSeveralMatches) || (maxMatches > 0 && count > maxMatches)) {
        severalMatchesFound = true;
        return nullptr;
    }
    adjustRecordViewForDatabaseLookup(session->getRecordView().get(), columnsToShow, cardSourceID,
                                      session->getWDOXColumnList().get());
    pointer.restorePreviousState();
    std::shared_ptr<clsWDORecordset> result;
    // The session is tested again because the prompt may have emptied the pointer. The layout is
    // saved afterwards whether or not a record was chosen, so column changes made before a cancel
    // are kept too.
    if (retrieveLDAPData(session, confirmSingleMatch, lookupCancelled) && session)
        result = session->getRecordset();
    // The next lookup for the card source shows the pick list as the user left it.
    if (session && session->getRecordView())
        session->getRecordView()->getColumnAttributesList()->saveAttributesToWorkstation(cardSourceID, kLookupSubTag);
    return result;
}

// ---- filters built in code

std::shared_ptr<clsWDOFilterCriteria> newFilterCriteria(const QString& begParenthesis, const QString& columnName,
                                                        const QString& value, int valueType, int compareMethod,
                                                        int logicalOperation, const QString& endParenthesis)
{
    clsWDOColumnValue right;
    right.setValueType(valueType);
    right.setValue(value);
    auto criterion = std::make_shared<clsWDOFilterCriteria>();
    criterion->setBegParenthesis(begParenthesis);
    criterion->getLHSValue()->setValueType(vtColumn);
    criterion->getLHSValue()->setValue(columnName);
    criterion->setRHSValue(&right);
    criterion->setCompareMethod(compareMethod);
    criterion->setLogicalOperation(logicalOperation);
    criterion->setEndParenthesis(endParenthesis);
    return criterion;
}

QString getLogicalOperationString(int logicalOperation) { return clsWDOFilter::getLogicalOperationString(logicalOperation); }

// ---- columns and fields

std::optional<QVariantList> getDistinctColumnValues(clsWDOSession* session, const QString& columnName)
{
    // No value means the question could not be answered, while an empty list means the query ran
    // and found no rows.
    if (!session || columnName.isEmpty())
        return std::nullopt;
    const auto known = session->getWDOXColumnList();
    const auto column = known ? known->getColumn(columnName) : nullptr;
    if (!column)
        return std::nullopt;
    // A copy runs the query, so the given session keeps its command and its rows.
    clsWDOSession copy;
    copy.assignObject(session);
    if (!copy.synchronizeSession(false))
        return std::nullopt;
    // Names from the database go into the text quoted, whatever characters they hold.
    const clsWDOLiterals* literals = copy.getCommand()->getActiveLiterals();
    const QString name = modWDOSQL::quoteIdentifier(column->getColumnName(), literals);
    const QString table = modWDOSQL::quoteQualifiedName(session->getCommand()->getLinkedTable(), literals);
    // Both places marked %1 take the column name. The two names go in through a single arg call
    // because chained calls would also replace a %1 or %2 that happens to stand inside a name.
    const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1 ASC").arg(name, table);
    std::shared_ptr<clsWDORecordset> rows;
    if (!copy.executeCommand(cmdSQLText, sql, nullptr, nullptr, true, &rows) || !rows)
        return std::nullopt;
    QVariantList values;
    bool more = rows->moveToFirstRecord();
    while (more && !rows->isEOF()) {
        // A null is one empty value, whatever the column's type.
        const bool isNull = Ado::isNullVariant(rows->getAdoRecordset()->value(0));
        values.append(isNull ? QVariant(QString()) : rows->getFetchedFieldValueByPos(0));
        more = rows->moveToNextRecord();
    }
    return values;
}

QVariant getCurrentDateTimeForType(int adoType)
{
    const QLocale locale;
    // The clock is read once, so the date and time parts of one text cannot fall on different
    // sides of midnight. The results are texts in the default locale's format, not date values.
    const QDateTime now = Clock::currentDateTime();
    switch (adoType) {
    case Ado::adDate:
    case Ado::adDBDate:
        return locale.toString(now.date(), QLocale::ShortFormat);
    case Ado::adFileTime:
    case Ado::adDBTimeStamp:
        return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + longTimeText(now.time());
    case Ado::adDBTime:
        return longTimeText(now.time());
    default:
        return QString();
    }
}

std::shared_ptr<clsWDOXColumn> getWDOXColumnFromADOXColumn(const AdoColumnInfo* column)
{
    if (!column)
        return nullptr;
    auto descriptor = std::make_shared<clsWDOXColumn>();
    descriptor->setFromFieldInfo(column->name, column->type, column->definedSize, column->autoIncrement);
    return descriptor;
}

// A binary column supplies the picture itself, and text around its tag is ignored. Otherwise all
// tags are filled in and the whole text is taken as a path or web address: "photos/<<File>>" with
// File "a.png" loads "photos/a.png". A standard exception on either way is reported and ends in a
// null image, the same result as for a blank field.
QImage getPictureForTaggedField(clsWDORecordset* recordset, const QString& taggedText,
                                const clsDBColumnFormatBinary* imageOptions, bool requestUserInput,
                                bool saveImageToPath)
{
    if (!recordset || !containsDBFieldTags(taggedText))
        return {};
    try {
        clsFieldValue value;
        if (isTaggedFieldBinary(taggedText, recordset)) {
            value.loadFromPicField(recordset->getADOField(firstTaggedFieldName(taggedText)));
        } else {
            const QString path = replaceDBFieldTags(taggedText, recordset);
            if (requestUserInput && saveImageToPath && !FileSystemUtilities::isWebAddress(path)
                && !QFileInfo::exists(path))
                modDialogs::showDBImagePathCaptureDialog(path, imageOptions);
            // The dialog may have saved the image where the record says.
            const QString current = replaceDBFieldTags(taggedText, recordset);
            if (FileSystemUtilities::isWebAddress(current))
                value.loadFromPicture(modBasicFileOperations::loadPictureThroughTempFile(current));
            else
                value.loadFromPicPath(current);
        }
        if (value.isBlank())
            return {};
        return value.generatePicture();
    } catch (const std::exception& e) {
        reportFailure(QStringLiteral("getPictureForTaggedField"), e);
        return {};
    }
}

QVariant isReservedColumnName(const QString& columnName)
{
    Q_UNUSED(columnName);
    return false;
}

bool checkSessionForUse(clsWDOSession* session, QString& message)
{
    message.clear();
    if (session && session->isConnected())
        return true;
    message = modL10::translate(QStringLiteral("Unable to connect to the database"));
    return false;
}

// The checks run from the outside in: connection, linked table, columns at all, then columns of
// the wanted kind. Each message assumes the earlier checks passed, so their order matters. Kind 1
// asks for pictures, and any other number is treated as text.
QString getImageColumnsProblemMessage(clsWDOSession* session, int columnKind)
{
    if (!session || !session->isConnected())
        return modMSGDB::getMsgConnectionFailed();
    const QString table = session->getCommand() ? session->getCommand()->getLinkedTable() : QString();
    if (table.isEmpty())
        return modMSGDB::getMsgNoTablesDefined();
    const auto columns = session->getWDOXColumnList();
    if (!columns || columns->getColumnNames().isEmpty())
        return modMSGDB::getMsgNoFieldsInTable();
    const auto wanted = columnKind == 1 ? columns->getPictureColumnList() : columns->getTextColumnList();
    if (wanted && !wanted->getColumnNames().isEmpty())
        return {};
    return columnKind == 1 ? modMSGDB::getMsgNoPictureFieldInTable(table) : modMSGDB::getMsgNoTextFieldInTable(table);
}

} // namespace modWDOMisc
