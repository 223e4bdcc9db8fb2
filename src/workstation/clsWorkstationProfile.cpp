/*
 * Copies a workstation profile, turns it into tagged text and back, works out which single task it
 * offers, and passes its storage on to modWorkstationProfiles. For a table row the text is
 * compressed into BinaryProfile by getColumnValuePairs, and loadFromRS unpacks it and hands it to
 * readObject. Nested settings write and read their own blocks, so a new member has to be added to
 * assignObject, writeObject and readObject alike. The single-task methods work on the enable
 * switches spread over the profile and its task settings.
 */
#include "workstation/clsWorkstationProfile.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsCompanyAddress.h"
#include "company/modFileCompany.h"
#include "base/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"
#include "workstation/modWorkstationProfiles.h"
#include "data/kinds/modWDODBTypes.h"

RALLYON_REGISTER_CLASS(clsWorkstationProfile);

namespace {
// writeObject puts the card-source choice inside this tag; readObject also accepts the choice
// under its own tag alone.
const QString kAvailableCardSources = QStringLiteral("AvailableCardSources");

// False as well when no edition features are available.
bool isFenwardeProduct()
{
    const auto features = modApp::getEditionFeatures();
    return features && features->getProductCode() == pcFenwarde;
}
} // namespace

// Decides whether the Fenwarde switch counts as a task in getEnabledTask. Without a company
// address, or with a database of type cdtCompanyFile, it does not, even while m_fenwarde is on.
bool clsWorkstationProfile::isFenwardeCounted()
{
    const auto address = modFileCompany::getCompanyAddress();
    return address && address->getDatabaseType() != cdtCompanyFile;
}

// Passing false in the Fenwarde product still leaves the switch on; elsewhere the value is taken
// as given.
void clsWorkstationProfile::setEnableFenwarde(bool value) { m_fenwarde = value || isFenwardeProduct(); }

void clsWorkstationProfile::setAvailableCardSources(const clsAdminLogChoiceCardSource* choice)
{
    // The temporary default choice stands in for a null pointer, so the previous selection is
    // replaced either way.
    m_cardSources.assignObject(choice ? *choice : clsAdminLogChoiceCardSource());
}

void clsWorkstationProfile::setProductVisibility(const clsAdminResVisibility* o)
{
    const clsAdminResVisibility defaults;
    m_visibility.assignObject(o ? o : &defaults);
}

void clsWorkstationProfile::clearCardSourceSelection()
{
    // The reset comes first, because it would overwrite the option set on the next line.
    m_cardSources.assignObject(clsAdminLogChoiceCardSource());
    m_cardSources.setCardSourceOption(clsAdminLogChoiceCardSource::csoChosenList);
}

void clsWorkstationProfile::assignObject(const clsWorkstationProfile* other)
{
    if (other == this)
        return;
    // A freshly built profile supplies the values when none is given, so the member initialisers
    // are the one place that defines that case.
    const clsWorkstationProfile defaults;
    const clsWorkstationProfile& from = other ? *other : defaults;
    // The ID is copied too: afterwards both profiles stand for the same row, and saving or
    // deleting either acts on it.
    m_id = from.m_id;
    m_name = from.m_name;
    m_description = from.m_description;
    m_defaultTask = from.m_defaultTask;
    m_taskPrint = from.m_taskPrint;
    m_taskRecords = from.m_taskRecords;
    m_timeOut = from.m_timeOut;
    setAvailableCardSources(&from.m_cardSources);
    m_showGroupImage = from.m_showGroupImage;
    // Copied directly, without the product rule that setEnableFenwarde applies.
    m_fenwarde = from.m_fenwarde;
    m_syncEnabled = from.m_syncEnabled;
    m_syncPeriod = from.m_syncPeriod;
    m_promptBeforeSync = from.m_promptBeforeSync;
    setDeviceOptions(&from.m_devices);
    setTaskRegistration(&from.m_registration);
    setTaskRecordLookup(&from.m_lookup);
    setTaskCheckInOut(&from.m_checkInOut);
    setTaskLogsAndReports(&from.m_reports);
    setTaskAttendance(&from.m_attendance);
    setKioskSettings(&from.m_kiosk);
    setProductVisibility(&from.m_visibility);
    setAppearanceSettings(&from.m_appearance);
}

