#pragma once

#include "tracking/clsOptionsPGAutoSelect.h"
#include "tracking/clsOptionsInventoryControl.h"
#include "tracking/clsOptionsPGImageCapture.h"
#include "tracking/clsOptionsPGTasks.h"
#include "tracking/clsOptionsTardy.h"
#include "util/clsItemDescList.h"
#include "base/infPersistentObject.h"

#include <QMap>
#include <QStringList>

#include <memory>

// Purposes of the manual-update field lists; the numbers are stored with the forms.
enum ManualUpdatePurpose : int { mupCheckIn = 0, mupCheckOut = 1, mupMarkTardy = 3 };

// The tracking options of one card source: how its people are registered, checked in and out and
// looked up. Nested settings whose own classes are not here yet (agreements, capture, task
// switches, alerts, e-mails) are kept as the stored text they
// were read with and written back unchanged.
class clsOptionsPGTrack : public infPersistentObject
{
public:
    clsOptionsPGTrack();

    // Handed none, returns every member to its default. The auto-select rule is copied, never
    // shared, so an edited copy that is cancelled leaves the group's rule as it was.
    void assignObject(const clsOptionsPGTrack* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("OptionsPGTrack"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsPGTrack"); }

    // The boolean members by their stored key ("CheckWatchList", "EnableTodaysList", ...).
    bool getFlag(const QString& key) const { return m_flags.value(key); }
    void setFlag(const QString& key, bool on);

    void setCheckWatchList(bool on) { setFlag(QStringLiteral("CheckWatchList"), on); }
    bool getCheckWatchList() const { return getFlag(QStringLiteral("CheckWatchList")); }
    void setEnableTodaysList(bool on) { setFlag(QStringLiteral("EnableTodaysList"), on); }
    bool getEnableTodaysList() const { return getFlag(QStringLiteral("EnableTodaysList")); }
    void setCapturePhoto(bool on) { setFlag(QStringLiteral("CapturePhoto"), on); }
    bool getCapturePhoto() const { return getFlag(QStringLiteral("CapturePhoto")); }
    void setCaptureSignature(bool on) { setFlag(QStringLiteral("CaptureSignature"), on); }
    bool getCaptureSignature() const { return getFlag(QStringLiteral("CaptureSignature")); }
    void setCaptureSignatureAtCheckIn(bool on) { setFlag(QStringLiteral("CaptureSignatureAtCheckIn"), on); }
    bool getCaptureSignatureAtCheckIn() const { return getFlag(QStringLiteral("CaptureSignatureAtCheckIn")); }
    void setCaptureSignatureAtCheckOut(bool on) { setFlag(QStringLiteral("CaptureSignatureAtCheckOut"), on); }
    bool getCaptureSignatureAtCheckOut() const { return getFlag(QStringLiteral("CaptureSignatureAtCheckOut")); }
    void setScanFingerprint(bool on) { setFlag(QStringLiteral("ScanFingerprint"), on); }
    bool getScanFingerprint() const { return getFlag(QStringLiteral("ScanFingerprint")); }
    void setScanLicense(bool on) { setFlag(QStringLiteral("ScanLicense"), on); }
    bool getScanLicense() const { return getFlag(QStringLiteral("ScanLicense")); }
    void setManualUpdateOnCheckIn(bool on) { setFlag(QStringLiteral("ManualUpdateOnCheckIn"), on); }
    bool getManualUpdateOnCheckIn() const { return getFlag(QStringLiteral("ManualUpdateOnCheckIn")); }
    void setManualUpdateOnCheckOut(bool on) { setFlag(QStringLiteral("ManualUpdateOnCheckOut"), on); }
    bool getManualUpdateOnCheckOut() const { return getFlag(QStringLiteral("ManualUpdateOnCheckOut")); }
    void setCheckCheckInRules(bool on) { setFlag(QStringLiteral("CheckCheckInRules"), on); }
    bool getCheckCheckInRules() const { return getFlag(QStringLiteral("CheckCheckInRules")); }
    void setAllowCheckInWhenRulesPass(bool on) { setFlag(QStringLiteral("AllowCheckInWhenRulesPass"), on); }
    bool getAllowCheckInWhenRulesPass() const { return getFlag(QStringLiteral("AllowCheckInWhenRulesPass")); }
    void setCheckCheckOutRules(bool on) { setFlag(QStringLiteral("CheckCheckOutRules"), on); }
    bool getCheckCheckOutRules() const { return getFlag(QStringLiteral("CheckCheckOutRules")); }
    bool getAllowCheckOutWhenRulesPass() const { return getFlag(QStringLiteral("AllowCheckOutWhenRulesPass")); }
    void setAllowCheckOutWhenRulesPass(bool on) { setFlag(QStringLiteral("AllowCheckOutWhenRulesPass"), on); }
    void setShowCheckInAlerts(bool on) { setFlag(QStringLiteral("ShowCheckInAlerts"), on); }
    bool getShowCheckInAlerts() const { return getFlag(QStringLiteral("ShowCheckInAlerts")); }
    void setEmailOnCheckIn(bool on) { setFlag(QStringLiteral("EmailOnCheckIn"), on); }
    bool getEmailOnCheckIn() const { return getFlag(QStringLiteral("EmailOnCheckIn")); }

    // The named action rules (clsActionRule) that gate check-in and check-out; the getters hand out
    // the held lists, the setters copy (none empties).
    clsItemDescList& getCheckInRuleList() { return m_ruleLists[0]; }
    void setCheckInRuleList(const clsItemDescList* rules) { setRuleList(0, rules); }
    clsItemDescList& getCheckOutRuleList() { return m_ruleLists[1]; }
    const clsItemDescList& getCheckInRuleList() const { return m_ruleLists[0]; }
    const clsItemDescList& getCheckOutRuleList() const { return m_ruleLists[1]; }
    void setCheckOutRuleList(const clsItemDescList* rules) { setRuleList(1, rules); }

    clsOptionsPGAutoSelect& getAutoSelectOptions() { return m_autoSelect; }
    const clsOptionsPGAutoSelect& getAutoSelectOptions() const { return m_autoSelect; }
    void setAutoSelectOptions(const clsOptionsPGAutoSelect* rule);

    // Where each kind of captured image is saved; setters copy (none: defaults).
    clsOptionsPGImageCapture& getPhotoCaptureOptions() { return m_captures[0]; }
    void setPhotoCaptureOptions(const clsOptionsPGImageCapture* o) { m_captures[0].assignObject(o); }
    clsOptionsPGImageCapture& getSignatureCaptureOptions() { return m_captures[1]; }
    void setSignatureCaptureOptions(const clsOptionsPGImageCapture* o) { m_captures[1].assignObject(o); }
    clsOptionsPGImageCapture& getFingerprintCaptureOptions() { return m_captures[2]; }
    void setFingerprintCaptureOptions(const clsOptionsPGImageCapture* o) { m_captures[2].assignObject(o); }
    clsOptionsPGImageCapture& getCheckInSignatureOptions() { return m_captures[3]; }
    void setCheckInSignatureOptions(const clsOptionsPGImageCapture* o) { m_captures[3].assignObject(o); }
    clsOptionsPGImageCapture& getCheckOutSignatureOptions() { return m_captures[4]; }
    void setCheckOutSignatureOptions(const clsOptionsPGImageCapture* o) { m_captures[4].assignObject(o); }

    // The task screens' switches; setters copy (none: defaults).
    clsOptionsPGRegistration& getRegistrationAdvancedOptions() { return m_registration; }
    void setRegistrationAdvancedOptions(const clsOptionsPGRegistration* o) { m_registration.assignObject(o); }
    clsOptionsPGRecordLookup& getRecordLookupAdvancedOptions() { return m_recordLookup; }
    void setRecordLookupAdvancedOptions(const clsOptionsPGRecordLookup* o) { m_recordLookup.assignObject(o); }
    clsOptionsPGCheckInOut& getCheckInOutAdvancedOptions() { return m_checkInOut; }
    void setCheckInOutAdvancedOptions(const clsOptionsPGCheckInOut* o) { m_checkInOut.assignObject(o); }
    clsOptionsPGAttendance& getAttendanceAdvancedOptions() { return m_attendance; }
    void setAttendanceAdvancedOptions(const clsOptionsPGAttendance* o) { m_attendance.assignObject(o); }

    clsOptionsTardy& getTardyOptions() { return m_tardy; }
    const clsOptionsTardy& getTardyOptions() const { return m_tardy; }
    void setTardyOptions(const clsOptionsTardy* o) { m_tardy.assignObject(o); }

    clsOptionsInventoryControl& getInventoryControlOptions() { return m_inventory; }
    const clsOptionsInventoryControl& getInventoryControlOptions() const { return m_inventory; }
    void setInventoryControlOptions(const clsOptionsInventoryControl* o) { m_inventory.assignObject(o); }

    // Eight column names each, positions 1 to 8 (index 0 unused); an empty text is an unused entry.
    QStringList getManualUpdateFieldsOnCheckIn() const { return m_manualCheckIn; }
    void setManualUpdateFieldsOnCheckIn(const QStringList& fields) { m_manualCheckIn = eightFields(fields); }
    QStringList getManualUpdateFieldsOnCheckOut() const { return m_manualCheckOut; }
    void setManualUpdateFieldsOnCheckOut(const QStringList& fields) { m_manualCheckOut = eightFields(fields); }
    QStringList getManualUpdateFieldsFor(int purpose) const;
    void setManualUpdateFieldsFor(int purpose, const QStringList& fields);
    bool getIsManualUpdateConfiguredFor(int purpose) const;

    // A nested setting kept as its stored text (the content of its block), by key; empty when it
    // is held as an object or absent. Setting an empty text drops it.
    QString getKeptText(const QString& key) const { return m_kept.value(key); }
    void setKeptText(const QString& key, const QString& text);

private:
    static QString olderRegistrationAgreement(const QString& text);
    static QStringList eightFields(const QStringList& given);
    void setRuleList(int index, const clsItemDescList* rules);
    // The rule list stored under a key; none for other keys.
    clsItemDescList* ruleListFor(const QString& key);
    void setDefaults();
    // The capture options stored under a key; none for other keys.
    clsOptionsPGImageCapture* captureFor(const QString& key);
    const clsOptionsPGImageCapture* captureFor(const QString& key) const;
    // The task switches stored under a key; none for other keys.
    clsOptionsPGTaskSwitches* tasksFor(const QString& key);

    QMap<QString, bool> m_flags;
    clsOptionsPGAutoSelect m_autoSelect;
    clsOptionsPGImageCapture m_captures[5];
    clsOptionsInventoryControl m_inventory;
    clsOptionsPGRegistration m_registration;
    clsOptionsPGRecordLookup m_recordLookup;
    clsOptionsPGCheckInOut m_checkInOut;
    clsOptionsPGAttendance m_attendance;
    clsOptionsTardy m_tardy;
    clsItemDescList m_ruleLists[2];
    // Whether each rule list was read from stored text: an empty list read is written back.
    bool m_ruleListStored[2] = {false, false};
    QStringList m_manualCheckIn;
    QStringList m_manualCheckOut;
    // The stored text of each nested setting not yet held as an object, by its key.
    QMap<QString, QString> m_kept;
};
