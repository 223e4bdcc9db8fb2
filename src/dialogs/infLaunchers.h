#pragma once

#include <QString>

#include <optional>

#include <memory>

class clsDBColumnFormatBinary;
class clsDocument;
class clsItemDesc;
class clsItemDescList;
class clsObject;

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
    // The dialog of a variable-field type (1 database field, 2 serial number, 3 date, 4 time,
    // 5 fill-in, 7 barcode, 8 two-dimensional barcode) editing the descriptor (a new one when none
    // is given) among the descriptors; on OK the descriptor holds the name and field, and true.
    virtual bool showVFDialog(int fieldType, clsItemDescList* descriptors, std::shared_ptr<clsItemDesc>& descriptor,
                              clsDocument* document)
    {
        Q_UNUSED(fieldType);
        Q_UNUSED(descriptors);
        Q_UNUSED(descriptor);
        Q_UNUSED(document);
        return false;
    }
    // Captures a picture and saves it under the image path with the options; true when saved.
    virtual bool showDBImagePathCaptureDialog(const QString& path, const clsDBColumnFormatBinary* options)
    {
        Q_UNUSED(path);
        Q_UNUSED(options);
        return false;
    }
};
