/*
 * Opens the rows of a command, walks through them, edits them and looks up related rows at the
 * source. Opening runs from synchronizeRecordset through openOnCommand to the AdoRecordset and can
 * leave out binary columns; those are fetched later, for one row at a time, through a second
 * recordset found by the row's key. Derived recordsets work on a command of their own, so the main
 * rows and cursor stay put. Record positions count from 1, and field access works on the current
 * row, so a caller positions first. Failures to open or write are kept as text and raised as an
 * event.
 */
#include "data/core/clsWDORecordset.h"

#include "base/modCLShare.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/core/modADO.h"
#include "data/core/modADORecordset.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/kinds/HelperUtilities.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/query/clsWDOQuantity.h"
#include "data/query/modWDO.h"
#include "data/query/modWDOSQL.h"
#include "data/schema/clsWDOSchema.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOCommand.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoCatalog.h"
#include "platform/recordset/AdoDialect.h"
#include "platform/recordset/AdoConnectionUtilities.h"
#include "platform/recordset/AdoRecordsetUtilities.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "util/clsItemDescList.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

// The message texts are fetched by functions at the moment of use, so each call takes whatever
// text the message modules give then.
QString msgNotOpen() { return modMSGDB::getMsgTheRecordsetIsNotOpen(); }
QString msgNotModifiable() { return modMSGDB::getMsgTheRecordsCannotBeModified(); }
QString msgPosition() { return modMSGDB::getMsgRecordPositionCouldNotSet(); }
QString msgNoSelection() { return modMessages::getMsgNoRecordsSelectedForEdit(); }
QString msgSaveFailure() { return modMSGDB::getMsgUnknownSaveError(); }

using namespace AdoRecordsetUtilities;

} // namespace

// The options and quantity parts exist from construction on, which is why the methods below use
// them without a null test.
clsWDORecordset::clsWDORecordset()
    : m_options(std::make_unique<clsWDORecordsetOptions>()),
      m_quantity(std::make_unique<clsWDOQuantity>()),
      m_openedOnOptions(std::make_unique<clsWDORecordsetOptions>()),
      m_ado(std::make_shared<AdoRecordset>())
{
}

clsWDORecordset::~clsWDORecordset()
{
    // The rows are closed first. Then setActiveCommand(nullptr) drops both event connections,
    // whose handlers capture this and must not run on a destroyed recordset.
    closeRecordset();
    setActiveCommand(nullptr);
}

void clsWDORecordset::raiseError(const QString& text)
{
    // Stored before the event goes out, so a listener can already read the text from this object.
    m_error = text;
    eveError.raise(text);
}

// Reading empties the stored text, so a second call gives an empty string. Callers that want the
// text kept pass the result back to raiseError, as addRecord and editRecord do.
QString clsWDORecordset::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

// ---- parts ----------------------------------------------------------------------------------

void clsWDORecordset::setRecordsetOptions(const clsWDORecordsetOptions* o) { m_options->assignObject(o); }

void clsWDORecordset::setSelectionList(const clsSelectionList* s) { m_selection.assignObject(s); }

void clsWDORecordset::setWDOQuantity(const clsWDOQuantity* q)
{
    // Null leaves the present quantity as it is, whereas the two opened-on setters below take null
    // as a request for defaults.
    if (q)
        m_quantity->assignObject(q);
}

bool clsWDORecordset::synchronizeWDOQuantity() { return m_quantity->synchronize(this); }

// Keeps a copy of the command the rows come from, not a pointer to it. The active command may be
// edited afterwards, and isActiveCommandChanged finds that out by comparing it with this copy.
// Null records a newly made command.
void clsWDORecordset::setOpenedOnCommand(const clsWDOCommand* c)
{
    clsWDOCommand fresh;
    const clsWDOCommand* from = c ? c : &fresh;
    // Made when first opened: a recordset that is never opened on a command needs none.
    if (!m_openedOnCommand)
        m_openedOnCommand = std::make_unique<clsWDOCommand>();
    m_openedOnCommand->assignObject(from);
    // The connection is set in a step of its own after assignObject; the other places here that
    // copy a command do the same.
    m_openedOnCommand->setActiveConnection(from->getActiveConnection());
}

// Records the options by value, so that later changes to m_options show up as a difference in
// areRecordsetOptionsChanged.
void clsWDORecordset::setOpenedOnOptions(const clsWDORecordsetOptions* o)
{
    const clsWDORecordsetOptions fresh;
    m_openedOnOptions->assignObject(o ? o : &fresh);
}

// Watches the command but does not own it; a derived recordset keeps its command alive through
// m_ownedCommand or m_planCommand. Giving the same command again changes nothing. Open rows are
// not closed here: the next synchronizeRecordset compares the commands and reopens if needed.
void clsWDORecordset::setActiveCommand(clsWDOCommand* command)
{
    if (m_activeCommand == command)
        return;
    // The old connections have to go before the pointer changes, or events of the former command
    // would still close the rows of the new one.
    m_commandFree.reset();
    m_commandDestroying.reset();
    m_activeCommand = command;
    if (m_activeCommand) {
        // The rows are closed when the command raises eveFree, except while synchronizeRecordset
        // holds m_busy: an opening in progress must not have its own rows closed under it.
        m_commandFree = m_activeCommand->eveFree.connectScoped([this]() {
            if (!m_busy.isBusy())
                closeRecordset();
        });
        // Clears the pointer if the command is destroyed before the recordset. From then on the
        // methods here find no active command and return their empty results instead of reaching
        // into a dead object.
        m_commandDestroying = m_activeCommand->eveDestroying.connectScoped([this]() {
            m_activeCommand = nullptr;
            m_commandFree.reset();
            m_commandDestroying.reset();
        });
    }
}

// ---- opening --------------------------------------------------------------------------------

bool clsWDORecordset::isActiveCommandChanged() const
{
    // Without a record of an earlier opening the answer is yes, so the first successful opening is
    // reported as a change.
    return !m_openedOnCommand || !m_activeCommand || !m_openedOnCommand->isSimilarAs(m_activeCommand);
}

bool clsWDORecordset::areRecordsetOptionsChanged() const
{
    return !m_openedOnOptions || !m_openedOnOptions->isSimilarAs(m_options.get());
}

// Brings the rows in line with the active command and the options, then tells listeners what
// changed. A call made from within one of its own events returns false at once, because m_busy is
// still held. Without a command, or when the opening fails, it also returns false and leaves the
// opened-on copies as they were.
bool clsWDORecordset::synchronizeRecordset(bool skip_binary_)
{
    if (m_busy.isBusy())
        return false;
    clsEventLock lock(m_busy);
    if (!openOnActiveCommand(skip_binary_))
        return false;
    m_cachedFetchedColumns.reset();
    // The comparison must come before setOpenedOnCommand, which overwrites what is compared. A
    // changed command takes precedence: eveFree alone goes out then, even if the options have
    // changed as well.
    if (isActiveCommandChanged()) {
        setOpenedOnCommand(m_activeCommand);
        setOpenedOnOptions(m_options.get());
        eveFree.raise();
    } else if (areRecordsetOptionsChanged()) {
        setOpenedOnOptions(m_options.get());
        eveRecordsetOptionsChanged.raise();
    }
    return synchronizeSelectionList();
}

bool clsWDORecordset::openOnActiveCommand(bool skipBinary)
{
    if (!m_activeCommand)
        return false;
    return openOnCommand(m_activeCommand, skipBinary);
}

