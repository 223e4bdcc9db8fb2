/*
 * Turns the outcome of a watch-list check into one decision, refused or not, and reports matches
 * by e-mail. The record is flattened to tagged text and passed to the settings object, which runs
 * the check and fills a results object with one code for the database list and one for the online
 * list. checkWatchList combines the two codes, and both lists must agree before a listed person is
 * let through. The mail helpers format the searched columns for the people to be notified.
 */
#include "admin/modWatchList.h"

#include "admin/WatchListService.h"
#include "admin/clsEmailNotification.h"
#include "admin/clsWatchListResults.h"
#include "base/modApp.h"
#include "data/core/clsWDORecordset.h"
#include "objects/clsCompositeField.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoRecordset.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "util/modFilePathsCommon.h"

namespace modWatchList {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Tells the mail text who decided: the user at the prompt, or this code without a user's answer.
// The value travels as a plain int to getMsgWatchListMatchDetails, so the numbers must stay in
// step with it.
enum ResultKind : int { rkRefusedByUser = 0, rkAllowedByUser = 1, rkAutomaticRefusal = 2 };

// Builds one line per searched column, such as "Last Name:", a tab, the value and a line break. A
// column missing from the recordset keeps its line with an empty value, and an empty caption falls
// back to the column name.
QString getRecordDetailsText(const QStringList& searchedFields, clsWDORecordset* recordset, const CheckContext& context)
{
    if (!recordset || !recordset->containsRecords() || !recordset->isPointingToValidRecord())
        return {};
    QString text;
    for (const QString& name : searchedFields) {
        const QString caption = context.captionForColumn ? context.captionForColumn(name) : name;
        const QString value = recordset->doesFieldExist(name) ? recordset->getFieldValue(name).toString() : QString();
        text += (caption.isEmpty() ? name : caption) + QStringLiteral(":\t") + value + kCrLf;
    }
    return text;
}

void sendWatchListMatchEmail(const clsWatchListSettings& settings, clsWDORecordset* recordset,
                             const QStringList& searchedFields, int resultKind, int matchKind, const CheckContext& context)
{
    clsEmailNotification mail;
    mail.setOtherEmailAddresses(settings.getToAddresses());
    mail.setCcEmailAddresses(settings.getCcAddresses());
    mail.setBccEmailAddresses(settings.getBccAddresses());
    mail.setEmailSubject(modProductCaption::captionWatchListMatchSubject());
    // The text is fixed here: record values enter it as text, never as field tags.
    clsCompositeField message;
    QString text = modMessages::getMsgWatchListMatchDetails(resultKind, matchKind)
                   + getRecordDetailsText(searchedFields, recordset, context);
    text.replace(QStringLiteral("<<"), QStringLiteral("< <"));
    message.setCompositeText(text);
    mail.setEmailMessage(&message);
    mail.sendEmail(recordset);
}
} // namespace

// Writes the column count first and then one numbered block per column, counted from zero: two
// columns give Count 2, Field0 and Field1. Without a current row the result is an empty string,
// not an empty block.
QString getRecordValuesText(clsWDORecordset* recordset)
{
    if (!recordset || !recordset->isPointingToValidRecord() || !recordset->getAdoRecordset())
        return {};
    const auto& s = TaggedTextSerializer::instance();
    const AdoRecordsetPtr rs = recordset->getAdoRecordset();
    QString fields = s.writeValue(QStringLiteral("Count"), rs->fieldCount());
    for (int i = 0; i < rs->fieldCount(); ++i) {
        const QString name = rs->field(i).name();
        fields += s.writeBlock(QStringLiteral("Field") + QString::number(i),
                               s.writeString(QStringLiteral("Name"), name)
                                   + s.writeString(QStringLiteral("Value"), recordset->getFieldValue(name).toString()));
    }
    return s.writeBlock(QStringLiteral("RecordValues"), fields);
}

QString getServiceConnectionText()
{
    return AdoConnection::maskPassword(modApp::getGroupTablesConnectionString());
}

// The configuration text is tested before the service is created, so a source without a watch list
// costs no service start. A service that cannot be created counts as not configured.
bool isWatchListConfigured(const clsWatchListSettings* settings)
{
    if (!settings || settings->getWatchListConfiguration().isEmpty())
        return false;
    const auto service = WatchListService::create();
    return service && service->isUsable(settings->getWatchListConfiguration(), modFilePathsCommon::getSampleDatabaseFilePath());
}

