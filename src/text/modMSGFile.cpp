/*
 * Shows the boxes and builds the texts about files, folders, data-source files and the
 * installation. The table of rows holds each English text with its title, style and expected
 * answer; the functions look a row up by its key, add the values and hand the result to the common
 * message box or back to the caller. A text reaches the box in one of two states: still English,
 * for the box to look up, or already translated, to be shown as it is. Mixing the two states is
 * the main thing to avoid when adding a message here.
 */
#include "text/modMSGFile.h"

#include "base/modCLShare.h"
#include "base/modProductLabel.h"
#include "text/MessageTable.h"
#include "text/modL10.h"
#include "util/modFilePathsCommon.h"

#include <QFileInfo>

using namespace modCLShare;

namespace modMSGFile {
namespace {

// Joins the pieces of a text with the same line break that the rows spell out, so a message put
// together from several rows keeps one kind of line end.
const QString kCrLf = QStringLiteral("\r\n");
// The box comes to the front even when another program is active.
constexpr int vbMsgBoxSetForeground = 0x10000;

// The fields of a row are key, English text, title, box style and expected answer, where 0 means
// that no answer is compared. The functions below name the keys as plain strings, so a renamed key
// must be changed in both places. A key with a dot holds a further piece of the message named
// before the dot. Each <ST> is a place for a value, filled in the order of the arguments. The
// English text is also what the translation is looked up by, so changing one letter changes the
// lookup.
const MessageTable::Entry kMessages[] = {
    {"showMsgNoFileSpecified", "No file specified.\r\nPlease verify that the file name(s) are entered.", "", vbExclamation, 0},
    {"showMsgInvalidFileFormat", "Invalid file format.\r\nPlease verify the selected file name(s) are in the correct format.", "", vbExclamation, 0},
    {"askContinueInvalidFileFormat", "Invalid file format.\r\nPlease verify the selected file name(s) are in the correct format.\r\n\r\nDo you wish to continue?", "", vbYesNo + vbExclamation, vbYes},
    {"showMsgFilesNotFound", "<ST>\r\nFile not found.\r\nPlease verify the file name(s) are correct.", "", vbExclamation, 0},
    {"showMsgInvalidFileExtension", "<ST>\r\nInvalid file extension.\r\nPlease select a valid file extension.", "", vbExclamation, 0},
    {"showMsgFileNotFound", "File :' <ST> ' not found.", "File Not Found", vbCritical, 0},
    {"showMsgUnknownFileFormat", "Unkown file format '<ST>'", "Unknown File Format", vbOKOnly, 0},
    {"showMsgCouldNotOpenFile", "Could not open '<ST>'", "File Open...", vbCritical, 0},
    {"showMsgErrorOpeningDocument", "Error opening document [ <ST> ] ", "Document Open", vbCritical, 0},
    {"showMsgUnableToOpenDesignFiles", " was unable to open the following design file(s):\r\n<ST>", "Invalid File", vbCritical, 0},
    {"askSaveChangesToDocument", "Do you want to save the changes to <ST>?", "Confirmation", vbYesNoCancel + vbQuestion, vbYes},
    {"askSaveChangesToDesign", "Do you want to save the changes to the design?", "Confirmation", vbYesNoCancel + vbQuestion, vbYes},
    {"showMsgSaveDestinationInvalid", "<ST>\r\nPlease verify the destination location exists and \r\nthat the file name does not contain invalid characters.", "Error Saving File", vbExclamation, 0},
    {"showMsgSaveFileReadOnly", "<ST>\r\nThe file exists with read-only attributes.\r\nPlease use a different file name.", "Error Saving File", vbExclamation, 0},
    {"showMsgSaveAccessDenied", "Cannot save <ST>: Access is denied.\r\n\r\nVerify that the disk is not full or write-protected\r\nand that the file is not currently in use.", "Error Saving File", vbExclamation, 0},
    {"showMsgFileInUse", "Unable to save the file, another application may be using it.", "", vbExclamation + vbMsgBoxSetForeground, 0},
    {"showMsgInvalidTemplateFiles", "The files below do not comply with the Korvane template file format. Hence they could not be imported.\r\n<ST>", "Invalid template files", vbExclamation, 0},
    {"showMsgInvalidFileNames", "Please specify valid file names for the following templates:\r\n<ST>", "Invalid file names", vbExclamation, 0},
    {"getMsgInvalidPathForFile", "Invalid path for the file: <ST>", "Invalid File Path", vbOKOnly, 0},
    {"askCreateMissingDirectory", "The specified directory does not exist.", "Invalid directory path", vbYesNo + vbQuestion, vbYes},
    {"askCreateMissingDirectory.question", "Do you wish to create the specified directory?", "Invalid directory path", vbYesNo + vbQuestion, vbYes},
    {"getMsgNoDestinationDirectory", "No destination directory has been specified.", "", vbOKOnly, 0},
    {"getMsgDirectoryDoesNotExist", "The specified directory does not exist.", "", vbOKOnly, 0},
    {"getMsgDirectoryPathInvalidCharacters", "The directory path contains invalid characters.", "", vbOKOnly, 0},
    {"getMsgTextFilePathInvalidCharacters", "The selected text file path contains invalid characters.", "", vbOKOnly, 0},
    {"showMsgInformationText", "", "", vbOKOnly + vbInformation, 0},
    {"showMsgPathReset", "The path was reset to <ST>.", "", vbOKOnly + vbInformation, 0},
    {"getMsgDBaseSourceNotFound", "Please make sure the dBASE file name is present in the mentioned path:", "", vbOKOnly, 0},
    {"getMsgDBaseSourceNotFound.length", "The file name must not exceed 8 characters excluding the file extension.", "", vbOKOnly, 0},
    {"getMsgTextSourceNotFound", "Please make sure the Text file name is present in the mentioned path:", "", vbOKOnly, 0},
    {"getMsgFoxProSourceNotFound", "Please make sure the FoxPro file name is present in the mentioned path:", "", vbOKOnly, 0},
    {"getMsgFoxProSourceNotFound.freeTable", "Also make sure that there are no invalid characters present in the file name. and", "", vbOKOnly, 0},
    {"getMsgFoxProSourceNotFound.container", "the free table file is not part of the Visual FoxPro Database.", "", vbOKOnly, 0},
    {"getMsgTextSourceNotFound.characters", "Also make sure that there are no invalid characters present in the file name.", "", vbOKOnly, 0},
    {"showMsgDatabaseAccessDenied", "Database <ST>: File access denied.", "Access denied!", vbOKOnly, 0},
    {"showMsgSampleDatabaseMissing", "The sample database file is missing.", "Sample Database File Not Found", vbInformation, 0},
    {"askContinueMissingProgramFiles", "The following program files appear to be missing:\r\n\r\n<ST>\r\n\r\nContinue anyway?", "Problem With Installation", vbYesNo + vbCritical, vbYes},
    {"askFixReadOnlyProgramFiles", "The following program files are set read-only:\r\n\r\n<ST>\r\n\r\n<ST> will attempt to fix this problem. Please close all other applications before continuing. If the the problem persists, contact our Technical Support Team.\r\n\r\nContinue?", "Problem With Installation", vbYesNo + vbCritical, vbYes},
    {"showMsgInvalidInstallation", "The <ST> installation appears to be corrupt. Please run the installer to repair the installation.", "Invalid <ST> Installation", vbOKOnly + vbCritical, 0},
    {"showMsgHelpFileMissing", "No help file is installed with <ST>, so help cannot be shown.", "Help", vbInformation, 0},
};

// Works before the definition further down because the header already declares catalogue().
const MessageTable& table() { return catalogue(); }
// Gives the translated text with its values filled in. The table's own text() gives the raw
// English instead, which is what the building functions need when the joined whole is still to be
// looked up.
QString text(const char* procedure, const QVariantList& args = {}) { return table().translated(procedure, args); }
QString productLabel() { return modProductLabel::getProductLabel(); }
// A list made only of spaces or line breaks counts as blank too, so such a list opens no box.
bool isBlank(const QString& value) { return value.trimmed().isEmpty(); }

// A row shown under the caller's own title (the box translates it).
int showWithTitle(const char* procedure, const QString& title, const QVariantList& args = {})
{
    // The raw English goes out with true, which leaves the lookup and the filling of the places to
    // the box. Only the style comes from the row; the row's own title is not used. The button code
    // is returned for the one caller that asks a question.
    return showMessage(table().text(procedure), table().entry(procedure).style, title, true, args);
}

} // namespace

const MessageTable& catalogue()
{
    // Built at the first call and kept until the program ends. The language makes this first
    // construction happen once even when two threads arrive together.
    static const MessageTable messages(kMessages);
    return messages;
}

void showMsgNoFileSpecified(const QString& title) { showWithTitle("showMsgNoFileSpecified", title); }
void showMsgInvalidFileFormat(const QString& title) { showWithTitle("showMsgInvalidFileFormat", title); }

bool askContinueInvalidFileFormat(const QString& title)
{
    // Compares the button code with the answer stored in the row, vbYes. A 0, which stands for no
    // box shown, does not match and so counts as a refusal to continue.
    return showWithTitle("askContinueInvalidFileFormat", title) == table().entry("askContinueInvalidFileFormat").expected;
}

void showMsgFilesNotFound(const QString& fileNames, const QString& title)
{
    // The names fill the place at the top of the text, so they stand on a line of their own above
    // "File not found.".
    showWithTitle("showMsgFilesNotFound", title, {fileNames});
}

void showMsgInvalidFileExtension(const QString& fileNames, const QString& title)
{
    showWithTitle("showMsgInvalidFileExtension", title, {fileNames});
}

// Uses the title of its own row, unlike showMsgFilesNotFound, which takes the caller's. For the
// path a.txt the English text reads: File :' a.txt ' not found.
void showMsgFileNotFound(const QString& path) { table().show("showMsgFileNotFound", {path}); }
void showMsgUnknownFileFormat(const QString& path) { table().show("showMsgUnknownFileFormat", {path}); }
void showMsgCouldNotOpenFile(const QString& path) { table().show("showMsgCouldNotOpenFile", {path}); }
void showMsgErrorOpeningDocument(const QString& path) { table().show("showMsgErrorOpeningDocument", {path}); }

void showMsgUnableToOpenDesignFiles(const QString& fileList)
{
    // A caller can pass its list of failures without testing it first, since a blank list ends
    // here with no box. The row's text starts with a space because the product label is put
    // directly in front of it.
    if (isBlank(fileList))
        return;
    // The product's name is part of the English text, so each product has its own translation.
    table().showBuilt("showMsgUnableToOpenDesignFiles", productLabel() + table().text("showMsgUnableToOpenDesignFiles"),
                      {fileList});
}

int askSaveChangesToDocument(const QString& documentName)
{
    // Returns the raw button code, not a bool, because Yes, No and Cancel lead to three different
    // actions. The row's expected answer plays no part here. A caller that discards the document
    // on anything but vbYes would lose changes on Cancel and on 0.
    return table().show("askSaveChangesToDocument", {documentName});
}

int askSaveChangesToDesign() { return table().show("askSaveChangesToDesign"); }

void showMsgSaveDestinationInvalid(const QString& path) { table().show("showMsgSaveDestinationInvalid", {path}); }
void showMsgSaveFileReadOnly(const QString& path) { table().show("showMsgSaveFileReadOnly", {path}); }
void showMsgSaveAccessDenied(const QString& path) { table().show("showMsgSaveAccessDenied", {path}); }
// The style of this row adds the foreground flag to the icon. The flag is 65536, far above the
// button and icon values, so the sum leaves those as they were.
void showMsgFileInUse() { table().show("showMsgFileInUse"); }

void showMsgInvalidTemplateFiles(const QString& fileList)
{
    // Nothing is shown for a blank list, so the heading sentence cannot appear without files under
    // it.
    if (!isBlank(fileList))
        table().show("showMsgInvalidTemplateFiles", {fileList});
}

void showMsgInvalidFileNames(const QString& templateList)
{
    if (!isBlank(templateList))
        table().show("showMsgInvalidFileNames", {templateList});
}

QString getMsgInvalidPathForFile(const QString& path) { return text("getMsgInvalidPathForFile", {path}); }

void showMsgInvalidFilePath(const QString& path)
{
    // The text comes back translated and with the path in it, so it is shown ready; a second
    // lookup would find no entry for a text that holds a path. The row is named again only for its
    // title and style.
    table().showReady("getMsgInvalidPathForFile", getMsgInvalidPathForFile(path));
}

bool askCreateMissingDirectory()
{
    // Both sentences are translated on their own and then joined: statement, blank line, question,
    // blank line. Rewording one leaves the other's translation valid.
    const QString shown = text("askCreateMissingDirectory") + kCrLf + kCrLf + text("askCreateMissingDirectory.question")
        + kCrLf + kCrLf;
    // The joined text is shown ready, and the answer is compared with vbYes directly, the same
    // value the row expects.
    return table().showReady("askCreateMissingDirectory", shown) == vbYes;
}

QString getMsgNoDestinationDirectory() { return text("getMsgNoDestinationDirectory"); }
QString getMsgDirectoryDoesNotExist() { return text("getMsgDirectoryDoesNotExist"); }
QString getMsgDirectoryPathInvalidCharacters() { return text("getMsgDirectoryPathInvalidCharacters"); }
QString getMsgTextFilePathInvalidCharacters() { return text("getMsgTextFilePathInvalidCharacters"); }

void showMsgTextFilePathInvalidCharacters()
{
    table().showReady("getMsgTextFilePathInvalidCharacters", getMsgTextFilePathInvalidCharacters());
}

void showMsgInformationText(const QString& readyText, const QString& title)
{
    // With false the box takes text and title as they come, so the caller must pass a title that
    // is already translated. The row supplies just the style.
    showMessage(readyText, table().entry("showMsgInformationText").style, title, false);
}

void showMsgPathReset(const QString& problemText, const QString& title)
{
    // Folder names are case-sensitive here: the folder is shown as it is, since in capitals it
    // would name a folder that does not exist.
    const QString notice = text("showMsgPathReset", {modFilePathsCommon::getProgramFolder()});
    // No separator is put between the two parts, so problemText has to end with its own space or
    // line break. It must also arrive translated, as the notice is, because the box is told not to
    // look anything up.
    showMessage(problemText + notice, table().entry("showMsgPathReset").style, title, false);
}

// These texts go into the catalogue's error as they are (English, with the path joined in).
QString getMsgDBaseSourceNotFound(const QString& path)
{
    // Built from raw English rows, not from translated ones. The path stands on its own line,
    // followed by the rule on the length of the name and the one on characters. That last row is
    // shared with the Text and FoxPro messages, so rewording it changes all three.
    return table().text("getMsgDBaseSourceNotFound") + kCrLf + path + kCrLf + kCrLf
        + table().text("getMsgDBaseSourceNotFound.length") + kCrLf + kCrLf
        + table().text("getMsgTextSourceNotFound.characters");
}

QString getMsgTextSourceNotFound(const QString& path)
{
    return table().text("getMsgTextSourceNotFound") + kCrLf + path + kCrLf + kCrLf
        + table().text("getMsgTextSourceNotFound.characters");
}

QString getMsgFoxProSourceNotFound(const QString& path)
{
    const QString head = table().text("getMsgFoxProSourceNotFound") + kCrLf + path + kCrLf + kCrLf;
    // A ".dbf" is a free table; anything else names a database container.
    if (QFileInfo(path).suffix().toLower() == u"dbf")
        return head + table().text("getMsgFoxProSourceNotFound.freeTable") + kCrLf
            + table().text("getMsgFoxProSourceNotFound.container");
    // The suffix is lower-cased first, so orders.DBF gets the free-table advice, whose two rows
    // form one sentence across a line break. A path such as orders.dbc, or one with no suffix,
    // ends up here with the general advice on characters.
    return head + table().text("getMsgTextSourceNotFound.characters");
}

void showMsgDatabaseAccessDenied(const QString& path) { table().show("showMsgDatabaseAccessDenied", {path}); }
void showMsgSampleDatabaseMissing() { table().show("showMsgSampleDatabaseMissing"); }

bool askContinueMissingProgramFiles(const QString& fileList)
{
    return table().ask("askContinueMissingProgramFiles", {fileList});
}

bool askFixReadOnlyProgramFiles(const QString& fileList)
{
    // The order of the values matters: the file list fills the first place in the text and the
    // product label the second.
    return table().ask("askFixReadOnlyProgramFiles", {fileList, productLabel()});
}

void showMsgInvalidInstallation()
{
    const QString label = productLabel();
    // The box translates a title without arguments, so the title's place is filled here.
    const MessageTable::Entry& row = table().entry("showMsgInvalidInstallation");
    // The label is used twice: it is filled into the translated title here, and it is passed on as
    // an argument for the text, which still goes to the box in English.
    showMessage(table().text("showMsgInvalidInstallation"), row.style,
                modL10::translate(table().title("showMsgInvalidInstallation"), {label}), true, {label});
}

void showMsgHelpFileMissing() { table().show("showMsgHelpFileMissing", {productLabel()}); }

} // namespace modMSGFile