// Opens only when needed: rows already open on a similar command, with similar options and the
// same handling of binary columns, stay as they are with their cursor. Otherwise the old rows are
// closed before the new command runs, so a failure leaves the recordset closed. requeryRecordset
// avoids that loss by setting the old rows aside first.
bool clsWDORecordset::openOnCommand(clsWDOCommand* command, bool skipBinary)
{
    if (!command) {
        closeRecordset();
        return false;
    }
    // closeRecordset does not clear the opened-on copies, so they count only together with the
    // test for open rows.
    if (isRecordsetOpen() && m_openedOnCommand && m_openedOnOptions && command->isSimilarAs(m_openedOnCommand.get())
        && m_options->isSimilarAs(m_openedOnOptions.get()) && skipBinary == m_binarySkipped)
        return true;
    closeRecordset();
    clsWDOCommand* toOpen = command;
    m_binarySkipped = false;
    m_skipCommand.reset();
    // Binary columns are left out only of a select statement that asks for all columns. Any other
    // command runs as given and m_binarySkipped stays false, which tells getADOField and
    // secondRecordsetFor that there is nothing to fetch later.
    if (skipBinary && command->getCommandType() == cmdSelectStatement
        && command->getSelectColumnChoice().choice == ccAllColumns) {
        // The narrower column choice is made on a copy, so the caller's command keeps its own. The
        // copy is a member because toOpen points into it, and because
        // fetchRowsForMatchingColValues reads from it afterwards which statement was run.
        m_skipCommand = std::make_unique<clsWDOCommand>();
        m_skipCommand->assignObject(command);
        m_skipCommand->setActiveConnection(command->getActiveConnection());
        WDOSelectColumnChoice nonBinary;
        nonBinary.choice = ccNonBinaryColumns;
        m_skipCommand->setSelectColumnChoice(nonBinary);
        bool modified = false;
        m_skipCommand->synchronizeCommand(modified);
        toOpen = m_skipCommand.get();
        m_binarySkipped = true;
    }
    // The ADO command is taken from toOpen only after this step has succeeded. If the command
    // gives no error text of its own, a general one is raised.
    if (!toOpen->synchronizeADOCommand()) {
        raiseError(toOpen->peekErrorMessage().isEmpty() ? QStringLiteral("The command cannot be run.") : toOpen->peekErrorMessage());
        return false;
    }
    // This has to come before open, since ADO does not let the cursor location change on an open
    // recordset.
    m_ado->setCursorLocation(m_options->getCursorLocation());
    if (!m_ado->open(toOpen->getADOCommand(), m_options->getCursorType(), m_options->getLockType())) {
        raiseError(m_ado->errorDescription());
        return false;
    }
    // A select statement is written back to its linked table.
    return isRecordsetOpen();
}

bool clsWDORecordset::isRecordsetOpen() const { return isOpen(m_ado); }

// Replaces the AdoRecordset with a new one instead of reusing it, so no filter or cursor setting
// of the old rows carries over. What was derived from the rows goes too: the full row, the column
// list and the days kept by isPlainLocalDay. The opened-on copies stay. The result is true in
// every case.
bool clsWDORecordset::closeRecordset()
{
    AdoRecordsetUtilities::close(m_ado);
    m_ado = std::make_shared<AdoRecordset>();
    m_cachedFullRow.reset();
    m_cachedPosition = 0;
    m_cachedFetchedColumns.reset();
    m_plainLocalDays.clear();
    return true;
}

bool clsWDORecordset::reOpenRecordset()
{
    // Closing first rules out the shortcut in openOnCommand, which would otherwise hand back the
    // open rows without running the command.
    closeRecordset();
    // The flag is passed by value, so openOnCommand still knows the former setting after it has
    // reset the member.
    if (!openOnActiveCommand(m_binarySkipped) || !isRecordsetOpen())
        return false;
    synchronizeSelectionList();
    return true;
}

bool clsWDORecordset::requeryRecordset()
{
    // The bookmark is kept as a number, with 0 for none. It is put back below only if the new rows
    // support bookmarks and do not already stand on it.
    int mark = 0;
    if (supports(m_ado, Ado::adBookmark))
        mark = m_ado->bookmark().isValid() ? m_ado->bookmark().toInt() : 0;
    // The rows run anew into a recordset of their own: a run that fails leaves the rows and the
    // position the user had, and says why.
    AdoRecordsetPtr previous = std::exchange(m_ado, std::make_shared<AdoRecordset>());
    if (!reOpenRecordset()) {
        const QString error = m_error;
        // This closes the recordset of the failed run, not the old one, which is still held by
        // previous. The caches cleared along with it are filled again on demand.
        closeRecordset();
        m_ado = previous;
        if (!error.isEmpty())
            m_error = error;
        return false;
    }
    if (mark > 0 && supports(m_ado, Ado::adBookmark) && m_ado->bookmark().toInt() != mark)
        m_ado->setBookmark(mark);
    synchronizeSelectionList();
    return true;
}

// Pending changes can sit in two places: in the main rows and, for a binary column fetched later,
// in the cached full row from which getADOField handed out the field. Both are cancelled, and the
// full row is dropped so that the next access fetches it anew.
void clsWDORecordset::cancelRecordsetUpdate()
{
    cancelPendingUpdate(m_ado);
    if (m_cachedFullRow) {
        m_cachedFullRow->cancelRecordsetUpdate();
        m_cachedFullRow.reset();
    }
}

// Fits the selection to the positions that exist, 1 up to the record count. A closed or empty
// recordset gives the range 1 to 0.
bool clsWDORecordset::synchronizeSelectionList() { return m_selection.synchronize(1, getRecordCount()); }

// ---- cursor ---------------------------------------------------------------------------------

bool clsWDORecordset::containsRecords() const { return hasRows(m_ado); }
bool clsWDORecordset::isRecordsetUpdatable() const { return isUpdatable(m_ado); }
bool clsWDORecordset::isBOF() const { return AdoRecordsetUtilities::isBOF(m_ado); }
bool clsWDORecordset::isEOF() const { return AdoRecordsetUtilities::isEOF(m_ado); }
bool clsWDORecordset::isPointingToValidRecord() const { return isOnValidRow(m_ado); }
bool clsWDORecordset::moveToFirstRecord() { return moveFirst(m_ado); }
bool clsWDORecordset::moveToLastRecord() { return moveLast(m_ado); }

bool clsWDORecordset::setFilter(const QString& filter_)
{
    // The open test comes first because it also decides which message is stored: the engine's text
    // for a refused filter, otherwise the text for a closed recordset.
    if (!isRecordsetOpen() || !m_ado->setFilter(filter_)) {
        setErrorMessage(isRecordsetOpen() ? m_ado->errorDescription() : msgNotOpen());
        return false;
    }
    return true;
}

bool clsWDORecordset::moveToPreviousRecord() { return moveOneRecord(false); }
bool clsWDORecordset::moveToNextRecord() { return moveOneRecord(true); }

bool clsWDORecordset::moveOneRecord(bool forward)
{
    // Only a start already beyond the end in the direction of travel is refused. A step from the
    // last row onto EOF is not, so a loop has to test isEOF or isPointingToValidRecord after the
    // move.
    if (!containsRecords() || (forward ? isEOF() : isBOF()))
        return false;
    if (!(forward ? m_ado->moveNext() : m_ado->movePrevious())) {
        raiseError(m_ado->errorDescription());
        return false;
    }
    return true;
}

bool clsWDORecordset::moveToRecord(int position_)
{
    if (!containsRecords() || position_ <= 0)
        return false;
    // Positions count from 1, while move counts rows onward from the first one: position 3 moves 2
    // rows on. Unlike setAbsolutePosition, this does not offer a resync.
    if (!m_ado->move(position_ - 1, Ado::adBookmarkFirst)) {
        raiseError(m_ado->errorDescription());
        return false;
    }
    return true;
}

bool clsWDORecordset::supportsResync() const { return m_ado && supports(m_ado, Ado::adResync); }

bool clsWDORecordset::resyncCurrentRow()
{
    if (!supportsResync())
        return false;
    // The cached full row may hold values from before the resync, so it is dropped whether or not
    // the resync succeeds.
    m_cachedFullRow.reset();
    return m_ado->resync(Ado::adAffectCurrent, Ado::adResyncAllValues);
}

int clsWDORecordset::getRecordCount() const { return isRecordsetOpen() ? m_ado->recordCount() : 0; }

int clsWDORecordset::getAbsolutePosition() const
{
    // ADO reports BOF, EOF and an unknown position as negative numbers. They become 0 here, so
    // callers can take a result of 1 or more as a real row.
    const int p = AdoRecordsetUtilities::getAbsolutePosition(m_ado);
    return p < 0 ? 0 : p;
}

