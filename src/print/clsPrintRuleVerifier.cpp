/*
 * Checks each record of the print selection against the enabled print rules and decides whether
 * printing may go ahead. A copy of the selection is taken first, the run removes refused records
 * from it, and comparing the copy with the session's selection tells whether anything was refused.
 * With nothing refused the check closes itself; otherwise it stays open until a confirm or cancel
 * settles it. The session's own selection changes only on confirm.
 */
#include "print/clsPrintRuleVerifier.h"

#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "print/modPrint.h"
#include "util/clsItemDescList.h"

void clsPrintRuleVerifier::initialize(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField)
{
    m_document = document;
    if (!document)
        return;
    m_uniqueIdField = uniqueIdField;
    const auto session = document->getWDOSession();
    if (const clsSelectionList* selection = session ? session->getPrintSelection() : nullptr)
        m_workingSelection = *selection;
}

void clsPrintRuleVerifier::run()
{
    // One object serves one check: a second call returns here, so refusals are never listed twice.
    if (m_started || !m_document)
        return;
    m_started = true;
    const auto rules = modPrint::getEnabledPrintRules(m_document.get());
    const auto session = m_document->getWDOSession();
    const auto recordset = session ? session->getRecordset() : nullptr;
    if (!rules || !recordset) {
        m_proceedWithPrint = true;
        m_closed = true;
        return;
    }
    // The rules and the selection are taken once: the check works on what was asked for.
    clsItemDescList ruleList;
    ruleList.assignObject(rules.get());
    const clsSelectionList selection = *session->getPrintSelection();
    const int locationId = modPrint::getCurrentLocationID();
    const int total = selection.getNumberOfItems();
    for (int i = 1; i <= total; ++i) {
        if (letEventsRun)
            letEventsRun();
        // Read right after the window events, so a cancel made in them stops the check before this
        // record is judged. Proceed stays false and the verification never counts as done.
        if (m_cancelRequested) {
            m_closed = true;
            return;
        }
        if (onStatus)
            onStatus(i, total);
        const int position = selection.getItem(i);
        // A record that cannot be reached is not judged and stays selected.
        if (!recordset->moveToRecord(position))
            continue;
        QString violated;
        if (modPrint::canRecordBePrinted(&ruleList, recordset.get(), locationId, violated))
            continue;
        m_failedPrintIDs.append(recordset->getFieldValue(m_uniqueIdField));
        m_workingSelection.deleteRange(position, position);
        m_refusals.append({position, violated});
        if (onRefused)
            onRefused(m_refusals.last());
    }
    // Equal range lists mean no record was removed. If record 5 of 4 to 6 is refused, the lists
    // differ and the check stays open for an answer.
    if (selection.getRangeList() == m_workingSelection.getRangeList()) {
        m_proceedWithPrint = true;
        m_closed = true;
    }
    m_verificationDone = true;
}

void clsPrintRuleVerifier::confirm()
{
    if (m_workingSelection.getNumberOfItems() > 0) {
        m_proceedWithPrint = true;
        if (const auto session = m_document ? m_document->getWDOSession() : nullptr)
            session->setPrintSelection(&m_workingSelection);
    }
    m_closed = true;
}

void clsPrintRuleVerifier::cancel()
{
    // During a run only the flag is set and the loop closes the check itself; before or after a
    // run no loop is there to see it, so it closes here.
    m_cancelRequested = true;
    if (m_verificationDone || !m_started)
        m_closed = true;
}
