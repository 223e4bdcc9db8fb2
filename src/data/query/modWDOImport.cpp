/*
 * Copies records chosen in an import source into a target recordset, and offers a log of those
 * that failed. importRecords gathers column defaults, lets the user select records in a copy of
 * the source session, and then updates or inserts them one by one, with a RowTransaction around
 * each write. Source positions of refused records are collected and become the selection of the
 * source recordset. writeImportErrorLog counts and exports exactly that selection, so the
 * selection must be set before it is called.
 */
#include "data/query/modWDO.h"

#include "base/modCLShare.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsImportSettings.h"
#include "data/query/modWDODialogs.h"
#include "data/query/modWDOExport.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/AppLogger.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modMessages.h"
#include "util/clsItemDescList.h"
#include "util/clsMousePointer.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "util/modBasicFileOperations.h"

#include <exception>

namespace modWDO {

namespace {

const QString kErrorLogHeading = QStringLiteral("The following Records could not be imported.");

// One source record's writes: all of them reach the database, or none does.
class RowTransaction
{
public:
    // Without a connection, or when beginTrans fails, the object stays inactive: finish then
    // passes its argument through and there is nothing to roll back.
    explicit RowTransaction(const AdoConnectionPtr& connection)
        : m_connection(connection), m_active(connection && connection->beginTrans())
    {
    }
    // Rolls back when the scope is left without finish, for instance through an exception thrown
    // by the write.
    ~RowTransaction() { finish(false); }
    RowTransaction(const RowTransaction&) = delete;
    RowTransaction& operator=(const RowTransaction&) = delete;