// Goes to a row and, if asked, refreshes it from the source. Where resync is not supported,
// reaching the position is enough for true. After false the cursor may stand on another row than
// the one asked for, so the caller must not go on to write.
bool clsWDORecordset::setAbsolutePosition(int position_, bool resync_)
{
    const int previous = getAbsolutePosition();
    // A bookmark is kept besides the number because positions shift when a row drops out: if the
    // cursor stood on row 5 and row 3 vanishes, the same row is now number 4.
    const QVariant previousMark = m_ado ? m_ado->bookmark() : QVariant();
    if (!AdoRecordsetUtilities::setAbsolutePosition(m_ado, position_))
        return false;
    if (!resync_ || !supportsResync())
        return true;
    if (resyncCurrentRow())
        return true;
    // The row is gone at the source (and out of the recordset): go back to the row the recordset
    // stood on, wherever the removal moved it.
    if (previous > 0 && previous != position_ && previousMark.isValid())
        m_ado->setBookmark(previousMark);
    synchronizeSelectionList();
    return false;
}

// ---- column lists and derived recordsets ---------------------------------------------------

std::shared_ptr<clsWDOXColumnList> clsWDORecordset::getFetchedWDOXColumnList()
{
    // The list is built on first use and kept until closeRecordset or synchronizeRecordset drops
    // it. Callers share the one object, so a change to it would show up for all of them.
    if (!m_cachedFetchedColumns)
        m_cachedFetchedColumns = modADORecordset::rsGetColumnList(m_ado, ccatText);
    return m_cachedFetchedColumns;
}

std::shared_ptr<clsWDOXColumnList> clsWDORecordset::getFetchableWDOXColumnList()
{
    // For a select statement the command's own column list is given, which can name binary columns
    // that were left out of the rows. Other commands have only what was fetched.
    if (m_activeCommand && m_activeCommand->getCommandType() == cmdSelectStatement)
        return m_activeCommand->getWDOXColumnList();
    return getFetchedWDOXColumnList();
}

std::unique_ptr<clsWDORecordset> clsWDORecordset::fetchRowsForMatchingFilter(const WDOSelectColumnChoice* columnChoice,
                                                                             const WDOSelectFilterChoice* filterChoice,
                                                                             bool skipBinary)
{
    // Null comes back only for a missing choice or an active command that is absent or no select
    // statement. If the opening itself fails, the derived recordset is still returned, closed and
    // with its error text, so callers have to test isRecordsetOpen.
    if (!columnChoice || !filterChoice || !m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement)
        return nullptr;
    auto derived = std::make_unique<clsWDORecordset>();
    // The derived recordset owns its command, a copy. Its column and filter choices thus leave the
    // active command alone, and the pointer given to setActiveCommand stays valid for as long as
    // the recordset lives.
    derived->m_ownedCommand = std::make_unique<clsWDOCommand>();
    clsWDOCommand* command = derived->m_ownedCommand.get();
    command->assignObject(m_activeCommand);
    command->setActiveConnection(m_activeCommand->getActiveConnection());
    command->setCommandType(cmdSelectStatement);
    command->setSelectColumnChoice(*columnChoice);
    command->setSelectFilterChoice(*filterChoice);
    bool modified = false;
    command->synchronizeCommand(modified);
    derived->setRecordsetOptions(m_options.get());
    derived->setActiveCommand(command);
    derived->synchronizeRecordset(skipBinary);
    if (derived->isRecordsetOpen() && derived->containsRecords())
        derived->moveToFirstRecord();
    return derived;
}

std::unique_ptr<clsWDORecordset> clsWDORecordset::fetchBlankRow(bool skip_binary_)
{
    WDOSelectColumnChoice all;
    WDOSelectFilterChoice none;
    // A result without rows still has its fields, and these are all that getBlankRowColumnList and
    // getADOField need from it.
    none.choice = fcNoRecords;
    return fetchRowsForMatchingFilter(&all, &none, skip_binary_);
}

std::shared_ptr<clsWDOXColumnList> clsWDORecordset::getBlankRowColumnList()
{
    if (!m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement)
        return nullptr;
    return getBlankRowColumnList(m_activeCommand->getSQLText());
}

// Returns the columns of a blank row, from the connection's store if they are there. The statement
// serves only as part of the key; the fetch itself runs on the active command. Callers must
// therefore pass that command's own SQL text, as both callers here do, or columns would be stored
// under the wrong statement.
std::shared_ptr<clsWDOXColumnList> clsWDORecordset::getBlankRowColumnList(const QString& statement)
{
    if (!m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement)
        return nullptr;
    clsWDOConnection* wdo = m_activeCommand->getActiveConnection();
    const AdoConnectionPtr ado = wdo ? wdo->getAdoConnection() : nullptr;
    // Set only for an open connection. Without one, nothing is looked up or stored. After the
    // fetch it serves merely as a sign that a key was made and is not dereferenced again.
    AdoTableDescriptions* kept = nullptr;
    QString key;
    if (ado && ado->isOpen()) {
        // The blank row has the columns of the statement's tables, whatever it selects or filters.
        key = QStringLiteral("blank row columns:") + QString::number(quintptr(wdo)) + u':' + statement;
        auto& slot = ado->tableDescriptions();
        if (!slot)
            slot = std::make_shared<AdoTableDescriptions>();
        kept = slot.get();
        const auto it = kept->derived.constFind(key);
        // The store holds results of different types without their type. The prefix of the key
        // tells which one it is, so the cast holds only as long as nothing but column lists is
        // stored under this prefix; match plans use another one.
        if (it != kept->derived.constEnd())
            return std::static_pointer_cast<clsWDOXColumnList>(*it);
    }
    // Binary columns are skipped, so they are missing from the list. A pair naming one of them
    // therefore adds no criterion in fetchRowsForMatchingColValues.
    auto blank = fetchBlankRow(true);
    if (!blank || !blank->isRecordsetOpen())
        return nullptr;
    auto columns = blank->getFetchedWDOXColumnList();
    // The fetch may have changed what the connection keeps; the slot is looked up again.
    if (kept && columns && ado->tableDescriptions())
        ado->tableDescriptions()->derived.insert(key, columns);
    return columns;
}

std::unique_ptr<clsWDORecordset> clsWDORecordset::getDisconnectedEmptyRow()
{
    if (!isRecordsetOpen())
        return nullptr;
    auto blank = fetchBlankRow(false);
    if (!blank || !blank->isRecordsetOpen()) {
        setErrorMessage(blank ? blank->peekErrorMessage() : QString());
        return nullptr;
    }
    // The order counts: the connection is taken away before addNew, so the new row exists only in
    // memory and is not sent to the source.
    blank->getAdoRecordset()->setActiveConnection(nullptr);
    blank->getAdoRecordset()->addNew();
    blank->setAbsolutePosition(1, false);
    return blank;
}

// Counts the rows by running a count version of the command, which costs a query at each call. 0
// also stands for a closed recordset, a command that is no select statement and a failed query, so
// it does not prove that the source is empty.
int clsWDORecordset::getRecordCountAtSource()
{
    if (!m_activeCommand || !isRecordsetOpen() || m_activeCommand->getCommandType() != cmdSelectStatement)
        return 0;
    clsWDOCommand command;
    command.assignObject(m_activeCommand);
    command.setActiveConnection(m_activeCommand->getActiveConnection());
    command.setCommandType(cmdSelectStatement);
    WDOSelectColumnChoice count;
    count.choice = ccRecordCount;
    command.setSelectColumnChoice(count);
    bool modified = false;
    command.synchronizeCommand(modified);
    // Declared after the command it points to, so it is destroyed first.
    clsWDORecordset rs;
    rs.setActiveCommand(&command);
    if (!rs.synchronizeRecordset(false)) {
        setErrorMessage(rs.peekErrorMessage());
        return 0;
    }
    rs.moveToFirstRecord();
    const int result = rs.getFetchedFieldValueByPos(0).toInt();
    rs.setActiveCommand(nullptr);
    return result;
}

// Compares numbers only: values changed in place, or one row added and another deleted, still
// count as in sync. Each call runs a query through getRecordCountAtSource.
bool clsWDORecordset::isRecordsetInSyncWithSource() { return getRecordCount() == getRecordCountAtSource(); }

// ---- fields ---------------------------------------------------------------------------------

AdoField clsWDORecordset::getFetchedADOField(const QString& field_name_) const
{
    return isOpen(m_ado) ? getField(m_ado, field_name_) : AdoField();
}

