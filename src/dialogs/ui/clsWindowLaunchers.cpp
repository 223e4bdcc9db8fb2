#include "dialogs/ui/clsWindowLaunchers.h"

#include "app/modCLShare.h"
#include "app/ui/frmSplash.h"
#include "designer/ui/frmMain.h"
#include "designer/ui/frmOUDoc.h"
#include "dialogs/ui/frmSelectLanguage.h"
#include "document/ui/frmVerifyPassword.h"
#include "tracking/ui/frmDataCenter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

using namespace modCLShare;

int clsWindowLaunchers::showMessageBox(const QString& prompt, int buttons, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
    }
    struct Choice { QMessageBox::StandardButton button; int code; };
    QList<Choice> choices;
    switch (buttons & 0x7) {
    case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: choices = {{QMessageBox::Ok, vbOK}};
    }
    QMessageBox::StandardButtons set;
    for (const Choice& c : choices)
        set |= c.button;
    box.setStandardButtons(set);
    const int defaultIndex = qBound(0, (buttons & 0xF00) >> 8, int(choices.size()) - 1);
    box.setDefaultButton(choices.at(defaultIndex).button);
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (const Choice& c : choices)
        if (c.button == pressed)
            return c.code;
    return (buttons & 0x7) == vbOKOnly ? vbOK : vbCancel;
}

std::optional<QString> clsWindowLaunchers::askForText(const QString& prompt, const QString& title,
                                                      const QString& defaultText)
{
    bool ok = false;
    const QString entered = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                                  defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return entered;
}

bool clsWindowLaunchers::showLanguageOptionDialog()
{
    frmSelectLanguage dialog;
    dialog.InitializeDialog();
    dialog.exec();
    return dialog.GetExitStatus();
}

void clsWindowLaunchers::showSplash()
{
    m_splashWindow = new frmSplash();
    m_splashWindow->show();
    QCoreApplication::processEvents();
}

void clsWindowLaunchers::unloadSplash()
{
    if (m_splashWindow) {
        m_splashWindow->close();
        m_splashWindow->deleteLater();
    }
    m_splashWindow.clear();
}

bool clsWindowLaunchers::showDataCenterWindow()
{
    m_dataCenterWindow = new frmDataCenter();
    m_dataCenterWindow->show();
    return true;
}

bool clsWindowLaunchers::showDesignerWindow()
{
    m_designerWindow = new frmMain();
    m_designerWindow->show();
    return true;
}

bool clsWindowLaunchers::hasMainWindow() const { return m_dataCenterWindow || m_designerWindow; }

void clsWindowLaunchers::bringMainWindowToFront()
{
    QWidget* window = m_dataCenterWindow ? m_dataCenterWindow.data() : m_designerWindow.data();
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

void clsWindowLaunchers::closeWindows(const QString& exceptWindowName)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        QPointer<QWidget> window(w);
        QCoreApplication::processEvents();
        if (!window || window->objectName() == exceptWindowName)
            continue;
        window->close();
        if (window && window->parent() == nullptr && window->isWindow())
            window->deleteLater();
    }
}

void clsWindowLaunchers::openHelpFile(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace {
// Filters given as pairs of description and pattern separated by "|" become the dialog's name
// filters, each a description and its patterns in brackets.
QStringList nameFilters(const QString& filter)
{
    QStringList names;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        if (description.isEmpty())
            continue;
        const qsizetype bracket = description.lastIndexOf(QStringLiteral(" ("));
        if (bracket > 0)
            description.truncate(bracket);
        QString patterns = parts.at(i + 1);
        patterns.replace(u';', u' ');
        names << description + QStringLiteral(" (") + patterns + u')';
    }
    return names;
}
}

QStringList clsWindowLaunchers::browseForDocuments(const QString& title, const QString& initialFolder,
                                                   const QString& filter, bool multiSelect)
{
    QFileDialog dialog(QApplication::activeWindow(), title, initialFolder);
    dialog.setFileMode(multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(filter));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

bool clsWindowLaunchers::showSaveDialog(SaveDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The save procedures ask before overwriting a damaged document; the dialog asks for every file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QStringList filters = nameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.fileName = dialog.selectedFiles().constFirst();
    request.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

bool clsWindowLaunchers::showVerifyPasswordDialog(const QString& path, const QString& passwordHash)
{
    frmVerifyPassword dialog(QApplication::activeWindow());
    dialog.setFilePath(path);
    dialog.setFilePassword(passwordHash);
    dialog.exec();
    return dialog.GetExitStatus();
}

int clsWindowLaunchers::showSaveDPIDialog(const clsDocument* document)
{
    Q_UNUSED(document);
    bool ok = false;
    const int dpi = QInputDialog::getInt(QApplication::activeWindow(), QStringLiteral("Save Image as..."),
                                         QStringLiteral("Resolution (dots per inch):"), 300, 72, 2400, 1, &ok);
    return ok ? dpi : 0;
}

void clsWindowLaunchers::showDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window)
{
    if (auto* designer = qobject_cast<frmMain*>(m_designerWindow.data())) {
        designer->addDocumentWindow(window);
        return;
    }
    auto* view = new frmOUDoc(window);
    view->resize(640, 440);
    view->show();
}

void clsWindowLaunchers::activateDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window)
{
    if (auto* designer = qobject_cast<frmMain*>(m_designerWindow.data()))
        if (frmOUDoc* view = designer->findDocumentView(window.get())) {
            view->setFocus();
            view->activateWindow();
        }
}

void clsWindowLaunchers::refreshDocumentWindow(const std::shared_ptr<clsDocumentWindow>& window)
{
    if (auto* designer = qobject_cast<frmMain*>(m_designerWindow.data()))
        if (frmOUDoc* view = designer->findDocumentView(window.get()))
            view->refreshDocument();
}

bool clsWindowLaunchers::openWithDesktop(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
