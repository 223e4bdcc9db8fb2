#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class clsDocument;
class clsItemDescList;
class clsWDORecordset;

// Free procedures around printing: bitmap or native output, print rules of the task screens
// that print without the Print dialog.
namespace modPrint {

// Whether the current record of the document's data session may print under the document's
// print rules at the workstation's current location; otherwise false with the names of the
// violated rules. True when print rules are off.
bool checkPrintRulesForCurrentRecord(clsDocument* document, QString& message);
// The print selection checked against the print rules (the verification window): true when
// printing goes on; failedPrintIDs is replaced by the refused records' unique IDs. A document
// that is not linked with records, or has print rules off, goes on without a check.
bool checkPrintRulesForMultipleRecords(const std::shared_ptr<clsDocument>& document,
                                       const QString& uniqueIdColumn, QList<QVariant>& failedPrintIDs);
// Whether every print rule of the list holds for the recordset's current record at the
// location; otherwise false with the violated rules' names joined by ", " in list order.
bool canRecordBePrinted(const clsItemDescList* ruleList, clsWDORecordset* recordset, int locationId,
                        QString& message);

// The print rules of a document when they are enabled; none otherwise.
std::shared_ptr<clsItemDescList> getEnabledPrintRules(const clsDocument* document);
// The ID of the workstation's current location (0 without one).
int getCurrentLocationID();

// The verification without a window: the records that pass print (as Ok would).
bool verifyPrintRulesHeadless(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdColumn,
                              QList<QVariant>& failedPrintIDs);

} // namespace modPrint
