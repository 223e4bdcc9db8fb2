/*
 * Builds the text that reports a batch of tardy or absent marks, and prints a tardy slip for one
 * record of a session. The text part only joins captions and identifiers. The slip part works on
 * the caller's live session: it turns the design text into a document, points it at that session,
 * moves the recordset to the wanted record, prints, and moves the recordset back.
 */
#include "tracking/modTardy.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPrinterSettings.h"
#include "print/clsPrintTask.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/clsSelectionList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationDevices.h"

namespace modTardy {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString listed(const QStringList& ids)
{
    QString text;
    for (const QString& id : ids)
        if (!id.isEmpty())
            text += id + kCrLf;
    return text;
}
} // namespace

QString batchResultsText(int task, const QStringList& succeeded, const QStringList& failed,
                         const QStringList& skipped, bool groupUsesManualUpdateFields)
{
    // With 5 succeeded, 1 failed and 2 skipped the summary receives 5 and 3, although skipped and
    // failed identifiers are listed apart below.
    QString text = modProductCaption::captionBatchSummary(int(succeeded.size()), int(failed.size() + skipped.size()))
                 + kCrLf + kCrLf;
    if (!succeeded.isEmpty())
        text += modProductCaption::captionBatchSucceededIDs(task, false) + kCrLf + listed(succeeded);
    if (!skipped.isEmpty())
        text += kCrLf + modProductCaption::captionBatchSkippedIDs(task, groupUsesManualUpdateFields, false) + kCrLf
              + listed(skipped);
    if (!failed.isEmpty())
        text += kCrLf + modProductCaption::captionBatchFailedIDs(task, false) + kCrLf + listed(failed);
    return text;
}

bool printTardySlip(const clsAdminResCardSource* cardSource, const std::shared_ptr<clsWDOSession>& session,
                    int position)
{
    if (!cardSource || !session || !session->isLinked() || !session->getRecordset() || position < 1)
        return false;
    const QString design = cardSource->getTardySlipDesignText();
    if (design.isEmpty())
        return false;
    auto slip = std::make_shared<clsDocument>();
    if (!slip->readObject(design))
        return false;
    // The slip shows the record on screen: it reads the screen's session at that position.
    slip->pointToWDOSession(session);
    const auto rs = session->getRecordset();
    // The recordset belongs to the caller's session, so its position is remembered here and put
    // back after printing; a position of 0 or below is not put back.
    const int previous = rs->getAbsolutePosition();
    clsSelectionList selection;
    // A record count of 0 or -1 still gives the limits 1 to 1 instead of a reversed range.
    selection.setLimits(1, std::max(1, rs->getRecordCount()));
    selection.addRange(position, position);
    const auto workstation = modApp::getWorkstationOptions();
    // The slip starts from the printer settings kept for this card source; the block after
    // printing stores the slip's settings back under the same ID.
    if (workstation)
        slip->getPrinterSettings()->assignObject(workstation->getAltDesignPrinterSettingsForCardSourceID(cardSource->getID()));
    session->setPrintSelection(&selection);
    rs->setAbsolutePosition(position, false);
    // Stays null without workstation options, and the slip is then printed without a dialog.
    const clsPrinterSettings* slipPrinter =
        workstation ? workstation->getWorkstationProfile().getDeviceOptions().getWorkstationPrinterSettings(clsWorkstationDevices::psTardySlip) : nullptr;
    bool printed = false;
    if (slipPrinter && slipPrinter->getShowDialogBeforePrint()) {
        bool previewed = false, modified = false;
        QList<QVariant> refused;
        printed = modDialogs::showPrintDialog(slip, false, printed, previewed, modified,
                                              modProductCaption::captionPrintTardySlip(), QString(), refused);
    } else {
        printed = modPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, slip, nullptr, nullptr, 1, 1,
                                                   slip->getPrinterSettings()->getPrintSide(), true);
    }
    if (workstation)
        workstation->setAltDesignPrinterSettingsForGroupID(cardSource->getID(), slip->getPrinterSettings().get());
    if (previous > 0)
        rs->setAbsolutePosition(previous, false);
    return printed;
}

} // namespace modTardy