// Looks among the fetched fields first and turns to a second recordset only if binary columns were
// skipped. That full row is kept for its position, so reading two pictures of row 7 costs one
// extra query, not two. The field returned may thus belong to m_cachedFullRow; a value set through
// it is then pending there and not in m_ado.
AdoField clsWDORecordset::getADOField(const QString& field_name_)
{
    AdoField field = getFetchedADOField(field_name_);
    if (field.isValid())
        return field;
    if (!m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement || !m_binarySkipped)
        return AdoField();
    if (isPointingToValidRecord()) {
        const int position = getAbsolutePosition();
        if (!m_cachedFullRow || m_cachedPosition != position) {
            m_cachedFullRow = getAllColumnsForCurrentRow();
            m_cachedPosition = position;
        }
    } else {
        // Off a valid row, a blank row stands in, so the field can still be found. The position 0
        // does not match any real row, so the next valid row is fetched properly.
        m_cachedFullRow = fetchBlankRow(false);
        m_cachedPosition = 0;
    }
    if (!m_cachedFullRow)
        return AdoField();
    return m_cachedFullRow->getFetchedADOField(field_name_);
}

QVariant clsWDORecordset::getFieldValue(const QString& field_name_)
{
    if (!isPointingToValidRecord())
        return Ado::emptyValue();
    return modADO::getADODBFieldValue(getADOField(field_name_));
}

void clsWDORecordset::setFieldValue(const QString& field_name_, QVariant& value_)
{
    if (!isPointingToValidRecord())
        return;
    // Through getADOField this also reaches skipped binary columns, possibly at the cost of a
    // query. setFetchedFieldValue stays with the fields at hand.
    AdoField field = getADOField(field_name_);
    if (!field.isValid())
        return;
    // A refused write is reported here, as the method has no result to return. A missing row or
    // field, in contrast, ends the call above without a report.
    if (!modADO::setADODBFieldValue(field, value_, m_options->getImageFormat(), m_options->getVerifiedCompressionMethod()))
        modCLShare::reportError(QStringLiteral("setFieldValue"), modCLShare::kErrRuntime, m_ado->errorDescription());
}

QVariant clsWDORecordset::getFetchedFieldValue(const QString& field_name_) const
{
    if (!isPointingToValidRecord())
        return Ado::emptyValue();
    // Only fields already in the rows are read, so this runs no query, unlike getFieldValue.
    const AdoField field = getFetchedADOField(field_name_);
    return field.isValid() ? modADO::getADODBFieldValue(field) : Ado::emptyValue();
}

void clsWDORecordset::setFetchedFieldValue(const QString& field_name_, QVariant& value_)
{
    if (!isPointingToValidRecord())
        return;
    AdoField field = getFetchedADOField(field_name_);
    if (field.isValid()
        && !modADO::setADODBFieldValue(field, value_, m_options->getImageFormat(), m_options->getVerifiedCompressionMethod()))
        modCLShare::reportError(QStringLiteral("setFetchedFieldValue"), modCLShare::kErrRuntime, m_ado->errorDescription());
}

QVariant clsWDORecordset::getFetchedFieldValueByPos(int index_) const
{
    // Field positions count from 0, unlike record positions.
    if (!isPointingToValidRecord() || index_ < 0 || index_ >= m_ado->fieldCount())
        return Ado::emptyValue();
    return modADO::getADODBFieldValue(m_ado->field(index_));
}

bool clsWDORecordset::doesFieldExist(const QString& field_name_) const
{
    if (field_name_.isEmpty() || !isRecordsetOpen())
        return false;
    if (getFetchedADOField(field_name_).isValid())
        return true;
    // A column that was left out of the rows still exists if the active select statement has it. A
    // field can therefore pass this test although getFetchedADOField finds nothing for it.
    if (m_activeCommand && m_activeCommand->getCommandType() == cmdSelectStatement) {
        const auto columns = m_activeCommand->getWDOXColumnList();
        return columns && columns->doesColumnExist(field_name_);
    }
    return false;
}

QString clsWDORecordset::getAutoNumberField() const
{
    if (!m_ado)
        return QString();
    // Fields are searched in the order of the recordset and the first auto-increment one is taken.
    // An empty string means there is none.
    for (int i = 0; i < m_ado->fieldCount(); ++i)
        if (AdoConnectionUtilities::isAutoIncrementField(m_ado->field(i)))
            return m_ado->field(i).name();
    return QString();
}

int clsWDORecordset::getLastAutoNumberAdded() const
{
    // The identity comes from the driver at the insert, never from a spliced query.
    if (!m_activeCommand || !m_activeCommand->getActiveConnection())
        return 0;
    const AdoConnectionPtr connection = m_activeCommand->getActiveConnection()->getAdoConnection();
    if (!connection)
        return 0;
    const QVariant identity = connection->lastInsertedIdentity();
    return identity.isValid() && !identity.isNull() ? identity.toInt() : 0;
}

// ---- identifying the current row ------------------------------------------------------------

QStringList clsWDORecordset::getRowKeyColumnNames()
{
    // Chooses the columns that identify the current row: an auto-number field first, then the
    // primary key columns, then the linked table's key and last the columns that
    // getMatchColumnList offers. They are looked for among the fetched columns because their
    // values are read from the current row. An empty list means that the row cannot be identified,
    // and getFilterForCurrentRow then returns null.
    if (!m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement)
        return {};
    const auto fetched = getFetchedWDOXColumnList();
    if (!fetched)
        return {};
    const QString autoField = getAutoNumberField();
    if (!autoField.isEmpty() && fetched->doesColumnExist(autoField))
        return {autoField};
    if (const auto primary = fetched->getPrimaryColumnList(); primary && primary->getNumberOfColumns() > 0)
        return primary->getColumnNames();
    const QString linkedKey = m_activeCommand->getLinkedTablePrimaryKey();
    if (!linkedKey.isEmpty() && fetched->doesColumnExist(linkedKey))
        return {linkedKey};
    if (const auto match = fetched->getMatchColumnList())
        return match->getColumnNames();
    return {};
}

QVariant clsWDORecordset::getColumnValueForFilterCriteria(const QString& columnName) const
{
    if (!isPointingToValidRecord())
        return Ado::emptyValue();
    const AdoField field = getFetchedADOField(columnName);
    if (!field.isValid())
        return Ado::emptyValue();
    // An empty field is passed on as a QString. Ado::emptyValue is returned above when there is no
    // current row or no such field.
    if (Ado::isEmptyValue(field.value()))
        return QString();
    return modADO::getADODBFieldValue(field);
}

std::shared_ptr<clsWDOFilter> clsWDORecordset::getFilterForCurrentRow()
{
    // Builds a filter from the key values of the current row. The later fetch of binary columns
    // and the test of a condition at the source both rest on it.
    if (!isRecordsetOpen() || !m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement)
        return nullptr;
    const QStringList keys = getRowKeyColumnNames();
    if (keys.isEmpty())
        return nullptr;
    const auto fetched = getFetchedWDOXColumnList();
    QList<std::shared_ptr<clsWDOFilterCriteria>> criteria;
    for (const QString& key : keys) {
        const auto column = fetched->getColumn(key);
        auto criterion = modWDO::newFilterCriteriaForColumnValue(column.get(), getColumnValueForFilterCriteria(key), true);
        if (criterion)
            criteria << criterion;
    }
    clsWDOFilterCriteriaList list;
    for (int i = 0; i < criteria.size(); ++i) {
        // Each criterion carries the link to the one after it and the last one closes the list:
        // keys A and B get loAnd and loEnd, a single key just loEnd.
        criteria[i]->setLogicalOperation(i + 1 < criteria.size() ? loAnd : loEnd);
        list.addFilterCriteria(criteria[i].get());
    }
    auto filter = std::make_shared<clsWDOFilter>();
    filter->setFilterOption(clsWDOFilter::foCriteriaList);
    filter->setFilterCriteriaList(&list);
    return filter;
}

// Runs the statement again for the current row alone, with other columns. The row is found by its
// key values as fetched, so one that is not stored yet, or whose key has changed at the source, is
// not found. The result can then be open but without rows, and callers have to test for that.
std::unique_ptr<clsWDORecordset> clsWDORecordset::getAdditionalColumnsForCurrentRow(const WDOSelectColumnChoice* columnChoice)
{
    if (!isRecordsetOpen() || !m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement || !columnChoice)
        return nullptr;
    const auto filter = getFilterForCurrentRow();
    if (!filter)
        return nullptr;
    WDOSelectFilterChoice choice;
    choice.choice = fcFilter;
    choice.filter = filter;
    return fetchRowsForMatchingFilter(columnChoice, &choice, false);
}

