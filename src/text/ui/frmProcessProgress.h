#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class infProcessProgressOwner;

// The window in front of a long operation: its title names the process, a message, a progress
// caption with a row of dots that grows while the work goes on, and Cancel.
class frmProcessProgress : public QDialog
{
    Q_OBJECT
public:
    explicit frmProcessProgress(infProcessProgressOwner& owner, QWidget* parent = nullptr);
    ~frmProcessProgress() override;

    void initializeUI(const QString& processTitle, const QString& message, const QString& progressCaption);
    // Hides the window, which ends its modal show.
    void hideForm();

    QLabel* lblMessage = nullptr;
    QLabel* lblProgressCaption = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* timerProgress = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private slots:
    void Form_Activate();
    void timerProgress_Timer();
    void cmdCancel_Click();

private:
    void raiseEndProcess();

    infProcessProgressOwner& m_owner;
    bool m_startRaised = false;
    bool m_endRaised = false;
};
