#pragma once

#include "platform/PrinterOptions.h"
#include "platform/recordset/AdoRecordset.h"

#include <QString>

#include <functional>
#include <memory>

class clsPrinterSettings;
class clsWDOColumnAttributesList;

// Every tabular report prints here: through the "Print Report" dialog when windows are
// installed, directly on the workstation's report printer otherwise.
class clsWDORecordset;

namespace modReportPrinting {

enum { laPrintReport = 11 };

struct PrintReportRequest {
    AdoRecordsetPtr recordset;
    const clsWDOColumnAttributesList* columnAttributes = nullptr;
    int locationId = 0;
    int cardSourceId = 0;
    QString headerText;
    QString footerText;
    bool addActionToLog = false;
    bool printerSelectionOnly = false;
    // Answers of the dialog.
    bool exitStatus = false;
    int copies = 1;
};

// The dialog: shows it modally for the request and fills in its answers; true when it was shown.
using DialogShower = std::function<bool(PrintReportRequest&)>;
void setDialogShower(DialogShower shower);
// Shows the dialog for the request; without windows the request is answered with the user's
// options (Print, their copies). False when nothing could answer.
bool showDialog(PrintReportRequest& request);

// Refuses an empty recordset; otherwise opens the dialog (the event-log row is requested when
// both IDs are above 0). True when the dialog ended with Print.
bool printReport(AdoRecordsetPtr recordset, const clsWDOColumnAttributesList* columnAttributes, int locationId,
                 int cardSourceId, const QString& headerText, const QString& footerText);

// The dialog's Print: prints the report on the printer settings' target with the options and
// writes the "Print Report" row when asked. A failure is told to the user besides the failed row.
bool printOnPrinter(const PrintReportRequest& request, const clsPrinterSettings& printer, const PrinterOptions& options);

// Column attributes of every field of a recordset, all visible, captions the field names.
std::shared_ptr<clsWDOColumnAttributesList> columnAttributesOf(const AdoRecordsetPtr& recordset);

// Writes every row of the recordset to the file: comma-separated with quoted texts to a ".csv"
// file, tab-separated otherwise; the recordset's row selection is kept. False when nothing was written.
bool exportAllRecordsToFile(const clsWDOColumnAttributesList* columns, clsWDORecordset* rows, const QString& path);
// The same for the rows the recordset has selected; nothing selected writes only the caption line.
bool exportSelectedRecordsToFile(const clsWDOColumnAttributesList* columns, clsWDORecordset* rows, const QString& path);
// The same for a report held in memory: the rows at the given positions (1-based, in the
// recordset's order), every row when none are given. The recordset stays open where it was.
bool exportReportRowsToFile(const AdoRecordsetPtr& rows, const clsWDOColumnAttributesList* columns,
                            const QList<int>& positions, const QString& path);

// The user's report-print options (a copy; defaults without a user).
PrinterOptions currentOptions();
void storeOptions(const PrinterOptions& options);

} // namespace modReportPrinting
