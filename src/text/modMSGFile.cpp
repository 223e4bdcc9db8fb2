#include "text/modMSGFile.h"

#include "app/modCLShare.h"
#include "app/modProductLabel.h"
#include "text/modL10.h"
#include "util/modFilePathsCommon.h"

#include <QFileInfo>

using namespace modCLShare;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The box comes to the front even when another program is active.
constexpr int vbMsgBoxSetForeground = 0x10000;

// The English text to the common box, which translates and shows it.
int show(const QString& text, int style, const QString& title, const QVariantList& args = {})
{
    return showMessage(text, style, title, true, args);
}

// Texts translated here and shown as they are.
int showReady(const QString& text, int style, const QString& title) { return showMessage(text, style, title, false); }

QString productLabel() { return modProductLabel::getProductLabel(); }

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

} // namespace

namespace modMSGFile {

void showMsgNoFileSpecified(const QString& title)
{
    show(QStringLiteral("No file specified.\r\nPlease verify that the file name(s) are entered."), vbExclamation, title);
}

void showMsgInvalidFileFormat(const QString& title)
{
    show(QStringLiteral("Invalid file format.\r\nPlease verify the selected file name(s) are in the correct format."),
         vbExclamation, title);
}

bool askContinueInvalidFileFormat(const QString& title)
{
    return show(QStringLiteral("Invalid file format.\r\nPlease verify the selected file name(s) are in the correct "
                               "format.\r\n\r\nDo you wish to continue?"),
                vbYesNo + vbExclamation, title)
        == vbYes;
}

void showMsgFilesNotFound(const QString& fileNames, const QString& title)
{
    show(QStringLiteral("<ST>\r\nFile not found.\r\nPlease verify the file name(s) are correct."), vbExclamation, title,
         {fileNames});
}

void showMsgInvalidFileExtension(const QString& fileNames, const QString& title)
{
    show(QStringLiteral("<ST>\r\nInvalid file extension.\r\nPlease select a valid file extension."), vbExclamation,
         title, {fileNames});
}

void showMsgFileNotFound(const QString& path)
{
    show(QStringLiteral("File :' <ST> ' not found."), vbCritical, QStringLiteral("File Not Found"), {path});
}

void showMsgUnknownFileFormat(const QString& path)
{
    show(QStringLiteral("Unkown file format '<ST>'"), vbOKOnly, QStringLiteral("Unknown File Format"), {path});
}

void showMsgCouldNotOpenFile(const QString& path)
{
    show(QStringLiteral("Could not open '<ST>'"), vbCritical, QStringLiteral("File Open..."), {path});
}

void showMsgErrorOpeningDocument(const QString& path)
{
    show(QStringLiteral("Error opening document [ <ST> ] "), vbCritical, QStringLiteral("Document Open"), {path});
}

void showMsgUnableToOpenDesignFiles(const QString& fileList)
{
    if (isBlank(fileList))
        return;
    // The product's name is part of the English text, so each product has its own translation.
    show(productLabel() + QStringLiteral(" was unable to open the following ") + QStringLiteral("design file(s):")
             + kCrLf + QStringLiteral("<ST>"),
         vbCritical, QStringLiteral("Invalid File"), {fileList});
}

int askSaveChangesToDocument(const QString& documentName)
{
    return show(QStringLiteral("Do you want to save the changes to <ST>?"), vbYesNoCancel + vbQuestion,
                QStringLiteral("Confirmation"), {documentName});
}

int askSaveChangesToDesign()
{
    return show(QStringLiteral("Do you want to save the changes to the design?"), vbYesNoCancel + vbQuestion,
                QStringLiteral("Confirmation"));
}

void showMsgSaveDestinationInvalid(const QString& path)
{
    show(QStringLiteral("<ST>\r\nPlease verify the destination location exists and \r\nthat the file name does not "
                        "contain invalid characters."),
         vbExclamation, QStringLiteral("Error Saving File"), {path});
}

void showMsgSaveFileReadOnly(const QString& path)
{
    show(QStringLiteral("<ST>\r\nThe file exists with read-only attributes.\r\nPlease use a different file name."),
         vbExclamation, QStringLiteral("Error Saving File"), {path});
}

void showMsgSaveAccessDenied(const QString& path)
{
    show(QStringLiteral("Cannot save <ST>: Access is denied.\r\n\r\nVerify that the disk is not full or "
                        "write-protected\r\nand that the file is not currently in use."),
         vbExclamation, QStringLiteral("Error Saving File"), {path});
}

void showMsgFileInUse()
{
    show(QStringLiteral("Unable to save the file, another application may be using it."),
         vbExclamation + vbMsgBoxSetForeground, {});
}

void showMsgInvalidTemplateFiles(const QString& fileList)
{
    if (isBlank(fileList))
        return;
    show(QStringLiteral("The files below do not comply with the Korvane template file format. Hence they could not "
                        "be imported.\r\n<ST>"),
         vbExclamation, QStringLiteral("Invalid template files"), {fileList});
}

void showMsgInvalidFileNames(const QString& templateList)
{
    if (isBlank(templateList))
        return;
    show(QStringLiteral("Please specify valid file names for the following templates:\r\n<ST>"), vbExclamation,
         QStringLiteral("Invalid file names"), {templateList});
}

QString getMsgInvalidPathForFile(const QString& path)
{
    return modL10::translate(QStringLiteral("Invalid path for the file: <ST>"), {path});
}

void showMsgInvalidFilePath(const QString& path)
{
    showReady(getMsgInvalidPathForFile(path), vbOKOnly, QStringLiteral("Invalid File Path"));
}

void showMsgPathReset(const QString& problemText, const QString& title)
{
    // Folder names are case-sensitive here: the folder is shown as it is, since in capitals it
    // would name a folder that does not exist.
    const QString notice = modL10::translate(QStringLiteral("The path was reset to <ST>."),
                                             {modFilePathsCommon::getProgramFolder()});
    showReady(problemText + notice, vbInformation, title);
}

bool askCreateMissingDirectory()
{
    const QString text = modL10::translate(QStringLiteral("The specified directory does not exist.")) + kCrLf + kCrLf
        + modL10::translate(QStringLiteral("Do you wish to create the specified directory?")) + kCrLf + kCrLf;
    return showReady(text, vbYesNo + vbQuestion, QStringLiteral("Invalid directory path")) == vbYes;
}

void showMsgInformationText(const QString& text, const QString& title) { showReady(text, vbInformation, title); }

QString getMsgNoDestinationDirectory()
{
    return modL10::translate(QStringLiteral("No destination directory has been specified."));
}

QString getMsgDirectoryDoesNotExist() { return modL10::translate(QStringLiteral("The specified directory does not exist.")); }

QString getMsgDirectoryPathInvalidCharacters()
{
    return modL10::translate(QStringLiteral("The directory path contains invalid characters."));
}

QString getMsgTextFilePathInvalidCharacters()
{
    return modL10::translate(QStringLiteral("The selected text file path contains invalid characters."));
}

void showMsgTextFilePathInvalidCharacters() { showReady(getMsgTextFilePathInvalidCharacters(), vbOKOnly, {}); }

QString getMsgDBaseSourceNotFound(const QString& path)
{
    return QStringLiteral("Please make sure the dBASE file name is present in the mentioned path:") + kCrLf + path
        + kCrLf + kCrLf + QStringLiteral("The file name must not exceed 8 characters excluding the file extension.")
        + kCrLf + kCrLf + QStringLiteral("Also make sure that there are no invalid characters present in the file name.");
}

QString getMsgTextSourceNotFound(const QString& path)
{
    return QStringLiteral("Please make sure the Text file name is present in the mentioned path:") + kCrLf + path
        + kCrLf + kCrLf + QStringLiteral("Also make sure that there are no invalid characters present in the file name.");
}

QString getMsgFoxProSourceNotFound(const QString& path)
{
    const QString head = QStringLiteral("Please make sure the FoxPro file name is present in the mentioned path:") + kCrLf
        + path + kCrLf + kCrLf;
    // A ".dbf" is a free table; anything else names a database container.
    if (QFileInfo(path).suffix().toLower() == u"dbf")
        return head + QStringLiteral("Also make sure that there are no invalid characters present in the file name. and")
            + kCrLf + QStringLiteral("the free table file is not part of the Visual FoxPro Database.");
    return head + QStringLiteral("Also make sure that there are no invalid characters present in the file name.");
}

void showMsgDatabaseAccessDenied(const QString& path)
{
    show(QStringLiteral("Database <ST>: File access denied."), vbOKOnly, QStringLiteral("Access denied!"), {path});
}

void showMsgSampleDatabaseMissing()
{
    show(QStringLiteral("The sample database file is missing."), vbInformation,
         QStringLiteral("Sample Database File Not Found"));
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
    // The box translates a title without arguments, so the title's place is filled here.
    show(QStringLiteral("The <ST> installation appears to be corrupt. Please run the installer to repair the installation."),
         vbCritical, modL10::translate(QStringLiteral("Invalid <ST> Installation"), {label}), {label});
}

void showMsgHelpFileMissing()
{
    show(QStringLiteral("No help file is installed with <ST>, so help cannot be shown."), vbInformation,
         QStringLiteral("Help"), {productLabel()});
}

} // namespace modMSGFile
