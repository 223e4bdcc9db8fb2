/*
 * Searches a recordset for a text, first through the recordset's own find in each column and then,
 * if that gives nothing, by stepping through the records and testing their values. beginFind does
 * the first part for both modes. findNext then walks to the end in one go, while the interactive
 * search walks in short slices between which the progress window can react. Either way
 * reportFindOutcome raises the event for the result. The search state and first match position
 * last from one search to the next, whereas m_walk describes only the walk in progress.
 */
#include "data/query/clsWDOFind.h"

#include "base/infProcessProgressOwner.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/modWDO.h"
#include "data/query/modWDODialogs.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modMSGDB.h"
#include "text/modProductCaption.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QTimer>

#include <climits>

namespace {

// How long the record-by-record walk of an interactive search reads before the window gets its turn.
constexpr int kWalkSliceMilliseconds = 20;

// A field value as the user reads it: numbers with the regional decimal point, dates by the
// regional short format; what cannot be read as text is empty.
QString variantAsText(const QVariant& value)
{
    if (Ado::isEmptyValue(value) || Ado::isNullVariant(value) || !value.isValid())
        return {};
    const QLocale locale;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads as 0.3. The point is
        // then swapped for the regional sign, so 2.5 can be found as "2,5" where a comma is used.
        return QString::number(value.toDouble(), 'g', 15).replace(u'.', locale.decimalPoint());
    case QMetaType::QDate:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        // A time of exactly midnight is taken as a pure date and left out of the text.
        return stamp.time() == QTime(0, 0) ? locale.toString(stamp.date(), QLocale::ShortFormat)
                                           : locale.toString(stamp, QLocale::ShortFormat);
    }
    case QMetaType::QTime:
        return locale.toString(value.toTime(), QLocale::ShortFormat);
    // Needs its own case because a byte array would convert to a string in the default branch and
    // be searched as text.
    case QMetaType::QByteArray:
        return {};
    default:
        return value.canConvert<QString>() ? value.toString() : QString();
    }
}

// A "[...]" list of the pattern as a regular-expression class; false when the list never closes.
bool appendCharacterList(const QString& pattern, qsizetype& i, QString& re)
{
    // On entry i stands on the opening bracket. If no closing one follows, i and re stay
    // untouched, so the caller can treat the bracket as an ordinary character.
    const qsizetype close = pattern.indexOf(u']', i + 1);
    if (close < 0)
        return false;
    QString list = pattern.mid(i + 1, close - i - 1);
    QString cls = QStringLiteral("[");
    if (list.startsWith(u'!')) {
        cls += u'^';
        list.remove(0, 1);
    }
    for (qsizetype k = 0; k < list.size(); ++k) {
        // A hyphen between two characters stays a range, as in "a-z"; at the start or end of the
        // list it is escaped and stands for itself. A leading "!" has already been removed, so it
        // does not count as a character before the hyphen.
        if (list.at(k) == u'-' && k > 0 && k + 1 < list.size()) {
            cls += u'-';
            continue;
        }
        cls += QRegularExpression::escape(QString(list.at(k)));
    }
    cls += u']';
    // An empty list matches nothing.
    re += cls == QStringLiteral("[]") ? QStringLiteral("(?!)") : cls == QStringLiteral("[^]") ? QStringLiteral(".") : cls;
    // Leaves i on the closing bracket; the caller's loop increment steps past it.
    i = close;
    return true;
}

} // namespace

// The finder's hold on the progress window's two events while an interactive search runs; the
// slices of the walk run on its timers, which end with it.
class clsWDOFind::ProgressOwner : public infProcessProgressOwner
{
public:
    explicit ProgressOwner(clsWDOFind& find) : m_find(find) {}
    void startProcess(const std::function<void()>& hideForm) override { m_find.frm_Process_Progress_startProcess(hideForm); }
    void endProcess() override { m_find.frm_Process_Progress_endProcess(); }
    QObject* timers() { return &m_timers; }

private:
    clsWDOFind& m_find;
    // Serves as the context of the slice timers, so destroying it drops a slice that has not run
    // yet.
    QObject m_timers;
};

clsWDOFind::clsWDOFind() = default;

clsWDOFind::~clsWDOFind() = default;

void clsWDOFind::assignObject(const clsWDOFind* find)
{
    if (!find || find == this)
        return;
    // The criteria are copied into this finder's own object, but the recordset is shared, so both
    // finders move the same current record. A pending message and a running walk are not taken
    // over.
    m_criteria.assignObject(&find->m_criteria);
    m_recordset = find->m_recordset;
    m_firstMatchPosition = find->m_firstMatchPosition;
    m_currentState = find->m_currentState;
}

