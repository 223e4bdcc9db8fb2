#pragma once

#include <QString>

// Messages of opening, saving and reading documents, until the message module takes them in.
namespace modMSGDocumentPending {

// The failure list: each path preceded by a line break.
void showMsgCouldNotOpenFiles(const QString& failureList);
// A policy that signs every design refuses one without a signature (its signature was removed).
void showMsgUnsignedDesignRefused();
void showMsgGettingStartedGuideUnavailable();

void showMsgFileReadOnly(const QString& fileName);
void showMsgInvalidDestination(const QString& fileName);
// A file that could not be written whole; what was there before stays.
void showMsgFileNotWritten(const QString& fileName);
void showMsgAccessDenied(const QString& fileName);

// A document read with damage: what could be read is kept and the file is not saved over unasked.
void showMsgDamagedDocument(const QString& path, const QString& details);
// True when the user agrees to save a document that was damaged when read over its file.
bool askOverwriteDamagedDocument(const QString& path);
void showMsgUnsupportedOlderFormat(const QString& path);

} // namespace modMSGDocumentPending
