#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class clsDocument;
class clsDocumentWindow;
class clsObject;

// What a save-file dialog is asked and answers, as the save procedures fill it: filters are pairs
// of description and pattern separated by "|" (the description names its pattern too), the filter
// index counts from 1; the dialog hands back the chosen file name and filter index.
struct SaveDialogRequest {
    QString title;
    QString initialFolder;
    QString filter;
    int filterIndex = 1;
    QString defaultExt;
    QString fileName;
};

// The one door through which model code opens windows. The user-interface target installs the
// real windows when the program starts (modDialogs::setLaunchers); without them every launcher
// answers as a user who takes the defaults would, so tests and headless runs never block.
class infLaunchers
{
public:
    virtual ~infLaunchers() = default;

    // The common message box: the prompt and title as shown, the style bits; the button code.
    virtual int showMessageBox(const QString& prompt, int buttons, const QString& title);
    // A line of text from the user; nothing when the user cancels.
    virtual std::optional<QString> askForText(const QString& prompt, const QString& title,
                                              const QString& defaultText)
    {
        Q_UNUSED(prompt);
        Q_UNUSED(title);
        return defaultText;
    }
    // The language choice at start-up: true on OK, after the chosen language is switched to and stored.
    virtual bool showLanguageOptionDialog() { return true; }

    virtual void showSplash() {}
    virtual void unloadSplash() {}
    // The main windows: true when the window opened.
    virtual bool showDataCenterWindow() { return false; }
    virtual bool showDesignerWindow() { return false; }
    virtual bool hasMainWindow() const { return false; }
    // A second start asked the running one to come to the front.
    virtual void bringMainWindowToFront() {}
    // The exit path closes every window but the one named (whose own unload is running it).
    virtual void closeWindows(const QString& exceptWindowName) { Q_UNUSED(exceptWindowName); }
    // The active document window lets go of the mouse before an error box shows.
    virtual void releaseMouseCapture() {}
    virtual void openHelpFile(const QString& path) { Q_UNUSED(path); }
    // The property dialog of a design object (its kind: infDesignObject::PropertyEditor). It edits a
    // copy of the object and applies it through the document's edit operations; true on OK.
    virtual bool showObjectPropertyEditor(int editorKind, clsObject& object, clsDocument* document, bool disableApply)
    {
        Q_UNUSED(editorKind);
        Q_UNUSED(object);
        Q_UNUSED(document);
        Q_UNUSED(disableApply);
        return false;
    }

    // The open dialog for design documents: the chosen paths; none when cancelled.
    virtual QStringList browseForDocuments(const QString& title, const QString& initialFolder, const QString& filter,
                                           bool multiSelect)
    {
        Q_UNUSED(title);
        Q_UNUSED(initialFolder);
        Q_UNUSED(filter);
        Q_UNUSED(multiSelect);
        return {};
    }
    // The save dialog: false when cancelled.
    virtual bool showSaveDialog(SaveDialogRequest& request)
    {
        Q_UNUSED(request);
        return false;
    }
    // The document password dialog: true only when the password the stored hash was made from was given.
    virtual bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash)
    {
        Q_UNUSED(path);
        Q_UNUSED(passwordHash);
        return false;
    }
    // The resolution of an image saved of a document: dots per inch, 0 when cancelled, -1 on failure.
    virtual int showSaveDPIDialog(const clsDocument* document)
    {
        Q_UNUSED(document);
        return 0;
    }
    // Document windows of the designer: shown, brought to the front, drawn again.
    virtual void showDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) { Q_UNUSED(window); }
    virtual void activateDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) { Q_UNUSED(window); }
    virtual void refreshDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) { Q_UNUSED(window); }
    // Opens a file with the desktop's program for it; false when none could.
    virtual bool openWithDesktop(const QString& path)
    {
        Q_UNUSED(path);
        return false;
    }
};
