#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "tracking/clsHostLookupSettings.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class DirectorySettings;
class clsWDOSession;

// "Host Lookup Settings": where a card source finds hosts (a host database or a directory),
// which host fields the visitor is asked for and which are copied into the visitor record, and
// how several or single matches are handled. Works on its own copy; the caller takes it only
// after OK.
class frmHostLookupSettings : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRows = 4;
    explicit frmHostLookupSettings(QWidget* parent = nullptr);

    // session: the visitor database whose columns the visitor lists offer; none offers none.
    void InitializeDialog(const std::shared_ptr<clsWDOSession>& session, const clsHostLookupSettings* settings);
    bool GetExitStatus() const { return m_exitStatus; }
    clsHostLookupSettings& getHostLookupSettings() { return m_settings; }

    // How the two Configure buttons edit their source; by default the program's own dialogs.
    // Each answers true when the user confirmed a change.
    using DatabaseConfigurator = std::function<bool(clsWDOSession& hostSession)>;
    using DirectoryConfigurator = std::function<bool(DirectorySettings& directory)>;
    static void setConfigurators(DatabaseConfigurator database, DirectoryConfigurator directory);

    QLabel* lblInstructions = nullptr;
    QGroupBox* fraLookupSource = nullptr;
    QRadioButton* optLookupSourceDatabase = nullptr;
    QPushButton* cmdDatabase = nullptr;
    QRadioButton* optLookupSourceLDAP = nullptr;
    QPushButton* cmdLDAP = nullptr;
    // The host data source as the user may read it: a connection's password is masked.
    QLabel* lblHostDataSource = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* fraHostLookupFields = nullptr;
    QGroupBox* fraHostImportFields = nullptr;
    QLabel* lblHostLookupInstructions = nullptr;
    QLabel* lblHostImportInstructions = nullptr;
    QLabel* lblVisitorDatabase1 = nullptr;
    QLabel* lblHostDatabase1 = nullptr;
    QLabel* lblVisitorDatabase2 = nullptr;
    QLabel* lblHostDatabase2 = nullptr;
    QComboBox* cboVisitorFieldsForLookup[kRows] = {};
    QComboBox* cboDBHostFieldsForLookup[kRows] = {};
    QComboBox* cboLDAPHostFieldsForLookup[kRows] = {};
    QComboBox* cboVisitorFieldsForImport[kRows] = {};
    QComboBox* cboDBHostFieldsForImport[kRows] = {};
    QComboBox* cboLDAPHostFieldsForImport[kRows] = {};
    QWidget* fraDBHostFieldsForLookup = nullptr;
    QWidget* fraLDAPHostFieldsForLookup = nullptr;
    QWidget* fraDBHostFieldsForImport = nullptr;
    QWidget* fraLDAPHostFieldsForImport = nullptr;
    QCheckBox* chkShowMultipleMatches = nullptr;
    QCheckBox* chkSkipConfirmSingleMatch = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void buildTab(int tab);
    void loadSettingsIntoControls();
    void fillRows(bool lookup);
    void storeControls(bool withCheckBoxes);
    // The edition that tracks assets asks no confirmation of a single match.
    static bool isAssetEdition();
    void refreshEnabled();
    void showHostFieldFrames();
    void changeHostDataSource();
    void optLookupSource_Click();
    void cmdDatabase_Click();
    void cmdLDAP_Click();
    void cmdOK_Click();
    void cmdHelp_Click();
    bool validate();
    QStringList visitorColumns() const;
    void showSourceDescription();

    clsHostLookupSettings m_settings;
    std::shared_ptr<clsWDOSession> m_session;
    clsEventQueue m_queue;
    bool m_exitStatus = false;
};
