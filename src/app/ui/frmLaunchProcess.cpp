#include "app/ui/frmLaunchProcess.h"

#include "text/ui/modL10Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QVBoxLayout>

frmLaunchProcess::frmLaunchProcess(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLaunchProcess"));
    auto* layout = new QVBoxLayout(this);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setMinimumWidth(320);
    layout->addWidget(lblMessage);
    modL10::localizeForm(this);
}

void frmLaunchProcess::Initialize(const QString& commandLine, const QString& title, const QString& message)
{
    m_commandLine = commandLine;
    setWindowTitle(title);
    lblMessage->setText(message);
}

bool frmLaunchProcess::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmLaunchProcess::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window that is never activated (no window manager) still runs its command once shown.
    QMetaObject::invokeMethod(this, &frmLaunchProcess::Form_Activate, Qt::QueuedConnection);
}

void frmLaunchProcess::Form_Activate()
{
    // The command runs once however often the window comes to the front.
    if (m_alreadyRun)
        return;
    m_alreadyRun = true;
    QStringList arguments = QProcess::splitCommand(m_commandLine);
    if (arguments.isEmpty()) {
        finish(false);
        return;
    }
    const QString program = arguments.takeFirst();
    m_process = new QProcess(this);
    connect(m_process, &QProcess::finished, this, [this] { finish(true); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    m_process->start(program, arguments);
}

void frmLaunchProcess::finish(bool exitStatus)
{
    m_exitStatus = exitStatus;
    if (m_process) {
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
    }
    // Hiding ends the modal show.
    done(exitStatus ? Accepted : Rejected);
}

void frmLaunchProcess::closeEvent(QCloseEvent* event)
{
    // While the program runs the window stays: closing it would end the program with it.
    if (m_process)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmLaunchProcess::keyPressEvent(QKeyEvent* event)
{
    if (m_process && event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
