/*
 * Decides whether a person must be put to the watch-list service again, and interprets the
 * service's answer. check asks isAlreadyChecked first, calls the service if needed, and updates
 * the remembered values and strictness that the next call compares against. reset drops that
 * memory and the operator's allowance, so it belongs at the start of a new registration.
 */
#include "tracking/clsRegistrationWatchList.h"

void clsRegistrationWatchList::reset()
{
    m_checkedValues.clearTokenValuePairs();
    m_checkedRelaxed = false;
    m_allowedDespiteMatch = false;
}

bool clsRegistrationWatchList::isAlreadyChecked(const clsTokenValuePairList& formValues, bool relaxed) const
{
    const int n = m_checkedValues.getNumberOfTokenValuePairs();
    // A strict check covers a later relaxed one, but not the reverse. An empty memory means that
    // no completed check is on record.
    if (n == 0 || (m_checkedRelaxed && !relaxed))
        return false;
    // Only the fields searched last time are compared, so a change in another form field does not
    // bring a new check. Positions count from 1.
    for (int i = 1; i <= n; ++i) {
        const QString token = m_checkedValues.getTokenAtIndex(i);
        if (!formValues.doesTokenExist(token)
            || formValues.getValueForToken(token).toString() != m_checkedValues.getValueAtIndex(i).toString())
            return false;
    }
    return true;
}

clsRegistrationWatchList::Outcome clsRegistrationWatchList::check(const clsTokenValuePairList& formValues, bool relaxed,
                                                                  bool allowContinue, bool showToOperator,
                                                                  const WatchListCheck& service)
{
    Outcome out;
    if (formValues.getNumberOfTokenValuePairs() == 0 || isAlreadyChecked(formValues, relaxed))
        return out;
    out.ran = true;
    if (!service) {
        // No service to ask: the person is not let through unchecked.
        out.blocked = true;
        out.refusalRow = true;
        return out;
    }
    // The service takes its flags in a different order from this method, and since all are bool
    // the compiler would not notice a swap.
    const WatchListResult r = service(showToOperator, relaxed, allowContinue);
    out.blocked = r.blocked || r.fieldsMissing || (r.checkError && !r.continuedAfterError);
    out.fieldsMissing = r.fieldsMissing;
    out.refusalRow = out.blocked;
    if (!out.blocked && r.allowedDespiteMatch) {
        m_allowedDespiteMatch = true;
        out.overrideComments << commentAllowed();
    }
    if (!out.blocked && r.checkError && r.continuedAfterError)
        out.overrideComments << commentContinued();
    // Only a check that completed is remembered: an error that was continued past is checked again.
    const bool completed = !r.checkError && !r.dobError && !out.blocked;
    if (completed) {
        m_checkedValues.clearTokenValuePairs();
        // The values come from the form as it was checked. If the service names no searched
        // fields, the memory stays empty and the next call checks again.
        for (const QString& field : r.searchedFields)
            m_checkedValues.addTokenValuePair(field, formValues.getValueForToken(field));
        m_checkedRelaxed = relaxed;
    } else if (!r.dobError) {
        m_checkedValues.clearTokenValuePairs();
    }
    return out;
}
