/*
 * Builds the group captions whose wording depends on the edition. Nouns in braces are filled in
 * first and the finished English text is then translated; a few captions also pick between whole
 * sentences by product code. Product code and task code are separate number ranges: the first
 * selects a wording for the edition, the second selects the description of a task.
 */
#include "text/modProductCaptionGroups.h"

#include "base/modApp.h"
#include "platform/EditionFeatures.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

namespace modProductCaption {

namespace {
// The nouns go in before the lookup, so a translation has to exist for the sentence as the edition
// words it, not for the text with braces. The <ST> marks are left for translate to fill from args.
QString trNouns(const char* text, const QVariantList& args = {})
{
    return modL10::translate(fillEditionNouns(QString::fromUtf8(text)), args);
}

// Without edition features the result is -1, which equals none of the codes compared below, so
// callers fall through to their general wording.
int productCode()
{
    const auto features = modApp::getEditionFeatures();
    return features ? features->getProductCode() : -1;
}
} // namespace

QString captionHideSensitiveDataInKiosk() { return trNouns("Hide sensitive {entity} data in Kiosk Mode"); }

QString captionIssueCardsToEntities() { return trNouns("Issue {cards} to {entities} in this group"); }

QString captionLookupRecordOption()
{
    // Product code 0 imports a record; the other codes, and -1 for no features, speak of a host.
    return productCode() == 0 ? trNouns("Import record information") : trNouns("Lookup host information");
}

QString captionPostEnrollmentActions()
{
    // The two wordings differ just in the hyphen, yet they are separate texts for translation.
    // Codes 1, 3 and 4 and the -1 of productCode take the form without it.
    switch (productCode()) {
    case 0: case 2: case 5: case 6: case 7: case 8: case 9: return trNouns("Post-{Enrollment} Actions");
    default: return trNouns("Post {Enrollment} Actions");
    }
}

QString captionCheckInOutByDetails()
{
    return productCode() == 4 ? trNouns("Allow check in / out by entering asset details")
                              : trNouns("Allow check in / out by entering personal information");
}

QString captionCheckInOutFromRecordList() { return trNouns("Allow check in / out from the record list"); }

QString captionShowRecordBeforeCheckInOut() { return trNouns("Show record for confirmation prior to check in / out"); }

QString captionAutoPrintCardAfterCheckIn() { return trNouns("Automatically print {card} after check in"); }

QString captionAutoActivateCardAfterEnrollment()
{
    return trNouns("Automatically activate card in access control system after {enrollment}*");
}

// The result is a QVariant so that a task without a description gives an invalid value, which a
// caller can tell apart from a text that happens to be empty.
QVariant captionTaskAdvancedOptionsDescription(int taskCode)
{
    switch (taskCode) {
    case 1: return trNouns("Configure the actions that are performed after the <ST> task finishes.", {captionTaskName(1)});
    case 2: return trNouns("Configure the advanced options for Record Lookup.");
    // Check in, check out and the combined task share one page: it is named after the combined task.
    case 3: case 4: case 9: return trNouns("Configure the advanced options for <ST>.", {captionTaskName(9)});
    // Both codes share a text that names the task in the sentence itself, so no task caption is
    // passed.
    case 12: case 13: return trNouns("Configure the advanced options for Attendance.");
    default: return {};
    }
}

QString captionCopyForCardSourceName() { return QStringLiteral("Copy"); }

} // namespace modProductCaption
