#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The timed message box of alerts: a message with Acknowledge and Cancel above every other window.
// A time-out above 0 ms closes it unanswered; style 3 shows the alert colours.
class frmVAMessage : public QDialog
{
    Q_OBJECT
public:
    enum Style : int { stAlert = 3 };

    frmVAMessage(int style, const QString& title, const QString& message, int timeoutMs, QWidget* parent = nullptr);
    // An AlertAnswer (modDialogs): acknowledged, cancelled or timed out.
    int GetExitStatus() const { return m_status; }

    QLabel* lblMessage = nullptr;
    QPushButton* cmdAcknowledge = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* tmrTimeOut = nullptr;

private slots:
    void cmdAcknowledge_Click();
    void cmdCancel_Click();
    void tmrTimeOut_Timer();

private:
    int m_status;
};
