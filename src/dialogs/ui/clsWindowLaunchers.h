#pragma once

#include "dialogs/infLaunchers.h"

#include <QPointer>
#include <QWidget>

// The real windows behind the launchers; the program installs them when it starts.
class clsWindowLaunchers : public infLaunchers
{
public:
    int showMessageBox(const QString& prompt, int buttons, const QString& title) override;
    std::optional<QString> askForText(const QString& prompt, const QString& title,
                                      const QString& defaultText) override;
    bool showLanguageOptionDialog() override;

    void showSplash() override;
    void unloadSplash() override;
    bool showDataCenterWindow() override;
    bool showDesignerWindow() override;
    bool hasMainWindow() const override;
    void bringMainWindowToFront() override;
    void closeWindows(const QString& exceptWindowName) override;
    void openHelpFile(const QString& path) override;
    QStringList browseForDocuments(const QString& title, const QString& initialFolder, const QString& filter,
                                   bool multiSelect) override;
    bool showSaveDialog(SaveDialogRequest& request) override;
    bool showVerifyPasswordDialog(const QString& path, const QString& passwordHash) override;
    int showSaveDPIDialog(const clsDocument* document) override;
    void showDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) override;
    void activateDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) override;
    void refreshDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window) override;
    bool openWithDesktop(const QString& path) override;

    // The main windows opened by the start-up (none before or after).
    QWidget* getDataCenterWindow() const { return m_dataCenterWindow; }
    QWidget* getDesignerWindow() const { return m_designerWindow; }

private:
    QPointer<QWidget> m_dataCenterWindow;
    QPointer<QWidget> m_designerWindow;
    QPointer<QWidget> m_splashWindow;
};
