#pragma once

#include <QDialog>

class QLabel;
class QProcess;
class QPushButton;

// A message window that starts another program from a command line and stays up, the program's
// windows and ours kept responsive, until that program has ended.
class frmLaunchProcess : public QDialog
{
    Q_OBJECT
public:
    explicit frmLaunchProcess(QWidget* parent = nullptr);

    void Initialize(const QString& commandLine, const QString& title, const QString& message);
    // The program with exactly these arguments, never through a shell; the window shows Cancel,
    // which ends the program.
    void InitializeProgram(const QString& program, const QStringList& arguments, const QString& title,
                           const QString& message);
    // The program's exit code once it ended by itself; -1 when it did not start or crashed, -2
    // when the user cancelled it.
    int GetExitCode() const { return m_exitCode; }
    // True when the program was started and has ended (whatever it answered).
    bool GetExitStatus() const { return m_exitStatus; }

    QLabel* lblMessage = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void Form_Activate();

private:
    void finish(bool exitStatus);

    QString m_commandLine;
    QString m_program;
    QStringList m_arguments;
    bool m_direct = false;
    int m_exitCode = -1;
    bool m_exitStatus = false;
    bool m_alreadyRun = false;
    QProcess* m_process = nullptr;
};
