/*
 * Carries commands about a person's record to an outside access-control system through one
 * installed executor, and brings the answer back into the record. The longer executeAcsCommand
 * runs executeSingleAcsCommand for the current record or for each selected one; that sends the
 * record XML and hands the reply to parseAcsCommandResult. The rest finds the connector and add-on
 * files and runs the add-on: launchPortwarden writes the group's settings to a private file, waits
 * for the add-on and reads the settings back. An executor must be set before any command can reach
 * a system.
 */
#include "devices/modAccessControl.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "base/modProductBuild.h"
#include "base/modProductLabel.h"
#include "data/core/clsWDORecordset.h"
#include "data/core/modXML.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/ProgramFolderSetting.h"
#include "platform/TaggedTextSerializer.h"
#include "text/modL10.h"
#include "text/modMSGFile.h"
#include "text/modMessages.h"
#include "util/clsSelectionList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

bool AccessControlOptions::readObject(const QString& block)
{
    const auto& s = TaggedTextSerializer::instance();
    m_recordSync = s.readBoolean(block, QStringLiteral("RecordSync"), false);
    m_deleteOnDeactivate = s.readBoolean(block, QStringLiteral("DeleteOnDeactivate"), false);
    // Always true, whatever the block holds; the outcome is in the two flags.
    return true;
}

