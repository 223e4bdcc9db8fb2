#pragma once

#include "util/clsItemDescList.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class clsWDOSession;
class wAlerts;

// The alert list of check-in (type 4), check-out (5) or mark tardy (6) in its editor. The caller's
// list changes only through the launcher, after "Ok".
class frmAlerts : public QDialog
{
    Q_OBJECT
public:
    explicit frmAlerts(QWidget* parent = nullptr);
    ~frmAlerts() override;

    void InitializeDialog(const clsItemDescList* alerts, std::shared_ptr<clsWDOSession> session, int alertType);
    bool GetExitStatus() const { return m_exitStatus; }
    const clsItemDescList& getAlertList() const { return m_result; }

    // The launcher: true, with the edited list copied into alerts, when the dialog was accepted.
    static bool showAlertsDialog(clsItemDescList& alerts, std::shared_ptr<clsWDOSession> session, int alertType);

    QLabel* lblDescription = nullptr;
    wAlerts* wAlerts1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOk_Click();
    void onEditFocusChanged(bool inFocus);

    clsItemDescList m_result;
    bool m_exitStatus = false;
};
