#include "document/modDocumentManagement.h"

#include "base/modDialogs.h"
#include "document/clsDocument.h"

namespace modDocumentManagement {

namespace {
struct Windows {
    QList<DocumentWindowPtr> open;
    std::weak_ptr<clsDocumentWindow> active;
    FileProgress progress;
    std::function<void(const FileProgress&)> listener;
};

Windows& windows()
{
    static Windows w;
    return w;
}
}

DocumentWindowPtr createDocumentWindow(const QString& documentGroup)
{
    auto window = std::make_shared<clsDocumentWindow>();
    window->getDocument()->getPageSettings()->setDocumentGroup(documentGroup);
    windows().open.append(window);
    windows().active = window;
    modDialogs::getLaunchers().showDocumentWindow(window);
    return window;
}

DocumentWindowPtr findDocumentWindow(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    for (const DocumentWindowPtr& window : std::as_const(windows().open))
        if (window->getDocument()->getFilePath().compare(path, Qt::CaseInsensitive) == 0)
            return window;
    return nullptr;
}

bool isFileOpenInOtherWindow(const QString& path, const clsDocumentWindow* window)
{
    for (const DocumentWindowPtr& other : std::as_const(windows().open))
        if (other.get() != window && other->getDocument()->getFilePath().compare(path, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void setEnviornmentForNewDocument(const DocumentWindowPtr& window)
{
    if (!window)
        return;
    window->getDocument()->autoSelectPaper();
    window->setNewDocument(true);
    refreshDocumentWindow(window);
}

void activateDocumentWindow(const DocumentWindowPtr& window)
{
    if (!window)
        return;
    windows().active = window;
    modDialogs::getLaunchers().activateDocumentWindow(window);
}

void refreshDocumentWindow(const DocumentWindowPtr& window)
{
    if (window)
        modDialogs::getLaunchers().refreshDocumentWindow(window);
}

void closeDocumentWindow(const clsDocumentWindow* window)
{
    windows().open.removeIf([window](const DocumentWindowPtr& w) { return w.get() == window; });
}

DocumentWindowPtr getActiveDocumentWindow() { return windows().active.lock(); }
void setActiveDocumentWindow(const DocumentWindowPtr& window) { windows().active = window; }
QList<DocumentWindowPtr> getDocumentWindows() { return windows().open; }

FileProgress& fileProgress() { return windows().progress; }

void startFileProgress()
{
    windows().progress.value = 0;
    windows().progress.visible = true;
    notifyFileProgress();
}

void hideFileProgress()
{
    windows().progress.visible = false;
    notifyFileProgress();
}

void setFileProgressListener(std::function<void(const FileProgress&)> listener)
{
    windows().listener = std::move(listener);
}

void notifyFileProgress()
{
    if (windows().listener)
        windows().listener(windows().progress);
}

} // namespace modDocumentManagement