std::unique_ptr<clsWDORecordset> clsWDORecordset::getAllColumnsForCurrentRow()
{
    const WDOSelectColumnChoice all;
    return getAdditionalColumnsForCurrentRow(&all);
}

std::unique_ptr<clsWDORecordset> clsWDORecordset::getUnfetchedColumnsForCurrentRow(const QStringList& names)
{
    WDOSelectColumnChoice named;
    named.choice = ccNamedColumns;
    named.columns = getUnfetchedFieldNames(names);
    return getAdditionalColumnsForCurrentRow(&named);
}

bool clsWDORecordset::containsUnfetchedField(const QStringList& names) const
{
    // One missing field is enough for true; an empty list of names gives false.
    for (const QString& n : names)
        if (!getFetchedADOField(n).isValid())
            return true;
    return false;
}

QStringList clsWDORecordset::getUnfetchedFieldNames(const QStringList& names) const
{
    QStringList result;
    for (const QString& n : names)
        if (!getFetchedADOField(n).isValid())
            result << n;
    return result;
}

// ---- record writes --------------------------------------------------------------------------

bool clsWDORecordset::executeActionAddNew()
{
    if (!m_ado->addNew()) {
        raiseError(m_ado->errorDescription());
        return false;
    }
    return true;
}

bool clsWDORecordset::executeActionUpdate()
{
    if (!m_ado->update()) {
        raiseError(m_ado->errorDescription());
        return false;
    }
    return true;
}

// Deletes the current row and leaves the selection list as it is, while deleteRecords fits the
// list to the remaining rows when it is done.
bool clsWDORecordset::deleteRecord()
{
    if (!m_ado->deleteCurrent(Ado::adAffectCurrent)) {
        raiseError(m_ado->errorDescription());
        return false;
    }
    return true;
}

// The session's settings are filled in first, so both results are set on every way out. A column
// with a binary format of its own replaces them, unless that format is ifSessionDefault.
void clsWDORecordset::binaryFormatForColumn(const QString& column, const clsItemDescList* list, int& format,
                                            int& compression) const
{
    format = m_options->getImageFormat();
    compression = m_options->getCompressionMethod();
    if (column.isEmpty() || !list)
        return;
    const auto desc = list->getItemDescByName(column);
    if (!desc)
        return;
    const auto binary = std::dynamic_pointer_cast<clsDBColumnFormatBinary>(desc->getItem());
    if (binary && binary->getImageFormat() != ifSessionDefault) {
        format = binary->getImageFormat();
        compression = binary->getVerifiedCompressionMethod();
    }
}

// Sets values on the current row without storing them; executeActionUpdate has to follow. Pairs
// with an empty name, or whose field is not fetched, not updatable or of an unsupported type, are
// passed over without an error. True therefore does not mean that each pair was written. Binary
// columns passed over because they were skipped are made up for through secondRecordsetFor.
bool clsWDORecordset::updateRecordEntries(const WDOColumnValuePairs* pairs, const clsItemDescList* formats)
{
    if (!pairs)
        return false;
    for (const auto& pair : *pairs) {
        if (pair.first.isEmpty())
            continue;
        AdoField field = getFetchedADOField(pair.first);
        if (!field.isValid())
            continue;
        if (!isFieldUpdatable(m_ado, pair.first) || !AdoTypeUtilities::isSupportedType(field.type()))
            continue;
        int format = ifJPEG, compression = 0;
        binaryFormatForColumn(pair.first, formats, format, compression);
        // The pairs are const, so setADODBFieldValue is given a copy of the value to work on.
        QVariant value = pair.second;
        if (!modADO::setADODBFieldValue(field, value, format, compression)) {
            const QString engineError = m_ado->errorDescription();
            // The text is chosen in order: one already stored in this object, then the engine's,
            // then the general save error, so the caller is not left without a message.
            if (!peekErrorMessage().isEmpty())
                raiseError(readErrorMessage());
            else if (!engineError.isEmpty())
                raiseError(engineError);
            else
                raiseError(msgSaveFailure());
            return false;
        }
    }
    return true;
}

// Returns the current row with all its columns if the pairs name a field that the rows lack
// because binary columns were skipped. Suppose the rows hold Id and Name, and the pairs are for
// Name and Photo: the first pass stores Name, and the recordset returned here then takes both Name
// and Photo. Null means that no second write is needed or that the row was not found again.
std::unique_ptr<clsWDORecordset> clsWDORecordset::secondRecordsetFor(const WDOColumnValuePairs* pairs)
{
    if (!m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement || !m_binarySkipped || !pairs)
        return nullptr;
    QStringList names;
    for (const auto& p : *pairs) names << p.first;
    if (!containsUnfetchedField(names))
        return nullptr;
    auto second = getAllColumnsForCurrentRow();
    if (second && second->isPointingToValidRecord()) {
        second->setRecordsetOptions(m_options.get());
        return second;
    }
    return nullptr;
}

bool clsWDORecordset::canWriteRecords()
{
    if (!isRecordsetOpen()) {
        raiseError(msgNotOpen());
        return false;
    }
    if (!isRecordsetUpdatable()) {
        raiseError(msgNotModifiable());
        return false;
    }
    return true;
}

// Adds a row in three steps: new row, values, update. The update has to come before
// secondRecordsetFor, which looks the row up at the source by its key and so needs it stored
// there.
bool clsWDORecordset::addRecord(const WDOColumnValuePairs* pairs, const clsItemDescList* formats)
{
    m_error.clear();
    if (!canWriteRecords())
        return false;
    if (!pairs)
        return false;
    // readErrorMessage empties the stored text and raiseError stores it again, so the caller can
    // still read it after the failure. The unfinished row is cancelled afterwards.
    const auto failStep = [this]() {
        raiseError(readErrorMessage());
        cancelRecordsetUpdate();
        return false;
    };
    if (!executeActionAddNew()) return failStep();
    if (!updateRecordEntries(pairs, formats)) return failStep();
    if (!executeActionUpdate()) return failStep();
    if (auto second = secondRecordsetFor(pairs)) {
        // The row itself has been stored by now. A failure here cancels only the second
        // recordset's changes, and false is returned with the new row in place.
        if (!second->updateRecordEntries(pairs, formats) || !second->executeActionUpdate()) {
            raiseError(second->readErrorMessage());
            second->cancelRecordsetUpdate();
            return false;
        }
        // The cached full row may hold the binary values from before the second write.
        m_cachedFullRow.reset();
    }
    synchronizeSelectionList();
    return true;
}

bool clsWDORecordset::editRecord(int position, const WDOColumnValuePairs* pairs, const clsItemDescList* formats)
{
    m_error.clear();
    if (!canWriteRecords())
        return false;
    // The row is refreshed from the source before any value is set, so a row that has been deleted
    // there ends the edit here with the position message.
    if (!setAbsolutePosition(position, true)) {
        raiseError(msgPosition());
        return false;
    }
    if (!pairs)
        return false;
    if (!updateRecordEntries(pairs, formats)) {
        raiseError(readErrorMessage());
        cancelRecordsetUpdate();
        return false;
    }
    if (!executeActionUpdate()) {
        raiseError(readErrorMessage());
        cancelRecordsetUpdate();
        // The cursor is set to the position again, without another resync, so the caller finds it
        // on the row it asked for even if the update has moved it.
        setAbsolutePosition(position, false);
        return false;
    }
    // Runs after the main update, as in addRecord. A failure from here on does not take back what
    // that update stored.
    if (auto second = secondRecordsetFor(pairs)) {
        if (!second->updateRecordEntries(pairs, formats)) {
            raiseError(second->readErrorMessage());
            second->cancelRecordsetUpdate();
            return false;
        }
        if (!second->executeActionUpdate()) {
            raiseError(second->readErrorMessage());
            second->cancelRecordsetUpdate();
            setAbsolutePosition(position, false);
            return false;
        }
        m_cachedFullRow.reset();
    }
    setAbsolutePosition(position, false);
    return true;
}

