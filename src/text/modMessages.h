#pragma once

#include <QString>

// Message procedures that the error report and the start-up call.
namespace modMessages {
void showMsgUnknownError(const QString& procedureName);
void showMsgUnableToAllocateMemory(const QString& procedureName);
void showMsgPrinterError(int errorNumber, const QString& procedureName, const QString& description);
void showMsgErrorDetails(int errorNumber, const QString& procedureName, const QString& description);
void showMsgErrorText(const QString& text);
void showMsgStartupError(const QString& text);
void showMsgDesignInterfaceInaccessible(const QString& userName);
bool showMsgUpgradeConfigurationFiles();
}

namespace modMSGFile {
void showMsgInstallationCorrupt();
}