// An object of another class is refused and this profile stays as it was.
bool clsWorkstationProfile::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWorkstationProfile*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWorkstationProfile::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString c;
    c += s.writeValue(QStringLiteral("ID"), m_id);
    c += s.writeString(QStringLiteral("Name"), m_name);
    // The tag is part of the stored format in this spelling, and readObject looks for the same
    // one. Changing it would lose the descriptions of stored profiles.
    c += s.writeString(QStringLiteral("Descritpion"), m_description);
    c += s.writeValue(QStringLiteral("DefaultTask"), m_defaultTask);
    c += s.writeBoolean(QStringLiteral("EnableTaskPrint"), m_taskPrint);
    c += s.writeBoolean(QStringLiteral("EnableTaskRecords"), m_taskRecords);
    c += s.writeValue(QStringLiteral("TimeOut"), m_timeOut);
    c += s.writeBoolean(QStringLiteral("ShowGroupImageOnMainMenuScreen"), m_showGroupImage);
    c += s.writeBoolean(QStringLiteral("EnableFenwarde"), m_fenwarde);
    c += s.writeBoolean(QStringLiteral("SyncEnabled"), m_syncEnabled);
    c += s.writeValue(QStringLiteral("SyncTimePeriod"), m_syncPeriod);
    c += s.writeBoolean(QStringLiteral("PromptBeforeSync"), m_promptBeforeSync);
    c += s.writeBlock(kAvailableCardSources, m_cardSources.writeObject());
    c += m_devices.writeObject();
    c += m_registration.writeObject() + m_lookup.writeObject() + m_checkInOut.writeObject() + m_reports.writeObject()
       + m_attendance.writeObject() + m_kiosk.writeObject() + m_visibility.writeObject() + m_appearance.writeObject();
    return s.writeBlock(getSaveTag(), c);
}

// Empty text succeeds and changes nothing. Otherwise the steps are: unwrap the outer block, cut
// out the nested blocks, read the plain values from what remains, then give each block to its
// owner.
bool clsWorkstationProfile::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // The nested blocks come out first: their keys never answer for the profile's own.
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The outer tag is preferred; without it the block is looked for under the choice's own tag.
    const QString cards = s.hasTag(own, kAvailableCardSources) ? s.takeBlock(own, kAvailableCardSources)
                                                               : s.takeBlock(own, m_cardSources.getSaveTag());
    const QString devices = s.takeBlock(own, m_devices.getSaveTag());
    const QString registration = s.takeBlock(own, m_registration.getSaveTag());
    const QString lookup = s.takeBlock(own, m_lookup.getSaveTag());
    const QString checkInOut = s.takeBlock(own, m_checkInOut.getSaveTag());
    const QString reports = s.takeBlock(own, m_reports.getSaveTag());
    const QString attendance = s.takeBlock(own, m_attendance.getSaveTag());
    const QString kiosk = s.takeBlock(own, m_kiosk.getSaveTag());
    const QString visibility = s.takeBlock(own, m_visibility.getSaveTag());
    const QString appearance = s.takeBlock(own, m_appearance.getSaveTag());

    // A text without an ID keeps the current one, whereas the values below fall back to fixed
    // defaults. Those equal the member initialisers, for example 15000 for the time-out and 5 for
    // the sync period, so change both together.
    m_id = s.readInt(own, QStringLiteral("ID"), m_id);
    m_name = s.readString(own, QStringLiteral("Name"));
    m_description = s.readString(own, QStringLiteral("Descritpion"));
    m_defaultTask = s.readInt(own, QStringLiteral("DefaultTask"), tcMainMenu);
    m_taskPrint = s.readBoolean(own, QStringLiteral("EnableTaskPrint"), false);
    m_taskRecords = s.readBoolean(own, QStringLiteral("EnableTaskRecords"), true);
    m_timeOut = s.readInt(own, QStringLiteral("TimeOut"), 15000);
    m_showGroupImage = s.readBoolean(own, QStringLiteral("ShowGroupImageOnMainMenuScreen"), true);
    // Goes through the setter so that a stored false cannot switch it off in the Fenwarde product.
    setEnableFenwarde(s.readBoolean(own, QStringLiteral("EnableFenwarde"), true));
    m_syncEnabled = s.readBoolean(own, QStringLiteral("SyncEnabled"), true);
    m_syncPeriod = s.readInt(own, QStringLiteral("SyncTimePeriod"), 5);
    m_promptBeforeSync = s.readBoolean(own, QStringLiteral("PromptBeforeSync"), true);
    // Without a stored block the current choice is kept.
    if (!cards.trimmed().isEmpty())
        m_cardSources.readObject(cards);
    m_devices.readObject(devices);
    m_registration.readObject(registration);
    m_lookup.readObject(lookup);
    m_checkInOut.readObject(checkInOut);
    m_reports.readObject(reports);
    m_attendance.readObject(attendance);
    m_kiosk.readObject(kiosk);
    if (!visibility.trimmed().isEmpty())
        m_visibility.readObject(visibility);
    m_appearance.readObject(appearance);
    return true;
}