    // False when the writes were kept but could not be committed.
    bool finish(bool keep)
    {
        if (!m_active)
            return keep;
        // Cleared before the commit or rollback, so the destructor's call to finish does nothing
        // afterwards.
        m_active = false;
        if (keep)
            return m_connection->commitTrans();
        m_connection->rollbackTrans();
        return false;
    }

private:
    AdoConnectionPtr m_connection;
    bool m_active = false;
};

// Follows target, command and connection, and gives null when a link is absent. RowTransaction
// accepts that null, and rows are then written without a transaction.
AdoConnectionPtr targetConnection(clsWDORecordset* target)
{
    const clsWDOCommand* command = target->getActiveCommand();
    clsWDOConnection* connection = command ? command->getActiveConnection() : nullptr;
    return connection ? connection->getAdoConnection() : nullptr;
}

// The defaults of the record view's columns, and the formats of its binary columns. A column
// without a default, and an auto-number column, is left to the database: writing an empty value
// there would store 0 or an empty text in place of what the database gives.
void collectColumnDefaults(const clsWDORecordView* recordView, const clsWDOXColumnList* targetColumns,
                           clsTokenValuePairList& defaults, clsItemDescList& binaryFormats)
{
    if (!recordView)
        return;
    const auto columns = recordView->getColumnAttributesList();
    for (int i = 1; i <= columns->getNumberOfItems(); ++i) {
        const auto column = columns->getColumnAttriubtesAtIndex(i);
        if (!column)
            continue;
        // The default goes through the column's formatting when formatted data is what the column
        // saves, so it is stored in the same form.
        QString value = column->getUpdatedDefaultValue();
        if (column->isFormattingEnabled() && column->getSaveFormattedData())
            value = column->getFormattedData(value);
        // The auto-number property is read from the target's own column description. Without that
        // description the column is treated as an ordinary one.
        const auto target = targetColumns ? targetColumns->getColumn(column->getColumnName()) : nullptr;
        if (!value.isEmpty() && !(target && target->getIsAutoNumber()))
            defaults.addTokenValuePair(column->getColumnName(), value);
        // Formats are collected for binary columns whether or not they have a default, because the
        // add and edit calls receive this list for the imported data.
        if (AdoTypeUtilities::isBinaryType(column->getColumnType())) {
            const auto format = column->getColumnFormatObject();
            binaryFormats.addItem(column->getColumnName(), format.get());
        }
    }
}

bool isBlankValue(const QVariant& value) { return Ado::isEmptyValue(value) || value.toString().trimmed().isEmpty(); }

// "import-error-log-" and today as month_day_two-digit-year, without leading zeros.
QString suggestedErrorLogName()
{
    const QDate today = Clock::currentDate();
    // Month 3, day 5 and a year ending in 07 give import-error-log-3_5_07.txt; only the year is
    // padded to two digits.
    return QStringLiteral("import-error-log-%1_%2_%3.txt")
        .arg(today.month())
        .arg(today.day())
        .arg(today.year() % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

// Returns true once a selected record has been attempted, even if the database refused it;
// failures are reported through the log line and the error-log offer, not through the result.
bool importRecords(clsWDORecordset* target, clsImportSettings* importSettings, clsWDORecordView* recordView,
                   bool& importSettingsModified)
{
    if (!target || !importSettings || !target->isRecordsetOpen() || !target->isRecordsetUpdatable()
        || !importSettings->getWDOSession())
        return false;
    bool processed = false;
    try {
        clsTokenValuePairList defaults;
        clsItemDescList binaryFormats;
        const auto fetchable = target->getFetchableWDOXColumnList();
        collectColumnDefaults(recordView, fetchable.get(), defaults, binaryFormats);
        // The target's present column names reach the import settings before the dialog opens and
        // before the field mapping is read below.
        if (fetchable)
            importSettings->synchronizeLHSCols(fetchable->getColumnNames());

        // The records are read from a copy, so the import settings keep their own session.
        auto source = std::make_shared<clsWDOSession>();
        source->assignObject(importSettings->getWDOSession().get());
        if (!modWDODialogs::showWDORecordSelectionDialog(0, source.get(), true, true, importSettings, rspImport,
                                                          importSettingsModified))
            return false;
        const auto sourceRecordset = source->getRecordset();
        // This is a copy, because the selection of the source recordset is replaced by the failed
        // records at the end.
        const clsSelectionList selection = sourceRecordset->getSelectionList();

        const clsWDOCommand* command = target->getActiveCommand();
        const QString matchColumn = command ? command->getLinkedTablePrimaryKey() : QString();
        // The order matters: the user is asked about updating only if the target has a primary key
        // and the mapping supplies a value for it. Without both, no record could be matched.
        const bool update = !matchColumn.isEmpty()
                            && !importSettings->getFieldMappings()->getValueForToken(matchColumn).toString().trimmed().isEmpty()
                            && modMessages::askUpdateExistingRecords();

        const AdoConnectionPtr connection = targetConnection(target);
        clsSelectionList failed;
        // The upper limit is kept at 1 or more so that the range stays valid for an empty source.
        failed.setLimits(1, qMax(1, sourceRecordset->getRecordCount()));
        bool undone = false;
        const int selectedCount = selection.getNumberOfItems();
        clsMousePointer pointer;
        pointer.showWaitingState();
        for (int i = 1; i <= selectedCount; ++i) {
            const int position = selection.getItem(i);
            if (!sourceRecordset->setAbsolutePosition(position, false))
                continue;
            const auto data = importSettings->getImportData(sourceRecordset.get());
            if (!data)
                continue;
            bool updated = false;
            // The key is the mapped value for the target's primary key. A record with a blank key
            // is not searched for and goes straight to the insert.
            const QVariant key = update ? data->getValueForToken(matchColumn) : QVariant();
            if (update && !isBlankValue(key)
                && target->moveToMatchingRecord(matchColumn, key.toString(), Ado::adSearchForward, 1, false, false)) {
                RowTransaction row(connection);
                // editRecord runs first, as the argument, and its result decides between commit
                // and rollback. updated is therefore true only if the edit succeeded and, within a
                // transaction, was also committed.
                updated = row.finish(target->editRecord(target->getAbsolutePosition(), data.get(), &binaryFormats));
                undone = undone || !updated;
            }
            // Reached when no existing record was updated, whether none matched or the update did
            // not succeed.
            if (!updated) {
                // Defaults fill only columns the source does not supply, and only for inserts, so
                // an update does not overwrite stored values with defaults.
                for (const auto& [column, value] : defaults)
                    if (!data->doesTokenExist(column))
                        data->addTokenValuePair(column, value);
                RowTransaction row(connection);
                if (!row.finish(target->addRecord(data.get(), &binaryFormats))) {
                    undone = true;
                    // The position in the source recordset is recorded, since this list later
                    // serves as that recordset's selection.
                    failed.addRange(position, position);
                    modCLShare::writeLogLine(QStringLiteral("Record %1 could not be imported: %2")
                                                 .arg(position)
                                                 .arg(target->peekErrorMessage()),
                                             llError);
                }
            }
            processed = true;
        }
        // A row undone in the database may have been taken into the recordset before: it shows the
        // stored rows again.
        if (undone)
            target->requeryRecordset();
        // The normal pointer has to be back before the messages and dialogs below wait for the
        // user.
        pointer.restorePreviousState();
        if (failed.getNumberOfItems() == 0) {
            modMessages::showMsgRecordsImported(selectedCount);
        } else {
            // Narrows the source selection to the refused records, which is where
            // writeImportErrorLog takes both its count and its rows from.
            sourceRecordset->setSelectionList(&failed);
            writeImportErrorLog(source.get(), selectedCount);
        }
    } catch (const std::exception& e) {
        // Rows committed before the exception stay in the database although the result is false; a
        // row still open in a transaction was rolled back when its RowTransaction was destroyed.
        modCLShare::reportError(QStringLiteral("modWDO.importRecords"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
    return processed;
}

void writeImportErrorLog(clsWDOSession* sourceSession, int selectedCount)
{
    if (!sourceSession || !sourceSession->getRecordset())
        return;
    const auto recordset = sourceSession->getRecordset();
    // The selection is expected to hold just the failed records by now, not the user's original
    // choice.
    const int failed = recordset->getSelectionList().getNumberOfItems();
    if (failed == 0)
        return;
    // With 10 records selected and 3 failed, the question reports 7 and 3.
    if (!modMessages::askSaveImportErrorLog(selectedCount - failed, failed))
        return;
    const QString path = modWDOExport::browseForValidSaveFile(sfkTextFile, suggestedErrorLogName());
    if (path.isEmpty())
        return;
    const auto view = sourceSession->getRecordView();
    // Commas separate the values and there is no qualifier, so commas and line breaks inside a
    // value become blanks and each record stays on one line. Without a record view the columns are
    // null, and the writer shows its own message and returns an empty text.
    const QString records = modWDOExport::writeSelectedRecordsToBuffer(
        view ? view->getColumnAttributesList().get() : nullptr, recordset.get(), QStringLiteral(","), QString(), true);
    if (records.isEmpty())
        return;
    // The new text replaces any file of that name only once it is written whole.
    modBasicFileOperations::replaceFile(path, (kErrorLogHeading + QStringLiteral("\r\n\r\n") + records).toUtf8());
}

} // namespace modWDO
