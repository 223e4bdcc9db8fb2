/*
 * Prints a chosen set of records with a private copy of the card source's design and then logs the
 * outcome for that same set. The selection is copied first, and the copy drives both the job and
 * the log rows. The job runs through the print dialog or directly after the rule check, and either
 * way yields one printed flag and a list of refused IDs, from which the log rows are made.
 * Afterwards the printer settings are stored back and the recordset returns to its earlier
 * position.
 */
#include "tracking/modRecordPrint.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "print/clsPrintController.h"
#include "print/clsPrintTask.h"
#include "print/modPrint.h"
#include "tracking/clsAdminDBILog.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modAdminDBILog.h"
#include "tracking/modAdminLogCodes.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"

namespace modRecordPrint {

bool printSelectedRecords(const clsAdminResCardSource* cardSource, const std::shared_ptr<clsWDOSession>& session,
                          const clsSelectionList& selection, int locationId, bool logUnprinted)
{
    // These cases return before anything is touched, so they write no log rows, even with
    // logUnprinted set.
    if (!cardSource || !session || !session->isLinked() || !session->getRecordset()
        || selection.getNumberOfItems() == 0)
        return false;
    const auto rs = session->getRecordset();
    const int position = rs->getAbsolutePosition();
    // The records logged are those chosen before printing, whatever the job does to the selection.
    clsSelectionList chosen;
    // Positions count from 1. The upper limit is kept at 1 or more so that the range stays valid
    // when the recordset reports no rows.
    chosen.setLimits(1, std::max(1, rs->getRecordCount()));
    for (int i = 1; i <= selection.getNumberOfItems(); ++i)
        chosen.addRange(selection.getItem(i), selection.getItem(i));
    session->setPrintSelection(&chosen);
    // A copy of the stored design on the session: what the job or its dialog changes in the
    // document never reaches the card source.
    auto document = std::make_shared<clsDocument>();
    document->assignObject(cardSource->getDocument().get());
    document->pointToWDOSession(session);
    const auto workstation = modApp::getWorkstationOptions();
    // This must follow the copying of the design, which would otherwise overwrite the
    // workstation's printer settings for this card source with those stored in the design.
    if (workstation)
        document->getPrinterSettings()->assignObject(workstation->getPrinterSettingsForCardSourceID(cardSource->getID()));
    const auto settings = document->getPrinterSettings();
    const QString idField = cardSource->getKeyFields().getIDField();
    QList<QVariant> refused;
    bool printed = false;
    // Without workstation options there is no dialog, and the job takes the direct path.
    if (workstation
        && workstation->getWorkstationProfile().getDeviceOptions().getPrinter1Settings().getShowDialogBeforePrint()) {
        bool previewed = false;
        bool modified = false;
        printed = modDialogs::showPrintDialog(document, false, printed, previewed, modified, QString(), idField, refused);
    } else if (modPrint::checkPrintRulesForMultipleRecords(document, idField, refused)) {
        // When the rule check returns false nothing is spawned: printed stays false and refused is
        // all that is carried on to the log.
        clsPrintController controller;
        controller.setDocument(document.get());
        controller.setRecordset(rs.get());
        // The controller serves only to count the pages; the print task gets the document itself
        // and the range from 1 to this count.
        const int pages = std::max(1, controller.getTotalPagesToPrint());
        printed = modPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, pages,
                                                   settings->getPrintSide(), true);
    }
    QStringList failed;
    for (const QVariant& id : refused)
        failed << id.toString();
    // A printed job gives success rows, an unprinted one gives failed rows if logUnprinted is set,
    // and otherwise rows stays null and the logging below is skipped. The refused IDs go along so
    // that those records can be told apart from the rest.
    const auto rows = printed || logUnprinted
                          ? modAdminDBILog::createPersonLogEntriesForSelection(cardSource->getID(), laPrint,
                                                                               printed ? lrSuccess : lrFailed, locationId,
                                                                               QString(), rs.get(), &chosen, &failed)
                          : nullptr;
    if (const auto log = modApp::getDBILog(); log && rows)
        log->addPersonLogEntries(rows.get());
    // Reached whether or not the job printed, so settings changed in a cancelled dialog are kept
    // too.
    if (workstation)
        workstation->setPrinterSettingsForCardSourceID(cardSource->getID(), settings.get());
    // Only a position above 0 is restored, since positions count from 1 and a lower value names no
    // record.
    if (position > 0)
        rs->setAbsolutePosition(position, false);
    return printed;
}

} // namespace modRecordPrint