int clsWorkstationProfile::getEnabledTask(bool anyway) const
{
    // The order matters when several tasks are on: with anyway set, the last match in this table
    // is returned, so registration outranks everything above it.
    const std::pair<int, bool> scan[] = {
        {tcFenwarde, m_fenwarde && isFenwardeCounted()},
        {tcRecords, m_taskRecords},
        {tcLogsAndReports, m_reports.getEnableTaskLogs()},
        {tcPrint, m_taskPrint},
        {tcMarkAbsent, m_attendance.getEnableOptionMarkAbsent()},
        {tcMarkTardy, m_attendance.getEnableTaskMarkTardy()},
        {tcCheckIn, m_checkInOut.getEnableTaskCheckIn()},
        {tcCheckOut, m_checkInOut.getEnableTaskCheckOut()},
        {tcCheckInOut, m_checkInOut.getEnableOptionAutoCheckInOutFromStatus()},
        {tcTodaysList, m_lookup.getEnableTaskTodaysList()},
        {tcRecordLookup, m_lookup.getEnableTaskRecordLookup()},
        {tcRegistration, m_registration.getEnableStepRegistration()},
    };
    int count = 0;
    int task = tcMainMenu;
    for (const auto& [code, on] : scan) {
        if (on) {
            ++count;
            task = code;
        }
    }
    // With records and print both on, count is 2: the result is -1, or with anyway tcPrint, which
    // stands later in the table. With nothing on it is -1, or with anyway tcMainMenu.
    return count != 1 && !anyway ? -1 : task;
}

// Compares each switch with what the single task t would need: for tcPrint, m_taskPrint must be on
// while records, lookup, Fenwarde and the others are off. The records and record-lookup tasks
// never qualify. Nothing is changed here.
bool clsWorkstationProfile::areSettingsSuitableForSingleTask(int t) const
{
    // This is what getEnabledTask returns when there is no single task.
    if (t == -1)
        return false;
    // For these three tasks it is not checked which of the check-in and check-out switches are on.
    const bool checkInOutTask = t == tcCheckIn || t == tcCheckOut || t == tcCheckInOut;
    return m_registration.getEnableStepRegistration() == (t == tcRegistration) && t != tcRecordLookup
        && !m_lookup.getEnableTaskRecordLookup() && m_lookup.getEnableTaskTodaysList() == (t == tcTodaysList)
        && (checkInOutTask || !m_checkInOut.isAnyCheckInOutTaskEnabled())
        && m_attendance.getEnableTaskMarkTardy() == (t == tcMarkTardy)
        && m_attendance.getEnableOptionMarkAbsent() == (t == tcMarkAbsent)
        && m_reports.getEnableTaskLogs() == (t == tcLogsAndReports) && m_taskPrint == (t == tcPrint)
        && m_fenwarde == (t == tcFenwarde) && t != tcRecords && !m_taskRecords;
}

