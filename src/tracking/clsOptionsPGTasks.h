/*
 * Keeps the on/off options of four task screens as maps of booleans, with named setters and
 * getters on top. The shared base holds the list of switches and the map, and does the reading,
 * writing and copying; each derived class passes its list to the base constructor and offers
 * accessors that repeat the same key texts. Those texts are also the stored item names, so a key
 * in an accessor must match the list letter for letter. Only the check-in and check-out class
 * carries a value outside the map, which the extra hooks handle.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <QList>
#include <QMap>

// The switches of one task screen of a card source: booleans stored by key, in a fixed order,
// each with the default that a new holder has and that a missing key reads as.
class clsOptionsPGTaskSwitches : public infPersistentObject
{
public:
    // One entry of a class's list; its place in the list is its place in the written text.
    struct Switch {
        // Only the pointer is kept, so the text must outlive the holder; the constructors pass
        // string literals, which last for the whole run.
        const char* key;
        bool defaultValue;
    };

    bool readObject(const QString& text) override;
    QString writeObject() const override;
    // Succeeds only between objects with the same class name; on false nothing has changed.
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsOptionsPGTaskSwitches& other) const { return m_values == other.m_values; }

protected:
    explicit clsOptionsPGTaskSwitches(QList<Switch> switches);
    // A key not in the map reads as false, whatever the default in the list, because QMap::value
    // then gives a default-constructed bool. A misspelt key therefore raises no error.
    bool get(const char* key) const { return m_values.value(QString::fromLatin1(key)); }
    // Adds the key when the map lacks it. Since writeObject walks m_switches, a value under a key
    // outside that list is held but not written.
    void set(const char* key, bool on) { m_values[QString::fromLatin1(key)] = on; }
    void reset();
    // Items of a class's own, written before the switch of this key (at the end when none).
    virtual const char* extraBeforeKey() const { return nullptr; }
    virtual QString writeExtra() const { return {}; }
    // Called after the switches are read, and only for text that is not empty, so an override must
    // supply its own default for a missing item.
    virtual void readExtra(const QString&) {}
    virtual void resetExtra() {}
    // The argument is of the same class as this object, because assignObject has compared the
    // class names first; an override may cast it down on that ground.
    virtual void copyExtra(const clsOptionsPGTaskSwitches&) {}

private:
    QList<Switch> m_switches;
    // Holds a value for each switch from construction on. The map sorts by key, so the writing
    // order comes from m_switches instead.
    QMap<QString, bool> m_values;
};

// The record-lookup, record-found and global-search switches.
class clsOptionsPGRecordLookup : public clsOptionsPGTaskSwitches
{
public:
    clsOptionsPGRecordLookup();
    // Handed none, returns to the defaults.
    void assignObject(const clsOptionsPGRecordLookup* other);
    using clsOptionsPGTaskSwitches::assignObject;
    QString getSaveTag() const override { return QStringLiteral("OptionsPGRecordLookup"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsPGRecordLookup"); }
    void setMaskIdInput(bool on) { set("MaskIDInput", on); }
    bool getMaskIdInput() const { return get("MaskIDInput"); }
    void setUseStrictMatching(bool on) { set("UseStrictMatching", on); }
    bool getUseStrictMatching() const { return get("UseStrictMatching"); }
    void setDisplayMultipleMatches(bool on) { set("DisplayMultipleMatches", on); }
    bool getDisplayMultipleMatches() const { return get("DisplayMultipleMatches"); }
    void setAllowLookupFromList(bool on) { set("AllowLookupFromList", on); }
    bool getAllowLookupFromList() const { return get("AllowLookupFromList"); }
    void setAllowCardActivation(bool on) { set("AllowCardActivation", on); }
    bool getAllowCardActivation() const { return get("AllowCardActivation"); }
    void setAllowCardDeactivation(bool on) { set("AllowCardDeactivation", on); }
    bool getAllowCardDeactivation() const { return get("AllowCardDeactivation"); }
};

// The check-in and check-out screen's switches and its preview wait.
class clsOptionsPGCheckInOut : public clsOptionsPGTaskSwitches
{
public:
    clsOptionsPGCheckInOut();
    // Null returns both the switches and the preview wait to their defaults.
    void assignObject(const clsOptionsPGCheckInOut* other);
    using clsOptionsPGTaskSwitches::assignObject;
    QString getSaveTag() const override { return QStringLiteral("OptionsPGCheckInOut"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsPGCheckInOut"); }
    void setMaskIdInput(bool on) { set("MaskIDInput", on); }
    bool getMaskIdInput() const { return get("MaskIDInput"); }
    void setAllowDetailedLookup(bool on) { set("AllowDetailedLookup", on); }
    bool getAllowDetailedLookup() const { return get("AllowDetailedLookup"); }
    void setUseStrictMatching(bool on) { set("UseStrictMatching", on); }
    bool getUseStrictMatching() const { return get("UseStrictMatching"); }
    void setDisplayMultipleMatches(bool on) { set("DisplayMultipleMatches", on); }
    bool getDisplayMultipleMatches() const { return get("DisplayMultipleMatches"); }
    void setAllowLookupFromList(bool on) { set("AllowLookupFromList", on); }
    bool getAllowLookupFromList() const { return get("AllowLookupFromList"); }
    void setPreviewRecord(bool on) { set("PreviewRecord", on); }
    bool getPreviewRecord() const { return get("PreviewRecord"); }
    void setAutoCheckInOutFromPreview(bool on) { set("AutoCheckInOutFromPreview", on); }
    bool getAutoCheckInOutFromPreview() const { return get("AutoCheckInOutFromPreview"); }
    // Seconds; stored as given.
    void setPreviewWaitTime(int seconds) { m_previewWaitTime = seconds; }
    int getPreviewWaitTime() const { return m_previewWaitTime; }
    void setAutomaticallyPrintBadge(bool on) { set("AutomaticallyPrintBadge", on); }
    bool getAutomaticallyPrintBadge() const { return get("AutomaticallyPrintBadge"); }

protected:
    const char* extraBeforeKey() const override { return "AutomaticallyPrintBadge"; }
    QString writeExtra() const override;
    void readExtra(const QString& text) override;
    // Keeps to the same 2 as the field's initial value and the fallback in readExtra.
    void resetExtra() override { m_previewWaitTime = 2; }
    void copyExtra(const clsOptionsPGTaskSwitches& other) override;

private:
    // Lies outside m_values, so the base's own loops and map copy miss it; the four extra
    // overrides carry it instead.
    int m_previewWaitTime = 2;
};

// The registration screen's switches.
class clsOptionsPGRegistration : public clsOptionsPGTaskSwitches
{
public:
    clsOptionsPGRegistration();
    void assignObject(const clsOptionsPGRegistration* other);
    using clsOptionsPGTaskSwitches::assignObject;
    QString getSaveTag() const override { return QStringLiteral("OptionsPGRegistration"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsPGRegistration"); }
    void setAutomaticallyPrintBadge(bool on) { set("AutomaticallyPrintBadge", on); }
    bool getAutomaticallyPrintBadge() const { return get("AutomaticallyPrintBadge"); }
    void setShowPrintButton(bool on) { set("ShowPrintButton", on); }
    bool getShowPrintButton() const { return get("ShowPrintButton"); }
    // Stored under its historic spelling.
    void setAutomaticallyCheckIn(bool on) { set("AutomatciallyCheckIn", on); }
    // The key repeats the spelling in the constructor's list; changing it in one place alone would
    // make this read false.
    bool getAutomaticallyCheckIn() const { return get("AutomatciallyCheckIn"); }
    void setShowCheckInButton(bool on) { set("ShowCheckInButton", on); }
    bool getShowCheckInButton() const { return get("ShowCheckInButton"); }
    void setAutomaticallyActivateCard(bool on) { set("AutomaticallyActivateCard", on); }
    bool getAutomaticallyActivateCard() const { return get("AutomaticallyActivateCard"); }
    void setShowActivateCardButton(bool on) { set("ShowActivateCardButton", on); }
    bool getShowActivateCardButton() const { return get("ShowActivateCardButton"); }
};

// The attendance screen's switches (mark tardy, mark absent).
class clsOptionsPGAttendance : public clsOptionsPGTaskSwitches
{
public:
    clsOptionsPGAttendance();
    // Null brings back the defaults, for example ShowPrintButton on and CheckInAutomatically off.
    void assignObject(const clsOptionsPGAttendance* other);
    using clsOptionsPGTaskSwitches::assignObject;
    QString getSaveTag() const override { return QStringLiteral("OptionsPGAttendance"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsPGAttendance"); }
    void setMaskIdInput(bool on) { set("MaskIDInput", on); }
    bool getMaskIdInput() const { return get("MaskIDInput"); }
    void setAllowDetailedLookup(bool on) { set("AllowDetailedLookup", on); }
    bool getAllowDetailedLookup() const { return get("AllowDetailedLookup"); }
    void setUseStrictMatching(bool on) { set("UseStrictMatching", on); }
    bool getUseStrictMatching() const { return get("UseStrictMatching"); }
    // Stored under its historic spelling.
    void setDisplayMultipleMatches(bool on) { set("DisplayMultipleMathces", on); }
    // Needs the spelling used in this class's list. The record-lookup and check-in holders spell
    // the key of their like-named switch differently, so a key cannot be carried over from one
    // class to another.
    bool getDisplayMultipleMatches() const { return get("DisplayMultipleMathces"); }
    void setAllowLookupFromList(bool on) { set("AllowLookupFromList", on); }
    bool getAllowLookupFromList() const { return get("AllowLookupFromList"); }
    void setPrintSlipAutomatically(bool on) { set("PrintSlipAutomatically", on); }
    bool getPrintSlipAutomatically() const { return get("PrintSlipAutomatically"); }
    void setShowPrintButton(bool on) { set("ShowPrintButton", on); }
    bool getShowPrintButton() const { return get("ShowPrintButton"); }
    void setCheckInAutomatically(bool on) { set("CheckInAutomatically", on); }
    bool getCheckInAutomatically() const { return get("CheckInAutomatically"); }
    void setShowCheckInButton(bool on) { set("ShowCheckInButton", on); }
    bool getShowCheckInButton() const { return get("ShowCheckInButton"); }
};
