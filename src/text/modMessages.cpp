#include "text/modMessages.h"

#include "app/modCLShare.h"
#include "app/modProductLabel.h"
#include "dialogs/modDialogs.h"
#include "text/modL10.h"
#include "util/modFilePathsCommon.h"


using namespace modCLShare;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString productLabel()
{
    return modProductLabel::getProductLabel();
}

// The common form: hand the English text to the common box, which translates and shows it.
int show(const QString& text, int style, const QString& title = {}, const QVariantList& args = {})
{
    return showMessage(text, style, title, true, args);
}

// Texts translated here and shown as they are.
int showReady(const QString& text, int style, const QString& title)
{
    return showMessage(text, style, title, false);
}

} // namespace

namespace modMessages {

void showMsgErrorText(const QString& text) { showReady(text, vbCritical, {}); }
void showMsgStartupError(const QString& text) { showReady(text, vbCritical, {}); }
void showMsgPlainText(const QString& text) { showReady(text, vbOKOnly, {}); }
void showMsgPlainTextWithTitle(const QString& text, const QString& title) { showReady(text, vbOKOnly, title); }

void showMsgErrorTextWithTitle(const QString& text, const QString& title)
{
    if (text.isEmpty())
        return;
    show(text, vbCritical, title);
}

QString askForText(const QString& prompt, const QString& title, const QString& defaultText, bool translate)
{
    const QString shownPrompt = translate ? modL10::translate(prompt) : prompt;
    const QString shownTitle = translate ? modL10::translate(title) : title;
    const std::optional<QString> answer = modDialogs::getLaunchers().askForText(shownPrompt, shownTitle, defaultText);
    return answer ? answer->trimmed() : QString();
}

void showMsgUnknownError(const QString& procedureName)
{
    show(QStringLiteral("Unknown Error in <ST>"), vbExclamation, {}, {procedureName});
}

void showMsgMemoryAllocationError(const QString& procedureName)
{
    show(QStringLiteral("Error in : <ST>\r\nUnable to allocate memory."), vbCritical, {}, {procedureName});
}

void showMsgPrinterError(int errorNumber, const QString& procedureName, const QString& description)
{
    show(QStringLiteral("Error in: <ST>\r\nPrinter Error:<ST>\r\n<ST>"), vbCritical, {},
         {procedureName, errorNumber, description});
}

void showMsgErrorDetails(int errorNumber, const QString& procedureName, const QString& description)
{
    show(QStringLiteral("Error in : <ST>\r\nNumber : <ST>\r\nDescription : <ST>"), vbCritical, {},
         {procedureName, errorNumber, description});
}

void showMsgCannotInstantiateClass(const QString& className)
{
    show(QStringLiteral("<ST> Does not know how to instantiate <ST>."), vbCritical, {},
         {QStringLiteral("wkvCreateObject:"), className});
}

void showMsgOutOfMemory() { show(QStringLiteral("Could not allocate memory."), vbCritical); }

void showMsgUnexpectedDocumentError(int errorNumber)
{
    show(QStringLiteral("Error: <ST>\r\n<ST> is unable to obtain required resources to create the \r\n"
                        "selected document. Please contact the Technical Support team."),
         vbCritical, QStringLiteral("Unexpected Error"), {errorNumber, productLabel()});
}

void showMsgPictureBoxAllocationError()
{
    show(QStringLiteral("Error Code: IS80\r\n\r\n<ST> was unable to allocate\r\nmemory for a picture box. \r\n\r\n"
                        "Please consult Technical Support\r\nregarding this error message."),
         vbOKOnly, {}, {productLabel()});
}

void showMsgPictureBoxCorrupted()
{
    show(QStringLiteral("Error Code: IS79\r\n\r\n<ST> is trying to free a\r\ncorrupted picture box. \r\n\r\n"
                        "Please contact Technical Support\r\nregarding this error message."),
         vbOKOnly, {}, {productLabel()});
}

bool showMsgMdacMissing()
{
    const QString text = QStringLiteral("A required Microsoft Data Access Component (MDAC) is missing.\r\n\r\n"
                                        "The latest version of MDAC is available for free download from "
                                        "https://www.microsoft.com/download.\r\n\r\nContinue?");
    return show(text, vbYesNo + vbCritical, QStringLiteral("Problem With Installation"), {productLabel()}) == vbYes;
}

void showMsgUnableToLaunch(const QString& programName)
{
    show(QStringLiteral("Unable to launch '<ST>'."), vbOKOnly, {}, {programName});
}

void showMsgRestartForLanguage()
{
    show(QStringLiteral("The language change will take effect only after you restart the application."), vbOKOnly);
}

bool askResetAllOptions()
{
    return show(QStringLiteral("Are you sure you want to reset all program and message options?"), vbOKCancel,
                QStringLiteral("Confirm Reset")) == vbOK;
}

void showMsgDesignInterfaceInaccessible(const QString& userName)
{
    show(QStringLiteral("User '<ST>' does not have rights to access the design interface."), vbOKOnly,
         QStringLiteral("Design Interface Inaccessible"), {userName});
}

bool showMsgUpgradeConfigurationFiles()
{
    const QString prompt = QStringLiteral("<ST> needs to upgrade it's internal database file.\r\n"
                                          "Press \"OK\" to proceed\r\nPress \"Cancel\" to abort");
    return show(prompt, vbOKCancel, QStringLiteral("Upgrade Configuration Files"), {productLabel()}) == vbOK;
}

// Check-in, attendance and kiosk. The selection and status texts are translated here.

bool askConfirmCheckIn(const QString& selection)
{
    return showReady(modL10::translate(QStringLiteral("Are you sure that you want to check in record(s) '<ST>'?"),
                                       {selection}),
                     vbYesNo, QStringLiteral("Confirm Check In")) == vbYes;
}

bool askConfirmCheckOut(const QString& selection)
{
    return showReady(modL10::translate(QStringLiteral("Are you sure that you want to check out record(s) '<ST>'?"),
                                       {selection}),
                     vbYesNo, QStringLiteral("Confirm Check Out")) == vbYes;
}

namespace {
bool askContinueAfterFailure(const QString& report, const QString& question, bool moreRemain,
                             const QString& reason, const QString& title)
{
    const QString text = report + kCrLf + kCrLf + reason;
    if (moreRemain)
        return showReady(text + kCrLf + kCrLf + question, vbYesNo + vbDefaultButton2, title) == vbYes;
    showReady(text, vbOKOnly, title);
    return true;
}
} // namespace

bool askContinueAfterCheckInFailure(const QString& recordId, bool moreRemain, const QString& reason)
{
    return askContinueAfterFailure(
        modL10::translate(QStringLiteral("Could not check in record with ID = '<ST>'."), {recordId}),
        modL10::translate(QStringLiteral("Do you want to continue checking in the remaining records?")), moreRemain,
        reason, QStringLiteral("Check In Failed"));
}

bool askContinueAfterCheckOutFailure(const QString& recordId, bool moreRemain, const QString& reason)
{
    return askContinueAfterFailure(
        modL10::translate(QStringLiteral("Could not check out record with ID = '<ST>'."), {recordId}),
        modL10::translate(QStringLiteral("Do you want to continue checking out the remaining records?")), moreRemain,
        reason, QStringLiteral("Check Out Failed"));
}

bool showMsgCheckInCompleted(const QString& selection)
{
    showReady(modL10::translate(QStringLiteral("Finished checking in record(s): '<ST>'."), {selection}), vbOKOnly,
              QStringLiteral("Check In Completed"));
    return true;
}

bool showMsgCheckOutCompleted(const QString& selection)
{
    showReady(modL10::translate(QStringLiteral("Finished checking out record(s): '<ST>'."), {selection}), vbOKOnly,
              QStringLiteral("Check Out Completed"));
    return true;
}

void showMsgCheckInFailedReason(const QString& reason)
{
    showReady(modL10::translate(QStringLiteral("Reason: ") + reason), vbOKOnly, QStringLiteral("Check In Failed"));
}

bool askConfirmMarkAbsent(const QString& selection)
{
    return showReady(modL10::translate(QStringLiteral("Are you sure you want to mark record(s) '<ST>' absent?"),
                                       {selection}),
                     vbYesNo, QStringLiteral("Confirm Mark Absent")) == vbYes;
}

void showMsgAbsentMarkingCompleted(const QString& selection)
{
    showReady(modL10::translate(QStringLiteral("Finished marking record(s) absent: '<ST>'."), {selection}), vbOKOnly,
              QStringLiteral("Absent Marking Completed"));
}

bool askConfirmMarkTardy(const QString& selection)
{
    return showReady(modL10::translate(QStringLiteral("Are you sure you want to mark record(s) '<ST>' tardy?"),
                                       {selection}),
                     vbYesNo, QStringLiteral("Confirm Mark Tardy")) == vbYes;
}

void showMsgTardyMarkingCompleted(const QString& selection)
{
    showReady(modL10::translate(QStringLiteral("Finished marking record(s) tardy: '<ST>'."), {selection}), vbOKOnly,
              QStringLiteral("Tardy Marking Completed"));
}

void showMsgTimeInAfterTimeOut()
{
    show(QStringLiteral("The Date / Time in must be before the Date / Time Out"), vbOKOnly,
         QStringLiteral("Invalid Date Range"));
}

bool askDeleteAttendanceLogs()
{
    return show(QStringLiteral("Are you sure you want to permanently delete the selected attendance logs?"),
                vbYesNo) == vbYes;
}

bool showMsgNoRecordSelected()
{
    show(QStringLiteral("Please select a record and then click Next."), vbOKOnly, QStringLiteral("No Record Selected"));
    return false;
}

void showMsgManualUpdateFieldsRequired()
{
    show(QStringLiteral("At least one required database field is blank. Fill in the marked fields before continuing."),
         vbOKOnly, QStringLiteral("Manual Update Database Fields Required"));
}

void showMsgDirectoryLookupNoRecords()
{
    show(QStringLiteral("No records were found that match the provided data."), vbOKOnly,
         QStringLiteral("Directory Lookup Failed - No Records Found"));
}

void showMsgNoDirectoryLookupFieldsMapped()
{
    show(QStringLiteral("No directory fields have been mapped to this group's records.\r\n"
                        "Please check the Directory Lookup settings."),
         vbOKOnly, QStringLiteral("No Directory Lookup Fields Mapped"));
}

bool askEnterKioskMode()
{
    const QString text = QStringLiteral(
        "<ST> is about to enter kiosk mode. You will not be able to close the program or switch applications while "
        "in kiosk mode. \r\n\r\n"
        "To exit kiosk mode and return to the login screen, click on the <ST> logo in the bottom, left corner of the "
        "screen.\r\n\r\n"
        "Touchscreen: place your finger on the Quendel logo for four seconds\r\n"
        "Mouse: hold down the left mouse button on the Quendel logo for four seconds\r\n\r\n"
        "Do you want to continue?");
    return show(text, vbYesNo, QStringLiteral("Enter Kiosk Mode"), {productLabel(), QStringLiteral("Quendel")})
        == vbYes;
}

void showMsgKioskModeDisabled()
{
    show(QStringLiteral("Kiosk mode is disabled on this workstation.  \r\n\r\nTo enable kiosk mode: \r\n"
                        "Workstation Options > Main Menu > Enable Kiosk Mode"),
         vbOKOnly, QStringLiteral("Kiosk Mode Disabled"));
}

} // namespace modMessages