void clsWorkstationProfile::adjustSettingsForSingleTask(int t)
{
    m_registration.setEnableStepRegistration(t == tcRegistration);
    m_lookup.setEnableTaskRecordLookup(false);
    m_lookup.setEnableTaskTodaysList(t == tcTodaysList);
    // Check-in and check-out switches already chosen are kept for this task. Only when both are
    // off is the automatic option turned on, so that there is something to offer.
    if (t == tcCheckInOut) {
        if (!m_checkInOut.getEnableTaskCheckIn() && !m_checkInOut.getEnableTaskCheckOut())
            m_checkInOut.setEnableOptionAutoCheckInOutFromStatus(true);
    } else {
        // For tcCheckIn only the first switch stays on; for a task outside check-in and check-out
        // all three go off.
        m_checkInOut.setEnableTaskCheckIn(t == tcCheckIn);
        m_checkInOut.setEnableTaskCheckOut(t == tcCheckOut);
        m_checkInOut.setEnableOptionAutoCheckInOutFromStatus(false);
    }
    m_attendance.setEnableTaskMarkTardy(t == tcMarkTardy);
    m_attendance.setEnableOptionMarkAbsent(t == tcMarkAbsent);
    m_reports.setEnableTaskLogs(t == tcLogsAndReports);
    // The query switch follows the logs switch, as both belong to the same task.
    m_reports.setEnableTaskQuery(t == tcLogsAndReports);
    m_taskPrint = t == tcPrint;
    // Off whichever task is given, since areSettingsSuitableForSingleTask accepts none while
    // records are on.
    m_taskRecords = false;
}

WDOColumnValuePairs clsWorkstationProfile::getColumnValuePairs()
{
    // The text column is emptied on purpose of format: the content goes into BinaryProfile, which
    // loadFromRS prefers, so no outdated text stays beside it.
    return {{QStringLiteral("Profile"), QString()},
            {QStringLiteral("BinaryProfile"), modCompressedString::writeObjectToCompressedBuffer(*this)}};
}

bool clsWorkstationProfile::loadFromRS(clsWDORecordset* recordset, bool)
{
    // Without a current row nothing is read and the profile keeps its values.
    if (!modTableRow::isOnRow(recordset))
        return false;
    // Rows with no binary content are read from the plain text column instead.
    const QByteArray binary = modTableRow::readBytes(*recordset, QStringLiteral("BinaryProfile"));
    if (binary.isEmpty())
        readObject(modTableRow::readText(*recordset, QStringLiteral("Profile")));
    else
        readObject(modCompressedString::decompressBuffer(binary));
    // Comes after readObject so that the row's own ID replaces whatever ID the stored text
    // carried.
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    return true;
}

bool clsWorkstationProfile::AddToServer()
{
    return modWorkstationProfiles::addWorkstationProfile(this);
}

bool clsWorkstationProfile::UpdateOnServer()
{
    return modWorkstationProfiles::modifyWorkstationProfile(this);
}

// Only m_id matters here; the other values of this object are not used and stay in memory
// afterwards.
bool clsWorkstationProfile::DeleteFromServer()
{
    return modWorkstationProfiles::deleteWorkstationProfile(m_id);
}

// Replaces the whole profile, unsaved changes included, with the stored one. If none is found for
// m_id it returns false and leaves the profile untouched.
bool clsWorkstationProfile::GetLatestCopyFromServer()
{
    const auto stored = modWorkstationProfiles::getWorkstationProfileById(m_id);
    if (!stored)
        return false;
    assignObject(stored.get());
    return true;
}

bool clsWorkstationProfile::ExistsOnServer()
{
    // A lookup that gives no answer counts as not existing, so false does not prove that the row
    // is gone.
    return modWorkstationProfiles::doesWorkstationProfileExist(m_id).value_or(false);
}
