#pragma once

#include "devices/modAccessControl.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class clsWDOSession;

// Activates or deactivates the badge of the session's current record in the group's
// access-control system. Activation stores the badge number in the card-ID column first;
// deactivation sends the removal command when the group's options ask for it.
class frmAcsActivateCard : public QDialog
{
    Q_OBJECT
public:
    explicit frmAcsActivateCard(QWidget* parent = nullptr);

    void InitializeDialog(bool activate, const QString& cardIdColumn, const AcsGroup& group,
                          std::shared_ptr<clsWDOSession> session);
    // True only when the command ran and the system carried it out.
    bool GetExitStatus() const { return m_exitStatus; }

    QLabel* lblInstructions = nullptr;
    QLabel* lblBadgeNumberField = nullptr;
    QLineEdit* txtCardNumber = nullptr;
    QFrame* fraSeparatorBottom = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOk_Click();
    void refreshOk();

    bool m_activate = true;
    QString m_column;
    AcsGroup m_group;
    std::shared_ptr<clsWDOSession> m_session;
    bool m_exitStatus = false;
};
