#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class clsSelectionList;
class clsWDORecordset;

// Sends commands about a person's record to a group's outside access-control system and keeps the
// record in step with the answer: the record goes out as record XML with the group's settings, the
// reply comes back as command-result XML whose column updates are written into the record. Also
// runs the add-on in which an administrator edits a group's settings. No wire protocol is known
// for either: the executor is an interface the program installs; without one nothing is sent.
class infAcsCommandExecutor
{
public:
    // Codes of the exchange. acsActivate and acsDeactivate are the least form that registration
    // used before the exchange existed; acsActivate is acsActivateCard.
    enum Command : int {
        acsActivateCard = 0, acsUpdateRecord = 1, acsDeactivateCard = 2, acsDeleteRecord = 3, acsGetCardIdField = 4,
        acsActivate = 0, acsDeactivate = 1
    };
    virtual ~infAcsCommandExecutor() = default;
    // Least form: true when the command reached the system; resultCode 0 when it carried it out.
    virtual bool executeCommand(int command, const QString& badgeNumber, const QString& settings, int& resultCode,
                                QString& resultText) = 0;
    // One exchange with the system of the type: false (and no reply) when it could not be reached.
    virtual bool exchange(int systemType, int command, const QString& settings, const QString& recordXml,
                          QString& reply)
    {
        Q_UNUSED(systemType);
        Q_UNUSED(command);
        Q_UNUSED(settings);
        Q_UNUSED(recordXml);
        reply.clear();
        return false;
    }
};

// Answers every command and keeps what it was asked. Exchanges take the scripted replies in turn,
// then a reply carrying resultCode; an unreachable simulator answers nothing.
class clsAcsCommandSimulator : public infAcsCommandExecutor
{
public:
    struct Exchange {
        int systemType;
        int command;
        QString settings;
        QString recordXml;
    };
    bool reachable = true;
    int resultCode = 0;
    QStringList commands;   // "command:badge" of the least form
    QStringList replies;    // the next exchanges' replies
    QList<Exchange> exchanges;

    bool executeCommand(int command, const QString& badgeNumber, const QString&, int& code, QString& text) override
    {
        commands << QStringLiteral("%1:%2").arg(command).arg(badgeNumber);
        code = resultCode;
        text = resultCode == 0 ? QStringLiteral("Done") : QStringLiteral("Refused");
        return reachable;
    }
    bool exchange(int systemType, int command, const QString& settings, const QString& recordXml,
                  QString& reply) override
    {
        exchanges.append({systemType, command, settings, recordXml});
        reply.clear();
        if (!reachable)
            return false;
        reply = replies.isEmpty() ? QStringLiteral("<commandresult><command>%1</command><resultcode>%2</resultcode>"
                                                   "</commandresult>")
                                        .arg(command)
                                        .arg(resultCode)
                                  : replies.takeFirst();
        return true;
    }
};

// The group an exchange is about: its system type (-1 none), its settings text (an XML text the
// add-on writes; never logged) and its name.
struct AcsGroup {
    int systemType = -1;
    QString settings;
    QString name;
};

// The advanced options of a group's settings, from their "AdvancedOptions" block.
class AccessControlOptions
{
public:
    bool readObject(const QString& block);
    // Record edits (command 1) and deletions (command 3) are passed on to the system.
    bool isRecordSyncEnabled() const { return m_recordSync; }
    // Deactivating a badge removes it (command 3) instead of deactivating it (command 2).
    bool isDeleteOnDeactivate() const { return m_deleteOnDeactivate; }

private:
    bool m_recordSync = false;
    bool m_deleteOnDeactivate = false;
};

namespace modAccessControl {
void setExecutor(std::shared_ptr<infAcsCommandExecutor> executor);
// Least form: false (no system installed) when none is installed.
bool executeAcsCommand(int command, const QString& badgeNumber, const QString& settings, int& resultCode,
                       QString& resultText);

// The command for the current record, or for every selected position in turn (moved to without
// re-reading). False without a group, or for a selection without a recordset; true when the group
// has no system (nothing is sent); for one record the single exchange's answer, for a selection
// true after the last. The out values are those of the last exchange.
bool executeAcsCommand(int command, const AcsGroup* group, clsWDORecordset* records,
                       const clsSelectionList* selection, int& resultCode, QString& resultText, QString& errorText,
                       bool showMessages);
// One exchange about the current record: false only without a group. Whether the system carried
// the command out is in the result code (0); a refusal shows the failure message when asked.
bool executeSingleAcsCommand(int command, const AcsGroup* group, clsWDORecordset* records, int& resultCode,
                             QString& resultText, QString& errorText, bool showMessages);
// Fills the values from the reply and writes its column updates; -1 for an empty reply, one that is
// not XML, or one without "commandresult" or "resultcode", otherwise the result code.
int parseAcsCommandResult(const QString& reply, clsWDORecordset* records, int& resultCode, QString& resultText,
                          QString& errorText);
AccessControlOptions getAccessControlAdvancedOptions(const AcsGroup* group);

// ---- installation and the add-on
QString getAcsConnectorFileName(int systemType);
bool isAcsFileInstalled(const QString& fileName);
bool isAcsConnectorAvailable(int systemType);
bool isPortwardenAvailable(int systemType);
QString getPortwardenPath();
// The add-on's exchange file: the group's settings and the names of its record columns.
bool writePortwardenFile(const AcsGroup& group, clsWDORecordset* records, const QString& path);
// The "settings" element the add-on left in the file; true when there is one.
bool readPortwardenSettings(QString& settings, const QString& path);
// Runs the add-on on a private copy of the group's settings and takes back what it saved there.
// True when the add-on ran; the group's settings change only when it left new ones.
bool launchPortwarden(AcsGroup& group, clsWDORecordset* records);
} // namespace modAccessControl
