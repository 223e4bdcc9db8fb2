#pragma once

#include "document/clsDocumentWindow.h"

#include <QMainWindow>

class QMdiArea;
class QMenu;
class QProgressBar;
class frmOUDoc;

// The designer's frame window: its document windows and the File menu that opens and saves them.
// Its tool bars and the editing menus come with the designer.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    void addDocumentWindow(const DocumentWindowPtr& window);
    // The window on the screen that shows the document window; none.
    frmOUDoc* findDocumentView(const clsDocumentWindow* window) const;
    void refreshRecentFilesList();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void mnuFileOpen_Click();
    void mnuFileOpenSample_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuHelpGettingStarted_Click();

private:
    void openStartupDocuments();

    QMdiArea* m_documents = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuRecentFiles = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QProgressBar* pbFile = nullptr;
};
