#pragma once

#include "tracking/clsActionRule.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTimeEdit;
class QLineEdit;
class QPushButton;
class clsWDOSession;

// One action rule in its dialog: the records it covers, its locations and its days and hours, each
// edited by its own "Configure" button and shown as one line. The dialog edits a copy; the
// caller's rule changes only through the launcher, after "OK".
class frmActionRuleParameters : public QDialog
{
    Q_OBJECT
public:
    explicit frmActionRuleParameters(QWidget* parent = nullptr);
    ~frmActionRuleParameters() override;

    void InitializeDialog(const clsActionRule* rule, std::shared_ptr<clsWDOSession> session);
    clsActionRule& getActionRules() { return m_rule; }
    bool GetExitStatus() const { return m_exitStatus; }

    // A text of 48 characters or more becomes its first 47 and "...".
    static QString shortened(const QString& text);
    // The launcher: true, with the edited rule copied into rule, when the dialog ended with OK.
    static bool showActionRuleParametersDialog(clsActionRule& rule, std::shared_ptr<clsWDOSession> session);

    QLabel* lblActionRuleParameterDesc = nullptr;
    QLabel* lblCardHolders = nullptr;
    QLineEdit* txtCardHolderCondition = nullptr;
    QPushButton* cmdFilterRecord = nullptr;
    QLineEdit* txtSelectedLocations = nullptr;
    QPushButton* cmdSelectLocations = nullptr;
    QLineEdit* txtDaysAndHours = nullptr;
    QPushButton* cmdDaysAndHours = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdFilterRecord_Click();
    void cmdSelectLocations_Click();
    void cmdDaysAndHours_Click();

private:
    void fillTexts();

    clsActionRule m_rule;
    std::shared_ptr<clsWDOSession> m_session;
    bool m_exitStatus = false;
};

// The allowed locations of a rule: all locations, or those ticked in the company's list. On OK
// the choice is copied into the criterion.
class frmSelectLocations : public QDialog
{
    Q_OBJECT
public:
    frmSelectLocations(clsAdminLogChoiceLocation& locations, const QString& instructions, QWidget* parent = nullptr);
    static bool showSelectLocationsDialog(clsAdminLogChoiceLocation& locations, const QString& instructions);

    QRadioButton* optAllLocations = nullptr;
    QRadioButton* optChosenLocations = nullptr;
    QListWidget* lstLocations = nullptr;

private:
    void accepted();
    clsAdminLogChoiceLocation& m_locations;
};

// The allowed days and hours of a rule. On OK the choice is copied into the hours.
class frmActionHours : public QDialog
{
    Q_OBJECT
public:
    frmActionHours(clsActionHours& hours, QWidget* parent = nullptr);
    static bool showActionHoursDialog(clsActionHours& hours);

    QComboBox* cboDays = nullptr;
    QList<QCheckBox*> chkDays;   // Sunday first
    QTimeEdit* txtStart = nullptr;
    QTimeEdit* txtEnd = nullptr;

private:
    void accepted();
    clsActionHours& m_hours;
};
