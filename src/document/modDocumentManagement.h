#pragma once

#include "document/clsDocumentWindow.h"

#include <QList>

#include <functional>

// The designer's open document windows and its file progress bar.
namespace modDocumentManagement {

// A new window for a document of the group, shown through the launchers; none when none opened.
DocumentWindowPtr createDocumentWindow(const QString& documentGroup);
// The window whose document has the path (compared without regard to case); none.
DocumentWindowPtr findDocumentWindow(const QString& path);
// True when a window other than the one given holds a document with that path.
bool isFileOpenInOtherWindow(const QString& path, const clsDocumentWindow* window);
// A window just made for a new document: paper chosen for its page, marked new, shown again.
void setEnviornmentForNewDocument(const DocumentWindowPtr& window);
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
