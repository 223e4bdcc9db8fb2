#pragma once

#include <QDialog>

class QLabel;
class QProcess;

// A message window that starts another program from a command line and stays up, the program's
// windows and ours kept responsive, until that program has ended.
class frmLaunchProcess : public QDialog
{
    Q_OBJECT
public:
    explicit frmLaunchProcess(QWidget* parent = nullptr);

    void Initialize(const QString& commandLine, const QString& title, const QString& message);
    // True when the program was started and has ended (whatever it answered).
    bool GetExitStatus() const { return m_exitStatus; }

    QLabel* lblMessage = nullptr;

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
    bool m_exitStatus = false;
    bool m_alreadyRun = false;
    QProcess* m_process = nullptr;
};
