/*
 * Holds the check-in and check-out choices of one workstation as plain values with setters and
 * getters. Setters for nested settings take a pointer and assign from it, whereas the getters hand
 * out references to the members. The save tag and the read and write overrides let the object be
 * stored as text. A flag and the settings that belong to it are independent: setting one does not
 * alter the other, so a turnstile can be switched on while its configuration is still empty.
 */
#pragma once

#include "platform/TurnstileConfiguration.h"
#include "base/infPersistentObject.h"
#include "workstation/clsOptionsBatchCheckInOut.h"
#include "workstation/clsWSCommPortSettings.h"

#include <QDateTime>

// How a workstation checks people in and out: its tasks, the daily automatic check-out, background
// scans, sound, batch check-in/out and the two turnstiles. Stored as the block "WSTaskCheckInOut".
class clsWSTaskCheckInOut : public infPersistentObject
{
public:
    // The time of day that ends a day, on the zero date: the default automatic check-out.
    static QDateTime endOfDayTime();

    // Null resets the object to its defaults. A call with an object instead of a pointer goes to
    // the infPersistentObject overload below, which reports a class mismatch by returning false.
    void assignObject(const clsWSTaskCheckInOut* other);

    void setEnableTaskCheckIn(bool value) { m_taskCheckIn = value; }
    bool getEnableTaskCheckIn() const { return m_taskCheckIn; }
    void setEnableTaskCheckOut(bool value) { m_taskCheckOut = value; }
    bool getEnableTaskCheckOut() const { return m_taskCheckOut; }
    void setEnableOptionAutoCheckOutTime(bool value) { m_autoCheckOut = value; }
    bool getEnableOptionAutoCheckOutTime() const { return m_autoCheckOut; }
    // The full QDateTime is stored, date included and without a range check. It is kept and saved
    // even while the automatic check-out is off.
    void setEnableOptionAutoCheckOutTimeValue(const QDateTime& value) { m_autoCheckOutTime = value; }
    QDateTime getEnableOptionAutoCheckOutTimeValue() const { return m_autoCheckOutTime; }
    void setEnableOptionAutoCheckInOutFromStatus(bool value) { m_fromStatus = value; }
    bool getEnableOptionAutoCheckInOutFromStatus() const { return m_fromStatus; }
    void setEnableOptionAutoReadBarcode(bool value) { m_autoReadBarcode = value; }
    bool getEnableOptionAutoReadBarcode() const { return m_autoReadBarcode; }
    void setEnableOptionCommPortAutoRead(bool value) { m_commPortAutoRead = value; }
    bool getEnableOptionCommPortAutoRead() const { return m_commPortAutoRead; }
    void setCommPortSettings(const clsWSCommPortSettings* settings) { m_commPort.assignObject(settings); }
    // The reference is to the member itself: changes made through it appear in the next
    // writeObject, and it must not be used after this object is gone.
    clsWSCommPortSettings& getCommPortSettings() { return m_commPort; }
    const clsWSCommPortSettings& getCommPortSettings() const { return m_commPort; }
    void setEnableOptionPlaySound(bool value) { m_playSound = value; }
    bool getEnableOptionPlaySound() const { return m_playSound; }
    void setDoesScannerSendHexData(bool value) { m_hexData = value; }
    bool getDoesScannerSendHexData() const { return m_hexData; }
    void setEnableOptionBatchCheckInOut(bool value) { m_batch = value; }
    bool getEnableOptionBatchCheckInOut() const { return m_batch; }
    void setBatchCheckInOutOptions(const clsOptionsBatchCheckInOut* options) { m_batchOptions.assignObject(options); }
    clsOptionsBatchCheckInOut& getBatchCheckInOutOptions() { return m_batchOptions; }
    const clsOptionsBatchCheckInOut& getBatchCheckInOutOptions() const { return m_batchOptions; }
    void setEnableCheckInTurnstile(bool value) { m_checkInTurnstile = value; }
    bool getEnableCheckInTurnstile() const { return m_checkInTurnstile; }
    void setCheckInTurnstileSettings(const TurnstileConfiguration* settings);
    TurnstileConfiguration& getCheckInTurnstileSettings() { return m_checkInTurnstileSettings; }
    const TurnstileConfiguration& getCheckInTurnstileSettings() const { return m_checkInTurnstileSettings; }
    void setEnableCheckOutTurnstile(bool value) { m_checkOutTurnstile = value; }
    bool getEnableCheckOutTurnstile() const { return m_checkOutTurnstile; }
    void setCheckOutTurnstileSettings(const TurnstileConfiguration* settings);
    TurnstileConfiguration& getCheckOutTurnstileSettings() { return m_checkOutTurnstileSettings; }
    const TurnstileConfiguration& getCheckOutTurnstileSettings() const { return m_checkOutTurnstileSettings; }

    // Check-in/out by status counts as a task of its own: with both tasks off and m_fromStatus on,
    // the result is true. The automatic check-out, batch and turnstile flags do not count.
    bool isAnyCheckInOutTaskEnabled() const { return m_taskCheckIn || m_taskCheckOut || m_fromStatus; }
    // checkIn: the entry turnstile, else the exit one; it needs a port and opening commands.
    bool areTurnstileSettingsConfigured(bool checkIn) const;

    QString getClassName() const override { return QStringLiteral("clsWSTaskCheckInOut"); }
    QString getSaveTag() const override { return QStringLiteral("WSTaskCheckInOut"); }
    QString writeObject() const override;
    // An empty text changes nothing. A block older than batch check-in/out has it on unless
    // check-in/out by status is.
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    // Apart from m_batch, the flags start with the values readObject uses for missing keys. The
    // implicit assignment copies a new member without further work, but it needs a line in both
    // writeObject and readObject to survive storage.
    bool m_taskCheckIn = true;
    bool m_taskCheckOut = true;
    bool m_autoCheckOut = false;
    // Comes from the same function as the default in readObject, so a new object and a block
    // without the key agree on 23:59:59.
    QDateTime m_autoCheckOutTime = endOfDayTime();
    bool m_fromStatus = false;
    bool m_autoReadBarcode = false;
    bool m_commPortAutoRead = false;
    clsWSCommPortSettings m_commPort;
    bool m_playSound = true;
    bool m_hexData = false;
    bool m_batch = false;
    clsOptionsBatchCheckInOut m_batchOptions;
    bool m_checkInTurnstile = false;
    TurnstileConfiguration m_checkInTurnstileSettings;
    bool m_checkOutTurnstile = false;
    TurnstileConfiguration m_checkOutTurnstileSettings;
};
