#pragma once

#include <QDialog>

#include <functional>

class QListWidget;
class QPushButton;
class QStackedWidget;
class clsQuendelServerConfiguration;
class wLogManagement;

// The least server-settings window: only its "Logs And Reports" category, the log housekeeping
// panel. It edits the configuration it is given in place; Close writes the panel back into it.
class frmCompanySetup : public QDialog
{
    Q_OBJECT
public:
    enum Category : int { catLogsAndReports = 2 };

    explicit frmCompanySetup(QWidget* parent = nullptr);

    void InitializeDialog(clsQuendelServerConfiguration* configuration);
    void selectCategory(int number);
    wLogManagement* logManagement() const { return wLogManagement1; }

public slots:
    void cmdClose_Click();

private:
    clsQuendelServerConfiguration* m_configuration = nullptr;
    QListWidget* lsvCategories = nullptr;
    QStackedWidget* fraWorkspace = nullptr;
    wLogManagement* wLogManagement1 = nullptr;
    QPushButton* cmdClose = nullptr;
};

namespace modCompanySetup {
// Edits the shared server configuration under its server transaction and stores it when the
// window closes; false when the row could not be taken (noObjectFound: it is gone) or not stored.
// The driver, when given, takes the window's place for tests: it gets the filled window and
// closes it itself.
bool showCompanySetupDialog(bool& noObjectFound, const std::function<void(frmCompanySetup&)>& driver = {});
} // namespace modCompanySetup
