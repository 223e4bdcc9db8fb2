#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The timed message box of alerts: a title and a message on a coloured panel with Acknowledge and
// Cancel, above every other window. A time-out above 0 ms, counted from the first showing, closes
// it as timed out, which the gating callers count as not acknowledged.
class frmVAMessage : public QDialog
{
    Q_OBJECT
public:
    // Panel colours: 0 the system's, 1 green, 2 red, 3 yellow (alerts); 2 and 3 show the alert picture.
    enum Style : int { stPlain = 0, stSuccess = 1, stError = 2, stAlert = 3 };

    frmVAMessage(int style, const QString& title, const QString& message, int timeoutMs, QWidget* parent = nullptr);
    // An AlertAnswer (modDialogs): acknowledged, cancelled or timed out.
    int GetExitStatus() const { return m_status; }

    QLabel* lblTitle = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* picAlert = nullptr;
    QPushButton* cmdAcknowledge = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* tmrTimeOut = nullptr;

private slots:
    void cmdAcknowledge_Click();
    void cmdCancel_Click();
    void tmrTimeOut_Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_status;
    int m_timeout = 0;
    bool m_activated = false;
};
