#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;
class clsWDOSession;

// The choice of records of a data session: its rows in a list (the record view's visible
// columns), one row or several to pick, OK and Cancel. On OK the chosen rows become the selection
// list of the session's recordset.
class frmWDOSelectRecords : public QDialog
{
    Q_OBJECT
public:
    explicit frmWDOSelectRecords(QWidget* parent = nullptr);

    // Lists the rows of the session's open recordset; false when it has none to list.
    bool InitializeDialog(int cardSourceID, clsWDOSession& session, bool allowMultiple, int purpose);
    bool GetExitStatus() const { return m_exitStatus; }
    clsWDOSession* getWDOSession() const { return m_session; }

    QLabel* lblInstructions = nullptr;
    QTableWidget* grdRecords = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private slots:
    void cmdOk_Click();
    void cmdCancel_Click();
    void grdRecords_SelectionChanged();

private:
    QStringList columnsToList() const;
    void fillRecords();

    clsWDOSession* m_session = nullptr;
    bool m_exitStatus = false;
};
