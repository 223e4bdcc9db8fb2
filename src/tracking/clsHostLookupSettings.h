#pragma once

#include "platform/DirectorySettings.h"
#include "platform/NameValueMap.h"

#include <QStringList>

#include <array>
#include <memory>

class clsImportSettings;
class clsTokenValuePairList;
class clsWDOColumnAttributesList;
class clsWDORecordset;
class clsWDOSession;

// Data sources a host is looked up in.
enum HostDataSource : int { hdsHostDatabase = 0, hdsDirectory = 1 };

// How a card source finds a visitor's host (or a borrower): where hosts live (a host database or
// a directory), which visitor columns are compared with which host columns (four lookup slots),
// which host values are copied into which visitor columns (four import slots), and how matches
// are offered. In the card-designer product the same settings act as record-import settings.
class clsHostLookupSettings
{
public:
    using Slots = std::array<QString, 4>;
    // The most hosts a lookup takes; more matches are refused as several matches.
    static constexpr int kMaxMatches = 200;

    clsHostLookupSettings();
    ~clsHostLookupSettings();
    clsHostLookupSettings(const clsHostLookupSettings&) = delete;
    clsHostLookupSettings& operator=(const clsHostLookupSettings&) = delete;

    void assignObject(const clsHostLookupSettings* other);
    void readObject(const QString& text);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("HostLookupSettings"); }

    void setEnableRegistrationHostLookup(bool on) { m_enableRegistration = on; }
    bool getEnableRegistrationHostLookup() const { return m_enableRegistration; }
    void setEnableCheckInHostLookup(bool on) { m_enableCheckIn = on; }
    bool getEnableCheckInHostLookup() const { return m_enableCheckIn; }
    void setEnableCheckOutHostLookup(bool on) { m_enableCheckOut = on; }
    bool getEnableCheckOutHostLookup() const { return m_enableCheckOut; }
    // A change resets the settings of the source left behind.
    void setHostDataSource(int source);
    int getHostDataSource() const { return m_hostDataSource; }
    // The setters copy into the held objects (none resets them); the getters hand out the held ones.
    void setHostLDAPSettings(const DirectorySettings* settings);
    DirectorySettings* getHostLDAPSettings() { return &m_directory; }
    void setHostWDOSession(const clsWDOSession* session);
    clsWDOSession* getHostWDOSession() { return m_session.get(); }
    std::shared_ptr<clsWDOSession> getHostWDOSessionPtr() const { return m_session; }
    void setImportSettings(const clsImportSettings* settings);
    clsImportSettings* getImportSettings() { return m_import.get(); }

    // Four slots, positions 1 to 4 at indexes 0 to 3; a shorter list leaves the rest empty.
    void setVisitorFieldsForLookup(const QStringList& names) { copyInto(m_visitorLookup, names); }
    QStringList getVisitorFieldsForLookup() const { return toList(m_visitorLookup); }
    void setHostFieldsForLookup(const QStringList& names) { copyInto(m_hostLookup, names); }
    QStringList getHostFieldsForLookup() const { return toList(m_hostLookup); }
    void setVisitorFieldsForImport(const QStringList& names) { copyInto(m_visitorImport, names); }
    QStringList getVisitorFieldsForImport() const { return toList(m_visitorImport); }
    void setHostFieldsForImport(const QStringList& names) { copyInto(m_hostImport, names); }
    QStringList getHostFieldsForImport() const { return toList(m_hostImport); }

    void setShowMultipleMatches(bool on) { m_showMultipleMatches = on; }
    bool getShowMultipleMatches() const { return m_showMultipleMatches; }
    void setConfirmHostDetails(bool on) { m_confirmHostDetails = on; }
    bool getConfirmHostDetails() const { return m_confirmHostDetails; }
    void setUseStrictMatching(bool on) { m_useStrictMatching = on; }
    bool getUseStrictMatching() const { return m_useStrictMatching; }

    // Whether a lookup can run: a mapped lookup pair, and import pairs all blank or one mapped.
    bool areAnyFieldsMapped() const;
    bool areAnyLookupFieldsMapped() const;
    // No lookup pair has only one side filled.
    bool areHostLookupMappingsComplete() const;
    bool areAnyImportFieldsMapped() const;
    bool areAllImportFieldsBlank() const;
    bool areImportMappingsComplete() const;
    // Empties visitor slots (and, for a host database, host slots) whose names are gone.
    void synchronize(const QStringList* columnNames);
    // Names the host data source; empty when none is set.
    QString getHostDataSourceDescription() const;
    bool isHostDSLinked() const;
    // The names the host slots may hold: directory attributes or the host database's columns.
    QStringList getHostDSColumnNames() const;

    // Finds the host from the visitor's values (visitor column to value) and hands back the
    // values to copy (visitor column to host value), or none. False when no lookup was tried.
    bool executeHostLookup(const clsTokenValuePairList* lookupValues,
                           std::unique_ptr<clsTokenValuePairList>& retrievedValues,
                           const clsWDOColumnAttributesList* visitorColumnAttributes, int cardSourceID,
                           bool confirmSingleMatch, bool requireSingleMatch, bool& multipleMatchesFound,
                           bool& lookupCancelled);

private:
    static void copyInto(Slots& target, const QStringList& names);
    static QStringList toList(const Slots& from);
    static bool isRecordImportVariant();
    bool importSettingsMapped() const;
    QStringList getDatabaseDisplayColumns(const clsWDOColumnAttributesList* attributes) const;
    NameValueMap getDirectoryDisplayAttributes(const clsWDOColumnAttributesList* attributes) const;
    std::unique_ptr<clsTokenValuePairList> getValuesFromHostRecord(clsWDORecordset* recordset) const;
    std::unique_ptr<clsTokenValuePairList> getValuesFromDirectoryEntry(const NameValueMap* entry) const;
    // The directory search with its pick list: the entry found or chosen, or none.
    bool searchDirectory(const NameValueMap& criteria, const NameValueMap& display, bool confirmSingleMatch,
                         bool requireSingleMatch, bool& multipleMatchesFound, bool& lookupCancelled,
                         NameValueMap& chosen) const;

    bool m_enableRegistration = false;
    bool m_enableCheckIn = false;
    bool m_enableCheckOut = false;
    int m_hostDataSource = hdsDirectory;
    DirectorySettings m_directory;
    std::shared_ptr<clsWDOSession> m_session;
    Slots m_visitorLookup;
    Slots m_hostLookup;
    Slots m_visitorImport;
    Slots m_hostImport;
    bool m_showMultipleMatches = true;
    bool m_confirmHostDetails = false;
    bool m_useStrictMatching = false;
    std::unique_ptr<clsImportSettings> m_import;
    // The record-import settings travel as the text they were read with: they have no stored
    // form of their own yet.
    QString m_importText;
};
