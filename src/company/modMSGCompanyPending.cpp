/*
 * Holds the wording of the company database's messages and captions. The message functions pass
 * their text through show() to the common message box, while the caption functions return text,
 * mostly after translation. Variable parts are written as <ST> and filled from an argument list in
 * order, so the order of the list must follow the sentence. No state is kept between calls.
 */
#include "company/modMSGCompanyPending.h"

#include "base/modCLShare.h"
#include "company/modPasswordRule.h"
#include "base/modProductLabel.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

using namespace modCLShare;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Args fill the <ST> marks of the text from left to right. The result is the button pressed, which
// matters only to callers that offer a choice.
int show(const QString& text, int style, const QString& title = {}, const QVariantList& args = {})
{
    return showMessage(text, style, title, true, args);
}

QString server() { return modProductCaption::captionQuendelServer(); }

} // namespace

namespace modMSGCompanyPending {



// The first <ST> takes the location and the second the product label.
void showMsgQuendelServerUpgradeUnavailable(const QString& location)
{
    show(QStringLiteral("The Quendel Server '<ST>' was made by an older version of <ST>, and this version cannot "
                        "update it yet. It has not been opened or changed.")
             + kCrLf + kCrLf
             + QStringLiteral("Please update the server with the creation script of this version or connect to a "
                              "different Quendel Server."),
         vbOKOnly, QStringLiteral("Quendel Server Update Required"), {location, modProductLabel::getProductLabel()});
}




// Returns true at once after an OK-only message, so the result is a real answer only when
// offerConfigure is set. Then Yes gives true and any other result false. The text says that No
// closes the application, but nothing is closed here: the caller has to act on false.
bool showMsgCannotConnectToQuendelServer(const QString& target, int kind, const QString& detail, bool offerConfigure)
{
    const QString s = server();
    QString body;
    switch (kind) {
    // The <ST> stays in the body and is filled with target when the message is shown.
    case 0: body = QStringLiteral("The ") + s + QStringLiteral(" is either missing or not accessible:") + kCrLf + kCrLf
                   + QStringLiteral("<ST>");
        break;
    case 1: body = QStringLiteral("The ") + s + QStringLiteral(" database file is a read-only file and cannot be accessed:")
                   + kCrLf + kCrLf + QStringLiteral("<ST>");
        break;
    // Any kind besides 0 and 1 lands here, and this is the only text that includes detail.
    default: body = QStringLiteral("Unable to connect to the ") + s + QStringLiteral(":") + kCrLf + kCrLf
                    + QStringLiteral("<ST>") + kCrLf + detail;
        break;
    }
    if (!offerConfigure) {
        show(body, vbOKOnly + vbCritical, QStringLiteral("Unable to Connect to ") + s, {target});
        return true;
    }
    // Added after the switch, so the question follows whichever cause was chosen.
    body += kCrLf + kCrLf + QStringLiteral("Click 'Yes' to configure the ") + s + QStringLiteral(" connection.") + kCrLf
            + QStringLiteral("Click 'No' to close this application.");
    return show(body, vbYesNo + vbQuestion, QStringLiteral("Connect to ") + s, {target}) == vbYes;
}



void showMsgAdministratorPasswordsDiffer()
{
    show(QStringLiteral("The two passwords do not match. Please type the same password twice."), vbOKOnly + vbExclamation,
         QStringLiteral("Administrator Password"));
}

// The number comes from modPasswordRule, so the message follows a change of the minimum length.
void showMsgAdministratorPasswordTooShort()
{
    show(QStringLiteral("The Administrator password must have at least <ST> characters, not counting blanks at either "
                        "end. Please type a longer password."),
         vbOKOnly + vbExclamation, QStringLiteral("Administrator Password"),
         {QString::number(modPasswordRule::kMinimumLength)});
}

void showMsgAdministratorPasswordEmpty()
{
    show(QStringLiteral("The Administrator account needs a password. Please type a password."), vbOKOnly + vbExclamation,
         QStringLiteral("Administrator Password"));
}

void showMsgAdministratorPasswordRequired()
{
    show(QStringLiteral("The company database cannot be opened until its built-in Administrator account has a "
                        "password."),
         vbOKOnly + vbExclamation, QStringLiteral("Administrator Password Required"));
}








// One text covers a wrong name and a wrong password, and it takes no argument that could tell them
// apart.
void showMsgLoginFailed()
{
    show(QStringLiteral("The system could not log you on. Make sure that your user name is correct, then type your "
                        "password again."),
         vbOKOnly, QStringLiteral("Invalid Password"));
}

// The seconds are shown as given; the waiting itself is up to the caller.
void showMsgLoginLockedOut(int seconds)
{
    show(QStringLiteral("The system could not log you on. After several failed attempts this user name cannot log on "
                        "for <ST> seconds. Try again later."),
         vbOKOnly, QStringLiteral("Invalid Password"), {QString::number(seconds)});
}


// The code is the index into the table, so the order of the names must not change: 0 gives "Add"
// and 11 gives "Print Report". Codes 9 and 10 have empty names that hold their places.
QString captionActionName(int actionCode, bool translate)
{
    static const char* const names[] = {"Add", "Edit", "Delete", "Print", "Check In", "Check Out", "Check In Only",
                                        "Check Out (Auto)", "Checked In (Repeated)", "", "", "Print Report",
                                        "Add Attendance", "Edit Attendance", "Delete Attendance", "Absent",
                                        "Tardy (Unexcused)", "Tardy (Excused)"};
    // The upper bound is the last index of the table and has to grow with it; a code outside gives
    // an empty string instead of reading past the end.
    if (actionCode < 0 || actionCode > 17)
        return QString();
    // An empty name skips the translation. With translate false the English name is returned.
    const QString name = QLatin1String(names[actionCode]);
    return translate && !name.isEmpty() ? modL10::translate(name) : name;
}

// An unknown code gives an empty string, unlike code 0, which reads "None".
QString captionResultName(int resultCode)
{
    switch (resultCode) {
    case 0: return modL10::translate(QStringLiteral("None"));
    case 1: return modL10::translate(QStringLiteral("Success"));
    case 2: return modL10::translate(QStringLiteral("Failed"));
    default: return QString();
    }
}

QString captionLockedBy(const QString& userName, const QString& hardwareId, const QString& workstationName)
{
    // The list order differs from the parameter order, because the sentence names the workstation
    // before the hardware id. User "ann", hardware "H1" and workstation "PC2" give "Locked By:
    // ann@PC2  [ HWID: H1 ]".
    return modL10::translate(QStringLiteral("Locked By:  <ST>@<ST>  [ HWID: <ST> ]"),
                             {userName, workstationName, hardwareId});
}

QString captionCompanySetupRightsRequired()
{
    return modL10::translate(
        QStringLiteral("To load this company database, login as an Administrator or user with company setup privileges."));
}

// These captions are translated on each call and not stored.
QString captionOpenCompany() { return modL10::translate(QStringLiteral("Open Company")); }
QString captionOpenGroup() { return modL10::translate(QStringLiteral("Open Group")); }
QString captionSaveGroupAs() { return modL10::translate(QStringLiteral("Save Group As")); }
QString captionGroupFiles() { return modL10::translate(QStringLiteral("Group Files")); }
QString captionNewGroup() { return modL10::translate(QStringLiteral("New Group")); }
// Returned without translation, unlike the captions above; browseForCompany builds its file filter
// from it.
QString captionCompanyFiles() { return QStringLiteral("Quendel Company Files"); }

QString captionProtectedAccessFileUnavailable()
{
    return modL10::translate(QStringLiteral("A password-protected Access company file cannot be opened on this platform."));
}

} // namespace modMSGCompanyPending