namespace modAccessControl {

namespace {
std::shared_ptr<infAcsCommandExecutor>& executor()
{
    // Created on first use, so an executor can be installed at any point of start-up. The
    // reference lets setExecutor assign to the same pointer that the commands read.
    static std::shared_ptr<infAcsCommandExecutor> e;
    return e;
}
} // namespace

void setExecutor(std::shared_ptr<infAcsCommandExecutor> e) { executor() = std::move(e); }

bool executeAcsCommand(int command, const QString& badgeNumber, const QString& settings, int& resultCode,
                       QString& resultText)
{
    // Set to failure first, so that a command that reaches no system cannot be taken for one
    // carried out, which is 0.
    resultCode = -1;
    resultText.clear();
    // The copied pointer keeps the executor alive for the whole call, even if setExecutor replaces
    // it meanwhile.
    const auto e = executor();
    if (!e) {
        resultText = QStringLiteral("No access-control system is installed.");
        return false;
    }
    return e->executeCommand(command, badgeNumber, settings, resultCode, resultText);
}

int parseAcsCommandResult(const QString& reply, clsWDORecordset* records, int& resultCode, QString& resultText,
                          QString& errorText)
{
    const modXML::CommandResult result = modXML::readCommandResult(reply);
    // Column updates are handed on before the reply is judged and whatever its result code, so a
    // refusal can change the record too.
    modXML::applyColumnUpdates(records, result);
    if (!result.wellFormed)
        return -1;
    // Reached only for a well-formed reply; otherwise the out values keep what the caller put in
    // them, which executeSingleAcsCommand relies on.
    resultCode = result.resultCode;
    resultText = result.resultText;
    errorText = result.errorMessage;
    return result.resultCode;
}

bool executeSingleAcsCommand(int command, const AcsGroup* group, clsWDORecordset* records, int& resultCode,
                             QString& resultText, QString& errorText, bool showMessages)
{
    if (!group)
        return false;
    // Cleared here because parseAcsCommandResult leaves the values alone for an unusable reply;
    // without this, a selection would carry one record's result over to the next.
    resultCode = 0;
    resultText.clear();
    errorText.clear();
    // Command 4 asks for the name of a column and not about a person, so no record values go out
    // with it.
    const QString recordXml =
        command == infAcsCommandExecutor::acsGetCardIdField ? QString() : modXML::getRecordValuesXml(records);
    QString reply;
    // The answer of exchange is not needed: without an executor or a reachable system the reply
    // stays empty, which parses as -1. The zero set above then becomes -1 as well, so the caller
    // sees a failure.
    if (const auto e = executor())
        e->exchange(group->systemType, command, group->settings, recordXml, reply);
    const int parsed = parseAcsCommandResult(reply, records, resultCode, resultText, errorText);
    // A reply that says nothing is no success: it must say 0 (and name the column for command 4).
    if (parsed != 0 && resultCode == 0)
        resultCode = -1;
    const bool succeeded =
        parsed == 0 && !(command == infAcsCommandExecutor::acsGetCardIdField && resultText.isEmpty());
    if (!succeeded && showMessages)
        modMessages::showMsgAccessControlActionFailed(command, resultCode, errorText);
    return true;
}

bool executeAcsCommand(int command, const AcsGroup* group, clsWDORecordset* records,
                       const clsSelectionList* selection, int& resultCode, QString& resultText, QString& errorText,
                       bool showMessages)
{
    if (!group)
        return false;
    // A group without a system is no error: nothing is sent and the out values stay as the caller
    // left them.
    if (group->systemType == -1)
        return true;
    if (!selection)
        return executeSingleAcsCommand(command, group, records, resultCode, resultText, errorText, showMessages);
    if (!records)
        return false;
    // Items count from 1. A refusal does not stop the run, so with showMessages each failing
    // record shows its own message, and the recordset is not moved back to where it was. An empty
    // selection sends nothing and returns true.
    for (int i = 1; i <= selection->getNumberOfItems(); ++i) {
        records->setAbsolutePosition(selection->getItem(i), false);
        executeSingleAcsCommand(command, group, records, resultCode, resultText, errorText, showMessages);
    }
    return true;
}

AccessControlOptions getAccessControlAdvancedOptions(const AcsGroup* group)
{
    AccessControlOptions options;
    const auto& s = TaggedTextSerializer::instance();
    // Without a group, settings or the block, both options keep their initial value, off.
    if (group && !group->settings.isEmpty() && s.hasTag(group->settings, QStringLiteral("AdvancedOptions")))
        options.readObject(s.readTaggedBlock(group->settings, QStringLiteral("AdvancedOptions")));
    return options;
}

// ---- installation and the add-on

QString getAcsConnectorFileName(int systemType)
{
    // The position in the list is the system type, from 0 to 9, so a new name belongs at the end;
    // one put in between would shift the types after it. Any other type, such as -1 for none,
    // gives an empty name.
    static const QStringList names{
        QStringLiteral("wkvBrivoConnector.dll"),       QStringLiteral("wkvLenelConnector.dll"),
        QStringLiteral("wkvShiCCure9000Connector.dll"), QStringLiteral("wkvAmagConnector.dll"),
        QStringLiteral("wkvGEConnector.dll"),          QStringLiteral("wkvJohnsonControlsConnector.dll"),
        QStringLiteral("wkvS2Connector.dll"),          QStringLiteral("wkvDsxConnector.dll"),
        QStringLiteral("wkvShiCCure800Connector.dll"), QStringLiteral("wkvKantechConnector.dll")};
    return systemType >= 0 && systemType < names.size() ? names.at(systemType) : QString();
}

namespace {
QString commonFolder()
{
    // The folder lies beside the program folder and is named after the version text, so a file is
    // found only under the version that is running.
    return QDir(ProgramFolderSetting::programFolder())
        .absoluteFilePath(QStringLiteral("../Common/") + modProductBuild::getVersionText());
}
QString addOnFolder() { return QDir(ProgramFolderSetting::programFolder()).absoluteFilePath(QStringLiteral("Portwarden")); }
} // namespace

bool isAcsFileInstalled(const QString& fileName)
{
    // Needed because joining an empty name to a folder gives the folder itself, which may well
    // exist.
    if (fileName.isEmpty())
        return false;
    return QFileInfo::exists(QDir(commonFolder()).filePath(fileName))
        || QFileInfo::exists(QDir(addOnFolder()).filePath(fileName));
}

bool isAcsConnectorAvailable(int systemType)
{
    const QString name = getAcsConnectorFileName(systemType);
    return !name.isEmpty() && isAcsFileInstalled(name);
}

bool isPortwardenAvailable(int systemType)
{
    return isAcsConnectorAvailable(systemType) && isAcsFileInstalled(QStringLiteral("Portwarden.exe"));
}

QString getPortwardenPath()
{
    const QString common = QDir(commonFolder()).filePath(QStringLiteral("Portwarden.exe"));
    // The common folder wins when both have the program. The other path is returned without a
    // check, so ask isPortwardenAvailable first.
    return QFileInfo::exists(common) ? common : QDir(addOnFolder()).filePath(QStringLiteral("Portwarden.exe"));
}

namespace {
// Copies every node of a well-formed text's top level into the writer; nothing for another text.
void copyTopLevel(const QString& text, QXmlStreamWriter& writer)
{
    if (text.trimmed().isEmpty())
        return;
    // Checked first, so that a broken text adds nothing half-way.
    QXmlStreamReader check(text);
    while (!check.atEnd())
        check.readNext();
    if (check.hasError())
        return;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        reader.readNext();
        // The text lands inside an element of a document already begun, where a second XML
        // declaration or a document type would not be allowed.
        if (reader.isStartDocument() || reader.isEndDocument() || reader.isDTD())
            continue;
        writer.writeCurrentToken(reader);
    }
}
} // namespace