bool checkWatchList(bool interactive, bool& allowedAlthoughListed, const clsWatchListSettings* settings,
                    clsWDORecordset* recordset, bool passThrough, bool showErrors, bool offerContinue, bool& dobError,
                    QStringList* searchedFields, bool& fieldsMissing, const CheckContext& context)
{
    allowedAlthoughListed = false;
    if (!settings || !recordset)
        return false;
    clsWatchListResults results;
    bool continued = false;
    clsWatchListSettings::CheckOptions options;
    options.interactive = interactive;
    options.passThrough = passThrough;
    options.showErrors = showErrors;
    options.offerContinue = offerContinue;
    // From here refused holds the service's verdict; the steps below can only lift it, never turn
    // an accepted person into a refused one.
    bool refused = settings->isPersonOnWatchList(getRecordValuesText(recordset), options, dobError, results, &continued);
    // The database error is preferred; the online error is logged only when the database one is
    // empty.
    if (continued && context.logContinuedAfterError)
        context.logContinuedAfterError(results.getDatabaseErrorMessage().isEmpty() ? results.getOnlineErrorMessage()
                                                                                   : results.getDatabaseErrorMessage());
    const int d = results.getDatabaseResultCode();
    const int o = results.getOnlineResultCode();
    // Leaves before searchedFields is filled. fieldsMissing is set here but not cleared anywhere
    // in this method, so the caller must start it at false.
    if (d == wlFieldsMissing || o == wlFieldsMissing) {
        fieldsMissing = true;
        modMSGDB::showMsgRequiredFieldsMissing(results.getSearchedFieldsListString());
        return refused;
    }
    // After a "continue anyway" the verdict is returned as the check left it, and no mail is sent.
    if (refused && !continued) {
        // 0 means no match, 1 the database list, 2 the online list, 3 both. Every code except
        // failed and no match counts as a match, so an allowed match in the database with no match
        // online gives 1.
        int matchKind = 0;
        if (d != wlFailed && d != wlNoMatch)
            matchKind = 1;
        if (o != wlFailed && o != wlNoMatch)
            matchKind = matchKind == 1 ? 3 : 2;
        const QStringList searched = results.getSearchedFields();
        // Refused without a match or a failed list: the check could not run, and that refuses.
        const bool notRun = matchKind == 0 && d != wlFailed && o != wlFailed;
        bool blocked = notRun;
        // With nobody to ask, or with one list failed, a match allowed on the other list does not
        // count. For example, wlMatchAllowed from the database and wlFailed online give a single
        // automatic-refusal mail, and the person stays refused.
        if (!notRun && (!interactive || d == wlFailed || o == wlFailed)) {
            if (settings->getSendEmailNotifications())
                sendWatchListMatchEmail(*settings, recordset, searched, rkAutomaticRefusal, matchKind, context);
            blocked = true;
        }
        // Settles one list and mails its outcome. It does nothing when that list is switched off,
        // has no match, or an earlier step has already blocked the person.
        const auto decide = [&](bool checked, int code, int kind, int listKind) {
            if (!checked || blocked || (matchKind != kind && matchKind != 3))
                return;
            int resultKind = rkRefusedByUser;
            if (code == wlMatchAllowed) {
                blocked = false;
                resultKind = rkAllowedByUser;
            } else {
                blocked = true;   // refused, or a code this program does not know
            }
            if (settings->getSendEmailNotifications())
                sendWatchListMatchEmail(*settings, recordset, searched, resultKind, listKind, context);
        };
        // The order matters: a refusal by the database list sets blocked, so the online list is
        // neither judged nor mailed. If both matches were allowed, two mails go out, with list
        // kinds 1 and 2.
        decide(settings->getCheckWatchListDatabase(), d, 1, 1);
        decide(settings->getCheckWatchListOnline(), o, 2, 2);
        if (!blocked) {
            allowedAlthoughListed = true;
            refused = false;
        }
    }
    if (searchedFields)
        *searchedFields = results.getSearchedFields();
    return refused;
}

} // namespace modWatchList
