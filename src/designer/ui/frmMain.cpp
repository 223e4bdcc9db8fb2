#include "designer/ui/frmMain.h"

#include "app/modCommandLine.h"
#include "app/modMainCommon.h"
#include "base/modProductLabel.h"
#include "document/modDocumentManagement.h"
#include "designer/ui/frmOUDoc.h"
#include "document/modFileOpen.h"
#include "document/modFileSave.h"
#include "document/modRecentFiles.h"
#include "util/modFilePathsCommon.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(modProductLabel::getDesignerProductLabel());
    resize(1024, 720);

    m_documents = new QMdiArea(this);
    setCentralWidget(m_documents);
    connect(m_documents, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        const auto* view = sub ? qobject_cast<frmOUDoc*>(sub->widget()) : nullptr;
        modDocumentManagement::setActiveDocumentWindow(view ? view->getDocumentWindow() : nullptr);
        mnuFileSave->setEnabled(view);
        mnuFileSaveAs->setEnabled(view);
    });

    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, &frmMain::mnuFileOpen_Click);
    mnuFile->addAction(QStringLiteral("Open &Sample..."), this, &frmMain::mnuFileOpenSample_Click);
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, &frmMain::mnuFileSave_Click);
    mnuFileSaveAs = mnuFile->addAction(QStringLiteral("Save &As..."), this, &frmMain::mnuFileSaveAs_Click);
    mnuFileSave->setEnabled(false);
    mnuFileSaveAs->setEnabled(false);
    mnuFile->addSeparator();
    mnuRecentFiles = mnuFile->addMenu(QStringLiteral("Recent &Files"));
    mnuFile->addSeparator();
    mnuFile->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Getting Started Guide"), this, &frmMain::mnuHelpGettingStarted_Click);

    pbFile = new QProgressBar(this);
    pbFile->setMaximumWidth(200);
    pbFile->setVisible(false);
    statusBar()->addPermanentWidget(pbFile);
    modDocumentManagement::setFileProgressListener([bar = QPointer<QProgressBar>(pbFile)](const auto& progress) {
        if (!bar)
            return;
        bar->setMaximum(int(progress.maximum));
        bar->setValue(int(progress.value));
        bar->setVisible(progress.visible);
    });
    refreshRecentFilesList();
    QTimer::singleShot(0, this, &frmMain::openStartupDocuments);
}

void frmMain::openStartupDocuments()
{
    QStringList& paths = modCommandLine::startupDocuments();
    const QStringList named = paths;
    paths.clear();
    for (const QString& path : named)
        modFileOpen::openFile(path);
    refreshRecentFilesList();
}

void frmMain::addDocumentWindow(const DocumentWindowPtr& window)
{
    auto* view = new frmOUDoc(window);
    QMdiSubWindow* sub = m_documents->addSubWindow(view);
    sub->resize(640, 440);
    sub->show();
    m_documents->setActiveSubWindow(sub);
}

frmOUDoc* frmMain::findDocumentView(const clsDocumentWindow* window) const
{
    for (QMdiSubWindow* sub : m_documents->subWindowList()) {
        auto* view = qobject_cast<frmOUDoc*>(sub->widget());
        if (view && view->getDocumentWindow().get() == window)
            return view;
    }
    return nullptr;
}

void frmMain::refreshRecentFilesList()
{
    mnuRecentFiles->clear();
    const QStringList files = modRecentFiles::getRecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // The path is shown as text: an ampersand in it is doubled so it is not read as a shortcut.
        QString caption = path;
        caption.replace(u'&', QStringLiteral("&&"));
        mnuRecentFiles->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption), this, [this, path] {
            modFileOpen::openRecentDocument(path);
            refreshRecentFilesList();
        });
    }
    mnuRecentFiles->setEnabled(!files.isEmpty());
}

void frmMain::mnuFileOpen_Click()
{
    modFileOpen::openExistingDocument(QString(), QStringLiteral("Open Document..."));
    refreshRecentFilesList();
}

void frmMain::mnuFileOpenSample_Click()
{
    modFileOpen::openExistingDocument(modFilePathsCommon::getSampleDesignsFolder(), QStringLiteral("Open Sample Document..."));
    refreshRecentFilesList();
}

void frmMain::mnuFileSave_Click()
{
    modFileSave::fileSaveRoutine(modDocumentManagement::getActiveDocumentWindow(), modFileSave::smSave);
    refreshRecentFilesList();
}

void frmMain::mnuFileSaveAs_Click()
{
    if (const auto window = modDocumentManagement::getActiveDocumentWindow())
        modFileSave::fileSaveRoutine(window, modFileSave::smSaveAs);
    refreshRecentFilesList();
}

void frmMain::mnuHelpGettingStarted_Click() { modFileOpen::openGettingStartedGuide(); }

void frmMain::closeEvent(QCloseEvent* event)
{
    modDocumentManagement::setFileProgressListener({});
    event->accept();
    modMainCommon::exitApplication(objectName(), true);
}
