#pragma once

#include "util/clsSelectionList.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class clsDocument;

// The check of a document's print selection against its print rules, record by record: refused
// records leave a working copy of the selection and are listed with the rules they break. The
// verification window shows it; without windows it runs on its own.
class clsPrintRuleVerifier
{
public:
    struct Refusal {
        int position = 0;
        QString violatedRules;
    };

    // Called while the check runs: the record counter, each refusal, and once per record to let
    // window events run (a Cancel pressed meanwhile stops the check at the next record).
    std::function<void(int current, int total)> onStatus;
    std::function<void(const Refusal&)> onRefused;
    std::function<void()> letEventsRun;

    // Keeps the document and the unique-ID column and copies the print selection.
    void initialize(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdField);
    // Runs the check once. Afterwards either isClosed() (nothing to ask: every record passed,
    // rules off, no recordset, or cancelled) or the refusals wait for confirm() or cancel().
    void run();
    // Ok: prints what is left, which becomes the session's print selection; nothing left, no print.
    void confirm();
    void cancel();

    bool isClosed() const { return m_closed; }
    bool isVerificationDone() const { return m_verificationDone; }
    bool getProceedWithPrint() const { return m_proceedWithPrint; }
    QList<QVariant> getFailedPrintIDs() const { return m_failedPrintIDs; }
    const QList<Refusal>& getRefusals() const { return m_refusals; }
    const clsSelectionList& getWorkingSelection() const { return m_workingSelection; }

private:
    std::shared_ptr<clsDocument> m_document;
    QString m_uniqueIdField;
    clsSelectionList m_workingSelection;
    QList<QVariant> m_failedPrintIDs;
    QList<Refusal> m_refusals;
    bool m_proceedWithPrint = false;
    bool m_cancelRequested = false;
    bool m_verificationDone = false;
    bool m_started = false;
    bool m_closed = false;
};
