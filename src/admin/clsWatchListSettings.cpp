/*
 * Reads the watch-list settings and carries out the check they ask for. The configuration text is
 * the stored source, and loadDynamicVariables derives the flags and addresses from it after each
 * read. A check hands that same text to the service, reads the results back and turns codes,
 * failures and the operator's answers into one verdict, where true means the person is refused.
 */
#include "admin/clsWatchListSettings.h"

#include "admin/WatchListService.h"
#include "admin/clsWatchListResults.h"
#include "admin/modWatchList.h"
#include "util/modFilePathsCommon.h"
#include "base/modCLShare.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"

bool clsWatchListSettings::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Takes both a text wrapped in the object's own tag, as writeObject makes it, and the bare
    // content.
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    m_configuration = s.readString(own, QStringLiteral("WatchListSettings"));
    loadDynamicVariables();
    return true;
}

QString clsWatchListSettings::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // Only the configuration text is saved; values changed through the single setters are not
    // written into it here.
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("WatchListSettings"), m_configuration));
}

void clsWatchListSettings::loadDynamicVariables()
{
    if (m_configuration.isEmpty())
        return;
    const auto& s = TaggedTextSerializer::instance();
    m_checkDatabase = s.readBoolean(m_configuration, QStringLiteral("CheckDatabaseWatchList"), false);
    m_checkOnline = s.readBoolean(m_configuration, QStringLiteral("CheckOnlineWatchList"), false);
    m_sendEmails = s.readBoolean(m_configuration, QStringLiteral("SendEmailNotifications"), false);
    m_to = s.readString(m_configuration, QStringLiteral("ToAddresses"));
    m_cc = s.readString(m_configuration, QStringLiteral("CcAddresses"));
    m_bcc = s.readString(m_configuration, QStringLiteral("BccAddresses"));
    // Matches are shown unless the configuration says otherwise, whereas an object that never had
    // a configuration starts with this off.
    m_displayMatches = s.readBoolean(m_configuration, QStringLiteral("ShowMatches"), true);
}

namespace {
// Asks whether to go on without the check; only an offered continue can let the person through.
bool operatorContinues(const QString& error, const clsWatchListSettings::CheckOptions& options)
{
    // With messages turned off nobody can agree to go on, so the answer is no and the caller
    // refuses.
    if (!options.showErrors)
        return false;
    return modMessages::askContinueAfterWatchListError(error, options.offerContinue) && options.offerContinue;
}
} // namespace

bool clsWatchListSettings::isPersonOnWatchList(const QString& recordValues, const CheckOptions& options, bool& dobError,
                                               clsWatchListResults& results, bool* continuedAfterError) const
{
    // Cleared first so that each early return leaves a defined answer; the caller may pass null
    // when it does not need one.
    if (continuedAfterError)
        *continuedAfterError = false;
    // With both lists off, nobody is refused, and neither the service nor the results object is
    // touched.
    if (!m_checkDatabase && !m_checkOnline)
        return false;
    const auto service = WatchListService::create();
    QString resultText;
    bool ok = false;
    if (!service) {
        // A check that cannot run refuses: letting an unchecked person through is the operator's choice.
        const QString missing = modProductCaption::captionWatchListAddModuleNot();
        modCLShare::writeLogLine(QStringLiteral("clsWatchListSettings.isPersonOnWatchList: ") + missing, 2);
        const bool goOn = operatorContinues(missing, options);
        if (continuedAfterError)
            *continuedAfterError = goOn;
        // The sense turns round here: going on means not refused.
        return !goOn;
    }
    ok = service->checkPerson(m_configuration, recordValues, options.passThrough, options.interactive,
                              modWatchList::getServiceConnectionText(), resultText);
    results.readObject(resultText);
    const int d = results.getDatabaseResultCode();
    const int o = results.getOnlineResultCode();
    // After a successful check the codes alone decide, and any code but wlNoMatch on either list
    // counts: database 0 with online 2 returns true, 0 with 0 returns false.
    if (ok)
        return d != wlNoMatch || o != wlNoMatch;
    // A failed check without messages is a refusal, with no question asked.
    if (!options.showErrors)
        return true;
    // Each failed list gets its own question, and one refusal is enough. If both report -1 and the
    // operator continues after the first but not the second, the person is refused.
    bool refused = false;
    bool asked = false;
    // A failure code counts only for a list that is switched on.
    if (m_checkDatabase && d == wlFailed) {
        asked = true;
        if (!operatorContinues(results.getDatabaseErrorMessage(), options))
            refused = true;
    }
    if (m_checkOnline && o == wlFailed) {
        asked = true;
        // The flag is only ever raised here, so the caller must set it to false beforehand.
        if (results.getOnlineErrorMessage().contains(QStringLiteral("Invalid DOB"), Qt::CaseInsensitive))
            dobError = true;
        if (!operatorContinues(results.getOnlineErrorMessage(), options))
            refused = true;
    }
    // A failure that names no list still leaves the person unchecked.
    if (!asked && !operatorContinues(modProductCaption::captionWatchListCheckFailed(), options))
        refused = true;
    // Reached without a refusal only when every question asked was answered with continue.
    if (!refused && continuedAfterError)
        *continuedAfterError = true;
    return refused;
}

bool clsWatchListSettings::isConfigured() const
{
    // A blank configuration is answered before the service is needed, so no message about a
    // missing module appears.
    if (m_configuration.trimmed().isEmpty())
        return false;
    const auto service = WatchListService::create();
    if (!service) {
        modCLShare::showMessage(modProductCaption::captionWatchListAddModuleNot(), modCLShare::vbOKOnly, QString(), false);
        return false;
    }
    return service->isUsable(m_configuration, modFilePathsCommon::getSampleDatabaseFilePath());
}
