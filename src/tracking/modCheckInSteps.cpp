/*
 * Carries out what follows a check-in or check-out, working from one Visit that the caller fills
 * in. completeAction runs the steps in order: signature, badge, agreement print, agreement file.
 * The steps share the visit's recordset, whose current record can move, so the position is set
 * again from recordPosition between them. Each step returns true when it has nothing to do; most
 * failures are reported where they occur, and the badge's outcome goes to the event log.
 */
#include "tracking/modCheckInSteps.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "print/clsPrintTask.h"
#include "document/clsPrinterSettings.h"
#include "print/modPrint.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/modAdminLogCodes.h"
#include "tracking/modAgreementFiles.h"
#include "tracking/modVACheckInOut.h"
#include "util/clsSelectionList.h"
#include "util/clsTokenValuePairList.h"
#include "workstation/clsWorkstation.h"
#include "workstation/clsWorkstationProfile.h"
#include "base/infPrintTarget.h"
#include "workstation/clsWorkstationDevices.h"

#include <QBuffer>
#include <QTextDocument>
#include <QDir>
#include <QFileInfo>

namespace modCheckInSteps {

namespace {
// A record value by field name, for the file-name formulas; nothing for a field the record lacks.
std::function<std::optional<QString>(const QString&)> recordValues(clsWDORecordset* rs)
{
    // The function keeps the bare pointer and reads the recordset only when it is called. The
    // recordset must therefore outlive it and stand on the right record at that moment. With a
    // null recordset every field gives nothing.
    return [rs](const QString& field) -> std::optional<QString> {
        return rs && rs->doesFieldExist(field) ? std::optional<QString>(rs->getFieldValue(field).toString())
                                               : std::nullopt;
    };
}
} // namespace

bool completeAction(const Visit& visit)
{
    if (visit.recordset)
        visit.recordset->setAbsolutePosition(visit.recordPosition, false);
    // The result is kept in a variable rather than tested at once, so a failed signature does not
    // stop the badge or the agreement.
    const bool signatureSaved = saveSignature(visit);
    if (visit.checkIn)
        printBadgeIfAutomatic(visit);
    // The signature edit and the badge print both work on this recordset. The agreement's file
    // name is built from the current record's values, so the position is set once more before it.
    if (visit.recordset)
        visit.recordset->setAbsolutePosition(visit.recordPosition, false);
    // The result is dropped on purpose: a failed print is reported inside, but does not make the
    // stored data count as failed.
    printAgreement(visit);
    const bool agreementSaved = saveAgreement(visit);
    return signatureSaved && agreementSaved;
}

bool printAgreement(const Visit& visit)
{
    // Nothing to print counts as success: no agreement step, no automatic print, or no document.
    if (!visit.agreementStep || !visit.agreementOptions.getAutomaticallyPrint() || !visit.agreementDocument)
        return true;
    const auto ws = modApp::getWorkstationOptions();
    if (!ws)
        return false;
    // This is a reference into the workstation's own profile, not a copy, so synchronizing acts on
    // the shared report printer settings.
    clsPrinterSettings& settings = ws->getWorkstationProfile().getDeviceOptions().getReportPrinterSettings();
    settings.synchronizeWithPrinter(true);
    const auto printer = settings.getPrinterObject();
    // Without a signature step a null image is passed, even if the visit still holds a signature.
    if (modPrint::printTextDocumentWithSignature(printer.get(), visit.agreementDocument.get(),
                                                 visit.signatureStep ? visit.signature : QImage()))
        return true;
    // The printer's own error text is preferred; the general message serves when there is no
    // printer or its text is empty.
    modCLShare::reportError(QStringLiteral("wCheckInAndOut.printAgreement"), modCLShare::kErrRuntime,
                            printer && !printer->getLastError().isEmpty()
                                ? printer->getLastError()
                                : modL10::translate(QStringLiteral("The agreement could not be printed.")));
    return false;
}

bool saveSignature(const Visit& visit)
{
    if (!visit.signatureStep || visit.signature.isNull())
        return true;
    const auto& cs = visit.cardSource;
    clsWDORecordset* rs = visit.recordset;
    // Here a signature exists but has nowhere to go, so the result is false. No message is shown
    // for this case.
    if (!cs || !rs)
        return false;
    // Column and capture options must come from the same action: a check-in uses the check-in
    // pair, a check-out the check-out pair.
    const QString column = cs->getKeyFields().getKeyField(visit.checkIn ? kfCheckInSignature : kfCheckOutSignature);
    clsOptionsPGImageCapture& capture = visit.checkIn ? cs->getTrackOptions().getCheckInSignatureOptions()
                                                      : cs->getTrackOptions().getCheckOutSignatureOptions();
    // The branches below only collect what the record must receive. The record itself is written
    // in one place, after the switch.
    clsTokenValuePairList pairs;
    switch (capture.getImageSaveOption()) {
    case isoStoreInDatabase: {
        if (column.isEmpty())
            break;
        // The image is encoded as PNG in memory, and the column receives those bytes.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        visit.signature.save(&buffer, "PNG");
        pairs.addTokenValuePair(column, bytes);
        break;
    }
    case isoSaveAsFile: {
        // The file name comes from record values: it stays inside the configured folder.
        const QString path = modAgreementFiles::buildPathInFolder(capture.getImagePathOptions().getStoredPath(),
                                                                  recordValues(rs));
        // The tests run from left to right: a path must exist, then its folder is created, then
        // the image is written. The first failure ends the function before the record is touched,
        // so the record never receives the path of a file that failed to save.
        if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path()) || !visit.signature.save(path)) {
            modCLShare::reportError(QStringLiteral("wCheckInAndOut.saveSignatureData"), modCLShare::kErrRuntime,
                                    modL10::translate(QStringLiteral("The signature file could not be written.")));
            return false;
        }
        // The path goes into the record only when a column is set and the options ask for it;
        // otherwise the file alone holds the signature.
        if (!column.isEmpty() && capture.getSaveImagePathInDB())
            pairs.addTokenValuePair(column, path);
        break;
    }
    default:
        break;
    }
    // No pairs means that the record needs no change, which is success. The edit names its record
    // by position rather than relying on the current one.
    if (pairs.isEmpty() || rs->editRecord(visit.recordPosition, &pairs, nullptr))
        return true;
    modCLShare::reportError(QStringLiteral("wCheckInAndOut.saveSignatureData"), modCLShare::kErrRuntime,
                            rs->readErrorMessage());
    return false;
}

