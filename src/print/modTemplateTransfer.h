#pragma once

#include <QString>
#include <QStringList>

class clsTemplateDBManager;

// Template files in and out of the catalogue: the file names an export may use, and the export and
// import runs with their replace questions. A run keeps one standing answer: Yes and No ask again
// at the next conflict, Yes to all and No to all stand for the rest of the run, Cancel ends it.
namespace modTemplateTransfer {

// The template name as a file name: every character a file name may not hold becomes "_".
QString toFileName(const QString& templateName);
// The text without the characters a file name may not hold.
QString removeInvalidCharacters(const QString& text);
// A name of a file inside a folder: not blank, not "." or "..", no folder part, no character a file
// name may not hold.
bool isValidFileName(const QString& fileName);
// The file's path in the folder, ".wkm" added unless the name already ends so (any case).
QString getDestinationPath(const QString& folder, const QString& fileName);

struct ExportResult {
    QStringList failed;   // products not written
    bool cancelled = false;
};
// Writes each product's template file to the destination of the same position.
ExportResult exportProducts(clsTemplateDBManager& templates, const QStringList& productNames,
                            const QStringList& destinations);

// Asks where each named product goes (the export dialog may narrow the names) and exports them;
// nothing when no name is given or the dialog is cancelled.
void exportChosenProducts(clsTemplateDBManager& templates, QStringList names);

struct ImportResult {
    QStringList imported; // product names added or replaced, in file order
    QStringList invalid;  // files that hold no template, or whose question failed
    bool cancelled = false;
};
// Reads each file and adds its product, or replaces the product of its name, linking it to the
// category.
ImportResult importTemplateFiles(clsTemplateDBManager& templates, const QStringList& files,
                                 const QString& categoryName);

} // namespace modTemplateTransfer
