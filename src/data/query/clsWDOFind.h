#pragma once

#include "data/core/WDOEvent.h"
#include "data/query/clsWDOFindCriteria.h"
#include "util/clsMousePointer.h"

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>
#include <memory>

class QObject;
class clsWDORecordset;
class clsWDOXColumnList;

// Looks for a text in the records of a recordset and moves it to the next record that holds it,
// forward or backward with wrap-around. A run of searches remembers its first match, so that
// arriving there again says every record has been searched. It tries the provider's own find
// first and reads record by record only when that finds nothing; an interactive search reads
// behind the progress window, in slices, and stops when the window's Cancel is pressed.
class clsWDOFind
{
public:
    // Where a run of searches stands; there is no state 2.
    enum SearchState : int { ssNoMatch = 0, ssFirstMatchRecorded = 1, ssAllSearched = 3 };

    clsWDOFind();
    ~clsWDOFind();
    clsWDOFind(const clsWDOFind&) = delete;
    clsWDOFind& operator=(const clsWDOFind&) = delete;

    void assignObject(const clsWDOFind* find);
    // Copies the values into the finder's own criteria; none gives them a new object's values.
    void setFindCriteria(const clsWDOFindCriteria* criteria);
    // The finder's own criteria: changing them changes the finder.
    clsWDOFindCriteria* getFindCriteria() { return &m_criteria; }
    void setWDORecordset(const std::shared_ptr<clsWDORecordset>& recordset) { m_recordset = recordset; }
    std::shared_ptr<clsWDORecordset> getWDORecordset() const { return m_recordset; }
    void setFirstMatchPosition(int position) { m_firstMatchPosition = position; }
    int getFirstMatchPosition() const { return m_firstMatchPosition; }
    void setCancelSearch(bool flag) { m_cancelSearch = flag; }
    bool getCancelSearch() const { return m_cancelSearch; }
    void setCurrentState(int state) { m_currentState = state; }
    int getCurrentState() const { return m_currentState; }

    void initializeSearch();
    // The current record becomes the first match of the run, which goes on the other way.
    void searchDirectionChanged();
    // The find-criteria dialog for a searchable recordset: true after OK.
    bool showDialog(const std::shared_ptr<clsWDORecordset>& recordset);
    // One search. Silent: at once, the outcome's text left as the pending message; otherwise
    // behind the progress window, the outcome's text shown once it has closed.
    void findRecord(const std::shared_ptr<clsWDORecordset>& recordset, int searchDirection, bool silentMode);
    bool hasMessage() const { return !m_message.isEmpty(); }
    QString readMessage();
    // One step with wrap-around.
    bool moveBackward();
    bool moveForward();
    bool isValuePresentInRecord();
    bool moveToMatchingRecordFast();
    bool adjustStateForMatchedRecord();
    bool findInAllColumns(const clsWDOXColumnList* columnList, const QString& valueToMatch, int startPosition,
                          int adoDirection, bool looseMatch, int& matchedPosition);

    // The pattern test of the record-by-record search: "*" any run, "?" one character, "#" one
    // digit, "[list]" and "[!list]" one character of (or not of) a list with ranges "a-z".
    static bool isLike(const QString& value, const QString& pattern);
    static QRegularExpression likeExpression(const QString& pattern);

    // A search found a record at this absolute position.
    WDOEvent<int> matchFound;
    // A search ended without a match (not found, all searched, cancelled or failed).
    WDOEvent<> setLastRecordPosition;

private:
    class ProgressOwner;
    friend class ProgressOwner;
    enum class Outcome { Matched, NotMatched, WalkRecords };

    void initiateFind();
    void startSearch(bool silentMode);
    void setMessage(const QString& text) { m_message = text; }
    bool findNext();
    bool moveToNextPosition();
    void resetSearchState();
    void startInteractiveSearch();
    void frm_Process_Progress_endProcess();
    void frm_Process_Progress_startProcess(const std::function<void()>& hideForm);

    // The steps of findNext before the record-by-record walk, and the walk itself, which gives
    // way (no answer) once a slice of time has passed when asked to.
    Outcome beginFind();
    std::optional<bool> walkRecords(bool yieldWhenDue);
    void continueWalk();
    void endWalk();
    void reportFindOutcome(bool found);
    std::shared_ptr<clsWDOXColumnList> getColumnsToSearch();
    bool matchesPattern(const QString& value, const QString& pattern);

    clsWDOFindCriteria m_criteria;
    std::shared_ptr<clsWDORecordset> m_recordset;
    int m_firstMatchPosition = 0;
    bool m_cancelSearch = false;
    int m_currentState = ssNoMatch;
    QString m_message;
    // The progress window's events reach the finder through it while an interactive search runs.
    ProgressOwner* frm_Process_Progress = nullptr;

    struct Walk
    {
        bool active = false;
        int start = 0;
        int steps = 0;
    } m_walk;
    QString m_patternText;
    QRegularExpression m_pattern;
    clsMousePointer m_pointer;
    std::function<void()> m_hideForm;
};
