/*
 * Keeps the list of open windows, the active window and the progress bar's state in one static
 * that the functions here share. createDocumentWindow adds to the list, closeDocumentWindow takes
 * out, and the file lookups walk it comparing paths. Showing, activating and redrawing are passed
 * on to modDialogs::getLaunchers(). What a frame must do for a new document comes in through
 * setNewDocumentEnvironment, and the bar reaches the screen through a listener.
 */
#include "document/modDocumentManagement.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/clsPrinterSettings.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace modDocumentManagement {

namespace {
struct Windows {
    // The list shares ownership and so keeps an open window alive. The active window is held
    // weakly, so getActiveDocumentWindow gives null once its last owner has let go.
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

// One file has one name here: its canonical path when it exists, else its clean absolute path.
// Names differing only in case are different files on this platform.
QString fileKey(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isSameFile(const QString& a, const QString& b)
{
    const QString key = fileKey(a);
    // An empty key matches nothing, so two documents that have no file yet are not taken for the
    // same one.
    return !key.isEmpty() && key == fileKey(b);
}
}

// With "ID Cards - 3" and "id cards - 7" open, the title "ID Cards" gives 8. The text before the
// last dash must equal the title plus one space, so "ID Cards Old - 9" does not count. With no
// matching window the result is 1.
int getNextDocumentNumber(const QString& title)
{
    if (windows().open.isEmpty())
        return 1;
    int highest = 0;
    for (const DocumentWindowPtr& window : std::as_const(windows().open)) {
        const QString caption = window->getCaption();
        const int dash = caption.lastIndexOf(QLatin1Char('-'));
        if (dash < 0)
            continue;
        const QString head = caption.left(dash);
        if (head.compare(title + QLatin1Char(' '), Qt::CaseInsensitive) != 0)
            continue;
        // The number the text after the dash begins with; none counts as 0.
        const QString tail = caption.mid(dash + 1).trimmed();
        int length = 0;
        while (length < tail.size() && (tail.at(length).isDigit() || (tail.at(length) == QLatin1Char('.'))))
            ++length;
        const int number = int(std::nearbyint(tail.left(length).toDouble()));
        highest = qMax(highest, number);
    }
    return highest + 1;
}

DocumentWindowPtr createDocumentWindow(const QString& documentGroup)
{
    auto window = std::make_shared<clsDocumentWindow>();
    window->getDocument()->getPageSettings()->setDocumentGroup(documentGroup);
    // The number is worked out before the window joins the open list, so its own caption cannot
    // push the number up.
    if (!documentGroup.isEmpty())
        window->getDocument()->setCaption(documentGroup + QStringLiteral(" - ")
                                          + QString::number(getNextDocumentNumber(documentGroup)));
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
        if (isSameFile(window->getDocument()->getFilePath(), path))
            return window;
    return nullptr;
}

bool isFileOpenInAnotherWindow(const QString& path, const clsDocumentWindow* window)
{
    for (const DocumentWindowPtr& other : std::as_const(windows().open))
        if (other.get() != window && isSameFile(other->getDocument()->getFilePath(), path))
            return true;
    return false;
}

// Does nothing without a window or a current design. Going single-sided also moves the design to
// its front, since the back can no longer be edited.
void applyDoubleSided(const DocumentWindowPtr& window, bool doubleSided)
{
    const auto design = window ? window->getCurrentDesign() : nullptr;
    if (!design)
        return;
    design->setDoubleSided(doubleSided);
    window->getDocument()->getPrinterSettings()->setPrintSide(doubleSided ? 2 : 0);
    if (!doubleSided)
        design->setDesignSide(clsDesign::dsFront);
}

void setDoubleSided(const DocumentWindowPtr& window, bool doubleSided)
{
    const auto design = window ? window->getCurrentDesign() : nullptr;
    if (!design)
        return;
    // Read before applyDoubleSided changes it: the back layers' undo entries are dropped only on
    // the step from double-sided to single-sided.
    const bool was = design->getDoubleSided();
    applyDoubleSided(window, doubleSided);
    const auto history = window->getDocument()->getDocumentHistory();
    if (was && !doubleSided)
        history->clearHistoryOfBackLayers();
    refreshDocumentWindow(window);
    history->markNeedToSave();
}

namespace {
NewDocumentEnvironment& environment()
{
    static NewDocumentEnvironment installed;
    return installed;
}
}

void setNewDocumentEnvironment(NewDocumentEnvironment installed) { environment() = std::move(installed); }

void setEnviornmentForNewDocument(const DocumentWindowPtr& window)
{
    if (!window)
        return;
    try {
        window->getDocument()->autoSelectPaper();
        if (environment().fitToScreen)
            environment().fitToScreen(window);
        window->setNewDocument(true);
        // An installed refreshControls takes the place of the plain redraw, so it has to bring the
        // window itself up to date as well.
        if (environment().refreshControls)
            environment().refreshControls(window);
        else
            refreshDocumentWindow(window);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("setEnviornmentForNewDocument"), 0, QString::fromUtf8(e.what()));
    } catch (...) {
        modCLShare::reportError(QStringLiteral("setEnviornmentForNewDocument"), 0);
    }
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

// Removes the list's share of the window, and does nothing if the window is not listed. Another
// holder of the pointer can still keep the window alive.
void closeDocumentWindow(const clsDocumentWindow* window)
{
    windows().open.removeIf([window](const DocumentWindowPtr& w) { return w.get() == window; });
}

DocumentWindowPtr getActiveDocumentWindow() { return windows().active.lock(); }
// Records the window without telling the launchers; activateDocumentWindow does both.
void setActiveDocumentWindow(const DocumentWindowPtr& window) { windows().active = window; }
QList<DocumentWindowPtr> getDocumentWindows() { return windows().open; }

// The state is handed out by reference, so a caller that changes it must call notifyFileProgress
// itself, or the listener will not hear of it.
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