bool writePortwardenFile(const AcsGroup& group, clsWDORecordset* records, const QString& path)
{
    if (path.isEmpty())
        return false;
    QStringList columns;
    // Each step may yield null; the file is then written without column names.
    if (records)
        if (const auto list = records->getFetchableWDOXColumnList())
            if (const auto text = list->getCharacterColumnList())
                columns = text->getColumnNames();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("portwarden"));
    // The settings go directly below the root with their own tags, where readPortwardenSettings
    // later looks for a "settings" element.
    copyTopLevel(group.settings, w);
    w.writeStartElement(QStringLiteral("cardsourceproperties"));
    w.writeTextElement(QStringLiteral("cardsourcename"), group.name);
    for (const QString& column : columns)
        if (!column.isEmpty())
            w.writeTextElement(QStringLiteral("databasecolumn"), column);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return !w.hasError() && file.error() == QFile::NoError;
}

bool readPortwardenSettings(QString& settings, const QString& path)
{
    // Emptied before anything can fail, so a caller who wants to keep the old settings must pass
    // another string.
    settings.clear();
    QFile file(path);
    if (!file.exists()) {
        modMSGFile::showMsgFileNotFound(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QXmlStreamReader reader(bytes);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("portwarden"))
        return false;
    // The first "settings" element anywhere below the root, with its own tags.
    QString found;
    while (!reader.atEnd() && found.isEmpty()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("settings"))
            continue;
        QXmlStreamWriter w(&found);
        int depth = 0;
        // Copies tokens until the element that opened the copy is closed. For a "settings" element
        // with one child, depth runs 1, 2, 1, 0, and the closing tag is written before the loop
        // ends.
        do {
            w.writeCurrentToken(reader);
            if (reader.isStartElement())
                ++depth;
            else if (reader.isEndElement())
                --depth;
            if (depth == 0)
                break;
            reader.readNext();
        } while (!reader.atEnd());
    }
    // Reading on to the end finds errors behind the copied element too, so settings from a file
    // that breaks off are refused.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return false;
    settings = found;
    return !settings.isEmpty();
}

bool launchPortwarden(AcsGroup& group, clsWDORecordset* records)
{
    // The file carries the group's settings: it lives in a folder only this user can enter and is
    // removed with the folder whatever happens.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        modCLShare::reportError(QStringLiteral("modFileOpen.launchPortwarden"), 5,
                                QStringLiteral("No private temporary folder could be made."));
        return false;
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = folder.filePath(QStringLiteral("portwarden.xml"));
    {
        // The file is made empty and limited to its owner before any settings are in it;
        // writePortwardenFile then opens the same file and only truncates it. The block closes
        // this handle first.
        QFile create(path);
        if (!create.open(QIODevice::WriteOnly))
            return false;
        create.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    writePortwardenFile(group, records, path);
    const QString title = modL10::translate(QStringLiteral("Configure Access Control..."));
    const QString message = modL10::translate(QStringLiteral("Close <ST> when you are finished to return to <ST>."),
                                              {QStringLiteral("Portwarden"), modProductLabel::getProductLabel()});
    int exitCode = -1;
    // The add-on gets the system type, the file path and the product code, in this order. The file
    // is read as soon as this returns, so the call must last until the add-on has closed.
    const bool ran = modDialogs::showLaunchProgram(getPortwardenPath(),
                                                   {QString::number(group.systemType), path,
                                                    QString::number(modProductBuild::getBuildProductCode())},
                                                   QStringLiteral("Portwarden"), title, message, exitCode);
    if (ran) {
        // A separate string, because readPortwardenSettings clears its argument at once; the group
        // keeps its old settings when nothing usable comes back.
        QString settings;
        if (readPortwardenSettings(settings, path))
            group.settings = settings;
    }
    // Removed at once and not left to the folder's destructor, as the file holds the group's
    // settings.
    QFile::remove(path);
    return ran;
}

} // namespace modAccessControl
