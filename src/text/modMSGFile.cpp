#include "text/modMSGFile.h"

#include "app/modCLShare.h"
#include "app/modProductLabel.h"
#include "text/MessageTable.h"
#include "text/modL10.h"
#include "util/modFilePathsCommon.h"

using namespace modCLShare;

namespace modMSGFile {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

const MessageTable::Entry kMessages[] = {
    {"askCreateMissingDirectory", "The specified directory does not exist.", "Invalid directory path", vbYesNo + vbQuestion, vbYes},
    {"askCreateMissingDirectory.question", "Do you wish to create the specified directory?", "Invalid directory path", vbYesNo + vbQuestion, vbYes},
    {"getMsgNoDestinationDirectory", "No destination directory has been specified.", "", vbOKOnly, 0},
    {"getMsgDirectoryDoesNotExist", "The specified directory does not exist.", "", vbOKOnly, 0},
    {"getMsgDirectoryPathInvalidCharacters", "The directory path contains invalid characters.", "", vbOKOnly, 0},
    {"showMsgInformationText", "", "", vbOKOnly + vbInformation, 0},
    {"showMsgPathReset", "The path was reset to <ST>.", "", vbOKOnly + vbInformation, 0},
    {"askContinueMissingProgramFiles", "The following program files appear to be missing:\r\n\r\n<ST>\r\n\r\nContinue anyway?", "Problem With Installation", vbYesNo + vbCritical, vbYes},
    {"askFixReadOnlyProgramFiles", "The following program files are set read-only:\r\n\r\n<ST>\r\n\r\n<ST> will attempt to fix this problem. Please close all other applications before continuing. If the the problem persists, contact our Technical Support Team.\r\n\r\nContinue?", "Problem With Installation", vbYesNo + vbCritical, vbYes},
    {"showMsgInvalidInstallation", "The <ST> installation appears to be corrupt. Please run the installer to repair the installation.", "Invalid <ST> Installation", vbOKOnly + vbCritical, 0},
};

const MessageTable& table() { return catalogue(); }
QString text(const char* procedure, const QVariantList& args = {}) { return table().translated(procedure, args); }
QString productLabel() { return modProductLabel::getProductLabel(); }

} // namespace

const MessageTable& catalogue()
{
    static const MessageTable messages(kMessages);
    return messages;
}

bool askCreateMissingDirectory()
{
    const QString shown = text("askCreateMissingDirectory") + kCrLf + kCrLf + text("askCreateMissingDirectory.question") + kCrLf + kCrLf;
    return table().showReady("askCreateMissingDirectory", shown) == vbYes;
}

QString getMsgNoDestinationDirectory() { return text("getMsgNoDestinationDirectory"); }
QString getMsgDirectoryDoesNotExist() { return text("getMsgDirectoryDoesNotExist"); }
QString getMsgDirectoryPathInvalidCharacters() { return text("getMsgDirectoryPathInvalidCharacters"); }

void showMsgInformationText(const QString& readyText, const QString& title)
{
    showMessage(readyText, table().entry("showMsgInformationText").style, title, false);
}

void showMsgPathReset(const QString& problemText, const QString& title)
{
    // Folder names are case-sensitive here, so the folder is shown as it is.
    const QString notice = text("showMsgPathReset", {modFilePathsCommon::getProgramFolder()});
    showMessage(problemText + notice, table().entry("showMsgPathReset").style, title, false);
}

bool askContinueMissingProgramFiles(const QString& fileList)
{
    return table().ask("askContinueMissingProgramFiles", {fileList});
}

bool askFixReadOnlyProgramFiles(const QString& fileList)
{
    return table().ask("askFixReadOnlyProgramFiles", {fileList, productLabel()});
}

void showMsgInvalidInstallation()
{
    const QString label = productLabel();
    const MessageTable::Entry& row = table().entry("showMsgInvalidInstallation");
    showMessage(table().text("showMsgInvalidInstallation"), row.style,
                modL10::translate(table().title("showMsgInvalidInstallation"), {label}), true, {label});
}

} // namespace modMSGFile