void clsWDOFind::setFindCriteria(const clsWDOFindCriteria* criteria)
{
    const clsWDOFindCriteria fresh;
    m_criteria.assignObject(criteria ? criteria : &fresh);
}

QString clsWDOFind::readMessage()
{
    const QString text = m_message;
    m_message.clear();
    return text;
}

void clsWDOFind::initializeSearch()
{
    // Resets without conditions, unlike resetSearchState, which leaves a completed run as it is.
    m_firstMatchPosition = 0;
    m_currentState = ssNoMatch;
}

void clsWDOFind::resetSearchState()
{
    // A completed run keeps its first match for the next round. With the first match at 5, the
    // next search steps to 6, and a hit at 8 resumes the run with 5 still marking its end.
    if (m_currentState == ssAllSearched)
        return;
    m_firstMatchPosition = 0;
    m_currentState = ssNoMatch;
}

void clsWDOFind::searchDirectionChanged()
{
    if (!m_recordset) {
        initializeSearch();
        return;
    }
    // Without an earlier match there is no run to turn around, and the next search starts with the
    // current record.
    if (m_currentState == ssNoMatch)
        return;
    m_currentState = ssFirstMatchRecorded;
    m_firstMatchPosition = m_recordset->getAbsolutePosition();
}

bool clsWDOFind::showDialog(const std::shared_ptr<clsWDORecordset>& recordset)
{
    if (!recordset || !modWDO::isRecordsetSearchable(recordset.get()))
        return false;
    m_recordset = recordset;
    return modWDODialogs::showWDOFindCriteriaDialog(this);
}

void clsWDOFind::findRecord(const std::shared_ptr<clsWDORecordset>& recordset, int searchDirection, bool silentMode)
{
    if (!recordset || !modWDO::isRecordsetSearchable(recordset.get()))
        return;
    m_recordset = recordset;
    // The old first match marks the end of a run in the old direction, so it is dropped before the
    // new direction is set.
    if (searchDirection != m_criteria.getSearchDirection()) {
        resetSearchState();
        m_criteria.setSearchDirection(searchDirection);
    }
    // An empty text ends here without a search, an event or a message, though the recordset and
    // direction are already stored.
    if (m_criteria.getFindWhat().isEmpty())
        return;
    startSearch(silentMode);
}

void clsWDOFind::startSearch(bool silentMode)
{
    if (silentMode)
        initiateFind();
    else
        startInteractiveSearch();
}

void clsWDOFind::reportFindOutcome(bool found)
{
    if (found) {
        matchFound.raise(m_recordset ? m_recordset->getAbsolutePosition() : 0);
        return;
    }
    // The event comes before the reset, so a handler still sees the state in which the search
    // ended.
    setLastRecordPosition.raise();
    resetSearchState();
}

void clsWDOFind::initiateFind()
{
    reportFindOutcome(findNext());
}

// ---- the interactive search behind the progress window

void clsWDOFind::startInteractiveSearch()
{
    // The owner lives only as long as this call, so the member pointing to it is set back to null
    // at the end.
    ProgressOwner owner(*this);
    frm_Process_Progress = &owner;
    // What the window says at its end is this search's outcome only.
    m_message.clear();
    const bool shown = modDialogs::showProcessProgressDialog(
        owner, modProductCaption::captionFind(), modMSGDB::getMsgSearchingDatabaseFor(m_criteria.getFindWhat()),
        modProductCaption::captionSearchingRecords());
    if (!shown) {
        // No window can show: the search runs at once and its outcome is told as the window would.
        initiateFind();
        frm_Process_Progress_endProcess();
    }
    // Catches a window that went away with the walk still open; otherwise the wait pointer would
    // stay on.
    if (m_walk.active)
        endWalk();
    frm_Process_Progress = nullptr;
}

void clsWDOFind::frm_Process_Progress_startProcess(const std::function<void()>& hideForm)
{
    // Kept as a member because the search may finish in a later slice, which then has to close the
    // window.
    m_hideForm = hideForm;
    const Outcome outcome = beginFind();
    if (outcome == Outcome::WalkRecords) {
        continueWalk();
        return;
    }
    reportFindOutcome(outcome == Outcome::Matched);
    if (m_hideForm)
        m_hideForm();
}

