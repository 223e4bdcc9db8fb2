#pragma once

#include "document/clsDocumentWindow.h"

#include <QList>

#include <functional>

// The designer's open document windows and its file progress bar.
namespace modDocumentManagement {

// A new window for a document of the group, shown through the launchers, its document captioned
// with the group and the next window number ("ID Cards - 3"); none when none opened.
DocumentWindowPtr createDocumentWindow(const QString& documentGroup);
// One more than the highest number of the open windows captioned "<title> - <number>" (title
// compared ignoring case; only the last "-" splits off the number).
int getNextDocumentNumber(const QString& title);
// The window whose document is the file at the path (as this platform names files: case counts,
// a file is known by its canonical path); none.
DocumentWindowPtr findDocumentWindow(const QString& path);
// True when a window other than the one given (told apart by itself) holds that file.
bool isFileOpenInAnotherWindow(const QString& path, const clsDocumentWindow* window);
// The current design made double-sided (printing both sides) or single-sided (printing and
// editing the front); setDoubleSided also drops the back side's undo entries when the back goes,
// redraws and marks the document changed.
void applyDoubleSided(const DocumentWindowPtr& window, bool doubleSided);
void setDoubleSided(const DocumentWindowPtr& window, bool doubleSided);
// A window just made for a new document: paper chosen for its page, zoomed to fit, marked new, its
// layers window and commands brought up to date. A failure stops the rest and is reported.
void setEnviornmentForNewDocument(const DocumentWindowPtr& window);
// What only the designer's frame can do for such a window; it installs it (empty: the window is
// just shown again).
struct NewDocumentEnvironment {
    std::function<void(const DocumentWindowPtr&)> fitToScreen;
    std::function<void(const DocumentWindowPtr&)> refreshControls;
};
void setNewDocumentEnvironment(NewDocumentEnvironment environment);
void activateDocumentWindow(const DocumentWindowPtr& window);
void refreshDocumentWindow(const DocumentWindowPtr& window);
void closeDocumentWindow(const clsDocumentWindow* window);
DocumentWindowPtr getActiveDocumentWindow();
void setActiveDocumentWindow(const DocumentWindowPtr& window);
QList<DocumentWindowPtr> getDocumentWindows();

// The file progress bar: a value of a maximum, shown while a file is opened or saved.
struct FileProgress {
    double value = 0;
    double maximum = 100;
    bool visible = false;
};
FileProgress& fileProgress();
// The bar shown set to 0, or hidden; the window that shows the bar follows every change.
void startFileProgress();
void hideFileProgress();
void setFileProgressListener(std::function<void(const FileProgress&)> listener);
void notifyFileProgress();

} // namespace modDocumentManagement