// Adds an amount to a field in the linked table by a single UPDATE. The sum is made from the value
// stored at the source, not from the fetched one, so a change made there in the meantime is not
// overwritten. For a field Qty, a key Id and the amount 5, the statement sets Qty = Qty + ? where
// Id = ?, and runs with 5 and the key's value.
bool clsWDORecordset::addToFieldAtSource(int position, const QString& fieldName, qint64 amount)
{
    m_error.clear();
    if (!canWriteRecords())
        return false;
    if (!setAbsolutePosition(position, true)) {
        raiseError(msgPosition());
        return false;
    }
    const AdoField field = getFetchedADOField(fieldName);
    const QString table = m_activeCommand ? m_activeCommand->getLinkedTable() : QString();
    const QStringList keys = getRowKeyColumnNames();
    clsWDOConnection* wdo = m_activeCommand ? m_activeCommand->getActiveConnection() : nullptr;
    const AdoConnectionPtr ado = wdo ? wdo->getAdoConnection() : nullptr;
    clsWDOSchema* schema = m_activeCommand ? m_activeCommand->getActiveSchema() : nullptr;
    const clsWDOLiterals* literals = schema ? schema->getLiterals() : nullptr;
    if (!field.isValid() || table.isEmpty() || keys.isEmpty() || !ado || !ado->isOpen()) {
        raiseError(QStringLiteral("The value of \"%1\" cannot be changed at its source.").arg(fieldName));
        return false;
    }
    const QString column = modWDOSQL::quoteQualifiedName(field.name(), literals);
    QString where;
    // The amount stands first because its mark comes before those of the WHERE part. The key
    // values follow in the order in which their marks are added.
    QVariantList values{amount};
    for (const QString& key : keys) {
        where += (where.isEmpty() ? QString() : QStringLiteral(" AND ")) + modWDOSQL::quoteQualifiedName(key, literals)
            + QStringLiteral(" = ?");
        values << getColumnValueForFilterCriteria(key);
    }
    const QString sql = QStringLiteral("UPDATE ") + modWDOSQL::quoteQualifiedName(table, literals) + QStringLiteral(" SET ")
        + column + QStringLiteral(" = ") + column + QStringLiteral(" + ? WHERE ") + where;
    int rows = 0;
    // Success means exactly one row changed. If the key no longer matches a row and the engine has
    // no error to give, the position message is raised instead.
    if (!ado->execute(sql, values, &rows) || rows != 1) {
        const QString why = ado->errorDescription();
        raiseError(why.isEmpty() ? msgPosition() : why);
        return false;
    }
    // The fetched row shows the old number until it is refreshed. The result is not tested, since
    // the change is already stored at the source.
    resyncCurrentRow();
    return true;
}

// Gives each selected row the same values and stops at the first one that fails; rows edited
// before it keep their changes. Selection items count from 1.
bool clsWDORecordset::editMultipleRecords(const clsSelectionList* selection, const WDOColumnValuePairs* pairs,
                                          const clsItemDescList* formats)
{
    if (!selection || selection->getNumberOfItems() == 0) {
        raiseError(msgNoSelection());
        return false;
    }
    const int count = selection->getNumberOfItems();
    for (int i = 1; i <= count; ++i)
        if (!editRecord(selection->getItem(i), pairs, formats))
            return false;
    return true;
}

// A closed recordset gives false without raising an error. An empty selection, which
// editMultipleRecords refuses, deletes nothing here and gives true.
bool clsWDORecordset::deleteRecords(const clsSelectionList* selection)
{
    if (!isRecordsetOpen())
        return false;
    if (!selection) {
        raiseError(QStringLiteral("No records are selected."));
        return false;
    }
    // From the last selected row back, so the positions still to delete stay where they are.
    for (int i = selection->getNumberOfItems(); i >= 1; --i) {
        const int p = selection->getItem(i);
        if (!setAbsolutePosition(p, false)) {
            raiseError(msgPosition());
            return false;
        }
        if (!m_ado->deleteCurrent(Ado::adAffectCurrent)) {
            // The rows as stored are shown again after a failure.
            raiseError(m_ado->errorDescription());
            cancelPendingUpdate(m_ado);
            requeryRecordset();
            return false;
        }
    }
    synchronizeSelectionList();
    return true;
}

// ---- matching, filters and selected rows ----------------------------------------------------

bool clsWDORecordset::moveToMatchingRecord(const QString& fieldName, const QString& value, int direction, int start,
                                           bool looseMatch, bool resyncOnFailure)
{
    // Two tests are needed: doesFieldExist also accepts columns that were not fetched, while the
    // search runs over the rows at hand and needs the field among them.
    if (!doesFieldExist(fieldName))
        return false;
    const AdoField field = getFetchedADOField(fieldName);
    if (!field.isValid())
        return false;
    // The criteria are built as [field], operator and value, quoted according to type. For a text
    // field Name and the value Ann they read [Name] = 'Ann', or [Name] LIKE '*Ann*' with
    // looseMatch, which has no effect on other types.
    QString op = QStringLiteral(" = ");
    QString quote;
    QString v = value;
    if (AdoTypeUtilities::isTextType(field.type())) {
        quote = QStringLiteral("'");
        v = AdoConnectionUtilities::escapeForQuotedLiteral(value, quote);
        if (looseMatch) {
            v = QStringLiteral("*") + v + QStringLiteral("*");
            op = QStringLiteral(" LIKE ");
        }
    } else if (AdoTypeUtilities::isDateType(field.type())) {
        quote = QStringLiteral("#");
        // A # inside the value would end the date literal early.
        v.remove(QLatin1Char('#'));
    } else if (AdoTypeUtilities::isNumericType(field.type())) {
        // A number is the only thing that may stand bare in the criteria.
        bool ok = false;
        value.trimmed().toDouble(&ok);
        if (!ok) {
            raiseError(QStringLiteral("The value '%1' does not suit the field '%2'.").arg(value, fieldName));
            return false;
        }
        v = value.trimmed();
    } else {
        quote = QStringLiteral("'");
        v = AdoConnectionUtilities::escapeForQuotedLiteral(value, quote);
    }
    // A closing bracket inside the name would end the bracketed name early, so it is removed.
    const QString criteria = QStringLiteral("[") + QString(fieldName).replace(QStringLiteral("]"), QString()) + QStringLiteral("]")
                             + op + quote + v + quote;
    const auto runFind = [&]() {
        // Without rows there is no start position to set, so this step is left out.
        if (containsRecords() && !setAbsolutePosition(start, false))
            return false;
        // With 0 rows to skip, the row at the start position can itself be the match.
        if (!m_ado->find(criteria, 0, direction)) {
            raiseError(m_ado->errorDescription());
            return false;
        }
        // A search without a hit leaves the cursor off the rows, where getAbsolutePosition gives
        // 0.
        return getAbsolutePosition() >= 1;
    };
    if (runFind())
        return true;
    // A miss may be due to rows added at the source since the last run. The rows are run again
    // only if the counts differ, and the search is then repeated just once.
    if (resyncOnFailure && !isRecordsetInSyncWithSource()) {
        requeryRecordset();
        return runFind();
    }
    return false;
}

