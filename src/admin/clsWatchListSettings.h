#pragma once

#include <QString>

class clsWatchListResults;

// A card source's watch-list settings: the configuration text that the watch-list service writes
// and edits, and the values the program reads from it (which lists, e-mails, showing matches).
class clsWatchListSettings
{
public:
    // Passes the service must not see: a connection text goes to it with its password masked.
    struct CheckOptions {
        bool interactive = true;
        bool passThrough = false;
        bool showErrors = true;
        bool offerContinue = true;
    };

    // See the check's rules in modWatchList: a check that cannot run counts as a refusal unless the
    // operator chose to continue. recordValues is the record as the service reads it.
    bool isPersonOnWatchList(const QString& recordValues, const CheckOptions& options, bool& dobError,
                             clsWatchListResults& results, bool* continuedAfterError = nullptr) const;
    bool isConfigured() const;

    void assignObject(const clsWatchListSettings* source) { *this = source ? *source : clsWatchListSettings(); }
    bool readObject(const QString& text);
    QString writeObject() const;
    void loadDynamicVariables();
    QString getSaveTag() const { return QStringLiteral("WatchListSettings"); }

    void setWatchListConfiguration(const QString& text) { m_configuration = text; loadDynamicVariables(); }
    QString getWatchListConfiguration() const { return m_configuration; }
    void setCheckWatchListDatabase(bool on) { m_checkDatabase = on; }
    bool getCheckWatchListDatabase() const { return m_checkDatabase; }
    void setCheckWatchListOnline(bool on) { m_checkOnline = on; }
    bool getCheckWatchListOnline() const { return m_checkOnline; }
    void setSendEmailNotificiations(bool on) { m_sendEmails = on; }
    bool getSendEmailNotifications() const { return m_sendEmails; }
    void setToAddresses(const QString& text) { m_to = text; }
    QString getToAddresses() const { return m_to; }
    void setCcAddresses(const QString& text) { m_cc = text; }
    QString getCcAddresses() const { return m_cc; }
    void setBccAddresses(const QString& text) { m_bcc = text; }
    QString getBccAddresses() const { return m_bcc; }
    void setDisplayMatches(bool on) { m_displayMatches = on; }
    bool getDisplayMatches() const { return m_displayMatches; }

private:
    QString m_configuration;
    bool m_checkDatabase = false;
    bool m_checkOnline = false;
    bool m_sendEmails = false;
    QString m_to, m_cc, m_bcc;
    bool m_displayMatches = false;
};