void clsWDOFind::continueWalk()
{
    std::optional<bool> found;
    found = walkRecords(true);
    // No value means the slice is used up, not that the search failed. A timer of zero queues the
    // next slice behind waiting events, which gives a press of Cancel its chance.
    if (!found) {
        if (frm_Process_Progress)
            QTimer::singleShot(0, frm_Process_Progress->timers(), [this] { continueWalk(); });
        return;
    }
    reportFindOutcome(*found);
    if (m_hideForm)
        m_hideForm();
}

void clsWDOFind::frm_Process_Progress_endProcess()
{
    // Runs after a finished search as well as a cancelled one. A finished search has already
    // closed its walk and reported, so a walk still active here tells the two apart.
    m_cancelSearch = true;
    if (m_walk.active) {
        // Cancelled while reading: the search stops on the record it reached and says nothing more.
        endWalk();
        reportFindOutcome(false);
    }
    if (hasMessage())
        modCLShare::showMessage(readMessage(), modCLShare::vbOKOnly, modProductCaption::captionFind(), false);
}

// ---- one search

bool clsWDOFind::findNext()
{
    const Outcome outcome = beginFind();
    if (outcome != Outcome::WalkRecords)
        return outcome == Outcome::Matched;
    std::optional<bool> found;
    // With false the walk never gives way, so the first call already brings the answer and the
    // loop body has nothing to do.
    while (!(found = walkRecords(false))) {
    }
    return *found;
}

clsWDOFind::Outcome clsWDOFind::beginFind()
{
    // A missing, closed or empty recordset counts as no match and leaves no message.
    if (!m_recordset || !m_recordset->isRecordsetOpen() || !m_recordset->containsRecords())
        return Outcome::NotMatched;
    if (!m_recordset->isPointingToValidRecord())
        m_recordset->moveToFirstRecord();
    clsMousePointer pointer;
    pointer.showWaitingState();
    // After an earlier match the search must leave that record first, or it would find it again.
    // In a fresh run the current record is itself tested.
    if (m_currentState != ssNoMatch && !moveToNextPosition()) {
        resetSearchState();
        return Outcome::NotMatched;
    }
    // The step may land straight on the first match. With matches at 3 and 4 and a forward run
    // begun at 4, the search after the hit at 3 steps to 4 and ends the run.
    if (m_currentState == ssFirstMatchRecorded && m_recordset->getAbsolutePosition() == m_firstMatchPosition) {
        setMessage(modMSGDB::getMsgRecordsSearched());
        m_currentState = ssAllSearched;
        return Outcome::NotMatched;
    }
    if (moveToMatchingRecordFast()) {
        // A record found here can still be the first match reached again, which counts as the end
        // of the run and not as a hit.
        if (!adjustStateForMatchedRecord())
            return Outcome::NotMatched;
        m_message.clear();
        return Outcome::Matched;
    }
    // The end of a progress window always sets this flag, so without the reset the next walk would
    // stop after one record.
    m_cancelSearch = false;
    m_walk.active = true;
    // The fast search puts the position back when it fails, so this is the record where the search
    // began and where the circle closes.
    m_walk.start = m_recordset->getAbsolutePosition();
    m_walk.steps = 0;
    // The walk keeps the wait pointer until it ends, which may be after this returns.
    pointer.restorePreviousState();
    m_pointer.showWaitingState();
    return Outcome::WalkRecords;
}

void clsWDOFind::endWalk()
{
    // Makes a second call harmless: the pointer is restored once for each walk.
    if (!m_walk.active)
        return;
    m_walk.active = false;
    m_pointer.restorePreviousState();
}

