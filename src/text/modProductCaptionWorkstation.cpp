/*
 * Supplies the texts of the workstation's dialogs and of server synchronisation. Most are fixed
 * sentences for translation; the names of the server, the groups or a lock's holder are passed as
 * arguments and replace the <ST> marks in order. The pickers' option texts are chosen by a small
 * code, and an unlisted code gives an empty string without a lookup.
 */
#include "text/modProductCaptionWorkstation.h"

#include "text/modL10.h"
#include "text/modProductCaption.h"

namespace modProductCaption {

namespace {
QString tr(const QString& text, const QVariantList& args = {}) { return modL10::translate(text, args); }
// Nouns in braces are replaced before the lookup, so the translator sees the sentence with the
// edition's own words.
QString trNouns(const char* text, const QVariantList& args = {})
{
    return modL10::translate(fillEditionNouns(QString::fromUtf8(text)), args);
}
} // namespace

QString captionInternalServerDefault()
{
    return tr(QStringLiteral("Internal <ST> [default]"), {captionQuendelServer()});
}

QString captionLockedBy(const QString& userName, const QString& hardwareId, const QString& workstationName)
{
    // The list follows the order of the marks, not of the parameters: workstationName comes second
    // and hardwareId last. User "ann", hardware "H1" and workstation "DESK" give "Locked By:
    // ann@DESK  [ HWID: H1 ]". Swapping two entries would still compile, as all three are strings.
    return tr(QStringLiteral("Locked By:  <ST>@<ST>  [ HWID: <ST> ]"), {userName, workstationName, hardwareId});
}

QString captionAutoCheckServerForUpdates()
{
    return tr(QStringLiteral("Automatically check the <ST> for updated data"), {captionQuendelServer()});
}

QString captionAutoSyncDescription()
{
    // The first mark takes the server's caption and the second the group noun in the singular, so
    // a translation must keep that order.
    return tr(QStringLiteral("This workstation can be configured to automatically check the <ST> for updated <ST> data. "
                             "Enable this option to keep this workstation in-sync with changes made on other workstations."),
              {captionQuendelServer(), captionEntityGroup()});
}

QString captionConfigurationUpdatedOnServer()
{
    return tr(QStringLiteral("Configuration data has been updated on the <ST>. Click to load."), {captionQuendelServer()});
}

QString captionSelectWorkstationTasks()
{
    return tr(QStringLiteral("Select the tasks to perform at this workstation. To configure a task simply click on it."));
}

QString captionSelectDefaultTask() { return tr(QStringLiteral("Select the default task:")); }

QString captionSelectGroupsForWorkstation()
{
    // The plural noun passes through applyNounCase because it stands in the middle of a sentence;
    // captionMarkAbsentGroupsDescription passes its noun as it comes.
    return tr(QStringLiteral("Select the <ST> to use at this workstation."), {applyNounCase(captionEntityGroups())});
}

QString captionAutoCheckInOrOut() { return tr(QStringLiteral("Automatically check in or out based on current status")); }
// It calls the other caption instead of repeating the literal, so the two places cannot drift
// apart.
QString captionCheckInOrOutByStatus() { return captionAutoCheckInOrOut(); }

QString captionListenAndProcessScans() { return trNouns("Listen and process {card} scans in the background"); }

// The text in what is put in as given; a caller that wants it translated or in another case has to
// do that first.
QString captionSelectEntity(const QString& what) { return tr(QStringLiteral("Select <ST>"), {what}); }

QString captionMarkAbsentGroupsDescription()
{
    return tr(QStringLiteral("Select the <ST> that you want to included in the Mark Absent event at this workstation."),
              {captionEntityGroups()});
}

QString captionConfigureTask() { return tr(QStringLiteral("Configure Task")); }
QString captionWatchListNotConfigured() { return tr(QStringLiteral("The watch list settings are not properly configured.")); }
QString captionConfigureWatchListInstructions()
{
    return tr(QStringLiteral("Click on the button below to configure the watch list settings."));
}

// The codes 0, 1 and 2 mean the same here as in captionLocationOption, so a change to one
// numbering has to be made in both.
QString captionGroupOption(int optionCode)
{
    switch (optionCode) {
    case 0: return tr(QStringLiteral("Current Group"));
    case 1: return tr(QStringLiteral("All Groups"));
    case 2: return tr(QStringLiteral("Selected Groups"));
    default: return QString();
    }
}

QString captionLocationOption(int optionCode)
{
    switch (optionCode) {
    case 0: return tr(QStringLiteral("Current Location"));
    case 1: return tr(QStringLiteral("All Locations"));
    case 2: return tr(QStringLiteral("Selected Locations"));
    default: return QString();
    }
}

} // namespace modProductCaption

namespace modProductCaption {
QString captionThereNoReportFieldsConfigured()
{
    // The noun is fetched once and used twice: through applyNounCase for the running sentence, and
    // unchanged for the name of the Properties dialog.
    const QString group = captionEntityGroup();
    return modL10::translate(QStringLiteral("There are no report fields configured for this <ST>. The report fields can be "
                                            "configured on the Logs and Reports tab in the <ST> Properties dialog."),
                             {applyNounCase(group), group});
}
} // namespace modProductCaption