bool saveAgreement(const Visit& visit)
{
    if (!visit.agreementStep)
        return true;
    // The file name takes its parts from the record through recordValues, so the recordset must
    // stand on the visit's record here.
    if (modAgreementFiles::saveSignedNDA(visit.agreementOptions, visit.agreementRtf, recordValues(visit.recordset),
                                         visit.signatureStep ? visit.signature : QImage()))
        return true;
    modCLShare::reportError(QStringLiteral("wCheckInAndOut.saveAgreementToFile"), modCLShare::kErrRuntime,
                            modL10::translate(QStringLiteral("The signed agreement could not be written to its file.")));
    return false;
}

bool isAutomaticBadgePrintEnabled(clsAdminResCardSource* cardSource)
{
    // A null card source gives false, so callers need not test it first.
    return cardSource && cardSource->getTrackOptions().getCheckInOutAdvancedOptions().getAutomaticallyPrintBadge()
           && !modApp::isCheckOutTracking();
}

bool printBadgeIfAutomatic(const Visit& visit)
{
    // True also means that no automatic print was wanted, so it does not prove that a badge came
    // out.
    return isAutomaticBadgePrintEnabled(visit.cardSource.get()) ? printBadge(visit) : true;
}

bool printBadge(const Visit& visit, QString* ruleViolations)
{
    const auto& cs = visit.cardSource;
    const auto& session = visit.session;
    clsWDORecordset* rs = visit.recordset;
    // This return comes before the logging, so a group without a badge design leaves no print
    // event. Past this point every outcome is logged.
    if (!cs || !cs->getIncludeBadgeDesign() || !rs)
        return false;
    bool printed = false;
    QString comment;
    // The badge is a copy of the card source's design, printed for the one record on screen: what
    // the print or its dialog does to the document never reaches the stored design.
    if (session && session->isLinked()) {
        auto document = std::make_shared<clsDocument>();
        document->assignObject(cs->getDocument().get());
        document->pointToWDOSession(session);
        clsSelectionList selection;
        // The limits are those of the recordset's own list, and the range from recordPosition to
        // itself selects one record. At position 7 the range is 7 to 7.
        selection.setLimits(rs->getSelectionList().getListMin(), rs->getSelectionList().getListMax());
        selection.addRange(visit.recordPosition, visit.recordPosition);
        const auto workstation = modApp::getWorkstationOptions();
        if (workstation)
            document->getPrinterSettings()->assignObject(workstation->getPrinterSettingsForCardSourceID(cs->getID()));
        session->setPrintSelection(&selection);
        rs->setAbsolutePosition(visit.recordPosition, false);
        // The workstation's default printer settings decide whether a dialog appears; without a
        // workstation the badge prints directly.
        const clsPrinterSettings* first = workstation ? workstation->getWorkstationProfile().getDeviceOptions()
                                                            .getWorkstationPrinterSettings(clsWorkstationDevices::psDefault)
                                                      : nullptr;
        const auto settings = document->getPrinterSettings();
        if (first && first->getShowDialogBeforePrint()) {
            bool previewed = false;
            bool modified = false;
            QList<QVariant> refused;
            printed = modDialogs::showPrintDialog(document, false, printed, previewed, modified, QString(),
                                                  cs->getKeyFields().getIDField(), refused);
            // A record refused by the print rules turns the result to false, whatever the dialog
            // returned.
            if (!refused.isEmpty()) {
                printed = false;
                comment = modProductCaption::captionPrintRuleViolation();
            }
        } else {
            QString violations;
            // Without the dialog the rules are checked here, before the print starts. The log gets
            // the general caption, while the detailed text goes to the caller if it passed a
            // string for it.
            if (!modPrint::checkPrintRulesForCurrentRecord(document.get(), violations)) {
                comment = modProductCaption::captionPrintRuleViolation();
                if (ruleViolations)
                    *ruleViolations = violations;
            } else
                printed = modPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1,
                                                           settings->getPrintSide(), true);
        }
        // Choices made in the print dialog apply to the group's next badge.
        if (workstation)
            workstation->setPrinterSettingsForCardSourceID(cs->getID(), settings.get());
    }
    // Printing can leave the recordset on another record, and the event must be logged for the
    // person on screen.
    rs->setAbsolutePosition(visit.recordPosition, false);
    // If the session was not linked, printed is still false and the event is logged as failed with
    // an empty comment.
    modVACheckInOut::logScanPersonEvent(cs.get(), rs, visit.location.get(), laPrint, printed ? lrSuccess : lrFailed,
                                        comment, QDateTime(), modVACheckInOut::kLogSessionID);
    return printed;
}

} // namespace modCheckInSteps
