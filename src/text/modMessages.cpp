#include "text/modMessages.h"

#include "app/modCLShare.h"
#include "app/modProductLabel.h"
#include "text/modL10.h"

using namespace modCLShare;

namespace modMessages {

void showMsgUnknownError(const QString& procedureName)
{
    showMessage(QStringLiteral("Unknown Error in <ST>"), vbExclamation, modProductLabel::getProductLabel(), true,
                {procedureName});
}

void showMsgUnableToAllocateMemory(const QString& procedureName)
{
    showMessage(QStringLiteral("Error in : <ST>\r\nUnable to allocate memory."), vbCritical,
                modProductLabel::getProductLabel(), true, {procedureName});
}

void showMsgPrinterError(int errorNumber, const QString& procedureName, const QString& description)
{
    showMessage(QStringLiteral("Error in: <ST>\r\nPrinter Error:<ST>\r\n<ST>"), vbCritical,
                modProductLabel::getProductLabel(), true, {procedureName, errorNumber, description});
}

void showMsgErrorDetails(int errorNumber, const QString& procedureName, const QString& description)
{
    showMessage(QStringLiteral("Error in : <ST>\r\nNumber : <ST>\r\nDescription : <ST>"), vbCritical,
                modProductLabel::getProductLabel(), true, {procedureName, errorNumber, description});
}

void showMsgErrorText(const QString& text)
{
    showMessage(text, vbCritical, modProductLabel::getProductLabel(), false);
}

void showMsgStartupError(const QString& text)
{
    showMessage(text, vbCritical, modProductLabel::getProductLabel(), false);
}

void showMsgDesignInterfaceInaccessible(const QString& userName)
{
    showMessage(QStringLiteral("User '<ST>' does not have rights to access the design interface."), vbOKOnly,
                QStringLiteral("Design Interface Inaccessible"), true, {userName});
}

bool showMsgUpgradeConfigurationFiles()
{
    const QString prompt = QStringLiteral("<ST> needs to upgrade it's internal database file.\r\n"
                                          "Press \"OK\" to proceed\r\nPress \"Cancel\" to abort");
    return showMessage(prompt, vbOKCancel, QStringLiteral("Upgrade Configuration Files"), true,
                       {modProductLabel::getProductLabel()}) == vbOK;
}

} // namespace modMessages

namespace modMSGFile {

void showMsgInstallationCorrupt()
{
    const QString label = modProductLabel::getProductLabel();
    showMessage(QStringLiteral("The <ST> installation appears to be corrupt. Please run the installer to repair the installation."),
                vbCritical, modL10::translate(QStringLiteral("Invalid <ST> Installation"), {label}), true, {label});
}

} // namespace modMSGFile
