#pragma once

#include "base/infLaunchers.h"
#include "document/clsDocumentWindow.h"

class clsDocument;
class clsWDOColumnAttributesList;
class clsWDORecordset;
class QImage;

// Saving the document of a designer window: Save and Save As, a document file written whole
// before it replaces the old one, the server key stamped on or removed, the current design saved
// as a picture; the save dialog's file types and extension rules.
namespace modFileSave {

enum SaveMode : int { smSave = 0, smSaveAs = 1 };
enum FileType : int {
    ftDesign = 0, ftDesignOrImage = 1, ftImage = 2, ftDatabase = 3, ftDelimitedText = 4, ftPlainText = 6
};

// Asks for a name when one is needed and checks it; true when saved.
bool fileSaveRoutine(const DocumentWindowPtr& window, int mode);
// Stamps, writes and marks the window saved; a document damaged when read is written over its own
// file only with the user's consent.
bool saveWKVFile(const DocumentWindowPtr& window, const QString& target);
// The document's server key emptied, then set to the policy's when the policy signs documents;
// false when there is no policy to read.
bool applyServerKey(clsDocument& document);
// The window's current side as an image at a resolution the user chooses; true also when cancelled.
bool renderDesignToPicture(const DocumentWindowPtr& window, const QString& target);
// The document written over an existing file; false when there is none.
bool saveDocumentCopy(const clsDocument* document, const QString& target);
// "Export Design...": a copy of the document where the user chooses; an existing file is replaced
// only by a complete copy. False when cancelled or not written (the user is told).
bool exportDesignFile(const clsDocument* document);
bool copyExportedDesign(const QString& temporaryPath, QString& chosenName);
QString browseForDesignSaveAs();
// "Save Image as...": the picture file saved where the user chooses in the type chosen; the chosen
// path, or empty when cancelled or not written (the user is told).
QString saveImageAs(const QString& sourcePicturePath, int compression);
bool savePictureToFile(const QImage& picture, const QString& path);
// The name of a new database file; empty when cancelled. Access files cannot be written here: the
// new database is a SQLite file, its ".db" added unless the name has it.
QString browseForDatabaseSaveAs();
// A file name for delimited text (4) or plain text (6) with the extension of the chosen filter,
// asked again after an invalid path; empty when cancelled. The default name is offered first.
QString browseForValidSaveFile(int fileType, const QString& defaultName);
void initializeSaveDialog(SaveDialogRequest& dialog, int fileType);
void prepareSaveDialog(SaveDialogRequest& dialog, int fileType);
// The extension of the type and filter appended unless the name has it already; nothing replaced.
QString fixFileExtension(int fileType, int filterIndex, const QString& name);

// The file progress bar: advances by a step, never past its end; or by an amount in whole units.
void stepFileProgress(double step);
void advanceFileProgress(double amount);
void setFileProgressStep(double step);
double getFileProgressStep();

} // namespace modFileSave
