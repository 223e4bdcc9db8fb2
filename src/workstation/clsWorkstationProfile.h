/*
 * Holds a workstation profile as plain values plus one settings object per area, and lets it be
 * stored as text, as a table row and through the server calls. Callers change the nested settings
 * in place through the reference getters or replace them through the pointer setters. The profile
 * owns these objects by value, so the references last only as long as the profile does. m_id ties
 * it to its row: locking, deleting, refreshing and the existence check use it, so it must be set
 * before them.
 */
#pragma once

#include "company/clsAdminResVisibility.h"
#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "admin/clsAdminLogChoiceCardSource.h"
#include "base/infPersistentObject.h"
#include "workstation/modTaskCodes.h"
#include "workstation/clsWSAppearance.h"
#include "workstation/clsWSKioskSettings.h"
#include "workstation/clsWSTaskAttendance.h"
#include "workstation/clsWSTaskCheckInOut.h"
#include "workstation/clsWSTaskLookup.h"
#include "workstation/clsWSTaskRegistration.h"
#include "workstation/clsWorkstationDevices.h"

// A workstation profile: the tasks a workstation offers and starts with, its card sources, the
// check that its card-source list is current, and the settings of each task, kiosk mode,
// visibility and appearance, and its devices. Shared as one row of prdWorkstationProfiles.
class clsWorkstationProfile : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    // The task codes, also as members of the profile.
    using enum TaskCode;

    // Given a null pointer, resets everything to the defaults, the ID included.
    void assignObject(const clsWorkstationProfile* other);
    // Lets a caller that has a profile reference go straight to the typed copy, without the class
    // check and result of the general overload.
    void assignObject(const clsWorkstationProfile& other) { assignObject(&other); }

    int getID() const { return m_id; }
    // Changes only the number in memory; later server calls then act on the row with that ID.
    void setID(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    int getDefaultTask() const { return m_defaultTask; }
    // Stored as given: whether the task is switched on is not checked.
    void setDefaultTask(int task) { m_defaultTask = task; }
    bool getEnableTaskRecords() const { return m_taskRecords; }
    void setEnableTaskRecords(bool value) { m_taskRecords = value; }
    bool getEnableTaskPrint() const { return m_taskPrint; }
    void setEnableTaskPrint(bool value) { m_taskPrint = value; }
    // Milliseconds a timed notice stays up; 0 or less waits for the user.
    int getTimeOut() const { return m_timeOut; }
    // No limits are applied, so zero and negative values are kept with the meaning given above.
    void setTimeOut(int value) { m_timeOut = value; }
    // A null pointer brings back the default choice; clearCardSourceSelection instead leaves an
    // empty chosen list.
    void setAvailableCardSources(const clsAdminLogChoiceCardSource* choice);
    // Gives the held object, so changes made through the reference take effect in the profile at
    // once.
    clsAdminLogChoiceCardSource& getAvailableCardSources() { return m_cardSources; }
    bool getShowGroupImageOnMainMenuScreen() const { return m_showGroupImage; }
    void setShowGroupImageOnMainMenuScreen(bool value) { m_showGroupImage = value; }
    bool getEnableFenwarde() const { return m_fenwarde; }
    // Always on in the Fenwarde product.
    void setEnableFenwarde(bool value);
    bool getSyncEnabled() const { return m_syncEnabled; }
    void setSyncEnabled(bool value) { m_syncEnabled = value; }
    int getSyncTimePeriod() const { return m_syncPeriod; }
    // Kept without a range check, so a caller that needs a positive period has to see to it.
    void setSyncTimePeriod(int minutes) { m_syncPeriod = minutes; }
    bool getPromptBeforeSync() const { return m_promptBeforeSync; }
    void setPromptBeforeSync(bool value) { m_promptBeforeSync = value; }

    // Copies the devices, scanner settings included, so the source can be changed or destroyed
    // afterwards; null gives the default devices.
    void setDeviceOptions(const clsWorkstationDevices* o) { m_devices.assignObject(o); }
    clsWorkstationDevices& getDeviceOptions() { return m_devices; }
    void setTaskRegistration(const clsWSTaskRegistration* o) { m_registration.assignObject(o); }
    clsWSTaskRegistration& getTaskRegistration() { return m_registration; }
    const clsWSTaskRegistration& getTaskRegistration() const { return m_registration; }
    void setTaskRecordLookup(const clsWSTaskLookup* o) { m_lookup.assignObject(o); }
    clsWSTaskLookup& getTaskRecordLookup() { return m_lookup; }
    void setTaskCheckInOut(const clsWSTaskCheckInOut* o) { m_checkInOut.assignObject(o); }
    clsWSTaskCheckInOut& getTaskCheckInOut() { return m_checkInOut; }
    void setTaskLogsAndReports(const clsWSTaskReports* o) { m_reports.assignObject(o); }
    clsWSTaskReports& getTaskLogsAndReports() { return m_reports; }
    void setTaskAttendance(const clsWSTaskAttendance* o) { m_attendance.assignObject(o); }
    clsWSTaskAttendance& getTaskAttendance() { return m_attendance; }
    void setKioskSettings(const clsWSKioskSettings* o) { m_kiosk.assignObject(o); }
    clsWSKioskSettings& getKioskSettings() { return m_kiosk; }
    // Null resets the visibility to its defaults.
    void setProductVisibility(const clsAdminResVisibility* o);
    clsAdminResVisibility& getProductVisibility() { return m_visibility; }
    // The const form lets code with a read-only profile look at the visibility without being able
    // to change it.
    const clsAdminResVisibility& getProductVisibility() const { return m_visibility; }
    void setAppearanceSettings(const clsWSAppearance* o) { m_appearance.assignObject(o); }
    clsWSAppearance& getAppearanceSettings() { return m_appearance; }

    // The one task that is on (-1 when not exactly one, unless anyway: then the last found, or 0).
    int getEnabledTask(bool anyway) const;
    // Returns false for -1, so a result of getEnabledTask can be passed in directly.
    bool areSettingsSuitableForSingleTask(int task) const;
    // Switches the other tasks' options off in place; the earlier choices are not kept, so copy
    // the profile first if they may be needed again.
    void adjustSettingsForSingleTask(int task);
    // The chosen-list option with no card source in it.
    void clearCardSourceSelection();

    QString getClassName() const override { return QStringLiteral("clsWorkstationProfile"); }
    QString getSaveTag() const override { return QStringLiteral("WorkstationProfile"); }
    QString writeObject() const override;
    // True also for empty text, which changes nothing, so the result does not show that values
    // were read.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    WDOColumnValuePairs getColumnValuePairs() override;
    // The second argument has no effect here: the binary column is read whenever it has content.
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("prdWorkstationProfiles"); }
    // Together with the table name this identifies the row to lock, so the ID must not change
    // between locking and unlocking.
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

