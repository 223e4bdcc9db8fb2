#include "text/modMSGFile.h"

#include "app/modCLShare.h"
#include "app/modProductLabel.h"
#include "text/modL10.h"
#include "util/modFilePathsCommon.h"

using namespace modCLShare;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The English text to the common box, which translates and shows it.
int show(const QString& text, int style, const QString& title, const QVariantList& args = {})
{
    return showMessage(text, style, title, true, args);
}

// Texts translated here and shown as they are.
int showReady(const QString& text, int style, const QString& title) { return showMessage(text, style, title, false); }

QString productLabel() { return modProductLabel::getProductLabel(); }

} // namespace

namespace modMSGFile {

bool askCreateMissingDirectory()
{
    const QString text = modL10::translate(QStringLiteral("The specified directory does not exist.")) + kCrLf + kCrLf
        + modL10::translate(QStringLiteral("Do you wish to create the specified directory?")) + kCrLf + kCrLf;
    return showReady(text, vbYesNo + vbQuestion, QStringLiteral("Invalid directory path")) == vbYes;
}

QString getMsgNoDestinationDirectory() { return modL10::translate(QStringLiteral("No destination directory has been specified.")); }
QString getMsgDirectoryDoesNotExist() { return modL10::translate(QStringLiteral("The specified directory does not exist.")); }

QString getMsgDirectoryPathInvalidCharacters()
{
    return modL10::translate(QStringLiteral("The directory path contains invalid characters."));
}

void showMsgInformationText(const QString& text, const QString& title) { showReady(text, vbInformation, title); }

void showMsgPathReset(const QString& problemText, const QString& title)
{
    // Folder names are case-sensitive here, so the folder is shown as it is.
    const QString notice = modL10::translate(QStringLiteral("The path was reset to <ST>."),
                                             {modFilePathsCommon::getProgramFolder()});
    showReady(problemText + notice, vbInformation, title);
}

bool askContinueMissingProgramFiles(const QString& fileList)
{
    return show(QStringLiteral("The following program files appear to be missing:\r\n\r\n<ST>\r\n\r\nContinue anyway?"),
                vbYesNo + vbCritical, QStringLiteral("Problem With Installation"), {fileList})
        == vbYes;
}

bool askFixReadOnlyProgramFiles(const QString& fileList)
{
    const QString text = QStringLiteral(
        "The following program files are set read-only:\r\n\r\n<ST>\r\n\r\n<ST> will attempt to fix this problem. "
        "Please close all other applications before continuing. If the the problem persists, contact our Technical "
        "Support Team.\r\n\r\nContinue?");
    return show(text, vbYesNo + vbCritical, QStringLiteral("Problem With Installation"), {fileList, productLabel()})
        == vbYes;
}

void showMsgInvalidInstallation()
{
    const QString label = productLabel();
    show(QStringLiteral("The <ST> installation appears to be corrupt. Please run the installer to repair the installation."),
         vbCritical, modL10::translate(QStringLiteral("Invalid <ST> Installation"), {label}), {label});
}

} // namespace modMSGFile
