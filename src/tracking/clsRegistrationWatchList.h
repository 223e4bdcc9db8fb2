#pragma once

#include "util/clsTokenValuePairList.h"

#include <QStringList>

#include <functional>

// What one watch-list check answered.
struct WatchListResult
{
    // Refused by the operator or automatically, a check error not continued, or fields missing.
    bool blocked = false;
    // The operator let the person through despite a match.
    bool allowedDespiteMatch = false;
    // The check itself failed; continuedAfterError when the operator chose to go on regardless.
    bool checkError = false;
    bool continuedAfterError = false;
    bool fieldsMissing = false;
    bool dobError = false;
    // The form's columns the check searched on.
    QStringList searchedFields;
};

// The watch-list service as the registration calls it: show matches and errors to the operator,
// relaxed matching, allow continuing after a check error.
using WatchListCheck = std::function<WatchListResult(bool showToOperator, bool relaxed, bool allowContinue)>;

// The watch-list memory of one registration. It keeps the values last checked, how strictly, and
// whether that check completed, so that an unchanged person is not checked twice, while a relaxed
// check at the scan never spares the strict one, and a check that failed and was merely continued
// counts as not done. An operator's allowance stays with the registration until its save.
class clsRegistrationWatchList
{
public:
    // Event-log comments of the gate's rows.
    static QString commentMatch() { return QStringLiteral("Potential watch list match"); }
    static QString commentAllowed() { return QStringLiteral("Watch list match allowed by the operator"); }
    static QString commentContinued() { return QStringLiteral("Watch list check failed; continued by the operator"); }

    struct Outcome
    {
        bool ran = false;
        bool blocked = false;
        bool fieldsMissing = false;
        // Rows the caller writes: comments of overrides (action "Add", no result), and whether the
        // refusal row (action "Add", "Failed", "Potential watch list match") is due.
        QStringList overrideComments;
        bool refusalRow = false;
    };

    void reset();
    // True when these form values were already checked at least this strictly by a check that completed.
    bool isAlreadyChecked(const clsTokenValuePairList& formValues, bool relaxed) const;
    // Runs the check unless it is already done. An empty form (no values) is not checked.
    Outcome check(const clsTokenValuePairList& formValues, bool relaxed, bool allowContinue, bool showToOperator,
                  const WatchListCheck& service);
    bool isAllowedDespiteMatch() const { return m_allowedDespiteMatch; }
    const clsTokenValuePairList& getCheckedValues() const { return m_checkedValues; }

private:
    clsTokenValuePairList m_checkedValues;
    bool m_checkedRelaxed = false;
    bool m_allowedDespiteMatch = false;
};
