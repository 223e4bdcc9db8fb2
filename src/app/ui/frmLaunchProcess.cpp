/*
 * Runs one external program while a modal window shows a message, and closes the window when that
 * program ends. A caller first sets either a command line or a program with separate arguments;
 * showing or activating the window then starts the process. Every way to the end, whether normal
 * exit, failed start or cancel, goes through finish, which releases the process and sets the
 * dialog's result.
 */
#include "app/ui/frmLaunchProcess.h"

#include "text/ui/modL10Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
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
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setVisible(false);
    layout->addWidget(cmdCancel, 0, Qt::AlignRight);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!m_process)
            return;
        // The signals are cut before the kill; otherwise the finished handler would run during the
        // wait, overwrite the exit code and call finish a first time.
        m_process->disconnect(this);
        m_process->kill();
        // Blocks the window for up to three seconds so that the program has normally gone before
        // the dialog ends.
        m_process->waitForFinished(3000);
        m_exitCode = -2;
        finish(false);
    });
    modL10::localizeForm(this);
}

void frmLaunchProcess::Initialize(const QString& commandLine, const QString& title, const QString& message)
{
    m_commandLine = commandLine;
    setWindowTitle(title);
    lblMessage->setText(message);
}

// Takes the arguments as a ready list, so blanks and quotes in them need no escaping. This form
// also offers the Cancel button, which stays hidden for a plain command line.
void frmLaunchProcess::InitializeProgram(const QString& program, const QStringList& arguments, const QString& title,
                                         const QString& message)
{
    m_program = program;
    m_arguments = arguments;
    m_direct = true;
    setWindowTitle(title);
    lblMessage->setText(message);
    cmdCancel->setVisible(true);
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
    QStringList arguments = m_direct ? m_arguments : QProcess::splitCommand(m_commandLine);
    // The first word of a split command line is the program: tool "a b" -q starts tool with the
    // two arguments a b and -q.
    if (!m_direct && !arguments.isEmpty())
        m_program = arguments.takeFirst();
    if (m_program.isEmpty()) {
        finish(false);
        return;
    }
    const QString program = m_program;
    m_process = new QProcess(this);
    // An encoder's output is not read here: it goes where ours goes rather than fill a pipe.
    if (m_direct)
        m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        m_exitCode = status == QProcess::NormalExit ? exitCode : -1;
        // A command line counts as successful however it ended, a direct program only when it did
        // not crash. A non-zero exit code is still accepted here and has to be read from
        // m_exitCode.
        finish(!m_direct || status == QProcess::NormalExit);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A failed start sends no finished signal, so the window would otherwise stay open. Other
        // errors are left alone, as a crash also arrives through finished.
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
        // This can run inside one of the process's own signals, so the object is deleted later and
        // not at once.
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
    // Escape would otherwise reject the dialog without passing through closeEvent, leaving the
    // modal show while the program still runs.
    if (m_process && event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
