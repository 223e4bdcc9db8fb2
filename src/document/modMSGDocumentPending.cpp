/*
 * Shows the message boxes for documents that fail to open, save or read cleanly. Each function
 * fixes its own wording, icon and title and hands them to one local helper, which passes them to
 * showMessage together with the values for the text. All but one only inform and return nothing;
 * the question about a damaged document returns the user's choice, which the caller has to act on.
 * No state is kept between calls.
 */
#include "document/modMSGDocumentPending.h"

#include "base/modCLShare.h"
#include "base/modProductLabel.h"

using namespace modCLShare;

namespace {
// args holds one entry for each "<ST>" in the text, in the order they appear, so a reworded text
// that moves or adds a placeholder needs its list changed too. The result is the button pressed,
// which only the yes/no question reads.
int show(const QString& text, int style, const QString& title, const QVariantList& args = {})
{
    return showMessage(text, style, title, true, args);
}

const QString kErrorSavingFile = QStringLiteral("Error Saving File");
const QString kDamagedDocument = QStringLiteral("Damaged Document");
}

namespace modMSGDocumentPending {





void showMsgCouldNotOpenFiles(const QString& failureList)
{
    // The label fills the first placeholder and the list the second. The list brings its own
    // leading line break, so an empty line separates it from the heading.
    show(QStringLiteral("<ST> was unable to open the following design file(s):\r\n<ST>"), vbCritical,
         QStringLiteral("Invalid File"), {modProductLabel::getProductLabel(), failureList});
}

void showMsgUnsignedDesignRefused()
{
    show(QStringLiteral("This design is not digitally signed. The security policy of this server opens signed designs "
                        "only."),
         vbOKOnly, QStringLiteral("Secure Sign Authentication Failed"));
}

void showMsgGettingStartedGuideUnavailable()
{
    show(QStringLiteral("The Getting Started Guide could not be opened. Make sure that you have a PDF viewer such as "
                        "Adobe Acrobat installed and try again."),
         vbOKOnly, QStringLiteral("Cannot Open Getting Started Guide"));
}

void showMsgFileReadOnly(const QString& fileName)
{
    show(QStringLiteral("<ST>\r\nThe file exists with read-only attributes.\r\nPlease use a different file name."),
         vbExclamation, kErrorSavingFile, {fileName});
}

void showMsgInvalidDestination(const QString& fileName)
{
    show(QStringLiteral("<ST>\r\nPlease verify the destination location exists and \r\nthat the file name does not "
                        "contain invalid characters."),
         vbExclamation, kErrorSavingFile, {fileName});
}

void showMsgFileNotWritten(const QString& fileName)
{
    show(QStringLiteral("<ST>\r\nThe file could not be written. Please check the free space and your rights on the "
                        "destination."),
         vbExclamation, kErrorSavingFile, {fileName});
}


void showMsgAccessDenied(const QString& fileName)
{
    show(QStringLiteral("Cannot save <ST>: Access is denied.\r\n\r\nVerify that the disk is not full or "
                        "write-protected\r\nand that the file is not currently in use."),
         vbExclamation, kErrorSavingFile, {fileName});
}

void showMsgDamagedDocument(const QString& path, const QString& details)
{
    show(QStringLiteral("The document '<ST>' is damaged:\r\n<ST>\r\n\r\nWhat could be read is shown. The file will "
                        "not be saved over without your consent."),
         vbExclamation, kDamagedDocument, {path, details});
}

bool askOverwriteDamagedDocument(const QString& path)
{
    // The second button, No, is the default, so pressing Enter at once does not replace the file.
    // Only vbYes counts as consent; any other result gives false.
    return show(QStringLiteral("'<ST>' was damaged when it was opened. Saving replaces the file with what could be "
                               "read; the rest of it is lost.\r\n\r\nSave over it anyway?"),
                vbYesNo + vbExclamation + vbDefaultButton2, kDamagedDocument, {path})
        == vbYes;
}

void showMsgUnsupportedOlderFormat(const QString& path)
{
    show(QStringLiteral("'<ST>' is in an unsupported older format and cannot be opened."), vbExclamation,
         QStringLiteral("Unsupported Older Format"), {path});
}

} // namespace modMSGDocumentPending
