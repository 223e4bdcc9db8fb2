#pragma once

#include "admin/clsLocalWatchList.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The configuration of the company's own watch list for one card source: which lists to check,
// the columns the check reads, whether matches are shown, the contacts for match e-mails, and the
// list itself (stored in the company database on OK). Keys of the configuration text that the
// dialog does not show are kept as they were.
class frmWatchListSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmWatchListSettings(QWidget* parent = nullptr);

    void InitializeDialog(const QString& configuration, const QStringList& columns,
                          const QList<WatchListEntry>& entries);
    bool GetExitStatus() const { return m_exitStatus; }
    // The configuration text with the dialog's values.
    QString getConfiguration() const;
    // The list as the grid holds it; rows without a last name are left out.
    QList<WatchListEntry> getEntries() const;
    // Tells the user what is wrong, if anything.
    bool isInputValid();

    // Shows the dialog; on a valid OK stores the list and hands back the new configuration.
    static bool editConfiguration(QString& configuration, const QStringList& columns);
    // Shows the matches of a check; true when the operator allows the person.
    static bool presentMatches(const QList<WatchListEntry>& matches, const QString& personText);
    // Installs the local watch-list service with these windows.
    static void install();

    QCheckBox* chkCheckDatabaseWatchList = nullptr;
    QCheckBox* chkCheckOnlineWatchList = nullptr;
    QComboBox* cboLastNameField = nullptr;
    QComboBox* cboFirstNameField = nullptr;
    QComboBox* cboDateOfBirthField = nullptr;
    QCheckBox* chkShowMatches = nullptr;
    QCheckBox* chkSendEmailNotifications = nullptr;
    QLineEdit* txtToAddresses = nullptr;
    QLineEdit* txtCcAddresses = nullptr;
    QLineEdit* txtBccAddresses = nullptr;
    QTableWidget* grdWatchList = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void addRow(const WatchListEntry& entry);
    QString m_configuration;
    bool m_exitStatus = false;
};
