#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QImage;
class QTextDocument;
class clsDocument;
class clsItemDescList;
class clsWDORecordset;
class clsWDOSession;
class infPersistentObject;
class infPrintTarget;

// Free procedures around printing: bitmap or native output, print rules of the task screens
// that print without the Print dialog.
namespace modPrint {

// Object properties asked of a document's objects.
enum ObjectProperty : int { opGradientFill = 12, opMaskedImage = 13 };

// Send-bitmap and mirror by the document's print mode; false without a document.
bool getPrintModeFlags(const clsDocument* document, bool& sendBitmap, bool& mirror);
// Whether only bitmap output reproduces the document: translucent designs, a gradient fill or a
// masked image.
bool needsBitmapMode(const clsDocument* document);
// Native commands chosen for a document that needs bitmap output (the print dialog warns).
bool isNativeCommandMode(const clsDocument* document);
// Switches the document to "Send Bitmap" and marks it as needing a save.
void setBitmapPrintMode(clsDocument* document);

// Opens the printer's job with one page; false when it cannot.
bool initializePrinter(infPrintTarget* printer);
// Prints the rich text with one-inch margins, page after page, and the signature below it (on a
// new page at one inch from the top and left when it does not fit); false on any failure, after
// which nothing of the job is kept.
bool printTextDocumentWithSignature(infPrintTarget* printer, const QTextDocument* text, const QImage& signature);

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

// What printing asks of the tracking side, which installs the answers when the library loads.
// A print rule's verdict on the recordset's current record at a location; none for an item that
// is no rule.
using RuleTest =
    std::function<std::optional<bool>(infPersistentObject& item, clsWDORecordset& recordset, int locationId)>;
void setRuleTest(RuleTest test);
void setCurrentLocationProvider(std::function<int()> provider);
// The update a print job makes to each record it printed (by its position in the recordset).
using RecordPrintedUpdate = std::function<void(clsWDORecordset* recordset, int position)>;
using PrintUpdatesProvider = std::function<RecordPrintedUpdate(const clsWDOSession& session)>;
void setPrintUpdatesProvider(PrintUpdatesProvider provider);
// The session's updates on printing as they stand now; none when it makes none.
RecordPrintedUpdate getPrintUpdates(const clsWDOSession& session);

// The verification without a window: the records that pass print (as Ok would).
bool verifyPrintRulesHeadless(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdColumn,
                              QList<QVariant>& failedPrintIDs);

} // namespace modPrint
