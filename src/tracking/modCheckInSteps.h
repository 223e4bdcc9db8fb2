#pragma once

#include "tracking/clsOptionsNDA.h"

#include <QImage>
#include <QString>

#include <memory>

class clsAdminResCardSource;
class clsAdminResLocation;
class clsWDORecordset;
class clsWDOSession;
class QTextDocument;

// What follows a check-in or check-out that the engine carried out on the check-in screen: the
// captured signature and the signed agreement are stored, and after a check-in the badge is
// printed when the group asks for it. The screen hands over what it holds; these procedures decide.
namespace modCheckInSteps {

// The visit as the screen holds it after the action.
struct Visit
{
    std::shared_ptr<clsAdminResCardSource> cardSource;
    std::shared_ptr<clsAdminResLocation> location;
    std::shared_ptr<clsWDOSession> session;
    clsWDORecordset* recordset = nullptr;
    // The absolute position of the record on screen.
    int recordPosition = 0;
    // The action carried out: its signature column and options, its agreement.
    bool checkIn = true;
    // The signature step applied; the signature it captured (null: none).
    bool signatureStep = false;
    QImage signature;
    // The agreement step applied, with the action's options and the text the person accepted.
    bool agreementStep = false;
    clsOptionsNDA agreementOptions;
    QString agreementRtf;
    // The agreement as the person read it, for the automatic print.
    std::shared_ptr<QTextDocument> agreementDocument;
};

// The steps after a successful action, in this order: the signature, the badge (after a check-in),
// the agreement's print and its file. Each step runs whatever became of the one before, since each keeps something of
// its own and the action already stands; a failure is reported. True when the signature and the
// agreement were stored (the badge's outcome is in the event log).
bool completeAction(const Visit& visit);

// Writes the signature into the record (its bytes, or the path of the file written for it) as the
// group's capture options for the action say. True with nothing written when there is no signature.
bool saveSignature(const Visit& visit);
// Writes the signed agreement to the file the action's options name. True with nothing written
// when the agreement step did not apply or the options keep no file.
bool saveAgreement(const Visit& visit);
// Prints the accepted agreement, with the signature when the signature step applied, on the
// workstation's report printer when the action's agreement options ask for it. True with nothing
// printed when they do not; a print that fails is reported.
bool printAgreement(const Visit& visit);

// The group prints badges at check-in by itself (never in editions that track check-outs).
bool isAutomaticBadgePrintEnabled(clsAdminResCardSource* cardSource);
// Prints the group's badge for the record on screen and logs the print; true when it printed. A
// print the rules refuse hands back the rules' message.
bool printBadge(const Visit& visit, QString* ruleViolations = nullptr);
// printBadge when the group prints badges by itself; true otherwise.
bool printBadgeIfAutomatic(const Visit& visit);

} // namespace modCheckInSteps