std::optional<bool> clsWDOFind::walkRecords(bool yieldWhenDue)
{
    // Each call times its own slice, while start and step count stay in m_walk, so a walk resumes
    // where it gave way. The answer is true for a match, false for an end without one, and empty
    // if more records wait.
    QElapsedTimer slice;
    slice.start();
    // A walk that never comes back to its start (a recordset that loses its positions) still ends.
    const int limit = m_recordset->getRecordCount() + 1;
    while (true) {
        // The current record is tested before any move, so the starting record is covered too.
        if (isValuePresentInRecord()) {
            endWalk();
            if (!adjustStateForMatchedRecord())
                return false;
            m_message.clear();
            return true;
        }
        if (m_cancelSearch) {
            endWalk();
            return false;
        }
        if (!moveToNextPosition()) {
            endWalk();
            resetSearchState();
            return false;
        }
        // Coming back to the start closes the circle. With 3 records and a start at 2, the moves
        // reach 3, 1 and 2, ending on the third. If the start never shows up again, the limit of 4
        // ends the walk on the fifth move.
        if (m_recordset->getAbsolutePosition() == m_walk.start || ++m_walk.steps > limit) {
            endWalk();
            // A recorded first match means the text was found earlier in this run, so the user is
            // told that all records were searched and not that the text is missing.
            if (m_firstMatchPosition != 0) {
                setMessage(modMSGDB::getMsgRecordsSearched());
                m_currentState = ssAllSearched;
            } else {
                setMessage(modMSGDB::getMsgSearchTextNotFound(m_criteria.getFindWhat()));
            }
            return false;
        }
        // Tested only after a move, so every slice gets at least one record done and leaves the
        // next one, still untested, as the current record.
        if (yieldWhenDue && slice.elapsed() >= kWalkSliceMilliseconds)
            return std::nullopt;
    }
}

bool clsWDOFind::moveToNextPosition()
{
    if (!m_recordset)
        return false;
    return m_criteria.getSearchDirection() == fdBackward ? moveBackward() : moveForward();
}

bool clsWDOFind::moveForward()
{
    if (!m_recordset)
        return false;
    // On the last record the step wraps to the first.
    if (m_recordset->getAbsolutePosition() < m_recordset->getRecordCount())
        return m_recordset->moveToNextRecord();
    return m_recordset->moveToFirstRecord();
}

bool clsWDOFind::moveBackward()
{
    if (!m_recordset)
        return false;
    // Any position below 2 wraps to the last record, which includes the first record.
    if (m_recordset->getAbsolutePosition() < 2)
        return m_recordset->moveToLastRecord();
    return m_recordset->moveToPreviousRecord();
}

bool clsWDOFind::adjustStateForMatchedRecord()
{
    switch (m_currentState) {
    // The first hit of a run becomes the mark that a later search recognizes as the end of the
    // round.
    case ssNoMatch:
        m_firstMatchPosition = m_recordset ? m_recordset->getAbsolutePosition() : 0;
        m_currentState = ssFirstMatchRecorded;
        return true;
    case ssAllSearched:
        m_currentState = ssFirstMatchRecorded;
        return true;
    case ssFirstMatchRecorded:
        // Any other record is an ordinary further match. Reaching the mark again turns the hit
        // into a "no match" with a message.
        if (!m_recordset || m_recordset->getAbsolutePosition() != m_firstMatchPosition)
            return true;
        setMessage(modMSGDB::getMsgRecordsSearched());
        m_currentState = ssAllSearched;
        return false;
    default:
        return true;
    }
}

// ---- comparing

std::shared_ptr<clsWDOXColumnList> clsWDOFind::getColumnsToSearch()
{
    const auto fetched = m_recordset ? m_recordset->getFetchedWDOXColumnList() : nullptr;
    if (!fetched)
        return nullptr;
    const QString lookIn = m_criteria.getLookIn();
    // No column name means the columns that the fetched list offers for finding. A name that is
    // not among the fetched columns gives null, and then no record can match.
    if (lookIn.isEmpty())
        return fetched->getFindColumnList();
    const auto column = fetched->getColumn(lookIn);
    if (!column)
        return nullptr;
    auto one = std::make_shared<clsWDOXColumnList>();
    one->addColumn(column);
    return one;
}

QRegularExpression clsWDOFind::likeExpression(const QString& pattern)
{
    QString re;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Each pattern character is translated on its own, so "a*#" becomes "a.*[0-9]". Characters
        // without a special meaning, and a "[" that is never closed, are escaped and match
        // themselves.
        const QChar c = pattern.at(i);
        if (c == u'*')
            re += QStringLiteral(".*");
        else if (c == u'?')
            re += u'.';
        else if (c == u'#')
            re += QStringLiteral("[0-9]");
        else if (c == u'[' && appendCharacterList(pattern, i, re))
            continue;
        else
            re += QRegularExpression::escape(QString(c));
    }
    // The expression is anchored, so the pattern must cover the whole value, and the dot also
    // matches line breaks, so "*" can span several lines of a field.
    return QRegularExpression(QRegularExpression::anchoredPattern(re), QRegularExpression::DotMatchesEverythingOption);
}

bool clsWDOFind::isLike(const QString& value, const QString& pattern)
{
    const QRegularExpression expression = likeExpression(pattern);
    return expression.isValid() && expression.match(value).hasMatch();
}

