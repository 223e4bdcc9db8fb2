#include "dialogs/ui/clsWindowLaunchers.h"

#include "app/modCLShare.h"
#include "admin/ui/frmLogin.h"
#include "app/ui/frmSplash.h"
#include "company/ui/frmAdminDataLock.h"
#include "company/ui/frmAdministratorPassword.h"
#include "company/ui/frmServerLogin.h"
#include "designer/ui/frmMain.h"
#include "dialogs/ui/frmSelectLanguage.h"
#include "tracking/ui/frmDataCenter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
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

bool clsWindowLaunchers::showLoginDialog(bool allowAutoSignOn, bool administratorOnly)
{
    frmLogin dialog(QApplication::activeWindow());
    dialog.InitializeDialog(allowAutoSignOn, administratorOnly);
    dialog.exec();
    return dialog.GetExitStatus();
}

bool clsWindowLaunchers::showAdminDataLockDialog(const QString& ownerUserName, const QString& ownerHardwareId,
                                                 const QString& ownerWorkstationName)
{
    frmAdminDataLock dialog(QApplication::activeWindow());
    dialog.InitializeDialog(ownerUserName, ownerHardwareId, ownerWorkstationName);
    dialog.exec();
    return dialog.GetExitStatus();
}

std::optional<QString> clsWindowLaunchers::askNewAdministratorPassword()
{
    frmAdministratorPassword dialog(QApplication::activeWindow());
    dialog.InitializeDialog();
    dialog.exec();
    if (!dialog.GetExitStatus())
        return std::nullopt;
    return dialog.getPassword();
}

std::optional<std::pair<QString, QString>> clsWindowLaunchers::askServerLogin(const QString& target, const QString& login)
{
    frmServerLogin dialog(QApplication::activeWindow());
    dialog.InitializeDialog(target, login);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return std::nullopt;
    return std::make_pair(dialog.getLogin(), dialog.getPassword());
}

// "Caption|*.ext" as the file dialog reads it.
static QString toDialogFilter(const QString& filter)
{
    const int bar = filter.indexOf(QLatin1Char('|'));
    return bar < 0 ? filter : filter.left(bar);
}

QString clsWindowLaunchers::browseForOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder.isEmpty() ? QDir::homePath() : folder,
                                        toDialogFilter(filter));
}

QString clsWindowLaunchers::browseForSaveFile(const QString& title, const QString& folder, const QString& filter,
                                              const QString& fileName, const QString& defaultExtension)
{
    QFileDialog dialog(QApplication::activeWindow(), title, folder.isEmpty() ? QDir::homePath() : folder,
                       toDialogFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(fileName);
    dialog.setDefaultSuffix(QString(defaultExtension).remove(QStringLiteral("*.")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