// Turns a field of the current row into the text for a grid cell, with adoType deciding the form.
// The order of the tests counts: binary comes before the field is looked up, so a skipped binary
// column still shows its placeholder, and null or missing values are dealt with before dates and
// numbers are converted.
QString clsWDORecordset::getFieldValueForRecordGrid(int adoType, const QString& fieldName) const
{
    using namespace AdoTypeUtilities;
    if (isBinaryType(adoType))
        return QStringLiteral("Binary Data");
    const AdoField field = getFetchedADOField(fieldName);
    if (!field.isValid())
        return QString();
    if (isDateType(adoType) && isDateType(field.type())) {
        // A date still held as its stored text is shown from the date and time written, without
        // the time-zone lookup of a local date-time, on a day whose local times are all plain.
        const QVariant held = field.heldValue();
        QDate date;
        QTime time;
        if (held.metaType().id() == QMetaType::QString && AdoDialect::parseStoredDateAndTime(held.toString().trimmed(), date, time)
            && isPlainLocalDay(date)) {
            const QLocale locale;
            // A time of exactly 00:00 counts as no time given, so only the date is shown, unless
            // the column holds times alone.
            if (adoType == Ado::adDBDate || (adoType != Ado::adDBTime && time == QTime(0, 0)))
                return locale.toString(date, QLocale::ShortFormat);
            if (adoType == Ado::adDBTime)
                return locale.toString(time, QLocale::ShortFormat);
            // A format that names the zone needs the local date-time itself.
            const QString format = locale.dateTimeFormat(QLocale::ShortFormat);
            // UTC serves only to carry the written date and time into the formatter unchanged:
            // 14:30 in the stored text is shown as 14:30, with no conversion.
            if (!format.contains(QLatin1Char('t')))
                return locale.toString(QDateTime(date, time, Qt::UTC), format);
        }
    }
    const QVariant v = field.value();
    if (isBooleanType(adoType))
        return Ado::isEmptyValue(v) ? QString() : StringUtilities::getBooleanText(v.toBool());
    if (Ado::isNullVariant(v) || !v.isValid())
        return QString();
    if (isDateType(adoType)) {
        const QDateTime d = v.toDateTime();
        if (adoType == Ado::adDBDate) return QLocale().toString(d.date(), QLocale::ShortFormat);
        if (adoType == Ado::adDBTime) return QLocale().toString(d.time(), QLocale::ShortFormat);
        // The same midnight rule as for stored text above, so both ways give a date without a time
        // the same form.
        return d.time() == QTime(0, 0) ? QLocale().toString(d.date(), QLocale::ShortFormat)
                                       : QLocale().toString(d, QLocale::ShortFormat);
    }
    if (adoType == Ado::adVariant)
        return modADO::getVariantFieldText(field);
    if (!isSupportedType(adoType))
        return QStringLiteral("Unsupported Data");
    // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 shows as
    // 0.3, where 17 digits would give 0.30000000000000004.
    if (v.metaType().id() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

bool clsWDORecordset::isPlainLocalDay(const QDate& date) const
{
    const qint64 day = date.toJulianDay();
    if (const auto it = m_plainLocalDays.constFind(day); it != m_plainLocalDays.cend())
        return *it;
    // Equal offsets at both ends: no daylight-saving change that day, so no local time of it is
    // skipped or moved. Kept until the rows are read again, so a changed zone is seen then.
    const QDateTime start(date, QTime(0, 0)), end(date.addDays(1), QTime(0, 0));
    // If the clocks go forward by an hour, the offset at the end of the day is 3600 seconds larger
    // than at its start, and the day is not plain.
    const bool plain = start.isValid() && end.isValid() && start.offsetFromUtc() == end.offsetFromUtc();
    // The cache is emptied as a whole once it holds 4096 days, which bounds its size. A lost
    // answer is simply worked out again.
    if (m_plainLocalDays.size() >= 4096)
        m_plainLocalDays.clear();
    m_plainLocalDays.insert(day, plain);
    return plain;
}

QString clsWDORecordset::getDelimitedFieldValue(const QString& delimiter, int adoType, const QString& fieldName) const
{
    // Text gets the delimiter on both sides, other types get none: with the delimiter ' the text
    // Ann gives 'Ann', while the number 5 stays 5.
    const QString d = AdoTypeUtilities::isTextType(adoType) ? delimiter : QString();
    return d + getFieldValueForRecordGrid(adoType, fieldName) + d;
}

// Reads the column for the selected rows as whole numbers not below 0: 2.5 gives 3 and -4 gives 0.
// Rows that cannot be reached are left out, so the list can be shorter than the selection and its
// indexes need not match. False comes back only for an empty column name. The cursor is moved and
// not put back.
bool clsWDORecordset::readQuantities(QList<int>& quantities, const QString& column)
{
    quantities.clear();
    if (column.isEmpty())
        return false;
    if (containsRecords()) {
        for (int i = 1; i <= m_selection.getNumberOfItems(); ++i) {
            if (!setAbsolutePosition(m_selection.getItem(i), false))
                continue;
            const double n = StringUtilities::toNumber(getFieldValue(column).toString());
            const qint64 whole = qRound64(n);
            quantities << int(whole < 0 ? 0 : whole);
        }
    }
    return true;
}

// What a lookup by column values needs to run again with other values.
struct clsWDORecordset::MatchPlan
{
    QString statement;                       // as run, the values as "?"
    int commandType = 0;
    // Handed on to each recordset the plan fetches, so that its getADOField knows whether binary
    // columns were left out.
    bool binarySkipped = false;
    // The lookup's command, shared by the recordsets the plan fetches; its filter holds the
    // criteria of the latest of them.
    std::shared_ptr<clsWDOCommand> command;
};

std::unique_ptr<clsWDORecordset> clsWDORecordset::fetchRowsForMatchingColValues(const WDOSelectColumnChoice* columnChoice,
                                                                                const WDOColumnValuePairs* pairs,
                                                                                bool exactMatch, bool identical)
{
    // Finds rows at the source by column values joined with AND. A later lookup of the same form
    // can run the kept statement with new values, which saves building the command again.
    if (!pairs || !m_activeCommand || m_activeCommand->getCommandType() != cmdSelectStatement)
        return nullptr;
    clsWDOConnection* wdo = m_activeCommand->getActiveConnection();
    const AdoConnectionPtr ado = wdo ? wdo->getAdoConnection() : nullptr;
    // A lookup of every column on an open connection is planned once per statement and shape.
    const bool plannable = !columnChoice && ado && ado->isOpen();
    const QString statement = m_activeCommand->getSQLText();
    const auto columns = getBlankRowColumnList(statement);
    if (!columns)
        return nullptr;
    QList<std::shared_ptr<clsWDOFilterCriteria>> criteria;
    for (const auto& pair : *pairs) {
        const auto column = columns ? columns->getColumn(pair.first) : nullptr;
        // A pair with an unknown column drops out and the remaining ones decide alone: given Id =
        // 4 and an unknown column Foo, the lookup goes by Id.
        if (!column) continue;
        auto c = modWDO::newFilterCriteriaForColumnValue(column.get(), pair.second, exactMatch, identical);
        if (c) criteria << c;
    }
    // No usable pair (unknown columns, empty values) must match nothing, not every row.
    if (criteria.isEmpty())
        return nullptr;
    clsWDOFilterCriteriaList list;
    for (int i = 0; i < criteria.size(); ++i) {
        criteria[i]->setLogicalOperation(i + 1 < criteria.size() ? loAnd : loEnd);
        list.addFilterCriteria(criteria[i].get());
    }
    WDOSelectFilterChoice choice;
    choice.choice = fcFilter;
    choice.filter = std::make_shared<clsWDOFilter>();
    choice.filter->setFilterOption(clsWDOFilter::foCriteriaList);
    choice.filter->setFilterCriteriaList(&list);
    WDOSelectColumnChoice all;
    if (!plannable)
        return fetchRowsForMatchingFilter(columnChoice ? columnChoice : &all, &choice, true);

    // The plan is known by the statement and the condition's text, values left as "?"; it is
    // kept with the connection's table descriptions and forgotten with them.
    clsWDOBoundValues binds;
    // Also fills binds with the condition's values. Lookups for Id = 4 and Id = 9 differ only in
    // these, so they can share one plan.
    const QString condition = choice.filter->getMatchCondition(m_activeCommand->getActiveLiterals(), false, &binds);
    const QString key = QStringLiteral("match plan:") + QString::number(quintptr(wdo)) + u':'
                        + QString::number(m_options->getCursorLocation()) + u':' + statement + u'\n' + condition;
    auto& slot = ado->tableDescriptions();
    if (!slot)
        slot = std::make_shared<AdoTableDescriptions>();
    // A condition with free text is neither looked up nor stored as a plan; it runs in full each
    // time.
    if (!binds.hasFreeText()) {
        const auto it = slot->derived.constFind(key);
        if (it != slot->derived.constEnd()) {
            const auto plan = std::static_pointer_cast<MatchPlan>(*it);
            // The key holds the connection only as an address, so the plan's command is asked
            // whether it still belongs to this connection.
            if (plan->command->getActiveConnection() == wdo)
                return fetchRowsByPlan(*plan, choice, binds.values());
        }
    }
    auto derived = fetchRowsForMatchingFilter(&all, &choice, true);
    if (!derived || !derived->isRecordsetOpen() || binds.hasFreeText())
        return derived;
    // Kept only when the statement run binds the condition's values and nothing else.
    clsWDOCommand* opened = derived->m_skipCommand ? derived->m_skipCommand.get() : derived->m_activeCommand;
    // fetchRowsByPlan supplies the condition's values and no others, in their order. A statement
    // with one more parameter would run with a value short, so both lists have to be equal, for
    // example 4 and Ann on either side.
    if (!opened || opened->getADOCommand().holdsUserText() || opened->getADOCommand().parameterValues() != binds.values())
        return derived;
    auto plan = std::make_shared<MatchPlan>();
    plan->statement = opened->getADOCommand().commandText();
    plan->commandType = opened->getADOCommand().commandType();
    plan->binarySkipped = derived->m_binarySkipped;
    // The plan needs a command of its own, because the one used here is owned by the derived
    // recordset and ends with it.
    plan->command = std::make_shared<clsWDOCommand>();
    plan->command->assignObject(derived->m_activeCommand);
    plan->command->setActiveConnection(wdo);
    // The fetch may have changed what the connection keeps; the slot is looked up again.
    if (ado->tableDescriptions())
        ado->tableDescriptions()->derived.insert(key, plan);
    return derived;
}

// Runs a kept statement with new values without going through openOnCommand, so the flag, the
// selection and the first position are set here instead. No opened-on copies are recorded, and a
// later synchronizeRecordset on the result therefore opens the rows anew.
std::unique_ptr<clsWDORecordset> clsWDORecordset::fetchRowsByPlan(const MatchPlan& plan, const WDOSelectFilterChoice& choice,
                                                                  const QVariantList& values)
{
    auto derived = std::make_unique<clsWDORecordset>();
    plan.command->setSelectFilterChoice(choice);
    // Shared ownership keeps the command alive for this recordset even after the connection has
    // forgotten the plan. setActiveCommand alone would hold only a plain pointer.
    derived->m_planCommand = plan.command;
    derived->setRecordsetOptions(m_options.get());
    derived->setActiveCommand(plan.command.get());
    AdoCommand run;
    run.setActiveConnection(plan.command->getActiveConnection()->getAdoConnection());
    run.setCommandType(plan.commandType);
    run.setCommandText(plan.statement);
    for (const QVariant& value : values) {
        AdoParameter p;
        p.value = value;
        run.appendParameter(p);
    }
    derived->m_ado->setCursorLocation(m_options->getCursorLocation());
    if (!derived->m_ado->open(run, m_options->getCursorType(), m_options->getLockType())) {
        // As in fetchRowsForMatchingFilter, a failed opening is returned as a closed recordset
        // with its error text, not as null.
        derived->raiseError(derived->m_ado->errorDescription());
        return derived;
    }
    derived->m_binarySkipped = plan.binarySkipped;
    derived->synchronizeSelectionList();
    if (derived->containsRecords())
        derived->moveToFirstRecord();
    return derived;
}

std::unique_ptr<QStringList> clsWDORecordset::getValuesOfSpecifiedFetchedFieldForSelectedRows(const QString& fieldName)
{
    auto values = std::make_unique<QStringList>();
    // Positions that cannot be reached are skipped, but a missing field or a null value ends the
    // whole call with a null result. The cursor moves along and is not put back.
    for (int i = 1; i <= m_selection.getNumberOfItems(); ++i) {
        if (!moveToRecord(m_selection.getItem(i)))
            continue;
        const AdoField field = getFetchedADOField(fieldName);
        if (!field.isValid() || Ado::isNullVariant(field.value())) {
            modCLShare::reportError(QStringLiteral("getFetchedFieldValuesOfCurrentSelection of Class Module clsWDORecordset"),
                                    modCLShare::kErrRuntime, QStringLiteral("Invalid use of Null"));
            return nullptr;
        }
        *values << field.value().toString();
    }
    return values;
}

// Tests a condition on the current row, on the fetched values if possible and otherwise by a query
// at the source. A text in failure means that the test could not be made. False without a text
// means that the condition does not apply, or that no filter was given.
bool clsWDORecordset::doesFilterApplyToCurrentRow(const clsWDOFilter* filter, QString* failure)
{
    const auto fail = [failure](const QString& why) {
        if (failure)
            *failure = why;
        return false;
    };
    if (!filter)
        return false;
    if (filter->getFilterOption() == clsWDOFilter::foNone)
        return true;
    if (!isPointingToValidRecord())
        return fail(QStringLiteral("No current record to test the condition on."));
    const auto fetched = getFetchedWDOXColumnList();
    if (filter->isValidForDisjointRS(fetched.get())) {
        bool tested = false;
        // The result counts only if tested comes back true; otherwise the source has to decide
        // below.
        const bool applies = modADORecordset::rsDoesFilterApplyToCurrentRecord(this, filter, tested);
        if (tested)
            return applies;
    }
    clsWDOFilter copy;
    copy.assignObject(filter);
    const auto commandColumns = m_activeCommand ? m_activeCommand->getWDOXColumnList() : nullptr;
    if (!m_activeCommand || !copy.isValidFilter(commandColumns.get()))
        return fail(QStringLiteral("The condition names a column that the records do not have."));
    const auto current = getFilterForCurrentRow();
    if (!current)
        return fail(QStringLiteral("The current record cannot be told apart from the others (no key)."));
    clsWDOSchema* schema = m_activeCommand->getActiveSchema();
    // The row's key is joined to the condition: Price > 10 on the row with Id 7 asks for Price >
    // 10 and Id = 7, so a row comes back only if both hold.
    const bool appended = copy.appendFilter(current.get(), loAnd, schema ? schema->getLiterals() : nullptr);
    WDOSelectFilterChoice choice;
    choice.choice = fcFilter;
    choice.filter = std::make_shared<clsWDOFilter>();
    choice.filter->assignObject(&copy);
    auto rows = fetchRowsForMatchingFilter(&m_activeCommand->getSelectColumnChoice(), &choice, true);
    if (!rows || !rows->isRecordsetOpen()) {
        const QString why = rows ? rows->peekErrorMessage() : QString();
        return fail(why.isEmpty() ? QStringLiteral("The condition could not be tested on the record.") : why);
    }
    if (!rows->containsRecords())
        return false;
    // If the key could not be joined, the fetched rows meet the condition alone. They are narrowed
    // to the current row here, before the last test for rows.
    if (!appended)
        rows->setFilter(current->getMatchConditionForDisjointRS(true));
    return rows->containsRecords();
}

// ---- comparing, copying, persisting ---------------------------------------------------------

void clsWDORecordset::assignObject(const clsWDORecordset* other)
{
    // Copies the options, the selection and the quantity. The rows and the active command are not
    // taken over, and rows already open here stay open. Null or the object itself changes nothing.
    if (!other || other == this)
        return;
    setRecordsetOptions(other->m_options.get());
    setSelectionList(&other->m_selection);
    setWDOQuantity(other->m_quantity.get());
}

bool clsWDORecordset::isSameAs(const clsWDORecordset* other) const
{
    // Only the options are compared; selection, quantity and rows may differ.
    return other && m_options->isSameAs(other->m_options.get());
}

void clsWDORecordset::readObject(const QString& buffer_)
{
    // An empty buffer changes nothing, and a part whose block is missing from the buffer keeps its
    // present state, so callers wanting defaults must start from a new object.
    if (buffer_.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    if (s.hasTag(buffer_, m_options->getSaveTag()))
        m_options->readObject(s.readBlock(buffer_, m_options->getSaveTag()));
    if (s.hasTag(buffer_, m_selection.getSaveTag())) {
        const QString block = s.readBlock(buffer_, m_selection.getSaveTag());
        if (s.hasTag(block, QStringLiteral("Items")) && !s.hasTag(block, QStringLiteral("ListMin"))) {
            // Sessions stored before the selection was kept as ranges listed each position.
            m_selection.clear();
            // Positions 3, 4 and 7 are added as the ranges 3 to 3, 4 to 4 and 7 to 7.
            for (const QVariant& v : s.readCollection(block, QStringLiteral("Items")))
                m_selection.addRange(v.toInt(), v.toInt());
        } else {
            m_selection.readObject(block);
        }
    }
    if (s.hasTag(buffer_, m_quantity->getSaveTag()))
        m_quantity->readObject(s.readBlock(buffer_, m_quantity->getSaveTag()));
}

QString clsWDORecordset::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The parts write their blocks side by side inside this object's tag. readObject finds them by
    // tag, so their order does not matter.
    return s.writeBlock(getSaveTag(), m_options->writeObject() + m_selection.writeObject() + m_quantity->writeObject());
}