bool clsWDOFind::matchesPattern(const QString& value, const QString& pattern)
{
    // One pattern serves every record of a search: it is read once.
    if (pattern != m_patternText) {
        m_patternText = pattern;
        m_pattern = likeExpression(pattern);
    }
    return m_pattern.isValid() && m_pattern.match(value).hasMatch();
}

bool clsWDOFind::isValuePresentInRecord()
{
    if (!m_recordset)
        return false;
    const auto columns = getColumnsToSearch();
    if (!columns)
        return false;
    const bool matchCase = m_criteria.getMatchCase();
    // Without case matching, both the text and each value are put in lower case. This also lowers
    // lists in the pattern: "[A-Z]" becomes "[a-z]" and still fits the lowered value.
    const QString text = matchCase ? m_criteria.getFindWhat() : m_criteria.getFindWhat().toLower();
    for (const auto& column : columns->columns()) {
        QString value = variantAsText(m_recordset->getFieldValue(column->getColumnName()));
        if (!matchCase)
            value = value.toLower();
        bool matched = false;
        // Wildcards in the search text work in all modes but the whole field one. As any part,
        // "b?d" is tested as "*b?d*" and fits "abcde"; as a whole field it equals only the literal
        // text "b?d".
        switch (m_criteria.getMatchCriteria()) {
        case fmAnyPart: matched = matchesPattern(value, u'*' + text + u'*'); break;
        case fmWholeField: matched = value == text; break;
        case fmStartOfField: matched = matchesPattern(value, text + u'*'); break;
        case fmEndOfField: matched = matchesPattern(value, u'*' + text); break;
        default: break;
        }
        if (matched)
            return true;
    }
    return false;
}

bool clsWDOFind::moveToMatchingRecordFast()
{
    const int criteria = m_criteria.getMatchCriteria();
    // Only searches that ignore case and look for any part or the whole field can go this way.
    // False just tells beginFind to walk the records.
    if (m_criteria.getMatchCase() || (criteria != fmAnyPart && criteria != fmWholeField) || !m_recordset)
        return false;
    // The provider reads "%" and "_" in a pattern as wildcards, which the record-by-record test
    // takes as they are: such a text is compared there, so both ways find the same records.
    if (criteria == fmAnyPart && m_criteria.getFindWhat().contains(QRegularExpression(QStringLiteral("[%_]"))))
        return false;
    const int start = m_recordset->getAbsolutePosition();
    const auto columns = getColumnsToSearch();
    if (!columns)
        return false;
    const QString text = m_criteria.getFindWhat().toLower();
    const bool loose = criteria == fmAnyPart;
    const int direction = m_criteria.getSearchDirection() == fdForward ? Ado::adSearchForward : Ado::adSearchBackward;
    int matched = 0;
    bool found = findInAllColumns(columns.get(), text, start, direction, loose, matched);
    if (!found) {
        // The second try covers the part behind the start. Going backward from record 10 of 50,
        // the first try runs down from 10 and the second down from 50.
        const int wrapStart = direction == Ado::adSearchForward ? 1 : m_recordset->getRecordCount();
        found = findInAllColumns(columns.get(), text, wrapStart, direction, loose, matched);
    }
    // The column searches move the current record even when the overall result is no match, so the
    // position is set in both cases.
    m_recordset->setAbsolutePosition(found ? matched : start, false);
    return found;
}

bool clsWDOFind::findInAllColumns(const clsWDOXColumnList* columnList, const QString& valueToMatch, int startPosition,
                                  int adoDirection, bool looseMatch, int& matchedPosition)
{
    const bool forward = adoDirection == Ado::adSearchForward;
    // These starting values lose against any real position, so the first hit replaces them. They
    // mean nothing to the caller when the result is false.
    matchedPosition = forward ? INT_MAX : 0;
    if (!columnList || !m_recordset)
        return false;
    bool found = false;
    for (const auto& column : columnList->columns()) {
        if (!m_recordset->moveToMatchingRecord(column->getColumnName(), valueToMatch, adoDirection, startPosition,
                                               looseMatch, false))
            continue;
        const int position = m_recordset->getAbsolutePosition();
        // Every column is searched from the same start and the nearest hit wins. Going forward
        // from 3, hits at 9 in one column and 6 in another give 6; going backward the larger
        // position is nearer.
        matchedPosition = forward ? qMin(matchedPosition, position) : qMax(matchedPosition, position);
        found = true;
    }
    return found;
}
