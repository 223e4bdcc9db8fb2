#pragma once

#include "platform/NameValueMap.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableWidget;

// The directory entries a host lookup found, one row each with the display attributes as
// columns; the user picks one host.
class frmDirectoryMatches : public QDialog
{
    Q_OBJECT
public:
    explicit frmDirectoryMatches(QWidget* parent = nullptr);
    void InitializeDialog(const QList<NameValueMap>& entries, const NameValueMap& displayAttributes);
    bool GetExitStatus() const { return m_exitStatus; }
    int getChosenIndex() const { return m_chosen; }

    QTableWidget* grdMatches = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    bool m_exitStatus = false;
    int m_chosen = -1;
};