private:
    // Looks at the company's database, not at the profile, hence static.
    static bool isFenwardeCounted();

    // Stays 0 until it is set, read from text or loaded from a row.
    int m_id = 0;
    QString m_name;
    QString m_description;
    // The initial values from here on are repeated as fallbacks in readObject; keep the two in
    // step, or a missing key will read differently from a new profile.
    int m_defaultTask = tcMainMenu;
    bool m_taskPrint = false;
    bool m_taskRecords = true;
    int m_timeOut = 15000;
    clsAdminLogChoiceCardSource m_cardSources;
    bool m_showGroupImage = true;
    // The switch alone; getEnabledTask also asks isFenwardeCounted before it counts the task.
    bool m_fenwarde = true;
    bool m_syncEnabled = true;
    int m_syncPeriod = 5;
    bool m_promptBeforeSync = true;
    // Has its own copy operations, so a copied profile gets separate scanner settings and not a
    // shared scanner object.
    clsWorkstationDevices m_devices;
    clsWSTaskRegistration m_registration;
    clsWSTaskLookup m_lookup;
    clsWSTaskCheckInOut m_checkInOut;
    clsWSTaskReports m_reports;
    clsWSTaskAttendance m_attendance;
    clsWSKioskSettings m_kiosk;
    clsAdminResVisibility m_visibility;
    clsWSAppearance m_appearance;
};
