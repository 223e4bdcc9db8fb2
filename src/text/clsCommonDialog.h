#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The file-open dialog through which the user picks design files, templates to import and
// images. Its window (reached through the dialog launchers) shows a preview panel beside the
// files and hands every change of the selection, and OK, to this object, which checks that each
// chosen file exists, has an extension of the allowed kind and yields a readable preview, says
// whether OK may be pressed and refuses OK with a message while the selection fails.
class clsCommonDialog
{
public:
    enum AllowFileType : int { aftDesignFiles = 0, aftTemplateFiles = 1, aftImageFiles = 2 };
    enum SelectionState : int {
        ssAccepted = 0,           // every chosen file passes
        ssFileNotFound = 1,       // the last examined file does not exist
        ssInvalidExtension = 2,   // the last examined file has an extension outside the allowed kind
        ssNoFile = 3,             // the file-name box names no file
        ssDesignNotPreviewed = 4, // a design file whose snapshot cannot be read: OK asks
        ssNotPreviewed = 5,       // a template or image whose picture cannot be read
    };

    clsCommonDialog();

    // Copies the settings (through their setters); the run state is not copied.
    void assignObject(const clsCommonDialog* other);

    void setDialogTitle(const QString& title);
    QString getDialogTitle() const { return m_title; }
    void setInitialFilePathDir(const QString& path);
    QString getInitialFilePathDir() const { return m_initialFolder; }
    // Description and pattern pairs, each part followed by one NUL character.
    void setFileFilterString(const QString& filter);
    QString getFileFilterString() const { return m_filter; }
    void setParentWindowHandle(qintptr window) { m_parentWindow = window; }
    qintptr getParentWindowHandle() const { return m_parentWindow; }
    void setShowOriginalImage(bool show) { m_showOriginalImage = show; }
    bool showOriginalImage() const { return m_showOriginalImage; }
    void setOriginalImage(const QImage& picture) { m_originalImage = picture; }
    QImage getOriginalImage() const { return m_originalImage; }
    void setOpenSaveButtonCaption(const QString& caption) { m_okCaption = caption; }
    QString getOpenSaveButtonCaption() const { return m_okCaption; }
    void setAllowFileType(int type) { m_allowFileType = type; }
    int getAllowFileType() const { return m_allowFileType; }
    void setIsMultipleSelectionON(bool on) { m_multipleSelection = on; }
    bool isMultipleSelectionON() const { return m_multipleSelection; }

    // Called by the window once it has started, with whether its preview panel is in place.
    void InitializeDialog(bool previewPlaced);
    // Called by the window when the folder or the file-name box changes: true when every chosen
    // file passes. An unchanged first file leaves the last check standing.
    bool changeSelection(const QString& folder, const QString& fileNameText);
    // Called by the window when OK is pressed: true to close with the selection, after any
    // message the selection calls for.
    bool okClicked(const QString& folder, const QString& fileNameText);
    // Whether the window's OK button is enabled.
    bool isOkEnabled() const;
    int getSelectionState() const { return m_state; }

    bool OpenWKV();
    bool openTemplate();
    bool OpenImage();

    bool isSelectionDone() const { return m_accepted; }
    // The first chosen file; empty when there is none.
    QString getFileName() const;
    // None after a cancelled run.
    std::optional<QStringList> getFileCollection() const { return m_chosenFiles; }
    bool wasHookSuccessful() const { return m_layoutResult; }

    // The extensions (without dot, lower case) of an allowed file type.
    static QStringList getAllowedExtensions(int allowFileType);
    static QString getImageFilter();
    // The names in a file-name box ("a.wkm" "b.wkm" or one name), each after the folder when asked.
    static QStringList getDialogSelectedFiles(const QString& folder, const QString& fileNameText, bool withFolder);

private:
    bool run();

    QString m_title;
    QString m_initialFolder;
    QString m_filter;
    qintptr m_parentWindow = 0;
    bool m_showOriginalImage = false;
    QImage m_originalImage;
    QString m_okCaption;
    int m_allowFileType = aftImageFiles;
    bool m_multipleSelection = false;
    std::optional<QStringList> m_chosenFiles = QStringList();

    bool m_started = false;
    bool m_layoutResult = false;
    int m_state = ssAccepted;
    QString m_lastExaminedFile = QStringLiteral("Nothing");
    bool m_accepted = false;
    QSet<QString> m_previewCache;
};
