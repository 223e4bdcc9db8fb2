#pragma once

#include <QString>

// The messages and captions of the company database that the message and caption modules do not
// hold yet; each goes through the common message box (or the localiser) as those modules do.
namespace modMSGCompanyPending {

// Opening and checking the company database.
// The database has an older schema, and this program cannot bring it up to date yet.
void showMsgQuendelServerUpgradeUnavailable(const QString& location);
// kind: 0 missing, 1 read-only, 2 cannot connect. With offerConfigure: true for Yes.
bool showMsgCannotConnectToQuendelServer(const QString& target, int kind, const QString& detail, bool offerConfigure);
// The two entries of a new Administrator password differ, or the password is empty.
void showMsgAdministratorPasswordsDiffer();
void showMsgAdministratorPasswordEmpty();
// The company database is not opened while its Administrator account has no password.
void showMsgAdministratorPasswordRequired();

// Accounts, resources and locks.
void showMsgLoginFailed();
// The new Administrator password is shorter than the rule allows.
void showMsgAdministratorPasswordTooShort();
// Too many failed logins for the name: no password is tried for it for the seconds given.
void showMsgLoginLockedOut(int seconds);

// Captions.
QString captionActionName(int actionCode, bool translate);
QString captionResultName(int resultCode);
QString captionLockedBy(const QString& userName, const QString& hardwareId, const QString& workstationName);
QString captionCompanySetupRightsRequired();
QString captionOpenCompany();
QString captionOpenGroup();
QString captionSaveGroupAs();
QString captionGroupFiles();
QString captionNewGroup();
QString captionCompanyFiles();
QString captionProtectedAccessFileUnavailable();

} // namespace modMSGCompanyPending
