/*
 * Takes a recordset and its column attributes to paper or to a delimited text file. printReport
 * packs its arguments into a request and passes it to the installed dialog shower or, when none is
 * installed, straight to printOnPrinter. The exports all end in exportSelectedRecordsToFile, which
 * writes the rows marked in a recordset's selection list; the other two only arrange that
 * selection first and clean up after it. The shower is the one piece of state held here, so
 * setDialogShower has to run before the first report that should open a dialog.
 */
#include "reports/modReportPrinting.h"

#include "admin/clsQuendelServerUserPrefs.h"
#include "base/infPrintTarget.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/modWDOExport.h"
#include "util/clsSelectionList.h"

#include <QFileInfo>
#include "document/clsPrinterSettings.h"
#include "platform/recordset/AdoField.h"
#include "platform/Clock.h"
#include "reports/clsReportPrint.h"
#include "text/modL10.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminLogPerson.h"
#include "workstation/clsWorkstation.h"

namespace modReportPrinting {

namespace {
// A function-local static is built on first use, so the shower can be installed at any point of
// start-up without depending on the order of static objects.
DialogShower& shower()
{
    static DialogShower s;
    return s;
}
} // namespace

void setDialogShower(DialogShower s) { shower() = std::move(s); }

bool showDialog(PrintReportRequest& request)
{
    // An empty std::function tests false, and calling one throws std::bad_function_call, hence the
    // test before the call.
    if (shower())
        return shower()(request);
    request.exitStatus = true;
    request.copies = currentOptions().getCopies();
    return true;
}

std::shared_ptr<clsWDOColumnAttributesList> columnAttributesOf(const AdoRecordsetPtr& recordset)
{
    auto list = std::make_shared<clsWDOColumnAttributesList>();
    // A null recordset gives an empty list, not a null pointer, so the result can be dereferenced
    // without a test.
    if (!recordset)
        return list;
    for (int i = 0; i < recordset->fieldCount(); ++i) {
        const AdoField field = recordset->field(i);
        clsWDOColumnAttributes item;
        item.setColumnInfo(field.name(), field.type(), false);
        item.setIsVisible(true);
        list->add(&item);
    }
    return list;
}

PrinterOptions currentOptions()
{
    auto* prefs = modApp::getUserPreferences();
    return prefs && prefs->getOptionsPrinter() ? *prefs->getOptionsPrinter() : PrinterOptions();
}

void storeOptions(const PrinterOptions& options)
{
    auto* prefs = modApp::getUserPreferences();
    // Assigns through the pointer into the user's own options object; without a user or an options
    // object the call does nothing.
    if (prefs && prefs->getOptionsPrinter())
        *prefs->getOptionsPrinter() = options;
}

bool printOnPrinter(const PrintReportRequest& request, const clsPrinterSettings& printer, const PrinterOptions& options)
{
    // The row is filled before the report runs, so its time is that of the start of printing; the
    // result is added once it is known.
    clsAdminLogPerson row;
    row.setAction(laPrintReport);
    row.setDateOfEvent(Clock::currentDateTime());
    row.setCardSourceID(request.cardSourceId);
    row.setLocationID(request.locationId);
    row.setUserID(modApp::getCurrentUserID());
    // Held for the whole function: the report gets only the raw pointer, and the error text is
    // read from the target after printing.
    const std::shared_ptr<infPrintTarget> target = printer.getPrinterObject();
    clsReportPrint report;
    report.setPrintOptions(options);
    report.initializePrint(request.recordset, target.get(), request.columnAttributes, request.headerText, request.footerText);
    const bool printed = report.printReport();
    row.setResult(printed ? 1 : 2);
    if (request.addActionToLog) {
        // A missing log only drops the row; the printing result stays as it is.
        if (auto log = modApp::getDBILog())
            log->addPersonLogEntry(&row);
    }
    if (!printed) {
        const QString why = target ? target->getLastError() : QString();
        modCLShare::showMessage(modL10::translate(QStringLiteral("The report could not be printed on <ST>."),
                                                  {printer.getPrinterName()})
                                    + (why.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + why),
                                modCLShare::vbOKOnly + modCLShare::vbExclamation, QString(), false);
    }
    return printed;
}

bool printReport(AdoRecordsetPtr recordset, const clsWDOColumnAttributesList* columnAttributes, int locationId,
                 int cardSourceId, const QString& headerText, const QString& footerText)
{
    // A recordset that reports a negative count is refused like an empty one.
    if (!recordset || recordset->recordCount() <= 0) {
        modCLShare::showMessage(modL10::translate(QStringLiteral("There are no records to print.")), modCLShare::vbOKOnly,
                                QString(), false);
        return false;
    }
    PrintReportRequest request;
    request.recordset = std::move(recordset);
    // Only the pointer is stored, so the caller's list has to live until the dialog or the print
    // has finished.
    request.columnAttributes = columnAttributes;
    request.locationId = locationId;
    request.cardSourceId = cardSourceId;
    request.headerText = headerText;
    request.footerText = footerText;
    // Location 3 with card source 0, for example, prints without a log row.
    request.addActionToLog = locationId > 0 && cardSourceId > 0;
    // Both answers count: the shower's result says that the dialog was shown, exitStatus that it
    // ended with Print.
    if (shower())
        return shower()(request) && request.exitStatus;
    // Without windows the report prints on the workstation's report printer with the user's options.
    auto workstation = modApp::getWorkstationOptions();
    if (!workstation)
        return false;
    printOnPrinter(request, workstation->getWorkstationProfile().getDeviceOptions().getReportPrinterSettings(),
                   currentOptions());
    return true;
}

bool exportSelectedRecordsToFile(const clsWDOColumnAttributesList* columns, clsWDORecordset* rows, const QString& path)
{
    if (!columns || !rows)
        return false;
    // The suffix is what follows the last dot, in either case: "Log.CSV" gets commas and quotes,
    // while "log.csv.txt" gets tabs and no quotes.
    const bool csv = QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    return modWDOExport::writeSelectedRecordsToFile(columns, rows, path, csv ? QStringLiteral(",") : QStringLiteral("\t"),
                                                    csv ? QStringLiteral("\"") : QString(), true);
}

bool exportAllRecordsToFile(const clsWDOColumnAttributesList* columns, clsWDORecordset* rows, const QString& path)
{
    if (!columns || !rows || rows->getRecordCount() <= 0)
        return false;
    // Every row is selected for the write; the user's selection comes back afterwards.
    clsSelectionList& selection = rows->getSelectionList();
    // This must be a copy, because selection refers to the recordset's own list, which the next
    // line empties.
    const clsSelectionList previous = selection;
    selection.clear();
    // Positions start at 1, so five records are selected as 1 to 5.
    selection.addRange(1, rows->getRecordCount());
    const bool written = exportSelectedRecordsToFile(columns, rows, path);
    // Put back whether or not the write succeeded.
    selection = previous;
    return written;
}

bool exportReportRowsToFile(const AdoRecordsetPtr& rows, const clsWDOColumnAttributesList* columns,
                            const QList<int>& positions, const QString& path)
{
    if (!rows || !rows->isOpen())
        return false;
    // An empty recordset has no row to mark, so keep stays invalid and the restore at the end is
    // skipped.
    const QVariant keep = rows->recordCount() > 0 ? rows->bookmark() : QVariant();
    clsWDORecordset view;
    view.setAdoRecordset(rows);
    clsSelectionList& selection = view.getSelectionList();
    // No positions selects 1 to the record count; positions 2 and 5 become the ranges 2 to 2 and 5
    // to 5.
    if (positions.isEmpty())
        selection.addRange(1, view.getRecordCount());
    for (int position : positions)
        selection.addRange(position, position);
    const bool written = exportSelectedRecordsToFile(columns, &view, path);
    // The view would close the report's rows when it goes.
    view.setAdoRecordset(std::make_shared<AdoRecordset>());
    // Comes after the write and after the view has let go of the rows, so nothing here moves the
    // caller's recordset afterwards.
    if (keep.isValid())
        rows->setBookmark(keep);
    return written;
}

} // namespace modReportPrinting
