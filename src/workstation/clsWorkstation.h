#pragma once

#include "data/format/clsImageAttributes.h"
#include "document/clsPrinterSettings.h"
#include "workstation/clsOptionsDialogs.h"
#include "util/clsItemDescList.h"
#include "base/infPersistentObject.h"
#include "workstation/clsWorkstationProfile.h"

#include <QStringList>

// This workstation's options: its location and last card source, its folders and designer
// values, the dialog options, the printer settings per card source, the e-mail recipients typed
// before and the active workstation profile.
class clsWorkstation : public infPersistentObject
{
public:
    clsWorkstation() = default;
    clsWorkstation(const clsWorkstation& other) { assignObject(&other); }
    clsWorkstation& operator=(const clsWorkstation& other)
    {
        assignObject(&other);
        return *this;
    }
    void assignObject(const clsWorkstation* other);

    QString getClassName() const override { return QStringLiteral("clsWorkstation"); }
    QString getSaveTag() const override { return QStringLiteral("Workstation"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    int getLocationID() const { return m_locationId; }
    void setLocationID(int id) { m_locationId = id; }
    // The folder the file dialogs start in and remember; a path that names no folder (or none)
    // becomes the program folder.
    void setWorkingDirectory(const QString& path);
    QString getWorkingDirectory() const;

    int getCurrentCardsourceID() const { return m_currentCardSourceId; }
    void setCurrentCardsourceID(int id) { m_currentCardSourceId = id; }
    // Between 1 and 25.
    int getUndoRedoLevel() const { return m_undoRedoLevel; }
    void setUndoRedoLevel(int levels) { m_undoRedoLevel = qBound(1, levels, 25); }
    QString getDefaultAcquisitionDevice() const { return m_acquisitionDevice; }
    void setDefaultAcquisitionDevice(const QString& device) { m_acquisitionDevice = device; }
    void setDefaultImageAttributes(const clsImageAttributes* attributes);
    clsImageAttributes& getDefaultImageAttributes() { return m_imageAttributes; }
    void setWorkstationProfile(const clsWorkstationProfile* profile) { m_profile.assignObject(profile); }
    clsWorkstationProfile& getWorkstationProfile() { return m_profile; }
    const QStringList& getSavedRecipients() const { return m_recipients; }
    void setSavedRecipients(const QStringList& recipients) { m_recipients = recipients; }
    // A new recipient goes first; false when it is in the list already.
    bool saveNewRecipient(const QString& recipient);

    int getEnabledTask(bool anyway) const { return m_profile.getEnabledTask(anyway); }
    bool areSettingsSuitableForSingleTask(int task) const;
    void adjustSettingsForSingleTask(int task);
    int getDisplayUnits() const { return m_displayUnits; }
    void setDisplayUnits(int unit) { m_displayUnits = unit; }
    int getSaveAsDPI() const { return m_saveAsDPI; }
    void setSaveAsDPI(int dpi) { m_saveAsDPI = dpi; }
    // Setters copy in (none given: the defaults); getters share the held object.
    void setDialogOptions(const clsOptionsDialogs* options);
    clsOptionsDialogs& getDialogOptions() { return m_dialogOptions; }
    // Printer settings per card source, each kept under the card source's ID.
    void setCardSourcePrinterSettingList(const clsItemDescList* list);
    clsItemDescList& getCardSourcePrinterSettingList() { return m_printerSettings; }
    void setAltDesignPrinterSettingList(const clsItemDescList* list);
    clsItemDescList& getAltDesignPrinterSettingList() { return m_altPrinterSettings; }
    // Stores a copy for the card source.
    void setPrinterSettingsForCardSourceID(int cardSourceId, const clsPrinterSettings* settings);
    // The card source's own settings, else the profile's default printer.
    clsPrinterSettings& getPrinterSettingsForCardSourceID(int cardSourceId);
    // The same for the card source's alternative design (the tardy slip); the fallback is the
    // profile's tardy-slip printer.
    void setAltDesignPrinterSettingsForGroupID(int cardSourceId, const clsPrinterSettings* settings);
    clsPrinterSettings& getAltDesignPrinterSettingsForCardSourceID(int cardSourceId);

private:
    static clsPrinterSettings* settingsIn(const clsItemDescList& list, int cardSourceId);
    static void storeIn(clsItemDescList& list, int cardSourceId, const clsPrinterSettings* settings);

    int m_locationId = 0;
    int m_currentCardSourceId = 0;
    QString m_acquisitionDevice;
    clsImageAttributes m_imageAttributes;
    clsWorkstationProfile m_profile;
    QStringList m_recipients;
    clsOptionsDialogs m_dialogOptions;
    clsItemDescList m_printerSettings;
    clsItemDescList m_altPrinterSettings;
    QString m_workingDirectory;
    int m_undoRedoLevel = 10;
    int m_displayUnits = 1;
    int m_saveAsDPI = 72;
};
