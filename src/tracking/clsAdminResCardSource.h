#pragma once

#include "data/query/clsImportSettings.h"
#include "admin/clsWatchListSettings.h"
#include "tracking/clsDuplicateRecordSettings.h"
#include "company/IQuendelServerObject.h"
#include "company/infTable.h"
#include "company/clsAdminResVisibility.h"
#include "platform/Picture.h"
#include "tracking/clsHostLookupSettings.h"
#include "tracking/clsOptionsPGTrack.h"
#include "tracking/clsPGKeyFields.h"
#include "base/infPersistentObject.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

// Outside access-control systems a group's badges can be activated in; none is -1.
enum AccessControlType : int { actNone = -1 };

// A cardholder group (card source): one record database with its key fields, tracking options
// and settings, stored as one row of resCardSource. The design is held as a document, whose data
// session is the group's record database; the tardy-slip design is kept as its stored tagged
// text. Import, watch-list and duplicate-record
// settings are kept as the blocks they were read with until their own classes hold them.
class clsDocument;
class clsWDOSession;

class clsAdminResCardSource : public infPersistentObject, public infTable, public IQuendelServerObject
{
public:
    clsAdminResCardSource();
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& text) { m_description = text; }
    // The group keeps the caller's picture itself.
    PicturePtr getImage() const { return m_image; }
    void setImage(PicturePtr picture) { m_image = std::move(picture); }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    void setIsBuiltIn(bool on) { m_isBuiltIn = on; }
    bool getIncludeBadgeDesign() const { return m_includeBadgeDesign; }
    void setIncludeBadgeDesign(bool on) { m_includeBadgeDesign = on; }
    int getWorkstationPrinterSelection() const { return m_printerSelection; }
    void setWorkstationPrinterSelection(int selection) { m_printerSelection = selection; }
    bool getLimitKioskFields() const { return m_limitKioskFields; }
    void setLimitKioskFields(bool on) { m_limitKioskFields = on; }
    QStringList getKioskFields() const { return m_kioskFields; }
    void setKioskFields(const QStringList& fields) { m_kioskFields = fields; }
    int getAccessControlType() const { return m_accessControlType; }
    void setAccessControlType(int type) { m_accessControlType = type; }
    // Connection settings of the access-control add-on; may hold credentials, so they are stored
    // enciphered.
    QString getAccessControlSettings() const { return m_accessControlSettings; }
    void setAccessControlSettings(const QString& text) { m_accessControlSettings = text; }

    // The group's own key fields and tracking options; setting copies (none keeps the key fields,
    // resets the tracking options).
    clsPGKeyFields& getKeyFields() { return m_keyFields; }
    const clsPGKeyFields& getKeyFields() const { return m_keyFields; }
    void setKeyFields(const clsPGKeyFields* keyFields) { m_keyFields.assignObject(keyFields); }
    clsOptionsPGTrack& getTrackOptions() { return m_trackOptions; }
    const clsOptionsPGTrack& getTrackOptions() const { return m_trackOptions; }
    void setTrackOpions(const clsOptionsPGTrack* options) { m_trackOptions.assignObject(options); }
    // The group's watch-list settings, read from and written into its kept settings block.
    clsWatchListSettings getWatchlistSettings() const;
    void setWatchlistSettings(const clsWatchListSettings& settings);
    // Whether the host is looked up at registration (kept in the host-lookup settings).
    bool getEnableRegistrationHostLookup() const { return m_hostLookup->getEnableRegistrationHostLookup(); }
    void setEnableRegistrationHostLookup(bool on) { m_hostLookup->setEnableRegistrationHostLookup(on); }
    // The group's own host-lookup settings; setting copies them in.
    clsHostLookupSettings* getHostLookupSettings() const { return m_hostLookup.get(); }
    void setHostLookupSettings(const clsHostLookupSettings* settings) { m_hostLookup->assignObject(settings); }
    // The group's record-import settings: the source the Record Center imports from and its field
    // mapping. Held while the group object lives; they are not written with the group yet.
    clsImportSettings* getImportSettings() const { return m_importSettings.get(); }
    // Whether the group's auto-select rule claims the identifier.
    bool doesIDBelongToThisCardSource(const QString& identifier) const;
    // Removes kiosk fields that are no longer columns, keeping the order of the rest.
    void synchronizeKioskFields(const QStringList& columns);
    // When the group was last read from or written to its row.
    QDateTime getSaveDate() const { return m_saveDate; }
    void setSaveDate(const QDateTime& when) { m_saveDate = when; }
    bool IsUpdatingOnServer() const { return m_updatingOnServer; }
    clsAdminResVisibility& getResVisibility() { return m_visibility; }
    const clsAdminResVisibility& getResVisibility() const { return m_visibility; }

    // The group's own design document (never none).
    std::shared_ptr<clsDocument> getDocument() const { return m_document; }
    // Copies the given document into the group's own; none copies a new empty document.
    void setDocument(const clsDocument* document);
    // The group takes the given document itself (shared) as its design.
    void pointToLoadedDocument(const std::shared_ptr<clsDocument>& document);
    // The design's tagged text as the row stores it: the text it was read from while the document
    // is unchanged, so a design that was only read is written back byte for byte.
    QString getDesignText() const;
    // Reads the design document from its tagged text.
    void setDesignText(const QString& text);
    // Kept by the tardy options, stored beside the design in the group's row.
    QString getTardySlipDesignText() const { return m_trackOptions.getTardyOptions().getTardySlipDesignText(); }
    void setTardySlipDesignText(const QString& text) { m_trackOptions.getTardyOptions().setTardySlipDesignText(text); }
    bool isDesignLoaded() const { return m_designLoaded; }
    // A new data session copied from the design document's, over the group's record database;
    // none when the design is not loaded or names no database. Each caller gets its own, so its
    // fetches and filters never move the design's session.
    std::shared_ptr<clsWDOSession> getWDOSession() const;

    // The group a new company database carries: the attendees of the sample database.
    static std::shared_ptr<clsAdminResCardSource> newSampleCardSource();

    // The date a missing or unreadable LastModified reads as.
    static QDateTime minimumDate();

    // Copies every setting; the updating flag stays this group's own.
    void assignObject(const clsAdminResCardSource& other);
    QString getClassName() const override { return QStringLiteral("clsAdminResCardSource"); }
    QString getSaveTag() const override { return QStringLiteral("CardSource"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    // Stamps the present moment as the group's save date and its row's LastModified.
    WDOColumnValuePairs getColumnValuePairs() override;
    bool loadFromRS(clsWDORecordset* recordset, bool readBinaryColumns) override;

    bool AddToServer() override;
    bool UpdateOnServer() override;
    bool DeleteFromServer() override;
    QString GetLockTableName() const override { return QStringLiteral("resCardSource"); }
    int GetLockRowID() const override { return m_id; }
    bool GetLatestCopyFromServer() override;
    bool ExistsOnServer() override;

public:
    // A settings block kept as it was read ("WatchListSettings", "DuplicateRecordSettings"), tags included.
    QString getKeptBlock(const QString& name) const { return m_keptBlocks.value(name); }
    void setKeptBlock(const QString& name, const QString& block) { m_keptBlocks[name] = block; }
    // The duplicate-record settings, read from and written into their kept block.
    clsDuplicateRecordSettings getDuplicateRecordSettings() const;
    void setDuplicateRecordSettings(const clsDuplicateRecordSettings* settings);

private:
    int m_id = 0;
    QString m_name;
    QString m_description;
    PicturePtr m_image;
    bool m_isBuiltIn = false;
    bool m_includeBadgeDesign = true;
    int m_printerSelection = 0;
    bool m_limitKioskFields = false;
    QStringList m_kioskFields;
    int m_accessControlType = actNone;
    QString m_accessControlSettings;
    clsPGKeyFields m_keyFields;
    clsOptionsPGTrack m_trackOptions;
    std::unique_ptr<clsHostLookupSettings> m_hostLookup = std::make_unique<clsHostLookupSettings>();
    std::unique_ptr<clsImportSettings> m_importSettings = std::make_unique<clsImportSettings>();
    // Blocks of settings not yet held as objects, by block name.
    QMap<QString, QString> m_keptBlocks;
    QDateTime m_saveDate;
    bool m_updatingOnServer = false;
    clsAdminResVisibility m_visibility;
    std::shared_ptr<clsDocument> m_document;
    // The text the design was read from, the document as read (shared by copies) and the text
    // of its data session.
    QString m_storedDesignText;
    std::shared_ptr<clsDocument> m_storedDesign;
    QString m_storedSessionText;
    bool m_designLoaded = false;
};
