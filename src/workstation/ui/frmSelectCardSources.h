#pragma once

#include "admin/clsAdminLogChoiceCardSource.h"

#include <QDialog>

class QLabel;
class QPushButton;
class clsArrayList;
class wLogCardholderGroups;

// "Select <groups>": the cardholder groups a workstation task covers, chosen on a copy.
class frmSelectCardSources : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelectCardSources(QWidget* parent = nullptr);

    // Offers the groups of the list (every group when none is given); the current group only when
    // includeCurrentGroup is set.
    void InitializeDialog(const clsAdminLogChoiceCardSource& choice, int code, const QString& description,
                          const clsArrayList* cardSources, bool includeCurrentGroup);
    bool GetExitStatus() const { return m_exitStatus; }
    clsAdminLogChoiceCardSource& getCardSourceSelections() { return m_choice; }

    QLabel* lblDescription = nullptr;
    wLogCardholderGroups* wLogCardholderGroups1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOK_Click();

    clsAdminLogChoiceCardSource m_choice;
    bool m_exitStatus = false;
};
